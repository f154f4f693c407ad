#pragma once

#include "maze/maze_world.h"
#include "platform/tick_timer.h"
#include "scene/maze_pictures.h"
#include "scene/replay_screen.h"
#include "search/method_record.h"
#include "search/search_replay.h"
#include "search/path_search.h"

#include <QObject>
#include <QRegion>

#include <memory>
#include <optional>

class QAction;

// View -> Show the search: the replay of a search's record on the maze, one step a tick of the
// window's timer, before the length message and the runner. It keeps where the replay stands,
// the search's outcome to show at its end, the hold on the detours loop elimination cut out, and
// whether it is paused; the View items show its state (actionsChanged). It paints through a
// ReplayScreen onto the window's pictures and tells finished when the replay has reached its end.
class ReplayController : public QObject {
    Q_OBJECT

public:
    // The replay is painted on and over the maze's pictures, and ticks on the timer.
    ReplayController(const TMazeWorld& world, MazePictures& pictures, TickTimer& timer, QObject* parent = nullptr);

    // The View items that drive the replay (Pause, Step, Step back, Skip to the end): they act on
    // it, and show its state (enabled, the pause's check), never hold it.
    void BindActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip);

    // Starts the replay of the record on the maze picture as it is (the caller composes it plain
    // first), showing the runner on the start and the carrot on the destination; the outcome is
    // handed back with finished. Running, not paused. The record is of any method.
    void Start(const MethodRecord& record, FindPathOutcome outcome);
    // A tick of the timer: the next step, or a tick of holding the cut-out detours in view.
    void Tick();
    // While paused: one step forwards or back; nothing at either end. The step that reaches the
    // end finishes the replay, as Skip to the end does.
    void Step();
    void StepBack();
    // Every remaining step at once, then the end.
    void SkipToEnd();
    // Pauses a running replay, or lets a paused one go on (and end, when it stands at its end).
    void TogglePause();
    // Drops the replay without finishing it; true when there was one. Its tints stay on the maze
    // picture until the caller composes it afresh. A replay that has finished is let go as well
    // (see SetNumbering), but counts as none.
    bool Abandon();

    // View -> Number the cells: each cell entered shows the order in which the search first
    // entered it. A replay under way is repainted and shown at once. The last replay that reached
    // its end is repainted too, until the next Start or Abandon (its tints are still on the maze
    // picture), but onto the maze picture only: `repainted` gets the area, and it returns true,
    // for the caller to draw again what it drew over those cells (the route) and show them.
    bool SetNumbering(bool on, QRegion* repainted = nullptr);
    bool Numbering() const { return numbering_; }
    // View -> Show the costs: each cell a frontier search has reached shows what the way to it
    // found so far costs, and on A*'s replay its guess of the cost left; repainted as SetNumbering
    // repaints.
    bool SetCosts(bool on, QRegion* repainted = nullptr);
    bool Costs() const { return costs_; }

    // View -> Predict the search: the replay waits at this position, a question there waiting for
    // its answer. Ticks do nothing and Step is refused while it stands there; Step back and Skip
    // to the end still go. Release lets it go on; a new Start releases it too.
    void HoldAt(std::int32_t position);
    void Release();
    bool Held() const { return hold_.has_value() && *hold_ == Position(); }
    // The next step at once, paused or not (the answer was given): nothing at the end.
    void StepOnce();

    // Where the legend stands on the screen picture, and the head of the replay under way.
    QRect LegendArea() const { return screen_.LegendArea(); }
    std::optional<RoutePoint> Head() const;

    // Milliseconds between two steps of a replay running freely.
    int StepInterval() const { return timer_.interval(); }

    bool Active() const { return replay_.has_value(); }
    bool Paused() const { return paused_; }
    // The replay under way, of the depth-first search or of a frontier search.
    const std::optional<SearchReplay>& Replay() const { return replay_; }
    // Where the replay under way stands, in steps, and its steps in all; 0 without one.
    std::int32_t Position() const { return replay_ ? replay_->Position() : 0; }
    std::int32_t Length() const { return replay_ ? replay_->Length() : 0; }
    bool AtEnd() const { return Position() == Length(); }

    // What the View items may do now.
    bool CanPause() const { return Active(); }
    bool CanStep() const { return Active() && paused_ && !AtEnd() && !Held(); }
    bool CanStepBack() const { return Active() && paused_ && Position() > 1; }
    bool CanSkip() const { return Active(); }

signals:
    // Whether it runs, is paused, or can step, changed.
    void actionsChanged();
    // A replay has started, or has stepped forwards or back (Replay() tells where it stands).
    void positionChanged();
    // The replay is over, at its end or cut short.
    void ended();
    // The replay has reached its end and is gone (by a tick, a step, or Skip to the end), and
    // the timer is stopped: the receivers show their messages, and the last starts the timer for
    // the runner. leftBehind: areas where the screen picture still differs from the maze
    // picture, for the runner's next tick to restore.
    void finished(const FindPathOutcome& outcome, const QRegion& leftBehind);

private:
    // The cells repainted after their marks were switched (see SetNumbering).
    bool repaintMarks(QRegion* repainted);
    ReplayScreen::Canvas canvas() const;
    void show(const QRegion& areas) const;
    void showActions() const;
    void step(bool forward);
    // Draws the legend with the figures of the step shown.
    void showLegend();
    void finish();

    const TMazeWorld& world_;
    MazePictures& pictures_;
    TickTimer& timer_;
    std::optional<SearchReplay> replay_;
    std::optional<SearchReplay> finished_; // the last replay that reached its end, at its end
    FindPathOutcome outcome_;
    ReplayScreen screen_;
    bool paused_ = false;
    bool numbering_ = false;
    bool costs_ = false;
    int holdTicks_ = 0; // ticks left to hold the cut-out detours in view
    std::optional<std::int32_t> hold_; // where a question waits
    QAction* pauseAction_ = nullptr;
    QAction* stepAction_ = nullptr;
    QAction* stepBackAction_ = nullptr;
    QAction* skipAction_ = nullptr;
};
