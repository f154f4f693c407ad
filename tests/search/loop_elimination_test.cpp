#include "search/path_search.h"
#include "support/case_name.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DetourCase {
    const char* name;
    std::vector<Cell> open;        // the only pathway cells; the first is the start, the last the goal
    CellRoute searched;            // what the plain depth-first order returns
    std::vector<CellRoute> passes; // the route after each pass that shortens it
};

// GoogleTest finds this overload by the argument's type and prints the name when a case fails,
// rather than the raw bytes.
void PrintTo(const DetourCase& c, std::ostream* os) { *os << c.name; }

class Detours : public testing::TestWithParam<DetourCase> {};

TEST_P(Detours, EachPassCutsTheNearestDetour)
{
    const DetourCase& c = GetParam();
    auto world = WalledWorld(c.open);
    world->UseApriori = false;
    world->UseLoopElimination = false;
    std::tie(world->StartX, world->StartY) = c.open.front();
    std::tie(world->GoalX, world->GoalY) = c.open.back();
    FindPath(*world);
    ASSERT_EQ(RouteOf(*world), c.searched);

    for (const CellRoute& expected : c.passes) {
        EXPECT_TRUE(EliminateLoopsOnce(*world));
        EXPECT_EQ(RouteOf(*world), expected);
    }
    EXPECT_FALSE(EliminateLoopsOnce(*world));
    EXPECT_EQ(RouteOf(*world), c.passes.back());

    // The whole operation, as the search runs it, reports the final length.
    world->UseLoopElimination = true;
    EXPECT_EQ(FindPath(*world).Message,
              "The path length to the destination = " + std::to_string(c.passes.back().size() - 1));
    EXPECT_EQ(RouteOf(*world), c.passes.back());
}

INSTANTIATE_TEST_SUITE_P(
    Examples, Detours,
    testing::Values(
        DetourCase{"OnePass",
                   {{5, 5}, {4, 5}, {4, 4}, {5, 4}, {5, 3}, {5, 2}},
                   {{5, 5}, {4, 5}, {4, 4}, {5, 4}, {5, 3}, {5, 2}},
                   {{{5, 5}, {5, 4}, {5, 3}, {5, 2}}}},
        DetourCase{"LargerDetourFoundByTheSecondPass",
                   {{5, 5}, {4, 5}, {4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {6, 7}},
                   {{5, 5}, {4, 5}, {4, 4}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {6, 7}},
                   {{{5, 5}, {5, 4}, {6, 4}, {6, 5}, {6, 6}, {6, 7}},
                    {{5, 5}, {6, 5}, {6, 6}, {6, 7}}}}),
    CaseName());

TEST(EliminateLoops, LeavesRoutesWithoutDetoursAlone)
{
    const std::vector<CellRoute> routes = {
        {{3, 3}},
        {{3, 3}, {4, 3}},
        {{3, 3}, {4, 3}, {4, 4}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}},
        {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}},
    };
    for (const CellRoute& route : routes) {
        auto world = EmptyWorld();
        world->PathLength = static_cast<std::int32_t>(route.size()) - 1;
        for (std::size_t i = 0; i < route.size(); ++i)
            std::tie(world->PathX[i], world->PathY[i]) = route[i];
        EXPECT_FALSE(EliminateLoopsOnce(*world));
        EliminateLoops(*world);
        EXPECT_EQ(RouteOf(*world), route);
    }
}

} // namespace
