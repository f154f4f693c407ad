/*
 * Paints two kinds of route onto the maze picture, turning cells into pixels as column or row
 * times CellSize plus an offset into the cell. Both functions paint straight into the image they
 * are given and leave the world unchanged. The rectangle each returns is padded to take in the
 * pen's width.
 */
#include "scene/route_drawing.h"

#include <QPainter>

QRect DrawRoute(QImage& mazePicture, const TMazeWorld& world)
{
    const std::int32_t half = world.CellSize / 2;
    const std::int32_t quarter = half / 2;
    const auto centre = [&](std::int32_t i) {
        return QPoint(world.PathX[i] * world.CellSize + half, world.PathY[i] * world.CellSize + half);
    };

    QPainter painter(&mazePicture);
    const int penWidth = 4;
    painter.setPen(QPen(Qt::red, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::red);

    const QPoint start = centre(0);
    // The disc fills the square from centre - quarter to centre + quarter.
    painter.drawEllipse(QRect(start.x() - quarter, start.y() - quarter, 2 * quarter, 2 * quarter));
    QRect drawn(start.x() - quarter, start.y() - quarter, 2 * quarter, 2 * quarter);
    // PathLength counts moves, not points: a length of 3 draws three lines and reads points 0 to
    // 3.
    for (std::int32_t i = 0; i < world.PathLength; ++i) {
        painter.drawLine(centre(i), centre(i + 1));
        drawn |= QRect(centre(i), centre(i + 1)).normalized();
    }
    return drawn.adjusted(-penWidth, -penWidth, penWidth, penWidth);
}

QRect DrawShortestRoute(QImage& mazePicture, const TMazeWorld& world, const RoutePoints& route)
{
    if (route.size() < 2)
        return {};
    // With 40-pixel cells the shift is 20 + 7 = 27.
    const std::int32_t shift = world.CellSize / 2 + ShortestRouteOffset;
    QPolygon line;
    for (const RoutePoint& point : route)
        line << QPoint(point.X * world.CellSize + shift, point.Y * world.CellSize + shift);

    QPainter painter(&mazePicture);
    // Dashes are counted in pen widths: both pens make 15-pixel dashes with 10-pixel gaps.
    QPen outline(Qt::black, 5, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    outline.setDashPattern({3.0, 2.0});
    QPen inner(Qt::white, 3, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
    inner.setDashPattern({5.0, 10.0 / 3});
    // Black goes first, so that the narrower white line on top leaves a rim of (5 - 3) / 2 = 1
    // pixel on each side.
    painter.setPen(outline);
    painter.drawPolyline(line);
    painter.setPen(inner);
    painter.drawPolyline(line);
    return line.boundingRect().adjusted(-4, -4, 4, 4);
}
