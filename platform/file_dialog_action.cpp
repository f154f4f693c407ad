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
    QFileDialog* dialog = dialog_;
    if (!Title.isEmpty())
        dialog->setWindowTitle(Title);
    dialog->setNameFilters(Filters);
    dialog->setDefaultSuffix(DefaultExtension);
    if (!Folder.isEmpty())
        dialog->setDirectory(Folder);
    const int result = dialog->exec();
    // The dialog's own loop may have seen its owner, and with it the dialog, deleted.
    dialog = dialog_;
    if (result != QDialog::Accepted || dialog == nullptr || dialog->selectedFiles().isEmpty())
        return {};
    const QString accepted = dialog->selectedFiles().constFirst();
    Folder = QFileInfo(accepted).absolutePath();
    if (mode_ == Mode::Save) {
        const QString written = WrittenName ? WrittenName(accepted) : accepted;
        // A folder, pipe or device of that name is not asked about: the save refuses it.
        if (QFileInfo::exists(written) && IsReplaceableFile(written) && !ConfirmOverwrite(owner_, written))
            return {};
    }
    return accepted;
}
