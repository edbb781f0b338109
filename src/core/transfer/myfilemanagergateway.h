#pragma once

#include "core/com/myframedec.h"
#include "core/com/myframedecenum.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

class QWebSocketServer;

// Lets a master pass a file sent by the program on to a device behind it: asks
// the device to accept the file, connects to the device's file service, opens a
// one-connection WebSocket server for the program's client and forwards every
// binary message unchanged. Its replies to the program's request go out through
// its owner.
class MyFileManagerGateway : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 DefaultPort = 17484;
    static constexpr int DefaultDeviceWaitMs = 20000;

    explicit MyFileManagerGateway(QObject* parent = nullptr);
    ~MyFileManagerGateway() override;

    bool startGateway(const quint32& rxAbsAddr, MyFrameDecEnum::HDR_TxRxType txType, quint32 size, QByteArray md5,
                      const QUrl& remoteUrl, const QString& remotePath, MyFrameDecEnum::zvHeader header);
    quint32 getRxAdress() const { return m_rxAbsAddr; }

    void initServerSide();
    void closeGateway();
    void abortGateway();

    // Settings; tests use port 0, the loopback address and a short wait.
    quint16 getPort() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }
    QHostAddress getListenAddress() const { return m_listenAddress; }
    void setListenAddress(const QHostAddress& address) { m_listenAddress = address; }
    // Longest wait for the device's answer before the relay is aborted.
    int getDeviceWaitInterval() const { return m_deviceWaitMs; }
    void setDeviceWaitInterval(int ms) { m_deviceWaitMs = ms; }
    // The port the relay server listens on; 0 when none.
    quint16 getListeningPort() const;

signals:
    void newFrame(QSharedPointer<MyFrameDec> frame);
    void replyFrame(QSharedPointer<MyFrameDec> reply);
    void transfert_done();

public slots:
    void cb_webSocketServerConnection_messageReceived(QByteArray msg);
    void cb_webSocketClient_error(QAbstractSocket::SocketError error);
    void cb_webSocketServer_error(QAbstractSocket::SocketError error);
    void cb_webSocketClient_connected();
    void cb_webSocketServer_newConnection();
    void cb_webSocketServerConnection_disconnected();
    void cb_treatFrame(QSharedPointer<MyFrameDec> frame);
    void cb_treatFrame(MyFrameDec frame);
    void cb_sendError(QString error);

private:
    void cb_deviceWait_timeout();
    QSharedPointer<MyFrameDec> replyWith(MyFrameDecEnum::HDR_Command command, const QByteArray& data) const;
    // transfert_done once per relay.
    void endRelay();

    quint16 m_port = DefaultPort;
    QWebSocket m_deviceSocket;
    MyFrameDecEnum::zvHeader m_replyHeader;
    quint32 m_rxAbsAddr = 0;
    MyFrameDecEnum::HDR_TxRxType m_txType = MyFrameDecEnum::TXRX_MASTER;
    quint32 m_size = 0;
    QByteArray m_md5;
    QUrl m_remoteUrl;
    QString m_remotePath;
    bool m_awaitingReply = false;
    QWebSocketServer* m_relayServer = nullptr;
    QWebSocket* m_relayConnection = nullptr;

    QHostAddress m_listenAddress = QHostAddress::Any;
    int m_deviceWaitMs = DefaultDeviceWaitMs;
    QTimer m_deviceWaitTimer;
    bool m_relayRunning = false;
};
