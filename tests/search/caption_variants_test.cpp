// Every variant of the captions: each tie and its rule, the single open move, each reason a move
// is refused and each way the reasons are joined, the list searches' ties and a cell joining their
// list again, the digits of a straight-line distance; and the list the steps window shows against
// the cells the search really takes.

#include "maze/maze_generator.h"
#include "maze/seeded_random.h"
#include "search/search_replay.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/recorded_search.h"
#include "search/search_explanation.h"
#include "search/search_methods.h"
#include "support/case_name.h"
#include "support/generated_worlds.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::vector<Cell> SquareCells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// From 3,2 to 1,4: down and left are equally near, but left is a wall; down is a dead end, and
// of the moves left, right and up tie; right is a dead end too, and up is then the one way on.
//   y=1   .  2,1 3,1
//   y=2  1,2  #  3,2 4,2
//   y=3  1,3  #  3,3
//   y=4  1,4
// (and 1,1 joins 2,1 to 1,2)
const std::vector<Cell> TwoTiesCells{{3, 2}, {3, 3}, {4, 2}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}, {1, 4}};

const std::string TieRule = "comes first in the order down, right, up, left.";

struct DepthFirstTieCase {
    const char* name;
    std::vector<Cell> open;
    Cell start;
    Cell goal;
    std::vector<std::string> captions;
};

void PrintTo(const DepthFirstTieCase& c, std::ostream* os) { *os << c.name; }

std::vector<DepthFirstTieCase> depthFirstTieCases()
{
    return {
        {"OpenSquareTiesAtTheStartAndTheCentre", SquareCells, {0, 0}, {2, 2},
         {"Started at 0,0; the destination is 2,2.",
          "Entered 0,1 from 0,0: down and right are equally near the destination; down " + TieRule,
          "Entered 1,1 from 0,1: right is the move nearest the destination.",
          "Entered 1,2 from 1,1: down and right are equally near the destination; down " + TieRule,
          "Entered 2,2 from 1,2: right is the move nearest the destination. This is the destination: the route has "
          "4 moves."}},
        {"ATieWithAWallATieAfterBackingOutAndTheOnlyWayOn", TwoTiesCells, {3, 2}, {1, 4},
         {"Started at 3,2; the destination is 1,4.",
          "Entered 3,3 from 3,2: down is the nearest open move to the destination.",
          "3,3 is a dead end: left, down and right are walls, up is on the path. Back to 3,2.",
          "Entered 4,2 from 3,2: of the open moves left, right and up are equally near the destination; right "
              + TieRule + " Skipped: left is a wall.",
          "4,2 is a dead end: left is on the path, down, up and right are walls. Back to 3,2.",
          "Entered 3,1 from 3,2: up is the only open move left.",
          "Entered 2,1 from 3,1: left is the only open move. Skipped: down is on the path.",
          "Entered 1,1 from 2,1: left is the only open move. Skipped: down is a wall.",
          "Entered 1,2 from 1,1: down is the only open move.",
          "Entered 1,3 from 1,2: down is the only open move.",
          "Entered 1,4 from 1,3: down is the only open move. This is the destination: the route has 6 moves."}},
    };
}

class DepthFirstTies : public ::testing::TestWithParam<DepthFirstTieCase> {};

TEST_P(DepthFirstTies, TheCaptionNamesTheTiedMovesAndTheRule)
{
    const DepthFirstTieCase& c = GetParam();
    auto world = WalledWorld(c.open, 8, 8);
    std::tie(world->StartX, world->StartY) = c.start;
    std::tie(world->GoalX, world->GoalY) = c.goal;
    world->UseApriori = true;
    world->UseLoopElimination = false;
    const SearchRecord record = RecordSearch(*world, {{c.start.first, c.start.second},
                                                      {c.goal.first, c.goal.second}, true, false});
    EXPECT_EQ(SearchExplanation(record).Captions(), c.captions);
}

