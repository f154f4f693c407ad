#pragma once

#include "maze/moves.h"
#include "search/route_points.h"

#include <cstddef>

// A move from a cell, in the direction table's terms: where it leads, and which move leads from
// one cell to a neighbour.
inline RoutePoint Neighbour(RoutePoint cell, GridMove move)
{
    const auto d = static_cast<std::size_t>(move);
    return {cell.X + MoveColumnSteps[d], cell.Y + MoveRowSteps[d]};
}

// Left for cells that are no neighbours: a record always moves to a neighbour.
inline GridMove MoveBetween(RoutePoint from, RoutePoint to)
{
    for (const GridMove move : AllGridMoves)
        if (Neighbour(from, move) == to)
            return move;
    return GridMove::Left;
}
