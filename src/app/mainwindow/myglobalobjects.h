#pragma once

#include <QFile>
#include <QString>
#include <QtGlobal>

class QDateTime;
class QMessageLogContext;

// The program log: this run's file name and the file itself, written by the
// message handler every message of the program passes through.
extern QString loggerFilename;
extern QFile debugfile;

// Writes one line per message to standard error and, when open, to debugfile.
// A fatal message is written, the file flushed and closed, then the process aborts.
void cb_messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

namespace MyGlobalObjects {

constexpr char programName[] = "ambervault";
constexpr char programDisplayName[] = "Ambervault";
constexpr char programVersion[] = "21.12.0";
// Made by the version control of the build.
constexpr char buildDescription[] = "v21.12.0-0-g455dea5f";

// The log folder, "ambervault-log-", the start time "yyyyMMdd-HHmmss" and ".log".
QString logFileName(const QDateTime& start);
// Names this run's log and opens it for appending, so two runs started in the
// same second share one file. A file that cannot be opened leaves standard error only.
void openLogFile(const QDateTime& start);
// A log file that reaches the cap is renamed with ".1" added (replacing the
// one renamed before) and a new one is started under the same name, so a run
// keeps at most twice the cap on disk whatever is logged.
constexpr qint64 DefaultLogFileCapBytes = 16 * 1024 * 1024;
qint64 logFileCap();
// Tests use small caps; at least one line always fits.
void setLogFileCap(qint64 bytes);
QString rotatedLogFileName();
// Level prefix and body of a message's line; empty for an unknown message type.
QString logLine(QtMsgType type, const QMessageLogContext& context, const QString& message, const QDateTime& time);
// Name, organisation, version and window icon of the application object.
void setApplicationIdentity();

} // namespace MyGlobalObjects
