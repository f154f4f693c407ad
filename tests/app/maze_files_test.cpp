// Opening and saving maze files through the main window's handlers.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include "files/maze_text.h"
#include "platform/overwrite_question.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMetaObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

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
        item("MenuVantrell")->trigger();
        press(QPoint(15, 15));
        press(QPoint(95, 15));
        messages.clear();
        ASSERT_TRUE(window().Search().Timer().isActive());
    }

    void expectTheOldMazeStillInUse()
    {
        EXPECT_EQ(world().GridWidth, 32);
        EXPECT_EQ(world().GridHeight, 32);
        EXPECT_EQ(world().MazeGrid[7][7], 1);
        EXPECT_TRUE(CellShows(window().Pictures().Maze, 7, 7, QStringLiteral("ID_SIENA_001")));
        EXPECT_EQ(world().InteractionMode, 0);
    }

    // Answers the next file dialog the program shows by typing the name and accepting it, as a
    // user would. Any other modal window (a question the dialog itself asks) is closed and noted.
    void acceptNextFileDialog(const QString& typed)
    {
        QTimer::singleShot(0, &testScope, [this, typed] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
                dialog->setDirectory(folder);
                dialog->selectFile(typed);
                // A dialog that asks its own question shows it inside accept(); this closes it.
                QTimer::singleShot(0, &testScope, [this] {
                    if (QWidget* question = QApplication::activeModalWidget();
                        question != nullptr && qobject_cast<QFileDialog*>(question) == nullptr) {
                        dialogQuestions.append(question->windowTitle());
                        question->close();
                        // The dialog stays open after its question is declined; cancel it.
                        QTimer::singleShot(0, &testScope, [] {
                            if (auto* still = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                                still->reject();
                        });
                    }
                });
                static_cast<QDialog*>(dialog)->accept(); // what its Save or Open button does
            } else if (modal != nullptr) {
                modal->close();
            }
        });
    }

    QTemporaryDir tempDir;
    QDir folder{tempDir.path()};
    QStringList dialogQuestions; // questions the file dialog asked on its own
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
    const QImage& picture = window().Pictures().Screen.Picture();
    EXPECT_TRUE(CellShows(picture, 1, 0, QStringLiteral("ID_SIENA_001")));
    EXPECT_TRUE(CellShows(picture, 2, 1, QStringLiteral("ID_TAKAS_001")));
    EXPECT_TRUE(IsAllWhite(picture, QRect(90, 0, 550, 480)));
    EXPECT_EQ(world().InteractionMode, -1);
    EXPECT_TRUE(item("MenuVantrell")->isChecked());
    EXPECT_FALSE(item("menuZemelapioRedaktorius")->isChecked());
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_EQ(messages, QStringList{QStringLiteral("Please choose the starting position.")});
}

TEST_F(MazeFiles, BadRowsAreReportedInOneBoxAndTheFileIsTaken)
{
    window().FileOpen1Accept(write(QStringLiteral("rows.txt"), "4,3,\n1,1,1,1,\n0,1,x,0,\n1,0,1\n"));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Error reading MAZE file.\n"
                                                    "2 rows could not be read whole: lines 3 and 4."),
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
    EXPECT_TRUE(window().Search().Timer().isActive());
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
        const QImage picture = window().Pictures().Maze.copy();
        errorMessages.clear();
        openThroughTheEventLoop(write(QStringLiteral("bad.txt"), c.bytes));
        EXPECT_FALSE(window().Search().Timer().isActive());
        EXPECT_EQ(window().Pictures().Maze, picture);
        expectTheOldMazeStillInUse();
        if (c.errorBox) {
            EXPECT_TRUE(messages.isEmpty());
            EXPECT_EQ(errorMessages.size(), 1);
        } else {
            EXPECT_EQ(messages, QStringList{Corrupted});
            EXPECT_TRUE(errorMessages.isEmpty());
        }
        item("MenuNaujas")->trigger();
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

// The save dialog's name may differ from the file written (plan.dat is written as plan.txt): the
// question is about the file written, asked exactly when it exists, and No writes nothing.
TEST_F(MazeFiles, SavingAsksAboutTheFileReallyWritten)
{
    struct Case {
        const char* name;
        QStringList existing; // files there before the save
        QString typed;
        bool answer;
        QStringList asked;  // names asked about
        QByteArray planTxt; // what plan.txt holds afterwards
    };
    const QByteArray old = "1,1,\r\n1,\r\n";
    const QByteArray saved = "2,1,\r\n0,1,\r\n";
    const QString planTxt = QStringLiteral("plan.txt");
    const Case cases[] = {
        {"plan.txt exists, typed plan.dat, Yes", {planTxt}, QStringLiteral("plan.dat"), true, {planTxt}, saved},
        {"plan.txt exists, typed plan.dat, No", {planTxt}, QStringLiteral("plan.dat"), false, {planTxt}, old},
        {"plan.txt exists, typed plan.txt, No", {planTxt}, planTxt, false, {planTxt}, old},
        {"only plan.dat exists", {QStringLiteral("plan.dat")}, QStringLiteral("plan.dat"), false, {}, saved},
        {"neither exists", {}, QStringLiteral("plan.dat"), false, {}, saved},
    };
    ASSERT_TRUE(ReallocateGrids(world(), 2, 1));
    world().MazeGrid[1][0] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : folder.entryList(QDir::Files))
            folder.remove(name);
        for (const QString& name : c.existing)
            write(name, old);
        QStringList asked;
        OverwriteQuestionOverride answerer([&](const QString& fileName) {
            asked.append(QFileInfo(fileName).fileName());
            return c.answer;
        });
        dialogQuestions.clear();

        acceptNextFileDialog(c.typed);
        item("MenuIssaugoti")->trigger();

        EXPECT_EQ(asked, c.asked);
        EXPECT_TRUE(dialogQuestions.isEmpty()) << "the dialog asked about the name typed";
        EXPECT_EQ(read(folder.filePath(planTxt)), c.planTxt);
        if (c.existing.contains(QStringLiteral("plan.dat"))) {
            EXPECT_EQ(read(folder.filePath(QStringLiteral("plan.dat"))), old) << "plan.dat is never written";
        }
        EXPECT_TRUE(errorMessages.isEmpty());
    }
}

