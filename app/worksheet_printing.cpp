#include "app/worksheet_printing.h"

#include "app/maze_editor.h"
#include "app/search_session.h"

#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

WorksheetPrinting::WorksheetPrinting(const TMazeWorld& world, const MazeEditor& editor, SearchSession& session,
                                     QObject* parent)
    : QObject(parent)
    , world_(world)
    , editor_(editor)
    , session_(session)
{
}

WorksheetContent WorksheetPrinting::Content() const
{
    WorksheetContent content{world_, std::nullopt, std::nullopt, editor_.Description(), editor_.Seed(),
                             session_.Method(), world_.UseApriori, world_.UseLoopElimination};
    if (LessonTitle)
        content.Lesson = LessonTitle();
    // The start and destination of the last search, while they belong to the maze as it is.
    const SearchReportContent& last = session_.ReportContent();
    if (last.Comparison && !last.Outdated) {
        content.Start = RoutePoint{last.Subject.Start.x(), last.Subject.Start.y()};
        content.Goal = RoutePoint{last.Subject.Destination.x(), last.Subject.Destination.y()};
    }
    return content;
}

void WorksheetPrinting::Print(QPrinter& printer, bool answerKey) const
{
    PrintWorksheet(printer, Content(), answerKey);
}

void WorksheetPrinting::Ask(QWidget* window)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Vantrell worksheet"));
    QPrintDialog dialog(&printer, window);
    dialog.setWindowTitle(tr("Print worksheet"));

    // A page of the dialog's own: whether the answer key follows the worksheet.
    auto* page = new QWidget;
    page->setWindowTitle(tr("Worksheet"));
    auto* answerKey = new QCheckBox(tr("Add the answer key on the next page"), page);
    answerKey->setChecked(answerKey_);
    auto* note = new QLabel(tr("The answer key shows the route, the cells the search entered numbered in "
                               "order, and the dead ends. It needs a start and a destination: choose them "
                               "in Mode \u2192 Vantrell first."),
                            page);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(answerKey);
    layout->addWidget(note);
    layout->addStretch();
    dialog.setOptionTabs({page});

    if (dialog.exec() != QDialog::Accepted)
        return;
    answerKey_ = answerKey->isChecked();
    Print(printer, answerKey_);
}
