#include "files/maze_text.h"
#include "maze/terrain.h"
#include "search/search_replay.h"
#include "search/explanation_texts.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Explained = SearchExplanation;
using Marked = SearchExplanation::Mark;
using Because = SearchExplanation::Reason;
using Way = SearchRecord::Move;

// A maze with a bit of everything, 5 x 3, the search covering columns 0 to 3 only:
//   y=0   0 0 0 0 0
//   y=1   7 1 0 0 0
//   y=2   1 0 0 0 1
// From 2,0 to 1,2 the fixed order of moves first tries the pocket on the left (a dead end at the
// maze's edge, next to a cell of value 7), then goes round by the right, where column 4 lies
// beyond the searched columns, and back through 2,1: a detour that loop elimination cuts out.
std::unique_ptr<TMazeWorld> pocketAndLoop(bool apriori, bool elimination)
{
    // The list names the open cells as x,y; those left out, 0,1, 1,1, 0,2 and 4,2, start as walls.
    auto world = WalledWorld(
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}, {1, 2}, {2, 2}, {3, 2}}, 5,
        3);
    // The grid is indexed column first, so this is cell 0,1. A value other than the ordinary
    // wall's makes the captions say "blocked by the value 7" where they would otherwise say "is a
    // wall".
    world->MazeGrid[0][1] = 7;
    // The last searched column, inclusive. Cells 4,0 and 4,1 are open in the maze yet out of
    // reach, which is what produces "outside the searched area" as a reason distinct from "outside
    // the maze".
    world->MaxCellX = 3;
    world->StartX = 2;
    world->StartY = 0;
    world->GoalX = 1;
    world->GoalY = 2;
    world->UseApriori = apriori;
    world->UseLoopElimination = elimination;
    return world;
}

// Runs the search on the world and returns its record by value, so the record can outlive the
// world. FindPath's own result is dropped, as the tests here read the record alone. With
// keepTriedMoves false the record still tells where the search went, but no longer why a move was
// refused.
SearchRecord fullerRecordOf(TMazeWorld& world, bool keepTriedMoves = true)
{
    SearchRecord record;
    // Has to come before FindPath, since it decides what is kept while the search runs.
    record.KeepTriedMoves(keepTriedMoves);
    FindPath(world, &record);
    return record;
}

// Ends with the full stop of its sentence, so whatever a caption adds after it, such as " Skipped:
// ...", begins with a space.
const char* const FixedOrder = "in the order left, up, right, down.";

// One combination of the two settings with the full list of captions expected for pocketAndLoop;
// captions[i] belongs to step i.
struct CaptionCase {
    const char* name;
    bool apriori;
    bool elimination;
    std::vector<std::string> captions;
};

std::vector<CaptionCase> captionCases()
{
    const auto first = [](const char* what) {
        return std::string(what) + " is the first open move " + FixedOrder;
    };
    const std::vector<std::string> plainSearch = {
        "Started at 2,0; the destination is 1,2.",
        "Entered 1,0 from 2,0: " + first("left"),
        "Entered 0,0 from 1,0: left is the only open move.",
        "0,0 is a dead end: left and up are outside the maze, right is on the path, down is "
        "blocked by the value 7. Back to 1,0.",
        "1,0 is a dead end: left is a dead end, up is outside the maze, right is on the path, down "
        "is a wall. Back to 2,0.",
        "Entered 3,0 from 2,0: right is the next open move " + std::string(FixedOrder)
            + " Skipped: up is outside the maze.",
        "Entered 3,1 from 3,0: down is the only open move. Skipped: left is on the path, up is outside the "
        "maze, right is outside the searched area.",
        "Entered 2,1 from 3,1: " + first("left"),
        "Entered 2,2 from 2,1: down is the only open move. Skipped: left is a wall, up and right are on the path.",
        "Entered 1,2 from 2,2: " + first("left")
            + " This is the destination: the route has 5 moves.",
    };
    std::vector<std::string> plainEliminated = plainSearch;
    plainEliminated.push_back(
        "Loop elimination, pass 1: 2,0 is next to 2,1, so the 2 cells between are cut out.");
    plainEliminated.push_back(
        "Loop elimination, pass 2 cuts out nothing more: the route has 3 moves.");
    // Nearest the destination first: straight down and left, no detour. At 2,1 the wall on the
    // left is as near as the cell below: down is the nearest open move, not the nearest move.
    const std::vector<std::string> nearestSearch = {
        "Started at 2,0; the destination is 1,2.",
        "Entered 2,1 from 2,0: down is the move nearest the destination.",
        "Entered 2,2 from 2,1: down is the nearest open move to the destination.",
        "Entered 1,2 from 2,2: left is the move nearest the destination. This is the destination: "
        "the route has 3 moves.",
    };
    std::vector<std::string> nearestEliminated = nearestSearch;
    nearestEliminated.back() += " Loop elimination finds no detour to cut out.";
    return {{"FixedOrder", false, false, plainSearch},
            {"FixedOrderWithLoopElimination", false, true, plainEliminated},
            {"DistanceOrder", true, false, nearestSearch},
            {"DistanceOrderWithLoopElimination", true, true, nearestEliminated}};
}

