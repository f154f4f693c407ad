#include "dialogs/program_dialog.h"

#include "dialogs/dialog_window.h"
#include "platform/screen_centring.h"
#include "platform/window_placement.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

ProgramDialog::ProgramDialog(QWidget* parent)
    : QDialog(parent)
{
}

ProgramDialog::ProgramDialog(QWidget* parent, Placement placement)
    : QDialog(parent)
    , placement_(placement)
{
}

void ProgramDialog::Show()
{
    // A dialog the window manager has minimised still counts as shown, so show() alone would
    // leave it out of sight; asking for the normal state maps it again. FormShow does not run:
    // the dialog never went hidden.
    if (windowState() & Qt::WindowMinimized)
        setWindowState(windowState() & ~Qt::WindowMinimized);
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

bool ProgramDialog::ReturnToRememberedPosition()
{
    if (!rememberedPosition_)
        return false;
    MoveKeptOnScreen(*this, *rememberedPosition_);
    rememberedPosition_.reset();
    return true;
}

void ProgramDialog::PlaceForShowing()
{
    if (ReturnToRememberedPosition())
        return;
    if (parentWidget() == nullptr || !placement_) {
        CentreOnScreen(*this);
        return;
    }
    QWidget& mainWindow = *parentWidget()->window();
    switch (*placement_) {
    case Placement::Beside:
        PlaceBeside(*this, mainWindow);
        break;
    case Placement::RightOfOrCentred:
        PlaceRightOfOrCentre(*this, mainWindow);
        break;
    }
}

void ProgramDialog::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormClose();
}

void ProgramDialog::keyPressEvent(QKeyEvent* event)
{
    if (placement_ && event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    if (IsDialogWideKey(*event)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
