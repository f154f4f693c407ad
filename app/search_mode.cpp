#include "app/search_mode.h"

#include "app/lesson_files.h"
#include "app/maze_editor.h"
#include "app/replay_controller.h"
#include "app/search_prediction.h"
#include "app/search_session.h"
#include "platform/handler_edge.h"
#include "platform/messages.h"
#include "scene/maze_screen.h"
#include "search/search_messages.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>

#include <string>
#include <string_view>
#include <utility>

namespace {

// The window's texts: they are translated as the main window's.
constexpr const char* WindowContext = "TPagrindineForm";
constexpr const char* StartPrompt = QT_TRANSLATE_NOOP("TPagrindineForm", "Please choose the starting position.");
constexpr const char* DestinationPrompt = QT_TRANSLATE_NOOP("TPagrindineForm", "Please choose the final destination.");
constexpr const char* StartOrDestinationGone = QT_TRANSLATE_NOOP(
    "TPagrindineForm", "The last search's start or destination is no pathway cell of this maze any more: "
                       "choose them again in Mode \u2192 Vantrell.");

// The search's message in the language the program speaks: the length follows the prefix.
QString searchMessage(const std::string& message)
{
    const auto translated = [](std::string_view text) {
        return QCoreApplication::translate(SearchMessagesContext, std::string(text).c_str());
    };
    if (message.starts_with(PathLengthMessagePrefix))
        return translated(PathLengthMessagePrefix)
            + QString::fromStdString(message.substr(PathLengthMessagePrefix.size()));
    return translated(message);
}

// The animation slider's slowest pace: a lesson's replay speed s is a tick every 100 - s ms.
constexpr int SlowestTickInterval = 100;

} // namespace

SearchMode::SearchMode(TMazeWorld& world, MazeScreen& screen, SearchSession& session, MazeEditor& editor,
                       QObject* parent)
    : QObject(parent)
    , world_(world)
    , screen_(screen)
    , session_(session)
    , editor_(editor)
    , timer_(new TickTimer(this))
    , replay_(new ReplayController(world, screen.Pictures(), *timer_, this))
{
    timer_->setInterval(SlowestTickInterval);
    connect(timer_, &TickTimer::timeout, this, AtHandlerEdge(this, &SearchMode::Tick));
}

void SearchMode::BindActions(const Actions& actions, SearchPrediction& exercise, const LessonFiles& lessons)
{
    actions_ = actions;
    exercise_ = &exercise;
    lessons_ = &lessons;

    // The two mode items act as radio items that may also both be cleared.
    auto* modeGroup = new QActionGroup(this);
    modeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    modeGroup->addAction(actions.Vantrell);
    modeGroup->addAction(actions.MapEditor);

    // Options -> Search method: one of five, the depth-first search at first.
    methodGroup_ = new QActionGroup(this);
    for (std::size_t i = 0; i < actions.Methods.size(); ++i) {
        methodGroup_->addAction(actions.Methods[i]);
        actions.Methods[i]->setData(static_cast<int>(AllSearchMethods[i]));
    }
    connect(methodGroup_, &QActionGroup::triggered, &session_, [this](QAction* action) {
        session_.SetMethod(static_cast<SearchMethod>(action->data().toInt()));
    });

    const auto onTriggered = [this](QAction* action, void (SearchMode::*handler)()) {
        connect(action, &QAction::triggered, this, AtHandlerEdge(this, handler));
    };
    onTriggered(actions.SearchAgain, &SearchMode::SearchAgain);
    onTriggered(actions.ShowShortestRoute, &SearchMode::ShortestRouteSwitched);
    onTriggered(actions.NumberCells, &SearchMode::NumberCellsSwitched);
    onTriggered(actions.ShowCosts, &SearchMode::CostsSwitched);
    onTriggered(actions.PredictSearch, &SearchMode::PredictionSwitched);
    connect(&session_, &SearchSession::searchRan, actions.SearchAgain,
            [action = actions.SearchAgain] { action->setEnabled(true); });
    connect(actions.ShowSearch, &QAction::toggled, this, [this](bool shown) {
        if (!shown && actions_.PredictSearch->isChecked()) // predicting needs the replay
            actions_.PredictSearch->trigger();
    });
    connect(actions.OutlineCandidates, &QAction::toggled, exercise_, &SearchPrediction::SetCandidatesOutlined);
    connect(actions.CopyScore, &QAction::triggered, exercise_,
            AtHandlerEdge(exercise_, [](SearchPrediction* prediction) { prediction->CopyScore(); }));
    connect(exercise_, &SearchPrediction::scoreChanged, actions.CopyScore,
            [this] { actions_.CopyScore->setEnabled(exercise_->HasScore()); });

    // A step back, a step forward and a generated maze are edits: the map editor is the mode.
    connect(&editor_, &MazeEditor::editing, this, &SearchMode::EnterMapEditorChecked);
    connect(replay_, &ReplayController::ended, &session_, &SearchSession::ReplayEnded);
    connect(replay_, &ReplayController::finished, this, AtHandlerEdge(this, &SearchMode::replayFinished));
}

