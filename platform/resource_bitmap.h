#pragma once

#include <QImage>
#include <QString>

// The picture carried under the given resource name ("ID_TAKAS_003" is ":/bitmaps/ID_TAKAS_003"),
// with the size, pixel format and colour table it was drawn with; a null image when there is no
// such picture.
QImage LoadBitmapResource(const QString& name);
