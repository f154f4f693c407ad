#pragma once

#include "maze/maze_world.h"
#include "search/exercise_answers.h"
#include "search/route_points.h"
#include "search/search_methods.h"
#include "search/search_questions.h"
#include "search/search_record.h"
#include "wording/wording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// View -> Predict the search as plain logic, no Qt: where an exercise stands on the replay of a
// recorded search, the question waiting, what the student's picks and keys do about it, the score,
// and every text the exercise shows. Whoever shows it (the window's SearchPrediction) tells it
// where the replay stands, hands it the picks and keys, and holds the replay while a question
// waits.

// What an exercise is on, taken when it begins.
struct ExerciseSubject {
    std::vector<SearchQuestion> Questions;  // those of the record the replay shows
    SearchMethod Method = SearchMethod::DepthFirst;
    std::optional<SearchRecord::Setup> Setup; // a depth-first record's settings; none otherwise
    std::string Maze;                         // the maze as the editor names it
    std::optional<std::uint64_t> Seed;        // the seed of a generated maze: names it instead
    RoutePoint Start{0, 0};
    RoutePoint Goal{0, 0};
};

// The cells marked over the maze while a question waits.
struct ExerciseMarks {
    std::vector<RoutePoint> Candidates;  // the cells to choose from, outlined (empty when hidden)
    std::optional<RoutePoint> Outlined;  // where the arrow keys stand
    std::optional<RoutePoint> RightCell; // after a wrong answer: the cell the search takes
    std::optional<RoutePoint> WrongCell; // and the one picked
    friend bool operator==(const ExerciseMarks&, const ExerciseMarks&) = default;
};

// The keys an exercise answers with: the arrows move the outline among the candidates, Enter picks
// the outlined cell (or goes on after a wrong answer), Space goes on after a wrong answer.
enum class ExerciseKey : std::uint8_t { Left, Up, Right, Down, Enter, Space };

// What a pick, a key or going on did, for whoever shows the exercise.
struct ExerciseResponse {
    bool Taken = false;  // a question took it
    bool Scored = false; // the score changed
    bool GoesOn = false; // the question is done with: the replay takes its step now
    bool Shown = false;  // what the exercise shows changed
};

class SearchExercise {
public:
    SearchExercise() = default;
    // The question waiting points into the exercise's own questions.
    SearchExercise(const SearchExercise&) = delete;
    SearchExercise& operator=(const SearchExercise&) = delete;

    // A new exercise on the subject: no answers, no student's name yet, the rule for ties to be
    // said with its first question.
    void Begin(ExerciseSubject subject);
    // No exercise under way any more (at the replay's end, or turned off); its score stays.
    void Stop();
    // The replay ended or was cut short: no question waits.
    void DropQuestion();

    // An exercise is under way: a replay with its questions.
    bool Running() const { return running_; }
    // An exercise has begun since the program started: there is a score to copy.
    bool HasScore() const { return scored_; }
    const ExerciseSubject& Subject() const { return subject_; }

    // The replay stands at `position`, with the search's head at `head`: the answers of the steps
    // it undid go, and the question asked there waits unless it was answered. True when one waits
    // (the replay is to hold there).
    bool StandAt(std::int32_t position, std::optional<RoutePoint> head);

    // A press on a cell (JudgeAnswer): right, wrong, or not counted with the reason told; after a
    // wrong answer only the right cell goes on.
    ExerciseResponse Pick(RoutePoint cell, const TMazeWorld& world);
    // After a wrong answer: take the right cell and go on.
    ExerciseResponse GoOn();
    // Whether the key answers the question waiting now; Space only after a wrong answer.
    bool TakesKey(ExerciseKey key) const;
    ExerciseResponse Key(ExerciseKey key, const TMazeWorld& world);

    // View -> Outline the candidates: off, only the keyboard's outline shows.
    void SetCandidatesOutlined(bool outlined) { candidatesOutlined_ = outlined; }

    bool Waiting() const { return question_ != nullptr; }
    bool ShowingRightCell() const { return rightShown_; }
    const SearchQuestion* Question() const { return question_; }
    std::optional<RoutePoint> Outlined() const { return outlined_; }
    // A question waits and its answer is not shown yet: whatever would give it away stays hidden.
    bool AnswerPending() const { return question_ != nullptr && !rightShown_; }
    ExerciseMarks Marks() const;

    std::int32_t Right() const { return answers_.Right(); }
    std::int32_t Asked() const { return answers_.Asked(); }

    // The student's name for the score (empty: none given), asked once per exercise, and the title
    // of the lesson the exercise is on (empty: none).
    void SetStudentName(std::string name);
    bool StudentNameAsked() const { return nameAsked_; }
    void SetLessonTitle(std::string title) { lessonTitle_ = std::move(title); }

    // The lines beside the legend (a lesson's heading goes above them): the rule for ties with the
    // first question asked, the prompt or, after a wrong answer, the verdict, the step's own
    // caption as handed in, and how to go on; a notice; the score.
    std::vector<std::string> Lines(const Wording& wording, std::string_view rightCellCaption) const;
    // What a screen reader is given for the panel's text: the verdict of a right answer and the
    // outlined cell first. Empty for an empty panel.
    std::string Spoken(const Wording& wording, const std::string& panel) const;
    // One line of tab-separated text: the maze (its file or its seed), the method, the settings,
    // the right answers and the questions asked; then the student's name, the lesson's title and
    // the start and destination (x,y).
    std::string ScoreLine(const Wording& wording) const;
    // The message at the end of an exercise.
    std::string EndMessage(const Wording& wording) const;

private:
    // Why a pick or a key was not counted.
    enum class Notice : std::uint8_t { None, GoOnFromRightCell, Wall, NotOutlined, TooFar, OutlineFirst };

    ExerciseResponse answer(bool right);
    ExerciseResponse moveOutline(OutlineMove move);
    std::string settingsText(const Wording& wording) const;
    std::string tieRule(const Wording& wording) const;
    std::string tieVerdict(const Wording& wording) const;
    std::string noticeText(const Wording& wording) const;

    ExerciseSubject subject_;
    ExerciseAnswers answers_;
    bool running_ = false;
    bool scored_ = false;
    bool candidatesOutlined_ = true;

    // The question waiting, and what the student did about it.
    const SearchQuestion* question_ = nullptr;
    std::optional<RoutePoint> head_;
    bool rightShown_ = false;
    std::optional<RoutePoint> outlined_;
    std::optional<RoutePoint> wrongCell_;
    Notice notice_ = Notice::None;
    RoutePoint noticeCell_{0, 0};
    std::optional<RoutePoint> rightVerdict_; // a right answer, told to a reader until the next pick or key
    std::optional<std::int32_t> ruleAt_; // the step of the exercise's first question, where the rule
                                         // for ties is said

    std::string student_;
    bool nameAsked_ = false;
    std::string lessonTitle_;
};
