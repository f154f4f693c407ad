#include "dialogs/dialog_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int SmallestReadableHeight = 9;

// How wide a control may grow to the right without covering another control beside it or
// reaching past its parent's edge.
int widestFreeWidth(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    const QRect own = control.geometry();
    int right = parent->width();
    for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect area = other->geometry();
        if (other != &control && area.left() > own.right() && area.top() <= own.bottom()
            && area.bottom() >= own.top())
            right = std::min(right, area.left());
    }
    return std::max(own.width(), right - own.left());
}

// The width a control's text needs. A button's own size hint has the style's least width in it,
// wider than many of the dialogs' buttons; its text needs only the text with the button's margins
// and frame on each side.
int neededWidth(const QWidget& control)
{
    const auto* button = qobject_cast<const QPushButton*>(&control);
    if (button == nullptr)
        return control.sizeHint().width();
    const QStyle& style = *button->style();
    const int sides = 2 * (style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                           + style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + sides;
}

} // namespace

QFont DialogFont(int pixelHeight)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixelHeight);
    return font;
}

void SetUpDialogWindow(QDialog& dialog, QSize clientSize)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog.setFixedSize(clientSize);
    dialog.setFont(DialogFont(DialogTextHeight));
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

void FitTextsToWidths(QDialog& dialog)
{
    QList<QWidget*> controls;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        controls.append(label);
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        controls.append(box);
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        controls.append(button);
    for (QWidget* control : controls) {
        if (neededWidth(*control) > control->width())
            control->resize(std::min(neededWidth(*control), widestFreeWidth(*control)), control->height());
        QFont font = control->font();
        while (neededWidth(*control) > control->width() && font.pixelSize() > SmallestReadableHeight) {
            font.setPixelSize(font.pixelSize() - 1);
            control->setFont(font);
        }
    }
}

bool IsDialogWideKey(const QKeyEvent& event)
{
    if (event.matches(QKeySequence::Cancel))
        return true;
    return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier
        && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter);
}
