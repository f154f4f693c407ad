#pragma once

#include "maze/maze_world.h"

#include <cstdint>

// The runner's per-tick bookkeeping, apart from any drawing.

inline constexpr std::int32_t CarrotFrameCount = 7;
inline constexpr std::int32_t RunnerFrameCount = 4;
inline constexpr std::int32_t SpinnerFrameCount = 9;
// The carrot and the spinner are taller than a cell; they are drawn this far above its top so
// that their bottom edges meet the cell's bottom edge.
inline constexpr std::int32_t CarrotRaise = 15;
inline constexpr std::int32_t SpinnerRaise = 11;

struct SpriteDraw {
    std::int32_t Frame = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

// What one tick draws: the carrot first, then the runner (running or spinning) over it.
struct TickFrames {
    SpriteDraw Carrot;
    SpriteDraw Runner;
    bool Spinning = false;
};

// Brings the frame counters back into range, says which frames to draw where, and advances the
// counters. The runner is drawn where it stands before this tick's move.
TickFrames NextTickFrames(TMazeWorld& world);

// Moves the runner by its per-tick step and brings its segment up to date. Returns true when the
// runner has just arrived and the route has not been drawn yet: the caller draws it then.
bool MoveRunner(TMazeWorld& world);

// Ends a segment once the runner has reached or passed its target on both axes, and starts the
// next one, or marks the arrival after the last route point. Returns true as MoveRunner does.
// Once arrived, the runner stays where it is for as long as the animation runs.
bool AdvanceRunner(TMazeWorld& world);
