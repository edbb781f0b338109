/*
 * Plays a master for tests over TCP, WebSocket and secure WebSocket, speaking frames written as
 * hexadecimal digits between STX and ETX. Bytes from any client go through readItems, which cuts
 * them into items, then handleItem, which decodes an item, picks a fault, gathers the answers and
 * writes, holds or delays them. Scripts set beforehand take the place of the built-in answers, and
 * faults bend what is sent. m_clients is the shared truth about who is connected: a socket missing
 * from it gets no bytes, and code that may have closed a client looks there again before going on.
 * A listen method has to succeed before the ports and URLs mean anything.
 */
#include "support/fakemaster.h"

#include "support/testports.h"

#include "core/com/myconnectionmanager.h"
#include "core/com/myrxframe.h"
#include "core/com/mytreatcompc.h"
#include "core/com/myzvftdi.h"
#include "core/transfer/myfilemanagerserver.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>

namespace {

// An item holds only hexadecimal digits between these two bytes, so neither can occur inside a
// well-formed one and readItems can find its ends by a plain search.
constexpr char StxFakeMaster = 0x02;
constexpr char EtxFakeMaster = 0x03;

// Commands the fake master knows by number.
enum FakeMasterCommand : quint8 {
    FakeCoAckn = 1,
    FakeCoNack = 2,
    FakeCoAskVersion = 34,
    FakeCoVersion = 35,
    FakeCoAskMasterId = 41,
    FakeCoAnsMasterId = 42,
    FakeCoFrameCopy = 45,
    FakeCoHello = 50,
    FakeCoReadLocalAdr = 52,
    FakeCoReadAbsolAdr = 54,
    FakeCoReadState = 128,
};

// The sum wraps at 256: C5, 01 and 22 give E8, while F0 and 20 give 10.
quint8 fakeMasterSum(const QByteArray& bytes)
{
    quint8 sum = 0;
    for (char c : bytes)
        sum = quint8(sum + quint8(c));
    return sum;
}

// Most significant byte first, cut to width bytes: 0x01020304 with width 2 appends 03 04. Width 0
// appends nothing.
void appendFakeMasterAddress(QByteArray& raw, quint32 address, int width)
{
    for (int i = width - 1; i >= 0; --i)
        raw.append(char((address >> (8 * i)) & 0xFF));
}

// Returns false in every case, so a failing check can store its reason and return in one
// statement. A null why drops the text.
bool setFakeMasterWhy(QString* why, const QString& text)
{
    if (why)
        *why = text;
    return false;
}

// The last digit before ETX becomes another digit: a frame then fails its sum.
QByteArray garbleFakeMasterItem(QByteArray item)
{
    // An item needs STX, one digit and ETX before there is a digit to change. The digit count and
    // the framing stay as they were, so a reader gets as far as the sum before it refuses the
    // frame.
    if (item.size() >= 3) {
        const int last = item.size() - 2;
        item[last] = item.at(last) == '0' ? '1' : '0';
    }
    return item;
}

} // namespace

// Takes the two format bits as they stand in the first option byte, not shifted down. Any other
// value, 0 included, means that no address bytes are present.
int FakeMasterFrame::addressWidth(quint8 addressFormat)
{
    switch (addressFormat) {
    case 0x08:
        return 1;
    case 0x10:
        return 2;
    case 0x18:
        return 4;
    default:
        return 0;
    }
}

// Packs the fields in the order fromRaw reads them; the two must change together. With sendMode 1,
// an acknowledge requested, priority 0x40, no addresses, txType 1, rxType 0 and command 34, the
// bytes are C5 01 22 and the sum E8.
QByteArray FakeMasterFrame::encode() const
{
    QByteArray raw;
    raw.append(char(0x80 | (sendMode & 0x03) | (ackRequested ? 0x04 : 0x00) | (addressFormat & 0x18)
                    | (priority & 0x60)));
    // The top bit stays clear here and is set in the first byte; fromRaw refuses a frame where
    // either differs.
    raw.append(char(((rxType & 0x03) << 2) | (txType & 0x03)));
    const int width = addressWidth(addressFormat);
    // Only type 3 carries an address, the sender's before the receiver's. Both share the one
    // width, so a frame cannot mix address sizes.
    if (txType == 3)
        appendFakeMasterAddress(raw, txAddr, width);
    if (rxType == 3)
        appendFakeMasterAddress(raw, rxAddr, width);
    raw.append(char(command));
    raw.append(data);
    // The sum covers everything appended so far, so it has to come last.
    raw.append(char(fakeMasterSum(raw)));
    return raw;
}

// Each raw byte becomes two digits: C5 01 22 E8 travels as C50122E8 between STX and ETX, ten bytes
// in all.
QByteArray FakeMasterFrame::toWire() const
{
    QByteArray wire;
    wire.append(StxFakeMaster);
    wire.append(encode().toHex().toUpper());
    wire.append(EtxFakeMaster);
    return wire;
}

