#include "app/picture_zoom.h"

#include "platform/handler_edge.h"
#include "platform/picture_view.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QScreen>
#include <QWidget>

#include <algorithm>

PictureZoom::PictureZoom(QWidget& window, PictureView& picture, QObject* parent)
    : QObject(parent)
    , window_(window)
    , picture_(picture)
{
    // Moving or resizing the window, or taking it to another screen, changes what fits.
    window_.installEventFilter(this);
}

void PictureZoom::AddActions(QMenu& menu)
{
    menu.addSeparator();
    zoomInAction_ = menu.addAction(tr("Zoom &in"));
    zoomOutAction_ = menu.addAction(tr("Zoom o&ut"));
    actualSizeAction_ = menu.addAction(tr("&Actual size"));
    // Ctrl+= too, for keyboards where + needs Shift.
    QList<QKeySequence> zoomInKeys = QKeySequence::keyBindings(QKeySequence::ZoomIn);
    if (const QKeySequence plain(Qt::CTRL | Qt::Key_Equal); !zoomInKeys.contains(plain))
        zoomInKeys.append(plain);
    zoomInAction_->setShortcuts(zoomInKeys);
    zoomOutAction_->setShortcuts(QKeySequence::ZoomOut);
    actualSizeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(zoomInAction_, &QAction::triggered, this, AtHandlerEdge(this, &PictureZoom::ZoomIn));
    connect(zoomOutAction_, &QAction::triggered, this, AtHandlerEdge(this, &PictureZoom::ZoomOut));
    connect(actualSizeAction_, &QAction::triggered, this, AtHandlerEdge(this, &PictureZoom::ActualSize));
    // The menu is looked at when it opens: the window may have moved since the last change.
    connect(&menu, &QMenu::aboutToShow, this, &PictureZoom::showActions);
    showActions();
}

QSize PictureZoom::actualArea() const
{
    // A window not yet shown has not laid itself out since it was last resized.
    if (QLayout* layout = window_.layout(); layout != nullptr && !window_.isVisible()) {
        layout->invalidate();
        layout->activate();
    }
    const QSize shown = picture_.size();
    return {(shown.width() + factor_ / 2) / factor_, (shown.height() + factor_ / 2) / factor_};
}

QSize PictureZoom::around() const
{
    // Before the window is framed the frame is not known: none is counted then.
    const QSize frame = window_.frameGeometry().size() - window_.size();
    return window_.size() - picture_.size() + frame;
}

int PictureZoom::Largest() const
{
    const QScreen* screen = window_.screen();
    if (screen == nullptr)
        return 1;
    const QRect free = screen->availableGeometry();
    const QSize area = actualArea();
    if (area.isEmpty())
        return 1;
    const QSize extra = around();
    const int across = (free.width() - extra.width()) / area.width();
    const int down = (free.height() - extra.height()) / area.height();
    return std::max(1, std::min(across, down));
}

void PictureZoom::SetFactor(int factor)
{
    factor = std::clamp(factor, 1, std::max(factor_, Largest()));
    if (factor == factor_) {
        showActions();
        return;
    }
    const QSize wanted = actualArea() * factor;
    factor_ = factor;
    picture_.SetZoom(factor);
    // The menu bar may take another height at another width: measured again once resized.
    for (int round = 0; round < 2; ++round) {
        const QSize grow = wanted - picture_.size();
        if (grow.isNull())
            break;
        window_.resize(window_.size() + grow);
        if (QLayout* layout = window_.layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
    keepOnScreen();
    showActions();
    emit factorChanged(factor_);
}

void PictureZoom::keepOnScreen()
{
    const QScreen* screen = window_.screen();
    if (screen == nullptr || !window_.isVisible())
        return;
    const QRect free = screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    QPoint at = frame.topLeft();
    at.setX(std::max(free.left(), std::min(at.x(), free.right() - frame.width() + 1)));
    at.setY(std::max(free.top(), std::min(at.y(), free.bottom() - frame.height() + 1)));
    if (at != frame.topLeft())
        window_.move(at);
}

void PictureZoom::showActions() const
{
    if (zoomInAction_ == nullptr)
        return;
    zoomInAction_->setEnabled(CanZoomIn());
    zoomOutAction_->setEnabled(CanZoomOut());
    actualSizeAction_->setEnabled(CanZoomOut());
}

bool PictureZoom::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::ScreenChangeInternal:
        case QEvent::Show:
            // Once the window has laid itself out at its new size or place.
            if (!actionsPending_) {
                actionsPending_ = true;
                QMetaObject::invokeMethod(this, [this] {
                    actionsPending_ = false;
                    showActions();
                }, Qt::QueuedConnection);
            }
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
