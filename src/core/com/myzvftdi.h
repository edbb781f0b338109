#pragma once

#include "core/com/myrxframe.h"
#include "core/com/myzvcomdevice.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QFlags>
#include <QList>
#include <QObject>
#include <QQueue>
#include <QSslCertificate>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

class QSslError;
class QTcpSocket;
class QTimer;
class QWebSocket;

// The network session to one master, over TCP ("tcp://") or a WebSocket
// ("ws://", "wss://"), one binary message per item. Received bytes are cut
// into items (see MyRxFrame) and queued; newFrame tells that the queue holds
// some. Every state change is signalled once, with a message of the form
// "INFO:...:INFO" or "ERROR:...:ERROR" (or the reason given to disconnectPort).
//
// The masters' login is not known to this program, so a session goes from
// Closed to Connecting (Resolving first for a host name) and to Opened when the
// link is up; the login states are never entered. Addresses are logged without
// their user information, which is never sent either.
class MyZvFtdi : public QObject
{
    Q_OBJECT

public:
    // Kinds of master port a search covers; stored as an int in the settings.
    enum SearchFlag {
        SearchEthernet = 0x04,
    };
    Q_DECLARE_FLAGS(SearchFlags, SearchFlag)
    Q_FLAG(SearchFlags)

    enum SessionState : quint8 {
        SessionUndefined = 0,
        SessionClosed = 1,
        SessionResolving = 2,
        SessionConnecting = 3,
        SessionWaitLogin = 4,
        SessionOpening = 5,
        SessionOpened = 6, // the only state in which frames are sent
        SessionBadPsw = 7,
        SessionClosing = 8,
        SessionResolveError = 9,
        SessionTlsError = 10,
        SessionCreatePsw = 11,
        SessionPswAlgoError = 12,
        SessionWaitSalt = 13,
        SessionDenied = 14,
    };
    Q_ENUM(SessionState)

    enum LinkMode : quint8 {
        LinkNone = 0,
        LinkEth = 1,
    };
    Q_ENUM(LinkMode)

    static constexpr quint16 DefaultPort = 17481;
    static constexpr quint16 DefaultSecurePort = 17483;
    // Largest data chunk one frame carries (the bytes a memory operation
    // reads or writes, not its whole payload). The item cap on the link is
    // derived from it.
    static constexpr quint16 DefaultMaxBufferLen = 4096;
    // Bytes a frame adds to its data chunk at most: options, address types,
    // two absolute addresses, command, a 24-bit address and a 16-bit length,
    // checksum.
    static constexpr int FrameOverheadBytes = 1 + 1 + 4 + 4 + 1 + 3 + 2 + 1;
    // Longest item, STX and ETX included, for frames of dataLength data
    // bytes: every byte travels as two hexadecimal digits.
    static constexpr int itemCapFor(int dataLength) { return 2 + 2 * (FrameOverheadBytes + dataLength); }
    // Largest WebSocket message taken: above any item length, so that an item
    // too long is dropped by the same rule as on TCP and the link stays up.
    static constexpr quint64 MaxWebSocketMessage = 65536;
    // Bytes the TCP socket buffers, and so takes in one read, at most.
    static constexpr qint64 ReadBufferBytes = 65536;
    // Received items queued at most: beyond, reading waits until half of them
    // are handled, and the link holds the master back. A read adds at most
    // what ReadBufferBytes holds.
    static constexpr int MaxQueuedItems = 4096;
    // How long a link closed on request may still flush what was written.
    static constexpr int DefaultLingerMs = 2000;
    // How long resolving, connecting and the WebSocket or TLS handshake may
    // take together before the attempt is given up.
    static constexpr int DefaultConnectTimeoutMs = 15000;

    explicit MyZvFtdi(QObject* parent = nullptr);
    ~MyZvFtdi() override;

    bool isConnected() const { return m_connected; }
    SessionState getSessionState() const { return m_state; }
    // The state recorded for the last failure; SessionUndefined until one.
    SessionState getLastError() const { return m_lastError; }
    QString getLastMessage() const { return m_lastMessage; }
    LinkMode getLinkMode() const { return m_linkMode; }

    // Largest data chunk of one frame; items longer than its cap are dropped.
    quint16 getMaxBufferLen() const { return m_maxBufferLen; }
    int getMaxItemLength() const { return itemCapFor(m_maxBufferLen); }
    void setMaxBufferLen(quint16 length);
    int getLingerMs() const { return m_lingerMs; }
    void setLingerMs(int ms) { m_lingerMs = ms; }
    int getConnectTimeoutMs() const { return m_connectTimeoutMs; }
    // Taken at the next connectPort.
    void setConnectTimeoutMs(int ms) { m_connectTimeoutMs = qMax(1, ms); }
    // Certificate authorities trusted for wss besides the system's own.
    QList<QSslCertificate> getTrustedCaCertificates() const { return m_trustedCaCertificates; }
    void setTrustedCaCertificates(const QList<QSslCertificate>& certificates);

