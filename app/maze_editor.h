#pragma once

#include "maze/maze_generator.h"
#include "maze/maze_snapshot.h"
#include "maze/maze_world.h"
#include "maze/terrain.h"

#include <QObject>
#include <QPointer>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class GenerateMazeDialog;
class QAction;
class QMenu;
class QUndoStack;
class QWidget;
class ReplayController;

// Editing the maze in the map editor, and the history Edit -> Undo walks: the strokes a press and
// a drag paint, whole mazes replaced (New, Open, a generated maze) and the memory their copies
// may hold. It also knows where the maze came from (a file, a seed, the user's drawing), for the
// search report. It changes the world's maze grid and tells mazeChanged; it draws nothing.
class MazeEditor : public QObject {
    Q_OBJECT

public:
    MazeEditor(TMazeWorld& world, QObject* parent = nullptr);

    // The history of steps; its clean state is the maze last opened, saved or started empty.
    QUndoStack& Steps() const { return *steps_; }

    // What a press and a drag paint with: walls (no ground, the brush at first) or a ground.
    std::optional<Ground> Brush() const { return brush_; }

    // A press on a cell of the grid, at a point of the picture, starts a stroke that paints what
    // the cell became. With the wall brush it toggles the cell between wall and pathway (a wall
    // is on grass, and so is the pathway it turns back into); with a ground's brush it makes the
    // cell a pathway of that ground, a wall included. Throws std::bad_alloc when the maze's first
    // ground other than grass finds no memory for the grounds of its cells.
    void Press(std::int32_t column, std::int32_t row, QPoint at);
    // The pointer moved to a point of the picture while the button is held: every cell it crossed
    // that the picture shows (of the given size) takes the stroke's value.
    void Drag(QPoint at, QSize shownPicture);
    // The button was let go, or the stroke was cut short by a step back or forward.
    void EndStroke();
    bool Stroking() const { return stroke_.Active; }

    // Records the maze now in the world, which replaced `replaced`, as one step (New, Open, a
    // generated maze). The copies the steps keep of replaced mazes stay within MaxCellsHeld: older
    // steps are forgotten first.
    void RecordReplacement(const QString& text, MazeSnapshot replaced);

    // Replaces the whole maze by what `replace` makes of the world, as one step named `text`, and
    // tells mazeChanged; the new maze came from `origin`. When `replace` returns false the maze
    // stays as it was and nothing is recorded. Throws std::bad_alloc when there is no memory for
    // the copy Undo needs.
    bool ReplaceMaze(const QString& text, const QString& origin, const std::function<bool()>& replace);

    // As ReplaceMaze, for a maze that can be judged only once it is in the world: when `replace`
    // returns false, whatever it put in the world is taken out and the maze it replaced put back.
    bool ReplaceMazeOrPutBack(const QString& text, const QString& origin, const std::function<bool()>& replace);
    // The maze set with the last replacement was generated from this recipe (a lesson's, checked
    // against its maze by the caller): Recipe names it until the maze is edited.
    void SetOriginRecipe(const MazeRecipe& recipe) { recipe_ = recipe; }
    // Replaces the maze by a generated one (see GenerateMaze). Throws when memory runs out.
    void Generate(const MazeRecipe& recipe);

    void Undo();
    void Redo();

    // Edit -> Undo and Redo, and File -> Generate maze…, are bound to it. Undo and Redo wait while
    // the replay runs: its Left steps back, and a step taken back would end the replay with the
    // maze it shows. The Generate maze dialog stands over the window.
    void BindActions(QAction* undo, QAction* redo, QAction* generate, const ReplayController& replay,
                     QWidget& window);
    // Adds Edit -> Terrain before `before`: Wall, Grass, Sand, Mud and Water, radio items with the
    // keys 1 to 5, which choose the brush. Wall is chosen at first.
    void AddTerrainMenu(QMenu& edit, QAction* before);

    // As the items do: each tells editing first (a step back is an edit: it goes to the map
    // editor, as New does), then acts.
    void UndoStep();
    void RedoStep();
    // File -> Generate maze…: the dialog proposes the last recipe used; the accepted one is made.
    void AskToGenerate();
    void GenerateAccepted(const MazeRecipe& recipe);
    // The recipe the Generate maze dialog proposes next (a lesson's).
    void ProposeRecipe(const MazeRecipe& recipe) { proposal_ = recipe; }

    // The maze now in the world came from this (a file's name, "generated, seed N", "drawn").
    void SetOrigin(const QString& origin);
    // Its origin, with ", edited" once a step has changed it since.
    QString Description() const;
    static QString DrawnOrigin();
    // What made the generated maze now in the world (the Generate maze dialog's size, seed and
    // shares), while no step has changed it since; none for a maze opened, drawn or edited.
    std::optional<MazeRecipe> Recipe() const;
    // Its seed alone.
    std::optional<std::uint64_t> Seed() const;

    // The most maze cells the steps may hold in their copies of replaced mazes (256 MB): a few
    // replacements of the largest mazes must not exhaust the memory.
    static constexpr std::size_t MaxCellsHeld = std::size_t{1} << 26;

signals:
    // A cell or the whole maze changed (done, taken back or done again): compose it afresh.
    void mazeChanged();
    // An item is about to change the maze: the map editor is the mode for it.
    void editing();

private:
    // The stroke being painted while a button is held.
    struct Stroke {
        bool Active = false;
        int Serial = 0;          // tells the steps of one stroke from those of the next
        std::int32_t Value = 0;  // what the first cell became, and every cell after it becomes
        Ground Paints = Ground::Grass; // and its ground
        QPoint Last;             // where the pointer was last seen, in picture pixels
    };

    TMazeWorld& world_;
    QUndoStack* steps_;
    Stroke stroke_;
    std::optional<Ground> brush_;
    QString origin_ = DrawnOrigin();
    int originStep_ = 0; // the step of the history at which the maze was the origin
    std::optional<MazeRecipe> recipe_; // of the origin, when it was generated
    MazeRecipe proposal_;              // what the Generate maze dialog proposes
    QWidget* window_ = nullptr;
    QPointer<GenerateMazeDialog> generateDialog_;
};
