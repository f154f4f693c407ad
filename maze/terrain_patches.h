#pragma once

#include "maze/maze_world.h"

#include <cstdint>

// The most of a maze's pathway cells that terrain may cover, in percent.
inline constexpr std::int32_t MaxTerrainPercent = 100;

// Scatters terrain in patches over the world's pathway cells (those holding 0): sand, mud and
// water in patches of a few to a dozen cells, each grown from a cell of grass into its grass
// neighbours, until `percent` of the pathway cells (rounded down) are no longer grass. The seed
// decides it all, so the same maze and seed give the same terrain on every machine; walls stay
// walls and keep no ground. False, changing nothing, when memory for the terrain runs out.
bool ScatterTerrain(TMazeWorld& world, std::int32_t percent, std::uint64_t seed);
