// How long the window freezes in its file and search handlers on a 4000 x 4000 maze, offscreen,
// in wall time (a freeze is what the user waits for). Each figure is also given against its
// floor in the same run:
// - opening (x_reader_plus_composition): one read of the file and the reader on its text, plus
//   one composition of the picture;
// - the search press (x_32x32): the same press on a 32 x 32 maze with the same region;
// - saving: its milliseconds alone (the goal is a bound, not a ratio), the median, fastest and
//   slowest of its saves; and the time until the file is committed, which the writer thread
//   finishes after the handler has returned.

#include "application_main.h"

#include "app/pagrindine_forma.h"
#include "app/maze_files.h"
#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_steps.h"
#include "platform/tick_timer.h"
#include "scene/maze_pictures.h"
#include "support/window_items.h"
#include "files/maze_text.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/text_file.h"
#include "scene/maze_scene.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t Side = 4000;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A maze file of the given size: about one cell in four a wall, the start and destination of
// the timed search open.
QString mazeFile(std::int32_t side)
{
    const QString path = folder().filePath(QStringLiteral("maze%1.txt").arg(side));
    if (QFile::exists(path))
        return path;
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, side, side);
    std::uint32_t seed = 4242;
    for (std::int32_t x = 0; x < side; ++x)
        for (std::int32_t y = 0; y < side; ++y) {
            seed = seed * 1664525u + 1013904223u;
            // The region is the same in every size, so the searches compare.
            const std::uint32_t bits = x <= 20 && y <= 13 ? static_cast<std::uint32_t>(x * 7 + y * 13) : seed >> 24;
            world->MazeGrid[x][y] = bits % 4 == 0 ? 1 : 0;
        }
    world->MazeGrid[1][1] = world->MazeGrid[19][12] = 0;
    QFile file(path);
    const std::string text = JoinLinesCrLf(MazeToLines(*world));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0)
        return {};
    return path;
}

// A main window of its own; the global pointer names the newest.
class Window {
public:
    Window()
    {
        Application::CreateForm(PagrindineForm);
        form_ = PagrindineForm;
    }
    ~Window()
    {
        if (PagrindineForm == form_)
            PagrindineForm = nullptr;
        delete form_;
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    TPagrindineForm& operator*() const { return *form_; }
    TPagrindineForm* operator->() const { return form_; }

private:
    TPagrindineForm* form_ = nullptr;
};

double secondsOf(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// The reader's own time: one read of the file into one buffer, as the window reads it, and the
// reader on it; and one composition of the maze it gives.
double readerPlusCompositionSeconds(TPagrindineForm& window, const QString& path)
{
    return secondsOf([&] {
        {
            const LargeBuffer text = LoadFileText(path, MaxMazeFileBytes);
            ReadMazeText(window.World(), text.View());
        }
        QImage picture = ComposeMaze(window.World(), window.Pictures().Blank, window.Pictures().WallTile, window.Pictures().PathwayTile);
        benchmark::DoNotOptimize(picture.constBits());
    });
}

// The handler and its floor take turns, so that a machine whose speed drifts moves both alike;
// the ratio is taken between the fastest of each.
void BM_OpenHandler(benchmark::State& state)
{
    const QString path = mazeFile(Side);
    Window floorWindow;
    Window window;
    double bestFloor = 1e9;
    double bestHandler = 1e9;
    for (auto _ : state) {
        bestFloor = std::min(bestFloor, readerPlusCompositionSeconds(*floorWindow, path));
        const double seconds = secondsOf([&] { window->FileOpen1Accept(path); });
        bestHandler = std::min(bestHandler, seconds);
        state.SetIterationTime(seconds);
        if (window->World().GridWidth != Side)
            state.SkipWithError("the maze was not opened");
    }
    state.counters["best_ms"] = bestHandler * 1e3;
    state.counters["floor_ms"] = bestFloor * 1e3;
    state.counters["x_reader_plus_composition"] = bestHandler / bestFloor;
}
BENCHMARK(BM_OpenHandler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

// The destination press, which runs the search, shows its message and starts the runner.
double searchPressSeconds(std::int32_t side, int presses)
{
    Window window;
    window->FileOpen1Accept(mazeFile(side));
    double best = 1e9;
    for (int i = 0; i < presses; ++i) {
        window->MenuVantrellClick();
        window->EkranasImageMouseDown(Qt::LeftButton, {}, 1 * 30 + 15, 1 * 30 + 15);
        best = std::min(best, secondsOf([&] {
            window->EkranasImageMouseDown(Qt::LeftButton, {}, 19 * 30 + 15, 12 * 30 + 15);
        }));
        window->Search().Timer().stop();
    }
    return best;
}

void BM_SearchPress(benchmark::State& state)
{
    const auto side = static_cast<std::int32_t>(state.range(0));
    const double small = searchPressSeconds(32, 20);
    double total = 0;
    for (auto _ : state) {
        const double seconds = searchPressSeconds(side, 5);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["x_32x32"] = total / static_cast<double>(state.iterations()) / small;
}
BENCHMARK(BM_SearchPress)->Arg(32)->Arg(Side)->ArgName("side")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The median, the fastest and the slowest of some timings, in milliseconds, as counters.
void reportSpread(benchmark::State& state, const std::string& name, std::vector<double> seconds)
{
    if (seconds.empty())
        return;
    std::sort(seconds.begin(), seconds.end());
    state.counters[name + "_median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters[name + "_min_ms"] = seconds.front() * 1e3;
    state.counters[name + "_max_ms"] = seconds.back() * 1e3;
}

// Saving: the freeze is the handler's own time; the file is committed when the writes it leaves
// behind have ended too.
void BM_SaveHandler(benchmark::State& state)
{
    Window window;
    window->FileOpen1Accept(mazeFile(Side));
    const QString target = folder().filePath(QStringLiteral("saved.txt"));
    std::vector<double> freezes;
    std::vector<double> committed;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        window->FileSaveAs1Accept(target);
        const double freeze = static_cast<double>(timer.nsecsElapsed()) / 1e9;
        window->Files().Saves().WaitForAll();
        committed.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        freezes.push_back(freeze);
        state.SetIterationTime(freeze);
    }
    if (QFileInfo(target).size() != QFileInfo(mazeFile(Side)).size())
        state.SkipWithError("the saved file is not the maze's whole text");
    if (!freezes.empty()) // the first save of a window: nothing of its memory was touched before
        state.counters["freeze_first_ms"] = freezes.front() * 1e3;
    reportSpread(state, "freeze", freezes);
    reportSpread(state, "committed", committed);
}
BENCHMARK(BM_SaveHandler)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace

int main(int argc, char** argv)
{
    const MessageInterceptor quiet([](MessageKind, const QString&) {});
    return RunBenchmarksWith<Application>(argc, argv);
}
