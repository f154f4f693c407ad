#pragma once

#include "platform/picture_view.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>

// What a picture widget has put on the screen: every time the widget paints, the areas it
// repaints are copied from its picture into this copy, and nothing else is. An area of the
// picture that changed but was never repainted therefore keeps its old pixels here, as it does
// on a real screen.
class ScreenCopy : public QObject {
public:
    explicit ScreenCopy(PictureView& view)
        : view_(view)
        , shown_(view.Picture().size(), QImage::Format_RGB32)
    {
        shown_.fill(Qt::black);
        view_.installEventFilter(this);
    }
    ~ScreenCopy() override { view_.removeEventFilter(this); }

    // Lets every pending repaint happen, then returns what the screen shows of the picture: the
    // part of it that the widget's size lets through.
    QImage Shown()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
        return shown_.copy(VisibleArea());
    }

    // The same part of the picture itself, as it should be on the screen.
    QImage Wanted() const
    {
        return view_.Picture().convertToFormat(QImage::Format_RGB32).copy(VisibleArea());
    }

    // The same part of any picture of the same size (the maze picture, say).
    QImage Visible(const QImage& picture) const
    {
        return picture.convertToFormat(QImage::Format_RGB32).copy(VisibleArea());
    }

    QRect VisibleArea() const { return view_.rect().intersected(view_.Picture().rect()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &view_ && event->type() == QEvent::Paint) {
            const QImage& picture = view_.Picture();
            if (picture.size() != shown_.size())
                shown_ = QImage(picture.size(), QImage::Format_RGB32);
            QPainter painter(&shown_);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (const QRect& area : static_cast<QPaintEvent*>(event)->region())
                painter.drawImage(area.topLeft(), picture, area);
        }
        return false;
    }

private:
    PictureView& view_;
    QImage shown_;
};
