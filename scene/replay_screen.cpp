/*
 * Turns a step of a replay into changed pixels. The public overloads for the two kinds of replay
 * lead into shared templates, where overloaded helpers pick the tiles, the figures and the legend.
 * Cells go onto the maze picture first, showArea then copies the changed area to the screen
 * picture and puts the sprites back, and the legend comes last. The legend is not drawn onto the
 * maze picture, so the area under it can be restored from there. legendArea_ and legendClock_
 * carry over between steps, and PaintLegend does nothing until PaintCells has placed the legend.
 */
#include "scene/replay_screen.h"

#include <QPainter>

ReplayScreen::ReplayScreen(const QImage& pathwayTile)
{
    const ReplayPalette palette = ReplayPaletteFor(pathwayTile);
    tiles_ = ReplayTiles(pathwayTile, palette);
    legend_ = ReplayLegend(palette);
    const FrontierPalette frontierPalette = FrontierPaletteFor(pathwayTile);
    frontierTiles_ = FrontierTiles(pathwayTile, frontierPalette);
    frontierLegend_ = ReplayLegend(frontierPalette);
}

QRegion ReplayScreen::PaintCells(const Canvas& canvas, const SearchReplay& replay,
                                 const std::vector<CellIndex>& cells, bool paused)
{
    return paintCells(canvas, replay, cells, paused);
}

QRegion ReplayScreen::PaintCells(const Canvas& canvas, const FrontierReplay& replay,
                                 const std::vector<CellIndex>& cells, bool paused)
{
    return paintCells(canvas, replay, cells, paused);
}

QRegion ReplayScreen::PaintLegend(const Canvas& canvas, const SearchReplay& replay)
{
    return paintLegend(canvas, replay);
}

QRegion ReplayScreen::PaintLegend(const Canvas& canvas, const FrontierReplay& replay)
{
    return paintLegend(canvas, replay);
}

QRegion ReplayScreen::Finish(const Canvas& canvas, const SearchReplay& replay, QRegion& leftBehind)
{
    return finish(canvas, replay, leftBehind);
}

QRegion ReplayScreen::Finish(const Canvas& canvas, const FrontierReplay& replay, QRegion& leftBehind)
{
    return finish(canvas, replay, leftBehind);
}

QRegion ReplayScreen::RepaintCells(const Canvas& canvas, const SearchReplay& replay, bool paused)
{
    return paintCells(canvas, replay, replay.Cells(), paused);
}

QRegion ReplayScreen::RepaintCells(const Canvas& canvas, const FrontierReplay& replay, bool paused)
{
    return paintCells(canvas, replay, replay.Cells(), paused);
}

QRect ReplayScreen::RepaintFinishedCells(const Canvas& canvas, const SearchReplay& replay) const
{
    return repaintFinishedCells(canvas, replay);
}

QRect ReplayScreen::RepaintFinishedCells(const Canvas& canvas, const FrontierReplay& replay) const
{
    return repaintFinishedCells(canvas, replay);
}

ReplayFigures ReplayScreen::figuresOf(const SearchReplay& replay)
{
    return {replay.Position(), replay.CellsEntered(), replay.StepsBack()};
}

FrontierFigures ReplayScreen::figuresOf(const FrontierReplay& replay)
{
    // These fill FrontierFigures by position, Expanded before Waiting. Both are plain integers, so
    // a swap would compile and put each figure beside the wrong swatch.
    return {replay.Position(), replay.Expanded(), replay.Waiting()};
}

