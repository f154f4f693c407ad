// View -> Zoom in, Zoom out, Actual size: the maze picture enlarged by whole numbers, every pixel a
// crisp block (overlays included), the window growing with it, and every press, drag and key
// landing on the cell under it. CTest runs this on an offscreen screen of 2000 x 1400 pixels,
// where the picture area of 627 x 416 fits three times.

#include "app/keyboard_cursor.h"
#include "app/picture_zoom.h"
#include "app/remembered_settings.h"
#include "app/search_prediction.h"
#include "support/forms_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <set>
#include <utility>

namespace {

using CellSet = std::set<std::pair<int, int>>;

// The image with each pixel repeated factor x factor times, pixel by pixel.
QImage scaledByHand(const QImage& image, int factor)
{
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    QImage scaled(source.size() * factor, QImage::Format_RGB32);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            scaled.setPixel(x, y, source.pixel(x / factor, y / factor));
    return scaled;
}

// The first pixel where two images of the same size differ, or none.
std::optional<QPoint> firstDifference(const QImage& a, const QImage& b)
{
    const QImage left = a.convertToFormat(QImage::Format_RGB32);
    const QImage right = b.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (left.pixel(x, y) != right.pixel(x, y))
                return QPoint(x, y);
    return std::nullopt;
}

class Zoom : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(showWindow());
        ASSERT_EQ(picture()->size(), QSize(627, 416)) << "the picture area at actual size";
    }

    PictureView* picture() { return &window().Pictures().Screen; }
    PictureZoom& zoom() { return window().Zoom(); }

    // A press at a point of the widget (not of the picture): the zoom lies between the two.
    void pressOnWidget(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, picture()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(picture(), &press);
    }
    void moveOnWidget(QPointF at)
    {
        QMouseEvent move(QEvent::MouseMove, at, picture()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(picture(), &move);
    }
    void releaseOnWidget(QPointF at)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, at, picture()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(picture(), &release);
    }

    CellSet walls()
    {
        CellSet found;
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y)
                if (world().MazeGrid[x][y] == 1)
                    found.insert({x, y});
        return found;
    }
    void clearWalls()
    {
        for (int x = 0; x < world().GridWidth; ++x)
            for (int y = 0; y < world().GridHeight; ++y)
                world().MazeGrid[x][y] = 0;
    }

    // What the picture widget shows, painted afresh whole.
    QImage shown() { return picture()->grab().toImage(); }

    // Settles pending events (the View items are looked at again after a move or resize).
    static void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }
};

// ---- Presses land on the cell under them ----------------------------------------------------

struct PressCase {
    int factor;
    QPointF at; // on the widget
    std::pair<int, int> cell;
};

void PrintTo(const PressCase& c, std::ostream* os)
{
    *os << "zoom " << c.factor << " at " << c.at.x() << "," << c.at.y();
}

class PressTable : public Zoom, public testing::WithParamInterface<PressCase> {};

TEST_P(PressTable, APressInTheMapEditorTogglesTheCellUnderIt)
{
    const PressCase& c = GetParam();
    zoom().SetFactor(c.factor);
    ASSERT_EQ(zoom().Factor(), c.factor);
    pressOnWidget(c.at);
    releaseOnWidget(c.at);
    EXPECT_EQ(walls(), CellSet{c.cell});
}

