#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Each point one move from the last, each point after the start an open cell of the search
// region. A point outside the region ends the check there, before its cell is read.
inline void ExpectWalkable(const TMazeWorld& world, const RoutePoints& route)
{
    for (std::size_t i = 1; i < route.size(); ++i) {
        const RoutePoint a = route[i - 1];
        const RoutePoint b = route[i];
        EXPECT_EQ(std::abs(a.X - b.X) + std::abs(a.Y - b.Y), 1) << "jump at point " << i;
        ASSERT_TRUE(b.X >= 0 && b.Y >= 0 && b.X <= world.MaxCellX && b.Y <= world.MaxCellY)
            << "point " << i << " leaves the search region";
        EXPECT_EQ(world.MazeGrid[b.X][b.Y], 0) << "point " << i << " is no pathway";
    }
}
