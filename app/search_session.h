#pragma once

#include "dialogs/search_report.h"
#include "maze/maze_world.h"
#include "search/path_search.h"
#include "search/search_record.h"

#include <QObject>
#include <QPointer>
#include <QString>

// The searches the user starts, and their comparison: each search first runs the four settings
// on the same maze, start and destination, for the search report. The session keeps what the
// report is to show (reportChanged tells when it changed): nothing of a search still being
// replayed, and, once the maze has changed, that the figures belong to the maze as it was. An
// open search report shows it.
class SearchSession : public QObject {
    Q_OBJECT

public:
    explicit SearchSession(TMazeWorld& world, QObject* parent = nullptr);

    // Compares the four settings, then searches from the world's start to its destination with
    // the settings in use. `maze` names the maze for the report. With a record, the search is
    // recorded for its replay, and the report shows none of it until ReplayEnded.
    FindPathOutcome Run(const QString& maze, SearchRecord* record);
    // The replay of the last search is over, at its end or cut short.
    void ReplayEnded();
    // The maze has changed since the last search.
    void MazeChanged();

    const SearchReportContent& ReportContent() const { return content_; }

    // View -> Search report: shows the report, made the first time beside the given window; while
    // it is open it follows every change.
    void ShowReport(QWidget* window);
    SearchReportDialog* Report() const { return report_; }

signals:
    void reportChanged();

private:
    void updateReport();

    TMazeWorld& world_;
    SearchReportContent content_;
    QPointer<SearchReportDialog> report_;
};
