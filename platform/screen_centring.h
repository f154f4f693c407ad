#pragma once

class QWidget;

// Moves a window so that its outer frame, title bar included, stands in the middle of the
// primary screen (integer halves, truncated).
void CentreOnScreen(QWidget& window);