INSTANTIATE_TEST_SUITE_P(
    EveryFactor, PressTable,
    testing::Values(
        // The first and the last pixel of a cell, the first of the next, and a fraction before it.
        PressCase{1, {0, 0}, {0, 0}}, PressCase{1, {29, 29}, {0, 0}}, PressCase{1, {30, 5}, {1, 0}},
        PressCase{1, {29.99, 5}, {0, 0}}, PressCase{1, {7 * 30 + 12, 4 * 30 + 3}, {7, 4}},
        PressCase{2, {0, 0}, {0, 0}}, PressCase{2, {59, 59}, {0, 0}}, PressCase{2, {60, 5}, {1, 0}},
        PressCase{2, {59.99, 5}, {0, 0}}, PressCase{2, {30, 30}, {0, 0}},
        PressCase{2, {7 * 60 + 24, 4 * 60 + 6}, {7, 4}}, PressCase{2, {1253, 831}, {20, 13}},
        PressCase{3, {0, 0}, {0, 0}}, PressCase{3, {89, 89}, {0, 0}}, PressCase{3, {90, 5}, {1, 0}},
        PressCase{3, {89.99, 5}, {0, 0}}, PressCase{3, {60, 60}, {0, 0}},
        PressCase{3, {7 * 90 + 36, 4 * 90 + 9}, {7, 4}}, PressCase{3, {1880, 1247}, {20, 13}}));

// A press beyond the enlarged picture shows no cell, and so toggles none: the picture's edge
// moves with the zoom.
TEST_F(Zoom, APressBeyondTheEnlargedPictureTogglesNothing)
{
    zoom().SetFactor(2);
    picture()->resize(640 * 2 + 40, 480 * 2 + 40); // a window made larger than the picture
    pressOnWidget({640 * 2 + 10, 10});
    releaseOnWidget({640 * 2 + 10, 10});
    pressOnWidget({10, 480 * 2 + 10});
    releaseOnWidget({10, 480 * 2 + 10});
    EXPECT_TRUE(walls().empty());
    pressOnWidget({640 * 2 - 1, 480 * 2 - 1});
    releaseOnWidget({640 * 2 - 1, 480 * 2 - 1});
    EXPECT_EQ(walls(), (CellSet{{21, 15}}));
}

// A drag paints every cell the pointer crosses, in enlarged pixels.
TEST_F(Zoom, ADragPaintsTheCellsItCrossesAtEveryFactor)
{
    for (const int factor : {1, 2, 3}) {
        clearWalls();
        window().RedrawMaze();
        zoom().SetFactor(factor);
        const double cell = 30.0 * factor;
        pressOnWidget({cell * 2 + 3, cell * 3 + 3});
        for (double x = cell * 2 + 3; x <= cell * 6 + 3; x += cell / 3)
            moveOnWidget({x, cell * 3 + 3});
        releaseOnWidget({cell * 6 + 3, cell * 3 + 3});
        EXPECT_EQ(walls(), (CellSet{{2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}})) << "zoom " << factor;
    }
}

// Choosing the start and the destination takes the cells under the presses.
TEST_F(Zoom, TheStartAndTheDestinationAreTheCellsPressed)
{
    zoom().SetFactor(3);
    item("MenuVantrell")->trigger();
    pressOnWidget({2 * 90 + 89, 1 * 90});
    pressOnWidget({9 * 90, 5 * 90 + 45});
    EXPECT_EQ(std::make_pair(world().StartX, world().StartY), std::make_pair(2, 1));
    EXPECT_EQ(std::make_pair(world().GoalX, world().GoalY), std::make_pair(9, 5));
    ASSERT_EQ(messages.size(), 3) << "both prompts and the route's length";
    EXPECT_EQ(messages[0], StartPrompt);
    EXPECT_EQ(messages[1], DestinationPrompt);
}

// The keyboard's cursor reaches the cells the window shows, as at actual size (the shown part of
// the picture is what counts, not the widget's size), and Space toggles the cell it frames; the
// frame stands on that cell, enlarged.
TEST_F(Zoom, TheKeyboardCursorReachesTheShownCellsAndTogglesItsOwn)
{
    for (const int factor : {1, 2, 3}) {
        clearWalls();
        window().RedrawMaze();
        zoom().SetFactor(factor);
        picture()->clearFocus();
        QTest::keyClick(&window(), Qt::Key_Tab);
        ASSERT_TRUE(picture()->hasFocus());
        for (int i = 0; i < 30; ++i) {
            QTest::keyClick(picture(), Qt::Key_Right);
            QTest::keyClick(picture(), Qt::Key_Down);
        }
        EXPECT_EQ(window().Cursor().Cell(), QPoint(20, 13)) << "zoom " << factor;
        QTest::keyClick(picture(), Qt::Key_Left);
        QTest::keyClick(picture(), Qt::Key_Space);
        EXPECT_EQ(walls(), (CellSet{{19, 13}})) << "zoom " << factor;
        const QRect frame = window().Cursor().CellArea();
        EXPECT_EQ(picture()->OnWidget(frame), QRect(19 * 30 * factor, 13 * 30 * factor, 30 * factor, 30 * factor));
        // A screen reader finds the cell where it stands on the screen.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(picture())->child(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rect(), QRect(picture()->mapToGlobal(QPoint(19 * 30 * factor, 13 * 30 * factor)),
                                      QSize(30 * factor, 30 * factor)));
    }
}

