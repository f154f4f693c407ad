// A window placed beside another covers none of it where the screen has room: to its right
// first, then to its left, below, above; where no side has room, the side with the most. A window
// that belongs to the right of another stands there only where it fits.

#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

TEST(PositionBeside, TakesTheFirstSideWithRoomAndStaysOnTheScreen)
{
    struct Case {
        const char* name;
        QRect screen;
        QRect anchor;
        QSize outer;
        QPoint expected;
    } const cases[] = {
        {"right, tops lined up", {0, 0, 1920, 1080}, {400, 300, 660, 520}, {660, 400}, {1060, 300}},
        {"left when the right is short", {0, 0, 1920, 1080}, {1200, 300, 660, 520}, {660, 400}, {540, 300}},
        {"below when neither side is wide enough", {0, 0, 1280, 1024}, {326, 100, 628, 500}, {660, 400}, {326, 600}},
        {"above when nothing else has room", {0, 0, 1280, 1024}, {326, 520, 628, 500}, {660, 400}, {326, 120}},
        {"its top kept on the screen", {0, 0, 1920, 1080}, {400, 900, 660, 170}, {660, 400}, {1060, 680}},
        {"a screen that does not start at 0,0", {1920, 0, 1920, 1080}, {2000, 300, 660, 520}, {660, 400}, {2660, 300}},
        {"no side has room: the one with the most, on the screen", {0, 0, 1280, 1024}, {326, 250, 628, 500},
         {660, 400}, {326, 624}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPoint at = PositionBeside(c.anchor, c.outer, c.screen);
        EXPECT_EQ(at, c.expected);
        const QRect placed(at, c.outer);
        EXPECT_TRUE(c.screen.contains(placed)) << "on the screen";
        if (std::string_view(c.name).substr(0, 2) != "no") {
            EXPECT_FALSE(placed.intersects(c.anchor)) << "beside, not over";
        }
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

} // namespace
