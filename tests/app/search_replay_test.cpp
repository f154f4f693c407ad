// View -> Show the search: the replay of the search on the maze before the runner sets off.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QTest>

namespace {

class SearchReplayInWindow : public FormsTest {
protected:
    void pressCell(int x, int y)
    {
        QTest::mousePress(window().EkranasImage, Qt::LeftButton, Qt::NoModifier, QPoint(x * 30 + 15, y * 30 + 15));
    }

    // A wall with a dead end before it: from (1,1) to (5,1) the plain order first goes left into
    // the pocket at (0,1), backs out, and goes round the wall in column 3.
    void searchWithReplay()
    {
        for (int y = 0; y <= 2; ++y)
            world().MazeGrid[3][y] = 1;
        world().MazeGrid[0][0] = 1;
        world().MazeGrid[0][2] = 1;
        world().UseApriori = false;
        window().RedrawMaze();
        window().MenuShowSearch->setChecked(true);
        window().MenuVantrell->trigger();
        pressCell(1, 1);
        pressCell(5, 1);
    }

    const SearchReplay& replay() { return *window().Replay(); }
    QImage screen() { return window().EkranasImage->Picture().copy(); }
};

TEST_F(SearchReplayInWindow, ReplaysTheSearchBeforeTheMessageAndTheRunner)
{
    searchWithReplay();
    ASSERT_TRUE(window().Replay().has_value());
    EXPECT_EQ(messages, QStringList({StartPrompt, DestinationPrompt})) << "no length message yet";
    EXPECT_TRUE(window().Timer1->isActive());
    EXPECT_TRUE(window().MenuPause->isEnabled());

    // One tick a step, and a second's worth of ticks on the detours loop elimination cuts out.
    for (int tick = 0; tick < 10000 && window().Replay(); ++tick)
        window().Timer1Timer();
    EXPECT_FALSE(window().Replay().has_value());
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].startsWith(QStringLiteral("The path length to the destination = ")));
    EXPECT_FALSE(window().MenuPause->isEnabled());

    // Then the runner sets off as without the replay.
    const std::int32_t x = world().RunnerX;
    const std::int32_t y = world().RunnerY;
    window().Timer1Timer();
    EXPECT_NE(std::pair(world().RunnerX, world().RunnerY), std::pair(x, y));
}

TEST_F(SearchReplayInWindow, PausesStepsAndStepsBackToTheSamePixels)
{
    searchWithReplay();
    for (int tick = 0; tick < 3; ++tick)
        window().Timer1Timer();
    window().MenuPause->trigger();
    EXPECT_FALSE(window().Timer1->isActive());
    EXPECT_TRUE(window().MenuStep->isEnabled());
    EXPECT_TRUE(window().MenuStepBack->isEnabled());
    ASSERT_EQ(replay().Position(), 3);
    EXPECT_EQ(replay().StateOf(0, 1), SearchReplay::CellState::BackedOut);

    const QImage atThree = screen();
    const QImage mazeAtThree = window().MazeBitmap.copy();
    window().MenuStepBack->trigger();
    EXPECT_EQ(replay().Position(), 2);
    EXPECT_EQ(replay().StateOf(0, 1), SearchReplay::CellState::OnPath);
    EXPECT_NE(screen(), atThree);
    window().MenuStep->trigger();
    EXPECT_EQ(replay().Position(), 3);
    EXPECT_EQ(screen(), atThree);
    EXPECT_EQ(window().MazeBitmap, mazeAtThree);

    // Back down to the start, and no further.
    for (int i = 0; i < 5; ++i)
        window().MenuStepBack->trigger();
    EXPECT_EQ(replay().Position(), 1);
    EXPECT_FALSE(window().MenuStepBack->isEnabled());

    window().MenuPause->trigger();
    EXPECT_TRUE(window().Timer1->isActive());
    EXPECT_FALSE(window().MenuStep->isEnabled());
}

TEST_F(SearchReplayInWindow, SkipToTheEndShowsEveryTintAtOnce)
{
    searchWithReplay();
    window().Timer1Timer();
    window().MenuSkipToEnd->trigger();
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_EQ(messages.size(), 3);
    // The pocket backed out of and the cells of the route are tinted on the maze picture.
    const QImage pathway = LoadBitmapResource(QStringLiteral("ID_TAKAS_001"));
    EXPECT_FALSE(ShowsImageAt(window().MazeBitmap, pathway, QPoint(0, 30)));
    EXPECT_FALSE(ShowsImageAt(window().MazeBitmap, pathway, QPoint(4 * 30, 3 * 30)));
    EXPECT_TRUE(ShowsImageAt(window().MazeBitmap, pathway, QPoint(10 * 30, 10 * 30)))
        << "a cell the search never entered";
}

TEST_F(SearchReplayInWindow, TheLegendLiesOnTheScreenOnly)
{
    searchWithReplay();
    window().Timer1Timer();
    window().Timer1Timer();
    // The head is near the top left; the legend stands in the farthest corner, bottom right.
    const QRect corner(640 - 6 - 150, 480 - 6 - 70, 150, 70);
    EXPECT_NE(opaque(screen()).copy(corner), opaque(window().MazeBitmap).copy(corner));
    const QImage pathway = LoadBitmapResource(QStringLiteral("ID_TAKAS_001"));
    EXPECT_TRUE(ShowsImageAt(window().MazeBitmap, pathway, QPoint(18 * 30, 13 * 30)));
}

TEST_F(SearchReplayInWindow, ClicksAreIgnoredAndAModeEndsIt)
{
    searchWithReplay();
    window().Timer1Timer();
    const std::int32_t position = replay().Position();
    pressCell(8, 8);
    EXPECT_EQ(world().MazeGrid[8][8], 0);
    EXPECT_EQ(replay().Position(), position);

    window().menuZemelapioRedaktorius->trigger();
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_FALSE(window().Timer1->isActive());
    EXPECT_EQ(screen(), window().MazeBitmap) << "the mode shows the maze picture, without legend";
    EXPECT_EQ(messages.size(), 2) << "an abandoned replay shows no length";
}

TEST_F(SearchReplayInWindow, NothingToReplayWithTheOptionOff)
{
    EXPECT_FALSE(window().MenuShowSearch->isChecked());
    window().MenuVantrell->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_EQ(messages.size(), 3);
    for (QAction* action : {window().MenuPause, window().MenuStep, window().MenuStepBack,
                            window().MenuSkipToEnd})
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

} // namespace
