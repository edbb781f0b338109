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

} // namespace TestMain

// QtTest's retry loop, event-driven (QTRY_VERIFY, QTRY_COMPARE and their
// _WITH_TIMEOUT forms use it; their messages stay QtTest's own).
#undef QTRY_LOOP_IMPL
#define QTRY_LOOP_IMPL(expr, timeoutValue, step)                                                    \
    (void)(step);                                                                                  \
    const int qt_test_i = TestMain::waitUntil([&]() -> bool { return bool(expr); }, (timeoutValue));    \
    (void)qt_test_i;
