// Mouse presses on the maze picture, the mode commands, and the search they start.

#include "support/case_name.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QTest>

namespace {

class Interaction : public FormsTest {
protected:
    void chooseSearchMode() { item("MenuVantrell")->trigger(); }
};

TEST_F(Interaction, EveryButtonTogglesACellInMapEditing)
{
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        pressCell(4, 5, button);
        EXPECT_EQ(world().MazeGrid[4][5], 1);
        EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 4, 5, QStringLiteral("ID_SIENA_001")));
        pressCell(4, 5, button);
        EXPECT_EQ(world().MazeGrid[4][5], 0);
        EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 4, 5, QStringLiteral("ID_TAKAS_001")));
    }
    world().MazeGrid[6][6] = 2;
    pressCell(6, 6);
    EXPECT_EQ(world().MazeGrid[6][6], 1) << "any other code becomes a wall";
    EXPECT_TRUE(messages.isEmpty());
}

// What one press does in each state: the state after it and the message it shows.
struct PressCase {
    const char* name;
    std::int32_t mode;    // the state before the press
    Cell cell;            // pressed cell
    std::int32_t code;    // its code in the maze
    std::int32_t modeAfter;
    QStringList messagesAfter;
    Cell gridSize{32, 32}; // a grid narrower or lower than the picture leaves cells outside it
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressTable : public Interaction, public testing::WithParamInterface<PressCase> {};

TEST_P(PressTable, MovesTheStateMachine)
{
    const PressCase& c = GetParam();
    ASSERT_TRUE(ReallocateGrids(world(), c.gridSize.first, c.gridSize.second));
    window().RedrawMaze();
    // A case may press outside its grid: with 10 by 7 cells the columns end at 9, so (10, 5) has
    // no element in MazeGrid and writing its code would go out of bounds.
    if (IsInsideGrid(world(), c.cell.first, c.cell.second))
        world().MazeGrid[c.cell.first][c.cell.second] = c.code;
    if (c.mode == -1 || c.mode == -2)
        chooseSearchMode();
    // This press picks the start for the destination cases. From (1, 1) to (5, 5) is 4 columns and
    // 4 rows, hence the length 8 in the table.
    if (c.mode == -2)
        pressCell(1, 1);
    if (c.mode == 0) {
        chooseSearchMode();
        pressCell(1, 1);
        pressCell(1, 2);
    }
    messages.clear();
    // A setup that stops short ends the case here; otherwise the press would be judged from the
    // wrong state.
    ASSERT_EQ(world().InteractionMode, c.mode);

    pressCell(c.cell.first, c.cell.second);
    EXPECT_EQ(world().InteractionMode, c.modeAfter);
    EXPECT_EQ(messages, c.messagesAfter);
}

INSTANTIATE_TEST_SUITE_P(
    States, PressTable,
    testing::Values(
        PressCase{"StartOnPathway", -1, {5, 5}, 0, -2, {DestinationPrompt}},
        PressCase{"StartOnWall", -1, {5, 5}, 1, -1, {}},
        PressCase{"StartOnCode2", -1, {5, 5}, 2, -1, {}},
        PressCase{"StartOnCodeMinus1", -1, {5, 5}, -1, -1, {}},
        PressCase{"StartRightOfTheGrid", -1, {10, 5}, 0, -1, {}, {10, 7}},
        PressCase{"StartBelowTheGrid", -1, {5, 7}, 0, -1, {}, {10, 7}},
        PressCase{"DestinationOnPathway", -2, {5, 5}, 0, 0,
                  {QStringLiteral("The path length to the destination = 8")}},
        PressCase{"DestinationOnTheStart", -2, {1, 1}, 0, 0,
                  {QStringLiteral("The path length to the destination = 0")}},
        PressCase{"DestinationOnWall", -2, {5, 5}, 1, -2, {}},
        PressCase{"DestinationOnCode2", -2, {5, 5}, 2, -2, {}},
        PressCase{"DestinationOnCodeMinus1", -2, {5, 5}, -1, -2, {}},
        PressCase{"DestinationRightOfTheGrid", -2, {10, 5}, 0, -2, {}, {10, 7}},
        PressCase{"DestinationBelowTheGrid", -2, {5, 7}, 0, -2, {}, {10, 7}},
        PressCase{"DestinationOutsideTheSearchRegion", -2, {5, 14}, 0, 0,
                  {QStringLiteral("The path to the destination does not exist.")}},
        PressCase{"AnyPressWhileTheRunnerRuns", 0, {5, 5}, 0, 0, {}},
        PressCase{"MapEditing", 1, {5, 5}, 0, 1, {}}),
    CaseName());

TEST_F(Interaction, PressesOutsideASmallGridPickAndToggleNothing)
{
    ASSERT_TRUE(ReallocateGrids(world(), 10, 7));
    window().RedrawMaze();
    pressCell(10, 3);
    pressCell(3, 7);
    EXPECT_TRUE(IsAllWhite(window().Pictures().Screen.Picture(), QRect(300, 0, 340, 480)));

    chooseSearchMode();
    pressCell(10, 3);
    pressCell(3, 7);
    EXPECT_EQ(world().InteractionMode, -1);
    pressCell(9, 6);
    pressCell(12, 0);
    EXPECT_EQ(world().InteractionMode, -2);
    EXPECT_EQ(messages, (QStringList{StartPrompt, DestinationPrompt}));
}

TEST_F(Interaction, SearchModeStopsTheAnimationAndAsksForTheStart)
{
    chooseSearchMode();
    EXPECT_EQ(messages, QStringList{StartPrompt});
    EXPECT_TRUE(item("MenuVantrell")->isChecked());
    EXPECT_FALSE(item("menuZemelapioRedaktorius")->isChecked());
    const QImage maze = window().Pictures().Maze.copy();
    pressCell(2, 2);
    EXPECT_NE(window().Pictures().Screen.Picture().copy(60, 60, 30, 30), maze.copy(60, 60, 30, 30))
        << "the runner stands on the start";
    EXPECT_EQ(window().Pictures().Maze, maze) << "sprites never go onto the maze picture";
    pressCell(5, 2);
    EXPECT_TRUE(window().Search().Timer().isActive());
    EXPECT_EQ(window().Pictures().Screen.cursor().shape(), Qt::ArrowCursor);

    item("menuZemelapioRedaktorius")->trigger();
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_EQ(world().InteractionMode, 1);
    EXPECT_EQ(window().Pictures().Screen.Picture(), window().Pictures().Maze) << "the sprites are gone";
    EXPECT_EQ(window().Pictures().Screen.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Interaction, ChoosingTheCheckedModeItemClearsItsMarkAndKeepsTheMode)
{
    item("menuZemelapioRedaktorius")->trigger();
    EXPECT_FALSE(item("menuZemelapioRedaktorius")->isChecked());
    EXPECT_FALSE(item("MenuVantrell")->isChecked());
    EXPECT_EQ(world().InteractionMode, 1);
    chooseSearchMode();
    chooseSearchMode();
    EXPECT_FALSE(item("MenuVantrell")->isChecked());
    EXPECT_EQ(world().InteractionMode, -1);
}

TEST_F(Interaction, NewAfterASearchReturnsToAnEmptyMazeOfTheSameSize)
{
    ASSERT_TRUE(ReallocateGrids(world(), 10, 7));
    world().MazeGrid[3][3] = 1;
    chooseSearchMode();
    pressCell(0, 0);
    pressCell(5, 5);
    ASSERT_TRUE(window().Search().Timer().isActive());

    item("MenuNaujas")->trigger();
    EXPECT_FALSE(window().Search().Timer().isActive());
    EXPECT_EQ(world().InteractionMode, 1);
    EXPECT_TRUE(item("menuZemelapioRedaktorius")->isChecked());
    ASSERT_EQ(world().GridWidth, 10);
    ASSERT_EQ(world().GridHeight, 7);
    EXPECT_EQ(world().MazeGrid[3][3], 0);
    EXPECT_TRUE(CellShows(window().Pictures().Screen.Picture(), 3, 3, QStringLiteral("ID_TAKAS_001")));
}

} // namespace
