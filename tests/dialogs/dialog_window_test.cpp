// What the three dialogs share: a fixed, centred window that Enter and Escape leave alone, whose
// texts fit their controls, and pictures whose background lets the dialog's colour through.

#include "dialogs/picture_box.h"
#include "support/forms_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>

namespace {

// Checks the window behaviour common to the settings, textures and about dialogs, and separately
// how a picture box paints its background. The dialogs are reached through global pointers that
// the fixture must have filled, and one table of cases runs the same checks on each. The About box
// serves for the repeated showing, because its text and frame number reveal whether it was shown
// afresh. The picture box needs no dialog and is tested by reading back the pixels it paints.
class DialogWindows : public FormsTest {};

// The show function calls Show() on the form's own type, since QDialog has only Qt's show(). The
// dialog function gives the same form as a QDialog for the common checks. clientSize leaves out
// the window frame.
struct DialogCase {
    const char* name;
    std::function<QDialog*()> dialog;
    std::function<void()> show;
    QSize clientSize;
};

TEST_F(DialogWindows, EachOpensFixedAndCentredAndOnlyItsCloseButtonHidesIt)
{
    const DialogCase cases[] = {
        {"settings", [] { return NustatymaiForm; }, [] { NustatymaiForm->Show(); }, {299, 238}},
        {"textures", [] { return TeksturuForm; }, [] { TeksturuForm->Show(); }, {231, 326}},
        {"about", [] { return ApieForma; }, [] { ApieForma->Show(); }, {353, 250}},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.name);
        QDialog& dialog = *c.dialog();
        dialog.move(0, 0); // wherever it stood, each showing centres it
        c.show();
        ASSERT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.size(), c.clientSize);
        // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
        EXPECT_EQ(dialog.minimumSize(), c.clientSize);
        EXPECT_EQ(dialog.maximumSize(), c.clientSize);
        // Centring counts the title bar and borders. The halves are whole numbers: an outer width
        // of 353 on a screen 800 wide gives (800 - 353) / 2 = 223.
        const QRect outer = dialog.frameGeometry();
        EXPECT_EQ(outer.topLeft(), QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                                          screen.y() + (screen.height() - outer.height()) / 2));
        const Qt::WindowFlags flags = dialog.windowFlags();
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_FALSE(dialog.isModal());

        // Enter and Escape press no button and do not close the dialog, even with "OK" focused.
        auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("OKButton"));
        ASSERT_NE(ok, nullptr);
        // A plain QDialog closes on Escape and lets Enter press a button, so these dialogs have to
        // hold the keys back themselves. Return is the main key and Enter the one on the keypad.
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(ok, key);
            EXPECT_TRUE(dialog.isVisible()) << "key " << key;
        }

        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    }
    EXPECT_TRUE(messages.isEmpty());
}

// Choosing a dialog's item again brings it back from wherever it is, without a second FormShow:
// the About box's description keeps its two lines and its animation goes on.
TEST_F(DialogWindows, ShowingAgainBringsADialogBackWithoutShowingItAfresh)
{
    // Minimised, minimised but still flagged active, and merely behind other windows.
    const std::function<void(QDialog&)> states[] = {
        [](QDialog& dialog) { dialog.setWindowState(Qt::WindowMinimized); },
        [](QDialog& dialog) { dialog.setWindowState(Qt::WindowMinimized | Qt::WindowActive); },
        [](QDialog& dialog) { dialog.lower(); },
    };
    for (std::size_t i = 0; i < std::size(states); ++i) {
        SCOPED_TRACE(i);
        ApieForma->Show();
        ASSERT_TRUE(ApieForma->isVisible());
        // Makes a third block beside the two of the description. A second FormShow would put the
        // text back to two.
        ApieForma->DescriptionMemo->appendPlainText(QStringLiteral("typed"));
        const int frameBefore = ApieForma->BigRunnerFrame;
        // One tick moves the frame on, so an animation that restarted at 0 can be told from one
        // that continued.
        ApieForma->ApieTimerTimer();
        states[i](*ApieForma);

        ApieForma->Show();
        EXPECT_TRUE(ApieForma->isVisible());
        EXPECT_FALSE(ApieForma->windowState().testFlag(Qt::WindowMinimized));
        EXPECT_EQ(ApieForma->DescriptionMemo->document()->blockCount(), 3) << "FormShow ran again";
        EXPECT_EQ(ApieForma->BigRunnerFrame, (frameBefore + 1) % 4) << "the animation restarted";
        EXPECT_TRUE(ApieForma->ApieTimer->isActive());
        // Closing makes the next turn begin with a true showing, with two blocks of text again.
        ApieForma->close();
    }
}

