/*
 * Judges a picked cell against the waiting question, moves the keyboard outline among that
 * question's candidates, and counts the right answers. Judging and moving keep no state between
 * calls; only the answers map does.
 */
#include "search/exercise_answers.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

AnswerVerdict JudgeAnswer(const SearchQuestion& question, RoutePoint picked, const TMazeWorld& world)
{
    if (picked == question.Answer)
        return AnswerVerdict::Right;
    // The bounds test must come first, because the pick itself indexes MazeGrid.
    if (!IsInsideGrid(world, picked.X, picked.Y) || world.MazeGrid[picked.X][picked.Y] != 0)
        return AnswerVerdict::Wall;
    // With no candidates this is false, so an open cell other than the answer gives TooFar.
    const bool near = std::any_of(question.Candidates.begin(), question.Candidates.end(), [&](RoutePoint c) {
        return std::abs(c.X - picked.X) <= 1 && std::abs(c.Y - picked.Y) <= 1;
    });
    return near ? AnswerVerdict::Wrong : AnswerVerdict::TooFar;
}

std::optional<RoutePoint> MoveOutline(const SearchQuestion& question, RoutePoint from, OutlineMove move)
{
    std::optional<RoutePoint> best;
    std::int64_t bestCost = std::numeric_limits<std::int64_t>::max();
    for (const RoutePoint c : question.Candidates) {
        const std::int64_t dx = std::int64_t{c.X} - from.X;
        const std::int64_t dy = std::int64_t{c.Y} - from.Y;
        std::int64_t along = 0;
        std::int64_t across = 0;
        switch (move) {
        case OutlineMove::Left: along = -dx; across = dy; break;
        case OutlineMove::Right: along = dx; across = dy; break;
        case OutlineMove::Up: along = -dy; across = dx; break;
        case OutlineMove::Down: along = dy; across = dx; break;
        }
        if (along <= 0)
            continue;
        // From 5,5 moving right, 8,5 costs 3 and 6,7 costs 1 + 2 * 2 = 5, so the farther cell
        // straight ahead wins.
        const std::int64_t cost = along + 2 * std::abs(across);
        // Strictly less, so of equal costs the candidate listed first stays.
        if (cost < bestCost) {
            bestCost = cost;
            best = c;
        }
    }
    return best;
}

std::int32_t ExerciseAnswers::Right() const
{
    return static_cast<std::int32_t>(
        std::count_if(answers_.begin(), answers_.end(), [](const auto& answer) { return answer.second; }));
}
