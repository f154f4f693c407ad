#include "app/maze_editor.h"

#include "app/maze_edits.h"
#include "app/replay_controller.h"
#include "dialogs/generate_dialog.h"
#include "platform/handler_edge.h"
#include "scene/cells_crossed.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QUndoStack>


#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

MazeEditor::MazeEditor(TMazeWorld& world, QObject* parent)
    : QObject(parent)
    , world_(world)
    , steps_(new QUndoStack(this))
{
}

void MazeEditor::Press(std::int32_t column, std::int32_t row, QPoint at)
{
    const std::int32_t before = world_.MazeGrid[column][row];
    const Ground groundBefore = GroundAt(world_, column, row);
    // The wall brush toggles, as the map editor always has; a ground's brush lays its ground.
    const std::int32_t value = brush_ ? 0 : (before == 1 ? 0 : 1);
    const Ground ground = brush_.value_or(Ground::Grass);
    // The grounds' layer is made before the first step that needs it, so that the steps of the
    // stroke, their undoing and redoing never run out of memory for it.
    if (ground != Ground::Grass && world_.Terrain.empty() && !SetGround(world_, column, row, ground))
        throw std::bad_alloc();
    stroke_ = {true, stroke_.Serial + 1, value, ground, at};
    steps_->push(new PaintStrokeCommand(world_, [this] { emit mazeChanged(); }, stroke_.Serial,
                                        {{column, row, before, value, groundBefore, ground}}));
}

void MazeEditor::Drag(QPoint at, QSize shownPicture)
{
    if (!stroke_.Active)
        return;
    // Only cells the picture shows, in part at least: a cell beyond it is never seen to change.
    const auto shown = [&](CellIndex cell) {
        return IsInsideGrid(world_, cell.X, cell.Y) && cell.X * world_.CellSize < shownPicture.width()
            && cell.Y * world_.CellSize < shownPicture.height();
    };
    std::vector<CellChange> changes;
    for (const CellIndex& cell : CellsCrossed(stroke_.Last.x(), stroke_.Last.y(), at.x(), at.y(), world_.CellSize)) {
        if (!shown(cell))
            continue;
        const std::int32_t before = world_.MazeGrid[cell.X][cell.Y];
        const Ground groundBefore = GroundAt(world_, cell.X, cell.Y);
        // A cell that is already what the stroke paints is left alone: a drag of the wall brush
        // from a wall clears walls and keeps the grounds of the pathways it crosses.
        if (before != stroke_.Value || (brush_ && groundBefore != stroke_.Paints))
            changes.push_back({cell.X, cell.Y, before, stroke_.Value, groundBefore, stroke_.Paints});
    }
    stroke_.Last = at;
    if (!changes.empty())
        steps_->push(new PaintStrokeCommand(world_, [this] { emit mazeChanged(); }, stroke_.Serial,
                                            std::move(changes)));
}

void MazeEditor::EndStroke()
{
    stroke_.Active = false;
}

void MazeEditor::RecordReplacement(const QString& text, MazeSnapshot replaced)
{
    std::size_t held = replaced.HeldCells();
    for (int i = 0; i < steps_->count(); ++i)
        if (const auto* step = dynamic_cast<const ReplaceMazeCommand*>(steps_->command(i)))
            held += step->HeldCells();
    if (held > MaxCellsHeld)
        steps_->clear();
    steps_->push(new ReplaceMazeCommand(text, world_, [this] { emit mazeChanged(); }, std::move(replaced)));
}

bool MazeEditor::ReplaceMaze(const QString& text, const QString& origin, const std::function<bool()>& replace)
{
    // Copied first, because the old cells are gone once replace has run.
    MazeSnapshot replaced = TakeSnapshot(world_);
    if (!replace())
        return false;
    emit mazeChanged();
    RecordReplacement(text, std::move(replaced));
    // Must follow the push, as SetOrigin remembers the stack's index, which the push advances.
    SetOrigin(origin);
    return true;
}

bool MazeEditor::ReplaceMazeOrPutBack(const QString& text, const QString& origin, const std::function<bool()>& replace)
{
    MazeSnapshot replaced = TakeSnapshot(world_);
    if (!replace()) {
        if (!RestoreSnapshot(world_, replaced))
            throw std::bad_alloc();
        return false;
    }
    emit mazeChanged();
    RecordReplacement(text, std::move(replaced));
    SetOrigin(origin);
    return true;
}

