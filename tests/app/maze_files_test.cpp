// Opening and saving maze files through the main window's handlers.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QDir>
#include <QFile>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString Corrupted =
    QStringLiteral("Error: maze file is corrupted. Number of the rows does not match Y size of the maze.");

class MazeFiles : public FormsTest {
protected:
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the open handler the way the program does, inside an event, so that a failure goes to
    // the application's error box.
    void openThroughTheEventLoop(const QString& path)
    {
        QMetaObject::invokeMethod(&window(), [this, path] { window().FileOpen1Accept(path); },
                                  Qt::QueuedConnection);
        QCoreApplication::processEvents();
    }

    // A maze in use with a wall, in the middle of an animation.
    void startAnimation()
    {
        world().MazeGrid[7][7] = 1;
        window().RedrawMaze();
        window().MenuVantrell->trigger();
        QTest::mousePress(window().EkranasImage, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mousePress(window().EkranasImage, Qt::LeftButton, {}, QPoint(95, 15));
        messages.clear();
        ASSERT_TRUE(window().Timer1->isActive());
    }

    void expectTheOldMazeStillInUse()
    {
        EXPECT_EQ(world().GridWidth, 32);
        EXPECT_EQ(world().GridHeight, 32);
        EXPECT_EQ(world().MazeGrid[7][7], 1);
        EXPECT_TRUE(CellShows(window().MazeBitmap, 7, 7, QStringLiteral("ID_SIENA_001")));
        EXPECT_EQ(world().InteractionMode, 0);
    }

    QTemporaryDir tempDir;
    QDir folder{tempDir.path()};
};

TEST_F(MazeFiles, AGoodFileReplacesTheMazeAndEntersTheSearchMode)
{
    startAnimation();
    window().FileOpen1Accept(write(QStringLiteral("plan.txt"), "3,2,\r\n0,1,0,\r\n1,0,0,\r\n"));

    EXPECT_EQ(world().GridWidth, 3);
    EXPECT_EQ(world().GridHeight, 2);
    EXPECT_EQ(world().MazeGrid[1][0], 1);
    EXPECT_EQ(world().MazeGrid[0][1], 1);
    EXPECT_EQ(world().MazeGrid[2][1], 0);
    const QImage& picture = window().EkranasImage->Picture();
    EXPECT_TRUE(CellShows(picture, 1, 0, QStringLiteral("ID_SIENA_001")));
    EXPECT_TRUE(CellShows(picture, 2, 1, QStringLiteral("ID_TAKAS_001")));
    EXPECT_TRUE(IsAllWhite(picture, QRect(90, 0, 550, 480)));
    EXPECT_EQ(world().InteractionMode, -1);
    EXPECT_TRUE(window().MenuVantrell->isChecked());
    EXPECT_FALSE(window().menuZemelapioRedaktorius->isChecked());
    EXPECT_FALSE(window().Timer1->isActive());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Please choose the starting position.")});
}

TEST_F(MazeFiles, BadRowsAreReportedOnceEachAndTheFileIsTaken)
{
    window().FileOpen1Accept(write(QStringLiteral("rows.txt"), "4,3,\n1,1,1,1,\n0,1,x,0,\n1,0,1\n"));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Error reading MAZE file."),
                                     QStringLiteral("Error reading MAZE file."),
                                     QStringLiteral("Please choose the starting position.")}));
    EXPECT_EQ(world().GridWidth, 4);
    EXPECT_EQ(world().MazeGrid[1][1], 1);
    EXPECT_EQ(world().MazeGrid[2][1], 0);
    EXPECT_EQ(world().MazeGrid[0][2], 1);
    EXPECT_EQ(world().MazeGrid[2][2], 0) << "the value without its comma is no value";
}

TEST_F(MazeFiles, AMissingFileChangesNothingAndTheAnimationGoesOn)
{
    startAnimation();
    window().FileOpen1Accept(folder.filePath(QStringLiteral("missing.txt")));
    EXPECT_TRUE(window().Timer1->isActive());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(errorMessages.isEmpty());
    expectTheOldMazeStillInUse();
}

// Files the program refuses: the maze, the picture and the mode stay; the animation stops.
TEST_F(MazeFiles, ARefusedFileLeavesEverythingButStopsTheAnimation)
{
    struct Case { const char* name; QByteArray bytes; bool errorBox; };
    const Case cases[] = {
        {"extra empty line", "2,1,\r\n0,0,\r\n\r\n", false},
        {"too few rows", "2,3,\r\n0,0,\r\n", false},
        {"negative width", "-2,1,\r\n0,0,\r\n", false},
        {"empty file", "", true},
        {"no comma after the height", "2,1\r\n0,0,\r\n", true},
        {"width not a number", "two,1,\r\n0,0,\r\n", true},
        {"absurd width", "2000000000,1,\r\n0,\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAnimation();
        const QImage picture = window().MazeBitmap.copy();
        errorMessages.clear();
        openThroughTheEventLoop(write(QStringLiteral("bad.txt"), c.bytes));
        EXPECT_FALSE(window().Timer1->isActive());
        EXPECT_EQ(window().MazeBitmap, picture);
        expectTheOldMazeStillInUse();
        if (c.errorBox) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(errorMessages.size(), 1);
        } else {
            EXPECT_EQ(messages, QStringList{Corrupted});
            EXPECT_TRUE(errorMessages.isEmpty());
        }
        window().MenuNaujas->trigger();
    }
}

TEST_F(MazeFiles, SavingWritesTheMazeAsTxtWithCrLfLines)
{
    ASSERT_TRUE(ReallocateGrids(world(), 3, 2));
    world().MazeGrid[0][0] = -5;
    world().MazeGrid[2][1] = 1;
    for (const QString& name : {QStringLiteral("plan.dat"), QStringLiteral("plan")}) {
        QFile::remove(folder.filePath(QStringLiteral("plan.txt")));
        window().FileSaveAs1Accept(folder.filePath(name));
        EXPECT_EQ(read(folder.filePath(QStringLiteral("plan.txt"))), "3,2,\r\n-5,0,0,\r\n0,0,1,\r\n") << name.toStdString();
        EXPECT_EQ(QString::fromStdString(world().SaveFileName), folder.filePath(QStringLiteral("plan.txt")));
    }
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("plan.dat"))));
    EXPECT_EQ(world().InteractionMode, 1);

    // And it reads back as the same maze.
    window().FileOpen1Accept(folder.filePath(QStringLiteral("plan.txt")));
    EXPECT_EQ(world().MazeGrid[0][0], -5);
    EXPECT_EQ(world().MazeGrid[2][1], 1);
}

TEST_F(MazeFiles, AFailedSaveKeepsTheEarlierFileAndShowsTheErrorBox)
{
    const QString target = write(QStringLiteral("keep.txt"), "1,1,\r\n1,\r\n");

    // No such folder.
    QMetaObject::invokeMethod(&window(), [this] {
        window().FileSaveAs1Accept(folder.filePath(QStringLiteral("no/such/folder/plan.txt")));
    }, Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_EQ(errorMessages.size(), 1);

    // A full disk: the file size limit stops the write part way.
    ASSERT_TRUE(ReallocateGrids(world(), 400, 400));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    QMetaObject::invokeMethod(&window(), [this, target] { window().FileSaveAs1Accept(target); },
                              Qt::QueuedConnection);
    QCoreApplication::processEvents();
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_EQ(errorMessages.size(), 2);
    EXPECT_EQ(read(target), "1,1,\r\n1,\r\n") << "the earlier file is untouched";
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")}) << "no stray temporary file";
}

} // namespace
