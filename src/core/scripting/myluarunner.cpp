/*
 * Runs one Lua script in a process of its own and defines the binary messages that carry the
 * request in and the reply out. In the child, control runs through childMain: it moves the reply
 * channel off descriptor 1, reads the request to end of input, limits the process by it, runs
 * MyLuaEngine and writes the reply. Each reader mirrors the field order of its writer, so a change
 * to one needs the same change to the other. A reader fills the caller's object only once the
 * whole message has passed its checks. The log handler reaches the reply through the shared
 * pointer collected.
 */
#include "core/scripting/myluarunner.h"

#include "core/scripting/myluaengine.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>

#include <cerrno>
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace MyLuaRunner {

const char* const ProgramName = "ambervault_luarunner";

} // namespace MyLuaRunner

namespace MyLuaRunnerDetail {

const quint32 RequestMagic = 0x41564c51; // "AVLQ"
const quint32 ReplyMagic = 0x41564c52;   // "AVLR"
// Compared for equality, not as a minimum: a parent and a runner that disagree on the layout
// refuse each other's messages instead of misreading the fields.
const quint8 Version = 2;

// A request holds the caller's script and register values: far below this.
constexpr qint64 MaxRequestBytes = 256 * 1024 * 1024;
// Room for the runner itself (libraries, stacks, the request) besides the
// interpreter's own cap.
constexpr quint64 AddressSpaceMargin = 192ULL * 1024 * 1024;

// An invalid variant passes too: it stands for an argument without a value, which addArgument
// hands over by name alone.
bool isValueType(const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::QString:
        return true;
    default:
        return !value.isValid();
    }
}

// Must run before the first field on both sides. The stream version fixes how strings and variants
// are encoded, so two processes agree on the bytes.
void prepare(QDataStream& stream)
{
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
}

// Input shorter than the five bytes of the head sets the stream's status, so empty input is
// refused here as well.
bool readHead(QDataStream& stream, quint32 magic)
{
    quint32 readMagic = 0;
    quint8 version = 0;
    stream >> readMagic >> version;
    return stream.status() == QDataStream::Ok && readMagic == magic && version == Version;
}

// The static lives inside the function, so it is constructed on first use and does not depend on
// the order in which globals are initialised.
QString& buildProgram()
{
    static QString path;
    return path;
}

// The run's own log, sent back with the reply.
QList<MyLuaRunner::Message>* collected = nullptr;

void collectMessage(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Past the limit the first messages are kept and later ones dropped. The null check makes the
    // handler silent outside the run.
    if (!collected || collected->size() >= MyLuaRunner::MaxMessages)
        return;
    // Both cuts keep the log within what maxReplyBytes counts for it.
    collected->append({int(type), text.left(MyLuaRunner::MaxMessageLength)});
}

// Reads until end of input, so the run starts only after the writing end of the pipe is closed. A
// read error or an oversized request gives empty bytes, which readRequest then refuses at the
// head.
QByteArray readInput()
{
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (got == 0)
            return bytes;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return QByteArray();
        }
        // Tested before appending, so the buffer never grows past the limit and its size stays
        // within an int.
        if (bytes.size() + got > MaxRequestBytes)
            return QByteArray();
        bytes.append(chunk, int(got));
    }
}

bool writeAll(int descriptor, const QByteArray& bytes)
{
    const char* data = bytes.constData();
    qint64 left = bytes.size();
    // A write to a pipe may take only part of the data, so the loop moves on by what was accepted.
    // An interrupted call is repeated from the same place.
    while (left > 0) {
        const ssize_t put = ::write(descriptor, data, size_t(left));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += put;
        left -= put;
    }
    return true;
}

