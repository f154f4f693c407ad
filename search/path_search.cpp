#include "search/path_search.h"

#include "maze/terrain.h"

#include "search/search_messages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The search stops before storing a point at this index; the buffers hold RouteCapacity points.
constexpr std::int32_t DeepestRoutePoint = RouteCapacity - 1;

// A move may enter (x, y) when it lies in the search region and in the grid, and holds 0.
// A grid smaller than the region simply has no cells there to enter.
bool isAdmissible(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    return x >= 0 && y >= 0 && x <= world.MaxCellX && y <= world.MaxCellY
        && x < world.GridWidth && y < world.GridHeight && world.SearchGrid[x][y] == 0;
}

// Tells the record why isAdmissible refused the move into (x, y). Beyond the last column or row
// searched comes first: whether a grid goes on there depends on how much of a maze file was read,
// and the reason must not. The grid's own value tells a blocked cell from one the search entered,
// which the working copy marks -1 whatever it held.
void recordRefusal(const TMazeWorld& world, SearchRecord& record, std::int32_t direction,
                   std::int32_t x, std::int32_t y)
{
    if (x > world.MaxCellX || y > world.MaxCellY)
        record.Refuse(direction, SearchRecord::Refusal::OutsideRegion, 0);
    else if (!IsInsideGrid(world, x, y))
        record.Refuse(direction, SearchRecord::Refusal::OutsideGrid, 0);
    else if (const std::int32_t code = world.MazeGrid[x][y]; code != 0)
        record.Refuse(direction, SearchRecord::Refusal::Blocked, code);
    else
        record.Refuse(direction, SearchRecord::Refusal::Entered, 0);
}

// The four moves ordered by the straight-line distance of the cell each reaches to the
// destination; at equal distance the move later in the direction table comes first. Inlined into
// both forms of the search below: it runs at every cell entered.
[[gnu::always_inline]] inline void orderMovesByDistance(const std::int32_t stepX[4], const std::int32_t stepY[4],
                                                        std::int32_t x, std::int32_t y, std::int32_t goalX,
                                                        std::int32_t goalY, std::int32_t order[4])
{
    double distance[4];
    for (int d = 0; d < 4; ++d) {
        // Squared in 64 bits: a destination far out in a very wide maze must not overflow.
        const std::int64_t dx = std::int64_t{x} + stepX[d] - goalX;
        const std::int64_t dy = std::int64_t{y} + stepY[d] - goalY;
        distance[d] = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    }
    bool taken[4] = {false, false, false, false};
    for (int pass = 0; pass < 4; ++pass) {
        double minimum = DBL_MAX;
        int choice = 0;
        for (int d = 0; d < 4; ++d) {
            if (!taken[d] && distance[d] <= minimum) {
                minimum = distance[d];
                choice = d;
            }
        }
        taken[choice] = true;
        order[pass] = choice;
    }
}

// What the search hands its record: nothing, the steps, or the steps with the tried moves.
enum class Recording { None, Steps, TriedMoves };

// The search itself. How much it records is decided once, at compile time, so that each form
// carries no test for what it does not record: the search without a record is the bare search.
template <Recording Kept>
void searchFrom(TMazeWorld& world, std::int32_t x, std::int32_t y, SearchRecord* record)
{
    if (x == world.GoalX && y == world.GoalY) {
        world.PathFound = true;
        return;
    }

    std::int32_t order[4] = {0, 1, 2, 3};
    if (world.UseApriori)
        orderMovesByDistance(world.StepX, world.StepY, x, y, world.GoalX, world.GoalY, order);
    if constexpr (Kept == Recording::TriedMoves)
        record->TryOrder(order);

    for (int i = 0; i < 4 && !world.PathFound && !world.RouteBufferFull; ++i) {
        const std::int32_t nextX = x + world.StepX[order[i]];
        const std::int32_t nextY = y + world.StepY[order[i]];
        if (!isAdmissible(world, nextX, nextY)) {
            if constexpr (Kept == Recording::TriedMoves)
                recordRefusal(world, *record, order[i], nextX, nextY);
            continue;
        }
        if (world.PathIndex + 1 >= DeepestRoutePoint) {
            // No room for another point: give up the whole search.
            world.RouteBufferFull = true;
            return;
        }
        ++world.PathIndex;
        world.PathX[world.PathIndex] = nextX;
        world.PathY[world.PathIndex] = nextY;
        world.SearchGrid[nextX][nextY] = -1;
        if constexpr (Kept != Recording::None)
            record->Enter(nextX, nextY, world.PathIndex);
        searchFrom<Kept>(world, nextX, nextY, record);
        if (!world.PathFound && !world.RouteBufferFull) {
            --world.PathIndex;
            if constexpr (Kept != Recording::None)
                record->Back(nextX, nextY);
        }
    }
}

} // namespace

void SearchFrom(TMazeWorld& world, std::int32_t x, std::int32_t y, SearchRecord* record)
{
    if (record == nullptr)
        searchFrom<Recording::None>(world, x, y, record);
    else if (!record->KeepsTriedMoves())
        searchFrom<Recording::Steps>(world, x, y, record);
    else
        searchFrom<Recording::TriedMoves>(world, x, y, record);
}

