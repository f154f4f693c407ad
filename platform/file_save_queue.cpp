#include "platform/file_save_queue.h"

#include "platform/text_file.h"

#include <QMetaObject>

#include <memory>
#include <utility>

FileSaveQueue::FileSaveQueue(QObject* parent)
    : QObject(parent)
{
    // One writer: two saves to the same file must land in the order they were made.
    writer_.setMaxThreadCount(1);
}

FileSaveQueue::~FileSaveQueue()
{
    writer_.waitForDone();
}

void FileSaveQueue::Save(LargeBuffer text, const QString& fileName)
{
    if (text.Size() < SmallTextBytes && !Pending()) {
        reportEnded(); // an earlier write's failure first, so that the messages come in order
        SaveTextToFile(text.View(), fileName);
        return;
    }
    // The buffer goes with the work, so that even releasing a big text's memory happens on the
    // writer thread.
    auto shared = std::make_shared<const LargeBuffer>(std::move(text));
    RunOnWriter([shared, fileName] { SaveTextToFile(shared->View(), fileName); });
}

void FileSaveQueue::RunOnWriter(std::function<void()> work)
{
    {
        const std::lock_guard lock(mutex_);
        ++pending_;
    }
    writer_.start([this, work = std::move(work)]() mutable {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        work = nullptr;
        {
            const std::lock_guard lock(mutex_);
            --pending_;
            if (failure)
                failures_.push_back(failure);
        }
        QMetaObject::invokeMethod(this, &FileSaveQueue::reportEnded, Qt::QueuedConnection);
    });
}

bool FileSaveQueue::Pending() const
{
    const std::lock_guard lock(mutex_);
    return pending_ != 0;
}

void FileSaveQueue::WaitForAll()
{
    writer_.waitForDone();
    reportEnded();
}

void FileSaveQueue::reportEnded()
{
    std::vector<std::exception_ptr> ended;
    {
        const std::lock_guard lock(mutex_);
        ended.swap(failures_);
    }
    for (const std::exception_ptr& failure : ended)
        emit failed(failure);
}
