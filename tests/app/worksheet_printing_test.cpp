// File -> Print worksheet…: the maze on paper, here through a PDF printer, read back with pdftotext;
// and printing into a file, which replaces the file only with the whole PDF, as a save does.

#include "support/forms_fixture.h"
#include "support/small_disk.h"

#include "app/worksheet_printing.h"
#include "platform/file_replacement.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>

namespace {

class WorksheetPrintingInWindow : public FormsTest {
protected:
    // The worksheet printed into a PDF, and its text and page count as poppler reads them.
    struct Printed {
        QString Text;
        int Pages = 0;
    };

    Printed print(bool answerKey)
    {
        const QString path = folder_.filePath(QStringLiteral("sheet.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        window().Worksheets().Print(printer, answerKey);
        return {run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}),
                pagesOf(run(QStringLiteral("pdfinfo"), {path}))};
    }

private:
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
        EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    static int pagesOf(const QString& info)
    {
        for (const QString& line : info.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return 0;
    }

    QTemporaryDir folder_;
};

// The footer's words that make the generated maze again, as the Generate maze dialog takes them.
QRegularExpression recipeFooter(const MazeRecipe& recipe)
{
    return QRegularExpression(QStringLiteral("Maze: generated\\s+Size: %1 x %2\\s+Seed: %3\\s+Loops: %4 %\\s+Open spaces: %5 %")
                                  .arg(recipe.Width)
                                  .arg(recipe.Height)
                                  .arg(recipe.Seed)
                                  .arg(recipe.LoopPercent)
                                  .arg(recipe.OpenPercent));
}

TEST_F(WorksheetPrintingInWindow, PrintsTheGeneratedMazeItsSearchAndTheAnswerKey)
{
    const MazeRecipe recipe{21, 14, 5, 10, 20};
    window().Editor().GenerateAccepted(recipe);
    // Before any search there is no start nor destination: the sheet alone, whatever is asked.
    Printed sheet = print(true);
    EXPECT_EQ(sheet.Pages, 1);
    EXPECT_TRUE(sheet.Text.contains(recipeFooter(recipe))) << sheet.Text.toStdString();
    EXPECT_EQ(sheet.Text.count(QStringLiteral("Seed")), 1) << "the seed is named once";
    EXPECT_TRUE(window().Worksheets().Source().startsWith(QStringLiteral("No search yet")));

    item("MenuVantrell")->trigger();
    pressCell(15, 1);
    pressCell(3, 5);
    ASSERT_TRUE(messages.back().startsWith(QStringLiteral("The path length to the destination = ")));
    const QString length = messages.back().section(QLatin1Char(' '), -1);

    sheet = print(false);
    EXPECT_EQ(sheet.Pages, 1);
    EXPECT_TRUE(sheet.Text.contains(QRegularExpression(QStringLiteral("^\\s*1\\s+S\\s*$"),
                                                       QRegularExpression::MultilineOption)))
        << "the start is marked S in row 1";
    EXPECT_TRUE(sheet.Text.contains(QRegularExpression(QStringLiteral("^\\s*5\\s+G\\s*$"),
                                                       QRegularExpression::MultilineOption)))
        << "the destination is marked G in row 5";
    EXPECT_TRUE(sheet.Text.contains(QStringLiteral("Depth-first with backtracking")));

    const Printed withKey = print(true);
    EXPECT_EQ(withKey.Pages, 2);
    EXPECT_TRUE(withKey.Text.contains(QStringLiteral("Route length: %1 moves").arg(length)))
        << "the answer key gives the length the search found";
    EXPECT_EQ(withKey.Text.count(QStringLiteral("Name:")), 1) << "the key has no line for a name";
    EXPECT_EQ(withKey.Text.count(recipeFooter(recipe)), 2) << "both pages name the maze's recipe";

    // An edit makes the maze another: no seed to make it again, and no start or destination of a
    // search on the maze as it was.
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(20, 13);
    const Printed edited = print(true);
    EXPECT_EQ(edited.Pages, 1);
    EXPECT_FALSE(edited.Text.contains(QStringLiteral("Seed:")));
    EXPECT_FALSE(edited.Text.contains(QStringLiteral("Loops:")));
    EXPECT_TRUE(window().Worksheets().Source().startsWith(QStringLiteral("The maze has changed since the last search")));
}

// The sheet follows the search the report and the steps window show, not menus changed after it;
// with no search of the maze as it is, the menus, and the dialog says which.
TEST_F(WorksheetPrintingInWindow, PrintsTheSearchTheReportShows)
{
    window().Editor().GenerateAccepted(MazeRecipe{21, 14, 9, 10, 20});
    item("MenuMethodGreedy")->trigger();
    NustatymaiForm->Show(); // Options -> Program settings
    NustatymaiForm->AprioriCheckBox->click();
    ASSERT_FALSE(world().UseApriori);
    EXPECT_TRUE(window().Worksheets().Source().contains(
        QStringLiteral("the menus (Greedy best-first, distance ordering off, loop elimination on)")));
    EXPECT_TRUE(print(false).Text.contains(QStringLiteral("Method: Greedy best-first")));

    item("MenuMethodDepthFirst")->trigger();
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(19, 11);
    ASSERT_TRUE(messages.back().startsWith(QStringLiteral("The path length to the destination = ")));

    // The menus change after the search: the sheet still shows the search made.
    item("MenuMethodAStar")->trigger();
    NustatymaiForm->AprioriCheckBox->click();
    NustatymaiForm->KelioKilpuApkarpymasCheckBox->click();
    ASSERT_TRUE(world().UseApriori);
    ASSERT_FALSE(world().UseLoopElimination);
    const QString source = window().Worksheets().Source();
    EXPECT_EQ(source, QStringLiteral("The sheet shows the last search, as the search report and the search steps show it: "
                                     "Depth-first with backtracking from 1,1 to 19,11, distance ordering off, loop "
                                     "elimination on."));
    const Printed printed = print(true);
    EXPECT_EQ(printed.Pages, 2);
    EXPECT_EQ(printed.Text.count(QStringLiteral("Method: Depth-first with backtracking")), 2) << printed.Text.toStdString();
    EXPECT_EQ(printed.Text.count(QStringLiteral("distance ordering off, loop elimination on")), 2);
    EXPECT_TRUE(printed.Text.contains(QStringLiteral("entered"))) << "the key's table is filled in";

    // A search with the new menus is the one printed next.
    item("MenuVantrell")->trigger();
    pressCell(19, 11);
    pressCell(1, 1);
    EXPECT_TRUE(window().Worksheets().Source().contains(QStringLiteral("A* from 19,11 to 1,1")));
    EXPECT_TRUE(print(false).Text.contains(QStringLiteral("Method: A*")));
}

// The print dialog shows the worksheet's choices on its first page: what the sheet shows, and the
// answer key, off at first and kept off while there is nothing to key.
TEST_F(WorksheetPrintingInWindow, TheDialogShowsTheAnswerKeyChoiceOnItsFirstPage)
{
    struct Seen {
        bool Found = false;
        bool Visible = false;
        bool Checked = true;
        bool Enabled = false;
        QString Source;
    };
    const auto ask = [&] {
        Seen seen;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            for (auto* box : dialog->findChildren<QCheckBox*>())
                if (box->text() == QStringLiteral("Add the answer &key on the next page")) {
                    seen.Found = true;
                    seen.Visible = box->isVisible();
                    seen.Checked = box->isChecked();
                    seen.Enabled = box->isEnabled();
                }
            for (auto* label : dialog->findChildren<QLabel*>())
                if (label->text() == window().Worksheets().Source())
                    seen.Source = label->isVisible() ? label->text() : QString();
            dialog->reject();
        });
        window().Worksheets().Ask(&window());
        return seen;
    };
    window().show();
    window().Editor().GenerateAccepted(MazeRecipe{21, 14, 5, 10, 20});
    Seen seen = ask();
    ASSERT_TRUE(seen.Found);
    EXPECT_TRUE(seen.Visible) << "seen without opening the dialog's options";
    EXPECT_FALSE(seen.Checked);
    EXPECT_FALSE(seen.Enabled) << "no start or destination to key yet";
    EXPECT_TRUE(seen.Source.startsWith(QStringLiteral("No search yet")));

    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(19, 11);
    seen = ask();
    EXPECT_TRUE(seen.Visible);
    EXPECT_TRUE(seen.Enabled);
    EXPECT_FALSE(seen.Checked) << "the key is off until asked for";
    EXPECT_TRUE(seen.Source.startsWith(QStringLiteral("The sheet shows the last search")));
}

} // namespace

