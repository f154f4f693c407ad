#pragma once

#include "maze/maze_world.h"
#include "scene/prediction_marks.h"
#include "search/exercise_answers.h"
#include "search/method_explanation.h"
#include "search/method_record.h"
#include "search/search_methods.h"
#include "search/search_questions.h"

#include <QImage>
#include <QObject>
#include <QPointer>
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

    // The keys of this window answer a question waiting: the arrows move the outline among the
    // candidates, Enter picks the outlined cell, and Space goes on after a wrong answer. Other
    // keys, and these when no question waits, keep their meaning (the replay's Space and arrows).
    void TakeKeysOf(QWidget* window);

    // Lines shown above the questions, such as a lesson's title and instructions; none at first.
    void SetHeading(const QStringList& lines);
    // A press on a cell of the maze during a replay. True when a question took it.
    bool Pick(RoutePoint cell);
    // After a wrong answer: take the right cell and go on (Space).
    void GoOn();

    // A question waits for its answer, and, after a wrong one, for the student to go on.
    bool Waiting() const { return question_ != nullptr; }
    bool ShowingRightCell() const { return rightShown_; }
    const SearchQuestion* Question() const { return question_; }
    std::optional<RoutePoint> Outlined() const { return outlined_; }
    // The lines beside the legend, as shown.
    const QStringList& PanelLines() const { return lines_; }

    // The score of the exercise under way, or of the last one.
    std::int32_t Right() const { return answers_.Right(); }
    std::int32_t Asked() const { return answers_.Asked(); }
    bool HasScore() const { return scored_; }
    // The student's name for the score, asked once per exercise (empty: none given), and the
    // title of the lesson the exercise is on (empty: none).
    void SetStudentName(const QString& name);
    bool StudentNameAsked() const { return nameAsked_; }
    void SetLessonTitle(const QString& title) { lessonTitle_ = title; }
    // One line of tab-separated text: the maze (its file or its seed), the method, the settings,
    // the right answers and the questions asked; then the student's name, the lesson's title and
    // the start and destination (x,y).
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
    bool AnswerPending() const { return question_ != nullptr && !rightShown_; }

signals:
    // The score, or whether there is one, changed.
    void scoreChanged();
    // AnswerPending() changed.
    void answerPendingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void positionChanged();
    void begin();
    void ended();
    void finished();
    void answer(bool right);
    void moveOutline(OutlineMove move);
    QString rightCellCaption() const;
    QString tieRule() const;
    QString tieVerdict() const;
    void tellReader(); // the exercise's lines, and the outlined cell, as the picture's description
    QString settingsText() const;
    void show(); // lays out the marks and the panel, and refreshes where they changed
    void paint(QPainter& painter, const QRect& dirty) const;

    const TMazeWorld& world_;
    SearchSession& session_;
    const MazeEditor& editor_;
    ReplayController& replay_;
    PictureView& screen_;
    QPointer<QWidget> window_;

    bool on_ = false;
    bool outlineCandidates_ = true;
    bool running_ = false; // an exercise is under way: a replay with its questions
    bool scored_ = false;  // an exercise has begun since the program started

    // The exercise under way, or the last one.
    std::vector<SearchQuestion> questions_;
    std::shared_ptr<const MethodRecord> record_;
    mutable std::shared_ptr<const MethodExplanation> explanation_; // made at the first wrong answer
    SearchMethod method_ = SearchMethod::DepthFirst;
    QString maze_;
    ExerciseAnswers answers_;

    // The question waiting, and what the student did about it.
    const SearchQuestion* question_ = nullptr;
    bool rightShown_ = false;
    std::optional<RoutePoint> outlined_;
    std::optional<RoutePoint> wrongCell_;
    QString notice_;

    // What is drawn over the maze, and where.
    PredictionMarks marks_;
    QStringList lines_;
    QStringList heading_;
    QString student_;
    bool nameAsked_ = false;
    QString lessonTitle_;
    RoutePoint start_{0, 0};
    RoutePoint goal_{0, 0};
    mutable QImage panel_; // the lines drawn, made again when shown after they changed
    QSize panelSize_;
    QRect panelArea_;
    QRect marksArea_;
    bool awaitingShown_ = false; // the picture shows the pointer of a pick awaited
    bool pendingShown_ = false;  // AnswerPending() as last told
    QString spoken_;             // what a screen reader was last given; empty outside an exercise
    QString verdict_;            // a right answer, told to a reader until the next pick or key
    std::optional<std::int32_t> ruleAt_; // the step of the exercise's first question, where the
                                         // rule for ties is said
    QString description_;        // the picture's own description, given back after the exercise
};
