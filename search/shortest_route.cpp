#include "search/shortest_route.h"

#include "search/search_region.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t Unreached = static_cast<std::size_t>(-1);

} // namespace

RoutePoints FindShortestRoute(const TMazeWorld& world)
{
    const RoutePoint start{world.StartX, world.StartY};
    const RoutePoint goal{world.GoalX, world.GoalY};
    if (start == goal)
        return {start};

    const SearchRegion region = SearchRegion::Of(world);

    // Each region cell remembers the cell it was reached from; the start may lie outside the
    // region, so it is the one cell known by its coordinates alone.
    const std::size_t startIndex = region.Contains(start.X, start.Y)
        ? region.IndexOf(start.X, start.Y) : Unreached;
    std::vector<std::size_t> cameFrom(region.CellCount(), Unreached);
    std::vector<RoutePoint> queue;
    queue.reserve(cameFrom.size() + 1);
    queue.push_back(start);
    if (startIndex != Unreached)
        cameFrom[startIndex] = 0;

    // cameFrom holds the queue position of the cell each cell was reached from.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const RoutePoint cell = queue[head];
        for (int d = 0; d < 4; ++d) {
            const RoutePoint next{cell.X + world.StepX[d], cell.Y + world.StepY[d]};
            if (!region.MayEnter(world, next.X, next.Y))
                continue;
            std::size_t& from = cameFrom[region.IndexOf(next.X, next.Y)];
            if (from != Unreached)
                continue;
            from = head;
            queue.push_back(next);
            if (next == goal) {
                RoutePoints route;
                for (std::size_t at = queue.size() - 1; at != 0;
                     at = cameFrom[region.IndexOf(queue[at].X, queue[at].Y)])
                    route.push_back(queue[at]);
                route.push_back(start);
                std::reverse(route.begin(), route.end());
                return route;
            }
        }
    }
    return {};
}
