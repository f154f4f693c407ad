// The runner: a small, plump, white figure with long ears, drawn from simple round parts placed
// on a turntable, so every view of the turn and every step of the run shows the same figure.
#pragma once

#include "canvas.h"

namespace pictures {

// Frame k (0..3) of the run towards the viewer, 30 x 30.
Canvas drawSmallRunning(int k);
// Frame k (0..8) of one full turn on the spot, 30 x 41, feet on the bottom rows.
Canvas drawSpinning(int k);
// Frame k (0..3) of the big run seen from the side, 101 x 80.
Canvas drawBigRunning(int k);

} // namespace pictures
