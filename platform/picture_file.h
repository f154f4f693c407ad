#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

// The picture type a file name asks for by its extension ("png", "jpg", ...), among the types Qt
// can write; "png" for a name without an extension; empty when the extension names a type Qt
// cannot write, or none at all ("plan.txt").
QByteArray PictureFormatFor(const QString& fileName);

// The save dialog's filters for pictures: PNG first, then JPEG and BMP.
QStringList PictureFileFilters();

// Writes the picture in the type its name asks for (a .jpg name gets a JPEG file, never PNG bytes
// under another type's name), the safe way maze files are saved: see ReplaceFileContents, which
// also refuses a name that is no regular file. A name whose extension is no picture type is
// refused before anything is written. Throws an error that names the file and the reason when it
// cannot be written.
void SavePictureToFile(const QImage& picture, const QString& fileName);