INSTANTIATE_TEST_SUITE_P(Captions, DepthFirstTies, ::testing::ValuesIn(depthFirstTieCases()),
                         CaseName());

// The open 5 x 5 floor from 0,0 to 4,4 that a class starts with: every other step is a tie.
TEST(Captions, AnOpenFloorNamesEveryTie)
{
    auto world = EmptyWorldFrom({0, 0}, {4, 4}, 5, 5);
    world->UseApriori = true;
    const SearchRecord record = RecordSearch(*world, {{0, 0}, {4, 4}, true, true});
    const std::vector<std::string> captions = SearchExplanation(record).Captions();
    ASSERT_GE(captions.size(), 3u);
    EXPECT_EQ(captions[1], "Entered 0,1 from 0,0: down and right are equally near the destination; down " + TieRule);
    EXPECT_EQ(captions[2], "Entered 1,1 from 0,1: right is the move nearest the destination.");
    for (const std::string& caption : captions)
        EXPECT_EQ(caption.find("down is the move nearest"), std::string::npos) << caption;
}

// A record made by hand: the start refuses its four moves for the reasons given, and the search
// ends there; the last caption lists them.
SearchRecord refusedAtTheStart(const std::vector<SearchRecord::RefusedMove>& refusals)
{
    SearchRecord record;
    record.KeepTriedMoves(true);
    record.Begin({{1, 1}, {5, 5}, false, false});
    record.Enter(1, 1, 0);
    const std::int32_t order[4] = {0, 1, 2, 3};
    record.TryOrder(order);
    for (const SearchRecord::RefusedMove& move : refusals)
        record.Refuse(static_cast<std::int32_t>(move.Direction), move.Reason, move.Code);
    return record;
}

struct ReasonCase {
    const char* name;
    std::vector<SearchRecord::RefusedMove> refusals;
    const char* reasons;
};

void PrintTo(const ReasonCase& c, std::ostream* os) { *os << c.name; }

std::vector<ReasonCase> reasonCases()
{
    using No = SearchRecord::Refusal; // why a move is refused
    using M = SearchRecord::Move;
    return {
        {"OneWallEach", {{M::Left, No::Blocked, 1}, {M::Up, No::OutsideGrid, 0}, {M::Right, No::OutsideRegion, 0},
                          {M::Down, No::Blocked, 7}},
         "left is a wall, up is outside the maze, right is outside the searched area, down is blocked by the "
         "value 7"},
        {"FourWalls", {{M::Left, No::Blocked, 1}, {M::Up, No::Blocked, 1}, {M::Right, No::Blocked, 1},
                        {M::Down, No::Blocked, 1}},
         "left, up, right and down are walls"},
        {"TwoValuesApart", {{M::Left, No::Blocked, 7}, {M::Up, No::Blocked, 9}, {M::Right, No::Blocked, 7},
                             {M::Down, No::Blocked, 1}},
         "left and right are blocked by the value 7, up is blocked by the value 9, down is a wall"},
        {"OutsideInPairs", {{M::Left, No::OutsideGrid, 0}, {M::Up, No::OutsideRegion, 0},
                             {M::Right, No::OutsideGrid, 0}, {M::Down, No::OutsideRegion, 0}},
         "left and right are outside the maze, up and down are outside the searched area"},
        {"ThreeOutsideTheRegion", {{M::Left, No::OutsideRegion, 0}, {M::Up, No::OutsideRegion, 0},
                                    {M::Right, No::OutsideRegion, 0}, {M::Down, No::Blocked, 1}},
         "left, up and right are outside the searched area, down is a wall"},
        {"AllBlockedByOneValue", {{M::Left, No::Blocked, 3}, {M::Up, No::Blocked, 3}, {M::Right, No::Blocked, 3},
                                   {M::Down, No::Blocked, 3}},
         "left, up, right and down are blocked by the value 3"},
    };
}

class RefusalReasons : public ::testing::TestWithParam<ReasonCase> {};

