// What the program remembers between starts, in a configuration folder of the test's own.

#include "support/forms_fixture.h"

#include "app/race_controller.h"
#include "app/remembered_settings.h"
#include "app/search_session.h"
#include "app/worksheet_printing.h"
#include "files/maze_text.h"
#include "dialogs/race_window.h"
#include "dialogs/search_steps_window.h"
#include "dialogs/search_report.h"

#include <QFile>
#include <QTimer>
#include <QPushButton>
#include <QPrinter>
#include <QPrintDialog>
#include <QLineEdit>
#include <QFileInfo>
#include <QDir>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class RememberedSettings : public FormsTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        // Every QSettings of the user's scope now lives in the test's folder.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
        FormsTest::SetUp();
    }

    // The program ends (its settings stored) and starts again (its settings restored).
    void restart()
    {
        StoreSettings(window(), *OpenSettings());
        FormsTest::TearDown();
        FormsTest::SetUp();
        RestoreSettings(window(), *OpenSettings());
    }

    QImage shownPicture()
    {
        EXPECT_TRUE(showWindow(Until::Exposed));
        return window().grab().toImage();
    }

    QString writeMaze(const char* name)
    {
        const QString path = files.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3,2,\r\n0,0,0,\r\n0,1,0,\r\n");
        return path;
    }

    QTemporaryDir config;
    QTemporaryDir files;
};

TEST_F(RememberedSettings, AFirstStartWithNothingRememberedIsTodaysWindowPixelForPixel)
{
    const QImage today = shownPicture();
    const QString title = window().windowTitle();
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    EXPECT_TRUE(OpenSettings()->allKeys().isEmpty()) << "restoring writes nothing";
    const QImage first = shownPicture();
    EXPECT_EQ(first, today);
    EXPECT_EQ(window().windowTitle(), title);
    EXPECT_TRUE(item("MenuMethodDepthFirst")->isChecked());
    EXPECT_FALSE(item("MenuShowSearch")->isChecked());
    EXPECT_FALSE(item("MenuShowCosts")->isChecked());
    EXPECT_TRUE(world().UseApriori && world().UseLoopElimination);
    EXPECT_EQ(world().WallTexture, 1);
    EXPECT_EQ(window().Search().Timer().interval(), 100);
    EXPECT_TRUE(window().Recent().Names().isEmpty());
    EXPECT_FALSE(window().Recent().Menu()->isEnabled());
}

TEST_F(RememberedSettings, TheSecondStartRemembersWhatTheFirstChose)
{
    item("MenuMethodAStar")->trigger();
    world().UseLoopElimination = false;
    window().TexturesChosen(3, 7);
    window().Search().Timer().setInterval(100 - 60);
    world().RunnerSpeed = 9;
    item("MenuPredictSearch")->trigger(); // with the search shown
    item("MenuOutlineCandidates")->setChecked(false);
    item("MenuShowShortestRoute")->setChecked(true);
    item("MenuShowCosts")->trigger();
    window().Worksheets().SetAnswerKey(false);
    const QString first = writeMaze("first.txt");
    const QString second = writeMaze("second.txt");
    window().FileOpen1Accept(first);
    window().FileOpen1Accept(second);
    const QImage textured = window().Pictures().Maze;

    restart();
    EXPECT_TRUE(item("MenuMethodAStar")->isChecked());
    EXPECT_EQ(window().Session().Method(), SearchMethod::AStar);
    EXPECT_TRUE(world().UseApriori);
    EXPECT_FALSE(world().UseLoopElimination);
    EXPECT_EQ(world().WallTexture, 3);
    EXPECT_EQ(world().PathwayTexture, 7);
    EXPECT_EQ(window().Search().Timer().interval(), 40);
    EXPECT_EQ(world().RunnerSpeed, 9);
    EXPECT_TRUE(item("MenuShowSearch")->isChecked());
    EXPECT_TRUE(item("MenuPredictSearch")->isChecked());
    EXPECT_TRUE(item("MenuOutlineCandidates")->isVisible()) << "the exercise's items come with it";
    EXPECT_FALSE(item("MenuOutlineCandidates")->isChecked());
    EXPECT_TRUE(item("MenuShowShortestRoute")->isChecked());
    EXPECT_TRUE(item("MenuShowCosts")->isChecked());
    EXPECT_TRUE(window().Replays().Costs()) << "and the replay writes them";
    EXPECT_FALSE(window().Worksheets().AnswerKey());
    EXPECT_EQ(window().Recent().Names(), (QStringList{second, first}));
    ASSERT_EQ(window().Recent().Menu()->actions().size(), 2);
    EXPECT_EQ(window().Recent().Menu()->actions().first()->text(), u"&1 second.txt"_s);
    EXPECT_EQ(window().Files().OpenDialog().Folder, files.path());
    // The maze itself is not remembered: the window starts with its empty maze, in the textures.
    EXPECT_EQ(world().GridWidth, 32);
    window().FileOpen1Accept(second);
    EXPECT_EQ(window().Pictures().Maze.pixel(5, 5), textured.pixel(5, 5));

    // A recent file opens as File -> Open opens it, and goes to the top of the list.
    window().Recent().Menu()->actions().at(1)->trigger();
    EXPECT_EQ(world().GridWidth, 3);
    EXPECT_EQ(window().Recent().Names().first(), first);
    // One gone since is said, and leaves the list.
    QFile::remove(second);
    errorMessages.clear();
    window().Recent().Menu()->actions().at(1)->trigger();
    EXPECT_EQ(errorMessages.size(), 1);
    EXPECT_EQ(window().Recent().Names(), QStringList{first});
}

