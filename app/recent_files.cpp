#include "app/recent_files.h"

#include "files/maze_text.h"
#include "platform/file_dialog_action.h"
#include "platform/handler_edge.h"
#include "platform/text_file.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

#include <utility>

RecentFiles::RecentFiles(QMenu& fileMenu, std::function<void(const QString&)> open, QWidget* window)
    : QObject(window)
    // The text was the main window's, and is translated as its own.
    , menu_(*new QMenu(QCoreApplication::translate("TPagrindineForm", "Open &recent"), window))
    , open_(std::move(open))
{
    fileMenu.addMenu(&menu_);
    show();
}

void RecentFiles::KeepFolderOf(std::initializer_list<FileDialogAction*> dialogs)
{
    dialogs_.insert(dialogs_.end(), dialogs);
}

void RecentFiles::SetFolder(const QString& folder)
{
    folder_ = folder;
    for (FileDialogAction* dialog : dialogs_)
        dialog->Folder = folder;
}

void RecentFiles::Add(const QString& fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    names_.removeAll(path);
    names_.prepend(path);
    while (names_.size() > Most)
        names_.removeLast();
    show();
    SetFolder(QFileInfo(fileName).absolutePath());
}

void RecentFiles::Set(const QStringList& fileNames)
{
    names_.clear();
    for (const QString& name : fileNames)
        if (!name.isEmpty() && !names_.contains(name) && names_.size() < Most)
            names_.append(name);
    show();
}

void RecentFiles::show()
{
    menu_.clear();
    menu_.setEnabled(!names_.isEmpty());
    for (int i = 0; i < names_.size(); ++i) {
        const QString name = names_[i];
        const QString shown = QFileInfo(name).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* action = menu_.addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setToolTip(name);
        connect(action, &QAction::triggered, this,
                AtHandlerEdge(this, [name](RecentFiles* list) { list->open(name); }));
    }
}

void RecentFiles::open(const QString& fileName)
{
    if (!FileExists(fileName)) {
        names_.removeAll(fileName);
        show();
        LoadFileText(fileName, MaxMazeFileBytes); // throws the error Open would show
        return;
    }
    open_(fileName);
}