TEST_P(RefusalReasons, GroupedInTheOrderTriedWithTheValuesTheyName)
{
    const ReasonCase& c = GetParam();
    const SearchExplanation explanation(refusedAtTheStart(c.refusals));
    ASSERT_EQ(explanation.Length(), 1);
    EXPECT_EQ(explanation.Captions().back(), "Started at 1,1; the destination is 5,5. The start 1,1 is a dead end: "
                                                 + std::string(c.reasons) + ". There is no route to the destination.");
    // The steps window's marks say the same, one move at a time.
    const auto moves = explanation.HeadMovesAt(1);
    ASSERT_TRUE(moves.has_value());
    for (std::size_t i = 0; i < 4; ++i) {
        const SearchRecord::RefusedMove& refused = c.refusals[i];
        std::string why;
        switch (refused.Reason) {
        case SearchRecord::Refusal::Blocked:
            why = refused.Code == 1 ? "a wall" : "blocked by the value " + std::to_string(refused.Code);
            break;
        case SearchRecord::Refusal::OutsideGrid: why = "outside the maze"; break;
        case SearchRecord::Refusal::OutsideRegion: why = "outside the searched area"; break;
        case SearchRecord::Refusal::Entered: why = "on the path"; break;
        }
        EXPECT_EQ(DescribeMove((*moves)[i]), MoveName(refused.Direction) + ": " + why);
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, RefusalReasons, ::testing::ValuesIn(reasonCases()),
                         CaseName());

// On a dead end and on the path, with the rest: the reasons that come from the search's own marks.
TEST(Captions, DeadEndsAndThePathAmongTheReasons)
{
    // A T entered from the foot of its stem: both arms are dead ends, then the stem's top, and the
    // start has no move left: no route.
    auto tee = WalledWorld({{1, 1}, {2, 1}, {3, 1}, {2, 2}}, 6, 6);
    tee->StartX = 2;
    tee->StartY = 2;
    tee->GoalX = 5;
    tee->GoalY = 5;
    tee->UseApriori = false;
    const std::vector<std::string> captions = SearchExplanation(RecordSearch(*tee, {{2, 2}, {5, 5}, false, false})).Captions();
    EXPECT_EQ(captions,
              (std::vector<std::string>{
                  "Started at 2,2; the destination is 5,5.",
                  "Entered 2,1 from 2,2: up is the only open move. Skipped: left is a wall.",
                  "Entered 1,1 from 2,1: left is the first open move in the order left, up, right, down.",
                  "1,1 is a dead end: left, up and down are walls, right is on the path. Back to 2,1.",
                  "Entered 3,1 from 2,1: right is the only open move left. Skipped: up is a wall.",
                  "3,1 is a dead end: left is on the path, up, right and down are walls. Back to 2,1.",
                  "2,1 is a dead end: left and right are dead ends, up is a wall, down is on the path. Back to 2,2. "
                  "The start 2,2 is a dead end: left, right and down are walls, up is a dead end. There is no "
                  "route to the destination."}));
}

// ---- The list searches ------------------------------------------------------------------------

struct FrontierTieCase {
    const char* name;
    SearchMethod method;
    std::vector<Cell> open;
    Cell start;
    Cell goal;
    std::map<std::int32_t, std::string> captions; // by position, the step just taken
};

void PrintTo(const FrontierTieCase& c, std::ostream* os) { *os << c.name; }

std::vector<FrontierTieCase> frontierTieCases()
{
    return {
        {"GreedyOneTied", SearchMethod::GreedyBestFirst, SquareCells, {0, 0}, {2, 2},
         // Alone on the list, the start is taken for being the only one there, not the nearest.
         {{2, "Took 0,0 off the list: the only cell on it, 2.8 from the destination in a straight line."},
          {3, "1,0 joins the list, reached from 0,0: 2.2 from the destination in a straight line."},
          {5, "Took 1,0 off the list: nearest the destination, 2.2 in a straight line, and 0,1 is as near; 1,0 "
              "joined the list first."},
          {8, "Took 1,1 off the list: nearest the destination, 1.4 in a straight line."},
          {11, "Took 2,1 off the list: nearest the destination, 1.0 in a straight line, and 1,2 is as near; 2,1 "
               "joined the list first."},
          {13, "Took 2,2 off the list: it is the destination."}}},
        {"AStarOneAndSeveralTied", SearchMethod::AStar, SquareCells, {0, 0}, {2, 2},
         {{2, "Took 0,0 off the list: the only cell on it, 0 steps so far + 4 to go = 4."},
          {5, "Took 1,0 off the list: the lowest sum, 1 step so far + 3 to go = 4; 0,1 has 4 too; 1,0 joined the "
              "list first."},
          {8, "Took 0,1 off the list: the lowest sum, 1 step so far + 3 to go = 4; 2,0 and 1,1 have 4 too; 0,1 "
              "joined the list first."},
          {17, "Took 1,2 off the list: the lowest sum, 3 steps so far + 1 to go = 4; 2,2 has 4 too; 1,2 joined the "
               "list first."}}},
        // A queue has no ties: first come, first taken.
        {"BreadthFirstNeverTies", SearchMethod::BreadthFirst, SquareCells, {0, 0}, {2, 2},
         {{2, "Took 0,0 off the queue: the only cell on it."}, {5, "Took 1,0 off the queue: it has waited longest."}}},
        // A* taking the destination while another cell has its sum: it joined the list later. (At
        // -1: the step before the route's.)
        {"AStarDestinationAtATie", SearchMethod::AStar,
         {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 3}, {2, 0}, {2, 2}, {2, 3}, {2, 4}, {3, 0}, {3, 1}, {3, 2},
          {3, 3}, {4, 1}, {4, 2}, {4, 3}},
         {2, 0}, {1, 3},
         {{-1, "Took 1,3 off the list: it is the destination. 2,3 had the same sum, 6; 1,3 joined the list first."}}},
    };
}

