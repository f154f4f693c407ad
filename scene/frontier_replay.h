#pragma once

#include "scene/cells_crossed.h"
#include "search/search_methods.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a replay of a frontier search (breadth-first, greedy best-first, A*) stands: which cells
// wait on the search's list, which it has expanded, and which it is expanding now. Each event of
// the record is one step, a cell joining the list or a cell taken from it; when the search found a
// route, one more step shows the route's cells in their own state. The replay goes forwards and
// backwards one step at a time, and a step back restores exactly what the step before showed.
class FrontierReplay {
public:
    enum class CellState : std::uint8_t { Unvisited, Waiting, Expanded, Route };

    FrontierReplay() = default;
    explicit FrontierReplay(const FrontierRecord& record);

    // Steps taken so far, and in all; the replay is at its end when they are equal.
    std::int32_t Position() const { return position_; }
    std::int32_t Length() const { return static_cast<std::int32_t>(steps_.size()); }
    bool AtEnd() const { return position_ == Length(); }
    // The step just taken showed the route.
    bool ShowsRoute() const;

    // One step forward or back; nothing happens at the end or at the start. Each returns the cells
    // whose look changed, the head before and after included when it moved.
    std::vector<CellIndex> Forward();
    std::vector<CellIndex> Backward();

    CellState StateOf(std::int32_t x, std::int32_t y) const;
    // The order in which the search expanded the cell, 1 for the first, as far as the replay has
    // gone; 0 for a cell not expanded yet.
    std::int32_t EntryOrder(std::int32_t x, std::int32_t y) const;
    // The cell expanded last, whose neighbours the steps that follow put on the list.
    std::optional<CellIndex> Head() const { return head_; }
    // Every cell that has been touched by the replay so far or can be, in no particular order.
    const std::vector<CellIndex>& Cells() const { return cells_; }

    // Figures of the steps taken so far: the cells expanded, and the cells on the list now.
    std::int32_t Expanded() const { return expanded_; }
    std::int32_t Waiting() const { return waiting_; }

private:
    enum class StepKind : std::uint8_t { Open, Expand, ShowRoute };
    struct Step {
        StepKind Kind;
        CellIndex Cell{0, 0};                 // for Open and Expand
        CellState Before = CellState::Unvisited; // the cell's state before the step
        bool FirstExpansion = false;          // an Expand of a cell never expanded before
        std::optional<CellIndex> HeadBefore;  // for Expand
    };

    std::size_t indexOf(CellIndex cell) const;
    CellState& state(CellIndex cell) { return states_[indexOf(cell)]; }
    // Puts the cell into a state, keeping the count of cells waiting.
    void setState(CellIndex cell, CellState to);
    std::vector<CellIndex> move(bool forward);

    std::vector<Step> steps_;
    std::vector<CellIndex> route_;
    std::vector<CellState> routeBefore_; // beside route_: each cell's state before the route showed
    std::vector<CellIndex> cells_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<CellState> states_;        // column after column, width_ x height_
    std::vector<std::int32_t> entryOrder_; // beside states_, 0 for not expanded
    std::optional<CellIndex> head_;
    std::int32_t position_ = 0;
    std::int32_t expanded_ = 0;
    std::int32_t waiting_ = 0;
};
