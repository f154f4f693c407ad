#pragma once

#include "files/file_replacement.h"

#include <QString>

#include <string_view>

// Replaces a file's contents the safe way, as ReplaceFile does (files/file_replacement.h), for a
// name as Qt holds it. Any failure on the way leaves the old file byte for byte, removes the
// temporary file and throws std::runtime_error with a message naming the file and the cause the
// system gave ("No space left on device"), in the language the program speaks.
//
// Only a regular file is replaced: a name that exists as a folder, a pipe or a device is refused
// before anything is written, as reading refuses it. A symbolic link is followed to its file.
void ReplaceFileContents(const QString& fileName, std::string_view bytes);

// True when nothing of that name exists or it is a regular file (through any symbolic links):
// the names a replacement accepts.
bool IsReplaceableFile(const QString& fileName);
