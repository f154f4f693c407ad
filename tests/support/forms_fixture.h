#pragma once

#include "app/forms.h"
#include "app/lesson_files.h"
#include "app/maze_editor.h"
#include "app/maze_files.h"
#include "app/pagrindine_forma.h"
#include "app/recent_files.h"
#include "app/replay_controller.h"
#include "app/search_mode.h"
#include "app/search_session.h"
#include "app/search_steps.h"
#include "dialogs/apie_forma.h"
#include "dialogs/nustatymai_forma.h"
#include "dialogs/teksturu_forma.h"
#include "platform/application.h"
#include "platform/messages.h"
#include "platform/tick_timer.h"
#include "platform/unsaved_changes_question.h"
#include "scene/maze_pictures.h"
#include "support/window_items.h"
#include "support/worlds.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>

// The prompts for the start and the destination of a search, as the user reads them.
inline const QString StartPrompt = QStringLiteral("Please choose the starting position.");
inline const QString DestinationPrompt = QStringLiteral("Please choose the final destination.");

// Creates the four forms afresh for every test, in the program's order, and records every message
// box instead of showing it.
class FormsTest : public testing::Test {
protected:
    void SetUp() override
    {
        CreateForms();
    }

    void TearDown() override
    {
        delete PagrindineForm; // the dialogs go with it
        PagrindineForm = nullptr;
        ApieForma = nullptr;
        TeksturuForm = nullptr;
        NustatymaiForm = nullptr;
    }

    TPagrindineForm& window() { return *PagrindineForm; }
    TMazeWorld& world() { return PagrindineForm->World(); }

    // A menu item or a menu of the main window, by its name.
    QAction* item(const char* name) { return MenuItem(window(), name); }
    QMenu* menu(const char* name) { return MenuOf(window(), name); }

    // Shows the main window and waits until the window system has made it the active window (the
    // keys go to it), or, Until::Exposed, only until it is on the screen to be painted.
    enum class Until { Active, Exposed };
    testing::AssertionResult showWindow(Until until = Until::Active)
    {
        window().show();
        if (until == Until::Exposed)
            return QTest::qWaitForWindowExposed(&window()) ? testing::AssertionSuccess()
                                                           : testing::AssertionFailure() << "the main window never showed";
        window().activateWindow();
        return QTest::qWaitForWindowActive(&window()) ? testing::AssertionSuccess()
                                                      : testing::AssertionFailure() << "the main window never became active";
    }

    // The middle of cell (x, y) on the maze picture.
    static QPoint centre(int x, int y) { return {x * 30 + 15, y * 30 + 15}; }

    // A press, or a release, of a mouse button on the maze picture at a point of it.
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(&window().Pictures().Screen, button, Qt::NoModifier, at);
    }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(&window().Pictures().Screen, button, Qt::NoModifier, at);
    }

    // A press in the middle of cell (x, y).
    void pressCell(int x, int y, Qt::MouseButton button = Qt::LeftButton) { press(centre(x, y), button); }

    // A pocket beside the start: from (1,1) to (5,1) the plain order (set here) first goes left
    // into the dead end at (0,1), backs out, and goes round the wall in column 3.
    void buildPocket()
    {
        for (int y = 0; y <= 2; ++y)
            world().MazeGrid[3][y] = 1;
        world().MazeGrid[0][0] = 1;
        world().MazeGrid[0][2] = 1;
        world().UseApriori = false;
        window().RedrawMaze();
    }

    QStringList messages;      // plain message boxes, in order
    QStringList errorMessages; // the application's error box
    MessageInterceptor recorder{[this](MessageKind kind, const QString& text) {
        (kind == MessageKind::Message ? messages : errorMessages).append(text);
    }};
    // Closing a changed maze asks whether to save it; unless a test answers otherwise, nothing is
    // saved (a real box would wait for ever).
    UnsavedChangesQuestionOverride unsavedChangesAnswer{[] { return UnsavedChangesAnswer::DontSave; }};
    // The context of a test's single-shot answers to dialogs: one still pending when the test ends
    // goes with it, instead of firing in a later test of the same program.
    QObject testScope;
};

// The forms, with the main window shown and active from the start: for the tests of keys and of
// what the window shows on the screen.
class ShownWindowTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        ASSERT_TRUE(showWindow());
    }
};
