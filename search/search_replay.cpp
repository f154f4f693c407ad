#include "search/search_replay.h"

#include "search/frontier_policy.h"

#include <algorithm>
#include <cmath>
#include <variant>

SearchReplay::SearchReplay(const SearchRecord& record)
    : kind_(Kind::DepthFirst)
{
    std::vector<ReplayStep> timeline = ReplayTimeline(record);
    // Each pass that shortened the route keeps the cells it cut out; its steps name them by their
    // place among those passes.
    for (ReplayStep& step : timeline) {
        if (step.What == ReplayStep::Kind::ShowPass) {
            cutOut_.push_back(record.CellsCut(static_cast<std::size_t>(step.Pass)));
            step.Pass = static_cast<std::int32_t>(cutOut_.size()) - 1;
        } else if (step.What == ReplayStep::Kind::DropCut) {
            step.Pass = static_cast<std::int32_t>(cutOut_.size()) - 1;
        }
    }
    build(timeline, {});
}

SearchReplay::SearchReplay(const FrontierRecord& record)
    : kind_(Kind::Frontier)
    , weighsCosts_(record.Weighted() && ListWeighsCosts(record.Method()))
{
    build(ReplayTimeline(record), record.Route(), &record);
}

SearchReplay::SearchReplay(const MethodRecord& record)
    : SearchReplay(std::visit([](const auto& kept) { return SearchReplay(kept); }, record))
{
}

void SearchReplay::build(const std::vector<ReplayStep>& timeline, const RoutePoints& route,
                         const FrontierRecord* frontier)
{
    const auto widen = [this](RoutePoint cell) {
        width_ = std::max(width_, cell.X + 1);
        height_ = std::max(height_, cell.Y + 1);
    };
    for (const ReplayStep& step : timeline)
        if (IsSearchStep(step))
            widen(step.Cell);
    for (const RoutePoint cell : route)
        widen(cell);
    const std::size_t size = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    states_.assign(size, CellState::Unvisited);
    entryOrder_.assign(size, 0);
    // The timeline of a frontier search has one step for each of its record's events, in order.
    const bool guesses = frontier != nullptr && frontier->Method() == SearchMethod::AStar;
    if (frontier != nullptr)
        costs_.assign(size, -1);
    if (guesses)
        guesses_.assign(size, -1);

    // The timeline is played through once here, so that each step knows the state it leaves
    // behind and a step back puts it back as it was, however often a cell joined the list.
    std::vector<bool> touched(size, false);
    std::vector<bool> numbered(size, false);
    const auto touch = [&](RoutePoint cell) {
        if (!touched[indexOf(cell)]) {
            touched[indexOf(cell)] = true;
            cells_.push_back(cell);
        }
    };
    steps_.reserve(timeline.size());
    for (std::size_t i = 0; i < timeline.size(); ++i) {
        const ReplayStep& step = timeline[i];
        Step kept{step.What, CellState::Unvisited, false, step.Cell, step.Pass};
        if (frontier != nullptr && IsSearchStep(step)) {
            const FrontierRecord::Event& event = frontier->Events()[i];
            kept.Cost = event.Cost;
            kept.CostBefore = costs_[indexOf(step.Cell)];
            if (step.What == ReplayStep::Kind::Open)
                costs_[indexOf(step.Cell)] = event.Cost;
            // The guess of a cell is the same whenever it is reached: Manhattan distance times the
            // cheapest step.
            if (guesses)
                guesses_[indexOf(step.Cell)] = static_cast<std::int32_t>(std::lround(event.Estimate));
        }
        if (IsSearchStep(step)) {
            touch(step.Cell);
            kept.Before = state(step.Cell);
            // The depth-first search enters a cell once at most; a frontier search numbers a cell
            // at its first expansion.
            if (step.What == ReplayStep::Kind::Enter || step.What == ReplayStep::Kind::Expand) {
                kept.FirstEntry = !numbered[indexOf(step.Cell)];
                numbered[indexOf(step.Cell)] = true;
            }
            state(step.Cell) = stateAfter(step.What);
        }
        steps_.push_back(kept);
    }
    for (const RoutePoint cell : route) {
        touch(cell);
        route_.push_back(cell);
        routeBefore_.push_back(state(cell));
        state(cell) = CellState::Route;
    }
    states_.assign(size, CellState::Unvisited);
    if (frontier != nullptr)
        costs_.assign(size, -1);
}

