// Reading and writing a 4000 x 4000 maze held in memory as text, beside the floor of a raw pass
// over the same bytes, and reading only the corner a search covers (as the route tool does). Every timed benchmark reports its time as a multiple of that floor
// (counter x_raw_pass, in processor time), measured in this same run; the reader also against
// filling fresh grids alone (x_fill_grid), the writer against a raw write of the same bytes into
// a fresh buffer (x_raw_write). BM_ReadPeakMemory reads a maze once in a child process, the
// square one and a tall 1 x 3,000,000 one, and reports the peak resident memory against the
// file's size plus both grids (counter x_file_plus_grids).

#include "files/maze_text.h"
#include "fixtures.h"
#include "maze/maze_world.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr std::int32_t Side = 4000;

// A maze of the benchmark's size: about one cell in three a wall, in no regular pattern.
std::unique_ptr<TMazeWorld> bigWorld()
{
    return ScatteredWallsWorld(Side, Side, 12345);
}

const std::string& bigMazeText()
{
    static const std::string text = JoinLinesCrLf(MazeToLines(*bigWorld()));
    return text;
}

// The floor: one pass over the bytes that looks at each of them, as any reader must.
std::size_t countSeparators(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += c == ',' || c == '\n';
    return count;
}

// Ratios are taken on the processor time this program used (CpuSeconds).
double secondsSince(double begin)
{
    return CpuSeconds() - begin;
}

// The fastest of several raw passes, so a stray hiccup does not flatter the ratios.
double rawPassSeconds()
{
    static const double seconds = [] {
        const std::string& text = bigMazeText();
        return FastestCpuSeconds(20, [&] { benchmark::DoNotOptimize(countSeparators(text)); });
    }();
    return seconds;
}

// The second floor of the writer: the same bytes written into a fresh buffer, no formatting.
double rawWriteSeconds()
{
    static const double seconds = [] {
        const std::string& text = bigMazeText();
        return FastestCpuSeconds(10, [&] {
            std::string copy(text);
            benchmark::DoNotOptimize(copy.data());
        });
    }();
    return seconds;
}

// The second floor of the reader: fresh grids of the maze's size, every cell written once in the
// cheapest order (column after column), no text looked at.
double fillGridSeconds()
{
    static const double seconds = [] {
        auto world = EmptyWorld(32, 32);
        double best = 1e9;
        for (int i = 0; i < 10; ++i) {
            const double begin = CpuSeconds();
            if (!ReallocateGrids(*world, Side, Side))
                return 0.0;
            for (std::int32_t x = 0; x < Side; ++x)
                std::fill_n(world->MazeGrid[x], Side, 1);
            benchmark::DoNotOptimize(world->MazeGrid[Side - 1][Side - 1]);
            best = std::min(best, secondsSince(begin));
        }
        return best;
    }();
    return seconds;
}

double perIterationSince(benchmark::State& state, double begin)
{
    return secondsSince(begin) / static_cast<double>(state.iterations());
}

void reportAgainstFloor(benchmark::State& state, double begin)
{
    const double perIteration = perIterationSince(state, begin);
    state.counters["x_raw_pass"] = perIteration / rawPassSeconds();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations())
                            * static_cast<std::int64_t>(bigMazeText().size()));
}

void BM_RawPass(benchmark::State& state)
{
    const std::string& text = bigMazeText();
    rawPassSeconds();
    const double begin = CpuSeconds();
    for (auto _ : state)
        benchmark::DoNotOptimize(countSeparators(text));
    reportAgainstFloor(state, begin);
}
BENCHMARK(BM_RawPass)->Unit(benchmark::kMillisecond);

void BM_ReadMaze(benchmark::State& state)
{
    const std::string& text = bigMazeText();
    rawPassSeconds();
    fillGridSeconds();
    auto world = EmptyWorld(32, 32);
    const double begin = CpuSeconds();
    for (auto _ : state) {
        const MazeReadResult result = ReadMazeText(*world, text);
        if (result.Status != MazeReadStatus::Read || !result.BadRows.empty())
            state.SkipWithError("the maze was not read whole");
        benchmark::DoNotOptimize(world->MazeGrid[Side - 1][Side - 1]);
    }
    state.counters["x_fill_grid"] = perIterationSince(state, begin) / fillGridSeconds();
    reportAgainstFloor(state, begin);
}
BENCHMARK(BM_ReadMaze)->Unit(benchmark::kMillisecond);

// What the route tool reads: the whole file checked, only the search region's corner kept.
void BM_ReadMazeCorner(benchmark::State& state)
{
    const std::string& text = bigMazeText();
    rawPassSeconds();
    auto world = EmptyWorld(32, 32);
    const double begin = CpuSeconds();
    for (auto _ : state) {
        const MazeCornerRead read = ReadMazeTextCorner(*world, text, 21, 14);
        if (read.Result.Status != MazeReadStatus::Read || !read.Result.BadRows.empty() || read.FileWidth != Side)
            state.SkipWithError("the maze was not read whole");
        benchmark::DoNotOptimize(world->MazeGrid[20][13]);
    }
    reportAgainstFloor(state, begin);
}
BENCHMARK(BM_ReadMazeCorner)->Unit(benchmark::kMillisecond);

