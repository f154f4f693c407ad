#include "dialogs/search_report.h"

#include "dialogs/dialog_window.h"
#include "platform/translated_wording.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Within 640 pixels: the report fits beside the window on a screen of 1280 and under it on most.
constexpr int ReportWidth = 640;
constexpr int ReportHeight = 632;

// The headings as a table shows them, their words on two lines so that seven columns fit.
QStringList twoLineHeadings(QStringList headings)
{
    // Only the first space of a heading is replaced: "Longer than shortest" becomes "Longer", then
    // "than shortest" below it. The list is taken by value, so the caller's headings keep their
    // spaces.
    for (QString& heading : headings)
        if (const qsizetype space = heading.indexOf(QLatin1Char(' ')); space > 0)
            heading[space] = QLatin1Char('\n');
    return headings;
}

// A heading's words on at most three lines, the longest line as short as it can be: the costs'
// columns leave the others less room. A heading of one or two words is as twoLineHeadings has it.
QString threeLineHeading(const QString& heading)
{
    const QStringList words = heading.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 3)
        return twoLineHeadings({heading}).front();
    const auto line = [&words](qsizetype from, qsizetype to) { return words.mid(from, to - from).join(QLatin1Char(' ')); };
    QString best;
    qsizetype bestWidth = heading.size() + 1;
    for (qsizetype first = 1; first + 1 < words.size(); ++first)
        for (qsizetype second = first + 1; second < words.size(); ++second) {
            const QStringList lines{line(0, first), line(first, second), line(second, words.size())};
            qsizetype width = 0;
            for (const QString& text : lines)
                width = std::max(width, text.size());
            if (width < bestWidth) {
                bestWidth = width;
                best = lines.join(QLatin1Char('\n'));
            }
        }
    return best;
}

// The table's columns under these headings: the costs' columns come and go with the terrain, and
// with them the headings take three lines where they must.
void setHeadings(QTableWidget& table, const QStringList& headings, bool costs)
{
    table.setColumnCount(static_cast<int>(headings.size()));
    QStringList shown = twoLineHeadings(headings);
    if (costs)
        std::transform(headings.begin(), headings.end(), shown.begin(), threeLineHeading);
    table.setHorizontalHeaderLabels(shown);
}

// A table of rows of figures under these headings, to read, not to edit or select.
QTableWidget* figuresTable(int rows, const QStringList& headings, QWidget* parent)
{
    auto* table = new QTableWidget(rows, static_cast<int>(headings.size()), parent);
    table->setHorizontalHeaderLabels(twoLineHeadings(headings));
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    // Each column as wide as its heading; what is left goes to the last.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return table;
}

} // namespace

SearchReportDialog::SearchReportDialog(QWidget* parent)
    : ProgramDialog(parent, Placement::Beside)
{
    setWindowTitle(tr("Search report"));

    HintLabel = new QLabel(
        tr("Choose a start and a destination in Mode \u2192 Vantrell: the four settings of the "
           "search are compared here."),
        this);
    HintLabel->setGeometry(8, 6, ReportWidth - 16, 28);
    HintLabel->setWordWrap(true);

    SubjectLabel = new QLabel(this);
    SubjectLabel->setGeometry(8, 36, ReportWidth - 16, 16);
    SubjectLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);

    Table = figuresTable(4, ReportHeadings(), this);
    Table->setGeometry(8, 56, ReportWidth - 16, 142);

    ShortestLabel = new QLabel(this);
    ShortestLabel->setGeometry(8, 204, ReportWidth - 16, 16);

    Chart = new RouteLengthChart(this);
    Chart->setGeometry(8, 226, ReportWidth - 16, 116);

    MethodsLabel = new QLabel(tr("The five search methods on the same maze, start and destination; the row "
                                 "of the method in use is in bold."),
                              this);
    MethodsLabel->setGeometry(8, 350, ReportWidth - 16, 16);
    MethodTable = figuresTable(static_cast<int>(AllSearchMethods.size()), MethodHeadings(), this);
    MethodTable->setGeometry(8, 370, ReportWidth - 16, 142);
    MethodChart = new RouteLengthChart(this);
    MethodChart->setGeometry(8, 518, ReportWidth - 16, ReportHeight - 526);

    SetUpDialogWindow(*this, QSize(ReportWidth, ReportHeight));

    // Ctrl+C copies the table as tab-separated text, ready for a spreadsheet or a worksheet.
    auto* copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    addAction(copy);
    connect(copy, &QAction::triggered, this, [this] {
        if (!comparison_)
            return;
        QGuiApplication::clipboard()->setText(CopyText());
    });
}

void SearchReportDialog::FormShow()
{
    // Where it stood when the program last ended, or beside the main window, never over the maze
    // it reports on.
    PlaceForShowing();
}

void SearchReportDialog::ShowContent(const SearchReportContent& content)
{
    if (!content.Comparison)
        return; // the hint stays until the first search
    if (content.Replaying) {
        showReplayRunning(content.Subject);
        return;
    }
    showComparison(*content.Comparison, content.InUse, content.Subject, content.Costs);
    showMethods(content.Methods, content.MethodInUse, *content.Comparison);
    if (content.Outdated)
        markOutdated();
}

