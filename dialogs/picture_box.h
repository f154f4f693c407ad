#pragma once

#include <QImage>
#include <QWidget>

// A picture on a dialog: shown unscaled from the top-left corner and cut off at the widget's
// edges, with the dialog's colour around it. A transparent box also lets the dialog's colour show
// through every pixel that has the colour of the picture's bottom-left pixel, so a picture drawn
// on a plain background stands on the dialog as if cut out. Reports a click of the left button.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool transparent READ Transparent WRITE SetTransparent)

public:
    explicit PictureBox(QWidget* parent = nullptr);

    // The picture itself: draw on it, then call Refresh to show the change.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

    // Makes the picture a copy of another one and shows it.
    void Assign(const QImage& picture);

    // Shows the picture again after drawing on it.
    void Refresh();

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool transparent_ = false;
    bool pressed_ = false;
};
