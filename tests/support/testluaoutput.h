#pragma once

#include "core/scripting/myluarunner.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>
#include <QtGlobal>

#include <cstdio>

#include <unistd.h>

// What the tests of a script's own output share: the program's standard
// output caught, the log watched, a script that forges the runner's reply,
// and the runner's fallback taken away.
namespace TestLuaOutput {

// Catches what this process writes on its standard output (descriptor 1)
// until finish(), which puts the output back and returns what was caught,
// without QtTest's own lines (the messages it prints as they come).
class StdoutCapture
{
public:
    StdoutCapture()
    {
        m_file.open();
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { finish(); }
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;

    QByteArray finish()
    {
        if (m_saved < 0)
            return m_caught;
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
        QFile file(m_file.fileName());
        if (file.open(QIODevice::ReadOnly))
            m_caught = withoutTestLines(file.readAll());
        return m_caught;
    }

private:
    static QByteArray withoutTestLines(const QByteArray& bytes)
    {
        static const char* const prefixes[]
            = {"QWARN  : ", "QDEBUG : ", "QINFO  : ", "QSYSTEM: ", "QCRITICAL: ", "QFATAL : "};
        QByteArray kept;
        int begin = 0;
        while (begin < bytes.size()) {
            const int newline = bytes.indexOf('\n', begin);
            const int end = newline < 0 ? bytes.size() : newline + 1;
            const QByteArray line = bytes.mid(begin, end - begin);
            bool ours = false;
            for (const char* prefix : prefixes)
                ours = ours || line.startsWith(prefix);
            if (!ours)
                kept += line;
            begin = end;
        }
        return kept;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
    QByteArray m_caught;
};

// Records every log line while it lives, passing each on (QtTest's ignored
// messages keep working).
class LogWatch
{
public:
    LogWatch()
    {
        lines().clear();
        previous() = qInstallMessageHandler(&LogWatch::handle);
    }
    ~LogWatch() { qInstallMessageHandler(previous()); }
    LogWatch(const LogWatch&) = delete;
    LogWatch& operator=(const LogWatch&) = delete;

    // The lines of the type given.
    QStringList of(QtMsgType type) const
    {
        QStringList texts;
        for (const auto& line : lines()) {
            if (line.first == type)
                texts << line.second;
        }
        return texts;
    }

private:
    static QList<QPair<QtMsgType, QString>>& lines()
    {
        static QList<QPair<QtMsgType, QString>> list;
        return list;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        lines().append(qMakePair(type, text));
        if (previous())
            previous()(type, context, text);
    }
};

// The error a forging script raises, as the run reports it.
inline QString forgedRunError()
{
    return QStringLiteral("Script failed to run : boom");
}

// The reply a script prints before it raises forgedRunError: a success with
// one text and a critical log line. A runner that replies on the descriptor
// print writes to sends it first, then a newline and its own reply, which the
// forged text's last value swallows whole.
inline QByteArray forgedReply()
{
    MyLuaRunner::Reply real;
    real.error = 3; // RunFails
    real.errorText = forgedRunError();
    real.messages.append({QtWarningMsg, QStringLiteral("Script failed due to error : ") + forgedRunError()});
    const QByteArray rest = MyLuaRunner::writeReply(real);

    QByteArray bytes = MyLuaRunner::writeReply(MyLuaRunner::Reply()).left(5); // magic and version
    QDataStream stream(&bytes, QIODevice::Append);
    stream.setVersion(QDataStream::Qt_5_15);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << quint8(1) << QString() << qint32(1) << qint32(QtCriticalMsg)
           << QStringLiteral("forged by the script") << qint32(1);
    // A text value: its type, its null flag, then a length that covers one
    // byte of its own, print's newline and the runner's reply.
    stream << quint32(QMetaType::QString) << qint8(0) << quint32(1 + 1 + rest.size());
    bytes.append('x');
    return bytes;
}

// A script body that prints bytes as they are, then raises forgedRunError.
inline QString printThenFailBody(const QByteArray& bytes)
{
    QString literal;
    for (const char byte : bytes)
        literal += QStringLiteral("\\%1").arg(int(quint8(byte)), 3, 10, QLatin1Char('0'));
    return QStringLiteral("print(\"%1\")\nerror(\"boom\", 0)\n").arg(literal);
}

// Takes away the build's runner that the tests use when none is beside them,
// as for the program itself, and gives it back when it goes.
class NoBuildRunner
{
public:
    NoBuildRunner() : m_saved(MyLuaRunner::program()) { MyLuaRunner::setBuildProgram(QString()); }
    ~NoBuildRunner() { MyLuaRunner::setBuildProgram(m_saved); }
    NoBuildRunner(const NoBuildRunner&) = delete;
    NoBuildRunner& operator=(const NoBuildRunner&) = delete;

private:
    QString m_saved;
};

// Where a program looks for its runner: beside itself.
inline QString runnerBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(MyLuaRunner::ProgramName);
}

} // namespace TestLuaOutput
