// The exercise of Predict the search without a window: where it holds the replay, what a pick and
// a key do, the score over steps back, and every line it shows, says and copies.

#include "search/recorded_search.h"
#include "search/search_exercise.h"
#include "search/search_explanation.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace search_exercise_test {
namespace {

// Three open moves out of 2,2 (left, right, down), asked at step 5; the search takes 3,2, and 2,3
// is as near as it.
SearchQuestion crossroads()
{
    return {5, SearchQuestion::Kind::Enter, {3, 2}, {{1, 2}, {3, 2}, {2, 3}}, {{2, 3}}};
}

// A second question later on, with two cells to choose from and no tie.
SearchQuestion corner()
{
    return {9, SearchQuestion::Kind::Enter, {2, 5}, {{2, 5}, {3, 4}}, {}};
}

// The cross around 2,2 and the cells near the second question are pathways, and 8,8 far off.
std::unique_ptr<TMazeWorld> crossWorld()
{
    return WalledWorld({{2, 2}, {1, 2}, {3, 2}, {2, 3}, {2, 1}, {2, 4}, {2, 5}, {3, 4}, {8, 8}}, 10, 10);
}

ExerciseSubject subjectWith(SearchMethod method, bool distanceOrdering = true)
{
    ExerciseSubject subject;
    subject.Questions = {crossroads(), corner()};
    subject.Method = method;
    if (method == SearchMethod::DepthFirst)
        subject.Setup = SearchRecord::Setup{{2, 0}, {2, 9}, distanceOrdering, false};
    subject.Maze = "pocket.txt";
    subject.Start = {2, 0};
    subject.Goal = {2, 9};
    return subject;
}

bool has(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

class Exercise : public testing::Test {
protected:
    void SetUp() override { exercise.Begin(subjectWith(SearchMethod::DepthFirst)); }

    // Where the replay stands after the steps it took, the head on 2,2 at the first question.
    bool standAt(std::int32_t position) { return exercise.StandAt(position, RoutePoint{2, 2}); }
    std::vector<std::string> lines(std::string_view caption = "the step's caption") const
    {
        return exercise.Lines(EnglishWording(), caption);
    }

    std::unique_ptr<TMazeWorld> world = crossWorld();
    SearchExercise exercise;
};

TEST_F(Exercise, HoldsOnlyWhereAQuestionIsAskedAndNotAfterItsAnswer)
{
    for (const std::int32_t position : {0, 1, 4, 6, 8, 10})
        EXPECT_FALSE(standAt(position)) << position;
    EXPECT_FALSE(exercise.Waiting());
    EXPECT_TRUE(standAt(5));
    EXPECT_TRUE(exercise.Waiting());
    EXPECT_TRUE(exercise.AnswerPending());
    EXPECT_EQ(exercise.Question()->Answer, (RoutePoint{3, 2}));
    const ExerciseResponse right = exercise.Pick({3, 2}, *world);
    EXPECT_TRUE(right.Taken && right.Scored && right.GoesOn);
    EXPECT_FALSE(exercise.Waiting()) << "the question answered, the replay takes its step";
    EXPECT_FALSE(standAt(6));
}

TEST_F(Exercise, PicksAreCountedOnceAndTheRightCellAloneGoesOnAfterAWrongOne)
{
    ASSERT_TRUE(standAt(5));
    struct Case {
        RoutePoint Picked;
        bool Scored;
        bool GoesOn;
        const char* Says; // a line of the panel after it
    };
    const Case cases[] = {
        {{0, 0}, false, false, "0,0 is a wall: the search only takes pathway cells. Not counted; try again."},
        {{8, 8}, false, false, "8,8 is not one of the outlined cells, nor beside one. Not counted; try again."},
        {{1, 2}, true, false, "Not this one: the search takes 3,2."},
        {{1, 2}, false, false, "Click the cell framed in green, or press Space, to go on."},
        {{2, 3}, false, false, "Click the cell framed in green, or press Space, to go on."},
        {{3, 2}, false, true, "Right: 0 of 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.Picked.X) + ',' + std::to_string(c.Picked.Y));
        const ExerciseResponse response = exercise.Pick(c.Picked, *world);
        EXPECT_TRUE(response.Taken);
        EXPECT_EQ(response.Scored, c.Scored);
        EXPECT_EQ(response.GoesOn, c.GoesOn);
        EXPECT_EQ(response.Shown, !c.GoesOn);
        EXPECT_TRUE(c.GoesOn || has(lines(), c.Says)) << joined(lines());
    }
    EXPECT_EQ(exercise.Right(), 0);
    EXPECT_EQ(exercise.Asked(), 1);
    EXPECT_FALSE(exercise.Pick({3, 2}, *world).Taken) << "no question waits any more";
}

TEST_F(Exercise, AFarPickIsToldByWhetherTheCandidatesAreOutlined)
{
    exercise.SetCandidatesOutlined(false);
    ASSERT_TRUE(standAt(5));
    exercise.Pick({8, 8}, *world);
    EXPECT_TRUE(has(lines(), "8,8 is too far from the cells the search can take now. Not counted; try again."));
    // The notice says what was true when the pick was made.
    exercise.SetCandidatesOutlined(true);
    EXPECT_TRUE(has(lines(), "8,8 is too far from the cells"));
    EXPECT_EQ(exercise.Asked(), 0);
}

TEST_F(Exercise, TheMarksFollowTheQuestionAndTheAnswer)
{
    EXPECT_EQ(exercise.Marks(), ExerciseMarks{}) << "no question, no marks";
    ASSERT_TRUE(standAt(5));
    EXPECT_EQ(exercise.Marks().Candidates, crossroads().Candidates);
    EXPECT_FALSE(exercise.Marks().Outlined);
    exercise.Key(ExerciseKey::Down, *world);
    EXPECT_EQ(exercise.Marks().Outlined, (RoutePoint{2, 3}));
    exercise.SetCandidatesOutlined(false);
    EXPECT_TRUE(exercise.Marks().Candidates.empty()) << "only the keyboard's outline";
    EXPECT_EQ(exercise.Marks().Outlined, (RoutePoint{2, 3}));

    exercise.Pick({1, 2}, *world);
    const ExerciseMarks wrong{{}, std::nullopt, RoutePoint{3, 2}, RoutePoint{1, 2}};
    EXPECT_EQ(exercise.Marks(), wrong) << "the right cell and the wrong pick, nothing else";
    exercise.DropQuestion();
    EXPECT_EQ(exercise.Marks(), ExerciseMarks{});
    EXPECT_FALSE(exercise.ShowingRightCell());
}

// Which keys answer, in each state of a question.
TEST_F(Exercise, TheKeysItTakesDependOnTheQuestionWaiting)
{
    const ExerciseKey all[] = {ExerciseKey::Left, ExerciseKey::Up, ExerciseKey::Right,
                               ExerciseKey::Down, ExerciseKey::Enter, ExerciseKey::Space};
    const auto taken = [&] {
        std::string keys;
        for (const ExerciseKey key : all)
            keys += exercise.TakesKey(key) ? '1' : '0';
        return keys;
    };
    EXPECT_EQ(taken(), "000000") << "no question";
    ASSERT_TRUE(standAt(5));
    EXPECT_EQ(taken(), "111110") << "Space stays the replay's Pause";
    exercise.Pick({1, 2}, *world);
    EXPECT_EQ(taken(), "111111") << "after a wrong answer Space goes on";
    exercise.Key(ExerciseKey::Space, *world);
    EXPECT_EQ(taken(), "000000");
    EXPECT_FALSE(exercise.Key(ExerciseKey::Left, *world).Taken);
}

TEST_F(Exercise, TheArrowsOutlineFromTheHeadAndEnterPicksTheOutlinedCell)
{
    ASSERT_TRUE(standAt(5));
    const ExerciseResponse early = exercise.Key(ExerciseKey::Enter, *world);
    EXPECT_TRUE(early.Taken && early.Shown && !early.Scored);
    EXPECT_TRUE(has(lines(), "Outline a cell with the arrow keys first, then press Enter."));

    // Up from the head reaches no candidate: the first one is outlined, so that every key acts.
    EXPECT_TRUE(exercise.Key(ExerciseKey::Up, *world).Shown);
    EXPECT_EQ(exercise.Outlined(), (RoutePoint{1, 2}));
    // From an outlined cell a key that reaches nothing changes nothing.
    const ExerciseResponse nowhere = exercise.Key(ExerciseKey::Left, *world);
    EXPECT_TRUE(nowhere.Taken);
    EXPECT_FALSE(nowhere.Shown);
    EXPECT_EQ(exercise.Outlined(), (RoutePoint{1, 2}));
    exercise.Key(ExerciseKey::Right, *world);
    EXPECT_EQ(exercise.Outlined(), (RoutePoint{3, 2}));
    EXPECT_FALSE(has(lines(), "Outline a cell")) << "the notice goes when the outline moves";
    const ExerciseResponse picked = exercise.Key(ExerciseKey::Enter, *world);
    EXPECT_TRUE(picked.Scored && picked.GoesOn);
    EXPECT_EQ(exercise.Right(), 1);
}

TEST_F(Exercise, AfterAWrongAnswerTheArrowsRestAndEnterOrSpaceGoesOn)
{
    for (const ExerciseKey goOn : {ExerciseKey::Enter, ExerciseKey::Space}) {
        exercise.Begin(subjectWith(SearchMethod::DepthFirst));
        ASSERT_TRUE(standAt(5));
        exercise.Key(ExerciseKey::Left, *world);
        exercise.Key(ExerciseKey::Enter, *world); // 1,2: wrong
        ASSERT_TRUE(exercise.ShowingRightCell());
        EXPECT_FALSE(exercise.Outlined()) << "the outline goes when the right cell shows";
        const ExerciseResponse arrow = exercise.Key(ExerciseKey::Right, *world);
        EXPECT_TRUE(arrow.Taken);
        EXPECT_FALSE(arrow.Shown);
        EXPECT_FALSE(exercise.Outlined());
        const ExerciseResponse response = exercise.Key(goOn, *world);
        EXPECT_TRUE(response.GoesOn);
        EXPECT_FALSE(response.Scored);
        EXPECT_EQ(exercise.Right(), 0);
        EXPECT_EQ(exercise.Asked(), 1);
    }
}

TEST_F(Exercise, GoingOnNeedsAnAnswer)
{
    EXPECT_FALSE(exercise.GoOn().Taken) << "no question";
    ASSERT_TRUE(standAt(5));
    EXPECT_FALSE(exercise.GoOn().GoesOn) << "not answered yet";
    EXPECT_TRUE(exercise.Waiting());
}

TEST_F(Exercise, AStepBackTakesTheAnswersBackAndAsksAgain)
{
    ASSERT_TRUE(standAt(5));
    exercise.Pick({3, 2}, *world);
    ASSERT_TRUE(exercise.StandAt(9, RoutePoint{2, 4}));
    exercise.Pick({3, 4}, *world);
    exercise.GoOn();
    EXPECT_EQ(exercise.Right(), 1);
    EXPECT_EQ(exercise.Asked(), 2);

    EXPECT_TRUE(exercise.StandAt(9, RoutePoint{2, 4})) << "asked again";
    EXPECT_EQ(exercise.Right(), 1);
    EXPECT_EQ(exercise.Asked(), 1);
    EXPECT_FALSE(exercise.ShowingRightCell());
    EXPECT_FALSE(standAt(7));
    EXPECT_TRUE(standAt(5));
    EXPECT_EQ(exercise.Asked(), 0);
    EXPECT_TRUE(has(lines(), "Right: 0 of 0"));
}

// The rule for ties is said with the first question the exercise asks, and only for a method
// whose picks can tie.
TEST(ExerciseRule, IsSaidOnceWithTheFirstQuestionAsked)
{
    struct Case {
        SearchMethod Method;
        bool DistanceOrdering;
        const char* Rule; // empty: none
    };
    const Case cases[] = {
        {SearchMethod::DepthFirst, true,
         "Ties: of moves equally near the destination, the search takes the first in the order down, right, up, left."},
        {SearchMethod::DepthFirst, false, ""},
        {SearchMethod::BreadthFirst, false, ""},
        {SearchMethod::GreedyBestFirst, false,
         "Ties: of cells equally near the destination, the search takes the one that joined the list first."},
        {SearchMethod::AStar, false,
         "Ties: of cells with the same sum, the search takes the one that joined the list first."},
        {SearchMethod::UniformCost, false,
         "Ties: of cells with the same cost from the start, the search takes the one that joined the list first."},
    };
    const auto world = crossWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodName(c.Method)) + (c.DistanceOrdering ? " ordered" : ""));
        for (const std::int32_t first : {5, 9}) { // from the start, and turned on midway
            SCOPED_TRACE(first);
            SearchExercise exercise;
            exercise.Begin(subjectWith(c.Method, c.DistanceOrdering));
            ASSERT_TRUE(exercise.StandAt(first, RoutePoint{2, 2}));
            const std::vector<std::string> lines = exercise.Lines(EnglishWording(), {});
            ASSERT_GE(lines.size(), 2U);
            if (*c.Rule != '\0') {
                EXPECT_EQ(lines[0], c.Rule);
                EXPECT_EQ(lines[1], "Your move: click the cell the search takes next.");
            } else {
                EXPECT_EQ(lines[0], "Your move: click the cell the search takes next.");
            }
            exercise.Pick(exercise.Question()->Answer, *world);
            if (first == 5) {
                ASSERT_TRUE(exercise.StandAt(9, RoutePoint{2, 4}));
                EXPECT_FALSE(has(exercise.Lines(EnglishWording(), {}), "Ties:")) << "said once";
            }
            // Back at the first question asked, it is said again; a new exercise says it afresh.
            ASSERT_TRUE(exercise.StandAt(first, RoutePoint{2, 2}));
            EXPECT_EQ(has(exercise.Lines(EnglishWording(), {}), "Ties:"), *c.Rule != '\0');
        }
    }
}