// The race window stands where it stood at the next start, and is placed beside the main window
// when nothing is remembered.
TEST_F(RememberedSettings, TheRaceWindowStandsWhereItStood)
{
    ASSERT_TRUE(showWindow(Until::Exposed));
    window().Race().Show(&window());
    ASSERT_NE(window().Race().Window(), nullptr);
    const QPoint beside = window().Race().Window()->pos();
    // The race window is as large as the screen allows: a step towards the screen's corner keeps it
    // on the screen.
    const QPoint elsewhere(beside.x() > 0 ? beside.x() - 1 : 1, beside.y() > 0 ? beside.y() - 1 : 1);
    window().Race().Window()->move(elsewhere);
    QCoreApplication::processEvents();
    restart();
    ASSERT_TRUE(showWindow(Until::Exposed));
    window().Race().Show(&window());
    EXPECT_EQ(window().Race().Window()->pos(), elsewhere);
    EXPECT_TRUE(OpenSettings()->contains("window/race_position"));
}

TEST_F(RememberedSettings, TheWindowsStandWhereTheyStoodAndComeBackOntoTheScreen)
{
    // A first start: the main window centred, the report and the steps window beside it.
    ASSERT_TRUE(showWindow(Until::Exposed));
    const QPoint centred = window().pos();
    window().Session().ShowReport(&window());
    window().Steps().Show(&window());
    ASSERT_NE(window().Session().Report(), nullptr);
    ASSERT_NE(window().Steps().Window(), nullptr);
    const QPoint reportBeside = window().Session().Report()->pos();
    const QPoint stepsBeside = window().Steps().Window()->pos();
    const QPoint mainAfterReport = window().pos(); // the report may move it over to make room

    // Moved elsewhere, each stands there at the next start.
    const QPoint elsewhere = centred + QPoint(-37, 21);
    const QPoint reportElsewhere(11, 13);
    const QPoint stepsElsewhere(23, 31);
    window().move(elsewhere);
    window().Session().Report()->move(reportElsewhere);
    window().Steps().Window()->move(stepsElsewhere);
    QCoreApplication::processEvents();
    ASSERT_EQ(window().pos(), elsewhere);
    restart();
    ASSERT_TRUE(showWindow(Until::Exposed));
    EXPECT_EQ(window().pos(), elsewhere);
    window().Session().ShowReport(&window());
    window().Steps().Show(&window());
    EXPECT_EQ(window().Session().Report()->pos(), reportElsewhere);
    EXPECT_EQ(window().Steps().Window()->pos(), stepsElsewhere);
    EXPECT_EQ(window().pos(), elsewhere) << "a remembered report moves the main window nowhere";
    // Closed and shown again in the same run, the report is placed beside the window as ever.
    window().Session().Report()->close();
    window().Session().ShowReport(&window());
    EXPECT_NE(window().Session().Report()->pos(), reportElsewhere);

    // A screen gone since: each comes back onto the screen, as near as it was as keeps it whole.
    const QRect screen = window().screen()->availableGeometry();
    OpenSettings()->setValue("window/position", QPoint(-5000, 40));
    OpenSettings()->setValue("window/report_position", QPoint(screen.right() + 3000, screen.top() + 7));
    OpenSettings()->setValue("window/steps_position", QPoint(screen.left() + 9, screen.bottom() + 3000));
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    ASSERT_TRUE(showWindow(Until::Exposed));
    EXPECT_EQ(window().pos(), QPoint(screen.left(), 40));
    window().Session().ShowReport(&window());
    window().Steps().Show(&window());
    const QRect report = window().Session().Report()->frameGeometry();
    const QRect steps = window().Steps().Window()->frameGeometry();
    EXPECT_EQ(report.topLeft(), QPoint(screen.right() + 1 - report.width(), screen.top() + 7));
    EXPECT_EQ(steps.topLeft(), QPoint(screen.left() + 9, screen.bottom() + 1 - steps.height()));

    // With nothing remembered, all is placed as on a first start.
    OpenSettings()->clear();
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    ASSERT_TRUE(showWindow(Until::Exposed));
    EXPECT_EQ(window().pos(), centred);
    window().Session().ShowReport(&window());
    window().Steps().Show(&window());
    EXPECT_EQ(window().Session().Report()->pos(), reportBeside);
    EXPECT_EQ(window().Steps().Window()->pos(), stepsBeside);
    EXPECT_EQ(window().pos(), mainAfterReport);
}

