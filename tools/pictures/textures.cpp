#include "textures.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <utility>
#include <vector>

namespace pictures {

namespace {

constexpr int T = TileSize;
constexpr double Pi = 3.14159265358979323846;

// Smooth noise that repeats every tile: random values on a lattice of cell x cell pixels,
// blended with a smooth step. Returns -1..1.
class TileNoise {
public:
    // cell must not exceed T, or the lattice is empty, and it should divide T exactly: only then
    // does the last lattice square end at the tile's edge and the noise join up there.
    TileNoise(std::uint64_t seed, int cell) : cell_(cell), n_(T / cell)
    {
        Rng rng(seed);
        for (int i = 0; i < n_ * n_; ++i)
            values_.push_back(rng.below(2001) / 1000.0 - 1.0);
    }

    // Blends the four lattice values round the pixel's centre, first along x, then along y. With a
    // cell of 10, x = 4 gives fx = 0.45, so x0 = 0 and tx = smooth(0.45), about 0.43. The weights
    // stay within 0..1, so the result never leaves the range of the lattice values.
    double at(int x, int y) const
    {
        const double fx = (x + 0.5) / cell_;
        const double fy = (y + 0.5) / cell_;
        const int x0 = static_cast<int>(std::floor(fx));
        const int y0 = static_cast<int>(std::floor(fy));
        const double tx = smooth(fx - x0);
        const double ty = smooth(fy - y0);
        const double a = value(x0, y0) + (value(x0 + 1, y0) - value(x0, y0)) * tx;
        const double b = value(x0, y0 + 1) + (value(x0 + 1, y0 + 1) - value(x0, y0 + 1)) * tx;
        return a + (b - a) * ty;
    }

private:
    static double smooth(double t) { return t * t * (3 - 2 * t); }
    // Wraps the lattice index, so the column after the last is the first again. The second
    // remainder is for negative input: with n_ = 3, -1 % 3 is -1, and adding 3 gives 2.
    double value(int x, int y) const
    {
        x = ((x % n_) + n_) % n_;
        y = ((y % n_) + n_) % n_;
        return values_[static_cast<std::size_t>(y * n_ + x)];
    }

    int cell_;
    int n_;
    std::vector<double> values_;
};

// One of a few fixed steps lighter or darker, so the 8-bit tiles keep a short colour table.
Rgb step(Rgb c, int steps, int size = 7)
{
    return shift(c, steps * size);
}

// A ground of one colour, mottled: each pixel lighter or darker by the rounded amount(x, y) in
// steps of the given size.
template<typename F>
Canvas mottled(Rgb base, int stepSize, F&& amount)
{
    Canvas c(T, T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x)
            c.set(x, y, step(base, static_cast<int>(std::lround(amount(x, y))), stepSize));
    return c;
}

// The callers fill this by position, four colours and then five numbers, so a field moved or
// inserted here changes the meaning of each of those lists.
struct Grass {
    Rgb base;
    Rgb light;
    Rgb dark;
    Rgb tip;
    int blades;
    int minLength;
    int maxLength;
    int lean; // -1, 0 or 1: which way the blades bend
    int mottle; // how many colour steps the patches of the ground span
};

// A grass ground: patches of slightly different green, then short blades, each dark at its
// root and light at its tip.
Canvas grass(std::uint64_t seed, const Grass& g)
{
    const TileNoise patches(seed * 31 + 7, 10);
    Canvas c = mottled(g.base, 5, [&](int x, int y) { return patches.at(x, y) * g.mottle; });
    Rng rng(seed);
    for (int i = 0; i < g.blades; ++i) {
        const int x = rng.below(T);
        const int y = rng.below(T);
        const int length = rng.between(g.minLength, g.maxLength);
        const int bend = g.lean != 0 ? g.lean : (rng.percent(50) ? 1 : -1);
        const bool bright = rng.percent(50);
        for (int k = 0; k < length; ++k) {
            const int px = x + (k >= 2 && rng.percent(45) ? bend : 0);
            const Rgb colour = k == 0 ? g.dark : (k == length - 1 ? (bright ? g.tip : g.light) : g.light);
            c.setWrapped(px, y - k, colour);
        }
    }
    return c;
}

// The grass the wall pictures stand on: a fuller green than the pathways, so a wall tile reads
// as its own thing next to any path.
Canvas wallGrass(std::uint64_t seed)
{
    return grass(seed, {{88, 152, 60}, {112, 176, 74}, {66, 124, 48}, {140, 196, 92}, 46, 2, 3, 0, 1});
}

// A soft shadow on the grass, darker where it is deeper.
void shadow(Canvas& c, double cx, double cy, double rx, double ry)
{
    Mask m(T, T);
    m.addEllipse(cx, cy, rx, ry);
    c.paintMask(m, [&](int x, int y) { return mix(c.at(x, y), Rgb{30, 62, 26}, 0.45); });
}

using Points = std::vector<std::pair<double, double>>;

// A part lit from the top left: its dark edge and its three shades.
struct Shades {
    Rgb edge;
    Rgb light;
    Rgb mid;
    Rgb dark;