namespace {

// Printing into a file: the print dialog leaves the printer set to write a PDF file, and the
// window prints into it.
class PrintingToAFile : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        window().Editor().GenerateAccepted(MazeRecipe{21, 14, 5, 10, 0});
    }

    // Prints the worksheet into the file as the print dialog's "Print to File (PDF)" sets the
    // printer up; the error the window would show, or an empty text.
    QString printInto(const QString& fileName)
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(fileName);
        try {
            window().Worksheets().Print(printer, true);
        } catch (const std::runtime_error& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
    }
    static bool write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    // A PDF that poppler reads whole, and its page count.
    static int pagesOf(const QString& path)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        if (!info.waitForFinished(30000) || info.exitCode() != 0)
            return -1;
        const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                                 QRegularExpression::MultilineOption)
                                                  .match(QString::fromUtf8(info.readAllStandardOutput()));
        return pages.hasMatch() ? pages.captured(1).toInt() : -1;
    }

    // An old PDF, a whole one, that a failed print must leave as it was.
    static inline const QByteArray OldPdf = QByteArrayLiteral("%PDF-1.4\n% last week's worksheet\n%%EOF\n");
    static inline const QString NoSpace = QString::fromLocal8Bit(std::strerror(ENOSPC));

    QTemporaryDir tempDir;
    QDir folder{tempDir.path()};
};

