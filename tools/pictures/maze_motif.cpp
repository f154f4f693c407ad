/*
 * Builds a maze once, in the constructor, and then answers which blocks are open and which of them
 * lead from the entrance to the exit. The constructor fills open_, open() reads it with a bounds
 * check, and route() searches the grid through open().
 */
#include "maze_motif.h"

#include "canvas.h"

#include <algorithm>
#include <array>
#include <deque>

namespace pictures {

// cells must be at least 1, because cell (0, 0) is marked straight away. blocks() reads cells_, so
// cells_ has to stay declared before open_.
MazeMotif::MazeMotif(int cells, std::uint64_t seed)
    : cells_(cells), open_(static_cast<std::size_t>(blocks() * blocks()), false)
{
    const int n = blocks();
    auto carve = [&](int bx, int by) { open_[static_cast<std::size_t>(by * n + bx)] = true; };
    Rng rng(seed);
    std::vector<bool> seen(static_cast<std::size_t>(cells * cells), false);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[0] = true;
    carve(1, 1);
    const std::array<std::pair<int, int>, 4> steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        std::vector<std::pair<int, int>> next;
        for (auto [dx, dy] : steps) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (nx >= 0 && ny >= 0 && nx < cells && ny < cells && !seen[static_cast<std::size_t>(ny * cells + nx)])
                next.emplace_back(nx, ny);
        }
        // A dead end steps back one cell; the walk is over when even the first cell has no unseen
        // neighbour.
        if (next.empty()) {
            stack.pop_back();
            continue;
        }
        const auto [nx, ny] = next[static_cast<std::size_t>(rng.below(static_cast<int>(next.size())))];
        seen[static_cast<std::size_t>(ny * cells + nx)] = true;
        // Opens the wall between two neighbours: cells 0 and 1 are blocks 1 and 3, and 0 + 1 + 1 =
        // 2 lies between them.
        carve(cx + nx + 1, cy + ny + 1);
        carve(2 * nx + 1, 2 * ny + 1);
        stack.emplace_back(nx, ny);
    }
    carve(0, 1);
    carve(n - 1, n - 2);
}

bool MazeMotif::open(int bx, int by) const
{
    const int n = blocks();
    return bx >= 0 && by >= 0 && bx < n && by < n && open_[static_cast<std::size_t>(by * n + bx)];
}

std::vector<std::pair<int, int>> MazeMotif::route() const
{
    const int n = blocks();
    std::vector<int> from(static_cast<std::size_t>(n * n), -1);
    std::deque<int> todo{1 * n + 0};
    // The entrance is its own predecessor, which marks it as visited.
    from[static_cast<std::size_t>(n)] = n;
    while (!todo.empty()) {
        const int at = todo.front();
        todo.pop_front();
        const int x = at % n;
        const int y = at / n;
        for (auto [dx, dy] : std::array<std::pair<int, int>, 4>{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}}) {
            // This also turns away blocks off the grid, so next is a valid index.
            if (!open(x + dx, y + dy))
                continue;
            const int next = (y + dy) * n + x + dx;
            if (from[static_cast<std::size_t>(next)] < 0) {
                from[static_cast<std::size_t>(next)] = at;
                todo.push_back(next);
            }
        }
    }
    std::vector<std::pair<int, int>> path;
    // Follows the predecessors back to the entrance, index n. It gets there because the carving
    // joins every cell.
    for (int at = (n - 2) * n + n - 1; at != n; at = from[static_cast<std::size_t>(at)])
        path.emplace_back(at % n, at / n);
    path.emplace_back(0, 1);
    std::reverse(path.begin(), path.end());
    return path;
}

} // namespace pictures
