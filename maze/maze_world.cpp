#include "maze/maze_world.h"

#include <new>

namespace {

void releaseGrid(std::int32_t**& grid, std::int32_t width)
{
    if (grid == nullptr)
        return;
    for (std::int32_t x = 0; x < width; ++x)
        delete[] grid[x];
    delete[] grid;
    grid = nullptr;
}

// A zero-filled two-level grid, or null when memory runs out (nothing is left allocated then).
std::int32_t** allocateGrid(std::int32_t width, std::int32_t height)
{
    auto** grid = new (std::nothrow) std::int32_t*[static_cast<std::size_t>(width)];
    if (grid == nullptr)
        return nullptr;
    for (std::int32_t x = 0; x < width; ++x) {
        grid[x] = new (std::nothrow) std::int32_t[static_cast<std::size_t>(height)]();
        if (grid[x] == nullptr) {
            releaseGrid(grid, x);
            return nullptr;
        }
    }
    return grid;
}

} // namespace

TMazeWorld::~TMazeWorld()
{
    releaseGrid(MazeGrid, GridWidth);
    releaseGrid(SearchGrid, GridWidth);
}

bool ReallocateGrids(TMazeWorld& world, std::int32_t newWidth, std::int32_t newHeight)
{
    if (newWidth < 0 || newHeight < 0
        || std::int64_t{newWidth} * std::int64_t{newHeight} > MaxMazeCells)
        return false;

    std::int32_t** maze = allocateGrid(newWidth, newHeight);
    if (maze == nullptr)
        return false;
    std::int32_t** search = allocateGrid(newWidth, newHeight);
    if (search == nullptr) {
        releaseGrid(maze, newWidth);
        return false;
    }

    releaseGrid(world.MazeGrid, world.GridWidth);
    releaseGrid(world.SearchGrid, world.GridWidth);
    world.MazeGrid = maze;
    world.SearchGrid = search;
    world.GridWidth = newWidth;
    world.GridHeight = newHeight;
    return true;
}

bool NewMazeGrids(TMazeWorld& world)
{
    return ReallocateGrids(world, world.GridWidth, world.GridHeight);
}
