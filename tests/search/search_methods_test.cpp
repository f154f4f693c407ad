#include "maze/maze_generator.h"
#include "search/path_search.h"
#include "search/search_methods.h"
#include "search/search_record.h"
#include "search/shortest_route.h"
#include "support/case_name.h"
#include "support/generated_worlds.h"
#include "support/route_checks.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Kind = FrontierRecord::EventKind;

RoutePoints pointsOf(const CellRoute& cells)
{
    RoutePoints points;
    for (const auto& [x, y] : cells)
        points.push_back({x, y});
    return points;
}

RoutePoints expandedCells(const FrontierRecord& record)
{
    RoutePoints cells;
    for (const FrontierRecord::Event& event : record.Events())
        if (event.Kind == Kind::Expand)
            cells.push_back(event.Cell);
    return cells;
}

TEST(SearchMethods, NamesAndKeys)
{
    const std::pair<SearchMethod, std::pair<const char*, const char*>> expected[] = {
        {SearchMethod::DepthFirst, {"Depth-first with backtracking", "dfs"}},
        {SearchMethod::BreadthFirst, {"Breadth-first", "bfs"}},
        {SearchMethod::GreedyBestFirst, {"Greedy best-first", "greedy"}},
        {SearchMethod::AStar, {"A*", "astar"}},
    };
    for (const auto& [method, texts] : expected) {
        EXPECT_EQ(MethodName(method), texts.first);
        EXPECT_EQ(MethodKey(method), texts.second);
        EXPECT_EQ(MethodFromKey(texts.second), method);
    }
    for (const char* key : {"", "DFS", "a*", "astar ", "best"})
        EXPECT_EQ(MethodFromKey(key), std::nullopt) << key;
}

// Small mazes walled everywhere but their open cells, each method's order of expansion worked
// out by hand from its rules: the list's order, the moves tried left, up, right, down, a tie to
// the cell that joined the list first, the search ending when the destination is taken.
struct OrderCase {
    const char* name;
    std::vector<Cell> open;
    Cell start, goal;
    SearchMethod method;
    CellRoute expanded;
    CellRoute route; // empty: none
    std::int32_t mostWaiting;
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.name; }

// A 3 x 3 square: every cell but the middle row and column ties with another.
const std::vector<Cell> square{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};

// Two ways round from (2,0) to (3,4), both 7 moves:
//   .S.
//   .#.
//   ...
//   #.#
//   #.G      (columns 1 to 3, rows 0 to 4)
// A* goes down the right first (its cells estimate lower) and reaches (1,2) from (2,2) in 5
// steps, then from (1,1) in 3 while (1,2) still waits.
const std::vector<Cell> twoWays{{1, 0}, {2, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2},
                                {2, 2}, {3, 2}, {2, 3}, {2, 4}, {3, 4}};

