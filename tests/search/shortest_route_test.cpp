#include "search/path_search.h"
#include "search/shortest_route.h"
#include "support/case_name.h"
#include "support/route_checks.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct ShortestCase {
    const char* name;
    std::vector<Cell> walls; // on an empty 32 x 32 maze
    Cell start;
    Cell goal;
    // Counts moves, not cells: from 2,2 to 5,2 the route holds four points and the length is 3.
    std::int32_t length; // -1: no route
};

void PrintTo(const ShortestCase& c, std::ostream* os) { *os << c.name; }

std::vector<Cell> rowOfWalls(std::int32_t y, std::int32_t fromX, std::int32_t toX)
{
    std::vector<Cell> cells;
    for (std::int32_t x = fromX; x <= toX; ++x)
        cells.emplace_back(x, y);
    return cells;
}

class ShortestRoute : public testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestRoute, HasTheLengthOfTheShortestWalkThroughTheSearchRegion)
{
    const ShortestCase& c = GetParam();
    auto world = EmptyWorldFrom(c.start, c.goal);
    for (const auto& [x, y] : c.walls)
        world->MazeGrid[x][y] = 1;

    const RoutePoints route = FindShortestRoute(*world);

    // The cast comes before the subtraction because size() is unsigned: an empty route then gives
    // 0 - 1 = -1, the value that stands for no route, instead of wrapping round.
    EXPECT_EQ(static_cast<std::int32_t>(route.size()) - 1, c.length);
    if (!route.empty()) {
        EXPECT_EQ(route.front(), (RoutePoint{c.start.first, c.start.second}));
        EXPECT_EQ(route.back(), (RoutePoint{c.goal.first, c.goal.second}));
        ExpectWalkable(*world, route);
    }
    // The depth-first search agrees on whether a route exists.
    EXPECT_EQ(FindPath(*world).Message.find("does not exist") == std::string::npos, c.length >= 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShortestRoute,
    testing::Values(
        ShortestCase{"StartIsTheDestination", {}, {5, 5}, {5, 5}, 0},
        ShortestCase{"Straight", {}, {2, 2}, {5, 2}, 3},
        ShortestCase{"AroundAWall", rowOfWalls(3, 0, 10), {2, 2}, {2, 4}, 20},
        ShortestCase{"FarCornerOfTheRegion", {}, {0, 0}, {20, 13}, 33},
        // Row 6 is walled across the region; the way round through column 21 is outside it.
        ShortestCase{"RegionEdgeIsNotCrossed", rowOfWalls(6, 0, 20), {20, 5}, {20, 7}, -1},
        ShortestCase{"StartNextToTheRegion", {}, {21, 5}, {18, 5}, 3},
        ShortestCase{"StartFarOutsideTheRegion", {}, {25, 5}, {18, 5}, -1},
        ShortestCase{"DestinationOutsideTheRegion", {}, {2, 2}, {21, 5}, -1},
        ShortestCase{"WalledIn", {{1, 2}, {3, 2}, {2, 1}, {2, 3}}, {2, 2}, {9, 9}, -1}),
    CaseName());

// On mazes of scattered walls the breadth-first route is never longer than the route of any of
// the four depth-first settings, and exists exactly when theirs does.
TEST(ShortestRoute, NeverLongerThanTheDepthFirstRoutes)
{
    std::uint32_t state = 12345;
    // The fixed seed yields the same mazes on every run. Unsigned arithmetic wraps by definition,
    // and the shift drops the low bits, which vary least in such a generator.
    const auto next = [&state] { state = state * 1664525u + 1013904223u; return state >> 8; };
    for (int maze = 0; maze < 40; ++maze) {
        SCOPED_TRACE("maze " + std::to_string(maze));
        auto world = EmptyWorldFrom({0, 0}, {20, 13});
        for (std::int32_t x = 0; x <= 20; ++x)
            for (std::int32_t y = 0; y <= 13; ++y)
                world->MazeGrid[x][y] = next() % 100 < 30 ? 1 : 0;
        // The draws can wall in either end: the very first is 342300, and 342300 % 100 = 0 puts a
        // wall on the start.
        world->MazeGrid[0][0] = 0;
        world->MazeGrid[20][13] = 0;

        const RoutePoints shortest = FindShortestRoute(*world);
        ExpectWalkable(*world, shortest);
        for (const bool apriori : {false, true}) {
            for (const bool elimination : {false, true}) {
                world->UseApriori = apriori;
                world->UseLoopElimination = elimination;
                FindPath(*world);
                EXPECT_EQ(world->PathFound, !shortest.empty());
                if (world->PathFound) {
                    EXPECT_LE(static_cast<std::int32_t>(shortest.size()) - 1, world->PathLength);
                }
            }
        }
    }
}

} // namespace