// Checks the text layer, then leaves the bytes to fromRaw. On failure frame keeps its former value
// and why, when given, says which check failed.
bool FakeMasterFrame::fromWire(const QByteArray& item, FakeMasterFrame& frame, QString* why)
{
    if (item.size() < 2 || item.front() != StxFakeMaster || item.back() != EtxFakeMaster)
        return setFakeMasterWhy(why, QStringLiteral("not framed by STX and ETX"));
    const QByteArray digits = item.mid(1, item.size() - 2);
    if (digits.size() % 2 != 0)
        return setFakeMasterWhy(why, QStringLiteral("odd number of digits"));
    // QByteArray::fromHex skips characters that are not digits instead of failing, so without this
    // loop a damaged item could decode to other bytes.
    for (char c : digits) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        if (!hex)
            return setFakeMasterWhy(why, QStringLiteral("not hexadecimal"));
    }
    return fromRaw(QByteArray::fromHex(digits), frame, why);
}

// The reverse of encode. The order of checks decides the reason reported: length, sum, option
// bytes, then the room left for addresses and command.
bool FakeMasterFrame::fromRaw(const QByteArray& raw, FakeMasterFrame& frame, QString* why)
{
    // Two option bytes, the command and the sum at least.
    if (raw.size() < 4)
        return setFakeMasterWhy(why, QStringLiteral("too short"));
    if (fakeMasterSum(raw.left(raw.size() - 1)) != quint8(raw.back()))
        return setFakeMasterWhy(why, QStringLiteral("bad sum"));
    const quint8 option0 = quint8(raw.at(0));
    const quint8 option1 = quint8(raw.at(1));
    if (!(option0 & 0x80) || (option1 & 0x80))
        return setFakeMasterWhy(why, QStringLiteral("not two option bytes"));
    // Filled apart and copied out only at the end, so a frame refused halfway leaves the caller's
    // untouched.
    FakeMasterFrame read;
    read.sendMode = option0 & 0x03;
    read.ackRequested = (option0 & 0x04) != 0;
    read.addressFormat = option0 & 0x18;
    read.priority = option0 & 0x60;
    read.txType = option1 & 0x03;
    read.rxType = (option1 >> 2) & 0x03;
    const int width = addressWidth(read.addressFormat);
    int pos = 2;
    // Index of the sum byte: addresses, command and data must all lie before it. In a four-byte
    // frame end is 3, the command sits at 2 and the data is empty.
    const int end = raw.size() - 1;
    auto readAddress = [&](quint32& address) {
        // With width 0 this passes and the address reads as 0, matching encode, which writes no
        // bytes for it.
        if (end - pos < width)
            return false;
        address = 0;
        for (int i = 0; i < width; ++i)
            address = (address << 8) | quint8(raw.at(pos + i));
        pos += width;
        return true;
    };
    if (read.txType == 3 && !readAddress(read.txAddr))
        return setFakeMasterWhy(why, QStringLiteral("no room for the TX address"));
    if (read.rxType == 3 && !readAddress(read.rxAddr))
        return setFakeMasterWhy(why, QStringLiteral("no room for the RX address"));
    // Addresses may use up all the room: five bytes with txType 3 and a two-byte address leave pos
    // and end both at 4, with no byte for the command.
    if (pos >= end)
        return setFakeMasterWhy(why, QStringLiteral("no command"));
    read.command = quint8(raw.at(pos));
    read.data = raw.mid(pos + 1, end - pos - 1);
    frame = read;
    return true;
}

FakeMaster::FakeMaster(QObject* parent)
    : QObject(parent)
    , m_maxItemLength(MyZvFtdi::itemCapFor(MyZvFtdi::DefaultMaxBufferLen))
{
    // Registered by name so that frameReceived can carry the type through queued connections and
    // signal spies.
    qRegisterMetaType<FakeMasterFrame>("FakeMasterFrame");
    MyStatusData::registerMetaType();
    m_statusPush.setType(QBaseIoDefs::TypeIo(0));
    m_statusPush.setAdrAbsolue(m_absoluteAddress);
    m_statusPush.appendStatusItem(qMakePair(0, QVariant(true)));
}

FakeMaster::~FakeMaster()
{
    closeAll();
}

void FakeMaster::setAbsoluteAddress(quint32 address)
{
    m_absoluteAddress = address;
    // A status push set explicitly keeps its own address; only the default one follows the
    // master's.
    if (!m_statusPushSet)
        m_statusPush.setAdrAbsolue(address);
}

