#pragma once

#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class QIODevice;
class QNetworkReply;

// The program's side of the file transfer: one client per transfer. It builds
// the request frames for its owner to send through the master's task manager,
// picks the replies out of the frames the owner passes on, moves the file over
// a WebSocket (or puts it by FTP), checks the MD5 of what it reads and reports
// progress and the end by signals.
class MyFileManagerClient : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultRetryLimit = 2;
    static constexpr int DefaultWaitIntervalMs = 5000;
    static constexpr int DefaultStallIntervalMs = 30000;

    MyFileManagerClient(QObject* parent, quint16 serverPort);
    ~MyFileManagerClient() override;

    bool startSend(const QUrl& commandUrl, MyFrameDecEnum::FileTransfertFileType type, const quint32& rxAbsAddr,
                   MyFrameDecEnum::HDR_TxRxType txType, const QUrl& remoteUrl, const QString& remotePath,
                   QIODevice* device);
    bool startRead(const QUrl& commandUrl, MyFrameDecEnum::FileTransfertFileType type, const QString& localPath,
                   MyFrameDecEnum::HDR_TxRxType txType, const quint32& rxAbsAddr);

    // With a wss command URL the stream is secure too, unless the owner allows
    // plain ws for the next transfer (logged as a warning when used).
    void setPlainStreamAllowed(bool allowed) { m_plainStreamAllowed = allowed; }
    bool isPlainStreamAllowed() const { return m_plainStreamAllowed; }

    // Timings, settable so that tests never wait long.
    int getWaitInterval() const { return m_waitInterval; }
    void setWaitInterval(int ms) { m_waitInterval = ms; }
    // Longest silence of an open stream, or of an FTP put, before the transfer fails.
    int getStallInterval() const { return m_stallInterval; }
    void setStallInterval(int ms) { m_stallInterval = ms; }
    quint16 getServerPort() const { return m_serverPort; }
    void setServerPort(quint16 port) { m_serverPort = port; }

    bool isRunning() const { return m_running; }
    bool isWaitTimerActive() const { return m_waitTimer.isActive(); }
    // A request is out and its acceptance not come yet.
    bool isAwaitingReply() const { return m_awaitingReply; }
    // The owner gives up (its request could not leave, its session is lost):
    // the transfer ends as failed with the reason, once.
    void abort(const QString& reason) { endTransfert(false, reason); }

signals:
    void finished(bool success, QString errorMessage);
    void newFrame(QSharedPointer<MyFrameDec> frame);
    void progress(qint64 bytesProcessed, qint64 bytesTotal);

public slots:
    void cb_treatFrame(QSharedPointer<MyFrameDec> frameDec);
    void cb_treatFrame(MyFrameDec frameDec);
    void cb_websocket_connected();
    void cb_websocket_bytesWritten(qint64 bytes);
    void cb_websocket_error(QAbstractSocket::SocketError errorOccurred);
    void cb_ftpManager_finished(QNetworkReply* reply);
    void cb_initiateSendTransfert();
    void cb_waittimer_timeout();
    void cb_initiateReadTransfert();
    void cb_websocket_binaryMessageReceived(QByteArray frame);

private:
    void cb_stallTimer_timeout();
    // The peer closed the stream before the transfer ended.
    void cb_websocket_disconnected();
    // Builds the stream URL from the command URL and opens the socket.
    void openStream();
    void sendRequest(const QSharedPointer<MyFrameDec>& frame);
    // Ends the transfer: timers stopped, flags cleared, finished emitted once.
    void endTransfert(bool success, const QString& message);
    void dropLocalFile();

    int m_retryLimit = DefaultRetryLimit;
    int m_waitInterval = DefaultWaitIntervalMs;
    int m_mode = 1;
    quint8 m_wantedFile = 0;
    QNetworkAccessManager m_ftpManager;
    QWebSocket m_webSocket;
    QByteArray m_rawMd5;
    bool m_running = false;
    int m_retry = 0;
    bool m_awaitingReply = false;
    QTimer m_waitTimer;
    QIODevice* m_localDevice = nullptr;
    bool m_ownsLocalDevice = false;
    QUrl m_remoteUrl;
    QUrl m_commandUrl;
    QString m_remotePath;
    quint32 m_rxAbsAddr = 0;
    MyFrameDecEnum::HDR_TxRxType m_txType = MyFrameDecEnum::TXRX_PC;
    qint64 m_bytesProcessed = 0;
    qint64 m_bytesTotal = 0;
    quint16 m_serverPort = 0;

    int m_stallInterval = DefaultStallIntervalMs;
    QTimer m_stallTimer;
    // The FTP put under way, watched by the stall timer.
    QNetworkReply* m_ftpReply = nullptr;
    bool m_plainStreamAllowed = false;
    // The stream is open and the transfer not yet ended.
    bool m_streaming = false;
    // Payload bytes of the message the socket is still writing.
    qint64 m_sliceInFlight = 0;
    // finished goes out once per transfer.
    bool m_finishedEmitted = false;
};
