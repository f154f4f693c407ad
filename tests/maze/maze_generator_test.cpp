#include "maze/maze_generator.h"
#include "search/path_search.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <deque>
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

// True when the cell is a pathway; cells outside the grid are wall.
bool isOpen(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    return IsInsideGrid(world, x, y) && world.MazeGrid[x][y] == 0;
}

struct SizeCase {
    std::int32_t width;
    std::int32_t height;
};

class PerfectMaze : public testing::TestWithParam<SizeCase> {};

// A perfect maze's pathways form a tree: all joined, and one join fewer than cells. With an even
// side, each room of the last column or row reaches one cell further, towards the border.
TEST_P(PerfectMaze, JoinsEveryPathwayInExactlyOneWay)
{
    const auto [width, height] = GetParam();
    auto world = EmptyWorld();
    ASSERT_TRUE(GenerateMaze(*world, {width, height, 42, 0, 0}));
    ASSERT_EQ(world->GridWidth, width);
    ASSERT_EQ(world->GridHeight, height);

    const MazeShape shape = shapeOf(*world);
    const std::int64_t columns = (width - 1) / 2;
    const std::int64_t rows = (height - 1) / 2;
    const std::int64_t reaches = (width % 2 == 0 ? rows : 0) + (height % 2 == 0 ? columns : 0);
    EXPECT_EQ(shape.Pathways, 2 * columns * rows - 1 + reaches)
        << "every room, the walls between them and the reaches towards an even side's border";
    EXPECT_EQ(shape.Reached, shape.Pathways);
    EXPECT_EQ(shape.Joins, shape.Pathways - 1);
    EXPECT_TRUE(borderIsWall(*world));
}

// No double wall along the border: every row and every column inside it holds a pathway, with or
// without open spaces.
TEST_P(PerfectMaze, UsesEveryRowAndColumnInsideTheBorder)
{
    const auto [width, height] = GetParam();
    for (const std::int32_t open : {0, 20}) {
        SCOPED_TRACE(open);
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {width, height, 42, 10, open}));
        for (std::int32_t x = 1; x < width - 1; ++x) {
            bool used = false;
            for (std::int32_t y = 1; y < height - 1 && !used; ++y)
                used = isOpen(*world, x, y);
            EXPECT_TRUE(used) << "column " << x;
        }
        for (std::int32_t y = 1; y < height - 1; ++y) {
            bool used = false;
            for (std::int32_t x = 1; x < width - 1 && !used; ++x)
                used = isOpen(*world, x, y);
            EXPECT_TRUE(used) << "row " << y;
        }
        EXPECT_TRUE(borderIsWall(*world));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PerfectMaze,
                         testing::Values(SizeCase{21, 14}, SizeCase{3, 3}, SizeCase{5, 4},
                                         SizeCase{4, 4}, SizeCase{6, 3}, SizeCase{22, 15},
                                         SizeCase{22, 14}, SizeCase{101, 57},
                                         SizeCase{4000, 4000}),
                         [](const testing::TestParamInfo<SizeCase>& tested) {
                             return std::to_string(tested.param.width) + "x"
                                 + std::to_string(tested.param.height);
                         });

// An even side adds a line to the maze of the odd size below it and changes nothing else there:
// the rooms, the walk and the loops are the same.
TEST(MazeGenerator, AnEvenSideKeepsTheMazeOfTheOddSizeBelowIt)
{
    for (const auto& [width, height] : {SizeCase{21, 14}, SizeCase{22, 15}, SizeCase{22, 14}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto even = EmptyWorld();
        auto odd = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*even, {width, height, 5, 20, 0}));
        ASSERT_TRUE(GenerateMaze(*odd, {width - 1 + width % 2, height - 1 + height % 2, 5, 20, 0}));
        for (std::int32_t x = 0; x < odd->GridWidth - 1; ++x)
            for (std::int32_t y = 0; y < odd->GridHeight - 1; ++y)
                EXPECT_EQ(even->MazeGrid[x][y], odd->MazeGrid[x][y]) << x << "," << y;
    }
}

