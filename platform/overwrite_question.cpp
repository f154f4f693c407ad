/*
 * Puts a yes-or-no question about replacing a file, through a message box or through an answerer
 * held in one shared slot. An override object fills that slot and restores the earlier answerer at
 * its end, so nested overrides must be destroyed in reverse order.
 */
#include "platform/overwrite_question.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <utility>

namespace {

OverwriteQuestionOverride::Answerer& overridingAnswerer()
{
    static OverwriteQuestionOverride::Answerer answerer;
    return answerer;
}

} // namespace

bool ConfirmOverwrite(QWidget* parent, const QString& fileName)
{
    // The answerer gets the name as passed in, folder included, unlike the box's text.
    if (overridingAnswerer())
        return overridingAnswerer()(fileName);
    const QString question = QApplication::translate("ConfirmOverwrite", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(fileName).fileName());
    // No is the default button, so a hasty Enter replaces nothing.
    return QMessageBox::warning(parent, QApplication::applicationDisplayName(), question,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

OverwriteQuestionOverride::OverwriteQuestionOverride(Answerer answerer)
    : previous_(std::move(overridingAnswerer()))
{
    overridingAnswerer() = std::move(answerer);
}

OverwriteQuestionOverride::~OverwriteQuestionOverride()
{
    overridingAnswerer() = std::move(previous_);
}