    // The shade where a point faces away from the light by `away`: the light one below `lit`,
    // the dark one above `shaded`, the middle one between.
    Rgb facing(double away, double lit, double shaded) const
    {
        return away < lit ? light : (away > shaded ? dark : mid);
    }
};

// A part with a dark edge, filled by a function of its position.
template<typename F>
void part(Canvas& c, const Mask& m, Rgb outline, F&& colour)
{
    c.paintOutlined(m, std::forward<F>(colour), outline);
}

// ---- walls ----

Canvas roughStone()
{
    // Irregular stones set in dark mortar: the nearest of nine scattered centres decides the
    // stone; where two centres are almost equally near lies the mortar.
    Rng rng(101);
    // Nine centres, one in each 10 x 10 square, with the middle row pushed 3 to the right so the
    // stones do not stand in columns.
    std::vector<std::pair<double, double>> centres;
    for (int gy = 0; gy < 3; ++gy)
        for (int gx = 0; gx < 3; ++gx) {
            // Drawn one after the other, the row first: arguments of one call may be evaluated
            // in any order, and each compiler would scatter the stones differently.
            const int cy = gy * 10 + rng.between(2, 8);
            const int cx = gx * 10 + rng.between(2, 8) + (gy % 2) * 3;
            centres.emplace_back(cx, cy);
        }
    // One tone for each centre, looked up by the centre's index: more centres need more tones.
    const Rgb tones[] = {{150, 144, 134}, {128, 124, 118}, {166, 158, 144}, {138, 134, 130}, {118, 114, 108},
                         {156, 150, 142}, {132, 126, 114}, {146, 142, 138}, {124, 120, 112}};
    // Returns how much farther the second nearest centre is than the nearest, and stores the index
    // of the nearest. Each centre is also tried in the eight neighbouring tiles, so a stone cut by
    // one edge goes on at the opposite one. Distances of 6, 4 and 5 in that order leave d1 = 4 and
    // d2 = 5, a gap of 1.
    auto nearest = [&](int x, int y, int* index) {
        double d1 = 1e9;
        double d2 = 1e9;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    // Horizontal distance counts for less, which makes the stones wider than they
                    // are tall.
                    const double dx = (x + 0.5 - centres[i].first - ox * T) * 0.8;
                    const double dy = y + 0.5 - centres[i].second - oy * T;
                    const double d = std::sqrt(dx * dx + dy * dy);
                    if (d < d1) {
                        d2 = d1;
                        d1 = d;
                        *index = static_cast<int>(i);
                    } else if (d < d2) {
                        d2 = d;
                    }
                }
        }
        return d2 - d1;
    };
    // The whole mortar map is worked out before anything is painted, because the shading below
    // looks at pixels to the right and below that a single pass would not have reached yet.
    std::vector<int> stone(T * T);
    std::vector<bool> mortar(T * T);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            int index = 0;
            // A gap of 1 is mortar, a gap of 2 is stone. A larger limit makes the joints wider.
            mortar[static_cast<std::size_t>(y * T + x)] = nearest(x, y, &index) < 1.25;
            stone[static_cast<std::size_t>(y * T + x)] = index;
        }
    // Adding T before the remainder allows for the -1 that the shading asks for at the left and
    // top edges.
    auto isMortar = [&](int x, int y) {
        x = (x + T) % T;
        y = (y + T) % T;
        return mortar[static_cast<std::size_t>(y * T + x)];
    };

    Canvas c(T, T);
    const TileNoise grain(102, 5);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            if (isMortar(x, y)) {
                c.set(x, y, shift(Rgb{64, 58, 54}, rng.between(-6, 4)));
                continue;
            }
            Rgb s = tones[stone[static_cast<std::size_t>(y * T + x)]];
            s = shift(s, static_cast<int>(grain.at(x, y) * 10) + rng.between(-7, 7));
            // Light falls from the top left: stone just below mortar is bright, stone just above
            // it dark, with a weaker shade one pixel further in. The first match wins, so a sliver
            // with mortar on both sides is bright.
            if (isMortar(x - 1, y - 1) || isMortar(x, y - 1))
                s = shift(s, 30);
            else if (isMortar(x + 1, y + 1) || isMortar(x, y + 1))
                s = shift(s, -34);
            else if (isMortar(x + 2, y + 2))
                s = shift(s, -14);
            c.set(x, y, s);
        }
    // Pits and cracks make the faces rough.
    for (int i = 0; i < 14; ++i) {
        const int x = rng.below(T);
        const int y = rng.below(T);
        // A spot on a joint is passed over, not drawn again, so there may be fewer than 14 pits.
        // Each is a dark pixel with a lighter one diagonally below it, like a lit rim.
        if (!isMortar(x, y) && !isMortar(x + 1, y)) {
            c.set(x, y, shift(c.at(x, y), -40));
            c.setWrapped(x + 1, y + 1, shift(c.atWrapped(x + 1, y + 1), 18));
        }
    }
    return c;
}

