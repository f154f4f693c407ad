#pragma once

#include "maze/maze_generator.h"
#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_methods.h"

#include <QString>

#include <cstdint>
#include <optional>

class QPagedPaintDevice;

// What a worksheet is made of: the maze as the search sees it, where the search goes from and to
// (none yet when not chosen), and how the search is set up, so that the sheet can be made again.
struct WorksheetContent {
    const TMazeWorld& World;              // the maze and its search region
    std::optional<RoutePoint> Start;      // marked S
    std::optional<RoutePoint> Goal;       // marked G
    QString Maze;                         // as the report names it: "labyrinth.txt", "drawn", ...
    // For a maze generated and not changed since: what makes it again. The footer then names the
    // maze by it (size, seed, loops, open spaces), in place of Maze.
    std::optional<MazeRecipe> Recipe;
    SearchMethod Method = SearchMethod::DepthFirst;
    bool DistanceOrdering = true;         // the depth-first search's two settings
    bool LoopElimination = true;
    QString Lesson{};                     // the title of the lesson printed from; empty: none
};

// Prints a worksheet on the device's current page, in black and white and as vector drawing: a
// title and a line for the student's name; the maze as the search sees it (walls filled,
// pathways blank, other codes marked, column numbers along the top and row numbers down the left;
// only the search region of a larger maze, saying so); S and G (one mark "SG" when they are the
// same cell); a table to fill in (step, cell, "entered" or "backed out"; for the searches that
// keep a list, the cell taken from it) for the first 20 steps; and a footer with what makes the
// maze again (for a generated one its size, seed and shares), the method and the settings. With
// `answerKey`, a new page follows with the same maze, the route drawn, every cell the search
// entered numbered in the order it entered it, the dead ends shaded, the cells loop elimination
// cut out of the route hatched, a legend of every mark, the route's length and the student's
// table filled in, step for step as the search's record lists them; it has no line for a name.
// The device must be open on a fresh page; the function starts no page
// before the first, so that several worksheets can follow one another (the caller calls newPage
// between them). When a painter is at work on the device already (a class set painted in one go:
// a PDF is finished when its painter ends), the sheets are drawn with it, its state kept; else the
// function paints with a painter of its own.
void PrintWorksheet(QPagedPaintDevice& device, const WorksheetContent& content, bool answerKey);

// The answer key alone, on the device's current page: what PrintWorksheet adds after the sheet
// with `answerKey`. A class set prints all its worksheets first and their answer keys after them.
// Prints nothing and returns false without a start or a destination.
bool PrintAnswerKey(QPagedPaintDevice& device, const WorksheetContent& content);