// Can be called again: servers are created once and one already listening is left alone. When the
// TCP server fails to listen, the WebSocket server is not tried. A listen port of 0 lets the
// system choose a free one.
bool FakeMaster::listen()
{
    if (!m_tcpServer) {
        m_tcpServer = new QTcpServer(this);
        connect(m_tcpServer, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* socket = m_tcpServer->nextPendingConnection())
                addTcpClient(socket);
        });
    }
    if (!m_wsServer) {
        m_wsServer = new QWebSocketServer(QStringLiteral("FakeMaster"), QWebSocketServer::NonSecureMode, this);
        connect(m_wsServer, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_wsServer->nextPendingConnection())
                addWebClient(socket);
        });
    }
    const QHostAddress address(m_listenHost);
    return (m_tcpServer->isListening() || m_tcpServer->listen(address, m_tcpListenPort))
        && (m_wsServer->isListening() || m_wsServer->listen(address, m_wsListenPort));
}

// Accepts an IPv4 loopback address only, and only before any of the three servers listens, since
// the host is read when a server starts and again when a URL is built.
bool FakeMaster::setListenAddress(const QHostAddress& address)
{
    const bool listening = (m_tcpServer && m_tcpServer->isListening()) || (m_wsServer && m_wsServer->isListening())
        || (m_wssServer && m_wssServer->isListening());
    if (!address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol || listening)
        return false;
    m_listenHost = address.toString();
    return true;
}

// Sets the session port of one transport and the file server's port, then listens on both
// transports; the other transport keeps the port it had. Returns false when no port could be
// reserved or a server cannot listen.
bool FakeMaster::listenOnMasterPorts(bool webSocket, quint16 sessionPort, quint16 fileServerPort)
{
    // Three cases: a file port alone gets one reserved session port; neither given gets a reserved
    // pair, such as 20000 for the session and 20001 for files; a session port given is used with
    // the file port as passed, even 0.
    if (sessionPort == 0 && fileServerPort != 0) {
        sessionPort = testReservedLoopbackPort();
        if (sessionPort == 0)
            return false;
    } else if (sessionPort == 0) {
        sessionPort = testReservedLoopbackPortPair();
        if (sessionPort == 0)
            return false;
        fileServerPort = quint16(sessionPort + 1);
    }
    (webSocket ? m_wsListenPort : m_tcpListenPort) = sessionPort;
    m_fileServerPort = fileServerPort;
    // The transfer server may already exist, so it is told of the change; otherwise the stored
    // port is all that is kept.
    if (m_transferServer)
        m_transferServer->setPort(fileServerPort);
    return listen();
}

void FakeMaster::setFileServerPort(quint16 port)
{
    m_fileServerPort = port;
    if (m_transferServer)
        m_transferServer->setPort(port);
}

// The session port is the one just below the fixed file-server port: with that moved to 20001, the
// session listens on 20000.
bool FakeMaster::listenAsMaster(bool webSocket)
{
    const quint16 fixed = MyFileTransfertProtocol::fixedServerPort();
    // Refuses to run on the default port, so the caller has to move the fixed port before calling.
    if (fixed == MyFileTransfertProtocol::DefaultServerPort) {
        qWarning().noquote() << "FakeMaster: the fixed file-server port is still 17484; move it first";
        return false;
    }
    return listenOnMasterPorts(webSocket, quint16(fixed - 1), fixed);
}

// Expects PEM files and an RSA key. Returns false when a file cannot be opened or parsed, before
// any server is created.
bool FakeMaster::listenSecure(const QString& certificatePath, const QString& keyPath, quint16 port)
{
    QFile certificateFile(certificatePath);
    QFile keyFile(keyPath);
    if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    const QSslCertificate certificate(&certificateFile, QSsl::Pem);
    const QSslKey key(&keyFile, QSsl::Rsa, QSsl::Pem);
    if (certificate.isNull() || key.isNull())
        return false;
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(certificate);
    tls.setPrivateKey(key);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone); // clients show no certificate
    if (!m_wssServer) {
        m_wssServer = new QWebSocketServer(QStringLiteral("FakeMaster"), QWebSocketServer::SecureMode, this);
        connect(m_wssServer, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* socket = m_wssServer->nextPendingConnection())
                addWebClient(socket);
        });
    }
    // Set before listening, as the handshake of each new connection uses it. On a server that
    // already listens the configuration is replaced, but port has no effect.
    m_wssServer->setSslConfiguration(tls);
    return m_wssServer->isListening() || m_wssServer->listen(QHostAddress(m_listenHost), port);
}

namespace fakemastertls {

// The suite's certificates, beside this file's folder.
QString tlsFile(const char* name)
{
    // __FILE__ is fixed when the code is built, so the certificates are found only while the
    // source tree is still where it was then.
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/tls/") + QLatin1String(name);
}

} // namespace fakemastertls

