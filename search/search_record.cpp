#include "search/search_record.h"

#include <algorithm>

void SearchRecord::Clear()
{
    // The vectors keep their memory: a record reused search after search stops allocating.
    setup_ = {};
    steps_.clear();
    details_.clear();
    refusals_.clear();
    foundRoute_.clear();
    passRoutes_.clear();
    pathways_.clear();
    pathwayColumns_ = 0;
    pathwayRows_ = 0;
    cellsEntered_ = 0;
    stepsBack_ = 0;
    deepestPoint_ = 0;
}

void SearchRecord::KeepPathways(std::int32_t columns, std::int32_t rows, std::vector<bool> pathways)
{
    if (!keepTriedMoves_ || columns <= 0 || rows <= 0
        || pathways.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows))
        return;
    pathways_ = std::move(pathways);
    pathwayColumns_ = columns;
    pathwayRows_ = rows;
}

std::optional<SearchRecord::MoveOrder> SearchRecord::OrderAt(std::size_t step) const
{
    if (!HasTriedMoves() || step >= details_.size() || !details_[step].Ordered)
        return std::nullopt;
    return details_[step].Order;
}

std::span<const SearchRecord::RefusedMove> SearchRecord::RefusalsBefore(std::size_t step) const
{
    if (!HasTriedMoves() || step > details_.size())
        return {};
    const std::size_t begin = step == 0 ? 0 : details_[step - 1].RefusalsEnd;
    // With RefusalsEnd values 0, 2 and 5, step 2 gets refusals 2 to 4; step 3, one past the last,
    // gets those from 5 on.
    const std::size_t end = step < details_.size() ? details_[step].RefusalsEnd : refusals_.size();
    return std::span<const RefusedMove>(refusals_).subspan(begin, end - begin);
}

SearchRecord::Route SearchRecord::routeOf(const std::int32_t* xs, const std::int32_t* ys,
                                          std::int32_t length)
{
    Route route;
    // The length counts moves, so 3 moves need 4 points.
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
    // An empty route gives 0 - 1 = -1.
    return static_cast<std::int32_t>(foundRoute_.size()) - 1;
}

std::int32_t SearchRecord::LengthAfterElimination() const
{
    return static_cast<std::int32_t>(RouteAfterElimination().size()) - 1;
}

std::vector<std::size_t> SearchRecord::ShorteningPasses() const
{
    std::vector<std::size_t> passes;
    // Pass 0 is compared with the found route; equal sizes do not count.
    for (std::size_t pass = 0; pass < passRoutes_.size(); ++pass)
        if (passRoutes_[pass].size() < RouteBeforePass(pass).size())
            passes.push_back(pass);
    return passes;
}

namespace {

// Calls cut(first, end) for each run of cells of the route before a pass that the route after it
// skips: the route after a pass keeps its cells in their order, and a route never holds a cell
// twice.
template <typename Cut>
void forEachCut(const RoutePoints& before, const RoutePoints& after, Cut&& cut)
{
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < before.size()) {
        if (kept < after.size() && before[i] == after[kept]) {
            ++i;
            ++kept;
            continue;
        }
        const std::size_t first = i;
        while (i < before.size() && (kept >= after.size() || before[i] != after[kept]))
            ++i;
        cut(first, i);
    }
}

} // namespace

std::vector<SearchRecord::Detour> SearchRecord::DetoursCut(std::size_t pass) const
{
    const Route& before = RouteBeforePass(pass);
    std::vector<Detour> detours;
    forEachCut(before, passRoutes_[pass], [&](std::size_t first, std::size_t end) {
        detours.push_back({before[first == 0 ? 0 : first - 1], before[std::min(end, before.size() - 1)],
                           static_cast<std::int32_t>(end - first)});
    });
    return detours;
}

RoutePoints SearchRecord::CellsCut(std::size_t pass) const
{
    const Route& before = RouteBeforePass(pass);
    RoutePoints cells;
    forEachCut(before, passRoutes_[pass], [&](std::size_t first, std::size_t end) {
        cells.insert(cells.end(), before.begin() + static_cast<std::ptrdiff_t>(first),
                     before.begin() + static_cast<std::ptrdiff_t>(end));
    });
    return cells;
}
