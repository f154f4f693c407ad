// The race window on a screen with room for its four panels at actual size: shown pixel for pixel.

#include "support/forms_fixture.h"

#include "app/race_controller.h"
#include "dialogs/race_window.h"
#include "scene/race_screen.h"
#include "search/search_method.h"

#include <QTest>

namespace {

class RaceOnALargeScreen : public ShownWindowTest {};

TEST_F(RaceOnALargeScreen, ShowsThePanelsAtActualSize)
{
    item("MenuShowSearch")->setChecked(false);
    item("MenuVantrell")->trigger();
    pressCell(0, 0);
    pressCell(20, 13);
    item("MenuRaceMethods")->trigger();
    RaceWindow& race = *window().Race().Window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&race));
    race.PauseAction->trigger();
    for (int i = 0; i < 40; ++i)
        race.StepAction->trigger();
    EXPECT_EQ(race.Scale(), 1.0);
    const QRect free = race.screen()->availableGeometry();
    EXPECT_TRUE(free.contains(race.frameGeometry())) << race.frameGeometry().width() << " x "
                                                     << race.frameGeometry().height();
    const QList<RacePanelView*> views = race.findChildren<RacePanelView*>();
    ASSERT_EQ(static_cast<std::size_t>(views.size()), AllSearchMethods.size());
    const RaceScreen& raced = *race.Race();
    for (qsizetype i = 0; i < views.size(); ++i) {
        const QImage shown = views[i]->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            raced.Picture(static_cast<std::size_t>(i)).copy(raced.Area()).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown, picture) << "panel " << i;
    }
}

} // namespace