bool FakeMaster::listenSecureForTests(quint16 port)
{
    // Without a usable TLS library no secure server can run; false lets a test tell this before it
    // connects.
    if (!QSslSocket::supportsSsl())
        return false;
    return listenSecure(fakemastertls::tlsFile("server.crt"), fakemastertls::tlsFile("server.key"), port);
}

// Gives the manager's session the test authority's certificate, so it must run before the session
// connects to the secure server. When the file cannot be opened it returns silently and the
// session keeps the authorities it had.
void FakeMaster::trustTestAuthority(MyTreatComPc& manager)
{
    QFile authority(fakemastertls::tlsFile("ca.crt"));
    if (!authority.open(QIODevice::ReadOnly))
        return;
    manager.connectionManagerForTest()->sessionForTest()->setTrustedCaCertificates(
        QSslCertificate::fromDevice(&authority, QSsl::Pem));
}

// 0 before the server exists or while it does not listen; the port actually bound otherwise, even
// when the system chose it.
quint16 FakeMaster::tcpPort() const
{
    return m_tcpServer ? m_tcpServer->serverPort() : 0;
}

quint16 FakeMaster::wsPort() const
{
    return m_wsServer ? m_wsServer->serverPort() : 0;
}

quint16 FakeMaster::wssPort() const
{
    return m_wssServer ? m_wssServer->serverPort() : 0;
}

// Built afresh from the current host and port, so a URL taken before listening carries port 0.
QUrl FakeMaster::tcpUrl() const
{
    return QUrl(QStringLiteral("tcp://%1:%2").arg(m_listenHost).arg(tcpPort()));
}

QUrl FakeMaster::wsUrl() const
{
    return QUrl(QStringLiteral("ws://%1:%2").arg(m_listenHost).arg(wsPort()));
}

QUrl FakeMaster::wssUrl() const
{
    return QUrl(QStringLiteral("wss://%1:%2").arg(m_listenHost).arg(wssPort()));
}

// Replaces any count still running. The fault is spent one valid frame at a time in faultFor,
// whatever the command, ahead of the faults set for single commands.
void FakeMaster::setNextFramesFault(int count, const Fault& fault)
{
    m_nextFramesLeft = count;
    m_nextFramesFault = fault;
}

// Sends what the Hold fault kept, oldest first. The list is emptied before writing, so an item
// held meanwhile waits for the next release.
void FakeMaster::releaseHeld()
{
    const QList<QPair<QObject*, QByteArray>> held = m_held;
    m_held.clear();
    for (const auto& item : held) {
        // The socket is compared as a pointer and not used until it is known to be a client still.
        if (m_clients.contains(item.first))
            write(item.first, item.second);
    }
}

void FakeMaster::clearFaults()
{
    m_commandFaults.clear();
    m_nextFramesLeft = 0;
    m_nextFramesFault = Fault();
}

void FakeMaster::sendToAll(const QByteArray& bytes)
{
    // Works on a copy of the keys, so a client leaving during a write does not upset the loop.
    const QList<QObject*> sockets = m_clients.keys();
    for (QObject* socket : sockets)
        write(socket, bytes);
}

// A second call swaps the bytes and restarts the same timer. The first copy leaves after one
// interval, not at once; intervals under 1 ms are raised to 1, as a zero timer would fire on every
// turn of the event loop.
void FakeMaster::startRepeating(const QByteArray& bytes, int intervalMs)
{
    if (!m_repeatTimer) {
        m_repeatTimer = new QTimer(this);
        connect(m_repeatTimer, &QTimer::timeout, this, [this] {
            ++m_repeatedWrites;
            sendToAll(m_repeatBytes);
        });
    }
    m_repeatBytes = bytes;
    m_repeatTimer->start(qMax(1, intervalMs));
}

void FakeMaster::stopRepeating()
{
    if (m_repeatTimer)
        m_repeatTimer->stop();
}

// Writes one block to each TCP client; from then on bytesWritten calls flood again, so the stream
// feeds itself until stopFlooding. WebSocket clients get nothing.
void FakeMaster::startFlooding(const QByteArray& bytes, int copies)
{
    m_floodBytes = bytes.repeated(qMax(1, copies));
    for (const Client& client : qAsConst(m_clients)) {
        if (client.tcp)
            flood(client.tcp);
    }
}

void FakeMaster::stopFlooding()
{
    // A block already handed to a socket still goes out; flood then finds nothing to write and the
    // cycle ends.
    m_floodBytes.clear();
}

void FakeMaster::flood(QTcpSocket* socket)
{
    // Only once the last copies left: the kernel's buffer holds the master
    // back as the program's reading does.
    if (m_floodBytes.isEmpty() || socket->bytesToWrite() > 0 || !m_clients.contains(socket))
        return;
    ++m_floodWrites;
    socket->write(m_floodBytes);
}

