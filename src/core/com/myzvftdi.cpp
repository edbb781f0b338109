#include "core/com/myzvftdi.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"

#include <QDebug>
#include <QHostAddress>
#include <QMetaEnum>
#include <QSslConfiguration>
#include <QSslError>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

namespace {

QString zvFtdiInfoMessage(const QString& text)
{
    return QStringLiteral("INFO:%1:INFO").arg(text);
}

QString zvFtdiErrorMessage(const QString& text)
{
    return QStringLiteral("ERROR:%1:ERROR").arg(text);
}

} // namespace

MyZvFtdi::MyZvFtdi(QObject* parent)
    : QObject(parent)
{
    MyMetaType::registerAs<MyZvFtdi::SessionState>("MyZvFtdi::SessionState");
    MyMetaType::registerAs<MyZvFtdi*>("MyZvFtdi*");
    m_connectTimer = new QTimer(this);
    m_connectTimer->setSingleShot(true);
    connect(m_connectTimer, &QTimer::timeout, this, &MyZvFtdi::onConnectTimeout);
}

MyZvFtdi::~MyZvFtdi()
{
    // No signal from a session being destroyed: its owner closes it first.
    dropSockets(false);
}

QString MyZvFtdi::getVersion()
{
    return QStringLiteral("a7c3e1f0");
}

QString MyZvFtdi::getSessionStateName(SessionState state)
{
    const char* key = QMetaEnum::fromType<SessionState>().valueToKey(int(state));
    return key ? QString::fromLatin1(key) : QString::number(int(state));
}

QString MyZvFtdi::getSessionStateText(SessionState state)
{
    switch (state) {
    case SessionOpened:
        return tr("Connected");
    case SessionResolving:
        return tr("Looking up the address");
    case SessionConnecting:
        return tr("Connecting");
    case SessionWaitLogin:
    case SessionOpening:
    case SessionCreatePsw:
    case SessionWaitSalt:
        return tr("Opening the session");
    case SessionClosing:
        return tr("Closing");
    case SessionBadPsw:
        return tr("Wrong user name or password");
    case SessionResolveError:
        return tr("Address not found");
    case SessionTlsError:
        return tr("Secure connection refused");
    case SessionPswAlgoError:
        return tr("Login not supported");
    case SessionDenied:
        return tr("Access denied");
    case SessionUndefined:
    case SessionClosed:
        break;
    }
    return tr("Not connected");
}

