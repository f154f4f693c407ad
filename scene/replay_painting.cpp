#include "scene/replay_painting.h"

#include "scene/maze_scene.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
double luminance(QRgb colour)
{
    // Undoes the sRGB curve, a short straight part near black and a power curve above it. Grey 128
    // is half of 255, yet comes out near 0.216, just inside the mid range.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double meanLuminance(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += luminance(rgb.pixel(x, y));
    // A null picture has no pixels to divide by; it gives 0 and so gets the dark palette.
    return rgb.isNull() ? 0 : sum / (rgb.width() * rgb.height());
}

// Below the first the texture counts as dark, above the second as light, between them as mid.
constexpr double DarkTextureBelow = 0.2;
constexpr double LightTextureAbove = 0.45;

// The head's marker, drawn once: antialiased shapes cost ten times a copy of their pixels.
const QImage& headMarker(int cellSize)
{
    // One marker is shared by all callers and redrawn when another cell size is asked for. The
    // reference returned is to that shared image, so it has to be used before a call with a
    // different size.
    static QImage marker;
    if (marker.width() != cellSize) {
        marker = QImage(cellSize, cellSize, QImage::Format_ARGB32_Premultiplied);
        marker.fill(Qt::transparent);
        QPainter painter(&marker);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(Qt::white);
        // A quarter is left free on each side: a 32-pixel cell gets an inset of 8 and a disc about
        // 16 across, with the tile visible around it.
        const int inset = cellSize / 4;
        painter.drawEllipse(QRect(0, 0, cellSize, cellSize).adjusted(inset, inset, -inset, -inset));
    }
    return marker;
}

// The legs of the corner of a ground's tile left untinted: clear of the head's marker, the cell's
// number (top left) and the route's line through the middle.
constexpr int GroundCornerLegs = 11;

// The pathway tile washed with a tint, with the head's marker over it when asked. On a ground
// other than grass (`groundCorner`) the tile's lower-left corner keeps the ground as it is, so the
// replay shows the ground under every tint while the tint keeps the colour the legend names.
QImage tintedTile(const QImage& pathwayTile, const QColor& tint, bool head, bool groundCorner = false)
{
    QImage tile = pathwayTile.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&tile);
    painter.fillRect(tile.rect(), tint);
    if (groundCorner && tint.alpha() > 0) {
        const QImage ground = pathwayTile.convertToFormat(QImage::Format_RGB32);
        for (int y = tile.height() - GroundCornerLegs; y < tile.height(); ++y)
            for (int x = 0; x + (tile.height() - 1 - y) < GroundCornerLegs && x < tile.width(); ++x)
                tile.setPixel(x, y, ground.pixel(x, y));
    }
    if (head) // a white disc ringed in black reads on every tint and texture
        painter.drawImage(0, 0, headMarker(tile.width()));
    return tile;
}

} // namespace

ReplayPalette ReplayPaletteFor(const QImage& pathwayTile)
{
    using State = SearchReplay::CellState;
    // Each state sits at a lightness well away from the texture's and from the other states' of
    // its kind of search.
    const auto palette = [](QColor path, QColor fade, QColor cut, QColor waiting) {
        ReplayPalette tints;
        tints.Tints.fill(Qt::transparent);
        tints.Tints[static_cast<std::size_t>(State::OnPath)] = path;
        tints.Tints[static_cast<std::size_t>(State::BackedOut)] = fade;
        tints.Tints[static_cast<std::size_t>(State::CutOut)] = cut;
        tints.Tints[static_cast<std::size_t>(State::Waiting)] = waiting;
        tints.Tints[static_cast<std::size_t>(State::Expanded)] = fade;
        tints.Tints[static_cast<std::size_t>(State::Route)] = path;
        return tints;
    };
    const double lightness = meanLuminance(pathwayTile);
    if (lightness < DarkTextureBelow) // dark grass: light path, fading to black, orange cuts and list
        return palette(QColor(200, 235, 255, 235), QColor(0, 0, 0, 180), QColor(245, 150, 40, 235),
                       QColor(245, 150, 40, 235));
    if (lightness < LightTextureAbove) // mid: dark path, fading to white, amber cuts, burnt orange list
        return palette(QColor(0, 40, 110, 235), QColor(255, 255, 255, 245), QColor(245, 197, 60, 235),
                       QColor(180, 60, 0, 235));
    // light sand and grass: dark path, fading to white, vermilion cuts and list
    return palette(QColor(0, 40, 110, 235), QColor(255, 255, 255, 235), QColor(213, 94, 0, 235),
                   QColor(213, 94, 0, 235));
}

