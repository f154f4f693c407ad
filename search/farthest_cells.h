#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"

#include <optional>
#include <utility>

// A start and a destination for a maze nobody chose them in: the two open cells of the search
// region farthest apart along its pathways, found by a breadth-first sweep from the first open cell
// (by column, then row) to the cell farthest from it, and another from there to the cell farthest
// from that one; of cells equally far, the first the sweep reaches. None when the region has no
// open cell.
std::optional<std::pair<RoutePoint, RoutePoint>> FarthestOpenCells(const TMazeWorld& world);
