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