ReplayTiles::ReplayTiles(const QImage& pathwayTile, const ReplayPalette& palette)
{
    for (std::size_t ground = 0; ground < AllGrounds.size(); ++ground)
        for (std::size_t state = 0; state < SearchReplay::CellStateCount; ++state)
            for (const bool head : {false, true})
                tiles_[ground][state][head] = tintedTile(PathwayTileOf(AllGrounds[ground], pathwayTile),
                                                         palette.Tints[state], head, AllGrounds[ground] != Ground::Grass);
}

std::size_t ReplayTiles::groundIndex(Ground ground)
{
    for (std::size_t i = 0; i < AllGrounds.size(); ++i)
        if (AllGrounds[i] == ground)
            return i;
    return 0;
}

const CellNumbers& CostBadges()
{
    static const CellNumbers badges(CellNumbers::Ink, CellNumbers::Badge, true);
    return badges;
}

const CellNumbers& GuessBadges()
{
    static const CellNumbers badges(QColor(0, 0, 0), QColor(255, 255, 255, 225), true);
    return badges;
}

QRect DrawReplayCell(QPainter& mazePainter, const TMazeWorld& world, const QImage& wallTile,
                     const ReplayTiles& tiles, RoutePoint cell, SearchReplay::CellState state,
                     bool head, const CellNumbers* numbers, std::int32_t number, const CellCostMarks& costs)
{
    const QRect area(cell.X * world.CellSize, cell.Y * world.CellSize, world.CellSize, world.CellSize);
    const QRect picture(0, 0, mazePainter.device()->width(), mazePainter.device()->height());
    if (!IsInsideGrid(world, cell.X, cell.Y) || !area.intersects(picture))
        return {};
    const bool wall = world.MazeGrid[cell.X][cell.Y] == 1;
    const Ground ground = GroundAt(world, cell.X, cell.Y);
    const QImage& plainTile = tiles.Tile(state, false, ground);
    const bool numbered = numbers != nullptr && number >= 1;
    const bool costed = (costs.Costs != nullptr && costs.Cost >= 0) || (costs.Guesses != nullptr && costs.Guess >= 0);
    if (wall || (!numbered && !costed)) {
        mazePainter.drawImage(area.topLeft(), wall ? wallTile : tiles.Tile(state, head, ground));
    } else {
        // The marker goes over the badges: their digits keep above and below the marker's disc,
        // so at most a badge's row next to the disc is under its ring.
        mazePainter.drawImage(area.topLeft(), plainTile);
        if (numbered)
            numbers->Draw(mazePainter, area.topLeft(), world.CellSize, number);
        if (costs.Costs != nullptr)
            costs.Costs->Draw(mazePainter, area.topLeft(), world.CellSize, costs.Cost, CellNumbers::Corner::TopRight);
        if (costs.Guesses != nullptr)
            costs.Guesses->Draw(mazePainter, area.topLeft(), world.CellSize, costs.Guess,
                                CellNumbers::Corner::BottomRight);
        if (head)
            mazePainter.drawImage(area.topLeft(), headMarker(plainTile.width()));
    }
    return area.intersected(picture);
}

namespace {

constexpr int LegendTextHeight = 11;
constexpr int LegendLineHeight = 15;
constexpr int LegendMargin = 8;
constexpr int LegendWidth = 150; // the least: the box grows with its words and figures
constexpr int SwatchIndent = 17; // from a swatch line's left to its name

} // namespace

QFont ReplayLegendFont()
{
    QFont font;
    font.setPixelSize(LegendTextHeight);
    return font;
}

QSize ReplayLegendSize(SearchReplay::Kind kind, bool cost)
{
    // The depth-first search's figures take a last line; a frontier search's stand beside its
    // tints, with the cost so far on a line below them when it weighs costs.
    if (kind == SearchReplay::Kind::DepthFirst)
        return {LegendWidth, 70};
    return {LegendWidth, 6 + (cost ? 4 : 3) * LegendLineHeight + 4};
}

ReplayLegend::ReplayLegend(const ReplayPalette& palette, SearchReplay::Kind kind, bool cost)
{
    using State = SearchReplay::CellState;
    if (kind == SearchReplay::Kind::DepthFirst) {
        build(ReplayLegendSize(kind), QCoreApplication::translate("ReplayLegend", "Steps: "),
              {palette.Tint(State::OnPath), QCoreApplication::translate("ReplayLegend", "on the path")},
              {palette.Tint(State::BackedOut), QCoreApplication::translate("ReplayLegend", "backed out of")},
              QCoreApplication::translate("ReplayLegend", "Entered: "),
              QCoreApplication::translate("ReplayLegend", "Back: "));
        return;
    }
    // Each figure at the end of its tint's line: "waiting" and "expanded" name both.
    if (cost) {
        costLabel_ = QCoreApplication::translate("ReplayLegend", "Cost so far: ");
        costLabelWidth_ = QFontMetrics(ReplayLegendFont()).horizontalAdvance(costLabel_);
    }
    build(ReplayLegendSize(kind, cost), QCoreApplication::translate("ReplayLegend", "Steps: "),
          {palette.Tint(State::Waiting), QCoreApplication::translate("ReplayLegend", "waiting")},
          {palette.Tint(State::Expanded), QCoreApplication::translate("ReplayLegend", "expanded")});
}

