#include "app/replay_controller.h"

#include "platform/handler_edge.h"

#include <QAction>
#include <QPainter>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

ReplayController::ReplayController(const TMazeWorld& world, MazePictures& pictures, TickTimer& timer, QObject* parent)
    : QObject(parent)
    , world_(world)
    , pictures_(pictures)
    , timer_(timer)
{
}

void ReplayController::BindActions(QAction* pause, QAction* step, QAction* stepBack, QAction* skip)
{
    pauseAction_ = pause;
    stepAction_ = step;
    stepBackAction_ = stepBack;
    skipAction_ = skip;
    // A click on Pause toggles its check by itself: the item then shows the replay's state again.
    connect(pause, &QAction::triggered, this, AtHandlerEdge(this, [](ReplayController* replay) {
                replay->TogglePause();
                replay->showActions();
            }));
    connect(step, &QAction::triggered, this, AtHandlerEdge(this, &ReplayController::Step));
    connect(stepBack, &QAction::triggered, this, AtHandlerEdge(this, &ReplayController::StepBack));
    connect(skip, &QAction::triggered, this, AtHandlerEdge(this, &ReplayController::SkipToEnd));
    connect(this, &ReplayController::actionsChanged, this, &ReplayController::showActions);
    showActions();
}

void ReplayController::showActions() const
{
    // BindActions() sets the four items together, so one null check covers them all.
    if (pauseAction_ == nullptr)
        return;
    pauseAction_->setEnabled(CanPause());
    pauseAction_->setChecked(Paused());
    stepAction_->setEnabled(CanStep());
    stepBackAction_->setEnabled(CanStepBack());
    skipAction_->setEnabled(CanSkip());
}

ReplayScreen::Canvas ReplayController::canvas() const
{
    return {pictures_.Maze, pictures_.Screen.Picture(), world_, pictures_.WallTile, *pictures_.Runner,
            *pictures_.Carrot, pictures_.Screen.ShownArea().intersected(pictures_.Maze.rect())};
}

void ReplayController::show(const QRegion& areas) const
{
    for (const QRect& area : areas)
        pictures_.Screen.RefreshArea(area);
}

void ReplayController::Start(const MethodRecord& record, FindPathOutcome outcome)
{
    replay_.emplace(record);
    {
        QPainter painter(&pictures_.Screen.Picture());
        painter.drawImage(0, 0, pictures_.Maze);
        pictures_.Runner->Draw(painter, world_.RunnerX, world_.RunnerY, 0);
        pictures_.Carrot->Draw(painter, world_.GoalPixelX, world_.GoalPixelY, 0);
    }
    pictures_.Screen.Refresh();
    finished_.reset();
    outcome_ = std::move(outcome);
    screen_ = ReplayScreen(pictures_.PathwayTile);
    screen_.SetNumbering(numbering_);
    screen_.SetCosts(costs_);
    holdTicks_ = 0;
    hold_.reset();
    paused_ = false;
    emit actionsChanged();
    emit positionChanged();
}

void ReplayController::HoldAt(std::int32_t position)
{
    hold_ = position;
    // While it runs the legend's figures follow only every so often; a replay that stops here
    // shows the figures of the step it stands on.
    if (Held())
        showLegend();
    emit actionsChanged();
}

void ReplayController::Release()
{
    if (!hold_)
        return;
    hold_.reset();
    emit actionsChanged();
}

// Unlike Step(), this needs no pause and does not look at the hold; the caller releases that
// first.
void ReplayController::StepOnce()
{
    if (Active() && !AtEnd()) {
        holdTicks_ = 0;
        step(true);
    }
}

std::optional<RoutePoint> ReplayController::Head() const
{
    return replay_ ? replay_->Head() : std::nullopt;
}

void ReplayController::Tick()
{
    if (!Active() || Held())
        return;
    // Ticks spent here show no progress. With a timer interval of 50 ms, step() sets 1000 / 50 =
    // 20 ticks, so the twenty-first takes the next step; an interval above 1000 ms still gives one
    // tick.
    if (holdTicks_ > 0)
        --holdTicks_;
    else
        step(true);
}

