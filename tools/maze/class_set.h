#pragma once

// What the two parts of vantrell-maze share: the tool itself (the maze text and the lessons) and
// its worksheets, a library of their own that the tool loads only when it prints (see
// worksheets.h).

#include "maze/maze_world.h"
#include "search/route_points.h"
#include "search/search_methods.h"
#include "search/search_region.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

inline constexpr int UsageOrInputError = 2;

// Says what went wrong, as every error of the tool, and returns the exit code for it.
inline int Fail(const std::string& message)
{
    std::cerr << "vantrell-maze: " << message << '\n';
    return UsageOrInputError;
}

// What the worksheet options ask for.
struct WorksheetRequest {
    std::string File;
    std::int32_t Count = 1;
    bool Answers = false;
    std::optional<RoutePoint> Start;
    std::optional<RoutePoint> Goal;
    bool Letter = false;
    SearchMethod Method = SearchMethod::DepthFirst;
    bool DistanceOrdering = true;
    bool LoopElimination = true;
    // --lang CODE; empty: the user's locale.
    std::string Language;
};

inline std::string CellText(RoutePoint cell)
{
    return std::to_string(cell.X) + "," + std::to_string(cell.Y);
}

// Refuses a chosen cell the search could not start or end on: one outside the grid, one outside
// the part of it the search covers (the sheet shows only that part, and the search never enters a
// cell beyond it), or a wall.
inline std::string CellProblem(const TMazeWorld& world, RoutePoint cell, const char* what, std::uint64_t seed)
{
    if (!IsInsideGrid(world, cell.X, cell.Y))
        return std::string(what) + " " + CellText(cell) + " lies outside the maze";
    if (const SearchRegion region = SearchRegion::Of(world); !region.Contains(cell.X, cell.Y))
        return std::string(what) + " " + CellText(cell)
            + " lies outside the part of the maze the search covers: columns 0 to " + std::to_string(region.Width - 1)
            + " and rows 0 to " + std::to_string(region.Height - 1);
    if (world.MazeGrid[cell.X][cell.Y] != 0)
        return std::string(what) + " " + CellText(cell) + " is a wall in the maze of seed " + std::to_string(seed);
    return {};
}
