#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QVariant>

#include <cstddef>

class QProcess;
class QTimer;
struct lua_State;
struct lua_Debug;

// Runs one Modbus Lua script on the desktop so the script tools can test it:
// checks the header line, loads the text, passes the inputs as the chunk's
// variable arguments and checks what the script returns. Scripts come from
// project and imported device files, so the interpreter is sandboxed (no file,
// process or module access, text chunks only) and every run is bounded by an
// instruction budget, a wall-clock deadline and a memory cap. The budget and
// the deadline are checked between Lua instructions and, inside the string
// library's pattern functions, between matcher steps (a step being charged for
// every character of a class it reads). Scripts cannot install finalizers
// (they run with hooks off) nor make weak tables (a weak-keyed chain makes a
// full collection, which no hook interrupts, cost the square of its length),
// and the collections the engine starts run under a protected call.
//
// Those checks cannot see time spent inside C functions that call back or
// build large output (load with a reader, gsub, rep, date), and a failed
// allocation outside the interpreter would end the program. So the program
// runs scripts with startScript: the script runner (MyLuaRunner), a process
// of its own with an address-space and a processor-time limit, runs them in
// this same engine, and the parent kills it at the script's time limit plus
// a margin. runScript runs in the calling process; only the runner and the
// engine's own tests call it.
class MyLuaEngine : public QObject
{
    Q_OBJECT

public:
    enum ScriptError : quint8 {
        Unknown = 0,
        NoError = 1,
        InvalidScript = 2,
        RunFails = 3,
        BadReturnValues = 4
    };
    Q_ENUM(ScriptError)

    // Limits of one run; scripts of real devices stay far below them.
    static constexpr quint64 DefaultInstructionLimit = 50000000;
    static constexpr int DefaultTimeLimitMs = 3000;
    static constexpr std::size_t DefaultMemoryLimit = 64 * 1024 * 1024;
    // What a run may return: beyond either it fails, naming the limit.
    static constexpr int DefaultMaxResultCount = 256;
    static constexpr int DefaultMaxResultBytes = 1024 * 1024;
    // The runner's time past the script's limit (its start, the interpreter's
    // own stop) before the parent kills it.
    static constexpr int RunnerMarginMs = 500;

    explicit MyLuaEngine(QObject* parent);
    explicit MyLuaEngine(const QString& script);
    ~MyLuaEngine() override;

    void addValuesToLua(const QString& name);
    void addValuesToLua(const QString& name, const uint& value);
    void addValuesToLua(const QString& name, const int& value);
    void addValuesToLua(const QString& name, const float& value);
    void addValuesToLua(const QString& name, const double& value);
    void addValuesToLua(const QString& name, const QString& value);
    QList<QPair<QString, QVariant>> getArgumentsList() const { return m_arguments; }

    QString createScriptBase();
    QList<QVariant> runScript(const QString& script);

    // Runs the script in the script runner with the arguments and limits of
    // this engine and returns at once. The run reports as runScript does (the
    // last error, one error signal, the log), then emits finished with the
    // values (none after a failure); what the script printed goes to this
    // program's standard output, as from runScript. A runner that is not
    // beside the program (MyLuaRunner::program) is a failed run of its own.
    // Starting again or cancelling ends the runner of an earlier run, which
    // then reports nothing. Delete an engine from its own signals with
    // deleteLater.
    void startScript(const QString& script);
    bool isRunning() const { return m_process != nullptr; }
    void cancelScript();
    // Ends the engine's run with no further signal to receiver and frees it
    // later (also from its own signals); engine becomes null.
    static void discard(MyLuaEngine*& engine, QObject* receiver);
    // Waits for the started run to end (at most its deadline), running the
    // event loop; for callers without a window.
    void waitForScript();

    const ScriptError& getLastError() const { return m_lastError; }
    const QString& getLastErrorStr() const { return m_lastErrorStr; }
    lua_State* getLuaStack() const { return m_state; }