// A cross with arms of two cells left and right and one up and down; the destination (9,3) is
// a wall.
const std::vector<Cell> cross{{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {3, 2}, {3, 4}};

// A corridor across the right edge of the region (column 20 is its last).
const std::vector<Cell> acrossTheEdge{{19, 3}, {20, 3}, {21, 3}, {22, 3}};

class ExpansionOrder : public testing::TestWithParam<OrderCase> {};

TEST_P(ExpansionOrder, IsTheOneTheRulesGive)
{
    const OrderCase& c = GetParam();
    auto world = WalledWorld(c.open);
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;

    FrontierRecord record;
    const MethodOutcome outcome = RunFrontierSearch(*world, c.method, &record);

    EXPECT_EQ(expandedCells(record), pointsOf(c.expanded));
    EXPECT_EQ(outcome.Route, pointsOf(c.route));
    EXPECT_EQ(outcome.Found, !c.route.empty());
    EXPECT_EQ(outcome.Length, static_cast<std::int32_t>(c.route.size()) - 1);
    EXPECT_EQ(outcome.Expanded, static_cast<std::int32_t>(c.expanded.size()));
    EXPECT_EQ(outcome.MostWaiting, c.mostWaiting);

    // The record tells the same story, and the search without one is the same search.
    EXPECT_EQ(record.Method(), c.method);
    EXPECT_EQ(record.Start(), (RoutePoint{c.start.first, c.start.second}));
    EXPECT_EQ(record.Goal(), (RoutePoint{c.goal.first, c.goal.second}));
    EXPECT_EQ(record.Route(), outcome.Route);
    EXPECT_EQ(record.Expanded(), outcome.Expanded);
    EXPECT_EQ(record.MostWaiting(), outcome.MostWaiting);
    const MethodOutcome bare = RunFrontierSearch(*world, c.method);
    EXPECT_EQ(bare.Route, outcome.Route);
    EXPECT_EQ(bare.Expanded, outcome.Expanded);
    EXPECT_EQ(bare.MostWaiting, outcome.MostWaiting);
}

constexpr SearchMethod Bfs = SearchMethod::BreadthFirst;
constexpr SearchMethod Greedy = SearchMethod::GreedyBestFirst;
constexpr SearchMethod AStar = SearchMethod::AStar;

INSTANTIATE_TEST_SUITE_P(
    Mazes, ExpansionOrder,
    testing::Values(
        OrderCase{"SquareBreadthFirst", square, {2, 2}, {3, 3}, Bfs,
                  {{2, 2}, {1, 2}, {2, 1}, {3, 2}, {2, 3}, {1, 1}, {1, 3}, {3, 1}, {3, 3}},
                  {{2, 2}, {3, 2}, {3, 3}}, 5},
        // (3,2) and (2,3) are both one from the destination: (3,2) joined first.
        OrderCase{"SquareGreedy", square, {2, 2}, {3, 3}, Greedy,
                  {{2, 2}, {3, 2}, {3, 3}}, {{2, 2}, {3, 2}, {3, 3}}, 5},
        // (2,3) ties with the destination at 2 + 0 and joined before it.
        OrderCase{"SquareAStar", square, {2, 2}, {3, 3}, AStar,
                  {{2, 2}, {3, 2}, {2, 3}, {3, 3}}, {{2, 2}, {3, 2}, {3, 3}}, 5},
        OrderCase{"TwoWaysBreadthFirst", twoWays, {2, 0}, {3, 4}, Bfs,
                  {{2, 0}, {1, 0}, {3, 0}, {1, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}},
                  {{2, 0}, {1, 0}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}}, 2},
        OrderCase{"TwoWaysGreedy", twoWays, {2, 0}, {3, 4}, Greedy,
                  {{2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}},
                  {{2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}}, 3},
        OrderCase{"TwoWaysAStar", twoWays, {2, 0}, {3, 4}, AStar,
                  {{2, 0}, {3, 0}, {3, 1}, {3, 2}, {1, 0}, {2, 2}, {1, 1}, {2, 3}, {1, 2}, {2, 4}, {3, 4}},
                  {{2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {3, 4}}, 3},
        OrderCase{"StartIsTheDestinationBreadthFirst", square, {2, 2}, {2, 2}, Bfs, {{2, 2}}, {{2, 2}}, 1},
        OrderCase{"StartIsTheDestinationGreedy", square, {2, 2}, {2, 2}, Greedy, {{2, 2}}, {{2, 2}}, 1},
        OrderCase{"StartIsTheDestinationAStar", square, {2, 2}, {2, 2}, AStar, {{2, 2}}, {{2, 2}}, 1},
        OrderCase{"NoRouteBreadthFirst", cross, {3, 3}, {9, 3}, Bfs,
                  {{3, 3}, {2, 3}, {3, 2}, {4, 3}, {3, 4}, {1, 3}, {5, 3}}, {}, 4},
        OrderCase{"NoRouteGreedy", cross, {3, 3}, {9, 3}, Greedy,
                  {{3, 3}, {4, 3}, {5, 3}, {3, 2}, {3, 4}, {2, 3}, {1, 3}}, {}, 4},
        OrderCase{"NoRouteAStar", cross, {3, 3}, {9, 3}, AStar,
                  {{3, 3}, {4, 3}, {5, 3}, {2, 3}, {3, 2}, {3, 4}, {1, 3}}, {}, 4},
        OrderCase{"DestinationOutsideTheRegionBreadthFirst", acrossTheEdge, {19, 3}, {21, 3}, Bfs,
                  {{19, 3}, {20, 3}}, {}, 1},
        OrderCase{"DestinationOutsideTheRegionGreedy", acrossTheEdge, {19, 3}, {21, 3}, Greedy,
                  {{19, 3}, {20, 3}}, {}, 1},
        OrderCase{"DestinationOutsideTheRegionAStar", acrossTheEdge, {19, 3}, {21, 3}, AStar,
                  {{19, 3}, {20, 3}}, {}, 1},
        // The start may lie just outside, as for the depth-first search.
        OrderCase{"StartOutsideTheRegionAStar", acrossTheEdge, {21, 3}, {19, 3}, AStar,
                  {{21, 3}, {20, 3}, {19, 3}}, {{21, 3}, {20, 3}, {19, 3}}, 1}),
    CaseName());

// Every event of A* on the two ways round, with where each cell came from and its steps and
// estimate: (1,2) joins from (2,2) with 5 steps, then again from (1,1) with 3, and is expanded
// once, with 3.
TEST(FrontierRecord, AStarOpensAWaitingCellAgainWhenItIsReachedByFewerSteps)
{
    auto world = WalledWorld(twoWays);
    world->StartX = 2; world->StartY = 0;
    world->GoalX = 3; world->GoalY = 4;
    FrontierRecord record;
    RunFrontierSearch(*world, SearchMethod::AStar, &record);

    using E = FrontierRecord::Event;
    const std::vector<E> expected{
        {Kind::Open, {2, 0}, {2, 0}, 0, 5},   {Kind::Expand, {2, 0}, {2, 0}, 0, 5},
        {Kind::Open, {1, 0}, {2, 0}, 1, 6},   {Kind::Open, {3, 0}, {2, 0}, 1, 4},
        {Kind::Expand, {3, 0}, {2, 0}, 1, 4}, {Kind::Open, {3, 1}, {3, 0}, 2, 3},
        {Kind::Expand, {3, 1}, {3, 0}, 2, 3}, {Kind::Open, {3, 2}, {3, 1}, 3, 2},
        {Kind::Expand, {3, 2}, {3, 1}, 3, 2}, {Kind::Open, {2, 2}, {3, 2}, 4, 3},
        {Kind::Expand, {1, 0}, {2, 0}, 1, 6}, {Kind::Open, {1, 1}, {1, 0}, 2, 5},
        {Kind::Expand, {2, 2}, {3, 2}, 4, 3}, {Kind::Open, {1, 2}, {2, 2}, 5, 4},
        {Kind::Open, {2, 3}, {2, 2}, 5, 2},   {Kind::Expand, {1, 1}, {1, 0}, 2, 5},
        {Kind::Open, {1, 2}, {1, 1}, 3, 4},   {Kind::Expand, {2, 3}, {2, 2}, 5, 2},
        {Kind::Open, {2, 4}, {2, 3}, 6, 1},   {Kind::Expand, {1, 2}, {1, 1}, 3, 4},
        {Kind::Expand, {2, 4}, {2, 3}, 6, 1}, {Kind::Open, {3, 4}, {2, 4}, 7, 0},
        {Kind::Expand, {3, 4}, {2, 4}, 7, 0},
    };
    std::vector<E> onGrass = expected;
    for (E& event : onGrass)
        event.Cost = event.Steps; // every step into grass costs 1
    EXPECT_EQ(record.Events(), onGrass);
    EXPECT_EQ(record.Expanded(), 11);
    EXPECT_EQ(record.MostWaiting(), 3) << "(1,2) opened again is still one cell waiting";
}

// What each list orders by, as the record shows it on the start: nothing for breadth-first, the
// straight-line distance for greedy best-first, the Manhattan distance for A*.
TEST(FrontierRecord, EachMethodEstimatesTheMovesLeftItsOwnWay)
{
    auto world = EmptyWorldFrom({2, 2}, {5, 6});
    const std::pair<SearchMethod, double> expected[] = {
        {SearchMethod::BreadthFirst, 0.0}, {SearchMethod::GreedyBestFirst, 5.0}, {SearchMethod::AStar, 7.0}};
    for (const auto& [method, estimate] : expected) {
        FrontierRecord record;
        RunFrontierSearch(*world, method, &record);
        ASSERT_FALSE(record.Events().empty());
        EXPECT_EQ(record.Events().front().Estimate, estimate) << MethodKey(method);
        EXPECT_EQ(record.Events().back().Estimate, 0.0) << MethodKey(method);
    }
}

// One record serves search after search: each begins afresh.
TEST(FrontierRecord, ASearchClearsTheRecordItIsHanded)
{
    auto world = WalledWorld(twoWays);
    world->StartX = 2; world->StartY = 0;
    world->GoalX = 3; world->GoalY = 4;
    FrontierRecord fresh;
    RunFrontierSearch(*world, SearchMethod::BreadthFirst, &fresh);

    FrontierRecord reused;
    auto open = EmptyWorldFrom({0, 0}, {20, 13});
    RunFrontierSearch(*open, SearchMethod::AStar, &reused);
    RunFrontierSearch(*world, SearchMethod::BreadthFirst, &reused);

    EXPECT_EQ(reused.Method(), SearchMethod::BreadthFirst);
    EXPECT_EQ(reused.Events(), fresh.Events());
    EXPECT_EQ(reused.Route(), fresh.Route());
    EXPECT_EQ(reused.Expanded(), fresh.Expanded());
    EXPECT_EQ(reused.MostWaiting(), fresh.MostWaiting());
}

// What the record's events say by themselves: each cell expanded once, and the most cells
// waiting at once (a cell opened again while it waits counts once). Also counts the cells opened
// again.
struct Replayed {
    std::int32_t Expanded = 0;
    std::int32_t MostWaiting = 0;
    std::int32_t OpenedAgain = 0;
};

Replayed replay(const FrontierRecord& record)
{
    Replayed replayed;
    std::vector<RoutePoint> waiting;
    std::vector<RoutePoint> expanded;
    for (const FrontierRecord::Event& event : record.Events()) {
        const auto at = std::find(waiting.begin(), waiting.end(), event.Cell);
        if (event.Kind == Kind::Open) {
            EXPECT_EQ(std::count(expanded.begin(), expanded.end(), event.Cell), 0);
            if (at == waiting.end())
                waiting.push_back(event.Cell);
            else
                ++replayed.OpenedAgain;
        } else {
            EXPECT_NE(at, waiting.end()) << "expanded without waiting";
            if (at != waiting.end())
                waiting.erase(at);
            expanded.push_back(event.Cell);
            ++replayed.Expanded;
        }
        replayed.MostWaiting = std::max(replayed.MostWaiting, static_cast<std::int32_t>(waiting.size()));
    }
    return replayed;
}

// Generated mazes with loops and open spaces, so that routes differ, and a start and a
// destination drawn among their open cells.
TEST(SearchMethods, OnRandomMazesBreadthFirstAndAStarFindAShortestRoute)
{
    int greedyLonger = 0;
    int aStarSaved = 0;
    int openedAgain = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const MazeRecipe recipe{21, 14, seed, static_cast<std::int32_t>(5 + seed % 26),
                                static_cast<std::int32_t>(10 + (seed * 7) % 40)};
        const auto world = GeneratedWorldWithPickedEnds(recipe, seed * 7919);
        const RoutePoint start = StartOf(*world);
        const RoutePoint goal = GoalOf(*world);

        const std::int32_t shortest = static_cast<std::int32_t>(FindShortestRoute(*world).size()) - 1;
        const MethodOutcome bfs = RunFrontierSearch(*world, SearchMethod::BreadthFirst);
        const MethodOutcome greedy = RunFrontierSearch(*world, SearchMethod::GreedyBestFirst);
        const MethodOutcome aStar = RunFrontierSearch(*world, SearchMethod::AStar);

        EXPECT_EQ(bfs.Length, shortest);
        EXPECT_EQ(aStar.Length, shortest);
        EXPECT_LE(aStar.Expanded, bfs.Expanded);
        EXPECT_EQ(greedy.Found, shortest >= 0);
        for (const MethodOutcome* outcome : {&bfs, &greedy, &aStar}) {
            EXPECT_EQ(static_cast<std::int32_t>(outcome->Route.size()) - 1, outcome->Length);
            if (outcome->Found) {
                EXPECT_EQ(outcome->Route.front(), start);
                EXPECT_EQ(outcome->Route.back(), goal);
                ExpectWalkable(*world, outcome->Route);
            }
        }
        for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
            FrontierRecord record;
            const MethodOutcome recorded = RunFrontierSearch(*world, method, &record);
            const Replayed replayed = replay(record);
            EXPECT_EQ(record.Expanded(), replayed.Expanded);
            EXPECT_EQ(record.MostWaiting(), replayed.MostWaiting);
            EXPECT_EQ(recorded.Expanded, replayed.Expanded);
            EXPECT_EQ(recorded.MostWaiting, replayed.MostWaiting);
            EXPECT_EQ(recorded.Route, record.Route());
            openedAgain += replayed.OpenedAgain;
        }
        greedyLonger += greedy.Length > shortest;
        aStarSaved += aStar.Expanded < bfs.Expanded;
    }
    // The mazes are varied enough to tell the methods apart.
    EXPECT_GT(greedyLonger, 10);
    EXPECT_GT(aStarSaved, 100);
    EXPECT_GT(openedAgain, 10);
}