// Forgets and disconnects each socket before aborting it, so the abort does not come back through
// removeClient and clientDisconnected is not emitted.
void FakeMaster::closeAll()
{
    const QList<QObject*> sockets = m_clients.keys();
    for (QObject* socket : sockets) {
        const Client client = m_clients.value(socket);
        m_clients.remove(socket);
        socket->disconnect(this);
        if (client.tcp)
            client.tcp->abort();
        if (client.web)
            client.web->abort();
        socket->deleteLater();
    }
}

// Leaves out items that failed to decode, which stay in m_received, and the marker acknowledges,
// which handleItem never puts there.
QList<FakeMasterFrame> FakeMaster::receivedFrames() const
{
    QList<FakeMasterFrame> frames;
    for (const Received& received : m_received) {
        if (received.valid)
            frames.append(received.frame);
    }
    return frames;
}

QList<FakeMasterFrame> FakeMaster::receivedFrames(quint8 command) const
{
    QList<FakeMasterFrame> frames;
    for (const Received& received : m_received) {
        if (received.valid && received.frame.command == command)
            frames.append(received.frame);
    }
    return frames;
}

// Sender and receiver change places, types and addresses alike, and the address format is kept so
// that both addresses fit: a request from type 1 to type 0 is acknowledged from type 0 to type 1.
FakeMasterFrame FakeMaster::ackFor(const FakeMasterFrame& request)
{
    FakeMasterFrame ack;
    ack.sendMode = 1;
    ack.ackRequested = false;
    ack.addressFormat = request.addressFormat;
    ack.priority = 0x60;
    ack.txType = request.rxType;
    ack.rxType = request.txType;
    ack.txAddr = request.rxAddr;
    ack.rxAddr = request.txAddr;
    ack.command = FakeCoAckn;
    return ack;
}

FakeMasterFrame FakeMaster::replyTo(const FakeMasterFrame& request, quint8 command, const QByteArray& data)
{
    FakeMasterFrame reply;
    reply.sendMode = 1;
    reply.ackRequested = false;
    reply.priority = 0x40;
    reply.txType = 0;
    reply.rxType = request.txType;
    // Only a sender of type 3 gave an address to answer to; for the others the type alone names
    // the receiver.
    if (request.txType == 3) {
        reply.addressFormat = request.addressFormat;
        reply.rxAddr = request.txAddr;
    }
    reply.command = command;
    reply.data = data;
    return reply;
}

// Type 3 with format 0x18 makes encode write the sender's address on four bytes; receiver type 2
// carries none.
FakeMasterFrame FakeMaster::fromBusAddress(quint32 absoluteAddress, quint8 command, const QByteArray& data)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.priority = 0x40;
    frame.addressFormat = 0x18;
    frame.txType = 3;
    frame.txAddr = absoluteAddress;
    frame.rxType = 2;
    frame.command = command;
    frame.data = data;
    return frame;
}

FakeMasterFrame FakeMaster::copiedThrough(quint32 gatewayAddress, const FakeMasterFrame& inner)
{
    const QByteArray encoded = inner.encode();
    // The inner frame travels as data without its sum, since the outer frame gets one of its own:
    // C5 01 22 E8 is copied as C5 01 22.
    return fromBusAddress(gatewayAddress, FakeCoFrameCopy, encoded.left(encoded.size() - 1));
}

FakeMasterFrame FakeMaster::toBusAddress(quint32 absoluteAddress, quint8 command, const QByteArray& data)
{
    FakeMasterFrame frame;
    frame.sendMode = 1;
    frame.priority = 0x40;
    frame.addressFormat = 0x18;
    frame.txType = 0;
    frame.rxType = 3;
    frame.rxAddr = absoluteAddress;
    frame.command = command;
    frame.data = data;
    return frame;
}

// The envelope holds the class name, then the object's bytes, each with its length as QDataStream
// writes them. The stream version is fixed because both ends must read the same layout.
QByteArray FakeMaster::objectItem(const QString& className, const QByteArray& data)
{
    QByteArray envelope;
    QDataStream out(&envelope, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_15);
    out << className << data;
    return MyRxFrame::toWire(MyRxFrame::RxFrameQtClass, envelope);
}

QByteArray FakeMaster::statusPushItem(const MyStatusData& status)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << status;
    return objectItem(QStringLiteral("MyStatusData"), bytes);
}

void FakeMaster::addTcpClient(QTcpSocket* socket)
{
    socket->setParent(this);
    Client client;
    client.tcp = socket;
    // Registered before the signals are connected, since readItems and flood ignore a socket that
    // is not in the map.
    m_clients.insert(socket, client);
    // What arrived, not readAll's large block per read: the throughput
    // benchmark would otherwise measure the allocator.
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket] { readItems(socket, socket->read(socket->bytesAvailable())); });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket] { removeClient(socket); });
    connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { flood(socket); });
    emit clientConnected();
}

