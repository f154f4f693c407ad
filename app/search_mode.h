#pragma once

#include "dialogs/program_settings.h"
#include "search/lesson.h"
#include "maze/maze_world.h"
#include "platform/tick_timer.h"
#include "search/path_search.h"
#include "search/search_method.h"

#include <QObject>
#include <QRegion>

#include <array>

class LessonFiles;
class MazeEditor;
class MazeScreen;
class QAction;
class QActionGroup;
class ReplayController;
class SearchPrediction;
class SearchSession;

// Mode -> Vantrell and what follows it: the choice of the start, then of the destination, by
// presses on the maze picture; the search between them, shown by its replay first when View ->
// Show the search asks, and its length message; then the runner's animation. It owns the timer
// that ticks both, and the replay played on it, and stops them when a mode is chosen. It also
// owns the items that steer the search (Options -> Search method, View -> Show the shortest
// route, Number the cells, Show the costs, Mode -> Search again), the settings the settings dialog changes, and
// the search's part of a lesson.
class SearchMode : public QObject {
    Q_OBJECT

public:
    SearchMode(TMazeWorld& world, MazeScreen& screen, SearchSession& session, MazeEditor& editor,
               QObject* parent = nullptr);

    // The menu items it binds, and those whose state a lesson sets.
    struct Actions {
        QAction* Vantrell;          // Mode -> Vantrell
        QAction* MapEditor;         // Mode -> Map editor
        QAction* SearchAgain;       // Mode -> Search again
        std::array<QAction*, AllSearchMethods.size()> Methods; // Options -> Search method, in the order of SearchMethod
        QAction* ShowSearch;        // View -> Show the search
        QAction* ShowShortestRoute; // View -> Show the shortest route
        QAction* NumberCells;       // View -> Number the cells
        QAction* ShowCosts;         // View -> Show the costs
        QAction* PredictSearch;     // View -> Predict the search
        QAction* OutlineCandidates; // View -> Outline the candidates
        QAction* CopyScore;         // Edit -> Copy score
    };
    // Binds the items, the exercise's among them, and follows the replay's end. Called once the
    // exercise is made: at a replay's end the exercise's score comes before the length message.
    void BindActions(const Actions& actions, SearchPrediction& exercise, const LessonFiles& lessons);

    // Timer1: the replay's steps and the runner's animation tick on it.
    TickTimer& Timer() const { return *timer_; }
    ReplayController& Replays() const { return *replay_; }

    // Mode -> Vantrell: the runner stops, and the start is asked for.
    void EnterSearchMode();
    // Mode -> Map editor: the runner stops, and presses edit the maze.
    void EnterMapEditor();
    // As the items do, with the item checked.
    void EnterSearchModeChecked();
    void EnterMapEditorChecked();

    // A press at a point of the maze picture: picks the start, then the destination (and runs the
    // search), answers a replay's question, or edits the maze, by the mode.
    void Press(int x, int y);
    // A tick of Timer1: the replay's next step, or the runner's.
    void Tick();

    // The search from the world's start to its destination, shown by its message alone.
    void FindPath();
    // Searches from start to goal at once, as picking the two cells in Mode -> Vantrell does.
    void SearchBetween(RoutePoint start, RoutePoint goal);
    // Mode -> Search again: the last start and destination, with the method and settings in use.
    void SearchAgain();
    // Why the last search's start and destination cannot be searched from again, in the window's
    // language: a change of the maze walled one of them in. Empty while both are pathway cells.
    static QString LastEndsProblem(const TMazeWorld& world);
    // A mode was chosen: the runner stops, a replay ends there and its tints go, and the maze
    // picture shows without sprites.
    void StopAnimations();

    // The maze picture composed afresh and shown without sprites; a replay ends without tints.
    void RedrawMaze();
    // Draws the found route in red onto the maze picture, with the shortest route when asked.
    void DrawFoundPath();
    // View -> Number the cells, View -> Show the costs and View -> Show the shortest route were
    // switched.
    void NumberCellsSwitched();
    void CostsSwitched();
    void ShortestRouteSwitched();
    // View -> Predict the search was switched: the exercise is the replay's.
    void PredictionSwitched();
    // View -> Show the shortest route, as remembered (the item checked, nothing drawn now).
    void SetShortestRouteShown(bool shown);
    bool ShortestRouteShown() const;

    // Options -> Program settings: the settings in use, and the settings the dialog hands back.
    ProgramSettings Settings() const;
    void UseSettings(const ProgramSettings& settings);

    // A lesson's method, settings, speeds and views put in use (what it leaves out stays).
    void UseSetup(const Lesson& lesson);
    // What a lesson saved now holds of the search: the start and destination of the last search
    // (while they belong to the maze as it is), the method, the settings, the speeds and the
    // views; the steps window is the caller's.
    void DescribeSetup(Lesson& lesson, bool stepsShown) const;
    // Whether a search shown now would be an exercise.
    bool Predicting() const;

private:
    void startSearch();
    void composeMazePicture();
    // Shows the search's message, and ends the program when the search says it must.
    void showSearchOutcome(const FindPathOutcome& outcome);
    // The replay has reached its end: the message, then the runner sets off.
    void replayFinished(const FindPathOutcome& outcome, const QRegion& leftBehind);
    void chooseMethod(SearchMethod method);
    // The replay's cells repainted with their marks switched by `mark`, the routes over them
    // after the arrival.
    void marksSwitched(bool (ReplayController::*mark)(bool, QRegion*), const QAction* item);

    TMazeWorld& world_;
    MazeScreen& screen_;
    SearchSession& session_;
    MazeEditor& editor_;
    TickTimer* timer_;
    ReplayController* replay_;
    SearchPrediction* exercise_ = nullptr;
    const LessonFiles* lessons_ = nullptr;
    Actions actions_{};
    QActionGroup* methodGroup_ = nullptr;
};
