#pragma once

#include "search/method_explanation.h"
#include "search/method_record.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QAction;
class QWidget;
class ReplayController;
class SearchPrediction;
class SearchSession;
class SearchStepsWindow;

// View -> Search steps: keeps the steps window in step with the search. It explains the session's
// last search (built when the window is first shown for it, never while the window is closed) and
// shows the replay's position, or the search's final state when no replay runs. While the replay
// runs freely at its slowest the window shows every step; faster, a few times a second. A paused
// replay's steps, its end and a new search show at once.
class SearchSteps : public QObject {
    Q_OBJECT

public:
    SearchSteps(SearchSession& session, const ReplayController& replay, QObject* parent = nullptr);

    // The View items that drive the replay; the window's buttons and keys trigger them.
    void BindActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip);
    // The exercise whose questions the window must not answer: while one waits, the window keeps
    // back what gives the answer away (see SearchStepsWindow::ShowStep).
    void FollowExercise(const SearchPrediction& prediction);
    // Shows the window, made the first time beside the given window.
    void Show(QWidget* window);
    // View -> Search steps shows the steps window beside the window.
    void BindShowAction(QAction* show, QWidget& window);
    SearchStepsWindow* Window() const;
    // Where the window stood when the program last ended: it is made there (kept on a screen).
    void SetWindowPosition(QPoint framePosition) { windowPosition_ = framePosition; }

private:
    void positionChanged();
    void refresh();

    SearchSession& session_;
    const ReplayController& replay_;
    QPointer<SearchStepsWindow> window_;
    std::optional<QPoint> windowPosition_;
    QAction* actions_[4] = {};
    std::shared_ptr<const MethodRecord> record_; // what explanation_ explains
    std::shared_ptr<const MethodExplanation> explanation_;
    QPointer<const SearchPrediction> prediction_;
    const void* shownExplanation_ = nullptr; // what the window shows, and where
    std::int32_t shownPosition_ = -1;
    bool shownPending_ = false;
    QTimer frame_; // the window's next update while the replay runs freely
};
