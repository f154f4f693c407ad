// Terrain scattered in patches: on pathways only, as much as the percentage asks, in patches
// rather than single cells, and the same for the same maze and seed.

#include "maze/maze_generator.h"
#include "maze/moves.h"
#include "maze/terrain.h"
#include "maze/terrain_patches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace terrain_patches {

std::unique_ptr<TMazeWorld> generated(std::int32_t width, std::int32_t height, std::uint64_t seed)
{
    auto world = std::make_unique<TMazeWorld>();
    EXPECT_TRUE(GenerateMaze(*world, MazeRecipe{width, height, seed, 10, 20}));
    return world;
}

std::int32_t pathways(const TMazeWorld& world)
{
    std::int32_t count = 0;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            count += world.MazeGrid[x][y] == 0 ? 1 : 0;
    return count;
}

struct Covered {
    std::int32_t Cells = 0;     // not grass
    std::int32_t OnWalls = 0;   // not grass, on a cell that is no pathway
    std::int32_t Alone = 0;     // with no neighbour of the same ground
};

Covered covered(const TMazeWorld& world)
{
    Covered found;
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y) {
            const Ground ground = GroundAt(world, x, y);
            if (ground == Ground::Grass)
                continue;
            ++found.Cells;
            found.OnWalls += world.MazeGrid[x][y] != 0 ? 1 : 0;
            bool neighbour = false;
            for (std::size_t move = 0; move < 4; ++move) {
                const std::int32_t nx = x + MoveColumnSteps[move];
                const std::int32_t ny = y + MoveRowSteps[move];
                neighbour = neighbour || (IsInsideGrid(world, nx, ny) && GroundAt(world, nx, ny) == ground);
            }
            found.Alone += neighbour ? 0 : 1;
        }
    return found;
}

TEST(TerrainPatches, CoverThePercentageOfThePathwaysAndNoWall)
{
    const struct {
        std::int32_t width, height, percent;
    } cases[] = {{21, 14, 0}, {21, 14, 1}, {21, 14, 25}, {41, 31, 40}, {41, 31, 100}, {9, 7, 60}, {201, 151, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " + std::to_string(c.percent) + "%");
        auto world = generated(c.width, c.height, 7);
        const std::int32_t open = pathways(*world);
        ASSERT_TRUE(ScatterTerrain(*world, c.percent, 7));
        const Covered found = covered(*world);
        EXPECT_EQ(found.Cells, open * c.percent / 100);
        EXPECT_EQ(found.OnWalls, 0);
        EXPECT_EQ(pathways(*world), open) << "walls stay walls";
    }
}

TEST(TerrainPatches, ComeInPatchesOfEveryGround)
{
    auto world = generated(61, 41, 3);
    ASSERT_TRUE(ScatterTerrain(*world, 30, 3));
    const Covered found = covered(*world);
    ASSERT_GT(found.Cells, 100);
    // A patch is grown cell by cell into its neighbours: a cell on its own is a patch hemmed in
    // by walls and other patches, and rare.
    EXPECT_LT(found.Alone * 10, found.Cells) << found.Alone << " of " << found.Cells << " stand alone";
    for (const Ground ground : {Ground::Sand, Ground::Mud, Ground::Water}) {
        std::int32_t count = 0;
        for (std::int32_t x = 0; x < world->GridWidth; ++x)
            for (std::int32_t y = 0; y < world->GridHeight; ++y)
                count += GroundAt(*world, x, y) == ground ? 1 : 0;
        EXPECT_GT(count, found.Cells / 10) << static_cast<int>(ground);
    }
}

TEST(TerrainPatches, TheSameMazeAndSeedGiveTheSameTerrainAndAnotherSeedAnother)
{
    auto first = generated(41, 31, 11);
    auto again = generated(41, 31, 11);
    auto other = generated(41, 31, 11);
    ASSERT_TRUE(ScatterTerrain(*first, 35, 11));
    ASSERT_TRUE(ScatterTerrain(*again, 35, 11));
    ASSERT_TRUE(ScatterTerrain(*other, 35, 12));
    EXPECT_EQ(TerrainRows(*first), TerrainRows(*again));
    EXPECT_NE(TerrainRows(*first), TerrainRows(*other));
}

} // namespace terrain_patches
