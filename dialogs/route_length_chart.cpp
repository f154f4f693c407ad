#include "dialogs/route_length_chart.h"

#include "dialogs/search_report_text.h"

#include <QPainter>
#include <QPaintEvent>

#include <algorithm>

RouteLengthChart::RouteLengthChart(QWidget* parent)
    : QWidget(parent)
{
}

void RouteLengthChart::SetComparison(const std::optional<SettingsComparison>& comparison,
                                     std::size_t inUse)
{
    comparison_ = comparison;
    inUse_ = inUse;
    update();
}

void RouteLengthChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().base());
    painter.setPen(palette().mid().color());
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (!comparison_)
        return;

    std::int32_t longest = std::max(comparison_->ShortestLength, 1);
    for (const SettingsRun& run : comparison_->Runs)
        longest = std::max(longest, run.Length);

    const int labelWidth = 92;
    const int numberWidth = 40;
    const int left = labelWidth;
    const int span = width() - labelWidth - numberWidth - 8;
    const int rowHeight = (height() - 8) / 4;
    const auto barLength = [&](std::int32_t length) {
        return static_cast<int>(static_cast<long long>(span) * length / longest);
    };

    for (std::size_t i = 0; i < comparison_->Runs.size(); ++i) {
        const SettingsRun& run = comparison_->Runs[i];
        const int top = 4 + static_cast<int>(i) * rowHeight;
        QFont font = painter.font();
        font.setBold(i == inUse_);
        painter.setFont(font);
        painter.setPen(palette().text().color());
        painter.drawText(QRect(4, top, labelWidth - 8, rowHeight), Qt::AlignVCenter | Qt::AlignRight,
                         SettingsShortName(run));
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
    if (comparison_->ShortestLength >= 0) {
        const int x = left + barLength(comparison_->ShortestLength);
        painter.setPen(QPen(palette().text().color(), 2, Qt::DashLine));
        painter.drawLine(x, 2, x, height() - 3);
    }
}