TEST(MazeGenerator, OpensTheAskedShareOfTheWallsLeftBetweenRooms)
{
    for (const std::int32_t percent : {5, 15, 30}) {
        SCOPED_TRACE(percent);
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {301, 301, 9, percent, 0}));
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

// Open spaces: the asked share of the corners is open, and around each open corner all nine cells
// are, so the area is three cells wide; everything stays joined and walled in.
TEST(MazeGenerator, OpensTheAskedShareOfCornersIntoWideAreas)
{
    for (const std::int32_t percent : {10, 40}) {
        SCOPED_TRACE(percent);
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {301, 301, 3, 5, percent}));
        std::int64_t corners = 0;
        std::int64_t open = 0;
        for (std::int32_t x = 2; x < 300; x += 2) {
            for (std::int32_t y = 2; y < 300; y += 2) {
                ++corners;
                if (!isOpen(*world, x, y))
                    continue;
                ++open;
                for (std::int32_t dx = -1; dx <= 1; ++dx)
                    for (std::int32_t dy = -1; dy <= 1; ++dy)
                        ASSERT_TRUE(isOpen(*world, x + dx, y + dy)) << x + dx << "," << y + dy;
            }
        }
        EXPECT_NEAR(100.0 * static_cast<double>(open) / static_cast<double>(corners), percent, 1.0);
        const MazeShape shape = shapeOf(*world);
        EXPECT_EQ(shape.Reached, shape.Pathways);
        EXPECT_TRUE(borderIsWall(*world));
    }
}

TEST(MazeGenerator, EveryCornerOpenMakesOneOpenField)
{
    for (const auto& [width, height] : {SizeCase{21, 14}, SizeCase{22, 15}, SizeCase{4, 4}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {width, height, 11, 0, MaxOpenPercent}));
        EXPECT_EQ(shapeOf(*world).Pathways, std::int64_t{width - 2} * (height - 2));
        EXPECT_TRUE(borderIsWall(*world));
    }
}

TEST(MazeGenerator, TheSeedAloneDecidesTheMaze)
{
    auto first = EmptyWorld();
    auto second = EmptyWorld(5, 5);
    ASSERT_TRUE(GenerateMaze(*first, {21, 14, 7, 10, 20}));
    ASSERT_TRUE(GenerateMaze(*second, {21, 14, 7, 10, 20}));
    EXPECT_EQ(checksum(*first), checksum(*second));

    ASSERT_TRUE(GenerateMaze(*second, {21, 14, 8, 10, 20}));
    EXPECT_NE(checksum(*first), checksum(*second));
}

// Fixed for good: a change here changes every maze a user has made from a seed. The mazes of an
// odd size without open spaces are the ones made before open spaces and even sides were added.
TEST(MazeGenerator, ASeedGivesTheSameMazeForGood)
{
    struct Fixed {
        MazeRecipe recipe;
        std::uint64_t checksum;
    };
    for (const Fixed& fixed : {Fixed{{21, 13, 7, 10, 0}, 14467020167752717401u},
                               Fixed{{31, 21, 7, 0, 0}, 15068744771733823163u},
                               Fixed{{21, 14, 7, 0, 20}, 6701585131067527774u},
                               Fixed{{22, 15, 7, 10, 20}, 416172341304600412u}}) {
        const MazeRecipe& r = fixed.recipe;
        SCOPED_TRACE(std::to_string(r.Width) + "x" + std::to_string(r.Height) + " loops "
                     + std::to_string(r.LoopPercent) + " open " + std::to_string(r.OpenPercent));
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, r));
        EXPECT_EQ(checksum(*world), fixed.checksum);
    }
}

