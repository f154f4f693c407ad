#include "scene/worksheet.h"

#include "maze/terrain.h"
#include "platform/translated_wording.h"
#include "search/answer_key.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// The letters that mark the start and the destination, in the sheet's language. The instructions,
// the legend and the answer key take them as arguments, so that the words and the marks agree.
QString startLetter()
{
    //: the letter that marks the start cell on the worksheet (the first letter of "start")
    return QCoreApplication::translate("Worksheet", "S");
}

QString goalLetter()
{
    //: the letter that marks the destination cell on the worksheet (the first letter of "goal")
    return QCoreApplication::translate("Worksheet", "G");
}

// The mark of a start that is also the destination: both letters side by side.
QString startAndGoalLetters()
{
    return startLetter() + goalLetter();
}

// The page in device units: everything is laid out from the device's own size and resolution, so
// that the same code fits A4, Letter and whatever a printer offers.
struct SheetPage {
    QRectF Area;
    double Mm = 1.0; // device units in a millimetre
};

SheetPage sheetPageOf(const QPagedPaintDevice& device)
{
    return {QRectF(0, 0, device.width(), device.height()), device.logicalDpiX() / 25.4};
}

const QColor SheetInk(0, 0, 0);
const QColor SheetPaper(255, 255, 255);
const QColor SheetGridLine(150, 150, 150);
const QColor SheetDeadEnd(215, 215, 215);
const QColor SheetHatch(110, 110, 110);

// The rows of the table to fill in, and how many of them stand side by side in each half.
constexpr int TableSteps = 20;
constexpr int TableRowsPerHalf = TableSteps / 2;

