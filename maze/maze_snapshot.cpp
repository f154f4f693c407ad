#include "maze/maze_snapshot.h"

#include <algorithm>

MazeSnapshot TakeSnapshot(const TMazeWorld& world)
{
    MazeSnapshot snapshot;
    snapshot.Width = world.GridWidth;
    snapshot.Height = world.GridHeight;
    snapshot.Cells.resize(static_cast<std::size_t>(world.GridWidth)
                          * static_cast<std::size_t>(world.GridHeight));
    auto out = snapshot.Cells.begin();
    for (std::int32_t x = 0; x < world.GridWidth; ++x)
        out = std::copy_n(world.MazeGrid[x], world.GridHeight, out);
    return snapshot;
}

bool RestoreSnapshot(TMazeWorld& world, const MazeSnapshot& snapshot)
{
    if (!ReallocateGrids(world, snapshot.Width, snapshot.Height))
        return false;
    auto in = snapshot.Cells.begin();
    for (std::int32_t x = 0; x < snapshot.Width; ++x, in += snapshot.Height)
        std::copy_n(in, snapshot.Height, world.MazeGrid[x]);
    return true;
}