// The world's fields a search leaves for the window: the route and the runner.
void expectSameWorldAfterSearch(const TMazeWorld& a, const TMazeWorld& b)
{
    EXPECT_EQ(a.PathFound, b.PathFound);
    EXPECT_EQ(a.RouteBufferFull, b.RouteBufferFull);
    ASSERT_EQ(a.PathLength, b.PathLength);
    EXPECT_EQ(RouteOf(a), RouteOf(b));
    EXPECT_EQ(a.PathIndex, b.PathIndex);
    EXPECT_EQ(a.RunnerX, b.RunnerX);
    EXPECT_EQ(a.RunnerY, b.RunnerY);
    EXPECT_EQ(a.RunnerDX, b.RunnerDX);
    EXPECT_EQ(a.RunnerDY, b.RunnerDY);
    EXPECT_EQ(a.TargetX, b.TargetX);
    EXPECT_EQ(a.TargetY, b.TargetY);
    EXPECT_EQ(a.RunnerArrived, b.RunnerArrived);
}

// Route, runner and message as a search of some other route left them.
void dirty(TMazeWorld& world)
{
    world.PathFound = true;
    world.RouteBufferFull = true;
    world.PathLength = 5;
    for (std::int32_t i = 0; i < 8; ++i)
        world.PathX[i] = world.PathY[i] = 99;
    world.PathIndex = 4;
    world.RunnerX = world.RunnerY = 333;
    world.RunnerDX = world.RunnerDY = -4;
    world.TargetX = world.TargetY = 7;
    world.RunnerArrived = 1;
}

