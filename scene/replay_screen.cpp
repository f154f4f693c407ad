#include "scene/replay_screen.h"

#include <QPainter>

ReplayScreen::ReplayScreen(const QImage& pathwayTile)
{
    const ReplayPalette palette = ReplayPaletteFor(pathwayTile);
    tiles_ = ReplayTiles(pathwayTile, palette);
    legends_[0] = ReplayLegend(palette, SearchReplay::Kind::DepthFirst);
    legends_[1] = ReplayLegend(palette, SearchReplay::Kind::Frontier);
    legends_[2] = ReplayLegend(palette, SearchReplay::Kind::Frontier, true);
}

QRegion ReplayScreen::RepaintCells(const Canvas& canvas, const SearchReplay& replay, bool paused)
{
    return PaintCells(canvas, replay, replay.Cells(), paused);
}

QRegion ReplayScreen::PaintCells(const Canvas& canvas, const SearchReplay& replay, const std::vector<RoutePoint>& cells,
                                 bool paused)
{
    QRect area;
    const std::optional<RoutePoint> head = replay.Head();
    {
        QPainter maze(&canvas.Maze);
        for (const RoutePoint cell : cells)
            area |= drawCell(maze, canvas, replay, cell, head && *head == cell);
    }

    // A window not laid out yet (as in tests) counts as showing the whole picture.
    const QSize size = legendSize(replay);
    QRect visible = canvas.Visible;
    if (visible.width() < size.width() || visible.height() < size.height())
        visible = canvas.Maze.rect();
    const std::int32_t cell = canvas.World.CellSize;
    const QPoint headCentre = head ? QPoint(head->X * cell + cell / 2, head->Y * cell + cell / 2) : visible.center();
    const QRect oldLegend = legendArea_;
    const std::vector<QRect> sprites{canvas.Runner.FrameRect(canvas.World.RunnerX, canvas.World.RunnerY),
                                     canvas.Carrot.FrameRect(canvas.World.GoalPixelX, canvas.World.GoalPixelY)};
    legendArea_ = QRect(LegendCorner(visible, size, headCentre, sprites), size);
    const bool legendDue = paused || replay.AtEnd() || oldLegend != legendArea_ || area.intersects(legendArea_)
        || !legendClock_.isValid() || legendClock_.elapsed() >= 40;

    QRegion shown;
    if (oldLegend != legendArea_)
        shown += showArea(canvas, oldLegend);
    shown += showArea(canvas, area);
    if (legendDue)
        shown += PaintLegend(canvas, replay);
    return shown;
}

QRegion ReplayScreen::PaintLegend(const Canvas& canvas, const SearchReplay& replay)
{
    if (legendArea_.isEmpty())
        return {};
    showArea(canvas, legendArea_); // the legend's background is translucent: start from clean
    legendFor(replay).Draw(canvas.Screen, legendArea_.topLeft(), replay.Figures());
    legendClock_.start();
    return legendArea_;
}

QRegion ReplayScreen::Finish(const Canvas& canvas, const SearchReplay& replay, QRegion& leftBehind)
{
    QRegion shown;
    // The head's marker belongs to the moving head: the cell it ends on keeps its tint only.
    if (const std::optional<RoutePoint> head = replay.Head()) {
        QRect cell;
        {
            QPainter maze(&canvas.Maze);
            cell = drawCell(maze, canvas, replay, *head, false);
        }
        shown += showArea(canvas, cell);
    }
    // The legend leaves with the replay.
    leftBehind += legendArea_;
    leftBehind += canvas.Screen.rect().intersected(
        QRect(canvas.World.RunnerX, canvas.World.RunnerY, canvas.World.CellSize, canvas.World.CellSize));
    return shown;
}

QRect ReplayScreen::RepaintFinishedCells(const Canvas& canvas, const SearchReplay& replay) const
{
    QRect area;
    QPainter maze(&canvas.Maze);
    for (const RoutePoint cell : replay.Cells())
        area |= drawCell(maze, canvas, replay, cell, false);
    return area;
}

QRect ReplayScreen::drawCell(QPainter& maze, const Canvas& canvas, const SearchReplay& replay, RoutePoint cell,
                             bool head) const
{
    CellCostMarks costs;
    if (costs_) {
        costs = {&CostBadges(), &GuessBadges(), replay.CostOf(cell.X, cell.Y), replay.GuessOf(cell.X, cell.Y)};
    }
    return DrawReplayCell(maze, canvas.World, canvas.WallTile, tiles_, cell, replay.StateOf(cell.X, cell.Y), head,
                          numbering_ ? &numbers_ : nullptr, replay.EntryOrder(cell.X, cell.Y), costs);
}

QRegion ReplayScreen::showArea(const Canvas& canvas, const QRect& area)
{
    if (area.isEmpty())
        return {};
    QPainter painter(&canvas.Screen);
    // Without the clip, a sprite reaching beyond the area would be blended a second time over its
    // own pixels there.
    painter.setClipRect(area);
    // The maze's pixels replace what was there, the legend included; blending is switched back on
    // before the sprites are drawn over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(area.topLeft(), canvas.Maze, area);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const TMazeWorld& world = canvas.World;
    if (area.intersects(canvas.Runner.FrameRect(world.RunnerX, world.RunnerY)))
        canvas.Runner.Draw(painter, world.RunnerX, world.RunnerY, 0);
    if (area.intersects(canvas.Carrot.FrameRect(world.GoalPixelX, world.GoalPixelY)))
        canvas.Carrot.Draw(painter, world.GoalPixelX, world.GoalPixelY, 0);
    return area;
}