void ReplayController::step(bool forward)
{
    if (!replay_)
        return;
    show(screen_.PaintCells(canvas(), *replay_, forward ? replay_->Forward() : replay_->Backward(), paused_));
    // A second's worth of ticks on the detours a loop-elimination pass cut out.
    if (forward && replay_->ShowsCutOut()) {
        holdTicks_ = std::max(1, 1000 / std::max(1, timer_.interval()));
        showLegend(); // it stands still there: the figures of this very step
    }
    emit positionChanged();
    // The last step ends the replay however it was reached: by a tick, by Step while paused, or
    // by the answer to the exercise's last question.
    if (AtEnd())
        finish();
    else if (paused_) // while it runs, only a pause or its end change the items
        emit actionsChanged();
}

void ReplayController::showLegend()
{
    if (replay_)
        show(screen_.PaintLegend(canvas(), *replay_));
}

void ReplayController::Step()
{
    if (CanStep()) {
        holdTicks_ = 0;
        step(true);
    }
}

// CanStepBack() asks for a position above 1, so stepping back ends at position 1 and does not
// return to 0.
void ReplayController::StepBack()
{
    if (CanStepBack()) {
        holdTicks_ = 0;
        step(false);
    }
}

void ReplayController::SkipToEnd()
{
    // Every remaining step at once; each cell they touch is painted once, as it ends up.
    if (!replay_)
        return;
    std::vector<RoutePoint> touched;
    while (!replay_->AtEnd()) {
        const std::vector<RoutePoint>& changed = replay_->Forward();
        touched.insert(touched.end(), changed.begin(), changed.end());
    }
    std::sort(touched.begin(), touched.end(),
              [](RoutePoint a, RoutePoint b) { return std::tie(a.X, a.Y) < std::tie(b.X, b.Y); });
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    show(screen_.PaintCells(canvas(), *replay_, touched, paused_));
    emit positionChanged();
    paused_ = false;
    holdTicks_ = 0;
    finish();
}

void ReplayController::TogglePause()
{
    if (!Active())
        return;
    paused_ = !paused_;
    if (paused_) {
        timer_.stop();
        showLegend(); // the figures of the very step it stopped on
        emit actionsChanged();
    } else if (AtEnd()) {
        finish();
    } else {
        emit actionsChanged();
        timer_.start();
    }
}

void ReplayController::finish()
{
    // No tick moves anything while the end's messages are shown: whoever shows the outcome
    // starts the timer again, for the runner, once the last message is closed.
    timer_.stop();
    QRegion leftBehind;
    if (replay_) {
        show(screen_.Finish(canvas(), *replay_, leftBehind));
        finished_ = std::move(*replay_);
    }
    replay_.reset();
    paused_ = false;
    hold_.reset();
    const FindPathOutcome outcome = std::move(outcome_);
    emit actionsChanged();
    emit ended();
    emit finished(outcome, leftBehind);
}

bool ReplayController::Abandon()
{
    finished_.reset();
    if (!Active())
        return false;
    replay_.reset();
    paused_ = false;
    holdTicks_ = 0;
    hold_.reset();
    emit actionsChanged();
    emit ended();
    return true;
}

bool ReplayController::SetNumbering(bool on, QRegion* repainted)
{
    if (on == numbering_)
        return false;
    numbering_ = on;
    screen_.SetNumbering(on);
    return repaintMarks(repainted);
}

bool ReplayController::SetCosts(bool on, QRegion* repainted)
{
    if (on == costs_)
        return false;
    costs_ = on;
    screen_.SetCosts(on);
    return repaintMarks(repainted);
}

bool ReplayController::repaintMarks(QRegion* repainted)
{
    if (replay_) {
        show(screen_.RepaintCells(canvas(), *replay_, paused_));
        return false;
    }
    if (!finished_)
        return false;
    const QRect area = screen_.RepaintFinishedCells(canvas(), *finished_);
    if (repainted != nullptr)
        *repainted = area;
    return true;
}
