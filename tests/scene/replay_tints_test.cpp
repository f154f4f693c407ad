// The replay's tints against the nine pathway textures: every state of a cell must differ from
// the plain texture and from every other state in lightness, which is what colour-blind eyes see.

#include "scene/maze_scene.h"
#include "scene/replay_painting.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cmath>

namespace {

using State = SearchReplay::CellState;

double luminance(QRgb colour)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
}

double meanLuminance(const QImage& picture, const QRect& area)
{
    double sum = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            sum += luminance(picture.pixel(x, y));
    return sum / (area.width() * area.height());
}

// The contrast ratio of two lightnesses, 1 for equal and 21 for black against white.
double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

constexpr double LeastContrast = 1.5;

TEST(ReplayTints, ReadOnEveryPathwayTexture)
{
    auto world = EmptyWorld();
    for (std::int32_t texture = 1; texture <= 9; ++texture) {
        SCOPED_TRACE("pathway texture " + std::to_string(texture));
        world->PathwayTexture = texture;
        QImage wall, pathway;
        LoadTextures(*world, wall, pathway);
        const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
        QImage picture(150, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);

        const State states[] = {State::Unvisited, State::OnPath, State::BackedOut, State::CutOut};
        double lightness[4];
        for (int i = 0; i < 4; ++i) {
            const QRect area = DrawReplayCell(painter, *world, wall, tiles, {i, 0}, states[i], false);
            ASSERT_EQ(area, QRect(i * 30, 0, 30, 30));
            lightness[i] = meanLuminance(picture, area);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_GE(contrast(lightness[a], lightness[b]), LeastContrast)
                    << "states " << a << " and " << b << ": " << lightness[a] << " " << lightness[b];
        // The red route is drawn over the path's tint after the arrival.
        EXPECT_GE(contrast(luminance(qRgb(255, 0, 0)), lightness[1]), LeastContrast);
    }
}

TEST(ReplayTints, TheHeadIsMarkedOnTopOfTheTint)
{
    auto world = EmptyWorld();
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
    QImage plain(30, 30, QImage::Format_RGB32);
    QImage head(30, 30, QImage::Format_RGB32);
    {
        QPainter plainPainter(&plain);
        QPainter headPainter(&head);
        DrawReplayCell(plainPainter, *world, wall, tiles, {0, 0}, State::OnPath, false);
        DrawReplayCell(headPainter, *world, wall, tiles, {0, 0}, State::OnPath, true);
    }
    EXPECT_EQ(head.pixel(15, 15), qRgb(255, 255, 255));
    EXPECT_EQ(head.pixel(1, 1), plain.pixel(1, 1)) << "the marker stays inside the cell";
}

TEST(ReplayTints, NothingIsDrawnOffThePicture)
{
    auto world = EmptyWorld();
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    QImage picture(60, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const QImage before = picture.copy();
    const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
    {
        QPainter painter(&picture);
        EXPECT_TRUE(DrawReplayCell(painter, *world, wall, tiles, {5, 0}, State::OnPath, true).isEmpty());
        world->MazeGrid[1][1] = 1;
        DrawReplayCell(painter, *world, wall, tiles, {1, 1}, State::OnPath, false);
    }
    EXPECT_EQ(picture.copy(0, 0, 60, 30), before.copy(0, 0, 60, 30));
    EXPECT_EQ(picture.copy(30, 30, 30, 30), wall) << "a wall keeps its tile";
}

TEST(ReplayLegend, LiesInTheCornerFarthestFromTheHead)
{
    const QRect visible(0, 0, 627, 416);
    const QSize legend = ReplayLegendSize();
    EXPECT_EQ(LegendCorner(visible, legend, {20, 20}),
              QPoint(627 - 6 - legend.width(), 416 - 6 - legend.height()));
    EXPECT_EQ(LegendCorner(visible, legend, {600, 400}), QPoint(6, 6));
    EXPECT_EQ(LegendCorner(visible, legend, {600, 20}), QPoint(6, 416 - 6 - legend.height()));
    // The start in the top-left corner keeps the legend out of it, the head notwithstanding.
    const QRect start(30, 30, 30, 30);
    EXPECT_EQ(LegendCorner(visible, legend, {600, 400}, {start}),
              QPoint(6, 416 - 6 - legend.height()));
}

} // namespace
