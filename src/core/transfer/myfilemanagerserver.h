#pragma once

#include "core/com/myframedecenum.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QIODevice>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class MyAtomicFile;
class QWebSocket;
class QWebSocketServer;

// The receiving side of the file transfer as it runs on a master: told by the
// master's request handler to receive a file (write) or to provide one (read),
// it opens a one-connection WebSocket server for the requester, moves the bytes,
// checks the MD5 of what it receives and reports the end with a finish code.
class MyFileManagerServer : public QObject
{
    Q_OBJECT

public:
    enum MyFileManagerServerFinishCode {
        FinishOk = 0,
        FinishAborted = 1,
        FinishReadBackFailed = 2,
        FinishBadMd5 = 3,
        FinishNoData = 4,
        FinishDisconnected = 5,
        FinishNoClient = 6,
    };
    Q_ENUM(MyFileManagerServerFinishCode)

    static constexpr quint16 DefaultPort = 17484;
    static constexpr int DefaultNoDataMs = 20000;
    static constexpr int DefaultFirstClientMs = 30000;

    explicit MyFileManagerServer(QObject* parent = nullptr);
    ~MyFileManagerServer() override;

    // Only a connection from address may carry the stream.
    bool write(const QString& path, const qint64& size, const QByteArray& md5, const QHostAddress& address);
    bool read(const MyFrameDecEnum::FileTransfertFileType& type, qint64& size, QByteArray& md5,
              MyFrameDecEnum::CONACK_Error* error, const QHostAddress& address);

    void setWhileList(QHash<QString, QIODevice::OpenModeFlag> whiteList) { m_whiteList = whiteList; }
    QHash<QString, QIODevice::OpenModeFlag> getWhiteList() const { return m_whiteList; }
    MyFrameDecEnum::FileTransfertFileType getFileType(const QString& path, bool& ok) const;

    void shutdownServer();

    // Settings; tests use port 0, the loopback address and short times.
    quint16 getPort() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QHostAddress getListenAddress() const { return m_listenAddress; }
    void setListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    int getNoDataInterval() const { return m_noDataMs; }
    void setNoDataInterval(int ms) { m_noDataMs = ms; }
    int getFirstClientInterval() const { return m_firstClientMs; }
    void setFirstClientInterval(int ms) { m_firstClientMs = ms; }
    QString getDataFolder() const { return m_dataFolder; }
    // Also moves the paths of the file types into the folder.
    void setDataFolder(const QString& folder);
    // Bytes free on the partition holding folder; negative when no partition
    // is found for it (a write is then refused). By default the system's
    // mount table answers; tests set their own so they run where it lists no
    // mount for their folders (a chroot, a container).
    using FreeSpaceQuery = std::function<qint64(const QString& folder)>;
    void setFreeSpaceQuery(FreeSpaceQuery query);
    static qint64 systemFreeSpace(const QString& folder);
    // The port the stream server listens on; 0 while idle.
    quint16 getListeningPort() const;
    // Binary messages received in the current or last receive.
    int getReceivedMessageCount() const { return m_receivedMessages; }

signals:
    void finished(MyFileManagerServer::MyFileManagerServerFinishCode code, QString filename, bool reloadObx);

public slots:
    void cb_webSocketServer_newConnection();
    void cb_webSocket_binaryMessageReceived(const QByteArray& frame);
    void cb_webSocket_bytesWritten(qint64 bytes);
    void cb_webSocket_disconnected();
    void cb_timeNoRx_timeout();
    void cb_firstClientNoReceived_timeout();

private:
    void openStreamServer();
    void sendNextSlice();
    bool isRequester(const QWebSocket* socket) const;

    quint16 m_port = DefaultPort;
    QString m_dataFolder;
    QWebSocketServer* m_server = nullptr;
    QWebSocket* m_connection = nullptr;
    QHash<QString, QIODevice::OpenModeFlag> m_whiteList;
    QHash<MyFrameDecEnum::FileTransfertFileType, QString> m_fileTypePaths;
    QFile m_file;
    // A file being received: it replaces m_file's only whole, checked and synced.
    std::unique_ptr<MyAtomicFile> m_incoming;
    QIODevice::OpenMode m_openMode = QIODevice::NotOpen;
    QByteArray m_md5;
    qint64 m_expectedSize = 0;
    qint64 m_byteCount = 0;
    QTimer m_noDataTimer;
    QTimer m_firstClientTimer;

    QHostAddress m_listenAddress = QHostAddress::Any;
    QHostAddress m_requester;
    int m_noDataMs = DefaultNoDataMs;
    int m_firstClientMs = DefaultFirstClientMs;
    QCryptographicHash m_hash{QCryptographicHash::Md5};
    int m_receivedMessages = 0;
    FreeSpaceQuery m_freeSpace = &MyFileManagerServer::systemFreeSpace;
    bool m_sendDone = false;
};
