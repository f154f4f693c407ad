#pragma once

#include "maze/maze_world.h"
#include "scene/cell_numbers.h"
#include "scene/search_replay.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <vector>

// The tints of a replayed search. They differ from the pathway texture and from each other in
// lightness, not in hue alone, so that they read on every texture and for colour-blind eyes:
// on light and mid textures the path is dark blue and the cells backed out of fade towards white,
// on dark ones the path is light blue and they fade towards black. Cut-out detours are orange,
// from vermilion to amber, at a lightness the texture does not have.
struct ReplayPalette {
    QColor OnPath;
    QColor BackedOut;
    QColor CutOut;
};

ReplayPalette ReplayPaletteFor(const QImage& pathwayTile);

// The colour a cell of this state is washed with; transparent for cells not yet entered.
QColor ReplayTint(const ReplayPalette& palette, SearchReplay::CellState state);

// The pictures of a pathway cell in every state of the replay, with and without the marker of
// the search's head: the tint is blended in once here, so that drawing a step is a plain copy.
class ReplayTiles {
public:
    ReplayTiles() = default;
    ReplayTiles(const QImage& pathwayTile, const ReplayPalette& palette);

    const ReplayPalette& Palette() const { return palette_; }
    const QImage& Tile(SearchReplay::CellState state, bool head) const;

private:
    ReplayPalette palette_;
    QImage tiles_[4][2]; // [state][head]
};

// Draws one cell of the replay with the painter of the maze picture: its tile in its state, its
// number when given the numbers to draw it with (the order in which the search entered it, 0 for
// none), and the marker of the search's head over them. Cells that are no pathway (the search
// enters none) keep their wall tile. Returns the area drawn on, empty for a cell off the picture.
QRect DrawReplayCell(QPainter& mazePainter, const TMazeWorld& world, const QImage& wallTile,
                     const ReplayTiles& tiles, CellIndex cell, SearchReplay::CellState state,
                     bool head, const CellNumbers* numbers = nullptr, std::int32_t number = 0);

// What the legend of a replay says.
struct ReplayFigures {
    std::int32_t Steps = 0;
    std::int32_t CellsEntered = 0;
    std::int32_t StepsBack = 0;
};

// The size of the legend.
QSize ReplayLegendSize();

// The legend of a replay: the figures so far and the two tints named. Its words, swatches and
// the ten digits are drawn once; drawing the legend is then a copy and a few digits, where laying
// out its text anew cost more than a whole step of the replay.
class ReplayLegend {
public:
    ReplayLegend() = default;
    explicit ReplayLegend(const ReplayPalette& palette);

    // Draws the legend with its top-left corner at `at` onto the screen picture (never onto the
    // maze picture: it is no part of the maze). Returns the area drawn.
    QRect Draw(QImage& screenPicture, QPoint at, const ReplayFigures& figures) const;

private:
    QImage background_;   // the box, the words and the swatches
    QImage digits_[10];
    int digitWidth_ = 0;
    QPoint steps_;        // where each number starts, its baseline's left end
    QPoint entered_;
    QImage backLabel_;  // "Back: ", placed after the number of cells entered
    int figureGap_ = 0; // two spaces between that number and it
};

// The corner of `visible` where a legend of the given size lies farthest from the head cell,
// among the corners where it covers none of the areas to keep clear (the start and the
// destination), or among all four when each covers one.
QPoint LegendCorner(const QRect& visible, QSize legend, QPoint headCentre,
                    const std::vector<QRect>& keepClear = {});
