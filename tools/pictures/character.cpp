#include "character.h"

#include "palette.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace pictures {

namespace {

using namespace colours;

constexpr double Pi = 3.14159265358979323846;
// How much of a part's depth shows as a lower position: we look at the figure slightly from above.
constexpr double Tilt = 0.22;

double rad(double degrees)
{
    return degrees * Pi / 180.0;
}

// The figure's proportions, in units; one unit is one pixel of the small sprites.
struct Body {
    // Body and head are a little longer front to back than across, so the side view reads as
    // a rabbit rather than a snowman; the body sits back, the head forward.
    double bodyH = 6.6, bodyRx = 6.7, bodyRz = 7.6, bodyRy = 5.9, bodyForward = -0.7;
    double headH = 14.8, headRx = 7.3, headRz = 7.7, headRy = 6.1, headForward = 0.5;
    double earAzimuth = rad(46), earPolar = rad(36), earLength = 10.2, earHalfWidth = 2.3;
    double footAzimuth = rad(38), footR = 3.6, footH = 1.6, footHalfWidth = 2.7, footHalfLength = 3.4,
           footRy = 1.7;
    double armAzimuth = rad(80), armR = 6.3, armH = 8.0, armRx = 1.9, armRy = 2.7;
    double tailH = 7.4, tailR = 7.4, tailRadius = 2.7;
    double eyeAzimuth = rad(29), eyeH = 15.0;
    double cheekAzimuth = rad(50), cheekH = 13.0;
    double noseH = 13.6;
};

// One moment of the figure: where it looks and how its limbs and ears stand.
struct Pose {
    double yaw = 0;  // 0 faces the viewer; a quarter turn faces the viewer's right
    double bob = 0;  // units the whole figure, feet apart, rises
    double lean = 0; // forward lean: units sideways per unit of height, towards the facing
    double footLift[2] = {0, 0}; // [0] the figure's right foot, [1] its left
    double footForward[2] = {0, 0};
    double armSwing[2] = {0, 0}; // -1 back .. 1 forward
    double earSplay = rad(14);   // each ear leans out by this much
    double earBack = rad(6);     // and back by this much
    double earSway[2] = {0, 0};  // extra screen turn per ear (clockwise)
};

struct View {
    double scale;   // pixels per unit
    double cx;      // screen x of the figure's axis
    double groundY; // screen y of the soles
    bool fine;      // big enough for glints, a mouth and pads
};

struct Ellipse {
    double cx, cy, rx, ry, angle;
};

// A point on the figure: azimuth around its axis (0 = its front, positive = its left, which the
// viewer sees on the right), distance from the axis, height above the ground.
struct Placed {
    double x, y, depth;
};

class Figure {
public:
    Figure(Canvas& canvas, const View& view, const Pose& pose) : c_(canvas), v_(view), p_(pose) {}

    void draw()
    {
        struct Item {
            double depth;
            std::function<void()> paint;
        };
        std::vector<Item> items;

        // Ears grow from behind the head, so they always come first; the nearer one on top.
        std::vector<std::pair<double, int>> ears;
        for (int side = 0; side < 2; ++side)
            ears.emplace_back(std::cos(sideAzimuth(b_.earAzimuth, side) + p_.yaw), side);
        std::sort(ears.begin(), ears.end());
        for (const auto& [depth, side] : ears)
            items.push_back({-1000.0 + depth, [this, side = side] { drawEar(side); }});

        items.push_back({0.0, [this] { drawFur(bodyEllipse()); }});
        for (int side = 0; side < 2; ++side) {
            const Placed foot = footPlace(side);
            items.push_back({foot.depth - 0.01, [this, side] { drawFoot(side); }});
            const Placed arm = armPlace(side);
            items.push_back({arm.depth + (arm.depth > 0 ? 1.0 : 0.0), [this, side] { drawArm(side); }});
        }
        const Placed tail = place(Pi, b_.tailR, b_.tailH + p_.bob, b_.bodyForward);
        items.push_back({tail.depth, [this, tail] {
                             drawFur({tail.x, tail.y, b_.tailRadius * v_.scale, b_.tailRadius * v_.scale * 0.95, 0});
                         }});
        items.push_back({0.5, [this] {
                             drawHead();
                             drawFace();
                         }});

        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
        for (const auto& item : items)
            item.paint();
        // A pocket of background shut in by the limbs would show the scene through the figure.
        c_.fillEnclosed(SpriteKey, Outline);
    }

private:
    static double sideAzimuth(double azimuth, int side) { return side == 0 ? -azimuth : azimuth; }