QString MyZvFtdi::plainMessage(const QString& message)
{
    QString text = message.trimmed();
    for (const QLatin1String kind : {QLatin1String("ERROR"), QLatin1String("INFO")}) {
        const QString head = kind + QLatin1Char(':');
        const QString tail = QLatin1Char(':') + kind;
        if (text.startsWith(head, Qt::CaseInsensitive))
            text.remove(0, head.size());
        if (text.endsWith(tail, Qt::CaseInsensitive))
            text.chop(tail.size());
    }
    text = text.trimmed();
    while (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.trimmed();
}

bool MyZvFtdi::isInfoMessage(const QString& message)
{
    return message.trimmed().startsWith(QLatin1String("INFO:"), Qt::CaseInsensitive);
}

void MyZvFtdi::setMaxBufferLen(quint16 length)
{
    m_maxBufferLen = length;
}

void MyZvFtdi::setTrustedCaCertificates(const QList<QSslCertificate>& certificates)
{
    m_trustedCaCertificates = certificates;
}

bool MyZvFtdi::setZvComDevice(const MyZvComDevice& device)
{
    if (m_connected || hasLink())
        return false;
    m_device = device;
    return true;
}

void MyZvFtdi::setZvComDeviceSerial(const quint32& serial)
{
    m_device.setSerial(serial);
}

void MyZvFtdi::setDeviceVersion(const QVersionNumber& version)
{
    m_device.setVersion(version);
}

bool MyZvFtdi::connectPort(const MyZvComDevice& device)
{
    if (!setZvComDevice(device)) {
        qWarning().noquote() << "Session already open to" << linkText() << ", port not changed";
        return false;
    }
    return connectPort();
}

bool MyZvFtdi::connectPort()
{
    m_rxQueue.clear();
    m_readPaused = false;
    if (hasLink()) {
        qWarning().noquote() << "Session already open to" << linkText();
        return false;
    }
    m_rxBuffer.clear();

    const QUrl url = m_device.getUrl(false);
    const QString shownUrl = url.toString(QUrl::RemoveUserInfo);
    const QString scheme = url.scheme().toLower();
    const bool tcp = scheme == QLatin1String("tcp");
    const bool secure = scheme == QLatin1String("wss");
    if (!tcp && !secure && scheme != QLatin1String("ws")) {
        qWarning().noquote() << "Connection scheme not handled:" << shownUrl;
        return false;
    }
    if (!url.isValid() || url.host().isEmpty()) {
        m_lastMessage = zvFtdiErrorMessage(QStringLiteral("Malformed URL"));
        qWarning().noquote() << "Malformed URL:" << shownUrl;
        return false;
    }

    QUrl linkUrl = url.adjusted(QUrl::RemoveUserInfo);
    linkUrl.setPort(url.port(secure ? DefaultSecurePort : DefaultPort));
    m_linkUrl = linkUrl;
    m_lastError = SessionUndefined;
    m_linkMode = LinkEth;

    if (tcp) {
        m_tcpSocket = new QTcpSocket(this);
        m_tcpSocket->setReadBufferSize(ReadBufferBytes);
        connect(m_tcpSocket, &QTcpSocket::connected, this, &MyZvFtdi::onLinkUp);
        connect(m_tcpSocket, &QTcpSocket::disconnected, this, [this] {
            closeLink(SessionClosed, zvFtdiErrorMessage(QStringLiteral("Connection closed by the master")));
        });
        connect(m_tcpSocket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            onSocketError(error, m_tcpSocket ? m_tcpSocket->errorString() : QString());
        });
        connect(m_tcpSocket, &QTcpSocket::stateChanged, this, &MyZvFtdi::onSocketStateChanged);
        connect(m_tcpSocket, &QTcpSocket::readyRead, this, &MyZvFtdi::readTcp);
    } else {
        m_webSocket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        m_webSocket->setMaxAllowedIncomingMessageSize(MaxWebSocketMessage);
        m_webSocket->setMaxAllowedIncomingFrameSize(MaxWebSocketMessage);
        m_webSocket->setReadBufferSize(ReadBufferBytes);
        if (secure) {
            // The peer must prove who it is: nothing is ignored.
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
            if (!m_trustedCaCertificates.isEmpty())
                tls.setCaCertificates(tls.caCertificates() + m_trustedCaCertificates);
            m_webSocket->setSslConfiguration(tls);
            connect(m_webSocket, &QWebSocket::sslErrors, this, &MyZvFtdi::onSslErrors);
        }
        connect(m_webSocket, &QWebSocket::connected, this, &MyZvFtdi::onLinkUp);
        connect(m_webSocket, &QWebSocket::disconnected, this, [this] {
            closeLink(SessionClosed, zvFtdiErrorMessage(QStringLiteral("Connection closed by the master")));
        });
        connect(m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
                [this](QAbstractSocket::SocketError error) {
                    onSocketError(error, m_webSocket ? m_webSocket->errorString() : QString());
                });
        connect(m_webSocket, &QWebSocket::stateChanged, this, &MyZvFtdi::onSocketStateChanged);
        connect(m_webSocket, &QWebSocket::binaryMessageReceived, this, &MyZvFtdi::readWebSocketMessage);
        connect(m_webSocket, &QWebSocket::textMessageReceived, this, [](const QString& message) {
            MY_LOG_REPEATS(QtDebugMsg, "session text message",
                           QStringLiteral("Session: text message of %1 characters ignored").arg(message.size()));
        });
    }

    const bool hostIsAddress = !QHostAddress(linkUrl.host()).isNull();
    setState(hostIsAddress ? SessionConnecting : SessionResolving,
             zvFtdiInfoMessage(QStringLiteral("Connecting to %1").arg(linkText())));
    // A receiver of the change may have closed the session already.
    if (hasLink())
        m_connectTimer->start(m_connectTimeoutMs);
    if (m_tcpSocket)
        m_tcpSocket->connectToHost(linkUrl.host(), quint16(linkUrl.port()));
    else if (m_webSocket)
        m_webSocket->open(linkUrl);
    return true;
}

