#include "dialogs/lesson_details_dialog.h"

#include "search/lesson.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

LessonDetailsDialog::LessonDetailsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Save lesson"));
    auto* note = new QLabel(tr("The lesson keeps the maze, the last start and destination, the search method "
                               "and its settings, the speeds and the views in use. Students who open it "
                               "start where it starts."),
                            this);
    note->setWordWrap(true);
    TitleEdit = new QLineEdit(this);
    TitleEdit->setMaxLength(MaxLessonTitleCharacters);
    InstructionsEdit = new QPlainTextEdit(this);
    InstructionsEdit->setTabChangesFocus(true);
    InstructionsEdit->setPlaceholderText(tr("What the student is to do (optional)"));
    auto* form = new QFormLayout;
    form->addRow(tr("&Title:"), TitleEdit);
    form->addRow(tr("&Instructions:"), InstructionsEdit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
    resize(420, sizeHint().height());
}

std::optional<LessonDetailsDialog::Details> LessonDetailsDialog::Ask(const Details& proposal)
{
    TitleEdit->setText(proposal.Title);
    InstructionsEdit->setPlainText(proposal.Instructions);
    TitleEdit->setFocus();
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    Details details{TitleEdit->text().trimmed(), InstructionsEdit->toPlainText().trimmed()};
    details.Instructions.truncate(MaxLessonInstructionsCharacters);
    return details;
}
