// A frontier search's replay on the pictures: each step paints exactly the cells as they stand,
// a step back puts back exactly the pixels of the step before, and the legend keeps each figure
// beside its tint.

#include "scene/cell_numbers.h"
#include "scene/maze_scene.h"
#include "scene/prediction_marks.h"
#include "scene/replay_screen.h"
#include "search/search_methods.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <string>

namespace frontier_screen_test {
namespace {

// A breadth-first search from (1, 1) to (3, 1) around the wall at (2, 1), written by hand; the
// destination joins the list last and the search stops there.
FrontierRecord aroundTheWall()
{
    FrontierRecord record;
    record.Begin(SearchMethod::BreadthFirst, {1, 1}, {3, 1});
    const auto open = [&](std::int32_t x, std::int32_t y) { record.Open({x, y}, {x, y}, 0, 0.0); };
    const auto expand = [&](std::int32_t x, std::int32_t y) { record.Expand({x, y}, {x, y}, 0, 0.0); };
    open(1, 1);
    expand(1, 1);
    open(0, 1), open(1, 0), open(1, 2);
    expand(0, 1);
    open(0, 0), open(0, 2);
    expand(1, 0);
    open(2, 0);
    expand(1, 2);
    open(2, 2);
    expand(0, 0), expand(0, 2), expand(2, 0);
    open(3, 0);
    expand(2, 2);
    open(3, 2);
    expand(3, 0);
    open(3, 1);
    record.RouteFound({{1, 1}, {1, 0}, {2, 0}, {3, 0}, {3, 1}});
    return record;
}

struct Pictures {
    std::unique_ptr<TMazeWorld> World = EmptyWorld(6, 4);
    QImage Wall;
    QImage Pathway;
    QImage Plain;
    QImage Maze;
    QImage Screen;
    ImageList Runner{30, 30};
    ImageList Carrot{30, 30};

