// The answer key's marks (the order of entry, the dead ends, the cells loop elimination cut out,
// the route and the table's steps) and the farthest two open cells a class set starts from.

#include "search/answer_key.h"
#include "maze/terrain.h"
#include "search/farthest_cells.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t TableSteps = 20;

SearchRecord::Setup setupOf(Cell start, Cell goal, bool distanceOrdering = false, bool loopElimination = false)
{
    return {{start.first, start.second}, {goal.first, goal.second}, distanceOrdering, loopElimination};
}

CellRoute cellsOf(const RoutePoints& points)
{
    CellRoute cells;
    for (const RoutePoint& point : points)
        cells.emplace_back(point.X, point.Y);
    return cells;
}

// Every cell of the search region that holds a mark, with the mark.
std::map<Cell, std::int32_t> ordersOf(const AnswerKey& key)
{
    std::map<Cell, std::int32_t> orders;
    for (std::int32_t x = 0; x <= 20; ++x)
        for (std::int32_t y = 0; y <= 13; ++y)
            if (key.OrderAt(x, y) != 0)
                orders[{x, y}] = key.OrderAt(x, y);
    return orders;
}

template <typename Marked>
std::vector<Cell> cellsWhere(Marked marked)
{
    std::vector<Cell> cells;
    for (std::int32_t x = 0; x <= 20; ++x)
        for (std::int32_t y = 0; y <= 13; ++y)
            if (marked(x, y))
                cells.emplace_back(x, y);
    return cells;
}

// A corridor (1,1)..(4,1); from (2,1) the fixed order tries left first, into the dead end (1,1).
const std::vector<Cell> Corridor{{1, 1}, {2, 1}, {3, 1}, {4, 1}};

TEST(AnswerKey, NumbersTheCellsInTheOrderTheDepthFirstSearchEnteredThemAndShadesItsDeadEnds)
{
    const auto world = WalledWorld(Corridor);
    const AnswerKey key(*world, SearchMethod::DepthFirst, setupOf({2, 1}, {4, 1}), TableSteps);

    EXPECT_TRUE(key.Found());
    EXPECT_EQ(ordersOf(key), (std::map<Cell, std::int32_t>{{{2, 1}, 1}, {{1, 1}, 2}, {{3, 1}, 3}, {{4, 1}, 4}}));
    EXPECT_EQ(key.Entered(), 4);
    EXPECT_EQ(cellsWhere([&](std::int32_t x, std::int32_t y) { return key.DeadEndAt(x, y); }), (std::vector<Cell>{{1, 1}}));
    EXPECT_EQ(cellsOf(key.Route()), (CellRoute{{2, 1}, {3, 1}, {4, 1}}));
    EXPECT_FALSE(key.AnyCutOut());
    EXPECT_EQ(key.Steps(), (std::vector<AnswerKeyStep>{{{2, 1}, true}, {{1, 1}, true}, {{1, 1}, false},
                                                       {{3, 1}, true}, {{4, 1}, true}}));
}

// The frontier searches number the cells in the order they take them from their list; a cell
// taken and off the route is shaded. Greedy best-first and A* head for the destination and never
// take the dead end; breadth-first takes it before the destination.
TEST(AnswerKey, NumbersTheCellsInTheOrderAFrontierSearchTookThem)
{
    struct Case {
        SearchMethod Method;
        std::vector<Cell> Taken; // in the order taken
        std::vector<Cell> DeadEnds;
    };
    const std::vector<Case> cases{
        {SearchMethod::GreedyBestFirst, {{2, 1}, {3, 1}, {4, 1}}, {}},
        {SearchMethod::AStar, {{2, 1}, {3, 1}, {4, 1}}, {}},
    };
    const auto world = WalledWorld(Corridor);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodKey(c.Method)));
        const AnswerKey key(*world, c.Method, setupOf({2, 1}, {4, 1}), TableSteps);
        std::map<Cell, std::int32_t> expected;
        std::vector<AnswerKeyStep> steps;
        for (std::size_t i = 0; i < c.Taken.size(); ++i) {
            expected[c.Taken[i]] = static_cast<std::int32_t>(i + 1);
            steps.push_back({{c.Taken[i].first, c.Taken[i].second}, true});
        }
        EXPECT_EQ(ordersOf(key), expected);
        EXPECT_EQ(key.Steps(), steps);
        EXPECT_EQ(cellsWhere([&](std::int32_t x, std::int32_t y) { return key.DeadEndAt(x, y); }), c.DeadEnds);
        EXPECT_EQ(cellsOf(key.Route()), (CellRoute{{2, 1}, {3, 1}, {4, 1}}));
        EXPECT_FALSE(key.AnyCutOut()) << "only loop elimination cuts cells out";
    }

    const AnswerKey breadthFirst(*world, SearchMethod::BreadthFirst, setupOf({2, 1}, {4, 1}), TableSteps);
    const std::map<Cell, std::int32_t> orders = ordersOf(breadthFirst);
    ASSERT_EQ(orders.size(), 4u) << "breadth-first takes every cell of the corridor";
    EXPECT_EQ(orders.at({2, 1}), 1);
    EXPECT_EQ(orders.at({4, 1}), 4) << "the destination is taken last";
    EXPECT_EQ(cellsWhere([&](std::int32_t x, std::int32_t y) { return breadthFirst.DeadEndAt(x, y); }),
              (std::vector<Cell>{{1, 1}}));
}

