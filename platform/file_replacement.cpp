#include "platform/file_replacement.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

constexpr const char* CannotWrite = QT_TRANSLATE_NOOP("FileReplacement", "Cannot write file");
constexpr const char* CannotCreate = QT_TRANSLATE_NOOP("FileReplacement", "Cannot create file");

[[noreturn]] void fail(const char* what, const QString& fileName, const QString& reason)
{
    //: what failed, the file's name and why
    throw std::runtime_error(QCoreApplication::translate("FileReplacement", "%1 \"%2\": %3")
                                 .arg(QCoreApplication::translate("FileReplacement", what),
                                      QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

std::string systemName(const QString& fileName)
{
    return QFile::encodeName(fileName).toStdString();
}

} // namespace

bool IsReplaceableFile(const QString& fileName)
{
    return IsReplaceableFile(systemName(fileName));
}

void ReplaceFileContents(const QString& fileName, std::string_view bytes)
{
    if (!IsReplaceableFile(fileName))
        fail(CannotWrite, fileName,
             QCoreApplication::translate("FileReplacement", "it is not a regular file."));
    if (const std::optional<FileReplacementProblem> problem = ReplaceFile(systemName(fileName), bytes))
        // The cause as Qt words the system's errors, as in its own file classes' messages.
        fail(problem->Step == FileReplacementStep::Create ? CannotCreate : CannotWrite, fileName,
             qt_error_string(problem->ErrorNumber));
}