void FakeMaster::addWebClient(QWebSocket* socket)
{
    socket->setParent(this);
    Client client;
    client.web = socket;
    m_clients.insert(socket, client);
    // One message holds whole items: what it leaves unfinished is dropped.
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray& message) {
        readItems(socket, message);
        // A fault may have closed the client while its message was read; indexing the map without
        // this check would insert it again as an empty client.
        if (m_clients.contains(socket))
            m_clients[socket].buffer.clear();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] { removeClient(socket); });
    emit clientConnected();
}

void FakeMaster::removeClient(QObject* socket)
{
    // A second call for the same socket stops here, so clientDisconnected is emitted once per
    // client.
    if (!m_clients.remove(socket))
        return;
    // Walks backwards so that removing an entry does not shift those still to be visited.
    for (int i = m_held.size() - 1; i >= 0; --i) {
        if (m_held.at(i).first == socket)
            m_held.removeAt(i);
    }
    socket->disconnect(this);
    // Deferred because this often runs inside one of the socket's own signals, and handleItem
    // still aborts the socket after calling it.
    socket->deleteLater();
    emit clientDisconnected();
}

// Cuts the stream into items. Given junk, STX 41 ETX, STX 42, it drops the junk, handles the first
// item and keeps STX 42 until more bytes arrive.
void FakeMaster::readItems(QObject* socket, const QByteArray& bytes)
{
    if (!m_clients.contains(socket))
        return;
    QByteArray buffer = m_clients.value(socket).buffer + bytes;
    for (;;) {
        const int stx = buffer.indexOf(StxFakeMaster);
        // Without STX nothing here can begin an item, so all of it is dropped; with STX but no ETX
        // only the bytes before STX go.
        if (stx < 0) {
            buffer.clear();
            break;
        }
        const int etx = buffer.indexOf(EtxFakeMaster, stx + 1);
        if (etx < 0) {
            buffer.remove(0, stx);
            break;
        }
        const QByteArray item = buffer.mid(stx, etx - stx + 1);
        buffer.remove(0, etx + 1);
        m_longestItem = qMax(m_longestItem, item.size());
        // The length includes STX and ETX. A longer item is counted and skipped without an entry
        // in m_received, and reading goes on behind it.
        if (item.size() > m_maxItemLength) {
            ++m_overlongItems;
            continue;
        }
        handleItem(socket, item);
        if (!m_clients.contains(socket))
            return; // closed by a fault
    }
    m_clients[socket].buffer = buffer;
}

