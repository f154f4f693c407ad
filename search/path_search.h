#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_record.h"

#include <cstdint>
#include <string>

// What a search hands back to the window: the text to show, and whether the program must end
// once the message has been shown (the route buffers ran full).
struct FindPathOutcome {
    std::string Message;
    bool MustTerminate = false;
};

// Looks for a route from (StartX, StartY) to (GoalX, GoalY) through the pathway cells of the
// search region, shortens it when UseLoopElimination is set, and leaves the runner on the start
// cell aimed at the second route point. Both cells must lie inside the grid. When a record is
// handed in, it is cleared and then takes every step of the search and of the loop elimination.
FindPathOutcome FindPath(TMazeWorld& world, SearchRecord* record = nullptr);

// Depth-first search with backtracking from the cell (x, y), which is already on the route.
void SearchFrom(TMazeWorld& world, std::int32_t x, std::int32_t y, SearchRecord* record = nullptr);

// Removes detours from the found route: wherever a later point is a neighbour of an earlier one,
// the points between them are dropped. Repeats until a pass shortens nothing.
void EliminateLoops(TMazeWorld& world, SearchRecord* record = nullptr);

// The order in which the distance ordering tries the moves of the step table at a cell, as
// indexes into it: the move whose cell is nearest the destination in a straight line first, and at
// equal distance the move later in the table first.
void OrderMovesByDistance(const std::int32_t stepX[4], const std::int32_t stepY[4], RoutePoint cell, RoutePoint goal,
                          std::int32_t order[4]);

// One pass of EliminateLoops; true when it shortened the route.
bool EliminateLoopsOnce(TMazeWorld& world);

// Stands the runner on the route's first point (PathX[0], PathY[0]) aimed at the second, or
// standing still when the route has no moves, and starts it from the route's index 1: how every
// search leaves the runner.
void PlaceRunnerOnStart(TMazeWorld& world);
