// A 5 x 7 pixel font of our own, so labels look the same on every machine.
#pragma once

#include "canvas.h"

#include <string_view>

namespace pictures {

inline constexpr int GlyphWidth = 5;
inline constexpr int GlyphHeight = 7;

// Whether the glyph of ch has its pixel (x, y) set; unknown characters are blank.
bool glyphPixel(char ch, int x, int y);

// Width in pixels of text drawn at the given scale, one blank column between letters.
int textWidth(std::string_view text, int scale = 1);
// Draws text with its top-left corner at (x, y), each font pixel a scale x scale block.
void drawText(Canvas& canvas, int x, int y, std::string_view text, Rgb colour, int scale = 1);

} // namespace pictures
