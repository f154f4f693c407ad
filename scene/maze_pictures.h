#pragma once

#include "maze/maze_world.h"
#include "platform/image_list.h"
#include "platform/picture_view.h"

#include <QImage>

#include <memory>

// Every picture the maze is shown with, in one place for the program's whole life: the white
// background, the composed maze (onto which the found route is drawn), the two texture tiles in
// use, the three sprite lists, and the view that shows the screen picture. The maze screen, the
// replay and the export read and draw on them here; nothing else keeps a picture of the maze.
struct MazePictures {
    explicit MazePictures(PictureView& screen) : Screen(screen) {}

    PictureView& Screen; // what the user sees: a copy of the maze picture, the sprites over it
    QImage Blank;        // the white picture every composition starts from
    QImage Maze;         // the composed maze, with the found route once it is drawn
    QImage WallTile;
    QImage PathwayTile;
    std::unique_ptr<ImageList> Runner;
    std::unique_ptr<ImageList> Spinner;
    std::unique_ptr<ImageList> Carrot;

    // The white background of the scene's size.
    void MakeBlank(int width, int height);
    // The wall tile, then the pathway tile, of the world's texture numbers.
    void LoadTextures(const TMazeWorld& world);
    // The runner's, the spinning runner's and the carrot's frames, from the resources.
    void LoadSprites();
    // The maze picture composed afresh from the maze and the tiles, without route or tints.
    void ComposeMaze(const TMazeWorld& world);
    // The maze picture as a file holds it: the maze and whatever route is drawn on it, never the
    // sprites; the blank band beside or below a small maze stays out.
    QImage ExportedMaze(const TMazeWorld& world) const;
};
