// The cost of the pictures: composing mazes, one animation tick, and starting the window, each
// beside its floor measured in the same run.

#include "application_main.h"

#include "app/maze_editor.h"
#include "app/picture_zoom.h"
#include "app/pagrindine_forma.h"
#include "app/maze_files.h"
#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_steps.h"
#include "platform/tick_timer.h"
#include "scene/maze_pictures.h"
#include "support/window_items.h"
#include "app/search_prediction.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/search_steps_window.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "maze/maze_generator.h"
#include "maze/terrain_patches.h"
#include "scene/maze_scene.h"
#include "scene/prediction_marks.h"
#include "scene/replay_screen.h"
#include "search/path_search.h"
#include "search/recorded_search.h"
#include "search/search_methods.h"
#include "search/search_questions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QUndoStack>

#include <algorithm>
#include <vector>

#include <memory>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

// One full copy of the 640 x 480 picture enlarged zoom times.
void copyPicture(benchmark::State& state, int zoom)
{
    QImage picture(640 * zoom, 480 * zoom, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (auto _ : state) {
        QImage copy = picture.copy();
        benchmark::DoNotOptimize(copy.constBits());
    }
}

// The floor of every picture operation, and the floor at zoom 3 (1920 x 1440).
void BM_CopyPicture640x480(benchmark::State& state) { copyPicture(state, 1); }
BENCHMARK(BM_CopyPicture640x480);

void BM_CopyPictureZoomed3(benchmark::State& state) { copyPicture(state, 3); }
BENCHMARK(BM_CopyPictureZoomed3);

void BM_ComposeMaze(benchmark::State& state)
{
    const auto size = static_cast<std::int32_t>(state.range(0));
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, size, size);
    for (std::int32_t x = 0; x < size; x += 2)
        for (std::int32_t y = 0; y < size; y += 3)
            world->MazeGrid[x][y] = 1;
    const QImage blank = MakeBlankBackground(640, 480);
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    for (auto _ : state) {
        QImage maze = ComposeMaze(*world, blank, wall, pathway);
        benchmark::DoNotOptimize(maze.constBits());
    }
}
BENCHMARK(BM_ComposeMaze)->Arg(32)->Arg(2000);

// The 640 x 480 maze picture of a maze with terrain (1) against the same maze all grass (0): a
// third of its pathway cells sand, mud or water, scattered by the seed.
void BM_ComposeMazeWithTerrain(benchmark::State& state)
{
    const bool terrain = state.range(0) != 0;
    auto world = std::make_unique<TMazeWorld>();
    GenerateMaze(*world, MazeRecipe{41, 31, 5, 10, 20});
    if (terrain)
        ScatterTerrain(*world, 33, 5);
    const QImage blank = MakeBlankBackground(640, 480);
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    GroundTiles(); // loaded once, before the first picture
    for (auto _ : state) {
        QImage maze = ComposeMaze(*world, blank, wall, pathway);
        benchmark::DoNotOptimize(maze.constBits());
    }
}
BENCHMARK(BM_ComposeMazeWithTerrain)->Arg(0)->Arg(1)->ArgName("terrain");

// One tick of the animation on the real window: the runner walking, then spinning.
void BM_AnimationTick(benchmark::State& state)
{
    const bool spinning = state.range(0) != 0;
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.World().StartX = 0; window.World().StartY = 0;
    window.World().GoalX = 20; window.World().GoalY = 13;
    window.World().RunnerSpeed = 1;
    window.MenuVantrellClick();
    window.FindPath();
    if (spinning)
        while (!window.World().RunnerArrived)
            window.Timer1Timer();
    for (auto _ : state) {
        window.Timer1Timer();
        if (!spinning && window.World().RunnerArrived) {
            state.PauseTiming();
            window.FindPath();
            state.ResumeTiming();
        }
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_AnimationTick)->Arg(0)->Arg(1)->ArgName("spinning");

// Mode -> Vantrell, then the start pressed on cell (5,5) and the destination on (6,6): a search
// with the plain order wanders the empty maze and backs out a lot before it arrives.
void searchFromFiveToSix(TPagrindineForm& window)
{
    window.MenuVantrellClick();
    window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 5 * 30 + 5, 5 * 30 + 5);
    window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 6 * 30 + 5, 6 * 30 + 5);
}