// Standard output, where print and any other writer of descriptor 1 go,
// becomes a pipe of its own that never blocks: what does not fit is dropped.
// The reply goes on the returned duplicate of the parent's pipe, which
// nothing the script reaches writes to. -1 when the descriptors cannot be set.
int separateReplyFromOutput(int& capture)
{
    // The duplicate has to be taken before dup2 below replaces descriptor 1, or the parent's pipe
    // would be lost. Starting at 3 keeps it off the standard descriptors even when one of them is
    // closed.
    const int reply = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    int ends[2];
    // Non-blocking matters at both ends: a full pipe cannot stall the script, and readCapture gets
    // an error instead of waiting on an empty pipe. It could not wait for end of file, because
    // this process still holds the writing end as descriptor 1.
    if (reply < 0 || pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    fcntl(ends[1], F_SETPIPE_SZ, MyLuaRunner::MaxOutputBytes);
    if (dup2(ends[1], STDOUT_FILENO) < 0)
        return -1;
    close(ends[1]);
    capture = ends[0];
    return reply;
}

QByteArray readCapture(int capture)
{
    // Text printed through stdio may still sit in its buffer; it has to reach the pipe before the
    // pipe is drained.
    std::fflush(stdout);
    QByteArray bytes(MyLuaRunner::MaxOutputBytes, Qt::Uninitialized);
    int size = 0;
    while (size < bytes.size()) {
        const ssize_t got = ::read(capture, bytes.data() + size, size_t(bytes.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        // An empty pipe ends the loop here with -1, the usual way out when the script printed less
        // than the limit.
        if (got <= 0)
            break;
        size += int(got);
    }
    bytes.truncate(size);
    return bytes;
}

quint64 addressSpaceInUse()
{
    // The first number in statm is the total mapped size in pages. If it cannot be read the result
    // is 0, and the limit built on it is tighter by that amount.
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return quint64(pages) * quint64(sysconf(_SC_PAGESIZE));
}

void setLimit(int resource, rlim_t soft, rlim_t hard)
{
    const rlimit limit{soft, hard};
    setrlimit(resource, &limit);
}

// Hard limits the script cannot lift: the interpreter's own checks stop
// ordinary overruns with a precise message; these stop what runs inside C.
void limitSelf(const MyLuaRunner::Request& request, qint64 requestBytes)
{
    // Rounds up to whole seconds and adds one, so the engine's own time limit comes first: 1500 ms
    // gives (1500 + 999) / 1000 = 2, plus 1 = 3 seconds. The soft limit sends SIGXCPU at 3
    // seconds, the hard one kills at 4.
    const rlim_t seconds = rlim_t((qint64(request.timeLimitMs) + 999) / 1000) + 1;
    setLimit(RLIMIT_CPU, seconds, seconds + 1);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer reserves terabytes of shadow memory up front.
    const bool limitSpace = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
    const bool limitSpace = false;
#else
    const bool limitSpace = true;
#endif
#else
    const bool limitSpace = true;
#endif
    // RLIMIT_AS counts everything mapped, not just growth, so the sum starts from what is in use
    // now, with the request already read.
    const quint64 space = addressSpaceInUse() + request.memoryLimit + 4 * quint64(requestBytes)
                          + 4 * quint64(request.maxResultBytes) + AddressSpaceMargin;
    // A cap past a terabyte means no cap (and would overflow the sum).
    if (limitSpace && request.memoryLimit < (1ULL << 40))
        setLimit(RLIMIT_AS, rlim_t(space), rlim_t(space));
    setLimit(RLIMIT_CORE, 0, 0);
    // Regular files cannot grow from here on. Pipes are not subject to this limit, so the reply
    // and the captured output still pass.
    setLimit(RLIMIT_FSIZE, 0, 0);
}

// The stored type picks the overload, so an integer reaches the engine as an integer and not as a
// floating-point number.
void addArgument(MyLuaEngine& engine, const QString& name, const QVariant& value)
{
    switch (int(value.type())) {
    case QMetaType::Int:
        engine.addValuesToLua(name, value.toInt());
        break;
    case QMetaType::UInt:
        engine.addValuesToLua(name, value.toUInt());
        break;
    case QMetaType::Float:
        engine.addValuesToLua(name, value.toFloat());
        break;
    case QMetaType::Double:
        engine.addValuesToLua(name, value.toDouble());
        break;
    case QMetaType::QString:
        engine.addValuesToLua(name, value.toString());
        break;
    default:
        engine.addValuesToLua(name);
        break;
    }
}

} // namespace MyLuaRunnerDetail

namespace MyLuaRunner {

QByteArray writeRequest(const Request& request)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    MyLuaRunnerDetail::prepare(stream);
    stream << MyLuaRunnerDetail::RequestMagic << MyLuaRunnerDetail::Version << request.script
           << qint32(request.arguments.size());
    for (const auto& argument : request.arguments)
        stream << argument.first << argument.second;
    stream << request.instructionLimit << qint32(request.timeLimitMs) << request.memoryLimit
           << qint32(request.maxResultCount) << qint32(request.maxResultBytes);
    return bytes;
}

bool readRequest(const QByteArray& bytes, Request& request)
{
    QDataStream stream(bytes);
    MyLuaRunnerDetail::prepare(stream);
    if (!MyLuaRunnerDetail::readHead(stream, MyLuaRunnerDetail::RequestMagic))
        return false;
    // Filled in place of the caller's request, which stays untouched on every failing return.
    Request read;
    // The count is checked against the input size before the loop: 80 bytes can announce at most
    // 10 arguments, so a corrupt count is refused early.
    qint32 count = 0;
    stream >> read.script >> count;
    // Each argument takes at least a name length and a variant type.
    if (stream.status() != QDataStream::Ok || count < 0 || count > bytes.size() / 8)
        return false;
    for (qint32 index = 0; index < count; ++index) {
        QString name;
        QVariant value;
        stream >> name >> value;
        if (stream.status() != QDataStream::Ok || !MyLuaRunnerDetail::isValueType(value))
            return false;
        read.arguments.append(qMakePair(name, value));
    }
    qint32 timeLimitMs = 0;
    qint32 maxResultCount = 0;
    qint32 maxResultBytes = 0;
    stream >> read.instructionLimit >> timeLimitMs >> read.memoryLimit >> maxResultCount >> maxResultBytes;
    // Bytes left over after the last field also refuse the request, since they mean the two sides
    // disagree on the layout.
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || timeLimitMs < 0 || maxResultCount < 0
        || maxResultBytes < 0)
        return false;
    read.timeLimitMs = timeLimitMs;
    read.maxResultCount = maxResultCount;
    read.maxResultBytes = maxResultBytes;
    request = read;
    return true;
}

QByteArray writeReply(const Reply& reply)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    MyLuaRunnerDetail::prepare(stream);
    stream << MyLuaRunnerDetail::ReplyMagic << MyLuaRunnerDetail::Version << reply.error << reply.errorText
           << qint32(reply.messages.size());
    for (const Message& message : reply.messages)
        stream << qint32(message.type) << message.text;
    stream << qint32(reply.values.size());
    for (const QVariant& value : reply.values)
        stream << value;
    stream << reply.output;
    return bytes;
}

