#include "core/transfer/myfilemanagerserver.h"

#include "core/foundation/myatomicfile.h"

#include "core/project/qobxtools.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {

const char DefaultDataFolderFileServer[] = "/usr/local/data/qxjerv02os";

} // namespace

MyFileManagerServer::MyFileManagerServer(QObject* parent)
    : QObject(parent)
{
    m_noDataTimer.setSingleShot(false);
    m_firstClientTimer.setSingleShot(false);
    connect(&m_noDataTimer, &QTimer::timeout, this, &MyFileManagerServer::cb_timeNoRx_timeout);
    connect(&m_firstClientTimer, &QTimer::timeout, this, &MyFileManagerServer::cb_firstClientNoReceived_timeout);
    setDataFolder(QString::fromLatin1(DefaultDataFolderFileServer));
}

MyFileManagerServer::~MyFileManagerServer()
{
    // The accepted socket has no parent: it would outlive the server.
    if (m_connection) {
        m_connection->disconnect(this);
        delete m_connection;
    }
    m_file.close();
}

void MyFileManagerServer::setDataFolder(const QString& folder)
{
    m_dataFolder = folder;
    m_fileTypePaths.clear();
    m_fileTypePaths.insert(MyFrameDecEnum::FILE_APPLICATION, folder + QStringLiteral("/zorvapp.obx"));
    m_fileTypePaths.insert(MyFrameDecEnum::FILE_STATUS_LOG_DB, folder + QStringLiteral("/logstatus.db"));
}

MyFrameDecEnum::FileTransfertFileType MyFileManagerServer::getFileType(const QString& path, bool& ok) const
{
    ok = false;
    MyFrameDecEnum::FileTransfertFileType found = MyFrameDecEnum::FILE_APPLICATION;
    for (const MyFrameDecEnum::FileTransfertFileType type : {MyFrameDecEnum::FILE_APPLICATION,
                                                             MyFrameDecEnum::FILE_STATUS_LOG_DB}) {
        if (m_fileTypePaths.value(type) == path) {
            ok = true;
            found = type;
            break;
        }
    }
    return found;
}

quint16 MyFileManagerServer::getListeningPort() const
{
    return m_server && m_server->isListening() ? m_server->serverPort() : 0;
}

qint64 MyFileManagerServer::systemFreeSpace(const QString& folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : -1;
}

void MyFileManagerServer::setFreeSpaceQuery(FreeSpaceQuery query)
{
    m_freeSpace = query ? std::move(query) : FreeSpaceQuery(&MyFileManagerServer::systemFreeSpace);
}

bool MyFileManagerServer::write(const QString& path, const qint64& size, const QByteArray& md5,
                                const QHostAddress& address)
{
    m_md5.clear();
    m_expectedSize = 0;
    if (path.isEmpty()) {
        qWarning() << "No file name specified.";
        return false;
    }
    if (path.endsWith(QLatin1Char('/')) || QFileInfo(path).isDir()) {
        qWarning() << "File to write is a directory, abort";
        return false;
    }
    const QIODevice::OpenModeFlag mode = m_whiteList.value(path, QIODevice::NotOpen);
    if (mode != QIODevice::WriteOnly && mode != QIODevice::ReadWrite) {
        qWarning() << "File is not in whiteList for Writing" << path;
        return false;
    }
    if (size == 0) {
        qWarning() << "Could not write empty file";
        return false;
    }
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
    const qint64 freeBytes = m_freeSpace(folder.isEmpty() ? QStringLiteral("/") : folder);
    if (freeBytes < 0) {
        qWarning() << "Unable to get partition where file should be written";
        return false;
    }
    if (freeBytes < size) {
        qWarning() << "Not enough space to store file";
        return false;
    }
    m_expectedSize = size;
    m_byteCount = 0;
    m_md5 = md5;
    m_openMode = QIODevice::WriteOnly;
    m_requester = address;
    m_file.close();
    m_file.setFileName(path);
    qInfo() << "Following file will be written" << path << size << "bytes, MD5:" << md5.toHex();
    openStreamServer();
    return true;
}

