#pragma once

#include "maze/maze_world.h"

#include <cstdint>
#include <vector>

// A copy of the maze grid and its size, to put back later (taking back a New, an Open or a
// generated maze).
struct MazeSnapshot {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    std::vector<std::int32_t> Cells; // column after column
};

MazeSnapshot TakeSnapshot(const TMazeWorld& world);

// Makes the world's maze the snapshot's. The grids are replaced through ReallocateGrids, so when
// memory runs out the function returns false and the maze in use stays as it was.
bool RestoreSnapshot(TMazeWorld& world, const MazeSnapshot& snapshot);
