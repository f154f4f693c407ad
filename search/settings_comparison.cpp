#include "search/settings_comparison.h"

#include "search/path_search.h"
#include "search/search_record.h"
#include "search/shortest_route.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// A world for the searches to work on: the settings that shape a search, and the part of the
// maze they can read. The search enters only the search region, from a start that may lie just
// outside it, so the copy holds the region, one more column and row, and the start.
std::unique_ptr<TMazeWorld> searchCopy(const TMazeWorld& world)
{
    auto copy = std::make_unique<TMazeWorld>();
    std::copy_n(world.StepX, 4, copy->StepX);
    std::copy_n(world.StepY, 4, copy->StepY);
    copy->MaxCellX = world.MaxCellX;
    copy->MaxCellY = world.MaxCellY;
    copy->CellSize = world.CellSize;
    copy->RunnerSpeed = world.RunnerSpeed;
    copy->StartX = world.StartX;
    copy->StartY = world.StartY;
    copy->GoalX = world.GoalX;
    copy->GoalY = world.GoalY;

    const std::int32_t width =
        std::min(world.GridWidth, std::max(world.MaxCellX + 2, world.StartX + 1));
    const std::int32_t height =
        std::min(world.GridHeight, std::max(world.MaxCellY + 2, world.StartY + 1));
    if (!ReallocateGrids(*copy, width, height))
        return nullptr;
    for (std::int32_t x = 0; x < width; ++x)
        std::copy_n(world.MazeGrid[x], height, copy->MazeGrid[x]);
    return copy;
}

} // namespace

std::size_t RunIndexOf(bool useApriori, bool useLoopElimination)
{
    return (useApriori ? 2u : 0u) + (useLoopElimination ? 1u : 0u);
}

SettingsComparison CompareSettings(const TMazeWorld& world)
{
    SettingsComparison comparison;
    const RoutePoints shortest = FindShortestRoute(world);
    comparison.ShortestLength = static_cast<std::int32_t>(shortest.size()) - 1;

    const std::unique_ptr<TMazeWorld> copy = searchCopy(world);
    if (copy == nullptr)
        throw std::bad_alloc();
    SearchRecord record;
    for (const bool apriori : {false, true}) {
        for (const bool elimination : {false, true}) {
            SettingsRun& run = comparison.Runs[RunIndexOf(apriori, elimination)];
            copy->UseApriori = apriori;
            copy->UseLoopElimination = elimination;
            FindPath(*copy, &record);
            run.UseApriori = apriori;
            run.UseLoopElimination = elimination;
            run.Found = copy->PathFound;
            run.Length = copy->PathFound ? copy->PathLength : -1;
            run.CellsEntered = record.CellsEntered();
            run.StepsBack = record.StepsBack();
            run.RouteBufferFull = copy->RouteBufferFull;
        }
    }
    return comparison;
}
