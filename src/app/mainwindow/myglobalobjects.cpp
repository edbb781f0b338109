/*
 * Turns Qt messages into text lines and writes them to standard error and to this run's log file.
 * openLogFile names and opens the file; cb_messageHandler then formats a message, takes the log
 * lock, writes standard error, rotates the file if the line would pass the cap, and appends the
 * line. Both outputs share one cap but act differently at it: the file is renamed and restarted,
 * while standard error falls silent except for fatal messages.
 */
#include "app/mainwindow/myglobalobjects.h"
#include "gui/widgets/myiconcache.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMutex>

#include <cstdio>
#include <cstdlib>

QString loggerFilename;
QFile debugfile;

namespace myglobalobjects {

constexpr char timeFormat[] = "yyyyMMdd-HHmmss";

// Worker tasks log while the main thread does: one line at a time.
QMutex& logMutex()
{
    // Created on first use, so a message logged early finds it ready. It is not recursive: code
    // holding it must not lock it again.
    static QMutex mutex;
    return mutex;
}

qint64 logCap = MyGlobalObjects::DefaultLogFileCapBytes;

// Standard error (a desktop session's error file) cannot be rotated: it
// carries the lines of a run up to what one log file holds, then says where
// the rest goes.
qint64 stderrBytes = 0;
bool stderrFull = false;

void writeStandardError(const QByteArray& utf8, bool always)
{
    if (!always && stderrFull)
        return;
    // With a cap of 100 and 90 bytes written, a 10-byte line still goes out and an 11-byte one
    // sets stderrFull. Shorter lines are then dropped too, until openLogFile resets the state.
    if (!always && stderrBytes + utf8.size() > logCap) {
        stderrFull = true;
        const QByteArray notice = QStringLiteral("Further log lines go to %1 only\n").arg(loggerFilename).toUtf8();
        std::fwrite(notice.constData(), 1, size_t(notice.size()), stderr);
        return;
    }
    stderrBytes += utf8.size();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stderr);
}

// Called with the log lock held, before a line of bytes is written.
void rotateLogFileFor(qint64 bytes)
{
    // An empty file takes a line of any length, so a line longer than the cap is still written
    // whole.
    if (!debugfile.isOpen() || debugfile.size() + bytes <= logCap || debugfile.size() == 0)
        return;
    debugfile.close();
    const QString rotated = MyGlobalObjects::rotatedLogFileName();
    // QFile::rename does not overwrite, so the older file goes first. If the rename still fails,
    // the current log is deleted: its lines are lost, but the cap holds.
    QFile::remove(rotated);
    if (!QFile::rename(loggerFilename, rotated))
        QFile::remove(loggerFilename);
    debugfile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
}

} // namespace myglobalobjects

QString MyGlobalObjects::logFileName(const QDateTime& start)
{
    return QIniSettings::getLogPath() + QDir::separator() + QLatin1String(programName) + QLatin1String("-log-")
           + start.toString(QLatin1String(myglobalobjects::timeFormat)) + QLatin1String(".log");
}

void MyGlobalObjects::openLogFile(const QDateTime& start)
{
    QMutexLocker lock(&myglobalobjects::logMutex());
    if (debugfile.isOpen())
        debugfile.close();
    loggerFilename = logFileName(start);
    myglobalobjects::stderrBytes = 0;
    myglobalobjects::stderrFull = false;
    debugfile.setFileName(loggerFilename);
    debugfile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text);
}

qint64 MyGlobalObjects::logFileCap()
{
    QMutexLocker lock(&myglobalobjects::logMutex());
    return myglobalobjects::logCap;
}

void MyGlobalObjects::setLogFileCap(qint64 bytes)
{
    QMutexLocker lock(&myglobalobjects::logMutex());
    // Zero and negative caps become 1, which puts each line in a file of its own.
    myglobalobjects::logCap = qMax<qint64>(1, bytes);
}

QString MyGlobalObjects::rotatedLogFileName()
{
    // Takes no lock, because rotateLogFileFor calls it with the lock already held.
    return loggerFilename + QLatin1String(".1");
}

QString MyGlobalObjects::logLine(QtMsgType type, const QMessageLogContext& context, const QString& message,
                                 const QDateTime& time)
{
    QString prefix;
    switch (type) {
    case QtDebugMsg:
        prefix = QStringLiteral("Debug: ");
        break;
    case QtWarningMsg:
        prefix = QStringLiteral("Warning: ");
        break;
    case QtCriticalMsg:
        prefix = QStringLiteral("Critical: ");
        break;
    case QtFatalMsg:
        prefix = QStringLiteral("Fatal: ");
        break;
    case QtInfoMsg:
        prefix = QStringLiteral("Info: ");
        break;
    default:
        return QString();
    }
    const QString file = context.file != nullptr ? QFileInfo(QString::fromUtf8(context.file)).fileName() : QString();
    const QString function = context.function != nullptr ? QString::fromUtf8(context.function) : QString();
    // The message is filled in last, so a percent sign and digit inside it are not taken for a
    // placeholder.
    return prefix
           + QStringLiteral("%1: %2:%3: %4 %5\n")
                 .arg(time.toString(QLatin1String(myglobalobjects::timeFormat)))
                 .arg(file)
                 .arg(context.line)
                 .arg(function)
                 .arg(message);
}

void MyGlobalObjects::setApplicationIdentity()
{
    QApplication::setApplicationName(QLatin1String(programName));
    QApplication::setOrganizationName(QStringLiteral("Zorvanis"));
    QApplication::setOrganizationDomain(QStringLiteral("zorvanis.com"));
    QApplication::setApplicationDisplayName(QLatin1String(programDisplayName));
    QApplication::setApplicationVersion(QLatin1String(programVersion));
    QApplication::setWindowIcon(MyIconCache::icon(QStringLiteral(":/Icons/zvicon")));
}

void cb_messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Formatted before the lock is taken, so other threads wait only for the writing.
    const QString line = MyGlobalObjects::logLine(type, context, message, MyDateTime::currentDateTime());
    if (line.isEmpty())
        return;
    const QByteArray utf8 = line.toUtf8();
    QMutexLocker lock(&myglobalobjects::logMutex());
    myglobalobjects::writeStandardError(utf8, type == QtFatalMsg);
    myglobalobjects::rotateLogFileFor(utf8.size());
    if (debugfile.isOpen())
        debugfile.write(utf8);
    // std::abort flushes no buffers and runs no destructors, so both outputs are flushed by hand
    // first.
    if (type == QtFatalMsg) {
        std::fflush(stderr);
        debugfile.flush();
        debugfile.close();
        std::abort();
    }
}
