// The search beside its floor: copying the 32 x 32 grid, which every FindPath does first. And the
// same search in a 4000 x 4000 maze beside the 32 x 32 one: only their common region is ever
// searched, so the big maze should cost about what the small one does (counter x_32x32, in
// processor time, against the 32 x 32 search measured in this same run).
//
// The search keeping the fuller record (the order of moves and the refused moves, for explaining
// it) beside the same search keeping the record of its steps only, and beside the search without a
// record, both measured in this same run (counters x_steps_record, goal at most 1.5, and
// x_no_record); and building the explanation of a record beside the search that made it.
//
// The breadth-first, greedy best-first and A* searches over the 21 x 14 region beside the
// depth-first search on the same maze (counter x_dfs, goal at most 3), each taking its record
// beside not taking it (x_no_record, goal at most 2); and the whole search report, the four
// settings and the four methods, beside one depth-first search (x_dfs, goal under 20).
//
// The uniform-cost search and A* on costs over the whole of a 4000 x 4000 generated lesson with
// terrain in patches, beside breadth-first on the same maze (counter x_bfs, goal at most 3): the
// list ordered by cost is a heap where breadth-first's is a queue.
//
// Building the questions of Predict the search from the depth-first and the breadth-first records
// of a generated 21 x 14 maze: per step of the replay (counter ns_per_step, to be set beside a
// copy of the 640 x 480 picture, about 30 us: the goal is at most a quarter of it), and beside the
// recording search itself (x_search).

#include "fixtures.h"
#include "maze/maze_generator.h"
#include "maze/seeded_random.h"
#include "maze/terrain.h"
#include "search/search_replay.h"
#include "search/path_search.h"
#include "search/search_explanation.h"
#include "search/search_methods.h"
#include "search/search_questions.h"
#include "search/search_record.h"
#include "search/settings_comparison.h"
#include "support/generated_worlds.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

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

// How a search is recorded, from none to the fuller record.
enum class Recording { None, Steps, TriedMoves };

// The depth-first search of searchWorld(apriori, walled), without a record or taking one that is
// reused as the window reuses it.
void findPathIn(benchmark::State& state, bool apriori, bool walled, Recording recording)
{
    auto world = searchWorld(apriori, walled);
    SearchRecord record;
    record.KeepTriedMoves(recording == Recording::TriedMoves);
    SearchRecord* const taken = recording == Recording::None ? nullptr : &record;
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world, taken));
}

void BM_FindPathEmptyApriori(benchmark::State& state) { findPathIn(state, true, false, Recording::None); }
BENCHMARK(BM_FindPathEmptyApriori);

void BM_FindPathEmptyPlainOrder(benchmark::State& state) { findPathIn(state, false, false, Recording::None); }
BENCHMARK(BM_FindPathEmptyPlainOrder);

void BM_FindPathWalledApriori(benchmark::State& state) { findPathIn(state, true, true, Recording::None); }
BENCHMARK(BM_FindPathWalledApriori);

// The same searches taking their record: against the two above, the price of showing the search.
void BM_FindPathEmptyPlainOrderRecorded(benchmark::State& state) { findPathIn(state, false, false, Recording::Steps); }
BENCHMARK(BM_FindPathEmptyPlainOrderRecorded);

void BM_FindPathWalledAprioriRecorded(benchmark::State& state) { findPathIn(state, true, true, Recording::Steps); }
BENCHMARK(BM_FindPathWalledAprioriRecorded);

double cpuSecondsPerRecordedSearch(TMazeWorld& world, Recording recording, int searches)
{
    SearchRecord record;
    record.KeepTriedMoves(recording == Recording::TriedMoves);
    SearchRecord* const taken = recording == Recording::None ? nullptr : &record;
    FindPath(world, taken); // the record's memory, as a record reused by the window has it
    const std::clock_t begin = std::clock();
    for (int i = 0; i < searches; ++i)
        benchmark::DoNotOptimize(FindPath(world, taken));
    return static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC / searches;
}

// The search keeping the fuller record, and the counters comparing it with the other two kinds:
// the fastest of several rounds of each, the kinds taking turns within a round so that a slow
// moment of the machine falls on all of them alike.
void fullerRecord(benchmark::State& state, std::unique_ptr<TMazeWorld> world, int searches)
{
    double none = 1e9;
    double steps = 1e9;
    double fuller = 1e9;
    for (int round = 0; round < 20; ++round) {
        none = std::min(none, cpuSecondsPerRecordedSearch(*world, Recording::None, searches));
        steps = std::min(steps, cpuSecondsPerRecordedSearch(*world, Recording::Steps, searches));
        fuller = std::min(fuller, cpuSecondsPerRecordedSearch(*world, Recording::TriedMoves, searches));
    }
    SearchRecord record;
    record.KeepTriedMoves(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world, &record));
    state.counters["x_steps_record"] = fuller / steps;
    state.counters["x_no_record"] = fuller / none;
}