// A wrong pick of a cell tied with the answer is told the tie and the rule that broke it; any
// other wrong pick is told the right cell. The step's caption and how to go on follow.
TEST(ExerciseVerdict, NamesTheTieAndItsRule)
{
    struct Case {
        SearchMethod Method;
        RoutePoint Picked;
        const char* Verdict;
    };
    const Case cases[] = {
        {SearchMethod::DepthFirst, {2, 3},
         "2,3 is as near as 3,2; the tie goes to 3,2: right comes before down in the order down, right, up, left."},
        {SearchMethod::DepthFirst, {1, 2}, "Not this one: the search takes 3,2."},
        {SearchMethod::GreedyBestFirst, {2, 3}, "2,3 is as near as 3,2; the tie goes to 3,2, which joined the list first."},
        {SearchMethod::AStar, {2, 3}, "2,3 has the same sum as 3,2; the tie goes to 3,2, which joined the list first."},
        {SearchMethod::AStar, {1, 2}, "Not this one: the search takes 3,2."},
        {SearchMethod::UniformCost, {2, 3}, "2,3 has the same cost as 3,2; the tie goes to 3,2, which joined the list first."},
        {SearchMethod::BreadthFirst, {2, 3}, "Not this one: the search takes 3,2."},
    };
    const auto world = crossWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(MethodName(c.Method)) + ' ' + c.Verdict);
        SearchExercise exercise;
        exercise.Begin(subjectWith(c.Method));
        ASSERT_TRUE(exercise.StandAt(5, RoutePoint{2, 2}));
        exercise.Pick(c.Picked, *world);
        const std::vector<std::string> expected{c.Verdict, "Entered 3,2 from 2,2.", "Click it or press Space to go on.",
                                                "Right: 0 of 1"};
        EXPECT_EQ(exercise.Lines(EnglishWording(), "Entered 3,2 from 2,2."), expected);
    }
}

