#include "maze/maze_generator.h"

#include "maze/moves.h"
#include "maze/seeded_random.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// Rooms are numbered column by column; room (i, j) is the cell (2i + 1, 2j + 1).
struct RoomGrid {
    std::int32_t Columns;
    std::int32_t Rows;

    std::int64_t Count() const { return std::int64_t{Columns} * Rows; }
};

// Draws the random depth-first walk over the rooms, opening the wall between each room and the
// one it is left for. The stack is the walk's path back to the first room; it is reserved by the
// caller, since a walk can go through every room before it turns back.
void openSpanningWalk(std::int32_t** grid, const RoomGrid& rooms, SeededRandom& random,
                      std::vector<std::int32_t>& stack)
{
    // A room's neighbours lie one move away, tried in the direction table's order.
    constexpr const auto& StepI = MoveColumnSteps;
    constexpr const auto& StepJ = MoveRowSteps;
    const auto roomCell = [&](std::int32_t i, std::int32_t j) -> std::int32_t& {
        return grid[2 * i + 1][2 * j + 1];
    };

    roomCell(0, 0) = 0;
    stack.push_back(0);
    while (!stack.empty()) {
        const std::int32_t room = stack.back();
        const std::int32_t i = room / rooms.Rows;
        const std::int32_t j = room % rooms.Rows;
        int choices[4];
        int count = 0;
        for (int d = 0; d < 4; ++d) {
            const std::int32_t ni = i + StepI[d];
            const std::int32_t nj = j + StepJ[d];
            if (ni >= 0 && nj >= 0 && ni < rooms.Columns && nj < rooms.Rows && roomCell(ni, nj) != 0)
                choices[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = choices[random.Below(static_cast<std::uint64_t>(count))];
        const std::int32_t ni = i + StepI[d];
        const std::int32_t nj = j + StepJ[d];
        grid[2 * i + 1 + StepI[d]][2 * j + 1 + StepJ[d]] = 0; // the wall between
        roomCell(ni, nj) = 0;
        stack.push_back(ni * rooms.Rows + nj);
    }
}

// Opens each closed wall between two rooms with the given chance, column by column.
void openLoops(std::int32_t** grid, const RoomGrid& rooms, SeededRandom& random,
               std::int32_t percent)
{
    const std::int32_t lastX = 2 * rooms.Columns - 1;
    const std::int32_t lastY = 2 * rooms.Rows - 1;
    for (std::int32_t x = 1; x <= lastX; ++x) {
        // Between two rooms: an even column on an odd row, or an odd column on an even row.
        for (std::int32_t y = x % 2 == 0 ? 1 : 2; y <= lastY; y += 2) {
            if (grid[x][y] != 0 && random.Below(100) < static_cast<std::uint64_t>(percent))
                grid[x][y] = 0;
        }
    }
}

// For an even height the row above the bottom border has no rooms: each room of the last row
// reaches down into it. The same for an even width and the column left of the right border. The
// cells between these reaches stay wall, so that no loop appears.
void reachIntoLastLines(std::int32_t** grid, const RoomGrid& rooms, std::int32_t width,
                        std::int32_t height)
{
    if (height % 2 == 0)
        for (std::int32_t i = 0; i < rooms.Columns; ++i)
            grid[2 * i + 1][height - 2] = 0;
    if (width % 2 == 0)
        for (std::int32_t j = 0; j < rooms.Rows; ++j)
            grid[width - 2][2 * j + 1] = 0;
}

// Opens each corner with the given chance, column by column, together with the cells beside it
// inside the border.
void openSpaces(std::int32_t** grid, std::int32_t width, std::int32_t height, SeededRandom& random,
                std::int32_t percent)
{
    for (std::int32_t x = 2; x <= width - 2; x += 2) {
        for (std::int32_t y = 2; y <= height - 2; y += 2) {
            if (random.Below(100) >= static_cast<std::uint64_t>(percent))
                continue;
            grid[x][y] = 0;
            grid[x - 1][y] = 0;
            grid[x][y - 1] = 0;
            if (x + 1 <= width - 2)
                grid[x + 1][y] = 0;
            if (y + 1 <= height - 2)
                grid[x][y + 1] = 0;
        }
    }
}

} // namespace

bool GenerateMaze(TMazeWorld& world, const MazeRecipe& recipe)
{
    if (!GridSizeFits(recipe.Width, recipe.Height))
        return false;
    const RoomGrid rooms{std::max(0, (recipe.Width - 1) / 2), std::max(0, (recipe.Height - 1) / 2)};

    // Everything that can fail is asked for before the maze in use is given up.
    std::vector<std::int32_t> stack;
    try {
        stack.reserve(static_cast<std::size_t>(rooms.Count()));
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!ReallocateGrids(world, recipe.Width, recipe.Height))
        return false;

    for (std::int32_t x = 0; x < recipe.Width; ++x)
        std::fill_n(world.MazeGrid[x], recipe.Height, 1);
    if (rooms.Count() == 0)
        return true;

    SeededRandom random(recipe.Seed);
    openSpanningWalk(world.MazeGrid, rooms, random, stack);
    openLoops(world.MazeGrid, rooms, random, std::clamp(recipe.LoopPercent, 0, MaxLoopPercent));
    reachIntoLastLines(world.MazeGrid, rooms, recipe.Width, recipe.Height);
    // Open spaces come last, so that the walk and the loops of a seed stay the ones it gave before
    // open spaces were added.
    if (const std::int32_t open = std::clamp(recipe.OpenPercent, 0, MaxOpenPercent); open > 0)
        openSpaces(world.MazeGrid, recipe.Width, recipe.Height, random, open);
    return true;
}
