// Replacing a file the safe way: whatever step fails, on a full disk or otherwise, the old file
// stays byte for byte, no temporary file is left, and the message names the cause.

#include "support/small_disk.h"

#include "platform/file_replacement.h"
#include "platform/picture_file.h"
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Exercises saving over an existing file, for maze texts and pictures alike. A case plants a few
// known bytes under the target name, runs a save that is made to fail, and then compares the
// file's content, the folder's listing and the exception text with what was there before. The
// failure comes either from an injected fault at a chosen step or from a disk that really is full.
// Further cases cover targets that are not regular files, and how a picture's file name decides
// its format.
const QByteArray EarlierBytes = QByteArrayLiteral("1,1,\r\n1,\r\n");

bool writeEarlierFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(EarlierBytes) == EarlierBytes.size();
}

// A missing file gives a marker text instead of empty bytes, so a save that destroyed the old file
// shows up as a mismatch with EarlierBytes.
QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// What a save throws, or an empty text when it does not throw.
std::string failureOf(const std::function<void()>& save)
{
    // Only std::runtime_error becomes text. An exception of another type passes through and fails
    // the test, so a save cannot satisfy these checks by throwing something else.
    try {
        save();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

QImage picture()
{
    // Red and green stay within a byte without wrapping: x * 4 ends at 63 * 4 = 252 and y * 5 at
    // 47 * 5 = 235. Only blue needs the modulo, since x * y grows to 2961.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) % 256));
    return image;
}

// The two kinds of file the program replaces: a maze text of the given size, and a picture.
struct Save {
    const char* what;
    QString name;
    std::function<void(const QString& path)> run;
};

std::vector<Save> saves()
{
    return {
        {"a small maze text", QStringLiteral("plan.txt"),
         [](const QString& path) { SaveTextToFile(std::string(2000, '0'), path); }},
        {"a big maze text", QStringLiteral("plan.txt"),
         [](const QString& path) { SaveTextToFile(std::string(200'000, '1'), path); }},
        {"a picture", QStringLiteral("maze.png"),
         [](const QString& path) { SavePictureToFile(picture(), path); }},
    };
}

TEST(FileReplacement, AFailedStepLeavesTheOldFileAndNamesTheCause)
{
    const std::string noSpace = std::strerror(ENOSPC);
    for (const FileReplacementStep step : {FileReplacementStep::Create, FileReplacementStep::Write,
                                           FileReplacementStep::Flush, FileReplacementStep::Commit}) {
        for (const Save& save : saves()) {
            SCOPED_TRACE(testing::Message() << save.what << ", step " << static_cast<int>(step));
            QTemporaryDir folder;
            const QString path = QDir(folder.path()).filePath(save.name);
            ASSERT_TRUE(writeEarlierFile(path));
            std::string failure;
            {
                const FileReplacementFault fault(step, ENOSPC);
                failure = failureOf([&] { save.run(path); });
            }
            EXPECT_NE(failure.find(noSpace), std::string::npos) << failure;
            EXPECT_NE(failure.find(save.name.toStdString()), std::string::npos) << failure;
            EXPECT_EQ(failure.rfind(step == FileReplacementStep::Create ? "Cannot create file" : "Cannot write file", 0), 0u)
                << failure;
            EXPECT_EQ(read(path), EarlierBytes);
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                      QStringList{save.name}) << "no temporary file is left";

            // Without the fault the same save goes through.
            EXPECT_EQ(failureOf([&] { save.run(path); }), "");
            EXPECT_NE(read(path), EarlierBytes);
        }
    }
}

// A write the system cuts short is no failure: the rest follows, every byte once and in order.
TEST(FileReplacement, ShortWritesStillWriteEveryByteOnce)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("plan.txt"));
    for (const std::size_t size : {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{2000}, std::size_t{200'001}}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(writeEarlierFile(path));
        std::string bytes(size, ' ');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('a' + i % 23);
        std::string failure;
        {
            const FileReplacementFault shortWrites(FileReplacementStep::Write, 0);
            failure = failureOf([&] { ReplaceFileContents(path, bytes); });
        }
        EXPECT_EQ(failure, "");
        EXPECT_EQ(read(path).toStdString(), bytes);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.txt")});
    }
}

// What fsync says decides: a failure keeps the old file; a file system without a cache to flush
// (EINVAL, EROFS) is no failure.
TEST(FileReplacement, AFailingFlushKeepsTheOldFile)
{
    struct Case {
        int errorNumber;
        bool fails;
    } const cases[] = {{ENOSPC, true}, {EIO, true}, {EDQUOT, true}, {EINVAL, false}, {EROFS, false}};
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("plan.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.errorNumber));
        ASSERT_TRUE(writeEarlierFile(path));
        std::string failure;
        {
            const FileReplacementFault fault(FileReplacementStep::Flush, c.errorNumber);
            failure = failureOf([&] { ReplaceFileContents(path, "1,1,\r\n0,\r\n"); });
        }
        if (c.fails) {
            EXPECT_NE(failure.find(std::strerror(c.errorNumber)), std::string::npos) << failure;
            EXPECT_EQ(read(path), EarlierBytes);
        } else {
            EXPECT_EQ(failure, "");
            EXPECT_EQ(read(path), QByteArrayLiteral("1,1,\r\n0,\r\n"));
        }
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("plan.txt")});
    }
}

// The real thing: a small file system, full, and the old file on it.
TEST(FileReplacement, OnAFullDiskTheOldFileStaysWhole)
{
    // Declared before the disk, so the disk object is destroyed first and the folder is removed
    // only after that.
    const QTemporaryDir folder;
    const SmallDisk disk(QFile::encodeName(folder.path()).toStdString(), 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QDir on(QFile::decodeName(disk.Folder().c_str()));
    const std::string noSpace = std::strerror(ENOSPC);
    for (const Save& save : saves()) {
        SCOPED_TRACE(save.what);
        const QString path = on.filePath(save.name);
        // The old file has to be written before the disk is filled; afterwards there would be no
        // room for its bytes.
        ASSERT_TRUE(writeEarlierFile(path));
        ASSERT_TRUE(disk.Fill());
        const std::string failure = failureOf([&] { save.run(path); });
        EXPECT_NE(failure.find(noSpace), std::string::npos) << failure;
        EXPECT_EQ(read(path), EarlierBytes);
        // The listing below expects the saved name alone, so the filler goes first. Removing it
        // also gives the next round room to write its old file.
        QFile::remove(on.filePath(QStringLiteral("filler")));
        EXPECT_EQ(on.entryList(QDir::Files | QDir::Hidden),
                  QStringList{save.name}) << "no temporary file is left";
        // The two texts share plan.txt but the picture is maze.png, so a leftover plan.txt would
        // spoil the picture's listing.
        QFile::remove(path);
    }
}

TEST(FileReplacement, OnlyARegularFileIsReplaced)
{
    QTemporaryDir folder;
    const QString pipe = QDir(folder.path()).filePath(QStringLiteral("pipe.txt"));
    // Nothing reads from these pipes, so a save that simply opened one for writing would block
    // instead of failing. The refusal has to come before such an open.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString pipePicture = QDir(folder.path()).filePath(QStringLiteral("pipe.png"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipePicture).constData(), 0600), 0);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("folder.txt")));

    for (const QString& name : {pipe, pipePicture, QDir(folder.path()).filePath(QStringLiteral("folder.txt"))}) {
        SCOPED_TRACE(name.toStdString());
        const std::string failure = failureOf([&] {
            if (name.endsWith(QStringLiteral(".png")))
                SavePictureToFile(picture(), name);
            else
                SaveTextToFile("1,1,\r\n0,\r\n", name);
        });
        EXPECT_NE(failure.find("it is not a regular file."), std::string::npos) << failure;
        EXPECT_FALSE(QFileInfo(name).isFile()) << "still what it was";
    }
    EXPECT_FALSE(IsReplaceableFile(pipe));
    // A path where nothing exists yet counts as replaceable, otherwise a first save under a new
    // name would be refused.
    EXPECT_TRUE(IsReplaceableFile(QDir(folder.path()).filePath(QStringLiteral("new.txt"))));
}

// A picture is written in the type its name asks for, never PNG bytes under another type's name.
TEST(PictureFile, TheNameChoosesTheType)
{
    struct Case {
        const char* name;
        QByteArray format;   // empty: refused
        QByteArray magic;    // the first bytes of the file written
    } const cases[] = {
        {"maze.png", "png", "\x89PNG"},
        {"MAZE.PNG", "png", "\x89PNG"},
        {"maze.jpg", "jpg", "\xFF\xD8\xFF"},
        {"maze.jpeg", "jpeg", "\xFF\xD8\xFF"},
        {"maze.bmp", "bmp", "BM"},
        {"maze", "png", "\x89PNG"},
        {"maze.txt", "", ""},
        {"maze.png.doc", "", ""},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = QDir(folder.path()).filePath(QString::fromLatin1(c.name));
        // The format follows the last ending, whatever its case: MAZE.PNG gives png, while
        // maze.png.doc is refused because of doc. A name with no ending at all falls back to png.
        EXPECT_EQ(PictureFormatFor(path), c.format);
        const std::string failure = failureOf([&] { SavePictureToFile(picture(), path); });
        if (c.format.isEmpty()) {
            EXPECT_NE(failure.find("picture type"), std::string::npos) << failure;
            // A refused name must not leave even an empty file behind.
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_EQ(failure, "");
            EXPECT_TRUE(read(path).startsWith(c.magic));
            // Only the size is compared after reading the file back, because JPEG is lossy and its
            // pixels would not match exactly.
            EXPECT_EQ(QImage(path).size(), picture().size());
        }
    }
}

} // namespace
