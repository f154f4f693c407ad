#include "search/method_race.h"
#include "files/maze_text.h"
#include "search/recorded_search.h"
#include "support/replay_snapshot.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace method_race_test {
namespace {

std::unique_ptr<TMazeWorld> example(const char* name)
{
    auto world = std::make_unique<TMazeWorld>();
    std::ifstream file(std::string(VANTRELL_EXAMPLES_DIR "/") + name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ReadMazeText(*world, text).Status, MazeReadStatus::Read);
    return world;
}

struct RaceCase {
    const char* what;
    std::unique_ptr<TMazeWorld> world;
    RoutePoint start;
    RoutePoint goal;
    bool distanceOrdering;
    bool loopElimination;
};

std::vector<RaceCase> raceCases()
{
    std::vector<RaceCase> cases;
    cases.push_back({"labyrinth, both settings off", example("labyrinth.txt"), {12, 10}, {16, 12}, false, false});
    cases.push_back({"labyrinth, loop elimination", example("labyrinth.txt"), {12, 10}, {16, 12}, false, true});
    cases.push_back({"labyrinth, corner to corner", example("labyrinth.txt"), {0, 0}, {20, 13}, true, true});
    cases.push_back({"no route", example("no-route.txt"), {0, 0}, {20, 13}, true, true});
    cases.push_back({"open floor", EmptyWorld(), {0, 0}, {4, 4}, true, true});
    cases.push_back({"start is the destination", example("labyrinth.txt"), {12, 10}, {12, 10}, true, true});
    return cases;
}

std::vector<MethodRecord> recordsOf(const RaceCase& c)
{
    const SearchRecord::Setup setup{c.start, c.goal, c.distanceOrdering, c.loopElimination};
    std::vector<MethodRecord> records;
    for (const SearchMethod method : AllSearchMethods)
        records.push_back(RecordMethodSearch(*c.world, method, setup));
    return records;
}

// One race step of a replay on its own, found from its timeline: a depth-first step, or for a list
// search the step taken and, after an expansion, every opening that follows it.
void raceStepAlone(SearchReplay& replay, const std::vector<ReplayStep>& timeline, bool forward)
{
    const auto kindAt = [&timeline](std::int32_t position) { return timeline[static_cast<std::size_t>(position)].What; };
    const auto opensAfterExpansion = [&](std::int32_t at) {
        // Whether the timeline step at `at` is an opening that belongs to an expansion before it.
        if (kindAt(at) != ReplayStep::Kind::Open)
            return false;
        for (std::int32_t i = at - 1; i >= 0; --i)
            if (kindAt(i) != ReplayStep::Kind::Open)
                return kindAt(i) == ReplayStep::Kind::Expand;
        return false;
    };
    if (forward) {
        if (replay.AtEnd())
            return;
        replay.Forward();
        while (!replay.AtEnd() && opensAfterExpansion(replay.Position()))
            replay.Forward();
    } else {
        if (replay.Position() == 0)
            return;
        while (opensAfterExpansion(replay.Position() - 1))
            replay.Backward();
        replay.Backward();
    }
}

// The race's replays stand, race step after race step, forwards to the end and back to the start,
// exactly where each replay on its own stands after as many race steps.
TEST(MethodRace, EachReplayStandsWhereItWouldAlone)
{
    for (const RaceCase& c : raceCases()) {
        SCOPED_TRACE(c.what);
        const std::vector<MethodRecord> records = recordsOf(c);
        MethodRace race(records);
        ASSERT_EQ(race.Count(), AllSearchMethods.size());

        std::vector<SearchReplay> alone;
        std::vector<std::vector<ReplayStep>> timelines;
        std::int32_t longest = 0;
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(race.At(i).Method, AllSearchMethods[i]);
            alone.emplace_back(records[i]);
            timelines.push_back(ReplayTimeline(records[i]));
            // A depth-first step is one race step; a list search's race steps are the start's
            // opening, each expansion and the route.
            std::int32_t steps = 0;
            if (std::holds_alternative<SearchRecord>(records[i])) {
                steps = static_cast<std::int32_t>(timelines[i].size());
            } else {
                const auto& frontier = std::get<FrontierRecord>(records[i]);
                steps = 1 + frontier.Expanded() + (frontier.Route().empty() ? 0 : 1);
            }
            EXPECT_EQ(race.StepsOf(i), steps) << MethodKey(AllSearchMethods[i]);
            longest = std::max(longest, steps);
        }
        EXPECT_EQ(race.Length(), longest);

        const auto compare = [&](const char* direction) {
            for (std::size_t i = 0; i < alone.size(); ++i) {
                ASSERT_EQ(SnapshotOf(race.At(i).Replay), SnapshotOf(alone[i]))
                    << direction << " at race step " << race.Position() << ", " << MethodKey(race.At(i).Method);
                EXPECT_EQ(race.Finished(i), alone[i].AtEnd());
            }
        };
        compare("start");
        std::vector<ReplaySnapshot> before(alone.size());
        while (race.Forward()) {
            for (std::size_t i = 0; i < alone.size(); ++i) {
                before[i] = SnapshotOf(alone[i]);
                raceStepAlone(alone[i], timelines[i], true);
                // What the race step says it changed is what changed.
                for (const RoutePoint cell : CellsChanged(before[i], SnapshotOf(alone[i])))
                    EXPECT_TRUE(Reported(race.At(i).Changed, cell)) << cell.X << "," << cell.Y;
            }
            compare("forwards");
        }
        EXPECT_TRUE(race.AtEnd());
        for (std::size_t i = 0; i < alone.size(); ++i)
            EXPECT_TRUE(alone[i].AtEnd()) << MethodKey(race.At(i).Method);
        EXPECT_FALSE(race.Forward());

        while (race.Backward()) {
            for (std::size_t i = 0; i < alone.size(); ++i)
                // A replay that finished before the race step stepped back from keeps still.
                if (race.Position() < race.StepsOf(i))
                    raceStepAlone(alone[i], timelines[i], false);
            compare("backwards");
        }
        EXPECT_EQ(race.Position(), 0);
        EXPECT_FALSE(race.Backward());
    }
}

