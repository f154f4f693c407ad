#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

// The dialog side of a standard open or save action: its filters and default extension, and the
// dialog itself, which is made the first time the action runs (making one costs tens of
// milliseconds that start-up need not pay). The dialog keeps its folder between uses.
class FileDialogAction {
public:
    enum class Mode { Open, Save };

    FileDialogAction(QWidget* owner, Mode mode);

    QStringList Filters;
    QString DefaultExtension;

    // Shows the modal dialog; returns the accepted file name, or an empty text when cancelled.
    QString Execute();

private:
    QWidget* owner_;
    Mode mode_;
    QPointer<QFileDialog> dialog_;
};
