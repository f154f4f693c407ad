#include "scene/search_replay.h"

#include <algorithm>

SearchReplay::SearchReplay(const SearchRecord& record)
{
    for (const SearchRecord::Step& step : record.Steps()) {
        const CellIndex cell{step.X, step.Y};
        steps_.push_back({step.Kind == SearchRecord::StepKind::Enter ? StepKind::Enter : StepKind::Back, cell});
        if (step.Kind == SearchRecord::StepKind::Enter)
            cells_.push_back(cell); // a search enters each cell once at most
        width_ = std::max(width_, step.X + 1);
        height_ = std::max(height_, step.Y + 1);
    }
    // One step for each pass of the loop elimination that shortened the route: it shows the route
    // after that pass and the cells that pass cut out. A last step lets the cut-out cells of the
    // last such pass join the cells backed out of.
    for (const std::size_t pass : record.ShorteningPasses()) {
        const SearchRecord::Route& after = record.RoutesAfterPasses()[pass];
        std::vector<CellIndex> cut;
        for (const RoutePoint& point : record.RouteBeforePass(pass))
            if (std::find(after.begin(), after.end(), point) == after.end())
                cut.push_back({point.X, point.Y});
        steps_.push_back({StepKind::MarkCutOut, {}, static_cast<std::int32_t>(cutOut_.size())});
        cutOut_.push_back(std::move(cut));
    }
    if (!cutOut_.empty())
        steps_.push_back({StepKind::DropCutOut, {}, static_cast<std::int32_t>(cutOut_.size()) - 1});
    const std::size_t cells = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    states_.assign(cells, CellState::Unvisited);
    entryOrder_.assign(cells, 0);
}

std::size_t SearchReplay::indexOf(CellIndex cell) const
{
    return static_cast<std::size_t>(cell.X) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(cell.Y);
}

SearchReplay::CellState SearchReplay::StateOf(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return CellState::Unvisited;
    return states_[indexOf({x, y})];
}

std::int32_t SearchReplay::EntryOrder(std::int32_t x, std::int32_t y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return entryOrder_[indexOf({x, y})];
}

std::optional<CellIndex> SearchReplay::Head() const
{
    if (path_.empty())
        return std::nullopt;
    return path_.back();
}

bool SearchReplay::ShowsCutOut() const
{
    return position_ > 0 && steps_[static_cast<std::size_t>(position_ - 1)].Kind == StepKind::MarkCutOut;
}

void SearchReplay::setCutOut(std::int32_t pass, CellState from, CellState to,
                             std::vector<CellIndex>& changed)
{
    if (pass < 0)
        return;
    for (const CellIndex cell : cutOut_[static_cast<std::size_t>(pass)]) {
        if (state(cell) == from) {
            state(cell) = to;
            changed.push_back(cell);
        }
    }
}

std::vector<CellIndex> SearchReplay::Forward()
{
    return move(true);
}

std::vector<CellIndex> SearchReplay::Backward()
{
    return move(false);
}

std::vector<CellIndex> SearchReplay::move(bool forward)
{
    std::vector<CellIndex> changed;
    if (forward ? AtEnd() : position_ == 0)
        return changed;
    if (const auto head = Head())
        changed.push_back(*head);
    // Forwards a step is done, backwards it is undone.
    const Step& step = steps_[static_cast<std::size_t>(forward ? position_++ : --position_)];
    switch (step.Kind) {
    case StepKind::Enter:
        state(step.Cell) = forward ? CellState::OnPath : CellState::Unvisited;
        if (forward)
            path_.push_back(step.Cell);
        else
            path_.pop_back();
        cellsEntered_ += forward ? 1 : -1;
        // The search enters a cell once at most, so the count so far is its place in the order.
        entryOrder_[indexOf(step.Cell)] = forward ? cellsEntered_ : 0;
        break;
    case StepKind::Back:
        state(step.Cell) = forward ? CellState::BackedOut : CellState::OnPath;
        if (forward)
            path_.pop_back();
        else
            path_.push_back(step.Cell);
        stepsBack_ += forward ? 1 : -1;
        break;
    case StepKind::MarkCutOut:
        // The cells this pass cut out are marked; those the pass before cut out are let go.
        if (forward) {
            setCutOut(step.Pass - 1, CellState::CutOut, CellState::BackedOut, changed);
            setCutOut(step.Pass, CellState::OnPath, CellState::CutOut, changed);
        } else {
            setCutOut(step.Pass, CellState::CutOut, CellState::OnPath, changed);
            setCutOut(step.Pass - 1, CellState::BackedOut, CellState::CutOut, changed);
        }
        break;
    case StepKind::DropCutOut:
        if (forward)
            setCutOut(step.Pass, CellState::CutOut, CellState::BackedOut, changed);
        else
            setCutOut(step.Pass, CellState::BackedOut, CellState::CutOut, changed);
        break;
    }
    if (step.Kind == StepKind::Enter || step.Kind == StepKind::Back)
        changed.push_back(step.Cell);
    if (const auto head = Head())
        changed.push_back(*head);
    return changed;
}
