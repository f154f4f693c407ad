// A helper for the benchmarks: starts a window, waits for its first paint, and ends.
//   window_probe bare           a plain Qt main window with one picture widget (the floor)
//   window_probe vantrell [LANG]
//                               the program's own four forms, as the program starts them; in the
//                               language given (its translation and Qt's own installed first)
//   window_probe ticks SECONDS  the program's window running its animation at a 1 ms interval;
//                               prints ticks per second and the CPU time used
//   window_probe replay SECONDS [steps]
//                               the program's window replaying searches (View -> Show the search)
//                               at a 1 ms interval, one after another, with the steps window open
//                               when asked; prints replay steps per second and the CPU time used

#include "app/forms.h"
#include "platform/languages.h"
#include "app/pagrindine_forma.h"
#include "app/maze_files.h"
#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_steps.h"
#include "platform/tick_timer.h"
#include "scene/maze_pictures.h"
#include "support/window_items.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/picture_view.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QPaintEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// Ends the program at the first paint of the watched widget.
class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        return false;
    }
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void createForms()
{
    CreateForms();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    Application application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrell"));
    const MessageInterceptor quiet([](MessageKind, const QString&) {});
    QuitOnFirstPaint quitter;

    if (std::strcmp(argv[1], "bare") == 0) {
        QMainWindow window;
        auto* picture = new PictureView(&window);
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::white);
        picture->Assign(image);
        window.setCentralWidget(picture);
        window.resize(627, 440);
        picture->installEventFilter(&quitter);
        window.show();
        return QApplication::exec();
    }

    if (std::strcmp(argv[1], "vantrell") == 0 && argc >= 3)
        InstallTranslations(application, ChosenLocale(QString::fromLocal8Bit(argv[2])));
    createForms();
    if (std::strcmp(argv[1], "vantrell") == 0) {
        PagrindineForm->Pictures().Screen.installEventFilter(&quitter);
        PagrindineForm->show();
        const int code = QApplication::exec();
        delete PagrindineForm;
        return code;
    }

    if (std::strcmp(argv[1], "ticks") == 0 && argc >= 3) {
        const int seconds = std::atoi(argv[2]);
        TPagrindineForm& window = *PagrindineForm;
        window.show();
        // A long walk: from the top-left corner to the far corner of the search region.
        window.World().StartX = 0; window.World().StartY = 0;
        window.World().GoalX = 20; window.World().GoalY = 13;
        window.World().RunnerSpeed = 1;
        window.MenuVantrellClick();
        window.FindPath();
        long ticks = 0;
        QObject::connect(&window.Search().Timer(), &TickTimer::timeout, [&ticks] { ++ticks; });
        window.Search().Timer().setInterval(1);
        QElapsedTimer clock;
        const double cpuBefore = cpuSeconds();
        clock.start();
        window.Search().Timer().start();
        QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
        QApplication::exec();
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpuBefore;
        std::printf("ticks per second: %.0f\nCPU: %.0f%% of one core\nrunner arrived: %s\n",
                    static_cast<double>(ticks) / elapsed, 100.0 * cpu / elapsed,
                    window.World().RunnerArrived ? "yes" : "no");
        delete PagrindineForm;
        return 0;
    }
    if (std::strcmp(argv[1], "replay") == 0 && argc >= 3) {
        const int seconds = std::atoi(argv[2]);
        const bool stepsWindow = argc >= 4 && std::strcmp(argv[3], "steps") == 0;
        TPagrindineForm& window = *PagrindineForm;
        window.show();
        // The plain order wanders and backs out a lot; without loop elimination every tick of the
        // replay is a step (no ticks spent holding cut-out detours in view).
        window.World().UseApriori = false;
        window.World().UseLoopElimination = false;
        MenuItem(window, "MenuShowSearch")->setChecked(true);
        if (stepsWindow)
            window.Steps().Show(&window);
        const auto search = [&window] {
            window.MenuVantrellClick();
            window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 5 * 30 + 5, 5 * 30 + 5);
            window.EkranasImageMouseDown(Qt::LeftButton, Qt::NoModifier, 6 * 30 + 5, 6 * 30 + 5);
            window.Search().Timer().setInterval(1);
        };
        long steps = 0;
        // Counted before the tick runs: a tick with a replay under way takes one step.
        QObject::connect(&window.Search().Timer(), &TickTimer::timeout, [&] {
            if (window.Replay())
                ++steps;
            else
                QTimer::singleShot(0, &window, search); // the next search once this one has arrived
        });
        search();
        QElapsedTimer clock;
        const double cpuBefore = cpuSeconds();
        clock.start();
        QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
        QApplication::exec();
        const double elapsed = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        const double cpu = cpuSeconds() - cpuBefore;
        std::printf("replay steps per second: %.0f\nCPU: %.0f%% of one core\nsteps window: %s\n",
                    static_cast<double>(steps) / elapsed, 100.0 * cpu / elapsed, stepsWindow ? "open" : "closed");
        delete PagrindineForm;
        return 0;
    }
    return 2;
}
