#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>

// A frame just inside the area: a dark ring outside a light one, `line` pixels each, so that one of
// them stands out from whatever texture is beneath. The keyboard's cell cursor is one (white), and
// the exercise's marks are others.
void DrawCellFrame(QPainter& painter, const QRect& area, const QColor& light = Qt::white, int line = 2);
