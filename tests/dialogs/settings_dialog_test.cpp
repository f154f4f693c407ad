// The program settings dialog: its controls show and write the main window's settings.

#include "support/forms_fixture.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

// Checks that the settings dialog's two sliders and two check boxes mirror the timer interval, the
// runner's speed and the two search options kept by the main window and its world. The fixture
// reads and writes these values past the dialog, as one Settings value, so a test can compare them
// before and after a showing. Showing a hidden dialog loads the controls; after that a changed
// control writes to the window at once, without OK. A test that needs a fresh load closes the
// dialog first, because a visible one is not loaded again.
struct Settings {
    // Milliseconds between the timer's ticks, so a smaller number is a faster animation. The
    // slider holds the rest up to 100: interval 37 is position 63.
    int interval;
    std::int32_t speed;
    bool apriori;
    bool loops;
    bool running;
    bool operator==(const Settings&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Settings& s)
{
    return out << "{interval " << s.interval << ", speed " << s.speed << ", apriori " << s.apriori
               << ", loops " << s.loops << ", running " << s.running << "}";
}

class SettingsDialog : public FormsTest {
protected:
    TNustatymaiForm& dialog() { return *NustatymaiForm; }

    Settings current()
    {
        return {window().Search().Timer().interval(), world().RunnerSpeed, world().UseApriori,
                world().UseLoopElimination, window().Search().Timer().isActive()};
    }

    void set(const Settings& s)
    {
        window().Search().Timer().setInterval(s.interval);
        world().RunnerSpeed = s.speed;
        world().UseApriori = s.apriori;
        world().UseLoopElimination = s.loops;
        if (s.running)
            window().Search().Timer().start();
        else
            window().Search().Timer().stop();
    }
};

TEST_F(SettingsDialog, OpeningShowsTheSettingsInUseAndChangesNone)
{
    const Settings atStart{100, 4, true, true, false};
    ASSERT_EQ(current(), atStart);
    struct Case {
        Settings settings;
        int animationPosition;
    };
    // The start values first, then values the dialog left at earlier showings.
    const Case cases[] = {
        {atStart, 0},
        {{37, 7, false, true, true}, 63},
        {{1, 10, true, false, false}, 99},
        {{100, 1, false, false, true}, 0},
        {{99, 2, true, true, false}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.settings);
        set(c.settings);
        dialog().Show();
        EXPECT_EQ(current(), c.settings);
        EXPECT_EQ(dialog().GreitisTrackBar->value(), c.animationPosition);
        EXPECT_EQ(dialog().JudejimoGreitisTrackBar->value(), c.settings.speed);
        EXPECT_EQ(dialog().AprioriCheckBox->isChecked(), c.settings.apriori);
        EXPECT_EQ(dialog().KelioKilpuApkarpymasCheckBox->isChecked(), c.settings.loops);
        dialog().OKButton->click();
        EXPECT_FALSE(dialog().isVisible());
        EXPECT_EQ(current(), c.settings) << "closing changes nothing either";
    }
}

TEST_F(SettingsDialog, SlidersWriteEveryPositionUpToTheirEndsAndNoFurther)
{
    using Move = std::function<void(TNustatymaiForm&)>;
    struct Case {
        const char* name;
        Move move;
        int interval;
        std::int32_t speed;
    };
    const auto animation = [](int position) {
        return [position](TNustatymaiForm& d) { d.GreitisTrackBar->setValue(position); };
    };
    const auto movement = [](int position) {
        return [position](TNustatymaiForm& d) { d.JudejimoGreitisTrackBar->setValue(position); };
    };
    const auto key = [](QSlider* TNustatymaiForm::*slider, Qt::Key k) {
        return [slider, k](TNustatymaiForm& d) { QTest::keyClick(d.*slider, k); };
    };
    const Case cases[] = {
        {"animation 99", animation(99), 1, 5},
        {"animation 0", animation(0), 100, 5},
        {"animation 30", animation(30), 70, 5},
        {"animation beyond the right end", animation(150), 1, 5},
        {"animation beyond the left end", animation(-20), 100, 5},
        {"animation End key", key(&TNustatymaiForm::GreitisTrackBar, Qt::Key_End), 1, 5},
        {"animation Home key", key(&TNustatymaiForm::GreitisTrackBar, Qt::Key_Home), 100, 5},
        {"movement 1", movement(1), 50, 1},
        {"movement 10", movement(10), 50, 10},
        {"movement 0", movement(0), 50, 1},
        {"movement 11", movement(11), 50, 10},
        {"movement Home key", key(&TNustatymaiForm::JudejimoGreitisTrackBar, Qt::Key_Home), 50, 1},
        {"movement End key", key(&TNustatymaiForm::JudejimoGreitisTrackBar, Qt::Key_End), 50, 10},
    };
    dialog().Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the middle of both ranges, so that every move is a real change.
        dialog().GreitisTrackBar->setValue(50);
        dialog().JudejimoGreitisTrackBar->setValue(5);
        ASSERT_EQ(window().Search().Timer().interval(), 50);
        ASSERT_EQ(world().RunnerSpeed, 5);
        c.move(dialog());
        EXPECT_EQ(window().Search().Timer().interval(), c.interval);
        EXPECT_EQ(world().RunnerSpeed, c.speed);
    }
}