class FrontierTies : public ::testing::TestWithParam<FrontierTieCase> {};

TEST_P(FrontierTies, TheCaptionNamesTheTiedCellsAndWhoJoinedFirst)
{
    const FrontierTieCase& c = GetParam();
    auto world = WalledWorld(c.open, 6, 6);
    const FrontierRecord record
        = RecordFrontierSearch(*world, c.method, {{c.start.first, c.start.second}, {c.goal.first, c.goal.second}, false, false});
    const FrontierExplanation explanation(record);
    for (const auto& [position, caption] : c.captions) {
        const std::int32_t at = position < 0 ? explanation.Length() + position : position;
        EXPECT_EQ(explanation.CaptionAt(at), caption) << "position " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Captions, FrontierTies, ::testing::ValuesIn(frontierTieCases()),
                         CaseName());

// A* reaching a waiting cell again by fewer steps says so, with the sum it had.
TEST(Captions, ACellJoiningAgainWithFewerStepsIsWordedSo)
{
    bool seen = false;
    for (std::uint64_t seed = 1; seed <= 60 && !seen; ++seed) {
        const auto world = GeneratedWorldWithPickedEnds(MazeRecipe{21, 14, seed, 20, 30}, seed * 7919);
        const RoutePoint start = StartOf(*world);
        const RoutePoint goal = GoalOf(*world);
        const FrontierRecord record = RecordFrontierSearch(*world, SearchMethod::AStar, {start, goal, false, false});
        const FrontierExplanation explanation(record);
        std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> sums;
        for (std::size_t i = 0; i < record.Events().size(); ++i) {
            const FrontierRecord::Event& event = record.Events()[i];
            const auto key = std::make_pair(event.Cell.X, event.Cell.Y);
            const std::string caption(explanation.CaptionAt(static_cast<std::int32_t>(i) + 1));
            if (event.Kind != FrontierRecord::EventKind::Open) {
                sums.erase(key);
                continue;
            }
            const auto sum = event.Steps + static_cast<std::int32_t>(event.Estimate);
            if (const auto before = sums.find(key); before != sums.end()) {
                seen = true;
                EXPECT_NE(caption.find(" joins the list again with fewer steps, reached now from "), std::string::npos)
                    << caption;
                EXPECT_NE(caption.find(", in place of " + std::to_string(before->second) + "."), std::string::npos)
                    << caption;
            } else if (i > 0) {
                EXPECT_EQ(caption.find("again"), std::string::npos) << caption;
            }
            sums[key] = sum;
        }
    }
    EXPECT_TRUE(seen) << "no maze made A* reach a waiting cell again";
}

// Straight-line distances: one decimal where it tells the distance from its neighbours, more where
// it does not; never two different distances alike.
TEST(Captions, StraightLineDistancesShowTheDigitsThatTellThemApart)
{
    const std::vector<std::pair<std::int64_t, const char*>> cases{
        {0, "0.0"}, {1, "1.0"}, {2, "1.4"}, {5, "2.2"}, {25, "5.0"}, {32, "5.66"}, {121, "11.00"}, {122, "11.05"},
        {120, "10.95"}};
    for (const auto& [squared, text] : cases)
        EXPECT_EQ(StraightLineText(squared), text) << "squared " << squared;
    for (std::int64_t squared = 0; squared < 40000; ++squared)
        ASSERT_NE(StraightLineText(squared), StraightLineText(squared + 1)) << "squared " << squared;

    // A language that writes a decimal comma gets the same digits with its own mark: the wording
    // writes the number, the caption chooses how many digits it needs.
    struct Comma final : Wording {
        std::string Decimal(double value, int digits) const override
        {
            std::string text = Wording::Decimal(value, digits);
            std::replace(text.begin(), text.end(), '.', ',');
            return "<" + text + ">";
        }
    } comma;
    for (const auto& [squared, text] : cases) {
        std::string expected = text;
        std::replace(expected.begin(), expected.end(), '.', ',');
        EXPECT_EQ(StraightLineText(squared, comma), "<" + expected + ">") << "squared " << squared;
    }

    // In the window's list too: two cells at 11 and at the root of 122 from the destination.
    FrontierRecord record;
    record.Begin(SearchMethod::GreedyBestFirst, {0, 0}, {11, 0});
    record.Open({0, 0}, {0, 0}, 0, 11.0);
    record.Expand({0, 0}, {0, 0}, 0, 11.0);
    record.Open({0, 1}, {0, 0}, 1, 11.045);
    const FrontierExplanation explanation(record);
    EXPECT_EQ(explanation.CaptionAt(3), "0,1 joins the list, reached from 0,0: 11.05 from the destination in a straight line.");
    EXPECT_EQ(explanation.DescribeWaiting(explanation.WaitingAt(3).front()), "0,1: 11.05 to go");
}

// The list the steps window shows, at every step, holds exactly the cells the replay shows
// waiting, in the order the list keeps them, and its first is the cell the search takes next.
TEST(StepsWindowList, IsTheListTheSearchKeepsAtEveryStep)
{
    std::int32_t taken = 0;
    std::int32_t tiesTaken = 0; // cells taken while another waited with the same key
    for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::GreedyBestFirst, SearchMethod::AStar}) {
        for (std::uint64_t seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(MethodName(method)) + " seed " + std::to_string(seed));
            const auto world = GeneratedWorldWithPickedEnds(MazeRecipe{21, 14, seed, 25, 30}, seed * 104729);
            const RoutePoint start = StartOf(*world);
            const RoutePoint goal = GoalOf(*world);
            const FrontierRecord record = RecordFrontierSearch(*world, method, {start, goal, false, false});
            const FrontierExplanation explanation(record);
            SearchReplay replay(record);
            const std::vector<FrontierRecord::Event>& events = record.Events();
            std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> steps; // as last joined
            for (std::int32_t position = 0; position <= static_cast<std::int32_t>(events.size()); ++position) {
                const std::vector<FrontierExplanation::Waiting> listed = explanation.WaitingAt(position);
                ASSERT_EQ(static_cast<std::int32_t>(listed.size()), replay.Figures().Waiting) << "position " << position;
                EXPECT_EQ(explanation.FiguresAt(position).Waiting, replay.Figures().Waiting);
                std::set<std::pair<std::int32_t, std::int32_t>> cells;
                for (std::size_t i = 0; i < listed.size(); ++i) {
                    const FrontierExplanation::Waiting& waiting = listed[i];
                    cells.insert({waiting.Cell.X, waiting.Cell.Y});
                    EXPECT_EQ(replay.StateOf(waiting.Cell.X, waiting.Cell.Y), SearchReplay::CellState::Waiting);
                    EXPECT_EQ(waiting.Steps, steps.at({waiting.Cell.X, waiting.Cell.Y}));
                    if (i > 0) {
                        EXPECT_LE(ListKey(method, listed[i - 1].Cell, listed[i - 1].Steps, goal),
                                  ListKey(method, waiting.Cell, waiting.Steps, goal));
                    }
                }
                EXPECT_EQ(cells.size(), listed.size()) << "a cell listed twice";
                if (position == static_cast<std::int32_t>(events.size()))
                    break;
                const FrontierRecord::Event& next = events[static_cast<std::size_t>(position)];
                if (next.Kind == FrontierRecord::EventKind::Expand) {
                    ASSERT_FALSE(listed.empty());
                    EXPECT_EQ(listed.front().Cell, next.Cell) << "the list's first is not what the search takes";
                    ++taken;
                    if (listed.size() >= 2
                        && ListKey(method, listed[0].Cell, listed[0].Steps, goal)
                            == ListKey(method, listed[1].Cell, listed[1].Steps, goal))
                        ++tiesTaken;
                    steps.erase({next.Cell.X, next.Cell.Y});
                } else {
                    steps[{next.Cell.X, next.Cell.Y}] = next.Steps;
                }
                replay.Forward();
            }
        }
    }
    EXPECT_GT(taken, 300);
    EXPECT_GT(tiesTaken, 20) << "too few ties to tell the list's order of ties";
}

} // namespace