// What the print dialog shows when it opens: its printer's paper and its "Print to File" name.
struct PrintDialogSeen {
    bool Seen = false;
    QPageSize::PageSizeId Size = QPageSize::Custom;
    QPageLayout::Orientation Orientation = QPageLayout::Portrait;
    QString FileName;
};

// Opens File -> Print worksheet… and notes what the dialog shows; prints into `printInto` when
// given (through "Print to File (PDF)"), else cancels.
PrintDialogSeen openPrintDialog(TPagrindineForm& window, const QString& printInto = {})
{
    PrintDialogSeen seen;
    QObject scope; // the answer goes with the call
    QTimer::singleShot(0, &scope, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (fileName == nullptr || printers == nullptr || buttons == nullptr) {
            dialog->reject();
            return;
        }
        seen.Seen = true;
        seen.Size = dialog->printer()->pageLayout().pageSize().id();
        seen.Orientation = dialog->printer()->pageLayout().orientation();
        seen.FileName = fileName->text();
        if (printInto.isEmpty()) {
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
        fileName->setText(printInto);
        buttons->button(QDialogButtonBox::Ok)->click();
        if (dialog->isVisible())
            dialog->reject();
    });
    MenuItem(window, "MenuPrintWorksheet")->trigger();
    return seen;
}

