// The searches on a maze whose cells cost more than one to enter: the uniform-cost search and A*
// find a cheapest route, held to a Dijkstra search written here on its own; breadth-first and
// greedy best-first pass the costs by.
#include "maze/terrain.h"
#include "search/cell_names.h"
#include "search/frontier_explanation.h"
#include "search/frontier_record.h"
#include "search/recorded_search.h"
#include "search/search_copy.h"
#include "search/search_methods.h"
#include "search/search_region.h"
#include "search/settings_comparison.h"

#include "support/drawn_terrain.h"
#include "support/generated_worlds.h"
#include "support/route_checks.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

namespace cost_search_test {
namespace {

// Dijkstra's algorithm over the cells the searches may enter, kept apart from the program's
// frontier search: its own queue, no tie rule, only the cheapest cost to the destination, or -1.
std::int64_t independentCheapestCost(const TMazeWorld& world)
{
    const SearchRegion region = SearchRegion::Of(world);
    const auto index = [&](std::int32_t x, std::int32_t y) {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(region.Height) + static_cast<std::size_t>(y);
    };
    std::vector<std::int64_t> best(static_cast<std::size_t>(region.Width) * static_cast<std::size_t>(region.Height),
                                   std::numeric_limits<std::int64_t>::max());
    using Item = std::tuple<std::int64_t, std::int32_t, std::int32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;
    const std::int32_t sx = world.StartX;
    const std::int32_t sy = world.StartY;
    if (sx == world.GoalX && sy == world.GoalY)
        return 0;
    queue.push({0, sx, sy});
    const int dx[] = {1, -1, 0, 0};
    const int dy[] = {0, 0, 1, -1};
    while (!queue.empty()) {
        const auto [cost, x, y] = queue.top();
        queue.pop();
        if (region.Contains(x, y) && cost > best[index(x, y)])
            continue;
        if (x == world.GoalX && y == world.GoalY)
            return cost;
        for (int d = 0; d < 4; ++d) {
            const std::int32_t nx = x + dx[d];
            const std::int32_t ny = y + dy[d];
            if (!region.Contains(nx, ny) || world.MazeGrid[nx][ny] != 0 || (nx == sx && ny == sy))
                continue;
            const std::int64_t next = cost + StepCost(world, nx, ny);
            if (next < best[index(nx, ny)]) {
                best[index(nx, ny)] = next;
                queue.push({next, nx, ny});
            }
        }
    }
    return -1;
}

struct CostCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::int32_t CheapestCost;   // -1: no route
    std::int32_t ShortestLength; // what breadth-first finds
};

// Small mazes where the fewest moves and the cheapest way part, and some where they do not.
const CostCase costCases[] = {
    {"WaterAcrossTheDirectWay", {"S5G", "111"}, 4, 2},
    {"DryDetourAroundAPond",
     {"S555G",
      "11111"},
     6, 4},
    {"SandCheaperThanWater",
     {"S555G",
      "1###1",
      "22222"},
     13, 4},
    {"MudTheOnlyWay", {"S33G"}, 7, 3},
    {"AllGrassIsTheShortestWay", {"S111", "1#1G"}, 4, 4},
    {"TiedCostsTwoWays",
     {"S21",
      "1#1",
      "12G"},
     5, 4},
    {"WalledOff", {"S#G"}, -1, -1},
    {"StartIsTheDestination", {"B"}, 0, 0},
    {"TheStartsOwnWaterIsNotCounted", {"W1G"}, 2, 2},
    {"CheapestIsTheLongWayRound",
     {"S5555G",
      "1####1",
      "111111"},
     9, 5},
};

class CheapestRoute : public testing::TestWithParam<CostCase> {};

TEST_P(CheapestRoute, UniformCostAndAStarCostWhatDijkstraFinds)
{
    const CostCase& c = GetParam();
    auto world = DrawnTerrainWorld(c.Rows);
    ASSERT_EQ(independentCheapestCost(*world), c.CheapestCost) << "the case's own figure is wrong";

    for (const SearchMethod method : {SearchMethod::UniformCost, SearchMethod::AStar}) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        FrontierRecord record;
        const MethodOutcome outcome = RunFrontierSearch(*world, method, &record);
        EXPECT_EQ(outcome.Found, c.CheapestCost >= 0);
        EXPECT_EQ(outcome.Cost, c.CheapestCost);
        if (outcome.Found) {
            ExpectWalkable(*world, outcome.Route);
            EXPECT_EQ(RouteCost(*world, outcome.Route), outcome.Cost) << "the cost is the route's own";
            EXPECT_EQ(outcome.Length + 1, static_cast<std::int32_t>(outcome.Route.size()));
            EXPECT_EQ(record.Events().back().Cost, outcome.Cost) << "the destination's event carries the cost";
        }
        EXPECT_EQ(record.Weighted(), HasTerrain(*world));
    }

