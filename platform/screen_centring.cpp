#include "platform/screen_centring.h"

#include "platform/frame_extents.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// How long after a showing a late frame is still awaited, and how often the window is looked at
// in between (a frame can arrive without any event reaching the widget).
constexpr int FrameWaitMilliseconds = 2000;
constexpr int FrameLookMilliseconds = 50;
const char* const FrameWatcherName = "awaiting the window frame";

// What the frame adds to the window's inner size, as far as Qt knows it.
QSize frameExtent(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

void centreWithFrame(QWidget& window, const QMargins& frame)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QPoint corner = CentredPosition(screen->geometry(), window.size().grownBy(frame));
    // The inner area's place: unlike move(), this does not depend on whether Qt has seen the
    // frame yet.
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}

// Centres the window again the first time Qt sees a frame around it, then goes away; it also
// goes when the window is hidden or when the wait is over. Only the frame counts, so the user's
// own resizing in the meantime moves nothing.
class FrameWatcher : public QObject {
public:
    explicit FrameWatcher(QWidget& window)
        : QObject(&window)
        , window_(&window)
    {
        setObjectName(QLatin1String(FrameWatcherName));
        window.installEventFilter(this);
        auto* look = new QTimer(this);
        connect(look, &QTimer::timeout, this, &FrameWatcher::look);
        look->start(FrameLookMilliseconds);
        QTimer::singleShot(FrameWaitMilliseconds, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_) {
            if (event->type() == QEvent::Hide)
                deleteLater();
            else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
                look();
        }
        return false;
    }

private:
    void look()
    {
        QWidget* const window = window_.data();
        if (window == nullptr || !window->isVisible() || done_ || frameExtent(*window).isNull())
            return;
        done_ = true;
        if (const auto frame = FrameExtents(*window))
            centreWithFrame(*window, *frame);
        deleteLater();
    }

    QPointer<QWidget> window_;
    bool done_ = false;
};

} // namespace

QPoint CentredPosition(const QRect& screen, QSize outer)
{
    return {screen.x() + (screen.width() - outer.width()) / 2,
            screen.y() + (screen.height() - outer.height()) / 2};
}

void CentreOnScreen(QWidget& window)
{
    const std::optional<QMargins> frame = FrameExtents(window);
    centreWithFrame(window, frame.value_or(QMargins()));
    if (!frame && window.findChild<QObject*>(QLatin1String(FrameWatcherName), Qt::FindDirectChildrenOnly) == nullptr)
        new FrameWatcher(window);
}