// Takes one item through recording, choice of fault, answers and sending. An item that does not
// decode is recorded and signalled but gets no answer and uses up no fault.
void FakeMaster::handleItem(QObject* socket, const QByteArray& item)
{
    Received received;
    received.item = item;
    received.valid = FakeMasterFrame::fromWire(item, received.frame);
    // A marker's acknowledge is kept apart from what the program sent.
    if (received.valid && noteMarkerAcknowledge(received.frame))
        return;
    m_received.append(received);
    emit itemReceived(item);
    if (!received.valid)
        return;
    const FakeMasterFrame& frame = received.frame;
    if (frame.txType == 1 || frame.txType == 2)
        m_programType = frame.txType;
    emit frameReceived(frame);

    const bool silentKind = frame.command == 29 && frame.data.size() >= 2
        && m_silentDataKinds.contains(quint8(frame.data.at(1)));
    // Busy loading its application, the master answers nothing.
    const Fault fault = silentKind || m_initialising ? drop() : faultFor(frame.command);
    QList<QByteArray> out;
    switch (fault.kind) {
    case Drop:
        return;
    case Close:
        // Removed first, which cuts the socket's signals, so that the abort does not report the
        // loss twice. The socket is still valid here because its deletion waits for the event
        // loop.
        removeClient(socket);
        if (auto* tcp = qobject_cast<QTcpSocket*>(socket))
            tcp->abort();
        else if (auto* web = qobject_cast<QWebSocket*>(socket))
            web->abort();
        return;
    case Nack:
        // The refusal takes the place of the acknowledge and of every answer. For an emulated
        // module's frame it comes from that module, not from the master.
        out.append((isEmulatedModuleFrame(frame) ? moduleReplyTo(frame, FakeCoNack, QByteArray(1, char(fault.nackCode)))
                                                 : replyTo(frame, FakeCoNack, QByteArray(1, char(fault.nackCode))))
                       .toWire());
        break;
    case AnswerAs: {
        // Sends the fault's address as the master's identity, on four bytes, whatever command was
        // asked.
        QByteArray address;
        appendFakeMasterAddress(address, fault.address, 4);
        out.append(replyTo(frame, FakeCoAnsMasterId, address).toWire());
        break;
    }
    default:
        // A transfer request is answered by the handler alone: an acknowledge
        // from the receiver would read as its acceptance.
        if (transferAnswersFor(socket, frame, out))
            break;
        if (clockWriteAnswersFor(frame, out))
            break;
        if (isEmulatedModuleFrame(frame)) {
            out.append(moduleAnswersFor(frame));
            break;
        }
        // The acknowledge goes ahead of the answers, and only when the frame asks for one and the
        // automatic acknowledge is on.
        if (frame.ackRequested && m_autoAck)
            out.append(ackFor(frame).toWire());
        out.append(answersFor(frame));
        break;
    }
    if (fault.kind == LoseAck) {
        // Takes out acknowledges alone; the answers, and items that do not decode as a frame, are
        // still sent.
        out.erase(std::remove_if(out.begin(), out.end(),
                                 [](const QByteArray& bytes) {
                                     FakeMasterFrame sent;
                                     return FakeMasterFrame::fromWire(bytes, sent) && sent.command == FakeCoAckn;
                                 }),
                  out.end());
    }
    // When this holds the answers the function ends here, so the garbling, doubling, holding and
    // delay below do not apply to them.
    if (lateAcknowledgeHolds(frame, out))
        return;
    if (fault.kind == Garble) {
        for (QByteArray& bytes : out)
            bytes = garbleFakeMasterItem(bytes);
    }
    if (fault.kind == Duplicate) {
        // Each item is followed at once by its copy: A, B becomes A, A, B, B.
        QList<QByteArray> twice;
        for (const QByteArray& bytes : out)
            twice << bytes << bytes;
        out = twice;
    }
    if (fault.kind == Hold) {
        for (const QByteArray& bytes : out)
            m_held.append(qMakePair(socket, bytes));
        return;
    }
    // A delay can be joined to another fault, such as Garble, by its delayMs. All the items then
    // leave together, in order, from one timer.
    if (fault.kind == Delay || fault.delayMs > 0) {
        // The socket may be deleted before the timer fires; the guarded pointer turns null, and
        // the map check covers one closed but not yet deleted.
        QPointer<QObject> target(socket);
        QTimer::singleShot(fault.delayMs, this, [this, target, out] {
            if (!target || !m_clients.contains(target.data()))
                return;
            for (const QByteArray& bytes : out)
                write(target.data(), bytes);
        });
        return;
    }
    for (const QByteArray& bytes : out)
        write(socket, bytes);
}

void FakeMaster::setScriptFor(quint8 command, const QByteArray& prefix, const QList<QByteArray>& items)
{
    insertPrefixScript(m_prefixScripts, command, prefix, items);
}

// Removes the entry with exactly this prefix; longer or shorter ones for the command stay and may
// then match the same frames.
void FakeMaster::clearScriptFor(quint8 command, const QByteArray& prefix)
{
    auto it = m_prefixScripts.find(command);
    if (it == m_prefixScripts.end())
        return;
    for (int i = it->size() - 1; i >= 0; --i) {
        if (it->at(i).first == prefix)
            it->removeAt(i);
    }
}

namespace FakeMasterNetwork {
// Turns both halves of each pair from hexadecimal text into bytes, keeping the order.
QList<QPair<QByteArray, QByteArray>> decoded(const QList<QPair<const char*, const char*>>& hex)
{
    QList<QPair<QByteArray, QByteArray>> pairs;
    for (const auto& entry : hex)
        pairs.append(qMakePair(QByteArray::fromHex(entry.first), QByteArray::fromHex(entry.second)));
    return pairs;
}
} // namespace FakeMasterNetwork

QList<QPair<QByteArray, QByteArray>> FakeMaster::networkAddressAnswers()
{
    return FakeMasterNetwork::decoded({
        {"02", "01a1b2c3d4e5f6"},
        {"0401", "0381c0a8010affffff00"},
        {"0402", "0382a9fe0102"},
        {"0404", "0384fd000000000000000000000000000001"},
        {"0408", "0388fe800000000000000000000000000002"},
        {"110c", "100c81c0a80101"},
        {"1101", "100181c0a80102"},
        {"0b", "0a00"},
    });
}

QList<QPair<QByteArray, QByteArray>> FakeMaster::networkMasterAnswers()
{
    return networkAddressAnswers() + FakeMasterNetwork::decoded({
               {"21", "2200"},
               {"16", "170014"},
               {"1c", "1d0000"},
               {"19", "180100"},
               {"1b", "1a00c0a80101"},
               {"060f", "050f2233"},
               {"0610", "05100000"},
               {"24", "25"},
               {"26", "28"},
           });
}

