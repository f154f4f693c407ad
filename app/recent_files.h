#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

// File -> Open recent: the files opened or saved last, newest first, at most Most of them. Each
// item opens its file the way File -> Open does; a file gone since is said in Open's own words
// and leaves the list. The list owns the menu's items.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int Most = 8;

    // `open` opens a file as File -> Open does.
    RecentFiles(QMenu& menu, std::function<void(const QString&)> open, QObject* parent = nullptr);

    // The file, by its whole path, goes to the top of the list.
    void Add(const QString& fileName);
    // The list as remembered: duplicates and empty names passed over, at most Most kept.
    void Set(const QStringList& fileNames);
    const QStringList& Names() const { return names_; }

private:
    void show();
    void open(const QString& fileName);

    QMenu& menu_;
    std::function<void(const QString&)> open_;
    QStringList names_;
};