// The same from a real record: on an open floor with the distance ordering, down and right tie at
// the start, and the order down, right, up, left gives the search 0,1.
TEST(ExerciseVerdict, OnAnOpenFloorTheDepthFirstTieIsTheOrders)
{
    std::vector<Cell> open;
    for (std::int32_t x = 0; x < 5; ++x)
        for (std::int32_t y = 0; y < 5; ++y)
            open.emplace_back(x, y);
    const auto world = WalledWorld(open, 10, 10);
    const SearchRecord::Setup setup{{0, 0}, {4, 4}, true, false};
    const SearchRecord record = RecordSearch(*world, setup);
    ExerciseSubject subject;
    subject.Questions = DepthFirstQuestions(record, *world);
    subject.Setup = setup;
    ASSERT_FALSE(subject.Questions.empty());
    const std::int32_t first = subject.Questions.front().Step;
    SearchExercise exercise;
    exercise.Begin(std::move(subject));
    ASSERT_TRUE(exercise.StandAt(first, RoutePoint{0, 0}));
    ASSERT_EQ(exercise.Question()->Answer, (RoutePoint{0, 1}));
    exercise.Pick({1, 0}, *world);
    EXPECT_EQ(exercise.Lines(EnglishWording(), {}).front(),
              "1,0 is as near as 0,1; the tie goes to 0,1: down comes before right in the order down, right, up, left.");
}

