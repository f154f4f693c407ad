#pragma once

#include <QString>

#include <string_view>

// Replaces a file's contents the safe way. The new bytes go into a temporary file beside the old
// one; it is flushed to the disk and renamed over the old file only when every write and the
// flush went through. Any failure on the way leaves the old file byte for byte, removes the
// temporary file and throws std::runtime_error with a message naming the file and the cause the
// system gave ("No space left on device").
//
// Only a regular file is replaced: a name that exists as a folder, a pipe or a device is refused
// before anything is written, as reading refuses it. A symbolic link is followed to its file.
void ReplaceFileContents(const QString& fileName, std::string_view bytes);

// True when nothing of that name exists or it is a regular file (through any symbolic links):
// the names a replacement accepts.
bool IsReplaceableFile(const QString& fileName);

// The steps of a replacement the system can refuse.
enum class FileReplacementStep { Write, Flush, Commit };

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
