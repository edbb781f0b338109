/*
 * Answers the program's file transfer requests in the master's place and runs the servers that
 * take or give the files. A request for the master's own address goes to m_transferServer; one for
 * a registered device goes through a gateway, and routeGatewayRequest brings that device's answer
 * back. enableFileTransfer has to come first, since transferAnswersFor declines transfer frames
 * until the server exists. Immediate answers go into the caller's out list, while later ones, such
 * as the gateway's reply and the final status, are sent to the clients when they occur.
 */
#include "support/fakemaster.h"
#include "support/testports.h"

#include "core/com/myframedec.h"
#include "core/transfer/myfilemanagergateway.h"
#include "core/transfer/myfilemanagerserver.h"
#include "core/transfer/myfiletransfertprotocol.h"

#include <QDir>
#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

namespace {

namespace P = MyFileTransfertProtocol;

constexpr quint8 FakeTransferSetData = 31;
constexpr quint8 FakeTransferAskData = 29;
constexpr quint8 FakeTransferData = 30;
constexpr quint8 FakeTransferAck = 1;
constexpr quint8 FakeTransferNack = 2;

// The receiver's answer to the program's request.
FakeMasterFrame fakeTransferReply(const FakeMasterFrame& request, quint8 command, const QByteArray& data)
{
    FakeMasterFrame reply;
    reply.sendMode = 1;
    reply.priority = 0x40;
    reply.addressFormat = 0x18;
    reply.txType = 3;
    // The answer comes from the address that was asked, so a nack for an unknown device carries
    // that device's address and not the master's.
    reply.txAddr = request.rxAddr;
    reply.rxType = request.txType;
    reply.command = command;
    reply.data = data;
    return reply;
}

QByteArray fakeTransferNack(const FakeMasterFrame& request, quint8 code)
{
    return fakeTransferReply(request, FakeTransferNack, QByteArray(1, char(code))).toWire();
}

// Shared by the master's server and the devices' servers, so all get the same host and timings.
// The port is left out because each server keeps the one it got at creation.
void fakeTransferSetup(MyFileManagerServer* server, const QString& host, const QString& folder, int firstClientMs,
                       int noDataMs)
{
    server->setListenAddress(QHostAddress(host));
    server->setDataFolder(folder);
    server->setFirstClientInterval(firstClientMs);
    server->setNoDataInterval(noDataMs);
    // Free space is the test's to give: the host's mount table may list no
    // partition for the temporary folder (a chroot, a container).
    server->setFreeSpaceQuery([](const QString&) { return qint64(1) << 32; });
}

} // namespace

void FakeMaster::enableFileTransfer(const QString& whiteListFolder)
{
    // cleanPath drops a trailing slash, which the prefix tests below rely on, as they add their
    // own: "/tmp/a/" is kept as "/tmp/a", and "/tmp/ab/x" does not match "/tmp/a/".
    m_transferFolder = QDir::cleanPath(whiteListFolder);
    // A second call keeps the server and only applies the settings again. Connecting again would
    // send each status report twice.
    if (!m_transferServer) {
        m_transferServer = new MyFileManagerServer(this);
        m_transferServer->setPort(m_fileServerPort);
        connect(m_transferServer, &MyFileManagerServer::finished, this,
                [this](MyFileManagerServer::MyFileManagerServerFinishCode code, const QString& path, bool) {
                    FakeMasterFrame report;
                    report.sendMode = 1;
                    report.priority = 0x40;
                    report.txType = 0;
                    report.rxType = 2;
                    report.command = FakeTransferData;
                    report.data = P::encodeStatusReport(P::moduleTypeOf(m_absoluteAddress), quint8(code));
                    sendFrameToAll(report);
                    emit transferStatusSent(int(code));
                    afterFileStored(int(code), path);
                });
    }
    fakeTransferSetup(m_transferServer, m_listenHost, m_transferFolder, m_transferFirstClientMs, m_transferNoDataMs);
}

// Calling again for the same address keeps the server, and so the URL, but updates its settings
// and the silent flag. The folder is the one set at the time of the call; a later
// enableFileTransfer does not reach devices already added.
QUrl FakeMaster::addTransferDevice(quint32 absoluteAddress, bool silent)
{
    MyFileManagerServer* device = m_transferDevices.value(absoluteAddress);
    if (!device) {
        device = new MyFileManagerServer(this);
        device->setPort(testReservedLoopbackPort());
        m_transferDevices.insert(absoluteAddress, device);
    }
    fakeTransferSetup(device, m_listenHost, m_transferFolder, m_transferFirstClientMs, m_transferNoDataMs);
    m_transferSilent.insert(absoluteAddress, silent);
    return QUrl(QStringLiteral("ws://%1:%2").arg(m_listenHost).arg(device->getPort()));
}

