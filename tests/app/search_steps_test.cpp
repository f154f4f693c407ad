// View -> Search steps: the window that explains each step of the search, in step with the replay.

#include "support/forms_fixture.h"
#include "support/generated_worlds.h"

#include "dialogs/search_steps_window.h"
#include "maze/maze_generator.h"
#include "platform/translated_wording.h"
#include "search/search_replay.h"
#include "support/replay_snapshot.h"
#include "search/frontier_explanation.h"
#include "search/path_search.h"
#include "search/search_explanation.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

namespace {

// What the window shows, all of it, for comparing one moment with another.
struct Shown {
    QString Caption;
    QString Stack;
    QString Figures;
    // -1 stands for no highlighted line, the value the window gives before the first step has been
    // taken.
    int Line = -1;
    // Compares all four fields, so a single EXPECT_EQ on two moments covers the caption, the
    // stack, the figures and the line.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// GoogleTest prints a failed comparison through this. The stack is left out, so two values that
// differ in the stack alone print alike.
std::ostream& operator<<(std::ostream& out, const Shown& shown)
{
    return out << shown.Caption.toStdString() << " | line " << shown.Line << " | "
               << shown.Figures.toStdString();
}

class SearchStepsInWindow : public FormsTest {
protected:
    void search(bool replayed)
    {
        item("MenuShowSearch")->setChecked(replayed);
        item("MenuVantrell")->trigger();
        pressCell(1, 1);
        pressCell(5, 1);
    }

