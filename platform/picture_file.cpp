#include "platform/picture_file.h"

#include <QDir>
#include <QSaveFile>

#include <stdexcept>

void SavePictureToFile(const QImage& picture, const QString& fileName)
{
    QSaveFile file(fileName);
    const auto fail = [&](const QString& what) {
        throw std::runtime_error(QStringLiteral("%1 \"%2\": %3")
                                     .arg(what, QDir::toNativeSeparators(fileName), file.errorString())
                                     .toStdString());
    };
    if (!file.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot create file"));
    if (!picture.save(&file, "PNG"))
        fail(QStringLiteral("Cannot write file"));
    if (!file.commit())
        fail(QStringLiteral("Cannot write file"));
}