    const MyZvComDevice& getComDevice() const { return m_device; }
    // Refused (false, nothing changed) while a link is open or being opened.
    bool setZvComDevice(const MyZvComDevice& device);
    void setZvComDeviceSerial(const quint32& serial);
    void setDeviceVersion(const QVersionNumber& version);
    QUrl getUrl(bool withQuery) const { return m_device.getUrl(withQuery); }

    // Clears the received-item queue and starts connecting to the device held.
    // False, state unchanged, for a scheme other than tcp, ws and wss, for an
    // address without host, and while a link is open or being opened; the
    // outcome of a start arrives as connectStateChanged.
    bool connectPort();
    bool connectPort(const MyZvComDevice& device);
    // Logs "### Disconnect" and clears the queue. An open link is closed and
    // the reason comes with the change to SessionClosed; a closed session keeps
    // the reason as its last message and signals SessionClosed again.
    void disconnectPort(const QString& reason);

    // Writes one whole item on the open link and returns its length; 0 when
    // no link is open or the bytes could not all be written (the link, which
    // would then carry a truncated item, is closed).
    qint64 send(const QByteArray& bytes);

    int countFrame() const { return m_rxQueue.size(); }
    // The oldest queued item; an empty one (type RxFrameNone) when none.
    MyRxFrame getNextFrame();
    // Items received since the session was made: the number of the last one.
    quint64 getReceivedCount() const { return m_rxCount; }
    // Whether what the master sent is not all handled yet: items queued, or
    // bytes the link holds.
    bool hasInputWaiting() const;

    // The session's version text, 8 hexadecimal digits.
    static QString getVersion();
    static QString getSessionStateName(SessionState state);
    // The state in plain words ("Connected", "Not connected", ...).
    static QString getSessionStateText(SessionState state);
    // A state message without its "INFO:...:INFO" or "ERROR:...:ERROR"
    // wrapping and final dots; isInfoMessage tells the first kind.
    static QString plainMessage(const QString& message);
    static bool isInfoMessage(const QString& message);

    // Test hook: sets the state and last error as a login would and signals
    // the change, leaving the link as it is.
    void setStateForTest(SessionState state, SessionState lastError, const QString& message);
    // Test hook: queues the items, numbered, as if one read brought them, and
    // signals newFrame once.
    void queueItemsForTest(const QList<MyRxFrame>& items);

signals:
    void connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void newFrame(MyZvFtdi* sender);

private:
    bool hasLink() const { return m_tcpSocket || m_webSocket; }
    QString linkText() const;
    void setState(SessionState state, const QString& message);
    void onLinkUp();
    void onConnectTimeout();
    void onSocketStateChanged(QAbstractSocket::SocketState state);
    void onSocketError(QAbstractSocket::SocketError error, const QString& text);
    void onSslErrors(const QList<QSslError>& errors);
    // A link lost or refused: one change to SessionClosed.
    void closeLink(SessionState lastError, const QString& message);
    void dropSockets(bool graceful);
    void readTcp();
    void readWebSocketMessage(const QByteArray& message);
    void throttleWebSocket(bool on);
    // Cuts the complete items from the front of buffer into the queue and
    // keeps an unfinished one; answers how many were queued.
    int takeItems(QByteArray& buffer);
    bool queueItem(const QByteArray& item);

    MyZvComDevice m_device;
    SessionState m_state = SessionClosed;
    SessionState m_lastError = SessionUndefined;
    QString m_lastMessage;
    bool m_connected = false;
    LinkMode m_linkMode = LinkNone;
    quint16 m_maxBufferLen = DefaultMaxBufferLen;
    int m_lingerMs = DefaultLingerMs;
    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    QTimer* m_connectTimer = nullptr;
    QList<QSslCertificate> m_trustedCaCertificates;

    QUrl m_linkUrl; // the address of the open link, without user information
    QTcpSocket* m_tcpSocket = nullptr;
    QWebSocket* m_webSocket = nullptr;
    QByteArray m_rxBuffer;
    QQueue<MyRxFrame> m_rxQueue;
    bool m_readPaused = false; // the queue was full when the socket had more
    quint64 m_rxCount = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MyZvFtdi::SearchFlags)