void ReplayLegend::build(QSize size, const QString& steps, const Swatch& first, const Swatch& second,
                         const QString& firstFigure, const QString& secondFigure)
{
    steps_ = steps;
    first_ = first;
    second_ = second;
    firstLabel_ = firstFigure;
    lastLine_ = !firstFigure.isEmpty();
    const QFontMetrics metrics(ReplayLegendFont());
    if (lastLine_) {
        // The second figure's label follows the first figure, however many digits it has, two
        // spaces on.
        secondLabel_ = QImage(metrics.horizontalAdvance(secondFigure), LegendLineHeight,
                              QImage::Format_ARGB32_Premultiplied);
        secondLabel_.fill(Qt::transparent);
        QPainter label(&secondLabel_);
        label.setFont(ReplayLegendFont());
        label.setPen(Qt::black);
        label.drawText(secondLabel_.rect(), Qt::AlignLeft | Qt::AlignVCenter, secondFigure);
    }
    figureGap_ = metrics.horizontalAdvance(QStringLiteral("  "));
    stepsWidth_ = metrics.horizontalAdvance(steps);
    firstLabelWidth_ = metrics.horizontalAdvance(firstFigure);
    swatchesWidth_ = SwatchIndent + std::max(metrics.horizontalAdvance(first.Name), metrics.horizontalAdvance(second.Name));

    digitWidth_ = 0;
    for (int digit = 0; digit <= 9; ++digit)
        digitWidth_ = std::max(digitWidth_, metrics.horizontalAdvance(QString::number(digit)));
    for (int digit = 0; digit <= 9; ++digit) {
        digits_[digit] = QImage(digitWidth_, LegendLineHeight, QImage::Format_ARGB32_Premultiplied);
        digits_[digit].fill(Qt::transparent);
        QPainter glyph(&digits_[digit]);
        glyph.setFont(ReplayLegendFont());
        glyph.setPen(Qt::black);
        glyph.drawText(digits_[digit].rect(), Qt::AlignLeft | Qt::AlignVCenter, QString::number(digit));
    }
    background_ = paintBackground(size);
}

QImage LegendBox(QSize size)
{
    QImage box(size, QImage::Format_ARGB32_Premultiplied);
    box.fill(Qt::transparent);
    QPainter painter(&box);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
    return box;
}

QImage ReplayLegend::paintBackground(QSize size) const
{
    QImage background = LegendBox(size);
    QPainter painter(&background);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(ReplayLegendFont());
    const int width = size.width() - 2 * LegendMargin;

    int top = 6;
    const auto textLine = [&](int left, const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QRect(left, top, width, LegendLineHeight), Qt::AlignLeft | Qt::AlignVCenter, text);
    };
    textLine(LegendMargin, steps_);
    top += LegendLineHeight;
    for (const Swatch* swatch : {&first_, &second_}) {
        const QRect box(LegendMargin, top + 2, 11, 11);
        painter.fillRect(box, Qt::white);
        painter.fillRect(box, swatch->Tint);
        painter.setPen(QColor(60, 60, 60));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        textLine(LegendMargin + SwatchIndent, swatch->Name);
        top += LegendLineHeight;
    }
    if (lastLine_)
        textLine(LegendMargin, firstLabel_);
    else if (!costLabel_.isEmpty())
        textLine(LegendMargin, costLabel_);
    return background;
}

std::pair<std::int32_t, std::int32_t> ReplayLegend::figuresShown(const ReplayFigures& figures) const
{
    if (lastLine_) // entered and back, on the last line
        return {figures.Entered, figures.StepsBack};
    return {figures.Waiting, figures.Entered}; // beside "waiting" and "expanded"
}

QSize ReplayLegend::Size(const ReplayFigures& figures) const
{
    const auto [first, second] = figuresShown(figures);
    return size(figures.Steps, first, second, figures.Cost);
}

QSize ReplayLegend::size(std::int32_t steps, std::int32_t firstFigure, std::int32_t secondFigure,
                         std::int32_t cost) const
{
    // The longest line, with the figures at their present number of digits; never narrower than
    // the box the legend has when its words and figures are short.
    int longest = std::max(stepsWidth_ + numberWidth(steps), swatchesWidth_);
    if (lastLine_)
        longest = std::max(longest, firstLabelWidth_ + numberWidth(firstFigure) + figureGap_ + secondLabel_.width()
                                        + numberWidth(secondFigure));
    else
        longest = std::max(longest, swatchesWidth_ + figureGap_ + numberWidth(std::max(firstFigure, secondFigure)));
    if (!costLabel_.isEmpty())
        longest = std::max(longest, costLabelWidth_ + numberWidth(cost));
    return {std::max(background_.width(), longest + 2 * LegendMargin), background_.height()};
}

