/*
 * Builds the maze picture from the world's grid and two tile images. LoadTextures turns the
 * world's texture numbers into resource names and loads the tiles; ComposeMaze then paints them
 * over a copy of a blank picture such as MakeBlankBackground makes.
 */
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

QImage ComposeMaze(const TMazeWorld& world, const QImage& blank, const QImage& wallTile,
                   const QImage& pathwayTile)
{
    QImage maze = blank.copy();
    const std::int32_t cell = world.CellSize;
    // Rounds up so that a cell cut by the picture's edge is still drawn: 100 pixels at 30 a cell
    // give 4 columns. The cell size must not be 0.
    const std::int32_t columns = std::min(world.GridWidth, (maze.width() + cell - 1) / cell);
    const std::int32_t rows = std::min(world.GridHeight, (maze.height() + cell - 1) / cell);
    QPainter painter(&maze);
    for (std::int32_t y = 0; y < rows; ++y)
        for (std::int32_t x = 0; x < columns; ++x)
            painter.drawImage(x * cell, y * cell, world.MazeGrid[x][y] == 1 ? wallTile : pathwayTile);
    return maze;
}
