#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;
class QPlainTextEdit;

// File -> Save lesson…, before the file is chosen: the lesson's title and the instructions the
// student reads, both optional. Modal, with OK and Cancel.
class LessonDetailsDialog : public QDialog {
    Q_OBJECT

public:
    explicit LessonDetailsDialog(QWidget* parent = nullptr);

    struct Details {
        QString Title;
        QString Instructions;
    };
    // Shows the dialog with the proposal; returns what was accepted, or nothing when cancelled.
    std::optional<Details> Ask(const Details& proposal);

    QLineEdit* TitleEdit = nullptr;
    QPlainTextEdit* InstructionsEdit = nullptr;
};
