#include "support/testwait.h"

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
