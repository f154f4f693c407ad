#include "platform/link_opener.h"

#include <QDesktopServices>

#include <utility>

namespace {

LinkOpenerOverride::Opener& overridingOpener()
{
    static LinkOpenerOverride::Opener opener;
    return opener;
}

} // namespace

bool OpenLink(const QUrl& url)
{
    if (overridingOpener())
        return overridingOpener()(url);
    return QDesktopServices::openUrl(url);
}

LinkOpenerOverride::LinkOpenerOverride(Opener opener)
    : previous_(std::move(overridingOpener()))
{
    overridingOpener() = std::move(opener);
}

LinkOpenerOverride::~LinkOpenerOverride()
{
    overridingOpener() = std::move(previous_);
}
