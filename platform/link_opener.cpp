#include "platform/link_opener.h"

#include <QDesktopServices>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Starts the desktop's opener and reports its failure when it ends. The process object has no
// parent and is deleted when the opener ends; one still running when the program ends is left
// running (deleting it would kill the opener and perhaps what it started).
bool startDesktopOpener(const QString& opener, const QUrl& url, const QObject* context,
                        std::function<void()> onFailure)
{
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
    QPointer<const QObject> alive(context);
    QObject::connect(process, &QProcess::finished, process,
                     [process, alive, onFailure](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if ((exitCode != 0 || status != QProcess::NormalExit) && !alive.isNull())
                             onFailure();
                     });
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    if (process->waitForStarted())
        return true;
    delete process;
    return false;
}

} // namespace

void OpenLink(const QUrl& url, const QObject* context, std::function<void()> onFailure)
{
    if (const LinkOpenerOverride::Opener& overriding = LinkOpenerOverride::Current()) {
        if (!overriding(url))
            onFailure();
        return;
    }
    // The same opener Qt's own desktop services start on a Linux desktop, found the same way.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    const bool started = opener.isEmpty() ? QDesktopServices::openUrl(url)
                                          : startDesktopOpener(opener, url, context, onFailure);
    if (!started)
        onFailure();
}
