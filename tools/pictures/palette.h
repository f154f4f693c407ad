// The colours the pictures share, so the figure, the carrot and the tiles stay one family.
#pragma once

#include "canvas.h"

namespace pictures::colours {

// Sprite frames are drawn on pure blue, which the program leaves out when it draws them.
inline constexpr Rgb SpriteKey{0, 0, 255};

inline constexpr Rgb Outline{46, 36, 56};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb FurShade{226, 224, 234};
inline constexpr Rgb FurDeep{196, 192, 210};
inline constexpr Rgb Pink{244, 158, 182};
inline constexpr Rgb PinkDeep{214, 110, 146};
inline constexpr Rgb Blush{255, 190, 204};
inline constexpr Rgb Eye{28, 20, 36};

} // namespace pictures::colours
