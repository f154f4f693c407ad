#include "app/key_router.h"

#include "app/keyboard_cursor.h"
#include "app/replay_controller.h"
#include "app/search_prediction.h"
#include "platform/picture_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

KeyRouter::KeyRouter(QWidget& window, SearchPrediction& exercise, KeyboardCursor& cursor,
                     const ReplayController& replay)
    : QObject(&window)
    , window_(window)
    , exercise_(exercise)
    , cursor_(cursor)
    , replay_(replay)
{
    qApp->installEventFilter(this);
}

std::optional<ExerciseKey> KeyRouter::ExerciseKeyOf(const QKeyEvent& key)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left: return ExerciseKey::Left;
    case Qt::Key_Right: return ExerciseKey::Right;
    case Qt::Key_Up: return ExerciseKey::Up;
    case Qt::Key_Down: return ExerciseKey::Down;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ExerciseKey::Enter;
    case Qt::Key_Space: return ExerciseKey::Space;
    default: return std::nullopt;
    }
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &window_)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);

    // 1. The exercise, while a question waits.
    if (const std::optional<ExerciseKey> answer = ExerciseKeyOf(key); answer && exercise_.TakesKey(*answer)) {
        if (type == QEvent::ShortcutOverride) {
            event->accept(); // the key comes as a key press, not as the replay's shortcut
            return true;
        }
        exercise_.PressKey(*answer);
        return true;
    }
    // 2. The cursor, on the picture, while no replay runs.
    if (type == QEvent::KeyPress && watched == &cursor_.Picture() && !replay_.Active())
        return cursor_.KeyPressed(key);
    // 3. Nobody here: the replay's View items and the window have it.
    return false;
}