void BM_FindPathEmptyPlainOrderFullerRecord(benchmark::State& state)
{
    fullerRecord(state, searchWorld(false, false), 2000);
}
BENCHMARK(BM_FindPathEmptyPlainOrderFullerRecord);

void BM_FindPathWalledAprioriFullerRecord(benchmark::State& state)
{
    fullerRecord(state, searchWorld(true, true), 200);
}
BENCHMARK(BM_FindPathWalledAprioriFullerRecord);

// The explanation the steps window and --explain build once a search is done, on the walled
// maze with the fixed order (its dead ends and loop elimination give every kind of caption);
// counter x_search against that search with its fuller record.
void BM_ExplainWalledPlainOrder(benchmark::State& state)
{
    auto world = searchWorld(false, true);
    SearchRecord record;
    record.KeepTriedMoves(true);
    const std::clock_t searchBegin = std::clock();
    constexpr int searches = 200;
    for (int i = 0; i < searches; ++i)
        FindPath(*world, &record);
    const double search =
        static_cast<double>(std::clock() - searchBegin) / CLOCKS_PER_SEC / searches;
    const std::clock_t begin = std::clock();
    for (auto _ : state)
        benchmark::DoNotOptimize(SearchExplanation(record).Length());
    const double explain = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC
        / static_cast<double>(state.iterations());
    state.counters["x_search"] = explain / search;
    state.counters["steps"] = SearchExplanation(record).Length();
}
BENCHMARK(BM_ExplainWalledPlainOrder)->Unit(benchmark::kMicrosecond);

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
    const CellRoute route = RouteOf(*world);
    for (auto _ : state) {
        world->PathLength = static_cast<std::int32_t>(route.size()) - 1;
        for (std::size_t i = 0; i < route.size(); ++i)
            std::tie(world->PathX[i], world->PathY[i]) = route[i];
        EliminateLoops(*world);
        benchmark::DoNotOptimize(world->PathLength);
    }
}
BENCHMARK(BM_EliminateLoops86Moves);

// CPU seconds per call of search, over calls calls.
template <typename Search>
double cpuSecondsPer(const Search& search, int calls)
{
    const std::clock_t begin = std::clock();
    for (int i = 0; i < calls; ++i)
        search();
    return static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC / calls;
}

// A generated maze the size of the region, with loops and open spaces so that the methods part
// ways, searched from its top-left room to its bottom-right one.
std::unique_ptr<TMazeWorld> generatedWorld()
{
    return GeneratedWorld(MazeRecipe{21, 14, 7, 20, 30}, {1, 1}, {19, 12});
}

// One list search against the depth-first search on the same maze and against itself with its
// record: the fastest of several rounds of each, taking turns within a round.
void methodBesideDepthFirst(benchmark::State& state, SearchMethod method,
                            std::unique_ptr<TMazeWorld> world)
{
    FrontierRecord record;
    FindPathWith(*world, method, &record); // the record's memory, as the window's reused one has it
    double depthFirst = 1e9;
    double bare = 1e9;
    double recorded = 1e9;
    constexpr int calls = 500;
    for (int round = 0; round < 20; ++round) {
        depthFirst = std::min(depthFirst, cpuSecondsPer([&] { benchmark::DoNotOptimize(FindPath(*world)); }, calls));
        bare = std::min(bare, cpuSecondsPer([&] { benchmark::DoNotOptimize(FindPathWith(*world, method)); }, calls));
        recorded = std::min(recorded, cpuSecondsPer([&] {
            benchmark::DoNotOptimize(FindPathWith(*world, method, &record));
        }, calls));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPathWith(*world, method));
    state.counters["x_dfs"] = bare / depthFirst;
    state.counters["x_no_record"] = recorded / bare;
    state.counters["expanded"] = record.Expanded();
}

void BM_BreadthFirstWalled(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::BreadthFirst, searchWorld(true, true));
}
BENCHMARK(BM_BreadthFirstWalled);

void BM_GreedyBestFirstWalled(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::GreedyBestFirst, searchWorld(true, true));
}
BENCHMARK(BM_GreedyBestFirstWalled);

