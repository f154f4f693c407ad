#include "platform/unsaved_changes_question.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

UnsavedChangesQuestionOverride::Answerer& overridingAnswerer()
{
    static UnsavedChangesQuestionOverride::Answerer answerer;
    return answerer;
}

QString tr(const char* text)
{
    return QApplication::translate("UnsavedChangesQuestion", text);
}

} // namespace

UnsavedChangesAnswer AskAboutUnsavedChanges(QWidget* parent)
{
    if (overridingAnswerer())
        return overridingAnswerer()();
    QMessageBox box(QMessageBox::Warning, QApplication::applicationDisplayName(),
                    tr("The maze has been changed since it was last saved.\n"
                       "Do you want to save it before closing?"),
                    QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(tr("&Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(tr("&Don't save"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(tr("Cancel"), QMessageBox::RejectRole);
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
        return save();
    case UnsavedChangesAnswer::DontSave:
        return true;
    case UnsavedChangesAnswer::Cancel:
        break;
    }
    return false;
}

UnsavedChangesQuestionOverride::UnsavedChangesQuestionOverride(Answerer answerer)
    : previous_(std::move(overridingAnswerer()))
{
    overridingAnswerer() = std::move(answerer);
}

UnsavedChangesQuestionOverride::~UnsavedChangesQuestionOverride()
{
    overridingAnswerer() = std::move(previous_);
}