// One tick of a replayed search (View -> Show the search): a step's cells tinted on the maze
// picture, the legend, and the area shown. Its goal is a quarter of the picture copy above.
void BM_ReplayTick(benchmark::State& state)
{
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.World().UseApriori = false; // the plain order wanders and backs out a lot
    MenuItem(window, "MenuShowSearch")->setChecked(true);
    const auto search = [&window] { searchFromFiveToSix(window); };
    search();
    for (auto _ : state) {
        window.Timer1Timer();
        if (!window.Replay()) {
            state.PauseTiming();
            search();
            state.ResumeTiming();
        }
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_ReplayTick);

// The same tick on the window shown, with the screen's repaint of what the tick changed, at actual
// size and at zoom 3 (View -> Zoom in, twice). Its goal at zoom 3 is a quarter of the copy of the
// zoomed picture above.
void BM_ReplayTickShown(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.show();
    window.Zoom().SetFactor(factor);
    if (window.Zoom().Factor() != factor) {
        state.SkipWithError("the screen does not hold the zoom");
        delete PagrindineForm;
        PagrindineForm = nullptr;
        return;
    }
    window.World().UseApriori = false;
    MenuItem(window, "MenuShowSearch")->setChecked(true);
    const auto search = [&window] { searchFromFiveToSix(window); };
    search();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        window.Timer1Timer();
        QCoreApplication::processEvents(); // the repaint
        if (!window.Replay()) {
            state.PauseTiming();
            search();
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_ReplayTickShown)->Arg(1)->Arg(3)->ArgName("zoom");

// The same tick with View -> Predict the search on, a student answering every question at once
// (the answers untimed): the exercise's own work on each step (is a question asked here, its
// candidates outlined, the lines beside the legend) comes on top of the tick above. Its goal is
// the same quarter.
void BM_ReplayTickPredicting(benchmark::State& state)
{
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.World().UseApriori = false;
    MenuItem(window, "MenuPredictSearch")->trigger();
    const auto search = [&window] { searchFromFiveToSix(window); };
    search();
    SearchPrediction& prediction = window.Prediction();
    std::int64_t questions = 0;
    for (auto _ : state) {
        // The answers come at a student's pace, not the timer's: they stay out of the timing.
        if (const SearchQuestion* question = prediction.Question()) {
            state.PauseTiming();
            prediction.Pick(question->Answer);
            ++questions;
            state.ResumeTiming();
        }
        window.Timer1Timer();
        if (!window.Replay()) {
            state.PauseTiming();
            search();
            state.ResumeTiming();
        }
    }
    state.counters["questions"] = static_cast<double>(questions);
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_ReplayTickPredicting);

// Finding whether a position asks a question, and outlining its candidates, for every position
// of a replay in turn: what the exercise adds to each step before anything is drawn. Its goal
// is a quarter of the picture copy.
void BM_NextQuestion(benchmark::State& state)
{
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, 22, 16);
    world->UseApriori = false;
    world->StartX = 5; world->StartY = 5;
    world->GoalX = 6; world->GoalY = 6;
    SearchRecord record;
    record.KeepTriedMoves(true);
    FindPath(*world, &record);
    const std::vector<SearchQuestion> questions = DepthFirstQuestions(record, *world);
    const std::int32_t length = SearchReplay(record).Length();
    std::int32_t position = 0;
    for (auto _ : state) {
        PredictionMarks marks;
        QRect area;
        if (const SearchQuestion* question = QuestionAt(questions, position)) {
            marks.Candidates = question->Candidates;
            for (const RoutePoint cell : marks.Candidates)
                area |= PredictionMarkArea(cell, 30);
        }
        benchmark::DoNotOptimize(area);
        benchmark::DoNotOptimize(marks.Candidates.data());
        position = position == length ? 0 : position + 1;
    }
    state.counters["questions"] = static_cast<double>(questions.size());
    state.counters["steps"] = length;
}
BENCHMARK(BM_NextQuestion);

// The steps of a replay of the record painted one after another on the maze of the world, as the
// window's ReplayScreen paints them, from the start again at the end.
template <typename Record>
void paintReplaySteps(benchmark::State& state, const TMazeWorld& world, const Record& record, bool numbered,
                      bool costs = false)
{
    QImage wall, pathway;
    LoadTextures(world, wall, pathway);
    const QImage plain = ComposeMaze(world, MakeBlankBackground(640, 480), wall, pathway);
    QImage maze = plain.copy();
    QImage screen = plain.copy();
    const ImageList runner(30, 30);
    const ImageList carrot(30, 30);
    const ReplayScreen::Canvas canvas{maze, screen, world, wall, runner, carrot, maze.rect()};
    ReplayScreen painter(pathway);
    painter.SetNumbering(numbered);
    painter.SetCosts(costs);
    SearchReplay replay(record);
    for (auto _ : state) {
        if (replay.AtEnd()) {
            state.PauseTiming();
            maze = plain.copy();
            replay = SearchReplay(record);
            state.ResumeTiming();
        }
        const QRegion shown = painter.PaintCells(canvas, replay, replay.Forward(), false);
        benchmark::DoNotOptimize(shown.rectCount());
    }
    state.counters["steps_a_replay"] = replay.Length();
}

// One step of a replay as ReplayScreen paints it, without the window: the step's cells onto the
// maze picture, shown on the screen picture, the legend when due. With the cells numbered
// (View -> Number the cells) and without; its goal is the same quarter of the picture copy.
void BM_ReplayStep(benchmark::State& state)
{
    const bool numbered = state.range(0) != 0;
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, 22, 16);
    world->UseApriori = false; // the plain order wanders and backs out a lot
    world->UseLoopElimination = true;
    world->StartX = 5; world->StartY = 5;
    world->GoalX = 6; world->GoalY = 6;
    SearchRecord record;
    FindPath(*world, &record);
    paintReplaySteps(state, *world, record, numbered);
}
BENCHMARK(BM_ReplayStep)->Arg(0)->Arg(1)->ArgName("numbered");