TEST_F(Exercise, AReaderHearsTheVerdictOfARightAnswerUntilTheNextPickOrKey)
{
    EXPECT_EQ(exercise.Spoken(EnglishWording(), ""), "") << "no panel, nothing to say";
    ASSERT_TRUE(standAt(5));
    EXPECT_EQ(exercise.Spoken(EnglishWording(), "Panel."), "Panel.");
    exercise.Key(ExerciseKey::Right, *world);
    EXPECT_EQ(exercise.Spoken(EnglishWording(), "Panel."), "Outlined: 3,2. Panel.");
    exercise.Key(ExerciseKey::Enter, *world);
    ASSERT_TRUE(exercise.StandAt(9, RoutePoint{2, 4}));
    EXPECT_EQ(exercise.Spoken(EnglishWording(), "Panel."), "Right: the search takes 3,2. Panel.")
        << "told on at the next question";
    exercise.Key(ExerciseKey::Down, *world);
    EXPECT_EQ(exercise.Spoken(EnglishWording(), "Panel."), "Outlined: 2,5. Panel.");
    exercise.Pick({3, 4}, *world); // wrong: no outline, no verdict
    EXPECT_EQ(exercise.Spoken(EnglishWording(), "Panel."), "Panel.");
}

TEST(ExerciseScore, TheLineAndTheEndMessageNameTheMazeTheMethodAndTheSettings)
{
    struct Case {
        const char* Name;
        SearchMethod Method;
        std::optional<std::uint64_t> Seed;
        const char* Line;
        const char* End;
    };
    const Case cases[] = {
        {"a file, depth-first", SearchMethod::DepthFirst, std::nullopt,
         "pocket.txt\tDepth-first with backtracking\tdistance ordering on, loop elimination off\t1\t2\tOna K\tClass 3 "
         "set\t2,0\t2,9",
         "Exercise over: 1 of 2 answered right.\nMethod: Depth-first with backtracking\n"
         "Settings: distance ordering on, loop elimination off"},
        {"a seed, A*", SearchMethod::AStar, 4711,
         "seed 4711\tA*\tnone\t1\t2\tOna K\tClass 3 set\t2,0\t2,9",
         "Exercise over: 1 of 2 answered right.\nMethod: A*\nSettings: none\nMaze generated from seed 4711"},
    };
    const auto world = crossWorld();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SearchExercise exercise;
        ExerciseSubject subject = subjectWith(c.Method);
        subject.Seed = c.Seed;
        exercise.Begin(std::move(subject));
        EXPECT_TRUE(exercise.HasScore());
        ASSERT_TRUE(exercise.StandAt(5, RoutePoint{2, 2}));
        exercise.Pick({3, 2}, *world);
        ASSERT_TRUE(exercise.StandAt(9, RoutePoint{2, 4}));
        exercise.Pick({3, 4}, *world);
        // A tab or a line break typed in the name or the title would split the line.
        exercise.SetStudentName("Ona\tK");
        exercise.SetLessonTitle("Class 3\nset");
        EXPECT_TRUE(exercise.StudentNameAsked());
        EXPECT_EQ(exercise.ScoreLine(EnglishWording()), c.Line);
        EXPECT_EQ(exercise.EndMessage(EnglishWording()), c.End);
    }
}

