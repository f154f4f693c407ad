// Saving a big maze: the window hands the disk's part to the writer thread and goes on; the
// file still arrives whole, in order, and a failure still shows in the error box.

#include "support/forms_fixture.h"

#include "files/maze_text.h"
#include "platform/file_replacement.h"
#include "platform/file_save_queue.h"
#include "platform/overwrite_question.h"
#include "platform/unsaved_changes_question.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <vector>
#include <cstring>
#include <future>
#include <thread>

namespace {

class Saving : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(ReallocateGrids(world(), 40, 30));
        for (std::int32_t x = 0; x < 40; ++x)
            for (std::int32_t y = 0; y < 30; ++y)
                world().MazeGrid[x][y] = (x * 7 + y * 3) % 5 == 0 ? 1 : 0;
        world().MazeGrid[3][4] = -12; // a value of more than one character
    }

    void TearDown() override
    {
        if (!released) // a test that stopped early must not leave the writer held for ever
            release();
        FormsTest::TearDown();
    }

    // Texts from a few bytes on count as big, so that a small maze goes to the writer thread.
    void treatEveryMazeAsBig() { queue().SmallTextBytes = 16; }

    // Keeps the writer thread busy until release().
    void holdTheWriter()
    {
        queue().RunOnWriter([opened = gate.get_future().share()] { opened.wait(); });
    }
    void release()
    {
        released = true;
        gate.set_value();
    }

    FileSaveQueue& queue() { return *&window().Files().Saves(); }

    // The file a save is to replace: a 1 x 1 maze.
    static bool writeEarlierFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(EarlierText) == EarlierText.size();
    }
    static inline const QByteArray EarlierText = QByteArrayLiteral("1,1,\r\n1,\r\n");

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }

    static QByteArray textOf(const TMazeWorld& maze)
    {
        return QByteArray::fromStdString(MazeToText(maze));
    }

    QTemporaryDir tempDir;
    QDir folder{tempDir.path()};
    std::promise<void> gate;
    bool released = false;
};

TEST_F(Saving, ABigSaveReturnsBeforeTheFileIsWrittenAndTheFileArrivesWhole)
{
    treatEveryMazeAsBig();
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    ASSERT_TRUE(writeEarlierFile(target));
    const QByteArray saved = textOf(world());

    holdTheWriter();
    window().FileSaveAs1Accept(target);
    EXPECT_TRUE(queue().Pending());
    EXPECT_EQ(read(target), "1,1,\r\n1,\r\n") << "the earlier file stays whole until the new one is";
    item("MenuNaujas")->trigger(); // the maze changes at once; the file keeps the maze saved

    release();
    queue().WaitForAll();
    EXPECT_FALSE(queue().Pending());
    EXPECT_EQ(read(target), saved);
    EXPECT_EQ(folder.entryList(QDir::Files), QStringList{QStringLiteral("plan.txt")}) << "no stray temporary file";
    EXPECT_TRUE(errorMessages.isEmpty());
}

// The rule for small mazes, and the order of saves to one file: a small text is written before
// the handler returns when nothing is waiting to be written; otherwise it waits its turn, so
// the file ends with the maze saved last.
TEST_F(Saving, ASmallSaveIsWrittenAtOnceUnlessAnotherWriteIsPending)
{
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    window().FileSaveAs1Accept(target);
    EXPECT_FALSE(queue().Pending());
    EXPECT_EQ(read(target), textOf(world())) << "written before the handler returned";

    treatEveryMazeAsBig();
    holdTheWriter();
    window().FileSaveAs1Accept(target); // big: queued
    queue().SmallTextBytes = FileSaveQueue::DefaultSmallTextBytes;
    world().MazeGrid[0][0] = 7;
    const QByteArray last = textOf(world());
    window().FileSaveAs1Accept(target); // small, but behind the pending one
    EXPECT_TRUE(queue().Pending());
    EXPECT_NE(read(target), last);

    release();
    queue().WaitForAll();
    EXPECT_EQ(read(target), last);
}