// ---- The picture, enlarged pixel for pixel --------------------------------------------------

// What the picture shows at each factor is the actual-size picture with every pixel a block: the
// maze, the replay's tints, numbers and legend, the exercise's outlines and lines, the cursor.
TEST_F(Zoom, TheEnlargedPictureIsTheActualSizeOneScaled)
{
    // Walls, a replay under way with numbered cells, and a question waiting with its outlines.
    for (const auto& [x, y] : {std::pair{3, 0}, {3, 1}, {3, 2}, {0, 0}, {0, 2}, {6, 4}, {7, 4}})
        world().MazeGrid[x][y] = 1;
    world().UseApriori = false;
    window().RedrawMaze();
    item("MenuNumberCells")->trigger();
    item("MenuPredictSearch")->trigger();
    item("MenuVantrell")->trigger();
    pressCell(1, 1);
    pressCell(5, 1);
    for (int tick = 0; tick < 200 && !window().Prediction().Waiting(); ++tick)
        window().Timer1Timer();
    ASSERT_TRUE(window().Prediction().Waiting());
    pressCell(1, 0); // a wrong answer: its mark and the right one's
    for (int tick = 0; tick < 3; ++tick)
        window().Timer1Timer();
    settle();

    const QImage actual = shown();
    ASSERT_EQ(actual.size(), QSize(627, 416));
    for (const int factor : {2, 3}) {
        zoom().SetFactor(factor);
        settle();
        const QImage enlarged = shown();
        ASSERT_EQ(enlarged.size(), QSize(627, 416) * factor);
        const QImage wanted = scaledByHand(actual, factor);
        const std::optional<QPoint> difference = firstDifference(enlarged, wanted);
        EXPECT_FALSE(difference.has_value()) << "zoom " << factor << ": first difference at "
                                             << difference.value_or(QPoint()).x() << ","
                                             << difference.value_or(QPoint()).y();
    }
    zoom().ActualSize();
    settle();
    EXPECT_FALSE(firstDifference(shown(), actual).has_value()) << "back at actual size, as it was";
}

// An area repainted on its own, its edges anywhere in an enlarged pixel, shows the same blocks as
// the whole picture does; with the keyboard's frame over the cells.
TEST_F(Zoom, AnAreaRepaintedOnItsOwnShowsTheSameBlocks)
{
    world().MazeGrid[2][1] = 1;
    world().MazeGrid[4][3] = 1;
    window().RedrawMaze();
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(picture(), Qt::Key_Right);
    QTest::keyClick(picture(), Qt::Key_Right);
    QTest::keyClick(picture(), Qt::Key_Down);
    ASSERT_FALSE(picture()->Frame().isEmpty());
    settle();
    const QImage actual = shown();
    for (const int factor : {2, 3}) {
        zoom().SetFactor(factor);
        const QImage wanted = scaledByHand(actual, factor);
        for (const QRect area : {QRect(61, 31, 47, 29), QRect(1, 1, 1, 1), QRect(5, 178, 241, 3),
                                 QRect(factor * 60 - 1, factor * 30 - 1, 2, 2)}) {
            QImage painted(picture()->size(), QImage::Format_RGB32);
            painted.fill(Qt::magenta);
            picture()->render(&painted, area.topLeft(), QRegion(area), QWidget::RenderFlags());
            const QImage got = painted.copy(area);
            const std::optional<QPoint> difference = firstDifference(got, wanted.copy(area));
            EXPECT_FALSE(difference.has_value())
                << "zoom " << factor << ", area " << area.x() << "," << area.y() << " " << area.width() << "x"
                << area.height();
        }
    }
}

