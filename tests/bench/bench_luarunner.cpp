// The cost of running a script in the script runner, as the Test buttons run
// it, against running it in this process: a trivial script, a new engine per
// run in both cases. The figure is the runner's start per run, the
// difference of the two (the goal: below 50 ms).
//
//   taskset -c 0 build/tests/bench/bench_luarunner [runs]

#include "core/scripting/myluaengine.h"
#include "core/scripting/myluarunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <limits>

namespace {

constexpr int DefaultRunCount = 100;
constexpr int Rounds = 3;
const char* const ScriptBench = "--VESKO\nlocal a = ...\nreturn a + 1";

// One run; false when the script did not return 2.
bool runOnceBench(bool runner)
{
    MyLuaEngine engine(nullptr);
    engine.addValuesToLua(QStringLiteral("a"), 1);
    QList<QVariant> values;
    if (runner) {
        QObject::connect(&engine, &MyLuaEngine::finished, [&values](const QList<QVariant>& result) { values = result; });
        engine.startScript(QString::fromLatin1(ScriptBench));
        engine.waitForScript();
    } else {
        values = engine.runScript(QString::fromLatin1(ScriptBench));
    }
    return values == QList<QVariant>{2.0};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // No runner is beside the benchmarks: they use their build's.
    MyLuaRunner::setBuildProgram(QStringLiteral(AMBERVAULT_LUA_RUNNER_BUILD_PATH));
    const int count = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : DefaultRunCount;

    qint64 bestInProcess = std::numeric_limits<qint64>::max();
    qint64 bestRunner = std::numeric_limits<qint64>::max();
    int failed = 0;
    for (int round = 0; round < Rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        for (int run = 0; run < count; ++run)
            failed += runOnceBench(false) ? 0 : 1;
        bestInProcess = std::min(bestInProcess, timer.nsecsElapsed());

        timer.restart();
        for (int run = 0; run < count; ++run)
            failed += runOnceBench(true) ? 0 : 1;
        bestRunner = std::min(bestRunner, timer.nsecsElapsed());
    }

    const double inProcessMs = double(bestInProcess) / 1e6 / count;
    const double runnerMs = double(bestRunner) / 1e6 / count;
    const double startMs = runnerMs - inProcessMs;
    std::printf("%d runs of a trivial script, best of %d rounds\n", count, Rounds);
    std::printf("in this process:    %10.3f ms per run\n", inProcessMs);
    std::printf("in the runner:      %10.3f ms per run\n", runnerMs);
    std::printf("runner start:       %10.3f ms per run (goal < 50 ms): %s\n", startMs,
                startMs < 50 ? "met" : "NOT met");
    if (failed > 0) {
        std::printf("%d runs did not return the script's value\n", failed);
        return 1;
    }
    return 0;
}
