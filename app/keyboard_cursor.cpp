#include "app/keyboard_cursor.h"

#include "app/maze_editor.h"
#include "app/replay_controller.h"
#include "maze/terrain.h"
#include "platform/picture_view.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Rows count downwards, so Up is -1 in y. Any other key gives no step, and keyPressed goes on to
// test it for Space and Enter.
std::optional<QPoint> arrowStep(int key)
{
    switch (key) {
    case Qt::Key_Left: return QPoint(-1, 0);
    case Qt::Key_Right: return QPoint(1, 0);
    case Qt::Key_Up: return QPoint(0, -1);
    case Qt::Key_Down: return QPoint(0, 1);
    default: return std::nullopt;
    }
}

// Keys that only change what the next key means: they leave a line being painted alone (with
// sticky keys, Shift comes as a key of its own before each arrow).
bool modifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
}

bool choosing(std::int32_t mode)
{
    return mode == InteractionModes::ChoosingStart || mode == InteractionModes::ChoosingGoal;
}

} // namespace

KeyboardCursor::KeyboardCursor(const TMazeWorld& world, const MazeEditor& editor, const ReplayController& replay,
                               PictureView& picture)
    : QObject(&picture)
    , world_(world)
    , editor_(editor)
    , replay_(replay)
    , picture_(picture)
{
    picture.setFocusPolicy(Qt::StrongFocus);
    picture.setAccessibleName(tr("Maze"));
    picture.setAccessibleDescription(
        tr("The maze, cell by cell. The arrow keys move the cell cursor. In the map editor Space turns "
           "the cell into a wall or back, and Shift with an arrow paints. While choosing, Enter picks "
           "the start or the destination."));
    picture.installEventFilter(this);
    // A step taken back or done again may change the cell under the cursor.
    connect(&editor, &MazeEditor::mazeChanged, this, &KeyboardCursor::announce);
    // Shown depends on whether a replay is active, so the frame is worked out again when the
    // replay's state changes.
    connect(&replay, &ReplayController::actionsChanged, this, &KeyboardCursor::showFrame);
}

KeyboardCursor* KeyboardCursor::Of(const QObject* picture)
{
    // The empty name matches a child of any name; the search stops at direct children, where the
    // constructor puts the cursor.
    return picture->findChild<KeyboardCursor*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect KeyboardCursor::reachable() const
{
    const QRect shown = picture_.ShownArea();
    const std::int32_t size = std::max<std::int32_t>(world_.CellSize, 1);
    const int columns = static_cast<int>(std::min<std::int64_t>(world_.GridWidth, (shown.width() + size - 1) / size));
    const int rows = static_cast<int>(std::min<std::int64_t>(world_.GridHeight, (shown.height() + size - 1) / size));
    return QRect(0, 0, std::max(columns, 0), std::max(rows, 0));
}

QPoint KeyboardCursor::clamped(QPoint cell) const
{
    const QRect cells = reachable();
    // std::clamp needs a lower bound no greater than the upper one, which an empty rectangle does
    // not give. Callers recognise the missing cell by x below 0.
    if (cells.isEmpty())
        return {-1, -1};
    return {std::clamp(cell.x(), cells.left(), cells.right()), std::clamp(cell.y(), cells.top(), cells.bottom())};
}

QPoint KeyboardCursor::Cell() const
{
    // Clamped on reading, not on storing: after the picture shrinks and grows again, the cursor is
    // back on its old cell if it was not moved meanwhile.
    return clamped(cell_);
}

QRect KeyboardCursor::CellArea() const
{
    const QPoint cell = Cell();
    if (cell.x() < 0)
        return {};
    return {cell.x() * world_.CellSize, cell.y() * world_.CellSize, world_.CellSize, world_.CellSize};
}

// With cells of 15 pixels, cell (2, 1) gives the point (2 * 15 + 7, 1 * 15 + 7) = (37, 22), well
// inside the cell, so a press there falls on that cell.
QPoint KeyboardCursor::centre(QPoint cell) const
{
    return {cell.x() * world_.CellSize + world_.CellSize / 2, cell.y() * world_.CellSize + world_.CellSize / 2};
}

bool KeyboardCursor::Shown() const
{
    // A replay takes the keys, and the exercise outlines cells of its own: no cursor then.
    return keyboardUsed_ && picture_.hasFocus() && Cell().x() >= 0 && !replay_.Active();
}

QString KeyboardCursor::CellDescription() const
{
    const QPoint cell = Cell();
    if (cell.x() < 0 || world_.MazeGrid == nullptr)
        return {};
    const auto is = [&](std::int32_t x, std::int32_t y) { return cell == QPoint(x, y); };
    const std::int32_t mode = world_.InteractionMode;
    const bool startChosen = mode == InteractionModes::ChoosingGoal || mode == InteractionModes::Running;
    const bool routeDrawn = mode == InteractionModes::Running && world_.PathDrawn && world_.PathLength >= 1;
    const auto onRoute = [&] {
        for (std::int32_t i = 0; routeDrawn && i <= world_.PathLength && i < RouteCapacity; ++i)
            if (is(world_.PathX[i], world_.PathY[i]))
                return true;
        return false;
    };
    QString what;
    if (startChosen && is(world_.StartX, world_.StartY))
        what = tr("start");
    else if (mode == InteractionModes::Running && is(world_.GoalX, world_.GoalY))
        what = tr("destination");
    else if (onRoute())
        what = tr("on the route");
    else if (world_.MazeGrid[cell.x()][cell.y()] == 1)
        what = tr("wall");
    else if (const Ground ground = GroundAt(world_, cell.x(), cell.y()); ground == Ground::Sand)
        what = tr("sand, a step onto it costs %1").arg(static_cast<int>(ground));
    else if (ground == Ground::Mud)
        what = tr("mud, a step onto it costs %1").arg(static_cast<int>(ground));
    else if (ground == Ground::Water)
        what = tr("water, a step onto it costs %1").arg(static_cast<int>(ground));
    else
        what = tr("pathway");
    return tr("column %1, row %2, %3").arg(cell.x()).arg(cell.y()).arg(what);
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &picture_)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (const auto reason = static_cast<const QFocusEvent*>(event)->reason();
            reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
            keyboardUsed_ = true;
        showFrame();
        announce();
        return false;
    case QEvent::FocusOut:
        endPainting();
        showFrame();
        return false;
    case QEvent::MouseButtonPress: {
        // The mouse takes over: the frame goes, and comes back on the cell pressed last.
        endPainting();
        keyboardUsed_ = false;
        const QPointF at = static_cast<const QMouseEvent*>(event)->position();
        const QPoint cell(static_cast<int>(std::floor(at.x())) / std::max(world_.CellSize, 1),
                          static_cast<int>(std::floor(at.y())) / std::max(world_.CellSize, 1));
        if (reachable().contains(cell))
            cell_ = cell;
        showFrame();
        return false;
    }
    case QEvent::Resize:
        showFrame();
        return false;
    default:
        return false;
    }
}

