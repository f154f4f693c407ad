#pragma once

#include "platform/scoped_override.h"

#include <QString>

#include <functional>

// The two kinds of modal box the program shows: a plain message with an OK button, and the
// application's error box for a failure inside an event handler.
enum class MessageKind { Message, Error };

// Shows a modal message box titled with the application's title.
void ShowMessage(const QString& text);

// Shows the application's error box for a failure that ended an event handler.
void ShowException(const QString& text);

// While one of these lives, the boxes are not shown but handed to it (tests record them).
class MessageInterceptor
    : public ScopedOverride<MessageInterceptor, std::function<void(MessageKind kind, const QString& text)>> {
public:
    using Sink = Handler;
    using ScopedOverride::ScopedOverride;
};
