#pragma once

#include "maze/maze_world.h"
#include "search/route_points.h"

#include <QImage>
#include <QRect>

// Draws the found route onto the maze picture: a red disc on the start cell and a 4-pixel red
// line through the centres of the route's cells. Returns the area it drew on.
QRect DrawRoute(QImage& mazePicture, const TMazeWorld& world);

// Draws a shortest route onto the maze picture beside the found one: a dashed white line ringed
// in black, which reads on every texture and never looks like the red route. It runs a little
// below and right of the cells' centres, so that where the two routes share cells both stay in
// view. Returns the area it drew on.
QRect DrawShortestRoute(QImage& mazePicture, const TMazeWorld& world, const RoutePoints& route);

// How far the shortest route runs from the cells' centres, along each axis.
inline constexpr int ShortestRouteOffset = 7;
