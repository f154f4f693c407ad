// The costs a frontier search's replay shows: the cost so far in its figures, and each reached
// cell's cost and guess, step by step forwards and back, held to the record's own events.
#include "maze/terrain.h"
#include "search/frontier_record.h"
#include "search/search_methods.h"
#include "search/search_replay.h"

#include "support/drawn_terrain.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace replay_costs_test {
namespace {

// A band of water across the direct way, and a dry detour round it: the cheapest way (11 moves)
// costs 11, the shortest (5 moves) 1 + 5 + 5 + 1 + 1 = 13.
const std::vector<std::string> WetBand{
    "S1111",
    "#5551",
    "#5551",
    "G1111",
};
const std::vector<std::string> AllGrass{
    "S1111",
    "#1#1#",
    "#111#",
    "G1111",
};

// What the replay should show at each position, worked out from the events alone: the cost of
// the cell expanded last, and each cell's cost at its latest joining of the list.
struct Expected {
    std::int32_t HeadCost = 0;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> Costs;
};
std::vector<Expected> expectedAtEachPosition(const FrontierRecord& record, std::int32_t length)
{
    std::vector<Expected> positions(1);
    for (const FrontierRecord::Event& event : record.Events()) {
        Expected next = positions.back();
        if (event.Kind == FrontierRecord::EventKind::Expand)
            next.HeadCost = event.Cost;
        else
            next.Costs[{event.Cell.X, event.Cell.Y}] = event.Cost;
        positions.push_back(next);
    }
    while (static_cast<std::int32_t>(positions.size()) <= length) // the step that shows the route
        positions.push_back(positions.back());
    return positions;
}

void expectShows(const SearchReplay& replay, const FrontierRecord& record, const Expected& expected, bool weighs,
                 const TMazeWorld& world)
{
    EXPECT_EQ(replay.Figures().Cost, weighs ? expected.HeadCost : 0);
    for (std::int32_t x = 0; x < 6; ++x)
        for (std::int32_t y = 0; y < 6; ++y) {
            const auto found = expected.Costs.find({x, y});
            const std::int32_t cost = found == expected.Costs.end() ? -1 : found->second;
            EXPECT_EQ(replay.CostOf(x, y), cost) << x << "," << y;
            const std::int32_t guess = record.Method() == SearchMethod::AStar && cost >= 0
                ? std::abs(x - world.GoalX) + std::abs(y - world.GoalY) // the cheapest step is 1 here
                : -1;
            EXPECT_EQ(replay.GuessOf(x, y), guess) << x << "," << y;
        }
}

// Every frontier method on a maze with terrain and on grass alone: only uniform cost and A* on
// terrain keep a cost so far; every method's replay shows each reached cell's cost as it was
// at that step, going forwards and coming back, cells reached again more cheaply included.
TEST(ReplayCosts, FollowTheRecordForwardsAndBack)
{
    struct Case {
        const std::vector<std::string>* Rows;
        SearchMethod Method;
        bool Weighs;
    };
    const Case cases[] = {
        {&WetBand, SearchMethod::UniformCost, true},      {&WetBand, SearchMethod::AStar, true},
        {&WetBand, SearchMethod::BreadthFirst, false},    {&WetBand, SearchMethod::GreedyBestFirst, false},
        {&AllGrass, SearchMethod::UniformCost, false},    {&AllGrass, SearchMethod::AStar, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodKey(c.Method)) + (c.Rows == &WetBand ? " on terrain" : " on grass"));
        const auto world = DrawnTerrainWorld(*c.Rows);
        FrontierRecord record;
        const MethodOutcome outcome = RunFrontierSearch(*world, c.Method, &record);
        ASSERT_TRUE(outcome.Found);
        SearchReplay replay(record);
        EXPECT_EQ(replay.WeighsCosts(), c.Weighs);
        const std::vector<Expected> expected = expectedAtEachPosition(record, replay.Length());
        expectShows(replay, record, expected[0], c.Weighs, *world);
        while (!replay.AtEnd()) {
            replay.Forward();
            expectShows(replay, record, expected[static_cast<std::size_t>(replay.Position())], c.Weighs, *world);
        }
        if (c.Weighs) {
            EXPECT_EQ(replay.Figures().Cost, outcome.Cost) << "the search ends on the destination's cost";
        }
        while (replay.Position() > 0) {
            replay.Backward();
            expectShows(replay, record, expected[static_cast<std::size_t>(replay.Position())], c.Weighs, *world);
        }
    }
}

// The band of water: the cheapest way is the detour, and the replay ends on its cost, 11; the
// water cells below the start waited with the cost of the way through them.
TEST(ReplayCosts, EndOnTheDetoursCost)
{
    const auto world = DrawnTerrainWorld(WetBand);
    FrontierRecord record;
    RunFrontierSearch(*world, SearchMethod::UniformCost, &record);
    SearchReplay replay(record);
    while (!replay.AtEnd())
        replay.Forward();
    EXPECT_EQ(replay.Figures().Cost, 11);
    EXPECT_EQ(replay.CostOf(1, 1), 1 + 5);
    EXPECT_EQ(replay.CostOf(0, 0), 0) << "the start costs nothing";
    EXPECT_EQ(replay.CostOf(0, 1), -1) << "a wall";
}

} // namespace
} // namespace replay_costs_test
