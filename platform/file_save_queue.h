#pragma once

#include "maze/large_block.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

// Writes whole texts to files, each as SaveTextToFile does (a temporary file, replaced only when
// complete), without holding up the window for a big one.
//
// The rule: a text under SmallTextBytes is written at once, on the caller's thread, when no
// earlier write is still waiting or running; a failure then throws from Save, as any handler's
// failure does. Writing it takes a few milliseconds. Every other text goes to one writer thread
// and Save returns at once; its failure is handed to the failed signal on the caller's thread
// when its write ends. With one writer, and small texts queued behind any write still pending,
// saves always reach their files in the order they were made.
class FileSaveQueue : public QObject {
    Q_OBJECT

public:
    // 1 MiB: a maze of about 700 x 700 cells.
    static constexpr std::size_t DefaultSmallTextBytes = std::size_t{1} << 20;

    explicit FileSaveQueue(QObject* parent = nullptr);
    // Waits for the writes still pending; their failures are no longer reported.
    ~FileSaveQueue() override;
    FileSaveQueue(const FileSaveQueue&) = delete;
    FileSaveQueue& operator=(const FileSaveQueue&) = delete;

    // Writes the text to the file, at once or on the writer thread, as the rule above says. The
    // queue takes the buffer, which must stay unchanged until written.
    void Save(LargeBuffer text, const QString& fileName);

    // Runs the work on the writer thread after everything given before it, counted as a write
    // while it waits or runs; what it throws is reported as a write's failure is. (Tests hold the
    // writer with it.)
    void RunOnWriter(std::function<void()> work);

    // True while a write is waiting or running on the writer thread.
    bool Pending() const;

    // Waits until every write given so far has ended, then reports the failures among them.
    void WaitForAll();

    // Texts from this size on go to the writer thread (tests lower it).
    std::size_t SmallTextBytes = DefaultSmallTextBytes;

signals:
    // A write on the writer thread failed; rethrowing the failure gives its message.
    void failed(const std::exception_ptr& failure);

private:
    // Hands the failures of the writes that have ended to the failed signal.
    void reportEnded();

    mutable std::mutex mutex_;
    int pending_ = 0;                          // writes given to the writer, not yet ended
    std::vector<std::exception_ptr> failures_; // of ended writes, not yet reported
    QThreadPool writer_;
};
