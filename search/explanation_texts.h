#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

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
    EnteredNearest,
    EnteredNearestOpen,
    EnteredNextNearest,
    EnteredFirstInOrder,
    EnteredNextInOrder,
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
    "left",
    "up",
    "right",
    "down",
    "%1,%2",
    "%1 and %2",
    "%1, %2",
    "%1, %2",
    "%1; %2",
    "%1 %2",
    "%1 is on the path",
    "%1 are on the path",
    "%1 is a dead end",
    "%1 are dead ends",
    "%1 is a wall",
    "%1 are walls",
    "%1 is blocked by the value %2",
    "%1 are blocked by the value %2",
    "%1 is outside the searched area",
    "%1 are outside the searched area",
    "%1 is outside the maze",
    "%1 are outside the maze",
    "Started at %1; the destination is %2.",
    "Started at %1, which is the destination: the route has no moves.",
    "Entered %1 from %2: %3 is the move nearest the destination.",
    "Entered %1 from %2: %3 is the nearest open move to the destination.",
    "Entered %1 from %2: %3 is the next open move in order of distance to the destination.",
    "Entered %1 from %2: %3 is the first open move in the order %4.",
    "Entered %1 from %2: %3 is the next open move in the order %4.",
    "Entered %1 from %2, moving %3.",
    "Skipped: %1.",
    "This is the destination: the route has 1 move.",
    "This is the destination: the route has %1 moves.",
    "%1 is a dead end: %2. Back to %3.",
    "%1 is a dead end. Back to %2.",
    "The start %1 is a dead end: %2. There is no route to the destination.",
    "The start %1 is a dead end. There is no route to the destination.",
    "Loop elimination finds no detour to cut out.",
    "Loop elimination, pass %1: %2 is next to %3, so the %4 cells between are cut out.",
    "Loop elimination, pass %1: %2 is next to %3, so the cell between is cut out.",
    "Loop elimination, pass %1: %2 detours are cut out, %3 cells in all: %4.",
    "%1 is next to %2 (%3 cells between)",
    "%1 is next to %2 (1 cell between)",
    "Loop elimination, pass %1 cuts out nothing more: the route has 1 move.",
    "Loop elimination, pass %1 cuts out nothing more: the route has %2 moves.",
    "%1. %2",
    "    %1. %2",
    "Put the start on the path; it is the head.",
    "If the head is the destination, stop: the path is the route.",
    "Order the head's four moves by how near their cells are to the destination, nearest first.",
    "Try the head's next move in that order.",
    "Try the head's next move in the order left, up, right, down.",
    "Skip it if its cell is a wall or outside the searched area.",
    "Skip it if its cell is on the path or a dead end.",
    "Otherwise enter its cell, which becomes the head, and go to %1.",
    "When no move is left, the head is a dead end:",
    "if the head is the start, stop: there is no route;",
    "otherwise back out of it to the cell before, and go to %1.",
    "Loop elimination, one pass: wherever a later cell of the route is next to an earlier one, "
    "cut out the cells between.",
    "Repeat the pass until it cuts out nothing.",
    "%1: still to try",
    "%1: taken",
    "%1: taken, a dead end",
    "%1: on the path",
    "%1: a dead end",
    "%1: a wall",
    "%1: blocked by the value %2",
    "%1: outside the searched area",
    "%1: outside the maze",
};
static_assert(std::size(ExplanationTexts) == static_cast<std::size_t>(ExplanationText::Count),
              "one text for each name");

inline const char* TextOf(ExplanationText text)
{
    return ExplanationTexts[static_cast<std::size_t>(text)];
}

// The text with %1, %2, ... replaced by the arguments in that order; a place without an argument
// is left as it is.
std::string FillText(std::string_view text, std::initializer_list<std::string_view> arguments);