// Changes existing servers at once, while later ones pick up the stored values in
// fakeTransferSetup. The gateway wait is only stored: a gateway reads it when it is created, so a
// running one keeps its old wait.
void FakeMaster::setTransferTimings(int firstClientMs, int noDataMs, int gatewayWaitMs)
{
    m_transferFirstClientMs = firstClientMs;
    m_transferNoDataMs = noDataMs;
    m_transferGatewayWaitMs = gatewayWaitMs;
    QList<MyFileManagerServer*> servers = m_transferDevices.values();
    if (m_transferServer)
        servers << m_transferServer;
    for (MyFileManagerServer* server : servers) {
        server->setFirstClientInterval(firstClientMs);
        server->setNoDataInterval(noDataMs);
    }
}

void FakeMaster::setTransferRequester(const QHostAddress& address)
{
    // A null address is stored as an empty string, which makes transferAnswersFor use the peer
    // address of the asking socket again.
    m_transferRequester = address.isNull() ? QString() : address.toString();
}

// True means the frame was dealt with here, even if the answer is a nack or, for a device, is
// still to come.
bool FakeMaster::transferAnswersFor(QObject* socket, const FakeMasterFrame& frame, QList<QByteArray>& out)
{
    // Runs for each frame that arrives here, before the filter below, so it does not depend on
    // file transfer being enabled.
    eraseApplicationFor(frame);
    if (!m_transferServer || (frame.command != FakeTransferSetData && frame.command != FakeTransferAskData)
        || frame.rxType != 3 || frame.addressFormat != 0x18 || m_scripts.contains(frame.command))
        return false;
    if (frame.rxAddr != m_absoluteAddress) {
        // Only sending reaches a device. A read request for a device's address gets the same
        // address error as an unknown one.
        if (!m_transferDevices.contains(frame.rxAddr) || frame.command != FakeTransferSetData)
            out.append(fakeTransferNack(frame, MyFrameDecEnum::ERRADDRESS));
        else
            out.append(transferToDevice(frame));
        return true;
    }
    QHostAddress requester(m_transferRequester);
    if (m_transferRequester.isEmpty()) {
        if (auto* tcp = qobject_cast<QTcpSocket*>(socket))
            requester = tcp->peerAddress();
        else if (auto* web = qobject_cast<QWebSocket*>(socket))
            requester = web->peerAddress();
    }
    if (frame.command == FakeTransferSetData) {
        P::SendRequest request;
        if (P::decodeSendRequest(frame.data, request) != P::DecodeOk) {
            out.append(fakeTransferNack(frame, MyFrameDecEnum::ERRPARAM));
            return true;
        }
        // Replaced before the whitelist entry is made, so that the entry and write() name the same
        // path.
        request.remotePath = applicationPathFor(request.remotePath);
        const QString path = QDir::cleanPath(request.remotePath);
        // The test uses the cleaned path, so ".." cannot pass as a prefix match: with folder
        // "/tmp/w", "/tmp/w/../x" becomes "/tmp/x" and gets no entry. The entry itself keeps the
        // uncleaned spelling, which is the one given to write().
        if (path.startsWith(m_transferFolder + QLatin1Char('/'))) {
            auto whiteList = m_transferServer->getWhiteList();
            whiteList.insert(request.remotePath, QIODevice::WriteOnly);
            m_transferServer->setWhileList(whiteList);
        }
        if (!m_transferServer->write(request.remotePath, request.size, request.md5, requester)) {
            out.append(fakeTransferNack(frame, MyFrameDecEnum::ERRNOTSUPPORTED));
            return true;
        }
        // Emitted only once write() has succeeded, and before the acknowledgement is queued, so a
        // test knows the port before the program hears the answer.
        emit transferListening(m_transferServer->getListeningPort());
        out.append(fakeTransferReply(frame, FakeTransferAck, QByteArray()).toWire());
        return true;
    }
    quint8 moduleType = 0;
    quint8 fileType = 0;
    if (P::decodeReadRequest(frame.data, moduleType, fileType) != P::DecodeOk) {
        out.append(fakeTransferNack(frame, MyFrameDecEnum::ERRPARAM));
        return true;
    }
    P::ReadReply reply;
    qint64 size = 0;
    // Preset for a read that fails without giving an error of its own.
    MyFrameDecEnum::CONACK_Error error = MyFrameDecEnum::ERRNOTSUPPORTED;
    if (!m_transferServer->read(MyFrameDecEnum::FileTransfertFileType(fileType), size, reply.md5, &error,
                                requester)) {
        out.append(fakeTransferNack(frame, quint8(error)));
        return true;
    }
    emit transferListening(m_transferServer->getListeningPort());
    reply.moduleType = P::moduleTypeOf(m_absoluteAddress);
    reply.size = quint32(size);
    out.append(fakeTransferReply(frame, FakeTransferData, P::encodeReadReply(reply)).toWire());
    return true;
}

