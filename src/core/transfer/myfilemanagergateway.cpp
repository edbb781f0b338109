#include "core/transfer/myfilemanagergateway.h"

#include "core/transfer/myfiletransfertprotocol.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QWebSocketProtocol>
#include <QWebSocketServer>

MyFileManagerGateway::MyFileManagerGateway(QObject* parent)
    : QObject(parent)
    , m_deviceSocket(QString(), QWebSocketProtocol::Version13, nullptr)
{
    m_replyHeader.txType = MyFrameDecEnum::TXRX_PC;
    m_replyHeader.rxType = MyFrameDecEnum::TXRX_PC;
    MyFileTransfertProtocol::limitStreamMessages(m_deviceSocket);
    m_deviceWaitTimer.setSingleShot(true);
    connect(&m_deviceWaitTimer, &QTimer::timeout, this, &MyFileManagerGateway::cb_deviceWait_timeout);
}

MyFileManagerGateway::~MyFileManagerGateway()
{
    m_deviceSocket.disconnect(this);
    m_deviceSocket.abort();
}

bool MyFileManagerGateway::startGateway(const quint32& rxAbsAddr, MyFrameDecEnum::HDR_TxRxType txType, quint32 size,
                                        QByteArray md5, const QUrl& remoteUrl, const QString& remotePath,
                                        MyFrameDecEnum::zvHeader header)
{
    if (!remoteUrl.isValid()) {
        qWarning() << "startGateway" << "fails :" << "Invalid URL provided !";
        return false;
    }
    if (remotePath.isEmpty()) {
        qWarning() << "startGateway" << "fails :" << "No remote file provided !";
        return false;
    }
    if (txType != MyFrameDecEnum::TXRX_MASTER)
        return false;
    m_rxAbsAddr = rxAbsAddr;
    m_txType = txType;
    m_size = size;
    m_md5 = md5;
    m_remoteUrl = remoteUrl;
    m_remotePath = remotePath;
    m_replyHeader = header;
    MyFileTransfertProtocol::SendRequest request;
    request.moduleType = MyFileTransfertProtocol::moduleTypeOf(rxAbsAddr);
    request.size = size;
    request.md5 = md5;
    request.remoteUrl = remoteUrl;
    request.remotePath = remotePath;
    m_awaitingReply = true;
    m_relayRunning = true;
    // The request is not repeated: a device that stays silent ends the relay.
    m_deviceWaitTimer.start(m_deviceWaitMs);
    emit newFrame(QSharedPointer<MyFrameDec>::create(
        MyFileTransfertProtocol::sendRequestFrame(MyFrameDecEnum::TXRX_MASTER, rxAbsAddr, request)));
    return true;
}

quint16 MyFileManagerGateway::getListeningPort() const
{
    return m_relayServer && m_relayServer->isListening() ? m_relayServer->serverPort() : 0;
}

QSharedPointer<MyFrameDec> MyFileManagerGateway::replyWith(MyFrameDecEnum::HDR_Command command,
                                                           const QByteArray& data) const
{
    auto reply = QSharedPointer<MyFrameDec>::create();
    reply->fillHeader(m_replyHeader);
    reply->setCommand(command, data);
    reply->validateFrame(true);
    return reply;
}

void MyFileManagerGateway::cb_treatFrame(QSharedPointer<MyFrameDec> frame)
{
    if (frame)
        cb_treatFrame(MyFrameDec(*frame));
}

void MyFileManagerGateway::cb_treatFrame(MyFrameDec frame)
{
    if (!MyFileTransfertProtocol::isReplyTo(frame, m_rxAbsAddr, m_txType))
        return;
    if (frame.getCommand() == MyFrameDecEnum::CONACK) {
        if (!m_awaitingReply)
            return;
        // The device refused: the program hears it as a refusal.
        m_awaitingReply = false;
        m_deviceWaitTimer.stop();
        const QByteArray& data = frame.getConstData();
        const quint8 code = data.isEmpty() ? quint8(MyFrameDecEnum::ERRNONETWORK) : quint8(data.at(0));
        qWarning() << "Device refused the transfert, code" << code;
        QByteArray reply(1, char(code));
        reply.append(QByteArrayLiteral("Error:Device refused transfert"));
        reply.append('\0');
        emit replyFrame(replyWith(MyFrameDecEnum::CONACK, reply));
        endRelay();
        return;
    }
    if (frame.getCommand() != MyFrameDecEnum::COACKN)
        return;
    qInfo() << "Write accepted, open file and connect to WebScoket";
    if (!m_awaitingReply)
        return;
    m_deviceWaitTimer.stop();
    connect(&m_deviceSocket, &QWebSocket::connected, this, &MyFileManagerGateway::cb_webSocketClient_connected,
            Qt::UniqueConnection);
    connect(&m_deviceSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &MyFileManagerGateway::cb_webSocketClient_error, Qt::UniqueConnection);
    m_deviceSocket.open(m_remoteUrl);
    m_awaitingReply = false;
    qInfo() << "Sending file to" << m_remoteUrl.toString(QUrl::RemoveUserInfo);
}

void MyFileManagerGateway::cb_deviceWait_timeout()
{
    if (!m_awaitingReply)
        return;
    m_awaitingReply = false;
    qWarning() << "Device" << QString::number(m_rxAbsAddr, 16) << "did not answer, gateway abort";
    abortGateway();
}