bool KeyboardCursor::KeyPressed(const QKeyEvent& key)
{
    const int code = key.key();
    const bool shift = key.modifiers().testFlag(Qt::ShiftModifier);
    // A line painted with Shift and the arrows goes on while the arrows come with Shift, held or
    // pressed anew for each (as sticky keys send it: Shift pressed and let go, then the arrow);
    // any other key ends it.
    if (!(arrowStep(code) && shift) && !modifierKey(code))
        endPainting();
    if (code == Qt::Key_Tab || code == Qt::Key_Backtab) {
        keyboardUsed_ = true;
        showFrame();
        announce();
        return false;
    }
    if (const std::optional<QPoint> step = arrowStep(code)) {
        if (Cell().x() < 0)
            return true;
        if (!keyboardUsed_) {
            // The first arrow shows where the cursor stands; the next ones move it.
            keyboardUsed_ = true;
            showFrame();
            announce();
            return true;
        }
        const QPoint from = Cell();
        const QPoint to = clamped(from + *step);
        if (to == from)
            return true;
        cell_ = to;
        if (shift && world_.InteractionMode == InteractionModes::Editing) {
            // The first step of a line starts a stroke on the cell left, as a press there would;
            // every step drags it on, and whatever ends the line ends it: one step to undo.
            if (!painting_ || !editor_.Stroking()) {
                painting_ = true;
                emit mouseDown(Qt::LeftButton, Qt::NoModifier, centre(from).x(), centre(from).y());
            }
            emit mouseDrag(centre(to).x(), centre(to).y());
        }
        showFrame();
        announce();
        return true;
    }
    if (!Shown() || key.isAutoRepeat())
        return false;
    const bool space = code == Qt::Key_Space && world_.InteractionMode == InteractionModes::Editing;
    const bool enter = (code == Qt::Key_Return || code == Qt::Key_Enter) && choosing(world_.InteractionMode);
    if (!space && !enter)
        return false;
    endPainting();
    const QPoint at = centre(Cell());
    emit mouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    emit mouseUp();
    announce();
    return true;
}

void KeyboardCursor::endPainting()
{
    if (!painting_)
        return;
    // Cleared before the signal, so that a handler that moves the focus and so comes back here
    // does not send a second release.
    painting_ = false;
    emit mouseUp();
}

void KeyboardCursor::showFrame()
{
    if (!Shown()) {
        // An empty rectangle takes the frame away.
        picture_.ShowFrame(QRect());
        return;
    }
    const QRect area = CellArea();
    picture_.ShowFrame(area);
    // In a scrolled view the cursor's cell is kept in sight; nothing else scrolls.
    for (QWidget* up = picture_.parentWidget(); up != nullptr; up = up->parentWidget())
        if (auto* scroller = qobject_cast<QScrollArea*>(up); scroller != nullptr && scroller->widget() == &picture_) {
            // The margins reach from the centre just past the cell's edges: for a cell of 20
            // pixels they are 11, so the whole cell comes into view.
            scroller->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 1, area.height() / 2 + 1);
            break;
        }
}

void KeyboardCursor::announce()
{
    // A reader is told once an event is handled, when the picture may hold the focus again (a
    // press that picks the start shows its message first) and the maze has settled.
    if (announcing_)
        return;
    announcing_ = true;
    QMetaObject::invokeMethod(this, &KeyboardCursor::sendAnnouncement, Qt::QueuedConnection);
}

void KeyboardCursor::sendAnnouncement()
{
    // Cleared first, so that changes from here on can queue another announcement.
    announcing_ = false;
    showFrame(); // the maze may have changed size meanwhile
    if (!Shown() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(&picture_, QAccessible::Focus);
    focus.setChild(0);
    QAccessible::updateAccessibility(&focus);
}
