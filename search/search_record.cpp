#include "search/search_record.h"

#include <algorithm>

void SearchRecord::Clear()
{
    // The vectors keep their memory: a record reused search after search stops allocating.
    steps_.clear();
    foundRoute_.clear();
    passRoutes_.clear();
    cellsEntered_ = 0;
    stepsBack_ = 0;
    deepestPoint_ = 0;
}

void SearchRecord::Enter(std::int32_t x, std::int32_t y, std::int32_t depth)
{
    steps_.push_back({StepKind::Enter, x, y});
    ++cellsEntered_;
    deepestPoint_ = std::max(deepestPoint_, depth);
}

void SearchRecord::Back(std::int32_t x, std::int32_t y)
{
    steps_.push_back({StepKind::Back, x, y});
    ++stepsBack_;
}

SearchRecord::Route SearchRecord::routeOf(const std::int32_t* xs, const std::int32_t* ys,
                                          std::int32_t length)
{
    Route route;
    route.reserve(static_cast<std::size_t>(length) + 1);
    for (std::int32_t i = 0; i <= length; ++i)
        route.push_back({xs[i], ys[i]});
    return route;
}

void SearchRecord::RouteFound(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length)
{
    foundRoute_ = routeOf(xs, ys, length);
}

void SearchRecord::LoopPass(const std::int32_t* xs, const std::int32_t* ys, std::int32_t length)
{
    passRoutes_.push_back(routeOf(xs, ys, length));
}

std::int32_t SearchRecord::LengthBeforeElimination() const
{
    return static_cast<std::int32_t>(foundRoute_.size()) - 1;
}

std::int32_t SearchRecord::LengthAfterElimination() const
{
    if (passRoutes_.empty())
        return LengthBeforeElimination();
    return static_cast<std::int32_t>(passRoutes_.back().size()) - 1;
}
