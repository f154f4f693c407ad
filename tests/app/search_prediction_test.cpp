// View -> Predict the search: the replay stops where the search has a choice, the student picks
// the next cell with the mouse or the keys, and the score follows the answers and the steps back.

#include "support/case_name.h"
#include "support/forms_fixture.h"

#include "app/maze_editor.h"
#include "app/search_prediction.h"
#include "dialogs/search_steps_window.h"
#include "platform/picture_view.h"
#include "search/recorded_search.h"
#include "search/search_questions.h"

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Shown and active, as a student sees it: the View items' keys work only in an active window, and
// the exercise must take its keys before them.
class PredictionInWindow : public ShownWindowTest {
protected:
    // The pocket (see FormsTest), its route kept as found.
    void buildPocketWithoutLoopElimination()
    {
        world().UseLoopElimination = false;
        buildPocket();
    }

    // An open 5 x 5 floor in the corner, the rest walls, with the distance ordering: from 0,0 to
    // 4,4 down and right tie at every other cell.
    void buildOpenFloor()
    {
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y)
                world().MazeGrid[x][y] = x >= 5 || y >= 5 ? 1 : 0;
        world().UseApriori = true;
        world().UseLoopElimination = false;
        window().RedrawMaze();
    }

    void startExerciseOnTheFloor()
    {
        item("MenuPredictSearch")->trigger();
        item("MenuVantrell")->trigger();
        pressCell(0, 0);
        pressCell(4, 4);
    }

    // What a screen reader is given of the maze picture while the exercise runs.
    QString spoken() { return window().Pictures().Screen.accessibleDescription(); }

    void startExercise()
    {
        item("MenuPredictSearch")->trigger();
        item("MenuVantrell")->trigger();
        pressCell(1, 1);
        pressCell(5, 1);
    }

    SearchPrediction& prediction() { return window().Prediction(); }
    bool replaying() { return window().Replay().has_value(); }
    std::int32_t position()
    {
        return window().Replay() ? window().Replay()->Position() : -1;
    }

    // The timer's ticks until a question waits or the replay is over.
    void runToQuestion()
    {
        for (int tick = 0; tick < 1000 && replaying() && !prediction().Waiting(); ++tick)
            window().Timer1Timer();
    }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&window(), key, modifiers);
    }

    bool panelSays(const QString& text) { return prediction().PanelLines().join(QLatin1Char('\n')).contains(text); }
};

TEST_F(PredictionInWindow, AnswersRightWrongAndByKeysThenStepsBackAndSkips)
{
    buildPocketWithoutLoopElimination();
    startExercise();
    EXPECT_TRUE(item("MenuShowSearch")->isChecked()) << "predicting implies showing the search";

    // The start has four open moves: the search waits, whatever the timer does.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{0, 1}));
    EXPECT_TRUE(panelSays(QStringLiteral("Your move: click the cell the search takes next.")));
    for (int tick = 0; tick < 20; ++tick)
        window().Timer1Timer();
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(item("MenuStep")->isEnabled());

    // A wall, and a far-off pathway, say so and count nothing.
    pressCell(3, 0);
    EXPECT_TRUE(panelSays(QStringLiteral("3,0 is a wall")));
    pressCell(9, 9);
    EXPECT_TRUE(panelSays(QStringLiteral("9,9 is not one of the outlined cells")));
    EXPECT_EQ(prediction().Asked(), 0);

    // Right: one point, and the step is taken at once.
    pressCell(0, 1);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 1);
    EXPECT_EQ(position(), 2);

    // A dead end's tip: the only way back is the cell it came from, a step that plays on its own
    // and counts nothing. Back at the start, up, right and down are open: a wrong pick.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(position(), 3) << "the step back out of 0,1 asked nothing";
    EXPECT_EQ(prediction().Asked(), 1);
    EXPECT_EQ(prediction().Question()->What, SearchQuestion::Kind::Enter);
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 0}));
    pressCell(2, 1);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 2);
    EXPECT_TRUE(prediction().ShowingRightCell());
    EXPECT_TRUE(panelSays(QStringLiteral("Not this one: the search takes 1,0.")));
    EXPECT_TRUE(panelSays(QStringLiteral("up is the next open move in the order left, up, right, down")))
        << "the caption names the rule";
    const std::int32_t atWrong = position();
    window().Timer1Timer();
    EXPECT_EQ(position(), atWrong) << "the replay waits for the student to go on";
    key(Qt::Key_Space);
    EXPECT_EQ(position(), atWrong + 1);
    EXPECT_FALSE(item("MenuPause")->isChecked()) << "Space went on, it did not pause";

    // Round the wall to 2,2, one open move at a time; there left and down are open: by the keys.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 2}));
    const std::int32_t atKeys = position();
    key(Qt::Key_Down);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{2, 3}));
    EXPECT_EQ(position(), atKeys) << "the arrow moved the outline, not the replay";
    key(Qt::Key_Left);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{1, 2}));
    key(Qt::Key_Return);
    EXPECT_EQ(prediction().Right(), 2);
    EXPECT_EQ(prediction().Asked(), 3);

    // A step back over that answer takes it back; the question is asked again.
    item("MenuPause")->trigger();
    item("MenuStepBack")->trigger();
    EXPECT_EQ(prediction().Asked(), 2);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_TRUE(prediction().Waiting());
    EXPECT_TRUE(panelSays(QStringLiteral("Right: 1 of 2")));

    // Skip to the end ends the exercise: its message, then the length message.
    messages.clear();
    item("MenuSkipToEnd")->trigger();
    EXPECT_FALSE(prediction().Waiting());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("Exercise over: 1 of 2 answered right.\n"
                                          "Method: Depth-first with backtracking\n"
                                          "Settings: distance ordering off, loop elimination off"));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("The path length to the destination = ")));

    EXPECT_TRUE(item("MenuCopyScore")->isVisible());
    ASSERT_TRUE(item("MenuCopyScore")->isEnabled());
    int asked = 0;
    window().Prediction().AskStudentName = [&asked](QWidget*) { ++asked; return std::optional<QString>(QStringLiteral("Ona\tK")); };
    item("MenuCopyScore")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              window().Editor().Description()
                  + QStringLiteral("\tDepth-first with backtracking\t"
                                   "distance ordering off, loop elimination off\t1\t2\tOna K\t\t1,1\t5,1"));
    item("MenuCopyScore")->trigger();
    EXPECT_EQ(asked, 1) << "the name is asked once per exercise";
}

