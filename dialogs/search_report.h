#pragma once

#include "dialogs/program_dialog.h"
#include "dialogs/route_length_chart.h"
#include "search/settings_comparison.h"

#include <QLabel>
#include <QTableWidget>

#include <optional>

// View -> Search report: for the last search, what each of the four settings finds on the same
// maze, start and destination, beside the shortest route; as a table and as a bar chart. It shows
// the comparison the main window hands it and keeps none of the main window's state.
class SearchReportDialog : public ProgramDialog {
    Q_OBJECT

public:
    explicit SearchReportDialog(QWidget* parent = nullptr);

    // Shows the comparison; inUse is the index of the settings the search used.
    void ShowComparison(const SettingsComparison& comparison, std::size_t inUse);

    // The text Ctrl+C puts on the clipboard; empty before the first search.
    QString CopyText() const;

    void FormShow() override;

    QTableWidget* Table = nullptr;
    QLabel* ShortestLabel = nullptr;
    QLabel* HintLabel = nullptr;
    RouteLengthChart* Chart = nullptr;

private:
    std::optional<SettingsComparison> comparison_;
    std::size_t inUse_ = 0;
};