// ---- The modes ------------------------------------------------------------------------------

void SearchMode::EnterSearchMode()
{
    StopAnimations();
    world_.PathDrawn = false;
    screen_.ForgetRoute(); // the next arrival draws its own route
    world_.InteractionMode = InteractionModes::ChoosingStart;
    ShowMessage(QCoreApplication::translate(WindowContext, StartPrompt));
    screen_.Pictures().Screen.setCursor(Qt::PointingHandCursor);
}

void SearchMode::EnterMapEditor()
{
    StopAnimations();
    world_.InteractionMode = InteractionModes::Editing;
    screen_.Pictures().Screen.setCursor(Qt::PointingHandCursor);
}

void SearchMode::EnterSearchModeChecked()
{
    EnterSearchMode();
    actions_.Vantrell->setChecked(true);
}

void SearchMode::EnterMapEditorChecked()
{
    EnterMapEditor();
    actions_.MapEditor->setChecked(true);
}

void SearchMode::StopAnimations()
{
    timer_->stop();
    if (replay_->Abandon())
        composeMazePicture(); // a replay cut short leaves no tints behind
    screen_.ShowMazePicture();
}

// ---- Presses on the maze picture ------------------------------------------------------------

void SearchMode::Press(int x, int y)
{
    PictureView& picture = screen_.Pictures().Screen;
    // An enlarged window shows only background beyond the picture: no cell is seen there, so a
    // press there must neither toggle a hidden cell nor pick a start or destination.
    if (!picture.Picture().rect().contains(x, y))
        return;
    const std::int32_t column = x / world_.CellSize;
    const std::int32_t row = y / world_.CellSize;
    const MazePictures& pictures = screen_.Pictures();
    switch (world_.InteractionMode) {
    case InteractionModes::ChoosingStart: {
        world_.ClickX = column;
        world_.ClickY = row;
        if (!IsInsideGrid(world_, column, row) || world_.MazeGrid[column][row] != 0)
            return;
        world_.RunnerX = world_.CellSize * world_.ClickX;
        world_.RunnerY = world_.CellSize * world_.ClickY;
        world_.StartX = world_.ClickX;
        world_.StartY = world_.ClickY;
        world_.InteractionMode = InteractionModes::ChoosingGoal;
        screen_.ShowSprite(*pictures.Runner, world_.RunnerX, world_.RunnerY);
        ShowMessage(QCoreApplication::translate(WindowContext, DestinationPrompt));
        return;
    }
    case InteractionModes::ChoosingGoal: {
        world_.GoalX = column;
        world_.GoalY = row;
        if (!IsInsideGrid(world_, column, row) || world_.MazeGrid[column][row] != 0)
            return;
        timer_->stop();
        world_.InteractionMode = InteractionModes::Running;
        picture.setCursor(Qt::ArrowCursor);
        world_.GoalPixelX = world_.CellSize * world_.GoalX;
        world_.GoalPixelY = world_.CellSize * world_.GoalY;
        screen_.ShowSprite(*pictures.Carrot, world_.GoalPixelX, world_.GoalPixelY);
        startSearch();
        return;
    }
    case InteractionModes::Running:
        if (exercise_ != nullptr)
            exercise_->Pick({column, row}); // a replay's question, if one waits; nothing else
        return;
    case InteractionModes::Editing:
        world_.ClickX = column;
        world_.ClickY = row;
        if (!IsInsideGrid(world_, column, row)) {
            RedrawMaze();
            return;
        }
        // The press toggles its cell and starts a stroke: a drag paints what the cell became.
        editor_.Press(column, row, QPoint(x, y));
        return;
    default:
        return;
    }
}

void SearchMode::Tick()
{
    if (replay_->Active()) {
        replay_->Tick();
        return;
    }
    screen_.Tick(actions_.ShowShortestRoute != nullptr && actions_.ShowShortestRoute->isChecked());
}

