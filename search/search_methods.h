#pragma once

#include "maze/maze_world.h"
#include "search/frontier_policy.h"
#include "search/frontier_record.h"
#include "search/path_search.h"
#include "search/route_points.h"
#include "search/search_method.h"

#include <array>
#include <cstdint>

// What one method finds: the route (empty when none; the start alone when it is the
// destination), its moves and its cost (-1 without a route), the cells expanded and the most cells
// waiting at once. For the depth-first search, the cells entered and the most cells on its stack at
// once.
struct MethodOutcome {
    bool Found = false;
    RoutePoints Route;
    std::int32_t Length = -1;
    std::int32_t Cost = -1;
    std::int32_t Expanded = 0;
    std::int32_t MostWaiting = 0;
};

// What a route costs on the world's maze: what a step into each of its cells after the first costs
// (maze/terrain.h), summed; its moves on a maze of grass alone. 0 for a route of one cell or none.
std::int64_t RouteCost(const TMazeWorld& world, const RoutePoints& route);

// Runs a frontier method (not DepthFirst) from (StartX, StartY) to (GoalX, GoalY) on the world's
// maze. The search ends when the destination is taken from the list (it counts among the cells
// expanded), or when the list runs empty. Reads MazeGrid and the region only and changes nothing
// in the world. When a record is handed in, it is cleared first.
MethodOutcome RunFrontierSearch(const TMazeWorld& world, SearchMethod method, FrontierRecord* record = nullptr);

// The search the window runs with a method: the depth-first search is FindPath, as ever; any other
// puts its route into the world's route (PathX, PathY, PathLength, PathFound) with the runner
// aimed as FindPath leaves it, and tells the same messages. A record is filled for a frontier
// method only.
FindPathOutcome FindPathWith(TMazeWorld& world, SearchMethod method, FrontierRecord* record = nullptr);

// Each of the five methods on the world's maze, start and destination, in the order of
// AllSearchMethods; the depth-first search with the world's own two settings. The world is not
// changed.
using MethodOutcomes = std::array<MethodOutcome, AllSearchMethods.size()>;
MethodOutcomes CompareMethods(const TMazeWorld& world);
