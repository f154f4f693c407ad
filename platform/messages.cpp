/*
 * Shows texts in a modal box, or hands them to a sink when one is installed. Both public functions
 * go through one helper, which looks at a shared sink slot first. Each interceptor object saves
 * the slot's earlier sink and puts it back when destroyed, so nested ones must end in reverse
 * order.
 */
#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

namespace {

MessageInterceptor::Sink& interceptor()
{
    static MessageInterceptor::Sink sink;
    return sink;
}

void show(MessageKind kind, const QString& text)
{
    if (interceptor()) {
        interceptor()(kind, text);
        return;
    }
    // Declared before its child shortcut: locals die in reverse order, so the shortcut is gone
    // before the box deletes its children.
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok);
    // Ctrl+C copies the message, as the message boxes of other desktops let one do.
    const QShortcut copy(QKeySequence::Copy, &box, [&text] { QApplication::clipboard()->setText(text); });
    box.exec();
}

} // namespace

void ShowMessage(const QString& text)
{
    show(MessageKind::Message, text);
}

void ShowException(const QString& text)
{
    show(MessageKind::Error, text);
}

MessageInterceptor::MessageInterceptor(Sink sink)
    : previous_(std::move(interceptor()))
{
    interceptor() = std::move(sink);
}

MessageInterceptor::~MessageInterceptor()
{
    interceptor() = std::move(previous_);
}
