#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <cstddef>

// The script runner: a small program installed beside Ambervault that runs one
// Lua script in the sandboxed engine, in a process of its own with hard limits
// (address space, processor time), so that a script the program does not
// control can neither freeze nor crash the window that tests it. The parent
// writes one request on the runner's standard input and reads one reply from
// its standard output; MyLuaEngine::startScript is the parent's side. The
// runner keeps its standard output for the reply alone: the script's own
// output (print) goes to a bounded capture that travels inside the reply.
namespace MyLuaRunner {

// File name of the runner beside the program.
extern const char* const ProgramName;

struct Request
{
    QString script;
    QList<QPair<QString, QVariant>> arguments;
    quint64 instructionLimit = 0;
    int timeLimitMs = 0;
    quint64 memoryLimit = 0;
    int maxResultCount = 0;
    int maxResultBytes = 0;
};

struct Message
{
    int type = 0; // QtMsgType
    QString text;
};

struct Reply
{
    quint8 error = 0; // MyLuaEngine::ScriptError
    QString errorText;
    // What the run logged, in order, for the parent to log again.
    QList<Message> messages;
    QList<QVariant> values;
    // What the script wrote on its standard output (print), for the parent
    // to write on its own.
    QByteArray output;
};

// Lines of the runner's log sent back, and the length of each.
constexpr int MaxMessages = 32;
constexpr int MaxMessageLength = 16 * 1024;
// What a script writes on its standard output, kept; the rest is dropped.
constexpr int MaxOutputBytes = 64 * 1024;

QByteArray writeRequest(const Request& request);
bool readRequest(const QByteArray& bytes, Request& request);
QByteArray writeReply(const Reply& reply);
// Refuses a reply with more values than maxResultCount, values other than
// numbers and texts, or more output than MaxOutputBytes.
bool readReply(const QByteArray& bytes, int maxResultCount, Reply& reply);

// The largest reply a run with these bounds can send.
qint64 maxReplyBytes(int maxResultCount, int maxResultBytes);

// The runner's path: beside the running program. A program that runs from a
// folder of its own (the test suite's, the benchmarks') names its build's
// runner here, used when none is beside it; the program itself never does.
QString program();
void setBuildProgram(const QString& path);

// The runner's whole life: reads the request, limits itself, runs, replies.
int childMain();

} // namespace MyLuaRunner
