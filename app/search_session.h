#pragma once

#include "dialogs/search_report.h"
#include "maze/maze_world.h"
#include "search/path_search.h"
#include "search/method_record.h"
#include "search/search_methods.h"
#include "search/search_record.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

class QAction;
class QWidget;

// The searches the user starts, and their comparison: each search first runs the four settings
// on the same maze, start and destination, for the search report. The session keeps what the
// report is to show (reportChanged tells when it changed): nothing of a search still being
// replayed, and, once the maze has changed, that the figures belong to the maze as it was. An
// open search report shows it. It also keeps the record of the last search, for its replay and
// its explanation.
class SearchSession : public QObject {
    Q_OBJECT

public:
    explicit SearchSession(TMazeWorld& world, QObject* parent = nullptr);

    // Options -> Search method: the method the next searches use; the depth-first search at first.
    void SetMethod(SearchMethod method) { method_ = method; }
    SearchMethod Method() const { return method_; }
    // The method of the last search.
    SearchMethod LastMethod() const { return lastMethod_; }
    // The search the report and the steps window show: the last one's method, settings, start and
    // destination. None before the first search and once the maze has changed since.
    struct Searched {
        SearchMethod Method = SearchMethod::DepthFirst;
        SearchRecord::Setup Setup;
    };
    std::optional<Searched> LastSearch() const;

    // Compares the four settings and the five methods, then searches from the world's start to
    // its destination with the method and settings in use (searchRan tells). `maze` names the
    // maze for the report. For a replay, the search is recorded (LastRecord, the depth-first
    // search with its tried moves), and the report shows none of it until ReplayEnded.
    enum class Showing { Outcome, Replay };
    FindPathOutcome Run(const QString& maze, Showing showing);
    // The record of the last search, of whichever method: the one its replay shows, or, for a
    // search that ran unrecorded, the same search recorded afresh on a copy of the maze. Null
    // before the first search and once the maze has changed since.
    std::shared_ptr<const MethodRecord> LastRecord();
    // The replay of the last search is over, at its end or cut short.
    void ReplayEnded();
    // The maze has changed since the last search.
    void MazeChanged();

    const SearchReportContent& ReportContent() const { return content_; }
    // Where the report stood when the program last ended: it is made there (kept on a screen).
    void SetReportPosition(QPoint framePosition) { reportPosition_ = framePosition; }

    // View -> Search report: shows the report, made the first time beside the given window; while
    // it is open it follows every change.
    void ShowReport(QWidget* window);
    // View -> Search report shows it beside the window.
    void BindAction(QAction* report, QWidget& window);
    SearchReportDialog* Report() const { return report_; }

signals:
    void reportChanged();
    // A search has run: the last record is another.
    void searchRan();

private:
    std::optional<QPoint> reportPosition_;
    void updateReport();

    TMazeWorld& world_;
    SearchReportContent content_;
    SearchMethod method_ = SearchMethod::DepthFirst;
    SearchMethod lastMethod_ = SearchMethod::DepthFirst;
    std::shared_ptr<const MethodRecord> lastRecord_;
    SearchRecord::Setup lastSetup_;                 // the last search's start, destination and settings
    std::optional<SearchRecord::Setup> unrecorded_; // the last search, when it ran unrecorded
    QPointer<SearchReportDialog> report_;
};
