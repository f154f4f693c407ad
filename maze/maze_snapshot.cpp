#include "maze/maze_snapshot.h"

#include <cstring>
#include <new>
#include <utility>

MazeSnapshot TakeSnapshot(const TMazeWorld& world)
{
    MazeSnapshot snapshot;
    snapshot.Width = world.GridWidth;
    snapshot.Height = world.GridHeight;
    const std::size_t columnBytes = static_cast<std::size_t>(world.GridHeight) * sizeof(std::int32_t);
    snapshot.Cells = LargeBuffer(static_cast<std::size_t>(world.GridWidth) * columnBytes);
    if (!snapshot.Cells.Valid())
        throw std::bad_alloc();
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        std::memcpy(snapshot.Cells.Data() + static_cast<std::size_t>(x) * columnBytes, world.MazeGrid[x], columnBytes);
    snapshot.Terrain = world.Terrain;
    return snapshot;
}

bool RestoreSnapshot(TMazeWorld& world, const MazeSnapshot& snapshot)
{
    std::vector<std::uint8_t> terrain;
    try {
        terrain = snapshot.Terrain;
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!ReallocateGrids(world, snapshot.Width, snapshot.Height))
        return false;
    world.Terrain = std::move(terrain);
    const std::size_t columnBytes = static_cast<std::size_t>(snapshot.Height) * sizeof(std::int32_t);
    for (std::int32_t x = 0; x < snapshot.Width; ++x)
        std::memcpy(world.MazeGrid[x], snapshot.Cells.Data() + static_cast<std::size_t>(x) * columnBytes, columnBytes);
    return true;
}