template <typename Replay>
QRegion ReplayScreen::paintCells(const Canvas& canvas, const Replay& replay, const std::vector<CellIndex>& cells,
                                 bool paused)
{
    // Grows to the bounding rectangle of the cells drawn: (0, 0) and (9, 9) at 32 pixels a cell
    // give 320 by 320.
    QRect area;
    const std::optional<CellIndex> head = replay.Head();
    {
        // The block closes this painter before showArea reads the maze picture. The cell the head
        // has just left must be among the cells, or its marker stays on the maze picture.
        QPainter maze(&canvas.Maze);
        for (const CellIndex cell : cells)
            area |= drawCell(maze, canvas, replay, cell, head && *head == cell);
    }

    // A window not laid out yet (as in tests) counts as showing the whole picture.
    const QSize size = legendSize(replay);
    QRect visible = canvas.Visible;
    if (visible.width() < size.width() || visible.height() < size.height())
        visible = canvas.Maze.rect();
    const std::int32_t cell = canvas.World.CellSize;
    const QPoint headCentre = head ? QPoint(head->X * cell + cell / 2, head->Y * cell + cell / 2) : visible.center();
    // Kept before legendArea_ is overwritten: comparing the two tells whether the legend has moved
    // and which area to clear.
    const QRect oldLegend = legendArea_;
    const std::vector<QRect> sprites{canvas.Runner.FrameRect(canvas.World.RunnerX, canvas.World.RunnerY),
                                     canvas.Carrot.FrameRect(canvas.World.GoalPixelX, canvas.World.GoalPixelY)};
    legendArea_ = QRect(LegendCorner(visible, size, headCentre, sprites), size);
    // Copying cells beneath the legend wipes part of it, so an overlap forces a redraw whatever
    // the clock says. isValid is asked before elapsed, as a timer not yet started has no
    // meaningful elapsed time.
    const bool legendDue = paused || replay.AtEnd() || oldLegend != legendArea_ || area.intersects(legendArea_)
        || !legendClock_.isValid() || legendClock_.elapsed() >= 40;

    QRegion shown;
    // The old place is cleared before the legend is drawn anew, since the two places may overlap.
    if (oldLegend != legendArea_)
        shown += showArea(canvas, oldLegend);
    shown += showArea(canvas, area);
    if (legendDue)
        shown += paintLegend(canvas, replay);
    return shown;
}

template <typename Replay>
QRegion ReplayScreen::paintLegend(const Canvas& canvas, const Replay& replay)
{
    if (legendArea_.isEmpty())
        return {};
    showArea(canvas, legendArea_); // the legend's background is translucent: start from clean
    legendFor(replay).Draw(canvas.Screen, legendArea_.topLeft(), figuresOf(replay));
    // Restarts the 40 ms wait in paintCells, also when the legend was drawn through PaintLegend.
    legendClock_.start();
    return legendArea_;
}

template <typename Replay>
QRegion ReplayScreen::finish(const Canvas& canvas, const Replay& replay, QRegion& leftBehind)
{
    QRegion shown;
    // The head's marker belongs to the moving head: the cell it ends on keeps its tint only.
    if (const std::optional<CellIndex> head = replay.Head()) {
        QRect cell;
        {
            QPainter maze(&canvas.Maze);
            cell = drawCell(maze, canvas, replay, *head, false);
        }
        shown += showArea(canvas, cell);
    }
    // The legend leaves with the replay.
    leftBehind += legendArea_;
    // Both areas are added to what leftBehind already holds; the runner's cell is first cut to the
    // screen picture.
    leftBehind += canvas.Screen.rect().intersected(
        QRect(canvas.World.RunnerX, canvas.World.RunnerY, canvas.World.CellSize, canvas.World.CellSize));
    return shown;
}

template <typename Replay>
QRect ReplayScreen::repaintFinishedCells(const Canvas& canvas, const Replay& replay) const
{
    QRect area;
    QPainter maze(&canvas.Maze);
    // No cell is drawn as the head here, and the legend's place and clock stay as they are.
    for (const CellIndex cell : replay.Cells())
        area |= drawCell(maze, canvas, replay, cell, false);
    return area;
}

QRect ReplayScreen::drawCell(QPainter& maze, const Canvas& canvas, const SearchReplay& replay, CellIndex cell,
                             bool head) const
{
    // A null pointer turns numbering off: the cell is then a plain copy of a ready tile, and its
    // entry order is ignored.
    return DrawReplayCell(maze, canvas.World, canvas.WallTile, tiles_, cell, replay.StateOf(cell.X, cell.Y), head,
                          numbering_ ? &numbers_ : nullptr, replay.EntryOrder(cell.X, cell.Y));
}

QRect ReplayScreen::drawCell(QPainter& maze, const Canvas& canvas, const FrontierReplay& replay, CellIndex cell,
                             bool head) const
{
    return DrawReplayCell(maze, canvas.World, canvas.WallTile, frontierTiles_, cell, replay.StateOf(cell.X, cell.Y),
                          head, numbering_ ? &numbers_ : nullptr, replay.EntryOrder(cell.X, cell.Y));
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