bool MyFileManagerServer::read(const MyFrameDecEnum::FileTransfertFileType& type, qint64& size, QByteArray& md5,
                               MyFrameDecEnum::CONACK_Error* error, const QHostAddress& address)
{
    size = 0;
    md5.clear();
    const auto refuse = [error](MyFrameDecEnum::CONACK_Error code) {
        if (error)
            *error = code;
        return false;
    };
    if (error)
        *error = MyFrameDecEnum::ERRNOTSUPPORTED;
    const auto found = m_fileTypePaths.constFind(type);
    if (found == m_fileTypePaths.constEnd())
        return refuse(MyFrameDecEnum::ERRPARAM);
    const QFileInfo info(found.value());
    if (!info.exists())
        return refuse(MyFrameDecEnum::ERRNOPROGRAM);
    if (info.isDir())
        return refuse(MyFrameDecEnum::ERRBADTYPE);
    if (info.size() == 0)
        return refuse(MyFrameDecEnum::ERRLENDATA);
    m_file.close();
    m_file.setFileName(found.value());
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_byteCount = 0;
    md5 = QObxTools::generateMd5(&m_file);
    size = m_file.size();
    m_file.seek(0);
    m_openMode = QIODevice::ReadOnly;
    m_requester = address;
    m_sendDone = false;
    openStreamServer();
    return true;
}

void MyFileManagerServer::openStreamServer()
{
    m_server = new QWebSocketServer(QStringLiteral("FileManager"), QWebSocketServer::NonSecureMode, this);
    m_server->setMaxPendingConnections(1);
    connect(m_server, &QWebSocketServer::newConnection, this, &MyFileManagerServer::cb_webSocketServer_newConnection);
    m_server->listen(m_listenAddress, m_port);
    m_firstClientTimer.start(m_firstClientMs);
}

bool MyFileManagerServer::isRequester(const QWebSocket* socket) const
{
    return socket->peerAddress().isEqual(m_requester, QHostAddress::TolerantConversion);
}

void MyFileManagerServer::cb_webSocketServer_newConnection()
{
    auto* server = qobject_cast<QWebSocketServer*>(sender());
    if (!server)
        server = m_server;
    if (!server)
        return;
    while (QWebSocket* socket = server->nextPendingConnection()) {
        if (m_connection) {
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too much client connected"));
            socket->deleteLater();
            continue;
        }
        if (!isRequester(socket)) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerserver MyFileManagerServer refuses a connection from")
                << "MyFileManagerServer refuses a connection from" << socket->peerAddress().toString();
            socket->close(QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Not the requester"));
            socket->deleteLater();
            continue;
        }
        m_connection = socket;
        MyFileTransfertProtocol::limitStreamMessages(*socket);
        m_firstClientTimer.stop();
        if (m_openMode == QIODevice::ReadOnly) {
            connect(socket, &QWebSocket::bytesWritten, this, &MyFileManagerServer::cb_webSocket_bytesWritten);
            if (m_file.atEnd()) {
                qWarning() << "File empty abort" << m_file.fileName();
                m_file.close();
                shutdownServer();
                emit finished(FinishAborted, m_file.fileName(), false);
                return;
            }
            sendNextSlice();
        } else {
            m_incoming = std::make_unique<MyAtomicFile>(m_file.fileName());
            if (!m_incoming->open()) {
                qWarning() << "Unable to open file for write" << m_file.fileName() << m_incoming->reason();
                m_incoming.reset();
                shutdownServer();
                emit finished(FinishAborted, m_file.fileName(), false);
                return;
            }
            m_byteCount = 0;
            m_receivedMessages = 0;
            m_hash.reset();
            connect(socket, &QWebSocket::binaryMessageReceived, this,
                    &MyFileManagerServer::cb_webSocket_binaryMessageReceived);
            m_noDataTimer.start(m_noDataMs);
        }
        connect(socket, &QWebSocket::disconnected, this, &MyFileManagerServer::cb_webSocket_disconnected);
    }
}