void MyZvFtdi::disconnectPort(const QString& reason)
{
    qDebug() << "### Disconnect";
    m_rxQueue.clear();
    m_readPaused = false;
    m_rxBuffer.clear();
    if (hasLink())
        dropSockets(true);
    m_connected = false;
    m_linkMode = LinkNone;
    setState(SessionClosed, reason);
}

qint64 MyZvFtdi::send(const QByteArray& bytes)
{
    if (m_linkMode != LinkEth || !m_connected)
        return 0;
    qint64 written = 0;
    if (m_tcpSocket)
        written = m_tcpSocket->write(bytes);
    else if (m_webSocket)
        written = m_webSocket->sendBinaryMessage(bytes);
    else
        return 0;
    if (written != bytes.size()) {
        // Part of an item may be on its way: the peer could only misread what follows.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myzvftdi Session only").noquote()
            << "Session: only" << written << "of" << bytes.size()
            << "bytes written, link closed";
        closeLink(SessionClosed, zvFtdiErrorMessage(QStringLiteral("Writing error")));
        return 0;
    }
    return written;
}

MyRxFrame MyZvFtdi::getNextFrame()
{
    if (m_rxQueue.isEmpty())
        return MyRxFrame();
    const MyRxFrame item = m_rxQueue.dequeue();
    // Half drained: what the socket holds comes in, in a later turn.
    if (m_readPaused && m_rxQueue.size() <= MaxQueuedItems / 2) {
        m_readPaused = false;
        if (m_webSocket)
            throttleWebSocket(false);
        else
            QMetaObject::invokeMethod(this, &MyZvFtdi::readTcp, Qt::QueuedConnection);
    }
    return item;
}

void MyZvFtdi::setStateForTest(SessionState state, SessionState lastError, const QString& message)
{
    m_lastError = lastError;
    setState(state, message);
}

QString MyZvFtdi::linkText() const
{
    return m_linkUrl.toString(QUrl::RemoveUserInfo);
}

void MyZvFtdi::setState(SessionState state, const QString& message)
{
    m_state = state;
    m_lastMessage = message;
    qDebug().noquote() << "Session" << getSessionStateName(state) << message;
    emit connectStateChanged(m_connected, state, message);
}

void MyZvFtdi::onLinkUp()
{
    m_connectTimer->stop();
    m_connected = true;
    setState(SessionOpened, zvFtdiInfoMessage(QStringLiteral("Connected to %1").arg(linkText())));
}

void MyZvFtdi::onConnectTimeout()
{
    if (!hasLink() || m_connected)
        return;
    closeLink(SessionClosed, zvFtdiErrorMessage(QStringLiteral("No answer from %1 within %2 ms, connection given up")
                                                    .arg(linkText())
                                                    .arg(m_connectTimeoutMs)));
}

void MyZvFtdi::onSocketStateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::ConnectingState && m_state == SessionResolving)
        setState(SessionConnecting, zvFtdiInfoMessage(QStringLiteral("Connecting to %1").arg(linkText())));
}

