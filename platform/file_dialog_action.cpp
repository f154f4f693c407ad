#include "platform/file_dialog_action.h"

#include "platform/file_replacement.h"
#include "platform/overwrite_question.h"

#include <QFileDialog>
#include <QFileInfo>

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
        // The dialog would ask about the name typed, which need not be the file written.
        dialog_->setOption(QFileDialog::DontConfirmOverwrite, mode_ == Mode::Save);
    }
    if (!Title.isEmpty())
        dialog_->setWindowTitle(Title);
    dialog_->setNameFilters(Filters);
    dialog_->setDefaultSuffix(DefaultExtension);
    if (!Folder.isEmpty())
        dialog_->setDirectory(Folder);
    if (dialog_->exec() != QDialog::Accepted || dialog_->selectedFiles().isEmpty())
        return {};
    const QString accepted = dialog_->selectedFiles().constFirst();
    Folder = QFileInfo(accepted).absolutePath();
    if (mode_ == Mode::Save) {
        const QString written = WrittenName ? WrittenName(accepted) : accepted;
        // A folder, pipe or device of that name is not asked about: the save refuses it.
        if (QFileInfo::exists(written) && IsReplaceableFile(written) && !ConfirmOverwrite(owner_, written))
            return {};
    }
    return accepted;
}