    const MethodOutcome breadthFirst = RunFrontierSearch(*world, SearchMethod::BreadthFirst);
    EXPECT_EQ(breadthFirst.Length, c.ShortestLength) << "breadth-first counts moves alone";
    if (breadthFirst.Found) {
        EXPECT_EQ(breadthFirst.Cost, RouteCost(*world, breadthFirst.Route));
    }

    const SettingsComparison comparison = CompareSettings(*world);
    EXPECT_EQ(comparison.CheapestCost, c.CheapestCost);
    EXPECT_EQ(comparison.ShortestLength, c.ShortestLength);
    EXPECT_EQ(CompareSettings(*world, CompareMethods(*world)).CheapestCost, c.CheapestCost)
        << "the cheapest cost taken from the methods compared";
    for (const SettingsRun& run : comparison.Runs) {
        if (run.Found) {
            EXPECT_GE(run.Cost, c.CheapestCost);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Terrain, CheapestRoute, testing::ValuesIn(costCases),
                         [](const testing::TestParamInfo<CostCase>& param) { return std::string(param.param.Name); });

// Across the water band breadth-first takes the short wet way; uniform cost and A* the dry detour,
// A* looking at no more cells.
TEST(CostSearch, TheShortWetWayAgainstTheDryDetour)
{
    auto world = DrawnTerrainWorld({
        "1111111111",
        "S55555555G",
        "1111111111",
    });
    const MethodOutcome wide = RunFrontierSearch(*world, SearchMethod::BreadthFirst);
    const MethodOutcome cheap = RunFrontierSearch(*world, SearchMethod::UniformCost);
    const MethodOutcome aStar = RunFrontierSearch(*world, SearchMethod::AStar);
    EXPECT_EQ(wide.Length, 9);
    EXPECT_EQ(wide.Cost, 8 * 5 + 1);
    EXPECT_EQ(cheap.Length, 11);
    EXPECT_EQ(cheap.Cost, 11);
    EXPECT_EQ(aStar.Cost, 11);
    EXPECT_LT(aStar.Expanded, cheap.Expanded);
    // The dry way: no cell of the route but the start is water.
    for (std::size_t i = 1; i < cheap.Route.size(); ++i)
        EXPECT_NE(GroundAt(*world, cheap.Route[i].X, cheap.Route[i].Y), Ground::Water) << i;
}

// Where A* on terrain reaches a waiting cell more cheaply, the cell joins the list again with the
// lower cost and the caption says so; the uniform-cost search, whose list is in the order of cost,
// never does: a cell's cost is what its first way to the list cost.
TEST(CostSearch, OnlyAStarReachesAWaitingCellMoreCheaply)
{
    std::int32_t rejoins = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto world = GeneratedWorldWithPickedEnds({21, 14, seed, 20, 40}, seed * 31);
        SeededRandom grounds(seed);
        for (std::int32_t x = 0; x < world->GridWidth; ++x)
            for (std::int32_t y = 0; y < world->GridHeight; ++y)
                ASSERT_TRUE(SetGround(*world, x, y, AllGrounds[grounds.Below(AllGrounds.size())]));
        for (const SearchMethod method : {SearchMethod::AStar, SearchMethod::UniformCost}) {
            FrontierRecord record;
            RunFrontierSearch(*world, method, &record);
            const FrontierExplanation explanation(record);
            std::vector<std::pair<RoutePoint, std::int32_t>> waiting;
            for (std::size_t i = 0; i < record.Events().size(); ++i) {
                const FrontierRecord::Event& event = record.Events()[i];
                const auto before = std::find_if(waiting.begin(), waiting.end(),
                                                 [&](const auto& entry) { return entry.first == event.Cell; });
                if (event.Kind == FrontierRecord::EventKind::Expand) {
                    ASSERT_NE(before, waiting.end());
                    EXPECT_EQ(before->second, event.Cost) << "taken at the cost it last joined with";
                    waiting.erase(before);
                } else if (before != waiting.end()) {
                    EXPECT_EQ(method, SearchMethod::AStar);
                    EXPECT_LT(event.Cost, before->second);
                    EXPECT_EQ(explanation.Captions()[i].find(CellName(event.Cell)
                                                             + " joins the list again at a lower cost"),
                              0u)
                        << explanation.Captions()[i];
                    before->second = event.Cost;
                    ++rejoins;
                } else {
                    waiting.push_back({event.Cell, event.Cost});
                }
            }
        }
    }
    EXPECT_GT(rejoins, 0) << "no maze had a cell reached again";
}

// The steps window and the exercise record a search afresh on a copy of the maze: the copy weighs
// the steps as the maze does.
TEST(CostSearch, ARecordTakenOnACopyWeighsTheStepsAsTheMazeDoes)
{
    auto world = DrawnTerrainWorld({"S555G", "11111"});
    const SearchRecord::Setup setup{{0, 0}, {4, 0}, true, true};
    for (const SearchMethod method : {SearchMethod::UniformCost, SearchMethod::AStar, SearchMethod::BreadthFirst}) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        const FrontierRecord copied = RecordFrontierSearch(*world, method, setup);
        FrontierRecord own;
        RunFrontierSearch(*world, method, &own);
        EXPECT_EQ(copied.Events(), own.Events());
        EXPECT_TRUE(copied.Weighted());
    }
    const std::unique_ptr<TMazeWorld> copy = SearchCopy(*world);
    ASSERT_NE(copy, nullptr);
    for (std::int32_t x = 0; x < copy->GridWidth; ++x)
        for (std::int32_t y = 0; y < copy->GridHeight; ++y)
            EXPECT_EQ(StepCost(*copy, x, y), StepCost(*world, x, y)) << x << "," << y;
}