namespace {

// The texts that count, at one: a route of one move after the loop elimination, a destination one
// move away, and a list search's route of one move and cell one step from the start.
TEST(Captions, TheCountingTextsAtOne)
{
    // The 2 x 2 square from 1,0 to 1,1 in the fixed order: round by 0,0 and 0,1, then cut short.
    auto square = WalledWorld({{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 4, 4);
    square->StartX = 1;
    square->StartY = 0;
    square->GoalX = 1;
    square->GoalY = 1;
    const std::vector<std::string> captions
        = SearchExplanation(RecordSearch(*square, {{1, 0}, {1, 1}, false, true})).Captions();
    ASSERT_EQ(captions.size(), 6u);
    EXPECT_EQ(captions[4], "Loop elimination, pass 1: 1,0 is next to 1,1, so the 2 cells between are cut out.");
    EXPECT_EQ(captions[5], "Loop elimination, pass 2 cuts out nothing more: the route has 1 move.");

    const std::vector<std::string> near
        = SearchExplanation(RecordSearch(*square, {{1, 0}, {0, 0}, false, false})).Captions();
    EXPECT_EQ(near.back(), "Entered 0,0 from 1,0: left is the first open move in the order left, up, right, down. "
                           "This is the destination: the route has 1 move.");

    const FrontierExplanation queue(RecordFrontierSearch(*square, SearchMethod::BreadthFirst, {{1, 0}, {0, 0}, false, false}));
    EXPECT_EQ(queue.CaptionAt(3), "0,0 joins the queue, reached from 1,0: 1 step from the start.");
    EXPECT_EQ(queue.Captions().back(),
              "The route has 1 move, back from the destination through the cells each was reached from.");
}

} // namespace