Canvas greyBrick()
{
    // Six courses of grey bricks, 14 x 4, each course shifted half a brick.
    Canvas c(T, T);
    Rng rng(201);
    // The tones are drawn before the pixels, so that a whole brick shares one.
    int tone[6][3];
    for (auto& row : tone)
        for (int& t : row)
            t = rng.between(-2, 2);
    const Rgb brick{150, 150, 154};
    const Rgb mortar{92, 90, 92};
    for (int y = 0; y < T; ++y) {
        // A course is five rows, four of brick (ly 0 to 3) and one of mortar. The tone table has
        // six rows, so y must stay below 30.
        const int course = y / 5;
        const int ly = y % 5;
        // In a shifted course the first brick starts outside the tile. Taking the brick number
        // modulo 2 gives its two halves one tone: x = 0 gives 7 / 15 = 0, and x = 23 gives 30 / 15
        // = 2, which becomes 0 as well.
        const int offset = (course % 2) * 7;
        for (int x = 0; x < T; ++x) {
            const int lx = (x + offset) % 15;
            const int index = ((x + offset) / 15) % 2 + (lx == 14 ? 0 : 0);
            if (ly == 4 || lx == 14) {
                c.set(x, y, mortar);
                continue;
            }
            Rgb b = step(brick, tone[course][index], 6);
            if (ly == 0)
                b = shift(b, 24);
            else if (ly == 3)
                b = shift(b, -22);
            // These add to the top and bottom shading, so the upper left corner gets 24 + 12 = 36
            // and the lower right one -22 - 16 = -38.
            if (lx == 0)
                b = shift(b, 12);
            else if (lx == 13)
                b = shift(b, -16);
            // Only the two inner rows get flecks, which keeps the lit and shaded edges of the
            // brick unbroken.
            if (ly > 0 && ly < 3 && rng.percent(12))
                b = shift(b, rng.percent(50) ? 12 : -14);
            c.set(x, y, b);
        }
    }
    return c;
}

Canvas firTree()
{
    Canvas c = wallGrass(301);
    shadow(c, 19.0, 27.5, 11.0, 2.6);
    const Rgb bark{112, 72, 40};
    const Rgb barkLight{140, 94, 54};
    const Rgb barkEdge{58, 36, 22};
    Mask trunk(T, T);
    trunk.addRect(13, 22, 4, 7);
    part(c, trunk, barkEdge, [&](int x, int) { return x == 14 ? barkLight : bark; });
    const Shades needles{{14, 50, 28}, {62, 140, 72}, {38, 110, 58}, {24, 82, 46}};
    // Three tiers, bottom first, each with a ragged lower edge of drooping branch tips.
    struct Tier {
        double apex, base, half;
    };
    const Tier tiers[] = {{11.0, 25.5, 13.5}, {5.5, 19.0, 10.5}, {0.5, 12.0, 7.5}};
    const double cx = 15.0;
    for (const Tier& t : tiers) {
        Points p{{cx, t.apex}};
        const int teeth = 5;
        for (int i = 0; i <= teeth * 2; ++i) {
            const double x = cx + t.half - (2 * t.half) * i / (teeth * 2);
            const double y = t.base - (i % 2 == 0 ? 0.0 : 2.0);
            p.emplace_back(x, y);
        }
        Mask m(T, T);
        m.addPolygon(p);
        part(c, m, needles.edge, [&](int x, int y) {
            const double width = t.half * (y + 0.5 - t.apex) / (t.base - t.apex);
            return needles.facing((x + 0.5 - cx) / std::max(width, 1.0), -0.3, 0.35);
        });
    }
    // Needles catching the light.
    Rng rng(302);
    for (int i = 0; i < 10; ++i) {
        const int x = rng.between(9, 15);
        const int y = rng.between(4, 23);
        if (c.at(x, y) == needles.mid || c.at(x, y) == needles.light)
            c.set(x, y, Rgb{92, 168, 88});
    }
    return c;
}