TEST(SearchCaptions, OneSentenceForEachStepUnderEachSetting)
{
    for (const CaptionCase& c : captionCases()) {
        SCOPED_TRACE(c.name);
        auto world = pocketAndLoop(c.apriori, c.elimination);
        const SearchRecord record = fullerRecordOf(*world);
        const Explained explanation(record);
        // Compares the whole lists, so a missing, extra or misplaced caption fails as well as a
        // wrong word.
        EXPECT_EQ(explanation.Captions(), c.captions);
        EXPECT_EQ(explanation.Length(), SearchReplay(record).Length());
    }
}

// No route, the start itself the destination, and a record without its tried moves, which says
// where the search went but not why.
TEST(SearchCaptions, NoRouteTheStartAsDestinationAndARecordWithoutReasons)
{
    auto walledIn = WalledWorld({{2, 2}, {1, 2}}, 3, 3);
    walledIn->UseApriori = false;
    walledIn->StartX = 2;
    walledIn->StartY = 2;
    walledIn->GoalX = 0;
    walledIn->GoalY = 0;
    EXPECT_EQ(
        Explained(fullerRecordOf(*walledIn)).Captions(),
        (std::vector<std::string>{
            "Started at 2,2; the destination is 0,0.",
            "Entered 1,2 from 2,2: left is the only open move.",
            "1,2 is a dead end: left and up are walls, right is on the path, down is outside the "
            "maze. Back to 2,2. The start 2,2 is a dead end: left is a dead end, up is a wall, "
            "right and down are outside the maze. There is no route to the destination."}));
    EXPECT_EQ(
        Explained(fullerRecordOf(*walledIn, false)).Captions(),
        (std::vector<std::string>{
            "Started at 2,2; the destination is 0,0.", "Entered 1,2 from 2,2, moving left.",
            "1,2 is a dead end. Back to 2,2. The start 2,2 is a dead end. There is no route to the "
            "destination."}));

    auto there = EmptyWorldFrom({4, 4}, {4, 4});
    EXPECT_EQ(Explained(fullerRecordOf(*there)).Captions(),
              std::vector<std::string>{
                  "Started at 4,4, which is the destination: the route has no moves."});

    auto plain = pocketAndLoop(false, true);
    const std::vector<std::string> captions = Explained(fullerRecordOf(*plain, false)).Captions();
    ASSERT_EQ(captions.size(), 12u);
    EXPECT_EQ(captions[3], "0,0 is a dead end. Back to 1,0.");
    EXPECT_EQ(captions[9],
              "Entered 1,2 from 2,2, moving left. This is the destination: the route has 5 moves.");
    EXPECT_EQ(captions[10],
              "Loop elimination, pass 1: 2,0 is next to 2,1, so the 2 cells between are cut out.");
}