// Keeps at most one entry per prefix, the newest. An empty list of items is still a script:
// answersFor then returns no answer and does not fall back on the built-in one.
void FakeMaster::insertPrefixScript(PrefixScripts& scripts, quint8 command, const QByteArray& prefix,
                                    const QList<QByteArray>& items)
{
    QList<QPair<QByteArray, QList<QByteArray>>>& entries = scripts[command];
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).first == prefix)
            entries.removeAt(i);
    }
    entries.append(qMakePair(prefix, items));
}

void FakeMaster::setOwnScriptFor(quint8 command, const QByteArray& prefix, const QList<QByteArray>& items)
{
    insertPrefixScript(m_ownPrefixScripts, command, prefix, items);
}

void FakeMaster::setScriptForAddress(quint32 address, quint8 command, const QByteArray& prefix,
                                     const QList<QByteArray>& items)
{
    insertPrefixScript(m_addressPrefixScripts[address], command, prefix, items);
}

const QList<QByteArray>* FakeMaster::prefixScriptFor(const FakeMasterFrame& frame) const
{
    return prefixScriptIn(m_prefixScripts, frame);
}

// The longest matching prefix wins, whatever the order of setting: with scripts for 04 and 0401,
// data 0401 takes the second and 0402 the first. The pointer leads into the table, so it holds
// only until the table changes.
const QList<QByteArray>* FakeMaster::prefixScriptIn(const PrefixScripts& scripts, const FakeMasterFrame& frame)
{
    const auto it = scripts.constFind(frame.command);
    if (it == scripts.constEnd())
        return nullptr;
    const QList<QByteArray>* best = nullptr;
    // Starts below 0 so that an empty prefix, of length 0, can match as the fallback for any data.
    int bestLength = -1;
    for (const auto& entry : *it) {
        if (entry.first.size() > bestLength && frame.data.startsWith(entry.first)) {
            best = &entry.second;
            bestLength = entry.first.size();
        }
    }
    return best;
}

// The first source that knows the frame answers alone, from the most specific to the least:
// scripts for the master's own address, for the receiver's address, by prefix, by command, the
// scan, then the built-in answers. An unknown command gets none, at most its acknowledge.
QList<QByteArray> FakeMaster::answersFor(const FakeMasterFrame& frame) const
{
    if (frame.rxAddr == m_absoluteAddress) {
        if (const QList<QByteArray>* own = prefixScriptIn(m_ownPrefixScripts, frame))
            return *own;
    }
    const auto module = m_addressPrefixScripts.constFind(frame.rxAddr);
    if (module != m_addressPrefixScripts.constEnd()) {
        if (const QList<QByteArray>* scripted = prefixScriptIn(*module, frame))
            return *scripted;
    }
    if (const QList<QByteArray>* byPrefix = prefixScriptFor(frame))
        return *byPrefix;
    const auto script = m_scripts.constFind(frame.command);
    if (script != m_scripts.constEnd())
        return script.value();

    QList<QByteArray> scanAnswers;
    if (scanAnswersFor(frame, scanAnswers))
        return scanAnswers;

    switch (frame.command) {
    case FakeCoAskVersion:
        return {replyTo(frame, FakeCoVersion, m_versionText).toWire()};
    case FakeCoAskMasterId: {
        QByteArray address;
        appendFakeMasterAddress(address, m_absoluteAddress, 4);
        return {replyTo(frame, FakeCoAnsMasterId, address).toWire()};
    }
    case FakeCoReadLocalAdr:
    case FakeCoReadAbsolAdr: {
        // The master answers as a module: its absolute address, to the program.
        QByteArray data;
        // A local address of 0x0102 and a version of 5 give the data 01 02 00 05.
        appendFakeMasterAddress(data, m_localAddress, 2);
        data.append('\0');
        data.append(char(m_helloVersion));
        return {fromBusAddress(m_absoluteAddress, FakeCoHello, data).toWire()};
    }
    case FakeCoReadState:
        return {statusPushItem(m_statusPush)};
    default:
        return {};
    }
}

// Changes state: each call spends one of the counted faults. With a count of 2, the next two
// frames get that fault and the third falls back on its command's own, or on a default Fault when
// none is set.
FakeMaster::Fault FakeMaster::faultFor(quint8 command)
{
    if (m_nextFramesLeft > 0) {
        --m_nextFramesLeft;
        return m_nextFramesFault;
    }
    return m_commandFaults.value(command);
}

void FakeMaster::write(QObject* socket, const QByteArray& bytes)
{
    // An unknown socket yields an empty Client, so nothing is written. Over WebSocket each call is
    // a message of its own.
    const Client client = m_clients.value(socket);
    if (client.tcp)
        client.tcp->write(bytes);
    else if (client.web)
        client.web->sendBinaryMessage(bytes);
}
