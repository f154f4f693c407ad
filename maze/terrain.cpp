#include "maze/terrain.h"

#include <algorithm>
#include <new>

std::optional<Ground> GroundOfCost(std::int32_t cost)
{
    for (const Ground ground : AllGrounds)
        if (static_cast<std::int32_t>(ground) == cost)
            return ground;
    return std::nullopt;
}

bool HasTerrain(const TMazeWorld& world)
{
    return std::any_of(world.Terrain.begin(), world.Terrain.end(),
                       [](std::uint8_t cost) { return cost != static_cast<std::uint8_t>(Ground::Grass); });
}

bool SetGround(TMazeWorld& world, std::int32_t x, std::int32_t y, Ground ground)
{
    if (world.Terrain.empty()) {
        if (ground == Ground::Grass)
            return true;
        try {
            world.Terrain.assign(static_cast<std::size_t>(world.GridWidth) * static_cast<std::size_t>(world.GridHeight),
                                 static_cast<std::uint8_t>(Ground::Grass));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    world.Terrain[static_cast<std::size_t>(x) * static_cast<std::size_t>(world.GridHeight) + static_cast<std::size_t>(y)]
        = static_cast<std::uint8_t>(ground);
    return true;
}