// A pass that cuts out several detours names each. On an open floor from 2,9 to 0,10 the fixed
// order wanders through the whole region; its first pass cuts two detours at once.
TEST(SearchCaptions, APassThatCutsSeveralDetoursNamesEach)
{
    auto open = EmptyWorldFrom({2, 9}, {0, 10});
    open->UseApriori = false;
    const SearchRecord record = fullerRecordOf(*open);
    const Explained explanation(record);
    ASSERT_EQ(explanation.Length(), SearchReplay(record).Length());
    std::vector<std::string> passes;
    // Calling rfind with position 0 can match at the very beginning only, so this keeps the
    // captions that start with the words.
    for (const std::string& caption : explanation.Captions())
        if (caption.rfind("Loop elimination", 0) == 0)
            passes.push_back(caption);
    ASSERT_EQ(passes.size(), 4u) << "three passes that shorten and the one that does not";
    // From 2,9 to 0,10 is two columns and one row, so 3 moves is the shortest possible and nothing
    // is left to cut.
    EXPECT_EQ(passes[3], "Loop elimination, pass 4 cuts out nothing more: the route has 3 moves.");
    // Passes are numbered from 1 in the text, hence i + 1 for index i.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(passes[i].rfind("Loop elimination, pass " + std::to_string(i + 1) + ": ", 0), 0u)
            << passes[i];
    // Looks for fragments of the plural wording, not the full text: the count of detours, then the
    // semicolon that separates one detour from the next.
    EXPECT_NE(passes[0].find(" detours are cut out, "), std::string::npos) << passes[0];
    EXPECT_NE(passes[0].find(" cells between); "), std::string::npos) << passes[0];
}

// Loads the example labyrinth and gives it the start, destination and settings asked for.
std::unique_ptr<TMazeWorld> labyrinthFrom(Cell start, Cell goal, bool apriori, bool elimination)
{
    auto world = std::make_unique<TMazeWorld>();
    // The directory macro must expand to a string literal, as it is joined to the file name by
    // literal concatenation. Binary mode hands the reader the file's bytes without newline
    // translation.
    std::ifstream file(VANTRELL_EXAMPLES_DIR "/labyrinth.txt", std::ios::binary);
    // The extra parentheses round the first argument keep this from being parsed as the
    // declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be used
    // in a function that returns one. After a failed read the function therefore carries on.
    EXPECT_EQ(ReadMazeText(*world, text).Status, MazeReadStatus::Read);
    // Assigned after the read, so these values hold whatever the read left in the fields.
    std::tie(world->StartX, world->StartY) = start;
    std::tie(world->GoalX, world->GoalY) = goal;
    world->UseApriori = apriori;
    world->UseLoopElimination = elimination;
    return world;
}

