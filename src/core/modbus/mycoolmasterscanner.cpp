/*
 * Keeps a TCP socket to the gateway and turns its bytes into raw data signals or, while a scan
 * runs, into a list of indoor units. connectTcp replaces the socket, and the state slot keeps
 * isConnected up to date. scanIndoorIo sends the request and sets scanRequested, which makes
 * cb_readyRead pass the bytes to decodeScanning. A scan ends with the list's OK line, with too
 * many units or with the scan timer. Connecting and scanning have separate single-shot timers, and
 * the event loop drives both.
 */
#include "core/modbus/mycoolmasterscanner.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QTcpSocket>
#include <QTimer>

namespace MyCoolmasterScannerSettings {
// Both times are shared by all scanners. A new value counts from the next start of a timer; a
// running timer keeps its old one.
int connectTimeoutMs = 5000;
int scanTimeoutMs = 10000;
} // namespace MyCoolmasterScannerSettings

namespace MyCoolmasterScannerLine {

// The decimal value of bytes [from, from + length) of line, blanks around it
// allowed.
bool readField(const QByteArray& line, int from, int length, int& value)
{
    bool ok = false;
    // mid stops at the end of the line and toInt refuses empty text, so a blank or missing field
    // gives false and a value of 0.
    value = line.mid(from, length).trimmed().toInt(&ok);
    return ok;
}

} // namespace MyCoolmasterScannerLine

bool MyCoolmasterScanner::CoolMasterIndoorUnitData::operator==(const CoolMasterIndoorUnitData& other) const
{
    return lineNo == other.lineNo && unitNo == other.unitNo && numberAt11 == other.numberAt11
           && numberAt36 == other.numberAt36;
}

MyCoolmasterScanner::MyCoolmasterScanner()
    : QObject(nullptr), connectTimer(new QTimer(this)), scanTimer(new QTimer(this))
{
    // A queued connection can copy signal arguments only when their type names are registered.
    qRegisterMetaType<QAbstractSocket::SocketState>("QAbstractSocket::SocketState");
    qRegisterMetaType<QList<CoolMasterIndoorUnitData>>("QList<MyCoolmasterScanner::CoolMasterIndoorUnitData>");
    connectTimer->setSingleShot(true);
    connect(connectTimer, &QTimer::timeout, this, &MyCoolmasterScanner::cb_connectTimeout);
    scanTimer->setSingleShot(true);
    connect(scanTimer, &QTimer::timeout, this, &MyCoolmasterScanner::cb_scanTimeout);
}

int MyCoolmasterScanner::connectTimeoutMs()
{
    return MyCoolmasterScannerSettings::connectTimeoutMs;
}

void MyCoolmasterScanner::setConnectTimeoutMs(int milliseconds)
{
    MyCoolmasterScannerSettings::connectTimeoutMs = milliseconds;
}

int MyCoolmasterScanner::scanTimeoutMs()
{
    return MyCoolmasterScannerSettings::scanTimeoutMs;
}

void MyCoolmasterScanner::setScanTimeoutMs(int milliseconds)
{
    MyCoolmasterScannerSettings::scanTimeoutMs = milliseconds;
}

void MyCoolmasterScanner::connectTcp(const QUrl& url)
{
    // Timers and scan flags of the previous connection are reset first, so that they cannot act on
    // the new socket.
    connectTimer->stop();
    scanTimer->stop();
    scanRequested = false;
    indoorsHeaderSeen = false;
    if (tcpSocket) {
        // The slots are still connected here and gatewayUrl still holds the old address, so a
        // state change this causes at once is reported for the old gateway.
        tcpSocket->disconnectFromHost();
        // Later, not now: this may run inside one of the old socket's signals.
        disconnect(tcpSocket, nullptr, this, nullptr);
        tcpSocket->deleteLater();
        tcpSocket = nullptr;
        isConnected = false;
    }
    pendingLine.clear();
    gatewayUrl = url;
    tcpSocket = new QTcpSocket(this);
    connect(tcpSocket, &QAbstractSocket::stateChanged, this, &MyCoolmasterScanner::cb_tcpStringStateChange);
    connect(tcpSocket, &QIODevice::readyRead, this, &MyCoolmasterScanner::cb_readyRead);
    connect(tcpSocket, &QAbstractSocket::errorOccurred, this, &MyCoolmasterScanner::cb_socketError);
    // The event loop runs on while the connection comes; the timer gives up.
    connectTimer->start(connectTimeoutMs());
    // Comes last, with the signals connected and the timer running: an error then finds the timer
    // active and can stop it.
    tcpSocket->connectToHost(url.host(), quint16(url.port(65535)));
}

