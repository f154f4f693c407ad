// View -> Predict the search: the replay stops where the search has a choice, the student picks
// the next cell with the mouse or the keys, and the score follows the answers and the steps back.

#include "support/forms_fixture.h"

#include "app/maze_editor.h"
#include "app/search_prediction.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace {

class PredictionInWindow : public FormsTest {
protected:
    // Shown and active, as a student sees it: the View items' keys work only in an active window,
    // and the exercise must take its keys before them.
    void SetUp() override
    {
        FormsTest::SetUp();
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    // The pocket (see FormsTest), its route kept as found.
    void buildPocketWithoutLoopElimination()
    {
        world().UseLoopElimination = false;
        buildPocket();
    }

    void startExercise()
    {
        window().MenuPredictSearch->trigger();
        window().MenuVantrell->trigger();
        pressCell(1, 1);
        pressCell(5, 1);
    }

    SearchPrediction& prediction() { return window().Prediction(); }
    bool replaying() { return window().Replay() || window().FrontierReplayShown(); }
    std::int32_t position()
    {
        if (window().FrontierReplayShown())
            return window().FrontierReplayShown()->Position();
        return window().Replay() ? window().Replay()->Position() : -1;
    }

    // The timer's ticks until a question waits or the replay is over.
    void runToQuestion()
    {
        for (int tick = 0; tick < 1000 && replaying() && !prediction().Waiting(); ++tick)
            window().Timer1Timer();
    }

    void key(Qt::Key key) { QTest::keyClick(&window(), key); }

    bool panelSays(const QString& text) { return prediction().PanelLines().join('\n').contains(text); }
};

TEST_F(PredictionInWindow, AnswersRightWrongAndByKeysThenStepsBackAndSkips)
{
    buildPocketWithoutLoopElimination();
    startExercise();
    EXPECT_TRUE(window().MenuShowSearch->isChecked()) << "predicting implies showing the search";

    // The start has four open moves: the search waits, whatever the timer does.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(position(), 1);
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{0, 1}));
    EXPECT_TRUE(panelSays(QStringLiteral("Your move: click the cell the search takes next.")));
    for (int tick = 0; tick < 20; ++tick)
        window().Timer1Timer();
    EXPECT_EQ(position(), 1);
    EXPECT_FALSE(window().MenuStep->isEnabled());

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

    // A dead end: the search backs out to 1,1. Picking the head itself is wrong.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->What, SearchQuestion::Kind::BackOut);
    pressCell(0, 1);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_EQ(prediction().Asked(), 2);
    EXPECT_TRUE(prediction().ShowingRightCell());
    EXPECT_TRUE(panelSays(QStringLiteral("Not this one: the search takes 1,1.")));
    EXPECT_TRUE(panelSays(QStringLiteral("0,1 is a dead end"))) << "the caption names the rule";
    const std::int32_t atDeadEnd = position();
    window().Timer1Timer();
    EXPECT_EQ(position(), atDeadEnd) << "the replay waits for the student to go on";
    key(Qt::Key_Space);
    EXPECT_EQ(position(), atDeadEnd + 1);
    EXPECT_FALSE(window().MenuPause->isChecked()) << "Space went on, it did not pause";

    // Back at the start, up, right and down are open: by the keys, Up then Enter.
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    EXPECT_EQ(prediction().Question()->Answer, (RoutePoint{1, 0}));
    key(Qt::Key_Right);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{2, 1}));
    EXPECT_EQ(position(), atDeadEnd + 1) << "the arrow moved the outline, not the replay";
    key(Qt::Key_Up);
    EXPECT_EQ(prediction().Outlined(), (RoutePoint{1, 0}));
    key(Qt::Key_Return);
    EXPECT_EQ(prediction().Right(), 2);
    EXPECT_EQ(prediction().Asked(), 3);

    // A step back over that answer takes it back; the question is asked again.
    window().MenuPause->trigger();
    window().MenuStepBack->trigger();
    EXPECT_EQ(prediction().Asked(), 2);
    EXPECT_EQ(prediction().Right(), 1);
    EXPECT_TRUE(prediction().Waiting());
    EXPECT_TRUE(panelSays(QStringLiteral("Right: 1 of 2")));

    // Skip to the end ends the exercise: its message, then the length message.
    messages.clear();
    window().MenuSkipToEnd->trigger();
    EXPECT_FALSE(prediction().Waiting());
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], QStringLiteral("Exercise over: 1 of 2 answered right.\n"
                                          "Method: Depth-first with backtracking\n"
                                          "Settings: distance ordering off, loop elimination off"));
    EXPECT_TRUE(messages[1].startsWith(QStringLiteral("The path length to the destination = ")));

    EXPECT_TRUE(window().MenuCopyScore->isVisible());
    ASSERT_TRUE(window().MenuCopyScore->isEnabled());
    int asked = 0;
    window().AskStudentName = [&asked](QWidget*) { ++asked; return std::optional<QString>(QStringLiteral("Ona\tK")); };
    window().MenuCopyScore->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              window().Editor().Description()
                  + QStringLiteral("\tDepth-first with backtracking\t"
                                   "distance ordering off, loop elimination off\t1\t2\tOna K\t\t1,1\t5,1"));
    window().MenuCopyScore->trigger();
    EXPECT_EQ(asked, 1) << "the name is asked once per exercise";
}

TEST_F(PredictionInWindow, ABreadthFirstSearchAsksWhichCellLeavesTheQueue)
{
    buildPocketWithoutLoopElimination();
    window().MenuMethodBreadthFirst->trigger();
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

TEST_F(PredictionInWindow, OffItChangesNothingAndTurnedOffMidwayLetsTheReplayGo)
{
    buildPocketWithoutLoopElimination();
    window().MenuShowSearch->setChecked(true);
    window().MenuVantrell->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    window().Timer1Timer();
    window().Timer1Timer();
    EXPECT_EQ(position(), 2) << "no question stops a replay without the exercise";
    EXPECT_FALSE(prediction().Waiting());
    EXPECT_FALSE(window().MenuCopyScore->isVisible());

    startExercise();
    ASSERT_TRUE(window().MenuPredictSearch->isChecked());
    runToQuestion();
    ASSERT_TRUE(prediction().Waiting());
    window().MenuPredictSearch->trigger(); // off mid-question
    EXPECT_FALSE(prediction().Waiting());
    const std::int32_t at = position();
    window().Timer1Timer();
    EXPECT_EQ(position(), at + 1);

    // Unchecking Show the search turns the exercise off too.
    window().MenuPredictSearch->trigger();
    window().MenuShowSearch->trigger();
    EXPECT_FALSE(window().MenuPredictSearch->isChecked());
}

} // namespace
