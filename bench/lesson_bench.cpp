// Opening a lesson against opening its maze file, for a maze a class works on (21 x 14), a
// large one (500 x 500) and the file benchmark's big one (4000 x 4000): each reads the file from
// the disk (the page cache) and puts the maze in a world, as File -> Open does; the lesson is
// also parsed as JSON and its start and destination judged on the maze. BM_OpenLesson reports its
// time as a multiple of BM_OpenMazeFile's for the same maze, measured in the same run (counter
// x_maze_file, in processor time). BM_OpenLessonWithTerrain does the same for the lesson with a
// ground on every cell (one string of digits per row), its terrain put in the world too.

#include "files/maze_text.h"
#include "fixtures.h"
#include "maze/maze_world.h"
#include "maze/terrain.h"
#include "platform/lesson_file.h"
#include "platform/text_file.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

struct Files {
    QString Maze;
    QString Lesson;
    QString LessonWithTerrain;
};

// A maze of the size, about one cell in three a wall, written both ways.
const Files& filesFor(std::int32_t side)
{
    static QTemporaryDir folder;
    static std::map<std::int32_t, Files> made;
    if (const auto found = made.find(side); found != made.end())
        return found->second;
    const std::int32_t width = side == 21 ? 21 : side;
    const std::int32_t height = side == 21 ? 14 : side;
    auto world = ScatteredWallsWorld(width, height, 12345);
    world->MazeGrid[1][1] = 0;
    world->MazeGrid[5][7] = 0;
    Files files{folder.filePath(QStringLiteral("maze-%1.txt").arg(side)),
                folder.filePath(QStringLiteral("lesson-%1.vlesson").arg(side)),
                folder.filePath(QStringLiteral("terrain-%1.vlesson").arg(side))};
    Lesson lesson;
    lesson.Maze = MazeToText(*world);
    lesson.Title = "Week 3";
    lesson.Start = RoutePoint{1, 1};
    lesson.Destination = RoutePoint{5, 7};
    lesson.Method = SearchMethod::BreadthFirst;
    lesson.Views = LessonViews{true, false, false, true, true};
    SaveTextToFile(lesson.Maze, files.Maze);
    const QByteArray json = LessonToJson(lesson);
    SaveTextToFile(std::string_view(json.constData(), static_cast<std::size_t>(json.size())), files.Lesson);
    const char digits[] = {'1', '1', '2', '3', '5'};
    std::uint64_t state = 99;
    for (std::int32_t y = 0; y < height; ++y) {
        std::string row(static_cast<std::size_t>(width), '1');
        for (char& digit : row) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
            digit = digits[(state >> 33) % 5];
        }
        lesson.Terrain.push_back(std::move(row));
    }
    const QByteArray withTerrain = LessonToJson(lesson);
    SaveTextToFile(std::string_view(withTerrain.constData(), static_cast<std::size_t>(withTerrain.size())),
                   files.LessonWithTerrain);
    return made.emplace(side, files).first->second;
}

TMazeWorld& world()
{
    static TMazeWorld shared;
    return shared;
}

void openMazeFile(const QString& name)
{
    const LargeBuffer text = LoadFileText(name, MaxMazeFileBytes);
    if (ReadMazeText(world(), text.View()).Status != MazeReadStatus::Read)
        throw std::runtime_error("the maze did not read");
}

void openLesson(const QString& name)
{
    const LargeBuffer text = LoadFileText(name, MaxLessonFileBytes);
    const LessonParse parse
        = ParseLessonLeavingMaze(QByteArrayView(text.View().data(), static_cast<qsizetype>(text.View().size())));
    if (!parse.Read || ReadLessonMaze(world(), parse).Status != MazeReadStatus::Read
        || !LessonProblemWithMaze(*parse.Read, world()).isEmpty() || !UseTerrainRows(world(), parse.Read->Terrain))
        throw std::runtime_error("the lesson did not read");
}

// The fastest of several openings, so that a stray hiccup does not flatter the ratio.
double bestSeconds(void (*open)(const QString&), const QString& name)
{
    const int rounds = name.contains(QStringLiteral("-21.")) ? 2000 : 1;
    const int tries = name.contains(QStringLiteral("-4000.")) ? 3 : 7;
    return FastestCpuSeconds(tries, [&] {
        for (int r = 0; r < rounds; ++r)
            open(name);
    }) / rounds;
}

void BM_OpenMazeFile(benchmark::State& state)
{
    const Files& files = filesFor(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        openMazeFile(files.Maze);
}
BENCHMARK(BM_OpenMazeFile)->Arg(21)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_OpenLesson(benchmark::State& state)
{
    const Files& files = filesFor(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        openLesson(files.Lesson);
    state.counters["x_maze_file"] = bestSeconds(openLesson, files.Lesson) / bestSeconds(openMazeFile, files.Maze);
}
BENCHMARK(BM_OpenLesson)->Arg(21)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_OpenLessonWithTerrain(benchmark::State& state)
{
    const Files& files = filesFor(static_cast<std::int32_t>(state.range(0)));
    for (auto _ : state)
        openLesson(files.LessonWithTerrain);
    state.counters["x_maze_file"]
        = bestSeconds(openLesson, files.LessonWithTerrain) / bestSeconds(openMazeFile, files.Maze);
}
BENCHMARK(BM_OpenLessonWithTerrain)->Arg(21)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace


BENCHMARK_MAIN();
