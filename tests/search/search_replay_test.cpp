#include "search/search_replay.h"
#include "files/maze_text.h"
#include "search/path_search.h"
#include "support/replay_snapshot.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <map>

namespace {

using State = SearchReplay::CellState;

SearchRecord recordOf(TMazeWorld& world)
{
    SearchRecord record;
    FindPath(world, &record);
    return record;
}

std::unique_ptr<TMazeWorld> deadEndWorld()
{
    auto world = WalledWorld({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    world->UseApriori = false;
    world->StartX = 1; world->StartY = 1;
    world->GoalX = 3; world->GoalY = 1;
    return world;
}

std::unique_ptr<TMazeWorld> plainOrderWorld()
{
    auto world = EmptyWorldFrom({2, 2}, {4, 4});
    world->UseApriori = false;
    world->UseLoopElimination = true;
    return world;
}

TEST(SearchReplay, ShowsThePathTheDeadEndAndTheHeadStepByStep)
{
    auto world = deadEndWorld();
    SearchReplay replay(recordOf(*world));
    ASSERT_EQ(replay.Length(), 5);
    EXPECT_FALSE(replay.Head().has_value());

    replay.Forward(); // enter the start
    EXPECT_EQ(replay.StateOf(1, 1), State::OnPath);
    replay.Forward(); // into the dead end
    EXPECT_EQ(replay.Head(), (RoutePoint{0, 1}));
    replay.Forward(); // and out of it
    EXPECT_EQ(replay.StateOf(0, 1), State::BackedOut);
    EXPECT_EQ(replay.Head(), (RoutePoint{1, 1}));
    EXPECT_EQ(replay.Figures().StepsBack, 1);
    replay.Forward();
    replay.Forward();
    EXPECT_TRUE(replay.AtEnd());
    EXPECT_EQ(replay.Head(), (RoutePoint{3, 1}));
    EXPECT_EQ(replay.Figures().Entered, 4);
    EXPECT_TRUE(replay.Forward().empty()) << "nothing moves past the end";
}

// Stepping back through the whole replay shows exactly what stepping forward showed, and every
// cell that looks different after a step is among the cells the step reports.
TEST(SearchReplay, StepsBackThroughExactlyWhatItShowedAndReportsEveryChange)
{
    for (auto* makeWorld : {&deadEndWorld, &plainOrderWorld}) {
        auto world = makeWorld();
        SearchReplay replay(recordOf(*world));
        std::vector<ReplaySnapshot> forward{SnapshotOf(replay)};
        while (!replay.AtEnd()) {
            const ReplaySnapshot before = SnapshotOf(replay);
            const std::vector<RoutePoint> changed = replay.Forward();
            const ReplaySnapshot after = SnapshotOf(replay);
            for (const RoutePoint cell : CellsChanged(before, after)) {
                EXPECT_TRUE(Reported(changed, cell)) << cell.X << "," << cell.Y;
            }
            for (const auto& head : {before.Head, after.Head}) {
                if (head) {
                    EXPECT_TRUE(Reported(changed, *head));
                }
            }
            forward.push_back(after);
        }
        for (auto at = forward.rbegin() + 1; at != forward.rend(); ++at) {
            replay.Backward();
            EXPECT_EQ(SnapshotOf(replay), *at) << "at position " << replay.Position();
        }
        EXPECT_EQ(replay.Position(), 0);
    }
}

// The 86-move route shortened to 4: the detours are marked, then left behind, and the cells on
// the path at the end are the route that remains.
TEST(SearchReplay, EndsWithTheDetoursCutOutOfTheRoute)
{
    auto world = plainOrderWorld();
    const SearchRecord record = recordOf(*world);
    SearchReplay replay(record);
    ASSERT_EQ(replay.Length(), static_cast<std::int32_t>(record.Steps().size()) + 2);
    while (replay.Position() < replay.Length() - 1)
        replay.Forward();
    EXPECT_TRUE(replay.ShowsCutOut());
    EXPECT_EQ(replay.StateOf(0, 0), State::CutOut);
    EXPECT_EQ(replay.StateOf(3, 3), State::OnPath);

    replay.Forward();
    EXPECT_FALSE(replay.ShowsCutOut());
    RoutePoints onPath;
    for (const RoutePoint cell : replay.Cells())
        if (replay.StateOf(cell.X, cell.Y) == State::OnPath)
            onPath.push_back({cell.X, cell.Y});
    RoutePoints route = record.RoutesAfterPasses().back();
    const auto byPlace = [](RoutePoint a, RoutePoint b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); };
    std::sort(onPath.begin(), onPath.end(), byPlace);
    std::sort(route.begin(), route.end(), byPlace);
    EXPECT_EQ(onPath, route);
    EXPECT_EQ(replay.StateOf(0, 0), State::BackedOut);
}

// Each pass of the loop elimination that shortened the route has a step of its own: it shows the
// route after that pass, with the cells that pass cut out, and a step back shows the one before.
TEST(SearchReplay, ShowsEachLoopEliminationPassAtItsOwnStep)
{
    struct Case {
        const char* what;
        std::unique_ptr<TMazeWorld> world;
        std::vector<std::int32_t> lengthsAfterPasses;
    };
    std::vector<Case> cases;
    {
        auto labyrinth = std::make_unique<TMazeWorld>();
        std::ifstream file(VANTRELL_EXAMPLES_DIR "/labyrinth.txt", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_EQ(ReadMazeText(*labyrinth, text).Status, MazeReadStatus::Read);
        labyrinth->UseApriori = false;
        labyrinth->StartX = 12; labyrinth->StartY = 10;
        labyrinth->GoalX = 16; labyrinth->GoalY = 12;
        cases.push_back({"labyrinth, two passes", std::move(labyrinth), {8, 6}});
    }
    {
        auto open = EmptyWorldFrom({2, 9}, {0, 10});
        open->UseApriori = false;
        cases.push_back({"open floor, three passes", std::move(open), {7, 5, 3}});
    }

    using Cells = std::set<std::pair<int, int>>;
    const auto cellsIn = [](const SearchReplay& replay, State wanted) {
        Cells cells;
        for (const RoutePoint cell : replay.Cells())
            if (replay.StateOf(cell.X, cell.Y) == wanted)
                cells.insert({cell.X, cell.Y});
        return cells;
    };
    const auto cellsOf = [](const RoutePoints& route) {
        Cells cells;
        for (const RoutePoint point : route)
            cells.insert({point.X, point.Y});
        return cells;
    };

    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SearchRecord record = recordOf(*c.world);
        std::vector<RoutePoints> routes{record.FoundRoute()};
        for (const RoutePoints& route : record.RoutesAfterPasses())
            if (route.size() < routes.back().size())
                routes.push_back(route);
        ASSERT_EQ(routes.size(), c.lengthsAfterPasses.size() + 1);
        for (std::size_t pass = 0; pass < c.lengthsAfterPasses.size(); ++pass)
            ASSERT_EQ(static_cast<std::int32_t>(routes[pass + 1].size()) - 1, c.lengthsAfterPasses[pass]);

        SearchReplay replay(record);
        ASSERT_EQ(replay.Length(),
                  static_cast<std::int32_t>(record.Steps().size() + c.lengthsAfterPasses.size() + 1));
        while (replay.Position() < static_cast<std::int32_t>(record.Steps().size()))
            replay.Forward();
        EXPECT_EQ(cellsIn(replay, State::OnPath), cellsOf(routes[0]));

        for (std::size_t pass = 1; pass < routes.size(); ++pass) {
            SCOPED_TRACE(testing::Message() << "pass " << pass);
            const Cells before = cellsOf(routes[pass - 1]);
            const Cells after = cellsOf(routes[pass]);
            Cells cut;
            std::set_difference(before.begin(), before.end(), after.begin(), after.end(),
                                std::inserter(cut, cut.end()));
            const Cells cutBefore = cellsIn(replay, State::CutOut);

            replay.Forward();
            EXPECT_TRUE(replay.ShowsCutOut());
            EXPECT_EQ(cellsIn(replay, State::OnPath), after);
            EXPECT_EQ(cellsIn(replay, State::CutOut), cut);

            replay.Backward(); // the step before, exactly
            EXPECT_EQ(cellsIn(replay, State::OnPath), before);
            EXPECT_EQ(cellsIn(replay, State::CutOut), cutBefore);
            replay.Forward();
        }
        replay.Forward();
        EXPECT_TRUE(replay.AtEnd());
        EXPECT_TRUE(cellsIn(replay, State::CutOut).empty());
        EXPECT_EQ(cellsIn(replay, State::OnPath), cellsOf(routes.back()));
    }
}

// The number of each cell, the order in which the search first entered it, as the replay goes
// forwards into the dead end and out of it, then back again to the start.
TEST(SearchReplay, NumbersTheCellsInTheOrderTheyWereEntered)
{
    auto world = deadEndWorld();
    SearchReplay replay(recordOf(*world));
    const RoutePoint cells[] = {{1, 1}, {0, 1}, {2, 1}, {3, 1}};
    // At each position, the numbers of the four cells above.
    const std::vector<std::vector<std::int32_t>> numbers = {
        {0, 0, 0, 0}, // nothing entered
        {1, 0, 0, 0}, // the start
        {1, 2, 0, 0}, // into the dead end
        {1, 2, 0, 0}, // out of it: the number stays
        {1, 2, 3, 0},
        {1, 2, 3, 4}, // the destination
    };
    ASSERT_EQ(replay.Length() + 1, static_cast<std::int32_t>(numbers.size()));
    const auto numbersShown = [&] {
        std::vector<std::int32_t> shown;
        for (const RoutePoint cell : cells)
            shown.push_back(replay.EntryOrder(cell.X, cell.Y));
        return shown;
    };
    for (std::int32_t position = 0;; ++position) {
        EXPECT_EQ(numbersShown(), numbers[static_cast<std::size_t>(position)]) << "forwards at " << position;
        if (replay.AtEnd())
            break;
        replay.Forward();
    }
    while (replay.Position() > 0) {
        replay.Backward();
        EXPECT_EQ(numbersShown(), numbers[static_cast<std::size_t>(replay.Position())])
            << "backwards at " << replay.Position();
    }
    EXPECT_EQ(replay.EntryOrder(-1, 1), 0);
    EXPECT_EQ(replay.EntryOrder(1, 40), 0) << "off the region";
}

// The steps that show the loop elimination's passes add and take away no number: every cell the
// search entered keeps its place in the order of the record's Enter steps.
TEST(SearchReplay, TheLoopEliminationStepsLeaveTheNumbersAlone)
{
    auto world = plainOrderWorld();
    const SearchRecord record = recordOf(*world);
    std::map<std::pair<int, int>, std::int32_t> expected;
    for (const SearchRecord::Step& step : record.Steps())
        if (step.Kind == SearchRecord::StepKind::Enter)
            expected[{step.X, step.Y}] = static_cast<std::int32_t>(expected.size()) + 1;

    SearchReplay replay(record);
    const auto searchSteps = static_cast<std::int32_t>(record.Steps().size());
    ASSERT_GT(replay.Length(), searchSteps + 1) << "a pass shortened the route";
    while (replay.Position() < searchSteps)
        replay.Forward();
    EXPECT_EQ(SnapshotOf(replay).Orders, expected);
    while (!replay.AtEnd()) {
        replay.Forward();
        EXPECT_EQ(SnapshotOf(replay).Orders, expected) << "forwards at " << replay.Position();
    }
    while (replay.Position() > searchSteps) {
        replay.Backward();
        EXPECT_EQ(SnapshotOf(replay).Orders, expected) << "backwards at " << replay.Position();
    }
}

TEST(SearchReplay, NoCutOutStepsWhenNothingWasCut)
{
    auto world = deadEndWorld();
    const SearchRecord record = recordOf(*world);
    EXPECT_EQ(SearchReplay(record).Length(), static_cast<std::int32_t>(record.Steps().size()));
}

} // namespace