Canvas castle()
{
    Canvas c = wallGrass(401);
    shadow(c, 17.0, 28.0, 14.0, 2.2);
    const Shades walls{{62, 58, 62}, {204, 198, 186}, {174, 168, 158}, {134, 128, 124}};
    auto stone = [&](int left, int right) {
        return [=](int x, int y) {
            Rgb s = x <= left + 1 ? walls.light : (x >= right - 1 ? walls.dark : walls.mid);
            // Courses of masonry.
            if (y % 4 == 0 && x % 2 == 0 && s == walls.mid)
                s = walls.dark;
            return s;
        };
    };
    // The curtain wall between the towers, with its battlement.
    Mask wall(T, T);
    wall.addRect(8, 14, 14, 14);
    for (int x = 8; x < 22; x += 3)
        wall.addRect(x, 12, 2, 2);
    part(c, wall, walls.edge, stone(8, 21));
    // Two towers.
    for (int left : {2, 20}) {
        Mask tower(T, T);
        tower.addRect(left, 7, 8, 21);
        for (int x = left; x < left + 8; x += 3)
            tower.addRect(x, 5, 2, 2);
        part(c, tower, walls.edge, stone(left, left + 7));
        // An arrow slit.
        c.fillRect(left + 3, 11, 2, 4, Rgb{36, 30, 34});
        c.fillRect(left + 3, 19, 2, 3, Rgb{36, 30, 34});
    }
    // The gate: an arch with a wooden door.
    Mask gate(T, T);
    gate.addRect(12, 21, 6, 7);
    gate.addEllipse(15.0, 21.5, 3.0, 3.0);
    part(c, gate, Rgb{40, 28, 24}, [&](int x, int) {
        return (x == 14 || x == 16) ? Rgb{104, 66, 36} : Rgb{138, 92, 52};
    });
    // A red pennant on the left tower.
    c.line(6, 0, 6, 4, Rgb{70, 54, 40});
    const Rgb red{214, 44, 44};
    c.fillRect(7, 0, 3, 1, red);
    c.fillRect(7, 1, 2, 1, red);
    c.set(7, 2, red);
    return c;
}

Canvas earthMounds()
{
    Canvas c = wallGrass(501);
    const Shades earth{{70, 44, 26}, {186, 134, 82}, {156, 106, 62}, {116, 76, 44}};
    Rng rng(502);
    struct Mound {
        double cx, ground, rx, ry;
    };
    const Mound mounds[] = {{11.0, 20.0, 10.5, 13.0}, {20.5, 28.5, 9.0, 10.5}};
    for (const Mound& m : mounds) {
        shadow(c, m.cx + 3.0, m.ground - 0.5, m.rx + 1.0, 2.2);
        // Loose earth thrown up round the foot of the heap.
        for (int i = 0; i < 9; ++i) {
            const int x = static_cast<int>(m.cx) + rng.between(-static_cast<int>(m.rx) - 3, static_cast<int>(m.rx) + 3);
            const int y = static_cast<int>(m.ground) + rng.between(-1, 1);
            c.setWrapped(x, y, earth.dark);
            if (rng.percent(50))
                c.setWrapped(x + 1, y, earth.mid);
        }
        Mask hill(T, T);
        hill.addEllipse(m.cx, m.ground, m.rx, m.ry);
        Mask below(T, T);
        below.addRect(0, static_cast<int>(m.ground), T, T);
        hill.subtract(below);
        // Keep a flat, slightly rounded foot.
        hill.addEllipse(m.cx, m.ground - 0.5, m.rx - 0.5, 1.6);
        part(c, hill, earth.edge, [&](int x, int y) {
            const double u = (x + 0.5 - m.cx) / m.rx;
            const double v = (y + 0.5 - (m.ground - m.ry)) / m.ry;
            const double light_ = -0.7 * u - 0.5 * (1 - v);
            Rgb s = light_ > 0.05 ? earth.light : (u > 0.35 ? earth.dark : earth.mid);
            if (rng.percent(14))
                s = shift(s, rng.percent(50) ? -22 : 16);
            return s;
        });
        // Clods and a pebble.
        for (int i = 0; i < 4; ++i) {
            const int x = static_cast<int>(m.cx) + rng.between(-5, 5);
            const int y = static_cast<int>(m.ground - m.ry * 0.5) + rng.between(-2, 4);
            if (c.at(x, y) == earth.mid || c.at(x, y) == earth.light) {
                c.set(x, y, earth.dark);
                c.set(x + 1, y, earth.dark);
                c.set(x, y - 1, earth.light);
            }
        }
    }
    return c;
}