// The first question on an open floor is a tie: the rule is said before it, a pick of the other,
// equally near cell is told the tie and its rule, no reason claims a nearest move, and a screen
// reader hears the question, the outlined cell, the verdict and the score.
TEST_F(PredictionInWindow, OnAnOpenFloorTheTieAndItsRuleAreToldAndNoFalseReason)
{
    buildOpenFloor();
    const QString ownDescription = spoken();
    startExerciseOnTheFloor();
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{0, 1}));
    EXPECT_EQ(prediction().Question()->Tied, (std::vector<RoutePoint>{{1, 0}}));
    const QString rule = QStringLiteral(
        "Ties: of moves equally near the destination, the search takes the first in the order down, right, up, left.");
    EXPECT_TRUE(panelSays(rule));
    EXPECT_TRUE(spoken().contains(QStringLiteral("Your move: click the cell the search takes next.")));
    EXPECT_TRUE(spoken().contains(QStringLiteral("Right: 0 of 0")));

    key(Qt::Key_Right);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{1, 0}));
    EXPECT_TRUE(spoken().contains(QStringLiteral("Outlined: 1,0."))) << spoken().toStdString();
    key(Qt::Key_Return);
    ASSERT_TRUE(prediction().ShowingRightCell());
    const QString verdict = QStringLiteral(
        "1,0 is as near as 0,1; the tie goes to 0,1: down comes before right in the order down, right, up, left.");
    EXPECT_TRUE(panelSays(verdict)) << prediction().PanelLines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(panelSays(QStringLiteral("Entered 0,1 from 0,0: down and right are equally near the destination; "
                                         "down comes first in the order down, right, up, left.")));
    EXPECT_FALSE(panelSays(QStringLiteral("nearest the destination."))) << "no false reason";
    EXPECT_FALSE(panelSays(QStringLiteral("Not this one")));
    EXPECT_TRUE(spoken().contains(verdict));
    EXPECT_TRUE(spoken().contains(QStringLiteral("Right: 0 of 1")));

    // Once said, the rule is not said again; a right answer is told to the reader.
    key(Qt::Key_Space);
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_FALSE(panelSays(rule));
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 1}));
    EXPECT_TRUE(prediction().Question()->Tied.empty()) << "right is strictly nearer than down here";
    pressCell(1, 1);
    EXPECT_TRUE(spoken().contains(QStringLiteral("Right: the search takes 1,1."))) << spoken().toStdString();
    EXPECT_TRUE(spoken().contains(QStringLiteral("Right: 1 of 2")));

    // The exercise over, the picture has its own description again.
    item("MenuPredictSearch")->trigger();
    EXPECT_EQ(spoken(), ownDescription);
}

