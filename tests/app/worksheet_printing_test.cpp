// File -> Print worksheet…: the maze on paper, here through a PDF printer, read back with pdftotext.

#include "support/forms_fixture.h"

#include "app/worksheet_printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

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
    window().GenerateMazeAccept(recipe);
    // Before any search there is no start nor destination: the sheet alone, whatever is asked.
    Printed sheet = print(true);
    EXPECT_EQ(sheet.Pages, 1);
    EXPECT_TRUE(sheet.Text.contains(recipeFooter(recipe))) << sheet.Text.toStdString();
    EXPECT_EQ(sheet.Text.count(QStringLiteral("Seed")), 1) << "the seed is named once";
    EXPECT_TRUE(window().Worksheets().Source().startsWith(QStringLiteral("No search yet")));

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
    EXPECT_EQ(withKey.Text.count(QStringLiteral("Name:")), 1) << "the key has no line for a name";
    EXPECT_EQ(withKey.Text.count(recipeFooter(recipe)), 2) << "both pages name the maze's recipe";

    // An edit makes the maze another: no seed to make it again, and no start or destination of a
    // search on the maze as it was.
    window().menuZemelapioRedaktorius->trigger();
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
    window().GenerateMazeAccept(MazeRecipe{21, 14, 9, 10, 20});
    window().MenuMethodGreedy->trigger();
    NustatymaiForm->Show(); // Options -> Program settings
    NustatymaiForm->AprioriCheckBox->click();
    ASSERT_FALSE(world().UseApriori);
    EXPECT_TRUE(window().Worksheets().Source().contains(
        QStringLiteral("the menus (Greedy best-first, distance ordering off, loop elimination on)")));
    EXPECT_TRUE(print(false).Text.contains(QStringLiteral("Method: Greedy best-first")));

    window().MenuMethodDepthFirst->trigger();
    window().MenuVantrell->trigger();
    pressCell(1, 1);
    pressCell(19, 11);
    ASSERT_TRUE(messages.back().startsWith(QStringLiteral("The path length to the destination = ")));

    // The menus change after the search: the sheet still shows the search made.
    window().MenuMethodAStar->trigger();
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
    window().MenuVantrell->trigger();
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
    window().GenerateMazeAccept(MazeRecipe{21, 14, 5, 10, 20});
    Seen seen = ask();
    ASSERT_TRUE(seen.Found);
    EXPECT_TRUE(seen.Visible) << "seen without opening the dialog's options";
    EXPECT_FALSE(seen.Checked);
    EXPECT_FALSE(seen.Enabled) << "no start or destination to key yet";
    EXPECT_TRUE(seen.Source.startsWith(QStringLiteral("No search yet")));

    window().MenuVantrell->trigger();
    pressCell(1, 1);
    pressCell(19, 11);
    seen = ask();
    EXPECT_TRUE(seen.Visible);
    EXPECT_TRUE(seen.Enabled);
    EXPECT_FALSE(seen.Checked) << "the key is off until asked for";
    EXPECT_TRUE(seen.Source.startsWith(QStringLiteral("The sheet shows the last search")));
}

} // namespace
