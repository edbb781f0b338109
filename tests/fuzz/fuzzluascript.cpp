// The Lua target: any bytes run as the text of a Modbus script, with two
// register values as inputs and the limits scaled down, in the script runner
// as the program runs them. Whatever the script does, the run must come back
// within its time limit and the runner's margin (a generous margin for the
// sanitizers), say how it ended, and never end with the runner stopped by a
// fault (the sandboxed engine must not crash, whatever it is fed).
#include "fuzztargets.h"

#include "core/scripting/myluaengine.h"
#include "core/scripting/myluarunner.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace {

const char* const targetFuzzLuaScript = "luascript";

// A run's limits, scaled down so the fuzzer makes many runs.
constexpr quint64 InstructionLimitFuzzLuaScript = 200000;
constexpr int TimeLimitMsFuzzLuaScript = 200;
constexpr std::size_t MemoryLimitFuzzLuaScript = 8 * 1024 * 1024;
// Past the time limit: a run that has not returned by then is a finding.
constexpr qint64 MarginMsFuzzLuaScript = 2000;

// The runner's reply comes through the event loop.
void ensureApplicationFuzzLuaScript()
{
    static int argc = 1;
    static char name[] = "fuzz_luascript";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    MyLuaRunner::setBuildProgram(QStringLiteral(AMBERVAULT_LUA_RUNNER_BUILD_PATH));
}

void runFuzzLuaScript(const QByteArray& data)
{
    ensureApplicationFuzzLuaScript();
    QElapsedTimer clock;
    {
        MyLuaEngine engine(nullptr);
        engine.setInstructionLimit(InstructionLimitFuzzLuaScript);
        engine.setTimeLimitMs(TimeLimitMsFuzzLuaScript);
        engine.setMemoryLimit(MemoryLimitFuzzLuaScript);
        engine.addValuesToLua(QStringLiteral("reg1"), 1234u);
        engine.addValuesToLua(QStringLiteral("reg2"), 5678u);
        clock.start();
        engine.startScript(QString::fromUtf8(data));
        engine.waitForScript();
        if (clock.elapsed() > TimeLimitMsFuzzLuaScript + MyLuaEngine::RunnerMarginMs + MarginMsFuzzLuaScript)
            FuzzTargets::fail(targetFuzzLuaScript, "a run outlived its time limit");
        if (engine.getLastError() == MyLuaEngine::Unknown)
            FuzzTargets::fail(targetFuzzLuaScript, "a run ended without saying how");
        if (engine.getLastErrorStr().contains(QLatin1String("The script runner stopped unexpectedly")))
            FuzzTargets::fail(targetFuzzLuaScript, "the runner stopped on a fault");
        clock.restart();
    }
    // The engine ends its runner when it goes.
    if (clock.elapsed() > MarginMsFuzzLuaScript)
        FuzzTargets::fail(targetFuzzLuaScript, "closing the engine outlived the run's time limit");
}

QList<QByteArray> seedsFuzzLuaScript()
{
    const QByteArray header = "--VESKO\nlocal reg1,reg2 = ...\n";
    const QList<QByteArray> bodies = {
        "return reg1 + reg2",
        "return (reg1 << 16) | reg2",
        "local t = {}\nfor i = 1, 100 do t[i] = i * reg1 end\nreturn #t",
        "return string.format('%d', reg1), string.find('abc', 'b')",
        "local ok, e = pcall(error, 'x')\nreturn ok and 1 or 0",
        "return string.gsub(string.rep('ab', 50), 'b', 'c')",
        "while true do end",
        "local s = ''\nfor i = 1, 1e9 do s = s .. 'x' end",
        "return setmetatable({}, {__index = function(t, k) return k end}).x",
        // A bracket class as long as the pattern, read at every step.
        "local s, p = ('b'):rep(2000), '[' .. ('a'):rep(2e6) .. ']'\nreturn s:find(p), s:gsub(p, '')",
        "local s, p = ('b'):rep(2000), '[' .. ('a'):rep(2e6) .. ']'\nfor x in s:gmatch(p) do end\nreturn s:match(p)",
        // Weak-keyed chains linked against the order of the table's slots: each
        // full collection costs the square of their length.
        "w = setmetatable({}, {__mode = 'k'})\nlocal ks = load('return {' .. ('{},'):rep(28000) .. '}')()\n"
        "for i = 28000, 2, -1 do w[ks[i]] = ks[i - 1] end\nfirst, ks = ks[28000], nil\ncollectgarbage()\nreturn 1",
        "local mt = {}\nw = setmetatable({}, mt)\nlocal ks = load('return {' .. ('{},'):rep(28000) .. '}')()\n"
        "for i = 28000, 2, -1 do w[ks[i]] = ks[i - 1] end\nfirst, ks = ks[28000], nil\nmt.__mode = 'k'\nreturn 1",
        "local mt = {}\nw = setmetatable({}, mt)\nrawset(mt, '__mode', 'k')\nreturn 1",
        "return",
        "error('refused')",
        // C functions calling C functions, with no Lua instruction between.
        "return load(collectgarbage)",
        "local heap = {} for i = 1, 20000 do heap[i] = {} end\n"
        "return string.gsub(('collect'):rep(20000), 'collect', collectgarbage)",
        "local it = ('a'):rep(100):gmatch('.-.-.-b') it()\nreturn (('x'):rep(100000)):gsub('x', it)",
        "local f = ('%c'):rep(500000) while true do os.date(f) end",
        "local s = ('x'):rep(2e6)\n"
        "local function many(n, ...) if n == 0 then return ... end return many(n - 1, s, ...) end\n"
        "return many(300)",
    };
    QList<QByteArray> seeds;
    for (const QByteArray& body : bodies)
        seeds << header + body + "\n";
    seeds << "return 1";
    return seeds;
}

} // namespace

namespace FuzzLuaScript {

QList<FuzzTargets::Target> targets()
{
    return {{targetFuzzLuaScript, &runFuzzLuaScript, &seedsFuzzLuaScript}};
}

} // namespace FuzzLuaScript
