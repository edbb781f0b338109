// Start-up of the program with a project of 2,000 modules, then of 4,000 (the
// most the project file holds), one master and input, push-button, relay and
// temperature modules in turn, given on the command line, from the process start to the log line "Main window shown"
// (the trees filled), against a bare QApplication and QMainWindow of the same
// size started the same way. The program's main runs unchanged in a child
// process, offscreen, in a home folder of its own, with its boxes answered by
// the test seam; its first start makes the images database and is reported
// apart, the measured starts find it present. The splash's minimum time is
// part of the program's start and is taken off apart. The program prints the
// best of a few starts of each and the program's own work: the time above the
// bare window less the splash minimum (the goal: under 300 ms at 2,000
// modules), and that work per module at 4,000 against 2,000 (the goal: at most
// 1.1, a start that grows with the project no faster than it).
//
//   tools/bench.sh bench_startup [starts [folder]]
//
// Given a folder, the home folder is made there and kept, with the project
// and the program's log, so that a profiler can start the program again in it.

#include "app/mainwindow/mystartsplash.h"
#include "benchwindow.h"
#include "core/foundation/qinisettings.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <limits>

// The program's own main, compiled into this benchmark under that name.
int ambervault_main(int argc, char* argv[]);

namespace BenchStartup {

constexpr int ModuleCount = 2000;
constexpr int LargeModuleCount = 4000;
constexpr double PerModuleGoal = 1.1;
constexpr int DefaultStarts = 5;
constexpr int ReadyTimeoutMs = 120000;
constexpr const char* ReadyLine = "Main window shown";

// The bare window reports its first show the way the program does.
class BareWindow : public QMainWindow
{
protected:
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        std::fprintf(stderr, "%s: %dx%d\n", ReadyLine, width(), height());
    }
};

int runBare(int argc, char** argv, int width, int height)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.resize(width, height);
    window.show();
    return app.exec();
}

// The program as started by a user, but for the boxes it asks at start, which
// the seam answers, and the program folder, which is the build's.
int runProgram(int argc, char** argv)
{
    static BenchWindow::NoDialogRun answers;
    MyUserQuestion::install(&answers);
    QIniSettings::setTestRoots(QString(), QStringLiteral(AMBERVAULT_BENCH_PROGRAM_DIR), QString());
    return ambervault_main(argc, argv);
}

struct Start
{
    double ms = -1;
    QString line;   // the ready line, from the marker on
};

// Starts this program again in the given mode and waits for its ready line.
Start timeStart(const QStringList& arguments, const QString& home)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);

    // Run through the selector when this benchmark is one of several in one program.
    QStringList all = arguments;
    if (QFileInfo(QCoreApplication::applicationFilePath()).fileName() != QLatin1String("bench_startup"))
        all.prepend(QStringLiteral("bench_startup"));

    Start start;
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), all);
    while (timer.elapsed() < ReadyTimeoutMs && child.waitForReadyRead(ReadyTimeoutMs)) {
        output += child.readAll();
        const int at = output.indexOf(ReadyLine);
        if (at >= 0 && output.indexOf('\n', at) > at) {
            start.ms = timer.nsecsElapsed() / 1e6;
            start.line = QString::fromUtf8(output.mid(at, output.indexOf('\n', at) - at));
            break;
        }
    }
    child.kill();
    child.waitForFinished();
    if (start.ms < 0) {
        output += child.readAll();
        std::fprintf(stderr, "no \"%s\" from %s; its last output:\n%s\n", ReadyLine, qPrintable(all.join(' ')),
                     output.right(2000).constData());
    }
    return start;
}

// The program's own work in ms at that size, or a negative value.
double measure(int starts, const QString& folder, int modules)
{
    QTemporaryDir home(folder.isEmpty() ? QString() : folder + QStringLiteral("/bench_startup-XXXXXX"));
    if (!home.isValid())
        return -1;
    home.setAutoRemove(folder.isEmpty());
    const QString project = home.filePath(QStringLiteral("bench_startup.obx"));
    {
        MyObxManager generated;
        if (!BenchWindow::makeModules(generated, modules, [](QBaseModule*, int) {})
            || !MyObxFileWriter(generated).saveObxToDisk(project, false, true, true)) {
            std::fprintf(stderr, "project not written\n");
            return -1;
        }
    }

    const Start first = timeStart({QStringLiteral("--program"), project}, home.path());
    if (first.ms < 0)
        return -1;
    // The same size as the program's window: "...: N modules, WxH".
    const QString size = first.line.section(QLatin1Char(','), -1).trimmed();
    const QString width = size.section(QLatin1Char('x'), 0, 0);
    const QString height = size.section(QLatin1Char('x'), 1, 1);
    if (!first.line.contains(QStringLiteral(": %1 modules,").arg(modules)) || width.toInt() <= 0
        || height.toInt() <= 0) {
        std::fprintf(stderr, "unexpected ready line: %s\n", qPrintable(first.line));
        return -1;
    }

    double program = std::numeric_limits<double>::max();
    double bare = std::numeric_limits<double>::max();
    for (int round = 0; round < starts; ++round) {
        const Start shown = timeStart({QStringLiteral("--program"), project}, home.path());
        const Start plain = timeStart({QStringLiteral("--bare"), width, height}, home.path());
        if (shown.ms < 0 || plain.ms < 0)
            return -1;
        program = std::min(program, shown.ms);
        bare = std::min(bare, plain.ms);
    }

    const int splash = MyStartSplash::getMinimumShowMs();
    const double own = program - bare - splash;
    std::printf("project: %d modules, %lld bytes; best of %d starts, offscreen\n", modules,
                QFileInfo(project).size(), starts);
    std::printf("first start (images database made): %8.1f ms\n", first.ms);
    std::printf("program to \"%s\":     %8.1f ms\n", ReadyLine, program);
    std::printf("bare QMainWindow %s:        %8.1f ms\n", qPrintable(size), bare);
    std::printf("splash minimum:                     %8d ms\n", splash);
    if (modules == ModuleCount)
        std::printf("program's own work:                 %8.1f ms (goal below 300): %s\n", own,
                    own < 300 ? "met" : "NOT met");
    else
        std::printf("program's own work:                 %8.1f ms\n", own);
    return own;
}

} // namespace BenchStartup

int main(int argc, char** argv)
{
    using namespace BenchStartup;
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == QLatin1String("--program"))
        return runProgram(argc, argv);
    if (mode == QLatin1String("--bare") && argc > 3)
        return runBare(argc, argv, QString::fromLocal8Bit(argv[2]).toInt(), QString::fromLocal8Bit(argv[3]).toInt());

    BenchWindow::defaultToOffscreen();
    QApplication app(argc, argv);
    const int starts = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : DefaultStarts;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    const double own = measure(starts, folder, ModuleCount);
    if (own < 0)
        return 1;
    const double large = measure(starts, folder, LargeModuleCount);
    if (large < 0)
        return 1;
    const double perModule = (large / LargeModuleCount) / (own / ModuleCount);
    std::printf("own work per module at %d against %d: %.2f (goal at most %.1f): %s\n", LargeModuleCount,
                ModuleCount, perModule, PerModuleGoal, perModule <= PerModuleGoal ? "met" : "NOT met");
    return 0;
}
