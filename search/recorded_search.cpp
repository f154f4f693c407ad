#include "search/recorded_search.h"

#include "search/path_search.h"
#include "search/search_copy.h"

#include <memory>
#include <new>

SearchRecord RecordSearch(const TMazeWorld& world, const SearchRecord::Setup& setup)
{
    // The setup's start, whatever start the world has chosen since.
    const std::unique_ptr<TMazeWorld> copy = SearchCopy(world, setup.Start);
    if (copy == nullptr)
        throw std::bad_alloc();
    copy->GoalX = setup.Goal.X;
    copy->GoalY = setup.Goal.Y;
    copy->UseApriori = setup.DistanceOrdering;
    copy->UseLoopElimination = setup.LoopElimination;
    SearchRecord record;
    // Set before FindPath, because SearchFrom chooses its recording form once, before the first
    // move.
    record.KeepTriedMoves(true);
    FindPath(*copy, &record);
    return record;
}

FrontierRecord RecordFrontierSearch(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup)
{
    const std::unique_ptr<TMazeWorld> copy = SearchCopy(world, setup.Start);
    if (copy == nullptr)
        throw std::bad_alloc();
    // Only start and goal come from the setup; its DistanceOrdering and LoopElimination are not
    // passed on here.
    copy->GoalX = setup.Goal.X;
    copy->GoalY = setup.Goal.Y;
    FrontierRecord record;
    RunFrontierSearch(*copy, method, &record);
    return record;
}

MethodRecord RecordMethodSearch(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup)
{
    if (method == SearchMethod::DepthFirst)
        return RecordSearch(world, setup);
    return RecordFrontierSearch(world, method, setup);
}