void BM_AStarWalled(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::AStar, searchWorld(true, true));
}
BENCHMARK(BM_AStarWalled);

void BM_BreadthFirstGenerated(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::BreadthFirst, generatedWorld());
}
BENCHMARK(BM_BreadthFirstGenerated);

void BM_GreedyBestFirstGenerated(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::GreedyBestFirst, generatedWorld());
}
BENCHMARK(BM_GreedyBestFirstGenerated);

void BM_AStarGenerated(benchmark::State& state)
{
    methodBesideDepthFirst(state, SearchMethod::AStar, generatedWorld());
}
BENCHMARK(BM_AStarGenerated);

// A 4000 x 4000 generated maze searched whole, from its top-left room to its bottom-right one, its
// cells in patches of 16 x 16 of one ground each, half of them grass: made once for every
// benchmark that asks.
TMazeWorld& bigLesson()
{
    static const std::unique_ptr<TMazeWorld> world = [] {
        constexpr std::int32_t side = 4000;
        auto made = GeneratedWorld(MazeRecipe{side, side, 11, 20, 30}, {1, 1}, {side - 3, side - 3});
        made->MaxCellX = side - 1;
        made->MaxCellY = side - 1;
        constexpr std::int32_t patch = 16;
        SeededRandom grounds(41);
        std::vector<Ground> patches(static_cast<std::size_t>(side / patch) * (side / patch));
        for (Ground& ground : patches)
            ground = grounds.Below(2) == 0 ? Ground::Grass : AllGrounds[1 + grounds.Below(AllGrounds.size() - 1)];
        for (std::int32_t x = 0; x < side; ++x)
            for (std::int32_t y = 0; y < side; ++y)
                if (!SetGround(*made, x, y, patches[static_cast<std::size_t>(x / patch) * (side / patch) + static_cast<std::size_t>(y / patch)]))
                    throw std::bad_alloc();
        return made;
    }();
    return *world;
}

// A search by costs against breadth-first on the big lesson: the faster of two rounds of each,
// taking turns within a round.
void costSearchBesideBreadthFirst(benchmark::State& state, SearchMethod method)
{
    const TMazeWorld& world = bigLesson();
    double wide = 1e9;
    double weighed = 1e9;
    MethodOutcome outcome;
    MethodOutcome wideOutcome;
    for (int round = 0; round < 2; ++round) {
        wide = std::min(wide, cpuSecondsPer([&] { wideOutcome = RunFrontierSearch(world, SearchMethod::BreadthFirst); }, 1));
        weighed = std::min(weighed, cpuSecondsPer([&] { outcome = RunFrontierSearch(world, method); }, 1));
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RunFrontierSearch(world, method).Cost);
    state.counters["x_bfs"] = weighed / wide;
    state.counters["expanded"] = outcome.Expanded;
    state.counters["bfs_expanded"] = wideOutcome.Expanded;
    state.counters["cost"] = outcome.Cost;
    state.counters["bfs_cost"] = wideOutcome.Cost;
}

void BM_UniformCostBigLesson(benchmark::State& state)
{
    costSearchBesideBreadthFirst(state, SearchMethod::UniformCost);
}
BENCHMARK(BM_UniformCostBigLesson)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AStarBigLesson(benchmark::State& state)
{
    costSearchBesideBreadthFirst(state, SearchMethod::AStar);
}
BENCHMARK(BM_AStarBigLesson)->Iterations(1)->Unit(benchmark::kMillisecond);

// Building a record's questions, against the search that made the record: the fastest of several
// rounds of each, taking turns within a round.
template <typename Search, typename Build>
void questionsBesideSearch(benchmark::State& state, std::int32_t replaySteps, const Search& search,
                           const Build& build)
{
    double searching = 1e9;
    double building = 1e9;
    constexpr int calls = 500;
    for (int round = 0; round < 20; ++round) {
        searching = std::min(searching, cpuSecondsPer(search, calls));
        building = std::min(building, cpuSecondsPer(build, calls));
    }
    for (auto _ : state)
        build();
    state.counters["x_search"] = building / searching;
    state.counters["ns_per_step"] = building * 1e9 / replaySteps;
    state.counters["steps"] = replaySteps;
}

