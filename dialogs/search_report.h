#pragma once

#include "dialogs/program_dialog.h"
#include "dialogs/route_length_chart.h"
#include "dialogs/search_report_text.h"
#include "search/settings_comparison.h"

#include <QLabel>
#include <QTableWidget>

#include <optional>

// What the search report is handed to show.
struct SearchReportContent {
    std::optional<SettingsComparison> Comparison; // none before the first search
    std::size_t InUse = 0;                        // the row of the settings the search used
    SearchReportSubject Subject;                  // what the search was made on
    bool Replaying = false; // the search is still being replayed: none of its figures show
    bool Outdated = false;  // the maze has changed since the search
    std::optional<MethodComparison> Methods; // the five methods on the same maze, start and destination
    std::size_t MethodInUse = 0;             // the row of the method the search used
    bool Costs = false; // the maze has terrain: each route's cost beside its length, the cheapest beside the shortest
};

// View -> Search report: for the last search, what each of the four settings finds on the same
// maze, start and destination, beside the shortest route; as a table and as a bar chart, under a
// line naming the maze, the start and the destination. Below them, the same for each of the five
// search methods. On a maze with terrain both tables give each route's cost beside its length, and
// the cheapest cost stands beside the shortest length. It shows the comparison the main window
// hands it and keeps none of the main window's state. It never shows old figures as current:
// while the search is being replayed it shows none, and once the maze has changed it says that
// they belong to the maze as it was. It opens beside the main window; Escape closes it.
class SearchReportDialog : public ProgramDialog {
    Q_OBJECT

public:
    explicit SearchReportDialog(QWidget* parent = nullptr);

    // Shows what it is handed: a hint before the first search, that the search is being
    // replayed, or the comparison, said to be old when the maze has changed since.
    void ShowContent(const SearchReportContent& content);

    // The text Ctrl+C puts on the clipboard; empty before the first search and during a replay.
    QString CopyText() const;

    void FormShow() override;

    QLabel* SubjectLabel = nullptr;
    QTableWidget* Table = nullptr;
    QLabel* ShortestLabel = nullptr;
    QLabel* HintLabel = nullptr;
    RouteLengthChart* Chart = nullptr;
    QLabel* MethodsLabel = nullptr;
    QTableWidget* MethodTable = nullptr;
    RouteLengthChart* MethodChart = nullptr;

private:
    void showComparison(const SettingsComparison& comparison, std::size_t inUse,
                        const SearchReportSubject& subject, bool costs);
    void showMethods(const std::optional<MethodComparison>& methods, std::size_t inUse,
                     const SettingsComparison& comparison);
    std::optional<std::int32_t> cheapestCost() const;
    void showReplayRunning(const SearchReportSubject& subject);
    void markOutdated();
    void clearFigures();

    std::optional<SettingsComparison> comparison_;
    std::size_t inUse_ = 0;
    SearchReportSubject subject_;
    bool outdated_ = false;
    std::optional<MethodComparison> methods_;
    std::size_t methodInUse_ = 0;
    bool costs_ = false;
};