    static QString stringize(const ScriptError& code);

    void setInstructionLimit(quint64 instructions) { m_instructionLimit = instructions; }
    quint64 instructionLimit() const { return m_instructionLimit; }
    void setTimeLimitMs(int milliseconds) { m_timeLimitMs = milliseconds; }
    int timeLimitMs() const { return m_timeLimitMs; }
    void setMemoryLimit(std::size_t bytes) { m_memoryLimit = bytes; }
    std::size_t memoryLimit() const { return m_memoryLimit; }
    void setMaxResultCount(int count) { m_maxResultCount = count; }
    int maxResultCount() const { return m_maxResultCount; }
    void setMaxResultBytes(int bytes) { m_maxResultBytes = bytes; }
    int maxResultBytes() const { return m_maxResultBytes; }

    // Register values to script values and back.
    static uint regs4321ToValue(const ushort& first, const ushort& second);
    static uint regs2143ToValue(const ushort& first, const ushort& second);
    static float regsFloatIeeeToValue(const ushort& first, const ushort& second);
    static uint regs4321ToValue(bool* ok, const QList<ushort>& regs);
    static uint regs2143ToValue(bool* ok, const QList<ushort>& regs);
    static float regsFloatIeeeToValue(bool* ok, const QList<ushort>& regs);
    static QByteArray regsRawToValue(bool* ok, const QList<ushort>& regs);
    static QList<ushort> valueToRegs4321(const uint& value);
    static QList<ushort> valueToRegs2143(const uint& value);
    static QList<ushort> valueToRegsFloatIeee(const float& value);

signals:
    void error(MyLuaEngine::ScriptError code, QString desc);
    void finished(QList<QVariant> values);

private:
    static void* allocate(void* engine, void* block, std::size_t oldSize, std::size_t newSize);
    static void countHook(lua_State* state, lua_Debug* debug);
    static int panic(lua_State* state);
    static MyLuaEngine* engineOf(lua_State* state);
    static bool chargePatternSteps(lua_State* state, quint64 steps);
    bool checkLimits(lua_State* state, qint64 elapsedMs);
    QString collectGarbage();
    void openSandboxedLibraries();
    QList<QVariant> fail(ScriptError code, const QString& text, const QString& logLine);
    QList<QVariant> runLoaded(const QString& script, int top);
    void readRunnerOutput();
    void runnerEnded(int exitCode, bool crashed);
    void runnerFailed(const QString& text);
    QProcess* takeRunner();
    void dropRunner(QProcess* process);

    lua_State* m_state = nullptr;
    QList<QPair<QString, QVariant>> m_arguments;
    QString m_script;
    ScriptError m_lastError = Unknown;
    QString m_lastErrorStr;

    quint64 m_instructionLimit = DefaultInstructionLimit;
    int m_timeLimitMs = DefaultTimeLimitMs;
    std::size_t m_memoryLimit = DefaultMemoryLimit;
    int m_maxResultCount = DefaultMaxResultCount;
    int m_maxResultBytes = DefaultMaxResultBytes;
    // Run bookkeeping of the hook and the allocator.
    quint64 m_instructions = 0;
    QElapsedTimer m_runClock;
    qint64 m_patternStartMs = 0;
    std::size_t m_memoryInUse = 0;
    bool m_memoryCapped = false;
    bool m_memoryRefused = false;
    QString m_limitText;
    // The running script runner, its deadline and what it sent so far.
    QProcess* m_process = nullptr;
    QTimer* m_deadline = nullptr;
    QByteArray m_reply;
};

// A handle on an engine that knows whether it has one.
class MyLuaValue
{
public:
    explicit MyLuaValue(MyLuaEngine* engine) : m_valid(engine != nullptr), m_engine(engine) {}

    bool isValid() const { return m_valid; }
    MyLuaEngine* engine() const { return m_engine; }

private:
    bool m_valid;
    MyLuaEngine* m_engine; // not owned
};