// A square of four cells: from (1,2) the fixed order goes up and round it, and (1,2) and (2,2)
// end up neighbours on the route; loop elimination cuts (1,1) and (2,1) out.
TEST(AnswerKey, HatchesTheCellsLoopEliminationCutOutOfTheRoute)
{
    const auto world = WalledWorld({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}});
    struct Case {
        bool LoopElimination;
        CellRoute Expected;
        std::vector<Cell> CutOut;
    };
    for (const Case& c : {Case{true, {{1, 2}, {2, 2}, {3, 2}}, {{1, 1}, {2, 1}}},
                          Case{false, {{1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}, {}}}) {
        SCOPED_TRACE(c.LoopElimination ? "with loop elimination" : "without loop elimination");
        const AnswerKey key(*world, SearchMethod::DepthFirst, setupOf({1, 2}, {3, 2}, false, c.LoopElimination),
                            TableSteps);
        EXPECT_EQ(cellsOf(key.Route()), c.Expected);
        EXPECT_EQ(cellsWhere([&](std::int32_t x, std::int32_t y) { return key.CutOutAt(x, y); }), c.CutOut);
        EXPECT_EQ(key.AnyCutOut(), !c.CutOut.empty());
        EXPECT_EQ(ordersOf(key).size(), 5u) << "the cells cut out keep their numbers";
        EXPECT_TRUE(cellsWhere([&](std::int32_t x, std::int32_t y) { return key.DeadEndAt(x, y); }).empty());
    }
}

// The key's cost is that of the route it shows, after loop elimination: a step into each cell
// after the start costs that cell's ground; the start's own does not count.
TEST(AnswerKey, CostsTheRouteItShows)
{
    const auto world = WalledWorld({{1, 1}, {2, 1}, {1, 2}, {2, 2}, {3, 2}});
    ASSERT_TRUE(SetGround(*world, 1, 2, Ground::Mud));   // the start
    ASSERT_TRUE(SetGround(*world, 1, 1, Ground::Water)); // on the loop only
    ASSERT_TRUE(SetGround(*world, 3, 2, Ground::Sand));  // the destination
    struct Case {
        const char* Name;
        SearchMethod Method;
        bool LoopElimination;
        std::int64_t Cost;
    };
    for (const Case& c : {Case{"the loop cut out", SearchMethod::DepthFirst, true, 1 + 2},
                          Case{"round the loop", SearchMethod::DepthFirst, false, 5 + 1 + 1 + 2},
                          Case{"breadth-first", SearchMethod::BreadthFirst, false, 1 + 2},
                          Case{"uniform cost", SearchMethod::UniformCost, false, 1 + 2}}) {
        SCOPED_TRACE(c.Name);
        const AnswerKey key(*world, c.Method, setupOf({1, 2}, {3, 2}, false, c.LoopElimination), TableSteps);
        EXPECT_EQ(key.Cost(), c.Cost);
    }
    const auto shut = WalledWorld(Corridor);
    ASSERT_TRUE(SetGround(*shut, 2, 1, Ground::Water));
    EXPECT_EQ(AnswerKey(*shut, SearchMethod::UniformCost, setupOf({1, 1}, {6, 1}), TableSteps).Cost(), 0)
        << "no route, no cost";
}

TEST(AnswerKey, KeepsOnlyTheStepsTheTableHasRowsFor)
{
    const auto world = WalledWorld(Corridor);
    for (const std::size_t rows : {std::size_t{0}, std::size_t{3}, std::size_t{5}, std::size_t{20}}) {
        SCOPED_TRACE(rows);
        const AnswerKey key(*world, SearchMethod::DepthFirst, setupOf({2, 1}, {4, 1}), rows);
        ASSERT_EQ(key.Steps().size(), std::min<std::size_t>(rows, 5));
        if (rows >= 3) {
            EXPECT_EQ(key.Steps()[2], (AnswerKeyStep{{1, 1}, false})) << "the third step backs out of the dead end";
        }
        EXPECT_EQ(key.Entered(), 4) << "the numbers count every cell, whatever the table shows";
    }
}

