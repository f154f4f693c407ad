#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;

// The numbers a replay writes on the cells it entered: white digits on a small dark translucent
// badge in the cell's top-left corner. The digits are pixel drawings of 3 x 5 pixels, and each
// number's badge is made once and then copied, as text laid out at every step would cost more
// than the step itself; being drawn pixel by pixel, they look the same whatever the fonts. White
// on a badge that darkens whatever lies under it reads on every texture and tint.
//
// The badge is 7 pixels high: the digits' rows stay above the marker of the search's head (a disc
// in the middle of the cell), which is drawn after the badge, so neither hides the other. Seven
// digits fit on one line of a 30-pixel cell; a longer number goes on over further lines.
class CellNumbers {
public:
    static constexpr int DigitWidth = 3;
    static constexpr int DigitHeight = 5;
    static const QColor Ink;   // the digits
    static const QColor Badge; // under them

    // Where in the cell the badge stands.
    enum class Corner : std::uint8_t { TopLeft, TopRight, BottomRight };

    // White digits on the dark badge, or the given colours; `zero` writes 0 as well (a cost or a
    // guess can be 0, an order cannot).
    CellNumbers();
    CellNumbers(QColor ink, QColor badge, bool zero);

    // Where the badge of this number lies in a cell of this size, relative to the cell's top-left
    // corner; empty for a number below 1, or one that would not fit the cell.
    static QRect BadgeArea(std::int32_t number, int cellSize);

    // Draws the number's badge with the painter into the cell whose top-left corner is given.
    // Returns the area drawn on, empty when nothing was drawn (see BadgeArea).
    QRect Draw(QPainter& painter, QPoint cellCorner, int cellSize, std::int32_t number) const;
    // The same in a corner of the cell; a number below 0 (below 1 unless `zero`) draws nothing.
    QRect Draw(QPainter& painter, QPoint cellCorner, int cellSize, std::int32_t number, Corner corner) const;

private:
    // The badge of a number, digits and all, as drawn in a cell of this size.
    QImage makeBadge(std::int32_t number, int cellSize) const;

    static QRect badgeArea(std::int32_t number, int cellSize, bool zero);

    QColor badgeColour_ = Badge;
    bool zero_ = false;
    QImage digits_[10]; // the ink on transparent
    // The badges drawn so far, by number, each made at its first drawing and copied after that:
    // one copy a cell instead of one for each digit. Numbers past the first few thousand are
    // made afresh each time, so that a huge maze does not fill the memory with them.
    static constexpr std::int32_t KeptBadges = 4096;
    mutable std::vector<QImage> badges_;
    mutable int badgeCellSize_ = 0; // the cell size the kept badges were made for
};