    SearchStepsWindow& steps()
    {
        item("MenuSearchSteps")->trigger();
        SearchStepsWindow* shown = window().Steps().Window();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    Shown shown()
    {
        SearchStepsWindow& view = *window().Steps().Window();
        return {view.CaptionLabel->text(), view.StackView->toPlainText(), view.FiguresLabel->text(),
                view.HighlightedLine()};
    }

    // The method's line the window highlights, as text.
    QString highlighted()
    {
        SearchStepsWindow& view = *window().Steps().Window();
        const int line = view.HighlightedLine();
        return line < 0 ? QString() : view.MethodView->document()->findBlockByNumber(line).text();
    }
};

TEST_F(SearchStepsInWindow, FollowsTheReplayStepByStepAndBackExactly)
{
    buildPocket();
    SearchStepsWindow& view = steps();
    search(true);
    item("MenuPause")->trigger();
    EXPECT_EQ(view.CaptionLabel->text(), QStringLiteral("The search is about to start."));
    EXPECT_EQ(view.HighlightedLine(), -1);

    item("MenuStep")->trigger();
    EXPECT_EQ(view.CaptionLabel->text(), QStringLiteral("Started at 1,1; the destination is 5,1."));
    EXPECT_EQ(highlighted(), QStringLiteral("1. Put the start on the path; it is the head."));
    EXPECT_EQ(view.StackView->toPlainText(),
              QStringLiteral("1,1   the start, the head\n"
                             "      1. left: still to try\n"
                             "      2. up: still to try\n"
                             "      3. right: still to try\n"
                             "      4. down: still to try"));

    item("MenuStep")->trigger();
    EXPECT_EQ(view.CaptionLabel->text(),
              QStringLiteral("Entered 0,1 from 1,1: left is the first open move in the order left, up, "
                             "right, down."));
    EXPECT_EQ(highlighted(), QStringLiteral("6. Otherwise enter its cell, which becomes the head, and go to 2."));
    EXPECT_TRUE(view.StackView->toPlainText().startsWith(QStringLiteral("0,1   the head\n")));
    EXPECT_TRUE(view.StackView->toPlainText().endsWith(QStringLiteral("1,1   the start")));
    const Shown inPocket = shown();

    item("MenuStep")->trigger();
    EXPECT_EQ(view.CaptionLabel->text(),
              QStringLiteral("0,1 is a dead end: left is outside the maze, up and down are walls, right is "
                             "on the path. Back to 1,1."));
    EXPECT_EQ(highlighted(), QStringLiteral("9. otherwise back out of it to the cell before, and go to 3."));
    EXPECT_EQ(view.StackView->toPlainText(),
              QStringLiteral("1,1   the start, the head\n"
                             "      1. left: taken, a dead end\n"
                             "      2. up: still to try\n"
                             "      3. right: still to try\n"
                             "      4. down: still to try"));
    EXPECT_EQ(view.FiguresLabel->text(),
              QStringLiteral("Step 3 of %1    Stack depth: 1\nCells entered: 2    Steps back: 1")
                  .arg(window().Replay()->Length()));

    item("MenuStepBack")->trigger();
    EXPECT_EQ(shown(), inPocket) << "a step back shows the earlier step exactly";

    // Every step of the replay up to the one before its last, forwards and then back, shows the
    // same thing both ways.
    std::vector<Shown> forwards{shown()};
    while (window().Replay()->Position() + 1 < window().Replay()->Length()) {
        ASSERT_TRUE(item("MenuStep")->isEnabled());
        item("MenuStep")->trigger();
        forwards.push_back(shown());
    }
    for (std::size_t i = forwards.size() - 1; i-- > 0;) {
        item("MenuStepBack")->trigger();
        ASSERT_EQ(shown(), forwards[i]) << "step " << window().Replay()->Position();
    }

    // The last step ends the replay, and the window shows the search's end.
    while (window().Replay() && item("MenuStep")->isEnabled())
        item("MenuStep")->trigger();
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_EQ(view.CaptionLabel->text(),
              QStringLiteral("Loop elimination, pass 2 cuts out nothing more: the route has 8 moves."));
    EXPECT_TRUE(view.FiguresLabel->text().startsWith(QStringLiteral("Step 53 of 53")));
}

TEST_F(SearchStepsInWindow, ShowsTheEndOfASkippedReplayAndOfASearchShownOnlyByItsMessage)
{
    buildPocket();
    SearchStepsWindow& view = steps();
    search(true);
    item("MenuSkipToEnd")->trigger();
    const Shown skipped = shown();
    EXPECT_EQ(skipped.Caption, QStringLiteral("Loop elimination, pass 2 cuts out nothing more: the route has 8 moves."));
    EXPECT_EQ(highlighted(), QStringLiteral("11. Repeat the pass until it cuts out nothing."));
    EXPECT_TRUE(skipped.Figures.startsWith(QStringLiteral("Step 53 of 53")));
    EXPECT_FALSE(item("MenuStep")->isEnabled());

    // The same search without its replay: the window, closed meanwhile, shows its end when opened.
    view.close();
    search(false);
    steps();
    EXPECT_EQ(shown(), skipped);

    // Once the maze changes, the steps of that search are no longer those of the maze shown.
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(10, 10);
    EXPECT_TRUE(view.CaptionLabel->text().startsWith(QStringLiteral("The maze has changed since the last search.")));
    EXPECT_TRUE(view.StackView->toPlainText().isEmpty());
    EXPECT_TRUE(view.CopyText().isEmpty());
}

// What of the caption and of the highlighted method line the window keeps out of view: empty when
// both show whole (the caption inside its area, or the area scrolls to the rest; the line, every
// row it wraps to, inside the method's view, or its top when it is taller).
QString hiddenOf(const SearchStepsWindow& view)
{
    QStringList hidden;
    const QLabel& caption = *view.CaptionLabel;
    const int needed = caption.heightForWidth(caption.width());
    const int beyond = caption.height() - view.CaptionArea->viewport()->height();
    if (caption.height() < needed)
        hidden.append(QStringLiteral("the caption needs %1 pixels, has %2").arg(needed).arg(caption.height()));
    if (beyond > 0 && view.CaptionArea->verticalScrollBar()->maximum() < beyond)
        hidden.append(QStringLiteral("%1 pixels of the caption out of reach").arg(beyond));
    const QTextBlock line = view.MethodView->document()->findBlockByNumber(view.HighlightedLine());
    if (line.isValid()) {
        const QRectF box = view.MethodView->document()->documentLayout()->blockBoundingRect(line);
        const int top = view.MethodView->verticalScrollBar()->value();
        const int bottom = top + view.MethodView->viewport()->height();
        if (box.top() < top || (box.bottom() > bottom && box.height() <= bottom - top))
            hidden.append(QStringLiteral("line %1 at %2 to %3, the view shows %4 to %5")
                              .arg(view.HighlightedLine() + 1)
                              .arg(box.top())
                              .arg(box.bottom())
                              .arg(top)
                              .arg(bottom));
    }
    return hidden.join(QStringLiteral("; "));
}

// Every step of searches whose captions run long (a loop-elimination pass cutting seven detours
// out of a generated maze with open spaces) shows its whole caption and its whole method line; the
// caption area grows for the long ones and is back to its height for the short ones.
TEST_F(SearchStepsInWindow, EveryCaptionAndTheHighlightedLineShowWhole)
{
    SearchStepsWindow& view = steps();
    const auto maze = GeneratedWorld(MazeRecipe{21, 14, 3, 0, 60}, {1, 1}, {19, 11});
    const int least = view.CaptionArea->height();
    int longest = 0;
    for (const bool apriori : {false, true}) {
        maze->UseApriori = apriori;
        SearchRecord record;
        record.KeepTriedMoves(true);
        FindPath(*maze, &record);
        const auto explanation = std::make_shared<const SearchExplanation>(record, TranslatedWording());
        for (std::int32_t position = 0; position <= explanation->Length(); ++position) {
            view.ShowStep(explanation, position);
            ASSERT_EQ(hiddenOf(view).toStdString(), "") << "step " << position << ": "
                                                        << view.CaptionLabel->text().toStdString();
            longest = std::max(longest, view.CaptionLabel->height());
            if (view.CaptionLabel->heightForWidth(view.CaptionLabel->width()) <= least) {
                ASSERT_EQ(view.CaptionArea->height(), least) << "step " << position;
            }
        }
    }
    EXPECT_GT(longest, least) << "a caption longer than the area's first height";
    for (const SearchMethod method : {SearchMethod::BreadthFirst, SearchMethod::AStar, SearchMethod::UniformCost}) {
        FrontierRecord record;
        RunFrontierSearch(*maze, method, &record);
        const auto explanation = std::make_shared<const FrontierExplanation>(record, TranslatedWording());
        for (std::int32_t position = 0; position <= explanation->Length(); ++position) {
            view.ShowFrontierStep(explanation, position);
            ASSERT_EQ(hiddenOf(view).toStdString(), "") << MethodKey(method) << " step " << position;
        }
    }
}

TEST_F(SearchStepsInWindow, ExplainsTheSearchAsItWasSetUpNotAsTheSettingsAreNow)
{
    buildPocket();
    search(false);
    // The settings change after the search, and a new start is being chosen: the window opened
    // now explains the search that ran.
    world().UseApriori = true;
    world().UseLoopElimination = false;
    item("MenuVantrell")->trigger();
    pressCell(6, 6);
    steps();
    EXPECT_EQ(shown().Caption, QStringLiteral("Loop elimination, pass 2 cuts out nothing more: the route has 8 moves."));
}

TEST_F(SearchStepsInWindow, FollowsAFastReplayAFewTimesASecondASlowOneAndAPausedOneAtEveryStep)
{
    buildPocket();
    steps();
    window().Search().Timer().setInterval(1); // the fastest speed
    search(true);
    window().Search().Timer().stop(); // the ticks come from the test alone; the replay still runs freely
    const Shown atStart = shown();
    EXPECT_EQ(atStart.Caption, QStringLiteral("The search is about to start.")) << "nothing of its end";
    for (int tick = 0; tick < 5; ++tick)
        window().Timer1Timer();
    EXPECT_EQ(shown(), atStart) << "no update at every step of a fast replay";
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown().Figures.startsWith(QStringLiteral("Step 5 of")); }, 1000));

