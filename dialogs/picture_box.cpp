#include "dialogs/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

// A copy of the picture in which every pixel of the bottom-left pixel's colour is see-through.
QImage withBackgroundCleared(const QImage& picture)
{
    QImage cleared = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = cleared.pixel(0, cleared.height() - 1) & RGB_MASK;
    for (int y = 0; y < cleared.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(cleared.scanLine(y));
        for (int x = 0; x < cleared.width(); ++x)
            if ((line[x] & RGB_MASK) == key)
                line[x] = 0;
    }
    return cleared;
}

} // namespace

PictureBox::PictureBox(QWidget* parent)
    : PictureView(parent)
{
}

void PictureBox::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    Refresh();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    if (!transparent_ || Picture().isNull()) {
        PictureView::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    painter.drawImage(QPoint(0, 0), withBackgroundCleared(Picture()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    // As with a button, letting go outside the picture takes the click back.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}
