#pragma once

#include "scene/cells_crossed.h"
#include "search/search_record.h"

#include <cstdint>
#include <optional>
#include <vector>

// Where a replay of a recorded search stands: which cells are on the search's current path (its
// stack), which it has backed out of, and which cell is the head of the path. The replay goes
// through the recorded steps one at a time, forwards and backwards; when the loop elimination
// shortened the route, one more step follows the search's own for each pass that shortened it,
// showing the route after that pass with the detours that pass cut out marked, and a last step
// lets them join the cells backed out of, leaving the route that remains on the path.
class SearchReplay {
public:
    enum class CellState : std::uint8_t { Unvisited, OnPath, BackedOut, CutOut };

    SearchReplay() = default;
    explicit SearchReplay(const SearchRecord& record);

    // Steps taken so far, and in all; the replay is at its end when they are equal.
    std::int32_t Position() const { return position_; }
    std::int32_t Length() const { return static_cast<std::int32_t>(steps_.size()); }
    bool AtEnd() const { return position_ == Length(); }
    // The step just taken marked the detours that the loop elimination cuts out.
    bool ShowsCutOut() const;

    // One step forward or back; nothing happens at the end or at the start. Each returns the cells
    // whose look changed, the head before and after included.
    std::vector<CellIndex> Forward();
    std::vector<CellIndex> Backward();

    CellState StateOf(std::int32_t x, std::int32_t y) const;
    // The order in which the search first entered the cell, 1 for the start, as far as the replay
    // has gone; 0 for a cell not entered yet.
    std::int32_t EntryOrder(std::int32_t x, std::int32_t y) const;
    std::optional<CellIndex> Head() const;
    // Every cell that has been touched by the replay so far or can be, in no particular order.
    const std::vector<CellIndex>& Cells() const { return cells_; }

    // Figures of the steps taken so far.
    std::int32_t CellsEntered() const { return cellsEntered_; }
    std::int32_t StepsBack() const { return stepsBack_; }

private:
    enum class StepKind : std::uint8_t { Enter, Back, MarkCutOut, DropCutOut };
    struct Step {
        StepKind Kind;
        CellIndex Cell;        // for Enter and Back
        std::int32_t Pass = 0; // for MarkCutOut and DropCutOut: which of cutOut_
    };

    std::size_t indexOf(CellIndex cell) const;
    CellState& state(CellIndex cell) { return states_[indexOf(cell)]; }
    std::vector<CellIndex> move(bool forward);
    // Moves the cells the given shortening pass cut out from one state to another; nothing for a
    // pass before the first.
    void setCutOut(std::int32_t pass, CellState from, CellState to, std::vector<CellIndex>& changed);

    std::vector<Step> steps_;
    std::vector<std::vector<CellIndex>> cutOut_; // the detours each shortening pass removed
    std::vector<CellIndex> cells_;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::vector<CellState> states_; // column after column, width_ x height_
    std::vector<std::int32_t> entryOrder_; // beside states_, 0 for not entered
    std::vector<CellIndex> path_;   // the search's stack
    std::int32_t position_ = 0;
    std::int32_t cellsEntered_ = 0;
    std::int32_t stepsBack_ = 0;
};
