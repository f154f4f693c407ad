#include "search/search_methods.h"

#include "maze/terrain.h"
#include "search/frontier_record.h"
#include "search/search_copy.h"
#include "search/search_messages.h"
#include "search/search_record.h"
#include "search/search_region.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <vector>

std::string_view MethodName(SearchMethod method)
{
    switch (method) {
    case SearchMethod::DepthFirst:
        return VANTRELL_TEXT("SearchMethod", "Depth-first with backtracking");
    case SearchMethod::BreadthFirst:
        return VANTRELL_TEXT("SearchMethod", "Breadth-first");
    case SearchMethod::GreedyBestFirst:
        return VANTRELL_TEXT("SearchMethod", "Greedy best-first");
    case SearchMethod::AStar:
        return VANTRELL_TEXT("SearchMethod", "A*");
    case SearchMethod::UniformCost:
        return VANTRELL_TEXT("SearchMethod", "Uniform cost");
    }
    return {};
}

std::string_view MethodKey(SearchMethod method)
{
    switch (method) {
    case SearchMethod::DepthFirst:
        return "dfs";
    case SearchMethod::BreadthFirst:
        return "bfs";
    case SearchMethod::GreedyBestFirst:
        return "greedy";
    case SearchMethod::AStar:
        return "astar";
    case SearchMethod::UniformCost:
        return "ucs";
    }
    return {};
}

std::optional<SearchMethod> MethodFromKey(std::string_view key)
{
    for (const SearchMethod method : AllSearchMethods)
        if (MethodKey(method) == key)
            return method;
    return std::nullopt;
}

namespace {

// Where a cell stands in a frontier search.
enum class Mark : std::uint8_t { Unseen, Waiting, Expanded };

struct CellState {
    RoutePoint From{0, 0};
    std::int32_t Steps = 0;
    std::int32_t Cost = 0;
    Mark State = Mark::Unseen;
};

// A cell on the list: what the list orders it by, then when it joined (a tie goes to the cell
// that joined first), and the cost it joined with, which tells a stale entry (A* and uniform cost
// only: the cell opened again since at a lower cost) from the live one.
struct Entry {
    std::int64_t Key;
    std::uint32_t Serial;
    RoutePoint Cell;
    std::int32_t Cost;
};

// The heap keeps the cell taken first on top: its order is "taken later".
struct TakenLater {
    bool operator()(const Entry& a, const Entry& b) const { return TakenBefore(b, a); }
};

// The list of cells waiting: a first-in, first-out queue where every key is equal (breadth-first),
// a priority list (a binary heap on key and serial) for the others.
template <typename Policy>
class WaitingList {
public:
    explicit WaitingList(std::size_t capacity) { entries_.reserve(capacity); }
    bool Empty() const { return head_ == entries_.size(); }
    void Push(const Entry& entry)
    {
        entries_.push_back(entry);
        if constexpr (!Policy::Queue)
            std::push_heap(entries_.begin(), entries_.end(), TakenLater{});
    }
    Entry Take()
    {
        if constexpr (Policy::Queue) {
            return entries_[head_++];
        } else {
            std::pop_heap(entries_.begin(), entries_.end(), TakenLater{});
            const Entry entry = entries_.back();
            entries_.pop_back();
            return entry;
        }
    }

private:
    std::vector<Entry> entries_;
    std::size_t head_ = 0; // the queue's front; the heap keeps it at 0
};

template <typename Policy>
MethodOutcome frontierSearch(const TMazeWorld& world, FrontierRecord* record)
{
    const RoutePoint start{world.StartX, world.StartY};
    const RoutePoint goal{world.GoalX, world.GoalY};
    if (record != nullptr) {
        record->Clear();
        record->Begin(Policy::Method, start, goal, HasTerrain(world));
    }
    // What a step into a cell costs: its ground's cost, 1 everywhere on a maze of grass alone.
    const std::uint8_t* const terrain = world.Terrain.empty() ? nullptr : world.Terrain.data();
    const auto height = static_cast<std::size_t>(world.GridHeight);
    const auto stepCost = [&](RoutePoint cell) -> std::int32_t {
        return terrain == nullptr
            ? CheapestStepCost
            : terrain[static_cast<std::size_t>(cell.X) * height + static_cast<std::size_t>(cell.Y)];
    };

    // Each region cell has its state at its index; the start may lie outside the region, so it
    // takes one more, after them.
    const SearchRegion region = SearchRegion::Of(world);
    const std::size_t startIndex =
        region.Contains(start.X, start.Y) ? region.IndexOf(start.X, start.Y) : region.CellCount();
    std::vector<CellState> cells(region.CellCount() + 1);
    const auto stateOf = [&](RoutePoint cell) -> CellState& {
        return cell == start ? cells[startIndex] : cells[region.IndexOf(cell.X, cell.Y)];
    };

    MethodOutcome outcome;
    std::int32_t waiting = 0;
    std::uint32_t serial = 0;
    WaitingList<Policy> list(cells.size());
    const auto open = [&](RoutePoint cell, RoutePoint from, std::int32_t steps, std::int32_t cost, CellState& state) {
        const std::int64_t distance = Policy::Distance(cell, goal);
        if (state.State != Mark::Waiting)
            outcome.MostWaiting = std::max(outcome.MostWaiting, ++waiting);
        // Field by field: a whole struct built on the stack and copied costs a stalled load.
        state.From = from;
        state.Steps = steps;
        state.Cost = cost;
        state.State = Mark::Waiting;
        list.Push({Policy::Key(cost, distance), serial++, cell, cost});
        if (record != nullptr)
            record->Open(cell, from, steps, cost, Policy::Estimate(distance));
    };

    open(start, start, 0, 0, cells[startIndex]);
    while (!list.Empty()) {
        const Entry entry = list.Take();
        CellState& state = stateOf(entry.Cell);
        if (state.State != Mark::Waiting || state.Cost != entry.Cost)
            continue; // stale: the cell opened again at a lower cost, and that entry came first
        state.State = Mark::Expanded;
        --waiting;
        ++outcome.Expanded;
        if (record != nullptr)
            record->Expand(entry.Cell, state.From, state.Steps, state.Cost,
                           Policy::Estimate(Policy::Distance(entry.Cell, goal)));

        if (entry.Cell == goal) {
            RoutePoints& route = outcome.Route;
            route.resize(static_cast<std::size_t>(state.Steps) + 1);
            RoutePoint at = goal;
            for (std::size_t i = route.size(); i-- > 0;) {
                route[i] = at;
                at = stateOf(at).From;
            }
            outcome.Found = true;
            outcome.Length = state.Steps;
            outcome.Cost = state.Cost;
            if (record != nullptr)
                record->RouteFound(route);
            return outcome;
        }

        for (int d = 0; d < 4; ++d) {
            const RoutePoint next{entry.Cell.X + world.StepX[d], entry.Cell.Y + world.StepY[d]};
            if (!region.MayEnter(world, next.X, next.Y))
                continue;
            CellState& nextState = cells[region.IndexOf(next.X, next.Y)];
            const std::int32_t cost = state.Cost + stepCost(next);
            if (nextState.State == Mark::Unseen
                || (Policy::Reopens && nextState.State == Mark::Waiting
                    && cost < nextState.Cost))
                open(next, entry.Cell, state.Steps + 1, cost, nextState);
        }
    }
    return outcome;
}

} // namespace

