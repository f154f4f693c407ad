#pragma once

#include "maze/moves.h"
#include "search/route_points.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// What one search did, step by step, for showing the search itself: every cell the depth-first
// search entered and backed out of, in order, the route it found, and the route after each pass
// of the loop elimination. The search fills it only when it is handed one; the record never
// changes what the search finds.
//
// When asked (KeepTriedMoves), the record also keeps why the search went where it went: the order
// in which it tried the four moves at each cell it entered, and every move it tried and did not
// take, with the reason. A move is refused at the head of the path, after one step and before the
// next, so each refusal belongs to the step it precedes.
class SearchRecord {
public:
    enum class StepKind : std::uint8_t { Enter, Back };

    struct Step {
        StepKind Kind;
        std::int32_t X;
        std::int32_t Y;
        friend bool operator==(const Step&, const Step&) = default;
    };

    // The four moves, in the order of the direction table.
    using Move = GridMove;
    using MoveOrder = std::array<Move, 4>;

    // Why a move was not taken. Entered covers every cell the search has entered before, whether
    // it is still on the path or was backed out of: the search marks both alike.
    enum class Refusal : std::uint8_t {
        Blocked,       // the cell holds a value other than 0 (Code): 1 is a wall
        Entered,       // the cell was entered before
        OutsideRegion, // the cell lies beyond the last column or row searched
        OutsideGrid,   // there is no such cell, in the columns and rows searched
    };

    struct RefusedMove {
        Move Direction;
        Refusal Reason;
        std::int32_t Code = 0; // the cell's value, for Blocked
        friend bool operator==(const RefusedMove&, const RefusedMove&) = default;
    };

    // How the search was set up; the explanation of a search reads it from here, never from
    // settings that may have changed since.
    struct Setup {
        RoutePoint Start{0, 0};
        RoutePoint Goal{0, 0};
        bool DistanceOrdering = false;
        bool LoopElimination = false;
        // The maze had ground other than grass, whose costs this search does not weigh.
        bool Terrain = false;
        friend bool operator==(const Setup&, const Setup&) = default;
    };

    using Route = RoutePoints;

    // Whether the next searches also keep the order of moves and the refused moves; off at first.
    // Clear leaves it as it is.
    void KeepTriedMoves(bool keep) { keepTriedMoves_ = keep; }
    bool KeepsTriedMoves() const { return keepTriedMoves_; }

    // Forgets everything recorded, so one record can serve search after search.
    void Clear();

    // Called by the search, in the order things happen. Enter, Back, TryOrder and Refuse are
    // inline (below): the search calls them at every cell.
    void Begin(const Setup& setup) { setup_ = setup; }
    void Enter(std::int32_t x, std::int32_t y, std::int32_t depth);
    void Back(std::int32_t x, std::int32_t y);
    // Only while KeepsTriedMoves: the order of moves at the cell entered last, and a move the
    // search tried at the head of its path and did not take.
    void TryOrder(const std::int32_t order[4]);
    void Refuse(std::int32_t direction, Refusal reason, std::int32_t code);
    void RouteFound(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);
    void LoopPass(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);
    // Only while KeepsTriedMoves: the cells of the searched region a move may enter (the pathway
    // cells), as the maze was when the search ran, a flag for each, column after column. They tell
    // an explanation which moves were open at a choice, also those the search never came to try.
    void KeepPathways(std::int32_t columns, std::int32_t rows, std::vector<bool> pathways);

    const Setup& SearchSetup() const { return setup_; }
    // Every cell entered (the start first) and backed out of, in order.
    const std::vector<Step>& Steps() const { return steps_; }
    // The route as the depth-first search found it; empty when it found none.
    const Route& FoundRoute() const { return foundRoute_; }
    // The route after each pass of the loop elimination, the last pass being the one that
    // shortened nothing; empty when the elimination did not run.
    const std::vector<Route>& RoutesAfterPasses() const { return passRoutes_; }
    // The passes that shortened the route, as indexes into RoutesAfterPasses, in order: a replay
    // shows one step for each. RouteBeforePass gives the route each of them started from (the
    // found route before the first pass).
    std::vector<std::size_t> ShorteningPasses() const;
    const Route& RouteBeforePass(std::size_t pass) const
    {
        return pass == 0 ? foundRoute_ : passRoutes_[pass - 1];
    }

