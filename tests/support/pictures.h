#pragma once

#include "platform/resource_bitmap.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>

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

// The relative luminance of a colour (0 for black, 1 for white), as contrast is judged on screen.
inline double Luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

inline double MeanLuminance(const QImage& picture, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += Luminance(picture.pixel(x, y));
    return sum / (area.width() * area.height());
}

inline double MeanLuminance(const QImage& picture)
{
    return MeanLuminance(picture, picture.rect());
}

// The contrast ratio of two lightnesses, 1 for equal and 21 for black against white.
inline double Contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
