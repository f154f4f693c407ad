// The runner's animation on the real window: what each tick leaves on the screen picture.

#include "support/forms_fixture.h"
#include "support/pictures.h"
#include "support/screen_copy.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>
#include <QTest>

#include <functional>

namespace {

class Animation : public FormsTest {
protected:
    void search(Cell start, Cell goal)
    {
        item("MenuVantrell")->trigger();
        pressCell(start.first, start.second);
        pressCell(goal.first, goal.second);
    }

    // The picture a tick must leave: the maze picture with the carrot and the runner drawn on it.
    QImage expectedPicture(int carrotFrame, bool spinning, int runnerFrame, int runnerX, int runnerY)
    {
        QImage expected = window().Pictures().Maze.copy();
        QPainter painter(&expected);
        window().Pictures().Carrot->Draw(painter, world().GoalPixelX, world().GoalPixelY - 15, carrotFrame);
        (spinning ? window().Pictures().Spinner : window().Pictures().Runner)->Draw(painter, runnerX, runnerY, runnerFrame);
        return expected;
    }

    static bool isRed(const QImage& picture, int x, int y)
    {
        return opaque(picture).pixel(x, y) == qRgb(255, 0, 0);
    }
};

TEST_F(Animation, EachTickShowsTheMazeWithTheCarrotAndTheRunnerAtTheirNextFrames)
{
    search({2, 2}, {4, 3});
    ASSERT_EQ(messages.last(), QStringLiteral("The path length to the destination = 3"));
    ASSERT_TRUE(window().Search().Timer().isActive());
    window().Search().Timer().stop(); // the test drives the ticks itself

    std::vector<std::pair<int, int>> walk;
    for (int x = 60; x <= 88; x += 4) walk.emplace_back(x, 60);
    for (int y = 60; y <= 88; y += 4) walk.emplace_back(92, y);
    for (int x = 92; x <= 116; x += 4) walk.emplace_back(x, 92);

    int runnerCounter = 0;
    for (int tick = 1; tick <= 40; ++tick) {
        window().Timer1Timer();
        const QImage& shown = window().Pictures().Screen.Picture();
        const int carrotFrame = (tick - 1) % 7;
        if (tick < 23) {
            const int frame = runnerCounter % 4;
            runnerCounter = frame + 1;
            ASSERT_EQ(shown, expectedPicture(carrotFrame, false, frame, walk[tick - 1].first,
                                             walk[tick - 1].second)) << "tick " << tick;
        } else if (tick == 23) {
            runnerCounter = runnerCounter % 4 + 1;
            ASSERT_EQ(shown, window().Pictures().Maze) << "the arrival shows the route without sprites";
        } else {
            const int frame = runnerCounter > 8 ? 0 : runnerCounter;
            runnerCounter = frame + 1;
            ASSERT_EQ(shown, expectedPicture(carrotFrame, true, frame, 120, 81)) << "tick " << tick;
        }
    }

    // The route: a disc on the start cell and a line through the centres of its cells.
    const QImage& maze = window().Pictures().Maze;
    for (const auto& [x, y] : {Cell{75, 75}, Cell{90, 75}, Cell{105, 75}, Cell{105, 90}, Cell{105, 105},
                               Cell{120, 105}, Cell{135, 105}, Cell{69, 75}, Cell{75, 81}})
        EXPECT_TRUE(isRed(maze, x, y)) << x << "," << y;
    for (const auto& [x, y] : {Cell{75, 105}, Cell{135, 75}, Cell{60, 60}, Cell{150, 105}})
        EXPECT_FALSE(isRed(maze, x, y)) << x << "," << y;
}

TEST_F(Animation, ARouteOfLengthZeroDrawsTheStartDiscAndSpinsThere)
{
    search({4, 4}, {4, 4});
    ASSERT_EQ(messages.last(), QStringLiteral("The path length to the destination = 0"));
    window().Search().Timer().stop();

    window().Timer1Timer();
    EXPECT_EQ(world().RunnerArrived, 1);
    EXPECT_TRUE(isRed(window().Pictures().Maze, 135, 135));
    EXPECT_FALSE(isRed(window().Pictures().Maze, 135, 120)) << "no line, only the disc";
    window().Timer1Timer();
    EXPECT_EQ(window().Pictures().Screen.Picture(), expectedPicture(1, true, 1, 120, 109));
}

TEST_F(Animation, TheRouteStaysUntilTheMazeIsComposedAgain)
{
    search({2, 2}, {5, 2});
    window().Search().Timer().stop();
    while (!world().PathDrawn)
        window().Timer1Timer();
    ASSERT_TRUE(isRed(window().Pictures().Maze, 120, 75));

    // A new search shows the old route until its own runner arrives.
    item("MenuVantrell")->trigger();
    EXPECT_FALSE(world().PathDrawn);
    EXPECT_TRUE(isRed(window().Pictures().Screen.Picture(), 120, 75));

    // A map-editor press composes the maze afresh: the route is gone.
    item("menuZemelapioRedaktorius")->trigger();
    EXPECT_TRUE(isRed(window().Pictures().Screen.Picture(), 120, 75));
    pressCell(10, 10);
    EXPECT_FALSE(isRed(window().Pictures().Screen.Picture(), 120, 75));
    EXPECT_FALSE(isRed(window().Pictures().Maze, 120, 75));
}

// What reaches the screen: every pixel a tick changes must be repainted, the places the last
// tick's sprites are wiped from as well as the places the new ones are drawn, over the whole
// walk, the arrival and the spinning after it.
TEST_F(Animation, EveryTickRepaintsEveryPixelItChanges)
{
    ScreenCopy screen(window().Pictures().Screen);
    ASSERT_TRUE(showWindow(Until::Exposed));
    ASSERT_EQ(screen.Shown(), screen.Wanted()) << "the first paint shows the whole picture";

    for (const int speed : {4, 7}) {
        world().RunnerSpeed = speed;
        search({2, 2}, {6, 4});
        window().Search().Timer().stop();
        ASSERT_EQ(screen.Shown(), screen.Wanted()) << "speed " << speed << ", after the search";
        for (int tick = 1; tick <= 60; ++tick) {
            window().Timer1Timer();
            ASSERT_EQ(screen.Shown(), screen.Wanted()) << "speed " << speed << ", tick " << tick;
        }
        ASSERT_EQ(world().RunnerArrived, 1) << "speed " << speed;
    }
}

// After a finished run, either mode command takes the runner and the carrot off the screen: the
// screen shows the maze picture, route included, and nothing else.
TEST_F(Animation, ChoosingAModeAfterARunShowsTheMazePictureAlone)
{
    struct Case { const char* name; std::function<void(TPagrindineForm&)> choose; };
    const Case cases[] = {
        {"search mode", [](TPagrindineForm& w) { MenuItem(w, "MenuVantrell")->trigger(); }},
        {"map editor", [](TPagrindineForm& w) { MenuItem(w, "menuZemelapioRedaktorius")->trigger(); }},
    };
    ScreenCopy screen(window().Pictures().Screen);
    ASSERT_TRUE(showWindow(Until::Exposed));
    for (const Case& c : cases) {
        search({2, 2}, {5, 4});
        window().Search().Timer().stop();
        while (world().RunnerArrived == 0)
            window().Timer1Timer();
        for (int tick = 0; tick < 3; ++tick) // the spinner and the carrot are on the picture
            window().Timer1Timer();
        ASSERT_NE(window().Pictures().Screen.Picture(), window().Pictures().Maze) << c.name;

        c.choose(window());
        EXPECT_FALSE(window().Search().Timer().isActive()) << c.name;
        EXPECT_TRUE(isRed(window().Pictures().Maze, 75, 75)) << c.name << ": the route stays";
        EXPECT_EQ(opaque(window().Pictures().Screen.Picture()), opaque(window().Pictures().Maze)) << c.name;
        EXPECT_EQ(screen.Shown(), screen.Visible(window().Pictures().Maze)) << c.name;
    }
}

TEST_F(Animation, TheTimerDrivesTheTicks)
{
    window().Search().Timer().setInterval(1);
    search({2, 2}, {3, 2});
    QDeadlineTimer deadline(5000);
    while (world().RunnerArrived == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(world().RunnerArrived, 1);
    EXPECT_TRUE(isRed(window().Pictures().Maze, 90, 75));
}

} // namespace
