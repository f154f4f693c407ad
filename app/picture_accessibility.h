#pragma once

#include <QAccessibleWidget>
#include <QRect>
#include <QString>

class KeyboardCursor;

// What a screen reader finds of the maze picture: its name and description (the widget's own),
// as value the keyboard cursor's cell ("column 4, row 3, wall"), and that cell as its one child,
// the way an item view shows its current item. A new child stands for each new cell or content,
// so that a reader told of the focus on it reads it afresh.
//
// A reader asks for the picture as soon as the window is built, before its cursor exists: the
// factory is installed before that (see Install), and the cursor is looked up at every question.
class MazePictureAccessible : public QAccessibleWidget {
public:
    explicit MazePictureAccessible(QWidget* picture);
    ~MazePictureAccessible() override;

    QString text(QAccessible::Text kind) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // Installs, once, the factory that gives the maze picture this interface; before the picture
    // is made, for a reader that is already listening.
    static void Install();

private:
    KeyboardCursor* cursor() const;
    QAccessibleInterface* currentCell() const;

    mutable QAccessible::Id cellId_ = 0; // the child standing for the cell described below
    mutable QRect cellArea_;
    mutable QString cellText_;
};
