#pragma once

#include "search/search_exercise.h"

#include <QObject>

#include <optional>

class KeyboardCursor;
class QKeyEvent;
class QWidget;
class ReplayController;
class SearchPrediction;

// Who takes a key pressed in the main window, written in one place. In this order:
//  1. A question of View -> Predict the search waiting takes the arrows and Enter (those of the
//     keypad too, and with no other modifier), and Space after a wrong answer, before the replay's
//     shortcuts see them (ExerciseKey).
//  2. The keyboard cursor takes the keys pressed on the maze picture while no replay runs.
//  3. Every other key keeps its meaning: during a replay Space, Right, Left and End are the View
//     items' (Pause, Step, Step back, Skip to the end).
// An application event filter, so that a key reaches it before any shortcut of the window.
class KeyRouter : public QObject {
    Q_OBJECT

public:
    // Lives as long as the window, as its child.
    KeyRouter(QWidget& window, SearchPrediction& exercise, KeyboardCursor& cursor, const ReplayController& replay);

    // The exercise's key for a key event; none for a key it never takes.
    static std::optional<ExerciseKey> ExerciseKeyOf(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    SearchPrediction& exercise_;
    KeyboardCursor& cursor_;
    const ReplayController& replay_;
};
