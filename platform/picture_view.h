#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <vector>

// Shows a picture from its top-left corner, cut off at the widget's edges; the rest of the
// widget shows the window's background. At actual size (zoom 1) every picture pixel is one
// widget pixel; at zoom k each is a crisp block of k x k, the overlays and the frame included
// (they are painted at actual size and enlarged with the picture). Reports every mouse press with
// its button and its position in picture pixels, cut toward the top-left (never rounded), so a
// press can lie beyond the picture; and, while a button is held, every move and the release.
class QMouseEvent;

// The image with every pixel made a block of factor x factor pixels, nearest neighbour (no
// blending): the image itself when the factor is 1 or less.
QImage EnlargedPixels(const QImage& image, int factor);

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent = nullptr);

    // The picture itself: draw on it, then call Refresh (or RefreshArea) to show the change.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

    // Replaces the whole picture (a cheap shared copy until either side is drawn on) and shows it.
    void Assign(const QImage& picture);

    // Shows the whole picture again, or only the given area of it.
    void Refresh();
    void RefreshArea(const QRect& area);

    // Something drawn over the picture on the screen only, never onto the picture itself: what is
    // saved, exported or compared never shows it. Each is painted, in the order added, over every
    // area shown (`dirty`, which the painter is clipped to: an overlay that lies elsewhere draws
    // nothing); its owner calls RefreshArea where it changed.
    using Overlay = std::function<void(QPainter& painter, const QRect& dirty)>;
    void AddOverlay(Overlay overlay);

    // A frame shown over the given area of the picture (the keyboard's cell cursor): painted on
    // the screen after the picture, never into it. An empty area shows none.
    void ShowFrame(const QRect& area);
    const QRect& Frame() const { return frame_; }

    // The whole-number factor the picture is enlarged by on the screen, 1 at actual size; smaller
    // values count as 1. The widget keeps its size: whoever sets the zoom sizes it.
    void SetZoom(int factor);
    int Zoom() const { return zoom_; }
    // The part of the picture the widget shows, in picture pixels (a pixel shown in part counts).
    QRect ShownArea() const;
    // An area of the picture where it stands on the widget.
    QRect OnWidget(const QRect& area) const;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The picture, the overlays and the frame over the given area, at actual size.
    void paintActualSize(QPainter& painter, const QRect& dirty);
    QPoint picturePixel(const QMouseEvent& event) const;

    QImage picture_;
    int zoom_ = 1;
    std::vector<Overlay> overlays_;
    QRect frame_;
};
