#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// A repeating timer that keeps its pace: each tick is due one interval after the previous tick
// was due, not one interval after it was handled, so a 1 ms interval gives close to a thousand
// ticks a second instead of losing the event loop's wake-up delay on every tick. After a long
// stall (a modal box, a busy machine) it starts afresh instead of firing a burst to catch up.
class TickTimer : public QObject {
    Q_OBJECT

public:
    explicit TickTimer(QObject* parent = nullptr);

    // Milliseconds between ticks. Changing it on a running timer takes effect at once.
    void setInterval(int milliseconds);
    int interval() const { return intervalMs_; }

    void start();
    void stop();
    bool isActive() const { return active_; }

signals:
    void timeout();

private:
    void fire();
    void scheduleNext();

    QTimer wake_;
    QElapsedTimer clock_;
    qint64 dueNs_ = 0;
    int intervalMs_ = 0;
    bool active_ = false;
};
