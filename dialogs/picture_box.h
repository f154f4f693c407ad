#pragma once

#include "platform/picture_view.h"

// A picture on a dialog. A transparent box lets the dialog's colour show through every pixel
// that has the colour of the picture's bottom-left pixel, so a picture drawn on a plain
// background stands on the dialog as if cut out. Reports a click of the left button.
class PictureBox : public PictureView {
    Q_OBJECT
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool transparent_ = false;
    bool pressed_ = false;
};
