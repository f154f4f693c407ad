#include "scene/race_screen.h"

#include "scene/maze_scene.h"
#include "scene/route_drawing.h"
#include "search/recorded_search.h"
#include "search/search_copy.h"

#include <QPainter>

#include <algorithm>
#include <new>

RaceScreen::RaceScreen(const TMazeWorld& world, const SearchRecord::Setup& setup, const Look& look)
    : setup_(setup)
    , look_(look)
    , world_(SearchCopy(world, setup.Start))
{
    if (world_ == nullptr)
        throw std::bad_alloc();
    TMazeWorld& raced = *world_;
    raced.GoalX = setup.Goal.X;
    raced.GoalY = setup.Goal.Y;
    raced.UseApriori = setup.DistanceOrdering;
    raced.UseLoopElimination = setup.LoopElimination;
    const std::int32_t cell = raced.CellSize;
    raced.RunnerX = setup.Start.X * cell;
    raced.RunnerY = setup.Start.Y * cell;
    raced.GoalPixelX = setup.Goal.X * cell;
    raced.GoalPixelY = setup.Goal.Y * cell;

    std::vector<MethodRecord> records;
    records.reserve(AllSearchMethods.size());
    for (const SearchMethod method : AllSearchMethods)
        records.push_back(RecordMethodSearch(world, method, setup));
    race_ = MethodRace(records);

    // The searched cells, and the start wherever it lies, as far as the maze reaches.
    area_ = QRect(0, 0, (raced.MaxCellX + 1) * cell, (raced.MaxCellY + 1) * cell)
                .united(CellRect(raced, setup.Start.X, setup.Start.Y))
                .united(CellRect(raced, setup.Goal.X, setup.Goal.Y))
                .intersected(QRect(0, 0, world.GridWidth * cell, world.GridHeight * cell));
    const QImage blank = MakeBlankBackground(area_.right() + 1, area_.bottom() + 1);
    const QImage maze = ComposeMaze(raced, blank, look_.WallTile, look_.PathwayTile);
    // Every panel paints with the same tiles and legends, made once (their pictures are shared).
    const ReplayScreen painting(look_.PathwayTile);
    panels_.resize(race_.Count());
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        Panel& panel = panels_[i];
        panel.Maze = maze.copy();
        panel.Screen = maze.copy();
        panel.Replay = painting;
        {
            QPainter painter(&panel.Screen);
            look_.Runner.Draw(painter, raced.RunnerX, raced.RunnerY, 0);
            look_.Carrot.Draw(painter, raced.GoalPixelX, raced.GoalPixelY, 0);
        }
        panel.Replay.PaintCells(canvas(panel), race_.At(i).Replay, {}, true);
        finishOrResume(i);
    }
}

RaceScreen::~RaceScreen() = default;

ReplayScreen::Canvas RaceScreen::canvas(Panel& panel) const
{
    return {panel.Maze, panel.Screen, *world_, look_.WallTile, look_.Runner, look_.Carrot, area_};
}

bool RaceScreen::Forward(bool paused)
{
    if (!race_.Forward())
        return false;
    paintStep(paused);
    return true;
}

bool RaceScreen::Backward(bool paused)
{
    if (!race_.Backward())
        return false;
    paintStep(paused);
    return true;
}

void RaceScreen::paintStep(bool paused)
{
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        Panel& panel = panels_[i];
        panel.Changed = {};
        const MethodRace::Entrant& entrant = race_.At(i);
        if (entrant.Changed.empty())
            continue; // waiting at its end
        if (panel.RouteShown) {
            // A step back from the end: the route goes with it, and every cell it crossed is
            // painted afresh.
            panel.RouteShown = false;
            panel.Changed = panel.Replay.RepaintCells(canvas(panel), entrant.Replay, paused);
        } else {
            panel.Changed = panel.Replay.PaintCells(canvas(panel), entrant.Replay, entrant.Changed, paused);
        }
        finishOrResume(i);
    }
}

void RaceScreen::SkipToEnd()
{
    while (race_.Forward()) {
    }
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        Panel& panel = panels_[i];
        panel.Changed = {};
        if (panel.RouteShown)
            continue;
        panel.Changed = panel.Replay.RepaintCells(canvas(panel), race_.At(i).Replay, true);
        finishOrResume(i);
    }
}

void RaceScreen::PaintFigures()
{
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        Panel& panel = panels_[i];
        panel.Changed = panel.Replay.PaintLegend(canvas(panel), race_.At(i).Replay);
    }
}

void RaceScreen::finishOrResume(std::size_t index)
{
    Panel& panel = panels_[index];
    const MethodRace::Entrant& entrant = race_.At(index);
    if (!entrant.Replay.AtEnd() || panel.RouteShown)
        return;
    const ReplayScreen::Canvas painted = canvas(panel);
    QRegion leftBehind;
    panel.Changed += panel.Replay.Finish(painted, entrant.Replay, leftBehind);
    if (!entrant.Route.empty()) {
        // The route in red as the main window draws it at the arrival, over the tints, with the
        // runner and the carrot over the route.
        TMazeWorld& world = *world_;
        const auto points = static_cast<std::int32_t>(std::min<std::size_t>(entrant.Route.size(), RouteCapacity));
        for (std::int32_t i = 0; i < points; ++i) {
            world.PathX[i] = entrant.Route[static_cast<std::size_t>(i)].X;
            world.PathY[i] = entrant.Route[static_cast<std::size_t>(i)].Y;
        }
        world.PathLength = points - 1;
        const QRect route = DrawRoute(panel.Screen, world);
        QPainter painter(&panel.Screen);
        look_.Runner.Draw(painter, world.RunnerX, world.RunnerY, 0);
        look_.Carrot.Draw(painter, world.GoalPixelX, world.GoalPixelY, 0);
        panel.Changed += route;
    }
    panel.RouteShown = true;
    panel.Changed += panel.Replay.PaintLegend(painted, entrant.Replay);
}
