// The questions of Predict the search: where each method stops for the student, the cells to
// choose from and the right one, on small mazes traced by hand and on generated ones.

#include "maze/terrain.h"
#include "maze/maze_generator.h"
#include "maze/seeded_random.h"
#include "search/search_replay.h"
#include "search/path_search.h"
#include "search/recorded_search.h"
#include "search/search_questions.h"
#include "search/search_region.h"
#include "support/case_name.h"
#include "support/generated_worlds.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

namespace {

using QKind = SearchQuestion::Kind;

SearchQuestion askEnter(std::int32_t step, RoutePoint answer, std::vector<RoutePoint> candidates,
                        std::vector<RoutePoint> tied = {})
{
    return {step, QKind::Enter, answer, std::move(candidates), std::move(tied)};
}
SearchQuestion askBackOut(std::int32_t step, RoutePoint answer, std::vector<RoutePoint> candidates)
{
    return {step, QKind::BackOut, answer, std::move(candidates), {}};
}
SearchQuestion askTake(std::int32_t step, RoutePoint answer, std::vector<RoutePoint> candidates,
                       std::vector<RoutePoint> tied = {})
{
    return {step, QKind::Take, answer, std::move(candidates), std::move(tied)};
}

std::string describeQuestions(const std::vector<SearchQuestion>& questions)
{
    std::string text;
    for (const SearchQuestion& q : questions) {
        text += "\n  at " + std::to_string(q.Step) + " kind " + std::to_string(static_cast<int>(q.What))
            + " answer " + std::to_string(q.Answer.X) + "," + std::to_string(q.Answer.Y) + " of";
        for (const RoutePoint c : q.Candidates)
            text += " " + std::to_string(c.X) + "," + std::to_string(c.Y);
        if (!q.Tied.empty())
            text += " tied";
        for (const RoutePoint c : q.Tied)
            text += " " + std::to_string(c.X) + "," + std::to_string(c.Y);
    }
    return text;
}

SearchRecord::Setup setupOf(const TMazeWorld& world)
{
    return {{world.StartX, world.StartY}, {world.GoalX, world.GoalY}, world.UseApriori, false};
}

// A plus with a longer right arm and a longer lower arm:
//       2,0
//  1,1  2,1  3,1  4,1
//       2,2
//       2,3
const std::vector<Cell> PlusCells{{2, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {2, 2}, {2, 3}};
// An open 3 x 3 square.
const std::vector<Cell> SquareCells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
// A 2 x 2 block, every cell beside two others: backing out of it passes cells entered before.
const std::vector<Cell> BlockCells{{1, 1}, {2, 1}, {1, 2}, {2, 2}};

struct DepthFirstCase {
    const char* name;
    std::vector<Cell> open;
    Cell start;
    Cell goal;
    bool distanceOrdering;
    std::vector<SearchRecord::Step> steps; // the record, traced by hand, that the questions rest on
    std::vector<SearchQuestion> questions;
};

SearchRecord::Step dfsEnter(std::int32_t x, std::int32_t y) { return {SearchRecord::StepKind::Enter, x, y}; }
SearchRecord::Step dfsBack(std::int32_t x, std::int32_t y) { return {SearchRecord::StepKind::Back, x, y}; }

std::vector<DepthFirstCase> depthFirstCases()
{
    // A T: the start 2,1 has the arms 1,1 and 3,1 and the stem 2,2.
    const std::vector<Cell> tee{{1, 1}, {2, 1}, {3, 1}, {2, 2}};
    return {
        {"CorridorAsksNothing", {{1, 1}, {2, 1}, {3, 1}, {3, 2}}, {1, 1}, {3, 2}, false,
         {dfsEnter(1, 1), dfsEnter(2, 1), dfsEnter(3, 1), dfsEnter(3, 2)}, {}},
        {"StartIsDestination", tee, {2, 1}, {2, 1}, false, {dfsEnter(2, 1)}, {}},
        // Left first: a dead end, back to the start (its only entered neighbour, which asks
        // nothing), then right, a dead end too; the stem is then the one move left, which asks
        // nothing either.
        {"DeadEndsInFixedOrder", tee, {2, 1}, {2, 2}, false,
         {dfsEnter(2, 1), dfsEnter(1, 1), dfsBack(1, 1), dfsEnter(3, 1), dfsBack(3, 1), dfsEnter(2, 2)},
         {askEnter(1, {1, 1}, {{1, 1}, {3, 1}, {2, 2}}), askEnter(3, {3, 1}, {{3, 1}, {2, 2}})}},
        // An open 3 x 3 square to its far corner: down and right tie at the start and at the
        // centre, and down goes first; the other, equally near cell is the tied one.
        {"OpenSquareTiesDownBeforeRight", SquareCells, {0, 0}, {2, 2}, true,
         {dfsEnter(0, 0), dfsEnter(0, 1), dfsEnter(1, 1), dfsEnter(1, 2), dfsEnter(2, 2)},
         {askEnter(1, {0, 1}, {{0, 1}, {1, 0}}, {{1, 0}}), askEnter(2, {1, 1}, {{1, 1}, {0, 2}}),
          askEnter(3, {1, 2}, {{1, 2}, {2, 1}, {1, 0}}, {{2, 1}}), askEnter(4, {2, 2}, {{2, 2}, {0, 2}})}},
        // Down reaches the destination; left and right tie, the later move (right) first.
        {"DistanceOrderingGoesStraightThere", tee, {2, 1}, {2, 2}, true,
         {dfsEnter(2, 1), dfsEnter(2, 2)}, {askEnter(1, {2, 2}, {{2, 2}, {3, 1}, {1, 1}})}},
        // Round the block and back out all the way: no route. Each back-out passes a cell entered
        // before besides the one it backs out to.
        {"NoRouteBacksOutRoundTheBlock", BlockCells, {1, 1}, {5, 5}, false,
         {dfsEnter(1, 1), dfsEnter(2, 1), dfsEnter(2, 2), dfsEnter(1, 2), dfsBack(1, 2),
          dfsBack(2, 2), dfsBack(2, 1)},
         {askEnter(1, {2, 1}, {{2, 1}, {1, 2}}), askBackOut(4, {2, 2}, {{1, 1}, {2, 2}}),
          askBackOut(5, {2, 1}, {{1, 2}, {2, 1}}), askBackOut(6, {1, 1}, {{1, 1}, {2, 2}})}},
        // The same with the distance ordering towards 2,5: down before right at the start.
        {"NoRouteWithDistanceOrdering", BlockCells, {1, 1}, {2, 5}, true,
         {dfsEnter(1, 1), dfsEnter(1, 2), dfsEnter(2, 2), dfsEnter(2, 1), dfsBack(2, 1),
          dfsBack(2, 2), dfsBack(1, 2)},
         {askEnter(1, {1, 2}, {{1, 2}, {2, 1}}), askBackOut(4, {2, 2}, {{2, 2}, {1, 1}}),
          askBackOut(5, {1, 2}, {{1, 2}, {2, 1}}), askBackOut(6, {1, 1}, {{2, 2}, {1, 1}})}},
        // Four ways from the centre of the plus in the fixed order, then in distance order to 4,1.
        {"PlusFixedOrder", PlusCells, {2, 1}, {4, 1}, false,
         {dfsEnter(2, 1), dfsEnter(1, 1), dfsBack(1, 1), dfsEnter(2, 0), dfsBack(2, 0),
          dfsEnter(3, 1), dfsEnter(4, 1)},
         {askEnter(1, {1, 1}, {{1, 1}, {2, 0}, {3, 1}, {2, 2}}), askEnter(3, {2, 0}, {{2, 0}, {3, 1}, {2, 2}}),
          askEnter(5, {3, 1}, {{3, 1}, {2, 2}})}},
        {"PlusDistanceOrdering", PlusCells, {2, 1}, {4, 1}, true,
         {dfsEnter(2, 1), dfsEnter(3, 1), dfsEnter(4, 1)},
         {askEnter(1, {3, 1}, {{3, 1}, {2, 2}, {2, 0}, {1, 1}})}},
    };
}

void PrintTo(const DepthFirstCase& c, std::ostream* os) { *os << c.name; }

class DepthFirstQuestionsTable : public ::testing::TestWithParam<DepthFirstCase> {};

// Whether the search kept its tried moves or not, the questions are the same: without them the
// order of moves comes from the settings the record was made with.
TEST_P(DepthFirstQuestionsTable, AskWhereTheSearchHasAChoice)
{
    const DepthFirstCase& c = GetParam();
    auto world = WalledWorld(c.open);
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;
    world->UseApriori = c.distanceOrdering;

    const SearchRecord kept = RecordSearch(*world, setupOf(*world));
    ASSERT_TRUE(kept.HasTriedMoves());
    ASSERT_EQ(kept.Steps(), c.steps) << "the maze is not searched as traced";
    const std::vector<SearchQuestion> fromKept = DepthFirstQuestions(kept, *world);
    EXPECT_EQ(fromKept, c.questions) << describeQuestions(fromKept);

    SearchRecord plain;
    FindPath(*world, &plain);
    ASSERT_FALSE(plain.HasTriedMoves());
    const std::vector<SearchQuestion> fromPlain = DepthFirstQuestions(plain, *world);
    EXPECT_EQ(fromPlain, c.questions) << describeQuestions(fromPlain);
}

INSTANTIATE_TEST_SUITE_P(SearchQuestions, DepthFirstQuestionsTable,
                         ::testing::ValuesIn(depthFirstCases()),
                         CaseName());

struct FrontierCase {
    const char* name;
    std::vector<Cell> open;
    Cell start;
    Cell goal;
    SearchMethod method;
    std::vector<SearchQuestion> questions;
};

std::vector<FrontierCase> frontierCases()
{
    // The plus from its centre to 4,1: the start opens 1,1, 2,0, 3,1 and 2,2 (events 2 to 5) and
    // the first choice comes at event 6.
    return {
        {"StartIsDestination", PlusCells, {2, 1}, {2, 1}, SearchMethod::BreadthFirst, {}},
        {"BreadthFirstFirstComeFirstTaken", PlusCells, {2, 1}, {4, 1}, SearchMethod::BreadthFirst,
         {askTake(6, {1, 1}, {{1, 1}, {2, 0}, {3, 1}, {2, 2}}),
          askTake(7, {2, 0}, {{2, 0}, {3, 1}, {2, 2}}), askTake(8, {3, 1}, {{3, 1}, {2, 2}}),
          // 3,1 opened 4,1 (event 9); 2,2 opens 2,3 (event 11).
          askTake(10, {2, 2}, {{2, 2}, {4, 1}}), askTake(12, {4, 1}, {{4, 1}, {2, 3}})}},
        // Squared distances to 4,1: 3,1 1, 2,0 and 2,2 5 (2,0 came first), 1,1 9.
        {"GreedyNearestInAStraightLine", PlusCells, {2, 1}, {4, 1}, SearchMethod::GreedyBestFirst,
         {askTake(6, {3, 1}, {{3, 1}, {2, 0}, {2, 2}, {1, 1}}),
          askTake(8, {4, 1}, {{4, 1}, {2, 0}, {2, 2}, {1, 1}})}},
        // Steps + Manhattan: 3,1 is 1 + 1, the other three 1 + 3 in the order they came.
        {"AStarStepsPlusEstimate", PlusCells, {2, 1}, {4, 1}, SearchMethod::AStar,
         {askTake(6, {3, 1}, {{3, 1}, {1, 1}, {2, 0}, {2, 2}}),
          askTake(8, {4, 1}, {{4, 1}, {1, 1}, {2, 0}, {2, 2}})}},
        // No route: 1,1 opens 2,1 and 1,2; 2,1 opens 2,2; 2,2 is then the last one waiting.
        {"NoRouteInTheBlock", BlockCells, {1, 1}, {5, 5}, SearchMethod::BreadthFirst,
         {askTake(4, {2, 1}, {{2, 1}, {1, 2}}), askTake(6, {1, 2}, {{1, 2}, {2, 2}})}},
        {"CorridorAsksNothing", {{1, 1}, {2, 1}, {3, 1}}, {1, 1}, {3, 1}, SearchMethod::AStar, {}},
        // An open 3 x 3 square to its far corner. Greedy: 1,0 and 0,1 are equally near (squared 5)
        // and 1,0 joined first (right before down); later 2,1 and 1,2 (squared 1).
        {"GreedyTiesGoToTheFirstToJoin", SquareCells, {0, 0}, {2, 2}, SearchMethod::GreedyBestFirst,
         {askTake(4, {1, 0}, {{1, 0}, {0, 1}}, {{0, 1}}), askTake(7, {1, 1}, {{1, 1}, {2, 0}, {0, 1}}),
          askTake(10, {2, 1}, {{2, 1}, {1, 2}, {2, 0}, {0, 1}}, {{1, 2}}),
          askTake(12, {2, 2}, {{2, 2}, {1, 2}, {2, 0}, {0, 1}})}},
        // A*: every cell of the square sums to 4, so each pick is a tie that goes to the cell that
        // joined first; the last, with one cell waiting, asks nothing.
        {"AStarEqualSumsGoToTheFirstToJoin", SquareCells, {0, 0}, {2, 2}, SearchMethod::AStar,
         {askTake(4, {1, 0}, {{1, 0}, {0, 1}}, {{0, 1}}),
          askTake(7, {0, 1}, {{0, 1}, {2, 0}, {1, 1}}, {{2, 0}, {1, 1}}),
          askTake(9, {2, 0}, {{2, 0}, {1, 1}, {0, 2}}, {{1, 1}, {0, 2}}),
          askTake(11, {1, 1}, {{1, 1}, {0, 2}, {2, 1}}, {{0, 2}, {2, 1}}),
          askTake(13, {0, 2}, {{0, 2}, {2, 1}, {1, 2}}, {{2, 1}, {1, 2}}),
          askTake(14, {2, 1}, {{2, 1}, {1, 2}}, {{1, 2}}), askTake(16, {1, 2}, {{1, 2}, {2, 2}}, {{2, 2}})}},
    };
}

void PrintTo(const FrontierCase& c, std::ostream* os) { *os << c.name; }

class FrontierQuestionsTable : public ::testing::TestWithParam<FrontierCase> {};

TEST_P(FrontierQuestionsTable, AskWhenTheListHoldsMoreThanOne)
{
    const FrontierCase& c = GetParam();
    auto world = WalledWorld(c.open);
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;
    const FrontierRecord record = RecordFrontierSearch(*world, c.method, setupOf(*world));
    const std::vector<SearchQuestion> questions = FrontierQuestions(record);
    EXPECT_EQ(questions, c.questions) << describeQuestions(questions);
}

INSTANTIATE_TEST_SUITE_P(SearchQuestions, FrontierQuestionsTable, ::testing::ValuesIn(frontierCases()),
                         CaseName());

TEST(SearchQuestions, QuestionAtFindsTheQuestionOfAPositionOnly)
{
    const std::vector<SearchQuestion> questions{askEnter(1, {1, 1}, {{1, 1}, {2, 1}}),
                                                askBackOut(4, {2, 2}, {{2, 2}}),
                                                askBackOut(5, {2, 1}, {{2, 1}})};
    for (std::int32_t position = -1; position <= 7; ++position) {
        const SearchQuestion* question = QuestionAt(questions, position);
        const auto expected = std::find_if(questions.begin(), questions.end(),
                                           [&](const SearchQuestion& q) { return q.Step == position; });
        if (expected == questions.end())
            EXPECT_EQ(question, nullptr) << "position " << position;
        else
            EXPECT_EQ(question, &*expected) << "position " << position;
    }
    EXPECT_EQ(QuestionAt({}, 0), nullptr);
}

// A generated maze with loops and open spaces, searched between two pathway cells the seed picks.
std::unique_ptr<TMazeWorld> questionsMaze(std::uint64_t seed, bool distanceOrdering)
{
    auto world = GeneratedWorldWithPickedEnds(MazeRecipe{21, 14, seed, 20, 30}, seed * 104729);
    world->UseApriori = distanceOrdering;
    world->UseLoopElimination = true;
    return world;
}

bool isNeighbour(RoutePoint a, RoutePoint b)
{
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y) == 1;
}

bool contains(const std::vector<RoutePoint>& cells, RoutePoint cell)
{
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// Played through the replay: the replay stops exactly where an Enter step has two or more open
// moves and before every step back; the candidates are the head's open moves (its entered
// neighbours for a back-out), and the step the replay then takes goes to the answer.
TEST(SearchQuestions, DepthFirstQuestionsFollowTheReplayOnGeneratedMazes)
{
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        for (const bool ordering : {false, true}) {
            SCOPED_TRACE("seed " + std::to_string(seed) + (ordering ? " with" : " without")
                         + " distance ordering");
            auto world = questionsMaze(seed, ordering);
            const SearchRegion region = SearchRegion::Of(*world);
            const SearchRecord record = RecordSearch(*world, setupOf(*world));
            const std::vector<SearchQuestion> questions = DepthFirstQuestions(record, *world);
            SearchRecord plain;
            FindPath(*world, &plain);
            EXPECT_EQ(DepthFirstQuestions(plain, *world), questions);

            SearchReplay replay(record);
            std::size_t asked = 0;
            std::int32_t backOuts = 0;
            for (std::int32_t position = 0; position < replay.Length(); ++position) {
                const SearchQuestion* question = QuestionAt(questions, position);
                const auto step = static_cast<std::size_t>(position);
                const auto head = replay.Head();
                if (position > 0) {
                    ASSERT_TRUE(head.has_value());
                }
                if (question != nullptr) {
                    ++asked;
                    EXPECT_TRUE(contains(question->Candidates, question->Answer));
                    for (const RoutePoint c : question->Candidates) {
                        EXPECT_TRUE(isNeighbour(c, *head));
                        EXPECT_EQ(std::count(question->Candidates.begin(), question->Candidates.end(), c), 1);
                        if (question->What == QKind::Enter) {
                            EXPECT_TRUE(region.MayEnter(*world, c.X, c.Y));
                            EXPECT_EQ(replay.EntryOrder(c.X, c.Y), 0) << "entered already";
                        } else {
                            EXPECT_GT(replay.EntryOrder(c.X, c.Y), 0) << "not entered yet";
                        }
                    }
                    // The search enters the first open move in its order.
                    if (question->What == QKind::Enter) {
                        EXPECT_EQ(question->Answer, question->Candidates.front());
                    }
                }
                if (step > 0 && step < record.Steps().size()) {
                    const bool back = record.Steps()[step].Kind == SearchRecord::StepKind::Back;
                    std::int32_t open = 0;
                    std::int32_t enteredAround = 0;
                    for (std::int32_t d = 0; d < 4; ++d) {
                        const std::int32_t x = head->X + world->StepX[d];
                        const std::int32_t y = head->Y + world->StepY[d];
                        open += region.MayEnter(*world, x, y) && replay.EntryOrder(x, y) == 0;
                        enteredAround += replay.EntryOrder(x, y) > 0;
                    }
                    // One cell to choose from asks nothing: a step back out of a dead end's tip,
                    // a single open move.
                    const bool asks = back ? enteredAround >= 2 : open >= 2;
                    EXPECT_EQ(question != nullptr, asks) << "position " << position;
                    if (question != nullptr) {
                        EXPECT_EQ(question->What, back ? QKind::BackOut : QKind::Enter);
                    }
                    backOuts += back;
                } else {
                    EXPECT_EQ(question, nullptr) << "position " << position;
                }
                replay.Forward();
                if (question != nullptr) {
                    ASSERT_TRUE(replay.Head().has_value());
                    EXPECT_EQ(replay.Head()->X, question->Answer.X);
                    EXPECT_EQ(replay.Head()->Y, question->Answer.Y);
                }
            }
            EXPECT_EQ(asked, questions.size()) << "questions beyond the replay";
            EXPECT_EQ(backOuts, record.StepsBack());
        }
    }
}

// The same for the three list searches: the replay stops before each cell taken while two or more
// wait, the candidates are exactly the cells waiting, the first of them is taken, and the replay's
// next step takes the answer. Among the seeds, A* opens a waiting cell again at least once, so
// that the list's keeping only a cell's latest entry is put to the test.
TEST(SearchQuestions, FrontierQuestionsFollowTheReplayOnGeneratedMazes)
{
    std::int32_t reopened = 0;
    for (const SearchMethod method :
         {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar, SearchMethod::UniformCost}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(std::string(MethodName(method)) + " seed " + std::to_string(seed));
            auto world = questionsMaze(seed, false);
            // Every other maze with grounds that cost more, so that the lists ordered by cost differ
            // from the count of steps.
            if (seed % 2 == 0) {
                SeededRandom grounds(seed);
                for (std::int32_t x = 0; x < world->GridWidth; ++x)
                    for (std::int32_t y = 0; y < world->GridHeight; ++y)
                        ASSERT_TRUE(SetGround(*world, x, y, AllGrounds[grounds.Below(AllGrounds.size())]));
            }
            const FrontierRecord record = RecordFrontierSearch(*world, method, setupOf(*world));
            const std::vector<SearchQuestion> questions = FrontierQuestions(record);
            const std::vector<FrontierRecord::Event>& events = record.Events();

            SearchReplay replay(record);
            std::size_t asked = 0;
            for (std::int32_t position = 0; position < replay.Length(); ++position) {
                const SearchQuestion* question = QuestionAt(questions, position);
                const auto step = static_cast<std::size_t>(position);
                const bool take = step < events.size() && events[step].Kind == FrontierRecord::EventKind::Expand;
                if (step < events.size() && !take
                    && replay.StateOf(events[step].Cell.X, events[step].Cell.Y) == SearchReplay::CellState::Waiting)
                    ++reopened;
                EXPECT_EQ(question != nullptr, take && replay.Figures().Waiting >= 2) << "position " << position;
                if (question != nullptr) {
                    ++asked;
                    EXPECT_EQ(question->What, QKind::Take);
                    EXPECT_EQ(static_cast<std::int32_t>(question->Candidates.size()), replay.Figures().Waiting);
                    for (const RoutePoint c : question->Candidates)
                        EXPECT_EQ(replay.StateOf(c.X, c.Y), SearchReplay::CellState::Waiting);
                    EXPECT_EQ(question->Answer, question->Candidates.front());
                }
                replay.Forward();
                if (question != nullptr) {
                    ASSERT_TRUE(replay.Head().has_value());
                    EXPECT_EQ(replay.Head()->X, question->Answer.X);
                    EXPECT_EQ(replay.Head()->Y, question->Answer.Y);
                }
            }
            EXPECT_EQ(asked, questions.size()) << "questions beyond the replay";
        }
    }
    EXPECT_GT(reopened, 0) << "no seed makes A* open a waiting cell again";
}

} // namespace
