#include "maze/maze_world.h"

#include "maze/large_block.h"

#include <cstddef>
#include <cstdint>
#include <new>

namespace {

// A grid is a table of column pointers into one block of cells, column after column: one
// allocation instead of one per column, and each column still in one piece.

std::size_t cellCount(std::int32_t width, std::int32_t height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// count cells, all 0, or null when memory runs out.
std::int32_t* allocateCells(std::size_t count)
{
    return static_cast<std::int32_t*>(AllocateLargeBlock(count * sizeof(std::int32_t)));
}

void releaseCells(std::int32_t* cells, std::size_t count)
{
    ReleaseLargeBlock(cells, count * sizeof(std::int32_t));
}

void releaseGrid(std::int32_t**& grid, std::int32_t width, std::int32_t height)
{
    if (grid == nullptr)
        return;
    if (width > 0)
        releaseCells(grid[0], cellCount(width, height));
    delete[] grid;
    grid = nullptr;
}

// A zero-filled grid, or null when memory runs out (nothing is left allocated then).
std::int32_t** allocateGrid(std::int32_t width, std::int32_t height)
{
    auto** grid = new (std::nothrow) std::int32_t*[static_cast<std::size_t>(width)];
    if (grid == nullptr || width == 0)
        return grid;
    std::int32_t* const cells = allocateCells(cellCount(width, height));
    if (cells == nullptr) {
        delete[] grid;
        return nullptr;
    }
    for (std::int32_t x = 0; x < width; ++x)
        grid[x] = cells + cellCount(x, height);
    return grid;
}

} // namespace

TMazeWorld::~TMazeWorld()
{
    releaseGrid(MazeGrid, GridWidth, GridHeight);
    releaseGrid(SearchGrid, GridWidth, GridHeight);
}

bool ReallocateGrids(TMazeWorld& world, std::int32_t newWidth, std::int32_t newHeight)
{
    if (!GridSizeFits(newWidth, newHeight))
        return false;

    std::int32_t** maze = allocateGrid(newWidth, newHeight);
    if (maze == nullptr)
        return false;
    std::int32_t** search = allocateGrid(newWidth, newHeight);
    if (search == nullptr) {
        releaseGrid(maze, newWidth, newHeight);
        return false;
    }

    releaseGrid(world.MazeGrid, world.GridWidth, world.GridHeight);
    releaseGrid(world.SearchGrid, world.GridWidth, world.GridHeight);
    world.MazeGrid = maze;
    world.SearchGrid = search;
    world.GridWidth = newWidth;
    world.GridHeight = newHeight;
    world.Terrain.clear();
    world.Terrain.shrink_to_fit();
    return true;
}

bool NewMazeGrids(TMazeWorld& world)
{
    return ReallocateGrids(world, world.GridWidth, world.GridHeight);
}
