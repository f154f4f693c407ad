#include "platform/text_file.h"

#include "files/maze_text.h"
#include "platform/file_replacement.h"
#include "platform/translated_wording.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

constexpr const char* CannotRead = QT_TRANSLATE_NOOP("TextFile", "Cannot read file");
constexpr const char* CannotOpen = QT_TRANSLATE_NOOP("TextFile", "Cannot open file");

QString translated(const char* text)
{
    return QCoreApplication::translate("TextFile", text);
}

[[noreturn]] void fail(const char* what, const QString& fileName, const QString& reason)
{
    //: what failed, the file's name and why
    throw std::runtime_error(QCoreApplication::translate("FileReplacement", "%1 \"%2\": %3")
                                 .arg(translated(what), QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

} // namespace

LargeBuffer LoadFileText(const QString& fileName, qint64 maxBytes)
{
    // Checked before opening: opening a pipe for reading waits for a writer that may never come.
    if (const QFileInfo info(fileName); info.exists() && !info.isFile())
        fail(CannotRead, fileName, QCoreApplication::translate("FileReplacement", "it is not a regular file."));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        fail(CannotOpen, fileName, file.errorString());
    if (file.isSequential()) // it became something else between the look and the opening
        fail(CannotRead, fileName, QCoreApplication::translate("FileReplacement", "it is not a regular file."));
    const qint64 size = file.size();
    if (size > maxBytes)
        fail(CannotRead, fileName, QString::fromStdString(FileTooLargeMessage(size, TranslatedWording())));

    // A large block rather than a heap array: filling fresh heap memory a small page at a time
    // costs more on a big file than the read itself.
    LargeBuffer text(static_cast<std::size_t>(size));
    if (!text.Valid())
        fail(CannotRead, fileName, QCoreApplication::translate("TextFile", "there is not enough memory to read it."));
    const qint64 read = size == 0 ? 0 : file.read(text.Data(), size);
    if (read < 0 || file.error() != QFileDevice::NoError)
        fail(CannotRead, fileName, file.errorString());
    text.Truncate(static_cast<std::size_t>(read)); // the file may have shrunk since it was measured
    return text;
}

void SaveTextToFile(std::string_view text, const QString& fileName)
{
    ReplaceFileContents(fileName, text);
}

bool FileExists(const QString& fileName)
{
    const QFileInfo info(fileName);
    return info.exists() && !info.isDir();
}

QString ChangeFileExt(const QString& fileName, const QString& extension)
{
    const QFileInfo info(fileName);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString folder = fileName.left(fileName.size() - name.size());
    return folder + stem + extension;
}