void MyCoolmasterScanner::sendString(QString text)
{
    // Before the first connectTcp there is no socket, and the text is dropped.
    if (tcpSocket)
        tcpSocket->write(text.toLatin1() + '\n');
}

bool MyCoolmasterScanner::scanIndoorIo()
{
    // isConnected is true only while a socket exists, because connectTcp clears it when it drops
    // the old one. The write below relies on that.
    if (!isConnected) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner CoolMaster not connected") << "CoolMaster not connected";
        return false;
    }
    // Set before the request leaves, so that the answer goes to the decoder and not out through
    // datareceived.
    scanRequested = true;
    pendingLine.clear();
    scanTimer->start(scanTimeoutMs());
    tcpSocket->write("va\n");
    return true;
}

void MyCoolmasterScanner::cb_readyRead()
{
    const QByteArray chunk = tcpSocket->readAll();
    if (!scanRequested) {
        emit datareceived(chunk);
        return;
    }
    const bool goesOn = decodeScanning(chunk);
    // Tested before goesOn, because decodeScanning returns true both for a list still running and
    // for one that has just reached 257 units.
    if (indoorUnits.size() > MaxIndoorUnits) {
        failScan(tr("The gateway listed more than %1 indoor units: scan stopped").arg(MaxIndoorUnits));
        // Its flood would go on as received data.
        tcpSocket->abort();
        return;
    }
    if (!goesOn) {
        scanTimer->stop();
        emit indoorUnitFound(indoorUnits);
        scanRequested = false;
    }
}

void MyCoolmasterScanner::cb_scanTimeout()
{
    // Dividing by 1000.0 keeps fractions: 2500 ms shows as 2.5 s.
    if (scanRequested)
        failScan(tr("The gateway did not end its unit list within %1 s").arg(scanTimeoutMs() / 1000.0));
}

void MyCoolmasterScanner::failScan(const QString& message)
{
    scanTimer->stop();
    scanRequested = false;
    indoorsHeaderSeen = false;
    pendingLine.clear();
    indoorUnits.clear();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycoolmasterscanner CoolMaster scan failed")
        << "CoolMaster scan failed:" << message;
    // Emitted last, so that a receiver finds the scan already over and its partial list gone.
    emit scanFailed(message);
}

void MyCoolmasterScanner::cb_tcpStringStateChange(int state)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner status") << "status" << state << tcpSocket->state();
    // With an invalid URL no state is taken over: isConnected stays false and scanIndoorIo
    // refuses.
    if (!gatewayUrl.isValid()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycoolmasterscanner invalid url") << "invalid url";
        return;
    }
    const QString url = gatewayUrl.toString();
    QString message;
    switch (state) {
    case QAbstractSocket::UnconnectedState:
        message = tr("Disconnected from %1").arg(url);
        isConnected = false;
        break;
    case QAbstractSocket::ConnectingState:
        message = tr("Connecting on %1 ...").arg(url);
        isConnected = false;
        break;
    case QAbstractSocket::ConnectedState:
        message = tr("Connected on %1").arg(url);
        isConnected = true;
        connectTimer->stop();
        break;
    case QAbstractSocket::ClosingState:
        message = tr("Disconnecting from %1 ...").arg(url);
        isConnected = false;
        break;
    default:
        // Host lookup and the remaining socket states are not reported and leave isConnected as it
        // was.
        return;
    }
    emit connectStateChanged(isConnected, QAbstractSocket::SocketState(state), message);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner line 175") << state;
}

