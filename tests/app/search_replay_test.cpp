// View -> Show the search: the replay of the search on the maze before the runner sets off.

#include "support/case_name.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include "app/replay_controller.h"
#include "app/search_prediction.h"
#include "dialogs/search_report.h"
#include "dialogs/search_steps_window.h"
#include "platform/image_list.h"
#include "platform/picture_view.h"
#include "platform/tick_timer.h"
#include "scene/cell_numbers.h"
#include "scene/maze_scene.h"
#include "scene/replay_painting.h"
#include "scene/route_drawing.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

class SearchReplayInWindow : public FormsTest {
protected:
    // The pocket (see FormsTest) searched with its replay shown.
    void searchWithReplay()
    {
        buildPocket();
        item("MenuShowSearch")->setChecked(true);
        item("MenuVantrell")->trigger();
        pressCell(1, 1);
        pressCell(5, 1);
    }

    const SearchReplay& replay() { return *window().Replay(); }
    QImage screen() { return window().Pictures().Screen.Picture().copy(); }
};

TEST_F(SearchReplayInWindow, ReplaysTheSearchBeforeTheMessageAndTheRunner)
{
    searchWithReplay();
    ASSERT_TRUE(window().Replay().has_value());
    EXPECT_EQ(messages, QStringList({StartPrompt, DestinationPrompt})) << "no length message yet";
    EXPECT_TRUE(window().Search().Timer().isActive());
    EXPECT_TRUE(item("MenuPause")->isEnabled());

    // One tick a step, and a second's worth of ticks on the detours loop elimination cuts out.
    for (int tick = 0; tick < 10000 && window().Replay(); ++tick)
        window().Timer1Timer();
    EXPECT_FALSE(window().Replay().has_value());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("The path length to the destination = ")));
    EXPECT_FALSE(item("MenuPause")->isEnabled());

    // Then the runner sets off as without the replay.
    const std::int32_t x = world().RunnerX;
    const std::int32_t y = world().RunnerY;
    window().Timer1Timer();
    EXPECT_NE(std::pair(world().RunnerX, world().RunnerY), std::pair(x, y));
}

