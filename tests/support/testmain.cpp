#include "support/testmain.h"

#include "core/com/mymulticastgroup.h"
#include "core/foundation/mylogrepeats.h"
#include "core/scripting/myluarunner.h"
#include "gui/widgets/mymessageboxquestion.h"
#include "support/testresources.h"
#include "support/testuserquestion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QObject>
#include <QtTest>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace TestMain {

namespace {

// Windows run dialogs of their own (the main window its About boxes at
// start); a test that scripts none must not wait on them. Boxes still go to
// the program's own answer.
class NoDialogRun : public MyMessageBoxQuestion
{
public:
    int exec(QObject* dialog) override
    {
        Q_UNUSED(dialog)
        return 0;
    }
};

struct Entry {
    const char* className;
    AppKind kind;
    Factory factory;
    const char* sourceFile;
};

// Filled by static initialisers of the test files, so built on first use.
std::vector<Entry>& entries()
{
    static std::vector<Entry> list;
    return list;
}

int runOne(const Entry& entry, int argc, char** argv)
{
    // A session bus that does not exist: no test ever reaches the desktop's keyring.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/ambervault-test-bus");
    std::unique_ptr<QCoreApplication> app;
    if (entry.kind == AppKind::CoreApp)
        app.reset(new QCoreApplication(argc, argv));
    else if (entry.kind == AppKind::WidgetsApp)
        app.reset(new QApplication(argc, argv));
    if (app)
        app->setAttribute(Qt::AA_Use96Dpi, true);
    // The program's icons, as its main() registers them: a test does not
    // depend on which helper the linker happened to bring in with them.
    initAmbervaultResources();

    // The status group too stays on the machine: no membership leaves it.
    MyMulticastGroup::setLoopbackOnly(true);

    // The script runner of this build, as no runner is beside the tests.
    MyLuaRunner::setBuildProgram(QStringLiteral(AMBERVAULT_LUA_RUNNER_BUILD_PATH));

    NoDialogRun noDialogRun;
    if (entry.kind == AppKind::WidgetsApp) {
        TestUserQuestion::setBase(&noDialogRun);
        MyUserQuestion::install(&noDialogRun);
    }

    // QtTest's own limit per test function (5 minutes), scaled like the waits.
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && timeoutScale() > 1)
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(300000LL * timeoutScale()));

    // Each class meets its lines' whole burst, whatever class ran before.
    MyLogRepeats::forgetBudgetsForTest();

    std::unique_ptr<QObject> test(entry.factory());
    QTest::setMainSourcePath(entry.sourceFile);
    const int failures = QTest::qExec(test.get(), argc, argv);
    test.reset();
    TestUserQuestion::setBase(nullptr);
    if (MyUserQuestion::installed() == &noDialogRun)
        MyUserQuestion::install(nullptr);
    return failures;
}

void printClasses(FILE* out)
{
    for (const Entry& entry : entries())
        std::fprintf(out, "%s\n", entry.className);
}

} // namespace

bool registerClass(const char* className, AppKind kind, Factory factory, const char* sourceFile)
{
    entries().push_back({className, kind, factory, sourceFile});
    return true;
}

int run(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--classes") == 0) {
        printClasses(stdout);
        return 0;
    }

    // A first argument naming a class runs that class with the remaining arguments.
    if (argc > 1 && argv[1][0] != '-') {
        for (const Entry& entry : entries()) {
            if (std::strcmp(entry.className, argv[1]) != 0)
                continue;
            argv[1] = argv[0];
            return runOne(entry, argc - 1, argv + 1);
        }
        std::fprintf(stderr, "Unknown test class %s; this program holds:\n", argv[1]);
        printClasses(stderr);
        return 2;
    }

    int failures = 0;
    for (const Entry& entry : entries())
        failures += runOne(entry, argc, argv);
    return failures;
}

} // namespace TestMain

int main(int argc, char** argv)
{
    return TestMain::run(argc, argv);
}
