#pragma once

#include "search/settings_comparison.h"

#include <QString>
#include <QStringList>

// The words of the search report, shared by its table, its chart and the text it copies.

// "on, on": distance ordering, then loop elimination.
QString SettingsShortName(const SettingsRun& run);
QString NoRouteText();

// The column headings of the table, and its cells for one run, in the same order.
QStringList ReportHeadings();
QStringList ReportCells(const SettingsRun& run, std::int32_t shortestLength, bool inUse);

// The table as tab-separated lines, with the shortest length last, ready to paste into a
// spreadsheet.
QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse);
