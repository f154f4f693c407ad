#include "dialogs/search_report_text.h"

#include "platform/translated_wording.h"

#include <QCoreApplication>

namespace {

// The report's texts, found by the translators under its name.
struct SearchReport {
    // Gives the free functions below a tr() without a QObject class. The name in brackets is the
    // context under which translations are looked up, so changing it would lose them.
    Q_DECLARE_TR_FUNCTIONS(SearchReport)
};

QString onOff(bool on)
{
    //: a setting of the search, switched on or off
    return on ? SearchReport::tr("on") : SearchReport::tr("off");
}

//: the search in use in the report's table
QString yes()
{
    return SearchReport::tr("yes");
}

QString cellName(QPoint cell)
{
    return TranslatedCellName(RoutePoint{cell.x(), cell.y()});
}

// A cell for a spreadsheet: its column and its row each in a column of their own, so that no
// language's cell notation reaches the numbers ("4,3" would be a decimal in German).
QString cellColumns(QPoint cell)
{
    return QString::number(cell.x()) + QLatin1Char('\t') + QString::number(cell.y());
}

// A route's cost, and how much more than the cheapest it costs: the two columns a maze with terrain
// adds. Without a route, "no route" and nothing.
QString routeCostCell(bool found, std::int32_t cost)
{
    return found ? QString::number(cost) : NoRouteText();
}

QString aboveCheapestCell(bool found, std::int32_t cost, std::int32_t cheapestCost)
{
    return found && cheapestCost >= 0 ? QString::number(cost - cheapestCost) : QString();
}

QString cheapestCostColumn(std::int32_t cheapestCost)
{
    return cheapestCost >= 0 ? QString::number(cheapestCost) : NoRouteText();
}

} // namespace

QString SettingsShortName(const SettingsRun& run)
{
    //: the two settings, distance ordering and loop elimination, each on or off
    return SearchReport::tr("%1, %2").arg(onOff(run.UseApriori), onOff(run.UseLoopElimination));
}

QString NoRouteText()
{
    return SearchReport::tr("no route");
}

QStringList ReportHeadings(bool costs)
{
    QStringList headings{SearchReport::tr("In use"), SearchReport::tr("Distance ordering"),
                         SearchReport::tr("Loop elimination"), SearchReport::tr("Route length"),
                         SearchReport::tr("Cells entered"), SearchReport::tr("Steps back"),
                         SearchReport::tr("Longer than shortest")};
    if (costs) {
        headings.insert(4, SearchReport::tr("Route cost"));
        headings.append(SearchReport::tr("Cost above cheapest"));
    }
    return headings;
}

QStringList ReportCells(const SettingsRun& run, std::int32_t shortestLength, bool inUse,
                        std::optional<std::int32_t> cheapestCost)
{
    const bool found = run.Found && shortestLength >= 0;
    QStringList cells{inUse ? yes() : QString(), onOff(run.UseApriori),
                      onOff(run.UseLoopElimination), run.Found ? QString::number(run.Length) : NoRouteText(),
                      QString::number(run.CellsEntered), QString::number(run.StepsBack),
                      found ? QString::number(run.Length - shortestLength) : QString()};
    if (cheapestCost) {
        cells.insert(4, routeCostCell(run.Found, run.Cost));
        cells.append(aboveCheapestCell(run.Found, run.Cost, *cheapestCost));
    }
    return cells;
}

QString CheapestRouteText(std::int32_t cheapestCost)
{
    //: the least any route from the start to the destination costs, beside the shortest route's moves
    return SearchReport::tr("Cheapest route: cost %1").arg(cheapestCost);
}

QString SubjectLine(const SearchReportSubject& subject)
{
    // All three values go into one arg call: in a chain of calls, a "%2" within the maze's name
    // would be taken for a placeholder.
    return SearchReport::tr("Maze: %1   Start: %2   Destination: %3")
        .arg(subject.Maze, cellName(subject.Start), cellName(subject.Destination));
}

QString ReplayRunningText()
{
    return SearchReport::tr("The search is being replayed: its figures follow when the replay ends.");
}

QString OutdatedText()
{
    return SearchReport::tr("The maze has changed since this search: these figures belong to the maze as it "
              "was. Search again for figures of the maze as it is.");
}

QStringList MethodHeadings(bool costs)
{
    QStringList headings{SearchReport::tr("In use"), SearchReport::tr("Method"), SearchReport::tr("Route length"),
                         SearchReport::tr("Cells expanded"), SearchReport::tr("Most waiting"),
                         SearchReport::tr("Longer than shortest")};
    if (costs) {
        headings.insert(3, SearchReport::tr("Route cost"));
        headings.append(SearchReport::tr("Cost above cheapest"));
    }
    return headings;
}

QString MethodTitle(SearchMethod method)
{
    // translate needs a null-terminated string, which the temporary std::string provides until the
    // call is over. The context here is "SearchMethod", not that of the other texts.
    return QCoreApplication::translate("SearchMethod", std::string(MethodName(method)).c_str());
}

QStringList MethodCells(SearchMethod method, const MethodOutcome& outcome, std::int32_t shortestLength,
                        bool inUse, std::optional<std::int32_t> cheapestCost)
{
    const bool found = outcome.Found && shortestLength >= 0;
    QStringList cells{inUse ? yes() : QString(), MethodTitle(method),
                      outcome.Found ? QString::number(outcome.Length) : NoRouteText(),
                      QString::number(outcome.Expanded), QString::number(outcome.MostWaiting),
                      found ? QString::number(outcome.Length - shortestLength) : QString()};
    if (cheapestCost) {
        cells.insert(3, routeCostCell(outcome.Found, outcome.Cost));
        cells.append(aboveCheapestCell(outcome.Found, outcome.Cost, *cheapestCost));
    }
    return cells;
}

QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse,
                                 const SearchReportSubject& subject, bool outdated,
                                 const std::optional<MethodComparison>& methods, std::size_t methodInUse,
                                 bool costs)
{
    const std::optional<std::int32_t> cheapest =
        costs ? std::optional<std::int32_t>(comparison.CheapestCost) : std::nullopt;
    QStringList lines{SearchReport::tr("Maze") + QLatin1Char('\t') + subject.Maze,
                      SearchReport::tr("Start") + QLatin1Char('\t') + cellColumns(subject.Start),
                      SearchReport::tr("Destination") + QLatin1Char('\t') + cellColumns(subject.Destination)};
    if (outdated)
        lines.append(SearchReport::tr("Note") + QLatin1Char('\t') + OutdatedText());
    lines.append(ReportHeadings(costs).join(QLatin1Char('\t')));
    for (std::size_t i = 0; i < comparison.Runs.size(); ++i)
        lines.append(ReportCells(comparison.Runs[i], comparison.ShortestLength, i == inUse, cheapest)
                         .join(QLatin1Char('\t')));
    lines.append(SearchReport::tr("Shortest route") + QLatin1Char('\t')
                 + (comparison.ShortestLength >= 0 ? QString::number(comparison.ShortestLength)
                                                   : NoRouteText()));
    if (costs)
        lines.append(SearchReport::tr("Cheapest route") + QLatin1Char('\t')
                     + cheapestCostColumn(comparison.CheapestCost));
    if (methods) {
        lines.append(QString());
        lines.append(MethodHeadings(costs).join(QLatin1Char('\t')));
        for (std::size_t i = 0; i < methods->size(); ++i)
            lines.append(MethodCells(AllSearchMethods[i], (*methods)[i], comparison.ShortestLength, i == methodInUse,
                                     cheapest)
                             .join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
