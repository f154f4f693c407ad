// The maze from the keyboard: the cell cursor, editing and painting with keys, choosing the start
// and the destination with Enter, the replay's keys, and what a screen reader finds.

#include "app/key_router.h"
#include "app/keyboard_cursor.h"
#include "app/maze_editor.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include "app/search_prediction.h"
#include "dialogs/generate_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace {

using CellSet = std::set<std::pair<int, int>>;

class Keyboard : public ShownWindowTest {
protected:
    PictureView* picture() { return &window().Pictures().Screen; }
    KeyboardCursor& cursor() { return window().Cursor(); }

    // Tab into the picture: the cursor shows on its cell.
    void tabIn()
    {
        picture()->clearFocus();
        // With the focus dropped first, this Tab is a real move into the picture even if it had
        // the focus before. A cursor shown this way moves on the first arrow; a hidden one spends
        // that arrow on appearing.
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(picture()->hasFocus());
    }

    // Types keys on the picture, given by their names as in "Right Down Space"; "Num+" names a
    // key of the keypad ("Num+Right", "Num+Enter"). "Shift" presses Shift and holds it: the keys
    // after it come with Shift, until "~Shift" lets it go. A key written "+Right" comes with Shift
    // on that key alone, as sticky keys send it once Shift was pressed and let go (or latched).
    // "~Focus" takes the focus from the picture, "Focus" gives it back.
    void type(const QString& keys)
    {
        bool shift = false;
        for (QString name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (name == QLatin1String("Shift") || name == QLatin1String("~Shift")) {
                shift = name == QLatin1String("Shift");
                QKeyEvent event(shift ? QEvent::KeyPress : QEvent::KeyRelease, Qt::Key_Shift,
                                shift ? Qt::ShiftModifier : Qt::NoModifier);
                QApplication::sendEvent(picture(), &event);
                continue;
            }
            if (name == QLatin1String("~Focus") || name == QLatin1String("Focus")) {
                if (name == QLatin1String("Focus"))
                    picture()->setFocus(Qt::MouseFocusReason);
                else
                    picture()->clearFocus();
                continue;
            }
            const bool latched = name.startsWith(QLatin1Char('+'));
            if (latched)
                name.remove(0, 1);
            const QKeySequence sequence = QKeySequence::fromString(name);
            ASSERT_EQ(sequence.count(), 1) << name.toStdString();
            const Qt::Key key = sequence[0].key();
            const Qt::KeyboardModifiers keypad = sequence[0].keyboardModifiers() & Qt::KeypadModifier;
            ASSERT_EQ(sequence[0].keyboardModifiers() & ~Qt::KeypadModifier, Qt::NoModifier) << name.toStdString();
            if (!shift && !latched) {
                // Through the shortcuts first, as a real key goes.
                QTest::keyClick(picture(), key, keypad);
                continue;
            }
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, Qt::ShiftModifier | keypad);
                QApplication::sendEvent(picture(), &event);
            }
        }
    }

    // Collects the cells with code 1 only; a cell with another code counts as no wall. Being a
    // set, the result compares equal whatever order the walls were painted in.
    CellSet walls()
    {
        CellSet found;
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y)
                if (world().MazeGrid[x][y] == 1)
                    found.insert({x, y});
        return found;
    }

    // The value is asked for anew on each call, so it describes the cursor's cell at that moment.
    QString accessibleValue() { return QAccessible::queryAccessibleInterface(picture())->text(QAccessible::Value); }

};

// ---- Editing and painting -------------------------------------------------------------------

