#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "wording/wording.h"

// Every English text of the explanation of a search: the captions, the method's lines, the marks
// of the moves. The texts are whole sentences or clauses with numbered places (%1, %2, ...) for
// what varies, so that a translation may put the parts in its own order; nothing else of the
// explanation is English. Kept in one table so that they can be handed to a translator as they
// are.
enum class ExplanationText : std::uint8_t {
    // The moves, and a cell.
    Left,
    Up,
    Right,
    Down,
    CellAt,
    // Lists of moves and clauses.
    ListOfTwo,
    ListHead,
    ClauseList,
    CutList,
    TwoSentences,
    // Why moves were not taken, for one move and for several.
    OnPathOne,
    OnPathMany,
    DeadEndOne,
    DeadEndMany,
    WallOne,
    WallMany,
    BlockedOne,
    BlockedMany,
    OutsideRegionOne,
    OutsideRegionMany,
    OutsideGridOne,
    OutsideGridMany,
    // The captions of the steps.
    Started,
    StartedAtDestination,
    IgnoresCosts,
    EnteredNearest,
    EnteredNearestOpen,
    EnteredNextNearest,
    EnteredFirstInOrder,
    EnteredNextInOrder,
    EnteredOnlyOpen,
    EnteredOnlyOpenLeft,
    EnteredTie,
    EnteredTieLeft,
    EnteredMoving,
    Skipped,
    DestinationOneMove,
    DestinationMoves,
    DeadEnd,
    DeadEndUnexplained,
    NoRoute,
    NoRouteUnexplained,
    NoDetour,
    PassOneCut,
    PassOneCutOneCell,
    PassCuts,
    Cut,
    CutOneCell,
    PassDoneOneMove,
    PassDoneMoves,
    // The method, line by line.
    NumberedLine,
    NestedLine,
    LineStart,
    LineStop,
    LineOrderByDistance,
    LineTryInThatOrder,
    LineTryInFixedOrder,
    LineSkipBlocked,
    LineSkipEntered,
    LineEnter,
    LineNoMoveLeft,
    LineNoRoute,
    LineBack,
    LinePass,
    LineRepeatPass,
    // The marks of a cell's moves.
    MoveToTry,
    MoveTaken,
    MoveBackedOut,
    MoveOnPath,
    MoveDeadEnd,
    MoveWall,
    MoveBlocked,
    MoveOutsideRegion,
    MoveOutsideGrid,
    Count
};

