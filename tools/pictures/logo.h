// The maker's logo for the About box: 200 x 69, at most 16 colours, on white.
#pragma once

#include "canvas.h"

namespace pictures {

Canvas drawLogo();

} // namespace pictures
