/*
 * Plays the runner's animation tick by tick without any pictures and checks frames, positions,
 * segment changes and the arrival. A helper builds a world in which only the given route is open,
 * runs the path search on it and leaves the runner ready to move. Each tick then takes the frames
 * to draw first and moves the runner second, so recorded positions are those before that tick's
 * move. The world carries all the state between ticks, and tests change its speed or frame counter
 * midway to see when the change shows.
 */
#include "scene/runner_steps.h"
#include "search/path_search.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TickRecord {
    TickFrames frames;
    bool routeDrawnNow;
};

// One tick of the animation without the pictures: frames, move, segment bookkeeping.
TickRecord tick(TMazeWorld& world)
{
    // The frames must be taken before the move: the first tick then shows the runner on its start
    // cell, and the arriving tick still shows a running frame.
    TickRecord record{NextTickFrames(world), false};
    record.routeDrawnNow = MoveRunner(world);
    // No picture is drawn here, so the flag is set by hand; later ticks then find the route
    // already drawn.
    if (record.routeDrawnNow)
        world.PathDrawn = true; // what drawing the route does
    return record;
}

// A world whose search found the given route (only its cells are open).
std::unique_ptr<TMazeWorld> searched(const std::vector<Cell>& route, std::int32_t speed = 4)
{
    // With walls everywhere else, the search can find no route but the given one. If the given
    // cells don't touch, it finds none and the path length is 0.
    auto world = WalledWorld(route);
    world->RunnerSpeed = speed;
    std::tie(world->StartX, world->StartY) = route.front();
    std::tie(world->GoalX, world->GoalY) = route.back();
    world->GoalPixelX = world->GoalX * 30;
    world->GoalPixelY = world->GoalY * 30;
    // The speed and both end cells must be in the world by now, since the tests start moving the
    // runner straight after the search.
    FindPath(*world);
    return world;
}

TEST(RunnerTicks, WalksTheRouteCellByCellAndArrivesOnTheTwentyThirdTick)
{
    auto world = searched({{2, 2}, {3, 2}, {3, 3}, {4, 3}});
    ASSERT_EQ(world->PathLength, 3);

    // At speed 4 a cell's 30 pixels take eight ticks and end 2 pixels past it, at 92. That
    // overshoot is kept: the second leg runs at x = 92, and the last starts at 92 and needs only
    // seven ticks to reach 120, giving 8 + 8 + 7 = 23.
    std::vector<std::pair<int, int>> expected;
    for (int x = 60; x <= 88; x += 4) expected.emplace_back(x, 60);
    for (int y = 60; y <= 88; y += 4) expected.emplace_back(92, y);
    for (int x = 92; x <= 116; x += 4) expected.emplace_back(x, 92);
    ASSERT_EQ(expected.size(), 23u);

    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TickRecord record = tick(*world);
        EXPECT_FALSE(record.frames.Spinning) << "tick " << i + 1;
        EXPECT_EQ(std::make_pair(record.frames.Runner.X, record.frames.Runner.Y), expected[i])
            << "tick " << i + 1;
        EXPECT_EQ(record.frames.Carrot.X, 120);
        EXPECT_EQ(record.frames.Carrot.Y, 90 - 15);
        EXPECT_EQ(record.routeDrawnNow, i == 22) << "tick " << i + 1;
    }
    EXPECT_EQ(world->RunnerX, 120);
    EXPECT_EQ(world->RunnerY, 92);
    EXPECT_EQ(world->RunnerArrived, 1);

    const TickRecord spinning = tick(*world);
    EXPECT_TRUE(spinning.frames.Spinning);
    EXPECT_EQ(spinning.frames.Runner.X, 120);
    // The spinner is drawn 11 pixels above the runner's position, here 92 - 11, while the position
    // itself stays at 92.
    EXPECT_EQ(spinning.frames.Runner.Y, 81);
    EXPECT_FALSE(spinning.routeDrawnNow) << "the route is drawn once";
}

TEST(RunnerTicks, ASegmentTakesCellSizeOverSpeedTicksRoundedUp)
{
    struct Case { std::int32_t speed; int ticks; int overshoot; };
    for (const Case& c : {Case{5, 6, 0}, Case{7, 5, 5}, Case{4, 8, 2}, Case{10, 3, 0}, Case{1, 30, 0}}) {
        auto world = searched({{2, 2}, {3, 2}, {4, 2}}, c.speed);
        int ticks = 0;
        // The path index stays 1 for the whole first segment and moves on in the tick that ends
        // it, so the loop counts that segment's ticks alone.
        while (world->PathIndex == 1) {
            tick(*world);
            ++ticks;
        }
        EXPECT_EQ(ticks, c.ticks) << "speed " << c.speed;
        EXPECT_EQ(world->RunnerX - 90, c.overshoot) << "speed " << c.speed;
        EXPECT_EQ(world->RunnerDX, c.speed) << "the next segment goes on at the same speed";
    }
}

