#include "platform/file_replacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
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
    // A fault at this step cuts every write to half of what is asked (a short write, as a disk
    // filling up gives); with an error number, the write after the first short one fails with it.
    const FileReplacementFault* fault = faultAt(FileReplacementStep::Write);
    bool cutShort = false;
    while (left > 0) {
        qint64 written = 0;
        QString reason;
        if (fault != nullptr && cutShort && fault->ErrorNumber != 0)
            reason = systemReason(fault->ErrorNumber);
        else {
            written = file.write(next, fault != nullptr ? std::max<qint64>(left / 2, 1) : left);
            cutShort = fault != nullptr;
            if (written <= 0)
                reason = file.errorString();
        }
        if (written <= 0) {
            file.cancelWriting();
            fail(CannotWrite, fileName, reason);
        }
        next += written;
        left -= written;
    }
}

// fsync, or the failure a fault at the flush puts in its place.
int syncToDisk(int handle)
{
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Flush)) {
        errno = fault->ErrorNumber;
        return -1;
    }
#ifdef Q_OS_WIN
    return _commit(handle);
#else
    return fsync(handle);
#endif
}

// Puts the bytes on the disk before the rename: a file system may report a full disk only here,
// and a rename ahead of the data could leave an empty file after a crash.
void flushToDisk(QSaveFile& file, const QString& fileName)
{
    int errorNumber = 0;
#ifdef Q_OS_WIN
    if (syncToDisk(file.handle()) != 0)
        errorNumber = errno;
#else
    if (syncToDisk(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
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
