/*
 * Serialises a Canvas into the bytes of a BMP held in memory. For 8 and 4 bits encodeBmp first
 * collects the palette through colourTable, because the headers state sizes and offsets that
 * depend on the number of entries. It then appends headers, palette and pixel rows strictly in
 * file order, with putU16 and putU32 fixing the byte order whatever the machine.
 */
#include "bmp_writer.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

namespace pictures {

void putU16(std::vector<std::uint8_t>& out, unsigned value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xff));
}

std::vector<Rgb> colourTable(const Canvas& canvas)
{
    std::vector<Rgb> colours;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            colours.push_back(canvas.at(x, y));
    const auto key = [](Rgb c) { return std::make_tuple(c.r, c.g, c.b); };
    std::sort(colours.begin(), colours.end(), [&](Rgb a, Rgb b) { return key(a) < key(b); });
    // std::unique drops only neighbouring duplicates, so the sort has to come first.
    colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
    return colours;
}

std::vector<std::uint8_t> encodeBmp(const Canvas& canvas, int bitsPerPixel)
{
    if (bitsPerPixel != 24 && bitsPerPixel != 8 && bitsPerPixel != 4)
        throw std::runtime_error("unsupported bit depth");

    std::vector<Rgb> table;
    if (bitsPerPixel < 24) {
        table = colourTable(canvas);
        const std::size_t capacity = std::size_t{1} << bitsPerPixel;
        if (table.size() > capacity)
            throw std::runtime_error("too many colours for " + std::to_string(bitsPerPixel) + " bits: " +
                                     std::to_string(table.size()));
        // Padding comes after the capacity check, so the check sees only real colours. Added
        // blacks cannot disturb the indices: a real black sorts to index 0, and the search stops
        // at the first match.
        if (bitsPerPixel == 4)
            table.resize(capacity, Rgb{0, 0, 0});
    }
    // Meaningful only below 24 bits, where the table was built from this same canvas and so holds
    // every pixel's colour.
    const auto indexOf = [&](Rgb c) {
        return static_cast<unsigned>(std::find(table.begin(), table.end(), c) - table.begin());
    };

    const int w = canvas.width();
    const int h = canvas.height();
    // Rows are rounded up to whole 4-byte units: 30 pixels at 24 bits are 720 bits, (720 + 31) /
    // 32 = 23 units, so 92 bytes, of which 90 carry pixels.
    const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(w) * bitsPerPixel + 31) / 32) * 4;
    const std::uint32_t tableBytes = static_cast<std::uint32_t>(table.size()) * 4;
    const std::uint32_t pixelOffset = 14 + 40 + tableBytes;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);

    std::vector<std::uint8_t> out;
    out.reserve(pixelOffset + imageBytes);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    putU32(out, pixelOffset + imageBytes);
    putU32(out, 0);
    putU32(out, pixelOffset);
    // BITMAPINFOHEADER; 2835 pixels per metre is 72 dpi.
    putU32(out, 40);
    putU32(out, static_cast<std::uint32_t>(w));
    putU32(out, static_cast<std::uint32_t>(h)); // positive: bottom-up
    putU16(out, 1);
    putU16(out, static_cast<unsigned>(bitsPerPixel));
    putU32(out, 0); // BI_RGB, no compression
    putU32(out, imageBytes);
    putU32(out, 2835);
    putU32(out, 2835);
    putU32(out, static_cast<std::uint32_t>(table.size()));
    putU32(out, 0);
    for (Rgb c : table) {
        out.push_back(c.b);
        out.push_back(c.g);
        out.push_back(c.r);
        out.push_back(0);
    }
    // The bottom row goes first, to match the positive height in the header.
    for (int y = h - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        if (bitsPerPixel == 24) {
            for (int x = 0; x < w; ++x) {
                const Rgb c = canvas.at(x, y);
                out.push_back(c.b);
                out.push_back(c.g);
                out.push_back(c.r);
            }
        } else if (bitsPerPixel == 8) {
            for (int x = 0; x < w; ++x)
                out.push_back(static_cast<std::uint8_t>(indexOf(canvas.at(x, y))));
        } else {
            for (int x = 0; x < w; x += 2) {
                const unsigned hi = indexOf(canvas.at(x, y));
                // With an odd width the last byte has no second pixel, and its low half is set to
                // 0.
                const unsigned lo = x + 1 < w ? indexOf(canvas.at(x + 1, y)) : 0;
                out.push_back(static_cast<std::uint8_t>((hi << 4) | lo));
            }
        }
        // Fills the row up to rowBytes with zeros; without it the following rows would be read
        // shifted.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

} // namespace pictures
