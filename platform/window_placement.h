#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// Where a window stands beside another (the anchor), and where the anchor stands then: its own
// place, unless it moved over to make room.
struct BesidePlacement {
    QPoint Window;
    QPoint Anchor;
    friend bool operator==(const BesidePlacement&, const BesidePlacement&) = default;
};

// Where a window of the given outer size (frame included) stands beside another window's outer
// frame on the screen area, so that it covers none of it: to its right when there is room, else
// to its left, below it or above it, lined up with its top (or left) edge and kept on the screen.
// When no side has room but the screen holds both side by side or one above the other, the
// anchor (when it may move) moves over as little as makes room on one side, the window beside it
// there. Otherwise the side with the most room, the window kept on the screen over the anchor.
BesidePlacement PositionBeside(const QRect& anchor, QSize outer, const QRect& screen, bool anchorMayMove = true);

// Moves the window beside the anchor window, on the anchor's screen, from its first showing on,
// and the anchor over where that makes room (not when it is maximised or full screen): a window
// not yet framed takes the frame its window manager announces.
void PlaceBeside(QWidget& window, QWidget& anchor);

// Where a window's outer frame stands so that the whole of it is on a screen: where it is, when a
// screen holds it whole; else moved as little as brings it onto the screen it overlaps most (off
// every screen: the screen nearest to it), its top-left corner kept in view where the screen is
// smaller than the window. With no screens, where it is.
QPoint KeptOnScreens(const QRect& frame, const QList<QRect>& screens);

// Moves the window so that its frame's top-left corner stands at the point (as QWidget::pos()
// gives it) or, where that is off the screens now, as near as keeps it whole on one.
void MoveKeptOnScreen(QWidget& window, QPoint framePosition);

// Where a window of the given outer size stands to the right of another window's outer frame,
// lined up with its top edge and kept on the screen area; none when the screen has no room there.
std::optional<QPoint> PositionRightOf(const QRect& anchor, QSize outer, const QRect& screen);

// Moves the window to the right of the anchor window when its screen has room there, else to the
// middle of the screen, from its first showing on.
void PlaceRightOfOrCentre(QWidget& window, const QWidget& anchor);