TEST_F(PrintingToAFile, ReplacesTheFileWithTheWholePdf)
{
    const QString target = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(write(target, OldPdf));
    EXPECT_EQ(printInto(target), QString());
    EXPECT_TRUE(read(target).startsWith("%PDF"));
    EXPECT_NE(read(target), OldPdf);
    EXPECT_EQ(pagesOf(target), 1) << "a sheet poppler reads (no search yet: no answer key)";
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("sheet.pdf")})
        << "no temporary file is left";
}

// Whatever step of the replacement the full disk stops, over an old PDF or to a new name: the old
// PDF stays byte for byte, no new or temporary file is left, and the error names the file and
// the cause.
TEST_F(PrintingToAFile, AFullDiskLeavesTheOldPdfAndSaysWhy)
{
    for (const FileReplacementStep step :
         {FileReplacementStep::Write, FileReplacementStep::Flush, FileReplacementStep::Commit}) {
        for (const bool overAnOldPdf : {true, false}) {
            SCOPED_TRACE(testing::Message() << "step " << static_cast<int>(step)
                                            << (overAnOldPdf ? ", over an old PDF" : ", a new name"));
            const QString target = folder.filePath(QStringLiteral("sheet.pdf"));
            QFile::remove(target);
            if (overAnOldPdf) {
                ASSERT_TRUE(write(target, OldPdf));
            }
            QString failure;
            {
                const FileReplacementFault fault(step, ENOSPC);
                failure = printInto(target);
            }
            EXPECT_TRUE(failure.contains(NoSpace)) << failure.toStdString();
            EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(target))) << failure.toStdString();
            if (overAnOldPdf) {
                EXPECT_EQ(read(target), OldPdf);
            } else {
                EXPECT_FALSE(QFileInfo::exists(target)) << "not even an empty file";
            }
            EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden).size(), overAnOldPdf ? 1 : 0)
                << "no temporary file is left";
        }
    }
}

