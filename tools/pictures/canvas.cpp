/*
 * Implements the drawing primitives: Mask collects the pixels of a shape, Canvas colours them, and
 * Rng supplies repeatable numbers. Shapes are tested at pixel centres, so a pixel is either in or
 * out. Both grids are stored row by row, and their set methods ignore positions outside, which
 * lets the shape and line code run past the borders without checks of its own. The paint methods
 * for masks all end in paintMask.
 */
#include "canvas.h"

#include <QImage>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

std::uint8_t clampChannel(double v)
{
    // Clamped while still an int: 300 becomes 255, whereas a direct cast to eight bits would wrap
    // it to 44.
    return static_cast<std::uint8_t>(std::clamp(static_cast<int>(std::lround(v)), 0, 255));
}

int wrap(int v, int n)
{
    // The % operator keeps the sign of v, hence the second step: for n = 30, -1 gives (-1 + 30) %
    // 30 = 29. n must be positive.
    return ((v % n) + n) % n;
}

} // namespace

Rgb mix(Rgb a, Rgb b, double t)
{
    return {clampChannel(a.r + (b.r - a.r) * t), clampChannel(a.g + (b.g - a.g) * t),
            clampChannel(a.b + (b.b - a.b) * t)};
}

Rgb shift(Rgb c, int amount)
{
    return {clampChannel(c.r + amount), clampChannel(c.g + amount), clampChannel(c.b + amount)};
}

Mask::Mask(int width, int height)
    : w_(width), h_(height), on_(static_cast<std::size_t>(width * height), 0)
{
}

bool Mask::at(int x, int y) const
{
    // Positions outside read as off. paintOutlined relies on this to draw an outline where a shape
    // touches the border.
    return x >= 0 && y >= 0 && x < w_ && y < h_ && on_[static_cast<std::size_t>(y * w_ + x)] != 0;
}

void Mask::set(int x, int y, bool on)
{
    if (x >= 0 && y >= 0 && x < w_ && y < h_)
        on_[static_cast<std::size_t>(y * w_ + x)] = on ? 1 : 0;
}

void Mask::addEllipse(double cx, double cy, double rx, double ry, double angle)
{
    if (rx <= 0 || ry <= 0)
        return;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    // The larger radius bounds the ellipse at any angle, so the scanned square needs no rotation.
    const double reach = std::max(rx, ry) + 1;
    for (int y = static_cast<int>(std::floor(cy - reach)); y <= static_cast<int>(std::ceil(cy + reach)); ++y) {
        for (int x = static_cast<int>(std::floor(cx - reach)); x <= static_cast<int>(std::ceil(cx + reach)); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            // Into the ellipse's own axes.
            const double u = dx * c + dy * s;
            const double v = -dx * s + dy * c;
            if ((u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1.0)
                set(x, y);
        }
    }
}

void Mask::addPolygon(const std::vector<std::pair<double, double>>& points)
{
    if (points.size() < 3)
        return;
    for (int y = 0; y < h_; ++y) {
        const double py = y + 0.5;
        std::vector<double> crossings;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto [x0, y0] = points[i];
            const auto [x1, y1] = points[(i + 1) % points.size()];
            // Each edge includes its upper end and excludes its lower one, so a vertex lying
            // exactly on the scan line is not counted twice where the outline passes through it.
            // Horizontal edges never match, which keeps y1 - y0 from being zero in the division.
            if ((y0 <= py && y1 > py) || (y1 <= py && y0 > py))
                crossings.push_back(x0 + (py - y0) * (x1 - x0) / (y1 - y0));
        }
        // Once sorted, the crossings pair up as entry and exit, and the gaps between pairs stay
        // empty.
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = 0; x < w_; ++x) {
                const double px = x + 0.5;
                if (px >= crossings[i] && px < crossings[i + 1])
                    set(x, y);
            }
        }
    }
}

void Mask::addRect(int x, int y, int w, int h)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j);
}

void Mask::subtract(const Mask& other)
{
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (other.at(x, y))
                set(x, y, false);
}

void Mask::intersect(const Mask& other)
{
    // Where the other mask is smaller, its missing area reads as off and is cleared here; subtract
    // leaves such pixels alone.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x)
            if (!other.at(x, y))
                set(x, y, false);
}

bool Mask::empty() const
{
    return std::none_of(on_.begin(), on_.end(), [](std::uint8_t v) { return v != 0; });
}

Canvas::Canvas(int width, int height, Rgb fill)
    : w_(width), h_(height), px_(static_cast<std::size_t>(width * height), fill)
{
}

void Canvas::set(int x, int y, Rgb c)
{
    if (contains(x, y))
        px_[static_cast<std::size_t>(y * w_ + x)] = c;
}

