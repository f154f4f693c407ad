#include "search/search_methods.h"

#include <algorithm>

void FrontierRecord::Clear()
{
    // The vectors keep their memory: a record reused search after search stops allocating.
    method_ = SearchMethod::BreadthFirst;
    start_ = {0, 0};
    goal_ = {0, 0};
    events_.clear();
    route_.clear();
    expanded_ = 0;
    waiting_ = 0;
    mostWaiting_ = 0;
}

void FrontierRecord::Begin(SearchMethod method, RoutePoint start, RoutePoint goal)
{
    Clear();
    method_ = method;
    start_ = start;
    goal_ = goal;
}

void FrontierRecord::Open(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate)
{
    events_.push_back({EventKind::Open, cell, from, steps, estimate});
    ++waiting_;
    mostWaiting_ = std::max(mostWaiting_, waiting_);
}

void FrontierRecord::Expand(RoutePoint cell, RoutePoint from, std::int32_t steps, double estimate)
{
    events_.push_back({EventKind::Expand, cell, from, steps, estimate});
    waiting_ = std::max(0, waiting_ - 1);
    ++expanded_;
}

void FrontierRecord::RouteFound(const RoutePoints& route)
{
    route_ = route;
}
