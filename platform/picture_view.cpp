#include "platform/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

PictureView::PictureView(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel of the picture is painted opaque; the background shows only beyond it.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void PictureView::Assign(const QImage& picture)
{
    picture_ = picture;
    update();
}

void PictureView::Refresh()
{
    update();
}

void PictureView::RefreshArea(const QRect& area)
{
    update(area);
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.fillRect(dirty, palette().window());
    // Nearest-pixel scaling keeps the cells crisp on high-resolution screens.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect shown = dirty.intersected(picture_.rect());
    if (!shown.isEmpty())
        painter.drawImage(shown.topLeft(), picture_, shown);
}

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    const QPoint at = event->position().toPoint();
    emit mouseDrag(at.x(), at.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent*)
{
    emit mouseUp();
}