QFont sheetFont(double pixels, bool bold = false)
{
    QFont font;
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QStringLiteral("sans-serif"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    // No ligatures: a sheet's text reads back from the PDF as it was written ("fi", not one glyph).
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A font for texts of up to `widest` that fits them into `room` across, at most `pixels` high.
QFont fittedFont(double pixels, const QString& widest, double room, bool bold = false)
{
    QFont font = sheetFont(pixels, bold);
    const double width = QFontMetricsF(font).horizontalAdvance(widest);
    // A little to spare: the PDF's glyphs run a percent or two wider than the metrics measure,
    // and the text is clipped to its box ("Schleifenkürzung ein" lost its last letter).
    if (width > room && width > 0)
        font = sheetFont(0.97 * pixels * room / width, bold);
    return font;
}

// The part of the grid a sheet shows: the search region, or the whole grid when it is smaller.
struct PrintedRegion {
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    bool Cropped = false; // the grid goes on beyond it
};

PrintedRegion printedRegionOf(const TMazeWorld& world)
{
    PrintedRegion region;
    region.Columns = std::clamp(world.MaxCellX + 1, 0, world.GridWidth);
    region.Rows = std::clamp(world.MaxCellY + 1, 0, world.GridHeight);
    region.Cropped = region.Columns < world.GridWidth || region.Rows < world.GridHeight;
    return region;
}

// Whether a cell lies in the printed region.
bool isPrinted(const PrintedRegion& region, std::int32_t x, std::int32_t y)
{
    return x >= 0 && y >= 0 && x < region.Columns && y < region.Rows;
}

// The grey a ground is printed in, lighter to darker as a step onto it costs more; grass is the
// paper. Each stays apart from the answer key's shade of a dead end, which the key shows beside it.
QColor groundGrey(Ground ground)
{
    switch (ground) {
    case Ground::Sand: return {230, 230, 230};
    case Ground::Mud: return {165, 165, 165};
    case Ground::Water: return {105, 105, 105};
    case Ground::Grass: break;
    }
    return {255, 255, 255};
}

// Whether a pathway cell of the printed region has a ground other than grass.
bool printsTerrain(const TMazeWorld& world, const PrintedRegion& region)
{
    if (world.Terrain.empty())
        return false;
    for (std::int32_t x = 0; x < region.Columns; ++x)
        for (std::int32_t y = 0; y < region.Rows; ++y)
            if (world.MazeGrid[x][y] != 1 && GroundAt(world, x, y) != Ground::Grass)
                return true;
    return false;
}

// A cell's ground: the whole cell in its grey on the worksheet; on the answer key, where a dead
// end's shade fills the cell, the lower-left half below the diagonal, so that both show; the
// diagonal is drawn, so that a light ground keeps its edge on the shade.
void drawGround(QPainter& painter, const QRectF& cell, Ground ground, bool corner, double lineWidth)
{
    if (!corner) {
        painter.fillRect(cell, groundGrey(ground));
        return;
    }
    QPainterPath half;
    half.moveTo(cell.topLeft());
    half.lineTo(cell.bottomLeft());
    half.lineTo(cell.bottomRight());
    half.closeSubpath();
    painter.fillPath(half, groundGrey(ground));
    painter.save();
    painter.setPen(QPen(SheetHatch, lineWidth));
    painter.drawLine(cell.topLeft(), cell.bottomRight());
    painter.restore();
}

AnswerKey answerKeyOf(const WorksheetContent& content)
{
    return AnswerKey(content.World, content.Method,
                     {*content.Start, *content.Goal, content.DistanceOrdering, content.LoopElimination}, TableSteps);
}

// Loop elimination's cut: thin diagonal strokes across the cell, from its lower left towards its
// upper right, light enough for the number on its patch to stay readable.
void drawCutHatch(QPainter& painter, const QRectF& cell, double mm)
{
    painter.save();
    painter.setPen(QPen(SheetHatch, 0.22 * mm, Qt::SolidLine, Qt::FlatCap));
    const double width = cell.width();
    const double height = cell.height();
    constexpr int Strokes = 5;
    for (int i = 1; i <= Strokes; ++i) {
        // The stroke through (left + offset, bottom), cut to the cell.
        const double offset = -height + i * (width + height) / (Strokes + 1);
        const double from = std::max(0.0, -offset);
        const double to = std::min(height, width - offset);
        if (to > from)
            painter.drawLine(QPointF(cell.left() + offset + from, cell.bottom() - from),
                             QPointF(cell.left() + offset + to, cell.bottom() - to));
    }
    painter.restore();
}

// Draws the maze of the printed region, with its column and row numbers, centred in the space,
// and returns the rectangle it took. With marks, as the answer key shows it.
QRectF drawSheetMaze(QPainter& painter, const SheetPage& page, const WorksheetContent& content,
                     const QRectF& space, const AnswerKey* marks)
{
    const TMazeWorld& world = content.World;
    const PrintedRegion region = printedRegionOf(world);
    if (region.Columns == 0 || region.Rows == 0)
        return {space.topLeft(), QSizeF(space.width(), 0)};

    // One band of a cell's size for the numbers above and left of the grid.
    const double cell = std::max(
        0.0, std::min({space.width() / (region.Columns + 1), space.height() / (region.Rows + 1), 12 * page.Mm}));
    const double mazeWidth = cell * (region.Columns + 1);
    const QPointF origin(space.left() + (space.width() - mazeWidth) / 2 + cell, space.top() + cell);
    const auto cellRect = [&](std::int32_t x, std::int32_t y) {
        return QRectF(origin.x() + x * cell, origin.y() + y * cell, cell, cell);
    };
    const QRectF gridRect(origin, QSizeF(cell * region.Columns, cell * region.Rows));

    painter.save();
    painter.setBrush(Qt::NoBrush);

    if (marks != nullptr)
        for (std::int32_t x = 0; x < region.Columns; ++x)
            for (std::int32_t y = 0; y < region.Rows; ++y) {
                if (marks->DeadEndAt(x, y))
                    painter.fillRect(cellRect(x, y), SheetDeadEnd);
                else if (marks->CutOutAt(x, y))
                    drawCutHatch(painter, cellRect(x, y), page.Mm);
            }

    if (printsTerrain(world, region))
        for (std::int32_t x = 0; x < region.Columns; ++x)
            for (std::int32_t y = 0; y < region.Rows; ++y)
                if (const Ground ground = GroundAt(world, x, y); ground != Ground::Grass && world.MazeGrid[x][y] != 1)
                    drawGround(painter, cellRect(x, y), ground, marks != nullptr, 0.1 * page.Mm);

    painter.setPen(QPen(SheetGridLine, 0.1 * page.Mm));
    for (std::int32_t x = 1; x < region.Columns; ++x)
        painter.drawLine(QPointF(origin.x() + x * cell, gridRect.top()),
                         QPointF(origin.x() + x * cell, gridRect.bottom()));
    for (std::int32_t y = 1; y < region.Rows; ++y)
        painter.drawLine(QPointF(gridRect.left(), origin.y() + y * cell),
                         QPointF(gridRect.right(), origin.y() + y * cell));

    // Walls as one rectangle for each run along a row: a fraction of the drawing a cell each
    // would take, in the file as on paper.
    for (std::int32_t y = 0; y < region.Rows; ++y) {
        std::int32_t x = 0;
        while (x < region.Columns) {
            if (world.MazeGrid[x][y] != 1) {
                ++x;
                continue;
            }
            const std::int32_t first = x;
            while (x < region.Columns && world.MazeGrid[x][y] == 1)
                ++x;
            painter.fillRect(QRectF(origin.x() + first * cell, origin.y() + y * cell, (x - first) * cell, cell),
                             SheetInk);
        }
    }

    // Cells of other codes block the search as walls do, and are told apart by their code.
    const QFont codeFont = fittedFont(0.3 * cell, QStringLiteral("-0000"), 0.7 * cell);
    painter.setFont(codeFont);
    for (std::int32_t x = 0; x < region.Columns; ++x)
        for (std::int32_t y = 0; y < region.Rows; ++y) {
            const std::int32_t code = world.MazeGrid[x][y];
            if (code == 0 || code == 1)
                continue;
            const QRectF inner = cellRect(x, y).adjusted(0.12 * cell, 0.12 * cell, -0.12 * cell, -0.12 * cell);
            painter.setPen(QPen(SheetInk, 0.15 * page.Mm));
            painter.drawRect(inner);
            painter.drawText(inner, Qt::AlignCenter, QString::number(code));
        }

    painter.setPen(QPen(SheetInk, 0.4 * page.Mm));
    painter.drawRect(gridRect);

    if (marks != nullptr && marks->Found() && marks->Route().size() > 1) {
        QPainterPath route;
        bool started = false;
        for (const RoutePoint& point : marks->Route()) {
            const QPointF centre = cellRect(point.X, point.Y).center();
            if (!started)
                route.moveTo(centre);
            else
                route.lineTo(centre);
            started = true;
        }
        painter.setPen(QPen(SheetInk, 0.16 * cell, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(route);
    }

    // Each number sits in its cell's top-left corner on a patch of the cell's own paper, so that
    // the route passing through the centre never hides it.
    if (marks != nullptr) {
        const QString widest = QString(QString::number(std::max(marks->Entered(), 1)).size(), QLatin1Char('8'));
        const QFont numberFont = fittedFont(0.36 * cell, widest, 0.8 * cell);
        painter.setFont(numberFont);
        const QFontMetricsF metrics(numberFont);
        painter.setPen(SheetInk);
        for (std::int32_t x = 0; x < region.Columns; ++x)
            for (std::int32_t y = 0; y < region.Rows; ++y) {
                const std::int32_t order = marks->OrderAt(x, y);
                if (order == 0)
                    continue;
                const QString number = QString::number(order);
                const QRectF cellArea = cellRect(x, y);
                const QRectF patch(cellArea.left() + 0.06 * cell, cellArea.top() + 0.06 * cell,
                                   metrics.horizontalAdvance(number) + 0.08 * cell, metrics.height());
                painter.fillRect(patch, marks->DeadEndAt(x, y) ? SheetDeadEnd : SheetPaper);
                painter.drawText(patch, Qt::AlignCenter, number);
            }
    }

    // The start's and the destination's letters: large in the middle of the worksheet's cells, small in the bottom-right corner of
    // the answer key's, where the numbers leave room. A start that is the destination carries both
    // letters side by side ("SG" in English), each whole.
    const auto mark = [&](const std::optional<RoutePoint>& point, const QString& letters) {
        if (!point || !isPrinted(region, point->X, point->Y))
            return;
        const QFont letterFont = fittedFont((marks != nullptr ? 0.36 : 0.62) * cell, letters,
                                            (marks != nullptr ? 0.6 : 0.86) * cell, true);
        painter.setFont(letterFont);
        const QFontMetricsF letterMetrics(letterFont);
        const QRectF area = cellRect(point->X, point->Y);
        if (marks == nullptr) {
            painter.drawText(area, Qt::AlignCenter, letters);
            return;
        }
        const double width = letterMetrics.horizontalAdvance(letters) + 0.08 * cell;
        const QRectF patch(area.right() - 0.06 * cell - width, area.bottom() - 0.04 * cell - letterMetrics.height(),
                           width, letterMetrics.height());
        painter.fillRect(patch, SheetPaper);
        painter.drawText(patch, Qt::AlignCenter, letters);
    };
    painter.setPen(SheetInk);
    if (content.Start && content.Goal && *content.Start == *content.Goal) {
        mark(content.Start, startAndGoalLetters());
    } else {
        mark(content.Start, startLetter());
        mark(content.Goal, goalLetter());
    }

    const QString widestLabel = QString::number(std::max(region.Columns, region.Rows) - 1);
    painter.setFont(fittedFont(0.42 * cell, widestLabel, 0.92 * cell));
    for (std::int32_t x = 0; x < region.Columns; ++x)
        painter.drawText(QRectF(origin.x() + x * cell, origin.y() - cell, cell, cell),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(x));
    for (std::int32_t y = 0; y < region.Rows; ++y)
        painter.drawText(QRectF(origin.x() - cell, origin.y() + y * cell, 0.85 * cell, cell),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(y));

    painter.restore();
    return {QPointF(origin.x() - cell, space.top()), QSizeF(mazeWidth, cell * (region.Rows + 1))};
}

QString onOrOff(bool on)
{
    return on ? QCoreApplication::translate("Worksheet", "on") : QCoreApplication::translate("Worksheet", "off");
}

// The title line: the title on the left and, on a student's sheet, a line for the name on the
// right. Returns the height taken.
double drawSheetTitle(QPainter& painter, const SheetPage& page, const QString& title, bool nameLine)
{
    const double height = 10 * page.Mm;
    const QRectF line(page.Area.left(), page.Area.top(), page.Area.width(), height);
    painter.setPen(SheetInk);
    if (!nameLine) {
        painter.setFont(fittedFont(6 * page.Mm, title, line.width(), true));
        painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
        return height + 2 * page.Mm;
    }

    const QFont nameFont = sheetFont(3.8 * page.Mm);
    const QString name = QCoreApplication::translate("Worksheet", "Name:");
    const double nameWidth = std::min(70 * page.Mm, page.Area.width() / 2);
    const double labelWidth = QFontMetricsF(nameFont).horizontalAdvance(name) + 2 * page.Mm;
    const QRectF label(line.right() - nameWidth - labelWidth, line.top(), labelWidth, height);
    // The title keeps clear of the name's label, however long the language makes it.
    painter.setFont(fittedFont(6 * page.Mm, title, label.left() - line.left() - 3 * page.Mm, true));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, title);
    painter.setFont(nameFont);
    painter.drawText(label, Qt::AlignLeft | Qt::AlignBottom, name);
    painter.setPen(QPen(SheetInk, 0.2 * page.Mm));
    const double baseline = line.bottom() - QFontMetricsF(nameFont).descent();
    painter.drawLine(QPointF(line.right() - nameWidth, baseline), QPointF(line.right(), baseline));
    return height + 2 * page.Mm;
}

// "Route cost: 17": what the route of the key costs, on a maze whose printed part has terrain.
QString routeCostText(std::int64_t cost)
{
    return QCoreApplication::translate("Worksheet", "Route cost: %1").arg(cost);
}

// The lines of small text that let a teacher make the sheet again; on the answer key of a maze
// with terrain, the route's cost after the method (the student's sheet keeps it to itself).
QStringList footerLines(const WorksheetContent& content, std::optional<std::int64_t> routeCost)
{
    const TMazeWorld& world = content.World;
    const QString gap = QStringLiteral("    ");
    // A generated maze is named by what the Generate maze dialog takes to make it again, in its
    // words; any other by its origin.
    QString maze = QCoreApplication::translate("Worksheet", "Maze: %1")
                       .arg(content.Recipe ? QCoreApplication::translate("Worksheet", "generated") : content.Maze);
    maze += gap + QCoreApplication::translate("Worksheet", "Size: %1 x %2").arg(world.GridWidth).arg(world.GridHeight);
    if (content.Recipe)
        maze += gap + QCoreApplication::translate("Worksheet", "Seed: %1").arg(content.Recipe->Seed) + gap
            + QCoreApplication::translate("Worksheet", "Loops: %1 %").arg(content.Recipe->LoopPercent) + gap
            + QCoreApplication::translate("Worksheet", "Open spaces: %1 %").arg(content.Recipe->OpenPercent);
    if (!content.Lesson.isEmpty())
        maze = QCoreApplication::translate("Worksheet", "Lesson: %1").arg(content.Lesson) + gap + maze;
    // The names are those of MethodName, the menu's.
    QString method = QCoreApplication::translate("Worksheet", "Method: %1")
                         .arg(QCoreApplication::translate("SearchMethod", MethodName(content.Method).data()));
    if (routeCost)
        method += gap + routeCostText(*routeCost);
    // The two settings shape the depth-first search alone: another method's sheet names none.
    if (content.Method != SearchMethod::DepthFirst)
        return {maze, method};
    const QString settings =
        QCoreApplication::translate("Worksheet", "Settings of the depth-first search: distance ordering %1, loop elimination %2")
            .arg(onOrOff(content.DistanceOrdering), onOrOff(content.LoopElimination));
    return {maze, method + QStringLiteral("    ") + settings};
}

double footerHeight(const SheetPage& page)
{
    return 2 * 4.5 * page.Mm + 2 * page.Mm;
}

void drawSheetFooter(QPainter& painter, const SheetPage& page, const WorksheetContent& content,
                     std::optional<std::int64_t> routeCost = std::nullopt)
{
    const QStringList lines = footerLines(content, routeCost);
    const double lineHeight = 4.5 * page.Mm;
    double top = page.Area.bottom() - lineHeight * static_cast<double>(lines.size());
    painter.setPen(QPen(SheetInk, 0.2 * page.Mm));
    painter.drawLine(QPointF(page.Area.left(), top - page.Mm), QPointF(page.Area.right(), top - page.Mm));
    for (const QString& line : lines) {
        painter.setFont(fittedFont(3.2 * page.Mm, line, page.Area.width()));
        painter.drawText(QRectF(page.Area.left(), top, page.Area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}

// A line of text across the page; returns the height taken.
double drawSheetLine(QPainter& painter, const SheetPage& page, double top, const QString& text,
                     double pixels = 3.8)
{
    const double height = (pixels + 1.6) * page.Mm;
    painter.setPen(SheetInk);
    painter.setFont(fittedFont(pixels * page.Mm, text, page.Area.width()));
    painter.drawText(QRectF(page.Area.left(), top, page.Area.width(), height), Qt::AlignLeft | Qt::AlignVCenter,
                     text);
    return height;
}

// The instructions: on one line while that keeps their letters near their size, else wrapped onto
// two lines (a longer language's sentence would otherwise shrink to small print). Returns the
// height taken.
double drawSheetParagraph(QPainter& painter, const SheetPage& page, double top, const QString& text,
                          double pixels = 3.8)
{
    const double room = page.Area.width();
    if (QFontMetricsF(sheetFont(pixels * page.Mm)).horizontalAdvance(text) * 0.85 <= room)
        return drawSheetLine(painter, page, top, text, pixels);
    QFont font = sheetFont(pixels * page.Mm);
    const auto linesOf = [&](const QFont& f) {
        const QFontMetricsF metrics(f);
        return metrics.boundingRect(QRectF(0, 0, room, 100 * metrics.lineSpacing()), Qt::TextWordWrap, text).height()
            / metrics.lineSpacing();
    };
    for (int shrink = 0; shrink < 20 && linesOf(font) > 2.05; ++shrink)
        font = sheetFont(font.pixelSize() * 0.95);
    const double height = 2 * QFontMetricsF(font).lineSpacing() + 1.6 * page.Mm;
    painter.setPen(SheetInk);
    painter.setFont(font);
    painter.drawText(QRectF(page.Area.left(), top, room, height), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                     text);
    return height;
}

// Under the maze when it shows only the search region of a larger grid.
QString croppedNote(const TMazeWorld& world)
{
    const PrintedRegion region = printedRegionOf(world);
    return QCoreApplication::translate("Worksheet",
                                       "Only columns 0 to %1 and rows 0 to %2 are shown: the part of the "
                                       "%3 x %4 maze the search covers.")
        .arg(region.Columns - 1)
        .arg(region.Rows - 1)
        .arg(world.GridWidth)
        .arg(world.GridHeight);
}

// The table to fill in: two halves side by side, steps 1 to 10 on the left and 11 to 20 on the
// right. The answer key hands in its steps and gets the table filled in.
void drawStepTable(QPainter& painter, const SheetPage& page, const QRectF& area, SearchMethod method,
                   const std::vector<AnswerKeyStep>* filled = nullptr)
{
    const bool depthFirst = method == SearchMethod::DepthFirst;
    const QStringList headings =
        depthFirst ? QStringList{QCoreApplication::translate("Worksheet", "Step"),
                                 QCoreApplication::translate("Worksheet", "Cell"),
                                 QCoreApplication::translate("Worksheet", "Entered or backed out")}
                   : QStringList{QCoreApplication::translate("Worksheet", "Step"),
                                 QCoreApplication::translate("Worksheet", "Cell taken from the list")};
    const std::vector<double> shares = depthFirst ? std::vector<double>{0.17, 0.3, 0.53}
                                                  : std::vector<double>{0.2, 0.8};
    const double gap = 6 * page.Mm;
    const double halfWidth = (area.width() - gap) / 2;
    const double rowHeight = area.height() / (TableRowsPerHalf + 1);
    const QFont headingFont = sheetFont(std::min(3.6 * page.Mm, 0.55 * rowHeight), true);
    const QFont stepFont = sheetFont(std::min(3.4 * page.Mm, 0.5 * rowHeight));

    painter.save();
    for (int half = 0; half < 2; ++half) {
        const double left = area.left() + half * (halfWidth + gap);
        painter.setPen(QPen(SheetInk, 0.25 * page.Mm));
        for (int row = 0; row <= TableRowsPerHalf + 1; ++row) {
            const double y = area.top() + row * rowHeight;
            painter.drawLine(QPointF(left, y), QPointF(left + halfWidth, y));
        }
        double x = left;
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (std::size_t column = 0; column < shares.size(); ++column) {
            const double width = shares[column] * halfWidth;
            const QRectF heading(x, area.top(), width, rowHeight);
            painter.setFont(fittedFont(headingFont.pixelSize(), headings[column], width - 1.5 * page.Mm, true));
            painter.drawText(heading, Qt::AlignCenter, headings[column]);
            painter.setFont(stepFont);
            for (int row = 0; row < TableRowsPerHalf; ++row) {
                // Step 1 is the first line of the search's record, the start entered.
                const std::size_t step = static_cast<std::size_t>(half * TableRowsPerHalf + row);
                QString text;
                if (column == 0)
                    text = QString::number(step + 1);
                else if (filled != nullptr && step < filled->size() && column == 1)
                    text = TranslatedCellName((*filled)[step].Cell);
                else if (filled != nullptr && step < filled->size())
                    text = (*filled)[step].Entered ? QCoreApplication::translate("Worksheet", "entered")
                                                   : QCoreApplication::translate("Worksheet", "backed out");
                if (!text.isEmpty())
                    painter.drawText(QRectF(x, area.top() + (row + 1) * rowHeight, width, rowHeight), Qt::AlignCenter,
                                     text);
            }
            x += width;
            painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        }
    }
    painter.restore();
}

double tableHeightOf(const SheetPage& page)
{
    return std::min(7 * page.Mm * (TableRowsPerHalf + 1), page.Area.height() / 3);
}

// The marks of the answer key's legend, each drawn on a sample cell beside its meaning; the
// grounds' marks also make the worksheet's own legend of its terrain.
enum class LegendMark { Wall, Code, Number, DeadEnd, CutOut, Route, Start, Goal, StartAndGoal, Ground, GroundCorner };

struct LegendEntry {
    LegendMark Mark;
    QString Meaning;
    Ground Kind = Ground::Grass; // of a ground's mark
};

double drawLegend(QPainter& painter, const SheetPage& page, double top, const std::vector<LegendEntry>& entries);

// The grounds with what a step onto each costs, when the printed maze has terrain; none else.
std::vector<LegendEntry> groundEntries(const WorksheetContent& content, bool corner)
{
    std::vector<LegendEntry> entries;
    if (!printsTerrain(content.World, printedRegionOf(content.World)))
        return entries;
    const auto translated = [](const char* text) { return QCoreApplication::translate("Worksheet", text); };
    for (const Ground ground : AllGrounds) {
        const char* text = ground == Ground::Sand ? QT_TRANSLATE_NOOP("Worksheet", "sand: a step onto it costs %1")
            : ground == Ground::Mud               ? QT_TRANSLATE_NOOP("Worksheet", "mud: a step onto it costs %1")
            : ground == Ground::Water             ? QT_TRANSLATE_NOOP("Worksheet", "water: a step onto it costs %1")
                                                  : QT_TRANSLATE_NOOP("Worksheet", "grass: a step onto it costs %1");
        entries.push_back({corner ? LegendMark::GroundCorner : LegendMark::Ground,
                           translated(text).arg(static_cast<int>(ground)), ground});
    }
    return entries;
}

double groundLegendHeight(const SheetPage& page, const std::vector<LegendEntry>& entries)
{
    return entries.empty() ? 0 : static_cast<double>((entries.size() + 1) / 2) * 6 * page.Mm + 2 * page.Mm;
}

void drawWorksheetPage(QPainter& painter, const SheetPage& page, const WorksheetContent& content)
{
    double top = page.Area.top();
    top += drawSheetTitle(painter, page, QCoreApplication::translate("Worksheet", "Route search worksheet"), true);
    // %1 and %2 are the letters of the start and the destination, as the maze shows them.
    const QString task =
        (content.Method == SearchMethod::DepthFirst
             ? QCoreApplication::translate("Worksheet",
                                           "Follow the search from the start %1 to the destination %2: write down each "
                                           "cell it enters or backs out of, for its first 20 steps.")
             : QCoreApplication::translate("Worksheet",
                                           "Follow the search from the start %1 to the destination %2: write down each "
                                           "cell it takes from its list of cells waiting, for its first 20 steps."))
            .arg(startLetter(), goalLetter());
    top += drawSheetParagraph(painter, page, top, task) + 2 * page.Mm;

    const double tableHeight = tableHeightOf(page);
    const bool cropped = printedRegionOf(content.World).Cropped;
    const std::vector<LegendEntry> grounds = groundEntries(content, false);
    const double groundsHeight = groundLegendHeight(page, grounds);
    const double noteHeight = (cropped ? 6 * page.Mm : 0) + groundsHeight;
    const double tableTop = page.Area.bottom() - footerHeight(page) - 3 * page.Mm - tableHeight;
    const QRectF mazeSpace(page.Area.left(), top, page.Area.width(),
                           std::max(0.0, tableTop - 4 * page.Mm - noteHeight - top));
    const QRectF maze = drawSheetMaze(painter, page, content, mazeSpace, nullptr);
    if (cropped)
        drawSheetLine(painter, page, maze.bottom() + page.Mm, croppedNote(content.World), 3.4);
    // The terrain's legend under the maze (and its note), so that the student can add up costs.
    if (!grounds.empty())
        drawLegend(painter, page, maze.bottom() + (cropped ? 6 : 0) * page.Mm + 2 * page.Mm, grounds);
    // The table follows the maze closely when the maze leaves room (a maze as wide as the page
    // is seldom as high as the space left for it).
    const double tableAt = std::min(tableTop, maze.bottom() + noteHeight + 8 * page.Mm);
    drawStepTable(painter, page, QRectF(page.Area.left(), tableAt, page.Area.width(), tableHeight),
                  content.Method);
    drawSheetFooter(painter, page, content);
}

// Every mark the key shows, and only those: the hatching of loop elimination and the boxed codes
// where there are any.
std::vector<LegendEntry> legendOf(const WorksheetContent& content, const AnswerKey& marks)
{
    // The texts are marked for the translators where they stand.
    const auto translated = [](const char* text) { return QCoreApplication::translate("Worksheet", text); };
    const bool depthFirst = content.Method == SearchMethod::DepthFirst;
    std::vector<LegendEntry> entries;
    entries.push_back({LegendMark::Wall, translated(QT_TRANSLATE_NOOP("Worksheet", "a wall"))});
    const PrintedRegion region = printedRegionOf(content.World);
    bool codes = false;
    for (std::int32_t x = 0; x < region.Columns && !codes; ++x)
        for (std::int32_t y = 0; y < region.Rows && !codes; ++y)
            codes = content.World.MazeGrid[x][y] != 0 && content.World.MazeGrid[x][y] != 1;
    if (codes)
        entries.push_back({LegendMark::Code, translated(QT_TRANSLATE_NOOP("Worksheet", "a cell of another code: it blocks the search as a wall does"))});
    entries.push_back({LegendMark::Number, depthFirst ? translated(QT_TRANSLATE_NOOP("Worksheet", "the order in which the search entered the cells"))
                                                      : translated(QT_TRANSLATE_NOOP("Worksheet", "the order in which the search took the cells from its list"))});
    entries.push_back({LegendMark::DeadEnd, depthFirst ? translated(QT_TRANSLATE_NOOP("Worksheet", "a dead end: the search entered it and backed out"))
                                                       : translated(QT_TRANSLATE_NOOP("Worksheet", "taken from the list, off the route"))});
    if (marks.AnyCutOut())
        entries.push_back({LegendMark::CutOut, translated(QT_TRANSLATE_NOOP("Worksheet", "on the route the search found; loop elimination cut it out"))});
    if (marks.Found())
        entries.push_back({LegendMark::Route, (depthFirst && content.LoopElimination
                                                   ? translated(QT_TRANSLATE_NOOP("Worksheet", "the route from %1 to %2, after loop elimination"))
                                                   : translated(QT_TRANSLATE_NOOP("Worksheet", "the route from %1 to %2")))
                                                  .arg(startLetter(), goalLetter())});
    for (LegendEntry& ground : groundEntries(content, true))
        entries.push_back(std::move(ground));
    if (content.Start && content.Goal && *content.Start == *content.Goal) {
        entries.push_back({LegendMark::StartAndGoal, translated(QT_TRANSLATE_NOOP("Worksheet", "the start, which is also the destination"))});
    } else {
        entries.push_back({LegendMark::Start, translated(QT_TRANSLATE_NOOP("Worksheet", "the start"))});
        entries.push_back({LegendMark::Goal, translated(QT_TRANSLATE_NOOP("Worksheet", "the destination"))});
    }
    return entries;
}

// Draws one legend mark on a sample cell, as the maze shows it.
void drawLegendSample(QPainter& painter, const SheetPage& page, const QRectF& cell, LegendMark mark,
                      Ground ground = Ground::Grass)
{
    painter.save();
    painter.setPen(QPen(SheetGridLine, 0.1 * page.Mm));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    const double size = cell.width();
    const auto corner = [&](const QString& text, bool topLeft, bool bold) {
        const QFont font = sheetFont(0.36 * size, bold);
        const QFontMetricsF metrics(font);
        const double width = metrics.horizontalAdvance(text) + 0.08 * size;
        const QRectF patch = topLeft ? QRectF(cell.left() + 0.06 * size, cell.top() + 0.06 * size, width, metrics.height())
                                     : QRectF(cell.right() - 0.06 * size - width,
                                              cell.bottom() - 0.04 * size - metrics.height(), width, metrics.height());
        painter.setFont(font);
        painter.setPen(SheetInk);
        painter.drawText(patch, Qt::AlignCenter, text);
    };
    switch (mark) {
    case LegendMark::Wall:
        painter.fillRect(cell, SheetInk);
        break;
    case LegendMark::Code: {
        const QRectF inner = cell.adjusted(0.12 * size, 0.12 * size, -0.12 * size, -0.12 * size);
        painter.setPen(QPen(SheetInk, 0.15 * page.Mm));
        painter.drawRect(inner);
        painter.setFont(sheetFont(0.3 * size));
        painter.drawText(inner, Qt::AlignCenter, QStringLiteral("7"));
        break;
    }
    case LegendMark::Number:
        corner(QStringLiteral("1"), true, false);
        break;
    case LegendMark::DeadEnd:
        painter.fillRect(cell, SheetDeadEnd);
        break;
    case LegendMark::CutOut:
        drawCutHatch(painter, cell, page.Mm);
        break;
    case LegendMark::Route:
        painter.setPen(QPen(SheetInk, 0.16 * size, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(cell.left() + 0.15 * size, cell.center().y()),
                         QPointF(cell.right() - 0.15 * size, cell.center().y()));
        break;
    case LegendMark::Start:
        corner(startLetter(), false, true);
        break;
    case LegendMark::Goal:
        corner(goalLetter(), false, true);
        break;
    case LegendMark::StartAndGoal:
        corner(startAndGoalLetters(), false, true);
        break;
    case LegendMark::Ground:
    case LegendMark::GroundCorner:
        drawGround(painter, cell, ground, mark == LegendMark::GroundCorner, 0.1 * page.Mm);
        painter.drawRect(cell);
        break;
    }
    painter.restore();
}

// The legend in two columns, each mark on its sample cell beside its meaning. Returns the height
// taken.
double drawLegend(QPainter& painter, const SheetPage& page, double top, const std::vector<LegendEntry>& entries)
{
    const double sample = 4.6 * page.Mm;
    const double gap = 6 * page.Mm;
    const double columnWidth = (page.Area.width() - gap) / 2;
    const double textWidth = columnWidth - sample - 2 * page.Mm;
    const int rows = static_cast<int>((entries.size() + 1) / 2);
    QString widest;
    double widestWidth = 0;
    for (const LegendEntry& entry : entries)
        if (const double width = QFontMetricsF(sheetFont(3.2 * page.Mm)).horizontalAdvance(entry.Meaning);
            width > widestWidth) {
            widestWidth = width;
            widest = entry.Meaning;
        }
    // The meanings shrink a little to stay on one line; one much too long for it (in a longer
    // language) wraps onto a second line before the letters grow too small.
    const bool oneLine = 0.85 * widestWidth <= textWidth;
    const double rowHeight = (oneLine ? 6 : 8.5) * page.Mm;
    const QFont font = oneLine ? fittedFont(3.2 * page.Mm, widest, textWidth)
                               : fittedFont(3 * page.Mm, widest, 1.8 * textWidth);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Down the left column first, then the right one, as the table is read.
        const int column = static_cast<int>(i) / rows;
        const int row = static_cast<int>(i) % rows;
        const double left = page.Area.left() + column * (columnWidth + gap);
        const double y = top + row * rowHeight;
        drawLegendSample(painter, page, QRectF(left, y + (rowHeight - sample) / 2, sample, sample), entries[i].Mark,
                         entries[i].Kind);
        painter.setPen(SheetInk);
        painter.setFont(font);
        painter.drawText(QRectF(left + sample + 2 * page.Mm, y, textWidth, rowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter | (oneLine ? 0 : Qt::TextWordWrap), entries[i].Meaning);
    }
    return rows * rowHeight;
}

void drawAnswerKeyPage(QPainter& painter, const SheetPage& page, const WorksheetContent& content)
{
    const AnswerKey marks = answerKeyOf(content);
    double top = page.Area.top();
    top += drawSheetTitle(painter, page, QCoreApplication::translate("Worksheet", "Answer key"), false);
    // The count in a variable of its own: lupdate does not find a text whose count is an expression
    // with parentheses.
    const int moves = static_cast<int>(marks.Route().size()) - 1;
    QString length = marks.Found() ? CountedText("Worksheet", "Route length: 1 move",
                                               VANTRELL_COUNTED_TEXT("Worksheet", "Route length: %n moves"), moves)
                                 : QCoreApplication::translate("Worksheet", "There is no route from %1 to %2.")
                                       .arg(startLetter(), goalLetter());
    // Where the sheet shows terrain, the route's cost stands beside its length, and in the footer.
    std::optional<std::int64_t> routeCost;
    if (marks.Found() && printsTerrain(content.World, printedRegionOf(content.World)))
        routeCost = marks.Cost();
    if (routeCost)
        length += QStringLiteral("    ") + routeCostText(*routeCost);
    top += drawSheetLine(painter, page, top, length, 4.4);
    top += drawLegend(painter, page, top, legendOf(content, marks)) + 3 * page.Mm;

    // The student's table, filled in, at the foot of the page as on the worksheet.
    const double tableHeight = tableHeightOf(page);
    const double tableTop = page.Area.bottom() - footerHeight(page) - 3 * page.Mm - tableHeight;
    const bool cropped = printedRegionOf(content.World).Cropped;
    const double noteHeight = cropped ? 6 * page.Mm : 0;
    const double bottom = tableTop - 4 * page.Mm - noteHeight;
    const QRectF maze = drawSheetMaze(painter, page, content,
                                      QRectF(page.Area.left(), top, page.Area.width(), std::max(0.0, bottom - top)),
                                      &marks);
    if (cropped)
        drawSheetLine(painter, page, maze.bottom() + page.Mm, croppedNote(content.World), 3.4);
    const double tableAt = std::min(tableTop, maze.bottom() + noteHeight + 8 * page.Mm);
    drawStepTable(painter, page, QRectF(page.Area.left(), tableAt, page.Area.width(), tableHeight), content.Method,
                  &marks.Steps());
    drawSheetFooter(painter, page, content, routeCost);
}

// Draws with the painter already at work on the device (a class set painted in one go: a PDF is
// finished when its painter ends), or else with one of its own for the pages drawn.
template <typename Draw>
void paintSheet(QPagedPaintDevice& device, Draw draw)
{
    QPaintEngine* const engine = device.paintingActive() ? device.paintEngine() : nullptr;
    if (engine != nullptr && engine->painter() != nullptr) {
        QPainter& painter = *engine->painter();
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
        painter.restore();
        return;
    }
    QPainter painter(&device);
    if (!painter.isActive())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
}

} // namespace

void PrintWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, bool answerKey)
{
    paintSheet(device, [&](QPainter& painter) {
        const SheetPage page = sheetPageOf(device);
        drawWorksheetPage(painter, page, content);
        if (answerKey && content.Start && content.Goal) {
            device.newPage();
            drawAnswerKeyPage(painter, page, content);
        }
    });
}

bool PrintAnswerKey(QPagedPaintDevice& device, const WorksheetContent& content)
{
    if (!content.Start || !content.Goal)
        return false;
    paintSheet(device, [&](QPainter& painter) { drawAnswerKeyPage(painter, sheetPageOf(device), content); });
    return true;
}
