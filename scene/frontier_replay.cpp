/*
 * Plays a search record through once to turn it into reversible steps, then moves a position along
 * them. The constructor stores in a step what undoing it needs: the cell's former state and, for
 * an expansion, the former head. Forward and Backward both go through move, which applies or
 * undoes one step, updates the counts and returns the cells to repaint. States and entry orders
 * share one column-by-column layout, reached through indexOf.
 */
#include "scene/frontier_replay.h"

#include <algorithm>

FrontierReplay::FrontierReplay(const FrontierRecord& record)
{
    // The grid is just large enough for the recorded cells: a largest X of 6 makes it 7 wide, and
    // an empty record leaves it 0 x 0.
    const auto widen = [this](RoutePoint point) {
        width_ = std::max(width_, point.X + 1);
        height_ = std::max(height_, point.Y + 1);
    };
    for (const FrontierRecord::Event& event : record.Events())
        widen(event.Cell);
    for (const RoutePoint point : record.Route())
        widen(point);
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    states_.assign(size, CellState::Unvisited);
    entryOrder_.assign(size, 0);

    // The record is played through once here, so that each step knows the state it leaves behind
    // and a step back puts it back as it was, however often a cell joined the list.
    std::vector<bool> touched(size, false);
    std::vector<bool> expandedBefore(size, false);
    const auto touch = [&](CellIndex cell) {
        if (!touched[indexOf(cell)]) {
            touched[indexOf(cell)] = true;
            cells_.push_back(cell);
        }
    };
    std::optional<CellIndex> head;
    steps_.reserve(record.Events().size() + 1);
    for (const FrontierRecord::Event& event : record.Events()) {
        const CellIndex cell{event.Cell.X, event.Cell.Y};
        touch(cell);
        // The state is read before it changes below, so a cell that joins the list again after its
        // expansion has Expanded as Before, and a step back returns it to that.
        Step step{StepKind::Open, cell, state(cell), false, std::nullopt};
        if (event.Kind == FrontierRecord::EventKind::Expand) {
            step.Kind = StepKind::Expand;
            step.FirstExpansion = !expandedBefore[indexOf(cell)];
            step.HeadBefore = head;
            expandedBefore[indexOf(cell)] = true;
            head = cell;
            state(cell) = CellState::Expanded;
        } else {
            state(cell) = CellState::Waiting;
        }
        steps_.push_back(step);
    }
    if (!record.Route().empty()) {
        for (const RoutePoint point : record.Route()) {
            const CellIndex cell{point.X, point.Y};
            touch(cell);
            route_.push_back(cell);
            routeBefore_.push_back(state(cell));
            state(cell) = CellState::Route;
        }
        steps_.push_back({StepKind::ShowRoute, {0, 0}, CellState::Unvisited, false, std::nullopt});
    }
    // Back to the start. The pass above wrote through state and not setState, so the waiting count
    // is still 0.
    states_.assign(size, CellState::Unvisited);
}

std::size_t FrontierReplay::indexOf(CellIndex cell) const
{
    return static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(cell.Y);
}

FrontierReplay::CellState FrontierReplay::StateOf(std::int32_t x, std::int32_t y) const
{
    // Without this check a y past the end would land in the next column: with height 4, (0, 4)
    // gives index 4, which is (1, 0).
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CellState::Unvisited;
    return states_[indexOf({x, y})];
}

std::int32_t FrontierReplay::EntryOrder(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return entryOrder_[indexOf({x, y})];
}

bool FrontierReplay::ShowsRoute() const
{
    return position_ > 0 && steps_[static_cast<std::size_t>(position_ - 1)].Kind == StepKind::ShowRoute;
}

void FrontierReplay::setState(CellIndex cell, CellState to)
{
    CellState& now = state(cell);
    // Adds the difference, so Waiting to Waiting changes nothing: a cell put on the list twice
    // counts once.
    waiting_ += (to == CellState::Waiting ? 1 : 0) - (now == CellState::Waiting ? 1 : 0);
    now = to;
}

std::vector<CellIndex> FrontierReplay::Forward()
{
    return move(true);
}

std::vector<CellIndex> FrontierReplay::Backward()
{
    return move(false);
}

// The position lies between two steps: Forward from 0 reads steps_[0] and leaves 1, and Backward
// from 1 lowers it first and so reads steps_[0] again.
std::vector<CellIndex> FrontierReplay::move(bool forward)
{
    std::vector<CellIndex> changed;
    if (forward ? AtEnd() : position_ == 0)
        return changed;
    // Forwards a step is done, backwards it is undone.
    const Step& step = steps_[static_cast<std::size_t>(forward ? position_++ : --position_)];
    switch (step.Kind) {
    case StepKind::Open:
        setState(step.Cell, forward ? CellState::Waiting : step.Before);
        changed.push_back(step.Cell);
        break;
    case StepKind::Expand: {
        const std::optional<CellIndex> headBefore = head_;
        setState(step.Cell, forward ? CellState::Expanded : step.Before);
        if (step.FirstExpansion) {
            expanded_ += forward ? 1 : -1;
            // Counted at its first expansion only, so the count so far is its place in the order.
            entryOrder_[indexOf(step.Cell)] = forward ? expanded_ : 0;
        }
        head_ = forward ? std::optional<CellIndex>(step.Cell) : step.HeadBefore;
        changed.push_back(step.Cell);
        // One of the two heads is the step's own cell, already listed; the other, if there is one,
        // loses or regains the head's look.
        for (const std::optional<CellIndex>& head : {headBefore, head_})
            if (head && *head != step.Cell)
                changed.push_back(*head);
        break;
    }
    case StepKind::ShowRoute:
        // The route's cells take their own state and leave the figures as they were: the list
        // holds what it held when the search stopped.
        if (forward) {
            for (const CellIndex cell : route_)
                state(cell) = CellState::Route;
        } else {
            // Undone from the back: a cell twice on the route has Route saved at its second place,
            // so the first place must be written last to bring back its earlier state.
            for (std::size_t i = route_.size(); i-- > 0;)
                state(route_[i]) = routeBefore_[i];
        }
        changed = route_;
        break;
    }
    return changed;
}
