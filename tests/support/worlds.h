#pragma once

#include "maze/maze_world.h"

#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using Cell = std::pair<std::int32_t, std::int32_t>; // (column, row)
using CellRoute = std::vector<Cell>;

// The world is large (its route buffers live inside it), so tests keep it on the heap.
inline std::unique_ptr<TMazeWorld> EmptyWorld(std::int32_t width = 32, std::int32_t height = 32)
{
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, width, height);
    return world;
}

// An empty world with the start and the destination of a search chosen.
inline std::unique_ptr<TMazeWorld> EmptyWorldFrom(Cell start, Cell goal, std::int32_t width = 32,
                                                  std::int32_t height = 32)
{
    auto world = EmptyWorld(width, height);
    std::tie(world->StartX, world->StartY) = start;
    std::tie(world->GoalX, world->GoalY) = goal;
    return world;
}

// A world walled everywhere except the listed cells.
inline std::unique_ptr<TMazeWorld> WalledWorld(const std::vector<Cell>& open,
                                               std::int32_t width = 32, std::int32_t height = 32)
{
    auto world = EmptyWorld(width, height);
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y)
            world->MazeGrid[x][y] = 1;
    for (const auto& [x, y] : open)
        world->MazeGrid[x][y] = 0;
    return world;
}

// Whether the two worlds' grids are of one size and hold the same cells.
inline bool SameGrids(const TMazeWorld& a, const TMazeWorld& b)
{
    if (a.GridWidth != b.GridWidth || a.GridHeight != b.GridHeight)
        return false;
    for (std::int32_t x = 0; x < a.GridWidth; ++x)
        for (std::int32_t y = 0; y < a.GridHeight; ++y)
            if (a.MazeGrid[x][y] != b.MazeGrid[x][y])
                return false;
    return true;
}

inline CellRoute RouteOf(const TMazeWorld& world)
{
    CellRoute route;
    for (std::int32_t i = 0; i <= world.PathLength; ++i)
        route.emplace_back(world.PathX[i], world.PathY[i]);
    return route;
}
