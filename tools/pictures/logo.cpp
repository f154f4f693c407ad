#include "logo.h"

#include "maze_motif.h"
#include "pixel_font.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace pictures {

namespace {

constexpr int Width = 200;
constexpr int Height = 69;

const Rgb Paper{255, 255, 255};
const Rgb Shadow{206, 214, 206};
const Rgb Wall{26, 88, 40};
const Rgb WallLight{52, 128, 62};
const Rgb Passage{156, 220, 104};
const Rgb Route{214, 40, 36};
const Rgb Carrot{240, 120, 30};
const Rgb CarrotLeaf{40, 140, 40};
const Rgb Letter{30, 100, 48};
const Rgb LetterTop{86, 170, 84};
const Rgb Tagline{92, 100, 94};

// The maze badge on the left: walls and passages, the route through it in red.
void drawBadge(Canvas& c, int left, int top)
{
    const MazeMotif maze(6, 11);
    const int n = maze.blocks();
    constexpr int Passage_ = 4;
    constexpr int Wall_ = 3;
    auto start = [](int b) { return (b / 2) * (Passage_ + Wall_) + (b % 2) * Wall_; };
    auto size = [](int b) { return b % 2 == 1 ? Passage_ : Wall_; };
    const int span = start(n - 1) + Wall_;
    c.fillRect(left + 3, top + 3, span, span, Shadow);
    for (int by = 0; by < n; ++by)
        for (int bx = 0; bx < n; ++bx) {
            const bool open = maze.open(bx, by);
            Rgb colour = open ? Passage : Wall;
            c.fillRect(left + start(bx), top + start(by), size(bx), size(by), colour);
            if (!open && by + 1 < n && maze.open(bx, by + 1))
                continue;
            if (!open && by > 0 && maze.open(bx, by - 1))
                c.fillRect(left + start(bx), top + start(by), size(bx), 1, WallLight);
        }
    // The route through the middle of the passages.
    const auto route = maze.route();
    for (std::size_t i = 0; i + 1 < route.size(); ++i) {
        const auto [ax, ay] = route[i];
        const auto [bx, by] = route[i + 1];
        auto centre = [&](int b) { return start(b) + size(b) / 2; };
        const int x0 = left + centre(ax);
        const int y0 = top + centre(ay);
        const int x1 = left + centre(bx);
        const int y1 = top + centre(by);
        c.fillRect(std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0) + 1, std::abs(y1 - y0) + 1, Route);
    }
    // A start disc and a carrot at the exit.
    const auto [sx, sy] = route.front();
    c.fillRect(left + start(sx) + 1 - 1, top + start(sy) + 1, 3, 3, Route);
    const auto [ex, ey] = route.back();
    const int cx = left + start(ex) + 1;
    const int cy = top + start(ey);
    c.fillRect(cx - 1, cy - 2, 3, 1, CarrotLeaf);
    c.set(cx, cy - 3, CarrotLeaf);
    c.fillRect(cx - 1, cy - 1, 3, 3, Carrot);
    c.fillRect(cx, cy + 2, 1, 2, Carrot);
}

// The columns of a glyph that hold ink; last < first for a blank.
struct InkColumns {
    int first = GlyphWidth;
    int last = -1;
};

InkColumns inkColumns(char ch)
{
    InkColumns ink;
    for (int gx = 0; gx < GlyphWidth; ++gx)
        for (int gy = 0; gy < GlyphHeight; ++gy)
            if (glyphPixel(ch, gx, gy)) {
                ink.first = std::min(ink.first, gx);
                ink.last = std::max(ink.last, gx);
            }
    return ink;
}

// The name's letters are drawn at this many pixels per font pixel.
constexpr int NameScale = 3;

// How far the pen moves after a glyph: its inked columns, a pixel of boldness and a gap; a blank
// is three font pixels wide.
int advance(const InkColumns& ink)
{
    return ink.last < 0 ? 3 * NameScale : (ink.last - ink.first + 1) * NameScale + 1 + NameScale;
}

// The name in the pixel font at three times its size, the upright strokes one pixel bolder,
// each stroke lit along its top.
void drawName(Canvas& c, int left, int top, std::string_view name)
{
    constexpr int S = NameScale;
    int x = left;
    for (char ch : name) {
        const InkColumns ink = inkColumns(ch);
        for (int pass = 0; pass < 2 && ink.last >= 0; ++pass)
            for (int gy = 0; gy < GlyphHeight; ++gy)
                for (int gx = ink.first; gx <= ink.last; ++gx) {
                    if (!glyphPixel(ch, gx, gy))
                        continue;
                    const int px = x + (gx - ink.first) * S;
                    const int py = top + gy * S;
                    if (pass == 0) {
                        c.fillRect(px + 2, py + 2, S + 1, S, Shadow);
                    } else {
                        c.fillRect(px, py, S + 1, S, Letter);
                        if (!glyphPixel(ch, gx, gy - 1))
                            c.fillRect(px, py, S + 1, 1, LetterTop);
                    }
                }
        x += advance(ink);
    }
}

int nameWidth(std::string_view name)
{
    int width = 0;
    for (char ch : name)
        width += advance(inkColumns(ch));
    return width - NameScale;
}

} // namespace

Canvas drawLogo()
{
    Canvas c(Width, Height, Paper);
    drawBadge(c, 5, 10);
    constexpr std::string_view Name = "Vantrell";
    const int textLeft = 58;
    const int areaWidth = Width - textLeft - 4;
    const int nameLeft = textLeft + (areaWidth - nameWidth(Name)) / 2;
    drawName(c, nameLeft, 12, Name);
    constexpr std::string_view Line = "MAZE ROUTE FINDER";
    const int lineLeft = textLeft + (areaWidth - textWidth(Line)) / 2;
    drawText(c, lineLeft, 44, Line, Tagline);
    // A rule under the tagline in the maze's two greens.
    c.fillRect(lineLeft, 55, textWidth(Line), 2, Passage);
    c.fillRect(lineLeft, 57, textWidth(Line), 1, Wall);
    return c;
}

} // namespace pictures
