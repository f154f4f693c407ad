#include "platform/overwrite_question.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

bool ConfirmOverwrite(QWidget* parent, const QString& fileName)
{
    if (const OverwriteQuestionOverride::Answerer& overriding = OverwriteQuestionOverride::Current())
        return overriding(fileName);
    const QString question = QApplication::translate("ConfirmOverwrite", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QFileInfo(fileName).fileName());
    return QMessageBox::warning(parent, QApplication::applicationDisplayName(), question,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}
