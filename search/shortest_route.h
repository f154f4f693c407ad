#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"

// A shortest route from (StartX, StartY) to (GoalX, GoalY), found by breadth-first search over
// exactly the cells the depth-first search may enter: pathway cells of the search region, the
// start wherever it lies. Empty when no route exists; the start alone when it is the destination.
// Reads MazeGrid only and changes nothing in the world.
RoutePoints FindShortestRoute(const TMazeWorld& world);
