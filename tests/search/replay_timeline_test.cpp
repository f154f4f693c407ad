// The one timeline of a recorded search: the replay, the explanation and the questions count the
// same steps, for every method, and the replay of a record of either kind is the replay of the
// record itself.
#include "maze/maze_generator.h"
#include "search/method_explanation.h"
#include "search/method_record.h"
#include "search/recorded_search.h"
#include "search/replay_timeline.h"
#include "search/search_questions.h"
#include "search/search_replay.h"
#include "support/generated_worlds.h"
#include "support/replay_snapshot.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace replay_timeline_test {
namespace {

using Kind = ReplayStep::Kind;

struct Searched {
    const char* what;
    SearchMethod method;
    bool distanceOrdering;
    std::uint64_t seed;
};

std::unique_ptr<TMazeWorld> generated(std::uint64_t seed)
{
    return GeneratedWorld(MazeRecipe{21, 14, seed, 20, 30}, {1, 1}, {41, 27});
}

SearchRecord::Setup setupOf(const TMazeWorld& world, bool distanceOrdering)
{
    return {StartOf(world), GoalOf(world), distanceOrdering, true};
}

const Searched searches[] = {
    {"depth-first, plain order", SearchMethod::DepthFirst, false, 3},
    {"depth-first, distance ordering", SearchMethod::DepthFirst, true, 5},
    {"breadth-first", SearchMethod::BreadthFirst, false, 3},
    {"greedy best-first", SearchMethod::GreedyBestFirst, false, 5},
    {"A*", SearchMethod::AStar, false, 7},
};

// Each of them counts the timeline's steps: the replay's length, the explanation's captions, the
// questions' positions, which stand before a step of the search itself of the kind that chooses.
TEST(ReplayTimeline, TheReplayTheExplanationAndTheQuestionsCountTheSameSteps)
{
    for (const Searched& searched : searches) {
        SCOPED_TRACE(searched.what);
        auto world = generated(searched.seed);
        const MethodRecord record = RecordMethodSearch(*world, searched.method, setupOf(*world, searched.distanceOrdering));
        EXPECT_EQ(MethodOf(record), searched.method);
        const std::vector<ReplayStep> timeline = ReplayTimeline(record);
        ASSERT_FALSE(timeline.empty());

        SearchReplay replay(record);
        EXPECT_EQ(replay.KindOf(), searched.method == SearchMethod::DepthFirst ? SearchReplay::Kind::DepthFirst
                                                                                 : SearchReplay::Kind::Frontier);
        EXPECT_EQ(replay.Length(), static_cast<std::int32_t>(timeline.size()));
        EXPECT_EQ(LengthOf(ExplainRecord(record)), replay.Length());

        for (const SearchQuestion& question : QuestionsOf(record, *world)) {
            ASSERT_LT(question.Step, replay.Length());
            const ReplayStep& next = timeline[static_cast<std::size_t>(question.Step)];
            switch (question.What) {
            case SearchQuestion::Kind::Enter:
                EXPECT_EQ(next.What, Kind::Enter) << "at " << question.Step;
                EXPECT_EQ(next.Cell, question.Answer);
                break;
            case SearchQuestion::Kind::BackOut:
                EXPECT_EQ(next.What, Kind::Back) << "at " << question.Step;
                break;
            case SearchQuestion::Kind::Take:
                EXPECT_EQ(next.What, Kind::Expand) << "at " << question.Step;
                EXPECT_EQ(next.Cell, question.Answer);
                break;
            }
        }
    }
}

// The steps of the search come first; after them only the loop elimination's (a step for each
// pass that shortened the route, then one that lets the cut cells go) or a frontier search's route.
TEST(ReplayTimeline, TheSearchsOwnStepsComeFirstThenWhatFollowsThem)
{
    for (const Searched& searched : searches) {
        SCOPED_TRACE(searched.what);
        auto world = generated(searched.seed);
        const MethodRecord record = RecordMethodSearch(*world, searched.method, setupOf(*world, searched.distanceOrdering));
        const std::vector<ReplayStep> timeline = ReplayTimeline(record);
        std::size_t searchSteps = 0;
        while (searchSteps < timeline.size() && IsSearchStep(timeline[searchSteps]))
            ++searchSteps;
        std::vector<Kind> after;
        for (std::size_t i = searchSteps; i < timeline.size(); ++i)
            after.push_back(timeline[i].What);

        if (const SearchRecord* steps = DepthFirstRecord(&record)) {
            EXPECT_EQ(searchSteps, steps->Steps().size());
            std::vector<Kind> expected(steps->ShorteningPasses().size(), Kind::ShowPass);
            if (!expected.empty())
                expected.push_back(Kind::DropCut);
            EXPECT_EQ(after, expected);
            for (std::size_t i = 0; i + 1 < after.size(); ++i)
                EXPECT_EQ(timeline[searchSteps + i].Pass, static_cast<std::int32_t>(steps->ShorteningPasses()[i]));
        } else {
            const FrontierRecord& events = *FrontierRecordOf(&record);
            EXPECT_EQ(searchSteps, events.Events().size());
            EXPECT_EQ(after, events.Route().empty() ? std::vector<Kind>{} : std::vector<Kind>{Kind::ShowRoute});
        }
    }
}

// The cells a pass cut are those of the route before it that the route after it lacks, in the
// route's order; its detours together hold as many.
TEST(ReplayTimeline, APassCutsTheCellsItsDetoursHold)
{
    auto world = EmptyWorldFrom({2, 9}, {0, 10});
    world->UseApriori = false;
    world->UseLoopElimination = true;
    SearchRecord record;
    FindPath(*world, &record);
    ASSERT_FALSE(record.ShorteningPasses().empty());
    for (const std::size_t pass : record.ShorteningPasses()) {
        const RoutePoints& before = record.RouteBeforePass(pass);
        const RoutePoints& after = record.RoutesAfterPasses()[pass];
        RoutePoints lacking;
        for (const RoutePoint cell : before)
            if (std::find(after.begin(), after.end(), cell) == after.end())
                lacking.push_back(cell);
        EXPECT_EQ(record.CellsCut(pass), lacking) << "pass " << pass;
        std::int32_t inDetours = 0;
        for (const SearchRecord::Detour& detour : record.DetoursCut(pass))
            inDetours += detour.Cells;
        EXPECT_EQ(inDetours, static_cast<std::int32_t>(lacking.size())) << "pass " << pass;
    }
}

// Each kind of replay puts its cells in its own states only: the tints and the legend of the one
// kind never show a cell of the other.
TEST(ReplayTimeline, EachKindOfReplayKeepsToItsOwnStates)
{
    using State = SearchReplay::CellState;
    for (const Searched& searched : searches) {
        SCOPED_TRACE(searched.what);
        auto world = generated(searched.seed);
        SearchReplay replay(RecordMethodSearch(*world, searched.method, setupOf(*world, searched.distanceOrdering)));
        const std::vector<State> own = replay.KindOf() == SearchReplay::Kind::DepthFirst
            ? std::vector<State>{State::Unvisited, State::OnPath, State::BackedOut, State::CutOut}
            : std::vector<State>{State::Unvisited, State::Waiting, State::Expanded, State::Route};
        std::set<State> seen;
        while (!replay.AtEnd()) {
            replay.Forward();
            for (const RoutePoint cell : replay.Cells())
                seen.insert(replay.StateOf(cell.X, cell.Y));
        }
        for (const State state : seen)
            EXPECT_NE(std::find(own.begin(), own.end(), state), own.end()) << static_cast<int>(state);
        EXPECT_GE(seen.size(), 3u) << "the replay shows its states";
    }
}

} // namespace
} // namespace replay_timeline_test
