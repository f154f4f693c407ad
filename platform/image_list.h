#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

// A list of equally sized sprite frames loaded from bitmap resources in order. Pure blue
// (0, 0, 255) is the mask colour: those pixels are left out when a frame is drawn.
class ImageList {
public:
    ImageList(int width, int height);
    // A list of `frames` frames loaded from the resources named family001, family002, ...
    static std::unique_ptr<ImageList> FromResources(int width, int height, const char* family, int frames);

    // Appends the named bitmap as the next frame; false when there is no such picture, and then
    // the list stays as it was.
    bool ResInstLoad(const QString& resourceName);

    int Count() const { return static_cast<int>(frames_.size()); }
    QSize FrameSize() const { return size_; }
    // Frame index, premultiplied ARGB with the masked pixels transparent.
    const QImage& Frame(int index) const { return frames_.at(static_cast<std::size_t>(index)); }

    // Draws frame index unscaled with its top-left corner at (x, y); the masked pixels leave the
    // target untouched. An index outside the list draws nothing.
    void Draw(QPainter& painter, int x, int y, int index) const;
    // The area a Draw at (x, y) covers.
    QRect FrameRect(int x, int y) const { return {QPoint(x, y), size_}; }

private:
    QSize size_;
    std::vector<QImage> frames_;
};
