#include "maze/maze_snapshot.h"
#include "maze/terrain.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

TEST(Terrain, AWorldIsGrassUntilACellIsGivenAnotherGround)
{
    auto world = EmptyWorld(5, 4);
    EXPECT_TRUE(world->Terrain.empty());
    EXPECT_FALSE(HasTerrain(*world));
    EXPECT_EQ(StepCost(*world, 4, 3), 1);

    // Grass on grass keeps no terrain at all.
    ASSERT_TRUE(SetGround(*world, 2, 1, Ground::Grass));
    EXPECT_TRUE(world->Terrain.empty());

    ASSERT_TRUE(SetGround(*world, 2, 1, Ground::Water));
    ASSERT_TRUE(SetGround(*world, 4, 3, Ground::Mud));
    EXPECT_TRUE(HasTerrain(*world));
    EXPECT_EQ(StepCost(*world, 2, 1), 5);
    EXPECT_EQ(StepCost(*world, 4, 3), 3);
    EXPECT_EQ(GroundAt(*world, 1, 2), Ground::Grass) << "cells are column after column, not row after row";
    EXPECT_EQ(GroundAt(*world, 2, 1), Ground::Water);

    ASSERT_TRUE(SetGround(*world, 2, 1, Ground::Grass));
    ASSERT_TRUE(SetGround(*world, 4, 3, Ground::Grass));
    EXPECT_FALSE(HasTerrain(*world));
}

TEST(Terrain, NewGridsStartAllGrassAndARefusedSizeKeepsTheGround)
{
    auto world = EmptyWorld(5, 4);
    ASSERT_TRUE(SetGround(*world, 1, 1, Ground::Sand));
    ASSERT_FALSE(ReallocateGrids(*world, -1, 4));
    EXPECT_EQ(GroundAt(*world, 1, 1), Ground::Sand);
    ASSERT_TRUE(ReallocateGrids(*world, 6, 6));
    EXPECT_FALSE(HasTerrain(*world));
    EXPECT_EQ(StepCost(*world, 5, 5), 1);
}

TEST(Terrain, EveryCostNamesOneGround)
{
    for (const Ground ground : AllGrounds)
        EXPECT_EQ(GroundOfCost(static_cast<std::int32_t>(ground)), ground);
    for (const std::int32_t cost : {0, 4, 6, 255, -1})
        EXPECT_FALSE(GroundOfCost(cost).has_value()) << cost;
}

TEST(Terrain, RowsRoundTripAndRefuseWhatDoesNotFit)
{
    auto world = EmptyWorld(3, 2);
    EXPECT_TRUE(TerrainRows(*world).empty()) << "all grass keeps no rows";
    ASSERT_TRUE(SetGround(*world, 2, 0, Ground::Water));
    ASSERT_TRUE(SetGround(*world, 0, 1, Ground::Sand));
    const std::vector<std::string> rows{"115", "211"};
    EXPECT_EQ(TerrainRows(*world), rows);

    auto copy = EmptyWorld(3, 2);
    ASSERT_TRUE(UseTerrainRows(*copy, rows));
    EXPECT_EQ(GroundAt(*copy, 2, 0), Ground::Water);
    EXPECT_EQ(GroundAt(*copy, 0, 1), Ground::Sand);
    EXPECT_EQ(StepCost(*copy, 1, 1), 1);

    const struct {
        std::vector<std::string> Rows;
        const char* Problem;
    } refused[] = {
        {{"111"}, "the terrain has 1 rows, the maze 2"},
        {{"111", "11"}, "row 1 of the terrain has 2 cells, the maze 3 columns"},
        {{"111", "141"}, "cell 1,1 of the terrain is no ground's cost (1, 2, 3 or 5)"},
        {{"1x1", "111"}, "cell 1,0 of the terrain is no ground's cost (1, 2, 3 or 5)"},
        {{"101", "111"}, "cell 1,0 of the terrain is no ground's cost (1, 2, 3 or 5)"},
    };
    for (const auto& bad : refused) {
        EXPECT_EQ(TerrainRowsProblem(*copy, bad.Rows), bad.Problem);
        EXPECT_FALSE(UseTerrainRows(*copy, bad.Rows));
        EXPECT_EQ(GroundAt(*copy, 2, 0), Ground::Water) << "a refused terrain changes nothing";
    }
    ASSERT_TRUE(UseTerrainRows(*copy, {"111", "111"}));
    EXPECT_TRUE(copy->Terrain.empty()) << "rows of grass alone keep no terrain";
    ASSERT_TRUE(UseTerrainRows(*world, {}));
    EXPECT_FALSE(HasTerrain(*world));
}

TEST(Terrain, AWallIsWrittenAsGrassWhateverGroundLiesUnderIt)
{
    auto world = EmptyWorld(3, 1);
    ASSERT_TRUE(SetGround(*world, 0, 0, Ground::Mud));
    ASSERT_TRUE(SetGround(*world, 2, 0, Ground::Water));
    world->MazeGrid[2][0] = 1;
    EXPECT_EQ(TerrainRows(*world), (std::vector<std::string>{"311"}));
    world->MazeGrid[0][0] = 1;
    EXPECT_TRUE(TerrainRows(*world).empty()) << "grounds under walls alone are no terrain to keep";
}

TEST(Terrain, ASnapshotKeepsTheGroundsAndCountsTheirMemory)
{
    auto world = EmptyWorld(4, 3);
    const MazeSnapshot grass = TakeSnapshot(*world);
    EXPECT_TRUE(grass.Terrain.empty());
    EXPECT_EQ(grass.HeldCells(), 12u);

    ASSERT_TRUE(SetGround(*world, 1, 2, Ground::Mud));
    world->MazeGrid[3][0] = 1;
    const MazeSnapshot muddy = TakeSnapshot(*world);
    EXPECT_EQ(muddy.HeldCells(), 12u + 3u) << "twelve grounds of a byte each, in cells of four bytes";

    ASSERT_TRUE(RestoreSnapshot(*world, grass));
    EXPECT_FALSE(HasTerrain(*world));
    EXPECT_EQ(world->MazeGrid[3][0], 0);
    ASSERT_TRUE(RestoreSnapshot(*world, muddy));
    EXPECT_EQ(GroundAt(*world, 1, 2), Ground::Mud);
    EXPECT_EQ(world->MazeGrid[3][0], 1);
}