SearchReplay::CellState SearchReplay::stateAfter(ReplayStep::Kind kind)
{
    switch (kind) {
    case ReplayStep::Kind::Enter:
        return CellState::OnPath;
    case ReplayStep::Kind::Back:
        return CellState::BackedOut;
    case ReplayStep::Kind::Open:
        return CellState::Waiting;
    case ReplayStep::Kind::Expand:
        return CellState::Expanded;
    case ReplayStep::Kind::ShowPass:
    case ReplayStep::Kind::DropCut:
    case ReplayStep::Kind::ShowRoute:
        break;
    }
    return CellState::Unvisited;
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

std::int32_t SearchReplay::CostOf(std::int32_t x, std::int32_t y) const
{
    if (costs_.empty() || x < 0 || y < 0 || x >= width_ || y >= height_)
        return -1;
    return costs_[indexOf({x, y})];
}

std::int32_t SearchReplay::GuessOf(std::int32_t x, std::int32_t y) const
{
    if (guesses_.empty() || CostOf(x, y) < 0)
        return -1;
    return guesses_[indexOf({x, y})];
}

std::optional<RoutePoint> SearchReplay::Head() const
{
    if (heads_.empty())
        return std::nullopt;
    return heads_.back();
}

void SearchReplay::setState(RoutePoint cell, CellState to)
{
    CellState& now = state(cell);
    waiting_ += (to == CellState::Waiting ? 1 : 0) - (now == CellState::Waiting ? 1 : 0);
    now = to;
}

void SearchReplay::setCutOut(std::int32_t pass, CellState from, CellState to)
{
    if (pass < 0)
        return;
    for (const RoutePoint cell : cutOut_[static_cast<std::size_t>(pass)]) {
        if (state(cell) == from) {
            state(cell) = to;
            changed_.push_back(cell);
        }
    }
}

const std::vector<RoutePoint>& SearchReplay::move(bool forward)
{
    changed_.clear();
    if (forward ? AtEnd() : position_ == 0)
        return changed_;
    // The depth-first search's head moves with every step it shows; a frontier search's with the
    // cells it expands.
    const bool pathHead = kind_ == Kind::DepthFirst;
    if (const auto head = Head(); head && pathHead)
        changed_.push_back(*head);
    // Forwards a step is done, backwards it is undone.
    const Step& step = steps_[static_cast<std::size_t>(forward ? position_++ : --position_)];
    switch (step.What) {
    case ReplayStep::Kind::Enter:
    case ReplayStep::Kind::Back:
    case ReplayStep::Kind::Open:
    case ReplayStep::Kind::Expand:
        stepOnCell(step, forward);
        break;
    case ReplayStep::Kind::ShowPass:
        // The cells this pass cut out are marked; those the pass before cut out are let go.
        if (forward) {
            setCutOut(step.Pass - 1, CellState::CutOut, CellState::BackedOut);
            setCutOut(step.Pass, CellState::OnPath, CellState::CutOut);
        } else {
            setCutOut(step.Pass, CellState::CutOut, CellState::OnPath);
            setCutOut(step.Pass - 1, CellState::BackedOut, CellState::CutOut);
        }
        break;
    case ReplayStep::Kind::DropCut:
        if (forward)
            setCutOut(step.Pass, CellState::CutOut, CellState::BackedOut);
        else
            setCutOut(step.Pass, CellState::BackedOut, CellState::CutOut);
        break;
    case ReplayStep::Kind::ShowRoute:
        // The route's cells take their own state and leave the figures as they were: the list
        // holds what it held when the search stopped.
        if (forward) {
            for (const RoutePoint cell : route_)
                state(cell) = CellState::Route;
        } else {
            for (std::size_t i = route_.size(); i-- > 0;)
                state(route_[i]) = routeBefore_[i];
        }
        changed_.insert(changed_.end(), route_.begin(), route_.end());
        break;
    }
    if (const auto head = Head(); head && pathHead)
        changed_.push_back(*head);
    return changed_;
}

void SearchReplay::stepOnCell(const Step& step, bool forward)
{
    const std::optional<RoutePoint> headBefore = Head();
    setState(step.Cell, forward ? stateAfter(step.What) : step.Before);
    if (!costs_.empty() && step.What == ReplayStep::Kind::Open)
        costs_[indexOf(step.Cell)] = forward ? step.Cost : step.CostBefore;
    if (step.FirstEntry) {
        entered_ += forward ? 1 : -1;
        // Counted at its first entry only, so the count so far is its place in the order.
        entryOrder_[indexOf(step.Cell)] = forward ? entered_ : 0;
    }
    // Entering and expanding make the cell the head; backing out gives the head back to the cell
    // below it on the path. Undone, each does the other.
    const bool becomesHead = step.What == ReplayStep::Kind::Enter || step.What == ReplayStep::Kind::Expand;
    const bool leavesHead = step.What == ReplayStep::Kind::Back;
    if (becomesHead || leavesHead) {
        if (forward == becomesHead) {
            heads_.push_back(step.Cell);
            if (kind_ == Kind::Frontier)
                headCosts_.push_back(step.Cost);
        } else {
            heads_.pop_back();
            if (kind_ == Kind::Frontier)
                headCosts_.pop_back();
        }
    }
    if (leavesHead)
        stepsBack_ += forward ? 1 : -1;
    changed_.push_back(step.Cell);
    // A frontier search's head moves only when a cell is expanded: the cells it leaves and takes.
    if (kind_ == Kind::Frontier && step.What == ReplayStep::Kind::Expand)
        for (const std::optional<RoutePoint>& head : {headBefore, Head()})
            if (head && *head != step.Cell)
                changed_.push_back(*head);
}
