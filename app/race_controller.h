#pragma once

#include "search/search_record.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <optional>

class QAction;
class QUndoStack;
class QWidget;
class RaceWindow;
class ReplayController;
class SearchSession;
struct MazePictures;
struct TMazeWorld;

// View -> Race the methods: races the four methods on the maze, start and destination in use (the
// depth-first search with the settings in use), in a window of its own beside the main window.
// The item is enabled once a start and a destination have been chosen, as Mode -> Search again
// is; choosing it starts the race afresh, even while one is shown. A change of the maze (any step
// of its history) or a search from another start or to another destination ends the race: the
// window keeps what it showed and says that the maze changed. The race runs at the replay's
// speed, on a timer of its own that stops when the window closes.
class RaceController : public QObject {
    Q_OBJECT

public:
    RaceController(const TMazeWorld& world, const MazePictures& pictures, const ReplayController& replay,
                   QObject* parent = nullptr);

    // Binds the item: enabled after the session's first search, it shows the race beside the
    // window; the history's steps end a race.
    void BindAction(QAction* race, QWidget& window, const SearchSession& session, const QUndoStack& history);
    // Starts a race afresh in the window, made the first time beside the given window.
    void Show(QWidget* window);
    RaceWindow* Window() const;
    // Where the window stood when the program last ended: it is made there (kept on a screen).
    void SetWindowPosition(QPoint framePosition) { windowPosition_ = framePosition; }

    // The maze raced on has changed: a race shown stops and says so.
    void MazeChanged();

private:
    void searchRan();
    void stop(const QString& notice);

    const TMazeWorld& world_;
    const MazePictures& pictures_;
    const ReplayController& replay_;
    QPointer<RaceWindow> window_;
    std::optional<QPoint> windowPosition_;
    std::optional<SearchRecord::Setup> raced_; // the start, destination and settings of the race shown
};
