// The main window right after start-up, and how it composes the maze picture.

#include "app/command_line.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeySequence>
#include <QMenuBar>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <functional>
#include <stdexcept>

namespace {

using StartUp = FormsTest;

TEST_F(StartUp, OpensInMapEditingWithAnEmptyGrassMaze)
{
    // Shown as "Vantrell ", and as "Vantrell *" once the maze has changed since it was saved.
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Vantrell [*]"));
    EXPECT_FALSE(window().isWindowModified());
    window().show();
    EXPECT_EQ(window().Pictures().Screen.size(), QSize(627, 416));
    EXPECT_TRUE(item("menuZemelapioRedaktorius")->isChecked());
    EXPECT_FALSE(item("MenuVantrell")->isChecked());
    EXPECT_EQ(window().Pictures().Screen.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_EQ(window().Search().Timer().interval(), 100);
    // Ctrl+O is File -> Open's, which runs FileOpen1's dialog; one action to the key.
    EXPECT_EQ(item("MenuAtidaryti")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_TRUE(item("FileOpen1")->shortcut().isEmpty());
    const QStringList filters{QStringLiteral("Maze TXT Files (*.txt)"), QStringLiteral("Maze TXT Files (*.txt)")};
    // Open also offers lessons, after the maze files' own two filters.
    EXPECT_EQ(window().Files().OpenDialog().Filters, filters + QStringList{QStringLiteral("Vantrell lessons (*.vlesson)")});
    EXPECT_EQ(window().Files().SaveDialog().Filters, filters);
    EXPECT_EQ(window().Files().SaveDialog().DefaultExtension, QStringLiteral("txt"));
    EXPECT_FALSE(window().windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window().windowFlags() & Qt::WindowMinimizeButtonHint);

    EXPECT_EQ(world().InteractionMode, 1);
    EXPECT_EQ(world().GridWidth, 32);
    EXPECT_EQ(world().GridHeight, 32);
    EXPECT_EQ(world().MaxCellX, 20);
    EXPECT_EQ(world().MaxCellY, 13);
    EXPECT_EQ(world().GoalPixelX, 60);
    EXPECT_EQ(world().GoalPixelY, 60);

    // The whole 640 x 480 picture is grass: 22 columns (the last cut to 10 pixels) and 16 rows.
    const QImage& picture = window().Pictures().Screen.Picture();
    ASSERT_EQ(picture.size(), QSize(640, 480));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 22; ++x)
            ASSERT_TRUE(CellShows(picture, x, y, QStringLiteral("ID_TAKAS_001"))) << x << "," << y;
    EXPECT_EQ(window().Pictures().Runner->Count(), 4);
    EXPECT_EQ(window().Pictures().Spinner->Count(), 9);
    EXPECT_EQ(window().Pictures().Carrot->Count(), 7);
}

// What File > Open says on being handed the name, or nothing when it opens it quietly.
QString openSays(TPagrindineForm& window, const QString& name)
{
    // Only a runtime_error becomes text. Any other exception leaves the helper and fails the
    // calling test.
    try {
        window.FileOpen1Accept(name);
    } catch (const std::runtime_error& error) {
        return QString::fromStdString(error.what());
    }
    return {};
}

// A maze named on the command line that cannot be opened: the error box File > Open shows for
// such a file, once, and then the program as it starts, with the empty maze in the map editor.
TEST_F(StartUp, AMazeOnTheCommandLineThatCannotBeOpenedShowsOpensErrorBox)
{
    const QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    const QString native = QDir::toNativeSeparators(missing);

    struct Case { const char* name; QString path; QString box; };
    const Case cases[] = {
        {"a missing file", missing, QStringLiteral("Cannot open file \"%1\": No such file or directory").arg(native)},
        {"a folder", folder.path(), QStringLiteral("Cannot read file \"%1\": it is not a regular file.")
                                        .arg(QDir::toNativeSeparators(folder.path()))},
        {"a pipe", fifo, openSays(window(), fifo)},
    };
    ASSERT_EQ(cases[2].box, QStringLiteral("Cannot read file \"%1\": it is not a regular file.")
                                .arg(QDir::toNativeSeparators(fifo)));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errorMessages.clear();
        OpenMazeFromCommandLine(window(), c.path);
        EXPECT_EQ(errorMessages, QStringList{c.box});
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(world().GridWidth, 32);
        EXPECT_EQ(world().GridHeight, 32);
        EXPECT_EQ(world().InteractionMode, InteractionModes::Editing);
        EXPECT_TRUE(item("menuZemelapioRedaktorius")->isChecked());
    }

    // A file that cannot be read (as root every file can).
    const QString locked = folder.filePath(QStringLiteral("locked.txt"));
    QFile(locked).open(QIODevice::WriteOnly);
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (QFile probe(locked); !probe.open(QIODevice::ReadOnly)) {
        errorMessages.clear();
        OpenMazeFromCommandLine(window(), locked);
        EXPECT_EQ(errorMessages, QStringList{openSays(window(), locked)});
        EXPECT_EQ(errorMessages, QStringList{QStringLiteral("Cannot open file \"%1\": Permission denied")
                                                 .arg(QDir::toNativeSeparators(locked))});
    }

    // A good file still opens as Open opens it: the search begins, with no box.
    const QString maze = folder.filePath(QStringLiteral("maze.txt"));
    {
        QFile file(maze);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("3,2,\r\n0,1,0,\r\n0,0,0,\r\n");
    }
    errorMessages.clear();
    OpenMazeFromCommandLine(window(), maze);
    EXPECT_TRUE(errorMessages.isEmpty());
    EXPECT_EQ(world().GridWidth, 3);
    EXPECT_EQ(world().MazeGrid[1][0], 1);
    EXPECT_EQ(messages, QStringList{StartPrompt});
}

// Records what the static pointer held when FormCreate ran. seenInCreate stays null both when the
// handler never ran and when it ran before the pointer was set, so one comparison catches either.
struct Probe {
    void FormCreate() { seenInCreate = self; }
    Probe* seenInCreate = nullptr;
    static inline Probe* self = nullptr;
};

TEST(CreateForm, TheGlobalPointerIsSetBeforeTheCreationHandlerRuns)
{
    Application::CreateForm(Probe::self);
    ASSERT_NE(Probe::self, nullptr);
    EXPECT_EQ(Probe::self->seenInCreate, Probe::self);
    // CreateForm leaves the object to the holder of the pointer, so the test frees it.
    delete Probe::self;
}

using Composition = FormsTest;

TEST_F(Composition, ASmallGridCoversOnlyItsOwnCellsAndTheRestStaysWhite)
{
    ASSERT_TRUE(ReallocateGrids(world(), 5, 3));
    world().MazeGrid[4][2] = 1;
    window().RedrawMaze();
    const QImage& picture = window().Pictures().Screen.Picture();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_TRUE(CellShows(picture, x, y,
                                  x == 4 && y == 2 ? QStringLiteral("ID_SIENA_001")
                                                   : QStringLiteral("ID_TAKAS_001")));
    EXPECT_TRUE(IsAllWhite(picture, QRect(150, 0, 490, 480)));
    EXPECT_TRUE(IsAllWhite(picture, QRect(0, 90, 150, 390)));
}

TEST_F(Composition, ALargeGridShowsTheCellsThatFitAndOddCodesAsPathway)
{
    ASSERT_TRUE(ReallocateGrids(world(), 40, 40));
    world().MazeGrid[0][0] = 2;
    world().MazeGrid[1][0] = -1;
    world().MazeGrid[2][0] = 1;
    world().MazeGrid[21][15] = 1;
    world().MazeGrid[39][39] = 1;
    window().RedrawMaze();
    const QImage& picture = window().Pictures().Screen.Picture();
    ASSERT_EQ(picture.size(), QSize(640, 480));
    EXPECT_TRUE(CellShows(picture, 0, 0, QStringLiteral("ID_TAKAS_001")));
    EXPECT_TRUE(CellShows(picture, 1, 0, QStringLiteral("ID_TAKAS_001")));
    EXPECT_TRUE(CellShows(picture, 2, 0, QStringLiteral("ID_SIENA_001")));
    EXPECT_TRUE(CellShows(picture, 21, 15, QStringLiteral("ID_SIENA_001"))) << "the part that fits";
}

TEST_F(Composition, TextureNumbersOutsideOneToNineMeanTextureOne)
{
    world().MazeGrid[3][3] = 1;
    for (const int number : {0, -1, 10}) {
        world().WallTexture = number;
        world().PathwayTexture = number;
        window().LoadTextures();
        window().RedrawMaze();
        const QImage& picture = window().Pictures().Screen.Picture();
        EXPECT_TRUE(CellShows(picture, 3, 3, QStringLiteral("ID_SIENA_001"))) << number;
        EXPECT_TRUE(CellShows(picture, 4, 3, QStringLiteral("ID_TAKAS_001"))) << number;
        EXPECT_EQ(world().WallTexture, number) << "the number itself stays";
    }
}

TEST_F(Composition, AnotherWallTextureChangesOnlyTheWallCells)
{
    for (int x = 0; x < 32; x += 3)
        world().MazeGrid[x][x % 16] = 1;
    window().RedrawMaze();
    const QImage before = window().Pictures().Screen.Picture().copy();

    world().WallTexture = 3;
    window().LoadTextures();
    window().RedrawMaze();
    const QImage& after = window().Pictures().Screen.Picture();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 22; ++x) {
            const bool wall = world().MazeGrid[x][y] == 1;
            if (wall) {
                EXPECT_TRUE(CellShows(after, x, y, QStringLiteral("ID_SIENA_003"))) << x << "," << y;
            } else {
                EXPECT_TRUE(ShowsImageAt(after, before.copy(x * 30, y * 30, 30, 30), QPoint(x * 30, y * 30)))
                    << x << "," << y;
            }
        }
}

