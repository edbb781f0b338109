#pragma once

// Waits that end on the event they wait for. QtTest's QTRY_* macros and
// QTest::qWaitFor look at their condition every 50 ms (or 10 ms), sleeping in
// between: an exchange of a few frames with a fake peer then costs tens of
// milliseconds of sleep, which thousands of such waits add up to minutes of
// the suite. Here the thread blocks until the next event instead, and looks
// again after each; a condition that only time makes true (a clock read in
// it) is still looked at every 10 ms.

#include <QtTest/qtestcase.h>

#include <functional>
#include <initializer_list>

class FakeMaster;

namespace TestMain {

// Runs events until done() holds or timeoutMs have passed; the milliseconds
// waited.
int waitUntil(const std::function<bool()>& done, int timeoutMs);

// As TestMain::waitFor: whether done() held before timeoutMs passed.
template<typename Predicate>
bool waitFor(Predicate done, int timeoutMs = 5000)
{
    waitUntil([&done]() -> bool { return bool(done()); }, timeoutMs);
    return bool(done());
}

// Sends a marker from each master (FakeMaster::sendMarker) and waits until
// the program has acknowledged every one: whatever they sent before has been
// read, and whatever the program wrote on reading it has arrived. Checks that
// nothing more comes wait for this, never for a pause.
bool markersPassed(std::initializer_list<FakeMaster*> masters, int timeoutMs = 5000);

// Waits until every timer of an interval of at most ms started before now
// (a single shot of it, or a timer's next timeout) has fired.
void timersOfAtMostFired(int ms);

} // namespace TestMain

// QtTest's retry loop, event-driven (QTRY_VERIFY, QTRY_COMPARE and their
// _WITH_TIMEOUT forms use it; their messages stay QtTest's own).
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                    \
    (void)(step);                                                                                  \
    const int qt_test_i = TestMain::waitUntil([&]() -> bool { return bool(expr); }, (timeoutValue));    \
    (void)qt_test_i;
