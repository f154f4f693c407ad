// A window placed beside another covers none of it where the screen has room: to its right
// first, then to its left, below, above; where no side has room as the other stands, the other
// moves over as little as makes room; where the screen cannot hold both, the side with the most.
// A window that belongs to the right of another stands there only where it fits. A window put
// back where it once stood is brought onto a screen where that is off every screen now.

#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(PositionBeside, TakesTheFirstSideWithRoomMovesTheAnchorForRoomAndStaysOnTheScreen)
{
    struct Case {
        const char* name;
        QRect screen;
        QRect anchor;
        QSize outer;
        QPoint expected;
        std::optional<QPoint> anchorMovedTo{}; // none: it stays
        bool covers = false;                    // no room for both: the window covers the anchor
        bool anchorMayMove = true;
    } const cases[] = {
        {"right, tops lined up", {0, 0, 1920, 1080}, {400, 300, 660, 520}, {660, 400}, {1060, 300}},
        {"left when the right is short", {0, 0, 1920, 1080}, {1200, 300, 660, 520}, {660, 400}, {540, 300}},
        {"below when neither side is wide enough", {0, 0, 1280, 1024}, {326, 100, 628, 500}, {660, 400}, {326, 600}},
        {"above when nothing else has room", {0, 0, 1280, 1024}, {326, 520, 628, 500}, {660, 400}, {326, 120}},
        {"its top kept on the screen", {0, 0, 1920, 1080}, {400, 900, 660, 170}, {660, 400}, {1060, 680}},
        {"a screen that does not start at 0,0", {1920, 0, 1920, 1080}, {2000, 300, 660, 520}, {660, 400}, {2660, 300}},
        // The report beside the main window centred on the screen, as it opens at first.
        {"1600 wide: the anchor moves left, the window to its right", {0, 0, 1600, 870}, {485, 205, 630, 460},
         {642, 660}, {958, 205}, QPoint(328, 205)},
        {"1280 x 1024: the same, the anchor near the left edge", {0, 0, 1280, 1024}, {325, 282, 630, 460},
         {642, 660}, {638, 282}, QPoint(8, 282)},
        {"too narrow for both: the anchor moves up, the window below", {0, 0, 1280, 1024}, {326, 250, 628, 500},
         {660, 400}, {326, 624}, QPoint(326, 124)},
        {"a move up beats a longer move aside", {0, 0, 1050, 1100}, {210, 320, 630, 460}, {642, 600}, {210, 500},
         QPoint(210, 40)},
        {"no room for both: the side with the most, on the screen", {0, 0, 1024, 768}, {197, 154, 630, 460},
         {642, 660}, {382, 108}, std::nullopt, true},
        {"an anchor that may not move: the side with the most, on the screen", {0, 0, 1280, 1024},
         {325, 282, 630, 460}, {642, 660}, {638, 282}, std::nullopt, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BesidePlacement placed = PositionBeside(c.anchor, c.outer, c.screen, c.anchorMayMove);
        EXPECT_EQ(placed.Window, c.expected);
        EXPECT_EQ(placed.Anchor, c.anchorMovedTo.value_or(c.anchor.topLeft()));
        const QRect window(placed.Window, c.outer);
        const QRect anchor(placed.Anchor, c.anchor.size());
        EXPECT_TRUE(c.screen.contains(window)) << "on the screen";
        EXPECT_TRUE(c.screen.contains(anchor)) << "the anchor too";
        EXPECT_EQ(window.intersects(anchor), c.covers) << "beside, not over, where the screen holds both";
    }
}

TEST(PositionRightOf, ToTheRightWhenThereIsRoomElseNone)
{
    struct Case {
        const char* name;
        QRect screen;
        QRect anchor;
        QSize outer;
        std::optional<QPoint> expected;
    } const cases[] = {
        {"tops lined up", {0, 0, 1280, 1024}, {326, 133, 628, 460}, {322, 700}, QPoint(954, 133)},
        {"its bottom kept on the screen", {0, 0, 1280, 1024}, {326, 500, 628, 460}, {322, 700}, QPoint(954, 324)},
        {"one pixel short", {0, 0, 1280, 1024}, {326, 133, 628, 460}, {327, 700}, std::nullopt},
        {"a screen that does not start at 0,0", {1920, 0, 1920, 1080}, {2000, 300, 660, 520}, {660, 400},
         QPoint(2660, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PositionRightOf(c.anchor, c.outer, c.screen), c.expected);
    }
}

TEST(KeptOnScreens, WhereItStoodWhileWholeOnAScreenElseMovedAsLittleAsBringsItOn)
{
    const QRect left(0, 0, 1280, 1024);
    const QRect right(1280, 0, 1920, 1080);
    struct Case {
        const char* name;
        QList<QRect> screens;
        QRect frame;
        QPoint expected;
    } const cases[] = {
        {"whole on the screen", {left}, {100, 80, 640, 480}, {100, 80}},
        {"touching every edge", {left}, {0, 0, 1280, 1024}, {0, 0}},
        {"a little over the right edge", {left}, {700, 80, 640, 480}, {640, 80}},
        {"over the top-left corner", {left}, {-30, -5, 640, 480}, {0, 0}},
        {"on a screen gone since", {left}, {3000, 200, 640, 480}, {640, 200}},
        {"far below and left", {left}, {-5000, 9000, 640, 480}, {0, 544}},
        {"larger than the screen: its corner in view", {left}, {-40, -40, 1400, 1100}, {0, 0}},
        {"whole on the second screen", {left, right}, {2000, 300, 640, 480}, {2000, 300}},
        {"across both screens: onto the one it covers most", {left, right}, {1000, 100, 640, 480}, {1280, 100}},
        {"across both, more on the first", {left, right}, {900, 100, 640, 480}, {640, 100}},
        {"below the shorter first screen, on neither", {left, right}, {100, 1050, 640, 480}, {100, 544}},
        {"off both, nearer the second", {left, right}, {4000, 500, 640, 480}, {2560, 500}},
        {"no screens", {}, {-5000, 0, 640, 480}, {-5000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KeptOnScreens(c.frame, c.screens), c.expected);
    }
}

} // namespace