TEST(ExerciseScore, EachExerciseAsksItsOwnStudentsName)
{
    SearchExercise exercise;
    EXPECT_FALSE(exercise.HasScore());
    exercise.Begin(subjectWith(SearchMethod::BreadthFirst));
    exercise.SetStudentName("Ona");
    exercise.SetLessonTitle("Mazes");
    exercise.Stop();
    EXPECT_FALSE(exercise.Running());
    EXPECT_TRUE(exercise.HasScore()) << "the score stays after the exercise";
    EXPECT_TRUE(exercise.StudentNameAsked());
    exercise.Begin(subjectWith(SearchMethod::BreadthFirst));
    EXPECT_TRUE(exercise.Running());
    EXPECT_FALSE(exercise.StudentNameAsked());
    EXPECT_EQ(exercise.ScoreLine(EnglishWording()), "pocket.txt\tBreadth-first\tnone\t0\t0\t\tMazes\t2,0\t2,9")
        << "the name goes, the lesson stays";
}

// The texts go through the wording handed in, in the exercise's own context for the translators.
TEST(ExerciseWording, EveryTextGoesThroughTheWording)
{
    class Marked final : public Wording {
    public:
        std::string Text(const char* context, const char* english) const override
        {
            return '[' + std::string(context) + ']' + english;
        }
    };
    const Marked marked;
    const auto world = crossWorld();
    SearchExercise exercise;
    exercise.Begin(subjectWith(SearchMethod::GreedyBestFirst));
    ASSERT_TRUE(exercise.StandAt(5, RoutePoint{2, 2}));
    for (const std::string& line : exercise.Lines(marked, {}))
        EXPECT_EQ(line.rfind("[SearchPrediction]", 0), 0U) << line;
    exercise.Pick({0, 0}, *world);
    EXPECT_TRUE(has(exercise.Lines(marked, {}), "[SearchPrediction][SearchExplanation]0,0 is a wall"))
        << joined(exercise.Lines(marked, {}));
    EXPECT_TRUE(exercise.EndMessage(marked).find("[SearchMethod]Greedy best-first") != std::string::npos)
        << exercise.EndMessage(marked);
}

} // namespace
} // namespace search_exercise_test
