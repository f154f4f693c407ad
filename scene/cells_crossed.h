#pragma once

#include <cstdint>
#include <vector>

struct CellIndex {
    std::int32_t X;
    std::int32_t Y;
    friend bool operator==(const CellIndex&, const CellIndex&) = default;
};

// The cells of size cellSize that the straight move from pixel (fromX, fromY) to pixel (toX, toY)
// passes through, in order, from the cell of the first pixel to the cell of the last. Consecutive
// cells share a side: where the move goes exactly through a corner, the cell it touches first
// along x comes between, so a painted stroke never has a gap however fast the pointer moved.
// Pixels left of or above the origin belong to negative cells, as integer division would not say.
std::vector<CellIndex> CellsCrossed(std::int32_t fromX, std::int32_t fromY, std::int32_t toX,
                                    std::int32_t toY, std::int32_t cellSize);