// What the screen shows of the picture while it changes, at a zoom: every time the widget paints,
// the areas it repaints are copied from its picture, enlarged, and nothing else is; an area that
// changed but was never repainted keeps its old pixels, as on a real screen.
class ZoomedScreenCopy : public QObject {
public:
    explicit ZoomedScreenCopy(PictureView& view)
        : view_(view)
    {
        view_.installEventFilter(this);
    }
    ~ZoomedScreenCopy() override { view_.removeEventFilter(this); }

    // What the screen shows of the picture, and what it should show.
    QImage Shown() const { return shown_.copy(area()); }
    QImage Wanted() const { return enlarged().copy(area()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Paint) {
            const QImage picture = enlarged();
            if (shown_.size() != picture.size()) {
                shown_ = QImage(picture.size(), QImage::Format_RGB32);
                shown_.fill(Qt::black);
            }
            QPainter painter(&shown_);
            for (const QRect& rect : static_cast<QPaintEvent*>(event)->region())
                painter.drawImage(rect.topLeft(), picture, rect);
        }
        return false;
    }

private:
    QImage enlarged() const
    {
        const QImage& picture = view_.Picture();
        return picture.convertToFormat(QImage::Format_RGB32)
            .scaled(picture.size() * view_.Zoom(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QRect area() const { return view_.rect().intersected(QRect(QPoint(), view_.Picture().size() * view_.Zoom())); }

    PictureView& view_;
    QImage shown_;
};

// A replay and the runner at a zoom show every area they change, enlarged: nothing is left as
// it was on the screen, nothing drawn where it does not belong.
TEST_F(Zoom, AReplayAndTheRunnerShowEveryAreaTheyChange)
{
    for (const auto& [x, y] : {std::pair{3, 0}, {3, 1}, {3, 2}, {0, 0}, {0, 2}})
        world().MazeGrid[x][y] = 1;
    world().UseApriori = false;
    window().RedrawMaze();
    zoom().SetFactor(2);
    ZoomedScreenCopy screen(*picture());
    picture()->update();
    settle();
    item("MenuShowSearch")->trigger();
    item("MenuNumberCells")->trigger();
    item("MenuVantrell")->trigger();
    pressOnWidget(QPointF(centre(1, 1) * 2));
    pressOnWidget(QPointF(centre(5, 1) * 2));
    bool replayed = false;
    for (int tick = 0; tick < 400; ++tick) {
        replayed = replayed || window().Replay().has_value();
        window().Timer1Timer();
        settle();
        if (tick % 7 == 0 || tick == 399) {
            const std::optional<QPoint> difference = firstDifference(screen.Shown(), screen.Wanted());
            ASSERT_FALSE(difference.has_value()) << "tick " << tick << ": first difference at "
                                                 << difference.value_or(QPoint()).x() << ","
                                                 << difference.value_or(QPoint()).y();
        }
    }
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(world().RunnerArrived) << "the runner has reached the carrot";
}

// Export picture stays at actual size, whatever the zoom.
// The zoom chosen is the next start's, held to what the screen holds; a first start, with nothing
// remembered, is at actual size.
TEST_F(Zoom, TheNextStartOpensAtTheZoomChosen)
{
    const QTemporaryDir config;
    ASSERT_TRUE(config.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, config.path());
    const auto restart = [this] {
        StoreSettings(window(), *OpenSettings());
        FormsTest::TearDown();
        FormsTest::SetUp();
        RestoreSettings(window(), *OpenSettings());
        EXPECT_TRUE(showWindow());
    };
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    EXPECT_EQ(zoom().Factor(), 1) << "a first start";
    zoom().SetFactor(2);
    restart();
    EXPECT_EQ(zoom().Factor(), 2);
    EXPECT_EQ(picture()->size(), QSize(2 * 627, 2 * 416));
    // A factor no screen holds (a settings file from a larger screen) comes back as the largest.
    OpenSettings()->setValue(QStringLiteral("view/zoom"), 9);
    FormsTest::TearDown();
    FormsTest::SetUp();
    RestoreSettings(window(), *OpenSettings());
    ASSERT_TRUE(showWindow());
    EXPECT_EQ(zoom().Factor(), 3);
}

TEST_F(Zoom, TheExportedPictureIsAtActualSize)
{
    world().MazeGrid[1][1] = 1;
    window().RedrawMaze();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString plain = folder.filePath(QStringLiteral("plain.png"));
    const QString zoomed = folder.filePath(QStringLiteral("zoomed.png"));
    window().Files().ExportPicture(plain);
    zoom().SetFactor(2);
    window().Files().ExportPicture(zoomed);
    const QImage a(plain), b(zoomed);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(b.size(), a.size());
    EXPECT_FALSE(firstDifference(a, b).has_value());
}

// ---- The factor, the window and the View items ----------------------------------------------

// The window grows with the picture and fits its screen at the largest factor; the View items
// say what may be done; the factor is told whenever it changes, and only then.
TEST_F(Zoom, TheWindowGrowsWithThePictureUpToWhatFitsTheScreen)
{
    ASSERT_NE(window().screen(), nullptr);
    const QRect screen = window().screen()->availableGeometry();
    ASSERT_EQ(screen.size(), QSize(2000, 1400)) << "the test's screen";
    const QSize around = window().size() - picture()->size();
    QSignalSpy told(&zoom(), &PictureZoom::factorChanged);

    EXPECT_EQ(zoom().Factor(), 1);
    EXPECT_EQ(zoom().Largest(), 3);
    EXPECT_TRUE(zoom().ZoomInAction()->isEnabled());
    EXPECT_FALSE(zoom().ZoomOutAction()->isEnabled());
    EXPECT_FALSE(zoom().ActualSizeAction()->isEnabled());

    for (const int factor : {2, 3}) {
        zoom().ZoomInAction()->trigger();
        EXPECT_EQ(zoom().Factor(), factor);
        EXPECT_EQ(picture()->Zoom(), factor);
        EXPECT_EQ(picture()->size(), QSize(627, 416) * factor);
        EXPECT_EQ(window().size(), picture()->size() + around);
        EXPECT_TRUE(screen.contains(window().frameGeometry())) << "zoom " << factor;
        EXPECT_TRUE(zoom().ZoomOutAction()->isEnabled());
        EXPECT_TRUE(zoom().ActualSizeAction()->isEnabled());
    }
    EXPECT_FALSE(zoom().ZoomInAction()->isEnabled()) << "a fourth time would not fit";
    zoom().ZoomInAction()->trigger();
    zoom().SetFactor(7);
    EXPECT_EQ(zoom().Factor(), 3);

    zoom().ZoomOutAction()->trigger();
    EXPECT_EQ(picture()->size(), QSize(1254, 832));
    zoom().ActualSizeAction()->trigger();
    EXPECT_EQ(zoom().Factor(), 1);
    EXPECT_EQ(picture()->size(), QSize(627, 416));
    EXPECT_EQ(window().size(), QSize(627, 416) + around);
    EXPECT_FALSE(zoom().ZoomOutAction()->isEnabled());
    zoom().ZoomOutAction()->trigger();
    zoom().SetFactor(0);
    EXPECT_EQ(zoom().Factor(), 1);

    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(told[0][0].toInt(), 2);
    EXPECT_EQ(told[1][0].toInt(), 3);
    EXPECT_EQ(told[2][0].toInt(), 2);
    EXPECT_EQ(told[3][0].toInt(), 1);
}

// A factor set before the window first shows (one remembered from the last time, say) shows at
// once, the window grown to match.
class ZoomBeforeShowing : public FormsTest {};

TEST_F(ZoomBeforeShowing, TheWindowFirstShowsAtTheFactor)
{
    PictureZoom& zoom = window().Zoom();
    zoom.SetFactor(2);
    EXPECT_EQ(zoom.Factor(), 2);
    ASSERT_TRUE(showWindow(Until::Exposed));
    EXPECT_EQ(window().Pictures().Screen.size(), QSize(1254, 832));
    EXPECT_EQ(window().Pictures().Screen.ShownArea(), QRect(0, 0, 627, 416));
    EXPECT_TRUE(window().screen()->availableGeometry().contains(window().frameGeometry()));
    zoom.ActualSize();
    EXPECT_EQ(window().Pictures().Screen.size(), QSize(627, 416));
}

// A window the user made larger keeps what it shows of the picture: the zoom enlarges it.
TEST_F(Zoom, AWindowMadeLargerShowsTheSamePartEnlarged)
{
    const QSize around = window().size() - picture()->size();
    window().resize(QSize(640, 450) + around);
    settle();
    ASSERT_EQ(picture()->size(), QSize(640, 450));
    zoom().SetFactor(2);
    EXPECT_EQ(picture()->size(), QSize(1280, 900));
    EXPECT_EQ(picture()->ShownArea(), QRect(0, 0, 640, 450));
    zoom().ActualSize();
    EXPECT_EQ(picture()->size(), QSize(640, 450));
}

// A window that would grow past the screen's edge moves back onto it.
TEST_F(Zoom, AWindowNearTheScreensEdgeIsKeptOnIt)
{
    const QRect screen = window().screen()->availableGeometry();
    window().move(screen.right() - 700, screen.bottom() - 500);
    settle();
    zoom().SetFactor(3);
    settle();
    EXPECT_TRUE(screen.contains(window().frameGeometry()));
}

// The keys: Ctrl++ (or Ctrl+= where + needs Shift), Ctrl+- and Ctrl+0; no other item of the window
// shares them.
TEST_F(Zoom, TheKeysZoomAndNoOtherItemSharesThem)
{
    QTest::keyClick(&window(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(zoom().Factor(), 2);
    QTest::keyClick(&window(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoom().Factor(), 3);
    QTest::keyClick(&window(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoom().Factor(), 2);
    QTest::keyClick(&window(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(zoom().Factor(), 1);

    const std::set<QAction*> ours{zoom().ZoomInAction(), zoom().ZoomOutAction(), zoom().ActualSizeAction()};
    std::set<QString> oursKeys;
    for (QAction* action : ours)
        for (const QKeySequence& keys : action->shortcuts())
            EXPECT_TRUE(oursKeys.insert(keys.toString()).second) << keys.toString().toStdString();
    for (QAction* action : window().findChildren<QAction*>()) {
        if (ours.contains(action))
            continue;
        for (const QKeySequence& keys : action->shortcuts())
            EXPECT_FALSE(oursKeys.contains(keys.toString()))
                << action->objectName().toStdString() << " " << keys.toString().toStdString();
    }
}

// The items come last on the View menu, after a separator, in their order.
TEST_F(Zoom, TheItemsComeLastOnTheViewMenu)
{
    const QList<QAction*> items = menu("MenuView")->actions();
    ASSERT_GE(items.size(), 4);
    EXPECT_TRUE(items[items.size() - 4]->isSeparator());
    EXPECT_EQ(items[items.size() - 3], zoom().ZoomInAction());
    EXPECT_EQ(items[items.size() - 2], zoom().ZoomOutAction());
    EXPECT_EQ(items[items.size() - 1], zoom().ActualSizeAction());
    EXPECT_EQ(zoom().ZoomInAction()->text(), QStringLiteral("Zoom &in"));
    EXPECT_EQ(zoom().ZoomOutAction()->text(), QStringLiteral("Zoom o&ut"));
    EXPECT_EQ(zoom().ActualSizeAction()->text(), QStringLiteral("&Actual size"));
}

} // namespace
