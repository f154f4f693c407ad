// Writes uncompressed Windows bitmaps (BITMAPINFOHEADER, rows bottom-up) at an exact bit depth,
// which QImage's own writer does not promise.
#pragma once

#include "canvas.h"

#include <string>
#include <vector>

namespace pictures {

// The distinct colours of the canvas, sorted, so the same picture always gets the same table.
std::vector<Rgb> colourTable(const Canvas& canvas);

// The whole file: 24 bits per pixel, or 8 or 4 with a colour table of the picture's own
// colours (a 4-bit table is padded to 16 entries). Throws std::runtime_error when the picture
// has more colours than the depth holds.
std::vector<std::uint8_t> encodeBmp(const Canvas& canvas, int bitsPerPixel);

// Little-endian helpers shared with the icon writer.
void putU16(std::vector<std::uint8_t>& out, unsigned value);
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value);

} // namespace pictures