// The explanation and the replay of the same record go step for step: as many captions as replay
// steps, and at each position, forwards and back, the stack ends on the replay's head, every cell
// on it shows as on the path, and the figures are the replay's.
TEST(SearchExplanation, GoesStepForStepWithTheReplay)
{
    // Before any search, as the steps window holds it: nothing, safely.
    const Explained none;
    EXPECT_EQ(none.Length(), 0);
    EXPECT_TRUE(none.StackAt(0).empty());
    EXPECT_EQ(none.HeadMovesAt(0), std::nullopt);
    EXPECT_EQ(none.FiguresAt(0), Explained::Figures{});
    EXPECT_EQ(none.CaptionAt(0), "");

    struct Case {
        const char* what;
        std::unique_ptr<TMazeWorld> world;
        std::int32_t shorteningPasses;
    };
    std::vector<Case> cases;
    cases.push_back({"labyrinth, fixed order: passes of 8 and 6",
                     labyrinthFrom({12, 10}, {16, 12}, false, true), 2});
    cases.push_back({"labyrinth, nearest first", labyrinthFrom({12, 10}, {16, 12}, true, true), 0});
    cases.push_back({"labyrinth, no route", labyrinthFrom({12, 10}, {0, 13}, false, true), 0});
    cases.push_back({"pocket and loop", pocketAndLoop(false, true), 1});
    {
        auto open = EmptyWorldFrom({2, 9}, {0, 10});
        open->UseApriori = false;
        cases.push_back({"open floor, three passes", std::move(open), 3});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SearchRecord record = fullerRecordOf(*c.world);
        const Explained explanation(record);
        SearchReplay replay(record);
        ASSERT_EQ(explanation.Length(), replay.Length());
        const auto searchSteps = static_cast<std::int32_t>(record.Steps().size());
        EXPECT_EQ(explanation.Length(),
                  searchSteps + (c.shorteningPasses > 0 ? c.shorteningPasses + 1 : 0));

        const auto check = [&] {
            const std::int32_t position = replay.Position();
            SCOPED_TRACE(testing::Message() << "position " << position);
            const std::vector<RoutePoint> stack = explanation.StackAt(position);
            const auto head = replay.Head();
            ASSERT_EQ(stack.empty(), !head.has_value());
            if (head) {
                EXPECT_EQ(stack.back(), (RoutePoint{head->X, head->Y}));
            }
            std::int32_t onPath = 0;
            for (const RoutePoint cell : replay.Cells())
                onPath += replay.StateOf(cell.X, cell.Y) == SearchReplay::CellState::OnPath;
            EXPECT_EQ(onPath, static_cast<std::int32_t>(stack.size()));
            for (const RoutePoint cell : stack)
                EXPECT_EQ(replay.StateOf(cell.X, cell.Y), SearchReplay::CellState::OnPath);
            const Explained::Figures figures = explanation.FiguresAt(position);
            EXPECT_EQ(figures,
                      (Explained::Figures{position, replay.Figures().Entered, replay.Figures().StepsBack,
                                          static_cast<std::int32_t>(stack.size())}));
            EXPECT_EQ(explanation.CaptionAt(position).empty(), position == 0);
        };
        check();
        while (!replay.AtEnd()) {
            replay.Forward();
            check();
        }
        while (replay.Position() > 0) {
            replay.Backward();
            check();
        }
    }
}

// The method as numbered lines, with the distance ordering's line and the loop elimination's two
// only under those settings.
TEST(SearchPseudocode, NumberedLinesUnderTheSettings)
{
    EXPECT_EQ(SearchPseudocode(true, true),
              (std::vector<std::string>{
                  "1. Put the start on the path; it is the head.",
                  "2. If the head is the destination, stop: the path is the route.",
                  "3. Order the head's four moves by how near their cells are to the destination, "
                  "nearest first; moves equally near go in the order down, right, up, left.",
                  "4. Try the head's next move in that order.",
                  "    5. Skip it if its cell is a wall or outside the searched area.",
                  "    6. Skip it if its cell is on the path or a dead end.",
                  "    7. Otherwise enter its cell, which becomes the head, and go to 2.",
                  "8. When no move is left, the head is a dead end:",
                  "    9. if the head is the start, stop: there is no route;",
                  "    10. otherwise back out of it to the cell before, and go to 4.",
                  "11. Loop elimination, one pass: wherever a later cell of the route is next to "
                  "an earlier one, cut out the cells between.",
                  "12. Repeat the pass until it cuts out nothing."}));
    const std::vector<std::string> plain = SearchPseudocode(false, false);
    ASSERT_EQ(plain.size(), 9u);
    EXPECT_EQ(plain[2], "3. Try the head's next move in the order left, up, right, down.");
    EXPECT_EQ(plain[8], "    9. otherwise back out of it to the cell before, and go to 3.");
    EXPECT_EQ(SearchPseudocode(false, true).size(), 11u);
    EXPECT_EQ(SearchPseudocode(true, false).size(), 10u);
}

