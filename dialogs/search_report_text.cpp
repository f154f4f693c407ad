#include "dialogs/search_report_text.h"

namespace {

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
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

QString ReportAsTabSeparatedText(const SettingsComparison& comparison, std::size_t inUse)
{
    QStringList lines{ReportHeadings().join(QLatin1Char('\t'))};
    for (std::size_t i = 0; i < comparison.Runs.size(); ++i)
        lines.append(ReportCells(comparison.Runs[i], comparison.ShortestLength, i == inUse)
                         .join(QLatin1Char('\t')));
    lines.append(QStringLiteral("Shortest route\t")
                 + (comparison.ShortestLength >= 0 ? QString::number(comparison.ShortestLength)
                                                   : NoRouteText()));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
