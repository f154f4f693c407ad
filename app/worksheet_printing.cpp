#include "app/worksheet_printing.h"

#include "app/maze_editor.h"
#include "app/search_session.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

QString onOrOff(bool on)
{
    // The worksheet's own words, as its footer says them.
    return on ? QCoreApplication::translate("Worksheet", "on") : QCoreApplication::translate("Worksheet", "off");
}

QString methodName(SearchMethod method)
{
    // The names are those of MethodName, the menu's.
    return QCoreApplication::translate("SearchMethod", MethodName(method).data());
}

QString cellName(RoutePoint cell)
{
    return QStringLiteral("%1,%2").arg(cell.X).arg(cell.Y);
}

// Puts the worksheet's own choices on the print dialog's first page, above its buttons, where they
// are seen without opening its options. A dialog laid out otherwise (a platform's own) gets them
// as a page of its options.
void addWorksheetChoices(QPrintDialog& dialog, QWidget* choices)
{
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    const int at = layout != nullptr && buttons != nullptr ? layout->indexOf(buttons) : -1;
    if (at < 0) {
        dialog.setOptionTabs({choices});
        return;
    }
    layout->insertWidget(at, choices);
}

} // namespace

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
    WorksheetContent content{world_, std::nullopt, std::nullopt, editor_.Description(), editor_.Recipe(),
                             session_.Method(), world_.UseApriori, world_.UseLoopElimination};
    // The search the report and the steps window show, while it belongs to the maze as it is.
    if (const std::optional<SearchSession::Searched> last = session_.LastSearch()) {
        content.Start = last->Setup.Start;
        content.Goal = last->Setup.Goal;
        content.Method = last->Method;
        content.DistanceOrdering = last->Setup.DistanceOrdering;
        content.LoopElimination = last->Setup.LoopElimination;
    }
    return content;
}

QString WorksheetPrinting::Source() const
{
    const WorksheetContent content = Content();
    if (content.Start && content.Goal) {
        if (content.Method != SearchMethod::DepthFirst)
            return tr("The sheet shows the last search, as the search report and the search steps show it: %1 "
                      "from %2 to %3.")
                .arg(methodName(content.Method), cellName(*content.Start), cellName(*content.Goal));
        return tr("The sheet shows the last search, as the search report and the search steps show it: %1 from %2 "
                  "to %3, distance ordering %4, loop elimination %5.")
            .arg(methodName(content.Method), cellName(*content.Start), cellName(*content.Goal),
                 onOrOff(content.DistanceOrdering), onOrOff(content.LoopElimination));
    }
    const QString menus = session_.ReportContent().Comparison
        ? tr("The maze has changed since the last search: the sheet follows the menus (%1, distance ordering %2, "
             "loop elimination %3) and has no start or destination.")
        : tr("No search yet: the sheet follows the menus (%1, distance ordering %2, loop elimination %3) and has no "
             "start or destination.");
    return menus.arg(methodName(content.Method), onOrOff(content.DistanceOrdering), onOrOff(content.LoopElimination));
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

    // The worksheet's own choices: what the sheet shows, and whether the answer key follows it.
    const WorksheetContent content = Content();
    const bool keyPossible = content.Start && content.Goal;
    auto* choices = new QGroupBox(tr("Worksheet"));
    auto* source = new QLabel(Source(), choices);
    source->setWordWrap(true);
    auto* answerKey = new QCheckBox(tr("Add the answer &key on the next page"), choices);
    answerKey->setChecked(answerKey_ && keyPossible);
    answerKey->setEnabled(keyPossible);
    auto* note = new QLabel(keyPossible ? tr("The answer key shows the route, the cells the search entered numbered "
                                             "in order, the dead ends and the table filled in. Keep it from the "
                                             "students.")
                                        : tr("The answer key needs a start and a destination: choose them in "
                                             "Mode \u2192 Vantrell first."),
                            choices);
    note->setWordWrap(true);
    auto* layout = new QVBoxLayout(choices);
    layout->addWidget(source);
    layout->addWidget(answerKey);
    layout->addWidget(note);
    addWorksheetChoices(dialog, choices);

    if (dialog.exec() != QDialog::Accepted)
        return;
    if (keyPossible)
        answerKey_ = answerKey->isChecked();
    Print(printer, answerKey->isChecked());
}
