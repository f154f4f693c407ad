#pragma once

#include "maze/maze_world.h"
#include "platform/image_list.h"
#include "scene/cell_numbers.h"
#include "scene/replay_painting.h"
#include "search/route_points.h"
#include "search/search_replay.h"

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <vector>

// What a replay shows besides the maze: the pathway tile in each of its states, the legend and
// where it stands, and when its figures were last drawn. It paints a step's cells onto the maze
// picture and the screen picture, with the runner on the start and the carrot on the
// destination kept over them, and returns the areas of the screen picture that changed: the
// caller shows only those. It paints the replay of either kind of search, the depth-first
// search's or a frontier search's, each with its own tints and legend.
class ReplayScreen {
public:
    // The pictures a replay is painted on, and what it keeps over them.
    struct Canvas {
        QImage& Maze;   // the maze picture: the tints go onto it and stay
        QImage& Screen; // what the user sees: the maze picture, the sprites, the legend
        const TMazeWorld& World;
        const QImage& WallTile;
        const ImageList& Runner;
        const ImageList& Carrot;
        QRect Visible; // the part of the picture the window shows
    };

    ReplayScreen() = default;
    // For a maze drawn with this pathway tile.
    explicit ReplayScreen(const QImage& pathwayTile);

    // Paints the cells in their states at the replay's step. The legend keeps to the corner
    // farthest from the head; its figures follow at most every 40 ms while the replay runs (text
    // is dear to draw, and nobody reads figures that change a thousand times a second), at every
    // step when it is paused or at its end, and whenever a cell under it or its place changed.
    QRegion PaintCells(const Canvas& canvas, const SearchReplay& replay, const std::vector<RoutePoint>& cells,
                       bool paused);
    // Draws the legend with the figures of the step the replay stands on.
    QRegion PaintLegend(const Canvas& canvas, const SearchReplay& replay);
    // The replay has reached its end: the head's marker goes, the cell keeps its tint. Returns the
    // areas shown afresh; `leftBehind` gets the areas where the screen picture still differs from
    // the maze picture (the legend, the runner's cell), for the runner's next tick to restore.
    QRegion Finish(const Canvas& canvas, const SearchReplay& replay, QRegion& leftBehind);

    // Whether each cell entered shows the order in which the search entered it; off at first.
    // Only cells painted from then on follow a change: RepaintCells paints all at once.
    void SetNumbering(bool on) { numbering_ = on; }
    bool Numbering() const { return numbering_; }
    // Whether each cell a frontier search has reached shows its cost so far (and A*'s guess);
    // off at first, and followed as the numbering is.
    void SetCosts(bool on) { costs_ = on; }
    bool Costs() const { return costs_; }
    // Paints every cell the replay has touched as it stands, as PaintCells does with them all.
    QRegion RepaintCells(const Canvas& canvas, const SearchReplay& replay, bool paused);
    // The same for a replay that has finished, onto the maze picture only and without the head's
    // marker: the screen is the runner's by then, and the caller shows the area returned.
    QRect RepaintFinishedCells(const Canvas& canvas, const SearchReplay& replay) const;

    QRect LegendArea() const { return legendArea_; }

private:
    // Shows the maze picture in the area of the screen picture, with the sprites over it.
    static QRegion showArea(const Canvas& canvas, const QRect& area);
    // Draws one cell in its state onto the maze picture, numbered when asked.
    QRect drawCell(QPainter& maze, const Canvas& canvas, const SearchReplay& replay, RoutePoint cell,
                   bool head) const;
    const ReplayLegend& legendFor(const SearchReplay& replay) const
    {
        return legends_[replay.WeighsCosts() ? 2 : static_cast<std::size_t>(replay.KindOf())];
    }
    QSize legendSize(const SearchReplay& replay) const { return legendFor(replay).Size(replay.Figures()); }

    ReplayTiles tiles_;
    CellNumbers numbers_;
    bool numbering_ = false;
    bool costs_ = false;
    ReplayLegend legends_[3]; // the depth-first search's, a frontier search's, one weighing costs
    QRect legendArea_;          // where the legend stands on the screen picture
    QElapsedTimer legendClock_; // since its figures were last drawn
};