// Turned on in the middle of a replay, the exercise says the rule with the first question it asks.
TEST_F(PredictionInWindow, TurnedOnMidwayItSaysTheRuleWithItsFirstQuestion)
{
    buildOpenFloor();
    item("MenuShowSearch")->setChecked(true);
    item("MenuVantrell")->trigger();
    pressCell(0, 0);
    pressCell(4, 4);
    for (int tick = 0; tick < 3; ++tick)
        window().Timer1Timer();
    ASSERT_EQ(position(), 3);
    item("MenuPredictSearch")->trigger();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(position(), 3);
    EXPECT_TRUE(panelSays(QStringLiteral("Ties: of moves equally near the destination")))
        << prediction().PanelLines().join(QLatin1Char('\n')).toStdString();
    pressCell(prediction().Question()->Answer.X, prediction().Question()->Answer.Y);
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_FALSE(panelSays(QStringLiteral("Ties:"))) << "said once";
}

// While a question waits, the steps window shows the step just taken but not the order of the
// head's moves; the answer shown, it shows them again.
TEST_F(PredictionInWindow, TheStepsWindowGivesNothingOfAWaitingQuestionAway)
{
    buildOpenFloor();
    item("MenuSearchSteps")->trigger();
    SearchStepsWindow* steps = window().Steps().Window();
    ASSERT_NE(steps, nullptr);
    startExerciseOnTheFloor();
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    ASSERT_EQ(position(), 1);
    EXPECT_EQ(steps->CaptionLabel->text(), QStringLiteral("Started at 0,0; the destination is 4,4."));
    const QString waiting = steps->StackView->toPlainText();
    EXPECT_EQ(waiting, QStringLiteral("0,0   the start, the head\n"
                                      "      \u2022 left: still to try\n"
                                      "      \u2022 up: still to try\n"
                                      "      \u2022 right: still to try\n"
                                      "      \u2022 down: still to try"));
    pressCell(1, 0); // wrong: the answer is shown, and with it the order
    ASSERT_TRUE(prediction().ShowingRightCell());
    EXPECT_TRUE(steps->StackView->toPlainText().contains(QStringLiteral("      1. down: still to try")))
        << steps->StackView->toPlainText().toStdString();
}

// Greedy and A*: the rule is said before the first question, the list shows its cells in the
// order of columns and rows, none as the next, and a pick of the tied cell is told the tie.
TEST_F(PredictionInWindow, AListSearchsTieIsToldAndItsListKeptBack)
{
    struct Case {
        QAction* method;
        QString rule;
        QString verdict;
        QString first; // the list's first line, shown after the answer
    };
    const std::vector<Case> cases{
        {item("MenuMethodGreedy"),
         QStringLiteral("Ties: of cells equally near the destination, the search takes the one that joined the "
                        "list first."),
         QStringLiteral("0,1 is as near as 1,0; the tie goes to 1,0, which joined the list first."),
         QStringLiteral("1,0: 5.0 to go   the next")},
        {item("MenuMethodAStar"),
         QStringLiteral("Ties: of cells with the same sum, the search takes the one that joined the list first."),
         QStringLiteral("0,1 has the same sum as 1,0; the tie goes to 1,0, which joined the list first."),
         QStringLiteral("1,0: 1 + 7 = 8   the next")},
    };
    buildOpenFloor();
    item("MenuSearchSteps")->trigger();
    SearchStepsWindow* steps = window().Steps().Window();
    ASSERT_NE(steps, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method->text().toStdString());
        c.method->trigger();
        if (!item("MenuPredictSearch")->isChecked())
            item("MenuPredictSearch")->trigger();
        item("MenuVantrell")->trigger();
        pressCell(0, 0);
        pressCell(4, 4);
        runToQuestion();
        ASSERT_TRUE(prediction().Waiting());
        EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 0}));
        EXPECT_TRUE(panelSays(c.rule)) << prediction().PanelLines().join(QLatin1Char('\n')).toStdString();
        const QString list = steps->StackView->toPlainText();
        EXPECT_FALSE(list.contains(QStringLiteral("the next"))) << list.toStdString();
        EXPECT_TRUE(list.startsWith(QStringLiteral("0,1: "))) << "in the order of the cells: " << list.toStdString();
        const QList<QGroupBox*> boxes = steps->findChildren<QGroupBox*>();
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const QGroupBox* box) {
            return box->title() == QStringLiteral("The list (by cell, until you answer)");
        }));

        pressCell(0, 1);
        ASSERT_TRUE(prediction().ShowingRightCell());
        EXPECT_TRUE(panelSays(c.verdict)) << prediction().PanelLines().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(steps->StackView->toPlainText().startsWith(c.first)) << steps->StackView->toPlainText().toStdString();
        item("MenuSkipToEnd")->trigger();
    }
}