    Placed place(double azimuth, double r, double h, double forward = 0) const
    {
        const double a = azimuth + p_.yaw;
        const double sx = r * std::sin(a) + forward * std::sin(p_.yaw) + h * p_.lean * std::sin(p_.yaw);
        const double depth = r * std::cos(a) + forward * std::cos(p_.yaw);
        return {v_.cx + v_.scale * sx, v_.groundY - v_.scale * h + v_.scale * Tilt * depth, depth};
    }

    // The half width on screen of something rx across and rz front to back.
    double across(double rx, double rz) const { return std::hypot(rx * std::cos(p_.yaw), rz * std::sin(p_.yaw)); }

    Ellipse bodyEllipse() const
    {
        const Placed at = place(0, 0, b_.bodyH + p_.bob, b_.bodyForward);
        return {at.x, at.y, across(b_.bodyRx, b_.bodyRz) * v_.scale, b_.bodyRy * v_.scale, p_.lean * std::sin(p_.yaw)};
    }

    Ellipse headEllipse() const
    {
        const Placed at = place(0, 0, b_.headH + p_.bob, b_.headForward);
        return {at.x, at.y, across(b_.headRx, b_.headRz) * v_.scale, b_.headRy * v_.scale, 0};
    }

    Placed footPlace(int side) const
    {
        return place(sideAzimuth(b_.footAzimuth, side), b_.footR, b_.footH + p_.footLift[side], p_.footForward[side]);
    }

    Placed armPlace(int side) const
    {
        const double swing = p_.armSwing[side];
        const double azimuth = sideAzimuth(b_.armAzimuth - rad(28) * swing, side);
        return place(azimuth, b_.armR, b_.armH + p_.bob + 1.2 * swing, 0.9 * swing * std::abs(std::sin(p_.yaw)));
    }

    // Fur: white, shaded away from a light at the top left, with the dark outline.
    static Rgb fur(const Ellipse& e, int x, int y)
    {
        const double u = (x + 0.5 - e.cx) / e.rx;
        const double v = (y + 0.5 - e.cy) / e.ry;
        const double away = 0.5 * u + 0.8 * v;
        if (away > 0.78)
            return FurDeep;
        if (away > 0.42)
            return FurShade;
        return White;
    }

    void drawFur(const Ellipse& e)
    {
        Mask m(c_.width(), c_.height());
        m.addEllipse(e.cx, e.cy, e.rx, e.ry, e.angle);
        c_.paintOutlined(m, [&](int x, int y) { return fur(e, x, y); }, Outline);
    }

    double sideways() const { return std::abs(std::sin(p_.yaw)); }
    bool showsSnout() const { return sideways() > 0.6 && std::cos(p_.yaw) > -0.2; }
    double facingSign() const { return std::sin(p_.yaw) > 0 ? 1 : -1; }

    Placed nosePlace() const
    {
        return place(0, b_.headRx * 0.93, b_.noseH + p_.bob, b_.headForward + (b_.headRz - b_.headRx) * sideways());
    }

    // The snout, seen from the side, is a bump on the head's outline.
    Ellipse snoutEllipse() const
    {
        const Placed nose = nosePlace();
        return {nose.x - facingSign() * 0.3 * v_.scale, nose.y + 0.4 * v_.scale, 2.4 * v_.scale, 2.1 * v_.scale, 0};
    }

