#include "maze/maze_generator.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Counts of a generated maze: pathway cells, pairs of neighbouring pathway cells, and the pathway
// cells reached from (1, 1).
struct MazeShape {
    std::int64_t Pathways = 0;
    std::int64_t Joins = 0;
    std::int64_t Reached = 0;
};

MazeShape shapeOf(const TMazeWorld& world)
{
    MazeShape shape;
    const std::int32_t w = world.GridWidth;
    const std::int32_t h = world.GridHeight;
    const auto open = [&](std::int32_t x, std::int32_t y) {
        return x >= 0 && y >= 0 && x < w && y < h && world.MazeGrid[x][y] == 0;
    };
    for (std::int32_t x = 0; x < w; ++x) {
        for (std::int32_t y = 0; y < h; ++y) {
            if (!open(x, y))
                continue;
            ++shape.Pathways;
            shape.Joins += open(x + 1, y) + open(x, y + 1);
        }
    }
    if (!open(1, 1))
        return shape;
    std::vector<char> seen(static_cast<std::size_t>(w) * h, 0);
    std::vector<std::pair<std::int32_t, std::int32_t>> stack{{1, 1}};
    seen[static_cast<std::size_t>(1) * h + 1] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        ++shape.Reached;
        const std::int32_t nx[4] = {x - 1, x, x + 1, x};
        const std::int32_t ny[4] = {y, y - 1, y, y + 1};
        for (int d = 0; d < 4; ++d) {
            if (!open(nx[d], ny[d]))
                continue;
            char& s = seen[static_cast<std::size_t>(nx[d]) * h + ny[d]];
            if (!s) {
                s = 1;
                stack.emplace_back(nx[d], ny[d]);
            }
        }
    }
    return shape;
}

bool borderIsWall(const TMazeWorld& world)
{
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        if (world.MazeGrid[x][0] != 1 || world.MazeGrid[x][world.GridHeight - 1] != 1)
            return false;
    for (std::int32_t y = 0; y < world.GridHeight; ++y)
        if (world.MazeGrid[0][y] != 1 || world.MazeGrid[world.GridWidth - 1][y] != 1)
            return false;
    return true;
}

std::uint64_t checksum(const TMazeWorld& world)
{
    std::uint64_t hash = 14695981039346656037u; // FNV-1a over the cells, column by column
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            hash = (hash ^ static_cast<std::uint64_t>(world.MazeGrid[x][y])) * 1099511628211u;
    return hash;
}

struct PerfectCase {
    std::int32_t width;
    std::int32_t height;
};

class PerfectMaze : public testing::TestWithParam<PerfectCase> {};

// A perfect maze's pathways form a tree: all joined, and one join fewer than cells.
TEST_P(PerfectMaze, JoinsEveryPathwayInExactlyOneWay)
{
    const auto [width, height] = GetParam();
    auto world = EmptyWorld();
    ASSERT_TRUE(GenerateMaze(*world, {width, height, 42, 0}));
    ASSERT_EQ(world->GridWidth, width);
    ASSERT_EQ(world->GridHeight, height);

    const MazeShape shape = shapeOf(*world);
    const std::int64_t rooms = std::int64_t{(width - 1) / 2} * ((height - 1) / 2);
    EXPECT_EQ(shape.Pathways, 2 * rooms - 1) << "every room and the walls between them";
    EXPECT_EQ(shape.Reached, shape.Pathways);
    EXPECT_EQ(shape.Joins, shape.Pathways - 1);
    EXPECT_TRUE(borderIsWall(*world));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PerfectMaze,
                         testing::Values(PerfectCase{21, 14}, PerfectCase{3, 3}, PerfectCase{5, 4},
                                         PerfectCase{22, 15}, PerfectCase{101, 57},
                                         PerfectCase{4000, 4000}),
                         [](const testing::TestParamInfo<PerfectCase>& info) {
                             return std::to_string(info.param.width) + "x"
                                 + std::to_string(info.param.height);
                         });

TEST(MazeGenerator, OpensTheAskedShareOfTheWallsLeftBetweenRooms)
{
    for (const std::int32_t percent : {5, 15, 30}) {
        SCOPED_TRACE(percent);
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {301, 301, 9, percent}));
        const MazeShape shape = shapeOf(*world);
        const std::int64_t side = 150;
        const std::int64_t rooms = side * side;
        const std::int64_t between = 2 * side * (side - 1); // walls between two rooms
        const std::int64_t openings = shape.Pathways - rooms;
        const std::int64_t extra = openings - (rooms - 1);
        const double share = 100.0 * static_cast<double>(extra)
            / static_cast<double>(between - (rooms - 1));
        EXPECT_NEAR(share, percent, 1.0);
        EXPECT_EQ(shape.Reached, shape.Pathways);
        EXPECT_TRUE(borderIsWall(*world));
    }
}

TEST(MazeGenerator, TheSeedAloneDecidesTheMaze)
{
    auto first = EmptyWorld();
    auto second = EmptyWorld(5, 5);
    ASSERT_TRUE(GenerateMaze(*first, {21, 14, 7, 10}));
    ASSERT_TRUE(GenerateMaze(*second, {21, 14, 7, 10}));
    EXPECT_EQ(checksum(*first), checksum(*second));
    // Fixed for good: a change here changes every maze a user has made from a seed.
    EXPECT_EQ(checksum(*first), 12970265836556545032u);

    ASSERT_TRUE(GenerateMaze(*second, {21, 14, 8, 10}));
    EXPECT_NE(checksum(*first), checksum(*second));
}

TEST(MazeGenerator, SizesWithoutRoomsAreAllWall)
{
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 9}, std::pair{9, 2}}) {
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {w, h, 1, 30}));
        EXPECT_EQ(world->GridWidth, w);
        EXPECT_EQ(shapeOf(*world).Pathways, 0);
    }
}

TEST(MazeGenerator, ARefusedSizeLeavesTheMazeAsItWas)
{
    auto world = EmptyWorld(7, 5);
    world->MazeGrid[3][2] = 1;
    EXPECT_FALSE(GenerateMaze(*world, {100000, 100000, 1, 0}));
    EXPECT_FALSE(GenerateMaze(*world, {-1, 5, 1, 0}));
    EXPECT_EQ(world->GridWidth, 7);
    EXPECT_EQ(world->GridHeight, 5);
    EXPECT_EQ(world->MazeGrid[3][2], 1);
}

} // namespace
