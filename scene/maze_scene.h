#pragma once

#include "maze/maze_world.h"
#include "maze/terrain.h"

#include <array>

#include <QImage>
#include <QRect>

// The white picture every composition starts from.
QImage MakeBlankBackground(int width, int height);

// The resource name of wall or pathway texture `number`; numbers outside 1..9 mean texture 1.
QString WallTextureName(std::int32_t number);
QString PathwayTextureName(std::int32_t number);

// Loads the current wall tile, then the current pathway tile, from the world's texture numbers.
void LoadTextures(const TMazeWorld& world, QImage& wallTile, QImage& pathwayTile);

// The resource name of the tile of a ground other than grass (grass is the pathway texture).
QString GroundTileName(Ground ground);

// The tiles of sand, mud and water, in that order, loaded once: they are the same whatever
// textures are chosen, so that a ground always looks the same.
const std::array<QImage, 3>& GroundTiles();

// The tile a pathway cell of this ground is drawn with: the pathway tile for grass.
const QImage& PathwayTileOf(Ground ground, const QImage& pathwayTile);

// The maze picture: a copy of the blank background with the wall tile on every cell holding 1
// and the pathway tile of its ground on every other cell. Only the cells that reach into the picture are drawn;
// the rest would be clipped away, so the cost follows the picture, not the size of the grid.
QImage ComposeMaze(const TMazeWorld& world, const QImage& blank, const QImage& wallTile,
                   const QImage& pathwayTile);

// The pixel rectangle of cell (x, y).
inline QRect CellRect(const TMazeWorld& world, std::int32_t x, std::int32_t y)
{
    return {x * world.CellSize, y * world.CellSize, world.CellSize, world.CellSize};
}
