#include "scene/maze_screen.h"

#include "scene/route_drawing.h"
#include "scene/runner_steps.h"
#include "search/shortest_route.h"

MazeScreen::MazeScreen(TMazeWorld& world, PictureView& screen)
    : world_(world)
    , pictures_(screen)
{
}

void MazeScreen::ShowMazePicture()
{
    pictures_.Screen.Assign(pictures_.Maze);
    staleArea_ = QRegion();
    pictures_.Screen.Refresh();
}

void MazeScreen::DrawSprite(QPainter& painter, const ImageList& sprites, int frame, int x, int y)
{
    sprites.Draw(painter, x, y, frame);
    staleArea_ += sprites.FrameRect(x, y).intersected(pictures_.Screen.Picture().rect());
}

void MazeScreen::ShowSprite(const ImageList& sprites, int x, int y)
{
    {
        QPainter painter(&pictures_.Screen.Picture());
        DrawSprite(painter, sprites, 0, x, y);
    }
    pictures_.Screen.Refresh();
}

void MazeScreen::Tick(bool withShortestRoute)
{
    // Restore: only the areas where the screen picture differs from the maze picture.
    const QRegion restored = staleArea_;
    staleArea_ = QRegion();
    QRegion drawn;
    {
        QPainter painter(&pictures_.Screen.Picture());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& area : restored)
            painter.drawImage(area.topLeft(), pictures_.Maze, area);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

        const TickFrames frames = NextTickFrames(world_);
        DrawSprite(painter, *pictures_.Carrot, frames.Carrot.Frame, frames.Carrot.X, frames.Carrot.Y);
        DrawSprite(painter, frames.Spinning ? *pictures_.Spinner : *pictures_.Runner, frames.Runner.Frame,
                   frames.Runner.X, frames.Runner.Y);
        drawn = staleArea_;
    }

    const bool wasDrawn = world_.PathDrawn;
    if (MoveRunner(world_))
        DrawFoundPath(withShortestRoute);

    if (world_.PathDrawn != wasDrawn && world_.PathLength >= 1)
        return; // the whole maze picture with the route has just been shown
    pictures_.Screen.RefreshArea((restored + drawn).boundingRect());
}

void MazeScreen::DrawFoundPath(bool withShortestRoute)
{
    const QRect drawn = DrawRoute(pictures_.Maze, world_);
    if (world_.PathLength >= 1) {
        routeBitmap_ = pictures_.Maze; // so that the shortest route can come and go at once
        if (withShortestRoute)
            DrawShortestRoute(pictures_.Maze, world_, FindShortestRoute(world_));
        ShowMazePicture(); // the arrival shows the whole route, without sprites
    } else {
        staleArea_ += drawn; // the start disc shows from the next restore on
    }
    world_.PathDrawn = true;
}

void MazeScreen::ShowShortestRoute(bool shown)
{
    // Only the arrival's picture, while the runner still spins beside the carrot, has its
    // shortest route to show or take away; later searches draw it at their arrival.
    if (!world_.PathDrawn || world_.PathLength < 1 || routeBitmap_.isNull())
        return;
    pictures_.Maze = routeBitmap_;
    if (shown)
        DrawShortestRoute(pictures_.Maze, world_, FindShortestRoute(world_));
    ShowMazePicture();
}
