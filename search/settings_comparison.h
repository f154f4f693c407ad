#pragma once

#include "maze/maze_world.h"
#include "search/search_methods.h"

#include <array>
#include <cstdint>

// What the depth-first search does on one maze, start and destination under each of its four
// settings, beside the shortest route: the figures the search report shows.
struct SettingsRun {
    bool UseApriori = false;
    bool UseLoopElimination = false;
    bool Found = false;               // a route was found
    std::int32_t Length = -1;         // its moves after any loop elimination; -1 without a route
    std::int32_t Cost = -1;           // what its steps cost (its moves on grass); -1 without a route
    std::int32_t CellsEntered = 0;
    std::int32_t StepsBack = 0;
    bool RouteBufferFull = false;     // the search gave up: the route would not fit its buffers
};

struct SettingsComparison {
    // Distance ordering off and on, each with loop elimination off and on, in that order.
    std::array<SettingsRun, 4> Runs;
    std::int32_t ShortestLength = -1; // -1 when no route exists
    std::int32_t CheapestCost = -1;   // the least any route costs; -1 when no route exists
};

// Runs the four searches, the breadth-first search and the uniform-cost search for the world's
// maze, start and destination. The world is not changed: the searches run on a copy of the cells they can reach.
SettingsComparison CompareSettings(const TMazeWorld& world);
// The same, the cheapest cost taken from the methods compared on the same world (CompareMethods),
// whose uniform-cost search has found it already.
SettingsComparison CompareSettings(const TMazeWorld& world, const MethodOutcomes& methods);

// The index in Runs of the settings the world uses.
std::size_t RunIndexOf(bool useApriori, bool useLoopElimination);
