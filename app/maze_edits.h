#pragma once

#include "maze/maze_snapshot.h"
#include "maze/terrain.h"

#include <QUndoCommand>

#include <cstdint>
#include <functional>
#include <vector>

// The steps of editing a maze that Edit -> Undo takes back. Each command changes the world's
// maze grid (and its grounds) and then calls the window back to compose the maze afresh.
using MazeChanged = std::function<void()>;

// A cell painted: its value in the maze grid and its ground, before and after.
struct CellChange {
    std::int32_t X;
    std::int32_t Y;
    std::int32_t Before;
    std::int32_t After;
    Ground GroundBefore;
    Ground GroundAfter;
};

// One stroke of the map editor: the press and every cell the drag painted after it. The commands
// of one stroke merge into one, so one Undo takes back the whole stroke.
class PaintStrokeCommand : public QUndoCommand {
public:
    PaintStrokeCommand(TMazeWorld& world, MazeChanged changed, int stroke,
                       std::vector<CellChange> changes);

    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    TMazeWorld& world_;
    MazeChanged changed_;
    int stroke_;
    std::vector<CellChange> changes_;
};

// A maze replaced as a whole: New, Open or a generated maze. Made just after the replacement, with
// the maze that was replaced. It keeps whichever of the two mazes is not in use and swaps them on
// undo and redo.
class ReplaceMazeCommand : public QUndoCommand {
public:
    ReplaceMazeCommand(const QString& text, TMazeWorld& world, MazeChanged changed,
                       MazeSnapshot replaced);

    void redo() override;
    void undo() override;

    // How many cells the command holds; the window keeps the total within bounds.
    std::size_t HeldCells() const { return kept_.HeldCells(); }

private:
    void swap();

    TMazeWorld& world_;
    MazeChanged changed_;
    MazeSnapshot kept_;
    bool pushed_ = false;
};
