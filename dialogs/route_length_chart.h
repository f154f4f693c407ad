#pragma once

#include "search/settings_comparison.h"

#include <QWidget>

#include <optional>
#include <vector>

// A bar chart of the route length each of the four search settings, or each of the five methods,
// found, against the length of a shortest route, which a line across the bars marks. A setting or
// method that found no route has no bar.
class RouteLengthChart : public QWidget {
    Q_OBJECT

public:
    struct Bar {
        QString Label;
        bool Found = false;
        std::int32_t Length = -1;
    };

    explicit RouteLengthChart(QWidget* parent = nullptr);

    void SetComparison(const std::optional<SettingsComparison>& comparison, std::size_t inUse);
    // The bars, the shortest length (-1 for none) and the bar in use; no bars: an empty chart.
    void SetBars(std::vector<Bar> bars, std::int32_t shortestLength, std::size_t inUse);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Bar> bars_;
    std::int32_t shortestLength_ = -1;
    std::size_t inUse_ = 0;
};
