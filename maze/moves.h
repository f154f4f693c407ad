#pragma once

#include <array>
#include <cstdint>

// The four moves of the direction table, in its fixed order: left, up, right, down. Move d goes
// from (x, y) to (x + MoveColumnSteps[d], y + MoveRowSteps[d]). The world's StepX and StepY, the
// maze generator's walk, the searches and their explanations all take their moves from here.
enum class GridMove : std::uint8_t { Left, Up, Right, Down };

inline constexpr std::array<GridMove, 4> AllGridMoves{GridMove::Left, GridMove::Up, GridMove::Right,
                                                       GridMove::Down};
inline constexpr std::array<std::int32_t, 4> MoveColumnSteps{-1, 0, 1, 0};
inline constexpr std::array<std::int32_t, 4> MoveRowSteps{0, -1, 0, 1};
