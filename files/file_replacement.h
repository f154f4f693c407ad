#pragma once

#include <optional>
#include <string>
#include <string_view>

// Replacing a file's contents the safe way. The new bytes go into a temporary file beside the
// old one; it is flushed to the disk and renamed over the old file only when every write and the
// flush went through. Any failure on the way leaves the old file byte for byte and removes the
// temporary file. The new file keeps the old one's permissions (a new one gets the umask's). File
// names are in the system's encoding.

// The steps of a replacement the system can refuse: making the temporary file, writing it,
// flushing it to the disk, and renaming it over the old file.
enum class FileReplacementStep { Create, Write, Flush, Commit };

// What stopped a replacement: the step and the system's error number.
struct FileReplacementProblem {
    FileReplacementStep Step;
    int ErrorNumber;
};

// True when nothing of that name exists or it is a regular file (through any symbolic links):
// the names a replacement accepts. A folder, a pipe or a device is refused before anything is
// written, as reading refuses it.
bool IsReplaceableFile(const std::string& fileName);

// A file's new contents waiting beside it to take its place: Stage writes and flushes them, Commit
// puts them in place. Several files can be staged first and committed only once every one went
// through, so that all are replaced or none. Dropped uncommitted, the temporary file goes again.
// A symbolic link is followed to its file, and stays a link.
class StagedFile {
public:
    StagedFile() = default;
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;
    ~StagedFile();

    // Writes the bytes for fileName into a temporary file beside it and flushes them to the disk.
    // The caller checks IsReplaceableFile first.
    std::optional<FileReplacementProblem> Stage(const std::string& fileName, std::string_view bytes);
    // Puts the staged bytes in place of the file. Within one folder, after the bytes are written
    // and flushed, the rename fails only when the folder itself changes meanwhile.
    std::optional<FileReplacementProblem> Commit();

private:
    std::string target_;
    std::string temporary_; // empty once committed, or before anything is staged
};

// Stages the bytes and commits them at once: one file replaced.
std::optional<FileReplacementProblem> ReplaceFile(const std::string& fileName, std::string_view bytes);

// Writes all of the bytes to the descriptor, going on after a write the system cuts short.
// Returns 0, or the error number of the write that failed.
int WriteAll(int descriptor, std::string_view bytes);

// While one of these lives, that step of every replacement fails as the system would fail it,
// with the given error number (ENOSPC: a full disk). At the write, the system takes half of the
// bytes asked at each call, and the call after the first short one fails; with error number 0
// none fails, and the replacement has to write the rest itself. At the flush, fsync fails with
// the error number. Tests show with it what a full disk does without filling one.
class FileReplacementFault {
public:
    FileReplacementFault(FileReplacementStep step, int errorNumber);
    ~FileReplacementFault();
    FileReplacementFault(const FileReplacementFault&) = delete;
    FileReplacementFault& operator=(const FileReplacementFault&) = delete;

    const FileReplacementStep Step;
    const int ErrorNumber;
};
