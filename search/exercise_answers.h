#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_questions.h"

#include <cstdint>
#include <map>
#include <optional>

// The student's answers in View -> Predict the search, and what a pick on the maze means for the
// question waiting. Plain logic, no Qt.

// What a pick of a cell says about a question.
enum class AnswerVerdict : std::uint8_t {
    Right,   // the cell the search takes next: one point
    Wrong,   // another pathway cell near the choices: counted, and the right cell is shown
    Wall,    // a wall, or a cell outside the maze: not counted
    TooFar,  // a pathway cell away from every choice: not counted
};

// A pick counts (right or wrong) when it is the answer, one of the candidates, or a pathway cell
// that touches one of them (sideways or across a corner); anything else is no answer to this
// question, and the student is told why instead.
AnswerVerdict JudgeAnswer(const SearchQuestion& question, RoutePoint picked, const TMazeWorld& world);

// The arrow keys: which way the outline moves among the candidates.
enum class OutlineMove : std::uint8_t { Left, Up, Right, Down };

// The candidate the outline moves to from `from` (the outlined cell, or the search's head before
// any is outlined): the nearest candidate that lies that way, a step across counting twice a step
// along, so that the key goes where the eye expects. None when no candidate lies that way.
std::optional<RoutePoint> MoveOutline(const SearchQuestion& question, RoutePoint from, OutlineMove move);

// The answers given so far, one for each question answered, by the position it was asked at. A
// step back over a question takes its answer back: it is asked again when the replay comes to it.
class ExerciseAnswers {
public:
    // The first answer to a question counts; a later pick of the right cell only goes on.
    void Answer(std::int32_t position, bool right) { answers_.try_emplace(position, right); }
    bool Answered(std::int32_t position) const { return answers_.count(position) != 0; }
    // The replay stands at `position` again: the answers to the questions from there on go.
    void TakeBackFrom(std::int32_t position) { answers_.erase(answers_.lower_bound(position), answers_.end()); }
    void Clear() { answers_.clear(); }

    std::int32_t Right() const;
    std::int32_t Asked() const { return static_cast<std::int32_t>(answers_.size()); }

private:
    std::map<std::int32_t, bool> answers_;
};