    void drawHead()
    {
        const Ellipse head = headEllipse();
        Mask m(c_.width(), c_.height());
        m.addEllipse(head.cx, head.cy, head.rx, head.ry, head.angle);
        if (showsSnout()) {
            const Ellipse snout = snoutEllipse();
            m.addEllipse(snout.cx, snout.cy, snout.rx, snout.ry);
        }
        c_.paintOutlined(m, [&](int x, int y) { return fur(head, x, y); }, Outline);
    }

    void drawFoot(int side)
    {
        const Placed at = footPlace(side);
        const double sy = std::sin(p_.yaw);
        const double cy = std::cos(p_.yaw);
        const double rx = std::hypot(b_.footHalfWidth * cy, b_.footHalfLength * sy) * v_.scale;
        const double ry = (b_.footRy + Tilt * b_.footHalfLength * std::abs(cy) * 0.5) * v_.scale;
        drawFur({at.x, at.y, rx, ry, 0});
        if (v_.fine && p_.footLift[side] > 1.5 && std::abs(sy) > 0.5) {
            // The sole of a foot kicked up behind shows its pad.
            Mask pad(c_.width(), c_.height());
            const double back = sy > 0 ? -1 : 1;
            pad.addEllipse(at.x + back * rx * 0.35, at.y + ry * 0.2, rx * 0.35, ry * 0.45);
            c_.fillMask(pad, Pink);
        }
    }

    void drawArm(int side)
    {
        const Placed at = armPlace(side);
        const double angle = -p_.armSwing[side] * 0.6 * std::sin(p_.yaw);
        drawFur({at.x, at.y, b_.armRx * v_.scale, b_.armRy * v_.scale, angle});
    }

    void drawEar(int side)
    {
        const double azimuth = sideAzimuth(b_.earAzimuth, side);
        const double a = azimuth + p_.yaw;
        const double r = b_.headRx * std::sin(b_.earPolar);
        const double h = b_.headH + b_.headRy * std::cos(b_.earPolar) + p_.bob;
        const Placed base = place(azimuth, r, h);

        // The ear's direction in space: up, out to its side, and back.
        // One ear leans back a little more than the other, so both show from the side.
        const double back = p_.earBack + (side == 0 ? rad(7) : rad(-7));
        const double ex = std::sin(p_.earSplay) * std::sin(a) - std::sin(back) * std::sin(p_.yaw);
        const double ez = std::sin(p_.earSplay) * std::cos(a) - std::sin(back) * std::cos(p_.yaw);
        const double ey = std::sqrt(std::max(0.0, 1.0 - ex * ex - ez * ez));
        double dx = ex;
        double dy = -ey + Tilt * ez;
        const double sway = p_.earSway[side];
        const double rdx = dx * std::cos(sway) - dy * std::sin(sway);
        const double rdy = dx * std::sin(sway) + dy * std::cos(sway);
        dx = rdx;
        dy = rdy;
        const double len = std::hypot(dx, dy);
        const double half = b_.earLength * len * 0.5 * v_.scale;
        const double angle = std::atan2(dx, -dy);
        const double ux = dx / len;
        const double uy = dy / len;
        const double cx = base.x + ux * half;
        const double cy = base.y + uy * half;
        const double width = b_.earHalfWidth * v_.scale * (0.88 + 0.12 * std::abs(std::cos(p_.yaw)));

        Mask ear(c_.width(), c_.height());
        ear.addEllipse(cx, cy, width, half, angle);
        drawFurMask(ear, {cx, cy, width, half, angle});

        const double facing = std::cos(p_.yaw);
        if (facing > 0.3) {
            // The pink inside of the ear faces forward.
            Mask inner(c_.width(), c_.height());
            const double innerWidth = std::max(width * 0.42 * facing, v_.fine ? 1.0 : 0.5);
            inner.addEllipse(cx + ux * half * 0.12, cy + uy * half * 0.12, innerWidth, half * 0.62, angle);
            inner.intersect(interior(ear));
            c_.paintMask(inner, [&](int x, int y) {
                const double along = ((x + 0.5 - cx) * ux + (y + 0.5 - cy) * uy) / half;
                return along > 0.25 ? PinkDeep : Pink;
            });
        }
    }

