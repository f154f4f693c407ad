#include "search/path_search.h"
#include "search/search_record.h"
#include "support/case_name.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Step = SearchRecord::Step;
using Kind = SearchRecord::StepKind;

Step enter(std::int32_t x, std::int32_t y) { return {Kind::Enter, x, y}; }
Step back(std::int32_t x, std::int32_t y) { return {Kind::Back, x, y}; }

CellRoute routeOf(const SearchRecord::Route& points)
{
    CellRoute route;
    for (const RoutePoint& p : points)
        route.emplace_back(p.X, p.Y);
    return route;
}

// Replays the steps as the search's stack: what is left on it at the end is the route found.
CellRoute stackAfter(const std::vector<Step>& steps)
{
    CellRoute stack;
    for (const Step& step : steps) {
        if (step.Kind == Kind::Enter) {
            stack.emplace_back(step.X, step.Y);
        } else {
            EXPECT_FALSE(stack.empty());
            EXPECT_EQ(stack.back(), Cell(step.X, step.Y)) << "backed out of a cell not at the head";
            stack.pop_back();
        }
    }
    return stack;
}

struct RecordCase {
    const char* name;
    std::vector<Cell> open; // every other cell of the 32 x 32 grid is wall
    Cell start;
    Cell goal;
    std::vector<Step> steps;
    CellRoute found;        // empty: no route
    std::int32_t deepest;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class RecordOfSmallMazes : public testing::TestWithParam<RecordCase> {};

TEST_P(RecordOfSmallMazes, HoldsEveryStepInOrderAndTheFigures)
{
    const RecordCase& c = GetParam();
    auto world = WalledWorld(c.open);
    world->UseApriori = false;
    world->UseLoopElimination = true;
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;

    SearchRecord record;
    FindPath(*world, &record);

    EXPECT_EQ(record.Steps(), c.steps);
    EXPECT_EQ(routeOf(record.FoundRoute()), c.found);
    std::int32_t backs = 0;
    for (const Step& step : c.steps)
        backs += step.Kind == Kind::Back;
    EXPECT_EQ(record.StepsBack(), backs);
    EXPECT_EQ(record.CellsEntered(), static_cast<std::int32_t>(c.steps.size()) - backs);
    EXPECT_EQ(record.DeepestPoint(), c.deepest);
    EXPECT_EQ(record.LengthBeforeElimination(), static_cast<std::int32_t>(c.found.size()) - 1);
    if (c.found.empty()) {
        // Without a route there is nothing to shorten.
        EXPECT_EQ(record.Passes(), 0);
        EXPECT_EQ(record.LengthAfterElimination(), -1);
    } else {
        // A route with no detour takes one pass, which shortens nothing.
        EXPECT_EQ(record.Passes(), 1);
        EXPECT_EQ(routeOf(record.RoutesAfterPasses().back()), RouteOf(*world));
        EXPECT_EQ(record.LengthAfterElimination(), world->PathLength);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecordOfSmallMazes,
    testing::Values(
        // Left is tried first, into a dead end; the search backs out and goes right.
        RecordCase{"DeadEndEnteredAndBackedOutOf",
                   {{0, 1}, {1, 1}, {2, 1}, {3, 1}}, {1, 1}, {3, 1},
                   {enter(1, 1), enter(0, 1), back(0, 1), enter(2, 1), enter(3, 1)},
                   {{1, 1}, {2, 1}, {3, 1}}, 2},
        // Everything reachable is entered and backed out of; the start itself is never left.
        RecordCase{"NoRoute",
                   {{0, 1}, {1, 1}, {2, 1}, {5, 5}}, {1, 1}, {5, 5},
                   {enter(1, 1), enter(0, 1), back(0, 1), enter(2, 1), back(2, 1)},
                   {}, 1},
        RecordCase{"StartIsTheDestination",
                   {{4, 4}, {5, 4}}, {4, 4}, {4, 4},
                   {enter(4, 4)}, {{4, 4}}, 0}),
    CaseName());

// The search with and without a record, under every setting: the record changes nothing, and its
// steps replayed as a stack end on the route it found.
TEST(SearchRecord, ChangesNoResultAndReplaysToTheFoundRoute)
{
    for (const bool apriori : {false, true}) {
        for (const bool elimination : {false, true}) {
            SCOPED_TRACE("apriori " + std::to_string(apriori) + ", elimination "
                         + std::to_string(elimination));
            const auto prepare = [&] {
                auto world = EmptyWorldFrom({2, 2}, {4, 4});
                world->UseApriori = apriori;
                world->UseLoopElimination = elimination;
                return world;
            };
            auto plain = prepare();
            auto recorded = prepare();
            const FindPathOutcome plainOutcome = FindPath(*plain);
            SearchRecord record;
            const FindPathOutcome recordedOutcome = FindPath(*recorded, &record);

            EXPECT_EQ(recordedOutcome.Message, plainOutcome.Message);
            EXPECT_EQ(RouteOf(*recorded), RouteOf(*plain));
            EXPECT_EQ(recorded->RunnerDX, plain->RunnerDX);
            EXPECT_EQ(recorded->RunnerDY, plain->RunnerDY);

            EXPECT_EQ(stackAfter(record.Steps()), routeOf(record.FoundRoute()));
            EXPECT_EQ(record.Passes() > 0, elimination);
            EXPECT_EQ(record.LengthAfterElimination(), plain->PathLength);
        }
    }
}

// The 86-move route of the plain order on an empty maze: the search backs out of one pocket on
// its way, and the loop elimination takes it down to the shortest route in its passes.
TEST(SearchRecord, EightySixMoveRouteWithoutEitherHeuristic)
{
    auto world = EmptyWorldFrom({2, 2}, {4, 4});
    world->UseApriori = false;
    world->UseLoopElimination = false;
    SearchRecord record;
    FindPath(*world, &record);

    EXPECT_EQ(record.LengthBeforeElimination(), 86);
    EXPECT_EQ(record.Passes(), 0);
    EXPECT_EQ(routeOf(record.FoundRoute()), RouteOf(*world));
    EXPECT_EQ(record.DeepestPoint(), 86);
    std::vector<Step> backs;
    for (const Step& step : record.Steps())
        if (step.Kind == Kind::Back)
            backs.push_back(step);
    EXPECT_EQ(backs, (std::vector<Step>{back(1, 1), back(2, 1)}));
    EXPECT_EQ(record.CellsEntered(), 87 + 2);

    // The same search with the elimination: passes until one shortens nothing.
    world->UseLoopElimination = true;
    FindPath(*world, &record);
    ASSERT_GE(record.Passes(), 2);
    const auto& passes = record.RoutesAfterPasses();
    for (std::size_t i = 1; i < passes.size(); ++i)
        EXPECT_LE(passes[i].size(), passes[i - 1].size());
    EXPECT_EQ(passes.back(), passes[passes.size() - 2]) << "the last pass shortens nothing";
    EXPECT_EQ(record.LengthAfterElimination(), 4);
    EXPECT_EQ(record.LengthBeforeElimination(), 86) << "the record is cleared for each search";
}

} // namespace