// ---- The search -----------------------------------------------------------------------------

void SearchMode::startSearch()
{
    // An exercise on a lesson's maze names the lesson above its questions.
    if (exercise_ != nullptr && lessons_ != nullptr) {
        exercise_->SetHeading(lessons_->PanelHeading());
        exercise_->SetLessonTitle(lessons_->CurrentTitle());
    }
    if (actions_.ShowSearch != nullptr && actions_.ShowSearch->isChecked()) {
        FindPathOutcome outcome = session_.Run(editor_.Description(), SearchSession::Showing::Replay);
        if (outcome.MustTerminate) {
            showSearchOutcome(outcome);
            return;
        }
        // A replay starts on the plain maze: the tints and the route of an earlier search would
        // mix with this one's.
        composeMazePicture();
        replay_->Start(*session_.LastRecord(), std::move(outcome));
    } else {
        FindPath();
    }
    timer_->start();
}

void SearchMode::FindPath()
{
    showSearchOutcome(session_.Run(editor_.Description(), SearchSession::Showing::Outcome));
}

void SearchMode::showSearchOutcome(const FindPathOutcome& outcome)
{
    ShowMessage(searchMessage(outcome.Message));
    if (outcome.MustTerminate)
        QCoreApplication::quit(); // ends the program once this handler has returned
}

void SearchMode::replayFinished(const FindPathOutcome& outcome, const QRegion& leftBehind)
{
    screen_.MarkStale(leftBehind); // the runner's next tick restores it from the maze picture
    timer_->stop();
    showSearchOutcome(outcome);
    timer_->start();
}

void SearchMode::SearchBetween(RoutePoint start, RoutePoint goal)
{
    StopAnimations();
    world_.PathDrawn = false;
    screen_.ForgetRoute();
    world_.StartX = start.X;
    world_.StartY = start.Y;
    world_.RunnerX = world_.CellSize * start.X;
    world_.RunnerY = world_.CellSize * start.Y;
    world_.ClickX = world_.GoalX = goal.X;
    world_.ClickY = world_.GoalY = goal.Y;
    world_.GoalPixelX = world_.CellSize * goal.X;
    world_.GoalPixelY = world_.CellSize * goal.Y;
    world_.InteractionMode = InteractionModes::Running;
    actions_.Vantrell->setChecked(true);
    const MazePictures& pictures = screen_.Pictures();
    pictures.Screen.setCursor(Qt::ArrowCursor);
    screen_.ShowSprite(*pictures.Runner, world_.RunnerX, world_.RunnerY);
    screen_.ShowSprite(*pictures.Carrot, world_.GoalPixelX, world_.GoalPixelY);
    startSearch();
}

QString SearchMode::LastEndsProblem(const TMazeWorld& world)
{
    for (const RoutePoint cell : {RoutePoint{world.StartX, world.StartY}, RoutePoint{world.GoalX, world.GoalY}})
        if (!IsInsideGrid(world, cell.X, cell.Y) || world.MazeGrid[cell.X][cell.Y] != 0)
            return QCoreApplication::translate(WindowContext, StartOrDestinationGone);
    return {};
}

void SearchMode::SearchAgain()
{
    // The last start and destination, once more, with the method and settings now in use.
    if (const QString problem = LastEndsProblem(world_); !problem.isEmpty()) {
        ShowMessage(problem);
        return;
    }
    SearchBetween({world_.StartX, world_.StartY}, {world_.GoalX, world_.GoalY});
}

// ---- The maze picture -----------------------------------------------------------------------

void SearchMode::composeMazePicture()
{
    screen_.Pictures().ComposeMaze(world_);
    screen_.ForgetRoute();
}

void SearchMode::RedrawMaze()
{
    replay_->Abandon(); // a composed maze has no tints
    composeMazePicture();
    screen_.ShowMazePicture();
}

void SearchMode::DrawFoundPath()
{
    screen_.DrawFoundPath(actions_.ShowShortestRoute != nullptr && actions_.ShowShortestRoute->isChecked());
}

void SearchMode::ShortestRouteSwitched()
{
    screen_.ShowShortestRoute(actions_.ShowShortestRoute->isChecked());
}

void SearchMode::NumberCellsSwitched()
{
    marksSwitched(&ReplayController::SetNumbering, actions_.NumberCells);
}

