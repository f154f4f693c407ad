#include "app/worksheet_printing.h"

#include "app/maze_editor.h"
#include "app/search_session.h"
#include "platform/file_replacement.h"
#include "platform/messages.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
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
    WorksheetContent content{world_, std::nullopt, std::nullopt, editor_.Description(), editor_.Seed(),
                             session_.Method(), world_.UseApriori, world_.UseLoopElimination};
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
    const WorksheetContent content = Content();
    if (printer.outputFileName().isEmpty()) // a printer: its job is the system's
        PrintWorksheet(printer, content, answerKey);
    else
        printIntoFile(printer, [&](QPagedPaintDevice& pdf) { PrintWorksheet(pdf, content, answerKey); });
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
    refuseNamesThatAreNoFile(dialog);

    if (dialog.exec() != QDialog::Accepted)
        return;
    answerKey_ = answerKey->isChecked();
    Print(printer, answerKey_);
}
