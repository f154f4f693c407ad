// The About box: its description, the running character and the two links.

#include "platform/link_opener.h"
#include "support/forms_fixture.h"
#include "support/pictures.h"

#include "project_info.h"

#include <QTest>

#include <functional>

namespace {

// Drives the About box by hand: the tests show and close it, call its timer handler directly
// instead of waiting for ticks, and click its links with a substitute link opener in place. The
// text, the frame number and the timer are the state that matters between calls. A showing after a
// close starts them afresh, while Show() on a box already visible must leave them alone. Expected
// pictures are built from the bitmap resources and the box's own palette, so they follow the
// dialog colour in use.
const QString FirstLine = QStringLiteral(
    "Path finding algorithms are used for robotic navigation, route optimization and other "
    "applications.");
const QString SecondLine = QStringLiteral(
    "The program demonstrates Vantrell. It uses Depth-First Search algorithm with Backtracking "
    "and has two optional heuristic optimizations: Least Square Method for direction estimation "
    "at every search tree node and elimination of small loops.");

class AboutBox : public FormsTest {
protected:
    TApieForma& box() { return *ApieForma; }

    // Big frame `frame` as the box must show it: the character on the dialog's colour.
    QImage expectedFrame(int frame)
    {
        // Resources are numbered from 1 and frames from 0, so frame 2 loads the name ending in
        // 003.
        QImage expected = opaque(LoadBitmapResource(QStringLiteral("ID_BIG_TIVVEL_RUNNING_00%1").arg(frame + 1)));
        const QRgb dialogColour = box().palette().color(QPalette::Window).rgb();
        // Only exact blue is the background. pixel() and qRgb() values include alpha, so the match
        // relies on the picture having been made opaque first.
        for (int y = 0; y < expected.height(); ++y)
            for (int x = 0; x < expected.width(); ++x)
                if (expected.pixel(x, y) == qRgb(0, 0, 255))
                    expected.setPixel(x, y, dialogColour);
        return expected;
    }

    QImage shownFrame() { return opaque(box().TivvelImage->Picture()); }
};

TEST_F(AboutBox, TheDescriptionHoldsItsTwoLinesOnceAtEveryShowing)
{
    const QString description = FirstLine + QLatin1Char('\n') + SecondLine;
    box().Show();
    EXPECT_EQ(box().DescriptionMemo->toPlainText(), description);
    EXPECT_EQ(box().DescriptionMemo->blockCount(), 2);

    QTest::keyClicks(box().DescriptionMemo, QStringLiteral("typed"));
    // Makes sure the typing reached the memo; otherwise finding the description again after the
    // next showing would prove nothing.
    ASSERT_NE(box().DescriptionMemo->toPlainText(), description);
    box().OKButton->click();
    box().Show();
    EXPECT_EQ(box().DescriptionMemo->toPlainText(), description);
    EXPECT_EQ(box().DescriptionMemo->blockCount(), 2);
}

TEST_F(AboutBox, ShowingAVisibleBoxAgainKeepsTheTextAndTheAnimationGoing)
{
    box().Show();
    QTest::keyClicks(box().DescriptionMemo, QStringLiteral("typed"));
    const QString typed = box().DescriptionMemo->toPlainText();
    // Two ticks take the frame number from 0 to 2, a value that a restart by the second Show()
    // would set back to 0.
    box().ApieTimerTimer();
    box().ApieTimerTimer();

    box().Show();
    EXPECT_EQ(box().DescriptionMemo->toPlainText(), typed);
    EXPECT_EQ(box().BigRunnerFrame, 2);
    EXPECT_TRUE(box().ApieTimer->isActive());
}

TEST_F(AboutBox, TheCharacterRunsThroughFramesZeroToThreeAndStartsOverAtEachShowing)
{
    EXPECT_EQ(shownFrame(), expectedFrame(0)) << "the first frame, before any showing";

    box().Show();
    // The handler draws the current frame and then advances, so BigRunnerFrame names the next one.
    // Tick 3 draws frame 3 and wraps to 0; tick 8 draws frame 0 and leaves 1, so the 0 after the
    // next showing must come from a reset.
    for (int tick = 0; tick < 9; ++tick) {
        SCOPED_TRACE(tick);
        box().ApieTimerTimer();
        EXPECT_EQ(shownFrame(), expectedFrame(tick % 4));
        EXPECT_EQ(box().BigRunnerFrame, (tick + 1) % 4);
    }

    box().close();
    box().Show();
    EXPECT_EQ(box().BigRunnerFrame, 0);
    box().ApieTimerTimer();
    EXPECT_EQ(shownFrame(), expectedFrame(0));
}

TEST_F(AboutBox, TheTimerRunsExactlyWhileTheBoxIsVisible)
{
    using Leave = std::function<void(TApieForma&)>;
    struct Case {
        const char* name;
        Leave leave;
    };
    const Case cases[] = {
        {"OK", [](TApieForma& b) { b.OKButton->click(); }},
        {"close button", [](TApieForma& b) { b.close(); }},
    };
    EXPECT_FALSE(box().ApieTimer->isActive());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        box().Show();
        EXPECT_TRUE(box().ApieTimer->isActive());
        EXPECT_EQ(box().ApieTimer->interval(), 100);
        c.leave(box());
        // Both are checked straight after leaving, so the timer has to stop as part of the
        // closing, not at some later tick.
        EXPECT_FALSE(box().isVisible());
        EXPECT_FALSE(box().ApieTimer->isActive());
    }
}

TEST_F(AboutBox, EachLinkOpensTheAddressItShowsAndReportsOnlyAFailure)
{
    struct Case {
        const char* name;
        // A pointer to member names the label without a box; it is applied to the real one in the
        // loop.
        ClickableLabel* TApieForma::*label;
        QString shown; // the label's caption
        QString link;
        // What the substitute opener answers: false plays a failed start and should bring the
        // message.
        bool opened;
        QStringList messages;
    };
    const QString address = QStringLiteral(VANTRELL_CONTACT_EMAIL);
    const QString mail = QStringLiteral("mailto:") + address;
    const QString web = QStringLiteral(VANTRELL_HOMEPAGE);
    const Case cases[] = {
        {"mail opened", &TApieForma::EmailLabel, address, mail, true, {}},
        {"mail failed", &TApieForma::EmailLabel, address, mail, false,
         {QStringLiteral("Unable to start mail client.")}},
        {"web opened", &TApieForma::wwwLabel, web, web, true, {}},
        {"web failed", &TApieForma::wwwLabel, web, web, false,
         {QStringLiteral("Unable to start web browser.")}},
    };
    box().Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        QStringList opened;
        // Notes the address instead of starting a mail client or browser. The list it writes to is
        // declared first and so outlives it.
        LinkOpenerOverride opener([&](const QUrl& url) {
            opened.append(url.toString());
            return c.opened;
        });
        ClickableLabel* label = box().*c.label;
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(3, label->height() / 2));

        // The whole list is compared, so a click that opened its link twice would fail.
        EXPECT_EQ(opened, QStringList{c.link});
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(messages, c.messages);
        EXPECT_TRUE(box().isVisible());
    }
}

} // namespace
