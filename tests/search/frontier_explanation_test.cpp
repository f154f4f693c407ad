// The explanation of a frontier search, step by step: the captions, the method's line of each step,
// the cells waiting in the order they will be taken, and the figures.

#include "search/frontier_explanation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include <string>
#include <vector>

namespace {

using FrontierEvent = FrontierRecord::EventKind;

// One event to replay into a record. What chooses between Open and Expand, and the other four
// values are passed on in the order declared here. A start has no predecessor, so the cases give
// it itself as From.
struct Recorded {
    FrontierEvent What;
    RoutePoint Cell;
    RoutePoint From;
    std::int32_t Steps;
    double Estimate;
};

// Replays a hand-written search into a record: Begin first, then the events in list order, then
// the route. The cells, steps and estimates are taken as given, with no maze behind them, so a
// case can state situations directly.
FrontierRecord recordOf(SearchMethod method, RoutePoint start, RoutePoint goal, const std::vector<Recorded>& events,
                        const RoutePoints& route)
{
    FrontierRecord record;
    record.Begin(method, start, goal);
    for (const Recorded& event : events) {
        // Whatever is not an Open is replayed as an Expand, so a list may hold only these two
        // kinds.
        if (event.What == FrontierEvent::Open)
            record.Open(event.Cell, event.From, event.Steps, event.Estimate);
        else
            record.Expand(event.Cell, event.From, event.Steps, event.Estimate);
    }
    // An empty route means the search found none. RouteFound is then left out, and the explanation
    // gets no step for it.
    if (!route.empty())
        record.RouteFound(route);
    return record;
}

// A corridor of three cells, searched breadth-first from its left end to its right end.
FrontierRecord corridor()
{
    // Each cell is taken straight after it joins, so the queue never holds more than one cell.
    return recordOf(SearchMethod::BreadthFirst, {0, 0}, {2, 0},
                    {{FrontierEvent::Open, {0, 0}, {0, 0}, 0, 0},
                     {FrontierEvent::Expand, {0, 0}, {0, 0}, 0, 0},
                     {FrontierEvent::Open, {1, 0}, {0, 0}, 1, 0},
                     {FrontierEvent::Expand, {1, 0}, {0, 0}, 1, 0},
                     {FrontierEvent::Open, {2, 0}, {1, 0}, 2, 0},
                     {FrontierEvent::Expand, {2, 0}, {1, 0}, 2, 0}},
                    {{0, 0}, {1, 0}, {2, 0}});
}

TEST(FrontierExplanation, SaysWhatEachStepOfABreadthFirstSearchDoes)
{
    const FrontierExplanation explanation(corridor());
    ASSERT_EQ(explanation.Length(), 7) << "six events and the route";
    const std::vector<std::string> expected{
        "Put the start 0,0 on the queue; the destination is 2,0.",
        "Took 0,0 off the queue: the only cell on it.",
        "1,0 joins the queue, reached from 0,0: 1 step from the start.",
        "Took 1,0 off the queue: the only cell on it.",
        "2,0 joins the queue, reached from 1,0: 2 steps from the start.",
        "Took 2,0 off the queue: it is the destination.",
        "The route has 2 moves, back from the destination through the cells each was reached from.",
    };
    EXPECT_EQ(explanation.Captions(), expected);
    const std::vector<std::string> method = explanation.Pseudocode();
    ASSERT_EQ(method.size(), 7u);
    EXPECT_EQ(method[0], "1. Put the start on the queue.");
    EXPECT_EQ(method[5], "    6. skip a cell that is a wall, outside the searched area, or reached before;");
    // The line each step carries out: put the start, take, put, take, put, take the destination,
    // and the route is the destination's line.
    const std::vector<std::int32_t> lines{0, 2, 6, 2, 6, 3, 3};
    for (std::int32_t position = 1; position <= explanation.Length(); ++position)
        EXPECT_EQ(explanation.LineAt(position), lines[static_cast<std::size_t>(position - 1)]) << position;
    EXPECT_EQ(explanation.LineAt(0), -1);
    EXPECT_TRUE(explanation.CaptionAt(0).empty());

    EXPECT_EQ(explanation.FiguresAt(3), (FrontierExplanation::Figures{3, 1, 1}));
    EXPECT_EQ(explanation.FiguresAt(7), (FrontierExplanation::Figures{7, 3, 0}));
}

// The same four neighbours are opened in the same order for each method, so differences in the
// lists come from the method's ordering and its estimates.
TEST(FrontierExplanation, ListsTheWaitingCellsInTheOrderEachMethodTakesThem)
{
    // From 1,1 the four neighbours join in the order left, up, right, down; the destination is
    // 3,1, to the right.
    const RoutePoint start{1, 1};
    const RoutePoint goal{3, 1};
    // Records a search that has taken the start and opened its four neighbours, each one step
    // away, and stops there without a route.
    const auto neighbours = [&](SearchMethod method) {
        const auto estimate = [&](RoutePoint cell) {
            const double dx = cell.X - goal.X, dy = cell.Y - goal.Y;
            // A* gets the moves across plus the moves down, the others the straight line. For 1,0
            // that is 2 + 1 = 3 against the root of 5, shown as 2.2.
            return method == SearchMethod::AStar ? std::abs(dx) + std::abs(dy) : std::sqrt(dx * dx + dy * dy);
        };
        std::vector<Recorded> events{{FrontierEvent::Open, start, start, 0, estimate(start)},
                                     {FrontierEvent::Expand, start, start, 0, estimate(start)}};
        for (const RoutePoint cell : {RoutePoint{0, 1}, RoutePoint{1, 0}, RoutePoint{2, 1}, RoutePoint{1, 2}})
            events.push_back({FrontierEvent::Open, cell, start, 1, estimate(cell)});
        return recordOf(method, start, goal, events, {});
    };
    // Lists the cells waiting after the last step, keeping the order WaitingAt returns, since that
    // order is what is being tested.
    const auto order = [](const FrontierExplanation& explanation) {
        std::vector<std::string> cells;
        for (const FrontierExplanation::Waiting& waiting : explanation.WaitingAt(explanation.Length()))
            cells.push_back(explanation.DescribeWaiting(waiting));
        return cells;
    };

    // These events carry estimates too, yet the list keeps the order of joining.
    EXPECT_EQ(order(FrontierExplanation(neighbours(SearchMethod::BreadthFirst))),
              (std::vector<std::string>{"0,1: 1 step", "1,0: 1 step", "2,1: 1 step", "1,2: 1 step"}))
        << "first come, first taken";
    // 0,1 joined first but is farthest, so it comes last; 1,0 and 1,2 tie and keep their order of
    // joining.
    EXPECT_EQ(order(FrontierExplanation(neighbours(SearchMethod::GreedyBestFirst))),
              (std::vector<std::string>{"2,1: 1.0 to go", "1,0: 2.2 to go", "1,2: 2.2 to go", "0,1: 3.0 to go"}))
        << "nearest first; of the two as near, the one that came first";
    // All four are one step away, so the estimate decides: 1 for 2,1 and 3 for the other three,
    // which stay in the order they joined.
    EXPECT_EQ(order(FrontierExplanation(neighbours(SearchMethod::AStar))),
              (std::vector<std::string>{"2,1: 1 + 1 = 2", "0,1: 1 + 3 = 4", "1,0: 1 + 3 = 4", "1,2: 1 + 3 = 4"}))
        << "the lowest sum first; of equal sums, the one that came first";
}

TEST(FrontierExplanation, ACellReachedAgainByFewerStepsWaitsOnceWithItsNewSteps)
{
    const FrontierRecord record = recordOf(SearchMethod::AStar, {0, 0}, {2, 0},
                                           {{FrontierEvent::Open, {0, 0}, {0, 0}, 0, 2},
                                            {FrontierEvent::Expand, {0, 0}, {0, 0}, 0, 2},
                                            {FrontierEvent::Open, {1, 1}, {0, 0}, 5, 2},
                                            {FrontierEvent::Open, {1, 1}, {0, 1}, 2, 2}},
                                           {});
    const FrontierExplanation explanation(record);
    const std::vector<FrontierExplanation::Waiting> waiting = explanation.WaitingAt(4);
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting[0].Steps, 2);
    EXPECT_EQ(explanation.CaptionAt(4),
              "1,1 joins the list again with fewer steps, reached now from 0,1: 2 steps so far + 2 to go = 4, in "
              "place of 7.");
}

TEST(FrontierExplanation, WithoutARouteTheLastStepSaysTheListIsEmpty)
{
    const FrontierRecord record = recordOf(SearchMethod::BreadthFirst, {0, 0}, {5, 5},
                                           {{FrontierEvent::Open, {0, 0}, {0, 0}, 0, 0}, {FrontierEvent::Expand, {0, 0}, {0, 0}, 0, 0}},
                                           {});
    const FrontierExplanation explanation(record);
    ASSERT_EQ(explanation.Length(), 2) << "no step for a route that does not exist";
    EXPECT_EQ(explanation.CaptionAt(2), "Took 0,0 off the queue: the only cell on it. The queue is empty: there is "
                                        "no route to the destination.");
    EXPECT_EQ(explanation.LineAt(2), 1);
    EXPECT_EQ(explanation.FiguresAt(2), (FrontierExplanation::Figures{2, 1, 0}));
}

} // namespace
