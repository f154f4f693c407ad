#include "files/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

std::atomic<const FileReplacementFault*> activeFault{nullptr};

// The fault tests put in for this step, if any.
const FileReplacementFault* faultAt(FileReplacementStep step)
{
    const FileReplacementFault* fault = activeFault.load();
    return fault != nullptr && fault->Step == step ? fault : nullptr;
}

std::optional<FileReplacementProblem> problemAt(FileReplacementStep step, int errorNumber)
{
    return FileReplacementProblem{step, errorNumber};
}

// The file a name leads to: the name itself, or for a symbolic link (a chain of them) the file
// at its end, which need not exist yet. A loop of links is left to the rename to refuse.
std::string fileBehind(const std::string& fileName)
{
    namespace fs = std::filesystem;
    fs::path path(fileName);
    for (int links = 0; links < 40; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.string();
}

// Writes every byte or returns the error number. A write the disk cuts short returns the part
// written without an error; only the next attempt reports the cause, so the loop goes on until all
// is written or the system names what went wrong.
// A fault cuts every write to half of what is asked (a short write, as a disk filling up gives);
// with an error number, the write after the first short one fails with it.
int writeAll(int descriptor, std::string_view bytes, const FileReplacementFault* fault)
{
    bool cutShort = false;
    while (!bytes.empty()) {
        if (fault != nullptr && cutShort && fault->ErrorNumber != 0)
            return fault->ErrorNumber;
        const std::size_t asked = fault != nullptr ? std::max<std::size_t>(bytes.size() / 2, 1) : bytes.size();
        const ssize_t count = write(descriptor, bytes.data(), asked);
        cutShort = fault != nullptr;
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return errno;
        if (count == 0)
            return EIO; // a write that takes nothing and names no error would loop for ever
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return 0;
}

// Puts the bytes on the disk before the rename: a file system may report a full disk only here,
// and a rename ahead of the data could leave an empty file after a crash. Returns the error
// number, or 0.
int flushToDisk(int descriptor)
{
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Flush))
        errno = fault->ErrorNumber;
    else if (fsync(descriptor) == 0)
        return 0;
    // EINVAL, EROFS: the file system keeps no cache to flush.
    return errno == EINVAL || errno == EROFS ? 0 : errno;
}

} // namespace

int WriteAll(int descriptor, std::string_view bytes)
{
    return writeAll(descriptor, bytes, nullptr);
}

bool IsReplaceableFile(const std::string& fileName)
{
    // Where nothing can be seen (nothing there yet, a link to nothing, a folder that cannot be
    // searched), the replacement itself finds out why, and says so.
    struct stat status {};
    return stat(fileName.c_str(), &status) != 0 || S_ISREG(status.st_mode);
}

StagedFile::~StagedFile()
{
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

std::optional<FileReplacementProblem> StagedFile::Stage(const std::string& fileName, std::string_view bytes)
{
    namespace fs = std::filesystem;
    if (!temporary_.empty()) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
    target_ = fileBehind(fileName);
    const fs::path path(target_);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // Built by appending: GCC 12 takes "." + name for an overlapping copy and warns (-Wrestrict).
    std::string hidden(1, '.');
    hidden += path.filename().string();
    hidden += ".XXXXXX";
    std::string temporary = (folder / hidden).string();
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Create))
        return problemAt(FileReplacementStep::Create, fault->ErrorNumber);
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0)
        return problemAt(FileReplacementStep::Create, errno);
    temporary_ = temporary;

    struct stat earlier {};
    mode_t mode = 0;
    if (stat(target_.c_str(), &earlier) == 0) {
        mode = earlier.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    std::optional<FileReplacementProblem> problem;
    if (fchmod(descriptor, mode) != 0)
        problem = problemAt(FileReplacementStep::Write, errno);
    if (!problem)
        if (const int error = writeAll(descriptor, bytes, faultAt(FileReplacementStep::Write)); error != 0)
            problem = problemAt(FileReplacementStep::Write, error);
    if (!problem)
        if (const int error = flushToDisk(descriptor); error != 0)
            problem = problemAt(FileReplacementStep::Flush, error);
    // Some file systems report a lost write only when the file is closed.
    if (close(descriptor) != 0 && !problem && errno != EINTR)
        problem = problemAt(FileReplacementStep::Write, errno);
    if (problem) {
        unlink(temporary_.c_str());
        temporary_.clear();
    }
    return problem;
}

std::optional<FileReplacementProblem> StagedFile::Commit()
{
    if (const FileReplacementFault* fault = faultAt(FileReplacementStep::Commit))
        return problemAt(FileReplacementStep::Commit, fault->ErrorNumber);
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0)
        return problemAt(FileReplacementStep::Commit, errno);
    temporary_.clear();
    return std::nullopt;
}

std::optional<FileReplacementProblem> ReplaceFile(const std::string& fileName, std::string_view bytes)
{
    StagedFile staged;
    if (std::optional<FileReplacementProblem> problem = staged.Stage(fileName, bytes))
        return problem;
    return staged.Commit();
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
