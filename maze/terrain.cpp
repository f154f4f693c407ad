#include "maze/terrain.h"

#include <algorithm>
#include <new>

std::optional<Ground> GroundOfCost(std::int32_t cost)
{
    switch (cost) {
    case static_cast<std::int32_t>(Ground::Grass): return Ground::Grass;
    case static_cast<std::int32_t>(Ground::Sand): return Ground::Sand;
    case static_cast<std::int32_t>(Ground::Mud): return Ground::Mud;
    case static_cast<std::int32_t>(Ground::Water): return Ground::Water;
    default: return std::nullopt;
    }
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

std::vector<std::string> TerrainRows(const TMazeWorld& world)
{
    std::vector<std::string> rows;
    if (!HasTerrain(world))
        return rows;
    rows.assign(static_cast<std::size_t>(world.GridHeight), std::string(static_cast<std::size_t>(world.GridWidth), '1'));
    bool anyGround = false;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y) {
            // A wall is written as grass: no step enters it, whatever ground was under it.
            if (world.MazeGrid == nullptr || world.MazeGrid[x][y] != 0)
                continue;
            const std::int32_t cost = StepCost(world, x, y);
            rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<char>('0' + cost);
            anyGround = anyGround || cost != CheapestStepCost;
        }
    if (!anyGround)
        rows.clear();
    return rows;
}

bool AreGroundDigits(std::string_view digits)
{
    // Compared with every ground's digit, and all of it together: the compiler then takes many
    // characters at a time.
    unsigned char all = 1;
    for (const char c : digits) {
        unsigned char ground = 0;
        for (const Ground each : AllGrounds)
            ground |= static_cast<unsigned char>(c == static_cast<char>('0' + static_cast<int>(each)));
        all &= ground;
    }
    return all != 0;
}

std::string TerrainRowsProblem(const TMazeWorld& world, const std::vector<std::string>& rows)
{
    if (rows.empty())
        return {};
    if (rows.size() != static_cast<std::size_t>(world.GridHeight))
        return "the terrain has " + std::to_string(rows.size()) + " rows, the maze " + std::to_string(world.GridHeight);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        if (rows[y].size() != static_cast<std::size_t>(world.GridWidth))
            return "row " + std::to_string(y) + " of the terrain has " + std::to_string(rows[y].size())
                + " cells, the maze " + std::to_string(world.GridWidth) + " columns";
        if (AreGroundDigits(rows[y]))
            continue;
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            const char digit = rows[y][x];
            if (digit < '0' || digit > '9' || !GroundOfCost(digit - '0'))
                return "cell " + std::to_string(x) + "," + std::to_string(y)
                    + " of the terrain is no ground's cost (1, 2, 3 or 5)";
        }
    }
    return {};
}

bool UseTerrainRows(TMazeWorld& world, const std::vector<std::string>& rows)
{
    if (!TerrainRowsProblem(world, rows).empty())
        return false;
    std::vector<std::uint8_t> terrain;
    if (!rows.empty()) {
        try {
            terrain.resize(static_cast<std::size_t>(world.GridWidth) * static_cast<std::size_t>(world.GridHeight));
        } catch (const std::bad_alloc&) {
            return false;
        }
        // The rows run along x and the terrain keeps each column in one piece: a band of rows is
        // turned at a time, so that both are gone through in order, not one of them a cell per
        // row apart.
        constexpr std::int32_t BandRows = 64;
        const auto height = static_cast<std::size_t>(world.GridHeight);
        for (std::int32_t top = 0; top < world.GridHeight; top += BandRows) {
            const std::int32_t rowsInBand = std::min(BandRows, world.GridHeight - top);
            const char* band[BandRows];
            for (std::int32_t r = 0; r < rowsInBand; ++r)
                band[r] = rows[static_cast<std::size_t>(top + r)].data();
            for (std::int32_t x = 0; x < world.GridWidth; ++x) {
                std::uint8_t* const column = terrain.data() + static_cast<std::size_t>(x) * height + static_cast<std::size_t>(top);
                for (std::int32_t r = 0; r < rowsInBand; ++r)
                    column[r] = static_cast<std::uint8_t>(band[r][x] - '0');
            }
        }
    }
    world.Terrain = std::move(terrain);
    if (!HasTerrain(world))
        world.Terrain.clear();
    return true;
}
