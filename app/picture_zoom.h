#pragma once

#include <QObject>
#include <QSize>

class PictureView;
class QAction;
class QMenu;
class QWidget;

// View -> Zoom in, Zoom out, Actual size: the maze picture enlarged by a whole number, every pixel
// a crisp block, for a room that reads it from afar. The window grows and shrinks with the picture
// so that it shows the same part of it; the largest factor is the one at which the window still
// fits on its screen's free area, frame included. The factor is a plain value (Factor, SetFactor,
// factorChanged) for whoever remembers it.
class PictureZoom : public QObject {
    Q_OBJECT

public:
    // The window that holds the picture, and the picture it enlarges. Starts at actual size.
    PictureZoom(QWidget& window, PictureView& picture, QObject* parent = nullptr);

    // Makes the View items that change the factor (Zoom in, Zoom out, Actual size) at the end of
    // the menu, after a separator: they act on it, and show what may be done now.
    void AddActions(QMenu& menu);
    QAction* ZoomInAction() const { return zoomInAction_; }
    QAction* ZoomOutAction() const { return zoomOutAction_; }
    QAction* ActualSizeAction() const { return actualSizeAction_; }

    int Factor() const { return factor_; }
    // Enlarges the picture by the factor, held between 1 and the largest that fits, resizes the
    // window to match and keeps it on its screen. Nothing happens at the factor shown.
    void SetFactor(int factor);
    // The largest factor at which the window fits its screen now; 1 when even that does not fit.
    int Largest() const;

    void ZoomIn() { SetFactor(factor_ + 1); }
    void ZoomOut() { SetFactor(factor_ - 1); }
    void ActualSize() { SetFactor(1); }

    bool CanZoomIn() const { return factor_ < Largest(); }
    bool CanZoomOut() const { return factor_ > 1; }

signals:
    void factorChanged(int factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The part of the picture the window's picture area holds, in picture pixels.
    QSize actualArea() const;
    // What the window adds around the picture area: the menu bar and the window manager's frame.
    QSize around() const;
    void keepOnScreen();
    void showActions() const;

    QWidget& window_;
    PictureView& picture_;
    int factor_ = 1;
    bool actionsPending_ = false; // the View items are to be looked at again
    QAction* zoomInAction_ = nullptr;
    QAction* zoomOutAction_ = nullptr;
    QAction* actualSizeAction_ = nullptr;
};