// The line each kind of step carries out.
TEST(SearchPseudocode, TheLineOfEachKindOfStep)
{
    // step counts from 0, and line is the full text expected, whose number depends on the settings
    // of that world.
    struct Case {
        const char* kind;
        std::unique_ptr<TMazeWorld> world;
        std::int32_t step;
        const char* line;
    };
    // The destination is left as the helper sets it; the case relies on it being neither of the
    // two open cells.
    auto walledIn = WalledWorld({{2, 2}, {1, 2}}, 3, 3);
    walledIn->UseApriori = false;
    walledIn->StartX = 2;
    walledIn->StartY = 2;
    std::vector<Case> cases;
    cases.push_back({"the start", pocketAndLoop(false, true), 0,
                     "1. Put the start on the path; it is the head."});
    // Numbered 6 here and 7 in the next case: the ordering line, present with nearest first only,
    // pushes the later lines down.
    cases.push_back({"a cell entered", pocketAndLoop(false, true), 1,
                     "    6. Otherwise enter its cell, which becomes the head, and go to 2."});
    cases.push_back({"a cell entered, nearest first", pocketAndLoop(true, false), 1,
                     "    7. Otherwise enter its cell, which becomes the head, and go to 2."});
    cases.push_back({"a step back", pocketAndLoop(false, true), 3,
                     "    9. otherwise back out of it to the cell before, and go to 3."});
    // This step enters 1,2 like any other cell, but reaching the destination takes precedence, so
    // the line is the one that stops the search and not the one that enters a cell.
    cases.push_back({"the destination", pocketAndLoop(false, true), 9,
                     "2. If the head is the destination, stop: the path is the route."});
    cases.push_back(
        {"a loop-elimination pass", pocketAndLoop(false, true), 10,
         "10. Loop elimination, one pass: wherever a later cell of the route is next to an earlier "
         "one, cut out the cells between."});
    cases.push_back({"the last pass", pocketAndLoop(false, true), 11,
                     "11. Repeat the pass until it cuts out nothing."});
    // Step 2 both backs out of 1,2 and finds the start exhausted; the line shown is that of the
    // ending.
    cases.push_back({"no route", std::move(walledIn), 2,
                     "    8. if the head is the start, stop: there is no route;"});
    cases.push_back({"the start is the destination", EmptyWorldFrom({4, 4}, {4, 4}), 0,
                     "2. If the head is the destination, stop: the path is the route."});
    for (Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const Explained explanation(fullerRecordOf(*c.world));
        // An index from 0 into Pseudocode(), one less than the number printed in the line. The two
        // assertions guard the indexing that follows.
        const std::int32_t line = explanation.LineOf(c.step);
        ASSERT_GE(line, 0);
        ASSERT_LT(line, static_cast<std::int32_t>(explanation.Pseudocode().size()));
        EXPECT_EQ(explanation.Pseudocode()[static_cast<std::size_t>(line)], c.line);
        // LineOf takes a step and LineAt a position, so the same line is found at the position one
        // higher.
        EXPECT_EQ(explanation.LineAt(c.step + 1), line);
    }
}

