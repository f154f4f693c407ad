// The maze tiles, 30 x 30 each: nine walls, nine pathways and the
// three grounds besides grass. Every tile wraps at its edges,
// so a row of equal tiles shows no seam.
#pragma once

#include "canvas.h"

namespace pictures {

inline constexpr int TileSize = 30;

// Wall number n, 1..9.
Canvas drawWall(int n);
// Pathway number n, 1..9.
Canvas drawPathway(int n);
// The tile of the ground whose step costs `cost`: 2 sand, 3 mud, 5 water.
Canvas drawGround(int cost);

} // namespace pictures