inline constexpr const char* ExplanationTexts[] = {
    VANTRELL_TEXT("SearchExplanation", "left"),
    VANTRELL_TEXT("SearchExplanation", "up"),
    VANTRELL_TEXT("SearchExplanation", "right"),
    VANTRELL_TEXT("SearchExplanation", "down"),
    //: a cell: %1 its column, %2 its row. The one way every text, list and worksheet names a cell;
    //: lists join cells with ", ", so the pattern must not read as a decimal number.
    VANTRELL_TEXT("SearchExplanation", "%1,%2"),
    //: the last two items of a list
    VANTRELL_TEXT("SearchExplanation", "%1 and %2"),
    //: items of a list, clauses of a sentence
    VANTRELL_TEXT("SearchExplanation", "%1, %2"),
    VANTRELL_TEXT("SearchExplanation", "%1, %2"),
    //: the detours of a pass of the loop elimination
    VANTRELL_TEXT("SearchExplanation", "%1; %2"),
    //: two sentences one after the other
    VANTRELL_TEXT("SearchExplanation", "%1 %2"),
    VANTRELL_TEXT("SearchExplanation", "%1 is on the path"),
    VANTRELL_TEXT("SearchExplanation", "%1 are on the path"),
    VANTRELL_TEXT("SearchExplanation", "%1 is a dead end"),
    VANTRELL_TEXT("SearchExplanation", "%1 are dead ends"),
    VANTRELL_TEXT("SearchExplanation", "%1 is a wall"),
    VANTRELL_TEXT("SearchExplanation", "%1 are walls"),
    VANTRELL_TEXT("SearchExplanation", "%1 is blocked by the value %2"),
    VANTRELL_TEXT("SearchExplanation", "%1 are blocked by the value %2"),
    VANTRELL_TEXT("SearchExplanation", "%1 is outside the searched area"),
    VANTRELL_TEXT("SearchExplanation", "%1 are outside the searched area"),
    VANTRELL_TEXT("SearchExplanation", "%1 is outside the maze"),
    VANTRELL_TEXT("SearchExplanation", "%1 are outside the maze"),
    VANTRELL_TEXT("SearchExplanation", "Started at %1; the destination is %2."),
    VANTRELL_TEXT("SearchExplanation", "Started at %1, which is the destination: the route has no moves."),
    VANTRELL_TEXT("SearchExplanation",
                  "The depth-first search ignores what the ground costs: a move onto water counts as one onto "
                  "grass."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the move nearest the destination."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the nearest open move to the destination."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the next open move in order of distance to the destination."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the first open move in the order %4."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the next open move in the order %4."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the only open move."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2: %3 is the only open move left."),
    //: %3 the equally near moves ("down and right"), %4 the one taken, %5 the order of ties
    VANTRELL_TEXT("SearchExplanation",
                  "Entered %1 from %2: %3 are equally near the destination; %4 comes first in the order %5."),
    //: after backing out: %3 the equally near moves still open, %4 the one taken, %5 the order of ties
    VANTRELL_TEXT("SearchExplanation",
                  "Entered %1 from %2: of the open moves left, %3 are equally near the destination; %4 comes "
                  "first in the order %5."),
    VANTRELL_TEXT("SearchExplanation", "Entered %1 from %2, moving %3."),
    VANTRELL_TEXT("SearchExplanation", "Skipped: %1."),
    "This is the destination: the route has 1 move.",  // for 1; translated through the next
    VANTRELL_COUNTED_TEXT("SearchExplanation", "This is the destination: the route has %1 moves."),
    VANTRELL_TEXT("SearchExplanation", "%1 is a dead end: %2. Back to %3."),
    VANTRELL_TEXT("SearchExplanation", "%1 is a dead end. Back to %2."),
    VANTRELL_TEXT("SearchExplanation", "The start %1 is a dead end: %2. There is no route to the destination."),
    VANTRELL_TEXT("SearchExplanation", "The start %1 is a dead end. There is no route to the destination."),
    VANTRELL_TEXT("SearchExplanation", "Loop elimination finds no detour to cut out."),
    VANTRELL_COUNTED_TEXT("SearchExplanation", "Loop elimination, pass %1: %2 is next to %3, so the %4 cells between are cut out."),
    "Loop elimination, pass %1: %2 is next to %3, so the cell between is cut out.",  // for 1; translated through the next
    VANTRELL_TEXT("SearchExplanation", "Loop elimination, pass %1: %2 detours are cut out, %3 cells in all: %4."),
    VANTRELL_COUNTED_TEXT("SearchExplanation", "%1 is next to %2 (%3 cells between)"),
    "%1 is next to %2 (1 cell between)",  // for 1; translated through the next
    "Loop elimination, pass %1 cuts out nothing more: the route has 1 move.",  // for 1; translated through the next
    VANTRELL_COUNTED_TEXT("SearchExplanation", "Loop elimination, pass %1 cuts out nothing more: the route has %2 moves."),
    //: a numbered line of the method
    VANTRELL_TEXT("SearchExplanation", "%1. %2"),
    //: a numbered line of the method, inside the one above
    VANTRELL_TEXT("SearchExplanation", "    %1. %2"),
    VANTRELL_TEXT("SearchExplanation", "Put the start on the path; it is the head."),
    VANTRELL_TEXT("SearchExplanation", "If the head is the destination, stop: the path is the route."),
    VANTRELL_TEXT("SearchExplanation",
                  "Order the head's four moves by how near their cells are to the destination, nearest first; "
                  "moves equally near go in the order down, right, up, left."),
    VANTRELL_TEXT("SearchExplanation", "Try the head's next move in that order."),
    VANTRELL_TEXT("SearchExplanation", "Try the head's next move in the order left, up, right, down."),
    VANTRELL_TEXT("SearchExplanation", "Skip it if its cell is a wall or outside the searched area."),
    VANTRELL_TEXT("SearchExplanation", "Skip it if its cell is on the path or a dead end."),
    VANTRELL_TEXT("SearchExplanation", "Otherwise enter its cell, which becomes the head, and go to %1."),
    VANTRELL_TEXT("SearchExplanation", "When no move is left, the head is a dead end:"),
    VANTRELL_TEXT("SearchExplanation", "if the head is the start, stop: there is no route;"),
    VANTRELL_TEXT("SearchExplanation", "otherwise back out of it to the cell before, and go to %1."),
    VANTRELL_TEXT("SearchExplanation",
                  "Loop elimination, one pass: wherever a later cell of the route is next to an earlier one, "
                  "cut out the cells between."),
    VANTRELL_TEXT("SearchExplanation", "Repeat the pass until it cuts out nothing."),
    VANTRELL_TEXT("SearchExplanation", "%1: still to try"),
    VANTRELL_TEXT("SearchExplanation", "%1: taken"),
    VANTRELL_TEXT("SearchExplanation", "%1: taken, a dead end"),
    VANTRELL_TEXT("SearchExplanation", "%1: on the path"),
    VANTRELL_TEXT("SearchExplanation", "%1: a dead end"),
    VANTRELL_TEXT("SearchExplanation", "%1: a wall"),
    VANTRELL_TEXT("SearchExplanation", "%1: blocked by the value %2"),
    VANTRELL_TEXT("SearchExplanation", "%1: outside the searched area"),
    VANTRELL_TEXT("SearchExplanation", "%1: outside the maze"),
};
static_assert(std::size(ExplanationTexts) == static_cast<std::size_t>(ExplanationText::Count),
              "one text for each name");

inline const char* TextOf(ExplanationText text)
{
    return ExplanationTexts[static_cast<std::size_t>(text)];
}

// The context the translators find these texts under.
inline constexpr const char* ExplanationContext = "SearchExplanation";

// What an explanation shows at a position of the replay, 0 (no step taken) to the number of steps:
// the caption and the method's line of the step just taken, empty and -1 at 0 and beyond the end.
inline std::string_view StepCaption(const std::vector<std::string>& captions, std::int32_t position)
{
    if (position <= 0 || static_cast<std::size_t>(position) > captions.size())
        return {};
    return captions[static_cast<std::size_t>(position - 1)];
}
inline std::int32_t StepLine(const std::vector<std::int32_t>& lines, std::int32_t position)
{
    if (position <= 0 || static_cast<std::size_t>(position) > lines.size())
        return -1;
    return lines[static_cast<std::size_t>(position - 1)];
}
