#include "maze/maze_world.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

TEST(MazeWorld, StartsWithTheProgramsDefaults)
{
    auto world = std::make_unique<TMazeWorld>();
    EXPECT_EQ(world->GridWidth, 32);
    EXPECT_EQ(world->GridHeight, 32);
    EXPECT_EQ(world->MazeGrid, nullptr);
    EXPECT_EQ(world->SearchGrid, nullptr);
    EXPECT_EQ(world->MaxCellX, 20);
    EXPECT_EQ(world->MaxCellY, 13);
    EXPECT_EQ(world->CellSize, 30);
    EXPECT_EQ(world->SceneWidth, 640);
    EXPECT_EQ(world->SceneHeight, 480);
    const std::int32_t stepX[4] = {-1, 0, 1, 0};
    const std::int32_t stepY[4] = {0, -1, 0, 1};
    for (int d = 0; d < 4; ++d) {
        EXPECT_EQ(world->StepX[d], stepX[d]) << d;
        EXPECT_EQ(world->StepY[d], stepY[d]) << d;
    }
    EXPECT_TRUE(world->UseApriori);
    EXPECT_TRUE(world->UseLoopElimination);
    EXPECT_EQ(world->RunnerSpeed, 4);
    EXPECT_EQ(world->RunnerDX, 4);
    EXPECT_EQ(world->RunnerDY, 4);
    EXPECT_EQ(world->WallTexture, 1);
    EXPECT_EQ(world->PathwayTexture, 1);
    EXPECT_EQ(world->InteractionMode, 1);
    EXPECT_EQ(world->GoalPixelX, 60);
    EXPECT_EQ(world->GoalPixelY, 60);
    EXPECT_FALSE(world->PathDrawn);
    EXPECT_TRUE(world->SaveFileName.empty());
}

TEST(MazeWorld, NewMazeGridsClearsBothGridsAtTheCurrentSize)
{
    auto world = std::make_unique<TMazeWorld>();
    ASSERT_TRUE(NewMazeGrids(*world));
    for (std::int32_t x = 0; x < 32; ++x)
        for (std::int32_t y = 0; y < 32; ++y) {
            ASSERT_EQ(world->MazeGrid[x][y], 0);
            ASSERT_EQ(world->SearchGrid[x][y], 0);
        }

    // After a 10 x 7 maze, a new maze keeps that size.
    ASSERT_TRUE(ReallocateGrids(*world, 10, 7));
    world->MazeGrid[9][6] = 1;
    ASSERT_TRUE(NewMazeGrids(*world));
    EXPECT_EQ(world->GridWidth, 10);
    EXPECT_EQ(world->GridHeight, 7);
    EXPECT_EQ(world->MazeGrid[9][6], 0);
}

// Every cell of the new size is reachable and zero; the sanitizers catch a column released with
// the wrong width or a cell outside the new grids. 1024 x 600 is big enough for the cells to come
// straight from the kernel rather than the heap.
TEST(MazeWorld, ReallocationFollowsEachNewSize)
{
    auto world = EmptyWorld();
    for (const auto& [width, height] : {Cell{40, 20}, Cell{5, 5}, Cell{0, 0}, Cell{3, 0}, Cell{1, 9},
                                        Cell{1024, 600}, Cell{7, 3}}) {
        if (world->GridWidth > 0 && world->GridHeight > 0)
            world->MazeGrid[0][0] = 7; // the new grids must not carry it over
        ASSERT_TRUE(ReallocateGrids(*world, width, height));
        EXPECT_EQ(world->GridWidth, width);
        EXPECT_EQ(world->GridHeight, height);
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t y = 0; y < height; ++y) {
                ASSERT_EQ(world->MazeGrid[x][y], 0);
                ASSERT_EQ(world->SearchGrid[x][y], 0);
            }
        EXPECT_EQ(world->MaxCellX, 20);
        EXPECT_EQ(world->MaxCellY, 13);
    }
}

TEST(MazeWorld, RefusedSizeLeavesTheMazeInUseWhole)
{
    auto world = EmptyWorld(6, 4);
    world->MazeGrid[5][3] = 1;
    std::int32_t** const grid = world->MazeGrid;
    for (const auto& [width, height] : {Cell{-1, 4}, Cell{4, -1}, Cell{2000000000, 1},
                                        Cell{1 << 14, 1 << 14}, Cell{1 << 25, 1}}) {
        EXPECT_FALSE(ReallocateGrids(*world, width, height)) << width << " x " << height;
        EXPECT_EQ(world->GridWidth, 6);
        EXPECT_EQ(world->GridHeight, 4);
        EXPECT_EQ(world->MazeGrid, grid);
        EXPECT_EQ(world->MazeGrid[5][3], 1);
    }
}
