#include "app/race_controller.h"

#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_session.h"
#include "dialogs/race_window.h"
#include "maze/maze_world.h"
#include "platform/handler_edge.h"
#include "scene/maze_pictures.h"
#include "scene/race_screen.h"

#include <QAction>
#include <QUndoStack>

#include <memory>

RaceController::RaceController(const TMazeWorld& world, const MazePictures& pictures, const ReplayController& replay,
                               QObject* parent)
    : QObject(parent)
    , world_(world)
    , pictures_(pictures)
    , replay_(replay)
{
}

void RaceController::BindAction(QAction* race, QWidget& window, const SearchSession& session,
                                const QUndoStack& history)
{
    race->setEnabled(false);
    connect(race, &QAction::triggered, this,
            AtHandlerEdge(this, [&window](RaceController* controller) { controller->Show(&window); }));
    connect(&session, &SearchSession::searchRan, race, [race] { race->setEnabled(true); });
    connect(&session, &SearchSession::searchRan, this, &RaceController::searchRan);
    connect(&history, &QUndoStack::indexChanged, this, &RaceController::MazeChanged);
}

RaceWindow* RaceController::Window() const
{
    return window_;
}

void RaceController::Show(QWidget* window)
{
    if (window_ == nullptr) {
        auto* race = new RaceWindow(window);
        if (windowPosition_)
            race->SetRememberedPosition(*windowPosition_);
        window_ = race;
    }
    const SearchRecord::Setup setup{{world_.StartX, world_.StartY},
                                    {world_.GoalX, world_.GoalY},
                                    world_.UseApriori,
                                    world_.UseLoopElimination};
    if (const QString problem = SearchMode::LastEndsProblem(world_); !problem.isEmpty()) {
        raced_.reset();
        window_->ShowNotice(problem);
    } else {
        const RaceScreen::Look look{pictures_.WallTile, pictures_.PathwayTile, *pictures_.Runner, *pictures_.Carrot};
        window_->Start(std::make_unique<RaceScreen>(world_, setup, look), replay_.StepInterval());
        raced_ = setup;
    }
    window_->Show();
}

void RaceController::MazeChanged()
{
    stop(tr("The maze has changed since this race: choose View \u2192 Race the methods to race on it as it "
            "is now."));
}

void RaceController::stop(const QString& notice)
{
    if (window_ == nullptr || !raced_)
        return;
    raced_.reset();
    window_->Stop(notice);
}

void RaceController::searchRan()
{
    // Another start or destination: the race shown is no longer on the maze in use.
    if (raced_ && (raced_->Start != RoutePoint{world_.StartX, world_.StartY}
                   || raced_->Goal != RoutePoint{world_.GoalX, world_.GoalY}))
        stop(tr("The start or the destination has changed since this race: choose View \u2192 Race the "
                "methods to race between them."));
}