    explicit Pictures(std::int32_t texture)
    {
        World->MazeGrid[2][1] = 1;
        World->PathwayTexture = texture;
        LoadTextures(*World, Wall, Pathway);
        Plain = ComposeMaze(*World, MakeBlankBackground(180, 120), Wall, Pathway);
        Maze = Plain.copy();
        Screen = Plain.copy();
    }
    ReplayScreen::Canvas Canvas() { return {Maze, Screen, *World, Wall, Runner, Carrot, Maze.rect()}; }
};

// The maze picture as it should look at the replay's step: every cell drawn afresh in its state.
QImage expectedMaze(const Pictures& pictures, const SearchReplay& replay, const CellNumbers* numbers)
{
    QImage expected = pictures.Plain.copy();
    const ReplayTiles tiles(pictures.Pathway, ReplayPaletteFor(pictures.Pathway));
    QPainter painter(&expected);
    for (const RoutePoint cell : replay.Cells())
        DrawReplayCell(painter, *pictures.World, pictures.Wall, tiles, cell, replay.StateOf(cell.X, cell.Y),
                       replay.Head() == cell, numbers, replay.EntryOrder(cell.X, cell.Y));
    return expected;
}

// Outside the legend, the screen shows the maze picture (the sprites here have no frames).
bool screenShowsMaze(const Pictures& pictures, const QRect& legend)
{
    for (int y = 0; y < pictures.Maze.height(); ++y)
        for (int x = 0; x < pictures.Maze.width(); ++x)
            if (!legend.contains(x, y) && pictures.Screen.pixel(x, y) != pictures.Maze.pixel(x, y))
                return false;
    return true;
}

TEST(FrontierReplayScreen, PaintsEachStepAndPutsBackExactlyTheStepBefore)
{
    const CellNumbers numbers;
    for (const std::int32_t texture : {1, 6, 9}) {
        for (const bool numbered : {false, true}) {
            SCOPED_TRACE(testing::Message() << "texture " << texture << ", numbered " << numbered);
            Pictures pictures(texture);
            ReplayScreen screen(pictures.Pathway);
            screen.SetNumbering(numbered);
            SearchReplay replay(aroundTheWall());
            std::vector<QImage> shown{pictures.Maze.copy()};
            while (!replay.AtEnd()) {
                screen.PaintCells(pictures.Canvas(), replay, replay.Forward(), true);
                ASSERT_EQ(pictures.Maze, expectedMaze(pictures, replay, numbered ? &numbers : nullptr))
                    << "forwards at " << replay.Position();
                EXPECT_TRUE(screenShowsMaze(pictures, screen.LegendArea())) << "at " << replay.Position();
                shown.push_back(pictures.Maze.copy());
            }
            EXPECT_NE(shown.back(), shown[shown.size() - 2]) << "the route shows";
            while (replay.Position() > 0) {
                screen.PaintCells(pictures.Canvas(), replay, replay.Backward(), true);
                ASSERT_EQ(pictures.Maze, shown[static_cast<std::size_t>(replay.Position())])
                    << "backwards at " << replay.Position();
                EXPECT_TRUE(screenShowsMaze(pictures, screen.LegendArea())) << "at " << replay.Position();
            }
            EXPECT_EQ(pictures.Maze, pictures.Plain);
        }
    }
}

// At the end the head's marker goes and every cell keeps its tint; painted again afresh, the
// finished replay looks the same.
TEST(FrontierReplayScreen, FinishesWithoutTheHeadsMarker)
{
    Pictures pictures(1);
    ReplayScreen screen(pictures.Pathway);
    SearchReplay replay(aroundTheWall());
    while (!replay.AtEnd())
        screen.PaintCells(pictures.Canvas(), replay, replay.Forward(), false);
    ASSERT_TRUE(replay.Head().has_value());
    QRegion leftBehind;
    screen.Finish(pictures.Canvas(), replay, leftBehind);
    EXPECT_TRUE(leftBehind.contains(screen.LegendArea()));

    QImage unmarked = pictures.Plain.copy();
    const ReplayTiles tiles(pictures.Pathway, ReplayPaletteFor(pictures.Pathway));
    {
        QPainter painter(&unmarked);
        for (const RoutePoint cell : replay.Cells())
            DrawReplayCell(painter, *pictures.World, pictures.Wall, tiles, cell, replay.StateOf(cell.X, cell.Y),
                           false);
    }
    EXPECT_EQ(pictures.Maze, unmarked);
    const RoutePoint head = *replay.Head();
    EXPECT_EQ(pictures.Maze.copy(head.X * 30, head.Y * 30, 30, 30), tiles.Tile(SearchReplay::CellState::Route, false));

    pictures.Maze = pictures.Plain.copy();
    EXPECT_EQ(screen.RepaintFinishedCells(pictures.Canvas(), replay), QRect(0, 0, 120, 90));
    EXPECT_EQ(pictures.Maze, unmarked);
}

// The rows of the legend where two drawings of it differ.
std::pair<int, int> rowsChanged(const ReplayLegend& legend, const ReplayFigures& a, const ReplayFigures& b,
                                bool cost = false)
{
    QImage first(ReplayLegendSize(SearchReplay::Kind::Frontier, cost), QImage::Format_RGB32);
    first.fill(Qt::white);
    QImage second = first.copy();
    legend.Draw(first, {0, 0}, a);
    legend.Draw(second, {0, 0}, b);
    int top = first.height();
    int bottom = -1;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            if (first.pixel(x, y) != second.pixel(x, y)) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {top, bottom};
}

// The steps on the first line, the cells waiting on the line of their tint (the second), the
// cells expanded on the line of theirs (the third).
TEST(FrontierLegend, KeepsEachFigureOnItsOwnLine)
{
    QImage wall, pathway;
    LoadTextures(*EmptyWorld(1, 1), wall, pathway);
    const ReplayLegend legend(ReplayPaletteFor(pathway), SearchReplay::Kind::Frontier);
    const int line = 15;
    const int first = 6;
    const auto within = [&](std::pair<int, int> rows, int lineIndex) {
        const int top = first + lineIndex * line;
        return rows.first >= top && rows.second < top + line && rows.first <= rows.second;
    };
    // Steps, cells expanded, cells waiting.
    const auto figures = [](std::int32_t steps, std::int32_t expanded, std::int32_t waiting) {
        return ReplayFigures{steps, expanded, 0, waiting};
    };
    EXPECT_TRUE(within(rowsChanged(legend, figures(12, 40, 7), figures(13, 40, 7)), 0));
    EXPECT_TRUE(within(rowsChanged(legend, figures(12, 40, 7), figures(12, 40, 8)), 1));
    EXPECT_TRUE(within(rowsChanged(legend, figures(12, 40, 7), figures(12, 41, 7)), 2));
    EXPECT_TRUE(within(rowsChanged(legend, figures(12, 40, 7), figures(12, 4000000, 7)), 2));
    // Without a line for it, the cost so far changes nothing.
    EXPECT_EQ(rowsChanged(legend, figures(12, 40, 7), ReplayFigures{12, 40, 0, 7, 55}).second, -1);
}

// A search that weighs costs has the cost so far on a fourth line, below the other three figures
// which keep their lines; its box is a line taller and grows with the cost's digits.
TEST(FrontierLegend, ShowsTheCostSoFarOnALineOfItsOwn)
{
    QImage wall, pathway;
    LoadTextures(*EmptyWorld(1, 1), wall, pathway);
    const ReplayPalette palette = ReplayPaletteFor(pathway);
    const ReplayLegend legend(palette, SearchReplay::Kind::Frontier, true);
    const int line = 15;
    const int first = 6;
    const auto within = [&](std::pair<int, int> rows, int lineIndex) {
        const int top = first + lineIndex * line;
        return rows.first >= top && rows.second < top + line && rows.first <= rows.second;
    };
    const ReplayFigures base{12, 40, 0, 7, 23};
    struct Case {
        ReplayFigures Changed;
        int Line;
    };
    for (const Case& c : {Case{{13, 40, 0, 7, 23}, 0}, Case{{12, 40, 0, 8, 23}, 1}, Case{{12, 41, 0, 7, 23}, 2},
                          Case{{12, 40, 0, 7, 24}, 3}, Case{{12, 40, 0, 7, 0}, 3}})
        EXPECT_TRUE(within(rowsChanged(legend, base, c.Changed, true), c.Line))
            << c.Changed.Steps << " " << c.Changed.Waiting << " " << c.Changed.Entered << " " << c.Changed.Cost;

    const QSize least = ReplayLegendSize(SearchReplay::Kind::Frontier, true);
    EXPECT_EQ(least.height(), ReplayLegendSize(SearchReplay::Kind::Frontier).height() + line);
    EXPECT_EQ(legend.Size(base), least);
    EXPECT_GT(legend.Size({12, 40, 0, 7, 2000000000}).width(), least.width());
    // The legend without the line stays as it was, whatever the cost.
    const ReplayLegend plain(palette, SearchReplay::Kind::Frontier);
    EXPECT_EQ(plain.Size({12, 40, 0, 7, 2000000000}), ReplayLegendSize(SearchReplay::Kind::Frontier));
}

// The exercise's panel stands beside the legend towards the middle of what shows: below a legend
// in the upper half, above one in the lower half, on the legend's side, and never past the edge.
TEST(PredictionPanel, StandsBesideTheLegendTowardsTheMiddle)
{
    const QRect visible(0, 0, 600, 400);
    const QSize panel(200, 60);
    struct Case {
        const char* where;
        QRect legend;
        QRect expected;
    } const cases[] = {
        {"top left", QRect(10, 10, 150, 80), QRect(10, 94, 200, 60)},
        {"top right", QRect(440, 10, 150, 80), QRect(390, 94, 200, 60)},
        {"bottom left", QRect(10, 310, 150, 80), QRect(10, 246, 200, 60)},
        {"bottom right", QRect(440, 310, 150, 80), QRect(390, 246, 200, 60)},
        // A legend as tall as the view: the panel stays inside it all the same.
        {"tall", QRect(10, 0, 150, 390), QRect(10, 340, 200, 60)},
        {"past the right edge", QRect(500, 10, 150, 80), QRect(400, 94, 200, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const QRect placed = PlacePredictionPanel(c.legend, visible, panel);
        EXPECT_EQ(placed, c.expected);
        EXPECT_TRUE(visible.contains(placed));
    }
}

// View -> Show the costs: every cell a frontier search has reached has its cost so far in its
// top-right corner, and on A*'s replay its guess in the bottom-right corner; the rest of the cell
// and the cells not reached are drawn as without it, and stepping back to the start takes every
// badge away again.
TEST(FrontierCosts, EachReachedCellShowsItsCostAndAStarsGuess)
{
    for (const SearchMethod method : {SearchMethod::UniformCost, SearchMethod::AStar, SearchMethod::BreadthFirst}) {
        SCOPED_TRACE(std::string(MethodKey(method)));
        Pictures without(0);
        Pictures with(0);
        for (Pictures* pictures : {&without, &with}) {
            TMazeWorld& world = *pictures->World;
            world.StartX = 0, world.StartY = 1;
            world.GoalX = 3, world.GoalY = 1;
            ASSERT_TRUE(SetGround(world, 1, 1, Ground::Water));
            ASSERT_TRUE(SetGround(world, 1, 0, Ground::Sand));
            pictures->Plain = ComposeMaze(world, MakeBlankBackground(180, 120), pictures->Wall, pictures->Pathway);
            pictures->Maze = pictures->Plain.copy();
            pictures->Screen = pictures->Plain.copy();
        }
        FrontierRecord record;
        ASSERT_TRUE(RunFrontierSearch(*with.World, method, &record).Found);
        SearchReplay plainReplay(record);
        SearchReplay replay(record);
        ReplayScreen plainScreen(without.Pathway);
        ReplayScreen screen(with.Pathway);
        screen.SetCosts(true);
        while (!replay.AtEnd()) {
            plainScreen.PaintCells(without.Canvas(), plainReplay, plainReplay.Forward(), true);
            screen.PaintCells(with.Canvas(), replay, replay.Forward(), true);
        }
        const auto corner = [](RoutePoint cell, int dx, int dy) { return QRect(cell.X * 30 + dx, cell.Y * 30 + dy, 4, 4); };
        int costed = 0;
        for (std::int32_t x = 0; x < 6; ++x)
            for (std::int32_t y = 0; y < 4; ++y) {
                SCOPED_TRACE(testing::Message() << x << "," << y);
                const RoutePoint cell{x, y};
                const bool reached = replay.CostOf(x, y) >= 0;
                const bool guessed = replay.GuessOf(x, y) >= 0;
                EXPECT_EQ(guessed, method == SearchMethod::AStar && reached);
                costed += reached ? 1 : 0;
                EXPECT_EQ(with.Maze.copy(corner(cell, 26, 0)) != without.Maze.copy(corner(cell, 26, 0)), reached);
                EXPECT_EQ(with.Maze.copy(corner(cell, 26, 26)) != without.Maze.copy(corner(cell, 26, 26)), guessed);
                EXPECT_EQ(with.Maze.copy(corner(cell, 12, 12)), without.Maze.copy(corner(cell, 12, 12)));
                EXPECT_EQ(with.Maze.copy(corner(cell, 0, 10)), without.Maze.copy(corner(cell, 0, 10)));
            }
        EXPECT_GT(costed, 3);
        // Two cells of different costs carry different badges: the start's 0 and the water's.
        EXPECT_NE(replay.CostOf(0, 1), replay.CostOf(1, 1));
        while (replay.Position() > 0)
            screen.PaintCells(with.Canvas(), replay, replay.Backward(), true);
        EXPECT_EQ(with.Maze, with.Plain) << "no badge left at the start";
    }
}

} // namespace
} // namespace frontier_screen_test
