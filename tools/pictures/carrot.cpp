/*
 * Draws one frame of the swaying carrot. carrotTilt turns the frame number into an angle, and
 * Frame paints leaves, root and soil onto a canvas filled with the key colour. Leaves and root are
 * laid out in the carrot's own axes: toScreen places their shapes, and toLocal takes each pixel
 * back so that the shading tilts along with them.
 */
#include "carrot.h"

#include "palette.h"

#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

using namespace colours;
constexpr double Pi = 3.14159265358979323846;

constexpr int Width = 30;
constexpr int Height = 45;
constexpr double PivotX = 15.0;
constexpr double PivotY = 40.5; // the soil line; the carrot turns about the point where it enters

const Rgb Root{234, 100, 34};
const Rgb RootLight{252, 150, 72};
const Rgb RootShade{198, 70, 26};
const Rgb RootEdge{98, 36, 20};
const Rgb Leaf{72, 162, 50};
const Rgb LeafLight{120, 204, 74};
const Rgb LeafDark{42, 114, 36};
const Rgb LeafEdge{24, 66, 26};
const Rgb Soil{124, 84, 48};
const Rgb SoilLight{154, 110, 66};
const Rgb SoilEdge{64, 40, 24};

// The carrot's half width at height h above the soil.
double halfWidth(double h)
{
    // Returning early also keeps a negative base out of the fractional power below. The two curves
    // meet at h = 24, where both give 5.3, and the crown closes at 28.6.
    if (h < -2.5)
        return 0.0;
    if (h < 24.0)
        return 0.6 + 4.7 * std::pow((h + 2.5) / 26.5, 0.8);
    return 5.3 * std::sqrt(std::max(0.0, 1.0 - std::pow((h - 24.0) / 4.6, 2)));
}

class Frame {
public:
    explicit Frame(double degrees) : a_(degrees * Pi / 180.0), c_(Width, Height, SpriteKey) {}

    Canvas draw()
    {
        // Order matters: the root covers the lower ends of the leaves, and the heap then covers
        // the root's tip.
        drawLeaves();
        drawRoot();
        drawSoil();
        // Key-coloured gaps shut in between the parts would otherwise count as background.
        c_.fillEnclosed(SpriteKey, RootEdge);
        return c_;
    }

private:
    // Local coordinates: x to the carrot's right, h up from the soil along its axis.
    std::pair<double, double> toScreen(double x, double h) const
    {
        // Screen y grows downwards, so height is subtracted. Untilted, (x, h) lands at (15 + x,
        // 40.5 - h); a positive angle moves higher points to the right.
        return {PivotX + x * std::cos(a_) + h * std::sin(a_), PivotY - (h * std::cos(a_) - x * std::sin(a_))};
    }
    std::pair<double, double> toLocal(int px, int py) const
    {
        const double dx = px + 0.5 - PivotX;
        const double up = PivotY - (py + 0.5);
        // The inverse rotation of toScreen, taken at the pixel's centre; a change to one needs the
        // matching change to the other.
        return {dx * std::cos(a_) - up * std::sin(a_), dx * std::sin(a_) + up * std::cos(a_)};
    }

    void drawLeaves()
    {
        // Five leaves fanning out of the crown, the outer ones drawn first.
        struct Blade {
            double angle, length, width;
        };
        const Blade blades[] = {{-42, 10.5, 1.9}, {40, 10.0, 1.9}, {-18, 12.0, 2.1}, {20, 11.5, 2.1}, {0, 13.0, 2.2}};
        for (const Blade& b : blades) {
            const double t = b.angle * Pi / 180.0;
            // The middle of the blade, which starts on the axis at height 27: the upright one, 13
            // long, is centred at 33.5.
            const double mx = std::sin(t) * b.length * 0.5;
            const double mh = 27.0 + std::cos(t) * b.length * 0.5;
            const auto [cx, cy] = toScreen(mx, mh);
            Mask m(Width, Height);
            m.addEllipse(cx, cy, b.width, b.length * 0.5, t + a_);
            c_.paintOutlined(
                m,
                [&](int x, int y) {
                    const auto [lx, lh] = toLocal(x, y);
                    // Across the blade: its rib lies along the blade's direction.
                    const double across = (lx - mx) * std::cos(t) - (lh - mh) * std::sin(t);
                    if (std::abs(across) < 0.5)
                        return LeafDark;
                    return across < 0 ? LeafLight : Leaf;
                },
                LeafEdge);
        }
    }

    void drawRoot()
    {
        std::vector<std::pair<double, double>> outline;
        // Up the right side and back down the left makes one closed loop, as addPolygon joins the
        // last point to the first.
        for (double h = -3.0; h <= 28.6; h += 0.5)
            outline.push_back(toScreen(halfWidth(h), h));
        for (double h = 28.6; h >= -3.0; h -= 0.5)
            outline.push_back(toScreen(-halfWidth(h), h));
        Mask m(Width, Height);
        m.addPolygon(outline);
        c_.paintOutlined(
            m,
            [&](int x, int y) {
                const auto [lx, lh] = toLocal(x, y);
                // Position across the root, about -1 at the left edge to 1 at the right. The floor
                // of 0.8 avoids dividing by zero near the tip, where the width vanishes.
                const double u = lx / std::max(halfWidth(lh), 0.8);
                // Growth rings: short dark grooves across the root, alternating sides.
                for (const double ring : {5.0, 10.0, 15.0, 20.0}) {
                    // Rings 10 and 20 lie to the left, 5 and 15 to the right.
                    const bool leftSide = static_cast<int>(ring) % 10 == 0;
                    if (std::abs(lh - ring) < 0.5 && (leftSide ? (u > -0.75 && u < 0.1) : (u > -0.1 && u < 0.75)))
                        return RootShade;
                }
                if (u < -0.35)
                    return RootLight;
                if (u > 0.45)
                    return RootShade;
                return Root;
            },
            RootEdge);
    }

    void drawSoil()
    {
        // Placed in screen coordinates without the tilt, so the heap stays still while the carrot
        // sways.
        Mask heap(Width, Height);
        heap.addEllipse(PivotX, PivotY + 1.8, 7.5, 2.9);
        c_.paintOutlined(
            heap, [&](int x, int y) { return (y + 0.5 < PivotY + 1.2 && x < PivotX + 2) ? SoilLight : Soil; },
            SoilEdge);
    }

    double a_;
    Canvas c_;
};

} // namespace

int carrotTilt(int k)
{
    // The seven frames give 0, 8, 10, 4, -4, -10 and -8 degrees.
    return static_cast<int>(std::lround(10.0 * std::sin(2 * Pi * k / CarrotFrames)));
}

Canvas drawCarrot(int k)
{
    return Frame(carrotTilt(k)).draw();
}

} // namespace pictures
