#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the given outer size (frame and title bar included) stands in the middle of
// the screen area: integer halves, truncated toward zero, so a window larger than the screen
// reaches past its top-left by the smaller half.
QPoint CentredPosition(const QRect& screen, QSize outer);

// Moves a window so that its outer frame, title bar included, stands in the middle of the
// primary screen, from its first showing on: a window not yet framed takes the frame its window
// manager announces. Where no window manager tells, the window is centred on its inner size and
// centred again, once, when its frame appears.
void CentreOnScreen(QWidget& window);
