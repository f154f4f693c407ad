#pragma once

// What the benchmark programs share: their processor clock, the fastest of several passes, and a
// maze of scattered walls.

#include "maze/maze_world.h"
#include "support/worlds.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>

// The processor time this program has used so far, in seconds, kernel time for its page faults
// included: ratios taken on it are not skewed by other programs busy on the same machine.
inline double CpuSeconds()
{
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// The fastest of the given number of runs of pass, in processor seconds, so that a stray hiccup
// does not flatter a ratio.
template <typename Pass>
double FastestCpuSeconds(int runs, Pass&& pass)
{
    double best = 1e9;
    for (int i = 0; i < runs; ++i) {
        const double begin = CpuSeconds();
        pass();
        best = std::min(best, CpuSeconds() - begin);
    }
    return best;
}

// A maze of the given size with about one cell in three a wall, in no regular pattern; the same
// seed gives the same maze.
inline std::unique_ptr<TMazeWorld> ScatteredWallsWorld(std::int32_t width, std::int32_t height, std::uint32_t seed)
{
    auto world = EmptyWorld(width, height);
    for (std::int32_t x = 0; x < width; ++x)
        for (std::int32_t y = 0; y < height; ++y) {
            seed = seed * 1664525u + 1013904223u;
            world->MazeGrid[x][y] = (seed >> 24) % 3 == 0 ? 1 : 0;
        }
    return world;
}
