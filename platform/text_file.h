#pragma once

#include "maze/large_block.h"

#include <QString>

#include <string_view>

// The whole text of a file, read at once into one large block (see LargeBuffer). Only a regular
// file is read: a device, a pipe or a folder would never end or is no text. A file larger than
// maxBytes is refused before anything of it is read. Throws std::runtime_error with a message
// naming the file when the file is refused or cannot be read.
LargeBuffer LoadFileText(const QString& fileName, qint64 maxBytes);

// Writes the text, replacing any file of that name, as ReplaceFileContents does: a failure leaves
// an earlier file untouched and throws std::runtime_error with a message naming the file and the
// cause.
void SaveTextToFile(std::string_view text, const QString& fileName);

// True only for an existing file (not a folder).
bool FileExists(const QString& fileName);

// The name with its extension replaced by the given one (".txt"), or the extension appended
// when the name has none.
QString ChangeFileExt(const QString& fileName, const QString& extension);
