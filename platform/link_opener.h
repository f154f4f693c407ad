#pragma once

#include <QUrl>

#include <functional>

// Hands a link (a "mailto:" address or a web address) to the desktop's default handler for it.
// Returns false when no program could be started for it.
bool OpenLink(const QUrl& url);

// While one of these lives, links go to its opener instead of the desktop (tests record them).
class LinkOpenerOverride {
public:
    using Opener = std::function<bool(const QUrl& url)>;
    explicit LinkOpenerOverride(Opener opener);
    ~LinkOpenerOverride();
    LinkOpenerOverride(const LinkOpenerOverride&) = delete;
    LinkOpenerOverride& operator=(const LinkOpenerOverride&) = delete;

private:
    Opener previous_;
};
