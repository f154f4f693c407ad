// On a scaled screen (CTest runs this at factors 2 and 1.5) the maze picture is shown with every
// pixel a sharp block, and every physical pixel of a cell, fractional positions included, lands
// on that cell.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <cmath>

namespace {

class HighDpi : public FormsTest {
protected:
    static double factor() { return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(); }

    void SetUp() override
    {
        FormsTest::SetUp();
        window().show();
    }

    // A press at a logical position that need not be whole, as the window system reports a
    // press on a physical pixel of a scaled screen.
    void pressAt(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, window().Pictures().Screen.mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window().Pictures().Screen, &press);
    }

    // The cells that differ from an empty maze, and clears them again.
    std::vector<Cell> takeWalls()
    {
        std::vector<Cell> walls;
        for (int x = 0; x < 6; ++x)
            for (int y = 0; y < 6; ++y)
                if (world().MazeGrid[x][y] != 0) {
                    walls.emplace_back(x, y);
                    world().MazeGrid[x][y] = 0;
                }
        return walls;
    }
};

TEST_F(HighDpi, RunsAtTheFactorCTestSet)
{
    ASSERT_GT(factor(), 1.0);
    EXPECT_DOUBLE_EQ(window().Pictures().Screen.devicePixelRatioF(), factor());
}

// Every physical pixel along the first cells, at its left/top edge and at its centre, toggles the
// cell that contains it, and only that one.
TEST_F(HighDpi, EveryPhysicalPixelPressesTheCellUnderIt)
{
    const double f = factor();
    const int physicalEnd = static_cast<int>(std::ceil(3 * 30 * f));
    for (const double offset : {0.0, 0.5}) {
        for (int p = 0; p < physicalEnd; ++p) {
            const double logical = (p + offset) / f;
            const int cell = static_cast<int>(std::floor((p + offset) / (30 * f)));
            for (const bool alongX : {true, false}) {
                const QPointF at = alongX ? QPointF(logical, 4 * 30 + 7) : QPointF(4 * 30 + 7, logical);
                pressAt(at);
                const Cell expected = alongX ? Cell{cell, 4} : Cell{4, cell};
                ASSERT_EQ(takeWalls(), std::vector<Cell>{expected})
                    << "physical pixel " << p << " + " << offset << " (logical " << logical << ")"
                    << (alongX ? " across" : " down");
            }
        }
    }
}

// The last fraction of a cell, which rounding would carry into the next cell.
TEST_F(HighDpi, AFractionalPositionAtACellsEndStaysInThatCell)
{
    for (const double at : {59.5, 59.34, 59.67, 59.99}) {
        pressAt(QPointF(at, at));
        EXPECT_EQ(takeWalls(), (std::vector<Cell>{{1, 1}})) << at;
    }
}

TEST_F(HighDpi, ThePictureScalesCrisply)
{
    if (factor() != std::floor(factor()))
        GTEST_SKIP() << "whole pixel blocks only at whole factors";
    const int f = static_cast<int>(factor());
    world().MazeGrid[3][2] = 1;
    window().RedrawMaze();
    const QImage shown = window().Pictures().Screen.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(f * 627, f * 416));
    const QImage wall = opaque(LoadBitmapResource(QStringLiteral("ID_SIENA_001")));
    const QImage grass = opaque(LoadBitmapResource(QStringLiteral("ID_TAKAS_001")));
    for (const auto& [cellX, cellY, tile] : {std::tuple{3, 2, &wall}, std::tuple{4, 2, &grass}})
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                for (int dy = 0; dy < f; ++dy)
                    for (int dx = 0; dx < f; ++dx)
                        ASSERT_EQ(shown.pixel(f * (cellX * 30 + x) + dx, f * (cellY * 30 + y) + dy),
                                  tile->pixel(x, y))
                            << "cell " << cellX << "," << cellY << " pixel " << x << "," << y;
}

} // namespace
