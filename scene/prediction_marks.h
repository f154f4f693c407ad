#pragma once

#include "search/route_points.h"
#include "search/search_exercise.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <optional>
#include <vector>

// What View -> Predict the search draws over the maze while a question waits: drawn on the screen
// only (a PictureView overlay), never onto the maze picture.

// The cells marked. Each mark is a frame of a dark and a light line, which reads on every texture.
using PredictionMarks = ExerciseMarks;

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

// The whole overlay: the marks and the panel as last shown, the panel's lines drawn once into an
// image of their own and only when they are painted after a change (a fast replay steps far more
// often than it is shown). Show and Hide hand back the areas of the picture to show afresh: only
// what changed, since most steps of a replay change nothing here.
class PredictionOverlay {
public:
    // The panel is never wider than this: longer lines wrap.
    static constexpr int PanelMaxWidth = 300;

    // The marks on cells of `cellSize` pixels, and the lines in a panel beside the legend, within
    // the visible area.
    std::vector<QRect> Show(const PredictionMarks& marks, int cellSize, const QStringList& lines, const QRect& legend,
                            const QRect& visible);
    // Nothing shown.
    std::vector<QRect> Hide();
    // Paints what lies within `dirty`.
    void Paint(QPainter& painter, const QRect& dirty) const;

    const PredictionMarks& Marks() const { return marks_; }
    const QStringList& Lines() const { return lines_; }
    QRect MarksArea() const { return marksArea_; }
    QRect PanelArea() const { return panelArea_; }

private:
    std::vector<QRect> changedSince(const PredictionMarks& oldMarks, const QRect& oldMarksArea,
                                    const QStringList& oldLines, const QRect& oldPanelArea) const;

    PredictionMarks marks_;
    int cellSize_ = 0;
    QRect marksArea_;
    QStringList lines_;
    QSize panelSize_;
    QRect panelArea_;
    mutable QImage panel_; // the lines drawn, made again when painted after they changed
};
