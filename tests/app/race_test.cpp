// View -> Race the methods: the four methods on the maze in use, side by side, step by step.

#include "support/forms_fixture.h"

#include "app/race_controller.h"
#include "dialogs/race_window.h"
#include "files/maze_text.h"
#include "scene/race_screen.h"
#include "search/search_method.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include <string>
#include <vector>

namespace {

class RaceInWindow : public ShownWindowTest {
protected:
    // A search from one cell to another, without its replay: the race item comes alive.
    void search(int startX, int startY, int goalX, int goalY)
    {
        item("MenuShowSearch")->setChecked(false);
        item("MenuVantrell")->trigger();
        pressCell(startX, startY);
        pressCell(goalX, goalY);
    }

    void openExample(const char* name)
    {
        QFile file(QStringLiteral(VANTRELL_EXAMPLES_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        ASSERT_EQ(ReadMazeText(world(), std::string_view(text.constData(), static_cast<std::size_t>(text.size()))).Status,
                  MazeReadStatus::Read);
        window().RedrawMaze();
    }

    // Walls everywhere but the first cells of the top row.
    void corridor(int cells)
    {
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y)
                world().MazeGrid[x][y] = (y == 0 && x < cells) ? 0 : 1;
        window().RedrawMaze();
    }

    RaceWindow& race()
    {
        item("MenuRaceMethods")->trigger();
        RaceWindow* shown = window().Race().Window();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    // The race paused at its start, to be stepped by hand.
    RaceWindow& pausedRace()
    {
        RaceWindow& shown = race();
        shown.PauseAction->trigger();
        EXPECT_TRUE(shown.Paused());
        while (shown.Race()->Race().Position() > 0)
            shown.StepBackAction->trigger();
        return shown;
    }

    static void stepTo(RaceWindow& shown, std::int32_t position)
    {
        while (shown.Race()->Race().Position() < position && shown.StepAction->isEnabled())
            shown.StepAction->trigger();
        while (shown.Race()->Race().Position() > position && shown.StepBackAction->isEnabled())
            shown.StepBackAction->trigger();
        ASSERT_EQ(shown.Race()->Race().Position(), position);
    }

    static QString statuses(const RaceWindow& shown)
    {
        QStringList all;
        for (std::size_t i = 0; i < shown.Race()->Count(); ++i)
            all << shown.PanelStatus(i);
        return all.join(QStringLiteral(" | "));
    }
};

// The item waits for a start and a destination, as Search again does; then it races the four
// methods on them, in the menu's order, at the replay's speed, running at once.
TEST_F(RaceInWindow, WaitsForAStartAndADestinationThenRacesTheFourMethods)
{
    EXPECT_FALSE(item("MenuRaceMethods")->isEnabled());
    world().UseApriori = false;
    world().UseLoopElimination = true;
    openExample("labyrinth.txt");
    search(12, 10, 16, 12);
    ASSERT_TRUE(item("MenuRaceMethods")->isEnabled());
    ASSERT_TRUE(item("MenuSearchAgain")->isEnabled());

    RaceWindow& shown = race();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.Running());
    EXPECT_FALSE(shown.Paused());
    EXPECT_EQ(shown.StepInterval(), window().Replays().StepInterval());
    const RaceScreen& raced = *shown.Race();
    EXPECT_EQ(raced.Setup(), (SearchRecord::Setup{{12, 10}, {16, 12}, false, true}));
    ASSERT_EQ(raced.Count(), AllSearchMethods.size());
    const QStringList titles{QStringLiteral("Depth-first with backtracking\nDistance ordering: off, loop elimination: on"),
                             QStringLiteral("Breadth-first"), QStringLiteral("Greedy best-first"), QStringLiteral("A*")};
    for (std::size_t i = 0; i < raced.Count(); ++i)
        EXPECT_EQ(raced.Race().At(i).Method, AllSearchMethods[i]);
    for (qsizetype i = 0; i < titles.size(); ++i)
        EXPECT_EQ(shown.PanelTitle(static_cast<std::size_t>(i)), titles[i]);
    // It runs on its own timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return raced.Race().Position() >= 2; }, 3000));
}

// Pause, Step, Step back and Skip to the end act on all four, from the window's buttons and from
// the main window's keys for them.
TEST_F(RaceInWindow, KeysAndButtonsActOnAllFour)
{
    openExample("labyrinth.txt");
    search(0, 0, 20, 13);
    for (const bool byKeys : {true, false}) {
        SCOPED_TRACE(byKeys ? "keys" : "buttons");
        RaceWindow& shown = race();
        QTest::qWait(20); // the main window's last activation goes by first
        shown.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&shown));
        const auto press = [&](Qt::Key key, QAction* action) {
            if (byKeys) {
                QTest::keyClick(&shown, key);
                return;
            }
            for (QToolButton* button : shown.findChildren<QToolButton*>())
                if (button->defaultAction() == action)
                    QTest::mouseClick(button, Qt::LeftButton);
        };
        const MethodRace& race = shown.Race()->Race();
        press(Qt::Key_Space, shown.PauseAction);
        ASSERT_TRUE(shown.Paused());
        EXPECT_FALSE(shown.Running());
        const std::int32_t paused = race.Position();
        press(Qt::Key_Right, shown.StepAction);
        press(Qt::Key_Right, shown.StepAction);
        EXPECT_EQ(race.Position(), paused + 2);
        press(Qt::Key_Left, shown.StepBackAction);
        EXPECT_EQ(race.Position(), paused + 1);
        for (std::size_t i = 0; i < race.Count(); ++i)
            EXPECT_EQ(race.At(i).Replay.Position(), race.At(i).Marks[static_cast<std::size_t>(paused + 1)]);
        press(Qt::Key_Space, shown.PauseAction);
        EXPECT_TRUE(shown.Running());
        press(Qt::Key_End, shown.SkipAction);
        EXPECT_TRUE(race.AtEnd());
        EXPECT_FALSE(shown.Running());
        for (std::size_t i = 0; i < race.Count(); ++i)
            EXPECT_TRUE(race.At(i).Replay.AtEnd());
        // At the end only Step back is left; it leaves the race paused a step before.
        EXPECT_FALSE(shown.PauseAction->isEnabled());
        EXPECT_FALSE(shown.StepAction->isEnabled());
        EXPECT_FALSE(shown.SkipAction->isEnabled());
        press(Qt::Key_Left, shown.StepBackAction);
        EXPECT_EQ(race.Position(), race.Length() - 1);
        EXPECT_TRUE(shown.Paused());
        EXPECT_TRUE(shown.StepAction->isEnabled());
    }
}

