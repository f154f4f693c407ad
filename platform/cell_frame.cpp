/*
 * Paints two nested rings of four strips each; the side strips leave the corners to the top and
 * bottom ones.
 */
#include "platform/cell_frame.h"

void DrawCellFrame(QPainter& painter, const QRect& area, const QColor& light, int line)
{
    const auto ring = [&](const QRect& outer, const QColor& colour) {
        painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), line), colour);
        painter.fillRect(QRect(outer.left(), outer.bottom() - line + 1, outer.width(), line), colour);
        painter.fillRect(QRect(outer.left(), outer.top() + line, line, outer.height() - 2 * line), colour);
        painter.fillRect(QRect(outer.right() - line + 1, outer.top() + line, line, outer.height() - 2 * line), colour);
    };
    ring(area, QColor(0, 0, 0));
    ring(area.adjusted(line, line, -line, -line), light);
}