// Where there is one route only, every method finds it, and FindPathWith leaves the world as the
// depth-first search does, with the same message.
TEST(FindPathWith, LeavesTheWorldAsTheDepthFirstSearchDoesForTheSameRoute)
{
    // A corridor with turns, from (1,1) right to (4,1), down to (4,3) and left to (1,3), and a
    // dead end at (5,1).
    const std::vector<Cell> corridor{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {4, 2},
                                     {4, 3}, {3, 3}, {2, 3}, {1, 3}};
    struct Case { const char* name; Cell start, goal; };
    const Case cases[] = {
        {"route", {1, 1}, {2, 3}},
        {"start is the destination", {4, 2}, {4, 2}},
        {"one move", {4, 3}, {4, 2}},
        {"no route", {1, 1}, {6, 6}},
    };
    for (const Case& c : cases) {
        for (const SearchMethod method : AllSearchMethods) {
            SCOPED_TRACE(std::string(c.name) + ", " + std::string(MethodKey(method)));
            auto byDepthFirst = WalledWorld(corridor);
            auto byMethod = WalledWorld(corridor);
            for (TMazeWorld* world : {byDepthFirst.get(), byMethod.get()}) {
                std::tie(world->StartX, world->StartY) = c.start;
                std::tie(world->GoalX, world->GoalY) = c.goal;
                dirty(*world);
            }
            const FindPathOutcome expected = FindPath(*byDepthFirst);
            FrontierRecord record;
            const FindPathOutcome outcome = FindPathWith(*byMethod, method, &record);
            EXPECT_EQ(outcome.Message, expected.Message);
            EXPECT_EQ(outcome.MustTerminate, expected.MustTerminate);
            expectSameWorldAfterSearch(*byMethod, *byDepthFirst);
            if (method == SearchMethod::DepthFirst)
                EXPECT_TRUE(record.Events().empty()) << "no frontier record for the depth-first search";
            else
                EXPECT_EQ(record.Route(), byMethod->PathFound ? pointsOf(RouteOf(*byMethod)) : RoutePoints{});
        }
    }
}