// On grass alone every method's figures are the ones it had before costs: the uniform-cost search
// is breadth-first there, with the same order of cells.
TEST(CostSearch, OnGrassUniformCostTakesTheCellsInBreadthFirstOrder)
{
    auto world = WalledWorld({{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}, {2, 4}, {3, 4}});
    world->StartX = 2, world->StartY = 0, world->GoalX = 3, world->GoalY = 4;
    FrontierRecord wide;
    FrontierRecord cheap;
    RunFrontierSearch(*world, SearchMethod::BreadthFirst, &wide);
    RunFrontierSearch(*world, SearchMethod::UniformCost, &cheap);
    const auto expanded = [](const FrontierRecord& record) {
        std::vector<RoutePoint> cells;
        for (const FrontierRecord::Event& event : record.Events())
            if (event.Kind == FrontierRecord::EventKind::Expand)
                cells.push_back(event.Cell);
        return cells;
    };
    EXPECT_EQ(expanded(cheap), expanded(wide));
    EXPECT_EQ(cheap.Route(), wide.Route());
    EXPECT_FALSE(cheap.Weighted());
}

// What the explanation says on costs: the uniform-cost search words every step by its cost, A* on
// terrain by its cost so far, breadth-first by its steps and says in its first line that it passes
// the costs by; the route's caption gives its cost.
TEST(CostSearch, TheCaptionsSayCostsWhereTheMethodOrdersByThem)
{
    auto world = DrawnTerrainWorld({"S5G", "111"});
    const auto explained = [&](SearchMethod method) {
        FrontierRecord record;
        RunFrontierSearch(*world, method, &record);
        return FrontierExplanation(record);
    };
    const FrontierExplanation cheap = explained(SearchMethod::UniformCost);
    EXPECT_EQ(cheap.Captions()[1], "Took 0,0 off the list: the only cell on it, cost 0 from the start.");
    EXPECT_EQ(cheap.Captions()[2], "1,0 joins the list, reached from 0,0: cost 5 from the start.");
    EXPECT_EQ(cheap.Captions()[3], "0,1 joins the list, reached from 0,0: cost 1 from the start.");
    EXPECT_EQ(cheap.Captions()[4], "Took 0,1 off the list: the lowest cost from the start, 1.");
    EXPECT_EQ(cheap.Captions().back(),
              "The route has 4 moves, back from the destination through the cells each was reached from. "
              "Its cost is 4.");
    EXPECT_EQ(cheap.DescribeWaiting({{2, 0}, 2, 0.0, 3}), "2,0: cost 3");
    EXPECT_NE(cheap.Pseudocode()[2].find("of cells with equal costs, the one that joined the list first"),
              std::string::npos);

    const FrontierExplanation aStar = explained(SearchMethod::AStar);
    EXPECT_EQ(aStar.Captions()[2], "1,0 joins the list, reached from 0,0: cost 5 so far + 1 to go = 6.");
    EXPECT_NE(aStar.Pseudocode()[0].find("never more than the cost left"), std::string::npos);
    EXPECT_EQ(aStar.DescribeWaiting({{1, 0}, 1, 1.0, 5}), "1,0: 5 + 1 = 6");

    const FrontierExplanation wide = explained(SearchMethod::BreadthFirst);
    EXPECT_EQ(wide.Captions()[2], "1,0 joins the queue, reached from 0,0: 1 step from the start.");
    EXPECT_NE(wide.Pseudocode()[0].find("ignores what the ground costs"), std::string::npos);
    EXPECT_NE(wide.Captions().back().find("Its cost is 6."), std::string::npos) << "through the water";

    const FrontierExplanation greedy = explained(SearchMethod::GreedyBestFirst);
    EXPECT_NE(greedy.Pseudocode()[0].find("ignores what the ground costs"), std::string::npos);
}

