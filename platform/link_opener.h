#pragma once

#include "platform/scoped_override.h"

#include <QUrl>

#include <functional>

class QObject;

// Hands a link (a "mailto:" address or a web address) to the desktop's default handler for it.
// Returns at once; onFailure runs when no program could be started for the link: at once when the
// desktop's opener cannot even be started, or later, from the event loop, when it reports that it
// failed. It does not run once the context object is gone.
//
// The desktop's opener (xdg-open) is watched rather than handed over and forgotten, because its
// failure (no browser, no mail client) is known only when it ends; a browser it starts may run
// for hours, and the program neither waits for it nor ends it.
void OpenLink(const QUrl& url, const QObject* context, std::function<void()> onFailure);

// While one of these lives, links go to its opener instead of the desktop (tests record them);
// false counts as failure.
class LinkOpenerOverride : public ScopedOverride<LinkOpenerOverride, std::function<bool(const QUrl& url)>> {
public:
    using Opener = Handler;
    using ScopedOverride::ScopedOverride;
};
