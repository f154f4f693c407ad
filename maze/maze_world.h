#pragma once

#include "maze/moves.h"

#include <cstdint>
#include <string>
#include <vector>

// Number of points each route buffer holds. The search refuses to go deeper (see FindPath).
inline constexpr std::int32_t RouteCapacity = 16384;

// Largest number of cells a maze may have. Far beyond any maze drawn by hand or shown on screen
// (a 4000 x 4000 maze has 16 million), yet small enough that both grids fit comfortably in memory.
inline constexpr std::int64_t MaxMazeCells = std::int64_t{1} << 26;

// Widest maze. Every column costs a pointer in each grid even when the maze has no rows, so the
// width alone is bounded too: at this width the two tables of column pointers take 1 MiB.
inline constexpr std::int32_t MaxMazeWidth = std::int32_t{1} << 16;

// Tallest maze. A row costs nothing beyond its cells, and a maze of one column may be as tall as
// the cell limit allows; a maze without columns may not be taller than that either.
inline constexpr std::int32_t MaxMazeHeight = static_cast<std::int32_t>(MaxMazeCells);

// True when a grid of this size may be allocated: neither side negative nor beyond its own
// limit, and its cells within MaxMazeCells. A size that passes costs the cells plus at most the
// column pointers of MaxMazeWidth columns.
inline bool GridSizeFits(std::int32_t width, std::int32_t height)
{
    return width >= 0 && height >= 0 && width <= MaxMazeWidth && height <= MaxMazeHeight
        && std::int64_t{width} * std::int64_t{height} <= MaxMazeCells;
}

// The values of TMazeWorld::InteractionMode, what the window does with a press on the maze.
namespace InteractionModes {
inline constexpr std::int32_t ChoosingGoal = -2;  // the search mode waits for the destination
inline constexpr std::int32_t ChoosingStart = -1; // the search mode waits for the start
inline constexpr std::int32_t Running = 0;        // the search is done; presses are ignored
inline constexpr std::int32_t Editing = 1;        // the map editor: a press toggles a cell
} // namespace InteractionModes

// Every piece of plain-data state of the main window: the maze, the search's working copy, the
// route, the search and animation bookkeeping, and the user's settings. Fields are read and
// written directly by the parts that own the behaviour; the members start at the values the
// program starts with.
struct TMazeWorld {
    TMazeWorld() = default;
    ~TMazeWorld();
    TMazeWorld(const TMazeWorld&) = delete;
    TMazeWorld& operator=(const TMazeWorld&) = delete;

    bool PathDrawn = false;
    std::int32_t SceneWidth = 640;
    std::int32_t SceneHeight = 480;
    std::int32_t RunnerDX = 4;
    std::int32_t RunnerDY = 4;
    std::int32_t ClickX = 0;
    std::int32_t ClickY = 0;
    std::int32_t GoalX = 0;
    std::int32_t GoalY = 0;
    std::int32_t RunnerX = 0;
    std::int32_t RunnerY = 0;
    std::int32_t GoalPixelX = 60;
    std::int32_t GoalPixelY = 60;
    std::int32_t RunnerFrame = 0;
    std::int32_t CarrotFrame = 0;
    std::int32_t RunnerArrived = 0;
    std::int32_t PathIndex = 0;
    std::int32_t PathX[RouteCapacity] = {};
    std::int32_t PathY[RouteCapacity] = {};
    std::int32_t TrimX[RouteCapacity] = {};
    std::int32_t TrimY[RouteCapacity] = {};
    std::int32_t CellSize = 30;
    std::int32_t TargetX = 0;
    std::int32_t TargetY = 0;
    std::int32_t PathLength = 0;
    std::int32_t GridWidth = 32;
    std::int32_t GridHeight = 32;
    std::int32_t** MazeGrid = nullptr;   // [column][row]; GridWidth columns of GridHeight cells
    std::int32_t** SearchGrid = nullptr; // same layout; the search's working copy
    std::int32_t InteractionMode = InteractionModes::Editing;
    std::string SaveFileName;
    std::int32_t StartX = 0;
    std::int32_t StartY = 0;
    std::int32_t StepX[4] = {MoveColumnSteps[0], MoveColumnSteps[1], MoveColumnSteps[2], MoveColumnSteps[3]};
    std::int32_t StepY[4] = {MoveRowSteps[0], MoveRowSteps[1], MoveRowSteps[2], MoveRowSteps[3]};
    bool PathFound = false;
    std::int32_t MaxCellX = 640 / 30 - 1; // SceneWidth / CellSize - 1 = 20
    std::int32_t MaxCellY = 480 / 30 - 3; // SceneHeight / CellSize - 3 = 13
    std::int32_t RunnerSpeed = 4;
    bool UseApriori = true;
    bool UseLoopElimination = true;
    std::int32_t WallTexture = 1;
    std::int32_t PathwayTexture = 1;

    // Set by the search when the route buffers ran full; the program must then end.
    bool RouteBufferFull = false;
    // The ground of each cell, as what a step into it costs (maze/terrain.h), column after column
    // like the grids; empty while every cell is grass. New grids start all grass.
    std::vector<std::uint8_t> Terrain;
};

// Replaces both grids by empty grids of the given size. The new grids are allocated before the
// old ones are released, so when the size is refused (see GridSizeFits) or memory runs out, the
// function returns false and the maze in use stays exactly as it was.
bool ReallocateGrids(TMazeWorld& world, std::int32_t newWidth, std::int32_t newHeight);

// The grid half of a new maze: empty grids of the current size.
bool NewMazeGrids(TMazeWorld& world);

// True when (x, y) names a cell of the grids.
inline bool IsInsideGrid(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    return x >= 0 && y >= 0 && x < world.GridWidth && y < world.GridHeight;
}
