// The exercise's overlay: what a show hands back to be shown afresh, where the panel stands, and
// that painting stays inside the areas it handed back.

#include "scene/prediction_marks.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace prediction_overlay_test {
namespace {

const QRect Legend(10, 10, 150, 80); // in the upper left quarter: the panel goes below it
const QRect Visible(0, 0, 600, 400);

PredictionMarks candidates()
{
    PredictionMarks marks;
    marks.Candidates = {{2, 2}, {3, 2}, {2, 3}};
    return marks;
}

bool contains(const std::vector<QRect>& areas, const QRect& area)
{
    return std::find(areas.begin(), areas.end(), area) != areas.end();
}

// The pixels a paint of the whole picture changes, as the smallest rectangle around them.
QRect painted(const PredictionOverlay& overlay, const QRect& dirty = Visible)
{
    QImage image(Visible.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        overlay.Paint(painter, dirty);
    }
    QRect changed;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != 0)
                changed |= QRect(x, y, 1, 1);
    return changed;
}

TEST(PredictionOverlay, HandsBackOnlyWhatChanged)
{
    PredictionOverlay overlay;
    const QStringList lines{QStringLiteral("Your move: click the cell the search takes next."),
                            QStringLiteral("Right: 0 of 0")};
    const std::vector<QRect> first = overlay.Show(candidates(), 30, lines, Legend, Visible);
    const QRect marks(60, 60, 60, 60);
    EXPECT_EQ(overlay.MarksArea(), marks);
    EXPECT_TRUE(contains(first, marks));
    EXPECT_TRUE(contains(first, overlay.PanelArea()));
    EXPECT_EQ(overlay.PanelArea().topLeft(), QPoint(10, 94)) << "below the legend, on its side";
    EXPECT_LE(overlay.PanelArea().width(), PredictionOverlay::PanelMaxWidth);

    EXPECT_TRUE(overlay.Show(candidates(), 30, lines, Legend, Visible).empty()) << "a step that changes nothing here";

    // The outline moves: the marks are shown afresh, the panel is not.
    PredictionMarks outlined = candidates();
    outlined.Outlined = RoutePoint{3, 2};
    const std::vector<QRect> moved = overlay.Show(outlined, 30, lines, Legend, Visible);
    EXPECT_EQ(moved, (std::vector<QRect>{marks, marks}));

    // The score changes: the panel is shown afresh where it was and where it is now.
    const QRect oldPanel = overlay.PanelArea();
    const QStringList scored{lines[0], QStringLiteral("Right: 1 of 1")};
    const std::vector<QRect> rescored = overlay.Show(outlined, 30, scored, Legend, Visible);
    EXPECT_EQ(rescored, (std::vector<QRect>{oldPanel, overlay.PanelArea()}));
    EXPECT_EQ(overlay.Lines(), scored);

    // Hidden, both go, and nothing more is handed back after.
    const QRect panel = overlay.PanelArea();
    const std::vector<QRect> hidden = overlay.Hide();
    EXPECT_TRUE(contains(hidden, marks));
    EXPECT_TRUE(contains(hidden, panel));
    EXPECT_TRUE(overlay.Lines().isEmpty());
    EXPECT_TRUE(overlay.Hide().empty());
}

TEST(PredictionOverlay, PaintsInsideTheAreasItHandsBackAndOnlyWhereAsked)
{
    PredictionOverlay overlay;
    PredictionMarks marks;
    marks.RightCell = RoutePoint{5, 8};
    marks.WrongCell = RoutePoint{4, 8};
    overlay.Show(marks, 30, {QStringLiteral("Not this one: the search takes 5,8.")}, Legend, Visible);
    const QRect all = painted(overlay);
    EXPECT_FALSE(all.isEmpty());
    EXPECT_TRUE((overlay.MarksArea() | overlay.PanelArea()).contains(all));
    ASSERT_FALSE(overlay.MarksArea().intersects(overlay.PanelArea()));
    const QRect marksPainted = painted(overlay, overlay.MarksArea());
    EXPECT_FALSE(marksPainted.isEmpty());
    EXPECT_TRUE(overlay.MarksArea().contains(marksPainted)) << "the panel was not asked for";
    const QRect panelPainted = painted(overlay, overlay.PanelArea());
    EXPECT_FALSE(panelPainted.isEmpty());
    EXPECT_TRUE(overlay.PanelArea().contains(panelPainted)) << "the marks were not asked for";
    EXPECT_TRUE(painted(overlay, QRect(400, 300, 10, 10)).isEmpty()) << "nothing there to paint";

    // A longer line makes the panel wider, up to its widest, and the lines wrap past that.
    const int narrow = overlay.PanelArea().width();
    overlay.Show(marks, 30, {QString(QStringLiteral("a long line ")).repeated(10)}, Legend, Visible);
    EXPECT_GT(overlay.PanelArea().width(), narrow);
    EXPECT_LE(overlay.PanelArea().width(), PredictionOverlay::PanelMaxWidth);
    EXPECT_TRUE(overlay.PanelArea().contains(painted(overlay, overlay.PanelArea())));

    overlay.Hide();
    EXPECT_TRUE(painted(overlay).isEmpty());
}

} // namespace
} // namespace prediction_overlay_test
