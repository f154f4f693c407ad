// The exercise's judging of a pick, the outline's moves among the choices, and the score as the
// replay steps forwards and back over the questions.

#include "search/exercise_answers.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Three open moves out of 2,2 (left, right, down); the search takes 3,2.
SearchQuestion crossroads()
{
    return {5, SearchQuestion::Kind::Enter, {3, 2}, {{1, 2}, {3, 2}, {2, 3}}};
}

TEST(ExerciseAnswers, JudgesEachPickByWhereItLies)
{
    // Pathways: a cross around 2,2, two cells off its corners and one far off at 8,8; everything
    // else is wall.
    const auto world = WalledWorld({{2, 2}, {1, 2}, {3, 2}, {2, 3}, {2, 1}, {1, 1}, {0, 1}, {8, 8}}, 10, 10);
    const SearchQuestion question = crossroads();
    struct Case {
        RoutePoint Picked;
        AnswerVerdict Expected;
    };
    const Case cases[] = {
        {{3, 2}, AnswerVerdict::Right},
        {{1, 2}, AnswerVerdict::Wrong},  // another candidate
        {{2, 2}, AnswerVerdict::Wrong},  // the head itself, beside every candidate
        {{1, 1}, AnswerVerdict::Wrong},  // beside a candidate
        {{0, 1}, AnswerVerdict::Wrong},  // across a corner from one, beside none
        {{0, 0}, AnswerVerdict::Wall},
        {{4, 2}, AnswerVerdict::Wall},   // beside the answer, but a wall
        {{-1, 2}, AnswerVerdict::Wall},  // off the maze
        {{10, 2}, AnswerVerdict::Wall},
        {{8, 8}, AnswerVerdict::TooFar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JudgeAnswer(question, c.Picked, *world), c.Expected) << c.Picked.X << ',' << c.Picked.Y;
}

TEST(ExerciseAnswers, TheOutlineMovesToTheNearestChoiceThatWay)
{
    const SearchQuestion question = crossroads();
    struct Case {
        RoutePoint From;
        OutlineMove Move;
        std::optional<RoutePoint> Expected;
    };
    const Case cases[] = {
        // From the head each key reaches the choice on that side, or nothing.
        {{2, 2}, OutlineMove::Left, RoutePoint{1, 2}},
        {{2, 2}, OutlineMove::Right, RoutePoint{3, 2}},
        {{2, 2}, OutlineMove::Down, RoutePoint{2, 3}},
        {{2, 2}, OutlineMove::Up, std::nullopt},
        // From a choice: straight across beats the nearer one off to the side.
        {{1, 2}, OutlineMove::Right, RoutePoint{3, 2}},
        {{3, 2}, OutlineMove::Left, RoutePoint{1, 2}},
        {{2, 3}, OutlineMove::Up, RoutePoint{1, 2}}, // both lie one up and one across: the first
        {{1, 2}, OutlineMove::Down, RoutePoint{2, 3}},
        {{2, 3}, OutlineMove::Down, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveOutline(question, c.From, c.Move), c.Expected) << c.From.X << ',' << c.From.Y;
}

// A list search's waiting cells lie all over the maze, not only beside the head: each key goes to
// the cell that lies most nearly that way, not to a nearer one off to the side.
TEST(ExerciseAnswers, AmongScatteredChoicesTheOutlineGoesStraightThatWay)
{
    const SearchQuestion queue{9, SearchQuestion::Kind::Take, {9, 5}, {{9, 5}, {6, 7}, {5, 1}, {1, 4}, {4, 8}}};
    struct Case {
        RoutePoint From;
        OutlineMove Move;
        std::optional<RoutePoint> Expected;
    };
    const Case cases[] = {
        {{5, 5}, OutlineMove::Right, RoutePoint{9, 5}}, // 4 along beats 1 along and 2 across
        {{5, 5}, OutlineMove::Up, RoutePoint{5, 1}},
        {{5, 5}, OutlineMove::Left, RoutePoint{1, 4}},
        {{5, 5}, OutlineMove::Down, RoutePoint{6, 7}},  // 2 along, 1 across: nearer than 4,8
        {{6, 7}, OutlineMove::Down, RoutePoint{4, 8}},
        {{6, 7}, OutlineMove::Left, RoutePoint{4, 8}},  // 2 along and 1 across beats 5 along and 3 across
        {{9, 5}, OutlineMove::Right, std::nullopt},     // nothing beyond the rightmost
        {{9, 5}, OutlineMove::Up, RoutePoint{5, 1}},    // far off to the side, but less so than 1,4
        {{4, 8}, OutlineMove::Down, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveOutline(queue, c.From, c.Move), c.Expected) << c.From.X << ',' << c.From.Y;
}

TEST(ExerciseAnswers, AStepBackTakesBackTheAnswersItUndoes)
{
    ExerciseAnswers answers;
    answers.Answer(3, true);
    answers.Answer(7, false);
    answers.Answer(7, true); // the right cell picked after the wrong one: still wrong
    answers.Answer(12, true);
    EXPECT_EQ(answers.Right(), 2);
    EXPECT_EQ(answers.Asked(), 3);

    answers.TakeBackFrom(8); // back to position 8: the question at 12 is asked again
    EXPECT_EQ(answers.Right(), 1);
    EXPECT_EQ(answers.Asked(), 2);
    EXPECT_TRUE(answers.Answered(7));
    EXPECT_FALSE(answers.Answered(12));

    answers.TakeBackFrom(7); // standing on the question at 7 again: its answer goes too
    EXPECT_EQ(answers.Asked(), 1);
    answers.Answer(7, true);
    EXPECT_EQ(answers.Right(), 2);
}

} // namespace
