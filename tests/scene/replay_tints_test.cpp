// The replay's tints against the nine pathway textures: every state of a cell must differ from
// the plain texture and from every other state in lightness, which is what colour-blind eyes see.
// The numbers of the cells entered: readable on every texture and tint, inside their cell
// whatever their length, and never over the marker of the search's head.

#include "scene/cell_numbers.h"
#include "scene/maze_scene.h"
#include "scene/replay_painting.h"
#include "support/pictures.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <algorithm>
#include <string>

namespace {

using State = SearchReplay::CellState;
using FrontierState = SearchReplay::CellState;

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
            lightness[i] = MeanLuminance(picture, area);
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b)
                EXPECT_GE(Contrast(lightness[a], lightness[b]), LeastContrast)
                    << "states " << a << " and " << b << ": " << lightness[a] << " " << lightness[b];
        // The red route is drawn over the path's tint after the arrival.
        EXPECT_GE(Contrast(Luminance(qRgb(255, 0, 0)), lightness[1]), LeastContrast);
    }
}

// The same rule for a frontier search's tints: the texture, the cells waiting, the cells
// expanded and the route all differ in lightness, and the red route drawn after the arrival
// stands out on the route's tint.
TEST(FrontierTints, ReadOnEveryPathwayTexture)
{
    auto world = EmptyWorld();
    double least = 21;
    for (std::int32_t texture = 1; texture <= 9; ++texture) {
        SCOPED_TRACE("pathway texture " + std::to_string(texture));
        world->PathwayTexture = texture;
        QImage wall, pathway;
        LoadTextures(*world, wall, pathway);
        const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
        QImage picture(150, 30, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);

        const FrontierState states[] = {FrontierState::Unvisited, FrontierState::Waiting,
                                        FrontierState::Expanded, FrontierState::Route};
        double lightness[4];
        for (int i = 0; i < 4; ++i) {
            const QRect area = DrawReplayCell(painter, *world, wall, tiles, {i, 0}, states[i], false);
            ASSERT_EQ(area, QRect(i * 30, 0, 30, 30));
            lightness[i] = MeanLuminance(picture, area);
        }
        EXPECT_EQ(picture.copy(0, 0, 30, 30), pathway) << "a cell not reached keeps its texture";
        for (int a = 0; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                EXPECT_GE(Contrast(lightness[a], lightness[b]), LeastContrast)
                    << "states " << a << " and " << b << ": " << lightness[a] << " " << lightness[b];
                least = std::min(least, Contrast(lightness[a], lightness[b]));
            }
        }
        EXPECT_GE(Contrast(Luminance(qRgb(255, 0, 0)), lightness[3]), LeastContrast);
    }
    RecordProperty("least_contrast", std::to_string(least));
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
    const QSize legend = ReplayLegendSize(SearchReplay::Kind::DepthFirst);
    EXPECT_EQ(LegendCorner(visible, legend, {20, 20}),
              QPoint(627 - 6 - legend.width(), 416 - 6 - legend.height()));
    EXPECT_EQ(LegendCorner(visible, legend, {600, 400}), QPoint(6, 6));
    EXPECT_EQ(LegendCorner(visible, legend, {600, 20}), QPoint(6, 416 - 6 - legend.height()));
    // The start in the top-left corner keeps the legend out of it, the head notwithstanding.
    const QRect start(30, 30, 30, 30);
    EXPECT_EQ(LegendCorner(visible, legend, {600, 400}, {start}),
              QPoint(6, 416 - 6 - legend.height()));
}

