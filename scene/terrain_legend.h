#pragma once

#include "maze/maze_world.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

#include <vector>

// The legend of a maze's terrain: a box of the replay legend's look, headed by what its figures
// are, with a swatch of each ground's tile beside its name and what a step onto it costs
// ("Sand 2"). Drawn once; showing it is a copy.
class TerrainLegend {
public:
    TerrainLegend() = default;
    // With the pathway tile in use as grass's swatch.
    explicit TerrainLegend(const QImage& pathwayTile);

    QSize Size() const { return picture_.size(); }
    void Draw(QPainter& painter, QPoint at) const;
    // The tile its grass swatch was cut from, to tell when the textures changed.
    qint64 PathwayKey() const { return pathwayKey_; }

private:
    QImage picture_;
    qint64 pathwayKey_ = 0;
};

// Where a legend of the given size stands in `visible`: in the corner where it covers the fewest
// pathway cells, among the corners where it covers none of the areas to keep clear (or among all
// four when each covers one); on a tie the lower corners first, then the right ones.
QRect PlaceTerrainLegend(const TMazeWorld& world, const QRect& visible, QSize legend,
                         const std::vector<QRect>& keepClear = {});
