#include "scene/maze_scene.h"

#include "platform/resource_bitmap.h"

#include <QPainter>

#include <algorithm>

namespace {

// The number is padded to three digits: 3 with ID_SIENA_ gives ID_SIENA_003, while 12 falls back
// to ID_SIENA_001.
QString textureName(const char* family, std::int32_t number)
{
    if (number < 1 || number > 9)
        number = 1;
    return QStringLiteral("%1%2").arg(QLatin1String(family)).arg(number, 3, 10, QLatin1Char('0'));
}

} // namespace

QImage MakeBlankBackground(int width, int height)
{
    QImage blank(width, height, QImage::Format_RGB32);
    blank.fill(Qt::white);
    return blank;
}

QString WallTextureName(std::int32_t number)
{
    return textureName("ID_SIENA_", number);
}

QString PathwayTextureName(std::int32_t number)
{
    return textureName("ID_TAKAS_", number);
}

void LoadTextures(const TMazeWorld& world, QImage& wallTile, QImage& pathwayTile)
{
    // Kept in the maze picture's own pixel format, so that drawing a tile is a plain copy and not
    // a conversion of its colour table every time.
    wallTile = LoadBitmapResource(WallTextureName(world.WallTexture)).convertToFormat(QImage::Format_RGB32);
    pathwayTile = LoadBitmapResource(PathwayTextureName(world.PathwayTexture)).convertToFormat(QImage::Format_RGB32);
}

QString GroundTileName(Ground ground)
{
    return textureName("ID_DIRVA_", static_cast<std::int32_t>(ground));
}

const std::array<QImage, 3>& GroundTiles()
{
    static const std::array<QImage, 3> tiles = [] {
        std::array<QImage, 3> loaded;
        for (std::size_t i = 0; i < loaded.size(); ++i)
            loaded[i] = LoadBitmapResource(GroundTileName(AllGrounds[i + 1])).convertToFormat(QImage::Format_RGB32);
        return loaded;
    }();
    return tiles;
}

const QImage& PathwayTileOf(Ground ground, const QImage& pathwayTile)
{
    switch (ground) {
    case Ground::Sand: return GroundTiles()[0];
    case Ground::Mud: return GroundTiles()[1];
    case Ground::Water: return GroundTiles()[2];
    case Ground::Grass: break;
    }
    return pathwayTile;
}

QImage ComposeMaze(const TMazeWorld& world, const QImage& blank, const QImage& wallTile,
                   const QImage& pathwayTile)
{
    QImage maze = blank.copy();
    const std::int32_t cell = world.CellSize;
    const std::int32_t columns = std::min(world.GridWidth, (maze.width() + cell - 1) / cell);
    const std::int32_t rows = std::min(world.GridHeight, (maze.height() + cell - 1) / cell);
    QPainter painter(&maze);
    if (world.Terrain.empty()) {
        for (std::int32_t y = 0; y < rows; ++y)
            for (std::int32_t x = 0; x < columns; ++x)
                painter.drawImage(x * cell, y * cell, world.MazeGrid[x][y] == 1 ? wallTile : pathwayTile);
        return maze;
    }
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < columns; ++x)
            painter.drawImage(x * cell, y * cell,
                              world.MazeGrid[x][y] == 1 ? wallTile : PathwayTileOf(GroundAt(world, x, y), pathwayTile));
    return maze;
}