// The pixels of a number's digits, found by drawing it alone on a transparent cell.
QImage inkOf(const CellNumbers& numbers, std::int32_t number)
{
    QImage ink(30, 30, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    numbers.Draw(painter, {0, 0}, 30, number);
    return ink;
}

bool isInk(const QImage& ink, int x, int y)
{
    return ink.pixel(x, y) == CellNumbers::Ink.rgba();
}

// One cell drawn on its own picture, with the tiles of either replay.
template <typename Tiles, typename CellState>
QImage drawnCell(const TMazeWorld& world, const QImage& wall, const Tiles& tiles, CellState state,
                 bool head, const CellNumbers* numbers, std::int32_t number)
{
    QImage picture(30, 30, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawReplayCell(painter, world, wall, tiles, {0, 0}, state, head, numbers, number);
    return picture;
}

constexpr State EnteredStates[] = {State::OnPath, State::BackedOut, State::CutOut};
// A frontier search numbers the cells it expanded; one on the list again after its expansion
// keeps its number.
constexpr FrontierState NumberedFrontierStates[] = {FrontierState::Waiting, FrontierState::Expanded,
                                                    FrontierState::Route};

// The contrast of a number's darkest digit pixel against the lightest pixel of badge left around
// the digits, in a cell drawn with the number.
double badgeContrast(const QImage& cell, const CellNumbers& numbers, std::int32_t number)
{
    const QImage ink = inkOf(numbers, number);
    const QRect badge = CellNumbers::BadgeArea(number, 30);
    double darkestInk = 1;
    double lightestBadge = 0;
    for (int y = badge.top(); y <= badge.bottom(); ++y) {
        for (int x = badge.left(); x <= badge.right(); ++x) {
            const double lightness = Luminance(cell.pixel(x, y));
            if (isInk(ink, x, y))
                darkestInk = std::min(darkestInk, lightness);
            else
                lightestBadge = std::max(lightestBadge, lightness);
        }
    }
    return Contrast(darkestInk, lightestBadge);
}

// Every digit against its badge on all nine pathway textures (the lightest sand to the darkest
// grass) in every state a numbered cell can be in, in the replays of both kinds of search.
TEST(CellNumbers, ReadOnEveryPathwayTextureAndTint)
{
    auto world = EmptyWorld();
    const CellNumbers numbers;
    double least = 21;
    for (std::int32_t texture = 1; texture <= 9; ++texture) {
        world->PathwayTexture = texture;
        QImage wall, pathway;
        LoadTextures(*world, wall, pathway);
        const auto check = [&](const auto& tiles, const auto& states) {
            for (const auto state : states) {
                for (const bool head : {false, true}) {
                    for (const std::int32_t number : {8, 147, 2048}) {
                        SCOPED_TRACE(testing::Message() << "texture " << texture << ", state "
                                                        << static_cast<int>(state) << ", head " << head
                                                        << ", number " << number);
                        const double readable = badgeContrast(
                            drawnCell(*world, wall, tiles, state, head, &numbers, number), numbers, number);
                        EXPECT_GE(readable, 4.5);
                        least = std::min(least, readable);
                    }
                }
            }
        };
        check(ReplayTiles(pathway, ReplayPaletteFor(pathway)), EnteredStates);
        check(ReplayTiles(pathway, ReplayPaletteFor(pathway)), NumberedFrontierStates);
    }
    RecordProperty("least_contrast", std::to_string(least));
}

// However many digits, the badge stays inside its cell and shows every digit: one line up to
// seven digits, then a second.
TEST(CellNumbers, EveryNumberShowsWholeInsideItsCell)
{
    struct Case {
        std::int32_t number;
        int digits;
        int lines;
    };
    const Case cases[] = {{1, 1, 1}, {40, 2, 1}, {294, 3, 1}, {1000, 4, 1}, {9999, 4, 1},
                          {1234567, 7, 1}, {12345678, 8, 2}, {2147483647, 10, 2}};
    const CellNumbers numbers;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        const QRect badge = CellNumbers::BadgeArea(c.number, 30);
        EXPECT_TRUE(QRect(0, 0, 30, 30).contains(badge)) << badge.width() << " x " << badge.height();

        // Drawn in the middle cell of a grey picture: nothing changes outside that cell.
        QImage picture(90, 90, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        const QImage before = picture.copy();
        QRect drawn;
        {
            QPainter painter(&picture);
            drawn = numbers.Draw(painter, {30, 30}, 30, c.number);
        }
        EXPECT_EQ(drawn, badge.translated(30, 30));
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                if (!QRect(30, 30, 30, 30).contains(x, y)) {
                    ASSERT_EQ(picture.pixel(x, y), before.pixel(x, y)) << x << "," << y;
                }
            }
        }

        // Each digit's place along its line holds ink (every digit has some).
        const QImage ink = inkOf(numbers, c.number);
        int placesWithInk = 0;
        for (int line = 0; line < c.lines; ++line) {
            for (int place = 0; place < 7; ++place) {
                bool any = false;
                for (int y = 0; y < CellNumbers::DigitHeight; ++y)
                    for (int x = 0; x < CellNumbers::DigitWidth; ++x)
                        any = any || isInk(ink, 1 + place * 4 + x, 1 + line * 6 + y);
                placesWithInk += any ? 1 : 0;
            }
        }
        EXPECT_EQ(placesWithInk, c.digits);
    }
    EXPECT_TRUE(CellNumbers::BadgeArea(0, 30).isEmpty());
    EXPECT_TRUE(CellNumbers::BadgeArea(-3, 30).isEmpty());
    EXPECT_TRUE(CellNumbers::BadgeArea(123, 4).isEmpty()) << "a cell too small for any digit";
}

