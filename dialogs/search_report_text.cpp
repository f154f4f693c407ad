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

QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse,
                                 const SearchReportSubject& subject, bool outdated)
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
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
