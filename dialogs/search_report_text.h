#pragma once

#include "search/search_methods.h"
#include "search/settings_comparison.h"

#include <QPoint>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The words of the search report, shared by its table, its chart and the text it copies.

// What a search was made on, as the report names it.
struct SearchReportSubject {
    QString Maze; // "labyrinth.txt", "generated, seed 7", "drawn", with ", edited" after a change
    QPoint Start;
    QPoint Destination;
};

// "Maze: labyrinth.txt   Start: 12,10   Destination: 16,12"
QString SubjectLine(const SearchReportSubject& subject);
// What the report says in place of its figures while the search is still being replayed.
QString ReplayRunningText();
// What it says above figures whose maze has changed since their search.
QString OutdatedText();

// "on, on": distance ordering, then loop elimination.
QString SettingsShortName(const SettingsRun& run);
QString NoRouteText();

// The column headings of the table, and its cells for one run, in the same order. Given the
// cheapest cost (a maze with terrain; -1 when no route exists), the route's cost stands beside its
// length and how much more than the cheapest it costs beside how much longer than the shortest it is.
QStringList ReportHeadings(bool costs = false);
QStringList ReportCells(const SettingsRun& run, std::int32_t shortestLength, bool inUse,
                        std::optional<std::int32_t> cheapestCost = std::nullopt);

// "Cheapest route: cost 17", the yardstick beside the shortest length on a maze with terrain.
QString CheapestRouteText(std::int32_t cheapestCost);

// The methods compared: what each found, in the order of AllSearchMethods.
using MethodComparison = MethodOutcomes;

// The column headings of the methods' table, and its cells for one method, in the same order; with
// the costs as in the settings' table when the cheapest cost is given.
QStringList MethodHeadings(bool costs = false);
QStringList MethodCells(SearchMethod method, const MethodOutcome& outcome, std::int32_t shortestLength,
                        bool inUse, std::optional<std::int32_t> cheapestCost = std::nullopt);
// The method's name as the report shows it (the menu's words).
QString MethodTitle(SearchMethod method);

// The table as tab-separated lines, ready to paste into a spreadsheet: first the maze, the start
// and the destination, each cell's column and row in two columns of their own in every language
// (and a note when the maze has changed since), then the headings, a line
// for each run, and the shortest length; then, after an empty line, the methods' headings and a
// line for each method, when they are given. With `costs` (a maze with terrain) both tables have
// the costs' columns and the cheapest cost follows the shortest length.
QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse,
                                 const SearchReportSubject& subject, bool outdated,
                                 const std::optional<MethodComparison>& methods = std::nullopt,
                                 std::size_t methodInUse = 0, bool costs = false);