// A background failure shows, once its write has ended, the very text the same failure shows
// when it is written at once.
TEST_F(Saving, AFailedBackgroundSaveShowsTheSameErrorWhenItsWriteEnds)
{
    const QString target = folder.filePath(QStringLiteral("no/such/folder/plan.txt"));
    EXPECT_THROW(window().FileSaveAs1Accept(target), std::runtime_error); // small: at once
    QString atOnce;
    try {
        window().FileSaveAs1Accept(target);
    } catch (const std::runtime_error& error) {
        atOnce = QString::fromUtf8(error.what());
    }
    ASSERT_FALSE(atOnce.isEmpty());

    treatEveryMazeAsBig();
    holdTheWriter();
    EXPECT_NO_THROW(window().FileSaveAs1Accept(target));
    EXPECT_TRUE(errorMessages.isEmpty()) << "nothing is shown before the write ends";
    release();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !errorMessages.isEmpty(); }));
    EXPECT_EQ(errorMessages, QStringList{atOnce});
}

// A full disk, small or big save: the earlier file stays byte for byte and the box names the
// cause, from the writer thread as at once.
TEST_F(Saving, ASaveOnAFullDiskLeavesTheEarlierFileAndSaysWhy)
{
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    const QString noSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));
    for (const bool big : {false, true}) {
        SCOPED_TRACE(big ? "big" : "small");
        ASSERT_TRUE(writeEarlierFile(target));
        if (big)
            treatEveryMazeAsBig();
        errorMessages.clear();
        {
            const FileReplacementFault fault(FileReplacementStep::Write, ENOSPC);
            try {
                window().FileSaveAs1Accept(target);
            } catch (const std::runtime_error& error) {
                errorMessages << QString::fromUtf8(error.what());
            }
            queue().WaitForAll();
        }
        ASSERT_EQ(errorMessages.size(), 1);
        EXPECT_TRUE(errorMessages.constFirst().contains(noSpace)) << errorMessages.constFirst().toStdString();
        EXPECT_EQ(read(target), EarlierText);
    }
}

// A pipe named in the save dialog is refused, as opening one is, and stays a pipe.
TEST_F(Saving, APipeIsNotReplaced)
{
    const QString pipe = folder.filePath(QStringLiteral("plan.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    try {
        window().FileSaveAs1Accept(pipe);
        ADD_FAILURE() << "the save went through";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).endsWith(QStringLiteral("it is not a regular file.")));
    }
    EXPECT_FALSE(QFileInfo(pipe).isFile());
}