// The same on grass: no method's lines speak of the ground, and A* keeps its steps.
TEST(CostSearch, OnGrassTheLinesAndCaptionsStayAsTheyWere)
{
    auto world = DrawnTerrainWorld({"S1G", "111"});
    for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        FrontierRecord record;
        RunFrontierSearch(*world, method, &record);
        const FrontierExplanation explanation(record);
        EXPECT_EQ(explanation.Pseudocode(), FrontierPseudocode(method));
        for (const std::string& caption : explanation.Captions())
            EXPECT_EQ(caption.find("cost"), std::string::npos) << caption;
    }
}

// Generated mazes with seeded terrain: whatever the maze, the uniform-cost search and A* cost what
// Dijkstra finds, A* expands no more cells than uniform cost, breadth-first's route is never longer
// and greedy best-first's never cheaper.
TEST(CostSearch, OnGeneratedLessonsTheMethodsKeepTheirPromises)
{
    std::int32_t withRoute = 0;
    for (std::uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const MazeRecipe recipe{21, 14, seed, static_cast<std::int32_t>(seed % 31),
                                static_cast<std::int32_t>((seed * 7) % 101)};
        auto world = GeneratedWorldWithPickedEnds(recipe, seed * 977);
        SeededRandom grounds(seed ^ 0x5eedu);
        for (std::int32_t x = 0; x < world->GridWidth; ++x)
            for (std::int32_t y = 0; y < world->GridHeight; ++y)
                ASSERT_TRUE(SetGround(*world, x, y, AllGrounds[grounds.Below(AllGrounds.size())]));

        const std::int64_t cheapest = independentCheapestCost(*world);
        const MethodOutcome cheap = RunFrontierSearch(*world, SearchMethod::UniformCost);
        const MethodOutcome aStar = RunFrontierSearch(*world, SearchMethod::AStar);
        const MethodOutcome wide = RunFrontierSearch(*world, SearchMethod::BreadthFirst);
        const MethodOutcome greedy = RunFrontierSearch(*world, SearchMethod::GreedyBestFirst);
        EXPECT_EQ(cheap.Cost, cheapest);
        EXPECT_EQ(aStar.Cost, cheapest);
        EXPECT_LE(aStar.Expanded, cheap.Expanded);
        if (cheapest < 0)
            continue;
        ++withRoute;
        EXPECT_EQ(RouteCost(*world, cheap.Route), cheapest);
        EXPECT_EQ(RouteCost(*world, aStar.Route), cheapest);
        ExpectWalkable(*world, aStar.Route);
        EXPECT_LE(wide.Length, cheap.Length);
        EXPECT_LE(wide.Length, aStar.Length);
        EXPECT_GE(greedy.Cost, cheapest);
        EXPECT_GE(wide.Cost, cheapest);
        EXPECT_EQ(greedy.Cost, RouteCost(*world, greedy.Route));
    }
    EXPECT_GT(withRoute, 60) << "too few of the mazes had a route to compare";
}

} // namespace
} // namespace cost_search_test
