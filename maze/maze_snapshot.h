#pragma once

#include "maze/large_block.h"
#include "maze/maze_world.h"

#include <cstdint>
#include <vector>

// A copy of the maze grid, its grounds and its size, to put back later (taking back a New, an Open or a
// generated maze).
struct MazeSnapshot {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    // The cells' bytes, column after column. A large block: a big maze is copied on every Open,
    // and fresh heap memory filled a small page at a time would cost far more than the copy.
    LargeBuffer Cells;
    // The grounds of the cells (TMazeWorld::Terrain); empty for a maze of grass alone.
    std::vector<std::uint8_t> Terrain;

    std::size_t CellCount() const { return Cells.Size() / sizeof(std::int32_t); }
    // The memory it holds, counted in grid cells: the grid's, and its grounds at four to a cell.
    std::size_t HeldCells() const { return CellCount() + (Terrain.size() + sizeof(std::int32_t) - 1) / sizeof(std::int32_t); }
};

// Throws std::bad_alloc when memory runs out.
MazeSnapshot TakeSnapshot(const TMazeWorld& world);

// Makes the world's maze the snapshot's. The grids are replaced through ReallocateGrids, so when
// memory runs out the function returns false and the maze in use stays as it was.
bool RestoreSnapshot(TMazeWorld& world, const MazeSnapshot& snapshot);
