#pragma once

#include "maze/maze_world.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class MazeEditor;
class PictureView;
class QKeyEvent;
class ReplayController;

// Working on the maze from the keyboard: a cell cursor on the maze picture that the arrow keys
// move. In the map editor Space presses its cell (toggling it with the wall brush, laying the
// brush's ground else) and Shift with an arrow paints, as a press and a drag do: the line goes on while the arrows come with Shift, whether Shift is held or pressed
// for each arrow (sticky keys), until another key, a click or the focus leaving ends it; while
// choosing, Enter picks its cell as a press does. It reports those as presses,
// drags and releases at the cell's centre, the way the picture reports the mouse, so that the
// window handles both alike.
//
// The cursor shows only while the picture has the focus and the keyboard has been used there
// (Tab into it, or an arrow): the first arrow shows where it stands, and a press of the mouse
// hides it again and puts it on the pressed cell. It is drawn over the picture, never into it.
// During a replay it hides, and the window's KeyRouter hands it no keys: Space, Right, Left and
// End are the replay's.
class KeyboardCursor : public QObject {
    Q_OBJECT

public:
    // Lives as long as the picture, as its child; gives it the focus by Tab and by click.
    KeyboardCursor(const TMazeWorld& world, const MazeEditor& editor, const ReplayController& replay,
                   PictureView& picture);

    // The cell the cursor stands on: always one of the grid that the picture shows, unless no
    // cell shows at all (then x and y are -1).
    QPoint Cell() const;
    // The cell's area on the picture, in picture pixels; empty without a cell.
    QRect CellArea() const;
    // Whether the frame shows.
    bool Shown() const;
    // What a screen reader says of the cursor's cell: "column 4, row 3, wall", counted from 0 as
    // the program counts cells everywhere.
    QString CellDescription() const;

    // Finds the cursor of a picture, for its accessible interface; null when it has none.
    static KeyboardCursor* Of(const QObject* picture);
    // The picture it moves on.
    const PictureView& Picture() const { return picture_; }

    // A key pressed on the picture, as the KeyRouter hands it on: true when the cursor took it.
    bool KeyPressed(const QKeyEvent& key);

signals:
    // A press of the left button, a drag and a release at a point of the picture, as PictureView
    // reports them.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseDrag(int x, int y);
    void mouseUp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cells the cursor may stand on: those of the grid whose top-left corner the picture shows
    // in the widget, as a press can reach them.
    QRect reachable() const;
    QPoint clamped(QPoint cell) const;
    QPoint centre(QPoint cell) const;
    // Shows the frame where it belongs now, or hides it.
    void showFrame();
    // Ends the line the arrows were painting with Shift.
    void endPainting();
    // Tells a screen reader what the cursor's cell is now, once the current event is handled.
    void announce();
    void sendAnnouncement();

    const TMazeWorld& world_;
    const MazeEditor& editor_;
    const ReplayController& replay_;
    PictureView& picture_;
    QPoint cell_{0, 0};
    bool keyboardUsed_ = false;
    bool painting_ = false;
    bool announcing_ = false;
};