Canvas leafyTrees()
{
    Canvas c = wallGrass(601);
    const Rgb barkEdge{56, 34, 20};
    const Rgb bark{118, 76, 42};
    const Rgb barkLight{146, 100, 58};
    const Shades leaves{{18, 60, 24}, {110, 190, 74}, {66, 150, 52}, {38, 108, 40}};
    Rng rng(602);
    struct Tree {
        double cx, cy, r, trunkBottom;
    };
    const Tree trees[] = {{8.5, 9.5, 7.6, 22.0}, {21.0, 15.5, 7.6, 28.5}};
    for (const Tree& t : trees) {
        shadow(c, t.cx + 3.5, t.trunkBottom, 7.5, 2.0);
        Mask trunk(T, T);
        trunk.addRect(static_cast<int>(t.cx) - 1, static_cast<int>(t.cy) + 3, 3,
                      static_cast<int>(t.trunkBottom - t.cy) - 3);
        part(c, trunk, barkEdge, [&](int x, int) { return x == static_cast<int>(t.cx) - 0 ? barkLight : bark; });
        // A round crown built from a few clumps of leaves.
        Mask crown(T, T);
        crown.addEllipse(t.cx, t.cy, t.r, t.r * 0.92);
        crown.addEllipse(t.cx - t.r * 0.55, t.cy + t.r * 0.3, t.r * 0.55, t.r * 0.5);
        crown.addEllipse(t.cx + t.r * 0.55, t.cy + t.r * 0.32, t.r * 0.55, t.r * 0.5);
        crown.addEllipse(t.cx - t.r * 0.2, t.cy - t.r * 0.6, t.r * 0.6, t.r * 0.5);
        part(c, crown, leaves.edge, [&](int x, int y) {
            const double u = (x + 0.5 - t.cx) / t.r;
            const double v = (y + 0.5 - t.cy) / t.r;
            return leaves.facing(0.6 * u + 0.8 * v, -0.45, 0.35);
        });
        // Leaf clumps: little highlights over light areas and shade spots over dark ones.
        for (int i = 0; i < 9; ++i) {
            const int x = static_cast<int>(t.cx) + rng.between(-5, 5);
            const int y = static_cast<int>(t.cy) + rng.between(-5, 5);
            if (!(c.at(x, y) == leaves.mid))
                continue;
            const bool upper = (x - t.cx) + (y - t.cy) < 0;
            const Rgb spot = upper ? leaves.light : leaves.dark;
            c.set(x, y, spot);
            if (c.at(x + 1, y) == leaves.mid)
                c.set(x + 1, y, spot);
        }
    }
    return c;
}

Canvas snowyRock()
{
    Canvas c = wallGrass(701);
    shadow(c, 18.0, 28.3, 13.0, 2.0);
    const Rgb edge{54, 50, 52};
    const Rgb light{172, 166, 160};
    const Rgb dark{118, 112, 112};
    const Rgb crack{88, 84, 86};
    const Rgb snow{252, 252, 252};
    const Rgb snowShade{204, 216, 232};
    const Points outline{{0.5, 29.0}, {2.5, 23.0}, {6.0, 18.0}, {8.0, 12.5}, {11.5, 7.5}, {14.5, 1.5},
                         {17.5, 4.0}, {20.0, 7.0}, {22.5, 12.5}, {26.0, 17.0}, {28.0, 22.5}, {29.5, 29.0}};
    Mask rock(T, T);
    rock.addPolygon(outline);
    // The ridge runs from the peak down to the right of the middle; left of it faces the light.
    auto ridgeX = [](int y) { return 14.5 + (y - 1.5) * 0.22; };
    // The remainder makes a ragged edge without any random draws: for x = 0 to 4 it is 0, 2, 4, 1,
    // 3. At x = 14 the line is 11 + 3 - 2 = 12, so snow covers the rock down to row 11. Right of x
    // = 15 it reaches 1.5 lower.
    auto snowLine = [](int x) { return 11.0 + ((x * 7) % 5) - 2.0 + (x > 15 ? 1.5 : 0.0); };
    part(c, rock, edge, [&](int x, int y) {
        const bool left = x + 0.5 < ridgeX(y);
        if (y < snowLine(x))
            return left ? snow : snowShade;
        return left ? light : dark;
    });
    // Cracks in the rock.
    c.line(8, 21, 11, 17, crack);
    c.line(11, 17, 11, 15, crack);
    c.line(21, 19, 23, 23, crack);
    c.line(16, 24, 17, 21, crack);
    c.set(7, 26, crack);
    c.set(24, 26, crack);
    return c;
}

