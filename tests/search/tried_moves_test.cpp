// The fuller record of a search: the order of moves at each cell entered and every move refused,
// with the step it precedes.

#include "files/maze_text.h"
#include "search/path_search.h"
#include "search/search_record.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Step = SearchRecord::Step;
using Kind = SearchRecord::StepKind;

Step enter(std::int32_t x, std::int32_t y) { return {Kind::Enter, x, y}; }
Step back(std::int32_t x, std::int32_t y) { return {Kind::Back, x, y}; }

using Move = SearchRecord::Move;
using Order = SearchRecord::MoveOrder;
using Refused = SearchRecord::RefusedMove;
using Why = SearchRecord::Refusal;

constexpr Move L = Move::Left;
constexpr Move U = Move::Up;
constexpr Move R = Move::Right;
constexpr Move D = Move::Down;
constexpr Order LURD{L, U, R, D};

Refused wall(Move move) { return {move, Why::Blocked, 1}; }
Refused blockedBy(Move move, std::int32_t code) { return {move, Why::Blocked, code}; }
Refused entered(Move move) { return {move, Why::Entered, 0}; }
Refused outsideRegion(Move move) { return {move, Why::OutsideRegion, 0}; }
Refused outsideGrid(Move move) { return {move, Why::OutsideGrid, 0}; }

struct TriedCase {
    const char* name;
    std::unique_ptr<TMazeWorld> world;
    std::vector<Step> steps;
    // For each step, and one more for after the last: the moves refused just before it.
    std::vector<std::vector<Refused>> refusals;
    std::vector<std::optional<Order>> orders; // for each step
};

std::vector<TriedCase> triedCases()
{
    std::vector<TriedCase> cases;
    const auto from = [](std::unique_ptr<TMazeWorld> world, Cell start, Cell goal, bool apriori) {
        std::tie(world->StartX, world->StartY) = start;
        std::tie(world->GoalX, world->GoalY) = goal;
        world->UseApriori = apriori;
        world->UseLoopElimination = true;
        return world;
    };
    // Left leads into a dead end at the grid's edge: off the grid, walls, and the way back on the
    // path. Back at the start, up is a wall; at 2,1 left is the start, on the path.
    cases.push_back({"DeadEndAtTheEdge",
                     from(WalledWorld({{0, 1}, {1, 1}, {2, 1}, {3, 1}}), {1, 1}, {3, 1}, false),
                     {enter(1, 1), enter(0, 1), back(0, 1), enter(2, 1), enter(3, 1)},
                     {{}, {}, {outsideGrid(L), wall(U), entered(R), wall(D)}, {wall(U)},
                      {entered(L), wall(U)}, {}},
                     {LURD, LURD, std::nullopt, LURD, std::nullopt}});
    // Column 21 is open in the grid but beyond the columns searched.
    cases.push_back({"BeyondTheSearchedColumns",
                     from(WalledWorld({{20, 1}, {21, 1}, {20, 2}, {19, 2}}), {20, 1}, {19, 2}, false),
                     {enter(20, 1), enter(20, 2), enter(19, 2)},
                     {{}, {wall(L), wall(U), outsideRegion(R)}, {}, {}},
                     {LURD, LURD, std::nullopt}});
    // A cell of another value than a wall blocks the search too; the record keeps the value.
    {
        auto world = from(WalledWorld({{1, 1}, {2, 1}}), {1, 1}, {2, 1}, false);
        world->MazeGrid[0][1] = 7;
        cases.push_back({"AnotherCode", std::move(world), {enter(1, 1), enter(2, 1)},
                         {{}, {blockedBy(L, 7), wall(U)}, {}}, {LURD, std::nullopt}});
    }
    // A 3 x 3 grid inside the searched region: its edges end the search, not the region's. No
    // route: the start's last moves are refused after the last step.
    cases.push_back({"NoRouteInASmallGrid",
                     from(WalledWorld({{2, 2}, {1, 2}}, 3, 3), {2, 2}, {0, 0}, false),
                     {enter(2, 2), enter(1, 2), back(1, 2)},
                     {{}, {}, {wall(L), wall(U), entered(R), outsideGrid(D)},
                      {wall(U), outsideGrid(R), outsideGrid(D)}},
                     {LURD, LURD, std::nullopt}});
    // Nearest the destination first; at equal distance the later move of the table: at 2,3 down
    // before left, right before up; at 2,4 down before up.
    cases.push_back({"DistanceOrder", from(EmptyWorld(), {2, 2}, {1, 4}, true),
                     {enter(2, 2), enter(2, 3), enter(2, 4), enter(1, 4)},
                     {{}, {}, {}, {}, {}},
                     {Order{D, L, R, U}, Order{D, L, R, U}, Order{L, D, U, R}, std::nullopt}});
    // With the distance order the way back is often nearest: it is refused as on the path, and
    // the walls nearer the destination before it.
    cases.push_back({"DistanceOrderRefusesTheWayBack",
                     from(WalledWorld({{2, 1}, {2, 2}, {2, 3}, {1, 3}, {0, 3}, {0, 2}, {0, 1}}), {2, 1},
                          {0, 1}, true),
                     {enter(2, 1), enter(2, 2), enter(2, 3), enter(1, 3), enter(0, 3), enter(0, 2), enter(0, 1)},
                     {{}, {wall(L)}, {wall(L), entered(U)}, {entered(U)}, {wall(U)}, {}, {}, {}},
                     {Order{L, D, U, R}, Order{L, U, D, R}, Order{U, L, D, R}, Order{U, L, R, D},
                      Order{U, R, L, D}, Order{U, R, L, D}, std::nullopt}});
    return cases;
}