// A step back shows in every panel exactly what the step before showed, the tints, the legend
// and the route included; and the route is in each picture only once its replay has ended.
TEST_F(RaceInWindow, StepBackRestoresEveryPanelExactly)
{
    world().UseApriori = false;
    world().UseLoopElimination = true; // the depth-first search's shortening passes take steps too
    openExample("labyrinth.txt");
    search(12, 10, 16, 12);
    RaceWindow& shown = pausedRace();
    const RaceScreen& raced = *shown.Race();
    const MethodRace& race = raced.Race();

    std::vector<std::vector<QImage>> seen; // [position][panel]
    const auto pictures = [&raced] {
        std::vector<QImage> now;
        for (std::size_t i = 0; i < raced.Count(); ++i)
            now.push_back(raced.Picture(i).copy());
        return now;
    };
    const auto hasRed = [](const QImage& picture) {
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) == qRgb(255, 0, 0))
                    return true;
        return false;
    };
    seen.push_back(pictures());
    while (!race.AtEnd()) {
        shown.StepAction->trigger();
        seen.push_back(pictures());
    }
    for (std::size_t i = 0; i < raced.Count(); ++i) {
        SCOPED_TRACE(MethodKey(race.At(i).Method));
        const auto ended = static_cast<std::size_t>(race.StepsOf(i));
        EXPECT_FALSE(hasRed(seen[ended - 1][i]));
        EXPECT_TRUE(hasRed(seen[ended][i]));
        EXPECT_NE(seen[ended - 1][i], seen[ended][i]);
    }
    while (race.Position() > 0) {
        shown.StepBackAction->trigger();
        const std::vector<QImage> now = pictures();
        for (std::size_t i = 0; i < raced.Count(); ++i)
            ASSERT_EQ(now[i], seen[static_cast<std::size_t>(race.Position())][i])
                << "panel " << i << " at race step " << race.Position();
    }
}