void Canvas::setWrapped(int x, int y, Rgb c)
{
    set(wrap(x, w_), wrap(y, h_), c);
}

Rgb Canvas::atWrapped(int x, int y) const
{
    // at does no bounds check, so the wrapping is what keeps the index valid.
    return at(wrap(x, w_), wrap(y, h_));
}

void Canvas::fill(Rgb c)
{
    std::fill(px_.begin(), px_.end(), c);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgb c)
{
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    // Bresenham's algorithm with dy held negative. From (0, 0) to (3, 1), err starts at 3 - 1 = 2
    // and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests use the value from before either update, so one pass can step in x and y
        // together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::fillMask(const Mask& mask, Rgb c)
{
    paintMask(mask, [c](int, int) { return c; });
}

void Canvas::paintMask(const Mask& mask, const std::function<Rgb(int x, int y)>& colour)
{
    for (int y = 0; y < std::min(h_, mask.height()); ++y)
        for (int x = 0; x < std::min(w_, mask.width()); ++x)
            if (mask.at(x, y))
                set(x, y, colour(x, y));
}

void Canvas::paintOutlined(const Mask& mask, const std::function<Rgb(int x, int y)>& colour, Rgb outline)
{
    paintMask(mask, [&](int x, int y) {
        // Neighbours are looked up in the mask, not on the canvas, so earlier painting does not
        // affect the outline.
        const bool edge = !mask.at(x - 1, y) || !mask.at(x + 1, y) || !mask.at(x, y - 1) || !mask.at(x, y + 1);
        return edge ? outline : colour(x, y);
    });
}

void Canvas::paintOutlined(const Mask& mask, Rgb fill, Rgb outline)
{
    paintOutlined(mask, [fill](int, int) { return fill; }, outline);
}

void Canvas::blit(const Canvas& source, int x, int y, const Rgb* skipKey)
{
    for (int j = 0; j < source.height(); ++j) {
        for (int i = 0; i < source.width(); ++i) {
            const Rgb c = source.at(i, j);
            if (!skipKey || !(c == *skipKey))
                set(x + i, y + j, c);
        }
    }
}

Canvas Canvas::scaled(int factor) const
{
    Canvas out(w_ * factor, h_ * factor);
    // Integer division repeats each source pixel as a block: with factor 2, target (5, 3) reads
    // source (2, 1).
    for (int y = 0; y < out.h_; ++y)
        for (int x = 0; x < out.w_; ++x)
            out.set(x, y, at(x / factor, y / factor));
    return out;
}

void Canvas::fillEnclosed(Rgb c, Rgb replacement)
{
    // Flood fill from the border with an explicit stack, so large areas do not cause deep
    // recursion. What has colour c but was not reached is enclosed.
    std::vector<std::uint8_t> reached(px_.size(), 0);
    std::vector<std::pair<int, int>> todo;
    auto visit = [&](int x, int y) {
        if (!contains(x, y) || !(at(x, y) == c))
            return;
        auto& r = reached[static_cast<std::size_t>(y * w_ + x)];
        if (r)
            return;
        // Marked when pushed rather than when popped, so a pixel enters the stack at most once;
        // the corners, visited twice below, do no harm.
        r = 1;
        todo.emplace_back(x, y);
    };
    for (int x = 0; x < w_; ++x) {
        visit(x, 0);
        visit(x, h_ - 1);
    }
    for (int y = 0; y < h_; ++y) {
        visit(0, y);
        visit(w_ - 1, y);
    }
    while (!todo.empty()) {
        // The pair is copied before the pop, since visit may then overwrite or reallocate the
        // stack's storage.
        const auto [x, y] = todo.back();
        todo.pop_back();
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    for (std::size_t i = 0; i < px_.size(); ++i)
        if (px_[i] == c && !reached[i])
            px_[i] = replacement;
}

QImage Canvas::toImage() const
{
    QImage image(w_, h_, QImage::Format_RGB32);
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            const Rgb c = at(x, y);
            image.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    return image;
}

std::uint64_t Rng::next()
{
    // The state advances before mixing, and the arithmetic relies on unsigned 64-bit wraparound.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Rng::below(int n)
{
    // For n <= 0 the result is 0 and no number is drawn, so the sequence does not advance.
    return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

int Rng::between(int lo, int hi)
{
    // between(3, 5) is 3 + below(3), thus 3 to 5; a hi below lo yields lo.
    return lo + below(hi - lo + 1);
}

bool Rng::percent(int percent)
{
    // below(100) gives 0 to 99, so 0 percent never succeeds and 100 always does.
    return below(100) < percent;
}

} // namespace pictures