// The standard keys show in the menus and act from the window; every item has its underlined
// letter, none twice in one menu.
TEST_F(StartUp, TheMenusShowTheirKeysAndMnemonics)
{
    EXPECT_EQ(item("MenuAtidaryti")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    EXPECT_EQ(item("MenuIssaugoti")->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
    EXPECT_EQ(item("MenuIseiti")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));

    for (QAction* menu : window().menuBar()->actions()) {
        SCOPED_TRACE(menu->text().toStdString());
        QSet<int> letters;
        for (QAction* item : menu->menu()->actions()) {
            if (item->isSeparator())
                continue;
            const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
            ASSERT_FALSE(mnemonic.isEmpty()) << item->text().toStdString();
            const int letter = mnemonic[0].key();
            EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
            letters.insert(letter);
        }
    }

    // Each key reaches its action from the window, Ctrl+O and Ctrl+S the file dialogs. (A fresh
    // window for each: after a modal dialog the offscreen window is not made active again.)
    const auto dialogTitleAfter = [this](const std::function<void()>& act) {
        TearDown();
        SetUp();
        EXPECT_TRUE(showWindow());
        QString title;
        QTimer::singleShot(0, &testScope, [&title] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                static_cast<QDialog*>(dialog)->reject();
            }
        });
        act();
        return title;
    };
    EXPECT_FALSE(dialogTitleAfter([this] { QTest::keyClick(&window(), Qt::Key_O, Qt::ControlModifier); }).isEmpty());
    EXPECT_FALSE(dialogTitleAfter([this] { QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier); }).isEmpty());
    EXPECT_EQ(dialogTitleAfter([this] { item("MenuExportPicture")->trigger(); }), QStringLiteral("Export picture"));

    TearDown();
    SetUp();
    ASSERT_TRUE(showWindow());
    QTest::keyClick(&window(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window().isVisible()) << "Ctrl+Q closes the window";
}

} // namespace