// The pathway cells on odd columns and rows that lie farthest apart along the pathways, the first
// such pair column by column.
std::pair<Cell, Cell> farthestRooms(const TMazeWorld& world)
{
    const std::int32_t w = world.GridWidth;
    const std::int32_t h = world.GridHeight;
    std::pair<Cell, Cell> best{{1, 1}, {1, 1}};
    std::int32_t bestDistance = -1;
    for (std::int32_t sx = 1; sx < w; sx += 2) {
        for (std::int32_t sy = 1; sy < h; sy += 2) {
            if (!isOpen(world, sx, sy))
                continue;
            std::vector<std::int32_t> distance(static_cast<std::size_t>(w) * h, -1);
            const auto at = [&](std::int32_t x, std::int32_t y) -> std::int32_t& {
                return distance[static_cast<std::size_t>(x) * h + y];
            };
            std::deque<Cell> queue{{sx, sy}};
            at(sx, sy) = 0;
            while (!queue.empty()) {
                const auto [x, y] = queue.front();
                queue.pop_front();
                const Cell next[4] = {{x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}};
                for (const auto& [nx, ny] : next) {
                    if (isOpen(world, nx, ny) && at(nx, ny) < 0) {
                        at(nx, ny) = at(x, y) + 1;
                        queue.emplace_back(nx, ny);
                    }
                }
            }
            for (std::int32_t gx = 1; gx < w; gx += 2)
                for (std::int32_t gy = 1; gy < h; gy += 2)
                    if (at(gx, gy) > bestDistance) {
                        bestDistance = at(gx, gy);
                        best = {{sx, sy}, {gx, gy}};
                    }
        }
    }
    return best;
}

// The maze the Generate maze dialog proposes must give loop elimination something to cut: across
// the two rooms farthest apart, the route with it is shorter than without it on at least half of
// 40 seeds, with and without the distance ordering.
TEST(MazeGenerator, AtTheProposalLoopEliminationShortensMostRoutes)
{
    const MazeRecipe proposal;
    ASSERT_EQ(proposal.Width, 21);
    ASSERT_EQ(proposal.Height, 14);
    for (const bool apriori : {true, false}) {
        SCOPED_TRACE(apriori ? "with the distance ordering" : "without the distance ordering");
        int shortened = 0;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            auto world = EmptyWorld();
            MazeRecipe recipe = proposal;
            recipe.Seed = seed;
            ASSERT_TRUE(GenerateMaze(*world, recipe));
            const auto [start, goal] = farthestRooms(*world);
            world->StartX = start.first;
            world->StartY = start.second;
            world->GoalX = goal.first;
            world->GoalY = goal.second;
            world->UseApriori = apriori;
            std::int32_t lengths[2] = {};
            for (const bool eliminate : {false, true}) {
                world->UseLoopElimination = eliminate;
                FindPath(*world);
                ASSERT_TRUE(world->PathFound) << "seed " << seed;
                lengths[eliminate] = world->PathLength;
            }
            shortened += lengths[1] < lengths[0];
        }
        EXPECT_GE(shortened, 20);
        RecordProperty(apriori ? "shortened_with_ordering" : "shortened_without_ordering",
                       shortened);
    }
}

TEST(MazeGenerator, SizesWithoutRoomsAreAllWall)
{
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 9}, std::pair{9, 2}}) {
        auto world = EmptyWorld();
        ASSERT_TRUE(GenerateMaze(*world, {w, h, 1, MaxLoopPercent, MaxOpenPercent}));
        EXPECT_EQ(world->GridWidth, w);
        EXPECT_EQ(shapeOf(*world).Pathways, 0);
    }
}

TEST(MazeGenerator, ARefusedSizeLeavesTheMazeAsItWas)
{
    auto world = EmptyWorld(7, 5);
    world->MazeGrid[3][2] = 1;
    EXPECT_FALSE(GenerateMaze(*world, {100000, 100000, 1, 0, 20}));
    EXPECT_FALSE(GenerateMaze(*world, {-1, 5, 1, 0, 20}));
    EXPECT_EQ(world->GridWidth, 7);
    EXPECT_EQ(world->GridHeight, 5);
    EXPECT_EQ(world->MazeGrid[3][2], 1);
}

} // namespace
