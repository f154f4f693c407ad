#include "search/path_search.h"
#include "support/case_name.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct SearchCase {
    const char* name;
    Cell start;
    Cell goal;
    bool apriori;
    bool loopElimination;
    CellRoute expected; // empty: no route exists
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// The 86 moves the plain depth-first order makes on an empty maze from (2,2) to (4,4).
CellRoute plainDepthFirstRoute()
{
    CellRoute route{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
    for (int x = 1; x <= 20; ++x) route.emplace_back(x, 0);
    route.emplace_back(20, 1);
    for (int x = 19; x >= 3; --x) route.emplace_back(x, 1);
    route.emplace_back(3, 2);
    for (int x = 4; x <= 20; ++x) route.emplace_back(x, 2);
    route.emplace_back(20, 3);
    for (int x = 19; x >= 0; --x) route.emplace_back(x, 3);
    for (int x = 0; x <= 4; ++x) route.emplace_back(x, 4);
    return route;
}

class EmptyMazeSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(EmptyMazeSearch, FindsTheRouteTheDepthFirstOrderGives)
{
    const SearchCase& c = GetParam();
    auto world = EmptyWorldFrom(c.start, c.goal);
    world->UseApriori = c.apriori;
    world->UseLoopElimination = c.loopElimination;

    const FindPathOutcome outcome = FindPath(*world);

    EXPECT_FALSE(outcome.MustTerminate);
    if (c.expected.empty()) {
        EXPECT_EQ(outcome.Message, "The path to the destination does not exist.");
        EXPECT_FALSE(world->PathFound);
        EXPECT_EQ(world->PathLength, 0);
        EXPECT_EQ(RouteOf(*world), CellRoute{c.start});
    } else {
        EXPECT_EQ(outcome.Message,
                  "The path length to the destination = " + std::to_string(c.expected.size() - 1));
        EXPECT_TRUE(world->PathFound);
        EXPECT_EQ(RouteOf(*world), c.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EmptyMazeSearch,
    testing::Values(
        SearchCase{"SameCell", {5, 5}, {5, 5}, true, true, {{5, 5}}},
        SearchCase{"Straight", {2, 2}, {5, 2}, true, true, {{2, 2}, {3, 2}, {4, 2}, {5, 2}}},
        SearchCase{"DownBeforeRightAtEqualDistance", {2, 2}, {4, 4}, true, false,
                   {{2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}}},
        SearchCase{"UpBeforeLeftAtEqualDistance", {2, 2}, {0, 0}, true, false,
                   {{2, 2}, {2, 1}, {1, 1}, {1, 0}, {0, 0}}},
        SearchCase{"PlainOrder86Moves", {2, 2}, {4, 4}, false, false, plainDepthFirstRoute()},
        SearchCase{"PlainOrderShortenedByLoopElimination", {2, 2}, {4, 4}, false, true,
                   {{2, 2}, {3, 2}, {3, 3}, {3, 4}, {4, 4}}},
        SearchCase{"StartOutsideTheRegion", {21, 5}, {18, 5}, true, true,
                   {{21, 5}, {20, 5}, {19, 5}, {18, 5}}},
        SearchCase{"DestinationRightOfTheRegion", {2, 2}, {21, 5}, true, true, {}},
        SearchCase{"DestinationBelowTheRegion", {2, 2}, {5, 14}, false, true, {}},
        SearchCase{"DestinationFarBelowTheRegion", {2, 2}, {5, 15}, true, true, {}}),
    CaseName());

TEST(FindPath, PlacesTheRunnerOnTheStartAimedAtTheSecondPoint)
{
    auto world = EmptyWorldFrom({2, 2}, {2, 0});
    // An unusual speed shows that the step below is taken from RunnerSpeed.
    world->RunnerSpeed = 7;
    // Set beforehand so that the check for 0 below proves the search clears it.
    world->RunnerArrived = 1;
    world->RunnerFrame = 3; world->CarrotFrame = 5; world->PathDrawn = true;
    FindPath(*world);

    // Index 0 is the start, where the runner already stands, so it heads for index 1.
    EXPECT_EQ(world->PathIndex, 1);
    // A cell is 30 pixels wide and high, so cell 2 starts at 60.
    EXPECT_EQ(world->RunnerX, 60);
    EXPECT_EQ(world->RunnerY, 60);
    EXPECT_EQ(world->RunnerDX, 0);
    // The second point is 2,1, directly above the start, so the whole speed goes into a negative Y
    // step.
    EXPECT_EQ(world->RunnerDY, -7);
    EXPECT_EQ(world->TargetX, 60);
    // Row 1 times 30. The target is the next point of the route, not the goal in row 0.
    EXPECT_EQ(world->TargetY, 30);
    EXPECT_EQ(world->RunnerArrived, 0);
    // The animation's own counters and flags are not the search's business.
    EXPECT_EQ(world->RunnerFrame, 3);
    EXPECT_EQ(world->CarrotFrame, 5);
    EXPECT_TRUE(world->PathDrawn);
}

// A maze whose walls leave no route. The code written into the blocked cells varies, since both 1
// and 2 must stop the search.
struct BlockedCase {
    const char* name;
    Cell start;
    Cell goal;
    std::vector<Cell> blocked;
    std::int32_t blockingCode;
};

void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }

class BlockedSearch : public testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedSearch, ReportsNoRouteAndKeepsTheRunnerOnTheStart)
{
    const BlockedCase& c = GetParam();
    // Whether a route exists must not depend on the order in which the neighbours are tried.
    for (const bool apriori : {true, false}) {
        auto world = EmptyWorldFrom(c.start, c.goal);
        world->UseApriori = apriori;
        for (const auto& [x, y] : c.blocked)
            world->MazeGrid[x][y] = c.blockingCode;

        EXPECT_EQ(FindPath(*world).Message, "The path to the destination does not exist.");
        EXPECT_EQ(world->PathLength, 0);
        // The index is 1 even though the route has no second point; the target is set to the
        // runner's own place instead.
        EXPECT_EQ(world->PathIndex, 1);
        EXPECT_EQ(world->RunnerX, c.start.first * 30);
        EXPECT_EQ(world->RunnerY, c.start.second * 30);
        EXPECT_EQ(world->RunnerDX, 0);
        EXPECT_EQ(world->RunnerDY, 0);
        EXPECT_EQ(world->TargetX, world->RunnerX);
        EXPECT_EQ(world->TargetY, world->RunnerY);
        // Nothing of the maze itself is touched.
        for (const auto& [x, y] : c.blocked)
            EXPECT_EQ(world->MazeGrid[x][y], c.blockingCode);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walls, BlockedSearch,
    testing::Values(
        BlockedCase{"DestinationWalledIn", {2, 2}, {10, 10}, {{9, 10}, {11, 10}, {10, 9}, {10, 11}}, 1},
        BlockedCase{"StartWalledIn", {10, 10}, {2, 2}, {{9, 10}, {11, 10}, {10, 9}, {10, 11}}, 1},
        BlockedCase{"StartInACornerBehindCode2", {0, 0}, {5, 5}, {{1, 0}, {0, 1}}, 2},
        BlockedCase{"ColumnOfCode2SplitsTheRegion", {2, 5}, {18, 5},
                    {{10, 0}, {10, 1}, {10, 2}, {10, 3}, {10, 4}, {10, 5}, {10, 6},
                     {10, 7}, {10, 8}, {10, 9}, {10, 10}, {10, 11}, {10, 12}, {10, 13}}, 2}),
    CaseName());

// A grid smaller than the search region: nothing outside the grid may be read or written (the
// sanitizers watch), and the search still finds its way inside it.
TEST(FindPath, StaysInsideAGridSmallerThanTheRegion)
{
    struct Case { std::int32_t width, height; Cell start, goal; std::int32_t length; };
    for (const Case& c : {Case{10, 7, {0, 0}, {9, 6}, 15}, Case{1, 1, {0, 0}, {0, 0}, 0},
                          Case{3, 2, {2, 1}, {0, 0}, 3}, Case{21, 1, {0, 0}, {20, 0}, 20}}) {
        for (const bool apriori : {true, false}) {
            auto world = EmptyWorldFrom(c.start, c.goal, c.width, c.height);
            world->UseApriori = apriori;
            FindPath(*world);
            ASSERT_TRUE(world->PathFound) << c.width << " x " << c.height;
            if (apriori) {
                EXPECT_EQ(world->PathLength, c.length) << c.width << " x " << c.height;
            }
            const CellRoute route = RouteOf(*world);
            EXPECT_EQ(route.front(), c.start);
            EXPECT_EQ(route.back(), c.goal);
            for (std::size_t i = 0; i < route.size(); ++i) {
                EXPECT_TRUE(IsInsideGrid(*world, route[i].first, route[i].second));
                if (i > 0) {
                    EXPECT_EQ(std::abs(route[i].first - route[i - 1].first)
                                  + std::abs(route[i].second - route[i - 1].second), 1);
                }
            }
        }
    }
}

TEST(FindPath, TwoSearchesInARowGiveTheSameRoute)
{
    auto world = EmptyWorldFrom({2, 2}, {8, 3});
    world->UseLoopElimination = false;
    world->UseApriori = false;
    world->MazeGrid[5][2] = 1;
    FindPath(*world);
    const CellRoute first = RouteOf(*world);
    world->PathX[first.size()] = 99; // stale points beyond the route are not part of it
    FindPath(*world);
    EXPECT_EQ(RouteOf(*world), first);
    EXPECT_EQ(world->MazeGrid[5][2], 1);
    EXPECT_EQ(world->MazeGrid[3][3], 0) << "the search marks only its own copy";
}

} // namespace

namespace {

// What a search leaves behind that the window and the runner use.
struct SearchResult {
    std::string message;
    bool mustTerminate = false;
    bool found = false;
    CellRoute route;
    std::int32_t runnerX = 0, runnerY = 0, runnerDX = 0, runnerDY = 0, targetX = 0, targetY = 0;

    // Compares the members one by one, the route point by point, and takes in a member added later
    // without further change.
    bool operator==(const SearchResult&) const = default;
};

// Fills the whole working grid with leftovers, searches, and gathers the outcome. The maze itself
// is not changed here, so the same world can be searched again with other leftovers.
SearchResult searchWithScratch(TMazeWorld& world, std::int32_t scratch)
{
    // The working grid as an earlier search or another maze might have left it: every cell the
    // same value, or (scratch 2) a copy of the maze, which is what copying the whole grid gives.
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        for (std::int32_t y = 0; y < world.GridHeight; ++y)
            world.SearchGrid[x][y] = scratch == 2 ? world.MazeGrid[x][y] : scratch;
    const FindPathOutcome outcome = FindPath(world);
    // The values are matched to the members by position. Swapping two of the runner's numbers
    // would still compile, so the order must follow the declaration.
    return {outcome.Message, outcome.MustTerminate, world.PathFound, RouteOf(world),
            world.RunnerX, world.RunnerY, world.RunnerDX, world.RunnerDY, world.TargetX, world.TargetY};
}

} // namespace

// The search copies only the region it may enter. Whatever the working grid held outside it
// before (a full copy of the maze, all pathway, all visited), every result is the same, for
// grids smaller and larger than the region and starts and destinations outside it.
TEST(FindPath, ResultsDoNotDependOnTheWorkingGridOutsideTheRegion)
{
    struct Case { const char* name; std::int32_t width, height; Cell start, goal; };
    const Case cases[] = {
        {"smaller than the region", 9, 6, {0, 0}, {8, 5}},
        {"exactly the region", 21, 14, {1, 1}, {20, 13}},
        {"the default maze", 32, 32, {2, 2}, {19, 12}},
        {"start outside the region", 40, 30, {25, 20}, {3, 3}},
        {"start beside the region", 40, 30, {21, 5}, {10, 10}},
        {"goal outside the region", 40, 30, {2, 2}, {30, 25}},
        {"tall and narrow", 3, 50, {0, 40}, {2, 1}},
    };
    // The seed is set anew for each case, so both orders search the same maze.
    for (const bool apriori : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (apriori ? ", nearest first" : ", fixed order"));
            auto world = EmptyWorldFrom(c.start, c.goal, c.width, c.height);
            world->UseApriori = apriori;
            std::uint32_t seed = 7;
            for (std::int32_t x = 0; x < c.width; ++x)
                for (std::int32_t y = 0; y < c.height; ++y) {
                    // Unsigned arithmetic wraps by definition, so the maze is the same on every
                    // platform.
                    seed = seed * 1664525u + 1013904223u;
                    // The top byte decides, and about one cell in four becomes a wall. From seed 7
                    // the first value is 1025555898, whose top byte is 61; 61 % 4 is 1, so 0,0 is
                    // open.
                    world->MazeGrid[x][y] = (seed >> 24) % 4 == 0 ? 1 : 0;
                }
            // The random fill may have walled in the ends themselves, so they are opened after it.
            world->MazeGrid[c.start.first][c.start.second] = 0;
            world->MazeGrid[c.goal.first][c.goal.second] = 0;

            // The result with a full copy is the reference. Some of these mazes may have no route,
            // and then the failures have to match as well.
            const SearchResult fromFullCopy = searchWithScratch(*world, 2);
            EXPECT_EQ(searchWithScratch(*world, 0), fromFullCopy);
            EXPECT_EQ(searchWithScratch(*world, -1), fromFullCopy);
            EXPECT_EQ(searchWithScratch(*world, 1), fromFullCopy);
        }
    }
}

// The same region in a small and in a very large maze: the same search.
TEST(FindPath, ABigMazeIsSearchedAsItsRegion)
{
    auto small = EmptyWorldFrom({1, 1}, {19, 12}, 32, 32);
    auto big = EmptyWorldFrom({1, 1}, {19, 12}, 3000, 3000);
    // Both mazes get the same walls inside the region and none outside it. The sum is 0 at 0,0, a
    // wall, and 20 at 1,1, where 20 % 11 is 9, so that cell is open.
    for (std::int32_t x = 0; x < 21; ++x)
        for (std::int32_t y = 0; y < 14; ++y)
            small->MazeGrid[x][y] = big->MazeGrid[x][y] = (x * 7 + y * 13) % 11 == 0 ? 1 : 0;
    // The pattern already leaves both ends open; this keeps them so if the formula changes.
    for (TMazeWorld* world : {small.get(), big.get()})
        world->MazeGrid[1][1] = world->MazeGrid[19][12] = 0;
    EXPECT_EQ(searchWithScratch(*big, 2), searchWithScratch(*small, 2));
    // Equal results alone would also hold if both searches had failed.
    EXPECT_TRUE(big->PathFound);
}
