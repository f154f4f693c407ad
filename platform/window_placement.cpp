#include "platform/window_placement.h"

#include "platform/frame_extents.h"
#include "platform/screen_centring.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

// The value kept within [low, high], or low when the range is empty (a window larger than the
// screen keeps its top-left corner in view).
int keptWithin(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

QPoint PositionBeside(const QRect& anchor, QSize outer, const QRect& screen)
{
    const int top = keptWithin(anchor.top(), screen.top(), screen.bottom() + 1 - outer.height());
    const int left = keptWithin(anchor.left(), screen.left(), screen.right() + 1 - outer.width());
    struct Side {
        int room;   // free pixels on that side, across the direction it lies in
        int needed; // the window's size in that direction
        QPoint at;
    };
    const std::array<Side, 4> sides{{
        {screen.right() - anchor.right(), outer.width(), QPoint(anchor.right() + 1, top)},
        {anchor.left() - screen.left(), outer.width(), QPoint(anchor.left() - outer.width(), top)},
        {screen.bottom() - anchor.bottom(), outer.height(), QPoint(left, anchor.bottom() + 1)},
        {anchor.top() - screen.top(), outer.height(), QPoint(left, anchor.top() - outer.height())},
    }};
    for (const Side& side : sides)
        if (side.room >= side.needed)
            return side.at;
    // No side has room: the one with the most, the window pushed back onto the screen.
    const Side& best = *std::max_element(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
        return a.room - a.needed < b.room - b.needed;
    });
    return {keptWithin(best.at.x(), screen.left(), screen.right() + 1 - outer.width()),
            keptWithin(best.at.y(), screen.top(), screen.bottom() + 1 - outer.height())};
}

void PlaceBeside(QWidget& window, const QWidget& anchor)
{
    const QScreen* screen = anchor.screen();
    if (screen == nullptr)
        return;
    const QMargins frame = FrameExtents(window).value_or(QMargins());
    const QPoint corner =
        PositionBeside(anchor.frameGeometry(), window.size().grownBy(frame), screen->availableGeometry());
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

std::optional<QPoint> PositionRightOf(const QRect& anchor, QSize outer, const QRect& screen)
{
    if (screen.right() - anchor.right() < outer.width())
        return std::nullopt;
    return QPoint(anchor.right() + 1,
                  keptWithin(anchor.top(), screen.top(), screen.bottom() + 1 - outer.height()));
}

void PlaceRightOfOrCentre(QWidget& window, const QWidget& anchor)
{
    const QScreen* screen = anchor.screen();
    if (screen == nullptr)
        return;
    const QMargins frame = FrameExtents(window).value_or(QMargins());
    const std::optional<QPoint> corner =
        PositionRightOf(anchor.frameGeometry(), window.size().grownBy(frame), screen->availableGeometry());
    if (corner)
        window.setGeometry(QRect(*corner + QPoint(frame.left(), frame.top()), window.size()));
    else
        CentreOnScreen(window);
}