void SearchReportDialog::clearFigures()
{
    // clearContents drops the cells but keeps the headings, which are set only in the constructor.
    Table->clearContents();
    ShortestLabel->clear();
    Chart->SetComparison(std::nullopt, 0);
    // The figures cleared here may have been greyed by markOutdated; the tables and charts must
    // not stay grey for the next ones.
    Table->setEnabled(true);
    Chart->setEnabled(true);
    methods_.reset();
    MethodTable->clearContents();
    // No bars, and -1 for the shortest length, since a negative length means that there is no
    // route.
    MethodChart->SetBars({}, -1, 0);
    MethodTable->setEnabled(true);
    MethodChart->setEnabled(true);
}

void SearchReportDialog::showReplayRunning(const SearchReportSubject& subject)
{
    // Emptying comparison_ also stops Ctrl+C from copying figures that the window no longer shows.
    comparison_.reset();
    subject_ = subject;
    outdated_ = false;
    clearFigures();
    HintLabel->setText(ReplayRunningText());
    SubjectLabel->setText(SubjectLine(subject));
}

void SearchReportDialog::markOutdated()
{
    if (!comparison_ || outdated_)
        return;
    outdated_ = true;
    HintLabel->setText(OutdatedText());
    // Greyed: figures of a maze that is no longer there.
    Table->setEnabled(false);
    Chart->setEnabled(false);
    MethodTable->setEnabled(false);
    MethodChart->setEnabled(false);
}

void SearchReportDialog::showComparison(const SettingsComparison& comparison, std::size_t inUse,
                                        const SearchReportSubject& subject, bool costs)
{
    comparison_ = comparison;
    inUse_ = inUse;
    subject_ = subject;
    outdated_ = false;
    costs_ = costs;
    Table->clearContents();
    // How much more than the cheapest each route costs, the last column, would leave the settings'
    // table too wide for the report: it is the methods' table's to show (the copy has it in both).
    QStringList headings = ReportHeadings(costs);
    if (costs)
        headings.removeLast();
    setHeadings(*Table, headings, costs);
    Table->setEnabled(true);
    Chart->setEnabled(true);
    SubjectLabel->setText(SubjectLine(subject));
    HintLabel->setText(tr("The last search under each of the four settings; the row of the "
                          "settings in use is in bold."));
    for (int row = 0; row < 4; ++row) {
        const QStringList cells =
            ReportCells(comparison.Runs[static_cast<std::size_t>(row)], comparison.ShortestLength,
                        static_cast<std::size_t>(row) == inUse, cheapestCost());
        for (int column = 0; column < Table->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            QFont font = item->font();
            font.setBold(static_cast<std::size_t>(row) == inUse);
            item->setFont(font);
            Table->setItem(row, column, item);
        }
    }
    if (comparison.ShortestLength < 0) {
        ShortestLabel->setText(tr("No route exists between the start and the destination."));
    } else {
        QString yardsticks = CountedText("SearchReportDialog", "Shortest route: 1 move",
                                         VANTRELL_COUNTED_TEXT("SearchReportDialog", "Shortest route: %1 moves"),
                                         comparison.ShortestLength)
                                 .arg(comparison.ShortestLength);
        // On terrain the shortest route need not be the cheapest: both yardsticks, side by side.
        if (costs && comparison.CheapestCost >= 0)
            yardsticks += u"   "_s + CheapestRouteText(comparison.CheapestCost);
        ShortestLabel->setText(yardsticks);
    }
    Chart->SetComparison(comparison, inUse);
}

std::optional<std::int32_t> SearchReportDialog::cheapestCost() const
{
    if (!costs_ || !comparison_)
        return std::nullopt;
    return comparison_->CheapestCost;
}

void SearchReportDialog::showMethods(const std::optional<MethodComparison>& methods, std::size_t inUse,
                                     const SettingsComparison& comparison)
{
    const std::int32_t shortestLength = comparison.ShortestLength;
    methods_ = methods;
    methodInUse_ = inUse;
    MethodTable->clearContents();
    setHeadings(*MethodTable, MethodHeadings(costs_), costs_);
    std::vector<RouteLengthChart::Bar> bars;
    if (methods) {
        for (int row = 0; row < MethodTable->rowCount(); ++row) {
            const auto index = static_cast<std::size_t>(row);
            const MethodOutcome& outcome = (*methods)[index];
            const QStringList cells = MethodCells(AllSearchMethods[index], outcome, shortestLength, index == inUse,
                                                   cheapestCost());
            for (int column = 0; column < cells.size(); ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                item->setTextAlignment(Qt::AlignCenter);
                QFont font = item->font();
                font.setBold(index == inUse);
                item->setFont(font);
                MethodTable->setItem(row, column, item);
            }
            bars.push_back({MethodTitle(AllSearchMethods[index]), outcome.Found, outcome.Length});
        }
    }
    MethodChart->SetBars(std::move(bars), shortestLength, inUse);
}

QString SearchReportDialog::CopyText() const
{
    return comparison_ ? ReportAsTabSeparatedText(*comparison_, inUse_, subject_, outdated_, methods_, methodInUse_,
                                                    costs_)
                       : QString();
}
