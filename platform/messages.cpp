#include "platform/messages.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QShortcut>

namespace {

void show(MessageKind kind, const QString& text)
{
    if (const MessageInterceptor::Sink& sink = MessageInterceptor::Current()) {
        sink(kind, text);
        return;
    }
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