void MazeEditor::Generate(const MazeRecipe& recipe)
{
    if (!ReplaceMaze(QStringLiteral("Generate maze"), tr("generated, seed %1").arg(recipe.Seed),
                     [&] { return GenerateMaze(world_, recipe); }))
        throw std::runtime_error(tr("There is not enough memory for a maze of %1 x %2 cells.")
                                     .arg(recipe.Width)
                                     .arg(recipe.Height)
                                     .toStdString());
    recipe_ = recipe;
}

void MazeEditor::Undo()
{
    // Drags that follow with the button still held then paint nothing until the next press.
    EndStroke();
    steps_->undo();
}

void MazeEditor::Redo()
{
    EndStroke();
    steps_->redo();
}

void MazeEditor::BindActions(QAction* undo, QAction* redo, QAction* generate, const ReplayController& replay,
                             QWidget& window)
{
    window_ = &window;
    connect(undo, &QAction::triggered, this, AtHandlerEdge(this, &MazeEditor::UndoStep));
    connect(redo, &QAction::triggered, this, AtHandlerEdge(this, &MazeEditor::RedoStep));
    connect(generate, &QAction::triggered, this, AtHandlerEdge(this, &MazeEditor::AskToGenerate));
    // (Each item is the context of its own connections: they go with it when the window goes.)
    const auto showUndo = [this, undo, &replay] { undo->setEnabled(steps_->canUndo() && !replay.Active()); };
    const auto showRedo = [this, redo, &replay] { redo->setEnabled(steps_->canRedo() && !replay.Active()); };
    connect(steps_, &QUndoStack::canUndoChanged, undo, showUndo);
    connect(steps_, &QUndoStack::canRedoChanged, redo, showRedo);
    connect(&replay, &ReplayController::actionsChanged, undo, showUndo);
    connect(&replay, &ReplayController::actionsChanged, redo, showRedo);
}

void MazeEditor::AddTerrainMenu(QMenu& edit, QAction* before)
{
    QMenu* terrain = new QMenu(tr("&Terrain"), &edit);
    terrain->setObjectName(QStringLiteral("MenuTerrain"));
    edit.insertMenu(before, terrain);
    auto* brushes = new QActionGroup(terrain);
    const struct {
        std::optional<Ground> Brush;
        QString Text;
        const char* Name;
    } items[] = {
        {std::nullopt, tr("&Wall"), "MenuTerrainWall"},    {::Ground::Grass, tr("&Grass"), "MenuTerrainGrass"},
        {::Ground::Sand, tr("&Sand"), "MenuTerrainSand"},   {::Ground::Mud, tr("&Mud"), "MenuTerrainMud"},
        {::Ground::Water, tr("W&ater"), "MenuTerrainWater"},
    };
    int key = Qt::Key_1;
    for (const auto& item : items) {
        QAction* action = terrain->addAction(item.Text);
        action->setObjectName(QLatin1String(item.Name));
        action->setCheckable(true);
        action->setShortcut(QKeySequence(key++));
        action->setChecked(item.Brush == brush_);
        brushes->addAction(action);
        const std::optional<Ground> ground = item.Brush;
        connect(action, &QAction::triggered, this, [this, ground] { brush_ = ground; });
    }
}

void MazeEditor::UndoStep()
{
    emit editing();
    Undo();
}

void MazeEditor::RedoStep()
{
    emit editing();
    Redo();
}

void MazeEditor::AskToGenerate()
{
    if (generateDialog_ == nullptr)
        generateDialog_ = new GenerateMazeDialog(window_);
    if (const std::optional<MazeRecipe> recipe = generateDialog_->Ask(proposal_)) {
        proposal_ = *recipe;
        GenerateAccepted(*recipe);
    }
}

void MazeEditor::GenerateAccepted(const MazeRecipe& recipe)
{
    emit editing();
    Generate(recipe);
}

void MazeEditor::SetOrigin(const QString& origin)
{
    origin_ = origin;
    originStep_ = steps_->index();
    recipe_.reset();
}

std::optional<MazeRecipe> MazeEditor::Recipe() const
{
    return steps_->index() == originStep_ ? recipe_ : std::nullopt;
}

std::optional<std::uint64_t> MazeEditor::Seed() const
{
    if (const std::optional<MazeRecipe> recipe = Recipe())
        return recipe->Seed;
    return std::nullopt;
}

QString MazeEditor::Description() const
{
    if (steps_->index() == originStep_ || origin_ == DrawnOrigin())
        return origin_;
    return tr("%1, edited").arg(origin_);
}

QString MazeEditor::DrawnOrigin()
{
    return tr("drawn");
}