// One segment in each direction at every speed the settings allow: the segment ends on the
// first tick that reaches or passes the neighbouring cell, never a tick later, and the runner
// carries only the overshoot of that tick into the next segment.
TEST(RunnerTicks, EverySegmentEndsOnTheFirstTickThatReachesItsCell)
{
    struct Direction { const char* name; std::int32_t dx, dy; };
    const Direction directions[] = {{"left", -1, 0}, {"up", 0, -1}, {"right", 1, 0}, {"down", 0, 1}};
    for (const Direction& d : directions)
        for (std::int32_t speed = 1; speed <= 10; ++speed) {
            const Cell start{10, 8};
            const Cell next{10 + d.dx, 8 + d.dy};
            const Cell last{10 + 2 * d.dx, 8 + 2 * d.dy};
            auto world = searched({start, next, last}, speed);
            ASSERT_EQ(world->PathLength, 2) << d.name;

            // Division rounded up: at speed 7, (30 + 6) / 7 gives 5 ticks, which cover 35 pixels
            // and overshoot by 5.
            const int wantTicks = (30 + speed - 1) / speed;
            const int wantOvershoot = wantTicks * speed - 30;
            int ticks = 0;
            // The slowest speed needs 30 ticks, so the cap of 100 only stops a segment that never
            // ends, which then fails the count below instead of hanging.
            while (world->PathIndex == 1 && ticks < 100) {
                EXPECT_FALSE(MoveRunner(*world));
                ++ticks;
            }
            EXPECT_EQ(ticks, wantTicks) << d.name << " at speed " << speed;
            // The overshoot lies in the direction of travel: going left at speed 7, the runner
            // stops at 270 - 5 = 265.
            EXPECT_EQ(world->RunnerX, next.first * 30 + d.dx * wantOvershoot) << d.name << " at speed " << speed;
            EXPECT_EQ(world->RunnerY, next.second * 30 + d.dy * wantOvershoot) << d.name << " at speed " << speed;
            EXPECT_EQ(world->RunnerDX, d.dx * speed) << d.name << " at speed " << speed;
            EXPECT_EQ(world->RunnerDY, d.dy * speed) << d.name << " at speed " << speed;
            EXPECT_EQ(world->TargetX, last.first * 30) << d.name << " at speed " << speed;
            EXPECT_EQ(world->TargetY, last.second * 30) << d.name << " at speed " << speed;
        }
}

TEST(RunnerTicks, FrameCountersWrapAndTheSpinnerTakesOverTheRunningCount)
{
    auto world = searched({{2, 2}, {3, 2}, {4, 2}, {5, 2}});
    std::vector<int> carrot, runner;
    for (int i = 0; i < 10; ++i) {
        const TickRecord record = tick(*world);
        carrot.push_back(record.frames.Carrot.Frame);
        runner.push_back(record.frames.Runner.Frame);
    }
    EXPECT_EQ(carrot, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 0, 1, 2}));
    EXPECT_EQ(runner, (std::vector<int>{0, 1, 2, 3, 0, 1, 2, 3, 0, 1}));

    // Arriving right after drawing running frame 2: the spinner starts at frame 3.
    world = searched({{2, 2}, {3, 2}});
    world->RunnerFrame = 2;
    // Seven ticks bring the runner from 60 to 88, just short of the goal at 90, so the next tick
    // is the arrival.
    for (int i = 0; i < 7; ++i)
        tick(*world);
    ASSERT_EQ(world->RunnerArrived, 0);
    world->RunnerFrame = 2;
    const TickRecord arrival = tick(*world);
    ASSERT_TRUE(arrival.routeDrawnNow);
    EXPECT_EQ(arrival.frames.Runner.Frame, 2);
    std::vector<int> spinner;
    for (int i = 0; i < 9; ++i)
        spinner.push_back(tick(*world).frames.Runner.Frame);
    // The spinner goes on with the running counter but wraps after frame 8 instead of 3.
    EXPECT_EQ(spinner, (std::vector<int>{3, 4, 5, 6, 7, 8, 0, 1, 2}));
}

TEST(RunnerTicks, ARouteOfLengthZeroArrivesOnTheFirstTick)
{
    // Two ways to a route without moves: a goal walled off from the start, and a start that is
    // also the goal. Either way the runner stays at 5 * 30 = 150 and arrives at once.
    for (const bool noRoute : {false, true}) {
        auto world = noRoute ? searched({{5, 5}, {7, 7}}) : searched({{5, 5}});
        ASSERT_EQ(world->PathLength, 0);
        const TickRecord first = tick(*world);
        EXPECT_FALSE(first.frames.Spinning);
        EXPECT_EQ(first.frames.Runner.X, 150);
        EXPECT_EQ(first.frames.Runner.Y, 150);
        EXPECT_TRUE(first.routeDrawnNow);
        const TickRecord second = tick(*world);
        EXPECT_TRUE(second.frames.Spinning);
        EXPECT_EQ(second.frames.Runner.Y, 150 - 11);
    }
}

TEST(RunnerTicks, ASpeedChangeTakesEffectAtTheNextSegment)
{
    auto world = searched({{2, 2}, {3, 2}, {4, 2}});
    for (int i = 0; i < 4; ++i)
        tick(*world);
    world->RunnerSpeed = 10;
    std::vector<int> xs;
    while (world->RunnerArrived == 0)
        xs.push_back(tick(*world).frames.Runner.X);
    // The segment under way finishes in steps of 4 up to 92; only then do steps of 10 begin, and
    // the move from 112 to 122 passes the goal at 120.
    EXPECT_EQ(xs, (std::vector<int>{76, 80, 84, 88, 92, 102, 112}));
}

TEST(RunnerTicks, TheArrivedRunnerStaysPutForAsLongAsTheAnimationRuns)
{
    auto world = searched({{2, 2}, {3, 2}, {3, 3}});
    while (world->RunnerArrived == 0)
        tick(*world);
    const std::int32_t x = world->RunnerX, y = world->RunnerY;
    // More ticks than a route can hold entries, so a runner that kept stepping through the route
    // after arriving would show it here.
    for (int i = 0; i < RouteCapacity + 100; ++i) {
        const TickRecord record = tick(*world);
        ASSERT_TRUE(record.frames.Spinning) << "tick " << i;
        ASSERT_EQ(record.frames.Runner.X, x) << "tick " << i;
        ASSERT_EQ(record.frames.Runner.Y, y - 11) << "tick " << i;
        ASSERT_FALSE(record.routeDrawnNow);
    }
}

} // namespace
