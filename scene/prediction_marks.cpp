#include "scene/prediction_marks.h"

#include "platform/cell_frame.h"
#include "scene/replay_painting.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>

#include <algorithm>

namespace {

constexpr int PanelMargin = 8;
constexpr int PanelGap = 4; // between the legend and the panel

QRect cellRect(RoutePoint cell, int cellSize)
{
    return {cell.X * cellSize, cell.Y * cellSize, cellSize, cellSize};
}

// Dashes along the cell's edges: the candidates' outline, lighter than the keyboard's frame.
void drawDashedFrame(QPainter& painter, const QRect& cell)
{
    painter.setBrush(Qt::NoBrush);
    // drawRect puts the right and bottom lines one pixel past the rectangle, so in a 30-pixel cell
    // the lines run at 2 and 27 and the 4-pixel pen stays inside the cell.
    const QRect frame = cell.adjusted(2, 2, -3, -3);
    QPen dark(QColor(20, 20, 20), 4);
    dark.setJoinStyle(Qt::MiterJoin);
    painter.setPen(dark);
    painter.drawRect(frame);
    QPen light(QColor(255, 214, 0), 1, Qt::CustomDashLine);
    // Dash lengths count in pen widths, here 1 pixel; the solid dark line beneath shows in the
    // gaps.
    light.setDashPattern({4, 2});
    painter.setPen(light);
    painter.drawRect(frame);
}

void drawCross(QPainter& painter, const QRect& cell)
{
    const QRect inner = cell.adjusted(7, 7, -8, -8);
    painter.setRenderHint(QPainter::Antialiasing);
    // Both dark strokes come before the red ones, so the second dark stroke cannot cut through the
    // first red one.
    for (const auto& [colour, width] : {std::pair{QColor(20, 20, 20), 6}, std::pair{QColor(230, 40, 40), 3}}) {
        QPen pen(colour, width);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

QRect PredictionMarkArea(RoutePoint cell, int cellSize)
{
    return cellRect(cell, cellSize);
}

void DrawPredictionMarks(QPainter& painter, int cellSize, const PredictionMarks& marks)
{
    for (const RoutePoint cell : marks.Candidates)
        drawDashedFrame(painter, cellRect(cell, cellSize));
    if (marks.WrongCell)
        drawCross(painter, cellRect(*marks.WrongCell, cellSize));
    if (marks.RightCell)
        DrawCellFrame(painter, cellRect(*marks.RightCell, cellSize), QColor(60, 220, 90), 3);
    if (marks.Outlined)
        DrawCellFrame(painter, cellRect(*marks.Outlined, cellSize)); // as the keyboard's cursor
}

QSize PredictionPanelSize(const QStringList& lines, int maxWidth)
{
    const QFontMetrics metrics(ReplayLegendFont());
    const int textWidth = std::max(1, maxWidth - 2 * PanelMargin);
    int width = 0;
    int height = 0;
    for (const QString& line : lines) {
        const QRect bounds = metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, line);
        width = std::max(width, bounds.width());
        height += bounds.height();
    }
    // The 10 is the 5 pixels that DrawPredictionPanel leaves above the text and the 5 below it.
    return {width + 2 * PanelMargin, height + 10};
}

QRect PlacePredictionPanel(const QRect& legend, const QRect& visible, QSize size)
{
    const bool upper = legend.center().y() < visible.center().y();
    const bool left = legend.center().x() < visible.center().x();
    // right() is the last pixel inside, hence the + 1: a legend ending at 149 and a panel 80 wide
    // give x = 70, and both end at 149.
    const int x = left ? legend.left() : legend.right() + 1 - size.width();
    const int y = upper ? legend.bottom() + 1 + PanelGap : legend.top() - PanelGap - size.height();
    QRect box(QPoint(x, y), size);
    // Kept within the visible area where it fits.
    box.moveLeft(std::clamp(box.left(), visible.left(), std::max(visible.left(), visible.right() + 1 - size.width())));
    // std::clamp needs an upper bound no lower than its lower one. The max ensures that for a
    // panel larger than the visible area, which then starts at the area's top, or left in the
    // clamp above.
    box.moveTop(std::clamp(box.top(), visible.top(), std::max(visible.top(), visible.bottom() + 1 - size.height())));
    return box;
}

void DrawPredictionPanel(QPainter& painter, const QRect& box, const QStringList& lines)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(ReplayLegendFont());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    QRect text = box.adjusted(PanelMargin, 5, -PanelMargin, -5);
    for (const QString& line : lines) {
        // Measured as in PredictionPanelSize, so that in a box of that size a wrapped line takes
        // the height counted for it.
        const QRect used = metrics.boundingRect(QRect(0, 0, text.width(), 10000), Qt::TextWordWrap, line);
        painter.drawText(QRect(text.left(), text.top(), text.width(), used.height()), Qt::TextWordWrap, line);
        text.setTop(text.top() + used.height());
    }
}

std::vector<QRect> PredictionOverlay::Show(const PredictionMarks& marks, int cellSize, const QStringList& lines,
                                           const QRect& legend, const QRect& visible)
{
    const PredictionMarks oldMarks = marks_;
    const QRect oldMarksArea = marksArea_;
    const QStringList oldLines = lines_;
    const QRect oldPanelArea = panelArea_;
    marks_ = marks;
    cellSize_ = cellSize;
    marksArea_ = {};
    const auto addArea = [&](RoutePoint cell) { marksArea_ |= PredictionMarkArea(cell, cellSize); };
    std::for_each(marks_.Candidates.begin(), marks_.Candidates.end(), addArea);
    for (const std::optional<RoutePoint>& cell : {marks_.Outlined, marks_.RightCell, marks_.WrongCell})
        if (cell)
            addArea(*cell);
    lines_ = lines;
    // Measured now, drawn when next painted.
    if (lines_ != oldLines || panelSize_.isEmpty()) {
        panelSize_ = PredictionPanelSize(lines_, PanelMaxWidth);
        panel_ = QImage();
    }
    panelArea_ = PlacePredictionPanel(legend, visible, panelSize_);
    return changedSince(oldMarks, oldMarksArea, oldLines, oldPanelArea);
}

std::vector<QRect> PredictionOverlay::Hide()
{
    const PredictionMarks oldMarks = marks_;
    const QRect oldMarksArea = marksArea_;
    const QStringList oldLines = lines_;
    const QRect oldPanelArea = panelArea_;
    marks_ = {};
    marksArea_ = {};
    lines_.clear();
    panelArea_ = {};
    return changedSince(oldMarks, oldMarksArea, oldLines, oldPanelArea);
}

std::vector<QRect> PredictionOverlay::changedSince(const PredictionMarks& oldMarks, const QRect& oldMarksArea,
                                                   const QStringList& oldLines, const QRect& oldPanelArea) const
{
    std::vector<QRect> changed;
    if (oldMarksArea != marksArea_ || oldMarks != marks_) {
        changed.push_back(oldMarksArea);
        changed.push_back(marksArea_);
    }
    if (oldPanelArea != panelArea_ || oldLines != lines_) {
        changed.push_back(oldPanelArea);
        changed.push_back(panelArea_);
    }
    return changed;
}

void PredictionOverlay::Paint(QPainter& painter, const QRect& dirty) const
{
    if (marksArea_.intersects(dirty))
        DrawPredictionMarks(painter, cellSize_, marks_);
    if (!panelArea_.intersects(dirty))
        return;
    if (panel_.isNull()) {
        panel_ = QImage(panelSize_, QImage::Format_ARGB32_Premultiplied);
        panel_.fill(Qt::transparent);
        QPainter panelPainter(&panel_);
        DrawPredictionPanel(panelPainter, QRect(QPoint(0, 0), panelSize_), lines_);
    }
    painter.drawImage(panelArea_.topLeft(), panel_);
}
