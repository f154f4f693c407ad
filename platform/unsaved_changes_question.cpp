#include "platform/unsaved_changes_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The question's texts, found by the translators under its name.
struct UnsavedChangesQuestion {
    Q_DECLARE_TR_FUNCTIONS(UnsavedChangesQuestion)
};

} // namespace

UnsavedChangesAnswer AskAboutUnsavedChanges(QWidget* parent)
{
    if (const UnsavedChangesQuestionOverride::Answerer& overriding = UnsavedChangesQuestionOverride::Current())
        return overriding();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    UnsavedChangesQuestion::tr("The maze has been changed since it was last saved.\n"
                       "Do you want to save it before closing?"),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(UnsavedChangesQuestion::tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(UnsavedChangesQuestion::tr("&Don't save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(UnsavedChangesQuestion::tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return UnsavedChangesAnswer::Save;
    if (box.clickedButton() == dontSave)
        return UnsavedChangesAnswer::DontSave;
    return UnsavedChangesAnswer::Cancel;
}

bool MayCloseWithUnsavedChanges(QWidget* parent, const std::function<bool()>& save)
{
    switch (AskAboutUnsavedChanges(parent)) {
    case UnsavedChangesAnswer::Save:
        // A save that reports false keeps the window open, just as Cancel does.
        return save();
    case UnsavedChangesAnswer::DontSave:
        return true;
    case UnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}
