#pragma once

// One executable per test area: every tst_<subject>.cpp registers its QtTest class
// here, and the shared main runs the class named on the command line
// (tst_core_io TestQTorIo [QtTest options and functions]), or every class in turn.

#include "support/testwait.h"

#include <QtGlobal>

class QObject;

namespace TestMain {

enum class AppKind {
    NoApp,           // like QTEST_APPLESS_MAIN
    CoreApp,         // like QTEST_GUILESS_MAIN
    WidgetsApp,      // like QTEST_MAIN
};

using Factory = QObject* (*)();

// Adds a test class; returns true so it can initialise a static.
bool registerClass(const char* className, AppKind kind, Factory factory, const char* sourceFile);

int run(int argc, char** argv);

// How many times slower this build runs the tests (AMBERVAULT_TEST_TIMEOUT_SCALE:
// 1 normally, more under the sanitizers). Waits, elapsed-time bounds and QtTest's
// function time limit follow it, so a slow build fails no test on time alone.
int timeoutScale();
int scaledMs(int ms);

// How long a wait that one of the program's own deadlines ends may take:
// several times the deadline, and some seconds at least, so that only a
// missing deadline passes it, never a busy machine.
int pastDeadlineMs(int deadlineMs);

// CTest runs a long table in parts side by side (AMBERVAULT_TEST_SHARE
// "k/n": every n-th row from the k-th on; "none": no row). Whether row
// index is in this run's part; unset, every row is.
bool inShare(int row);
bool noShare();

// Work a test bounds instead of time: the processor time this thread has
// used, which a busy machine does not add to, and the peak of this
// process's memory in use.
qint64 threadCpuMs();
qint64 peakMemoryKb();

} // namespace TestMain

#define AMBERVAULT_TEST_REGISTER_(TestClass, kind)                                              \
    static const bool ambervaultTestRegistered_##TestClass = TestMain::registerClass(          \
        #TestClass, kind, []() -> QObject* { return new TestClass; }, __FILE__);

// Replace QTEST_APPLESS_MAIN, QTEST_GUILESS_MAIN and QTEST_MAIN in test files.
#define AMBERVAULT_TEST_APPLESS(TestClass) AMBERVAULT_TEST_REGISTER_(TestClass, TestMain::AppKind::NoApp)
#define AMBERVAULT_TEST_GUILESS(TestClass) AMBERVAULT_TEST_REGISTER_(TestClass, TestMain::AppKind::CoreApp)
#define AMBERVAULT_TEST_WIDGETS(TestClass) AMBERVAULT_TEST_REGISTER_(TestClass, TestMain::AppKind::WidgetsApp)
