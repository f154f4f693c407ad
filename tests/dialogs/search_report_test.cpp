// View -> Search report follows the searches of the main window, and View -> Show the shortest
// route draws the shortest route beside the red one.

#include "dialogs/search_report.h"
#include "maze/terrain.h"
#include "scene/route_drawing.h"
#include "search/path_search.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <utility>
#include <vector>

namespace {

class SearchReport : public FormsTest {
protected:
    // A wall across column 6 with a gap at the bottom of the region, a search from (2,2) to (9,2).
    void search(bool apriori = true)
    {
        for (int y = 0; y <= 12; ++y)
            world().MazeGrid[6][y] = 1;
        world().UseApriori = apriori;
        window().RedrawMaze();
        item("MenuVantrell")->trigger();
        pressCell(2, 2);
        pressCell(9, 2);
    }

    QString cell(int row, int column) { return report().Table->item(row, column)->text(); }
    SearchReportDialog& report() { return *window().Session().Report(); }
};

TEST_F(SearchReport, ShowsAHintBeforeTheFirstSearch)
{
    item("MenuSearchReport")->trigger();
    ASSERT_NE(window().Session().Report(), nullptr);
    EXPECT_TRUE(report().isVisible());
    EXPECT_EQ(report().Table->item(0, 0), nullptr);
    EXPECT_TRUE(report().HintLabel->text().startsWith(QStringLiteral("Choose a start")));
    EXPECT_TRUE(report().CopyText().isEmpty());
}

// Each row agrees with a search of its own under that row's settings, and the report follows
// the next search while it is open.
TEST_F(SearchReport, FollowsEachSearchWithItsFourRows)
{
    item("MenuSearchReport")->trigger();
    search(false);
    const std::int32_t shortest = 3 + 2 * (13 - 2) + 4;
    EXPECT_EQ(report().ShortestLabel->text(), QStringLiteral("Shortest route: %1 moves").arg(shortest));

    for (int row = 0; row < 4; ++row) {
        auto alone = EmptyWorldFrom({2, 2}, {9, 2});
        for (int y = 0; y <= 12; ++y)
            alone->MazeGrid[6][y] = 1;
        alone->UseApriori = row >= 2;
        alone->UseLoopElimination = row % 2 == 1;
        SearchRecord record;
        FindPath(*alone, &record);
        SCOPED_TRACE(row);
        EXPECT_EQ(cell(row, 0), row == 1 ? QStringLiteral("yes") : QString()) << "apriori off, elimination on";
        EXPECT_EQ(cell(row, 3), QString::number(alone->PathLength));
        EXPECT_EQ(cell(row, 4), QString::number(record.CellsEntered()));
        EXPECT_EQ(cell(row, 5), QString::number(record.StepsBack()));
        EXPECT_EQ(cell(row, 6), QString::number(alone->PathLength - shortest));
    }
    EXPECT_EQ(cell(1, 3), QString::number(world().PathLength)) << "the search in use, in its row";

    // A search with the other ordering moves the mark.
    world().UseApriori = true;
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(9, 2);
    EXPECT_EQ(cell(3, 0), QStringLiteral("yes"));
    EXPECT_EQ(cell(1, 0), QString());

    // One move is one.
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(3, 2);
    EXPECT_EQ(report().ShortestLabel->text(), QStringLiteral("Shortest route: 1 move"));
}

TEST_F(SearchReport, SaysSoWhenNoRouteExists)
{
    for (int y = 0; y < 32; ++y)
        world().MazeGrid[6][y] = 1;
    window().RedrawMaze();
    item("MenuSearchReport")->trigger();
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(9, 2);
    EXPECT_EQ(report().ShortestLabel->text(),
              QStringLiteral("No route exists between the start and the destination."));
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(cell(row, 3), QStringLiteral("no route"));
        EXPECT_EQ(cell(row, 6), QString());
    }
}

