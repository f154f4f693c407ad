// The destination marker: a carrot planted in a little heap of earth, swaying.
#pragma once

#include "canvas.h"

namespace pictures {

inline constexpr int CarrotFrames = 7;

// The tilt of frame k in degrees, positive to the right: one sine period over the seven frames,
// so the last frame leads smoothly back into the first.
int carrotTilt(int k);
// Frame k (0..6), 30 x 45.
Canvas drawCarrot(int k);

} // namespace pictures
