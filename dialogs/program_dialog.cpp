#include "dialogs/program_dialog.h"

#include "dialogs/dialog_window.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

ProgramDialog::ProgramDialog(QWidget* parent)
    : QDialog(parent)
{
}

void ProgramDialog::Show()
{
    show();
    raise();
    activateWindow();
}

void ProgramDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void ProgramDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void ProgramDialog::keyPressEvent(QKeyEvent* event)
{
    if (IsDialogWideKey(*event)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