void PlaceRunnerOnStart(TMazeWorld& world)
{
    world.PathIndex = 1;
    world.RunnerX = world.PathX[0] * world.CellSize;
    world.RunnerY = world.PathY[0] * world.CellSize;
    if (world.PathLength >= 1) {
        world.RunnerDX = world.RunnerSpeed * (world.PathX[1] - world.PathX[0]);
        world.RunnerDY = world.RunnerSpeed * (world.PathY[1] - world.PathY[0]);
        world.TargetX = world.PathX[1] * world.CellSize;
        world.TargetY = world.PathY[1] * world.CellSize;
    } else {
        world.RunnerDX = 0;
        world.RunnerDY = 0;
        world.TargetX = world.RunnerX;
        world.TargetY = world.RunnerY;
    }
    world.RunnerArrived = 0;
}

bool EliminateLoopsOnce(TMazeWorld& world)
{
    const std::int32_t lengthBefore = world.PathLength;
    std::int32_t kept = 0;
    std::int32_t j = 0;
    while (j <= world.PathLength) {
        world.TrimX[kept] = world.PathX[j];
        world.TrimY[kept] = world.PathY[j];
        ++kept;
        // The nearest later neighbour of point j; point j + 1 is one already.
        std::int32_t next = j + 1;
        for (std::int32_t k = j + 2; k <= world.PathLength && next == j + 1; ++k) {
            for (int d = 0; d < 4; ++d) {
                if (world.PathX[j] + world.StepX[d] == world.PathX[k]
                    && world.PathY[j] + world.StepY[d] == world.PathY[k]) {
                    next = k;
                    break;
                }
            }
        }
        j = next;
    }
    world.PathLength = kept - 1;
    for (std::int32_t i = 0; i <= world.PathLength; ++i) {
        world.PathX[i] = world.TrimX[i];
        world.PathY[i] = world.TrimY[i];
    }
    return world.PathLength != lengthBefore;
}

void EliminateLoops(TMazeWorld& world, SearchRecord* record)
{
    bool shortened = true;
    while (shortened) {
        shortened = EliminateLoopsOnce(world);
        if (record != nullptr)
            record->LoopPass(world.PathX, world.PathY, world.PathLength);
    }
}

FindPathOutcome FindPath(TMazeWorld& world, SearchRecord* record)
{
    // The search reads no cell outside the region (isAdmissible), so only the region is copied,
    // a column at a time as the grid is laid out: a search in a big maze costs what it costs in
    // a small one. Cells outside keep whatever they held; the start is marked below.
    const std::int32_t columns = std::clamp(world.MaxCellX + 1, 0, world.GridWidth);
    const std::int32_t rows = std::clamp(world.MaxCellY + 1, 0, world.GridHeight);
    for (std::int32_t x = 0; x < columns; ++x)
        std::copy_n(world.MazeGrid[x], rows, world.SearchGrid[x]);

    world.PathFound = false;
    world.RouteBufferFull = false;
    world.PathIndex = 0;
    world.PathX[0] = world.StartX;
    world.PathY[0] = world.StartY;
    world.SearchGrid[world.StartX][world.StartY] = -1;
    if (record != nullptr) {
        record->Clear();
        record->Begin({{world.StartX, world.StartY}, {world.GoalX, world.GoalY}, world.UseApriori,
                       world.UseLoopElimination, HasTerrain(world)});
        record->Enter(world.StartX, world.StartY, 0);
        if (record->KeepsTriedMoves()) {
            std::vector<bool> pathways(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
            for (std::int32_t x = 0; x < columns; ++x)
                for (std::int32_t y = 0; y < rows; ++y)
                    pathways[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(y)]
                        = world.MazeGrid[x][y] == 0;
            record->KeepPathways(columns, rows, std::move(pathways));
        }
    }

    SearchFrom(world, world.StartX, world.StartY, record);

    FindPathOutcome outcome;
    if (world.RouteBufferFull) {
        // The route found so far is incomplete; leave the runner standing on the start cell.
        world.PathFound = false;
        world.PathLength = 0;
        PlaceRunnerOnStart(world);
        outcome.Message = RouteBufferFullMessage;
        outcome.MustTerminate = true;
        return outcome;
    }

    world.PathLength = world.PathIndex;
    if (world.PathFound) {
        if (record != nullptr)
            record->RouteFound(world.PathX, world.PathY, world.PathLength);
        if (world.UseLoopElimination)
            EliminateLoops(world, record);
        outcome.Message = std::string(PathLengthMessagePrefix) + std::to_string(world.PathLength);
    } else {
        outcome.Message = NoPathMessage;
    }
    PlaceRunnerOnStart(world);
    return outcome;
}

void OrderMovesByDistance(const std::int32_t stepX[4], const std::int32_t stepY[4], RoutePoint cell, RoutePoint goal,
                          std::int32_t order[4])
{
    orderMovesByDistance(stepX, stepY, cell.X, cell.Y, goal.X, goal.Y, order);
}
