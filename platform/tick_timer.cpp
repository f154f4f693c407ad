#include "platform/tick_timer.h"

#include <algorithm>

namespace {

constexpr qint64 NsPerMs = 1000000;
// How far behind the timer may fall before it gives up catching up.
constexpr qint64 MaxLagIntervals = 5;

} // namespace

TickTimer::TickTimer(QObject* parent)
    : QObject(parent)
{
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    connect(&wake_, &QTimer::timeout, this, &TickTimer::fire);
    clock_.start();
}

void TickTimer::setInterval(int milliseconds)
{
    intervalMs_ = std::max(0, milliseconds);
    if (active_)
        start();
}

void TickTimer::start()
{
    active_ = true;
    dueNs_ = clock_.nsecsElapsed() + intervalMs_ * NsPerMs;
    scheduleNext();
}

void TickTimer::stop()
{
    active_ = false;
    wake_.stop();
}

void TickTimer::scheduleNext()
{
    // Whole milliseconds, rounded up: waking before the tick is due would only mean waiting again.
    const qint64 waitNs = std::max<qint64>(0, dueNs_ - clock_.nsecsElapsed());
    wake_.start(static_cast<int>((waitNs + NsPerMs - 1) / NsPerMs));
}

void TickTimer::fire()
{
    if (!active_)
        return;
    const qint64 now = clock_.nsecsElapsed();
    if (now < dueNs_) { // woke early
        scheduleNext();
        return;
    }
    dueNs_ += intervalMs_ * NsPerMs;
    if (now - dueNs_ > MaxLagIntervals * std::max<qint64>(1, intervalMs_) * NsPerMs)
        dueNs_ = now + intervalMs_ * NsPerMs;
    // The next tick is booked before this one is handled, so a handler that fails or stops the
    // timer leaves it in a consistent state.
    scheduleNext();
    emit timeout();
}