void MyZvFtdi::onSocketError(QAbstractSocket::SocketError error, const QString& text)
{
    SessionState lastError = SessionClosed;
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        lastError = SessionResolveError;
        break;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        lastError = SessionTlsError;
        break;
    case QAbstractSocket::RemoteHostClosedError:
        closeLink(SessionClosed, zvFtdiErrorMessage(QStringLiteral("Connection closed by the master")));
        return;
    default:
        break;
    }
    closeLink(lastError, zvFtdiErrorMessage(text));
}

void MyZvFtdi::onSslErrors(const QList<QSslError>& errors)
{
    QStringList texts;
    for (const QSslError& error : errors)
        texts.append(error.errorString());
    closeLink(SessionTlsError, zvFtdiErrorMessage(texts.join(QStringLiteral("; "))));
}

void MyZvFtdi::closeLink(SessionState lastError, const QString& message)
{
    // Sockets report a loss more than once (error, then disconnected): the
    // first report closes the session, the others find nothing left to close.
    if (!hasLink())
        return;
    dropSockets(false);
    m_connected = false;
    m_linkMode = LinkNone;
    m_rxBuffer.clear();
    m_lastError = lastError;
    qWarning().noquote() << "Session to" << linkText() << "lost:" << message;
    setState(SessionClosed, message);
}

void MyZvFtdi::dropSockets(bool graceful)
{
    m_connectTimer->stop();
    QAbstractSocket* tcp = m_tcpSocket;
    QWebSocket* web = m_webSocket;
    m_tcpSocket = nullptr;
    m_webSocket = nullptr;
    if (tcp) {
        tcp->disconnect(this);
        if (graceful && tcp->state() == QAbstractSocket::ConnectedState) {
            // Whatever was written still leaves; the socket goes once closed.
            connect(tcp, &QAbstractSocket::disconnected, tcp, &QObject::deleteLater);
            QTimer::singleShot(m_lingerMs, tcp, &QObject::deleteLater);
            tcp->disconnectFromHost();
        } else {
            tcp->abort();
            tcp->deleteLater();
        }
    }
    if (web) {
        web->disconnect(this);
        if (graceful && web->state() == QAbstractSocket::ConnectedState) {
            connect(web, &QWebSocket::disconnected, web, &QObject::deleteLater);
            QTimer::singleShot(m_lingerMs, web, &QObject::deleteLater);
            web->close();
        } else {
            web->abort();
            web->deleteLater();
        }
    }
}

bool MyZvFtdi::hasInputWaiting() const
{
    return !m_rxQueue.isEmpty() || m_readPaused || (m_tcpSocket && m_tcpSocket->bytesAvailable() > 0);
}

void MyZvFtdi::readTcp()
{
    if (!m_tcpSocket)
        return;
    // A full queue takes nothing more: the socket's bounded buffer fills and
    // the master is held back by the link itself until the queue drains.
    if (m_rxQueue.size() >= MaxQueuedItems) {
        m_readPaused = true;
        return;
    }
    m_readPaused = false;
    // Exactly what arrived: readAll would reserve a large block for every read.
    const qint64 available = m_tcpSocket->bytesAvailable();
    if (available > 0) {
        const int start = m_rxBuffer.size();
        const qint64 wanted = qMin<qint64>(available, ReadBufferBytes);
        m_rxBuffer.resize(start + int(wanted));
        const qint64 read = m_tcpSocket->read(m_rxBuffer.data() + start, wanted);
        m_rxBuffer.resize(start + int(qMax<qint64>(read, 0)));
    }
    // The socket tells only of new bytes: what one read left waits its turn.
    if (m_tcpSocket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &MyZvFtdi::readTcp, Qt::QueuedConnection);
    if (takeItems(m_rxBuffer) > 0)
        emit newFrame(this);
}

void MyZvFtdi::throttleWebSocket(bool on)
{
    // The WebSocket reads whatever its link holds; its link socket, kept to
    // one byte a read, leaves the rest to hold the master back.
    if (auto* link = m_webSocket ? m_webSocket->findChild<QAbstractSocket*>() : nullptr)
        link->setReadBufferSize(on ? 1 : ReadBufferBytes);
}

