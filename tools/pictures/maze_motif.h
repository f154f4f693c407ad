// The little maze the icon and the logo show: passages carved by a depth-first walk with a
// fixed seed, an entrance on the left of the top row and an exit on the right of the bottom row.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace pictures {

class MazeMotif {
public:
    MazeMotif(int cells, std::uint64_t seed);

    // The maze on a grid of (2 cells + 1) blocks a side: odd blocks are cells, even ones walls.
    int blocks() const { return 2 * cells_ + 1; }
    bool open(int bx, int by) const;
    // The blocks from the entrance to the exit, both included.
    std::vector<std::pair<int, int>> route() const;

private:
    int cells_;
    std::vector<bool> open_;
};

} // namespace pictures