TEST(AnswerKey, SaysSoWhenThereIsNoRoute)
{
    const auto world = WalledWorld({{1, 1}, {2, 1}, {5, 1}});
    for (const SearchMethod method : AllSearchMethods) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        const AnswerKey key(*world, method, setupOf({1, 1}, {5, 1}), TableSteps);
        EXPECT_FALSE(key.Found());
        EXPECT_TRUE(key.Route().empty());
        EXPECT_EQ(key.OrderAt(1, 1), 1);
        EXPECT_EQ(key.OrderAt(5, 1), 0) << "the destination is never reached";
    }
}

// A start beyond the search region is entered, and counted, but has no cell of the key to mark;
// nor has any cell outside the grid or the region.
TEST(AnswerKey, MarksNothingOutsideTheSearchRegion)
{
    const auto world = WalledWorld({{21, 1}, {22, 1}, {20, 1}});
    const AnswerKey key(*world, SearchMethod::DepthFirst, setupOf({22, 1}, {20, 1}), TableSteps);
    EXPECT_EQ(key.Steps().front(), (AnswerKeyStep{{22, 1}, true}));
    EXPECT_GE(key.Entered(), 1);
    for (const Cell& cell : std::vector<Cell>{{22, 1}, {21, 1}, {-1, 0}, {0, -1}, {31, 31}, {40, 3}}) {
        EXPECT_EQ(key.OrderAt(cell.first, cell.second), 0) << cell.first << "," << cell.second;
        EXPECT_FALSE(key.DeadEndAt(cell.first, cell.second));
        EXPECT_FALSE(key.CutOutAt(cell.first, cell.second));
    }

    // A grid smaller than the region: the key covers the grid only.
    const auto small = EmptyWorld(3, 2);
    const AnswerKey smallKey(*small, SearchMethod::BreadthFirst, setupOf({0, 0}, {2, 1}), TableSteps);
    EXPECT_TRUE(smallKey.Found());
    EXPECT_EQ(smallKey.OrderAt(0, 0), 1);
    EXPECT_EQ(smallKey.OrderAt(3, 0), 0);
    EXPECT_EQ(smallKey.OrderAt(0, 2), 0);
}

TEST(FarthestOpenCells, AreTheEndsOfTheLongestWayFromTheFirstOpenCellsPart)
{
    struct Case {
        const char* What;
        std::vector<Cell> Open;
        std::optional<std::pair<Cell, Cell>> Ends;
    };
    std::vector<Cell> corridor;
    for (std::int32_t x = 2; x <= 8; ++x)
        corridor.emplace_back(x, 3);
    // A cross bar at (1,1)..(1,3) on a corridor along row 2: from (9,2) both (1,1) and (1,3) lie 9
    // moves away, and the sweep, trying up before down, reaches (1,1) first.
    std::vector<Cell> tee{{1, 1}, {1, 3}};
    for (std::int32_t x = 1; x <= 9; ++x)
        tee.emplace_back(x, 2);
    // A corridor running past the region's last column, 20: its cells beyond it do not count.
    std::vector<Cell> beyond;
    for (std::int32_t x = 15; x <= 25; ++x)
        beyond.emplace_back(x, 3);
    // The first open cell (by column, then row) stands alone: the long corridor is another part.
    std::vector<Cell> apart{{1, 1}};
    for (std::int32_t x = 5; x <= 15; ++x)
        apart.emplace_back(x, 5);
    const std::vector<Case> cases{
        {"no open cell", {}, std::nullopt},
        {"only open cells beyond the region", {{21, 1}, {22, 1}}, std::nullopt},
        {"one open cell", {{5, 5}}, std::pair{Cell{5, 5}, Cell{5, 5}}},
        {"a corridor", corridor, std::pair{Cell{8, 3}, Cell{2, 3}}},
        {"a tie", tee, std::pair{Cell{9, 2}, Cell{1, 1}}},
        {"a corridor leaving the region", beyond, std::pair{Cell{20, 3}, Cell{15, 3}}},
        {"two parts", apart, std::pair{Cell{1, 1}, Cell{1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto world = WalledWorld(c.Open);
        const auto ends = FarthestOpenCells(*world);
        ASSERT_EQ(ends.has_value(), c.Ends.has_value());
        if (ends) {
            EXPECT_EQ((std::pair{Cell{ends->first.X, ends->first.Y}, Cell{ends->second.X, ends->second.Y}}), *c.Ends);
        }
    }
}

// A cell of another code than 0 blocks the sweep as a wall does.
TEST(FarthestOpenCells, GoNoFurtherThanAPathwayGoes)
{
    std::vector<Cell> corridor;
    for (std::int32_t x = 1; x <= 9; ++x)
        corridor.emplace_back(x, 1);
    const auto world = WalledWorld(corridor);
    world->MazeGrid[6][1] = 2;
    const auto ends = FarthestOpenCells(*world);
    ASSERT_TRUE(ends.has_value());
    EXPECT_EQ((std::pair{Cell{ends->first.X, ends->first.Y}, Cell{ends->second.X, ends->second.Y}}),
              (std::pair{Cell{5, 1}, Cell{1, 1}}));
}

} // namespace
