#include "search/search_copy.h"

#include "maze/terrain.h"

#include <algorithm>
#include <new>

std::unique_ptr<TMazeWorld> SearchCopy(const TMazeWorld& world, RoutePoint start)
{
    // Default-initialised: every member has its initialiser, and value-initialising (make_unique)
    // would zero the route buffers, a quarter of a megabyte, a second time.
    std::unique_ptr<TMazeWorld> copy(new TMazeWorld);
    std::copy_n(world.StepX, 4, copy->StepX);
    std::copy_n(world.StepY, 4, copy->StepY);
    copy->MaxCellX = world.MaxCellX;
    copy->MaxCellY = world.MaxCellY;
    copy->CellSize = world.CellSize;
    copy->RunnerSpeed = world.RunnerSpeed;
    copy->StartX = start.X;
    copy->StartY = start.Y;
    copy->GoalX = world.GoalX;
    copy->GoalY = world.GoalY;
    copy->UseApriori = world.UseApriori;
    copy->UseLoopElimination = world.UseLoopElimination;

    const std::int32_t width =
        std::min(world.GridWidth, std::max(world.MaxCellX + 2, start.X + 1));
    const std::int32_t height =
        std::min(world.GridHeight, std::max(world.MaxCellY + 2, start.Y + 1));
    if (!ReallocateGrids(*copy, width, height))
        return nullptr;
    for (std::int32_t x = 0; x < width; ++x)
        std::copy_n(world.MazeGrid[x], height, copy->MazeGrid[x]);
    // The grounds of the cells copied, laid out for the copy's grids: a search on the copy weighs
    // its steps as on the world.
    if (!world.Terrain.empty()) {
        try {
            copy->Terrain.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        for (std::int32_t x = 0; x < width; ++x)
            for (std::int32_t y = 0; y < height; ++y)
                copy->Terrain[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) + static_cast<std::size_t>(y)]
                    = static_cast<std::uint8_t>(StepCost(world, x, y));
    }
    return copy;
}

std::unique_ptr<TMazeWorld> SearchCopy(const TMazeWorld& world)
{
    return SearchCopy(world, {world.StartX, world.StartY});
}
