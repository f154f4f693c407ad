#pragma once

#include "search/settings_comparison.h"

#include <QWidget>

#include <optional>

// A bar chart of the route length each of the four search settings found, against the length of
// a shortest route, which a line across the bars marks. A setting that found no route has no bar.
class RouteLengthChart : public QWidget {
    Q_OBJECT

public:
    explicit RouteLengthChart(QWidget* parent = nullptr);

    void SetComparison(const std::optional<SettingsComparison>& comparison, std::size_t inUse);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<SettingsComparison> comparison_;
    std::size_t inUse_ = 0;
};