// Each digit reads as itself, in its place: every glyph of 1234567890, seven on the first line and
// three on the second, as a student reads them off the cell.
TEST(CellNumbers, EachDigitDrawsItsOwnGlyph)
{
    const char* const glyphs[10][CellNumbers::DigitHeight] = {
        {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
        {"###", "..#", ".##", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
        {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
        {"###", "#.#", "###", "..#", "###"},
    };
    const CellNumbers numbers;
    for (const auto& [number, text] : {std::pair{1234567890, "1234567890"}, std::pair{9081726, "9081726"},
                                       std::pair{5, "5"}, std::pair{40, "40"}}) {
        SCOPED_TRACE(number);
        const QImage ink = inkOf(numbers, number);
        for (int place = 0; text[place] != '\0'; ++place) {
            const int left = 1 + (place % 7) * 4;
            const int top = 1 + (place / 7) * 6;
            std::string drawn;
            std::string expected;
            for (int y = 0; y < CellNumbers::DigitHeight; ++y) {
                for (int x = 0; x < CellNumbers::DigitWidth; ++x)
                    drawn += isInk(ink, left + x, top + y) ? '#' : '.';
                drawn += '/';
                expected += std::string(glyphs[text[place] - '0'][y]) + '/';
            }
            EXPECT_EQ(drawn, expected) << "digit " << text[place] << " at place " << place;
            // No ink in the gaps between the digits and the lines.
            for (int y = top - 1; y < top + CellNumbers::DigitHeight; ++y)
                EXPECT_FALSE(isInk(ink, left + CellNumbers::DigitWidth, y)) << "right of place " << place;
        }
    }
}

// A numbered cell is its plain tile but for the badge; on the head's cell the marker lies whole
// over the badge, and the digits stay clear of it.
TEST(CellNumbers, ChangeOnlyTheBadgeAndLeaveTheHeadsMarkerWhole)
{
    auto world = EmptyWorld();
    const CellNumbers numbers;
    for (const std::int32_t texture : {1, 9}) {
        world->PathwayTexture = texture;
        QImage wall, pathway;
        LoadTextures(*world, wall, pathway);
        const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
        for (const State state : EnteredStates) {
            for (const bool head : {false, true}) {
                for (const std::int32_t number : {888, 8888}) {
                    SCOPED_TRACE(testing::Message() << "texture " << texture << ", state "
                                                    << static_cast<int>(state) << ", head " << head
                                                    << ", number " << number);
                    const QImage plain = drawnCell(*world, wall, tiles, state, head, nullptr, 0);
                    const QImage numbered = drawnCell(*world, wall, tiles, state, head, &numbers, number);
                    EXPECT_EQ(drawnCell(*world, wall, tiles, state, head, &numbers, 0), plain);
                    const QImage unmarked = drawnCell(*world, wall, tiles, state, false, nullptr, 0);
                    const QImage ink = inkOf(numbers, number);
                    const QRect badge = CellNumbers::BadgeArea(number, 30);
                    for (int y = 0; y < 30; ++y) {
                        for (int x = 0; x < 30; ++x) {
                            const bool marker = plain.pixel(x, y) != unmarked.pixel(x, y);
                            if (!badge.contains(x, y)) {
                                ASSERT_EQ(numbered.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
                            } else if (isInk(ink, x, y)) {
                                ASSERT_TRUE(!marker && numbered.pixel(x, y) == CellNumbers::Ink.rgb())
                                    << "a digit under the marker at " << x << "," << y;
                            } else if (!marker) {
                                ASSERT_NE(numbered.pixel(x, y), plain.pixel(x, y)) << "badge at " << x << "," << y;
                            }
                            // The marker's solid black ring and white disc are drawn last, whole.
                            const QRgb drawn = plain.pixel(x, y);
                            if (marker && (drawn == qRgb(0, 0, 0) || drawn == qRgb(255, 255, 255))) {
                                ASSERT_EQ(numbered.pixel(x, y), drawn) << "marker at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    }
}

TEST(CellNumbers, AWallTakesNoNumber)
{
    auto world = EmptyWorld();
    world->MazeGrid[0][0] = 1;
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
    const CellNumbers numbers;
    EXPECT_EQ(drawnCell(*world, wall, tiles, State::OnPath, false, &numbers, 5), wall);
}

} // namespace
