#pragma once

#include "maze/maze_world.h"

#include <QImage>
#include <QRect>

// Draws the found route onto the maze picture: a red disc on the start cell and a 4-pixel red
// line through the centres of the route's cells. Returns the area it drew on.
QRect DrawRoute(QImage& mazePicture, const TMazeWorld& world);
