#include "platform/text_file.h"

#include "files/maze_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString& what, const QString& fileName, const QString& reason)
{
    throw std::runtime_error(
        QStringLiteral("%1 \"%2\": %3").arg(what, QDir::toNativeSeparators(fileName), reason).toStdString());
}

} // namespace

QByteArray LoadFileText(const QString& fileName, qint64 maxBytes)
{
    // Checked before opening: opening a pipe for reading waits for a writer that may never come.
    if (const QFileInfo info(fileName); info.exists() && !info.isFile())
        fail(QStringLiteral("Cannot read file"), fileName, QStringLiteral("it is not a regular file."));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open file"), fileName, file.errorString());
    if (file.isSequential()) // it became something else between the look and the opening
        fail(QStringLiteral("Cannot read file"), fileName, QStringLiteral("it is not a regular file."));
    const qint64 size = file.size();
    if (size > maxBytes)
        fail(QStringLiteral("Cannot read file"), fileName,
             QString::fromStdString(FileTooLargeMessage(size)));

    // Not filled first: the read writes every byte of it.
    QByteArray text(static_cast<qsizetype>(size), Qt::Uninitialized);
    const qint64 read = size == 0 ? 0 : file.read(text.data(), size);
    if (read < 0 || file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read file"), fileName, file.errorString());
    text.truncate(static_cast<qsizetype>(read)); // the file may have shrunk since it was measured
    return text;
}

void SaveTextToFile(std::string_view text, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot create file"), fileName, file.errorString());
    if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()))
        fail(QStringLiteral("Cannot write file"), fileName, file.errorString());
    if (!file.commit())
        fail(QStringLiteral("Cannot write file"), fileName, file.errorString());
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
