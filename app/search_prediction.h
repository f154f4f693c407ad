#pragma once

#include "maze/maze_world.h"
#include "scene/prediction_marks.h"
#include "search/method_explanation.h"
#include "search/method_record.h"
#include "search/search_exercise.h"
#include "search/search_methods.h"
#include "search/search_questions.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class MazeEditor;
class PictureView;
class QWidget;
class ReplayController;
class SearchSession;

// View -> Predict the search: the replay as an exercise. It stops before each step where the
// search has a choice to make (see SearchQuestion), the student picks the cell the search takes
// next, with the mouse or with the arrow keys and Enter, and the exercise says whether that is
// right and why. The score stands beside the replay's legend while it runs, and in a message at
// its end; Edit -> Copy score copies it for a spreadsheet.
//
// The exercise itself is a SearchExercise; this binds it to the replay (it holds the replay while
// a question waits), to the session's record (the questions, and the caption of the right cell), to
// the picture (a PredictionOverlay over it, the pointer, what a screen reader is told) and to the
// clipboard. The keys come through the window's KeyRouter.
class SearchPrediction : public QObject {
    Q_OBJECT

public:
    SearchPrediction(const TMazeWorld& world, SearchSession& session, const MazeEditor& editor,
                     ReplayController& replay, PictureView& screen, QObject* parent = nullptr);

    // View -> Predict the search, off at first. Turned on during a replay it asks from there on.
    void SetOn(bool on);
    bool On() const { return on_; }
    // View -> Outline the candidates, on at first: off, only the keyboard's outline shows.
    void SetCandidatesOutlined(bool outlined);

    // The keys that answer a question waiting (see ExerciseKey): whether the key answers now, and
    // the key pressed.
    bool TakesKey(ExerciseKey key) const { return exercise_.TakesKey(key); }
    void PressKey(ExerciseKey key);

    // Lines shown above the questions, such as a lesson's title and instructions; none at first.
    void SetHeading(const QStringList& lines);
    // A press on a cell of the maze during a replay. True when a question took it.
    bool Pick(RoutePoint cell);
    // After a wrong answer: take the right cell and go on (Space).
    void GoOn();

    // A question waits for its answer, and, after a wrong one, for the student to go on.
    bool Waiting() const { return exercise_.Waiting(); }
    bool ShowingRightCell() const { return exercise_.ShowingRightCell(); }
    const SearchQuestion* Question() const { return exercise_.Question(); }
    std::optional<RoutePoint> Outlined() const { return exercise_.Outlined(); }
    // The lines beside the legend, as shown.
    const QStringList& PanelLines() const { return overlay_.Lines(); }

    // The score of the exercise under way, or of the last one.
    std::int32_t Right() const { return exercise_.Right(); }
    std::int32_t Asked() const { return exercise_.Asked(); }
    bool HasScore() const { return exercise_.HasScore(); }
    // The student's name for the score, asked once per exercise (empty: none given), and the
    // title of the lesson the exercise is on (empty: none).
    void SetStudentName(const QString& name);
    bool StudentNameAsked() const { return exercise_.StudentNameAsked(); }
    void SetLessonTitle(const QString& title);
    // One line of tab-separated text (SearchExercise::ScoreLine).
    QString ScoreLine() const;
    // Edit -> Copy score: the line onto the clipboard, the student's name asked first once per
    // exercise (a cancelled question copies nothing).
    void CopyScore();
    // Asks the student's name for the copied score (nothing when cancelled); a dialog, unless a
    // test answers.
    std::function<std::optional<QString>(QWidget* window)> AskStudentName;
    // The message shown at the end of an exercise.
    QString EndMessage() const;

    // A question waits and its answer is not shown yet: whatever would give it away stays hidden
    // (the steps window's order of moves and list).
    bool AnswerPending() const;

signals:
    // The score, or whether there is one, changed.
    void scoreChanged();
    // AnswerPending() changed.
    void answerPendingChanged();

private:
    void positionChanged();
    void begin();
    void ended();
    void finished();
    // Does what the exercise's response asks: the score told, the replay on, or shown afresh.
    void respond(const ExerciseResponse& response);
    QString rightCellCaption() const;
    void tellReader(); // the exercise's lines, and the outlined cell, as the picture's description
    void show();       // lays out the marks and the panel, and refreshes where they changed

    const TMazeWorld& world_;
    SearchSession& session_;
    const MazeEditor& editor_;
    ReplayController& replay_;
    PictureView& screen_;

    bool on_ = false;
    SearchExercise exercise_;

    // The record the exercise is on, for the caption of a right cell shown.
    std::shared_ptr<const MethodRecord> record_;
    mutable std::shared_ptr<const MethodExplanation> explanation_; // made at the first wrong answer

    // What is drawn over the maze, and where.
    PredictionOverlay overlay_;
    QStringList heading_;
    bool awaitingShown_ = false; // the picture shows the pointer of a pick awaited
    bool pendingShown_ = false;  // AnswerPending() as last told
    QString spoken_;             // what a screen reader was last given; empty outside an exercise
    QString description_;        // the picture's own description, given back after the exercise
};