// The depth-first search by FindPathWith is FindPath, settings and all.
TEST(FindPathWith, DepthFirstIsFindPath)
{
    for (const bool apriori : {false, true}) {
        auto alone = EmptyWorldFrom({2, 2}, {4, 4});
        auto with = EmptyWorldFrom({2, 2}, {4, 4});
        alone->UseApriori = with->UseApriori = apriori;
        const FindPathOutcome expected = FindPath(*alone);
        const FindPathOutcome outcome = FindPathWith(*with, SearchMethod::DepthFirst);
        EXPECT_EQ(outcome.Message, expected.Message);
        expectSameWorldAfterSearch(*with, *alone);
    }
}

// On one long row, searched whole: the route of 16,383 points is the longest the depth-first
// search stores, one more point ends the program. Every method agrees with it on both.
TEST(FindPathWith, ARouteLongerThanTheBuffersEndsTheProgramAsTheDepthFirstSearchDoes)
{
    const auto row = [] {
        auto world = EmptyWorld(RouteCapacity + 1, 1);
        world->MaxCellX = RouteCapacity;
        world->MaxCellY = 0;
        return world;
    };
    for (const std::int32_t goal : {RouteCapacity - 2, RouteCapacity - 1}) {
        auto byDepthFirst = row();
        byDepthFirst->GoalX = goal;
        const FindPathOutcome expected = FindPath(*byDepthFirst);
        EXPECT_EQ(expected.MustTerminate, goal == RouteCapacity - 1);
        for (const SearchMethod method :
             {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
            SCOPED_TRACE("destination " + std::to_string(goal) + ", " + std::string(MethodKey(method)));
            auto byMethod = row();
            byMethod->GoalX = goal;
            const FindPathOutcome outcome = FindPathWith(*byMethod, method);
            EXPECT_EQ(outcome.Message, expected.Message);
            EXPECT_EQ(outcome.MustTerminate, expected.MustTerminate);
            expectSameWorldAfterSearch(*byMethod, *byDepthFirst);
        }
    }
}

// Every row is the method's own search; the depth-first one with the world's settings, its
// cells entered and its deepest stack. The world compared is untouched.
TEST(CompareMethods, GivesEachMethodsOwnFiguresAndChangesNothing)
{
    for (const bool elimination : {false, true}) {
        SCOPED_TRACE("loop elimination " + std::to_string(elimination));
        auto world = EmptyWorldFrom({2, 2}, {4, 4});
        world->UseApriori = false;
        world->UseLoopElimination = elimination;
        dirty(*world);
        world->SearchGrid[5][5] = 42;
        auto before = EmptyWorld();
        dirty(*before);

        const MethodOutcomes rows = CompareMethods(*world);

        expectSameWorldAfterSearch(*world, *before);
        EXPECT_EQ(world->SearchGrid[5][5], 42);
        EXPECT_EQ(world->SearchGrid[2][2], 0) << "the world's own working grid was not searched";

        auto alone = EmptyWorldFrom({2, 2}, {4, 4});
        alone->UseApriori = false;
        alone->UseLoopElimination = elimination;
        SearchRecord record;
        FindPath(*alone, &record);
        EXPECT_TRUE(rows[0].Found);
        EXPECT_EQ(rows[0].Length, alone->PathLength);
        EXPECT_EQ(rows[0].Length, elimination ? 4 : 86);
        EXPECT_EQ(rows[0].Route, pointsOf(RouteOf(*alone)));
        EXPECT_EQ(rows[0].Expanded, record.CellsEntered());
        EXPECT_EQ(rows[0].MostWaiting, record.DeepestPoint() + 1);
        EXPECT_EQ(rows[0].Cost, rows[0].Length) << "on grass a route costs its moves";
        for (std::size_t i = 1; i < rows.size(); ++i) {
            const MethodOutcome own = RunFrontierSearch(*alone, AllSearchMethods[i]);
            EXPECT_EQ(rows[i].Route, own.Route) << i;
            EXPECT_EQ(rows[i].Length, 4) << i;
            EXPECT_EQ(rows[i].Cost, 4) << i;
            EXPECT_EQ(rows[i].Expanded, own.Expanded) << i;
            EXPECT_EQ(rows[i].MostWaiting, own.MostWaiting) << i;
        }
    }

    auto none = EmptyWorldFrom({2, 2}, {21, 5});
    for (const MethodOutcome& row : CompareMethods(*none)) {
        EXPECT_FALSE(row.Found);
        EXPECT_EQ(row.Length, -1);
        EXPECT_TRUE(row.Route.empty());
        EXPECT_EQ(row.Expanded, 21 * 14);
    }
}

} // namespace
