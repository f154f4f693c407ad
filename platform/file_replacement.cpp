#include "platform/file_replacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

std::atomic<const FileReplacementFault*> activeFault{nullptr};

constexpr const char* CannotWrite = QT_TRANSLATE_NOOP("FileReplacement", "Cannot write file");
constexpr const char* CannotCreate = QT_TRANSLATE_NOOP("FileReplacement", "Cannot create file");

// The fault tests put in for this step, if any.
const FileReplacementFault* faultAt(FileReplacementStep step)
{
    const FileReplacementFault* fault = activeFault.load();
    return fault != nullptr && fault->Step == step ? fault : nullptr;
}

QString systemReason(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

[[noreturn]] void fail(const char* what, const QString& fileName, const QString& reason)
{
    //: what failed, the file's name and why
    throw std::runtime_error(QCoreApplication::translate("FileReplacement", "%1 \"%2\": %3")
                                 .arg(QCoreApplication::translate("FileReplacement", what),
                                      QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

// Writes every byte or throws. A write the disk cuts short returns the part written without an
// error; only the next attempt reports the cause, so the loop goes on until all is written or
// the system names what went wrong.
void writeAll(QSaveFile& file, const QString& fileName, std::string_view bytes)
{
    const char* next = bytes.data();
    qint64 left = static_cast<qint64>(bytes.size());
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Write)) {
        file.write(next, left / 2);
        file.cancelWriting();
        fail(CannotWrite, fileName, systemReason(fault->ErrorNumber));
    }
    while (left > 0) {
        const qint64 written = file.write(next, left);
        if (written <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            fail(CannotWrite, fileName, reason);
        }
        next += written;
        left -= written;
    }
}

// Puts the bytes on the disk before the rename: a file system may report a full disk only here,
// and a rename ahead of the data could leave an empty file after a crash.
void flushToDisk(QSaveFile& file, const QString& fileName)
{
    int errorNumber = 0;
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Flush))
        errorNumber = fault->ErrorNumber;
#ifdef Q_OS_WIN
    else if (_commit(file.handle()) != 0)
        errorNumber = errno;
#else
    else if (fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        errorNumber = errno; // EINVAL, EROFS: the file system keeps no cache to flush
#endif
    if (errorNumber != 0) {
        file.cancelWriting();
        fail(CannotWrite, fileName, systemReason(errorNumber));
    }
}

} // namespace

bool IsReplaceableFile(const QString& fileName)
{
    const QFileInfo info(fileName);
    return !info.exists() || info.isFile();
}

void ReplaceFileContents(const QString& fileName, std::string_view bytes)
{
    if (!IsReplaceableFile(fileName))
        fail(CannotWrite, fileName,
             QCoreApplication::translate("FileReplacement", "it is not a regular file."));

    QSaveFile file(fileName);
    // Unbuffered: every write reaches the system at once, so that its failure is seen here and
    // not lost in a buffer flushed later.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(CannotCreate, fileName, file.errorString());
    writeAll(file, fileName, bytes);
    flushToDisk(file, fileName);
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Commit)) {
        file.cancelWriting();
        fail(CannotWrite, fileName, systemReason(fault->ErrorNumber));
    }
    if (!file.commit())
        fail(CannotWrite, fileName, file.errorString());
}

FileReplacementFault::FileReplacementFault(FileReplacementStep step, int errorNumber)
    : Step(step)
    , ErrorNumber(errorNumber)
{
    activeFault.store(this);
}

FileReplacementFault::~FileReplacementFault()
{
    activeFault.store(nullptr);
}
