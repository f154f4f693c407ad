#include "scene/search_replay.h"
#include "search/path_search.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

using State = SearchReplay::CellState;

// Everything a replay shows at one position: each touched cell's state and the head.
struct Shown {
    std::map<std::pair<int, int>, State> States;
    std::optional<CellIndex> Head;
    std::int32_t Entered;
    std::int32_t Back;
    friend bool operator==(const Shown&, const Shown&) = default;
};

Shown shownBy(const SearchReplay& replay)
{
    Shown shown{{}, replay.Head(), replay.CellsEntered(), replay.StepsBack()};
    for (const CellIndex cell : replay.Cells())
        shown.States[{cell.X, cell.Y}] = replay.StateOf(cell.X, cell.Y);
    return shown;
}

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
    auto world = EmptyWorld();
    world->UseApriori = false;
    world->UseLoopElimination = true;
    world->StartX = 2; world->StartY = 2;
    world->GoalX = 4; world->GoalY = 4;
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
    EXPECT_EQ(replay.Head(), (CellIndex{0, 1}));
    replay.Forward(); // and out of it
    EXPECT_EQ(replay.StateOf(0, 1), State::BackedOut);
    EXPECT_EQ(replay.Head(), (CellIndex{1, 1}));
    EXPECT_EQ(replay.StepsBack(), 1);
    replay.Forward();
    replay.Forward();
    EXPECT_TRUE(replay.AtEnd());
    EXPECT_EQ(replay.Head(), (CellIndex{3, 1}));
    EXPECT_EQ(replay.CellsEntered(), 4);
    EXPECT_TRUE(replay.Forward().empty()) << "nothing moves past the end";
}

// Stepping back through the whole replay shows exactly what stepping forward showed, and every
// cell that looks different after a step is among the cells the step reports.
TEST(SearchReplay, StepsBackThroughExactlyWhatItShowedAndReportsEveryChange)
{
    for (auto* makeWorld : {&deadEndWorld, &plainOrderWorld}) {
        auto world = makeWorld();
        SearchReplay replay(recordOf(*world));
        std::vector<Shown> forward{shownBy(replay)};
        while (!replay.AtEnd()) {
            const Shown before = shownBy(replay);
            const std::vector<CellIndex> changed = replay.Forward();
            const Shown after = shownBy(replay);
            for (const auto& [cell, state] : after.States) {
                if (before.States.at(cell) != state) {
                    EXPECT_NE(std::find(changed.begin(), changed.end(),
                                        CellIndex{cell.first, cell.second}),
                              changed.end());
                }
            }
            for (const auto& head : {before.Head, after.Head}) {
                if (head) {
                    EXPECT_NE(std::find(changed.begin(), changed.end(), *head), changed.end());
                }
            }
            forward.push_back(after);
        }
        for (auto at = forward.rbegin() + 1; at != forward.rend(); ++at) {
            replay.Backward();
            EXPECT_EQ(shownBy(replay), *at) << "at position " << replay.Position();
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
    for (const CellIndex cell : replay.Cells())
        if (replay.StateOf(cell.X, cell.Y) == State::OnPath)
            onPath.push_back({cell.X, cell.Y});
    RoutePoints route = record.RoutesAfterPasses().back();
    const auto byPlace = [](RoutePoint a, RoutePoint b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); };
    std::sort(onPath.begin(), onPath.end(), byPlace);
    std::sort(route.begin(), route.end(), byPlace);
    EXPECT_EQ(onPath, route);
    EXPECT_EQ(replay.StateOf(0, 0), State::BackedOut);
}

TEST(SearchReplay, NoCutOutStepsWhenNothingWasCut)
{
    auto world = deadEndWorld();
    const SearchRecord record = recordOf(*world);
    EXPECT_EQ(SearchReplay(record).Length(), static_cast<std::int32_t>(record.Steps().size()));
}

} // namespace
