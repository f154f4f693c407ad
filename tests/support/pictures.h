#pragma once

#include "platform/resource_bitmap.h"

#include <QImage>
#include <QRect>
#include <QString>

// Pixel checks on the pictures the program shows.

inline QImage opaque(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// The picture's pixels inside `area` (clipped to the picture) equal those of `expected` drawn with
// its top-left corner at the area's top-left corner.
inline bool ShowsImageAt(const QImage& picture, const QImage& expected, QPoint at)
{
    const QImage shown = opaque(picture);
    const QImage wanted = opaque(expected);
    const QRect area = QRect(at, wanted.size()).intersected(shown.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(x, y) != wanted.pixel(x - at.x(), y - at.y()))
                return false;
    return !area.isEmpty();
}

// Cell (x, y) of a picture made of 30 x 30 cells shows the given texture resource.
inline bool CellShows(const QImage& picture, int x, int y, const QString& resourceName)
{
    return ShowsImageAt(picture, LoadBitmapResource(resourceName), QPoint(x * 30, y * 30));
}

inline bool IsAllWhite(const QImage& picture, const QRect& area)
{
    const QImage shown = opaque(picture);
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}