TEST_F(SearchReport, CtrlCCopiesTheTableAsTabSeparatedText)
{
    item("MenuSearchReport")->trigger();
    search();
    QApplication::clipboard()->clear();
    report().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&report()));
    QTest::keyClick(&report(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9 + 6) << "the settings' table, then the methods' table";
    // A cell's column and row each in a column of their own, whatever the language writes for a cell.
    EXPECT_EQ(lines.mid(0, 3), QStringList({QStringLiteral("Maze\tdrawn"), QStringLiteral("Start\t2\t2"),
                                            QStringLiteral("Destination\t9\t2")}));
    EXPECT_EQ(lines[3], QStringLiteral("In use\tDistance ordering\tLoop elimination\tRoute length\t"
                                       "Cells entered\tSteps back\tLonger than shortest"));
    EXPECT_TRUE(lines[7].startsWith(QStringLiteral("yes\ton\ton\t")));
    EXPECT_EQ(lines[8], QStringLiteral("Shortest route\t%1").arg(3 + 2 * 11 + 4));
    EXPECT_EQ(lines[4].count(QLatin1Char('\t')), 6);
    EXPECT_EQ(lines[9], QStringLiteral("In use\tMethod\tRoute length\tCells expanded\tMost waiting\t"
                                       "Longer than shortest"));
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("yes\tDepth-first with backtracking\t")));
    EXPECT_TRUE(lines[13].startsWith(QStringLiteral("\tA*\t%1\t").arg(3 + 2 * 11 + 4)));
    EXPECT_TRUE(lines[14].startsWith(QStringLiteral("\tUniform cost\t%1\t").arg(3 + 2 * 11 + 4)));
}

// The second table sets the five methods side by side on the same maze, start and destination:
// breadth-first and A* find a shortest route, and the method in use is marked.
TEST_F(SearchReport, ComparesTheFiveMethodsInASecondTable)
{
    item("MenuSearchReport")->trigger();
    item("MenuMethodAStar")->trigger();
    search(false);
    const std::int32_t shortest = 3 + 2 * (13 - 2) + 4;
    const auto methodCell = [this](int row, int column) { return report().MethodTable->item(row, column)->text(); };
    const QStringList names{QStringLiteral("Depth-first with backtracking"), QStringLiteral("Breadth-first"),
                            QStringLiteral("Greedy best-first"), QStringLiteral("A*"), QStringLiteral("Uniform cost")};
    ASSERT_EQ(report().MethodTable->rowCount(), names.size());
    // Every row shows whole, without scrolling.
    const QTableWidget& table = *report().MethodTable;
    EXPECT_FALSE(table.verticalScrollBar()->isVisible());
    const int last = table.rowCount() - 1;
    EXPECT_LE(table.rowViewportPosition(last) + table.rowHeight(last), table.viewport()->height());
    EXPECT_GE(table.rowHeight(last), table.fontMetrics().height()) << "a row as tall as its text";
    for (int row = 0; row < names.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(methodCell(row, 1), names[row]);
        EXPECT_EQ(methodCell(row, 0), row == 3 ? QStringLiteral("yes") : QString());
        EXPECT_EQ(report().MethodTable->item(row, 2)->font().bold(), row == 3);
        EXPECT_GE(methodCell(row, 2).toInt(), shortest);
        EXPECT_GT(methodCell(row, 3).toInt(), 0);
        EXPECT_GT(methodCell(row, 4).toInt(), 0);
        EXPECT_EQ(methodCell(row, 5).toInt(), methodCell(row, 2).toInt() - shortest);
    }
    EXPECT_EQ(methodCell(1, 2).toInt(), shortest) << "breadth-first finds a shortest route";
    EXPECT_EQ(methodCell(3, 2).toInt(), shortest) << "so does A*";
    EXPECT_EQ(methodCell(4, 2).toInt(), shortest) << "and on grass the uniform-cost search";
    EXPECT_LE(methodCell(3, 3).toInt(), methodCell(1, 3).toInt()) << "A* expands no more cells than breadth-first";
    // The depth-first row is the first table's row of the settings in use.
    EXPECT_EQ(methodCell(0, 2), cell(1, 3)) << "distance ordering off, loop elimination on";
    EXPECT_EQ(methodCell(0, 3), cell(1, 4));
    // The runner runs A*'s route: the message tells its length.
    EXPECT_EQ(messages.back(), QStringLiteral("The path length to the destination = %1").arg(shortest));
}

