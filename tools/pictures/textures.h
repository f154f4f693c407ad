// The maze tiles, 30 x 30 each: nine walls and nine pathways. Every tile wraps at its edges,
// so a row of equal tiles shows no seam.
#pragma once

#include "canvas.h"

namespace pictures {

inline constexpr int TileSize = 30;

// Wall number n, 1..9.
Canvas drawWall(int n);
// Pathway number n, 1..9.
Canvas drawPathway(int n);

} // namespace pictures
