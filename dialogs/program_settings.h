#pragma once

#include <cstdint>

// The four settings Options -> Program settings shows and changes: the animation timer's pace,
// the runner's speed and the two search options.
struct ProgramSettings {
    int TickInterval = 100; // milliseconds between two ticks of the animation
    std::int32_t RunnerSpeed = 4;
    bool UseApriori = true;
    bool UseLoopElimination = true;
    bool operator==(const ProgramSettings&) const = default;
};