void MyCoolmasterScanner::cb_connectTimeout()
{
    // giveUpConnecting uses the socket without a test of its own, so the null test has to be made
    // here.
    if (tcpSocket && tcpSocket->state() != QAbstractSocket::ConnectedState)
        giveUpConnecting();
}

void MyCoolmasterScanner::cb_socketError()
{
    // A connection refused before the timer ran out ends the wait as well.
    if (connectTimer->isActive()) {
        // Once the connection is up the timer is stopped, so later errors pass by this branch and
        // show only as state changes.
        connectTimer->stop();
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner Error")
            << "Error: " << tcpSocket->errorString() << gatewayUrl;
    }
}

void MyCoolmasterScanner::giveUpConnecting()
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner Error")
        << "Error: " << tcpSocket->errorString() << gatewayUrl;
    // abort closes at once without waiting for unsent data; the resulting state change tells
    // listeners through connectStateChanged.
    tcpSocket->abort();
}

bool MyCoolmasterScanner::decodeScanning(QByteArray data)
{
    // Lines cut by the network are joined: only text up to a line feed is read.
    data.prepend(pendingLine);
    pendingLine.clear();
    QList<QByteArray> lines = data.split('\n');
    // split gives at least one piece, so takeLast has something to take. "abc\nde" leaves "de" for
    // the next chunk, and "abc\n" leaves an empty rest.
    QByteArray rest = lines.takeLast();
    if (rest.size() > MaxPendingLine)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycoolmasterscanner CoolMaster line without end")
            << "CoolMaster line without end dropped:" << rest.size() << "bytes";
    else
        pendingLine = rest;

    for (const QByteArray& line : qAsConst(lines)) {
        if (line.contains("INDOORS")) {
            // The header starts the list afresh, which also removes units decoded from lines
            // before it.
            indoorUnits.clear();
            indoorsHeaderSeen = true;
            continue;
        }
        // split took away only the line feed, so the carriage return is still in the line and is
        // part of the match.
        if (line.contains("OK\r")) {
            // Without a list begun, it ends some earlier command: read on.
            if (!indoorsHeaderSeen)
                continue;
            indoorsHeaderSeen = false;
            // What followed the end line in this chunk is discarded: complete lines by the return,
            // the partial one here.
            pendingLine.clear();
            return false;
        }
        CoolMasterIndoorUnitData unit;
        if (decodeVaLine(line, unit)) {
            indoorUnits.append(unit);
            // One past the largest list tells the caller the peer is faulty.
            if (indoorUnits.size() > MaxIndoorUnits)
                return true;
        }
    }
    return true;
}

bool MyCoolmasterScanner::decodeVaLine(QByteArray line, CoolMasterIndoorUnitData& unit)
{
    // The last field covers bytes 36 to 40, so 41 bytes are the least a unit line can have. This
    // also guarantees the first byte tested below.
    if (line.size() <= 40) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycoolmasterscanner length too short") << "length too short" << line;
        return false;
    }
    if (line.at(0) != 'L')
        return false;
    int lineNo = 0;
    int unitNo = 0;
    int numberAt11 = 0;
    int numberAt36 = 0;
    using MyCoolmasterScannerLine::readField;
    // The fields sit at fixed byte positions. One unreadable field refuses the whole line, and
    // unit is written only after all four were read.
    if (!readField(line, 1, 1, lineNo) || !readField(line, 3, 3, unitNo) || !readField(line, 11, 4, numberAt11)
        || !readField(line, 36, 5, numberAt36))
        return false;
    unit.lineNo = quint8(lineNo);
    unit.unitNo = quint16(unitNo);
    unit.numberAt11 = quint16(numberAt11);
    unit.numberAt36 = quint16(numberAt36);
    return true;
}
