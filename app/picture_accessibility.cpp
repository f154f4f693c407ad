#include "app/picture_accessibility.h"

#include "app/keyboard_cursor.h"
#include "platform/picture_view.h"

#include <QPointer>
#include <QWidget>

namespace {

// The cell under the keyboard cursor, as a screen reader sees it: a table cell named by what it
// holds. It has no object of its own; the picture's interface owns it.
class MazeCellAccessible : public QAccessibleInterface {
public:
    MazeCellAccessible(QWidget* picture, const QRect& area, const QString& text)
        : picture_(picture)
        , area_(area)
        , text_(text)
    {
    }

    bool isValid() const override { return picture_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return picture_ != nullptr ? picture_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(picture_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (picture_ == nullptr)
            return {};
        // The cell's area is in picture pixels; the zoom enlarges it on the screen.
        const auto* view = qobject_cast<const PictureView*>(picture_.data());
        const QRect shown = view != nullptr ? view->OnWidget(area_) : area_;
        return QRect(picture_->mapToGlobal(shown.topLeft()), shown.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.focused = picture_ != nullptr && picture_->hasFocus();
        return state;
    }

private:
    QPointer<QWidget> picture_;
    QRect area_;
    QString text_;
};

// Qt tries a factory with the class names up an object's inheritance chain; nullptr leaves the
// object to the other factories. The isWidgetType() test is what makes the static_cast below
// valid.
QAccessibleInterface* pictureFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("PictureView") || !object->isWidgetType())
        return nullptr;
    return new MazePictureAccessible(static_cast<QWidget*>(object));
}

} // namespace

MazePictureAccessible::MazePictureAccessible(QWidget* picture)
    : QAccessibleWidget(picture, QAccessible::Canvas)
{
}

KeyboardCursor* MazePictureAccessible::cursor() const
{
    return KeyboardCursor::Of(widget());
}

MazePictureAccessible::~MazePictureAccessible()
{
    // The cell belongs to Qt's registry of interfaces, so it is deleted through its id, not with
    // delete.
    if (cellId_ != 0)
        QAccessible::deleteAccessibleInterface(cellId_);
}

void MazePictureAccessible::Install()
{
    // The initialiser of a local static runs once, so repeated calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    (void)installed;
}

QString MazePictureAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return cursor() != nullptr ? cursor()->CellDescription() : QString();
    return QAccessibleWidget::text(kind);
}

// Returns the same pointer as long as area and text stay the same, which the comparison in
// indexOfChild() relies on. If the cell under the cursor turns from pathway to wall, the area is
// equal but the text differs, so the child is replaced.
QAccessibleInterface* MazePictureAccessible::currentCell() const
{
    const KeyboardCursor* keys = cursor();
    if (keys == nullptr || keys->Cell().x() < 0)
        return nullptr;
    const QRect area = keys->CellArea();
    const QString text = keys->CellDescription();
    if (cellId_ == 0 || area != cellArea_ || text != cellText_) {
        if (cellId_ != 0)
            QAccessible::deleteAccessibleInterface(cellId_);
        cellArea_ = area;
        cellText_ = text;
        cellId_ = QAccessible::registerAccessibleInterface(new MazeCellAccessible(widget(), area, text));
    }
    return QAccessible::accessibleInterface(cellId_);
}

int MazePictureAccessible::childCount() const
{
    return currentCell() != nullptr ? 1 : 0;
}

QAccessibleInterface* MazePictureAccessible::child(int index) const
{
    return index == 0 ? currentCell() : nullptr;
}

int MazePictureAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // A child replaced since the caller got it no longer matches and gives -1.
    return child != nullptr && child == currentCell() ? 0 : -1;
}

QAccessibleInterface* MazePictureAccessible::childAt(int x, int y) const
{
    QAccessibleInterface* cell = currentCell();
    return cell != nullptr && cell->rect().contains(x, y) ? cell : nullptr;
}

QAccessibleInterface* MazePictureAccessible::focusChild() const
{
    return cursor() != nullptr && cursor()->Shown() ? currentCell() : nullptr;
}
