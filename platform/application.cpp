/*
 * Wraps the dispatch of each event in a catch: a std::exception shows its text, anything else an
 * empty one, and notify then returns false.
 */
#include "platform/application.h"

#include "platform/messages.h"

#include <exception>

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(QString::fromStdString(error.what()));
    } catch (...) {
        ShowException(QString());
    }
    return false;
}