// Each panel says when its method reached the destination; the first to reach it is marked, and
// methods reaching it at the same race step are each marked with the others named; a method that
// finds no route says so when it has searched everything.
TEST_F(RaceInWindow, MarksTheFirstToArriveAndStatesEveryTie)
{
    struct Expected {
        std::int32_t position;
        QStringList statuses; // of the first panels, in their order
    };
    struct Case {
        const char* what;
        int cells; // a corridor of this many cells in the top row; 0 for the no-route example
        RoutePoint start;
        RoutePoint goal;
        bool distanceOrdering;
        std::vector<Expected> expected;
    };
    const QString waits = QStringLiteral("\nDone at step %1; it waits for the others.");
    const std::vector<Case> cases{
        // From the corridor's second cell the depth-first search (plain order) goes left into the
        // dead end first, and breadth-first takes the dead end from its queue: greedy best-first
        // and A* reach the destination together.
        {"a tie",
         5,
         {1, 0},
         {4, 0},
         false,
         {{4, {QString(), QString(), QString(), QString()}},
          {5,
           {QString(), QString(),
            QStringLiteral("First to the destination, at step 5, tied with A*."),
            QStringLiteral("First to the destination, at step 5, tied with Greedy best-first.")}},
          {6,
           {QStringLiteral("Reached the destination at step 6.\nIts route, in red: 3 moves.") + waits.arg(6),
            QStringLiteral("Reached the destination at step 6."),
            QStringLiteral("First to the destination, at step 5, tied with A*.\nIts route, in red: 3 moves.")
                + waits.arg(6),
            QStringLiteral("First to the destination, at step 5, tied with Greedy best-first.\nIts route, in red: "
                           "3 moves.") + waits.arg(6)}},
          // Breadth-first shows its route last, and the race ends with it.
          {7,
           {QStringLiteral("Reached the destination at step 6.\nIts route, in red: 3 moves."),
            QStringLiteral("Reached the destination at step 6.\nIts route, in red: 3 moves."),
            QStringLiteral("First to the destination, at step 5, tied with A*.\nIts route, in red: 3 moves."),
            QStringLiteral("First to the destination, at step 5, tied with Greedy best-first.\nIts route, in red: "
                           "3 moves.")}}}},
        {"one first",
         4,
         {0, 0},
         {3, 0},
         true,
         {{3, {QString(), QString(), QString(), QString()}},
          {4, {QStringLiteral("First to the destination, at step 4.\nIts route, in red: 3 moves.") + waits.arg(4),
               QString(), QString(), QString()}}}},
        {"start is the destination",
         4,
         {2, 0},
         {2, 0},
         true,
         {{1, {QStringLiteral("First to the destination, at step 1.\nIts route, in red: 0 moves.") + waits.arg(1),
               QString(), QString(), QString()}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        world().UseApriori = c.distanceOrdering;
        world().UseLoopElimination = false;
        corridor(c.cells);
        search(c.start.X, c.start.Y, c.goal.X, c.goal.Y);
        RaceWindow& shown = pausedRace();
        for (const Expected& e : c.expected) {
            stepTo(shown, e.position);
            ASSERT_LE(static_cast<std::size_t>(e.statuses.size()), shown.Race()->Count());
            for (std::size_t i = 0; i < static_cast<std::size_t>(e.statuses.size()); ++i)
                EXPECT_EQ(shown.PanelStatus(i).toStdString(), e.statuses[static_cast<qsizetype>(i)].toStdString())
                    << "panel " << i << " at race step " << e.position;
            for (std::size_t i = 0; i < shown.StatusLabels.size(); ++i)
                EXPECT_EQ(shown.StatusLabels[i]->text(), shown.PanelStatus(i));
        }
        shown.close();
    }

    // No route: each panel says so when its search has ended, and marks nobody.
    openExample("no-route.txt");
    search(0, 0, 20, 13);
    RaceWindow& shown = pausedRace();
    const MethodRace& race = shown.Race()->Race();
    EXPECT_FALSE(race.FirstArrival());
    while (!race.AtEnd()) {
        shown.StepAction->trigger();
        for (std::size_t i = 0; i < race.Count(); ++i) {
            const bool ended = race.Position() >= race.StepsOf(i);
            EXPECT_EQ(shown.PanelStatus(i).startsWith(
                          QStringLiteral("No route: it searched every cell it could reach and ended at step %1.")
                              .arg(race.StepsOf(i))),
                      ended)
                << statuses(shown).toStdString();
            EXPECT_FALSE(shown.PanelStatus(i).contains(QStringLiteral("destination")));
        }
    }
}

// A change of the maze, or a search from another start or to another destination, ends the race:
// the window says why and nothing acts on the race any more; the item starts it afresh. Closing
// the window stops its timer.
TEST_F(RaceInWindow, AChangedMazeEndsTheRaceAndTheItemStartsAfresh)
{
    openExample("labyrinth.txt");
    search(0, 0, 20, 13);
    RaceWindow& shown = race();
    ASSERT_TRUE(shown.Running());
    EXPECT_FALSE(shown.NoticeLabel->isVisibleTo(&shown));

    item("menuZemelapioRedaktorius")->trigger();
    pressCell(10, 10);
    release(centre(10, 10));
    ASSERT_FALSE(shown.Running());
    EXPECT_TRUE(shown.NoticeLabel->isVisibleTo(&shown));
    EXPECT_EQ(shown.NoticeLabel->text(),
              QStringLiteral("The maze has changed since this race: choose View \u2192 Race the methods to race on it "
                             "as it is now."));
    for (QAction* action : {shown.PauseAction, shown.StepAction, shown.StepBackAction, shown.SkipAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
    const std::int32_t stopped = shown.Race()->Race().Position();
    QTest::keyClick(&shown, Qt::Key_End);
    EXPECT_EQ(shown.Race()->Race().Position(), stopped);

    // Opened again: a new race on the maze as it is now, from its start.
    item("MenuRaceMethods")->trigger();
    EXPECT_TRUE(shown.Running());
    EXPECT_FALSE(shown.NoticeLabel->isVisibleTo(&shown));
    EXPECT_EQ(shown.Race()->Race().Position(), 0);

    // A search to another destination.
    search(0, 0, 8, 0);
    EXPECT_FALSE(shown.Running());
    EXPECT_EQ(shown.NoticeLabel->text(),
              QStringLiteral("The start or the destination has changed since this race: choose View \u2192 Race the "
                             "methods to race between them."));
    item("MenuRaceMethods")->trigger();
    EXPECT_EQ(shown.Race()->Setup().Goal, (RoutePoint{8, 0}));
    // The same start and destination searched again keep the race.
    search(0, 0, 8, 0);
    EXPECT_TRUE(shown.Running());

    shown.close();
    EXPECT_FALSE(shown.Running());
    EXPECT_EQ(window().Race().Window(), &shown); // kept, to be shown again

    // The start walled in since: nothing to race, and the window says why.
    item("menuZemelapioRedaktorius")->trigger();
    pressCell(0, 0);
    release(centre(0, 0));
    ASSERT_EQ(world().MazeGrid[0][0], 1);
    item("MenuRaceMethods")->trigger();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.Race(), nullptr);
    EXPECT_EQ(shown.NoticeLabel->text(),
              QStringLiteral("The last search's start or destination is no pathway cell of this maze any more: "
                             "choose them again in Mode \u2192 Vantrell."));
    for (QAction* action : {shown.PauseAction, shown.StepAction, shown.StepBackAction, shown.SkipAction})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

// The window fits the screen: the panels at actual size where that fits, else all scaled down by
// the same factor.
TEST_F(RaceInWindow, FitsItsScreen)
{
    openExample("labyrinth.txt");
    search(0, 0, 20, 13);
    RaceWindow& shown = race();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    const QRect free = shown.screen()->availableGeometry();
    EXPECT_LE(shown.width(), free.width());
    EXPECT_LE(shown.height(), free.height());
    EXPECT_GT(shown.Scale(), 0.0);
    EXPECT_LE(shown.Scale(), 1.0);
    const QSize area = shown.Race()->Area().size();
    EXPECT_EQ(area, QSize(21 * 30, 14 * 30));
    for (RacePanelView* view : shown.findChildren<RacePanelView*>())
        EXPECT_EQ(view->size(), QSize(qRound(area.width() * shown.Scale()), qRound(area.height() * shown.Scale())));
}

// Each panel shows the cells the searches may enter: the searched part of a larger maze, with a
// destination below it; all of a smaller maze.
TEST_F(RaceInWindow, ThePanelsShowTheSearchedCells)
{
    struct Case {
        const char* what;
        QByteArray maze; // a maze file's text, or empty for examples/big.txt
        RoutePoint start;
        RoutePoint goal;
        QRect area;
        bool found;
    };
    const std::vector<Case> cases{
        {"big.txt, searched part", {}, {11, 0}, {20, 13}, {0, 0, 630, 420}, true},
        {"big.txt, destination in the row below", {}, {0, 0}, {5, 14}, {0, 0, 630, 450}, false},
        {"a maze of 4 x 3", "4,3,\r\n0,0,0,0,\r\n0,1,1,0,\r\n0,0,0,0,\r\n", {0, 0}, {3, 2}, {0, 0, 120, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.maze.isEmpty()) {
            openExample("big.txt");
        } else {
            ASSERT_EQ(ReadMazeText(world(), std::string_view(c.maze.constData(), static_cast<std::size_t>(c.maze.size())))
                          .Status,
                      MazeReadStatus::Read);
            window().RedrawMaze();
        }
        search(c.start.X, c.start.Y, c.goal.X, c.goal.Y);
        RaceWindow& shown = race();
        ASSERT_NE(shown.Race(), nullptr) << shown.NoticeLabel->text().toStdString();
        EXPECT_EQ(shown.Race()->Area(), c.area);
        shown.SkipAction->trigger();
        for (std::size_t i = 0; i < shown.Race()->Count(); ++i) {
            EXPECT_EQ(shown.Race()->Picture(i).size(), c.area.size());
            EXPECT_EQ(shown.Race()->Race().At(i).Route.empty(), !c.found);
        }
        shown.close();
    }
}

} // namespace
