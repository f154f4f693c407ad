#include "search/answer_key.h"

#include "search/recorded_search.h"

#include <algorithm>

AnswerKey::AnswerKey(const TMazeWorld& world, SearchMethod method, const SearchRecord::Setup& setup,
                     std::size_t tableSteps)
    : region_(SearchRegion::Of(world))
    , order_(region_.CellCount(), 0)
    , deadEnd_(region_.CellCount(), false)
    , cutOut_(region_.CellCount(), false)
{
    if (method == SearchMethod::DepthFirst) {
        const SearchRecord record = RecordSearch(world, setup);
        for (const SearchRecord::Step& step : record.Steps()) {
            if (steps_.size() < tableSteps)
                steps_.push_back({{step.X, step.Y}, step.Kind == SearchRecord::StepKind::Enter});
            const std::optional<std::size_t> at = indexOf(step.X, step.Y);
            if (step.Kind == SearchRecord::StepKind::Enter) {
                ++entered_;
                if (at && order_[*at] == 0)
                    order_[*at] = entered_;
            } else if (at) {
                deadEnd_[*at] = true;
            }
        }
        found_ = !record.FoundRoute().empty();
        route_ = record.RouteAfterElimination();
        // The cells of the route as found that the route after the passes no longer visits.
        for (const RoutePoint& cell : record.FoundRoute())
            if (const std::optional<std::size_t> at = indexOf(cell.X, cell.Y))
                cutOut_[*at] = true;
        for (const RoutePoint& cell : route_)
            if (const std::optional<std::size_t> at = indexOf(cell.X, cell.Y))
                cutOut_[*at] = false;
        anyCutOut_ = std::find(cutOut_.begin(), cutOut_.end(), true) != cutOut_.end();
        cost_ = RouteCost(world, route_);
        return;
    }
    const FrontierRecord record = RecordFrontierSearch(world, method, setup);
    for (const FrontierRecord::Event& event : record.Events()) {
        if (event.Kind != FrontierRecord::EventKind::Expand)
            continue;
        if (steps_.size() < tableSteps)
            steps_.push_back({event.Cell, true});
        ++entered_;
        const std::optional<std::size_t> at = indexOf(event.Cell.X, event.Cell.Y);
        if (at && order_[*at] == 0) {
            order_[*at] = entered_;
            deadEnd_[*at] = true; // until the route is known: every cell taken off it
        }
    }
    route_ = record.Route();
    found_ = !route_.empty();
    cost_ = RouteCost(world, route_);
    for (const RoutePoint& cell : route_)
        if (const std::optional<std::size_t> at = indexOf(cell.X, cell.Y))
            deadEnd_[*at] = false;
}

std::optional<std::size_t> AnswerKey::indexOf(std::int32_t x, std::int32_t y) const
{
    if (!region_.Contains(x, y))
        return std::nullopt;
    return region_.IndexOf(x, y);
}

std::int32_t AnswerKey::OrderAt(std::int32_t x, std::int32_t y) const
{
    const std::optional<std::size_t> at = indexOf(x, y);
    return at ? order_[*at] : 0;
}

bool AnswerKey::DeadEndAt(std::int32_t x, std::int32_t y) const
{
    const std::optional<std::size_t> at = indexOf(x, y);
    return at && deadEnd_[*at];
}

bool AnswerKey::CutOutAt(std::int32_t x, std::int32_t y) const
{
    const std::optional<std::size_t> at = indexOf(x, y);
    return at && cutOut_[*at];
}
