#pragma once

#include "maze/maze_world.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The part of the grid a search may enter: the search region (columns 0..MaxCellX, rows
// 0..MaxCellY), cut to the grid. A move may enter a cell of it that holds 0; the start is entered
// wherever it lies. The depth-first search applies the same rule to its working copy.
struct SearchRegion {
    std::int32_t Width;
    std::int32_t Height;

    static SearchRegion Of(const TMazeWorld& world)
    {
        return {std::clamp(world.MaxCellX + 1, 0, world.GridWidth),
                std::clamp(world.MaxCellY + 1, 0, world.GridHeight)};
    }

    bool Contains(std::int32_t x, std::int32_t y) const
    {
        return x >= 0 && y >= 0 && x < Width && y < Height;
    }
    // Cells of the region numbered row by row from 0; CellCount() is one past the last.
    std::size_t IndexOf(std::int32_t x, std::int32_t y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(Width)
            + static_cast<std::size_t>(x);
    }
    std::size_t CellCount() const { return IndexOf(0, Height); }

    // Whether a move may enter (x, y).
    bool MayEnter(const TMazeWorld& world, std::int32_t x, std::int32_t y) const
    {
        return Contains(x, y) && world.MazeGrid[x][y] == 0;
    }
};