    // A detour a shortening pass cut out of the route: the cell before it and the cell after it,
    // neighbours once it is gone, and the cells between.
    struct Detour {
        RoutePoint From;
        RoutePoint To;
        std::int32_t Cells;
    };
    // The detours the pass (an index into RoutesAfterPasses) cut out, in the route's order, and
    // their cells, each once, in the same order.
    std::vector<Detour> DetoursCut(std::size_t pass) const;
    RoutePoints CellsCut(std::size_t pass) const;

    // Whether this record holds the tried moves (the search ran while KeepsTriedMoves).
    bool HasTriedMoves() const { return !steps_.empty() && details_.size() == steps_.size(); }
    // For the Enter step at this index, the order in which the search tried the moves at that
    // cell. None for a Back step, for the destination (the search stops there before trying any)
    // and when the tried moves were not kept.
    std::optional<MoveOrder> OrderAt(std::size_t step) const;
    // The moves refused at the head of the path just before the step at this index, in the order
    // tried. At Steps().size(), those refused after the last step: the start's last moves when no
    // route exists. Empty when the tried moves were not kept.
    std::span<const RefusedMove> RefusalsBefore(std::size_t step) const;
    // Whether a move could enter the cell when the search began: a pathway cell of the searched
    // region. Known only when the record kept the pathways (HasPathways).
    bool HasPathways() const { return pathwayRows_ > 0; }
    bool IsPathway(RoutePoint cell) const
    {
        if (cell.X < 0 || cell.Y < 0 || cell.X >= pathwayColumns_ || cell.Y >= pathwayRows_)
            return false;
        return pathways_[static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(pathwayRows_)
                         + static_cast<std::size_t>(cell.Y)];
    }

    std::int32_t CellsEntered() const { return cellsEntered_; }
    std::int32_t StepsBack() const { return stepsBack_; }
    // The most moves the search was ever away from the start along its current path.
    std::int32_t DeepestPoint() const { return deepestPoint_; }
    // Moves of the found route before and after the loop elimination; -1 when no route was found.
    std::int32_t LengthBeforeElimination() const;
    std::int32_t LengthAfterElimination() const;
    // The route the search ends with: the last pass's, else the route as found.
    const Route& RouteAfterElimination() const { return passRoutes_.empty() ? foundRoute_ : passRoutes_.back(); }
    std::int32_t Passes() const { return static_cast<std::int32_t>(passRoutes_.size()); }

private:
    static Route routeOf(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length);

    // What a kept step adds to its Step: where the refusals that precede it end in refusals_
    // (they begin where those of the step before end), and for an Enter step the order of moves
    // at its cell.
    struct StepDetail {
        std::uint32_t RefusalsEnd = 0;
        bool Ordered = false;
        MoveOrder Order{};
    };

    void keepDetail()
    {
        details_.push_back({static_cast<std::uint32_t>(refusals_.size()), false, {}});
    }

    Setup setup_;
    std::vector<Step> steps_;
    std::vector<StepDetail> details_; // one per step, only while keepTriedMoves_
    std::vector<RefusedMove> refusals_;
    Route foundRoute_;
    std::vector<Route> passRoutes_;
    std::vector<bool> pathways_;
    std::int32_t pathwayColumns_ = 0;
    std::int32_t pathwayRows_ = 0;
    std::int32_t cellsEntered_ = 0;
    std::int32_t stepsBack_ = 0;
    std::int32_t deepestPoint_ = 0;
    bool keepTriedMoves_ = false;
};

inline void SearchRecord::TryOrder(const std::int32_t order[4])
{
    if (!keepTriedMoves_ || details_.empty())
        return;
    StepDetail& detail = details_.back();
    detail.Ordered = true;
    for (std::size_t i = 0; i < 4; ++i)
        detail.Order[i] = static_cast<Move>(order[i]);
}

inline void SearchRecord::Refuse(std::int32_t direction, Refusal reason, std::int32_t code)
{
    if (keepTriedMoves_)
        refusals_.push_back({static_cast<Move>(direction), reason, code});
}

inline void SearchRecord::Enter(std::int32_t x, std::int32_t y, std::int32_t depth)
{
    steps_.push_back({StepKind::Enter, x, y});
    if (keepTriedMoves_) [[unlikely]]
        keepDetail();
    ++cellsEntered_;
    deepestPoint_ = std::max(deepestPoint_, depth);
}

inline void SearchRecord::Back(std::int32_t x, std::int32_t y)
{
    steps_.push_back({StepKind::Back, x, y});
    if (keepTriedMoves_) [[unlikely]]
        keepDetail();
    ++stepsBack_;
}