    void drawFurMask(const Mask& m, const Ellipse& e)
    {
        c_.paintOutlined(
            m,
            [&](int x, int) {
                const double u = (x + 0.5 - e.cx) / e.rx;
                return u > 0.45 ? FurShade : White;
            },
            Outline);
    }

    static Mask interior(const Mask& m)
    {
        Mask in(m.width(), m.height());
        for (int y = 0; y < m.height(); ++y)
            for (int x = 0; x < m.width(); ++x)
                if (m.at(x, y) && m.at(x - 1, y) && m.at(x + 1, y) && m.at(x, y - 1) && m.at(x, y + 1))
                    in.set(x, y);
        return in;
    }

    void drawFace()
    {
        const Ellipse head = headEllipse();
        Mask headInside(c_.width(), c_.height());
        headInside.addEllipse(head.cx, head.cy, head.rx, head.ry, head.angle);
        headInside = interior(headInside);
        const double faceR = b_.headRx * 0.93;
        const double sideways = std::abs(std::sin(p_.yaw));

        const Placed nose = nosePlace();
        const double noseFacing = std::cos(p_.yaw);
        if (showsSnout()) {
            const double dir = facingSign();
            const double sx = snoutEllipse().cx;
            Mask tip(c_.width(), c_.height());
            if (v_.fine)
                tip.addEllipse(sx + dir * 1.7 * v_.scale, nose.y + 0.1 * v_.scale, 0.7 * v_.scale, 0.6 * v_.scale);
            else
                tip.set(static_cast<int>(std::floor(sx + dir * 1.7)), static_cast<int>(std::floor(nose.y)));
            c_.fillMask(tip, Pink);
        }

        for (int side = 0; side < 2; ++side) {
            // The eyes sit on the sides of the head: seen from the side they move back from the
            // snout, seen from the front they stay close together.
            const double azimuth = sideAzimuth(b_.eyeAzimuth + rad(24) * sideways, side);
            const double facing = std::cos(azimuth + p_.yaw);
            if (facing < 0.2)
                continue;
            const Placed eye = place(azimuth, faceR, b_.eyeH + p_.bob, b_.headForward);
            if (v_.fine) {
                Mask m(c_.width(), c_.height());
                m.addEllipse(eye.x, eye.y, v_.scale * (0.45 + 0.55 * facing), v_.scale * 1.25);
                m.intersect(headInside);
                c_.fillMask(m, Eye);
                c_.set(static_cast<int>(std::floor(eye.x - 0.35 * v_.scale)),
                       static_cast<int>(std::floor(eye.y - 0.55 * v_.scale)), White);
                c_.set(static_cast<int>(std::floor(eye.x - 0.35 * v_.scale)) + 1,
                       static_cast<int>(std::floor(eye.y - 0.55 * v_.scale)), White);
            } else {
                const int x = static_cast<int>(std::floor(eye.x));
                const int y = static_cast<int>(std::floor(eye.y));
                c_.set(x, y - 1, Eye);
                c_.set(x, y, Eye);
            }
            const double cheekAzimuth = sideAzimuth(b_.cheekAzimuth, side);
            const double cheekFacing = std::cos(cheekAzimuth + p_.yaw);
            if (cheekFacing > 0.35) {
                const Placed cheek = place(cheekAzimuth, faceR, b_.cheekH + p_.bob, b_.headForward);
                Mask m(c_.width(), c_.height());
                if (v_.fine) {
                    m.addEllipse(cheek.x, cheek.y, v_.scale * 1.1 * cheekFacing, v_.scale * 0.6);
                } else {
                    const int x = static_cast<int>(std::floor(cheek.x));
                    m.set(x, static_cast<int>(std::floor(cheek.y)));
                }
                m.intersect(headInside);
                c_.fillMask(m, Blush);
            }
        }

        if (noseFacing > 0.55) {
            if (v_.fine) {
                Mask m(c_.width(), c_.height());
                m.addEllipse(nose.x, nose.y, 0.8 * v_.scale, 0.55 * v_.scale);
                c_.fillMask(m, Pink);
                // A small mouth under the nose.
                const int mx = static_cast<int>(std::floor(nose.x));
                const int my = static_cast<int>(std::floor(nose.y + 0.8 * v_.scale));
                c_.set(mx, my, Outline);
                c_.set(mx - 1, my + 1, Outline);
                c_.set(mx + 1, my + 1, Outline);
            } else {
                c_.set(static_cast<int>(std::floor(nose.x)), static_cast<int>(std::floor(nose.y)), PinkDeep);
            }
        }
    }

