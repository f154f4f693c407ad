#include "dialogs/search_report.h"

#include "dialogs/dialog_window.h"
#include "dialogs/search_report_text.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>

namespace {

constexpr int ReportWidth = 720;
constexpr int ReportHeight = 320;

} // namespace

SearchReportDialog::SearchReportDialog(QWidget* parent)
    : ProgramDialog(parent)
{
    setWindowTitle(QStringLiteral("Search report"));

    HintLabel = new QLabel(
        QStringLiteral("Choose a start and a destination in Mode \u2192 Vantrell: the four settings "
                       "of the search are compared here."),
        this);
    HintLabel->setGeometry(8, 6, ReportWidth - 16, 28);
    HintLabel->setWordWrap(true);

    Table = new QTableWidget(4, static_cast<int>(ReportHeadings().size()), this);
    Table->setGeometry(8, 38, ReportWidth - 16, 132);
    Table->setHorizontalHeaderLabels(ReportHeadings());
    Table->verticalHeader()->hide();
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::NoSelection);
    Table->setFocusPolicy(Qt::NoFocus);
    // Each column as wide as its heading; what is left goes to the last.
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    ShortestLabel = new QLabel(this);
    ShortestLabel->setGeometry(8, 176, ReportWidth - 16, 16);

    Chart = new RouteLengthChart(this);
    Chart->setGeometry(8, 198, ReportWidth - 16, ReportHeight - 206);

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
    CentreOnScreen(*this);
}

void SearchReportDialog::ShowComparison(const SettingsComparison& comparison, std::size_t inUse)
{
    comparison_ = comparison;
    inUse_ = inUse;
    HintLabel->setText(QStringLiteral("The last search under each of the four settings; the row "
                                      "of the settings in use is in bold."));
    for (int row = 0; row < 4; ++row) {
        const QStringList cells =
            ReportCells(comparison.Runs[static_cast<std::size_t>(row)], comparison.ShortestLength,
                        static_cast<std::size_t>(row) == inUse);
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            item->setTextAlignment(Qt::AlignCenter);
            QFont font = item->font();
            font.setBold(static_cast<std::size_t>(row) == inUse);
            item->setFont(font);
            Table->setItem(row, column, item);
        }
    }
    ShortestLabel->setText(comparison.ShortestLength >= 0
                               ? QStringLiteral("Shortest route: %1 moves").arg(comparison.ShortestLength)
                               : QStringLiteral("No route exists between the start and the destination."));
    Chart->SetComparison(comparison, inUse);
}

QString SearchReportDialog::CopyText() const
{
    return comparison_ ? ReportAsTabSeparatedText(*comparison_, inUse_) : QString();
}
