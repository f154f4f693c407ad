#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"

#include <memory>

// A world for a search to work on beside the user's: the settings that shape a search, and the
// part of the maze it can read, with what its cells cost to enter. The search enters only the search region, from a start that may
// lie just outside it, so the copy holds the region, one more column and row, and the start.
// Null when the memory for it cannot be had.
std::unique_ptr<TMazeWorld> SearchCopy(const TMazeWorld& world);
// The same for a search from another start than the world's.
std::unique_ptr<TMazeWorld> SearchCopy(const TMazeWorld& world, RoutePoint start);