// The report names what the search was made on: the maze, as drawn, opened or generated, and
// whether it was edited after that, with the start and the destination.
TEST_F(SearchReport, NamesTheMazeTheStartAndTheDestination)
{
    item("MenuSearchReport")->trigger();
    search();
    EXPECT_EQ(report().SubjectLabel->text(), QStringLiteral("Maze: drawn   Start: 2,2   Destination: 9,2"));

    QTemporaryDir folder;
    const QString plan = QDir(folder.path()).filePath(QStringLiteral("plan.txt"));
    window().FileSaveAs1Accept(plan);
    const auto searchAgain = [this] {
        item("MenuVantrell")->trigger();
        pressCell(2, 2);
        pressCell(9, 2);
        return report().SubjectLabel->text();
    };
    EXPECT_TRUE(searchAgain().startsWith(QStringLiteral("Maze: plan.txt   "))) << "named as saved";
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(12, 12);
    EXPECT_TRUE(searchAgain().startsWith(QStringLiteral("Maze: plan.txt, edited   ")));
    item("MenuUndo")->trigger();
    EXPECT_TRUE(searchAgain().startsWith(QStringLiteral("Maze: plan.txt   "))) << "the edit taken back";

    window().FileOpen1Accept(plan);
    pressCell(2, 2);
    pressCell(9, 2);
    EXPECT_TRUE(report().SubjectLabel->text().startsWith(QStringLiteral("Maze: plan.txt   ")));

    MazeRecipe recipe;
    recipe.Seed = 7;
    window().Editor().GenerateAccepted(recipe);
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(3, 1);
    EXPECT_EQ(report().SubjectLabel->text(),
              QStringLiteral("Maze: generated, seed 7   Start: 1,1   Destination: 3,1"));
}

// Once the maze changes, the figures are said to belong to the maze as it was, on screen and in
// the copy, until the next search.
TEST_F(SearchReport, SaysWhenItsFiguresBelongToAMazeThatHasChanged)
{
    item("MenuSearchReport")->trigger();
    search();
    const QString current = report().HintLabel->text();
    EXPECT_FALSE(report().CopyText().contains(QStringLiteral("Note\t")));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"an edit", [this] {
             item("menuZemelapioRedaktorius")->trigger();
             pressCell(12, 12);
         }},
        {"Undo", [this] { item("MenuUndo")->trigger(); }},
        {"New", [this] { item("MenuNaujas")->trigger(); }},
        {"Generate", [this] { window().Editor().GenerateAccepted(MazeRecipe{}); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(ReallocateGrids(world(), 32, 32));
        item("MenuNaujas")->trigger();
        search();
        EXPECT_EQ(report().HintLabel->text(), current);
        change();
        EXPECT_TRUE(report().HintLabel->text().startsWith(QStringLiteral("The maze has changed since this search")));
        EXPECT_FALSE(report().Table->isEnabled()) << "greyed";
        EXPECT_TRUE(report().CopyText().contains(QStringLiteral("Note\tThe maze has changed")));
    }
    // Closed and opened again, it still says so.
    report().close();
    item("MenuSearchReport")->trigger();
    EXPECT_TRUE(report().HintLabel->text().startsWith(QStringLiteral("The maze has changed")));
}

// While the search is being replayed the report shows no figure of it; they come at the end.
TEST_F(SearchReport, ShowsNothingOfASearchWhileItIsReplayed)
{
    item("MenuSearchReport")->trigger();
    item("MenuShowSearch")->setChecked(true);
    search();
    ASSERT_TRUE(window().Replay().has_value());
    EXPECT_EQ(report().HintLabel->text(),
              QStringLiteral("The search is being replayed: its figures follow when the replay ends."));
    EXPECT_EQ(report().Table->item(0, 3), nullptr);
    EXPECT_TRUE(report().ShortestLabel->text().isEmpty());
    EXPECT_TRUE(report().CopyText().isEmpty());
    EXPECT_EQ(report().SubjectLabel->text(), QStringLiteral("Maze: drawn   Start: 2,2   Destination: 9,2"));

    report().close(); // opened again during the replay: still nothing
    item("MenuSearchReport")->trigger();
    EXPECT_TRUE(report().CopyText().isEmpty());

    item("MenuSkipToEnd")->trigger();
    ASSERT_NE(report().Table->item(0, 3), nullptr);
    EXPECT_EQ(report().Table->item(3, 3)->text(), QString::number(world().PathLength));
}

