#pragma once

#include "maze/maze_world.h"
#include "platform/image_list.h"
#include "scene/replay_screen.h"
#include "search/method_race.h"
#include "search/search_record.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstddef>
#include <memory>
#include <vector>

// The pictures of a race of the methods: the maze once for each method, each with its replay
// painted as the main window paints one (the same tints, legend, runner and carrot), and, once
// a replay has reached its end, its route drawn in red over it. The race itself is a MethodRace
// of the searches recorded from one start to one destination.
class RaceScreen {
public:
    // The pictures and sprites the maze is drawn with; copied, so the race outlives them.
    struct Look {
        QImage WallTile;
        QImage PathwayTile;
        ImageList Runner;
        ImageList Carrot;
    };

    // Records every method (in the order of AllSearchMethods, the depth-first search with the
    // setup's two settings) from the setup's start to its destination on the world's maze as it is
    // now, and paints each picture at the start of its replay. The world is not changed. Throws
    // std::bad_alloc when the memory for a copy of the maze cannot be had.
    RaceScreen(const TMazeWorld& world, const SearchRecord::Setup& setup, const Look& look);
    ~RaceScreen();

    const MethodRace& Race() const { return race_; }
    const SearchRecord::Setup& Setup() const { return setup_; }
    std::size_t Count() const { return panels_.size(); }
    // The part of each picture that shows the maze: the cells the searches may enter.
    QRect Area() const { return area_; }
    const QImage& Picture(std::size_t index) const { return panels_[index].Screen; }
    // The areas of each picture that the last call below changed.
    const QRegion& Changed(std::size_t index) const { return panels_[index].Changed; }

    // One race step forwards or back for every replay, painted; false where nothing moves. While
    // the race runs freely (not `paused`) the legends' figures follow a few times a second.
    bool Forward(bool paused);
    bool Backward(bool paused);
    // Every remaining race step at once.
    void SkipToEnd();
    // Draws each legend with the figures of the step its replay stands on (those a running race
    // held back).
    void PaintFigures();

private:
    struct Panel {
        QImage Maze;   // the composed maze with the tints
        QImage Screen; // the maze picture, the sprites, the legend and at the end the route
        ReplayScreen Replay;
        bool RouteShown = false;
        QRegion Changed;
    };
    ReplayScreen::Canvas canvas(Panel& panel) const;
    // After a race step: a replay that has just reached its end loses its head's marker and shows
    // its route (a step back from the end repaints its cells, which takes the route away).
    // Paints the step the race has just taken, forwards or back, in every panel that moved.
    void paintStep(bool paused);
    void finishOrResume(std::size_t index);

    SearchRecord::Setup setup_;
    Look look_;
    std::unique_ptr<TMazeWorld> world_; // the maze raced on, the runner on the start
    MethodRace race_;
    QRect area_;
    std::vector<Panel> panels_;
};