void SearchMode::CostsSwitched()
{
    marksSwitched(&ReplayController::SetCosts, actions_.ShowCosts);
}

void SearchMode::marksSwitched(bool (ReplayController::*mark)(bool, QRegion*), const QAction* item)
{
    // After the arrival the maze picture holds the routes: the cells are repainted on the picture
    // without the shortest route, and both routes drawn again over them.
    const bool arrived = world_.PathDrawn;
    if (arrived)
        screen_.ShowShortestRoute(false);
    QRegion repainted;
    if (!(replay_->*mark)(item->isChecked(), &repainted))
        return;
    if (arrived)
        DrawFoundPath();
    else
        screen_.MarkStale(repainted); // the runner's next tick shows them
}

void SearchMode::PredictionSwitched()
{
    const bool on = actions_.PredictSearch->isChecked();
    if (on)
        actions_.ShowSearch->setChecked(true); // the exercise is the replay's
    actions_.OutlineCandidates->setVisible(on);
    actions_.CopyScore->setVisible(on);
    exercise_->SetOn(on);
}

void SearchMode::SetShortestRouteShown(bool shown)
{
    actions_.ShowShortestRoute->setChecked(shown);
}

bool SearchMode::ShortestRouteShown() const
{
    return actions_.ShowShortestRoute->isChecked();
}

// ---- Settings and lessons -------------------------------------------------------------------

ProgramSettings SearchMode::Settings() const
{
    return {timer_->interval(), world_.RunnerSpeed, world_.UseApriori, world_.UseLoopElimination};
}

void SearchMode::UseSettings(const ProgramSettings& settings)
{
    // A running timer goes on at the new pace; a stopped one stays stopped.
    if (settings.TickInterval != timer_->interval())
        timer_->setInterval(settings.TickInterval);
    world_.RunnerSpeed = settings.RunnerSpeed;
    world_.UseApriori = settings.UseApriori;
    world_.UseLoopElimination = settings.UseLoopElimination;
}

void SearchMode::chooseMethod(SearchMethod method)
{
    session_.SetMethod(method);
    for (QAction* action : methodGroup_->actions())
        if (action->data().toInt() == static_cast<int>(method))
            action->setChecked(true);
}

void SearchMode::UseSetup(const Lesson& lesson)
{
    if (lesson.Method)
        chooseMethod(*lesson.Method);
    if (lesson.DistanceOrdering)
        world_.UseApriori = *lesson.DistanceOrdering;
    if (lesson.LoopElimination)
        world_.UseLoopElimination = *lesson.LoopElimination;
    if (lesson.Speed) {
        timer_->setInterval(SlowestTickInterval - lesson.Speed->Replay);
        world_.RunnerSpeed = lesson.Speed->Runner;
    }
    if (const std::optional<LessonViews>& views = lesson.Views) {
        actions_.ShowSearch->setChecked(views->ShowSearch);
        actions_.OutlineCandidates->setChecked(views->OutlineCandidates);
        if (actions_.PredictSearch->isChecked() != views->PredictSearch) {
            actions_.PredictSearch->setChecked(views->PredictSearch);
            PredictionSwitched();
        }
        if (actions_.NumberCells->isChecked() != views->NumberCells) {
            actions_.NumberCells->setChecked(views->NumberCells);
            NumberCellsSwitched();
        }
        if (actions_.ShowCosts->isChecked() != views->ShowCosts) {
            actions_.ShowCosts->setChecked(views->ShowCosts);
            CostsSwitched();
        }
    }
}

void SearchMode::DescribeSetup(Lesson& lesson, bool stepsShown) const
{
    // The start and destination of the last search, while they belong to the maze as it is.
    if (const std::optional<SearchSession::Searched> last = session_.LastSearch()) {
        lesson.Start = last->Setup.Start;
        lesson.Destination = last->Setup.Goal;
    }
    lesson.Method = session_.Method();
    lesson.DistanceOrdering = world_.UseApriori;
    lesson.LoopElimination = world_.UseLoopElimination;
    lesson.Speed = LessonSpeed{SlowestTickInterval - timer_->interval(), world_.RunnerSpeed};
    lesson.Views = LessonViews{actions_.ShowSearch->isChecked(), stepsShown, actions_.NumberCells->isChecked(),
                               actions_.PredictSearch->isChecked(), actions_.OutlineCandidates->isChecked(),
                               actions_.ShowCosts->isChecked()};
}

bool SearchMode::Predicting() const
{
    return actions_.PredictSearch->isChecked();
}
