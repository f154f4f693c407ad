// The centring formula: the outer frame in the middle of the screen area, integer halves
// truncated toward zero, also for a window larger than the screen.

#include "platform/screen_centring.h"

#include <gtest/gtest.h>

namespace {

struct CentringCase {
    const char* name;
    QRect screen;
    QSize outer;
    QPoint expected;
};

TEST(CentredPosition, PutsTheOuterFrameInTheMiddleOfTheScreen)
{
    const CentringCase cases[] = {
        {"even gaps", {0, 0, 1280, 1024}, {629, 460}, {325, 282}},
        {"odd gaps lose the half pixel", {0, 0, 1280, 1024}, {355, 271}, {462, 376}},
        {"a screen that does not start at 0,0", {1920, 100, 1280, 1024}, {630, 460}, {1920 + 325, 100 + 282}},
        {"as large as the screen", {0, 0, 800, 600}, {800, 600}, {0, 0}},
        {"one pixel larger: -1/2 truncates to 0", {0, 0, 800, 600}, {801, 601}, {0, 0}},
        {"three pixels larger: -3/2 truncates to -1", {0, 0, 800, 600}, {803, 603}, {-1, -1}},
    };
    for (const CentringCase& c : cases)
        EXPECT_EQ(CentredPosition(c.screen, c.outer), c.expected) << c.name;
}

} // namespace
