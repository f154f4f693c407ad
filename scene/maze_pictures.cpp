#include "scene/maze_pictures.h"

#include "scene/maze_scene.h"
#include "scene/runner_steps.h"

#include <algorithm>

void MazePictures::MakeBlank(int width, int height)
{
    Blank = MakeBlankBackground(width, height);
}

void MazePictures::LoadTextures(const TMazeWorld& world)
{
    ::LoadTextures(world, WallTile, PathwayTile);
}

void MazePictures::LoadSprites()
{
    Runner = ImageList::FromResources(30, 30, "ID_SMALL_TIVVEL_RUNNING_", RunnerFrameCount);
    Spinner = ImageList::FromResources(30, 41, "ID_SMALL_TIVVEL_SPINNING_", SpinnerFrameCount);
    Carrot = ImageList::FromResources(30, 45, "ID_MORKIUKAS_", CarrotFrameCount);
}

void MazePictures::ComposeMaze(const TMazeWorld& world)
{
    Maze = ::ComposeMaze(world, Blank, WallTile, PathwayTile);
}

QImage MazePictures::ExportedMaze(const TMazeWorld& world) const
{
    const QRect maze(0, 0, std::min(world.GridWidth * world.CellSize, Maze.width()),
                     std::min(world.GridHeight * world.CellSize, Maze.height()));
    return Maze.copy(maze);
}
