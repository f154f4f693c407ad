/*
 * Turns bitmap resources into frames of one fixed size. The mask colour becomes transparency once,
 * at loading, so drawing is plain source-over blending of the stored frame.
 */
#include "platform/image_list.h"

#include "platform/resource_bitmap.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr QRgb MaskColour = qRgb(0, 0, 255);

} // namespace

ImageList::ImageList(int width, int height) : size_(width, height) {}

bool ImageList::ResInstLoad(const QString& resourceName)
{
    const QImage bitmap = LoadBitmapResource(resourceName);
    if (bitmap.isNull())
        return false;

    // A frame keeps the list's size: a larger bitmap is cut, a smaller one padded with mask.
    QImage frame(size_, QImage::Format_ARGB32);
    frame.fill(Qt::transparent);
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const int w = std::min(source.width(), size_.width());
    const int h = std::min(source.height(), size_.height());
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // RGB32 leaves the top byte open; setting it to 255 lets the comparison with
            // MaskColour, whose alpha is 255, depend on the colour alone.
            const QRgb pixel = in[x] | 0xff000000u;
            out[x] = pixel == MaskColour ? 0u : pixel;
        }
    }
    frames_.push_back(frame.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    return true;
}

void ImageList::Draw(QPainter& painter, int x, int y, int index) const
{
    if (index < 0 || index >= Count())
        return;
    // Keeps the caller's composition mode from being changed by the draw.
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(QPoint(x, y), Frame(index));
    painter.restore();
}

std::unique_ptr<ImageList> ImageList::FromResources(int width, int height, const char* family, int frames)
{
    auto sprites = std::make_unique<ImageList>(width, height);
    // Names count from 001 but indexes from 0. A picture that fails to load is skipped, not
    // padded: without 002, the one named 003 gets index 1 and Count() is one short.
    for (int frame = 1; frame <= frames; ++frame)
        sprites->ResInstLoad(QStringLiteral("%1%2").arg(QLatin1String(family)).arg(frame, 3, 10, QLatin1Char('0')));
    return sprites;
}
