// A tiny pixel canvas for hand-made art: exact colours, no anti-aliasing, nothing that depends on
// the machine (no fonts, no floating-point rendering paths of a graphics library).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class QImage;

namespace pictures {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend bool operator==(Rgb, Rgb) = default;
};

// Mixes a and b: t = 0 gives a, t = 1 gives b.
Rgb mix(Rgb a, Rgb b, double t);
// Brightens (amount > 0) or darkens (amount < 0) every channel by amount, clamped.
Rgb shift(Rgb c, int amount);

// A set of pixels, the shape a part of a picture covers before it is coloured.
class Mask {
public:
    Mask(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }
    bool at(int x, int y) const;
    void set(int x, int y, bool on = true);

    // Pixel centres inside the ellipse centred at (cx, cy), radii rx, ry, turned by angle
    // (radians, clockwise on screen).
    void addEllipse(double cx, double cy, double rx, double ry, double angle = 0.0);
    // Pixel centres inside the polygon (even-odd rule).
    void addPolygon(const std::vector<std::pair<double, double>>& points);
    void addRect(int x, int y, int w, int h);
    void subtract(const Mask& other);
    void intersect(const Mask& other);
    bool empty() const;

private:
    int w_;
    int h_;
    std::vector<std::uint8_t> on_;
};

class Canvas {
public:
    Canvas(int width, int height, Rgb fill = {});

    int width() const { return w_; }
    int height() const { return h_; }
    Rgb at(int x, int y) const { return px_[static_cast<std::size_t>(y * w_ + x)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w_ && y < h_; }

    // Sets a pixel; outside the canvas nothing happens.
    void set(int x, int y, Rgb c);
    // Sets a pixel with the coordinates wrapped around the edges, so a tile stays seamless.
    void setWrapped(int x, int y, Rgb c);
    Rgb atWrapped(int x, int y) const;

    void fill(Rgb c);
    void fillRect(int x, int y, int w, int h, Rgb c);
    void line(int x0, int y0, int x1, int y1, Rgb c);
    void fillMask(const Mask& mask, Rgb c);
    // Colours every pixel of the mask by the function of its position.
    void paintMask(const Mask& mask, const std::function<Rgb(int x, int y)>& colour);
    // Paints the mask with an outline: the pixels of the mask next to a pixel outside it (four
    // neighbours) get the outline colour, the inner ones their colour from the function.
    void paintOutlined(const Mask& mask, const std::function<Rgb(int x, int y)>& colour, Rgb outline);
    void paintOutlined(const Mask& mask, Rgb fill, Rgb outline);

    // Copies source onto this canvas with its top-left corner at (x, y); pixels equal to
    // the key colour are skipped when skipKey is set.
    void blit(const Canvas& source, int x, int y, const Rgb* skipKey = nullptr);
    Canvas scaled(int factor) const;

    // The pixels of colour c that cannot be reached from the canvas edge through colour c
    // (four neighbours) are set to replacement.
    void fillEnclosed(Rgb c, Rgb replacement);

    QImage toImage() const;

private:
    int w_;
    int h_;
    std::vector<Rgb> px_;
};

// A small fixed random sequence (splitmix64), identical on every compiler and library, so
// every picture is drawn the same way each time.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // An integer in [0, n).
    int below(int n);
    // An integer in [lo, hi].
    int between(int lo, int hi);
    // true with probability percent / 100.
    bool percent(int percent);

private:
    std::uint64_t state_;
};

} // namespace pictures
