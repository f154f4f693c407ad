#include "search/path_search.h"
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
    Route expected; // empty: no route exists
};

void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }

// The 86 moves the plain depth-first order makes on an empty maze from (2,2) to (4,4).
Route plainDepthFirstRoute()
{
    Route route{{2, 2}, {1, 2}, {0, 2}, {0, 1}, {0, 0}};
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
    auto world = EmptyWorld();
    world->UseApriori = c.apriori;
    world->UseLoopElimination = c.loopElimination;
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;

    const FindPathOutcome outcome = FindPath(*world);

    EXPECT_FALSE(outcome.MustTerminate);
    if (c.expected.empty()) {
        EXPECT_EQ(outcome.Message, "The path to the destination does not exist.");
        EXPECT_FALSE(world->PathFound);
        EXPECT_EQ(world->PathLength, 0);
        EXPECT_EQ(RouteOf(*world), Route{c.start});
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
    [](const testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

TEST(FindPath, PlacesTheRunnerOnTheStartAimedAtTheSecondPoint)
{
    auto world = EmptyWorld();
    world->RunnerSpeed = 7;
    world->StartX = 2; world->StartY = 2;
    world->GoalX = 2; world->GoalY = 0;
    world->RunnerArrived = 1;
    world->RunnerFrame = 3; world->CarrotFrame = 5; world->PathDrawn = true;
    FindPath(*world);

    EXPECT_EQ(world->PathIndex, 1);
    EXPECT_EQ(world->RunnerX, 60);
    EXPECT_EQ(world->RunnerY, 60);
    EXPECT_EQ(world->RunnerDX, 0);
    EXPECT_EQ(world->RunnerDY, -7);
    EXPECT_EQ(world->TargetX, 60);
    EXPECT_EQ(world->TargetY, 30);
    EXPECT_EQ(world->RunnerArrived, 0);
    // The animation's own counters and flags are not the search's business.
    EXPECT_EQ(world->RunnerFrame, 3);
    EXPECT_EQ(world->CarrotFrame, 5);
    EXPECT_TRUE(world->PathDrawn);
}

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
    for (const bool apriori : {true, false}) {
        auto world = EmptyWorld();
        world->UseApriori = apriori;
        for (const auto& [x, y] : c.blocked)
            world->MazeGrid[x][y] = c.blockingCode;
        std::tie(world->StartX, world->StartY) = c.start;
        std::tie(world->GoalX, world->GoalY) = c.goal;

        EXPECT_EQ(FindPath(*world).Message, "The path to the destination does not exist.");
        EXPECT_EQ(world->PathLength, 0);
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
    [](const testing::TestParamInfo<BlockedCase>& info) { return std::string(info.param.name); });

// A grid smaller than the search region: nothing outside the grid may be read or written (the
// sanitizers watch), and the search still finds its way inside it.
TEST(FindPath, StaysInsideAGridSmallerThanTheRegion)
{
    struct Case { std::int32_t width, height; Cell start, goal; std::int32_t length; };
    for (const Case& c : {Case{10, 7, {0, 0}, {9, 6}, 15}, Case{1, 1, {0, 0}, {0, 0}, 0},
                          Case{3, 2, {2, 1}, {0, 0}, 3}, Case{21, 1, {0, 0}, {20, 0}, 20}}) {
        for (const bool apriori : {true, false}) {
            auto world = EmptyWorld(c.width, c.height);
            world->UseApriori = apriori;
            std::tie(world->StartX, world->StartY) = c.start;
            std::tie(world->GoalX, world->GoalY) = c.goal;
            FindPath(*world);
            ASSERT_TRUE(world->PathFound) << c.width << " x " << c.height;
            if (apriori) {
                EXPECT_EQ(world->PathLength, c.length) << c.width << " x " << c.height;
            }
            const Route route = RouteOf(*world);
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
    auto world = EmptyWorld();
    world->UseLoopElimination = false;
    world->UseApriori = false;
    world->MazeGrid[5][2] = 1;
    world->StartX = 2; world->StartY = 2;
    world->GoalX = 8; world->GoalY = 3;
    FindPath(*world);
    const Route first = RouteOf(*world);
    world->PathX[first.size()] = 99; // stale points beyond the route are not part of it
    FindPath(*world);
    EXPECT_EQ(RouteOf(*world), first);
    EXPECT_EQ(world->MazeGrid[5][2], 1);
    EXPECT_EQ(world->MazeGrid[3][3], 0) << "the search marks only its own copy";
}

} // namespace
