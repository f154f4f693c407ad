// The search beside its floor: copying the 32 x 32 grid, which every FindPath does first.

#include "search/path_search.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TMazeWorld> searchWorld(bool apriori, bool walled)
{
    auto world = EmptyWorld();
    world->UseApriori = apriori;
    world->StartX = 2; world->StartY = 2;
    world->GoalX = walled ? 19 : 4;
    world->GoalY = walled ? 12 : 4;
    if (walled) {
        // Vertical walls with alternating gaps, so the search has to wind through them.
        for (std::int32_t x = 4; x < 20; x += 3)
            for (std::int32_t y = 0; y < 14; ++y)
                world->MazeGrid[x][y] = ((x / 3) % 2 == 0) ? (y != 13) : (y != 0);
    }
    return world;
}

void BM_CopyGrid32x32(benchmark::State& state)
{
    auto world = EmptyWorld();
    for (auto _ : state) {
        for (std::int32_t y = 0; y < world->GridHeight; ++y)
            for (std::int32_t x = 0; x < world->GridWidth; ++x)
                world->SearchGrid[x][y] = world->MazeGrid[x][y];
        benchmark::DoNotOptimize(world->SearchGrid[31][31]);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyGrid32x32);

void BM_FindPathEmptyApriori(benchmark::State& state)
{
    auto world = searchWorld(true, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world));
}
BENCHMARK(BM_FindPathEmptyApriori);

void BM_FindPathEmptyPlainOrder(benchmark::State& state)
{
    auto world = searchWorld(false, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world));
}
BENCHMARK(BM_FindPathEmptyPlainOrder);

void BM_FindPathWalledApriori(benchmark::State& state)
{
    auto world = searchWorld(true, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world));
}
BENCHMARK(BM_FindPathWalledApriori);

// The same searches taking their record, one record reused as the window would: against the two
// above, the price of showing the search.
void BM_FindPathEmptyPlainOrderRecorded(benchmark::State& state)
{
    auto world = searchWorld(false, false);
    SearchRecord record;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world, &record));
}
BENCHMARK(BM_FindPathEmptyPlainOrderRecorded);

void BM_FindPathWalledAprioriRecorded(benchmark::State& state)
{
    auto world = searchWorld(true, true);
    SearchRecord record;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world, &record));
}
BENCHMARK(BM_FindPathWalledAprioriRecorded);

// The search report: the four settings' searches with their records and the shortest route, on
// the walled maze; its goal is at most ten times BM_FindPathWalledApriori.
void BM_CompareSettingsWalled(benchmark::State& state)
{
    auto world = searchWorld(true, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareSettings(*world));
}
BENCHMARK(BM_CompareSettingsWalled);

void BM_EliminateLoops86Moves(benchmark::State& state)
{
    auto world = searchWorld(false, false);
    world->UseLoopElimination = false;
    FindPath(*world);
    const Route route = RouteOf(*world);
    for (auto _ : state) {
        world->PathLength = static_cast<std::int32_t>(route.size()) - 1;
        for (std::size_t i = 0; i < route.size(); ++i)
            std::tie(world->PathX[i], world->PathY[i]) = route[i];
        EliminateLoops(*world);
        benchmark::DoNotOptimize(world->PathLength);
    }
}
BENCHMARK(BM_EliminateLoops86Moves);

} // namespace

BENCHMARK_MAIN();
