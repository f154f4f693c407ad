#pragma once

#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "maze/seeded_random.h"
#include "search/route_points.h"
#include "search/search_region.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The maze a recipe makes, searched from start to goal. A maze that cannot be made throws, which
// fails the test that asked for it.
inline std::unique_ptr<TMazeWorld> GeneratedWorld(const MazeRecipe& recipe, RoutePoint start, RoutePoint goal)
{
    auto world = std::make_unique<TMazeWorld>();
    if (!GenerateMaze(*world, recipe))
        throw std::runtime_error("no maze of seed " + std::to_string(recipe.Seed));
    world->StartX = start.X;
    world->StartY = start.Y;
    world->GoalX = goal.X;
    world->GoalY = goal.Y;
    return world;
}

// The maze a recipe makes, searched between two of the pathway cells of its search region, picked
// by a SeededRandom of pickSeed: the start first, then the destination, which may be the same cell.
inline std::unique_ptr<TMazeWorld> GeneratedWorldWithPickedEnds(const MazeRecipe& recipe, std::uint64_t pickSeed)
{
    auto world = GeneratedWorld(recipe, {0, 0}, {0, 0});
    std::vector<RoutePoint> open;
    const SearchRegion region = SearchRegion::Of(*world);
    for (std::int32_t x = 0; x < region.Width; ++x)
        for (std::int32_t y = 0; y < region.Height; ++y)
            if (world->MazeGrid[x][y] == 0)
                open.push_back({x, y});
    if (open.empty())
        throw std::runtime_error("no pathway cell in the maze of seed " + std::to_string(recipe.Seed));
    SeededRandom pick(pickSeed);
    const RoutePoint start = open[pick.Below(open.size())];
    const RoutePoint goal = open[pick.Below(open.size())];
    world->StartX = start.X;
    world->StartY = start.Y;
    world->GoalX = goal.X;
    world->GoalY = goal.Y;
    return world;
}

inline RoutePoint StartOf(const TMazeWorld& world)
{
    return {world.StartX, world.StartY};
}

inline RoutePoint GoalOf(const TMazeWorld& world)
{
    return {world.GoalX, world.GoalY};
}