TEST_F(PredictionInWindow, ABreadthFirstSearchAsksWhichCellLeavesTheQueue)
{
    buildPocketWithoutLoopElimination();
    item("MenuMethodBreadthFirst")->trigger();
    startExercise();

    // The start's four neighbours join the queue, left first: the queue's first cell leaves first.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->What, SearchQuestion::Kind::Take);
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{0, 1}));
    EXPECT_EQ(prediction().Question()->Candidates.size(), 4U);
    pressCell(2, 1);
    EXPECT_TRUE(prediction().ShowingRightCell());
    EXPECT_TRUE(panelSays(QStringLiteral("Took 0,1 off the queue: it has waited longest.")))
        << prediction().PanelLines().join(QLatin1Char('\n')).toStdString();
    pressCell(0, 1); // the right cell, clicked, goes on
    EXPECT_FALSE(prediction().ShowingRightCell());

    // Next the cell above the start, which joined the queue second.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 0}));
    pressCell(1, 0);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 2);
}

// The arrows and Enter of the keypad answer as the others do: a projector's remote sends them.
struct KeysCase {
    const char* name;
    Qt::KeyboardModifiers modifiers;
    Qt::Key enter;
};

void PrintTo(const KeysCase& c, std::ostream* os) { *os << c.name; }

class PredictionKeys : public PredictionInWindow, public testing::WithParamInterface<KeysCase> {};

TEST_P(PredictionKeys, TheArrowsOutlineAndEnterPicks)
{
    const KeysCase& c = GetParam();
    buildPocketWithoutLoopElimination();
    item("MenuMethodBreadthFirst")->trigger();
    startExercise();

    // The start's four neighbours wait; the one on the left leaves the queue first.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    key(Qt::Key_Down, c.modifiers);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{1, 2}));
    key(Qt::Key_Left, c.modifiers);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{0, 1}));
    key(c.enter, c.modifiers);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 1);

    // Next the cell above the start; picking the one on the right is wrong, and Enter goes on.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    ASSERT_EQ(prediction().Question()->Answer, (RoutePoint{1, 0}));
    key(Qt::Key_Right, c.modifiers);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{2, 1}));
    key(c.enter, c.modifiers);
    EXPECT_EQ(prediction().Asked(), 2);
    EXPECT_EQ(prediction().Right(), 1);
    ASSERT_TRUE(prediction().ShowingRightCell());
    const std::int32_t at = position();
    key(c.enter, c.modifiers);
    EXPECT_FALSE(prediction().ShowingRightCell());
    EXPECT_EQ(position(), at + 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, PredictionKeys,
                         testing::Values(KeysCase{"MainKeys", Qt::NoModifier, Qt::Key_Return},
                                         KeysCase{"Keypad", Qt::KeypadModifier, Qt::Key_Enter}),
                         CaseName());

// Ticked while a replay runs, the exercise asks from where the replay stands: the next question
// waits, and the score counts only what was asked.
TEST_F(PredictionInWindow, TickedDuringAReplayItAsksTheNextQuestion)
{
    buildPocketWithoutLoopElimination();
    item("MenuShowSearch")->setChecked(true);
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    for (int tick = 0; tick < 4; ++tick)
        window().Timer1Timer();
    const std::int32_t ticked = position();
    ASSERT_GT(ticked, 1) << "past the first question";

    item("MenuPredictSearch")->trigger();
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting()) << "no question until the next search";
    EXPECT_GE(position(), ticked);
    const SearchRecord record = RecordSearch(world(), {{1, 1}, {5, 1}, false, false});
    const std::vector<SearchQuestion> questions = DepthFirstQuestions(record, world());
    const SearchQuestion* asked = QuestionAt(questions, position());
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(*prediction().Question(), *asked);
    pressCell(asked->Answer.X, asked->Answer.Y);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 1);
}

TEST_F(PredictionInWindow, OffItChangesNothingAndTurnedOffMidwayLetsTheReplayGo)
{
    buildPocketWithoutLoopElimination();
    item("MenuShowSearch")->setChecked(true);
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    window().Timer1Timer();
    window().Timer1Timer();
    EXPECT_EQ(position(), 2) << "no question stops a replay without the exercise";
    EXPECT_FALSE(prediction().Waiting());
    EXPECT_FALSE(item("MenuCopyScore")->isVisible());

    startExercise();
    ASSERT_TRUE(item("MenuPredictSearch")->isChecked());
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    item("MenuPredictSearch")->trigger(); // off mid-question
    EXPECT_FALSE(prediction().Waiting());
    const std::int32_t at = position();
    window().Timer1Timer();
    EXPECT_EQ(position(), at + 1);

    // Unchecking Show the search turns the exercise off too.
    item("MenuPredictSearch")->trigger();
    item("MenuShowSearch")->trigger();
    EXPECT_FALSE(item("MenuPredictSearch")->isChecked());
}

} // namespace
