// Generating mazes of growing size: the cost should grow with the cells alone, so the time per
// cell (the items-per-second column) stays the same from 1000 x 1000 to 4000 x 4000.

#include "maze/maze_generator.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

namespace {

void BM_GenerateMaze(benchmark::State& state)
{
    const auto side = static_cast<std::int32_t>(state.range(0));
    auto world = EmptyWorld();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        GenerateMaze(*world, {side, side, seed++, 10, 20});
        benchmark::DoNotOptimize(world->MazeGrid[1][1]);
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_GenerateMaze)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
