#pragma once

#include "maze/terrain.h"
#include "search/route_points.h"
#include "search/search_method.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// What each frontier method orders its list of waiting cells by; the search, its explanation and
// its questions all take the order from here. A policy says, for a cell reached at `cost` (the sum
// of what each step into a cell on the way cost; the count of moves on a maze of grass alone):
// - Distance: its guess of the way left to the destination, as an exact integer (64 bits: a
//   destination far out in a very wide maze must not overflow);
// - Key: what the list orders by, the lowest taken first (see TakenBefore for ties);
// - Estimate: the guess as the record, the captions and the list show it;
// - Queue: every key is equal, so the list is a first-in, first-out queue;
// - Reopens: a cell reached again at a lower cost while it waits joins the list again;
// - Weighs: the list orders by costs, so that the method's texts speak of costs.
// A new frontier method is a new policy here, its name and key in search_methods.cpp, and its texts.
template <SearchMethod Method>
struct FrontierPolicy;

// What a policy says of its list as a whole.
template <SearchMethod Of, bool IsQueue, bool TakesAgain, bool WeighsCosts>
struct ListTraits {
    static constexpr SearchMethod Method = Of;
    static constexpr bool Queue = IsQueue;
    static constexpr bool Reopens = TakesAgain;
    static constexpr bool Weighs = WeighsCosts;
};

// Breadth-first: first come, first taken.
template <>
struct FrontierPolicy<SearchMethod::BreadthFirst> : ListTraits<SearchMethod::BreadthFirst, true, false, false> {
    static std::int64_t Distance(RoutePoint, RoutePoint) { return 0; }
    static std::int64_t Key(std::int32_t, std::int64_t) { return 0; }
    static double Estimate(std::int64_t) { return 0.0; }
};

// Greedy best-first: the squared straight-line distance (exact, for exact ties); the estimate shown
// is the distance itself.
template <>
struct FrontierPolicy<SearchMethod::GreedyBestFirst> : ListTraits<SearchMethod::GreedyBestFirst, false, false, false> {
    static std::int64_t Distance(RoutePoint cell, RoutePoint goal)
    {
        const std::int64_t dx = std::int64_t{cell.X} - goal.X;
        const std::int64_t dy = std::int64_t{cell.Y} - goal.Y;
        return dx * dx + dy * dy;
    }
    static std::int64_t Key(std::int32_t, std::int64_t distance) { return distance; }
    static double Estimate(std::int64_t distance) { return std::sqrt(static_cast<double>(distance)); }
};

// A*: the cost from the start plus the Manhattan distance times the cheapest step. Every move left
// enters a cell that costs at least that much, so the guess is never more than the cost left and
// the route is a cheapest one; and as a move changes the guess by at most the cheapest step, a cell
// taken off the list is never reached more cheaply later.
template <>
struct FrontierPolicy<SearchMethod::AStar> : ListTraits<SearchMethod::AStar, false, true, true> {
    static std::int64_t Distance(RoutePoint cell, RoutePoint goal)
    {
        return (std::abs(std::int64_t{cell.X} - goal.X) + std::abs(std::int64_t{cell.Y} - goal.Y)) * CheapestStepCost;
    }
    static std::int64_t Key(std::int32_t cost, std::int64_t distance) { return cost + distance; }
    static double Estimate(std::int64_t distance) { return static_cast<double>(distance); }
};

// Uniform cost: the cost from the start alone, no guess of the way left.
template <>
struct FrontierPolicy<SearchMethod::UniformCost> : ListTraits<SearchMethod::UniformCost, false, true, true> {
    static std::int64_t Distance(RoutePoint, RoutePoint) { return 0; }
    static std::int64_t Key(std::int32_t cost, std::int64_t) { return cost; }
    static double Estimate(std::int64_t) { return 0.0; }
};

// Calls the function with the policy of a frontier method (an object of FrontierPolicy<Method>);
// the depth-first search has none, and gets `otherwise`.
template <typename Function, typename Otherwise>
auto WithFrontierPolicy(SearchMethod method, Function&& function, Otherwise&& otherwise)
{
    switch (method) {
    case SearchMethod::BreadthFirst:
        return function(FrontierPolicy<SearchMethod::BreadthFirst>{});
    case SearchMethod::GreedyBestFirst:
        return function(FrontierPolicy<SearchMethod::GreedyBestFirst>{});
    case SearchMethod::AStar:
        return function(FrontierPolicy<SearchMethod::AStar>{});
    case SearchMethod::UniformCost:
        return function(FrontierPolicy<SearchMethod::UniformCost>{});
    case SearchMethod::DepthFirst:
        break;
    }
    return otherwise();
}

// What the method's list orders a cell reached at `cost` by (0 for the depth-first search, which
// keeps no list).
inline std::int64_t ListKey(SearchMethod method, RoutePoint cell, std::int32_t cost, RoutePoint goal)
{
    return WithFrontierPolicy(
        method, [&](auto policy) { return policy.Key(cost, policy.Distance(cell, goal)); },
        [] { return std::int64_t{0}; });
}

// Whether the method's list is a plain queue, whose keys never tie (breadth-first), whether a
// cell joins it again when reached at a lower cost while it waits (A*, uniform cost), and whether
// it orders by costs (the same two).
inline bool ListIsQueue(SearchMethod method)
{
    return WithFrontierPolicy(method, [](auto policy) { return policy.Queue; }, [] { return false; });
}
inline bool ListReopens(SearchMethod method)
{
    return WithFrontierPolicy(method, [](auto policy) { return policy.Reopens; }, [] { return false; });
}
inline bool ListWeighsCosts(SearchMethod method)
{
    return WithFrontierPolicy(method, [](auto policy) { return policy.Weighs; }, [] { return false; });
}

// The list's rule for ties, for anything with a Key and a Serial (the order of joining): the
// lowest key first and, at equal keys, the cell that joined first.
template <typename Placed>
constexpr bool TakenBefore(const Placed& a, const Placed& b)
{
    return a.Key != b.Key ? a.Key < b.Key : a.Serial < b.Serial;
}
