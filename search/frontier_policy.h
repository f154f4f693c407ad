#pragma once

#include "search/route_points.h"
#include "search/search_method.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

// What each frontier method orders its list of waiting cells by; the search, its explanation and
// its questions all take the order from here. A policy says, for a cell reached by `steps` moves:
// - Distance: its guess of the way left to the destination, as an exact integer (64 bits: a
//   destination far out in a very wide maze must not overflow);
// - Key: what the list orders by, the lowest taken first (see TakenBefore for ties);
// - Estimate: the guess as the record, the captions and the list show it;
// - Queue: every key is equal, so the list is a first-in, first-out queue;
// - Reopens: a cell reached again by fewer steps while it waits joins the list again.
// A new frontier method is a new policy here, its name and key in search_methods.cpp, and its texts.
template <SearchMethod Method>
struct FrontierPolicy;

// What a policy says of its list as a whole.
template <SearchMethod Of, bool IsQueue, bool TakesAgain>
struct ListTraits {
    static constexpr SearchMethod Method = Of;
    static constexpr bool Queue = IsQueue;
    static constexpr bool Reopens = TakesAgain;
};

// Breadth-first: first come, first taken.
template <>
struct FrontierPolicy<SearchMethod::BreadthFirst> : ListTraits<SearchMethod::BreadthFirst, true, false> {
    static std::int64_t Distance(RoutePoint, RoutePoint) { return 0; }
    static std::int64_t Key(std::int32_t, std::int64_t) { return 0; }
    static double Estimate(std::int64_t) { return 0.0; }
};

// Greedy best-first: the squared straight-line distance (exact, for exact ties); the estimate shown
// is the distance itself.
template <>
struct FrontierPolicy<SearchMethod::GreedyBestFirst> : ListTraits<SearchMethod::GreedyBestFirst, false, false> {
    static std::int64_t Distance(RoutePoint cell, RoutePoint goal)
    {
        const std::int64_t dx = std::int64_t{cell.X} - goal.X;
        const std::int64_t dy = std::int64_t{cell.Y} - goal.Y;
        return dx * dx + dy * dy;
    }
    static std::int64_t Key(std::int32_t, std::int64_t distance) { return distance; }
    static double Estimate(std::int64_t distance) { return std::sqrt(static_cast<double>(distance)); }
};

// A*: the steps from the start plus the Manhattan distance, never more than the moves left.
template <>
struct FrontierPolicy<SearchMethod::AStar> : ListTraits<SearchMethod::AStar, false, true> {
    static std::int64_t Distance(RoutePoint cell, RoutePoint goal)
    {
        return std::abs(std::int64_t{cell.X} - goal.X) + std::abs(std::int64_t{cell.Y} - goal.Y);
    }
    static std::int64_t Key(std::int32_t steps, std::int64_t distance) { return steps + distance; }
    static double Estimate(std::int64_t distance) { return static_cast<double>(distance); }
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
    case SearchMethod::DepthFirst:
        break;
    }
    return otherwise();
}

// What the method's list orders a cell by (0 for the depth-first search, which keeps no list).
inline std::int64_t ListKey(SearchMethod method, RoutePoint cell, std::int32_t steps, RoutePoint goal)
{
    return WithFrontierPolicy(
        method, [&](auto policy) { return policy.Key(steps, policy.Distance(cell, goal)); },
        [] { return std::int64_t{0}; });
}

// Whether the method's list is a plain queue, whose keys never tie (breadth-first), and whether a
// cell joins it again when reached by fewer steps while it waits (A*).
inline bool ListIsQueue(SearchMethod method)
{
    return WithFrontierPolicy(method, [](auto policy) { return policy.Queue; }, [] { return false; });
}
inline bool ListReopens(SearchMethod method)
{
    return WithFrontierPolicy(method, [](auto policy) { return policy.Reopens; }, [] { return false; });
}

// The list's rule for ties, for anything with a Key and a Serial (the order of joining): the
// lowest key first and, at equal keys, the cell that joined first.
template <typename Placed>
constexpr bool TakenBefore(const Placed& a, const Placed& b)
{
    return a.Key != b.Key ? a.Key < b.Key : a.Serial < b.Serial;
}
