#pragma once

#include "search/route_points.h"

#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

// What View -> Predict the search draws over the maze while a question waits: drawn on the screen
// only (a PictureView overlay), never onto the maze picture.

// The cells marked. Each mark is a frame of a dark and a light line, which reads on every texture.
struct PredictionMarks {
    std::vector<RoutePoint> Candidates;  // the cells to choose from, outlined (empty when hidden)
    std::optional<RoutePoint> Outlined;  // where the arrow keys stand
    std::optional<RoutePoint> RightCell; // after a wrong answer: the cell the search takes
    std::optional<RoutePoint> WrongCell; // and the one picked
};

// The area of the picture a cell's marks may cover.
QRect PredictionMarkArea(RoutePoint cell, int cellSize);
// Draws the marks; a cell's marks stay within its PredictionMarkArea.
void DrawPredictionMarks(QPainter& painter, int cellSize, const PredictionMarks& marks);

// The exercise's lines under the legend: the prompt, the score, what a pick meant. A box of the
// legend's look, as wide as its longest line needs (at most `maxWidth`, the lines wrapping), placed
// beside the legend towards the middle of the visible area: below a legend in the upper half,
// above one in the lower half, on the legend's side.
QSize PredictionPanelSize(const QStringList& lines, int maxWidth);
QRect PlacePredictionPanel(const QRect& legend, const QRect& visible, QSize size);
void DrawPredictionPanel(QPainter& painter, const QRect& box, const QStringList& lines);