QRect ReplayLegend::Draw(QImage& screenPicture, QPoint at, const ReplayFigures& figures) const
{
    const auto [first, second] = figuresShown(figures);
    return draw(screenPicture, at, Size(figures), figures.Steps, first, second, figures.Cost);
}

QRect ReplayLegend::draw(QImage& screenPicture, QPoint at, QSize size, std::int32_t steps, std::int32_t firstFigure,
                         std::int32_t secondFigure, std::int32_t cost) const
{
    // A box wider than the least is painted once for each width it takes: the figures gain a
    // digit now and then.
    if (size != background_.size() && size != wideBackground_.size())
        wideBackground_ = paintBackground(size);
    QPainter painter(&screenPicture);
    painter.drawImage(at, size == background_.size() ? background_ : wideBackground_);
    const QPoint stepsAt(LegendMargin + stepsWidth_, 6);
    drawNumber(painter, at, stepsAt, steps);
    const QPoint lastLine(LegendMargin + (lastLine_ ? firstLabelWidth_ : costLabelWidth_), 6 + 3 * LegendLineHeight);
    if (lastLine_) {
        const QPoint second = drawNumber(painter, at, lastLine, firstFigure) + QPoint(figureGap_, 0);
        painter.drawImage(at + second, secondLabel_);
        drawNumber(painter, at, second + QPoint(secondLabel_.width(), 0), secondFigure);
    } else {
        const int right = size.width() - LegendMargin;
        drawNumber(painter, at, QPoint(right - numberWidth(firstFigure), 6 + LegendLineHeight), firstFigure);
        drawNumber(painter, at, QPoint(right - numberWidth(secondFigure), 6 + 2 * LegendLineHeight), secondFigure);
        if (!costLabel_.isEmpty())
            drawNumber(painter, at, lastLine, cost);
    }
    return {at, size};
}

int ReplayLegend::numberWidth(std::int32_t value) const
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits * digitWidth_;
}

QPoint ReplayLegend::drawNumber(QPainter& painter, QPoint at, QPoint where, std::int32_t value) const
{
    // Twelve characters hold any 32-bit value with its sign and terminator. The value must still
    // be zero or more, as each character becomes an index into digits_, which has no picture for a
    // minus sign.
    char text[12];
    const int length = std::snprintf(text, sizeof text, "%d", value);
    for (int i = 0; i < length; ++i)
        painter.drawImage(at + where + QPoint(i * digitWidth_, 0), digits_[text[i] - '0']);
    return where + QPoint(length * digitWidth_, 0);
}

QPoint LegendCorner(const QRect& visible, QSize legend, QPoint headCentre,
                    const std::vector<QRect>& keepClear)
{
    const int margin = 6;
    // QRect's right and bottom are the last pixels inside it, hence the + 1. In an 800 by 600 view
    // from (0, 0) a legend 150 wide starts at 799 - 6 - 150 + 1 = 644, which leaves 6 pixels free
    // at the right.
    const QPoint corners[4] = {
        {visible.left() + margin, visible.top() + margin},
        {visible.right() - margin - legend.width() + 1, visible.top() + margin},
        {visible.left() + margin, visible.bottom() - margin - legend.height() + 1},
        {visible.right() - margin - legend.width() + 1, visible.bottom() - margin - legend.height() + 1},
    };
    const auto covers = [&](QPoint corner) {
        const QRect area(corner, legend);
        return std::any_of(keepClear.begin(), keepClear.end(),
                           [&](const QRect& clear) { return area.intersects(clear); });
    };
    // When each corner covers something the test is dropped, so the loop below has a candidate in
    // either case. An empty keepClear leaves all four corners clear.
    const bool anyClear = !std::all_of(std::begin(corners), std::end(corners), covers);
    QPoint best = corners[0];
    // Starting at -1 lets the first corner allowed win even at distance 0. The comparison is
    // strict, so on a tie the earlier corner stays, with the top left first. Squared distances
    // order the corners as the distances would.
    long long farthest = -1;
    for (const QPoint corner : corners) {
        if (anyClear && covers(corner))
            continue;
        const QPoint centre = corner + QPoint(legend.width() / 2, legend.height() / 2);
        const long long dx = centre.x() - headCentre.x();
        const long long dy = centre.y() - headCentre.y();
        if (dx * dx + dy * dy > farthest) {
            farthest = dx * dx + dy * dy;
            best = corner;
        }
    }
    return best;
}
