// Grounds in the window: the Terrain brush painted with a click, a drag and Shift+arrows, each
// stroke one step of Undo and Redo; New and a maze file clear the grounds; a maze file saved from
// terrain says where the terrain is kept; a lesson puts its terrain in the world and saves it.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include "app/lesson_files.h"
#include "app/terrain_legend_view.h"
#include "maze/terrain.h"
#include "platform/lesson_file.h"
#include "scene/maze_scene.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace terrain_editing {

using CellKey = std::pair<int, int>;

// What a cell holds: its code in the maze grid and its ground.
struct CellValue {
    std::int32_t Code = 0;
    Ground Kind = Ground::Grass;
    friend bool operator==(const CellValue&, const CellValue&) = default;
};

void PrintTo(const CellValue& v, std::ostream* os)
{
    *os << "code " << v.Code << " ground " << static_cast<int>(v.Kind);
}

class TerrainEditing : public ShownWindowTest {
protected:
    PictureView* picture() { return &window().Pictures().Screen; }

    // Every cell that is not an empty pathway of grass.
    std::map<CellKey, CellValue> cells()
    {
        std::map<CellKey, CellValue> found;
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y) {
                const CellValue value{world().MazeGrid[x][y], GroundAt(world(), x, y)};
                if (!(value == CellValue{}))
                    found[{x, y}] = value;
            }
        return found;
    }

    void setUp(const std::map<CellKey, CellValue>& before)
    {
        for (const auto& [cell, value] : before) {
            world().MazeGrid[cell.first][cell.second] = value.Code;
            ASSERT_TRUE(SetGround(world(), cell.first, cell.second, value.Kind));
        }
        window().RedrawMaze();
    }

    void dragTo(QPoint at)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), picture()->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(picture(), &move);
    }

    // Shift held down, the arrows pressed with it, Shift let go: a line painted from the keyboard.
    void shiftArrows(const std::vector<Qt::Key>& arrows)
    {
        QKeyEvent shiftDown(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
        QApplication::sendEvent(picture(), &shiftDown);
        for (const Qt::Key arrow : arrows)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, arrow, Qt::ShiftModifier);
                QApplication::sendEvent(picture(), &event);
            }
        QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(picture(), &shiftUp);
    }

    // Every cell listed shows the tile of what it holds on the screen.
    void expectShown(const std::map<CellKey, CellValue>& expected)
    {
        for (const auto& [cell, value] : expected) {
            const QString tile = value.Code == 1            ? u"ID_SIENA_001"_s
                : value.Kind == Ground::Grass             ? u"ID_TAKAS_001"_s
                                                            : GroundTileName(value.Kind);
            EXPECT_TRUE(CellShows(picture()->Picture(), cell.first, cell.second, tile))
                << cell.first << "," << cell.second << " does not show " << tile.toStdString();
        }
    }
};

enum class Stroke { Click, Drag, ShiftArrows };

struct BrushCase {
    const char* name;
    Qt::Key brushKey; // 0: the brush as at a first start
    std::map<CellKey, CellValue> before;
    Stroke stroke;
    std::vector<CellKey> through; // the cells pressed and dragged over; for the keys, from (0, 0)
    std::vector<Qt::Key> arrows;
    std::map<CellKey, CellValue> after;
};

void PrintTo(const BrushCase& c, std::ostream* os) { *os << c.name; }

class BrushTable : public TerrainEditing, public testing::WithParamInterface<BrushCase> {};

constexpr CellValue Wall{1, Ground::Grass};
constexpr CellValue Sand{0, Ground::Sand};
constexpr CellValue Mud{0, Ground::Mud};
constexpr CellValue Water{0, Ground::Water};

