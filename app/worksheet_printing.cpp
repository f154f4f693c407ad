#include "app/worksheet_printing.h"

#include "app/maze_editor.h"
#include "app/search_session.h"
#include "platform/file_replacement.h"
#include "platform/handler_edge.h"
#include "platform/messages.h"
#include "platform/translated_wording.h"

#include <QAction>
#include <QBoxLayout>
#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace {

// Prints into the file the printer is set to write (the print dialog's "Print to File (PDF)")
// the way every save writes: the pages go into a PDF in memory, laid out as the printer's (paper,
// orientation, margins, resolution, title), and the file is replaced only by the whole PDF, on the
// disk, through ReplaceFileContents. The printer's own engine would write straight into the file
// and say nothing when the disk is full: the old file would be cut short. A name that is no
// regular file (a pipe, a device, a folder) is refused; any failure leaves the old file as it was
// and throws an error that names the file and the cause.
void printIntoFile(const QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& paint)
{
    const QString fileName = printer.outputFileName();
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        writer.setPdfVersion(printer.pdfVersion());
        paint(writer); // the PDF is finished when the painter ends
    }
    pdf.close();
    if (!pdf.data().startsWith("%PDF"))
        throw std::runtime_error(WorksheetPrinting::tr("Cannot print to the file \"%1\": the PDF could not be made.")
                                     .arg(QDir::toNativeSeparators(fileName))
                                     .toStdString());
    ReplaceFileContents(fileName, std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.size())));
}

// Qt's print dialog opens the file named for "Print to File (PDF)" before it closes, to see that
// it may be written: a pipe would hold the whole program there until something read from it.
// Such a name (a pipe, a device: anything that exists and is neither a file nor a folder, which
// the dialog refuses itself) is refused before the dialog looks at it, and the dialog stays open
// for another name. A dialog without that field (a platform's own) is left as it is.
void refuseNamesThatAreNoFile(QPrintDialog& dialog)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (buttons == nullptr || fileName == nullptr)
        return;
    // The box tells of the click before it tells the dialog to accept: the acceptance is held
    // back here, while the box's signals are blocked, and the message follows once it has passed.
    QObject::connect(buttons, &QDialogButtonBox::clicked, &dialog, [buttons, fileName](QAbstractButton* button) {
        if (buttons->buttonRole(button) != QDialogButtonBox::AcceptRole || !fileName->isEnabled())
            return;
        const QString name = fileName->text();
        const QFileInfo info(name);
        if (name.isEmpty() || !info.exists() || info.isFile() || info.isDir())
            return;
        buttons->blockSignals(true);
        QTimer::singleShot(0, buttons, [buttons, name] {
            buttons->blockSignals(false);
            ShowMessage(QCoreApplication::translate("FileReplacement", "%1 \"%2\": %3")
                            .arg(QCoreApplication::translate("FileReplacement", "Cannot write file"),
                                 QDir::toNativeSeparators(name),
                                 QCoreApplication::translate("FileReplacement", "it is not a regular file.")));
        });
    });
}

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
    return TranslatedCellName(cell);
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
    if (LessonTitle)
        content.Lesson = LessonTitle();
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
    const WorksheetContent content = Content();
    if (printer.outputFileName().isEmpty()) // a printer: its job is the system's
        PrintWorksheet(printer, content, answerKey);
    else
        printIntoFile(printer, [&](QPagedPaintDevice& pdf) { PrintWorksheet(pdf, content, answerKey); });
}

void WorksheetPrinting::BindAction(QAction* print, QWidget& window)
{
    connect(print, &QAction::triggered, this,
            AtHandlerEdge(this, [&window](WorksheetPrinting* worksheets) { worksheets->Ask(&window); }));
}

void WorksheetPrinting::Ask(QWidget* window)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Vantrell worksheet"));
    if (paper_.Size)
        printer.setPageSize(*paper_.Size);
    if (paper_.Orientation)
        printer.setPageOrientation(*paper_.Orientation);
    QPrintDialog dialog(&printer, window);
    // The folder printed into last, for "Print to File" (the printer chosen is left as the dialog
    // chooses it).
    if (auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        fileName != nullptr && !paper_.FileFolder.isEmpty() && QFileInfo(paper_.FileFolder).isDir()) {
        // The name the dialog proposes (none, where it proposes only its folder), in that folder.
        const QString proposed = QFileInfo(fileName->text()).fileName();
        fileName->setText(QDir::cleanPath(paper_.FileFolder) + QLatin1Char('/') + proposed);
    }
    dialog.setWindowTitle(tr("Print worksheet"));

    // The worksheet's own choices: what the sheet shows, and whether the answer key follows it.
    const WorksheetContent content = Content();
    const bool keyPossible = content.Start && content.Goal;
    auto* choices = new QGroupBox(tr("Worksheet"));
    choices->setObjectName(QStringLiteral("worksheetChoices"));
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
    refuseNamesThatAreNoFile(dialog);

    if (dialog.exec() != QDialog::Accepted)
        return;
    if (keyPossible)
        answerKey_ = answerKey->isChecked();
    paper_.Size = printer.pageLayout().pageSize();
    paper_.Orientation = printer.pageLayout().orientation();
    if (!printer.outputFileName().isEmpty())
        paper_.FileFolder = QFileInfo(printer.outputFileName()).absolutePath();
    Print(printer, answerKey->isChecked());
}
