#include "scene/cells_crossed.h"

#include <cstdlib>

namespace {

std::int32_t cellOf(std::int32_t pixel, std::int32_t cellSize)
{
    return pixel >= 0 ? pixel / cellSize : -((-pixel - 1) / cellSize) - 1;
}

} // namespace

std::vector<CellIndex> CellsCrossed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                    std::int32_t toY, std::int32_t cellSize)
{
    // A walk from cell to cell along the line between the pixels' centres (Amanatides and Woo),
    // in exact integer arithmetic: positions are counted in half pixels, and the times at which
    // the line crosses the next column or row edge are compared as cross products.
    CellIndex cell{cellOf(fromX, cellSize), cellOf(fromY, cellSize)};
    const CellIndex last{cellOf(toX, cellSize), cellOf(toY, cellSize)};
    std::vector<CellIndex> cells{cell};

    const std::int64_t dx = std::int64_t{toX} - fromX; // in pixels; the half pixels cancel
    const std::int64_t dy = std::int64_t{toY} - fromY;
    const int stepX = dx > 0 ? 1 : -1;
    const int stepY = dy > 0 ? 1 : -1;
    const std::int64_t startX2 = 2 * std::int64_t{fromX} + 1; // the centre, in half pixels
    const std::int64_t startY2 = 2 * std::int64_t{fromY} + 1;
    // Distance, in half pixels, from the start to the next edge the line meets along each axis.
    const auto edgeDistance = [&](std::int32_t c, int step, std::int64_t start2) {
        const std::int64_t edge2 = 2 * std::int64_t{cellSize} * (step > 0 ? c + 1 : c);
        return std::llabs(edge2 - start2);
    };
    std::int64_t nextX = edgeDistance(cell.X, stepX, startX2);
    std::int64_t nextY = edgeDistance(cell.Y, stepY, startY2);
    const std::int64_t cellSize2 = 2 * std::int64_t{cellSize};
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);

    // Each step crosses one edge, so the walk takes exactly as many steps as edges lie between.
    for (std::int64_t steps = std::llabs(std::int64_t{last.X} - cell.X)
             + std::llabs(std::int64_t{last.Y} - cell.Y);
         steps > 0; --steps) {
        // The line meets the column edge at time nextX / adx and the row edge at nextY / ady;
        // the earlier one is crossed first, the column edge on a tie.
        const bool crossColumn = ady == 0 || (adx != 0 && nextX * ady <= nextY * adx);
        if (crossColumn) {
            cell.X += stepX;
            nextX += cellSize2;
        } else {
            cell.Y += stepY;
            nextY += cellSize2;
        }
        cells.push_back(cell);
    }
    return cells;
}
