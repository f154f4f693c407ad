// View -> Race the methods: one race step of the five replays, painted as the race window's panels
// show them, beside a copy of the 640 x 480 picture measured in the same run. The goal: a race
// step costs at most one such copy (the counter ratio_to_copy at most 1).

#include "application_main.h"

#include "dialogs/race_window.h"
#include "files/maze_text.h"
#include "scene/maze_scene.h"
#include "scene/race_screen.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <chrono>
#include <memory>
#include <string_view>

namespace {

// Seconds per copy of the 640 x 480 picture, measured afresh.
double copySeconds()
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::white);
    constexpr int copies = 2000;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < copies; ++i) {
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count() / copies;
}

void BM_CopyPicture640x480(benchmark::State& state)
{
    QImage picture(640, 480, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (auto _ : state) {
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}
BENCHMARK(BM_CopyPicture640x480);

std::unique_ptr<TMazeWorld> labyrinth()
{
    auto world = std::make_unique<TMazeWorld>();
    QFile file(QStringLiteral(VANTRELL_EXAMPLES_DIR "/labyrinth.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray text = file.readAll();
    if (ReadMazeText(*world, std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).Status
        != MazeReadStatus::Read)
        return nullptr;
    return world;
}

// What a race on the labyrinth from corner to corner is made of: the maze, the tiles and the
// search's setup (the depth-first search in the plain order with loop elimination).
struct LabyrinthRace {
    std::unique_ptr<TMazeWorld> World;
    RaceScreen::Look Look{{}, {}, ImageList(30, 30), ImageList(30, 30)};
    SearchRecord::Setup Setup{{0, 0}, {20, 13}, false, true};
};

// The race, or none, with the benchmark told why.
std::unique_ptr<LabyrinthRace> labyrinthRace(benchmark::State& state)
{
    auto race = std::make_unique<LabyrinthRace>();
    race->World = labyrinth();
    if (race->World == nullptr) {
        state.SkipWithError("examples/labyrinth.txt could not be read");
        return nullptr;
    }
    LoadTextures(*race->World, race->Look.WallTile, race->Look.PathwayTile);
    return race;
}

// Race steps on the labyrinth from corner to corner, the depth-first search in the plain order
// with loop elimination, from the start again at the end. Running freely (the legends' figures a
// few times a second) or stepped by hand (paused: the legends drawn at every step).
void BM_RaceStep(benchmark::State& state)
{
    const bool paused = state.range(0) != 0;
    const std::unique_ptr<LabyrinthRace> labyrinth = labyrinthRace(state);
    if (labyrinth == nullptr)
        return;
    auto race = std::make_unique<RaceScreen>(*labyrinth->World, labyrinth->Setup, labyrinth->Look);

    const double copy = copySeconds();
    double raced = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (race->Race().AtEnd()) {
            state.PauseTiming();
            race = std::make_unique<RaceScreen>(*labyrinth->World, labyrinth->Setup, labyrinth->Look);
            state.ResumeTiming();
        }
        const auto began = std::chrono::steady_clock::now();
        race->Forward(paused);
        raced += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        ++steps;
        benchmark::DoNotOptimize(race->Changed(0).rectCount());
    }
    state.counters["ratio_to_copy"] = steps > 0 ? raced / static_cast<double>(steps) / copy : 0.0;
    state.counters["copy_us"] = copy * 1e6;
    state.counters["race_steps"] = race->Race().Length();
}
BENCHMARK(BM_RaceStep)->Arg(0)->Arg(1)->ArgName("paused");

// The same race in the race window, stepped with its Step button's action, and the window's
// panels shown afresh (the events that paint the areas changed onto the window, and the window
// system's flush): what a step by hand costs on the screen, beside the goal above, which counts
// the race's own work. On the benchmark's screen of 2000 x 1400 the panels are at actual size. The
// offscreen platform the benchmarks run on copies the whole window (about four times the 640 x 480
// picture) at every flush, where a real window system takes the areas changed.
void BM_RaceWindowStep(benchmark::State& state)
{
    const std::unique_ptr<LabyrinthRace> labyrinth = labyrinthRace(state);
    if (labyrinth == nullptr)
        return;
    RaceWindow window;
    window.Start(std::make_unique<RaceScreen>(*labyrinth->World, labyrinth->Setup, labyrinth->Look), 100);
    window.show();
    window.PauseAction->trigger();
    QCoreApplication::processEvents();

    const double copy = copySeconds();
    double raced = 0.0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        if (!window.StepAction->isEnabled()) {
            state.PauseTiming();
            window.Start(std::make_unique<RaceScreen>(*labyrinth->World, labyrinth->Setup, labyrinth->Look), 100);
            window.PauseAction->trigger();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        const auto began = std::chrono::steady_clock::now();
        window.StepAction->trigger();
        QCoreApplication::processEvents();
        raced += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        ++steps;
    }
    state.counters["ratio_to_copy"] = steps > 0 ? raced / static_cast<double>(steps) / copy : 0.0;
    state.counters["scale"] = window.Scale();
}
BENCHMARK(BM_RaceWindowStep);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWith<QApplication>(argc, argv, "offscreen:configfile=" BENCH_SCREEN);
}
