#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <QRect>
#include <QString>

class KeyboardCursor;

// What a screen reader finds of the maze picture: its name and description (the widget's own),
// as value the keyboard cursor's cell ("column 4, row 3, wall"), and that cell as its one child,
// the way an item view shows its current item. A new child stands for each new cell or content,
// so that a reader told of the focus on it reads it afresh.
class MazePictureAccessible : public QAccessibleWidget {
public:
    MazePictureAccessible(QWidget* picture, KeyboardCursor& cursor);
    ~MazePictureAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Installs, once, the factory that gives every picture with a keyboard cursor this interface.
    static void Install();

private:
    QAccessibleInterface* currentCell() const;

    QPointer<KeyboardCursor> cursor_;
    mutable QAccessible::Id cellId_ = 0; // the child standing for the cell described below
    mutable QRect cellArea_;
    mutable QString cellText_;
};
