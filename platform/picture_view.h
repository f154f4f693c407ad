#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <functional>
#include <vector>

// Shows a picture unscaled from its top-left corner, cut off at the widget's edges; the rest of
// the widget shows the window's background. Reports every mouse press with its button and its
// position in picture pixels, cut toward the top-left (never rounded), so a press can lie
// beyond the picture; and, while a button is held, every move and the release.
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
    QImage picture_;
    std::vector<Overlay> overlays_;
    QRect frame_;
};