TEST_F(SettingsDialog, TheAnimationSliderChangesThePaceButNeverStartsOrStopsTheTimer)
{
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        set({100, 4, true, true, running});
        dialog().Show();
        dialog().GreitisTrackBar->setValue(80);
        EXPECT_EQ(window().Search().Timer().interval(), 20);
        EXPECT_EQ(window().Search().Timer().isActive(), running);
        dialog().close();
    }
}

TEST_F(SettingsDialog, EachCheckBoxSwitchesItsOwnSearchOption)
{
    struct Case {
        QCheckBox* TNustatymaiForm::*box;
        bool TMazeWorld::*option;
        bool TMazeWorld::*other;
    };
    dialog().Show();
    for (const Case& c : {Case{&TNustatymaiForm::AprioriCheckBox, &TMazeWorld::UseApriori,
                               &TMazeWorld::UseLoopElimination},
                          Case{&TNustatymaiForm::KelioKilpuApkarpymasCheckBox,
                               &TMazeWorld::UseLoopElimination, &TMazeWorld::UseApriori}}) {
        QCheckBox* box = dialog().*c.box;
        SCOPED_TRACE(qPrintable(box->objectName()));
        // A check box reacts to clicks on its indicator and text, not on its whole area, so the
        // click goes near the left edge at half height.
        const QPoint indicator(6, box->height() / 2);
        // Both options start switched on. The first click clears one and the second restores it,
        // so the next box again starts with both on.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator);
        EXPECT_FALSE(world().*c.option);
        EXPECT_TRUE(world().*c.other);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator);
        EXPECT_TRUE(world().*c.option);
        EXPECT_TRUE(world().*c.other);
    }
}

TEST_F(SettingsDialog, ASpeedChangedWhileTheRunnerWalksActsFromTheNextCell)
{
    item("MenuVantrell")->trigger();
    pressCell(2, 2);
    pressCell(5, 2);
    ASSERT_EQ(messages.last(), QStringLiteral("The path length to the destination = 3"));
    window().Search().Timer().stop(); // the test drives the ticks itself
    ASSERT_EQ(world().RunnerDX, 4);

    window().Timer1Timer();
    ASSERT_EQ(world().RunnerX, 64);
    dialog().Show();
    dialog().JudejimoGreitisTrackBar->setValue(10);
    EXPECT_EQ(world().RunnerSpeed, 10);

    // The segment under way ends at the old pace: 68, 72, ... 92, past the next cell at 90.
    for (int x = 68; x <= 92; x += 4) {
        EXPECT_EQ(world().RunnerDX, 4);
        window().Timer1Timer();
        ASSERT_EQ(world().RunnerX, x);
    }
    EXPECT_EQ(world().PathIndex, 2);
    EXPECT_EQ(world().RunnerDX, 10);
    window().Timer1Timer();
    EXPECT_EQ(world().RunnerX, 102);
}

