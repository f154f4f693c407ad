// A class set on paper: 30 worksheets and their 30 answer keys printed into one PDF (each maze
// made twice, for its sheet and for its key), beside the floor of making the same 30 mazes alone.
// The class set should take well under 2 s and no page more than 60 KB of the file.

#include "application_main.h"

#include "fixtures.h"
#include "maze/maze_generator.h"
#include "scene/worksheet.h"
#include "search/farthest_cells.h"
#include "support/worlds.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Students = 30;
constexpr std::uint64_t FirstSeed = 100;

std::vector<std::unique_ptr<TMazeWorld>> makeClassMazes()
{
    std::vector<std::unique_ptr<TMazeWorld>> mazes;
    for (int i = 0; i < Students; ++i) {
        mazes.push_back(std::make_unique<TMazeWorld>());
        GenerateMaze(*mazes.back(), {21, 14, FirstSeed + i, 0, 20});
    }
    return mazes;
}

// The fastest of several runs of the floor, so that a stray hiccup does not flatter the ratio.
double generateSeconds()
{
    static const double seconds = FastestCpuSeconds(10, [] { benchmark::DoNotOptimize(makeClassMazes()); });
    return seconds;
}

// Makes the class set's maze for one student, hands its sheet to draw and forgets the maze.
template <typename Draw>
void withClassMaze(int student, Draw draw)
{
    const auto maze = std::make_unique<TMazeWorld>();
    const MazeRecipe recipe{21, 14, FirstSeed + student, 0, 20};
    GenerateMaze(*maze, recipe);
    const auto ends = FarthestOpenCells(*maze);
    draw(WorksheetContent{*maze, ends->first, ends->second, QString(), recipe});
}

// What vantrell-maze --count 30 --answers does, into memory: each maze made, drawn and forgotten,
// and made again for its answer key after all the worksheets.
QByteArray printClassSet()
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                         QPageLayout::Millimeter));
        QPainter painter(&writer);
        for (int i = 0; i < Students; ++i)
            withClassMaze(i, [&](const WorksheetContent& sheet) {
                if (i > 0)
                    writer.newPage();
                PrintWorksheet(writer, sheet, false);
            });
        for (int i = 0; i < Students; ++i)
            withClassMaze(i, [&](const WorksheetContent& sheet) {
                writer.newPage();
                PrintAnswerKey(writer, sheet);
            });
    }
    return pdf.data();
}

void BM_GenerateClassMazes(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(makeClassMazes());
}
BENCHMARK(BM_GenerateClassMazes)->Unit(benchmark::kMillisecond);

void BM_ClassSetWithAnswers(benchmark::State& state)
{
    const double floor = generateSeconds();
    qint64 bytes = 0;
    const double begin = CpuSeconds();
    for (auto _ : state)
        bytes = printClassSet().size();
    const double perSet = (CpuSeconds() - begin) / static_cast<double>(state.iterations());
    state.counters["set_s"] = perSet;
    state.counters["mazes_alone_s"] = floor;
    state.counters["x_mazes_alone"] = perSet / floor;
    state.counters["KB_per_page"] = static_cast<double>(bytes) / 1000.0 / (2 * Students);
}
BENCHMARK(BM_ClassSetWithAnswers)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWith<QGuiApplication>(argc, argv);
}
