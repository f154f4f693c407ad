#pragma once

#include "maze/maze_generator.h"
#include "search/route_points.h"
#include "search/search_methods.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A lesson: a maze and what a teacher set up on it, as a .vlesson file holds it (see
// docs/lesson-format.md). Everything but the maze is optional: what a lesson leaves out, the
// program keeps as it is.

// The views a lesson turns on or off, the View items of the same names.
struct LessonViews {
    bool ShowSearch = false;
    bool SearchSteps = false;
    bool NumberCells = false;
    bool PredictSearch = false;
    bool OutlineCandidates = true;
    bool ShowCosts = false;
    friend bool operator==(const LessonViews&, const LessonViews&) = default;
};

// The two speeds of Options -> Program settings: the search's replay (0, the slowest, to 99) and
// the runner's steps (1 to 10 pixels a tick).
struct LessonSpeed {
    std::int32_t Replay = 0;
    std::int32_t Runner = 4;
    friend bool operator==(const LessonSpeed&, const LessonSpeed&) = default;
};

inline constexpr std::int32_t MaxReplaySpeed = 99;
inline constexpr std::int32_t MinRunnerSpeed = 1;
inline constexpr std::int32_t MaxRunnerSpeed = 10;

// The version of the format this program reads and writes; a newer one is refused.
inline constexpr std::int32_t LessonFormatVersion = 1;

// The most a lesson's title and instructions may hold, in characters, and the largest lesson file
// read: a lesson is for a maze a class works on, and its maze text stays well within this.
inline constexpr std::int32_t MaxLessonTitleCharacters = 200;
inline constexpr std::int32_t MaxLessonInstructionsCharacters = 4000;
inline constexpr std::int64_t MaxLessonFileBytes = std::int64_t{64} << 20;

struct Lesson {
    // The maze exactly as a maze file holds it (files/maze_text.h), so that any maze round-trips.
    std::string Maze;
    std::string Title;        // UTF-8; empty: none
    std::string Instructions; // UTF-8; empty: none
    std::optional<RoutePoint> Start;
    std::optional<RoutePoint> Destination;
    std::optional<SearchMethod> Method;
    std::optional<bool> DistanceOrdering;
    std::optional<bool> LoopElimination;
    std::optional<MazeRecipe> Generator;
    std::optional<LessonSpeed> Speed;
    std::optional<LessonViews> Views;
    // The ground of every cell (maze/terrain.h): one string per row, one digit per cell, the cost
    // of a step into it, 1 for grass and for walls. Empty: every cell is grass.
    std::vector<std::string> Terrain;
    // The keys this program does not know, as the JSON text of one object, kept so that a lesson
    // saved again loses nothing a newer program wrote into it. Empty: none.
    std::string UnknownKeys;
};