// A band of water across the direct way: the straight route of 7 moves costs 6 × 5 + 1 = 31, the
// cheapest goes round it in 9 moves at 1 a step. The report sets each route's cost beside its
// length and the cheapest cost beside the shortest length, in both tables and in the copy.
class SearchReportOnTerrain : public SearchReport {
protected:
    static constexpr std::int32_t Shortest = 7;
    static constexpr std::int32_t Cheapest = 9;
    static constexpr std::int32_t WetCost = 6 * 5 + 1;

    // What a step into the cell costs on this maze, written out apart from the program's terrain.
    static std::int32_t costOfStepInto(std::int32_t x, std::int32_t y) { return y == 2 && x >= 3 && x <= 8 ? 5 : 1; }

    void searchAcrossTheWater(bool apriori, bool elimination)
    {
        for (std::int32_t x = 3; x <= 8; ++x)
            ASSERT_TRUE(SetGround(world(), x, 2, Ground::Water));
        world().UseApriori = apriori;
        world().UseLoopElimination = elimination;
        window().RedrawMaze();
        item("MenuVantrell")->trigger();
        pressCell(2, 2);
        pressCell(9, 2);
    }

    // The column of the table under this heading (its words on two lines), or -1.
    static int columnOf(const QTableWidget& table, const QString& heading)
    {
        for (int column = 0; column < table.columnCount(); ++column)
            if (table.horizontalHeaderItem(column)->text().replace(QLatin1Char('\n'), QLatin1Char(' ')) == heading)
                return column;
        return -1;
    }
};