// An empty list means the gateway has started and the answer will follow through its replyFrame
// signal.
QList<QByteArray> FakeMaster::transferToDevice(const FakeMasterFrame& frame)
{
    P::SendRequest request;
    if (P::decodeSendRequest(frame.data, request) != P::DecodeOk)
        return {fakeTransferNack(frame, MyFrameDecEnum::ERRPARAM)};
    // The frame is parsed again into the program's own class because the gateway takes a header of
    // that type for its replies.
    const MyFrameDec received(frame.toWire(), MyFrameDecEnum::FORMAT_STX_HEX_ETX);
    MyFrameDec replyHeader;
    replyHeader.fillHeaderForReply(received.getHeader(), m_absoluteAddress);
    // Only one gateway is kept, so a new request replaces the former one. deleteLater lets any
    // handler still running for the old gateway finish first.
    if (m_transferGateway)
        m_transferGateway->deleteLater();
    auto* gateway = new MyFileManagerGateway(this);
    m_transferGateway = gateway;
    // Port 0 leaves the choice to the system, so the real number has to be read from
    // getListeningPort().
    gateway->setPort(0);
    gateway->setListenAddress(QHostAddress(m_listenHost));
    gateway->setDeviceWaitInterval(m_transferGatewayWaitMs);
    // Connected before startGateway so that a frame emitted during the start is not missed.
    connect(gateway, &MyFileManagerGateway::newFrame, this, &FakeMaster::routeGatewayRequest);
    connect(gateway, &MyFileManagerGateway::replyFrame, this, [this, gateway](QSharedPointer<MyFrameDec> reply) {
        // The port is announced only with an acknowledgement, but each reply, a refusal included,
        // is passed on to the clients.
        if (reply->getCommand() == MyFrameDecEnum::COACKN && gateway->getListeningPort() != 0)
            emit transferListening(gateway->getListeningPort());
        sendToAll(reply->getFrame(MyFrameDecEnum::FORMAT_STX_HEX_ETX));
    });
    connect(gateway, &MyFileManagerGateway::transfert_done, this, [this] { ++m_gatewayDone; });
    if (!gateway->startGateway(frame.rxAddr, MyFrameDecEnum::TXRX_MASTER, request.size, request.md5,
                               request.remoteUrl, request.remotePath, replyHeader.getHeader()))
        return {fakeTransferNack(frame, MyFrameDecEnum::ERRPARAM)};
    return {};
}

// Plays the bus between gateway and device. It finds the asking gateway through sender(), so it
// works only as a slot of that gateway's signal.
void FakeMaster::routeGatewayRequest(const QSharedPointer<MyFrameDec>& request)
{
    auto* gateway = qobject_cast<MyFileManagerGateway*>(sender());
    const quint32 address = request->getAddrRX();
    MyFileManagerServer* device = m_transferDevices.value(address);
    // An unknown or silent device gives no reply at all, not a nack, which leaves the gateway
    // waiting.
    if (!gateway || !device || m_transferSilent.value(address))
        return;
    P::SendRequest sent;
    bool accepted = false;
    if (P::decodeSendRequest(request->getConstData(), sent) == P::DecodeOk) {
        if (QDir::cleanPath(sent.remotePath).startsWith(m_transferFolder + QLatin1Char('/'))) {
            auto whiteList = device->getWhiteList();
            whiteList.insert(sent.remotePath, QIODevice::WriteOnly);
            device->setWhileList(whiteList);
        }
        // The device is told to expect the gateway, which runs in this process, and not the
        // program that made the first request.
        accepted = device->write(sent.remotePath, sent.size, sent.md5, QHostAddress(QHostAddress::LocalHost));
    }
    MyFrameDec reply;
    reply.fillFrame(MyFrameDecEnum::SEND_MODE_1, MyFrameDecEnum::ACK_NONE, MyFrameDecEnum::ADR_ABSOLUTE,
                    MyFrameDecEnum::PRIORITY_2, MyFrameDecEnum::TXRX_MODULE, MyFrameDecEnum::TXRX_MASTER, address, 0,
                    accepted ? MyFrameDecEnum::COACKN : MyFrameDecEnum::CONACK,
                    accepted ? QByteArray() : QByteArray(1, char(MyFrameDecEnum::ERRNOTSUPPORTED)));
    // The device answers over the bus, later.
    QPointer<MyFileManagerGateway> target(gateway);
    // Runs from the event loop, so cb_treatFrame is not entered while the gateway is still
    // emitting newFrame. If the gateway is deleted in between, target is null and the answer is
    // dropped.
    QTimer::singleShot(0, this, [target, reply] {
        if (target)
            target->cb_treatFrame(reply);
    });
}
