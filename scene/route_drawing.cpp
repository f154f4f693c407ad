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
    for (std::int32_t i = 0; i < world.PathLength; ++i) {
        painter.drawLine(centre(i), centre(i + 1));
        drawn |= QRect(centre(i), centre(i + 1)).normalized();
    }
    return drawn.adjusted(-penWidth, -penWidth, penWidth, penWidth);
}