void BM_DepthFirstQuestionsGenerated(benchmark::State& state)
{
    auto world = generatedWorld();
    world->UseLoopElimination = true;
    SearchRecord record;
    record.KeepTriedMoves(true); // as the window's record, which the replay explains
    FindPath(*world, &record);
    const auto questions = DepthFirstQuestions(record, *world);
    state.counters["questions"] = static_cast<double>(questions.size());
    questionsBesideSearch(
        state, SearchReplay(record).Length(),
        [&] { benchmark::DoNotOptimize(FindPath(*world, &record)); },
        [&] { benchmark::DoNotOptimize(DepthFirstQuestions(record, *world)); });
}
BENCHMARK(BM_DepthFirstQuestionsGenerated);

void BM_BreadthFirstQuestionsGenerated(benchmark::State& state)
{
    auto world = generatedWorld();
    FrontierRecord record;
    FindPathWith(*world, SearchMethod::BreadthFirst, &record);
    const auto questions = FrontierQuestions(record);
    state.counters["questions"] = static_cast<double>(questions.size());
    questionsBesideSearch(
        state, SearchReplay(record).Length(),
        [&] { benchmark::DoNotOptimize(FindPathWith(*world, SearchMethod::BreadthFirst, &record)); },
        [&] { benchmark::DoNotOptimize(FrontierQuestions(record)); });
}
BENCHMARK(BM_BreadthFirstQuestionsGenerated);

// The whole search report: CompareSettings and CompareMethods, beside one depth-first search.
void reportBesideDepthFirst(benchmark::State& state, std::unique_ptr<TMazeWorld> world)
{
    double depthFirst = 1e9;
    double report = 1e9;
    for (int round = 0; round < 10; ++round) {
        depthFirst = std::min(depthFirst, cpuSecondsPer([&] { benchmark::DoNotOptimize(FindPath(*world)); }, 500));
        report = std::min(report, cpuSecondsPer([&] {
            benchmark::DoNotOptimize(CompareSettings(*world));
            benchmark::DoNotOptimize(CompareMethods(*world));
        }, 50));
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(CompareSettings(*world));
        benchmark::DoNotOptimize(CompareMethods(*world));
    }
    state.counters["x_dfs"] = report / depthFirst;
}

void BM_SettingsAndMethodsReportWalled(benchmark::State& state)
{
    reportBesideDepthFirst(state, searchWorld(true, true));
}
BENCHMARK(BM_SettingsAndMethodsReportWalled);

void BM_SettingsAndMethodsReportGenerated(benchmark::State& state)
{
    reportBesideDepthFirst(state, generatedWorld());
}
BENCHMARK(BM_SettingsAndMethodsReportGenerated);

// The walled region of searchWorld in a maze of the given size; the rest of the maze is walls
// and pathways in no regular pattern.
std::unique_ptr<TMazeWorld> regionWorld(std::int32_t side)
{
    auto world = ScatteredWallsWorld(side, side, 99);
    const auto walled = searchWorld(true, true);
    for (std::int32_t x = 0; x <= walled->MaxCellX; ++x)
        for (std::int32_t y = 0; y <= walled->MaxCellY; ++y)
            world->MazeGrid[x][y] = walled->MazeGrid[x][y];
    world->StartX = walled->StartX; world->StartY = walled->StartY;
    world->GoalX = walled->GoalX; world->GoalY = walled->GoalY;
    return world;
}

double cpuSecondsPerSearch(TMazeWorld& world, int searches)
{
    const std::clock_t begin = std::clock();
    for (int i = 0; i < searches; ++i)
        benchmark::DoNotOptimize(FindPath(world));
    return static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC / searches;
}

// The floor: the fastest of several rounds of the search in the 32 x 32 maze.
double smallSearchSeconds()
{
    static const double seconds = [] {
        auto world = regionWorld(32);
        double best = 1e9;
        for (int round = 0; round < 20; ++round)
            best = std::min(best, cpuSecondsPerSearch(*world, 200));
        return best;
    }();
    return seconds;
}

void searchRegionOf(benchmark::State& state, std::int32_t side)
{
    auto world = regionWorld(side);
    smallSearchSeconds();
    const std::clock_t begin = std::clock();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindPath(*world));
    const double perSearch = static_cast<double>(std::clock() - begin) / CLOCKS_PER_SEC
        / static_cast<double>(state.iterations());
    state.counters["x_32x32"] = perSearch / smallSearchSeconds();
}

void BM_FindPathRegionOf32x32(benchmark::State& state) { searchRegionOf(state, 32); }
BENCHMARK(BM_FindPathRegionOf32x32);

void BM_FindPathRegionOf4000x4000(benchmark::State& state) { searchRegionOf(state, 4000); }
BENCHMARK(BM_FindPathRegionOf4000x4000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
