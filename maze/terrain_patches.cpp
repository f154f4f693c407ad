#include "maze/terrain_patches.h"

#include "maze/moves.h"
#include "maze/seeded_random.h"
#include "maze/terrain.h"

#include <cstddef>
#include <new>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Tells the terrain's draws from the maze's, which start from the same seed.
constexpr std::uint64_t TerrainStream = 0x7E77A1A5C0575EEDu;

constexpr std::int32_t SmallestPatch = 3;
constexpr std::int32_t LargestPatch = 12;

// How often a random cell is drawn before the free cells are looked for in order: in a maze
// nearly covered the draws would mostly meet terrain already there.
constexpr int DrawsBeforeSearching = 32;

struct Cell {
    std::int32_t X;
    std::int32_t Y;
};

} // namespace

bool ScatterTerrain(TMazeWorld& world, std::int32_t percent, std::uint64_t seed)
{
    if (percent <= 0)
        return true;
    const std::size_t width = static_cast<std::size_t>(world.GridWidth);
    const std::size_t height = static_cast<std::size_t>(world.GridHeight);
    std::uint64_t pathways = 0;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            pathways += world.MazeGrid[x][y] == 0 ? 1u : 0u;
    const std::uint64_t wanted = pathways * static_cast<std::uint64_t>(percent > MaxTerrainPercent ? MaxTerrainPercent : percent) / 100u;
    if (wanted == 0)
        return true;

    std::vector<std::uint8_t> terrain;
    try {
        terrain = world.Terrain;
        if (terrain.empty())
            terrain.assign(width * height, static_cast<std::uint8_t>(Ground::Grass));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const auto at = [&](std::int32_t x, std::int32_t y) -> std::uint8_t& {
        return terrain[static_cast<std::size_t>(x) * height + static_cast<std::size_t>(y)];
    };
    const auto free = [&](std::int32_t x, std::int32_t y) {
        return IsInsideGrid(world, x, y) && world.MazeGrid[x][y] == 0 && at(x, y) == static_cast<std::uint8_t>(Ground::Grass);
    };

    SeededRandom random(seed ^ TerrainStream);
    constexpr Ground Grounds[] = {Ground::Sand, Ground::Mud, Ground::Water};
    std::uint64_t painted = 0;
    std::size_t searchFrom = 0; // the free cells before it are all taken, once the search began
    std::vector<Cell> edge;
    while (painted < wanted) {
        // A free cell to grow the patch from: drawn at random, or the next in order.
        std::optional<Cell> seedCell;
        for (int draw = 0; draw < DrawsBeforeSearching && !seedCell; ++draw) {
            const Cell cell{static_cast<std::int32_t>(random.Below(width)), static_cast<std::int32_t>(random.Below(height))};
            if (free(cell.X, cell.Y))
                seedCell = cell;
        }
        for (; !seedCell && searchFrom < width * height; ++searchFrom) {
            const Cell cell{static_cast<std::int32_t>(searchFrom / height), static_cast<std::int32_t>(searchFrom % height)};
            if (free(cell.X, cell.Y))
                seedCell = cell;
        }
        if (!seedCell)
            break; // (cannot happen: fewer cells are wanted than there are pathways)

        const Ground ground = Grounds[random.Below(3)];
        const std::int32_t size = SmallestPatch + static_cast<std::int32_t>(random.Below(LargestPatch - SmallestPatch + 1));
        edge.assign(1, *seedCell);
        at(seedCell->X, seedCell->Y) = static_cast<std::uint8_t>(ground);
        ++painted;
        // The patch grows from a random cell of its edge into a random free neighbour.
        for (std::int32_t grown = 1; grown < size && painted < wanted && !edge.empty();) {
            const std::size_t pick = static_cast<std::size_t>(random.Below(edge.size()));
            const Cell from = edge[pick];
            Cell options[4];
            std::size_t count = 0;
            for (std::size_t move = 0; move < 4; ++move) {
                const Cell next{from.X + MoveColumnSteps[move], from.Y + MoveRowSteps[move]};
                if (free(next.X, next.Y))
                    options[count++] = next;
            }
            if (count == 0) {
                edge[pick] = edge.back();
                edge.pop_back();
                continue;
            }
            const Cell next = options[random.Below(count)];
            at(next.X, next.Y) = static_cast<std::uint8_t>(ground);
            edge.push_back(next);
            ++painted;
            ++grown;
        }
    }
    world.Terrain = std::move(terrain);
    return true;
}