// What the steps window lists beside the cells of the stack: each cell's four moves in the order
// tried, marked as they stand at that position, stepping either way.
TEST(SearchExplanation, MovesOfTheCellsOnTheStackAtEachPosition)
{
    using Moves = Explained::CellMoves;
    // These four helpers build an expected move for each mark. A reason and a blocking value
    // belong to refused moves; the others carry None and 0.
    const auto toTry = [](Way way, RoutePoint cell) {
        return Explained::CellMove{way, Marked::ToTry, Because::None, 0, cell};
    };
    const auto taken = [](Way way, RoutePoint cell) {
        return Explained::CellMove{way, Marked::Taken, Because::None, 0, cell};
    };
    const auto backedOut = [](Way way, RoutePoint cell) {
        return Explained::CellMove{way, Marked::BackedOut, Because::None, 0, cell};
    };
    const auto refused = [](Way way, RoutePoint cell, Because why, std::int32_t code = 0) {
        return Explained::CellMove{way, Marked::Refused, why, code, cell};
    };
    auto world = pocketAndLoop(false, true);
    // The record is a temporary that ends with this statement, so the queries below rely on the
    // explanation holding what it needs itself.
    const Explained explanation(fullerRecordOf(*world));

    // level is an index into the stack, 0 being the start. No moves are expected where the stack
    // has no such level or the search tries nothing at that cell.
    struct Case {
        std::int32_t position;
        std::int32_t level;
        std::optional<Moves> moves;
    };
    // At position 3 the stack is 2,0, 1,0, 0,0, so levels 0 to 2 exist; the step back to position
    // 4 removes level 2. Position 10 holds the six cells of the route, with the destination at
    // level 5.
    const Case cases[] = {
        // Just entered 0,0: nothing tried there yet, not even the moves the step back out of it
        // will refuse; below it, the moves taken to reach it.
        {3, 2,
         Moves{toTry(Way::Left, {-1, 0}), toTry(Way::Up, {0, -1}), toTry(Way::Right, {1, 0}),
               toTry(Way::Down, {0, 1})}},
        {3, 1,
         Moves{taken(Way::Left, {0, 0}), toTry(Way::Up, {1, -1}), toTry(Way::Right, {2, 0}),
               toTry(Way::Down, {1, 1})}},
        {3, 0,
         Moves{taken(Way::Left, {1, 0}), toTry(Way::Up, {2, -1}), toTry(Way::Right, {3, 0}),
               toTry(Way::Down, {2, 1})}},
        // Backed out of 0,0: its moves were all refused, and 1,0's left led to a dead end.
        {4, 1,
         Moves{backedOut(Way::Left, {0, 0}), toTry(Way::Up, {1, -1}), toTry(Way::Right, {2, 0}),
               toTry(Way::Down, {1, 1})}},
        {4, 2, std::nullopt},
        // Entered 3,0: at the start, up was refused before right was taken.
        {6, 0,
         Moves{backedOut(Way::Left, {1, 0}), refused(Way::Up, {2, -1}, Because::OutsideGrid),
               taken(Way::Right, {3, 0}), toTry(Way::Down, {2, 1})}},
        // Entered 3,1: at 3,0, right is beyond the searched columns.
        {7, 1,
         Moves{refused(Way::Left, {2, 0}, Because::OnPath),
               refused(Way::Up, {3, -1}, Because::OutsideGrid),
               refused(Way::Right, {4, 0}, Because::OutsideRegion), taken(Way::Down, {3, 1})}},
        // At the destination the search tries nothing.
        {10, 5, std::nullopt},
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", level " << c.level);
        EXPECT_EQ(explanation.MovesAt(c.position, c.level), c.moves);
    }
    // The head is the top of the stack, level 2 at position 3, so both queries must agree.
    EXPECT_EQ(explanation.HeadMovesAt(3), explanation.MovesAt(3, 2));
    EXPECT_EQ(explanation.HeadMovesAt(10), std::nullopt);

    // Without a route the start's last moves are refused as part of the last step.
    auto walledIn = WalledWorld({{2, 2}, {1, 2}}, 3, 3);
    walledIn->UseApriori = false;
    walledIn->StartX = 2;
    walledIn->StartY = 2;
    const Explained noRoute(fullerRecordOf(*walledIn));
    // Position 3 is the end. The start remains on the stack as its head, with left backed out of
    // and the other three moves refused.
    EXPECT_EQ(noRoute.HeadMovesAt(3),
              (Moves{backedOut(Way::Left, {1, 2}), refused(Way::Up, {2, 1}, Because::Wall),
                     refused(Way::Right, {3, 2}, Because::OutsideGrid),
                     refused(Way::Down, {2, 3}, Because::OutsideGrid)}));
    // At position 2 the head is 1,2. Its moves are refused by the next step, so they must still
    // show as untried here.
    EXPECT_EQ(noRoute.HeadMovesAt(2)->at(0).State, Marked::ToTry) << "1,2 just entered";

    // A cell backed out of by another way is refused as a dead end, not as on the path: in a
    // walled-in square the start's down leads to 0,1, entered and left by way of 1,1.
    auto square = WalledWorld({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    square->UseApriori = false;
    // Cell 5,5 is a wall, so the search goes 1,0, 1,1, 0,1 and then backs out of all three.
    square->GoalX = 5;
    square->GoalY = 5;
    const Explained roundTheSquare(fullerRecordOf(*square));
    const std::int32_t end = roundTheSquare.Length();
    // Down leads to 0,1, which the start never entered itself: it is a refusal with DeadEnd as its
    // reason, while right, which the start did take, is marked BackedOut.
    EXPECT_EQ(roundTheSquare.HeadMovesAt(end),
              (Moves{refused(Way::Left, {-1, 0}, Because::OutsideGrid),
                     refused(Way::Up, {0, -1}, Because::OutsideGrid), backedOut(Way::Right, {1, 0}),
                     refused(Way::Down, {0, 1}, Because::DeadEnd)}));
    EXPECT_EQ(roundTheSquare.CaptionAt(end),
              "1,0 is a dead end: left is on the path, up is outside the maze, right is a wall, "
              "down is a dead end. Back to 0,0. The start 0,0 is a dead end: left and up are "
              "outside the maze, right and down are dead ends. There is no route to the "
              "destination.");
}

TEST(SearchExplanation, DescribesEachMoveAsTheWindowListsIt)
{
    // The cell is 0,0 throughout because the text names the direction and the outcome, not the
    // cell.
    struct Case {
        Explained::CellMove move;
        const char* text;
    };
    // A move taken that failed reads "taken, a dead end", and one refused because its cell had
    // already failed reads "a dead end". The value 7 is given for Blocked, the one reason whose
    // text shows it.
    const Case cases[] = {
        {{Way::Left, Marked::ToTry, Because::None, 0, {0, 0}}, "left: still to try"},
        {{Way::Up, Marked::Taken, Because::None, 0, {0, 0}}, "up: taken"},
        {{Way::Right, Marked::BackedOut, Because::None, 0, {0, 0}}, "right: taken, a dead end"},
        {{Way::Down, Marked::Refused, Because::OnPath, 0, {0, 0}}, "down: on the path"},
        {{Way::Left, Marked::Refused, Because::DeadEnd, 0, {0, 0}}, "left: a dead end"},
        {{Way::Up, Marked::Refused, Because::Wall, 0, {0, 0}}, "up: a wall"},
        {{Way::Right, Marked::Refused, Because::Blocked, 7, {0, 0}},
         "right: blocked by the value 7"},
        {{Way::Down, Marked::Refused, Because::OutsideRegion, 0, {0, 0}},
         "down: outside the searched area"},
        {{Way::Left, Marked::Refused, Because::OutsideGrid, 0, {0, 0}}, "left: outside the maze"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeMove(c.move), c.text);
}

// The places of a text are filled by number, in whatever order the text has them.
TEST(ExplanationTexts, FillPlacesByNumber)
{
    // %2 takes the second argument, and a place may be used more than once.
    EXPECT_EQ(FillText("%2 after %1, %1 again", {"a", "b"}), "b after a, a again");
    // A place without an argument stays as it is written, and so does a percent sign with no
    // number after it.
    EXPECT_EQ(FillText("%3 has no argument; 100%", {"a"}), "%3 has no argument; 100%");
}

} // namespace

// The depth-first search does not weigh the ground; on a maze with terrain its first caption and
// its lines say so, and on grass alone nothing is added.
TEST(SearchExplanation, SaysOnTerrainThatTheDepthFirstSearchIgnoresCosts)
{
    const std::string ignores
        = "The depth-first search ignores what the ground costs: a move onto water counts as one onto grass.";
    for (const bool terrain : {false, true}) {
        auto world = EmptyWorldFrom({0, 0}, {3, 0}, 5, 3);
        if (terrain) {
            ASSERT_TRUE(SetGround(*world, 1, 0, Ground::Water));
        }
        const SearchRecord record = fullerRecordOf(*world);
        EXPECT_EQ(record.SearchSetup().Terrain, terrain);
        const SearchExplanation explanation(record);
        const std::string first(explanation.CaptionAt(1));
        EXPECT_EQ(first.find(ignores) != std::string::npos, terrain) << first;
        const std::vector<std::string>& lines = explanation.Pseudocode();
        EXPECT_EQ(std::find(lines.begin(), lines.end(), ignores) != lines.end(), terrain);
    }
}
