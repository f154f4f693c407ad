#include "maze/maze_world.h"

#include <cstddef>
#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// A grid is a table of column pointers into one block of cells, column after column: one
// allocation instead of one per column, and each column still in one piece.

std::size_t cellCount(std::int32_t width, std::int32_t height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

#if defined(__linux__)
constexpr std::size_t HugePageBytes = std::size_t{2} << 20;

std::size_t mappedLength(std::size_t count)
{
    const std::size_t bytes = count * sizeof(std::int32_t);
    return bytes < HugePageBytes ? 0 : (bytes + HugePageBytes - 1) / HugePageBytes * HugePageBytes;
}
#endif

// count cells, all 0, or null when memory runs out.
std::int32_t* allocateCells(std::size_t count)
{
#if defined(__linux__)
    // A big block comes straight from the kernel, aligned to huge pages and asked for them. It is
    // zero already and takes memory only where it is written: a 4000 x 4000 grid costs a few
    // dozen page faults instead of sixteen thousand, which were most of the time it took to read
    // such a maze, and the search grid costs nothing until a search uses it.
    if (const std::size_t length = mappedLength(count); length != 0) {
        void* mapped = mmap(nullptr, length + HugePageBytes, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            return nullptr;
        // One huge page more than needed was mapped; the slack before and after the aligned
        // block goes back at once.
        char* const start = static_cast<char*>(mapped);
        const std::size_t lead =
            (HugePageBytes - reinterpret_cast<std::uintptr_t>(start) % HugePageBytes) % HugePageBytes;
        if (lead != 0)
            munmap(start, lead);
        munmap(start + lead + length, HugePageBytes - lead);
        madvise(start + lead, length, MADV_HUGEPAGE); // a hint: without it all works the same
        return reinterpret_cast<std::int32_t*>(start + lead);
    }
#endif
    return new (std::nothrow) std::int32_t[count]();
}

void releaseCells(std::int32_t* cells, std::size_t count)
{
#if defined(__linux__)
    if (const std::size_t length = mappedLength(count); length != 0) {
        munmap(cells, length);
        return;
    }
#endif
    delete[] cells;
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
    return true;
}

bool NewMazeGrids(TMazeWorld& world)
{
    return ReallocateGrids(world, world.GridWidth, world.GridHeight);
}