TEST_F(SettingsDialog, ShowingAVisibleDialogAgainDoesNotReadTheSettingsAgain)
{
    dialog().Show();
    world().RunnerSpeed = 9; // behind the dialog's back
    dialog().Show();
    // The slider still holds the 4 loaded at the first showing, and the second Show does not write
    // it over the 9.
    EXPECT_EQ(dialog().JudejimoGreitisTrackBar->value(), 4);
    EXPECT_EQ(world().RunnerSpeed, 9);

    dialog().close();
    dialog().Show();
    EXPECT_EQ(dialog().JudejimoGreitisTrackBar->value(), 9);
}

// Each control hands back its own setting with the others as they are in use at that moment: a
// setting changed elsewhere while the dialog stays open (a lesson opened, the settings restored)
// is not put back to what the dialog showed.
TEST_F(SettingsDialog, AControlChangesItsOwnSettingAndLeavesTheOthersAsTheyAreNow)
{
    struct Case {
        const char* name;
        std::function<void(TNustatymaiForm&)> change;
        Settings expected;
    };
    // Shown with the start values; then, behind the dialog's back, 37 ms and speed 7.
    const Settings changedElsewhere{37, 7, true, true, false};
    const Case cases[] = {
        {"animation", [](TNustatymaiForm& d) { d.GreitisTrackBar->setValue(80); }, {20, 7, true, true, false}},
        {"movement", [](TNustatymaiForm& d) { d.JudejimoGreitisTrackBar->setValue(2); }, {37, 2, true, true, false}},
        {"apriori", [](TNustatymaiForm& d) { d.AprioriCheckBox->click(); }, {37, 7, false, true, false}},
        {"loops", [](TNustatymaiForm& d) { d.KelioKilpuApkarpymasCheckBox->click(); }, {37, 7, true, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set({100, 4, true, true, false});
        dialog().Show();
        set(changedElsewhere);
        c.change(dialog());
        EXPECT_EQ(current(), c.expected);
        dialog().close();
    }
}

// The dialog on its own, with settings of a caller's: it writes nothing anywhere, and hands back
// the settings it was shown with, one of them as its control now shows it.
TEST(SettingsDialogAlone, HandsBackTheSettingsWithTheChangedOne)
{
    TNustatymaiForm dialog;
    ProgramSettings inUse{30, 6, true, false};
    std::vector<ProgramSettings> handedBack;
    QObject::connect(&dialog, &TNustatymaiForm::settingsChanged,
                     [&handedBack](const ProgramSettings& settings) { handedBack.push_back(settings); });

    // Without a caller's settings there is nothing to show and nothing to hand back.
    dialog.GreitisTrackBar->setValue(20);
    dialog.AprioriCheckBox->click();
    EXPECT_TRUE(handedBack.empty());

    dialog.ShowSettingsOf([&inUse] { return inUse; });
    dialog.Show();
    EXPECT_EQ(dialog.GreitisTrackBar->value(), 70);
    EXPECT_EQ(dialog.JudejimoGreitisTrackBar->value(), 6);
    EXPECT_TRUE(dialog.AprioriCheckBox->isChecked());
    EXPECT_FALSE(dialog.KelioKilpuApkarpymasCheckBox->isChecked());
    // What showing set on the controls it hands back unchanged: the caller's settings stay.
    for (const ProgramSettings& settings : handedBack)
        EXPECT_EQ(settings, inUse);
    handedBack.clear();

    // Nothing is put in use by the dialog: the caller's settings are still its own.
    dialog.GreitisTrackBar->setValue(99);
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack.back(), (ProgramSettings{1, 6, true, false}));
    EXPECT_EQ(inUse, (ProgramSettings{30, 6, true, false}));
    dialog.KelioKilpuApkarpymasCheckBox->click();
    ASSERT_EQ(handedBack.size(), 2U);
    EXPECT_EQ(handedBack.back(), (ProgramSettings{30, 6, true, true}));
}

} // namespace