// Closing asks whether to save a maze changed since it was started, opened or saved, and only
// then; the caption marks the change the usual way.
TEST_F(Saving, ClosingAsksToSaveAChangedMaze)
{
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    const auto press = [this](int x, int y) {
        pressCell(x, y);
        FormsTest::release(centre(x, y)); // the button (this fixture's release() frees the writer)
    };
    // Answers the save dialog with the target, as a user would, or cancels it.
    const auto answerSaveDialog = [this](bool accept) {
        QTimer::singleShot(0, &testScope, [this, accept] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                dialog->setDirectory(folder);
                dialog->selectFile(QStringLiteral("plan.txt"));
                accept ? static_cast<QDialog*>(dialog)->accept() : static_cast<QDialog*>(dialog)->reject();
            }
        });
    };
    struct Case {
        const char* what;
        std::function<void()> before;
        UnsavedChangesAnswer answer;
        int asked;   // times the question was asked
        bool closed;
    };
    const std::vector<Case> cases = {
        {"nothing changed", [] {}, UnsavedChangesAnswer::Cancel, 0, true},
        {"an edit, cancelled", [&] { press(1, 1); }, UnsavedChangesAnswer::Cancel, 1, false},
        {"an edit, not saved", [&] { press(1, 1); }, UnsavedChangesAnswer::DontSave, 1, true},
        {"an edit, saved", [&] { press(1, 1); answerSaveDialog(true); }, UnsavedChangesAnswer::Save, 1, true},
        {"an edit, the save dialog cancelled", [&] { press(1, 1); answerSaveDialog(false); },
         UnsavedChangesAnswer::Save, 1, false},
        {"an edit taken back", [&] { press(1, 1); item("MenuUndo")->trigger(); }, UnsavedChangesAnswer::Cancel, 0, true},
        {"an edit saved before", [&] { press(1, 1); window().FileSaveAs1Accept(target); }, UnsavedChangesAnswer::Cancel, 0, true},
        {"New", [this] { item("MenuNaujas")->trigger(); }, UnsavedChangesAnswer::Cancel, 1, false},
        {"a file opened", [&] { window().FileOpen1Accept(target); }, UnsavedChangesAnswer::Cancel, 0, true},
        {"a big save that failed", [&] {
             treatEveryMazeAsBig();
             press(1, 1);
             const FileReplacementFault fault(FileReplacementStep::Commit, ENOSPC);
             window().FileSaveAs1Accept(target);
             queue().WaitForAll();
             queue().SmallTextBytes = FileSaveQueue::DefaultSmallTextBytes;
         }, UnsavedChangesAnswer::Cancel, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown(); // a fresh window for each case
        SetUp();
        ASSERT_TRUE(writeEarlierFile(target));
        errorMessages.clear();
        c.before();
        EXPECT_EQ(window().isWindowModified(), c.asked == 1);
        int asked = 0;
        const OverwriteQuestionOverride replace([](const QString&) { return true; });
        const UnsavedChangesQuestionOverride answerer([&] {
            ++asked;
            return c.answer;
        });
        EXPECT_EQ(window().close(), c.closed);
        EXPECT_EQ(asked, c.asked);
        if (c.answer == UnsavedChangesAnswer::Save && c.closed) {
            EXPECT_EQ(read(target), textOf(world())) << "saved before closing";
        }
    }
}

// Closing the window waits for the writes still pending, then shows their failures while the
// window is still there.
TEST_F(Saving, ClosingTheWindowWaitsForThePendingWrites)
{
    treatEveryMazeAsBig();
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    const QString failing = folder.filePath(QStringLiteral("no/such/folder/plan.txt"));
    const QByteArray saved = textOf(world());
    // The writer is busy for a while, so that both saves are still pending at the close.
    queue().RunOnWriter([] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); });
    window().FileSaveAs1Accept(target);
    window().FileSaveAs1Accept(failing);
    ASSERT_TRUE(queue().Pending());

    window().close();
    EXPECT_FALSE(queue().Pending());
    EXPECT_EQ(read(target), saved);
    EXPECT_EQ(errorMessages.size(), 1);
}

// Opening a file while a save to it is still being written reads what was saved, not the file
// it is replacing.
TEST_F(Saving, OpeningWaitsForTheSavesStillBeingWritten)
{
    treatEveryMazeAsBig();
    const QString target = folder.filePath(QStringLiteral("plan.txt"));
    ASSERT_TRUE(writeEarlierFile(target));
    holdTheWriter();
    window().FileSaveAs1Accept(target);
    item("MenuNaujas")->trigger();
    ASSERT_TRUE(queue().Pending());

    // The open dialog, answered with the saved file as a user would; the writer goes on a while
    // after the answer.
    std::thread releaser;
    QTimer::singleShot(0, &testScope, [this, &releaser] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->setDirectory(folder);
            dialog->selectFile(QStringLiteral("plan.txt"));
            releaser = std::thread([this] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                release();
            });
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    item("FileOpen1")->trigger();
    ASSERT_TRUE(releaser.joinable()) << "the open dialog was not answered";
    releaser.join();
    EXPECT_EQ(world().GridWidth, 40);
    EXPECT_EQ(world().GridHeight, 30);
    EXPECT_EQ(world().MazeGrid[3][4], -12);
}

} // namespace