TEST_P(BrushTable, PaintsOneStepThatUndoAndRedoTakeBackAndDoAgain)
{
    const BrushCase& c = GetParam();
    setUp(c.before);
    ASSERT_EQ(cells(), c.before);
    if (c.brushKey != 0)
        QTest::keyClick(&window(), c.brushKey);

    switch (c.stroke) {
    case Stroke::Click:
        pressCell(c.through.front().first, c.through.front().second);
        release(centre(c.through.front().first, c.through.front().second));
        break;
    case Stroke::Drag:
        pressCell(c.through.front().first, c.through.front().second);
        for (const auto& [x, y] : c.through)
            dragTo(centre(x, y));
        release(centre(c.through.back().first, c.through.back().second));
        break;
    case Stroke::ShiftArrows:
        picture()->clearFocus();
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(picture()->hasFocus());
        shiftArrows(c.arrows);
        break;
    }
    EXPECT_EQ(cells(), c.after);
    expectShown(c.after);
    EXPECT_EQ(window().Editor().Steps().count(), 1) << "the stroke is one step";
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    item("MenuUndo")->trigger();
    EXPECT_EQ(cells(), c.before) << "Undo";
    expectShown(c.before);
    item("MenuRedo")->trigger();
    EXPECT_EQ(cells(), c.after) << "Redo";
    expectShown(c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Brushes, BrushTable,
    testing::Values(
        BrushCase{"TheFirstBrushIsTheWallThatToggles", Qt::Key(0), {}, Stroke::Click, {{2, 2}}, {}, {{{2, 2}, Wall}}},
        BrushCase{"WaterOnGrass", Qt::Key_5, {}, Stroke::Click, {{2, 2}}, {}, {{{2, 2}, Water}}},
        BrushCase{"SandOnAWallMakesItAPathwayOfSand", Qt::Key_3, {{{2, 2}, Wall}}, Stroke::Click, {{2, 2}}, {},
                  {{{2, 2}, Sand}}},
        BrushCase{"GrassTakesAGroundAway", Qt::Key_2, {{{2, 2}, Water}, {{3, 2}, Mud}}, Stroke::Click, {{2, 2}}, {},
                  {{{3, 2}, Mud}}},
        BrushCase{"AGroundOnItsOwnGroundStaysAStep", Qt::Key_4, {{{2, 2}, Mud}}, Stroke::Drag, {{1, 2}, {2, 2}, {3, 2}},
                  {}, {{{1, 2}, Mud}, {{2, 2}, Mud}, {{3, 2}, Mud}}},
        BrushCase{"MudDraggedAcrossWallsAndGrounds", Qt::Key_4, {{{2, 4}, Wall}, {{3, 4}, Sand}}, Stroke::Drag,
                  {{1, 4}, {4, 4}}, {}, {{{1, 4}, Mud}, {{2, 4}, Mud}, {{3, 4}, Mud}, {{4, 4}, Mud}}},
        BrushCase{"TheWallBrushWallsAGroundOverGrass", Qt::Key_1, {{{2, 2}, Sand}}, Stroke::Click, {{2, 2}}, {},
                  {{{2, 2}, Wall}}},
        BrushCase{"AWallDraggedFromAWallClearsWallsAndKeepsGrounds", Qt::Key_1,
                  {{{1, 1}, Wall}, {{2, 1}, Mud}, {{3, 1}, Wall}}, Stroke::Drag, {{1, 1}, {3, 1}}, {},
                  {{{2, 1}, Mud}}},
        BrushCase{"ShiftArrowsPaintWater", Qt::Key_5, {{{1, 0}, Wall}}, Stroke::ShiftArrows, {},
                  {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down},
                  {{{0, 0}, Water}, {{1, 0}, Water}, {{2, 0}, Water}, {{2, 1}, Water}}}));

TEST_F(TerrainEditing, TheBrushesAreRadioItemsOfEditTerrainWithTheKeysOneToFive)
{
    const char* names[] = {"MenuTerrainWall", "MenuTerrainGrass", "MenuTerrainSand", "MenuTerrainMud",
                           "MenuTerrainWater"};
    const std::optional<Ground> brushes[] = {std::nullopt, Ground::Grass, Ground::Sand, Ground::Mud, Ground::Water};
    EXPECT_TRUE(item(names[0])->isChecked()) << "Wall at a first start";
    EXPECT_EQ(window().Editor().Brush(), std::nullopt);
    QMenu* terrain = menu("MenuTerrain");
    EXPECT_EQ(terrain->menuAction()->text(), u"&Terrain"_s);
    // It stands on the Edit menu, after Undo and Redo.
    const QList<QAction*> edit = menu("MenuEdit")->actions();
    EXPECT_EQ(edit.indexOf(terrain->menuAction()), edit.indexOf(item("MenuRedo")) + 1);
    for (int i = 4; i >= 0; --i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(item(names[i])->shortcut(), QKeySequence(Qt::Key_1 + i));
        QTest::keyClick(&window(), Qt::Key(Qt::Key_1 + i));
        EXPECT_EQ(window().Editor().Brush(), brushes[i]);
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(item(names[j])->isChecked(), i == j) << names[j];
    }
}

TEST_F(TerrainEditing, NewClearsTheGroundsAndUndoBringsThemBack)
{
    setUp({{{3, 3}, Water}, {{4, 3}, Sand}});
    const auto painted = cells();
    window().MenuNaujasClick();
    EXPECT_TRUE(cells().empty());
    EXPECT_FALSE(HasTerrain(world()));
    expectShown({{{3, 3}, CellValue{}}});
    item("MenuUndo")->trigger();
    EXPECT_EQ(cells(), painted);
    expectShown(painted);
    item("MenuRedo")->trigger();
    EXPECT_TRUE(cells().empty());
}

TEST_F(TerrainEditing, AMazeFileKeepsNoGroundsAndSaysSoWhenSavedFromOne)
{
    QTemporaryDir folder;
    const QString plain = folder.filePath(u"plain.txt"_s);
    window().FileSaveAs1Accept(plain);
    // The save of a maze of grass alone says nothing.
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    setUp({{{3, 3}, Water}, {{5, 1}, Wall}});
    const QString wet = folder.filePath(u"wet.txt"_s);
    window().FileSaveAs1Accept(wet);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"terrain is kept only in lessons"_s)) << messages[0].toStdString();
    EXPECT_TRUE(window().Editor().Steps().isClean()) << "the maze is saved all the same";

    messages.clear();
    window().FileOpen1Accept(wet);
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(u'\n').toStdString();
    EXPECT_EQ(cells(), (std::map<CellKey, CellValue>{{{5, 1}, Wall}})) << "the walls come back, the water not";
    item("MenuUndo")->trigger();
    EXPECT_EQ(cells(), (std::map<CellKey, CellValue>{{{3, 3}, Water}, {{5, 1}, Wall}}));
}