void MyFileManagerServer::cb_webSocket_binaryMessageReceived(const QByteArray& frame)
{
    m_noDataTimer.stop();
    if (!m_incoming || !m_incoming->isOpen()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerserver Binary data received but file")
            << "Binary data received but file is not opened" << m_file.fileName();
        shutdownServer();
        return;
    }
    if (m_byteCount == 0)
        qInfo() << "First bytes of" << m_file.fileName() << "has been received";
    ++m_receivedMessages;
    if (m_byteCount + frame.size() > m_expectedSize) {
        // The count could never meet the size: no need to wait for the silence.
        qWarning() << "More bytes received than announced, abort" << m_file.fileName();
        shutdownServer();
        m_incoming.reset();
        emit finished(FinishAborted, m_file.fileName(), false);
        return;
    }
    const qint64 written = m_incoming->write(frame);
    if (written > 0) {
        m_byteCount += written;
        m_hash.addData(frame.constData(), int(written));
    }
    if (written != frame.size()) {
        qWarning() << "Unable to write received data to" << m_file.fileName() << m_incoming->reason();
        shutdownServer();
        m_incoming.reset();
        emit finished(FinishAborted, m_file.fileName(), false);
        return;
    }
    if (m_byteCount < m_expectedSize) {
        m_noDataTimer.start(m_noDataMs);
        return;
    }
    shutdownServer();
    // Hashed while received, so files of every size are checked.
    const QByteArray computed = m_hash.result();
    if (computed != m_md5) {
        qWarning() << "MD5 hashes do not match, abort" << computed.toHex() << "!=" << m_md5.toHex();
        m_incoming.reset();
        emit finished(FinishBadMd5, m_file.fileName(), false);
        return;
    }
    const bool committed = m_incoming->commit();
    const QString reason = m_incoming->reason();
    m_incoming.reset();
    if (!committed) {
        qWarning() << "Unable to write received data to" << m_file.fileName() << reason;
        emit finished(FinishAborted, m_file.fileName(), false);
        return;
    }
    emit finished(FinishOk, m_file.fileName(), true);
    qInfo() << "New file received" << m_file.fileName();
}

void MyFileManagerServer::cb_webSocket_bytesWritten(qint64 bytes)
{
    Q_UNUSED(bytes)
    // One message in flight: the next slice once the socket has written all of it.
    if (!m_connection || m_sendDone || m_connection->bytesToWrite() > 0)
        return;
    sendNextSlice();
}

void MyFileManagerServer::sendNextSlice()
{
    const QByteArray slice = m_file.read(MyFileTransfertProtocol::ServerSliceBytes);
    if (!slice.isEmpty()) {
        m_connection->sendBinaryMessage(slice);
        return;
    }
    m_sendDone = true;
    emit finished(FinishOk, m_file.fileName(), false);
}

void MyFileManagerServer::cb_webSocket_disconnected()
{
    m_file.close();
    // A receive cut short leaves no partial file behind.
    m_incoming.reset();
    qInfo() << "Client websocket disconnects from MyFileManagerServer";
    shutdownServer();
}

void MyFileManagerServer::cb_timeNoRx_timeout()
{
    if (!m_noDataTimer.isActive())
        return;
    m_noDataTimer.stop();
    qWarning() << "MyFileManagerServer did not receive any data. Timeout !";
    shutdownServer();
    // A receive cut short leaves no partial file behind.
    if (m_openMode == QIODevice::WriteOnly && m_byteCount < m_expectedSize)
        m_incoming.reset();
    emit finished(FinishNoData, m_file.fileName(), false);
}

void MyFileManagerServer::cb_firstClientNoReceived_timeout()
{
    if (!m_firstClientTimer.isActive())
        return;
    qInfo() << "MyFileManagerServer No client connected. Timeout !";
    shutdownServer();
    m_firstClientTimer.stop();
    m_file.close();
    emit finished(FinishNoClient, m_file.fileName(), false);
}

void MyFileManagerServer::shutdownServer()
{
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection->close(QWebSocketProtocol::CloseCodeNormal, QStringLiteral("Connections closed by server."));
        m_connection->deleteLater();
        m_connection = nullptr;
        qInfo() << "Client WebSocket closed";
    }
    if (m_server) {
        m_server->disconnect(this);
        m_server->close();
        m_server->deleteLater();
        m_server = nullptr;
        qInfo() << "WebSocket server closed";
    }
}
