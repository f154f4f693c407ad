#include "search/farthest_cells.h"

#include "search/search_region.h"

#include <algorithm>
#include <deque>
#include <vector>

std::optional<std::pair<RoutePoint, RoutePoint>> FarthestOpenCells(const TMazeWorld& world)
{
    const SearchRegion region = SearchRegion::Of(world);
    // The open cell farthest from `from` along the pathways; the first one reached among equals.
    std::vector<std::int32_t> distance(region.CellCount());
    std::deque<RoutePoint> waiting;
    const auto farthestFrom = [&](RoutePoint from) {
        std::fill(distance.begin(), distance.end(), -1);
        distance[region.IndexOf(from.X, from.Y)] = 0;
        waiting.assign(1, from);
        RoutePoint farthest = from;
        while (!waiting.empty()) {
            const RoutePoint cell = waiting.front();
            waiting.pop_front();
            const std::int32_t steps = distance[region.IndexOf(cell.X, cell.Y)];
            if (steps > distance[region.IndexOf(farthest.X, farthest.Y)])
                farthest = cell;
            for (int move = 0; move < 4; ++move) {
                const RoutePoint next{cell.X + world.StepX[move], cell.Y + world.StepY[move]};
                if (region.MayEnter(world, next.X, next.Y) && distance[region.IndexOf(next.X, next.Y)] < 0) {
                    distance[region.IndexOf(next.X, next.Y)] = steps + 1;
                    waiting.push_back(next);
                }
            }
        }
        return farthest;
    };
    for (std::int32_t x = 0; x < region.Width; ++x)
        for (std::int32_t y = 0; y < region.Height; ++y)
            if (region.MayEnter(world, x, y)) {
                const RoutePoint first = farthestFrom({x, y});
                return std::pair{first, farthestFrom(first)};
            }
    return std::nullopt;
}
