#pragma once

#include "maze/maze_world.h"
#include "scene/terrain_legend.h"

#include <QObject>
#include <QRect>

class PictureView;
class ReplayController;
struct MazePictures;

// The terrain's legend over the maze picture while the maze has terrain (never on a maze of grass
// alone): painted over the screen, never onto the maze picture, so that the exported picture and
// the saved maze never show it. It stands in the corner of the part shown where it covers the
// fewest pathway cells, clear of the runner, the carrot and the replay's legend, and moves when
// the maze, the part shown or the replay's legend moves.
class TerrainLegendView : public QObject {
    Q_OBJECT

public:
    TerrainLegendView(const TMazeWorld& world, const MazePictures& pictures, const ReplayController& replay,
                      QObject* parent = nullptr);

    // The maze, its textures or the part shown may have changed: shows, moves or hides the legend.
    void Update();
    // Where it stands on the picture; empty while it is not shown.
    QRect Area() const { return area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TMazeWorld& world_;
    const MazePictures& pictures_;
    const ReplayController& replay_;
    TerrainLegend legend_;
    QRect area_;
    QRect replayLegend_; // the replay's legend's area when the legend was last placed
};