struct EditCase {
    const char* name;
    CellSet wallsBefore;
    const char* keys;     // typed after Tab, with the cursor on (0, 0)
    // This is the whole set of walls in the maze, so a stray wall elsewhere fails the case too.
    CellSet wallsAfter;
    int steps;            // what Undo takes back, one by one, to the maze before
    std::pair<int, int> gridSize{32, 32};
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class EditTable : public Keyboard, public testing::WithParamInterface<EditCase> {};

TEST_P(EditTable, PaintsAndUndoesAsTheMouseDoes)
{
    const EditCase& c = GetParam();
    ASSERT_TRUE(ReallocateGrids(world(), c.gridSize.first, c.gridSize.second));
    // These walls are written past the editor and so leave no undo steps: the count checked later
    // comes from the typed keys alone. The picture does not follow such writes until it is
    // redrawn.
    for (const auto& [x, y] : c.wallsBefore)
        world().MazeGrid[x][y] = 1;
    window().RedrawMaze();
    tabIn();

    type(QString::fromLatin1(c.keys));
    EXPECT_EQ(walls(), c.wallsAfter);
    for (const auto& [x, y] : c.wallsAfter)
        EXPECT_TRUE(CellShows(picture()->Picture(), x, y, QStringLiteral("ID_SIENA_001"))) << x << "," << y;
    // The count is read before the undos because QUndoStack keeps undone steps in it until a new
    // one is pushed.
    EXPECT_EQ(window().Editor().Steps().count(), c.steps);
    EXPECT_TRUE(messages.isEmpty());

    for (int i = 0; i < c.steps; ++i)
        QTest::keyClick(picture(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(walls(), c.wallsBefore) << "each step is taken back by one Undo";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, EditTable,
    testing::Values(
        EditCase{"SpaceTurnsTheCellIntoAWall", {}, "Right Down Space", {{1, 1}}, 1},
        EditCase{"SpaceTurnsAWallBack", {{1, 0}}, "Right Space", {}, 1},
        EditCase{"EverySpaceIsAStep", {}, "Space Space Right Space", {{1, 0}}, 3},
        EditCase{"ArrowsStopAtTheMazesEdge", {}, "Left Up Space", {{0, 0}}, 1},
        EditCase{"ArrowsStopAtASmallGridsEdge", {}, "Right Right Right Down Down Space", {{2, 1}}, 1, {3, 2}},
        EditCase{"ArrowsStopAtThePictureShown", {}, "Down Down Down Down Down Down Down Down Down Down Down Down "
                                                    "Down Down Down Down Down Down Space",
                 {{0, 13}}, 1},
        EditCase{"ShiftArrowsPaintOneStroke", {}, "Shift Right Right Down ~Shift", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1},
        EditCase{"TheStrokePaintsWhatTheFirstCellBecame", {{0, 0}, {2, 0}, {2, 1}}, "Shift Right Right Down ~Shift",
                 {}, 1},
        EditCase{"AnArrowWithoutShiftEndsTheLine", {}, "Shift Right ~Shift Down Shift Right ~Shift",
                 {{0, 0}, {1, 0}, {1, 1}, {2, 1}}, 2},
        EditCase{"ShiftPressedAgainGoesOnWithTheLine", {}, "Shift Right ~Shift Shift Right Down ~Shift",
                 {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1},
        EditCase{"StickyShiftOneArrowAtATimeExtendsTheLine", {}, "Shift ~Shift +Right Shift ~Shift +Right Shift ~Shift +Down",
                 {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1},
        EditCase{"LatchedShiftArrowsExtendTheLine", {}, "+Right +Right +Down", {{0, 0}, {1, 0}, {2, 0}, {2, 1}}, 1},
        EditCase{"StickyShiftClearsALineOfWalls", {{0, 0}, {1, 0}, {2, 0}}, "Shift ~Shift +Right Shift ~Shift +Right",
                 {}, 1},
        EditCase{"AnotherKeyEndsTheLine", {}, "Shift ~Shift +Right Escape Shift ~Shift +Right",
                 {{0, 0}}, 2},
        EditCase{"ShiftAgainstTheEdgePaintsNothing", {}, "Shift Left Up ~Shift", {}, 0},
        EditCase{"EnterPicksNothingInTheEditor", {}, "Right Return", {}, 0},
        EditCase{"KeypadArrowsMoveAndSpaceToggles", {}, "Num+Right Num+Down Space", {{1, 1}}, 1},
        EditCase{"ShiftKeypadArrowsPaint", {}, "Shift Num+Right Num+Down ~Shift", {{0, 0}, {1, 0}, {1, 1}}, 1},
        EditCase{"KeypadEnterPicksNothingInTheEditor", {}, "Right Num+Enter", {}, 0},
        // Shift held while the maze loses the focus and gets it back: the stroke ended with the
        // focus, and the next arrow starts another on the cell it leaves, as a new press would.
        EditCase{"TheStrokeEndsWhenTheMazeLosesTheFocus", {}, "Shift Right ~Focus Focus Down ~Shift", {{0, 0}}, 2}));

// ---- Choosing the start and the destination ---------------------------------------------------

struct ChooseCase {
    const char* name;
    const char* keys; // typed after Tab, with the cursor on (0, 0), in the search mode
    std::int32_t modeAfter;
    QStringList messagesAfter;
    std::pair<int, int> start{-1, -1}; // checked when the start was picked
    std::pair<int, int> goal{-1, -1};  // checked when the destination was picked
};

void PrintTo(const ChooseCase& c, std::ostream* os) { *os << c.name; }

class ChooseTable : public Keyboard, public testing::WithParamInterface<ChooseCase> {};

TEST_P(ChooseTable, EnterPicksAsAPressDoes)
{
    const ChooseCase& c = GetParam();
    world().MazeGrid[1][0] = 1;
    window().RedrawMaze();
    item("MenuVantrell")->trigger();
    tabIn();
    messages.clear();

    type(QString::fromLatin1(c.keys));
    EXPECT_EQ(world().InteractionMode, c.modeAfter);
    EXPECT_EQ(messages, c.messagesAfter);
    EXPECT_EQ(walls(), (CellSet{{1, 0}})) << "nothing is painted while choosing";
    if (c.start.first >= 0) {
        EXPECT_EQ(std::pair(world().StartX, world().StartY), c.start);
    }
    if (c.goal.first >= 0) {
        EXPECT_EQ(std::pair(world().GoalX, world().GoalY), c.goal);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChooseTable,
    testing::Values(
        ChooseCase{"EnterPicksTheStart", "Right Right Down Return", InteractionModes::ChoosingGoal,
                   {DestinationPrompt}, {2, 1}},
        ChooseCase{"EnterOnAWallPicksNothing", "Right Return", InteractionModes::ChoosingStart, {}},
        ChooseCase{"SpacePicksNothing", "Down Space", InteractionModes::ChoosingStart, {}},
        ChooseCase{"EnterPicksTheStartThenTheDestination", "Down Return Down Down Return", InteractionModes::Running,
                   {DestinationPrompt, QStringLiteral("The path length to the destination = 2")}, {0, 1}, {0, 3}},
        ChooseCase{"KeypadArrowsAndEnterPickTheStartThenTheDestination", "Num+Down Num+Enter Num+Down Num+Down Num+Enter",
                   InteractionModes::Running,
                   {DestinationPrompt, QStringLiteral("The path length to the destination = 2")}, {0, 1}, {0, 3}},
        // Shift with the arrows paints only in the map editor: while choosing it only moves.
        ChooseCase{"ShiftArrowsNeitherPaintNorPickTheStart", "Shift Down Down ~Shift", InteractionModes::ChoosingStart, {}},
        ChooseCase{"ShiftArrowsNeitherPaintNorPickTheDestination", "Down Return Shift Down Down ~Shift",
                   InteractionModes::ChoosingGoal, {DestinationPrompt}, {0, 1}},
        ChooseCase{"AfterShiftArrowsEnterPicksTheCellReached", "Shift Down Down ~Shift Return", InteractionModes::ChoosingGoal,
                   {DestinationPrompt}, {0, 2}}));

TEST_F(Keyboard, AHeldEnterDoesNotPickTwice)
{
    item("MenuVantrell")->trigger();
    tabIn();
    type(QStringLiteral("Down"));
    QTest::keyPress(picture(), Qt::Key_Return);
    ASSERT_EQ(world().InteractionMode, InteractionModes::ChoosingGoal);
    QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(picture(), &repeated);
    EXPECT_EQ(world().InteractionMode, InteractionModes::ChoosingGoal);
}

// ---- The replay keeps its keys ----------------------------------------------------------------

// The arrows and End of the keypad as well as the others: a remote sends those.
class ReplayKeys : public Keyboard, public testing::WithParamInterface<const char*> {};

TEST_P(ReplayKeys, DuringAReplaySpaceRightLeftAndEndAreTheReplays)
{
    const QString keypad = QString::fromLatin1(GetParam());
    for (int y = 0; y <= 2; ++y)
        world().MazeGrid[3][y] = 1;
    window().RedrawMaze();
    item("MenuShowSearch")->setChecked(true);
    item("MenuVantrell")->trigger();
    tabIn();
    type(QStringLiteral("Right Down Return Right Right Right Right Return"));
    ASSERT_TRUE(window().Replay().has_value());
    const QPoint cell = cursor().Cell();
    ASSERT_EQ(cell, QPoint(5, 1));
    EXPECT_FALSE(cursor().Shown()) << "the replay hides the cursor";
    EXPECT_TRUE(window().Pictures().Screen.Frame().isEmpty());
    for (int tick = 0; tick < 3; ++tick)
        window().Timer1Timer();

    type(QStringLiteral("Space"));
    EXPECT_TRUE(item("MenuPause")->isChecked());
    const std::int32_t position = window().Replay()->Position();
    type(keypad + QStringLiteral("Right"));
    EXPECT_EQ(window().Replay()->Position(), position + 1);
    type(keypad + QStringLiteral("Left ") + keypad + QStringLiteral("Left"));
    EXPECT_EQ(window().Replay()->Position(), position - 1);
    type(keypad + QStringLiteral("Up ") + keypad + QStringLiteral("Down"));
    EXPECT_EQ(cursor().Cell(), cell) << "the cursor stays while the replay runs";
    type(keypad + QStringLiteral("End"));
    EXPECT_FALSE(window().Replay().has_value());
    EXPECT_TRUE(messages.last().startsWith(QStringLiteral("The path length to the destination = ")));
    EXPECT_TRUE(cursor().Shown()) << "and shows it again at its end";
}

INSTANTIATE_TEST_SUITE_P(Keys, ReplayKeys, testing::Values("", "Num+"),
                         [](const testing::TestParamInfo<const char*>& tested) {
                             return std::string(*tested.param == '\0' ? "MainKeys" : "Keypad");
                         });

// ---- Who takes a key ---------------------------------------------------------------------------

// The keys the exercise answers with: the arrows, Enter and Space, of the keypad too, and none with
// another modifier (Shift with an arrow paints, Ctrl and Alt belong to the menus).
TEST(KeyRouterKeys, TheExerciseTakesTheArrowsEnterAndSpaceWithNoOtherModifier)
{
    struct Case {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        std::optional<ExerciseKey> Expected;
    };
    const Case cases[] = {
        {Qt::Key_Left, Qt::NoModifier, ExerciseKey::Left},
        {Qt::Key_Up, Qt::NoModifier, ExerciseKey::Up},
        {Qt::Key_Right, Qt::KeypadModifier, ExerciseKey::Right},
        {Qt::Key_Down, Qt::KeypadModifier, ExerciseKey::Down},
        {Qt::Key_Return, Qt::NoModifier, ExerciseKey::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, ExerciseKey::Enter},
        {Qt::Key_Space, Qt::NoModifier, ExerciseKey::Space},
        {Qt::Key_Right, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_Left, Qt::ControlModifier, std::nullopt},
        {Qt::Key_Return, Qt::AltModifier, std::nullopt},
        {Qt::Key_Down, Qt::ShiftModifier | Qt::KeypadModifier, std::nullopt},
        {Qt::Key_End, Qt::NoModifier, std::nullopt},
        {Qt::Key_Tab, Qt::NoModifier, std::nullopt},
        {Qt::Key_A, Qt::NoModifier, std::nullopt},
    };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
        EXPECT_EQ(KeyRouter::ExerciseKeyOf(event), c.Expected)
            << QKeySequence(QKeyCombination(c.Modifiers, c.Key)).toString().toStdString();
    }
}

// A student who works from the keyboard has the focus on the picture: there a question waiting
// takes the arrows and Enter before the cursor and the replay, Space only after a wrong answer;
// once the replay is over, the arrows move the cursor again.
TEST_F(Keyboard, OnThePictureTheExerciseTakesItsKeysFirstAndTheCursorAfterTheReplay)
{
    world().UseLoopElimination = false;
    buildPocket();
    item("MenuPredictSearch")->trigger();
    item("MenuVantrell")->trigger();
    tabIn();
    type(QStringLiteral("Right Down Return Right Right Right Right Return"));
    ASSERT_TRUE(window().Replay().has_value());
    SearchPrediction& exercise = window().Prediction();
    for (int tick = 0; tick < 100 && !exercise.Waiting(); ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(exercise.Waiting());
    ASSERT_TRUE(picture()->hasFocus());
    const QPoint cell = cursor().Cell();
    const std::int32_t position = window().Replay()->Position();

    type(QStringLiteral("Down"));
    EXPECT_EQ(exercise.Outlined(), (RoutePoint{1, 2})) << "below the head";
    EXPECT_EQ(cursor().Cell(), cell);
    type(QStringLiteral("Num+Right"));
    EXPECT_EQ(exercise.Outlined(), (RoutePoint{2, 1}));
    EXPECT_EQ(window().Replay()->Position(), position) << "the arrow was not the replay's Step";
    type(QStringLiteral("Return")); // 2,1: the search goes left first
    ASSERT_TRUE(exercise.ShowingRightCell());
    EXPECT_EQ(exercise.Asked(), 1);
    type(QStringLiteral("Space"));
    EXPECT_FALSE(item("MenuPause")->isChecked()) << "Space went on, it did not pause";
    EXPECT_EQ(window().Replay()->Position(), position + 1);

    // No question waits now: Space is the replay's Pause again, and the arrows its Step.
    ASSERT_FALSE(exercise.Waiting());
    type(QStringLiteral("Space"));
    EXPECT_TRUE(item("MenuPause")->isChecked());
    // Up and Down are nobody's during a replay: the cursor keeps its cell.
    type(QStringLiteral("Down Down"));
    EXPECT_EQ(cursor().Cell(), cell);
    type(QStringLiteral("End"));
    ASSERT_FALSE(window().Replay().has_value());
    ASSERT_TRUE(cursor().Shown());
    type(QStringLiteral("Right"));
    EXPECT_EQ(cursor().Cell(), cell + QPoint(1, 0)) << "the cursor has the arrows back";
}

// ---- Showing the cursor -----------------------------------------------------------------------

TEST_F(Keyboard, TheCursorShowsOnlyAfterTheKeyboardWasUsed)
{
    picture()->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_FALSE(cursor().Shown()) << "a window that gets the focus shows no cursor";
    EXPECT_TRUE(picture()->Frame().isEmpty());

    type(QStringLiteral("Down"));
    EXPECT_TRUE(cursor().Shown());
    EXPECT_EQ(cursor().Cell(), QPoint(0, 0)) << "the first arrow shows where the cursor stands";
    type(QStringLiteral("Down"));
    EXPECT_EQ(cursor().Cell(), QPoint(0, 1));
    EXPECT_EQ(picture()->Frame(), QRect(0, 30, 30, 30));

    // A press of the mouse hides it and puts it on the pressed cell, which it toggles as ever.
    pressCell(4, 5);
    release(centre(4, 5));
    EXPECT_FALSE(cursor().Shown());
    EXPECT_TRUE(picture()->Frame().isEmpty());
    EXPECT_EQ(world().MazeGrid[4][5], 1);
    // The hidden cursor ignores Space and stays hidden. That is why the next Right only shows it
    // on (4, 5); a visible cursor would have moved to (5, 5).
    type(QStringLiteral("Space"));
    EXPECT_EQ(world().MazeGrid[4][5], 1) << "Space on a hidden cursor changes nothing";
    type(QStringLiteral("Right"));
    EXPECT_EQ(cursor().Cell(), QPoint(4, 5));
    EXPECT_TRUE(cursor().Shown());

    // Without the focus there is no frame; with it back, the frame is back.
    picture()->clearFocus();
    EXPECT_TRUE(picture()->Frame().isEmpty());
    // The same focus reason showed no frame at the start of the test. Now the cursor was already
    // shown when the focus left, so its frame returns at (4 * 30, 5 * 30).
    picture()->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(picture()->Frame(), QRect(120, 150, 30, 30));
}

TEST_F(Keyboard, TheFrameIsDrawnOverThePictureNeverIntoIt)
{
    const QImage before = picture()->Picture().copy();
    tabIn();
    type(QStringLiteral("Right"));
    EXPECT_EQ(picture()->Picture(), before) << "the maze picture keeps its pixels";

    // grab() renders the widget with whatever it paints over the picture, which Picture() alone
    // does not contain.
    const QImage shown = picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal scale = shown.devicePixelRatio();
    // Takes widget coordinates and scales them to the pixels of the grabbed image, which has more
    // of them on a high-density screen. The mask drops the alpha byte, so only the colour is
    // compared.
    const auto at = [&](int x, int y) {
        return shown.pixelColor(static_cast<int>(x * scale), static_cast<int>(y * scale)).rgb() & 0xFFFFFFu;
    };
    // The cursor is on (1, 0), which covers x from 30 to 59 and y from 0 to 29; these two points
    // are its opposite corners.
    EXPECT_EQ(at(30, 0), 0x000000u) << "a dark outer line";
    EXPECT_EQ(at(59, 29), 0x000000u);
    EXPECT_EQ(at(32, 2), 0xFFFFFFu) << "a light inner line";
    EXPECT_EQ(at(45, 15), before.pixelColor(45, 15).rgb() & 0xFFFFFFu) << "the cell shows inside";
    EXPECT_EQ(at(0, 0), before.pixelColor(0, 0).rgb() & 0xFFFFFFu) << "no frame on the cell left";
}

// ---- What a screen reader finds ---------------------------------------------------------------

TEST_F(Keyboard, ThePictureHasANameADescriptionAndTheCursorsCellAsValue)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(picture());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->text(QAccessible::Name), QStringLiteral("Maze"));
    EXPECT_FALSE(view->text(QAccessible::Description).isEmpty());
    EXPECT_TRUE(view->state().focusable);

    tabIn();
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 0, row 0, pathway"));
    type(QStringLiteral("Right Down Down"));
    ASSERT_EQ(view->childCount(), 1);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("column 1, row 2, pathway"));

    // Space makes the cell a wall: the value and the cell a reader asks for again say so.
    type(QStringLiteral("Space"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 1, row 2, wall"));
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("column 1, row 2, wall"));
    type(QStringLiteral("Space"));
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("column 1, row 2, pathway"));
    type(QStringLiteral("Space"));

    // The cell is the picture's one child, named as the value, where the cell is on the screen.
    ASSERT_EQ(view->childCount(), 1);
    QAccessibleInterface* cell = view->child(0);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("column 1, row 2, wall"));
    EXPECT_EQ(cell->rect(), QRect(picture()->mapToGlobal(QPoint(30, 60)), QSize(30, 30)));
    EXPECT_EQ(cell->parent(), view);
    EXPECT_EQ(view->indexOfChild(cell), 0);
    EXPECT_EQ(view->focusChild(), cell);
    type(QStringLiteral("Up"));
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), QStringLiteral("column 1, row 1, pathway"))
        << "another cell is another child";
}

