#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <vector>

class FileDialogAction;
class QMenu;
class QWidget;

// File -> Open recent: the files opened or saved last, newest first, at most Most of them. Each
// item opens its file the way File -> Open does; a file gone since is said in Open's own words
// and leaves the list. The list owns the menu's items. It also keeps the folder the file dialogs
// open in: the last file's.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int Most = 8;

    // Adds its menu to the File menu; `open` opens a file as File -> Open does.
    RecentFiles(QMenu& fileMenu, std::function<void(const QString&)> open, QWidget* window);
    QMenu* Menu() const { return &menu_; }

    // The file, by its whole path, goes to the top of the list, and its folder is the dialogs'.
    void Add(const QString& fileName);
    // The list as remembered: duplicates and empty names passed over, at most Most kept.
    void Set(const QStringList& fileNames);
    const QStringList& Names() const { return names_; }

    // The file dialogs that open in the last folder.
    void KeepFolderOf(std::initializer_list<FileDialogAction*> dialogs);
    // The folder the file dialogs open in (the remembered one at start).
    void SetFolder(const QString& folder);
    const QString& Folder() const { return folder_; }

private:
    void show();
    void open(const QString& fileName);

    QMenu& menu_;
    std::function<void(const QString&)> open_;
    QStringList names_;
    QString folder_;
    std::vector<FileDialogAction*> dialogs_;
};
