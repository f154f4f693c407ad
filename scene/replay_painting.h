#pragma once

#include "maze/maze_world.h"
#include "maze/terrain.h"
#include "scene/cell_numbers.h"
#include "search/route_points.h"
#include "search/search_replay.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

// The tints of a replayed search, one for each state a cell takes (transparent for cells not yet
// reached). They differ from the pathway texture and from each other in lightness, not in hue
// alone, so that they read on every texture and for colour-blind eyes:
// - the depth-first search: on light and mid textures the path is dark blue and the cells backed
//   out of fade towards white, on dark ones the path is light blue and they fade towards black.
//   Cut-out detours are orange, from vermilion to amber, at a lightness the texture does not have;
// - a frontier search: the cells expanded, done with, fade as the cells backed out of do; the
//   cells waiting are orange, at a lightness between the texture's and the route's or the faded
//   cells'; the route takes the path's blue.
struct ReplayPalette {
    std::array<QColor, SearchReplay::CellStateCount> Tints;

    const QColor& Tint(SearchReplay::CellState state) const { return Tints[static_cast<std::size_t>(state)]; }
};

ReplayPalette ReplayPaletteFor(const QImage& pathwayTile);

// The pictures of a pathway cell in every state of the replay, with and without the marker of
// the search's head, on each ground: the tint is blended in once here, so that drawing a step is
// a plain copy. On sand, mud and water a tint is the same colour as on grass, the one the legend
// names, and the tile's lower-left corner keeps the ground untinted, so the ground shows under it.
class ReplayTiles {
public:
    ReplayTiles() = default;
    ReplayTiles(const QImage& pathwayTile, const ReplayPalette& palette);

    const QImage& Tile(SearchReplay::CellState state, bool head, Ground ground = Ground::Grass) const
    {
        return tiles_[groundIndex(ground)][static_cast<std::size_t>(state)][head];
    }

private:
    static std::size_t groundIndex(Ground ground);

    QImage tiles_[AllGrounds.size()][SearchReplay::CellStateCount][2]; // [ground][state][head]
};

// What View -> Show the costs writes in a cell a frontier search has reached: its cost so far (g)
// in the top-right corner, white on dark, and A*'s guess of the cost left (h) in the bottom-right
// corner, dark on white; -1 for none.
struct CellCostMarks {
    const CellNumbers* Costs = nullptr;
    const CellNumbers* Guesses = nullptr;
    std::int32_t Cost = -1;
    std::int32_t Guess = -1;
};

// The badges of the costs and the guesses, made once.
const CellNumbers& CostBadges();
const CellNumbers& GuessBadges();

// Draws one cell of the replay with the painter of the maze picture: its tile in its state, its
// number when given the numbers to draw it with (the order in which the search entered or
// expanded it, 0 for none), its costs when given them, and the marker of the search's head over
// them. Cells that are no pathway (the search enters none) keep their wall tile. Returns the area
// drawn on, empty for a cell off the picture.
QRect DrawReplayCell(QPainter& mazePainter, const TMazeWorld& world, const QImage& wallTile,
                     const ReplayTiles& tiles, RoutePoint cell, SearchReplay::CellState state,
                     bool head, const CellNumbers* numbers = nullptr, std::int32_t number = 0,
                     const CellCostMarks& costs = {});

// The font of a replay's legend, and of the lines the exercise adds beside it.
QFont ReplayLegendFont();

// The box every legend over the maze is drawn in, of this size: white, nearly opaque, rounded,
// with a thin grey rim; transparent around its corners.
QImage LegendBox(QSize size);

// The least size of the legend of a replay of this kind, with the line of the cost so far or
// without: the box as it stands while its words and figures fit in it (ReplayLegend::Size).
QSize ReplayLegendSize(SearchReplay::Kind kind, bool cost = false);

// The legend of a replay: the steps so far, the two tints named, and two figures. The depth-first
// search's has the cells entered and the steps back on a last line; a frontier search's has the
// cells waiting and the cells expanded each at the end of its tint's line, and for a search that
// weighs costs (SearchReplay::WeighsCosts) the cost so far on a last line. Its words, swatches and
// the ten digits are drawn once; drawing the legend is then a copy and a few digits, where laying
// out its text anew cost more than a whole step of the replay.
class ReplayLegend {
public:
    ReplayLegend() = default;
    ReplayLegend(const ReplayPalette& palette, SearchReplay::Kind kind, bool cost = false);

    // The size of the legend with these figures: the least size, or wider, as far as its longest
    // line of words and figures needs, in any language and at any count.
    QSize Size(const ReplayFigures& figures) const;

    // Draws the legend with its top-left corner at `at` onto the screen picture (never onto the
    // maze picture: it is no part of the maze), at its size for the figures. Returns the area
    // drawn.
    QRect Draw(QImage& screenPicture, QPoint at, const ReplayFigures& figures) const;

private:
    struct Swatch {
        QColor Tint;
        QString Name;
    };
    // Keeps the words and draws the ten digits; the background at the least size.
    void build(QSize size, const QString& steps, const Swatch& first, const Swatch& second,
               const QString& firstFigure = {}, const QString& secondFigure = {});
    // The box, the steps' label, the two swatches and the last line's first label, at a size.
    QImage paintBackground(QSize size) const;
    // The two figures it shows besides the steps: the one on the last line's left (or beside the
    // first swatch), and the other.
    std::pair<std::int32_t, std::int32_t> figuresShown(const ReplayFigures& figures) const;
    QSize size(std::int32_t steps, std::int32_t firstFigure, std::int32_t secondFigure, std::int32_t cost) const;
    // The first figure is the one on the last line's left, or beside the first swatch.
    QRect draw(QImage& screenPicture, QPoint at, QSize size, std::int32_t steps, std::int32_t firstFigure,
               std::int32_t secondFigure, std::int32_t cost) const;
    // Draws the digits of the number starting at `where`, relative to the legend's corner at `at`;
    // returns where it ends.
    QPoint drawNumber(QPainter& painter, QPoint at, QPoint where, std::int32_t value) const;
    int numberWidth(std::int32_t value) const;

    QString steps_;       // the words: the steps' label, the swatches, the last line's first label
    Swatch first_;
    Swatch second_;
    QString firstLabel_;
    QImage background_;   // the box, the words and the swatches, at the least size
    mutable QImage wideBackground_; // the same, at the width the figures last needed beyond it
    QImage digits_[10];
    int digitWidth_ = 0;
    bool lastLine_ = false; // the figures on a last line, or beside the swatches, flush right
    int stepsWidth_ = 0;      // the widths of the words, where the figures follow them
    int firstLabelWidth_ = 0;
    int swatchesWidth_ = 0;   // from the left margin to the end of the longer swatch name
    QString costLabel_;   // a frontier search's last line, "Cost so far: ", when it has one
    int costLabelWidth_ = 0;
    QImage secondLabel_;  // on the last line: "Back: ", placed after the first figure
    int figureGap_ = 0;   // two spaces between that figure and it, or before a figure flush right
};

// The corner of `visible` where a legend of the given size lies farthest from the head cell,
// among the corners where it covers none of the areas to keep clear (the start and the
// destination), or among all four when each covers one.
QPoint LegendCorner(const QRect& visible, QSize legend, QPoint headCentre,
                    const std::vector<QRect>& keepClear = {});
