/*
 * Draws a horizontal bar chart with one row per bar: a label, a bar scaled to the longest length,
 * and the number after it. SetComparison turns search results into bars and passes them to
 * SetBars, which stores them and requests a repaint. The paint handler works out the whole layout
 * afresh from that stored state, so a resize needs no extra handling.
 */
#include "dialogs/route_length_chart.h"

#include "dialogs/search_report_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

RouteLengthChart::RouteLengthChart(QWidget* parent)
    : QWidget(parent)
{
}

// The bars keep the order of Runs, so inUse is an index into that list. Without a comparison the
// chart becomes empty.
void RouteLengthChart::SetComparison(const std::optional<SettingsComparison>& comparison,
                                     std::size_t inUse)
{
    std::vector<Bar> bars;
    if (comparison)
        for (const SettingsRun& run : comparison->Runs)
            bars.push_back({SettingsShortName(run), run.Found, run.Length});
    SetBars(std::move(bars), comparison ? comparison->ShortestLength : -1, inUse);
}

void RouteLengthChart::SetBars(std::vector<Bar> bars, std::int32_t shortestLength, std::size_t inUse)
{
    bars_ = std::move(bars);
    shortestLength_ = shortestLength;
    inUse_ = inUse;
    update();
}

void RouteLengthChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (bars_.empty())
        return;

    // Starting from at least 1 keeps the division in barLength valid even when no route was found
    // and every length is -1. Counting the shortest length in keeps its line inside the span.
    std::int32_t longest = std::max(shortestLength_, 1);
    for (const Bar& bar : bars_)
        longest = std::max(longest, bar.Length);

    // As wide as the widest label needs in bold (the bar in use is), and no narrower than the
    // settings' "off, off".
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    int labelWidth = 92;
    for (const Bar& bar : bars_)
        labelWidth = std::max(labelWidth, boldMetrics.horizontalAdvance(bar.Label) + 12);
    const int numberWidth = 40;
    const int left = labelWidth;
    const int span = width() - labelWidth - numberWidth - 8;
    // The early return above rules out division by zero. With a height of 128 and four bars, rows
    // are 30 pixels high and start at 4, 34, 64 and 94.
    const int rowHeight = (height() - 8) / static_cast<int>(bars_.size());
    const auto barLength = [&](std::int32_t length) {
        // Multiplies in 64 bits so that a long route cannot overflow. With a span of 260 and a
        // longest length of 40, a length of 30 gives 195 pixels.
        return static_cast<int>(static_cast<long long>(span) * length / longest);
    };

    for (std::size_t i = 0; i < bars_.size(); ++i) {
        const Bar& run = bars_[i];
        const int top = 4 + static_cast<int>(i) * rowHeight;
        QFont font = painter.font();
        // The painter keeps its font from row to row, so bold is set or cleared each time.
        font.setBold(i == inUse_);
        painter.setFont(font);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(4, top, labelWidth - 8, rowHeight), Qt::AlignVCenter | Qt::AlignRight,
                         run.Label);
        const QRect bar(left, top + 3, barLength(std::max(run.Length, 0)), rowHeight - 6);
        if (run.Found) {
            // The settings in use stand out in the program's route red; the others are grey.
            painter.fillRect(bar, i == inUse_ ? QColor(220, 0, 0) : QColor(150, 150, 150));
            painter.drawText(QRect(bar.right() + 4, top, numberWidth, rowHeight), Qt::AlignVCenter,
                             QString::number(run.Length));
        } else {
            painter.drawText(QRect(left, top, span, rowHeight), Qt::AlignVCenter, NoRouteText());
        }
    }
    // Drawn last so that the line lies over the bars, and on the same scale, so a bar of the
    // shortest length ends at it.
    if (shortestLength_ >= 0) {
        const int x = left + barLength(shortestLength_);
        painter.setPen(QPen(palette().text().color(), 2, Qt::DashLine));
        painter.drawLine(x, 2, x, height() - 3);
    }
}