TEST_F(SearchReportOnTerrain, SetsEachRoutesCostBesideItsLength)
{
    item("MenuSearchReport")->trigger();
    searchAcrossTheWater(false, true);
    EXPECT_EQ(report().ShortestLabel->text(),
              QStringLiteral("Shortest route: %1 moves   Cheapest route: cost %2").arg(Shortest).arg(Cheapest));

    const QTableWidget& settings = *report().Table;
    const int length = columnOf(settings, QStringLiteral("Route length"));
    const int cost = columnOf(settings, QStringLiteral("Route cost"));
    ASSERT_EQ(settings.columnCount(), 8);
    EXPECT_EQ(cost, length + 1) << "the cost beside the length";
    // How much more than the cheapest is the methods' table's on screen; the copy has it in both.
    EXPECT_EQ(columnOf(settings, QStringLiteral("Cost above cheapest")), -1);
    // Each row's cost is what the steps of a search of its own under that row's settings cost.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        auto alone = EmptyWorldFrom({2, 2}, {9, 2});
        for (std::int32_t x = 3; x <= 8; ++x)
            ASSERT_TRUE(SetGround(*alone, x, 2, Ground::Water));
        alone->UseApriori = row >= 2;
        alone->UseLoopElimination = row % 2 == 1;
        FindPath(*alone);
        ASSERT_TRUE(alone->PathFound);
        std::int32_t steps = 0;
        for (std::int32_t i = 1; i <= alone->PathLength; ++i)
            steps += costOfStepInto(alone->PathX[i], alone->PathY[i]);
        EXPECT_EQ(settings.item(row, length)->text(), QString::number(alone->PathLength));
        EXPECT_EQ(settings.item(row, cost)->text(), QString::number(steps));
    }

    // Breadth-first takes the short wet way; the uniform-cost search and A* the dry way round.
    struct Expected {
        int Row;
        const char* Method;
        std::int32_t Length;
        std::int32_t Cost;
    };
    const QTableWidget& methods = *report().MethodTable;
    ASSERT_EQ(methods.columnCount(), 8);
    const int methodLength = columnOf(methods, QStringLiteral("Route length"));
    const int methodCost = columnOf(methods, QStringLiteral("Route cost"));
    const int longer = columnOf(methods, QStringLiteral("Longer than shortest"));
    const int methodAbove = columnOf(methods, QStringLiteral("Cost above cheapest"));
    EXPECT_EQ(methodCost, methodLength + 1);
    for (const Expected& expected : {Expected{1, "Breadth-first", Shortest, WetCost},
                                     Expected{3, "A*", Cheapest, Cheapest},
                                     Expected{4, "Uniform cost", Cheapest, Cheapest}}) {
        SCOPED_TRACE(expected.Method);
        EXPECT_EQ(methods.item(expected.Row, 1)->text(), QString::fromUtf8(expected.Method));
        EXPECT_EQ(methods.item(expected.Row, methodLength)->text(), QString::number(expected.Length));
        EXPECT_EQ(methods.item(expected.Row, methodCost)->text(), QString::number(expected.Cost));
        EXPECT_EQ(methods.item(expected.Row, longer)->text(), QString::number(expected.Length - Shortest));
        EXPECT_EQ(methods.item(expected.Row, methodAbove)->text(), QString::number(expected.Cost - Cheapest));
    }
    // The depth-first row is the settings' row in use, its cost too.
    EXPECT_EQ(methods.item(0, methodCost)->text(), settings.item(1, cost)->text());

    // Every column in view within the report's width, the longer yardstick line too.
    EXPECT_EQ(settings.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(methods.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(settings.verticalScrollBar()->maximum(), 0) << "no row out of view under the taller headings";
    EXPECT_EQ(methods.verticalScrollBar()->maximum(), 0);
    EXPECT_LE(report().ShortestLabel->sizeHint().width(), report().ShortestLabel->width());
}

TEST_F(SearchReportOnTerrain, TheCopyGivesTheCostsAndTheCheapestCost)
{
    item("MenuSearchReport")->trigger();
    searchAcrossTheWater(true, true);
    const QStringList lines = report().CopyText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 10 + 6) << "the settings' table with both yardsticks, then the methods' table";
    EXPECT_EQ(lines[3], QStringLiteral("In use\tDistance ordering\tLoop elimination\tRoute length\tRoute cost\t"
                                       "Cells entered\tSteps back\tLonger than shortest\tCost above cheapest"));
    EXPECT_EQ(lines[8], QStringLiteral("Shortest route\t%1").arg(Shortest));
    EXPECT_EQ(lines[9], QStringLiteral("Cheapest route\t%1").arg(Cheapest));
    EXPECT_EQ(lines[10], QStringLiteral("In use\tMethod\tRoute length\tRoute cost\tCells expanded\tMost waiting\t"
                                        "Longer than shortest\tCost above cheapest"));
    EXPECT_TRUE(lines[12].startsWith(QStringLiteral("\tBreadth-first\t%1\t%2\t").arg(Shortest).arg(WetCost)));
    EXPECT_TRUE(lines[12].endsWith(QStringLiteral("\t0\t%1").arg(WetCost - Cheapest)));
    EXPECT_TRUE(lines[15].startsWith(QStringLiteral("\tUniform cost\t%1\t%1\t").arg(Cheapest)));
    EXPECT_TRUE(lines[15].endsWith(QStringLiteral("\t%1\t0").arg(Cheapest - Shortest)));
}

// The costs' columns go with the terrain: a search on grass after one on terrain shows the
// report as on any maze of grass, and a maze with terrain and no route says so in every column.
TEST_F(SearchReportOnTerrain, TheCostsColumnsComeAndGoWithTheTerrain)
{
    item("MenuSearchReport")->trigger();
    searchAcrossTheWater(false, false);
    ASSERT_EQ(report().Table->columnCount(), 8);

    for (std::int32_t x = 3; x <= 8; ++x)
        ASSERT_TRUE(SetGround(world(), x, 2, Ground::Grass));
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(9, 2);
    EXPECT_EQ(report().Table->columnCount(), 7);
    EXPECT_EQ(report().MethodTable->columnCount(), 6);
    EXPECT_EQ(report().Table->horizontalHeaderItem(6)->text(), QStringLiteral("Longer\nthan shortest"))
        << "the headings on two lines, as on any maze of grass";
    EXPECT_EQ(columnOf(*report().Table, QStringLiteral("Route cost")), -1);
    EXPECT_EQ(report().ShortestLabel->text(), QStringLiteral("Shortest route: %1 moves").arg(Shortest));
    EXPECT_FALSE(report().CopyText().contains(QStringLiteral("cheapest"), Qt::CaseInsensitive));

    // Walled in, on terrain: no route, no cost, nothing above the cheapest.
    for (std::int32_t y = 0; y < 32; ++y)
        world().MazeGrid[6][y] = 1;
    searchAcrossTheWater(false, false);
    EXPECT_EQ(report().ShortestLabel->text(),
              QStringLiteral("No route exists between the start and the destination."));
    const int cost = columnOf(*report().Table, QStringLiteral("Route cost"));
    ASSERT_GE(cost, 0);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(report().Table->item(row, cost)->text(), QStringLiteral("no route"));
        EXPECT_EQ(report().MethodTable->item(row, 7)->text(), QString()) << "nothing above the cheapest";
    }
    EXPECT_TRUE(report().CopyText().contains(QStringLiteral("\nCheapest route\tno route\n")));
}

