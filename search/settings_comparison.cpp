#include "search/settings_comparison.h"

#include "maze/terrain.h"
#include "search/path_search.h"
#include "search/search_copy.h"
#include "search/search_methods.h"
#include "search/search_record.h"
#include "search/shortest_route.h"

#include <memory>
#include <new>

std::size_t RunIndexOf(bool useApriori, bool useLoopElimination)
{
    return (useApriori ? 2u : 0u) + (useLoopElimination ? 1u : 0u);
}

namespace {

// The comparison, its cheapest cost from the uniform-cost search's outcome where given.
SettingsComparison compare(const TMazeWorld& world, const MethodOutcome* uniformCost)
{
    SettingsComparison comparison;
    const RoutePoints shortest = FindShortestRoute(world);
    comparison.ShortestLength = static_cast<std::int32_t>(shortest.size()) - 1;
    // On grass alone every step costs 1: the shortest route is a cheapest one.
    if (!HasTerrain(world))
        comparison.CheapestCost = comparison.ShortestLength;
    else
        comparison.CheapestCost = uniformCost != nullptr ? uniformCost->Cost
                                                         : RunFrontierSearch(world, SearchMethod::UniformCost).Cost;

    const std::unique_ptr<TMazeWorld> copy = SearchCopy(world);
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
            if (copy->PathFound) {
                std::int64_t cost = 0;
                for (std::int32_t i = 1; i <= copy->PathLength; ++i)
                    cost += StepCost(world, copy->PathX[i], copy->PathY[i]);
                run.Cost = static_cast<std::int32_t>(cost);
            }
            run.CellsEntered = record.CellsEntered();
            run.StepsBack = record.StepsBack();
            run.RouteBufferFull = copy->RouteBufferFull;
        }
    }
    return comparison;
}

} // namespace

SettingsComparison CompareSettings(const TMazeWorld& world)
{
    return compare(world, nullptr);
}

SettingsComparison CompareSettings(const TMazeWorld& world, const MethodOutcomes& methods)
{
    return compare(world, &methods[static_cast<std::size_t>(SearchMethod::UniformCost)]);
}
