// The main window as a desktop program: presses beyond the maze picture in an enlarged window,
// and the menus' keyboard access.

#include "support/case_name.h"
#include "support/forms_fixture.h"

#include <QKeySequence>
#include <QMenu>
#include <QTest>

namespace {

using DesktopBehaviour = FormsTest;

// Points beyond the 640 x 480 picture that still lie on cells of the 32 x 32 maze, and the
// points just inside its edges.
struct OutsideCase {
    const char* name;
    QPoint at;
};

void PrintTo(const OutsideCase& c, std::ostream* os) { *os << c.name; }

class PressOutside : public DesktopBehaviour, public testing::WithParamInterface<OutsideCase> {
protected:
    void SetUp() override
    {
        DesktopBehaviour::SetUp();
        window().show();
        window().resize(1000, 1000); // as if enlarged or maximised
        ASSERT_GT(window().Pictures().Screen.width(), 960);
        ASSERT_GT(window().Pictures().Screen.height(), 960);
    }

    std::unique_ptr<TMazeWorld> copyOfWorld() const
    {
        auto copy = EmptyWorld(PagrindineForm->World().GridWidth, PagrindineForm->World().GridHeight);
        for (std::int32_t x = 0; x < copy->GridWidth; ++x)
            for (std::int32_t y = 0; y < copy->GridHeight; ++y)
                copy->MazeGrid[x][y] = PagrindineForm->World().MazeGrid[x][y];
        copy->InteractionMode = PagrindineForm->World().InteractionMode;
        copy->ClickX = PagrindineForm->World().ClickX;
        copy->ClickY = PagrindineForm->World().ClickY;
        copy->StartX = PagrindineForm->World().StartX;
        copy->StartY = PagrindineForm->World().StartY;
        return copy;
    }

    void expectUnchanged(const TMazeWorld& before)
    {
        for (std::int32_t x = 0; x < before.GridWidth; ++x)
            for (std::int32_t y = 0; y < before.GridHeight; ++y)
                ASSERT_EQ(world().MazeGrid[x][y], before.MazeGrid[x][y]) << "cell " << x << "," << y;
        EXPECT_EQ(world().InteractionMode, before.InteractionMode);
        EXPECT_EQ(world().ClickX, before.ClickX);
        EXPECT_EQ(world().ClickY, before.ClickY);
        EXPECT_EQ(world().StartX, before.StartX);
        EXPECT_EQ(world().StartY, before.StartY);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    }
};

TEST_P(PressOutside, ChangesNothingInMapEditing)
{
    const auto before = copyOfWorld();
    press(GetParam().at);
    expectUnchanged(*before);
}

TEST_P(PressOutside, PicksNoStart)
{
    item("MenuVantrell")->trigger();
    messages.clear();
    const auto before = copyOfWorld();
    press(GetParam().at);
    expectUnchanged(*before);
}

TEST_P(PressOutside, PicksNoDestination)
{
    item("MenuVantrell")->trigger();
    press(QPoint(15, 15));
    ASSERT_EQ(world().InteractionMode, -2);
    messages.clear();
    const auto before = copyOfWorld();
    press(GetParam().at);
    expectUnchanged(*before);
}

INSTANTIATE_TEST_SUITE_P(
    BeyondThePicture, PressOutside,
    testing::Values(OutsideCase{"RightOfIt", {700, 100}},          // cell 23,3
                    OutsideCase{"BelowIt", {100, 500}},            // cell 3,16
                    OutsideCase{"FarCorner", {959, 959}},          // cell 31,31
                    OutsideCase{"JustRightOfTheEdge", {640, 0}},   // cell 21,0
                    OutsideCase{"JustBelowTheEdge", {0, 480}}),    // cell 0,16
    CaseName());

TEST_F(DesktopBehaviour, ThePictureEdgesStillTakePresses)
{
    window().show();
    window().resize(1000, 1000);
    for (const auto& [at, cell] : {std::pair{QPoint(639, 0), Cell{21, 0}}, std::pair{QPoint(0, 479), Cell{0, 15}},
                                   std::pair{QPoint(639, 479), Cell{21, 15}}}) {
        press(at);
        EXPECT_EQ(world().MazeGrid[cell.first][cell.second], 1) << at.x() << "," << at.y();
    }
}

// Alt and the underlined letter open each menu; the caption reads as before.
TEST_F(DesktopBehaviour, MenusHaveTheirAltKeysAndTheirCaptions)
{
    const std::vector<std::tuple<QMenu*, QString, QKeySequence>> menus = {
        {menu("MenuFailas"), QStringLiteral("File"), QKeySequence(Qt::ALT | Qt::Key_F)},
        {menu("MenuEdit"), QStringLiteral("Edit"), QKeySequence(Qt::ALT | Qt::Key_E)},
        {menu("MenuRezimas"), QStringLiteral("Mode"), QKeySequence(Qt::ALT | Qt::Key_M)},
        {menu("MenuNustatymai"), QStringLiteral("Options"), QKeySequence(Qt::ALT | Qt::Key_O)},
        {menu("MenuView"), QStringLiteral("View"), QKeySequence(Qt::ALT | Qt::Key_V)},
        {menu("MenuApie"), QStringLiteral("Help"), QKeySequence(Qt::ALT | Qt::Key_H)},
    };
    for (const auto& [menu, caption, keys] : menus) {
        EXPECT_EQ(QKeySequence::mnemonic(menu->title()), keys) << caption.toStdString();
        EXPECT_EQ(QString(menu->title()).remove(QLatin1Char('&')), caption);
    }
}

TEST_F(DesktopBehaviour, AltAndALetterOpensItsMenu)
{
    ASSERT_TRUE(showWindow());
    for (const auto& [key, menu] : {std::pair{Qt::Key_F, menu("MenuFailas")}, std::pair{Qt::Key_E, menu("MenuEdit")},
                                    std::pair{Qt::Key_M, menu("MenuRezimas")},
                                    std::pair{Qt::Key_O, menu("MenuNustatymai")},
                                    std::pair{Qt::Key_V, menu("MenuView")},
                                    std::pair{Qt::Key_H, menu("MenuApie")}}) {
        QTest::keyClick(&window(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([menu = menu] { return menu->isVisible(); }, 2000))
            << menu->title().toStdString();
        menu->hide();
    }
}

} // namespace