TEST_F(DialogWindows, EveryTextFitsWithoutRunningIntoItsNeighbours)
{
    for (QDialog* dialog : {static_cast<QDialog*>(NustatymaiForm), static_cast<QDialog*>(TeksturuForm),
                            static_cast<QDialog*>(ApieForma)}) {
        QList<QWidget*> controls;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            controls.append(label);
        for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
            controls.append(box);
        for (QWidget* control : controls) {
            SCOPED_TRACE(qPrintable(control->objectName()));
            // sizeHint() gives the width the text asks for. Controls with a 9 pixel font are
            // exempt from this check, but not from those on edges and neighbours.
            EXPECT_TRUE(control->sizeHint().width() <= control->width() || control->font().pixelSize() == 9);
            const QRect own = control->geometry();
            EXPECT_LE(own.right(), control->parentWidget()->width() - 1);
            for (const QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QRect area = other->geometry();
                // Only widgets that start further right and share at least one pixel row count as
                // neighbours. A control on rows 10 to 29 ignores one that begins at row 30, and
                // the strict comparison leaves out the control itself.
                if (area.left() > own.left() && area.top() <= own.bottom() && area.bottom() >= own.top()) {
                    EXPECT_LT(own.right(), area.left()) << "runs into " << qPrintable(other->objectName());
                }
            }
        }
    }
}

// A 3 x 2 picture whose bottom-left pixel is red: red is its background.
QImage pictureOnRed()
{
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixel(1, 0, qRgb(0, 128, 0));
    picture.setPixel(2, 1, qRgb(0, 0, 255));
    return picture;
}

TEST(PictureBoxes, ATransparentBoxShowsTheDialogColourWhereThePictureHasItsBackgroundColour)
{
    struct Case {
        bool transparent;
        QRgb background; // what the red pixels show
    };
    PictureBox box;
    // Two pixels wider and higher than the picture, so that there is an area beyond it to look at.
    box.resize(5, 4);
    const QRgb dialogColour = box.palette().color(QPalette::Window).rgb();
    // With a pure red dialog the two cases would look the same and prove nothing.
    ASSERT_NE(dialogColour, qRgb(255, 0, 0));
    for (const Case c : {Case{false, qRgb(255, 0, 0)}, Case{true, dialogColour}}) {
        SCOPED_TRACE(c.transparent);
        box.SetTransparent(c.transparent);
        box.Assign(pictureOnRed());
        // Painted as on screen, then brought to a format whose pixels are opaque, as the qRgb()
        // values are.
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // On a display with a pixel ratio of 2 the grab would be 10 x 8 and the coordinates below
        // would hit other pixels.
        ASSERT_EQ(shown.size(), QSize(5, 4));
        EXPECT_EQ(shown.pixel(0, 0), c.background);
        EXPECT_EQ(shown.pixel(0, 1), c.background);
        EXPECT_EQ(shown.pixel(1, 0), qRgb(0, 128, 0));
        EXPECT_EQ(shown.pixel(2, 1), qRgb(0, 0, 255));
        // Beyond the picture the box shows the dialog's colour.
        EXPECT_EQ(shown.pixel(3, 0), dialogColour);
        EXPECT_EQ(shown.pixel(0, 2), dialogColour);
    }
}

} // namespace
