#include "app/maze_edits.h"

#include "platform/messages.h"

#include <QCoreApplication>

#include <new>

namespace {

constexpr int PaintStrokeId = 1;

// Only marked for translation here; the lookup happens when the message is shown, under the same
// context "MazeEdits".
constexpr const char* NoMemoryForStep =
    QT_TRANSLATE_NOOP("MazeEdits", "There is not enough memory to take this step; the maze stays as it is.");

} // namespace

PaintStrokeCommand::PaintStrokeCommand(TMazeWorld& world, MazeChanged changed, int stroke,
                                       std::vector<CellChange> changes)
    : QUndoCommand(QStringLiteral("Paint"))
    , world_(world)
    , changed_(std::move(changed))
    , stroke_(stroke)
    , changes_(std::move(changes))
{
}

void PaintStrokeCommand::redo()
{
    for (const CellChange& change : changes_) {
        world_.MazeGrid[change.X][change.Y] = change.After;
        // Grass on a maze without grounds keeps none; the first other ground makes the layer of
        // grounds (the press of a stroke already made it, MazeEditor::Press).
        SetGround(world_, change.X, change.Y, change.GroundAfter);
    }
    changed_();
}

void PaintStrokeCommand::undo()
{
    // Backwards, so that a cell changed twice ends with its first value.
    for (auto change = changes_.rbegin(); change != changes_.rend(); ++change) {
        world_.MazeGrid[change->X][change->Y] = change->Before;
        SetGround(world_, change->X, change->Y, change->GroundBefore);
    }
    changed_();
}

int PaintStrokeCommand::id() const
{
    return PaintStrokeId;
}

bool PaintStrokeCommand::mergeWith(const QUndoCommand* other)
{
    // The cast relies on Qt offering only commands with the same id, which PaintStrokeCommand
    // alone returns here.
    const auto* stroke = static_cast<const PaintStrokeCommand*>(other);
    if (stroke->stroke_ != stroke_)
        return false;
    // Appended at the end to keep the order of painting, which undo walks backwards.
    changes_.insert(changes_.end(), stroke->changes_.begin(), stroke->changes_.end());
    return true;
}

ReplaceMazeCommand::ReplaceMazeCommand(const QString& text, TMazeWorld& world, MazeChanged changed,
                                       MazeSnapshot replaced)
    : QUndoCommand(text)
    , world_(world)
    , changed_(std::move(changed))
    , kept_(std::move(replaced))
{
}

void ReplaceMazeCommand::redo()
{
    // The replacement itself was made before the command was pushed.
    if (pushed_)
        swap();
    pushed_ = true;
}

void ReplaceMazeCommand::undo()
{
    swap();
}

void ReplaceMazeCommand::swap()
{
    try {
        // The current maze is copied before it is overwritten, and kept_ changes only after the
        // restore succeeded, so a failed copy leaves both as they were.
        MazeSnapshot current = TakeSnapshot(world_);
        if (!RestoreSnapshot(world_, kept_))
            throw std::bad_alloc();
        kept_ = std::move(current);
    } catch (const std::bad_alloc&) {
        // The step cannot be taken; it leaves the stack, and the maze in use stays.
        setObsolete(true);
        ShowMessage(QCoreApplication::translate("MazeEdits", NoMemoryForStep));
        return;
    }
    changed_();
}
