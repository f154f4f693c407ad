#pragma once

#include <QString>

#include <string>
#include <vector>

// The lines of a text file, split at CR LF, LF or CR. Throws std::runtime_error with a message
// naming the file when it cannot be read.
std::vector<std::string> LoadLinesFromFile(const QString& fileName);

// Writes the lines, each ending with CR LF, replacing any file of that name. The new text goes to
// a temporary file first and replaces the old file only once it is complete, so a failure leaves
// an earlier file untouched. Throws std::runtime_error with a message naming the file on failure.
void SaveLinesToFile(const std::vector<std::string>& lines, const QString& fileName);

// True only for an existing file (not a folder).
bool FileExists(const QString& fileName);

// The name with its extension replaced by the given one (".txt"), or the extension appended
// when the name has none.
QString ChangeFileExt(const QString& fileName, const QString& extension);
