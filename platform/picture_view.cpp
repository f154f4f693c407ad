#include "platform/picture_view.h"

#include "platform/cell_frame.h"

#include <QColorSpace>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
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
    update(OnWidget(area));
}

void PictureView::ShowFrame(const QRect& area)
{
    if (area == frame_)
        return;
    update(OnWidget(frame_));
    frame_ = area;
    update(OnWidget(frame_));
}

void PictureView::SetZoom(int factor)
{
    factor = std::max(factor, 1);
    if (factor == zoom_)
        return;
    zoom_ = factor;
    update();
}

QRect PictureView::ShownArea() const
{
    const QSize shown((width() + zoom_ - 1) / zoom_, (height() + zoom_ - 1) / zoom_);
    return QRect(QPoint(0, 0), shown).intersected(picture_.rect());
}

QRect PictureView::OnWidget(const QRect& area) const
{
    if (zoom_ == 1 || area.isEmpty())
        return area;
    return QRect(area.topLeft() * zoom_, area.size() * zoom_);
}

QImage EnlargedPixels(const QImage& image, int factor)
{
    if (factor <= 1 || image.isNull())
        return image;
    const QImage source = image.depth() == 32 ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage enlarged(source.size() * factor, source.format());
    enlarged.setColorSpace(source.colorSpace());
    const auto rowBytes = static_cast<std::size_t>(enlarged.width()) * sizeof(quint32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* from = reinterpret_cast<const quint32*>(source.constScanLine(y));
        auto* row = reinterpret_cast<quint32*>(enlarged.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(row + static_cast<std::ptrdiff_t>(x) * factor, factor, from[x]);
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(enlarged.scanLine(y * factor + copy), row, rowBytes);
    }
    return enlarged;
}

void PictureView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (zoom_ == 1) {
        paintActualSize(painter, event->rect());
        return;
    }
    // Painted at actual size, then every pixel enlarged to a block: the zoomed screen is the
    // actual-size screen scaled, pixel for pixel, whatever the overlays draw. Each area on its
    // own: a step's cells and the legend lie far apart, and the box around them is costly.
    for (const QRect& dirty : event->region()) {
        const QPoint first(dirty.left() / zoom_, dirty.top() / zoom_);
        const QPoint last(dirty.right() / zoom_, dirty.bottom() / zoom_);
        const QRect area(first, last);
        QImage actual(area.size(), QImage::Format_RGB32);
        {
            QPainter small(&actual);
            small.translate(-area.topLeft());
            paintActualSize(small, area);
        }
        painter.drawImage(area.topLeft() * zoom_, EnlargedPixels(actual, zoom_));
    }
}

void PictureView::paintActualSize(QPainter& painter, const QRect& dirty)
{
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

// On a scaled screen a physical pixel has a fractional position. Rounding would carry the last
// pixels of a cell over into the next cell; cutting toward the top-left keeps every physical
// pixel on the picture pixel it covers, at every zoom.
QPoint PictureView::picturePixel(const QMouseEvent& event) const
{
    const QPointF at = event.position() / zoom_;
    return {static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y()))};
}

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