void MyFileManagerGateway::cb_webSocketClient_connected()
{
    initServerSide();
}

void MyFileManagerGateway::initServerSide()
{
    m_relayServer = new QWebSocketServer(QStringLiteral("FileManagerGw"), QWebSocketServer::NonSecureMode, this);
    m_relayServer->setMaxPendingConnections(1);
    connect(m_relayServer, &QWebSocketServer::newConnection, this,
            &MyFileManagerGateway::cb_webSocketServer_newConnection);
    if (!m_relayServer->listen(m_listenAddress, m_port)) {
        // The program could never connect: end now rather than leave it waiting.
        qWarning() << "Gateway unable to listen on port" << m_port << ":" << m_relayServer->errorString();
        abortGateway();
        return;
    }
    emit replyFrame(replyWith(MyFrameDecEnum::COACKN, QByteArray()));
}

void MyFileManagerGateway::cb_webSocketServer_newConnection()
{
    auto* server = qobject_cast<QWebSocketServer*>(sender());
    if (!server)
        server = m_relayServer;
    if (!server)
        return;
    if (m_relayConnection) {
        if (QWebSocket* extra = server->nextPendingConnection()) {
            extra->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too much client connected"));
            extra->deleteLater();
        }
        return;
    }
    QWebSocket* socket = server->nextPendingConnection();
    if (!socket)
        return;
    m_relayConnection = socket;
    MyFileTransfertProtocol::limitStreamMessages(*socket);
    connect(socket, &QWebSocket::binaryMessageReceived, this,
            &MyFileManagerGateway::cb_webSocketServerConnection_messageReceived);
    connect(socket, &QWebSocket::disconnected, this, &MyFileManagerGateway::cb_webSocketServerConnection_disconnected);
}

void MyFileManagerGateway::cb_webSocketServerConnection_messageReceived(QByteArray msg)
{
    if (m_deviceSocket.isValid())
        m_deviceSocket.sendBinaryMessage(msg);
}

void MyFileManagerGateway::cb_webSocketServerConnection_disconnected()
{
    closeGateway();
}

void MyFileManagerGateway::closeGateway()
{
    if (!m_relayRunning)
        return;
    if (m_relayConnection) {
        m_relayConnection->disconnect(this);
        m_relayConnection->close(QWebSocketProtocol::CloseCodeNormal, QString());
        m_relayConnection->deleteLater();
        m_relayConnection = nullptr;
    }
    if (m_relayServer) {
        m_relayServer->disconnect(this);
        m_relayServer->close();
        m_relayServer->deleteLater();
        m_relayServer = nullptr;
    }
    m_deviceSocket.disconnect(this);
    m_deviceSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    emit replyFrame(replyWith(MyFrameDecEnum::COACKN, QByteArray()));
    endRelay();
}

void MyFileManagerGateway::abortGateway()
{
    if (!m_relayRunning)
        return;
    m_deviceWaitTimer.stop();
    m_awaitingReply = false;
    if (m_relayConnection) {
        m_relayConnection->disconnect(this);
        m_relayConnection->abort();
        m_relayConnection->deleteLater();
        m_relayConnection = nullptr;
    }
    if (m_relayServer) {
        m_relayServer->disconnect(this);
        m_relayServer->close();
        m_relayServer->deleteLater();
        m_relayServer = nullptr;
    }
    m_deviceSocket.disconnect(this);
    m_deviceSocket.abort();
    cb_sendError(QStringLiteral("Error:Gateway abort"));
    endRelay();
}

void MyFileManagerGateway::endRelay()
{
    m_deviceWaitTimer.stop();
    if (!m_relayRunning)
        return;
    m_relayRunning = false;
    emit transfert_done();
}

void MyFileManagerGateway::cb_sendError(QString error)
{
    QByteArray data(1, char(MyFrameDecEnum::ERRNONETWORK));
    data.append(error.toLatin1());
    data.append('\0');
    emit replyFrame(replyWith(MyFrameDecEnum::CONACK, data));
}

void MyFileManagerGateway::cb_webSocketClient_error(QAbstractSocket::SocketError error)
{
    const QString text = m_deviceSocket.errorString();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagergateway Error occured on gateway MASTER to DEVICE")
        << "Error occured on gateway (MASTER --> DEVICE) " << error << text;
    m_deviceSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
    const bool wasRunning = m_relayRunning;
    abortGateway();
    if (wasRunning)
        QMetaObject::invokeMethod(this, "cb_sendError", Qt::QueuedConnection, Q_ARG(QString, text));
}

void MyFileManagerGateway::cb_webSocketServer_error(QAbstractSocket::SocketError error)
{
    const QString text = m_relayConnection ? m_relayConnection->errorString() : QString();
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagergateway Error occured on gateway DEVICE to MASTER")
        << "Error occured on gateway (MASTER <-- DEVICE) " << error << text;
    if (m_relayConnection)
        m_relayConnection->close(QWebSocketProtocol::CloseCodeNormal, QString());
    const bool wasRunning = m_relayRunning;
    abortGateway();
    if (wasRunning)
        QMetaObject::invokeMethod(this, "cb_sendError", Qt::QueuedConnection, Q_ARG(QString, text));
}