// Within 640 pixels, every column in view; Escape closes it.
TEST_F(SearchReport, FitsWithin640PixelsAndClosesWithEscape)
{
    item("MenuSearchReport")->trigger();
    search(false);
    EXPECT_LE(report().frameGeometry().width(), 640 + 16);
    EXPECT_LE(report().width(), 640);
    EXPECT_EQ(report().Table->horizontalScrollBar()->maximum(), 0) << "no column out of view";
    EXPECT_EQ(report().Table->verticalScrollBar()->maximum(), 0) << "no row out of view";
    for (QLabel* label : {report().HintLabel, report().SubjectLabel, report().ShortestLabel})
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();

    report().activateWindow();
    QTest::keyClick(&report(), Qt::Key_Escape);
    EXPECT_FALSE(report().isVisible());
}

TEST_F(SearchReport, OpeningItLaterShowsTheLastSearch)
{
    search();
    world().UseApriori = false; // a change after the search does not move the mark
    item("MenuSearchReport")->trigger();
    EXPECT_EQ(cell(3, 0), QStringLiteral("yes"));
}

// After the arrival the shortest route runs as white and black dashes beside the red route, whose
// centres stay red where the two share cells.
TEST_F(SearchReport, TheShortestRouteIsDrawnBesideTheRedOne)
{
    item("MenuShowShortestRoute")->setChecked(true);
    search(false);
    for (int tick = 0; tick < 5000 && !world().PathDrawn; ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(world().PathDrawn);
    // Every shortest route goes through the gap from (5,13) to (7,13): dashes run there.
    const QImage& maze = window().Pictures().Maze;
    const int y = 13 * 30 + 15 + ShortestRouteOffset;
    int white = 0;
    int black = 0;
    for (int x = 5 * 30 + 15 + ShortestRouteOffset; x < 7 * 30 + 15 + ShortestRouteOffset; ++x) {
        white += maze.pixel(x, y) == qRgb(255, 255, 255);
        black += maze.pixel(x, y - 2) == qRgb(0, 0, 0);
    }
    EXPECT_GE(white, 30) << "white dashes along the gap";
    EXPECT_GE(black, 30) << "ringed in black";
    EXPECT_EQ(maze.pixel(2 * 30 + 15, 2 * 30 + 15), qRgb(255, 0, 0)) << "the red start disc stays";
    EXPECT_EQ(maze.pixel(6 * 30 + 15, 13 * 30 + 15), qRgb(255, 0, 0)) << "the red line stays in the gap";

    // Unticked and ticked again after the arrival, the dashes go and come back at once.
    const QImage withDashes = maze.copy();
    item("MenuShowShortestRoute")->trigger();
    EXPECT_NE(window().Pictures().Maze.pixel(6 * 30 + 15 + ShortestRouteOffset, y), qRgb(255, 255, 255));
    EXPECT_EQ(window().Pictures().Screen.Picture(), window().Pictures().Maze) << "shown at once";
    item("MenuShowShortestRoute")->trigger();
    EXPECT_EQ(window().Pictures().Maze, withDashes);

    // Without the option the picture has no dashes.
    item("MenuShowShortestRoute")->setChecked(false);
    item("MenuVantrell")->trigger();
    window().RedrawMaze();
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(9, 2);
    for (int tick = 0; tick < 5000 && !world().PathDrawn; ++tick)
        window().Timer1Timer();
    for (int x = 5 * 30 + 22; x < 7 * 30 + 22; ++x)
        EXPECT_NE(window().Pictures().Maze.pixel(x, 13 * 30 + 22), qRgb(255, 255, 255)) << x;
}

} // namespace
