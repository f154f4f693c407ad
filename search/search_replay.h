#pragma once

#include "search/frontier_record.h"
#include "search/method_record.h"
#include "search/replay_timeline.h"
#include "search/route_points.h"
#include "search/search_record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The figures of a replay at the step it stands on, as its legend shows them.
struct ReplayFigures {
    std::int32_t Steps = 0;     // steps taken
    std::int32_t Entered = 0;   // cells numbered so far: entered by the depth-first search, expanded
                                // by a frontier search
    std::int32_t StepsBack = 0; // the depth-first search's steps back
    std::int32_t Waiting = 0;   // the cells on a frontier search's list now
    std::int32_t Cost = 0;      // the cost so far: what the way to the cell expanded last costs
                                // (0 before the first); 0 for a search that weighs no costs
    friend bool operator==(const ReplayFigures&, const ReplayFigures&) = default;
};

// Where the replay of a recorded search stands, whichever method ran it; it goes through the
// record's timeline (see ReplayTimeline) one step at a time, forwards and backwards, and a step
// back restores exactly what the step before showed.
// - The depth-first search: the cells on the search's current path (its stack), those it has
//   backed out of, and the head of the path; the steps of the loop elimination mark the detours
//   each pass cut out, and the last lets them join the cells backed out of.
// - A frontier search: the cells waiting on the list, those expanded, and the one expanded last
//   (the head); the last step shows the route's cells in their own state.
class SearchReplay {
public:
    enum class CellState : std::uint8_t { Unvisited, OnPath, BackedOut, CutOut, Waiting, Expanded, Route };
    static constexpr std::size_t CellStateCount = 7;
    // Which states a replay's cells take: the first four, or Unvisited and the last three.
    enum class Kind : std::uint8_t { DepthFirst, Frontier };

    SearchReplay() = default;
    explicit SearchReplay(const SearchRecord& record);
    explicit SearchReplay(const FrontierRecord& record);
    explicit SearchReplay(const MethodRecord& record);

    Kind KindOf() const { return kind_; }
    // The search ordered its list by the costs of a maze with ground other than grass (uniform
    // cost and A* there), so that its cost so far is a figure of its own beside its steps.
    bool WeighsCosts() const { return weighsCosts_; }
    // Steps taken so far, and in all; the replay is at its end when they are equal.
    std::int32_t Position() const { return position_; }
    std::int32_t Length() const { return static_cast<std::int32_t>(steps_.size()); }
    bool AtEnd() const { return position_ == Length(); }
    // The step just taken marked the detours a loop-elimination pass cut out, or showed the route.
    bool ShowsCutOut() const { return lastStepIs(ReplayStep::Kind::ShowPass); }
    bool ShowsRoute() const { return lastStepIs(ReplayStep::Kind::ShowRoute); }

    // One step forward or back; nothing happens at the end or at the start. Each returns the cells
    // whose look changed, the head before and after included; the list is the replay's own, good
    // until its next step.
    const std::vector<RoutePoint>& Forward() { return move(true); }
    const std::vector<RoutePoint>& Backward() { return move(false); }

    CellState StateOf(std::int32_t x, std::int32_t y) const;
    // The order in which the search first entered (a frontier search: expanded) the cell, 1 for
    // the first, as far as the replay has gone; 0 for a cell not reached yet.
    std::int32_t EntryOrder(std::int32_t x, std::int32_t y) const;
    // A frontier search's costs as far as the replay has gone: what the best way found so far to
    // the cell costs (g), -1 for a cell not on the list yet; and A*'s guess of the cost left from
    // it (h), -1 for another method or a cell not reached yet. A cell reached again more cheaply
    // shows its new cost from that step on.
    std::int32_t CostOf(std::int32_t x, std::int32_t y) const;
    std::int32_t GuessOf(std::int32_t x, std::int32_t y) const;
    // The head of the depth-first search's path, or the cell a frontier search expanded last.
    std::optional<RoutePoint> Head() const;
    // Every cell that has been touched by the replay so far or can be, in no particular order.
    const std::vector<RoutePoint>& Cells() const { return cells_; }

    ReplayFigures Figures() const
    {
        return {position_, entered_, stepsBack_, waiting_,
                weighsCosts_ && !headCosts_.empty() ? headCosts_.back() : 0};
    }

private:
    struct Step {
        ReplayStep::Kind What = ReplayStep::Kind::Enter;
        CellState Before = CellState::Unvisited; // for a step on a cell: its state before the step
        bool FirstEntry = false;                 // the step numbers its cell
        RoutePoint Cell{0, 0};
        std::int32_t Pass = 0; // for ShowPass and DropCut: which of cutOut_
        std::int32_t Cost = 0;       // a frontier search's: the cost the step gives its cell
        std::int32_t CostBefore = -1; // and the cell's cost before it
    };

    void build(const std::vector<ReplayStep>& timeline, const RoutePoints& route,
               const FrontierRecord* frontier = nullptr);
    bool lastStepIs(ReplayStep::Kind kind) const
    {
        return position_ > 0 && steps_[static_cast<std::size_t>(position_ - 1)].What == kind;
    }
    std::size_t indexOf(RoutePoint cell) const
    {
        return static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(height_)
            + static_cast<std::size_t>(cell.Y);
    }
    CellState& state(RoutePoint cell) { return states_[indexOf(cell)]; }
    // Puts the cell into a state, keeping the count of cells waiting.
    void setState(RoutePoint cell, CellState to);
    // The state a step on a cell leaves it in, going forwards.
    static CellState stateAfter(ReplayStep::Kind kind);
    const std::vector<RoutePoint>& move(bool forward);
    void stepOnCell(const Step& step, bool forward);
    // Moves the cells the given shortening pass cut out from one state to another; nothing for a
    // pass before the first.
    void setCutOut(std::int32_t pass, CellState from, CellState to);

    Kind kind_ = Kind::DepthFirst;
    std::vector<Step> steps_;
    std::vector<RoutePoints> cutOut_;    // the detours each shortening pass removed
    RoutePoints route_;                  // the route a frontier search's last step shows
    std::vector<CellState> routeBefore_; // beside route_: each cell's state before the route showed
    std::vector<RoutePoint> cells_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<CellState> states_;        // column after column, width_ x height_
    std::vector<std::int32_t> entryOrder_; // beside states_, 0 for not reached
    std::vector<RoutePoint> heads_;        // the depth-first search's stack; the cells expanded
    std::vector<std::int32_t> headCosts_;  // beside heads_ for a frontier search: their costs
    std::vector<std::int32_t> costs_;      // beside states_ for a frontier search, -1 for none
    std::vector<std::int32_t> guesses_;    // beside states_ for A*: each cell's guess, -1 for none
    bool weighsCosts_ = false;
    std::vector<RoutePoint> changed_;      // what the last step changed
    std::int32_t position_ = 0;
    std::int32_t entered_ = 0;
    std::int32_t stepsBack_ = 0;
    std::int32_t waiting_ = 0;
};