// Files that once froze the program or asked for a click per row. Each gives one short message at
// once; the refused ones leave the maze in use as it was.
TEST_F(MazeFiles, HostileFilesGiveOneShortMessage)
{
    const QString fifo = folder.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray manyBadRows = "2,100000,\r\n";
    for (int y = 0; y < 100000; ++y)
        manyBadRows += "0,0\r\n";

    // Larger than any maze could fill, yet taking no disk: a file with a hole.
    const QString huge = write(QStringLiteral("huge.txt"), "2,1,\r\n0,0,\r\n");
    ASSERT_TRUE(QFile(huge).resize(MaxMazeFileBytes + 1));

    struct Case { const char* name; QString path; QString errorStart; };
    const Case cases[] = {
        {"a million-digit header", write(QStringLiteral("digits.txt"), QByteArray(1000000, '9') + ",1,\r\n0,\r\n"),
         QStringLiteral("'9999999999")},
        {"UTF-16", write(QStringLiteral("wide.txt"), QByteArray("\xFF\xFE" "2\0,\0" "1\0,\0", 10)),
         QStringLiteral("The maze file is UTF-16 text.")},
        {"a NUL in the header", write(QStringLiteral("nul.txt"), QByteArray("2\0" "1,1,\r\n", 8)),
         QStringLiteral("\"%1\" is not a maze file: it holds binary data at byte 2.")
             .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("nul.txt"))))},
        {"a picture", write(QStringLiteral("photo.txt"), QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
         QStringLiteral("\"%1\" is not a maze file: it holds binary data at byte 7.")
             .arg(QDir::toNativeSeparators(folder.filePath(QStringLiteral("photo.txt"))))},
        {"a device without end", QStringLiteral("/dev/zero"), QStringLiteral("Cannot read file")},
        {"a pipe without writer", fifo, QStringLiteral("Cannot read file")},
        {"larger than any maze", huge, QStringLiteral("Cannot read file \"%1\": the file has %2 bytes")
                                           .arg(QDir::toNativeSeparators(huge)).arg(MaxMazeFileBytes + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAnimation();
        errorMessages.clear();
        openThroughTheEventLoop(c.path);
        EXPECT_TRUE(messages.isEmpty());
        ASSERT_EQ(errorMessages.size(), 1);
        EXPECT_TRUE(errorMessages[0].startsWith(c.errorStart)) << errorMessages[0].toStdString();
        EXPECT_LT(errorMessages[0].size(), 300);
        EXPECT_FALSE(errorMessages[0].contains(QChar(0)));
        EXPECT_FALSE(window().Search().Timer().isActive());
        expectTheOldMazeStillInUse();
        item("MenuNaujas")->trigger();
    }

    window().FileOpen1Accept(write(QStringLiteral("rows.txt"), manyBadRows));
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Error reading MAZE file.\n100000 rows could not be read"
                                                    " whole: lines 2, 3, 4, 5, 6 and 99995 more."),
                                     QStringLiteral("Please choose the starting position.")}));
    EXPECT_EQ(world().GridHeight, 100000);
}

// A failure inside a handler ends at the handler's edge, with the error box: it never reaches the
// caller of the action (here the test itself; in the program, Qt's own frames).
TEST_F(MazeFiles, AFailedOpenEndsAtTheActionsEdge)
{
    const QString bad = write(QStringLiteral("bad.txt"), "abc,def,\r\n");
    acceptNextFileDialog(QStringLiteral("bad.txt"));
    EXPECT_NO_THROW(item("FileOpen1")->trigger());
    EXPECT_EQ(errorMessages, QStringList{QStringLiteral("'abc' is not a valid integer value.")});

    // And from the event loop, as the menu and Ctrl+O do it, through Qt's event and action
    // frames. Under the sanitizers, a failure unwinding through those frames leaves memory
    // behind that the leak check reports when the program ends.
    errorMessages.clear();
    QMetaObject::invokeMethod(item("FileOpen1"), &QAction::trigger, Qt::QueuedConnection);
    acceptNextFileDialog(QStringLiteral("bad.txt")); // answered once the dialog is up
    QCoreApplication::processEvents();
    EXPECT_EQ(errorMessages, QStringList{QStringLiteral("'abc' is not a valid integer value.")});

    // A failed save the same way.
    errorMessages.clear();
    QFile::remove(bad);
    ASSERT_TRUE(folder.mkdir(QStringLiteral("plan.txt"))); // a folder where the file should go
    OverwriteQuestionOverride yes([](const QString&) { return true; });
    acceptNextFileDialog(QStringLiteral("plan.dat"));
    EXPECT_NO_THROW(item("FileSaveAs1")->trigger());
    EXPECT_EQ(errorMessages.size(), 1);
}

} // namespace
