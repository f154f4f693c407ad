// At a scale factor of 2 (set by CTest) the maze picture is shown twice as large with every pixel
// a sharp 2 x 2 block, and presses still land on the cell under the pointer.

#include "support/forms_fixture.h"
#include "support/pictures.h"

#include <QPixmap>
#include <QTest>

namespace {

using HighDpi = FormsTest;

TEST_F(HighDpi, ThePictureScalesCrisplyAndPressesFindTheirCells)
{
    ASSERT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
    window().show();
    ASSERT_DOUBLE_EQ(window().EkranasImage->devicePixelRatioF(), 2.0);

    QTest::mousePress(window().EkranasImage, Qt::LeftButton, {}, QPoint(3 * 30 + 29, 2 * 30 + 1));
    EXPECT_EQ(world().MazeGrid[3][2], 1);
    EXPECT_EQ(world().MazeGrid[4][2], 0);

    const QImage shown = window().EkranasImage->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(2 * 627, 2 * 416));
    const QImage wall = opaque(LoadBitmapResource(QStringLiteral("ID_SIENA_001")));
    const QImage grass = opaque(LoadBitmapResource(QStringLiteral("ID_TAKAS_001")));
    for (const auto& [cellX, cellY, tile] : {std::tuple{3, 2, &wall}, std::tuple{4, 2, &grass}})
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x)
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        ASSERT_EQ(shown.pixel(2 * (cellX * 30 + x) + dx, 2 * (cellY * 30 + y) + dy),
                                  tile->pixel(x, y))
                            << "cell " << cellX << "," << cellY << " pixel " << x << "," << y;
}

} // namespace