TEST(FullerRecord, KeepsTheOrderOfMovesAndEveryRefusalWithItsReason)
{
    for (TriedCase& c : triedCases()) {
        SCOPED_TRACE(c.name);
        SearchRecord record;
        record.KeepTriedMoves(true);
        FindPath(*c.world, &record);

        ASSERT_EQ(record.Steps(), c.steps);
        ASSERT_TRUE(record.HasTriedMoves());
        ASSERT_EQ(c.refusals.size(), c.steps.size() + 1);
        for (std::size_t i = 0; i <= c.steps.size(); ++i) {
            const auto refused = record.RefusalsBefore(i);
            EXPECT_EQ(std::vector<Refused>(refused.begin(), refused.end()), c.refusals[i])
                << "before step " << i;
        }
        for (std::size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(record.OrderAt(i), c.orders[i]) << "step " << i;
        EXPECT_FALSE(record.OrderAt(c.steps.size()).has_value());
        EXPECT_TRUE(record.RefusalsBefore(c.steps.size() + 1).empty());
    }
}

// Off, as it is at first, the record holds what it always held and nothing more; the flag
// outlives Clear, and a search with it off after one with it on leaves nothing behind.
TEST(FullerRecord, OffKeepsNothingMore)
{
    auto world = WalledWorld({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    world->UseApriori = false;
    world->StartX = 1; world->StartY = 1;
    world->GoalX = 3; world->GoalY = 1;

    SearchRecord plain;
    EXPECT_FALSE(plain.KeepsTriedMoves());
    FindPath(*world, &plain);
    SearchRecord fuller;
    fuller.KeepTriedMoves(true);
    fuller.Clear();
    EXPECT_TRUE(fuller.KeepsTriedMoves());
    FindPath(*world, &fuller);

    EXPECT_EQ(plain.Steps(), fuller.Steps());
    EXPECT_EQ(plain.FoundRoute(), fuller.FoundRoute());
    EXPECT_EQ(plain.RoutesAfterPasses(), fuller.RoutesAfterPasses());
    EXPECT_EQ(plain.SearchSetup(), fuller.SearchSetup());
    EXPECT_TRUE(fuller.HasTriedMoves());

    fuller.KeepTriedMoves(false);
    FindPath(*world, &fuller);
    for (const SearchRecord* record : {&plain, &fuller}) {
        EXPECT_FALSE(record->HasTriedMoves());
        for (std::size_t i = 0; i <= record->Steps().size(); ++i) {
            EXPECT_FALSE(record->OrderAt(i).has_value());
            EXPECT_TRUE(record->RefusalsBefore(i).empty());
        }
    }
}

TEST(FullerRecord, KeepsTheSetupOfTheSearch)
{
    auto world = EmptyWorldFrom({2, 3}, {5, 7});
    world->UseApriori = false;
    world->UseLoopElimination = true;
    SearchRecord record;
    FindPath(*world, &record);
    EXPECT_EQ(record.SearchSetup(), (SearchRecord::Setup{{2, 3}, {5, 7}, false, true}));
    world->UseApriori = true;
    world->UseLoopElimination = false;
    FindPath(*world, &record);
    EXPECT_EQ(record.SearchSetup(), (SearchRecord::Setup{{2, 3}, {5, 7}, true, false}));
}

// On a real maze under every setting: the fuller record changes no result, and replayed as the
// search's stack it accounts for every move tried at every cell: in the order kept for the cell,
// each either refused for a reason the maze bears out, or taken; nothing tried twice.
TEST(FullerRecord, AccountsForEveryMoveTriedOnTheLabyrinth)
{
    std::ifstream file(VANTRELL_EXAMPLES_DIR "/labyrinth.txt", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::int32_t stepX[4] = {-1, 0, 1, 0};
    const std::int32_t stepY[4] = {0, -1, 0, 1};
    for (const bool apriori : {false, true}) {
        for (const bool elimination : {false, true}) {
            SCOPED_TRACE("apriori " + std::to_string(apriori) + ", elimination "
                         + std::to_string(elimination));
            const auto prepare = [&] {
                auto world = std::make_unique<TMazeWorld>();
                EXPECT_EQ(ReadMazeText(*world, text).Status, MazeReadStatus::Read);
                world->StartX = 12; world->StartY = 10;
                world->GoalX = 16; world->GoalY = 12;
                world->UseApriori = apriori;
                world->UseLoopElimination = elimination;
                return world;
            };
            auto plainWorld = prepare();
            auto fullerWorld = prepare();
            SearchRecord plain;
            SearchRecord fuller;
            fuller.KeepTriedMoves(true);
            const FindPathOutcome plainOutcome = FindPath(*plainWorld, &plain);
            const FindPathOutcome fullerOutcome = FindPath(*fullerWorld, &fuller);
            EXPECT_EQ(fullerOutcome.Message, plainOutcome.Message);
            EXPECT_EQ(RouteOf(*fullerWorld), RouteOf(*plainWorld));
            EXPECT_EQ(fuller.Steps(), plain.Steps());
            EXPECT_EQ(fuller.RoutesAfterPasses(), plain.RoutesAfterPasses());

            // For each cell on the stack: its order and how many of its moves were tried so far.
            struct Tried { Cell cell; Order order; std::size_t count; };
            std::vector<Tried> stack;
            std::set<Cell> enteredCells;
            const auto tryNext = [&](Move move) {
                ASSERT_FALSE(stack.empty());
                Tried& head = stack.back();
                ASSERT_LT(head.count, 4u) << "a fifth move at " << head.cell.first << ',' << head.cell.second;
                EXPECT_EQ(head.order[head.count], move);
                ++head.count;
            };
            const auto& world = *fullerWorld;
            const auto& steps = fuller.Steps();
            for (std::size_t i = 0; i <= steps.size(); ++i) {
                for (const Refused& refused : fuller.RefusalsBefore(i)) {
                    tryNext(refused.Direction);
                    const auto d = static_cast<std::size_t>(refused.Direction);
                    const std::int32_t x = stack.back().cell.first + stepX[d];
                    const std::int32_t y = stack.back().cell.second + stepY[d];
                    switch (refused.Reason) {
                    case Why::Blocked:
                        EXPECT_NE(refused.Code, 0);
                        EXPECT_EQ(world.MazeGrid[x][y], refused.Code);
                        break;
                    case Why::Entered:
                        EXPECT_TRUE(enteredCells.count({x, y}));
                        break;
                    case Why::OutsideRegion:
                        EXPECT_TRUE(x > world.MaxCellX || y > world.MaxCellY);
                        break;
                    case Why::OutsideGrid:
                        EXPECT_FALSE(IsInsideGrid(world, x, y));
                        EXPECT_TRUE(x <= world.MaxCellX && y <= world.MaxCellY);
                        break;
                    }
                }
                if (i == steps.size())
                    break;
                const Step& step = steps[i];
                if (step.Kind == Kind::Enter) {
                    if (!stack.empty()) {
                        const Cell from = stack.back().cell;
                        const auto d = static_cast<std::size_t>(stack.back().order[stack.back().count]);
                        EXPECT_EQ(Cell(from.first + stepX[d], from.second + stepY[d]), Cell(step.X, step.Y));
                        tryNext(static_cast<Move>(d));
                    }
                    EXPECT_TRUE(enteredCells.insert({step.X, step.Y}).second);
                    const bool destination = step.X == world.GoalX && step.Y == world.GoalY;
                    EXPECT_EQ(fuller.OrderAt(i).has_value(), !destination);
                    stack.push_back({{step.X, step.Y}, fuller.OrderAt(i).value_or(Order{}), 0});
                } else {
                    ASSERT_FALSE(stack.empty());
                    EXPECT_EQ(stack.back().count, 4u) << "backed out before trying every move";
                    stack.pop_back();
                }
            }
        }
    }
}

} // namespace