std::int64_t RouteCost(const TMazeWorld& world, const RoutePoints& route)
{
    std::int64_t cost = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        cost += StepCost(world, route[i].X, route[i].Y);
    return cost;
}

MethodOutcome RunFrontierSearch(const TMazeWorld& world, SearchMethod method, FrontierRecord* record)
{
    return WithFrontierPolicy(
        method, [&](auto policy) { return frontierSearch<decltype(policy)>(world, record); },
        [] { return MethodOutcome{}; });
}

FindPathOutcome FindPathWith(TMazeWorld& world, SearchMethod method, FrontierRecord* record)
{
    if (method == SearchMethod::DepthFirst)
        return FindPath(world);

    const MethodOutcome found = RunFrontierSearch(world, method, record);
    FindPathOutcome outcome;
    world.PathFound = false;
    world.RouteBufferFull = false;
    world.PathX[0] = world.StartX;
    world.PathY[0] = world.StartY;
    world.PathLength = 0;
    // The depth-first search gives up rather than store a point at RouteCapacity - 1; a route
    // that would need a point there gives up alike.
    if (found.Found && found.Route.size() > static_cast<std::size_t>(RouteCapacity - 1)) {
        world.RouteBufferFull = true;
        PlaceRunnerOnStart(world);
        outcome.Message = RouteBufferFullMessage;
        outcome.MustTerminate = true;
        return outcome;
    }
    if (found.Found) {
        world.PathFound = true;
        world.PathLength = found.Length;
        for (std::size_t i = 0; i < found.Route.size(); ++i) {
            world.PathX[i] = found.Route[i].X;
            world.PathY[i] = found.Route[i].Y;
        }
        outcome.Message = std::string(PathLengthMessagePrefix) + std::to_string(found.Length);
    } else {
        outcome.Message = NoPathMessage;
    }
    PlaceRunnerOnStart(world);
    return outcome;
}

MethodOutcomes CompareMethods(const TMazeWorld& world)
{
    MethodOutcomes outcomes;

    // The depth-first search works on the world's route buffers and working grid: on a copy.
    const std::unique_ptr<TMazeWorld> copy = SearchCopy(world);
    if (copy == nullptr)
        throw std::bad_alloc();
    SearchRecord record;
    FindPath(*copy, &record);
    MethodOutcome& depthFirst = outcomes[0];
    depthFirst.Found = copy->PathFound;
    if (copy->PathFound) {
        depthFirst.Length = copy->PathLength;
        for (std::int32_t i = 0; i <= copy->PathLength; ++i)
            depthFirst.Route.push_back({copy->PathX[i], copy->PathY[i]});
        depthFirst.Cost = static_cast<std::int32_t>(RouteCost(world, depthFirst.Route));
    }
    depthFirst.Expanded = record.CellsEntered();
    depthFirst.MostWaiting = record.DeepestPoint() + 1;

    for (std::size_t i = 1; i < AllSearchMethods.size(); ++i)
        outcomes[i] = RunFrontierSearch(world, AllSearchMethods[i]);
    return outcomes;
}