TEST_F(Keyboard, TheValueNamesTheStartTheDestinationAndTheRoute)
{
    item("MenuVantrell")->trigger();
    tabIn();
    type(QStringLiteral("Down Return"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 0, row 1, start"));
    type(QStringLiteral("Down Down Down Return"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 0, row 4, destination"));
    while (!world().PathDrawn)
        window().Timer1Timer();
    type(QStringLiteral("Up"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 0, row 3, on the route"));
    type(QStringLiteral("Right"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 1, row 3, pathway"));

    // In the map editor the route is gone and the cells are walls or pathways again.
    item("menuZemelapioRedaktorius")->trigger();
    type(QStringLiteral("Left Up Up"));
    EXPECT_EQ(accessibleValue(), QStringLiteral("column 0, row 1, pathway"));
}

// ---- No key is ambiguous ----------------------------------------------------------------------

// The windows an action's keys work in, as Qt's shortcut map finds them: the window of each widget
// it was added to; for a menu, the windows its menu's item is in (the menu bar's, for the menus
// of the main window).
void windowsOf(const QAction* action, std::set<const QWidget*>& windows, int depth = 0)
{
    if (depth > 8)
        return;
    for (QObject* object : action->associatedObjects()) {
        if (const auto* menu = qobject_cast<const QMenu*>(object))
            windowsOf(menu->menuAction(), windows, depth + 1);
        else if (const auto* widget = qobject_cast<const QWidget*>(object))
            windows.insert(widget->window());
    }
}

// Each key that two or more active actions (enabled and visible) share in one window, named with
// the actions' texts: Qt calls such a key ambiguous and does nothing. An action of the
// application's own context shares its keys with every window.
QStringList sharedKeys()
{
    std::map<std::pair<const QWidget*, QString>, std::set<const QAction*>> owners;
    std::set<const QAction*> actions;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QAction* action : top->findChildren<QAction*>())
            actions.insert(action);
        for (QAction* action : top->actions())
            actions.insert(action);
    }
    for (const QAction* action : actions) {
        if (!action->isEnabled() || !action->isVisible() || action->shortcuts().isEmpty())
            continue;
        std::set<const QWidget*> windows;
        if (action->shortcutContext() == Qt::ApplicationShortcut)
            windows.insert(nullptr);
        else
            windowsOf(action, windows);
        for (const QWidget* window : windows)
            for (const QKeySequence& key : action->shortcuts())
                owners[{window, key.toString(QKeySequence::PortableText)}].insert(action);
    }
    QStringList shared;
    for (const auto& [where, sharing] : owners) {
        std::set<const QAction*> all = sharing;
        if (where.first != nullptr)
            if (const auto global = owners.find({nullptr, where.second}); global != owners.end())
                all.insert(global->second.begin(), global->second.end());
        if (all.size() < 2)
            continue;
        QStringList names;
        for (const QAction* action : all)
            names.append(action->objectName().isEmpty() ? action->text() : action->objectName());
        shared.append(QStringLiteral("%1 in %2: %3")
                          .arg(where.second, where.first != nullptr ? where.first->windowTitle() : QStringLiteral("all"),
                               names.join(QStringLiteral(", "))));
    }
    return shared;
}

// Every window open, in every state a lesson goes through: editing, a replay running, paused, a
// question of the exercise waiting, the runner after it; the generate dialog while it asks.
TEST_F(Keyboard, NoTwoActiveActionsShareAKeyInAnyState)
{
    for (int y = 0; y <= 2; ++y)
        world().MazeGrid[3][y] = 1;
    window().RedrawMaze();
    item("MenuSearchReport")->trigger();
    item("MenuSearchSteps")->trigger();
    item("MenuZaidimoNustatymai")->trigger();
    item("MenuTeksturos")->trigger();
    item("MenuApiePrograma")->trigger();
    const auto check = [](const char* state) {
        const QStringList shared = sharedKeys();
        EXPECT_TRUE(shared.isEmpty()) << state << ": " << shared.join(QLatin1Char('\n')).toStdString();
    };
    check("editing");
    QString generateShared = QStringLiteral("not asked");
    QTimer::singleShot(0, &testScope, [&generateShared] {
        if (auto* dialog = qobject_cast<GenerateMazeDialog*>(QApplication::activeModalWidget())) {
            generateShared = sharedKeys().join(QLatin1Char('\n'));
            dialog->reject();
        }
    });
    item("MenuGenerateMaze")->trigger();
    EXPECT_EQ(generateShared.toStdString(), "") << "the generate dialog";

    item("MenuShowSearch")->setChecked(true);
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    ASSERT_TRUE(window().Replay().has_value());
    window().Timer1Timer();
    check("a replay running");
    item("MenuPause")->trigger();
    window().Timer1Timer();
    check("a replay paused");
    item("MenuSkipToEnd")->trigger();
    check("the runner after the replay");

    item("MenuPredictSearch")->trigger();
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    for (int tick = 0; tick < 100 && !window().Prediction().Waiting(); ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(window().Prediction().Waiting());
    check("a question waiting");
    item("MenuSkipToEnd")->trigger();
    check("the exercise over");
}

// Alt+V opens the View menu and Escape closes it, leaving the menu bar with the keys: Ctrl+O
// still opens a maze.
TEST_F(Keyboard, CtrlOOpensAfterAltVAndEscape)
{
    QTest::keyClick(&window(), Qt::Key_V, Qt::AltModifier);
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_EQ(menu, FormsTest::menu("MenuView")) << "Alt+V opens the View menu";
    QTest::keyClick(menu, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_EQ(QApplication::focusWidget(), window().menuBar()) << "the menu bar keeps the keys";

    QString title;
    QTimer::singleShot(0, &testScope, [&title] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            title = dialog->windowTitle();
            static_cast<QDialog*>(dialog)->reject();
        }
    });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(title.isEmpty()) << "Ctrl+O showed no file dialog";
}

} // namespace
