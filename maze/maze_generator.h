#pragma once

#include "maze/maze_world.h"

#include <cstdint>

// The share of extra openings a generated maze may have, in percent.
inline constexpr std::int32_t MaxLoopPercent = 30;

// The share of open spaces a generated maze may have, in percent. At 100 every corner is open and
// the maze is one open field inside its border.
inline constexpr std::int32_t MaxOpenPercent = 100;

// What to generate: a width x height maze from the seed. Rooms sit on the cells of odd column and
// odd row, walls everywhere else, the outer border included; a random depth-first walk opens the
// walls between rooms until every room is reached, which makes a perfect maze (one way between any
// two pathway cells). Then each wall between two rooms still closed is opened with the chance
// loopPercent / 100, which adds loops.
//
// With an even width (height) the last column (row) inside the border has no rooms of its own: the
// rooms beside it reach into it, one cell each, so that no double wall runs along the border and
// the maze stays perfect.
//
// Last come the open spaces. A corner is a cell of even column and even row inside the border,
// where four rooms meet diagonally (fewer beside the border of an even size). Each corner is opened
// with the chance openPercent / 100, and so are the cells beside it inside the border, which joins
// its rooms into one area at least two cells wide (three, away from the border): a route that
// wanders there comes back beside cells it passed, which is what loop elimination cuts.
//
// The defaults are what the Generate maze dialog proposes first: the part of the maze the search
// covers, and shares of loops and open spaces at which loop elimination has something to cut on
// most seeds.
struct MazeRecipe {
    std::int32_t Width = 21;
    std::int32_t Height = 14;
    std::uint64_t Seed = 1;
    std::int32_t LoopPercent = 0;  // 0 to MaxLoopPercent
    std::int32_t OpenPercent = 20; // 0 to MaxOpenPercent
};

// Replaces the world's maze by the generated one. The grids are allocated through
// ReallocateGrids before anything is changed, so when the size is refused or memory runs out the
// function returns false and the maze in use stays as it was.
bool GenerateMaze(TMazeWorld& world, const MazeRecipe& recipe);