    Canvas& c_;
    View v_;
    Pose p_;
    Body b_;
};

Canvas render(int width, int height, const View& view, const Pose& pose)
{
    Canvas canvas(width, height, SpriteKey);
    Figure(canvas, view, pose).draw();
    return canvas;
}

} // namespace

Canvas drawSmallRunning(int k)
{
    // Towards the viewer: contact on one foot, a hop with both tucked, contact on the other.
    Pose pose;
    pose.earSplay = rad(22);
    const bool mirrored = k >= 2;
    const int step = k % 2;
    const int lifted = mirrored ? 0 : 1;
    const int planted = 1 - lifted;
    if (step == 0) {
        pose.footLift[lifted] = 2.6;
        pose.footForward[lifted] = 1.5;
        pose.armSwing[lifted] = -1;
        pose.armSwing[planted] = 1;
        pose.earSway[0] = pose.earSway[1] = mirrored ? rad(-9) : rad(9);
    } else {
        pose.bob = 1.0;
        pose.footLift[planted] = 1.2;
        pose.footLift[lifted] = 0.3;
        pose.earSplay = rad(16);
        pose.earSway[0] = pose.earSway[1] = mirrored ? rad(4) : rad(-4);
    }
    return render(30, 30, {1.0, 15.0, 29.8, false}, pose);
}

Canvas drawSpinning(int k)
{
    Pose pose;
    pose.yaw = rad(45.0 * k);
    pose.earSplay = rad(12);
    pose.armSwing[0] = pose.armSwing[1] = 0.3;
    return render(30, 41, {1.0, 15.0, 40.8, false}, pose);
}

Canvas drawBigRunning(int k)
{
    // Seen from the side, running to the right: stride, passing, stride, passing.
    Pose pose;
    pose.yaw = rad(90);
    pose.lean = 0.16;
    pose.earSplay = rad(8);
    const int a = k < 2 ? 0 : 1; // the leg that reaches forward in this half of the cycle
    const int b = 1 - a;
    if (k % 2 == 0) {
        pose.footForward[a] = 5.4;
        pose.footLift[a] = 0.0;
        pose.footForward[b] = -5.6;
        pose.footLift[b] = 3.2;
        pose.armSwing[a] = -1;
        pose.armSwing[b] = 1;
        pose.earBack = rad(54);
    } else {
        pose.bob = 1.6;
        pose.footForward[a] = -1.2;
        pose.footLift[a] = 0.0;
        pose.footForward[b] = 1.6;
        pose.footLift[b] = 3.4;
        pose.armSwing[a] = 0.3;
        pose.armSwing[b] = -0.3;
        pose.earBack = rad(64);
    }
    pose.earSway[a] = rad(3);
    return render(101, 80, {2.5, 44.0, 78.6, true}, pose);
}

} // namespace pictures