// A list search's race step takes one cell from the list with the cells it opens; the first is
// the start's opening alone, the last the route.
TEST(MethodRace, ListSearchesTakeOneCellEachRaceStep)
{
    const std::vector<ReplayStep> timeline{
        {ReplayStep::Kind::Open, {1, 0}, 0},   {ReplayStep::Kind::Expand, {1, 0}, 0},
        {ReplayStep::Kind::Open, {0, 0}, 0},   {ReplayStep::Kind::Open, {2, 0}, 0},
        {ReplayStep::Kind::Expand, {0, 0}, 0}, {ReplayStep::Kind::Expand, {2, 0}, 0},
        {ReplayStep::Kind::Open, {3, 0}, 0},   {ReplayStep::Kind::Expand, {3, 0}, 0},
        {ReplayStep::Kind::ShowRoute, {0, 0}, 0}};
    EXPECT_EQ(RaceMarks(timeline), (std::vector<std::int32_t>{0, 1, 4, 5, 7, 8, 9}));

    const std::vector<ReplayStep> depthFirst{{ReplayStep::Kind::Enter, {0, 0}, 0},
                                             {ReplayStep::Kind::Enter, {1, 0}, 0},
                                             {ReplayStep::Kind::Back, {1, 0}, 0},
                                             {ReplayStep::Kind::ShowPass, {0, 0}, 1},
                                             {ReplayStep::Kind::DropCut, {0, 0}, 1}};
    EXPECT_EQ(RaceMarks(depthFirst), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(RaceMarks({}), (std::vector<std::int32_t>{0}));
}

// Who reaches the destination first, and at which race step: the depth-first search when it enters
// it, a list search when it takes it from the list; a tie names every method tied.
TEST(MethodRace, NamesTheFirstToArriveAndEveryTie)
{
    using M = SearchMethod;
    struct Case {
        const char* what;
        std::unique_ptr<TMazeWorld> world;
        RoutePoint start;
        RoutePoint goal;
        bool distanceOrdering;
        std::vector<std::optional<std::int32_t>> arrivals; // of the first methods of AllSearchMethods
        std::vector<M> first;
    };
    std::vector<Case> cases;
    // A corridor of four cells: no method has a choice. The depth-first search enters the fourth
    // at its fourth step; a list search opens the start, then takes one cell a step.
    cases.push_back({"corridor", WalledWorld({{0, 0}, {1, 0}, {2, 0}, {3, 0}}), {0, 0}, {3, 0}, true,
                     {4, 5, 5, 5}, {M::DepthFirst}});
    // The corridor searched from its second cell: the depth-first search (no distance ordering)
    // goes left first, into the dead end, and backs out; breadth-first takes the dead end from its
    // queue too; greedy best-first and A* head right and tie.
    cases.push_back({"corridor from its middle",
                     WalledWorld({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}), {1, 0}, {4, 0}, false,
                     {6, 6, 5, 5}, {M::GreedyBestFirst, M::AStar}});
    cases.push_back({"start is the destination", EmptyWorld(), {3, 3}, {3, 3}, true, {1, 2, 2, 2}, {M::DepthFirst}});
    cases.push_back({"no route", example("no-route.txt"), {0, 0}, {20, 13}, true,
                     {std::nullopt, std::nullopt, std::nullopt, std::nullopt}, {}});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SearchRecord::Setup searched{c.start, c.goal, c.distanceOrdering, false};
        std::vector<MethodRecord> records;
        for (const SearchMethod method : AllSearchMethods)
            records.push_back(RecordMethodSearch(*c.world, method, searched));
        const MethodRace race(records);
        ASSERT_LE(c.arrivals.size(), race.Count());
        std::vector<std::optional<std::int32_t>> arrivals;
        for (std::size_t i = 0; i < c.arrivals.size(); ++i)
            arrivals.push_back(race.At(i).Arrival);
        EXPECT_EQ(arrivals, c.arrivals);
        std::vector<M> first;
        for (const std::size_t i : race.FirstToArrive())
            first.push_back(race.At(i).Method);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(race.FirstArrival().has_value(), !c.first.empty());
        for (std::size_t i = 0; i < c.arrivals.size(); ++i)
            EXPECT_EQ(race.At(i).Route.empty(), !c.arrivals[i].has_value());
    }
}

} // namespace
} // namespace method_race_test