bool readReply(const QByteArray& bytes, int maxResultCount, Reply& reply)
{
    QDataStream stream(bytes);
    MyLuaRunnerDetail::prepare(stream);
    if (!MyLuaRunnerDetail::readHead(stream, MyLuaRunnerDetail::ReplyMagic))
        return false;
    Reply read;
    qint32 count = 0;
    stream >> read.error >> read.errorText >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > MaxMessages)
        return false;
    for (qint32 index = 0; index < count; ++index) {
        qint32 type = 0;
        Message message;
        stream >> type >> message.text;
        // The range check keeps the number a valid QtMsgType for whoever logs the message again.
        if (stream.status() != QDataStream::Ok || type < QtDebugMsg || type > QtInfoMsg)
            return false;
        message.type = type;
        read.messages.append(message);
    }
    // The same variable now holds the number of values, bounded by what the caller asked for and
    // not by what the child claims.
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0 || count > maxResultCount)
        return false;
    for (qint32 index = 0; index < count; ++index) {
        QVariant value;
        stream >> value;
        if (stream.status() != QDataStream::Ok
            || (value.type() != QVariant::Double && value.type() != QVariant::String))
            return false;
        read.values.append(value);
    }
    stream >> read.output;
    if (stream.status() != QDataStream::Ok || read.output.size() > MaxOutputBytes || !stream.atEnd())
        return false;
    reply = read;
    return true;
}