// The real thing: a small file system, full.
TEST_F(PrintingToAFile, OnAFullSmallDiskTheOldPdfStaysWhole)
{
    const SmallDisk disk(QFile::encodeName(folder.path()).toStdString(), 256);
    if (!disk.Mounted())
        GTEST_SKIP() << "mounting a small tmpfs needs root";
    const QDir on(QFile::decodeName(disk.Folder().c_str()));
    const QString old = on.filePath(QStringLiteral("old.pdf"));
    const QString fresh = on.filePath(QStringLiteral("new.pdf"));
    ASSERT_TRUE(write(old, OldPdf));
    ASSERT_TRUE(disk.Fill());

    for (const QString& target : {old, fresh}) {
        SCOPED_TRACE(target.toStdString());
        const QString failure = printInto(target);
        EXPECT_TRUE(failure.contains(NoSpace)) << failure.toStdString();
        EXPECT_TRUE(failure.contains(target)) << failure.toStdString();
    }
    EXPECT_EQ(read(old), OldPdf);
    EXPECT_FALSE(QFileInfo::exists(fresh));
    QFile::remove(on.filePath(QStringLiteral("filler")));
    EXPECT_EQ(on.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")})
        << "no temporary file is left";

    // With room again the same print goes through.
    EXPECT_EQ(printInto(old), QString());
    EXPECT_EQ(pagesOf(old), 1);
}

// A name that is no regular file is refused, and stays what it was: a pipe would hold the
// printing up until something read it, a device would get a PDF it cannot keep.
TEST_F(PrintingToAFile, APipeADeviceOrAFolderIsRefused)
{
    const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString subfolder = folder.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("folder.pdf")));
    for (const QString& target : {pipe, QStringLiteral("/dev/full"), subfolder}) {
        SCOPED_TRACE(target.toStdString());
        const QString failure = printInto(target);
        EXPECT_TRUE(failure.contains(target)) << failure.toStdString();
        EXPECT_TRUE(failure.endsWith(QStringLiteral("it is not a regular file."))) << failure.toStdString();
        EXPECT_FALSE(QFileInfo(target).isFile()) << "still what it was";
    }
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// As a user does it: File -> Print worksheet…, "Print to File (PDF)" over an old PDF, Yes to the
// dialog's question whether to replace it, on a full disk. The error box names the file and the
// cause, and the old PDF is as it was; with room again the same steps print the sheet.
TEST_F(PrintingToAFile, ThroughThePrintDialogOnAFullDisk)
{
    const QString target = folder.filePath(QStringLiteral("sheet.pdf"));
    ASSERT_TRUE(write(target, OldPdf));
    bool dialogSeen = false;
    // Fills in the print dialog and presses Print; answers Yes to its question.
    const auto answerThePrintDialog = [&] {
        QTimer::singleShot(0, &testScope, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            dialogSeen = true;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(printers != nullptr && fileName != nullptr && buttons != nullptr);
            printers->setCurrentIndex(printers->count() - 1); // Print to File (PDF)
            fileName->setText(target);
            QTimer::singleShot(0, &testScope, [] {
                if (auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    question->button(QMessageBox::Yes)->click();
            });
            buttons->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible()) // the dialog refused the name
                dialog->reject();
        });
    };

    {
        const FileReplacementFault fault(FileReplacementStep::Write, ENOSPC);
        answerThePrintDialog();
        item("MenuPrintWorksheet")->trigger();
    }
    ASSERT_TRUE(dialogSeen);
    ASSERT_EQ(errorMessages.size(), 1);
    EXPECT_TRUE(errorMessages.constFirst().contains(NoSpace)) << errorMessages.constFirst().toStdString();
    EXPECT_TRUE(errorMessages.constFirst().contains(target)) << errorMessages.constFirst().toStdString();
    EXPECT_EQ(read(target), OldPdf);

    errorMessages.clear();
    dialogSeen = false;
    answerThePrintDialog();
    item("MenuPrintWorksheet")->trigger();
    ASSERT_TRUE(dialogSeen);
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pagesOf(target), 1);
}

// Qt's dialog itself opens the name it is given to see whether it may be written: a pipe would
// hold the program there for ever. A pipe or a device is refused before that, with a message, and
// the dialog stays open for another name; nothing is printed and the pipe stays a pipe.
TEST_F(PrintingToAFile, ThePrintDialogRefusesAPipeOrADeviceAndStaysOpen)
{
    const QString pipe = folder.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& target : {pipe, QStringLiteral("/dev/full")}) {
        SCOPED_TRACE(target.toStdString());
        messages.clear();
        bool stayedOpen = false;
        QTimer::singleShot(0, &testScope, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_TRUE(printers != nullptr && fileName != nullptr && buttons != nullptr);
            printers->setCurrentIndex(printers->count() - 1);
            fileName->setText(target);
            buttons->button(QDialogButtonBox::Ok)->click();
            // The message comes once the click has passed; the dialog is still there.
            QTimer::singleShot(0, &testScope, [&, dialog] {
                stayedOpen = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
                dialog->reject();
            });
        });
        item("MenuPrintWorksheet")->trigger();
        EXPECT_TRUE(stayedOpen);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages.constFirst(), QStringLiteral("Cannot write file \"%1\": it is not a regular file.").arg(target));
        EXPECT_TRUE(errorMessages.isEmpty());
    }
    struct stat status {};
    ASSERT_EQ(stat(QFile::encodeName(pipe).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

} // namespace
