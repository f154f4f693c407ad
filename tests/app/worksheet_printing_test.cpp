// File -> Print worksheet…: the maze on paper, here through a PDF printer, read back with pdftotext.

#include "support/forms_fixture.h"

#include "app/worksheet_printing.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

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

TEST_F(WorksheetPrintingInWindow, PrintsTheGeneratedMazeItsSearchAndTheAnswerKey)
{
    window().GenerateMazeAccept(MazeRecipe{21, 14, 5, 10, 0});
    // Before any search there is no start nor destination: the sheet alone, whatever is asked.
    Printed sheet = print(true);
    EXPECT_EQ(sheet.Pages, 1);
    EXPECT_TRUE(sheet.Text.contains(QStringLiteral("Seed: 5")));
    EXPECT_TRUE(sheet.Text.contains(QStringLiteral("Size: 21 x 14")));

    window().MenuVantrell->trigger();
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

    // An edit makes the maze another: no seed to make it again, and no start or destination of a
    // search on the maze as it was.
    window().menuZemelapioRedaktorius->trigger();
    pressCell(20, 13);
    const Printed edited = print(true);
    EXPECT_EQ(edited.Pages, 1);
    EXPECT_FALSE(edited.Text.contains(QStringLiteral("Seed:")));
}

} // namespace