// One step of a frontier search's replay as ReplayScreen paints it: a cell joining the queue, a
// cell expanded (the head moving), or the route at the end. Its goal is the same quarter of the
// picture copy.
void BM_FrontierReplayStep(benchmark::State& state)
{
    const bool numbered = state.range(0) != 0;
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, 22, 16);
    world->StartX = 3; world->StartY = 4;
    world->GoalX = 18; world->GoalY = 12;
    FrontierRecord record;
    RunFrontierSearch(*world, SearchMethod::BreadthFirst, &record);
    paintReplaySteps(state, *world, record, numbered);
}
BENCHMARK(BM_FrontierReplayStep)->Arg(0)->Arg(1)->ArgName("numbered");

// One step of A*'s replay on a maze with a band of water and patches of sand and mud, with the
// costs shown (View -> Show the costs: each reached cell's cost and guess) and without; its goal
// is the same quarter of the picture copy.
void BM_CostReplayStep(benchmark::State& state)
{
    const bool costs = state.range(0) != 0;
    auto world = std::make_unique<TMazeWorld>();
    ReallocateGrids(*world, 22, 16);
    for (std::int32_t y = 2; y < 14; ++y)
        SetGround(*world, 10, y, Ground::Water);
    for (std::int32_t x = 3; x < 8; ++x)
        SetGround(*world, x, 8, x % 2 == 0 ? Ground::Sand : Ground::Mud);
    world->StartX = 3; world->StartY = 4;
    world->GoalX = 18; world->GoalY = 12;
    FrontierRecord record;
    RunFrontierSearch(*world, SearchMethod::AStar, &record);
    paintReplaySteps(state, *world, record, false, costs);
}
BENCHMARK(BM_CostReplayStep)->Arg(0)->Arg(1)->ArgName("costs");

// View -> Search steps: what the window adds to a step of the replay.
// The window made, set to replay a thousand steps a second, a replayed search started on the plain
// order, which wanders and backs out a lot, and the steps window open when asked.
TPagrindineForm& replayingWindow(bool stepsWindow)
{
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.World().UseApriori = false;
    window.World().UseLoopElimination = false;
    MenuItem(window, "MenuShowSearch")->setChecked(true);
    window.Search().Timer().setInterval(1); // a thousand steps a second
    if (stepsWindow)
        window.Steps().Show(&window);
    return window;
}

void searchAgain(TPagrindineForm& window)
{
    window.MenuVantrellClick();
    window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 5 * 30 + 5, 5 * 30 + 5);
    window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 6 * 30 + 5, 6 * 30 + 5);
}

