#include "platform/picture_file.h"

#include "platform/file_replacement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <stdexcept>
#include <string_view>

namespace {

[[noreturn]] void fail(const QString& fileName, const QString& reason)
{
    throw std::runtime_error(QStringLiteral("%1 \"%2\": %3")
                                 .arg(QCoreApplication::translate("PictureFile", "Cannot write file"),
                                      QDir::toNativeSeparators(fileName), reason)
                                 .toStdString());
}

} // namespace

QByteArray PictureFormatFor(const QString& fileName)
{
    const QByteArray suffix = QFileInfo(fileName).suffix().toLower().toLatin1();
    if (suffix.isEmpty())
        return QByteArrayLiteral("png");
    return QImageWriter::supportedImageFormats().contains(suffix) ? suffix : QByteArray();
}

QStringList PictureFileFilters()
{
    // Fixed: asking Qt which types it writes would load every picture plugin at start-up. A type
    // this machine cannot write is refused by its name when saved.
    return {QCoreApplication::translate("PictureFile", "PNG pictures (*.png)"),
            QCoreApplication::translate("PictureFile", "JPEG pictures (*.jpg *.jpeg)"),
            QCoreApplication::translate("PictureFile", "BMP pictures (*.bmp)")};
}

void SavePictureToFile(const QImage& picture, const QString& fileName)
{
    const QByteArray format = PictureFormatFor(fileName);
    if (format.isEmpty())
        fail(fileName, QCoreApplication::translate("PictureFile",
                                                   "a picture is written as PNG (.png), JPEG (.jpg) or "
                                                   "another picture type, named by its extension."));

    // The picture is encoded in memory first: the file then gets all its bytes through the one
    // writer that checks each of them.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture))
        fail(fileName, writer.errorString());
    buffer.close();
    ReplaceFileContents(fileName, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
