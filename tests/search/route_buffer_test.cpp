/*
 * Tests the route buffers' limit with mazes that have a single long winding route. One is too long
 * for the buffers and must end the search with an error and a standing runner, and the other fits
 * and must be found in full.
 */
#include "search/path_search.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

namespace {

// A serpentine corridor: open rows 0, 2, 4, ... joined at alternate ends. Its only route from the
// top-left cell to the end of the last row is longer than the route buffers.
std::unique_ptr<TMazeWorld> serpentine(std::int32_t width, std::int32_t corridors)
{
    const std::int32_t height = 2 * corridors - 1;
    auto world = EmptyWorld(width, height);
    for (std::int32_t y = 1; y < height; y += 2) {
        for (std::int32_t x = 0; x < width; ++x)
            world->MazeGrid[x][y] = 1;
        // Row 1 opens on the right, row 3 on the left, and so on, so each corridor is walked from
        // end to end.
        const bool openOnTheRight = (y / 2) % 2 == 0;
        world->MazeGrid[openOnTheRight ? width - 1 : 0][y] = 0;
    }
    // Widens the searched region to the whole grid; otherwise the far corridors would be out of
    // reach.
    world->MaxCellX = width - 1;
    world->MaxCellY = height - 1;
    world->StartX = 0;
    world->StartY = 0;
    // With two corridors the last is entered from the right and ends at column 0; with three it
    // ends on the right.
    world->GoalX = corridors % 2 == 0 ? 0 : width - 1;
    world->GoalY = height - 1;
    return world;
}

TEST(RouteBuffer, AFullBufferEndsTheSearchWithoutWritingPastIt)
{
    for (const bool apriori : {true, false}) {
        auto world = serpentine(130, 130); // some 17,000 route points
        world->UseApriori = apriori;
        // No cell has the coordinate -7, so a slot still holding it was never written.
        for (std::int32_t i = 0; i < RouteCapacity; ++i)
            world->PathX[i] = world->PathY[i] = -7;

        const FindPathOutcome outcome = FindPath(*world);

        EXPECT_EQ(outcome.Message, "Error: path length exceeded 16384 (size of the memory array).");
        EXPECT_TRUE(outcome.MustTerminate);
        EXPECT_FALSE(world->PathFound);
        EXPECT_EQ(world->PathX[RouteCapacity - 1], -7) << "no point may be stored at 16383 or above";
        EXPECT_NE(world->PathX[RouteCapacity - 2], -7) << "the search went as deep as it could";
        EXPECT_EQ(world->RunnerDX, 0);
        EXPECT_EQ(world->RunnerDY, 0);
    }
}

TEST(RouteBuffer, ALongRouteThatFitsIsFound)
{
    auto world = serpentine(100, 100); // 10,099 cells, 10,098 moves
    world->UseLoopElimination = false;
    const FindPathOutcome outcome = FindPath(*world);
    EXPECT_FALSE(outcome.MustTerminate);
    EXPECT_EQ(outcome.Message, "The path length to the destination = 10098");
}

} // namespace