void MyZvFtdi::readWebSocketMessage(const QByteArray& message)
{
    QByteArray buffer(message);
    const int queued = takeItems(buffer);
    if (!m_readPaused && m_rxQueue.size() >= MaxQueuedItems) {
        m_readPaused = true;
        throttleWebSocket(true);
    }
    if (!buffer.isEmpty())
        MY_LOG_REPEATS(QtWarningMsg, "session message cut",
                       QStringLiteral("Session: message ended inside an item, %1 bytes dropped").arg(buffer.size()));

    if (queued > 0)
        emit newFrame(this);
}

int MyZvFtdi::takeItems(QByteArray& buffer)
{
    // One pass over the bytes; what is dropped is logged once per call with
    // its count, so a flood of stray bytes costs neither time nor log lines.
    const MyLogRepeats read;
    const int maxLength = getMaxItemLength();
    const char* bytes = buffer.constData();
    const int size = buffer.size();
    int queued = 0;
    int start = -1; // STX of the item being read
    qint64 outside = 0;
    int cutShort = 0;
    qint64 cutShortBytes = 0;
    for (int i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == MyRxFrame::Stx) {
            // Items hold no STX: the one being read was cut short.
            if (start >= 0) {
                ++cutShort;
                cutShortBytes += i - start;
            }
            start = i;
        } else if (start < 0) {
            ++outside;
        } else if (c == MyRxFrame::Etx) {
            const int length = i - start + 1;
            if (length > maxLength)
                MY_LOG_REPEATS(QtWarningMsg, "long item",
                               QStringLiteral("Session: item of %1 bytes longer than %2 dropped")
                                   .arg(length)
                                   .arg(maxLength));
            else if (queueItem(buffer.mid(start, length)))
                ++queued;
            start = -1;
        }
    }
    // Each read tells its drops in a line; a flood of reads, in a few a second.
    if (outside > 0)
        MY_LOG_REPEATS(QtDebugMsg, "bytes outside an item",
                       QStringLiteral("Session: %1 bytes outside an item dropped").arg(outside));
    if (cutShort == 1)
        MY_LOG_REPEATS(QtWarningMsg, "item cut short",
                       QStringLiteral("Session: item cut short by the next STX, %1 bytes dropped").arg(cutShortBytes));
    else if (cutShort > 1)
        MY_LOG_REPEATS(QtWarningMsg, "items cut short",
                       QStringLiteral("Session: %1 items cut short by the next STX, %2 bytes dropped")
                           .arg(cutShort)
                           .arg(cutShortBytes));
    if (start < 0) {
        buffer.clear();
    } else if (size - start > maxLength) {
        // The rest of it arrives without STX and is dropped until the next one.
        MY_LOG_REPEATS(QtWarningMsg, "item without ETX",
                       QStringLiteral("Session: item longer than %1 bytes without ETX dropped").arg(maxLength));
        buffer.clear();
    } else {
        buffer.remove(0, start);
    }
    return queued;
}

bool MyZvFtdi::queueItem(const QByteArray& item)
{
    MyRxFrame::RxFrameType type = MyRxFrame::RxFrameNone;
    QByteArray data;
    if (!MyRxFrame::fromWire(item, type, data)) {
        MY_LOG_REPEATS(QtWarningMsg, "malformed item",
                       QStringLiteral("Session: malformed item of %1 bytes dropped").arg(item.size()));
        return false;
    }
    m_rxQueue.enqueue(MyRxFrame(type, data, ++m_rxCount));
    return true;
}

void MyZvFtdi::queueItemsForTest(const QList<MyRxFrame>& items)
{
    for (const MyRxFrame& item : items)
        m_rxQueue.enqueue(MyRxFrame(item.getType(), item.getDataConst(), ++m_rxCount));
    emit newFrame(this);
}