Canvas whiteSnow()
{
    // Deep snow: wind-shaped drifts, each crest bright with a cool shade in its lee.
    Canvas c(T, T, Rgb{238, 243, 250});
    const Rgb crest{255, 255, 255};
    const Rgb lee1{222, 232, 244};
    const Rgb lee2{208, 220, 238};
    for (int band = 0; band < 3; ++band) {
        const double phase = band * 2.1;
        for (int x = 0; x < T; ++x) {
            // One full sine wave fits the tile's width, so each drift meets itself at the side
            // edges. The phase differs from band to band, so the three do not run parallel.
            const int y = band * 10 + 3 + static_cast<int>(std::lround(2.0 * std::sin(2 * Pi * x / T + phase)));
            c.setWrapped(x, y - 1, crest);
            c.setWrapped(x, y, crest);
            c.setWrapped(x, y + 1, lee2);
            c.setWrapped(x, y + 2, lee1);
            c.setWrapped(x, y + 3, lee1);
        }
    }
    Rng rng(801);
    for (int i = 0; i < 16; ++i) {
        const int x = rng.below(T);
        const int y = rng.below(T);
        // This has to be the same colour as the fill at the top of the function. It keeps the
        // flecks off the drifts, and if the two differed no fleck would appear at all.
        if (c.at(x, y) == Rgb{238, 243, 250})
            c.set(x, y, rng.percent(60) ? crest : Rgb{196, 212, 234});
    }
    return c;
}

Canvas blueWater()
{
    const TileNoise swell(901, 10);
    Canvas c = mottled(Rgb{44, 108, 194}, 10, [&](int x, int y) { return swell.at(x, y) * 1.4; });
    // Little wave crests in staggered rows: a light arc with a dark trough below.
    const Rgb foam{226, 242, 255};
    const Rgb crest{140, 192, 238};
    const Rgb trough{26, 76, 156};
    Rng rng(902);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            const int x = col * 10 + (row % 2) * 5 + rng.between(-1, 1);
            const int y = row * 7 + 3 + rng.between(0, 1);
            c.setWrapped(x - 2, y + 1, crest);
            c.setWrapped(x - 1, y, crest);
            c.setWrapped(x, y, foam);
            c.setWrapped(x + 1, y, crest);
            c.setWrapped(x + 2, y + 1, crest);
            c.setWrapped(x - 1, y + 1, trough);
            c.setWrapped(x, y + 1, trough);
            c.setWrapped(x + 1, y + 1, trough);
        }
    }
    return c;
}

// ---- pathways ----

Canvas lightGrass()
{
    return grass(1001, {{158, 210, 104}, {180, 228, 124}, {132, 186, 86}, {200, 238, 146}, 30, 2, 3, 0, 1});
}

Canvas yellowSand()
{
    Canvas c(T, T, Rgb{230, 204, 138});
    const Rgb lightGrain{244, 226, 172};
    const Rgb darkGrain{210, 182, 114};
    const Rgb ripple{214, 186, 120};
    // Wind ripples first, grains over them.
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < T; ++x) {
            // The wave repeats every 15 pixels, so T must be a multiple of 15 for the ripples to
            // meet at the side edges.
            const int y = r * 10 + 5 + static_cast<int>(std::lround(1.5 * std::sin(2 * Pi * (x + r * 7) / 15.0)));
            if ((x + r) % 7 != 0)
                c.setWrapped(x, y, ripple);
        }
    Rng rng(1002);
    for (int y = 0; y < T; ++y)
        for (int x = 0; x < T; ++x) {
            // One roll decides between three outcomes: 0 to 8 is a light grain, 9 to 16 a dark
            // one, and the rest leaves the sand or ripple as it was.
            const int roll = rng.below(100);
            if (roll < 9)
                c.set(x, y, lightGrain);
            else if (roll < 17)
                c.set(x, y, darkGrain);
        }
    // A few pebbles, lit from the top left, each with a little shadow on the sand.
    const Rgb pebble{176, 160, 132};
    const Rgb pebbleLight{212, 200, 176};
    const Rgb pebbleDark{138, 122, 98};
    const Rgb pebbleShadow{198, 170, 104};
    for (auto [x, y] : {std::pair{6, 8}, std::pair{21, 17}, std::pair{12, 25}}) {
        c.setWrapped(x + 1, y, pebbleLight);
        c.setWrapped(x + 2, y, pebble);
        c.setWrapped(x, y + 1, pebbleLight);
        c.setWrapped(x + 1, y + 1, pebble);
        c.setWrapped(x + 2, y + 1, pebble);
        c.setWrapped(x + 3, y + 1, pebbleDark);
        c.setWrapped(x + 1, y + 2, pebbleDark);
        c.setWrapped(x + 2, y + 2, pebbleDark);
        c.setWrapped(x + 3, y + 2, pebbleShadow);
        c.setWrapped(x + 2, y + 3, pebbleShadow);
    }
    return c;
}

