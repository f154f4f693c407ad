#pragma once

#include <QMargins>

#include <optional>

class QWidget;

// The frame (borders and title bar) that the window manager puts around a top-level window.
// Once the window is framed, Qt knows it. Before its first showing only the window manager
// does: an X11 window manager that offers to (most do) is asked, and the answer awaited for a
// moment. Empty when nobody can tell (no window manager, or one that does not answer).
std::optional<QMargins> FrameExtents(QWidget& window);
