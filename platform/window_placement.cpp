#include "platform/window_placement.h"

#include "platform/frame_extents.h"
#include "platform/screen_centring.h"

#include <QGuiApplication>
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

BesidePlacement PositionBeside(const QRect& anchor, QSize outer, const QRect& screen, bool anchorMayMove)
{
    struct Side {
        int room;   // free pixels on that side, across the direction it lies in
        int needed; // the window's size in that direction
        int across; // free pixels on the opposite side, where the anchor may move to make room
        QPoint away; // the direction the anchor moves in to make room
    };
    const std::array<Side, 4> sides{{
        {screen.right() - anchor.right(), outer.width(), anchor.left() - screen.left(), QPoint(-1, 0)},
        {anchor.left() - screen.left(), outer.width(), screen.right() - anchor.right(), QPoint(1, 0)},
        {screen.bottom() - anchor.bottom(), outer.height(), anchor.top() - screen.top(), QPoint(0, -1)},
        {anchor.top() - screen.top(), outer.height(), screen.bottom() - anchor.bottom(), QPoint(0, 1)},
    }};
    // The window on a side of the anchor standing at `at`, lined up with it, kept on the screen.
    const auto besideAt = [&](std::size_t side, const QRect& at) {
        const int top = keptWithin(at.top(), screen.top(), screen.bottom() + 1 - outer.height());
        const int left = keptWithin(at.left(), screen.left(), screen.right() + 1 - outer.width());
        switch (side) {
        case 0: return QPoint(at.right() + 1, top);
        case 1: return QPoint(at.left() - outer.width(), top);
        case 2: return QPoint(left, at.bottom() + 1);
        default: return QPoint(left, at.top() - outer.height());
        }
    };
    for (std::size_t side = 0; side < sides.size(); ++side)
        if (sides[side].room >= sides[side].needed)
            return {besideAt(side, anchor), anchor.topLeft()};

    // No side has room as the anchor stands: the least move of it that makes room on one side.
    std::optional<std::size_t> nearest;
    const auto shortOf = [&](std::size_t side) { return sides[side].needed - sides[side].room; };
    for (std::size_t side = 0; anchorMayMove && side < sides.size(); ++side)
        if (sides[side].across >= shortOf(side) && (!nearest || shortOf(side) < shortOf(*nearest)))
            nearest = side;
    if (nearest) {
        const QRect moved = anchor.translated(sides[*nearest].away * shortOf(*nearest));
        return {besideAt(*nearest, moved), moved.topLeft()};
    }

    // Not even that: the side with the most room, the window pushed back onto the screen.
    std::size_t best = 0;
    for (std::size_t side = 1; side < sides.size(); ++side)
        if (sides[side].room - sides[side].needed > sides[best].room - sides[best].needed)
            best = side;
    const QPoint at = besideAt(best, anchor);
    return {{keptWithin(at.x(), screen.left(), screen.right() + 1 - outer.width()),
             keptWithin(at.y(), screen.top(), screen.bottom() + 1 - outer.height())},
            anchor.topLeft()};
}

void PlaceBeside(QWidget& window, QWidget& anchor)
{
    const QScreen* screen = anchor.screen();
    if (screen == nullptr)
        return;
    const QMargins frame = FrameExtents(window).value_or(QMargins());
    const QRect anchorFrame = anchor.frameGeometry();
    const bool mayMove = !(anchor.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    const BesidePlacement placed =
        PositionBeside(anchorFrame, window.size().grownBy(frame), screen->availableGeometry(), mayMove);
    if (placed.Anchor != anchorFrame.topLeft())
        anchor.setGeometry(anchor.geometry().translated(placed.Anchor - anchorFrame.topLeft()));
    window.setGeometry(QRect(placed.Window + QPoint(frame.left(), frame.top()), window.size()));
}

QPoint KeptOnScreens(const QRect& frame, const QList<QRect>& screens)
{
    const QRect* best = nullptr;
    qint64 bestOverlap = -1;
    qint64 bestDistance = 0;
    for (const QRect& screen : screens) {
        if (screen.contains(frame))
            return frame.topLeft();
        const QRect overlap = screen.intersected(frame);
        const qint64 area = overlap.isEmpty() ? 0 : qint64{overlap.width()} * overlap.height();
        // How far the frame lies off the screen, across and down.
        const qint64 dx = std::max({0, screen.left() - frame.right(), frame.left() - screen.right()});
        const qint64 dy = std::max({0, screen.top() - frame.bottom(), frame.top() - screen.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (best == nullptr || area > bestOverlap || (area == bestOverlap && distance < bestDistance)) {
            best = &screen;
            bestOverlap = area;
            bestDistance = distance;
        }
    }
    if (best == nullptr)
        return frame.topLeft();
    return QPoint(keptWithin(frame.left(), best->left(), best->right() + 1 - frame.width()),
                  keptWithin(frame.top(), best->top(), best->bottom() + 1 - frame.height()));
}

void MoveKeptOnScreen(QWidget& window, QPoint framePosition)
{
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QMargins frame = FrameExtents(window).value_or(QMargins());
    // Placed by its client area, as the centring does: before the window manager has framed it, a
    // move() would put the client, not the frame, at the corner.
    const QPoint corner = KeptOnScreens(QRect(framePosition, window.size().grownBy(frame)), screens);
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
