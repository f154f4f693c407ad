#pragma once

#include "maze/maze_world.h"

#include <cstdint>

// The share of extra openings a generated maze may have, in percent.
inline constexpr std::int32_t MaxLoopPercent = 30;

// What to generate: a width x height maze from the seed. Rooms sit on the cells of odd column and
// odd row, walls everywhere else, the outer border included; a random depth-first walk opens the
// walls between rooms until every room is reached, which makes a perfect maze (one way between any
// two pathway cells). Then each wall between two rooms still closed is opened with the chance
// loopPercent / 100, which adds loops.
struct MazeRecipe {
    std::int32_t Width = 21;
    std::int32_t Height = 14;
    std::uint64_t Seed = 1;
    std::int32_t LoopPercent = 0; // 0 to MaxLoopPercent
};

// Replaces the world's maze by the generated one. The grids are allocated through
// ReallocateGrids before anything is changed, so when the size is refused or memory runs out the
// function returns false and the maze in use stays as it was.
bool GenerateMaze(TMazeWorld& world, const MazeRecipe& recipe);
