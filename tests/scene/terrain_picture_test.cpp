// Grounds in the maze picture: each pathway cell is drawn with its ground's tile, a maze of grass
// alone is drawn as it always was, the tiles read apart from each other and from every pathway
// texture, and a replay's tint over a ground still lets the ground show.

#include "maze/terrain.h"
#include "scene/maze_scene.h"
#include "scene/replay_painting.h"
#include "scene/terrain_legend.h"
#include "support/pictures.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <utility>
#include <vector>
#include <string>

namespace terrain_picture {

using State = SearchReplay::CellState;

QImage cellOf(const QImage& picture, std::int32_t x, std::int32_t y)
{
    return picture.copy(x * 30, y * 30, 30, 30);
}

TEST(TerrainPicture, EachPathwayCellShowsItsGroundsTileAndWallsStayWalls)
{
    auto world = EmptyWorld(6, 2);
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    ASSERT_TRUE(SetGround(*world, 1, 0, Ground::Sand));
    ASSERT_TRUE(SetGround(*world, 2, 0, Ground::Mud));
    ASSERT_TRUE(SetGround(*world, 3, 0, Ground::Water));
    world->MazeGrid[4][0] = 1;
    const QImage maze = ComposeMaze(*world, MakeBlankBackground(180, 60), wall, pathway);
    const struct {
        std::int32_t x;
        const QImage& tile;
        const char* what;
    } cases[] = {{0, pathway, "grass"},           {1, GroundTiles()[0], "sand"}, {2, GroundTiles()[1], "mud"},
                 {3, GroundTiles()[2], "water"}, {4, wall, "wall"},             {5, pathway, "grass again"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cellOf(maze, c.x, 0), c.tile);
    }
}

TEST(TerrainPicture, AMazeOfGrassIsDrawnPixelForPixelAsWithoutTerrain)
{
    auto plain = EmptyWorld(6, 4);
    auto painted = EmptyWorld(6, 4);
    for (auto* world : {plain.get(), painted.get()})
        world->MazeGrid[2][1] = 1;
    // A ground painted and painted back to grass leaves a terrain of grass alone.
    ASSERT_TRUE(SetGround(*painted, 3, 2, Ground::Water));
    ASSERT_TRUE(SetGround(*painted, 3, 2, Ground::Grass));
    ASSERT_FALSE(painted->Terrain.empty());
    QImage wall, pathway;
    LoadTextures(*plain, wall, pathway);
    EXPECT_EQ(ComposeMaze(*plain, MakeBlankBackground(180, 120), wall, pathway),
              ComposeMaze(*painted, MakeBlankBackground(180, 120), wall, pathway));
}

TEST(TerrainPicture, GroundTilesReadApartByLightnessFromEachOtherAndFromEveryPathwayTexture)
{
    const auto& grounds = GroundTiles();
    for (std::size_t a = 0; a < grounds.size(); ++a) {
        ASSERT_EQ(grounds[a].size(), QSize(30, 30));
        for (std::size_t b = a + 1; b < grounds.size(); ++b)
            EXPECT_GE(Contrast(MeanLuminance(grounds[a]), MeanLuminance(grounds[b])), 1.5) << a << " against " << b;
    }
    // Against the default grass, the way a maze of terrain first looks.
    auto world = EmptyWorld(1, 1);
    QImage wall, grass;
    LoadTextures(*world, wall, grass);
    for (std::size_t a = 0; a < grounds.size(); ++a)
        EXPECT_GE(Contrast(MeanLuminance(grounds[a]), MeanLuminance(grass)), 1.5) << a;
    // No ground's tile is any pathway texture's.
    for (std::int32_t texture = 1; texture <= 9; ++texture) {
        world->PathwayTexture = texture;
        QImage pathway;
        LoadTextures(*world, wall, pathway);
        for (const QImage& ground : grounds)
            EXPECT_NE(ground, pathway) << "pathway texture " << texture;
    }
}

TEST(TerrainPicture, AReplaysTintKeepsItsColourOnEveryGroundAndLetsTheGroundShowInACorner)
{
    auto world = EmptyWorld(4, 1);
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    ASSERT_TRUE(SetGround(*world, 1, 0, Ground::Sand));
    ASSERT_TRUE(SetGround(*world, 2, 0, Ground::Mud));
    ASSERT_TRUE(SetGround(*world, 3, 0, Ground::Water));
    const ReplayTiles tiles(pathway, ReplayPaletteFor(pathway));
    // The lower-left corner the ground keeps, and the part of the cell clear of it.
    const auto inCorner = [](int x, int y) { return x + (29 - y) < 11; };
    const auto meanAway = [&](const QImage& cell) {
        double sum = 0;
        int count = 0;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                if (x + (29 - y) >= 14) {
                    sum += Luminance(cell.pixel(x, y));
                    ++count;
                }
        return sum / count;
    };
    for (const State state : {State::OnPath, State::BackedOut, State::CutOut, State::Waiting, State::Expanded,
                              State::Route}) {
        SCOPED_TRACE("state " + std::to_string(static_cast<int>(state)));
        QImage picture = ComposeMaze(*world, MakeBlankBackground(120, 30), wall, pathway);
        {
            QPainter painter(&picture);
            for (std::int32_t x = 0; x < 4; ++x)
                DrawReplayCell(painter, *world, wall, tiles, {x, 0}, state, false);
        }
        // Grass keeps the tile it always had.
        const QImage onGrass = cellOf(picture, 0, 0);
        EXPECT_EQ(onGrass, tiles.Tile(state, false));
        for (std::int32_t x = 1; x < 4; ++x) {
            SCOPED_TRACE("ground cell " + std::to_string(x));
            const QImage cell = cellOf(picture, x, 0);
            const QImage& ground = GroundTiles()[static_cast<std::size_t>(x - 1)];
            bool cornerKept = true;
            bool tinted = false;
            for (int y = 0; y < 30; ++y)
                for (int px = 0; px < 30; ++px) {
                    if (inCorner(px, y))
                        cornerKept = cornerKept && cell.pixel(px, y) == ground.pixel(px, y);
                    else
                        tinted = tinted || cell.pixel(px, y) != ground.pixel(px, y);
                }
            EXPECT_TRUE(cornerKept) << "the ground shows in the lower-left corner";
            EXPECT_TRUE(tinted);
            // Beyond the corner the tint reads as it does on grass: the state the legend names.
            EXPECT_LT(Contrast(meanAway(cell), meanAway(onGrass)), 1.25);
        }
    }
    // A cell the replay has not reached is the maze picture's own.
    QImage picture = ComposeMaze(*world, MakeBlankBackground(120, 30), wall, pathway);
    const QImage untouched = picture.copy();
    {
        QPainter painter(&picture);
        for (std::int32_t x = 0; x < 4; ++x)
            DrawReplayCell(painter, *world, wall, tiles, {x, 0}, State::Unvisited, false);
    }
    EXPECT_EQ(picture, untouched);
}

TEST(TerrainPicture, TheLegendStandsInTheCornerCoveringFewestPathwaysAndClearOfWhatItMustNotHide)
{
    // A 10 x 6 maze of walls, with pathways filled in where a case wants them.
    const QRect visible(0, 0, 300, 180);
    const QSize legend(70, 70); // three cells by three, with the corner's margin
    const QRect bottomRight(visible.right() - 6 - 69, visible.bottom() - 6 - 69, 70, 70);
    const QRect bottomLeft(6, visible.bottom() - 6 - 69, 70, 70);
    const QRect topRight(visible.right() - 6 - 69, 6, 70, 70);
    const QRect topLeft(6, 6, 70, 70);
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> openColumnsRows; // (column, row) cells made pathways
        std::vector<QRect> keepClear;
        QRect expected;
    } cases[] = {
        {"all walls: the lower right first", {}, {}, bottomRight},
        {"pathways under the lower corners", {{0, 4}, {9, 4}, {8, 5}}, {}, topRight},
        {"the fewest wins", {{0, 4}, {9, 4}, {8, 5}, {9, 0}, {8, 1}, {9, 2}, {0, 0}}, {}, bottomLeft},
        {"the runner in the lower right", {}, {QRect(280, 160, 10, 10)}, bottomLeft},
        {"three corners kept clear", {}, {QRect(280, 160, 10, 10), QRect(10, 160, 10, 10), QRect(280, 10, 10, 10)}, topLeft},
        {"every corner kept clear: the fewest pathways anyway",
         {{9, 4}}, {QRect(280, 160, 10, 10), QRect(10, 160, 10, 10), QRect(280, 10, 10, 10), QRect(10, 10, 10, 10)},
         bottomLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto world = EmptyWorld(10, 6);
        for (std::int32_t x = 0; x < 10; ++x)
            for (std::int32_t y = 0; y < 6; ++y)
                world->MazeGrid[x][y] = 1;
        for (const auto& [x, y] : c.openColumnsRows)
            world->MazeGrid[x][y] = 0;
        EXPECT_EQ(PlaceTerrainLegend(*world, visible, legend, c.keepClear), c.expected);
    }
}

TEST(TerrainPicture, TheLegendShowsEachGroundsTile)
{
    auto world = EmptyWorld(1, 1);
    QImage wall, pathway;
    LoadTextures(*world, wall, pathway);
    const TerrainLegend legend(pathway);
    ASSERT_FALSE(legend.Size().isEmpty());
    QImage drawn(legend.Size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        legend.Draw(painter, {0, 0});
    }
    // Each swatch is a piece of its tile's middle, on its own line below the heading.
    const QImage* tiles[] = {&pathway, &GroundTiles()[0], &GroundTiles()[1], &GroundTiles()[2]};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QPoint swatch(8, 6 + 15 * (i + 1) + 2);
        const QImage& tile = *tiles[i];
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                ASSERT_EQ(drawn.pixel(swatch + QPoint(x, y)), tile.pixel((tile.width() - 11) / 2 + x, (tile.height() - 11) / 2 + y))
                    << x << "," << y;
    }
}

} // namespace terrain_picture