TEST_F(RememberedSettings, ThePrintDialogOpensWithThePaperAndFolderUsedLast)
{
    // A first start: the dialog's own defaults, as a print dialog of its own shows them.
    QPrinter fresh(QPrinter::HighResolution);
    fresh.setDocName(WorksheetPrinting::tr("Vantrell worksheet"));
    QString freshName;
    {
        QPrintDialog plain(&fresh);
        auto* field = plain.findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(field, nullptr);
        freshName = field->text();
    }
    RestoreSettings(window(), *OpenSettings());
    const PrintDialogSeen first = openPrintDialog(window());
    ASSERT_TRUE(first.Seen);
    EXPECT_EQ(first.Size, fresh.pageLayout().pageSize().id());
    EXPECT_EQ(first.Orientation, fresh.pageLayout().orientation());
    EXPECT_EQ(first.FileName, freshName);
    StoreSettings(window(), *OpenSettings());
    EXPECT_FALSE(OpenSettings()->contains("print/paper_size")) << "a cancelled dialog chose nothing";
    EXPECT_FALSE(OpenSettings()->contains("print/file_folder"));

    // Printed into a folder on A5 across: the next start's dialog opens so.
    const QString sheets = files.filePath(QStringLiteral("sheets"));
    ASSERT_TRUE(QDir().mkpath(sheets));
    window().Worksheets().SetPaper({QPageSize(QPageSize::A5), QPageLayout::Landscape, QString()});
    const PrintDialogSeen chosen = openPrintDialog(window(), QDir(sheets).filePath(u"week3.pdf"_s));
    ASSERT_TRUE(chosen.Seen);
    EXPECT_EQ(chosen.Size, QPageSize::A5);
    EXPECT_EQ(chosen.Orientation, QPageLayout::Landscape);
    ASSERT_TRUE(QFileInfo::exists(QDir(sheets).filePath(u"week3.pdf"_s)));
    restart();
    const WorksheetPrinting::PaperChoice& paper = window().Worksheets().Paper();
    ASSERT_TRUE(paper.Size && paper.Orientation);
    EXPECT_EQ(paper.Size->id(), QPageSize::A5);
    EXPECT_EQ(*paper.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(paper.FileFolder, QFileInfo(sheets).absoluteFilePath());
    const PrintDialogSeen again = openPrintDialog(window());
    ASSERT_TRUE(again.Seen);
    EXPECT_EQ(again.Size, QPageSize::A5);
    EXPECT_EQ(again.Orientation, QPageLayout::Landscape);
    EXPECT_EQ(QFileInfo(again.FileName).absolutePath(), QFileInfo(sheets).absoluteFilePath());
    EXPECT_EQ(QFileInfo(again.FileName).fileName(), QFileInfo(freshName).fileName()) << "the dialog's own name";

    // A folder gone since: the dialog's own name; a paper size out of reason: the dialog's own.
    ASSERT_TRUE(QDir(sheets).removeRecursively());
    OpenSettings()->setValue("print/paper_size", QSizeF(1, 1));
    OpenSettings()->setValue(u"print/orientation"_s, u"sideways"_s);
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    const PrintDialogSeen gone = openPrintDialog(window());
    ASSERT_TRUE(gone.Seen);
    EXPECT_EQ(gone.FileName, freshName);
    EXPECT_EQ(gone.Size, fresh.pageLayout().pageSize().id());
    EXPECT_EQ(gone.Orientation, fresh.pageLayout().orientation());
}

TEST_F(RememberedSettings, AtMostEightRecentFilesNewestFirst)
{
    QStringList opened;
    for (int i = 0; i < 10; ++i) {
        const QString name = writeMaze(qPrintable(QStringLiteral("maze%1.txt").arg(i)));
        window().FileOpen1Accept(name);
        opened.prepend(name);
    }
    window().FileOpen1Accept(opened.at(3)); // again: to the top, not twice
    QStringList expected = opened.mid(0, 8);
    expected.move(3, 0);
    EXPECT_EQ(window().Recent().Names(), expected);
    restart();
    EXPECT_EQ(window().Recent().Names(), expected);
}

TEST_F(RememberedSettings, ValuesOutOfRangeAreIgnoredAndAResetForgetsEverything)
{
    {
        const auto settings = OpenSettings();
        settings->setValue(u"search/method"_s, u"dijkstra"_s);
        settings->setValue("textures/wall", 42);
        settings->setValue(u"textures/pathway"_s, u"x"_s);
        settings->setValue("speed/runner", 0);
        settings->setValue(u"view/show_search"_s, u"perhaps"_s);
    }
    RestoreSettings(window(), *OpenSettings());
    EXPECT_TRUE(item("MenuMethodDepthFirst")->isChecked());
    EXPECT_EQ(world().WallTexture, 1);
    EXPECT_EQ(world().PathwayTexture, 1);
    EXPECT_EQ(world().RunnerSpeed, 4);
    EXPECT_FALSE(item("MenuShowSearch")->isChecked());

    item("MenuMethodGreedy")->trigger();
    StoreSettings(window(), *OpenSettings());
    OpenSettings()->clear(); // what --reset does
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    EXPECT_TRUE(item("MenuMethodDepthFirst")->isChecked());
}

} // namespace