// Example for one value and 1000 result bytes: a text takes 2 * 16384 + 8 = 32776 bytes and the 32
// messages 1048960, so the total is 1149356. The 16 bytes per value also cover a double, which
// takes 4 + 1 + 8 = 13.
qint64 maxReplyBytes(int maxResultCount, int maxResultBytes)
{
    // Texts travel as UTF-16 (two bytes per byte of UTF-8 at most); each value
    // adds its type, null flag and length.
    const qint64 text = 2 * qint64(MaxMessageLength) + 8;
    return 64 + text + MaxMessages * (text + 4) + 2 * qint64(maxResultBytes) + 16 * qint64(maxResultCount)
           + MaxOutputBytes + 4;
}

QString program()
{
    QString folder;
    // applicationDirPath needs an application object; without one the folder comes from the link
    // to the running executable.
    if (QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    else
        folder = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).path();
    const QString beside = folder + QLatin1Char('/') + QLatin1String(ProgramName);
    // The build's runner is used only when no executable lies beside the program. With neither,
    // the path beside is still returned, so a caller must expect the start to fail.
    if (!QFileInfo(beside).isExecutable() && !MyLuaRunnerDetail::buildProgram().isEmpty())
        return MyLuaRunnerDetail::buildProgram();
    return beside;
}

void setBuildProgram(const QString& path)
{
    MyLuaRunnerDetail::buildProgram() = path;
}

// Exit codes tell the stages apart: 1 the parent is gone, 4 the descriptors, 2 the request, 3 the
// reply could not be written, 0 done. Only 0 comes with a complete reply.
int childMain()
{
    // The runner never outlives the program that waits for it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // A parent that died before prctl took effect sends no signal any more; being adopted by
    // process 1 reveals that case.
    if (getppid() == 1)
        return 1;
    int capture = -1;
    const int replyDescriptor = MyLuaRunnerDetail::separateReplyFromOutput(capture);
    if (replyDescriptor < 0) {
        std::fputs("ambervault_luarunner: cannot set its descriptors\n", stderr);
        return 4;
    }

    const QByteArray input = MyLuaRunnerDetail::readInput();
    Request request;
    if (!readRequest(input, request)) {
        std::fputs("ambervault_luarunner: unreadable request\n", stderr);
        return 2;
    }
    // Has to come after the request is read, which supplies the limits, and before the engine
    // exists, so that the whole run is covered.
    MyLuaRunnerDetail::limitSelf(request, input.size());

    Reply reply;
    // The handler appends straight into the reply, so reply must outlive the time this pointer is
    // set.
    MyLuaRunnerDetail::collected = &reply.messages;
    qInstallMessageHandler(&MyLuaRunnerDetail::collectMessage);
    {
        MyLuaEngine engine(nullptr);
        engine.setInstructionLimit(request.instructionLimit);
        engine.setTimeLimitMs(request.timeLimitMs);
        engine.setMemoryLimit(std::size_t(request.memoryLimit));
        engine.setMaxResultCount(request.maxResultCount);
        engine.setMaxResultBytes(request.maxResultBytes);
        for (const auto& argument : qAsConst(request.arguments))
            MyLuaRunnerDetail::addArgument(engine, argument.first, argument.second);
        reply.values = engine.runScript(request.script);
        reply.error = quint8(engine.getLastError());
        reply.errorText = engine.getLastErrorStr().left(MaxMessageLength);
        // Collecting stops before writeReply walks the message list, so a late log line cannot
        // change the list while it is being written.
        MyLuaRunnerDetail::collected = nullptr;
        reply.output = MyLuaRunnerDetail::readCapture(capture);
        if (!MyLuaRunnerDetail::writeAll(replyDescriptor, writeReply(reply)))
            _exit(3);
        // Whatever the script built is the system's to free: closing the
        // interpreter could only make the parent wait.
        _exit(0);
    }
}

} // namespace MyLuaRunner
