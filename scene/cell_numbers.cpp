#include "scene/cell_numbers.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>

namespace {

// The ten digits, 3 x 5 pixels each, one row of three a string.
constexpr const char* DigitRows[10][CellNumbers::DigitHeight] = {
    {"###", "#.#", "#.#", "#.#", "###"}, // 0
    {".#.", "##.", ".#.", ".#.", "###"}, // 1
    {"###", "..#", "###", "#..", "###"}, // 2
    {"###", "..#", ".##", "..#", "###"}, // 3
    {"#.#", "#.#", "###", "..#", "..#"}, // 4
    {"###", "#..", "###", "..#", "###"}, // 5
    {"###", "#..", "###", "#.#", "###"}, // 6
    {"###", "..#", "..#", ".#.", ".#."}, // 7
    {"###", "#.#", "###", "#.#", "###"}, // 8
    {"###", "#.#", "###", "..#", "###"}, // 9
};

// A pixel of badge around the digits, and one between neighbouring digits and lines.
constexpr int Padding = 1;
constexpr int DigitPitch = CellNumbers::DigitWidth + 1;
constexpr int LinePitch = CellNumbers::DigitHeight + 1;

// The padding is taken off once, then a digit with its gap needs 4 pixels: a 30-pixel cell gives
// 29 / 4 = 7.
int digitsPerLine(int cellSize)
{
    return (cellSize - Padding) / DigitPitch;
}

} // namespace

const QColor CellNumbers::Ink(255, 255, 255);
const QColor CellNumbers::Badge(0, 0, 0, 190);

CellNumbers::CellNumbers()
    : CellNumbers(Ink, Badge, false)
{
}

CellNumbers::CellNumbers(QColor ink, QColor badge, bool zero)
    : badgeColour_(badge)
    , zero_(zero)
{
    for (int digit = 0; digit <= 9; ++digit) {
        QImage& image = digits_[digit];
        image = QImage(DigitWidth, DigitHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (int y = 0; y < DigitHeight; ++y)
            for (int x = 0; x < DigitWidth; ++x)
                if (DigitRows[digit][y][x] == '#')
                    image.setPixel(x, y, ink.rgba());
    }
}

QRect CellNumbers::BadgeArea(std::int32_t number, int cellSize)
{
    return badgeArea(number, cellSize, false);
}

QRect CellNumbers::badgeArea(std::int32_t number, int cellSize, bool zero)
{
    if (number < (zero ? 0 : 1))
        return {};
    int length = 1;
    for (std::int32_t rest = number; rest >= 10; rest /= 10)
        ++length;
    const int perLine = digitsPerLine(cellSize);
    if (perLine < 1)
        return {};
    const int lines = (length + perLine - 1) / perLine;
    const QRect area(0, 0, Padding + DigitPitch * std::min(length, perLine), Padding + LinePitch * lines);
    if (area.height() > cellSize)
        return {};
    return area;
}

QImage CellNumbers::makeBadge(std::int32_t number, int cellSize) const
{
    QImage badge(badgeArea(number, cellSize, zero_).size(), QImage::Format_ARGB32_Premultiplied);
    badge.fill(badgeColour_);
    char text[12];
    const int length = std::snprintf(text, sizeof text, "%d", number);
    const int perLine = digitsPerLine(cellSize);
    QPainter painter(&badge);
    for (int i = 0; i < length; ++i)
        painter.drawImage(QPoint(Padding + DigitPitch * (i % perLine), Padding + LinePitch * (i / perLine)),
                          digits_[text[i] - '0']);
    return badge;
}

QRect CellNumbers::Draw(QPainter& painter, QPoint cellCorner, int cellSize, std::int32_t number) const
{
    return Draw(painter, cellCorner, cellSize, number, Corner::TopLeft);
}

QRect CellNumbers::Draw(QPainter& painter, QPoint cellCorner, int cellSize, std::int32_t number, Corner corner) const
{
    QRect area = badgeArea(number, cellSize, zero_);
    if (corner != Corner::TopLeft)
        area.moveLeft(cellSize - area.width());
    if (corner == Corner::BottomRight)
        area.moveTop(cellSize - area.height());
    area.translate(cellCorner);
    if (area.isEmpty())
        return {};
    if (number >= KeptBadges) {
        painter.drawImage(area.topLeft(), makeBadge(number, cellSize));
        return area;
    }
    if (cellSize != badgeCellSize_) {
        badges_.clear();
        badgeCellSize_ = cellSize;
    }
    if (badges_.size() <= static_cast<std::size_t>(number))
        badges_.resize(static_cast<std::size_t>(number) + 1);
    QImage& badge = badges_[static_cast<std::size_t>(number)];
    if (badge.isNull())
        badge = makeBadge(number, cellSize);
    painter.drawImage(area.topLeft(), badge);
    return area;
}
