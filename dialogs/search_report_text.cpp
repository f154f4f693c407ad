#include "dialogs/search_report_text.h"

#include <QCoreApplication>

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

QString tr(const char* text)
{
    return QCoreApplication::translate("SearchReport", text);
}

QString cellName(QPoint cell)
{
    return QStringLiteral("%1,%2").arg(cell.x()).arg(cell.y());
}

} // namespace

QString SettingsShortName(const SettingsRun& run)
{
    return onOff(run.UseApriori) + QStringLiteral(", ") + onOff(run.UseLoopElimination);
}

QString NoRouteText()
{
    return QStringLiteral("no route");
}

QStringList ReportHeadings()
{
    return {QStringLiteral("In use"), QStringLiteral("Distance ordering"),
            QStringLiteral("Loop elimination"), QStringLiteral("Route length"),
            QStringLiteral("Cells entered"), QStringLiteral("Steps back"),
            QStringLiteral("Longer than shortest")};
}

QStringList ReportCells(const SettingsRun& run, std::int32_t shortestLength, bool inUse)
{
    const bool found = run.Found && shortestLength >= 0;
    return {inUse ? QStringLiteral("yes") : QString(), onOff(run.UseApriori),
            onOff(run.UseLoopElimination), run.Found ? QString::number(run.Length) : NoRouteText(),
            QString::number(run.CellsEntered), QString::number(run.StepsBack),
            found ? QString::number(run.Length - shortestLength) : QString()};
}

QString SubjectLine(const SearchReportSubject& subject)
{
    return tr("Maze: %1   Start: %2   Destination: %3")
        .arg(subject.Maze, cellName(subject.Start), cellName(subject.Destination));
}

QString ReplayRunningText()
{
    return tr("The search is being replayed: its figures follow when the replay ends.");
}

QString OutdatedText()
{
    return tr("The maze has changed since this search: these figures belong to the maze as it "
              "was. Search again for figures of the maze as it is.");
}

QStringList MethodHeadings()
{
    return {tr("In use"), tr("Method"), tr("Route length"), tr("Cells expanded"), tr("Most waiting"),
            tr("Longer than shortest")};
}

QString MethodTitle(SearchMethod method)
{
    switch (method) {
    case SearchMethod::DepthFirst: return tr("Depth-first with backtracking");
    case SearchMethod::BreadthFirst: return tr("Breadth-first");
    case SearchMethod::GreedyBestFirst: return tr("Greedy best-first");
    case SearchMethod::AStar: return tr("A*");
    }
    return {};
}

QStringList MethodCells(SearchMethod method, const MethodOutcome& outcome, std::int32_t shortestLength,
                        bool inUse)
{
    const bool found = outcome.Found && shortestLength >= 0;
    return {inUse ? QStringLiteral("yes") : QString(), MethodTitle(method),
            outcome.Found ? QString::number(outcome.Length) : NoRouteText(), QString::number(outcome.Expanded),
            QString::number(outcome.MostWaiting),
            found ? QString::number(outcome.Length - shortestLength) : QString()};
}

QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse,
                                 const SearchReportSubject& subject, bool outdated,
                                 const std::optional<MethodComparison>& methods, std::size_t methodInUse)
{
    QStringList lines{tr("Maze") + QLatin1Char('\t') + subject.Maze,
                      tr("Start") + QLatin1Char('\t') + cellName(subject.Start),
                      tr("Destination") + QLatin1Char('\t') + cellName(subject.Destination)};
    if (outdated)
        lines.append(tr("Note") + QLatin1Char('\t') + OutdatedText());
    lines.append(ReportHeadings().join(QLatin1Char('\t')));
    for (std::size_t i = 0; i < comparison.Runs.size(); ++i)
        lines.append(ReportCells(comparison.Runs[i], comparison.ShortestLength, i == inUse)
                         .join(QLatin1Char('\t')));
    lines.append(QStringLiteral("Shortest route\t")
                 + (comparison.ShortestLength >= 0 ? QString::number(comparison.ShortestLength)
                                                   : NoRouteText()));
    if (methods) {
        lines.append(QString());
        lines.append(MethodHeadings().join(QLatin1Char('\t')));
        for (std::size_t i = 0; i < methods->size(); ++i)
            lines.append(MethodCells(AllSearchMethods[i], (*methods)[i], comparison.ShortestLength, i == methodInUse)
                             .join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