TEST_F(TerrainEditing, TheLegendShowsOverTheMazeOnlyWhileItHasTerrainAndNeverInItsPicture)
{
    const auto screen = [this] { return picture()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_TRUE(window().TerrainLegend().Area().isEmpty()) << "a maze of grass alone has no legend";
    const QImage before = screen();
    const QImage pictureBefore = opaque(picture()->Picture());

    QTest::keyClick(&window(), Qt::Key_5);
    pressCell(2, 2);
    release(centre(2, 2));
    const QRect area = window().TerrainLegend().Area();
    ASSERT_FALSE(area.isEmpty());
    EXPECT_TRUE(picture()->ShownArea().contains(area));
    EXPECT_EQ(before.copy(area), pictureBefore.copy(area)) << "nothing stood there before";
    EXPECT_NE(screen().copy(area), opaque(picture()->Picture()).copy(area)) << "the legend shows on the screen";
    EXPECT_TRUE(CellShows(picture()->Picture(), area.left() / 30 + 1, area.top() / 30 + 1, u"ID_TAKAS_001"_s))
        << "and never in the picture itself";
    const QImage exported = window().Pictures().ExportedMaze(world());
    EXPECT_EQ(exported, window().Pictures().Maze.copy(exported.rect()));

    item("MenuUndo")->trigger();
    EXPECT_TRUE(window().TerrainLegend().Area().isEmpty()) << "the water taken back, the legend goes";
}

TEST_F(TerrainEditing, AScreenReaderHearsEachCellsGroundAndItsCost)
{
    setUp({{{1, 0}, Sand}, {{2, 0}, Mud}, {{3, 0}, Water}, {{4, 0}, Wall}});
    picture()->clearFocus();
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(picture()->hasFocus());
    const auto value = [this] { return QAccessible::queryAccessibleInterface(picture())->text(QAccessible::Value); };
    const QString heard[] = {u"column 0, row 0, pathway"_s, u"column 1, row 0, sand, a step onto it costs 2"_s,
                             u"column 2, row 0, mud, a step onto it costs 3"_s,
                             u"column 3, row 0, water, a step onto it costs 5"_s, u"column 4, row 0, wall"_s};
    for (int x = 0; x < 5; ++x) {
        if (x > 0)
            QTest::keyClick(picture(), Qt::Key_Right);
        EXPECT_EQ(value(), heard[x]);
    }
}

Lesson lessonWithTerrain(std::vector<std::string> terrain)
{
    Lesson lesson;
    lesson.Maze = "4,3,\r\n0,0,0,0,\r\n0,1,0,0,\r\n0,0,0,0,\r\n";
    lesson.Terrain = std::move(terrain);
    return lesson;
}

TEST_F(TerrainEditing, ALessonPutsItsTerrainInTheWorldAsOneStep)
{
    setUp({{{0, 0}, Sand}});
    const auto before = cells();
    window().Lessons().PutMaze(lessonWithTerrain({"1235", "1111", "5555"}), u"wet.vlesson"_s);
    EXPECT_EQ(cells(), (std::map<CellKey, CellValue>{{{1, 0}, Sand}, {{2, 0}, Mud}, {{3, 0}, Water}, {{1, 1}, Wall},
                                                     {{0, 2}, Water}, {{1, 2}, Water}, {{2, 2}, Water},
                                                     {{3, 2}, Water}}));
    expectShown({{{1, 0}, Sand}, {{2, 0}, Mud}, {{3, 0}, Water}, {{0, 0}, CellValue{}}});
    item("MenuUndo")->trigger();
    ASSERT_EQ(world().GridWidth, 32);
    EXPECT_EQ(cells(), before);
}

TEST_F(TerrainEditing, ALessonWhoseTerrainDoesNotFitIsRefusedAndTheMazeStays)
{
    setUp({{{0, 0}, Sand}});
    const auto before = cells();
    const struct {
        const char* what;
        std::vector<std::string> terrain;
    } bad[] = {{"a row short", {"1111", "1111"}},
               {"a cell short", {"1111", "111", "1111"}},
               {"no ground's cost", {"1111", "1411", "1111"}}};
    for (const auto& c : bad) {
        SCOPED_TRACE(c.what);
        const int steps = window().Editor().Steps().count();
        EXPECT_THROW(window().Lessons().PutMaze(lessonWithTerrain(c.terrain), u"bad.vlesson"_s), std::runtime_error);
        EXPECT_EQ(cells(), before);
        EXPECT_EQ(window().Editor().Steps().count(), steps);
    }
}

TEST_F(TerrainEditing, SaveLessonWritesTheTerrainAndOpenBringsItBack)
{
    setUp({{{2, 2}, Mud}, {{3, 3}, Water}, {{4, 4}, Wall}});
    const auto painted = cells();
    QTemporaryDir folder;
    const QString path = folder.filePath(u"wet"_s);
    window().Lessons().SaveAccepted(path, u"Wet"_s, QString());
    window().MenuNaujasClick();
    ASSERT_TRUE(cells().empty());
    QMetaObject::invokeMethod(&window(), [this, path] { window().FileOpen1Accept(path + u".vlesson"_s); },
                              Qt::QueuedConnection);
    QCoreApplication::processEvents();
    EXPECT_TRUE(errorMessages.isEmpty()) << errorMessages.join(u'\n').toStdString();
    EXPECT_EQ(cells(), painted);
    expectShown(painted);
}

} // namespace terrain_editing
