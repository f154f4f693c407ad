#include "platform/file_dialog_action.h"

#include <QFileDialog>

FileDialogAction::FileDialogAction(QWidget* owner, Mode mode)
    : owner_(owner)
    , mode_(mode)
{
}

QString FileDialogAction::Execute()
{
    if (!dialog_) {
        dialog_ = new QFileDialog(owner_);
        dialog_->setAcceptMode(mode_ == Mode::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
        dialog_->setFileMode(mode_ == Mode::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    dialog_->setNameFilters(Filters);
    dialog_->setDefaultSuffix(DefaultExtension);
    if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty())
        return {};
    return dialog_->selectedFiles().constFirst();
}
