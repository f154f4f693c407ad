#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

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
    QString Title; // the dialog's title; empty: the file dialog's own ("Open", "Save As")
    // The folder the dialog shows when it opens; empty: where it was last, or the working folder
    // at first. An accepted file's folder becomes it.
    QString Folder;

    // For a save: the name of the file that will really be written for the accepted name (the
    // accept handler may change its extension). The dialog itself asks nothing; when that file
    // exists, the user is asked about it by name, and answering No cancels the save. Without it,
    // the accepted name is the file written.
    std::function<QString(const QString& acceptedName)> WrittenName;

    // Shows the modal dialog; returns the accepted file name, or an empty text when cancelled.
    QString Execute();

private:
    QWidget* owner_;
    Mode mode_;
    QPointer<QFileDialog> dialog_;
};