// However a replay reaches its last step, it ends there as Skip to the end ends it: with the
// exercise's score first when it is one, then the length message, and the runner still on the
// start, the timer stopped, until the last message is closed.
TEST_F(SearchReplayInWindow, TheLastStepEndsTheReplayAndTheRunnerWaitsForTheMessages)
{
    const auto untilTheEnd = [this](const std::function<void()>& act) {
        for (int i = 0; i < 10000 && window().Replay(); ++i)
            act();
    };
    // Answers the question waiting, rightly; true when one waited.
    const auto answer = [this] {
        const SearchQuestion* question = window().Prediction().Question();
        if (question == nullptr)
            return false;
        pressCell(question->Answer.X, question->Answer.Y);
        return true;
    };
    struct Way {
        const char* name;
        bool exercise;
        std::function<void()> end;
    };
    const std::vector<Way> ways = {
        {"ticks", false, [&] { untilTheEnd([this] { window().Timer1Timer(); }); }},
        {"Step while paused", false, [&] {
             item("MenuPause")->trigger();
             untilTheEnd([this] { item("MenuStep")->trigger(); });
         }},
        {"Skip to the end", false, [this] { item("MenuSkipToEnd")->trigger(); }},
        {"the exercise's ticks and answers", true, [&] {
             untilTheEnd([&] {
                 if (!answer())
                     window().Timer1Timer();
             });
         }},
        {"the exercise, Step while paused", true, [&] {
             item("MenuPause")->trigger();
             untilTheEnd([&] {
                 if (!answer())
                     item("MenuStep")->trigger();
             });
         }},
        {"the exercise, Skip to the end", true, [this] { item("MenuSkipToEnd")->trigger(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (item("MenuPredictSearch")->isChecked() != way.exercise)
            item("MenuPredictSearch")->trigger();
        searchWithReplay();
        ASSERT_TRUE(window().Replay().has_value());
        window().Timer1Timer();

        struct Shown {
            QString text;
            bool ticking;
            QPoint runner;
        };
        std::vector<Shown> shown;
        {
            const MessageInterceptor watch([&](MessageKind, const QString& text) {
                shown.push_back({text, window().Search().Timer().isActive(), QPoint(world().RunnerX, world().RunnerY)});
            });
            way.end();
        }
        EXPECT_FALSE(window().Replay().has_value()) << "the replay is over";
        ASSERT_EQ(shown.size(), way.exercise ? 2U : 1U);
        if (way.exercise) {
            EXPECT_TRUE(shown[0].text.startsWith(QStringLiteral("Exercise over: "))) << shown[0].text.toStdString();
        }
        EXPECT_TRUE(shown.back().text.startsWith(QStringLiteral("The path length to the destination = ")));
        for (const Shown& message : shown) {
            EXPECT_FALSE(message.ticking) << message.text.toStdString();
            EXPECT_EQ(message.runner, QPoint(30, 30)) << "the runner waits on the start";
        }
        EXPECT_TRUE(window().Search().Timer().isActive()) << "then it sets off";
        window().Timer1Timer();
        EXPECT_NE(QPoint(world().RunnerX, world().RunnerY), QPoint(30, 30));
        item("menuZemelapioRedaktorius")->trigger();
    }
}

// Where a running replay stands still, the legend shows the figures of the step the picture shows,
// however fast the steps came before (while it runs they follow only every few hundredths of a
// second): the same picture as once paused there.
TEST_F(SearchReplayInWindow, TheLegendShowsTheStepWhereTheReplayStandsStill)
{
    struct Case {
        const char* name;
        bool exercise;
        std::function<bool()> standsStill;
    };
    const std::vector<Case> cases = {
        {"a question waits", true, [this] { return window().Prediction().Waiting() && replay().Position() > 2; }},
        {"the detours cut out are held in view", false, [this] { return replay().ShowsCutOut(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (item("MenuPredictSearch")->isChecked() != c.exercise)
            item("MenuPredictSearch")->trigger();
        window().Search().Timer().setInterval(1);
        searchWithReplay();
        // Ticks faster than the legend follows.
        for (int tick = 0; tick < 1000 && window().Replay() && !c.standsStill(); ++tick) {
            if (window().Prediction().Waiting())
                pressCell(window().Prediction().Question()->Answer.X, window().Prediction().Question()->Answer.Y);
            else
                window().Timer1Timer();
        }
        ASSERT_TRUE(window().Replay().has_value());
        ASSERT_TRUE(c.standsStill());
        const QImage still = screen();
        window().Timer1Timer();
        EXPECT_EQ(screen(), still) << "it stands still";
        item("MenuPause")->trigger(); // draws the legend of the step it stands on
        EXPECT_EQ(screen(), still) << "the legend showed an earlier step";
        item("menuZemelapioRedaktorius")->trigger();
    }
}

// During a replay Undo and Redo wait, Ctrl+Z too: the replay goes on over the maze it shows, and
// Left steps back. Once it is over they take back and redo the steps as ever.
TEST_F(SearchReplayInWindow, UndoAndRedoWaitWhileAReplayRuns)
{
    pressCell(9, 9);
    pressCell(9, 9); // a step to take back and one to redo
    item("MenuUndo")->trigger();
    ASSERT_TRUE(item("MenuUndo")->isEnabled());
    ASSERT_TRUE(item("MenuRedo")->isEnabled());
    searchWithReplay();
    ASSERT_TRUE(window().Replay().has_value());
    EXPECT_FALSE(item("MenuUndo")->isEnabled());
    EXPECT_FALSE(item("MenuRedo")->isEnabled());
    ASSERT_TRUE(showWindow());
    window().Timer1Timer();
    item("MenuPause")->trigger();
    window().Timer1Timer();
    item("MenuStep")->trigger();
    const std::int32_t position = replay().Position();
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(window().Replay().has_value()) << "Ctrl+Z left the replay alone";
    EXPECT_EQ(world().MazeGrid[9][9], 1);
    EXPECT_EQ(world().InteractionMode, InteractionModes::Running);
    QTest::keyClick(&window(), Qt::Key_Left);
    EXPECT_EQ(replay().Position(), position - 1);

    item("MenuSkipToEnd")->trigger();
    EXPECT_TRUE(item("MenuUndo")->isEnabled());
    EXPECT_TRUE(item("MenuRedo")->isEnabled());
    item("MenuRedo")->trigger();
    EXPECT_EQ(world().MazeGrid[9][9], 0);
    EXPECT_EQ(world().InteractionMode, InteractionModes::Editing);
}

TEST_F(SearchReplayInWindow, PausesStepsAndStepsBackToTheSamePixels)
{
    searchWithReplay();
    for (int tick = 0; tick < 3; ++tick)
        window().Timer1Timer();
    item("MenuPause")->trigger();
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_TRUE(item("MenuStep")->isEnabled());
    EXPECT_TRUE(item("MenuStepBack")->isEnabled());
    ASSERT_EQ(replay().Position(), 3);
    EXPECT_EQ(replay().StateOf(0, 1), SearchReplay::CellState::BackedOut);

    const QImage atThree = screen();
    const QImage mazeAtThree = window().Pictures().Maze.copy();
    item("MenuStepBack")->trigger();
    EXPECT_EQ(replay().Position(), 2);
    EXPECT_EQ(replay().StateOf(0, 1), SearchReplay::CellState::OnPath);
    EXPECT_NE(screen(), atThree);
    item("MenuStep")->trigger();
    EXPECT_EQ(replay().Position(), 3);
    EXPECT_EQ(screen(), atThree);
    EXPECT_EQ(window().Pictures().Maze, mazeAtThree);

    // Back down to the start, and no further.
    for (int i = 0; i < 5; ++i)
        item("MenuStepBack")->trigger();
    EXPECT_EQ(replay().Position(), 1);
    EXPECT_FALSE(item("MenuStepBack")->isEnabled());

    item("MenuPause")->trigger();
    EXPECT_TRUE(window().Search().Timer().isActive());
    EXPECT_FALSE(item("MenuStep")->isEnabled());
}

TEST_F(SearchReplayInWindow, SkipToTheEndShowsEveryTintAtOnce)
{
    searchWithReplay();
    window().Timer1Timer();
    item("MenuSkipToEnd")->trigger();
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_EQ(messages.size(), 3);
    // The pocket backed out of and the cells of the route are tinted on the maze picture.
    const QImage pathway = LoadBitmapResource(QStringLiteral("ID_TAKAS_001"));
    EXPECT_FALSE(ShowsImageAt(window().Pictures().Maze, pathway, QPoint(0, 30)));
    EXPECT_FALSE(ShowsImageAt(window().Pictures().Maze, pathway, QPoint(4 * 30, 3 * 30)));
    EXPECT_TRUE(ShowsImageAt(window().Pictures().Maze, pathway, QPoint(10 * 30, 10 * 30)))
        << "a cell the search never entered";
}

TEST_F(SearchReplayInWindow, TheLegendLiesOnTheScreenOnly)
{
    searchWithReplay();
    window().Timer1Timer();
    window().Timer1Timer();
    // The head is near the top left; the legend stands in the farthest corner, bottom right.
    const QRect corner(640 - 6 - 150, 480 - 6 - 70, 150, 70);
    EXPECT_NE(opaque(screen()).copy(corner), opaque(window().Pictures().Maze).copy(corner));
    const QImage pathway = LoadBitmapResource(QStringLiteral("ID_TAKAS_001"));
    EXPECT_TRUE(ShowsImageAt(window().Pictures().Maze, pathway, QPoint(18 * 30, 13 * 30)));
}

TEST_F(SearchReplayInWindow, ClicksAreIgnoredAndAModeEndsIt)
{
    searchWithReplay();
    window().Timer1Timer();
    const std::int32_t position = replay().Position();
    pressCell(8, 8);
    EXPECT_EQ(world().MazeGrid[8][8], 0);
    EXPECT_EQ(replay().Position(), position);

    item("menuZemelapioRedaktorius")->trigger();
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_EQ(screen(), window().Pictures().Maze) << "the mode shows the maze picture, without legend";
    EXPECT_EQ(messages.size(), 2) << "an abandoned replay shows no length";
}

// What the maze picture must be once a replay has ended: the plain maze when it was cut short,
// and when it reached its end (by itself or skipped) the tints of the last step with no marker
// of the head left on the destination, then the red route on that after the arrival.
TEST_F(SearchReplayInWindow, EveryWayOfEndingAReplayLeavesTheRightPicture)
{
    const auto composed = [this] {
        return ComposeMaze(world(), window().Pictures().Blank, window().Pictures().WallTile, window().Pictures().PathwayTile);
    };
    const auto tintedAtTheEnd = [this, &composed](const SearchRecord& record) {
        QImage picture = composed();
        SearchReplay replay(record);
        while (!replay.AtEnd())
            replay.Forward();
        const ReplayTiles tiles(window().Pictures().PathwayTile, ReplayPaletteFor(window().Pictures().PathwayTile));
        QPainter painter(&picture);
        for (const RoutePoint cell : replay.Cells())
            DrawReplayCell(painter, world(), window().Pictures().WallTile, tiles, cell,
                           replay.StateOf(cell.X, cell.Y), false);
        return picture;
    };

    QTemporaryDir folder;
    const QString file = QDir(folder.path()).filePath(QStringLiteral("small.txt"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("3,2,\r\n0,1,0,\r\n1,0,0,\r\n");
    }
    struct Way {
        const char* name;
        bool reachesTheEnd;
        std::function<void()> end;
    };
    const std::vector<Way> ways = {
        {"its end", true, [this] {
             while (window().Replay())
                 window().Timer1Timer();
         }},
        {"Skip to the end", true, [this] { item("MenuSkipToEnd")->trigger(); }},
        {"Map editor", false, [this] { item("menuZemelapioRedaktorius")->trigger(); }},
        {"Map editor while paused", false, [this] {
             item("MenuPause")->trigger();
             item("menuZemelapioRedaktorius")->trigger();
         }},
        {"Vantrell", false, [this] { item("MenuVantrell")->trigger(); }},
        {"Vantrell while paused", false, [this] {
             item("MenuPause")->trigger();
             item("MenuVantrell")->trigger();
         }},
        {"New", false, [this] { item("MenuNaujas")->trigger(); }},
        {"Open", false, [this, file] { window().FileOpen1Accept(file); }},
        {"Generate", false, [this] { window().Editor().GenerateAccepted(MazeRecipe{}); }},
        {"new textures", false, [] {
             TeksturuForm->Show();
             TeksturuForm->Siena5ImageClick();
             TeksturuForm->OKButton->click();
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(ReallocateGrids(world(), 32, 32)); // Open and Generate leave other sizes
        item("MenuNaujas")->trigger();
        pressCell(9, 9); // a step for Undo to take back
        SearchRecord record;
        {
            // The search the window is about to replay, made beforehand on the same maze.
            for (int y = 0; y <= 2; ++y)
                world().MazeGrid[3][y] = 1;
            world().MazeGrid[0][0] = 1;
            world().MazeGrid[0][2] = 1;
            world().UseApriori = false;
            world().StartX = 1; world().StartY = 1;
            world().GoalX = 5; world().GoalY = 1;
            FindPath(world(), &record);
        }
        searchWithReplay();
        ASSERT_TRUE(window().Replay().has_value());
        for (int tick = 0; tick < 4; ++tick)
            window().Timer1Timer();

        way.end();
        EXPECT_FALSE(window().Replay().has_value());
        const QImage expected = way.reachesTheEnd ? tintedAtTheEnd(record) : composed();
        EXPECT_EQ(opaque(window().Pictures().Maze), opaque(expected));
        if (!way.reachesTheEnd)
            continue;

        // The runner arrives; the route is drawn on the tints, and a new search shows both.
        for (int tick = 0; tick < 2000 && !world().PathDrawn; ++tick)
            window().Timer1Timer();
        ASSERT_TRUE(world().PathDrawn);
        QImage withRoute = expected;
        DrawRoute(withRoute, world());
        EXPECT_EQ(opaque(window().Pictures().Maze), opaque(withRoute));
        item("MenuVantrell")->trigger();
        EXPECT_EQ(opaque(screen()), opaque(withRoute));
        item("menuZemelapioRedaktorius")->trigger();
    }
}

// The legend's last line keeps its figures apart, two spaces between the cells entered and
// "Back", however many digits each has: "Entered: 153  Back: 80".
TEST_F(SearchReplayInWindow, TheLegendKeepsItsFiguresApart)
{
    const ReplayLegend legend(ReplayPaletteFor(window().Pictures().PathwayTile), SearchReplay::Kind::DepthFirst);
    const QSize size = ReplayLegendSize(SearchReplay::Kind::DepthFirst);
    // The gaps between the words and numbers of the last line, left to right: runs of columns
    // without ink at least three pixels wide (letters and digits stand closer).
    const auto gapsOfLastLine = [&](const ReplayFigures& figures) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::white);
        legend.Draw(picture, QPoint(0, 0), figures);
        std::vector<int> gaps;
        int lastInk = -1;
        for (int x = 4; x < size.width() - 4; ++x) {
            bool ink = false;
            for (int y = size.height() - 18; y < size.height() - 4; ++y)
                ink = ink || qGray(picture.pixel(x, y)) < 160;
            if (!ink)
                continue;
            if (lastInk >= 0 && x - lastInk - 1 >= 3)
                gaps.push_back(x - lastInk - 1);
            lastInk = x;
        }
        EXPECT_LT(lastInk, size.width() - 6) << "inside the legend";
        return gaps;
    };
    QFont font;
    font.setPixelSize(11);
    const int twoSpaces = QFontMetrics(font).horizontalAdvance(QStringLiteral("  "));
    for (const ReplayFigures& figures : {ReplayFigures{5, 1, 0}, ReplayFigures{400, 153, 80}, ReplayFigures{999, 294, 288}}) {
        SCOPED_TRACE(figures.Entered);
        // "Entered:", the number, "Back:" and its number: three gaps, the middle one two spaces.
        const std::vector<int> gaps = gapsOfLastLine(figures);
        ASSERT_EQ(gaps.size(), 3u);
        EXPECT_GE(gaps[1], twoSpaces - 2);
    }
}

// A view switched on in the middle of a replay: the replay goes on from where it stood, and it
// ends as it ends with the view on from the start, on the maze picture and in the view's window.
struct MidwayView {
    const char* name;
    std::function<void(TPagrindineForm&)> on;
    std::function<void(TPagrindineForm&)> off;
    std::function<QString(TPagrindineForm&)> shows; // what its window says, if it has one
    bool drawsOnTheMaze = false;
};

void PrintTo(const MidwayView& view, std::ostream* os) { *os << view.name; }

class ViewsMidway : public SearchReplayInWindow, public testing::WithParamInterface<MidwayView> {
protected:
    // Searches the pocket with its replay, switches the view on after `ticks` ticks (at once for
    // none), and runs on until the runner has arrived. What the maze picture and the view show.
    std::pair<QImage, QString> searchWithTheViewOnAfter(int ticks, bool viewOn = true)
    {
        const MidwayView& view = GetParam();
        if (!viewOn) {
            searchWithReplay();
            for (int tick = 0; tick < 10000 && !world().PathDrawn; ++tick)
                window().Timer1Timer();
            return {window().Pictures().Maze.copy(), QString()};
        }
        if (ticks < 0)
            view.on(window());
        searchWithReplay();
        for (int tick = 0; tick < ticks; ++tick)
            window().Timer1Timer();
        if (ticks >= 0) {
            EXPECT_TRUE(window().Replay().has_value());
            const std::int32_t at = window().Replay()->Position();
            view.on(window());
            EXPECT_TRUE(window().Replay().has_value()) << "the replay goes on";
            EXPECT_EQ(window().Replay()->Position(), at) << "from where it stood";
        }
        for (int tick = 0; tick < 10000 && !world().PathDrawn; ++tick)
            window().Timer1Timer();
        EXPECT_TRUE(world().PathDrawn);
        return {window().Pictures().Maze.copy(), view.shows ? view.shows(window()) : QString()};
    }
};

TEST_P(ViewsMidway, EndAsWithTheViewOnFromTheStart)
{
    const QImage without = searchWithTheViewOnAfter(0, false).first;
    item("menuZemelapioRedaktorius")->trigger();
    window().RedrawMaze();
    messages.clear();

    const auto [fromTheStart, saidFromTheStart] = searchWithTheViewOnAfter(-1);
    EXPECT_EQ(fromTheStart != without, GetParam().drawsOnTheMaze);
    EXPECT_EQ(saidFromTheStart.isEmpty(), !GetParam().shows);
    const QStringList messagesFromTheStart = messages;
    GetParam().off(window());
    item("menuZemelapioRedaktorius")->trigger();
    window().RedrawMaze();
    messages.clear();

    const auto [midway, saidMidway] = searchWithTheViewOnAfter(5);
    EXPECT_EQ(messages, messagesFromTheStart);
    EXPECT_TRUE(midway == fromTheStart) << "the maze picture of the arrival";
    EXPECT_EQ(saidMidway.toStdString(), saidFromTheStart.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewsMidway,
    testing::Values(
        MidwayView{"ShowTheShortestRoute", [](TPagrindineForm& w) { MenuItem(w, "MenuShowShortestRoute")->trigger(); },
                   [](TPagrindineForm& w) { MenuItem(w, "MenuShowShortestRoute")->trigger(); }, {}, true},
        MidwayView{"NumberTheCells", [](TPagrindineForm& w) { MenuItem(w, "MenuNumberCells")->trigger(); },
                   [](TPagrindineForm& w) { MenuItem(w, "MenuNumberCells")->trigger(); }, {}, true},
        // The depth-first search has no list and no costs to write.
        MidwayView{"ShowTheCosts", [](TPagrindineForm& w) { MenuItem(w, "MenuShowCosts")->trigger(); },
                   [](TPagrindineForm& w) { MenuItem(w, "MenuShowCosts")->trigger(); }, {}, false},
        MidwayView{"SearchSteps", [](TPagrindineForm& w) { MenuItem(w, "MenuSearchSteps")->trigger(); },
                   [](TPagrindineForm& w) { w.Steps().Window()->close(); },
                   [](TPagrindineForm& w) {
                       return w.Steps().Window()->CaptionLabel->text() + QLatin1Char('\n')
                           + w.Steps().Window()->StackView->toPlainText() + QLatin1Char('\n')
                           + w.Steps().Window()->FiguresLabel->text();
                   }},
        MidwayView{"SearchReport", [](TPagrindineForm& w) { MenuItem(w, "MenuSearchReport")->trigger(); },
                   [](TPagrindineForm& w) { w.Session().Report()->close(); },
                   [](TPagrindineForm& w) {
                       QString said = w.Session().Report()->ShortestLabel->text();
                       for (int row = 0; row < w.Session().Report()->Table->rowCount(); ++row)
                           for (int column = 0; column < w.Session().Report()->Table->columnCount(); ++column)
                               if (const QTableWidgetItem* item = w.Session().Report()->Table->item(row, column))
                                   said += QLatin1Char(' ') + item->text();
                       return said;
                   }}),
    CaseName());

TEST_F(SearchReplayInWindow, NothingToReplayWithTheOptionOff)
{
    EXPECT_FALSE(item("MenuShowSearch")->isChecked());
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_EQ(messages.size(), 3);
    for (QAction* action : {item("MenuPause"), item("MenuStep"), item("MenuStepBack"),
                            item("MenuSkipToEnd")})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

// View -> Number the cells, on a replay controller with pictures of its own, as the window hands
// it its own: the pocket and the wall of the tests above, with the loop elimination on.
class NumberingTheCells : public testing::Test {
protected:
    void SetUp() override
    {
        world_ = EmptyWorld(22, 16);
        for (int y = 0; y <= 2; ++y)
            world_->MazeGrid[3][y] = 1;
        world_->MazeGrid[0][0] = 1;
        world_->MazeGrid[0][2] = 1;
        world_->UseApriori = false;
        world_->UseLoopElimination = true;
        world_->StartX = 1; world_->StartY = 1;
        world_->GoalX = 5; world_->GoalY = 1;
        LoadTextures(*world_, wall_, pathway_);
        plain_ = ComposeMaze(*world_, MakeBlankBackground(640, 480), wall_, pathway_);
        maze_ = plain_.copy();
        screen_.Assign(maze_);
        outcome_ = FindPath(*world_, &record_);
        pictures_.WallTile = wall_;
        pictures_.PathwayTile = pathway_;
        pictures_.Runner = std::make_unique<ImageList>(30, 30);
        pictures_.Carrot = std::make_unique<ImageList>(30, 30);
        controller_ = std::make_unique<ReplayController>(*world_, pictures_, timer_);
    }

    // The maze picture as a replay standing where `replay` stands leaves it: each cell it touched
    // in its state on the plain maze, numbered or not, the head marked while it runs.
    QImage expectedMaze(const SearchReplay& replay, bool numbered, bool running) const
    {
        QImage picture = plain_.copy();
        const ReplayTiles tiles(pathway_, ReplayPaletteFor(pathway_));
        const CellNumbers numbers;
        QPainter painter(&picture);
        for (const RoutePoint cell : replay.Cells())
            DrawReplayCell(painter, *world_, wall_, tiles, cell, replay.StateOf(cell.X, cell.Y),
                           running && replay.Head() == cell, numbered ? &numbers : nullptr,
                           replay.EntryOrder(cell.X, cell.Y));
        return picture;
    }

    static QRect cellArea(RoutePoint cell) { return {cell.X * 30, cell.Y * 30, 30, 30}; }

    // The cells the replay has entered so far.
    static std::vector<RoutePoint> entered(const SearchReplay& replay)
    {
        std::vector<RoutePoint> cells;
        for (const RoutePoint cell : replay.Cells())
            if (replay.EntryOrder(cell.X, cell.Y) > 0)
                cells.push_back(cell);
        return cells;
    }

    std::unique_ptr<TMazeWorld> world_;
    QImage wall_, pathway_, plain_;
    PictureView screen_;
    MazePictures pictures_{screen_}; // its own, as the window's maze screen owns the window's
    QImage& maze_ = pictures_.Maze;
    TickTimer timer_;
    SearchRecord record_;
    FindPathOutcome outcome_;
    std::unique_ptr<ReplayController> controller_;
};

TEST_F(NumberingTheCells, SwitchingWhilePausedAddsAndRemovesEveryNumber)
{
    controller_->Start(record_, outcome_);
    for (int tick = 0; tick < 6; ++tick)
        controller_->Tick();
    controller_->TogglePause();
    const SearchReplay& replay = *controller_->Replay();
    ASSERT_EQ(replay.Position(), 6);
    const QImage plainMaze = maze_.copy();
    const QImage plainScreen = screen_.Picture().copy();
    EXPECT_EQ(plainMaze, expectedMaze(replay, false, true)) << "numbering off: the picture of before";

    EXPECT_FALSE(controller_->SetNumbering(true)) << "the maze picture is the replay's own while it runs";
    EXPECT_EQ(maze_, expectedMaze(replay, true, true));
    const std::vector<RoutePoint> cells = entered(replay);
    ASSERT_EQ(static_cast<std::int32_t>(cells.size()), replay.Figures().Entered);
    for (const RoutePoint cell : cells) {
        SCOPED_TRACE(testing::Message() << cell.X << "," << cell.Y);
        EXPECT_NE(maze_.copy(cellArea(cell)), plainMaze.copy(cellArea(cell))) << "a number added";
        EXPECT_EQ(screen_.Picture().copy(cellArea(cell)), maze_.copy(cellArea(cell))) << "and shown";
    }
    // Only the cells entered changed.
    QImage numberedElsewhere = maze_.copy();
    {
        QPainter painter(&numberedElsewhere);
        for (const RoutePoint cell : cells)
            painter.drawImage(cellArea(cell).topLeft(), plainMaze.copy(cellArea(cell)));
    }
    EXPECT_EQ(numberedElsewhere, plainMaze);

    EXPECT_FALSE(controller_->SetNumbering(false));
    EXPECT_EQ(maze_, plainMaze);
    EXPECT_EQ(screen_.Picture(), plainScreen);
}

TEST_F(NumberingTheCells, AStepBackTakesAwayTheNumberItsStepAdded)
{
    EXPECT_FALSE(controller_->SetNumbering(true)) << "no replay yet";
    EXPECT_EQ(maze_, plain_);
    controller_->Start(record_, outcome_);
    controller_->Tick(); // the start
    controller_->Tick(); // into the pocket at (0,1)
    controller_->TogglePause();
    const SearchReplay& replay = *controller_->Replay();
    EXPECT_EQ(maze_, expectedMaze(replay, true, true));
    const QImage numbered = maze_.copy(cellArea({0, 1}));
    EXPECT_NE(numbered, plain_.copy(cellArea({0, 1})));

    controller_->StepBack();
    EXPECT_EQ(replay.EntryOrder(0, 1), 0);
    EXPECT_EQ(maze_.copy(cellArea({0, 1})), plain_.copy(cellArea({0, 1}))) << "the plain pathway again";
    EXPECT_EQ(maze_, expectedMaze(replay, true, true));
    controller_->Step();
    EXPECT_EQ(maze_.copy(cellArea({0, 1})), numbered);
}

TEST_F(NumberingTheCells, AFinishedReplayIsRenumberedOnTheMazePictureUntilLetGo)
{
    SearchReplay atTheEnd(record_);
    while (!atTheEnd.AtEnd())
        atTheEnd.Forward();
    controller_->Start(record_, outcome_);
    controller_->SkipToEnd();
    ASSERT_FALSE(controller_->Active());
    const QImage plainMaze = maze_.copy();
    const QImage screen = screen_.Picture().copy();
    EXPECT_EQ(plainMaze, expectedMaze(atTheEnd, false, false));

    QRegion repainted;
    EXPECT_TRUE(controller_->SetNumbering(true, &repainted));
    EXPECT_EQ(maze_, expectedMaze(atTheEnd, true, false)) << "every number, and no head marked";
    for (const RoutePoint cell : entered(atTheEnd))
        EXPECT_TRUE(repainted.contains(cellArea(cell))) << cell.X << "," << cell.Y;
    EXPECT_EQ(screen_.Picture(), screen) << "the screen is the caller's to show";

    EXPECT_TRUE(controller_->SetNumbering(false, &repainted));
    EXPECT_EQ(maze_, plainMaze);

    // Let go: the caller composes the maze afresh, and the numbers no longer follow.
    EXPECT_FALSE(controller_->Abandon()) << "a finished replay counts as none";
    EXPECT_FALSE(controller_->SetNumbering(true, &repainted));
    EXPECT_EQ(maze_, plainMaze);

    // The next replay is numbered from its first step.
    maze_ = plain_.copy();
    controller_->Start(record_, outcome_);
    controller_->Tick();
    EXPECT_EQ(maze_, expectedMaze(*controller_->Replay(), true, true));
    EXPECT_NE(maze_.copy(cellArea({1, 1})), expectedMaze(*controller_->Replay(), false, true).copy(cellArea({1, 1})));
}

} // namespace
