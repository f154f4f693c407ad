#include "platform/picture_view.h"

#include "platform/cell_frame.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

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

void PictureView::ShowFrame(const QRect& area)
{
    if (area == frame_)
        return;
    update(frame_);
    frame_ = area;
    update(frame_);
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
    for (const Overlay& overlay : overlays_) {
        painter.save();
        overlay(painter, dirty);
        painter.restore();
    }
    if (frame_.intersects(dirty)) {
        painter.setClipRect(dirty);
        DrawCellFrame(painter, frame_);
    }
}

void PictureView::AddOverlay(Overlay overlay)
{
    overlays_.push_back(std::move(overlay));
    update();
}

namespace {

// On a scaled screen a physical pixel has a fractional position. Rounding would carry the last
// pixels of a cell over into the next cell; cutting toward the top-left keeps every physical
// pixel on the picture pixel it covers.
QPoint picturePixel(const QMouseEvent& event)
{
    const QPointF at = event.position();
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

} // namespace

void PictureView::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = picturePixel(*event);
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PictureView::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    const QPoint at = picturePixel(*event);
    emit mouseDrag(at.x(), at.y());
}

void PictureView::mouseReleaseEvent(QMouseEvent*)
{
    emit mouseUp();
}
