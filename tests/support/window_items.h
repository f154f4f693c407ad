#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <stdexcept>
#include <string>

// The main window's menu items and menus, found by their names as the user interface file gives
// them (MenuVantrell, FileOpen1, MenuView), the way a user reaches them: through the window's
// widgets, not its fields. A name the window has no item of fails the test that asks for it.
inline QAction* MenuItem(const QWidget& window, const char* name)
{
    if (auto* action = window.findChild<QAction*>(QString::fromLatin1(name)))
        return action;
    throw std::logic_error(std::string("the main window has no item ") + name);
}

inline QMenu* MenuOf(const QWidget& window, const char* name)
{
    if (auto* menu = window.findChild<QMenu*>(QString::fromLatin1(name)))
        return menu;
    throw std::logic_error(std::string("the main window has no menu ") + name);
}