// One tick of a replay running freely, with the steps window closed and open: the difference is
// what the window costs at every step. Its updates, a few a second, are measured below; so is the
// one at the replay's end (the last tick, and the next search, are left out here).
void BM_ReplayStepBesideTheStepsWindow(benchmark::State& state)
{
    TPagrindineForm& window = replayingWindow(state.range(0) != 0);
    searchAgain(window);
    for (auto _ : state) {
        if (window.Replay()->Position() + 1 < window.Replay()->Length()) {
            window.Timer1Timer();
            continue;
        }
        state.PauseTiming();
        window.Timer1Timer();
        searchAgain(window);
        state.ResumeTiming();
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_ReplayStepBesideTheStepsWindow)->Arg(0)->Arg(1)->ArgName("steps_window");

// One update of the steps window while the replay runs freely: the explanation of the next step
// set into it, laid out and painted. At most four come a second, so at 1000 steps a second the
// cost of one is shared by 250 steps.
void BM_StepsWindowUpdate(benchmark::State& state)
{
    TPagrindineForm& window = replayingWindow(true);
    searchAgain(window);
    MenuItem(window, "MenuSkipToEnd")->trigger();
    SearchStepsWindow& steps = *window.Steps().Window();
    const auto record = std::make_shared<SearchRecord>(RecordSearch(window.World(), {{5, 5}, {6, 6}, false, false}));
    const auto explanation = std::make_shared<const SearchExplanation>(*record);
    std::int32_t position = 0;
    for (auto _ : state) {
        position = position % explanation->Length() + 1;
        steps.ShowStep(explanation, position);
        QCoreApplication::processEvents(); // the layout, then the paint
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_StepsWindowUpdate)->Unit(benchmark::kMicrosecond);

// The steps window showing the end of a replay, once a replay: the whole stack of the search at its
// end, laid out and painted.
void BM_StepsWindowAtTheEnd(benchmark::State& state)
{
    TPagrindineForm& window = replayingWindow(true);
    searchAgain(window);
    SearchStepsWindow& steps = *window.Steps().Window();
    const auto record = std::make_shared<SearchRecord>(RecordSearch(window.World(), {{5, 5}, {6, 6}, false, false}));
    const auto explanation = std::make_shared<const SearchExplanation>(*record);
    for (auto _ : state) {
        steps.ShowStep(explanation, 0);
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        steps.ShowStep(explanation, explanation->Length());
        QCoreApplication::processEvents();
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_StepsWindowAtTheEnd)->Unit(benchmark::kMicrosecond);

// One stroke of the map editor in its worst case: a press, then a single move from one corner of
// the picture to the other that paints every cell on the way (37 of them), then the release. The
// frame budget is 16.7 ms at 60 frames a second; the picture copy above is the floor.
void BM_DragAcrossThePicture(benchmark::State& state)
{
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.Editor().Steps().setUndoLimit(16); // the stack must not grow with the iterations
    for (auto _ : state) {
        // Each press toggles the corner cell back, so every stroke repaints the whole diagonal.
        window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 5, 5);
        window.EkranasImageMouseDrag(634, 474);
        window.EkranasImageMouseUp();
    }
    delete PagrindineForm;
    PagrindineForm = nullptr;
}
BENCHMARK(BM_DragAcrossThePicture)->Unit(benchmark::kMicrosecond);

// From starting a process to the first paint of its window: a bare Qt window (the floor), the
// program's, and the program's in German and in Lithuanian (its translation and Qt's loaded).
void BM_StartUp(benchmark::State& state)
{
    const char* mode = state.range(0) == 0 ? "bare" : "vantrell";
    const char* language = state.range(0) == 2 ? "de" : state.range(0) == 3 ? "lt" : nullptr;
    for (auto _ : state) {
        pid_t pid = 0;
        char* argv[] = {const_cast<char*>(WINDOW_PROBE), const_cast<char*>(mode), const_cast<char*>(language),
                        nullptr};
        if (posix_spawn(&pid, WINDOW_PROBE, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the window probe");
            return;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the window probe failed");
            return;
        }
    }
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->ArgName("bare_en_de_lt")->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    const MessageInterceptor quiet([](MessageKind, const QString&) {});
    // Offscreen, on a screen large enough for zoom 3.
    return RunBenchmarksWith<Application>(argc, argv, "offscreen:configfile=" BENCH_SCREEN);
}
