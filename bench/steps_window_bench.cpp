// The cost of View -> Search steps: what the window adds to a step of the replay, beside the floor
// of every picture operation (one copy of the 640 x 480 picture), measured in the same run.

#include "app/pagrindine_forma.h"
#include "dialogs/search_steps_window.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "search/search_copy.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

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

// The window made, set to replay a thousand steps a second, a replayed search started on the plain
// order, which wanders and backs out a lot, and the steps window open when asked.
TPagrindineForm& replayingWindow(bool stepsWindow)
{
    Application::CreateForm(PagrindineForm);
    TPagrindineForm& window = *PagrindineForm;
    window.World.UseApriori = false;
    window.World.UseLoopElimination = false;
    window.MenuShowSearch->setChecked(true);
    window.Timer1->setInterval(1); // a thousand steps a second
    if (stepsWindow)
        window.MenuSearchStepsClick();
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
void BM_ReplayStep(benchmark::State& state)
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
BENCHMARK(BM_ReplayStep)->Arg(0)->Arg(1)->ArgName("steps_window");

// One update of the steps window while the replay runs freely: the explanation of the next step
// set into it, laid out and painted. At most four come a second, so at 1000 steps a second the
// cost of one is shared by 250 steps.
void BM_StepsWindowUpdate(benchmark::State& state)
{
    TPagrindineForm& window = replayingWindow(true);
    searchAgain(window);
    window.MenuSkipToEnd->trigger();
    SearchStepsWindow& steps = *window.SearchStepsView();
    const auto record = std::make_shared<SearchRecord>(RecordSearch(window.World, {{5, 5}, {6, 6}, false, false}));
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
    SearchStepsWindow& steps = *window.SearchStepsView();
    const auto record = std::make_shared<SearchRecord>(RecordSearch(window.World, {{5, 5}, {6, 6}, false, false}));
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    const MessageInterceptor quiet([](MessageKind, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