// A second floor: what any reader pays for the grid alone. Fresh grids of the maze's size, every
// cell written once in the cheapest order (column after column), no text looked at.
void BM_FillFreshGrid(benchmark::State& state)
{
    rawPassSeconds();
    auto world = EmptyWorld(32, 32);
    const double begin = CpuSeconds();
    for (auto _ : state) {
        if (!ReallocateGrids(*world, Side, Side))
            state.SkipWithError("no memory for the grids");
        for (std::int32_t x = 0; x < Side; ++x)
            std::fill_n(world->MazeGrid[x], Side, 1);
        benchmark::DoNotOptimize(world->MazeGrid[Side - 1][Side - 1]);
    }
    reportAgainstFloor(state, begin);
}
BENCHMARK(BM_FillFreshGrid)->Unit(benchmark::kMillisecond);

void BM_WriteMaze(benchmark::State& state)
{
    const auto world = bigWorld();
    rawPassSeconds();
    rawWriteSeconds();
    const double begin = CpuSeconds();
    for (auto _ : state) {
        const std::string text = MazeToText(*world);
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["x_raw_write"] = perIterationSince(state, begin) / rawWriteSeconds();
    reportAgainstFloor(state, begin);
}
BENCHMARK(BM_WriteMaze)->Unit(benchmark::kMillisecond);

// A figure in KiB from /proc/self/status ("VmRSS", "VmHWM"), or -1.
long statusKiB(const char* field)
{
    long value = -1;
    if (FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status))
            if (std::strncmp(line, field, length) == 0 && line[length] == ':')
                value = std::strtol(line + length + 1, nullptr, 10);
        std::fclose(status);
    }
    return value;
}

// Lets the peak resident size start again from the present one.
bool resetPeakResident()
{
    FILE* clearRefs = std::fopen("/proc/self/clear_refs", "w");
    if (clearRefs == nullptr)
        return false;
    const bool written = std::fputs("5", clearRefs) >= 0;
    return std::fclose(clearRefs) == 0 && written;
}

// In a child process: what reading the text adds to the resident memory at its peak, the text
// itself included. The child starts with the parent's heap trimmed and its peak reset, so the
// earlier benchmarks neither lend it memory nor leave a higher peak behind.
// A tall maze of one column: every row a line of its own.
constexpr std::int32_t TallHeight = 3000000;

const std::string& tallMazeText()
{
    static const std::string text = [] {
        std::string t = "1," + std::to_string(TallHeight) + ",\r\n";
        for (std::int32_t y = 0; y < TallHeight; ++y)
            t += y % 3 == 0 ? "1,\r\n" : "0,\r\n";
        return t;
    }();
    return text;
}

void BM_ReadPeakMemory(benchmark::State& state)
{
    const bool tall = state.range(0) != 0;
    const std::string& shared = tall ? tallMazeText() : bigMazeText();
    const std::int64_t cells = tall ? std::int64_t{TallHeight} : std::int64_t{Side} * Side;
    int channel[2];
    if (pipe(channel) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        malloc_trim(0);
        long figures[2] = {-1, 0}; // KiB added at the peak, KiB of text
        if (resetPeakResident()) {
            const long before = statusKiB("VmRSS");
            std::string text = shared; // the child's own copy, as if just loaded from the file
            figures[1] = static_cast<long>(text.size() / 1024);
            auto world = std::make_unique<TMazeWorld>();
            const MazeReadResult result = ReadMazeText(*world, text);
            if (result.Status == MazeReadStatus::Read)
                figures[0] = statusKiB("VmHWM") - before;
        }
        const bool written = write(channel[1], figures, sizeof figures) == sizeof figures;
        _exit(written ? 0 : 1);
    }
    close(channel[1]);
    long figures[2] = {-1, 0};
    const bool received = read(channel[0], figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!received || figures[0] < 0) {
        state.SkipWithError("the child could not measure its reading");
        return;
    }
    for (auto _ : state) {
    }
    const double gridsMiB = 2.0 * static_cast<double>(cells) * sizeof(std::int32_t) / (1024.0 * 1024.0);
    const double fileMiB = static_cast<double>(figures[1]) / 1024.0;
    const double peakMiB = static_cast<double>(figures[0]) / 1024.0;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["file_MiB"] = fileMiB;
    state.counters["grids_MiB"] = gridsMiB;
    state.counters["x_file_plus_grids"] = peakMiB / (fileMiB + gridsMiB);
}
BENCHMARK(BM_ReadPeakMemory)->Iterations(1)->ArgName("tall")->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
