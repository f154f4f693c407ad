#include "app/terrain_legend_view.h"

#include "app/replay_controller.h"
#include "maze/terrain.h"
#include "platform/picture_view.h"
#include "scene/maze_pictures.h"

#include <QEvent>

#include <vector>

TerrainLegendView::TerrainLegendView(const TMazeWorld& world, const MazePictures& pictures,
                                     const ReplayController& replay, QObject* parent)
    : QObject(parent)
    , world_(world)
    , pictures_(pictures)
    , replay_(replay)
{
    pictures_.Screen.AddOverlay([this](QPainter& painter, const QRect& dirty) {
        if (!area_.isEmpty() && dirty.intersects(area_))
            legend_.Draw(painter, area_.topLeft());
    });
    pictures_.Screen.installEventFilter(this);
    // The replay's legend keeps far from the search's head: this one gets out of its way.
    const auto follow = [this] {
        if (replay_.LegendArea() != replayLegend_)
            Update();
    };
    connect(&replay_, &ReplayController::positionChanged, this, follow);
    connect(&replay_, &ReplayController::ended, this, follow);
}

void TerrainLegendView::Update()
{
    const QRect old = area_;
    replayLegend_ = replay_.LegendArea(); // followed whether or not there is a terrain to show
    if (!HasTerrain(world_)) {
        area_ = {};
    } else {
        if (legend_.Size().isEmpty() || legend_.PathwayKey() != pictures_.PathwayTile.cacheKey())
            legend_ = TerrainLegend(pictures_.PathwayTile);
        QRect visible = pictures_.Screen.ShownArea().intersected(pictures_.Maze.rect());
        // A window not laid out yet (as in tests) counts as showing the whole picture.
        if (visible.width() < legend_.Size().width() || visible.height() < legend_.Size().height())
            visible = pictures_.Maze.rect();
        std::vector<QRect> keepClear;
        if (pictures_.Runner && pictures_.Carrot)
            keepClear = {pictures_.Runner->FrameRect(world_.RunnerX, world_.RunnerY),
                         pictures_.Carrot->FrameRect(world_.GoalPixelX, world_.GoalPixelY)};
        if (!replayLegend_.isEmpty())
            keepClear.push_back(replayLegend_);
        area_ = PlaceTerrainLegend(world_, visible, legend_.Size(), keepClear);
    }
    if (old != area_) {
        pictures_.Screen.RefreshArea(old);
        pictures_.Screen.RefreshArea(area_);
    } else if (!area_.isEmpty()) {
        pictures_.Screen.RefreshArea(area_); // its textures may have changed
    }
}

bool TerrainLegendView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        Update();
    return QObject::eventFilter(watched, event);
}
