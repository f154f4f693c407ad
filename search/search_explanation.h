#pragma once

#include "search/cell_names.h"
#include "search/route_points.h"
#include "search/search_record.h"
#include "wording/wording.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The explanation of a recorded search, step by step, for the steps window and for
// `vantrell-route --explain`: one caption for each step of the replay of the same record (see
// ReplayTimeline: the steps of the search, then one for each pass of the loop elimination that
// shortened the route and a last one that lets the cut cells go), the method as numbered lines and
// the line each step carries out, and at each position of the replay the search's stack, the moves
// tried at each cell on it and the figures.
//
// The reasons for the moves come from a record that kept its tried moves (see
// SearchRecord::KeepTriedMoves); from any other record the captions say only where the search went.
// The explanation copies what it needs: the record may go once it is built. Plain text, no Qt,
// worded by the wording handed in (English by default).
class SearchExplanation {
public:
    // Where a move stands at a given moment: not yet tried, refused, taken to the cell above it on
    // the stack, or taken earlier and backed out of.
    enum class Mark : std::uint8_t { ToTry, Refused, Taken, BackedOut };
    // Why a move was refused. A cell the search entered before is either on the path or a dead
    // end it backed out of; the record does not tell them apart, the explanation does.
    enum class Reason : std::uint8_t {
        None,
        Wall,
        Blocked,
        OnPath,
        DeadEnd,
        OutsideRegion,
        OutsideGrid
    };

    struct CellMove {
        SearchRecord::Move Direction;
        Mark State = Mark::ToTry;
        Reason Why = Reason::None;
        std::int32_t Code = 0; // the blocking cell's value, for Blocked
        RoutePoint Cell{0, 0}; // where the move leads
        friend bool operator==(const CellMove&, const CellMove&) = default;
    };
    // A cell's four moves in the order the search tries them there.
    using CellMoves = std::array<CellMove, 4>;

    struct Figures {
        std::int32_t Steps = 0;        // steps of the replay taken
        std::int32_t CellsEntered = 0; // as the replay counts them
        std::int32_t StepsBack = 0;
        std::int32_t StackDepth = 0; // cells on the stack, the start included
        friend bool operator==(const Figures&, const Figures&) = default;
    };

    SearchExplanation() = default;
    explicit SearchExplanation(const SearchRecord& record, const Wording& wording = EnglishWording());

    // Steps in all: the replay's Length() for the same record.
    std::int32_t Length() const { return static_cast<std::int32_t>(captions_.size()); }
    // One sentence (or two) for each step, in order.
    const std::vector<std::string>& Captions() const { return captions_; }
    // The method under the search's settings, one numbered line each.
    const std::vector<std::string>& Pseudocode() const { return pseudocode_; }
    // The index in Pseudocode() of the line that step carries out.
    std::int32_t LineOf(std::int32_t step) const { return lines_[static_cast<std::size_t>(step)]; }

    // What the window shows at a position of the replay, 0 (no step taken) to Length(): the caption
    // and the line of the step just taken (empty and -1 at 0), the stack from the start to the
    // head (during the loop elimination, the route as the passes leave it), the moves of the cell
    // at a level of that stack (0 is the start) and the figures. The moves are none for a cell
    // where the search tried none (the destination) and when the record kept no tried moves;
    // during the loop elimination they stand as the search left them.
    std::string_view CaptionAt(std::int32_t position) const;
    std::int32_t LineAt(std::int32_t position) const;
    std::vector<RoutePoint> StackAt(std::int32_t position) const;
    std::optional<CellMoves> MovesAt(std::int32_t position, std::int32_t level) const;
    std::optional<CellMoves> HeadMovesAt(std::int32_t position) const;
    Figures FiguresAt(std::int32_t position) const
    {
        return figures_[static_cast<std::size_t>(position)];
    }

private:
    struct MoveEvent {
        std::int32_t Step; // shown from the position after this step on
        SearchRecord::Move Direction;
        Mark State;
        Reason Why;
        std::int32_t Code;
    };
    // A cell the search entered, once each.
    struct Visit {
        RoutePoint Cell;
        std::int32_t Parent; // the visit below it on the stack; -1 for the start
        std::int32_t Depth;  // moves from the start
        std::optional<SearchRecord::MoveOrder> Order;
        std::vector<MoveEvent> Events; // in the order they happened
        bool OnPath = true;
    };

    // The caption of a cell entered from the head `from` with `move`. `open` holds the moves open
    // at that moment, the one taken first, in the order tried, when the record kept the maze's
    // pathways; without them the caption names no tie and no single open move.
    static std::string enteredCaption(const Wording& wording, const Visit& from, RoutePoint cell, SearchRecord::Move move,
                                      const SearchRecord::Setup& setup, const std::vector<CellMove>& skipped,
                                      const std::optional<std::vector<SearchRecord::Move>>& open);
    Visit& visit(std::int32_t index) { return visits_[static_cast<std::size_t>(index)]; }
    const Visit& visit(std::int32_t index) const
    {
        return visits_[static_cast<std::size_t>(index)];
    }
    // During the loop elimination, the route the position shows; null before.
    const RoutePoints* routeAt(std::int32_t position) const;
    // The visit at a level of the stack at a position; -1 for none.
    std::int32_t visitAt(std::int32_t position, std::int32_t level) const;
    CellMoves movesOf(const Visit& visit, std::int32_t position) const;

    std::vector<std::string> captions_;
    std::vector<std::string> pseudocode_;
    std::vector<std::int32_t> lines_;
    std::vector<Visit> visits_;
    std::vector<std::int32_t> headAfter_{-1};  // the head's visit after each number of search steps
    std::vector<RoutePoints> shortenedRoutes_; // after each pass that shortened the route
    std::vector<std::int32_t> visitOfCell_;    // column after column, width_ x height_; -1 for none
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::int32_t searchSteps_ = 0;
    std::vector<Figures> figures_{Figures{}};
};

// A move as the steps window lists it beside its cell ("left: a wall").
std::string DescribeMove(const Wording& wording, const SearchExplanation::CellMove& move);
inline std::string DescribeMove(const SearchExplanation::CellMove& move) { return DescribeMove(EnglishWording(), move); }

// The order in which the distance ordering takes moves equally near the destination: down,
// right, up, left (the direction table's order backwards), as a list of the moves' names.
std::string TieOrderText(const Wording& wording = EnglishWording());

// The method under the given settings, one numbered line each.
std::vector<std::string> SearchPseudocode(bool distanceOrdering, bool loopElimination,
                                          const Wording& wording = EnglishWording());