// A flat yellow-green with only the faintest unevenness; the flowered meadow shares it.
Canvas yellowGreenGround(std::uint64_t seed)
{
    const TileNoise broad(seed, 15);
    const TileNoise fine(seed + 1, 5);
    return mottled(Rgb{178, 206, 86}, 1, [&](int x, int y) { return broad.at(x, y) * 4 + fine.at(x, y) * 2; });
}

Canvas plainYellowGreen()
{
    return yellowGreenGround(1003);
}

Canvas flowerMeadow()
{
    Canvas c = yellowGreenGround(1004);
    Rng rng(1005);
    // A few darker leaves first.
    const Rgb leaf{136, 172, 62};
    // The leaves come before the flowers, which may then cover them.
    for (int i = 0; i < 14; ++i) {
        const int x = rng.below(T);
        const int y = rng.below(T);
        c.setWrapped(x, y, leaf);
        c.setWrapped(x + 1, y - 1, leaf);
    }
    const Rgb petals[] = {{252, 252, 246}, {222, 38, 44}, {66, 98, 226}};
    const Rgb centre{246, 206, 52};
    const Rgb stem{112, 150, 52};
    const std::pair<int, int> spots[] = {{4, 4}, {15, 3}, {25, 7}, {9, 13}, {21, 15},
                                         {3, 22}, {13, 23}, {26, 25}, {18, 28}};
    int colour = 0;
    for (auto [sx, sy] : spots) {
        const int x = sx + rng.between(-1, 1);
        const int y = sy + rng.between(-1, 1);
        // The colours take turns in the order of the spots, so nine flowers make three of each
        // colour.
        const Rgb p = petals[colour++ % 3];
        c.setWrapped(x + 1, y + 2, stem);
        c.setWrapped(x, y - 1, p);
        c.setWrapped(x - 1, y, p);
        c.setWrapped(x + 1, y, p);
        c.setWrapped(x, y + 1, p);
        c.setWrapped(x, y, centre);
    }
    return c;
}

Canvas denseGrass()
{
    return grass(1006, {{58, 124, 42}, {82, 152, 56}, {40, 96, 30}, {112, 180, 72}, 120, 2, 4, 0, 1});
}

Canvas dryOliveGrass()
{
    // The lean of 1 bends all blades to the same side, as if the wind had combed them.
    return grass(1007, {{150, 144, 82}, {178, 168, 102}, {118, 112, 60}, {206, 190, 126}, 60, 2, 4, 1, 1});
}

Canvas daisyGrass()
{
    Canvas c = grass(1008, {{132, 152, 120}, {154, 172, 140}, {108, 128, 98}, {168, 184, 154}, 40, 2, 3, 0, 1});
    const Rgb petal{255, 255, 255};
    const Rgb petalShade{214, 220, 214};
    const Rgb centre{238, 196, 48};
    const std::pair<int, int> spots[] = {{5, 5}, {20, 4}, {13, 14}, {26, 19}, {5, 24}, {18, 26}};
    for (auto [x, y] : spots) {
        // A star of white petals round a yellow heart, the lower petals in the shade.
        for (int d = 1; d <= 2; ++d) {
            c.setWrapped(x, y - d, petal);
            c.setWrapped(x - d, y, petal);
            c.setWrapped(x + d, y, d == 1 ? petal : petalShade);
            c.setWrapped(x, y + d, petalShade);
        }
        c.setWrapped(x - 1, y - 1, petal);
        c.setWrapped(x + 1, y - 1, petal);
        c.setWrapped(x - 1, y + 1, petalShade);
        c.setWrapped(x + 1, y + 1, petalShade);
        c.setWrapped(x, y, centre);
        c.setWrapped(x + 1, y + 3, Rgb{96, 116, 86});
    }
    return c;
}

Canvas deepGreen()
{
    const TileNoise broad(1009, 10);
    const TileNoise fine(1010, 3);
    return mottled(Rgb{36, 104, 44}, 1, [&](int x, int y) { return broad.at(x, y) * 7 + fine.at(x, y) * 3; });
}

Canvas deepMoss()
{
    // A darker, cooler green than the plain deep green, with a fine cushion of moss.
    const TileNoise broad(1011, 6);
    Canvas c = mottled(Rgb{26, 88, 56}, 1, [&](int x, int y) { return broad.at(x, y) * 5; });
    Rng rng(1012);
    for (int y = 0; y < T; y += 3)
        for (int x = (y / 3) % 2 * 2; x < T; x += 4) {
            const int px = x + rng.between(0, 1);
            const int py = y + rng.between(0, 1);
            c.setWrapped(px, py, shift(c.atWrapped(px, py), 14));
            c.setWrapped(px + 1, py + 1, shift(c.atWrapped(px + 1, py + 1), -12));
        }
    return c;
}

