#include "platform/picture_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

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
    // On a scaled screen a physical pixel has a fractional position. Rounding would carry the
    // last pixels of a cell over into the next cell; cutting toward the top-left keeps every
    // physical pixel on the picture pixel it covers.
    const QPointF at = event->position();
    emit mouseDown(event->button(), event->modifiers(), static_cast<int>(std::floor(at.x())),
                   static_cast<int>(std::floor(at.y())));
}
