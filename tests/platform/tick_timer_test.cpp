#include "platform/tick_timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {

void runEventsFor(int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

TEST(TickTimer, StopsForGoodWhenItsHandlerStopsIt)
{
    TickTimer timer;
    timer.setInterval(1);
    int ticks = 0;
    QObject::connect(&timer, &TickTimer::timeout, [&] {
        ++ticks;
        timer.stop();
    });
    timer.start();
    runEventsFor(50);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.isActive());
}

TEST(TickTimer, ANewIntervalKeepsTheTimerRunningOrStopped)
{
    TickTimer timer;
    timer.setInterval(100);
    timer.setInterval(5);
    EXPECT_FALSE(timer.isActive());
    EXPECT_EQ(timer.interval(), 5);
    timer.start();
    timer.setInterval(1);
    EXPECT_TRUE(timer.isActive());
    int ticks = 0;
    QObject::connect(&timer, &TickTimer::timeout, [&] { ++ticks; });
    runEventsFor(50);
    EXPECT_GT(ticks, 0);
}

// After the thread was busy for a long time, the timer does not fire the missed ticks in a burst.
TEST(TickTimer, ALongStallIsNotMadeUpInABurst)
{
    TickTimer timer;
    timer.setInterval(1);
    int ticks = 0;
    bool stalled = false;
    QObject::connect(&timer, &TickTimer::timeout, [&] {
        ++ticks;
        if (!stalled) {
            stalled = true;
            QThread::msleep(200);
            ticks = 0;
        }
    });
    timer.start();
    QDeadlineTimer firstTick(2000);
    while (!stalled && !firstTick.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_TRUE(stalled);
    // In the 20 ms after the stall about twenty ticks are due, not the two hundred it missed.
    runEventsFor(20);
    EXPECT_LE(ticks, 60);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
