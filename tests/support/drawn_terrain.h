#pragma once

#include "maze/terrain.h"
#include "support/worlds.h"

#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <vector>

// A maze drawn as rows: '#' a wall, a digit a pathway cell and what entering it costs ('1' grass,
// '2' sand, '3' mud, '5' water), 'S' and 'G' the start and the destination on grass, 'W' the start
// on water, 'B' both on one cell of grass. Every cell past the drawing is a wall.
inline std::unique_ptr<TMazeWorld> DrawnTerrainWorld(const std::vector<std::string>& rows)
{
    auto world = WalledWorld({});
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char c = rows[y][x];
            const auto cx = static_cast<std::int32_t>(x);
            const auto cy = static_cast<std::int32_t>(y);
            if (c == '#')
                continue;
            world->MazeGrid[cx][cy] = 0;
            if (c == 'S' || c == 'W' || c == 'B')
                world->StartX = cx, world->StartY = cy;
            if (c == 'G' || c == 'B')
                world->GoalX = cx, world->GoalY = cy;
            if (c == 'W' && !SetGround(*world, cx, cy, Ground::Water))
                throw std::bad_alloc();
            if (c >= '0' && c <= '9' && !SetGround(*world, cx, cy, *GroundOfCost(c - '0')))
                throw std::bad_alloc();
        }
    return world;
}