// ---- grounds: what the map editor paints besides grass ----
// Each reads apart from the pathway textures and from the others by its lightness and its
// pattern: sand paler than any grass, dotted in a regular stagger; mud a mid brown, cracked into
// plates; water the darkest, with rows of pale wave crests.

Canvas paleSand()
{
    const TileNoise drift(1101, 15);
    Canvas c = mottled(Rgb{250, 244, 224}, 2, [&](int x, int y) { return drift.at(x, y) * 1.5; });
    const Rgb grain{188, 162, 112};
    const Rgb glint{255, 250, 232};
    // Grains in a staggered lattice, five pixels apart: a dotted ground no pathway texture has.
    for (int y = 2; y < T; y += 5)
        for (int x = (y / 5) % 2 * 3 + 1; x < T; x += 6) {
            c.setWrapped(x, y, grain);
            c.setWrapped(x + 1, y, grain);
            c.setWrapped(x, y - 1, glint);
        }
    return c;
}

Canvas crackedMud()
{
    const TileNoise wet(1201, 10);
    Canvas c = mottled(Rgb{158, 112, 70}, 6, [&](int x, int y) { return wet.at(x, y) * 1.2; });
    const Rgb crack{66, 42, 24};
    const Rgb rim{190, 146, 100};
    // Plates of dried mud, parted by dark cracks with a light rim on their upper side.
    const std::pair<std::pair<int, int>, std::pair<int, int>> cracks[] = {
        {{0, 9}, {11, 7}},  {{11, 7}, {19, 12}}, {{19, 12}, {30, 9}}, {{11, 7}, {9, 0}},
        {{19, 12}, {17, 22}}, {{17, 22}, {5, 24}}, {{5, 24}, {0, 20}}, {{17, 22}, {27, 26}},
        {{27, 26}, {30, 24}}, {{5, 24}, {8, 30}}, {{24, 0}, {26, 10}},
    };
    for (const auto& [from, to] : cracks) {
        const int steps = std::max(std::abs(to.first - from.first), std::abs(to.second - from.second));
        for (int i = 0; i <= steps; ++i) {
            const int x = from.first + (to.first - from.first) * i / std::max(steps, 1);
            const int y = from.second + (to.second - from.second) * i / std::max(steps, 1);
            c.setWrapped(x, y - 1, rim);
            c.setWrapped(x, y, crack);
        }
    }
    return c;
}

Canvas deepWater()
{
    const TileNoise swell(1301, 10);
    Canvas c = mottled(Rgb{14, 28, 72}, 4, [&](int x, int y) { return swell.at(x, y) * 1.2; });
    const Rgb crest{196, 222, 248};
    const Rgb shoulder{92, 130, 190};
    // Rows of wave crests, three to a row and staggered, each a pale arc on the dark water.
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col) {
            const int x = col * 10 + (row % 2) * 5 + 2;
            const int y = row * 6 + 3;
            c.setWrapped(x - 3, y + 1, shoulder);
            c.setWrapped(x - 2, y, crest);
            c.setWrapped(x - 1, y - 1, crest);
            c.setWrapped(x, y - 1, crest);
            c.setWrapped(x + 1, y, crest);
            c.setWrapped(x + 2, y + 1, shoulder);
        }
    return c;
}

} // namespace

// Paints the tile afresh on each call. Numbers outside 1 to 8 all give water, so a wrong number
// yields a picture and no error.
Canvas drawWall(int n)
{
    switch (n) {
    case 1: return roughStone();
    case 2: return greyBrick();
    case 3: return firTree();
    case 4: return castle();
    case 5: return earthMounds();
    case 6: return leafyTrees();
    case 7: return snowyRock();
    case 8: return whiteSnow();
    default: return blueWater();
    }
}

// Works like drawWall, with moss for each number outside 1 to 8.
Canvas drawPathway(int n)
{
    switch (n) {
    case 1: return lightGrass();
    case 2: return yellowSand();
    case 3: return plainYellowGreen();
    case 4: return flowerMeadow();
    case 5: return denseGrass();
    case 6: return dryOliveGrass();
    case 7: return daisyGrass();
    case 8: return deepGreen();
    default: return deepMoss();
    }
}

Canvas drawGround(int cost)
{
    switch (cost) {
    case 2: return paleSand();
    case 3: return crackedMud();
    default: return deepWater();
    }
}

} // namespace pictures
