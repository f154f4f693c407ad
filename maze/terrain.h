#pragma once

#include "maze/maze_world.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The grounds a pathway cell may have, each as what a step into the cell costs. Walls are walls
// (MazeGrid), whatever their ground; a step onto grass costs 1, as every step did before there
// were grounds, so a maze of grass alone searches as it always has.
enum class Ground : std::uint8_t { Grass = 1, Sand = 2, Mud = 3, Water = 5 };

inline constexpr std::array<Ground, 4> AllGrounds{Ground::Grass, Ground::Sand, Ground::Mud, Ground::Water};

// The least a step can cost, on any ground.
inline constexpr std::int32_t CheapestStepCost = 1;

// The ground whose cost this is; none for a number that is no ground's cost.
std::optional<Ground> GroundOfCost(std::int32_t cost);

// What a step into (x, y) costs: the cell's ground, grass while the world keeps no terrain.
// (x, y) must be a cell of the grids.
inline std::int32_t StepCost(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    if (world.Terrain.empty())
        return CheapestStepCost;
    return world.Terrain[static_cast<std::size_t>(x) * static_cast<std::size_t>(world.GridHeight)
                         + static_cast<std::size_t>(y)];
}

inline Ground GroundAt(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    return static_cast<Ground>(StepCost(world, x, y));
}

// Whether any cell of the world is other than grass.
bool HasTerrain(const TMazeWorld& world);

// Gives the cell of the grids its ground; the terrain is kept from the first cell that is not
// grass on. False, changing nothing, when memory for it runs out.
bool SetGround(TMazeWorld& world, std::int32_t x, std::int32_t y, Ground ground);

// The terrain as a lesson keeps it: one string per row, one digit per cell, the cost of a step
// into it, 1 for a wall. None at all while every pathway cell is grass.
std::vector<std::string> TerrainRows(const TMazeWorld& world);

// Whether every character is the digit of a ground's cost (1, 2, 3 or 5): a big maze's terrain has
// millions of them, so this goes through them without a branch for each.
bool AreGroundDigits(std::string_view digits);

// Why rows of terrain do not fit the world's grids; empty when they do: as many rows as the grids
// have, each with a digit for every column, and every digit a ground's cost (1, 2, 3 or 5).
std::string TerrainRowsProblem(const TMazeWorld& world, const std::vector<std::string>& rows);

// Gives the world the terrain of the rows (none: all grass). False, changing nothing, when they do
// not fit (TerrainRowsProblem) or memory runs out.
bool UseTerrainRows(TMazeWorld& world, const std::vector<std::string>& rows);
