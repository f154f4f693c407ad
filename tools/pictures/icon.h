// The application icon: a maze of light green passages on dark green, drawn afresh for each
// size so every pixel stays sharp.
#pragma once

#include "canvas.h"

#include <vector>

namespace pictures {

struct Icon {
    Canvas picture;
    Mask opaque; // the rounded corners outside it are transparent
};

// The sizes the desktop's icon theme asks for.
inline const std::vector<int> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The icon at one of IconSizes.
Icon drawIcon(int size);

// An .ico file holding one 32 x 32 image in 16 colours with its transparency mask.
std::vector<std::uint8_t> encodeIco(const Icon& icon);

} // namespace pictures
