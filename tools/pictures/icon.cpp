#include "icon.h"

#include "bmp_writer.h"
#include "maze_motif.h"

#include <algorithm>
#include <stdexcept>

namespace pictures {

namespace {

const Rgb Wall{26, 88, 40};
const Rgb WallLight{46, 120, 58};
const Rgb WallDark{16, 62, 28};
const Rgb Passage{156, 220, 104};
const Rgb PassageShade{112, 178, 76};

// Block sizes per icon size: passage width, wall width, outer border.
struct Layout {
    int size, passage, wall, border;
};
// Passages and walls are equally wide wherever the size allows; the far border takes a spare
// pixel.
constexpr Layout Layouts[] = {{16, 2, 1, 1},  {22, 2, 2, 2},  {24, 2, 2, 3},     {32, 3, 3, 2},
                              {48, 4, 4, 6},  {64, 6, 6, 5},  {128, 12, 12, 10}, {256, 24, 24, 20}};

constexpr int Cells = 5;
constexpr std::uint64_t MazeSeed = 7;

} // namespace

Icon drawIcon(int size)
{
    const auto it = std::find_if(std::begin(Layouts), std::end(Layouts), [&](const Layout& l) { return l.size == size; });
    if (it == std::end(Layouts))
        throw std::runtime_error("no icon layout for this size");
    const Layout& l = *it;
    const MazeMotif maze(Cells, MazeSeed);
    const int n = maze.blocks();

    // Where each block starts, along either axis.
    std::vector<int> start(static_cast<std::size_t>(n + 1));
    for (int i = 0, at = 0; i <= n; ++i) {
        start[static_cast<std::size_t>(i)] = at;
        if (i < n)
            at += i == 0 ? l.border : (i == n - 1 ? size - at : (i % 2 == 1 ? l.passage : l.wall));
    }
    auto blockAt = [&](int p) {
        int b = 0;
        while (b + 1 < n && start[static_cast<std::size_t>(b + 1)] <= p)
            ++b;
        return b;
    };

    Icon icon{Canvas(size, size, Wall), Mask(size, size)};
    const int radius = size >= 32 ? size / 8 : 1;
    icon.opaque.addRect(0, 0, size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Round the corners.
            const int dx = std::max({radius - 1 - x, x - (size - radius), 0});
            const int dy = std::max({radius - 1 - y, y - (size - radius), 0});
            if (radius == 1 ? (dx > 0 && dy > 0) : (dx * dx + dy * dy) * 4 > (2 * radius - 1) * (2 * radius - 1))
                icon.opaque.set(x, y, false);
        }

    const int bevel = size >= 48 ? size / 48 : (size >= 32 ? 1 : 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int bx = std::min(blockAt(x), n - 1);
            const int by = std::min(blockAt(y), n - 1);
            Rgb c = Wall;
            if (maze.open(bx, by)) {
                c = Passage;
                // The walls stand up out of the ground: their shadow falls on the passage's
                // top and left edges.
                if (bevel > 0) {
                    const bool wallAbove = !maze.open(bx, by - 1) && y - start[static_cast<std::size_t>(by)] < bevel;
                    const bool wallLeft = !maze.open(bx - 1, by) && x - start[static_cast<std::size_t>(bx)] < bevel;
                    if (wallAbove || wallLeft)
                        c = PassageShade;
                }
            } else if (bevel > 0) {
                // A lit top edge and a dark lower edge on each wall, and on the outer rim.
                const bool openBelow = maze.open(bx, by + 1) || y >= size - bevel;
                const bool openAbove = maze.open(bx, by - 1) || y < bevel;
                if (openBelow && start[static_cast<std::size_t>(by + 1)] - y <= bevel)
                    c = WallDark;
                else if (openAbove && y - start[static_cast<std::size_t>(by)] < bevel)
                    c = WallLight;
            }
            icon.picture.set(x, y, c);
        }
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (!icon.opaque.at(x, y))
                icon.picture.set(x, y, Rgb{0, 0, 0});
    return icon;
}

std::vector<std::uint8_t> encodeIco(const Icon& icon)
{
    const Canvas& p = icon.picture;
    const int size = p.width();
    // The colour part is a 4-bit bitmap without its file header, twice as tall as the image
    // because the AND mask follows it.
    std::vector<std::uint8_t> dib = encodeBmp(p, 4);
    dib.erase(dib.begin(), dib.begin() + 14);
    dib[8] = static_cast<std::uint8_t>((size * 2) & 0xff);
    dib[9] = static_cast<std::uint8_t>(((size * 2) >> 8) & 0xff);
    const int maskRow = ((size + 31) / 32) * 4;
    const std::size_t colourBytes = dib.size() - 40 - 16 * 4;
    const std::size_t withMask = colourBytes + static_cast<std::size_t>(maskRow * size);
    for (int i = 0; i < 4; ++i)
        dib[20 + i] = static_cast<std::uint8_t>((withMask >> (8 * i)) & 0xff);
    for (int y = size - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskRow), 0);
        for (int x = 0; x < size; ++x)
            if (!icon.opaque.at(x, y))
                row[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        dib.insert(dib.end(), row.begin(), row.end());
    }

    std::vector<std::uint8_t> out;
    putU16(out, 0); // reserved
    putU16(out, 1); // an icon, not a cursor
    putU16(out, 1); // one image
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(16); // colours
    out.push_back(0);
    putU16(out, 1);  // planes
    putU16(out, 4);  // bits per pixel
    putU32(out, static_cast<std::uint32_t>(dib.size()));
    putU32(out, 6 + 16);
    out.insert(out.end(), dib.begin(), dib.end());
    return out;
}

} // namespace pictures
