#pragma once

#include "maze/maze_world.h"
#include "platform/image_list.h"
#include "platform/picture_view.h"
#include "scene/maze_pictures.h"

#include <QImage>
#include <QPainter>
#include <QRegion>

#include <memory>

// What the screen shows of the maze: the maze picture, with the runner's animation over it, the
// red route drawn onto it at the arrival and the shortest route beside it. Every tick restores
// only the areas where the screen differs from the maze picture, then draws the sprites. It owns
// the pictures it shows (MazePictures), shown on `screen`.
class MazeScreen {
public:
    MazeScreen(TMazeWorld& world, PictureView& screen);

    // The pictures and sprites of the maze, the replay's and the export's too.
    MazePictures& Pictures() { return pictures_; }
    const MazePictures& Pictures() const { return pictures_; }

    // Shows the maze picture without any sprite.
    void ShowMazePicture();
    // Draws a sprite's frame onto the screen with the painter and remembers its area for the next
    // restore.
    void DrawSprite(QPainter& painter, const ImageList& sprites, int frame, int x, int y);
    // Draws a sprite's first frame onto the screen and shows it at once.
    void ShowSprite(const ImageList& sprites, int x, int y);
    // Areas where the screen differs from the maze picture, for the next tick to restore.
    void MarkStale(const QRegion& areas) { staleArea_ += areas; }

    // One tick of the runner's animation; the route is drawn at the arrival.
    void Tick(bool withShortestRoute);
    // Draws the found route in red onto the maze picture, and a shortest route beside it when
    // asked; the arrival shows the whole picture.
    void DrawFoundPath(bool withShortestRoute);
    // Draws or takes away the shortest route at once, while the arrival's picture is shown.
    void ShowShortestRoute(bool shown);
    // The maze picture was composed afresh, or a new search begins: the route drawn so far is
    // gone, or the last search's.
    void ForgetRoute() { routeBitmap_ = QImage(); }

private:
    TMazeWorld& world_;
    MazePictures pictures_;
    // Areas of the screen picture that differ from the maze picture: the sprites of the last tick
    // and anything drawn onto the maze picture since it was last shown.
    QRegion staleArea_;
    // The maze picture with the arrival's red route and without the shortest route; null when the
    // picture has been composed or a new search begun since.
    QImage routeBitmap_;
};
