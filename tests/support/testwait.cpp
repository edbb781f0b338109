#include "support/testwait.h"

#include "support/fakemaster.h"
#include "support/testmain.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace {

// How often a condition is looked at when no event comes.
constexpr int WakeMs = 10;

} // namespace

int TestMain::waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    if (done())
        return 0;
    if (!QAbstractEventDispatcher::instance()) {
        // No event loop in this thread: sleep and look again.
        while (!done() && clock.elapsed() < timeoutMs)
            QTest::qSleep(WakeMs);
        return int(clock.elapsed());
    }
    QTimer wake;
    wake.start(WakeMs);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (done() || clock.elapsed() >= timeoutMs)
            break;
    }
    return int(clock.elapsed());
}

bool TestMain::markersPassed(std::initializer_list<FakeMaster*> masters, int timeoutMs)
{
    QList<QPair<FakeMaster*, int>> sent;
    for (FakeMaster* master : masters)
        sent.append({master, master->sendMarker()});
    const auto passed = [&sent]() {
        for (const auto& marker : qAsConst(sent)) {
            if (!marker.first->markerAcknowledged(marker.second))
                return false;
        }
        return true;
    };
    return waitFor(passed, scaledMs(timeoutMs));
}

void TestMain::timersOfAtMostFired(int ms)
{
    // Qt fires timers in the order they fall due, those due together in the
    // order they were started; a coarse timer falls due within 5% of its
    // interval.
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool fired = false;
    QObject::connect(&timer, &QTimer::timeout, [&fired]() { fired = true; });
    timer.start(ms + ms / 20 + 1);
    waitFor([&fired]() { return fired; }, scaledMs(ms + 5000));
}