    item("MenuPause")->trigger();
    item("MenuStep")->trigger();
    EXPECT_TRUE(shown().Figures.startsWith(QStringLiteral("Step 6 of")));

    // At the slowest speed, ten steps a second, every step shows as it comes.
    window().Search().Timer().setInterval(100);
    item("MenuPause")->trigger();
    window().Search().Timer().stop();
    window().Timer1Timer();
    EXPECT_TRUE(shown().Figures.startsWith(QStringLiteral("Step 7 of")));
}

TEST_F(SearchStepsInWindow, ItsKeysDriveTheReplayAndCtrlCCopiesTheCaptionAndTheStack)
{
    buildPocket();
    SearchStepsWindow& view = steps();
    search(true);
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));

    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(item("MenuPause")->isChecked());
    QTest::keyClick(&view, Qt::Key_Right);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_EQ(window().Replay()->Position(), 2);
    QTest::keyClick(&view, Qt::Key_Left);
    EXPECT_EQ(window().Replay()->Position(), 1);
    EXPECT_EQ(view.CaptionLabel->text(), QStringLiteral("Started at 1,1; the destination is 5,1."));

    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Started at 1,1; the destination is 5,1.\n\n"
                             "1,1   the start, the head\n"
                             "      1. left: still to try\n"
                             "      2. up: still to try\n"
                             "      3. right: still to try\n"
                             "      4. down: still to try\n"));

    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_FALSE(window().Replay().has_value()) << "the replay ran to its end";
    EXPECT_TRUE(shown().Figures.startsWith(QStringLiteral("Step 53 of 53")));
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(SearchStepsInWindow, NumberingTheCellsAfterTheArrivalKeepsBothRoutesOverThem)
{
    buildPocket();
    item("MenuShowShortestRoute")->setChecked(true);
    search(true);
    item("MenuSkipToEnd")->trigger();
    for (int tick = 0; tick < 5000 && !world().PathDrawn; ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(world().PathDrawn);
    const QImage before = window().Pictures().Maze.copy();

    item("MenuNumberCells")->trigger();
    const QImage numbered = window().Pictures().Maze.copy();
    EXPECT_NE(numbered, before);
    // The dead end (0,1) is off both routes: its number shows in its top-left corner; the start's
    // centre is still under the red route.
    EXPECT_NE(numbered.copy(0, 30, 15, 15), before.copy(0, 30, 15, 15));
    EXPECT_EQ(numbered.pixelColor(1 * 30 + 15, 1 * 30 + 15), QColor(Qt::red));
    EXPECT_EQ(window().Pictures().Screen.Picture().copy(0, 0, 640, 480), numbered) << "shown at once";

    item("MenuNumberCells")->trigger();
    EXPECT_EQ(window().Pictures().Maze, before) << "off again: the picture of the arrival, to the pixel";
}

// The list the window shows, at every step of a greedy, an A* and a uniform-cost replay, is the list
// the search keeps: the cells the replay shows waiting, each once, and the one marked the next is
// the one the search takes when it next takes one. The uniform-cost search names each cell's cost.
TEST_F(SearchStepsInWindow, TheListShownIsTheListTheSearchKeepsAtEveryStep)
{
    buildPocket();
    for (QAction* method : {item("MenuMethodGreedy"), item("MenuMethodAStar"), item("MenuMethodUniformCost")}) {
        SCOPED_TRACE(method->text().toStdString());
        method->trigger();
        SearchStepsWindow& view = steps();
        search(true);
        ASSERT_TRUE(FrontierReplayIn(window().Replay()) != nullptr);
        item("MenuPause")->trigger();
        QString next;
        for (int step = 0; step < 400 && FrontierReplayIn(window().Replay()) && !FrontierReplayIn(window().Replay())->AtEnd();
             ++step) {
            const std::int32_t expandedBefore = FrontierReplayIn(window().Replay())->Figures().Entered;
            item("MenuStep")->trigger();
            if (!FrontierReplayIn(window().Replay()))
                break; // the step to the end ends the replay, as End does
            const SearchReplay& replay = *FrontierReplayIn(window().Replay());
            if (replay.Figures().Entered > expandedBefore && !next.isEmpty()) {
                ASSERT_TRUE(replay.Head().has_value());
                EXPECT_EQ(QStringLiteral("%1,%2").arg(replay.Head()->X).arg(replay.Head()->Y), next)
                    << "step " << step << ": the search took another cell than the one shown as the next";
            }
            const QStringList lines = view.StackView->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            EXPECT_EQ(lines.size(), replay.Figures().Waiting) << "step " << step;
            QStringList cells;
            for (const QString& line : lines) {
                const QString cell = line.section(QLatin1Char(':'), 0, 0);
                const QStringList xy = cell.split(QLatin1Char(','));
                ASSERT_EQ(xy.size(), 2) << line.toStdString();
                EXPECT_EQ(replay.StateOf(xy[0].toInt(), xy[1].toInt()), SearchReplay::CellState::Waiting)
                    << "step " << step << ": " << line.toStdString();
                EXPECT_FALSE(cells.contains(cell)) << "listed twice: " << cell.toStdString();
                if (method == item("MenuMethodUniformCost")) {
                    EXPECT_TRUE(line.section(QLatin1Char(':'), 1).startsWith(QStringLiteral(" cost ")))
                        << line.toStdString();
                }
                cells << cell;
            }
            next = lines.isEmpty() ? QString() : cells.front();
            if (!lines.isEmpty()) {
                EXPECT_TRUE(lines.front().endsWith(QStringLiteral("   the next"))) << lines.front().toStdString();
            }
        }
        item("MenuSkipToEnd")->trigger();
    }
}

// Options -> Search method -> Breadth-first: the replay shows the queue's cells, the steps window
// the queue in place of the stack, and a step back gives back the same pixels and words.
TEST_F(SearchStepsInWindow, ABreadthFirstReplayShowsItsQueueBothWays)
{
    buildPocket();
    item("MenuMethodBreadthFirst")->trigger();
    SearchStepsWindow& view = steps();
    search(true);
    ASSERT_TRUE(FrontierReplayIn(window().Replay()) != nullptr);
    EXPECT_FALSE(DepthFirstReplayIn(window().Replay()));
    item("MenuPause")->trigger();
    for (int step = 0; step < 4; ++step) // the start on the queue, taken off, and two neighbours
        item("MenuStep")->trigger();
    EXPECT_EQ(view.CaptionLabel->text(), QStringLiteral("1,0 joins the queue, reached from 1,1: 1 step from the start."))
        << "from 1,1 the left neighbour joined first, then the one above";
    EXPECT_EQ(highlighted(), QStringLiteral("7. put any other on the queue, reached from this cell. Then go to 2."));
    EXPECT_EQ(view.StackView->toPlainText(), QStringLiteral("0,1: 1 step   the next\n1,0: 1 step"));
    const Shown before = shown();
    const QImage picture = window().Pictures().Screen.Picture().copy();

    item("MenuStep")->trigger();
    EXPECT_EQ(view.StackView->toPlainText(), QStringLiteral("0,1: 1 step   the next\n1,0: 1 step\n2,1: 1 step"));
    item("MenuStepBack")->trigger();
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(window().Pictures().Screen.Picture(), picture) << "a step back gives back the same pixels";

    // To the end: the route's length is the shortest, and the message says so.
    item("MenuSkipToEnd")->trigger();
    EXPECT_EQ(messages.back(), QStringLiteral("The path length to the destination = 8"));
    EXPECT_TRUE(view.CaptionLabel->text().startsWith(QStringLiteral("The route has 8 moves")));
}

TEST_F(SearchStepsInWindow, SaysWhatToDoBeforeTheFirstSearch)
{
    SearchStepsWindow& view = steps();
    EXPECT_TRUE(view.CaptionLabel->text().startsWith(QStringLiteral("Choose a start and a destination")));
    EXPECT_TRUE(view.MethodView->toPlainText().isEmpty());
    // The caption holds advice at this point, but it is not offered for copying, as there is no
    // step to describe.
    EXPECT_TRUE(view.CopyText().isEmpty());
}

} // namespace
