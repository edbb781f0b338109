/*
 * Moves one file at a time to or from a remote module. startSend or startRead fills the members
 * and queues the matching initiate slot. An FTP target is uploaded directly; otherwise a request
 * frame leaves through newFrame, is repeated on m_waitTimer, and an accepting reply handed to
 * cb_treatFrame opens the WebSocket that carries the bytes. m_running spans the whole transfer,
 * m_awaitingReply the request phase and m_streaming the socket phase, which lets the slots ignore
 * late signals. The outcomes meet in endTransfert, which resets these flags and emits finished.
 */
#include "core/transfer/myfilemanagerclient.h"

#include "core/foundation/myatomicfile.h"

#include "core/project/qobxtools.h"
#include "core/transfer/myfiletransfertprotocol.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QFile>
#include <QIODevice>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocketProtocol>

namespace {

// Pads to eight hex digits for the log: 0x1a2b becomes "0x00001a2b".
QString hexAddressFileClient(quint32 address)
{
    return QStringLiteral("0x%1").arg(address, 8, 16, QLatin1Char('0'));
}

} // namespace

MyFileManagerClient::MyFileManagerClient(QObject* parent, quint16 serverPort)
    : QObject(parent)
    , m_webSocket(QString(), QWebSocketProtocol::Version13, nullptr)
    , m_serverPort(serverPort)
{
    setObjectName(QStringLiteral("MyFileManagerClient"));
    MyFileTransfertProtocol::limitStreamMessages(m_webSocket);
    // Repeating on purpose: a single-shot timer is already inactive when its timeout slot runs,
    // and cb_waittimer_timeout returns early on an inactive timer, so the request would be neither
    // repeated nor given up.
    m_waitTimer.setSingleShot(false);
    m_waitTimer.stop();
    connect(&m_waitTimer, &QTimer::timeout, this, &MyFileManagerClient::cb_waittimer_timeout);
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, &MyFileManagerClient::cb_stallTimer_timeout);
}

MyFileManagerClient::~MyFileManagerClient()
{
    qDebug() << "~MyFileManagerClient";
    // Cut before the abort, which can emit disconnected: no slot may run on an object that is
    // being destroyed.
    m_webSocket.disconnect(this);
    m_webSocket.abort();
    qDebug() << "~MyFileManagerClient done";
}

// Checks the arguments, takes the digest and queues the start. True means only that the transfer
// was accepted; its outcome comes through finished. The device stays the caller's and must remain
// open and unchanged until then, because the digest is computed here while the bytes are read
// later, slice by slice.
bool MyFileManagerClient::startSend(const QUrl& commandUrl, MyFrameDecEnum::FileTransfertFileType type,
                                    const quint32& rxAbsAddr, MyFrameDecEnum::HDR_TxRxType txType,
                                    const QUrl& remoteUrl, const QString& remotePath, QIODevice* device)
{
    const auto refuse = [](const char* text) {
        qWarning() << "startSend" << "fails :" << text;
        return false;
    };
    if (!remoteUrl.isValid())
        return refuse("Invalid URL provided !");
    if (remotePath.isEmpty())
        return refuse("No remote file provided !");
    if (!device)
        return refuse("Given instance of IODevice is null !");
    // The device is read twice, once for the digest and once for the transfer, so it must be able
    // to go back to its start.
    if (device->isSequential())
        return refuse("Given instance of IODevice does not support random access !");
    if (txType != MyFrameDecEnum::TXRX_MASTER && txType != MyFrameDecEnum::TXRX_PC)
        return false;
    if (m_running) {
        qWarning() << "Transfert already running !";
        return false;
    }
    m_mode = 0;
    m_txType = txType;
    m_wantedFile = quint8(type);
    m_rxAbsAddr = rxAbsAddr;
    m_remoteUrl = remoteUrl;
    m_remotePath = remotePath;
    m_localDevice = device;
    m_ownsLocalDevice = false;
    m_commandUrl = commandUrl;
    m_rawMd5 = QObxTools::generateMd5(device);
    if (m_rawMd5.isEmpty()) {
        m_running = false;
        return refuse("Unable to generate MD5 !");
    }
    // Computing the digest has moved the read position; without the rewind the transfer would
    // start where the digest stopped.
    if (!device->seek(0)) {
        m_running = false;
        return refuse("Unable to rewind QIODevice !");
    }
    m_waitTimer.stop();
    m_running = true;
    m_finishedEmitted = false;
    m_retry = m_retryLimit;
    // Queued, so the caller has its return value before any finished signal can arrive. The slot
    // is looked up by its name at run time: renaming it without changing this string still
    // compiles but starts nothing.
    QMetaObject::invokeMethod(this, "cb_initiateSendTransfert", Qt::QueuedConnection);
    return true;
}

// Opens the local target and queues the read request. The expected size and digest are not known
// yet; they come with the reply handled in cb_treatFrame. A failed open returns false with
// m_running still unset, so another start is possible.
bool MyFileManagerClient::startRead(const QUrl& commandUrl, MyFrameDecEnum::FileTransfertFileType type,
                                    const QString& localPath, MyFrameDecEnum::HDR_TxRxType txType,
                                    const quint32& rxAbsAddr)
{
    // A read over a running transfer would take its socket and its file.
    if (m_running) {
        qWarning() << "startRead" << "fails :" << "Transfert already running !";
        return false;
    }
    m_wantedFile = quint8(type);
    m_mode = 1;
    m_txType = txType;
    m_rxAbsAddr = rxAbsAddr;
    m_commandUrl = commandUrl;
    m_waitTimer.stop();
    m_retry = m_retryLimit;
    // A file already there is replaced only by a whole, checked, synced copy.
    auto* file = new MyAtomicFile(localPath);
    // The client as parent frees the file at the latest with itself.
    file->setParent(this);
    if (!file->open()) {
        qWarning() << "Unable to open file " << localPath << " !" << file->reason();
        delete file;
        return false;
    }
    // The file of an earlier read is released only once the new one is open, so a failed open
    // leaves m_localDevice pointing at a live object. A device lent by startSend is not deleted
    // here.
    if (m_ownsLocalDevice && m_localDevice)
        m_localDevice->deleteLater();
    m_localDevice = file;
    m_ownsLocalDevice = true;
    m_running = true;
    m_finishedEmitted = false;
    QMetaObject::invokeMethod(this, "cb_initiateReadTransfert", Qt::QueuedConnection);
    return true;
}

// Runs for the first attempt and again for each retry, using the members startSend filled. An ftp
// URL is uploaded at once, without a request frame; a ws URL first asks the module and waits for
// its acknowledge.
void MyFileManagerClient::cb_initiateSendTransfert()
{
    // The transfer may have ended between the queueing of this call and its arrival.
    if (!m_running)
        return;
    qInfo() << "Start sending to" << m_remoteUrl << m_remotePath;
    if (!m_localDevice || !m_localDevice->isOpen()) {
        qWarning() << "cb_initiateSendTransfert" << "Local file (QIODevice) is not opened, upload abort";
        endTransfert(false, QStringLiteral("Local file is not opened !"));
        return;
    }
    const QString remoteText = m_remoteUrl.toString();
    if (remoteText.startsWith(QLatin1String("ftp"))) {
        connect(&m_ftpManager, &QNetworkAccessManager::finished, this, &MyFileManagerClient::cb_ftpManager_finished,
                Qt::UniqueConnection);
        const QUrl target(remoteText + QLatin1Char('/') + m_remotePath);
        // The user info is left out of the log only; the request itself keeps it for the login.
        qInfo() << "Send data to" << target.toString(QUrl::RemoveUserInfo);
        QNetworkReply* reply = m_ftpManager.put(QNetworkRequest(target), m_localDevice);
        // Remembered so that cb_ftpManager_finished can tell the current put from one already
        // given up.
        m_ftpReply = reply;
        connect(reply, &QNetworkReply::uploadProgress, this, &MyFileManagerClient::progress);
        // A server that stops answering (or never greets) ends the put.
        connect(reply, &QNetworkReply::uploadProgress, &m_stallTimer, [this] { m_stallTimer.start(m_stallInterval); });
        // Started here as well, since a server that never answers causes no progress signal to
        // start it.
        m_stallTimer.start(m_stallInterval);
        return;
    }
    if (!remoteText.startsWith(QLatin1String("ws"))) {
        // Nothing could ever end such a transfer.
        qWarning() << "cb_initiateSendTransfert" << "URL scheme not handled :" << m_remoteUrl.scheme();
        endTransfert(false, QStringLiteral("URL scheme not handled !"));
        return;
    }
    if (m_rawMd5.isEmpty()) {
        qWarning() << "m_rawMd5 is empty";
        endTransfert(false, QStringLiteral("MD5 not computed !"));
        return;
    }
    const qint64 size = m_localDevice->size();
    // The largest size that fits is 4294967295; one byte more would be announced as 0 by the cast
    // below.
    if (size > qint64(0xFFFFFFFFu)) {
        // The request carries a 32-bit size.
        qWarning() << "cb_initiateSendTransfert" << "File too big for a transfert :" << size;
        endTransfert(false, QStringLiteral("File too big !"));
        return;
    }
    MyFileTransfertProtocol::SendRequest request;
    request.moduleType = MyFileTransfertProtocol::moduleTypeOf(m_rxAbsAddr);
    request.size = quint32(size);
    request.md5 = m_rawMd5;
    request.remoteUrl = m_remoteUrl;
    request.remotePath = m_remotePath;
    sendRequest(QSharedPointer<MyFrameDec>::create(
        MyFileTransfertProtocol::sendRequestFrame(m_txType, m_rxAbsAddr, request)));
}

// Sends or repeats the read request. No byte is written to the local file until the reply has
// announced size and digest and the stream is open.
void MyFileManagerClient::cb_initiateReadTransfert()
{
    if (!m_running)
        return;
    qInfo() << "Start reading to" << m_wantedFile << m_remotePath;
    if (!m_localDevice || !m_localDevice->isOpen()) {
        qWarning() << "cb_initiateReadTransfert" << "Local file (QIODevice) is not opened, upload abort";
        endTransfert(false, QStringLiteral("Local file is not opened !"));
        return;
    }
    sendRequest(QSharedPointer<MyFrameDec>::create(MyFileTransfertProtocol::readRequestFrame(
        m_txType, m_rxAbsAddr, MyFrameDecEnum::FileTransfertFileType(m_wantedFile))));
}

// Emits one request and starts the wait for its reply. The first request uses up a try as well:
// with a limit of 3, m_retry goes to 2, 1 and 0 over three requests, and the timeout after the
// third ends the transfer.
void MyFileManagerClient::sendRequest(const QSharedPointer<MyFrameDec>& frame)
{
    qInfo() << "FM prepare request send file to" << hexAddressFileClient(m_rxAbsAddr);
    if (m_retry > 0) {
        --m_retry;
        m_waitTimer.start(m_waitInterval);
    }
    // Set before the emit, because a directly connected receiver could deliver the reply before
    // emit returns, and cb_treatFrame would then ignore it.
    m_awaitingReply = true;
    emit newFrame(frame);
}

void MyFileManagerClient::cb_treatFrame(QSharedPointer<MyFrameDec> frameDec)
{
    if (frameDec)
        cb_treatFrame(MyFrameDec(*frameDec));
}

// Takes the replies to the request and moves the transfer on to the stream phase or ends it.
// Frames that do not answer this address and sender type are dropped first. As requests are
// repeated, the same reply can come more than once; m_awaitingReply lets the first one act and
// keeps later ones from opening the socket again.
void MyFileManagerClient::cb_treatFrame(MyFrameDec frameDec)
{
    if (!MyFileTransfertProtocol::isReplyTo(frameDec, m_rxAbsAddr, m_txType))
        return;
    switch (frameDec.getCommand()) {
    case MyFrameDecEnum::COACKN:
        // Only a send is accepted with command 1; during a read it can only be
        // an acknowledge of the request and tells nothing of the file.
        if (m_mode != 0)
            break;
        qInfo() << "Write accepted, open file and connect to WebScoket";
        m_waitTimer.stop();
        if (m_awaitingReply) {
            openStream();
            m_awaitingReply = false;
            qInfo() << "Sending file to" << m_remoteUrl.toString(QUrl::RemoveUserInfo);
        }
        break;
    case MyFrameDecEnum::CONACK:
        // A refusal that comes when no request is waiting answers nothing of ours.
        if (!m_awaitingReply)
            break;
        qWarning() << "Unable to create WebSocket server to send the file";
        endTransfert(false, QStringLiteral("Remote host reject transfert request"));
        break;
    case MyFrameDecEnum::CODATA: {
        // A send expects no data reply.
        if (m_mode != 1)
            break;
        MyFileTransfertProtocol::ReadReply reply;
        const MyFileTransfertProtocol::DecodeResult result = MyFileTransfertProtocol::decodeReadReply(
            frameDec.getConstData(), MyFileTransfertProtocol::moduleTypeOf(m_rxAbsAddr), reply);
        if (result == MyFileTransfertProtocol::DecodeOtherModule)
            break;
        if (result == MyFileTransfertProtocol::DecodeWrongSubCommand) {
            const QByteArray& data = frameDec.getConstData();
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerclient Error wrong submcmd")
                << "Error wrong submcmd : " << (data.size() > 1 ? int(quint8(data.at(1))) : -1);
            break;
        }
        qInfo() << "Read accepted, open file and connect to WebSocket";
        // A reply that cannot be decoded ends the transfer only while the request is pending; once
        // the stream is open, a damaged repeat is just logged.
        if (result != MyFileTransfertProtocol::DecodeOk) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerclient Error reading datastream")
                << "Error reading datastream";
            if (m_awaitingReply)
                endTransfert(false, QStringLiteral("Unable to decode received information about file"));
            break;
        }
        m_waitTimer.stop();
        if (m_awaitingReply) {
            // Size and digest must be in place before the stream opens: the receive slot measures
            // each message against the size and compares the digest at the end.
            m_rawMd5 = reply.md5;
            m_bytesProcessed = 0;
            m_bytesTotal = reply.size;
            openStream();
            m_awaitingReply = false;
        }
        break;
    }
    default:
        break;
    }
}

// Connects the socket's signals and opens it towards the host of the command URL. The socket
// object is reused from one transfer to the next, and a stall cuts its connections to this client,
// so they are made again here; UniqueConnection keeps a slot from running twice where one still
// exists.
void MyFileManagerClient::openStream()
{
    connect(&m_webSocket, &QWebSocket::connected, this, &MyFileManagerClient::cb_websocket_connected,
            Qt::UniqueConnection);
    connect(&m_webSocket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), this,
            &MyFileManagerClient::cb_websocket_error, Qt::UniqueConnection);
    connect(&m_webSocket, &QWebSocket::disconnected, this, &MyFileManagerClient::cb_websocket_disconnected,
            Qt::UniqueConnection);
    if (m_mode == 1)
        connect(&m_webSocket, &QWebSocket::binaryMessageReceived, this,
                &MyFileManagerClient::cb_websocket_binaryMessageReceived, Qt::UniqueConnection);
    // The session's host only: no user, path or query of the command URL goes on.
    QUrl url;
    if (!m_commandUrl.isEmpty()) {
        const bool secure = m_commandUrl.scheme() == QLatin1String("wss");
        if (secure && m_plainStreamAllowed)
            qWarning() << "Plain ws stream allowed by the owner for a wss session to" << m_commandUrl.host();
        // A wss session gives a wss stream unless the owner allowed a plain one; other schemes
        // give ws. The port is m_serverPort, not that of the command URL.
        url.setScheme(secure && !m_plainStreamAllowed ? QStringLiteral("wss") : QStringLiteral("ws"));
        url.setHost(m_commandUrl.host());
        url.setPort(m_serverPort);
    }
    qInfo() << "Connect to MyFileManagerServer using" << url << "to update module"
            << m_remoteUrl.toString(QUrl::RemoveUserInfo);
    // Set before open, since the socket slots ignore signals without it. The stall timer starts
    // here too, so a connection that never comes about also ends the transfer.
    m_streaming = true;
    m_stallTimer.start(m_stallInterval);
    m_webSocket.open(url);
}

void MyFileManagerClient::cb_websocket_connected()
{
    if (!m_streaming)
        return;
    qInfo() << "WebSocket connected";
    m_bytesProcessed = 0;
    m_stallTimer.start(m_stallInterval);
    // A read has nothing to send: from here on the peer's messages drive it.
    if (m_mode != 0)
        return;
    m_bytesTotal = m_localDevice->size();
    connect(&m_webSocket, &QWebSocket::bytesWritten, this, &MyFileManagerClient::cb_websocket_bytesWritten,
            Qt::UniqueConnection);
    // Only the first slice goes out here; cb_websocket_bytesWritten sends each following one when
    // its predecessor has left, so the file is never queued in memory as a whole.
    const QByteArray slice = m_localDevice->read(MyFileTransfertProtocol::ClientSliceBytes);
    m_sliceInFlight = slice.size();
    const qint64 sent = m_webSocket.sendBinaryMessage(slice);
    qInfo() << "First send of" << sent << "bytes";
}

// Counts the slice that has left and sends the next. With slices of 1000 bytes, a file of 2500
// reports 1000, 2000 and 2500; the read after that returns nothing and ends the transfer as a
// success.
void MyFileManagerClient::cb_websocket_bytesWritten(qint64 bytes)
{
    Q_UNUSED(bytes)
    if (!m_streaming || m_mode != 0)
        return;
    // The socket reports its own writes, frame headers included and a message
    // possibly in parts: a slice counts once the socket has nothing left of it.
    if (m_webSocket.bytesToWrite() > 0)
        return;
    m_stallTimer.start(m_stallInterval);
    m_bytesProcessed += m_sliceInFlight;
    // Cleared so that a further signal without a new slice adds nothing to the count.
    m_sliceInFlight = 0;
    emit progress(m_bytesProcessed, m_bytesTotal);
    const QByteArray slice = m_localDevice->read(MyFileTransfertProtocol::ClientSliceBytes);
    if (!slice.isEmpty()) {
        m_sliceInFlight = slice.size();
        m_webSocket.sendBinaryMessage(slice);
        return;
    }
    qInfo() << "File successfuly sent";
    endTransfert(true, QString());
}

// Appends a message to the temporary file and, when the announced size is reached exactly, checks
// the digest and puts the file in place. Each message restarts the stall timer, so the limit
// applies to the silence between messages and not to the whole read.
void MyFileManagerClient::cb_websocket_binaryMessageReceived(QByteArray frame)
{
    if (!m_streaming || m_mode != 1 || !m_localDevice || !m_localDevice->isOpen())
        return;
    m_stallTimer.start(m_stallInterval);
    // With 900 of 1000 bytes received, a message of 200 would make 1100. It is refused before the
    // write, so nothing beyond the announced size reaches the file.
    if (m_bytesProcessed + frame.size() > m_bytesTotal) {
        // The count can never meet the size any more.
        qWarning() << "More bytes received than announced, abort" << m_bytesProcessed + frame.size() << ">"
                   << m_bytesTotal;
        // Our own close is no close by the peer.
        m_streaming = false;
        m_webSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        endTransfert(false, QStringLiteral("More bytes received than announced"));
        return;
    }
    const qint64 written = m_localDevice->write(frame);
    // A short write counts as a failure too, for example on a full disk: the missing bytes would
    // shift everything after them.
    if (written != frame.size()) {
        const QString reason = m_localDevice->errorString();
        qWarning() << "Unable to write received data to" << m_localDevice->objectName() << reason;
        // Our own close is no close by the peer.
        m_streaming = false;
        m_webSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        endTransfert(false, QStringLiteral("Unable to write local file: ") + reason);
        return;
    }
    m_bytesProcessed += written;
    emit progress(m_bytesProcessed, m_bytesTotal);
    if (m_bytesProcessed != m_bytesTotal)
        return;
    // The bytes are checked in the temporary file, before it replaces anything.
    auto* file = dynamic_cast<MyAtomicFile*>(m_localDevice);
    QByteArray computed;
    QFile received(file ? file->temporaryFileName() : QString());
    if (received.open(QIODevice::ReadOnly))
        computed = QObxTools::generateMd5(&received);
    // Closed before the commit, as an open handle can block the replacing of a file on some
    // platforms.
    received.close();
    // A digest exists only if the temporary file was opened, which needs the cast above to have
    // succeeded; file is therefore not null in this branch.
    if (!computed.isEmpty() && computed == m_rawMd5) {
        m_streaming = false;
        m_webSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
        // Until this succeeds the file at the target path is the old one. On failure endTransfert
        // cancels the temporary copy.
        if (!file->commit()) {
            qWarning() << "Unable to write received data to" << file->fileName() << ":" << file->reason();
            endTransfert(false, QStringLiteral("Unable to write local file: ") + file->reason());
            return;
        }
        qInfo() << "File successfuly received";
        endTransfert(true, QString());
        return;
    }
    qWarning() << "MD5 hashes do not match, abort" << computed.toHex() << "!=" << m_rawMd5.toHex();
    endTransfert(false, QStringLiteral("Error bad MD5"));
}

// Ends the transfer with a message holding the socket error and the transfer's state, used both
// for the log and for finished.
void MyFileManagerClient::cb_websocket_error(QAbstractSocket::SocketError errorOccurred)
{
    if (!m_streaming)
        return;
    QString message = QStringLiteral("Error occured on WebSocket: %1-%2").arg(int(errorOccurred)).arg(m_webSocket.errorString());
    message += QStringLiteral("(m_mode:%1").arg(m_mode);
    message += QStringLiteral("; m_wantedFile:%1").arg(m_wantedFile);
    message += QStringLiteral("; m_retry:%1").arg(m_retry);
    message += QStringLiteral("; m_serverPort:%1").arg(m_serverPort);
    // The user info is removed because this text also goes to the receivers of finished.
    message += QStringLiteral("; m_remoteUrl:%1").arg(m_remoteUrl.toString(QUrl::RemoveUserInfo));
    message += QStringLiteral("; m_commandUrl:%1").arg(m_commandUrl.toString(QUrl::RemoveUserInfo));
    message += QStringLiteral("; m_remotePath:%1").arg(m_remotePath);
    message += QStringLiteral("; m_rxAbsAddr:%1").arg(m_rxAbsAddr, 0, 16);
    message += QStringLiteral("; m_txType:%1").arg(int(m_txType));
    message += QStringLiteral("; m_bytesProcessed:%1").arg(m_bytesProcessed);
    message += QStringLiteral("; m_bytesTotal:%1)").arg(m_bytesTotal);
    qWarning().noquote() << message;
    // Ended before the close: with m_streaming cleared, the disconnected signal of our own close
    // is not taken for one by the peer.
    endTransfert(false, message);
    m_webSocket.close(QWebSocketProtocol::CloseCodeNormal, QString());
}

void MyFileManagerClient::cb_ftpManager_finished(QNetworkReply* reply)
{
    // A put given up as stalled has ended its transfer already.
    if (!reply || reply != m_ftpReply)
        return;
    // Cleared before endTransfert, whose finished signal may lead a receiver to start the next
    // transfer; m_ftpReply then no longer names this put.
    m_ftpReply = nullptr;
    const QString target = reply->request().url().toString(QUrl::RemoveUserInfo);
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString errorText = reply->errorString();
    if (failed)
        qWarning() << "Put file to" << target << "did not succeed :" << errorText;
    else
        qInfo() << "File successfully sent to" << target;
    reply->disconnect(this);
    reply->deleteLater();
    // Ends the idle FTP session now rather than leaving it cached.
    m_ftpManager.clearConnectionCache();
    endTransfert(!failed, failed ? errorText : QString());
}

// Repeats an unanswered request while tries are left, otherwise ends the transfer. It covers the
// request phase only: a reply that opens the stream stops this timer, and the stall timer takes
// over.
void MyFileManagerClient::cb_waittimer_timeout()
{
    if (!m_localDevice || !m_localDevice->isOpen()) {
        qWarning() << "No file ready to be sent !";
        // Giving up here too: nothing could restart the request.
        m_waitTimer.stop();
        endTransfert(false, QStringLiteral("Local file is not opened !"));
        return;
    }
    if (!m_waitTimer.isActive()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerclient Timeout while timer is no")
            << "Timeout while timer is no more active !";
        return;
    }
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerclient Timeout in transfert") << "Timeout in transfert !";
    // sendRequest starts it again for the next try.
    m_waitTimer.stop();
    if (m_retry > 0 && m_awaitingReply) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myfilemanagerclient No Multicast reply received when")
            << "No Multicast reply received when trying to send" << m_remotePath << "to"
            << m_remoteUrl.toString(QUrl::RemoveUserInfo);
        // The same members serve the retry. The digest is not computed again, and the device still
        // stands at its start because nothing is read from it before the stream opens. Both slots
        // are found by name at run time.
        QMetaObject::invokeMethod(this, m_mode == 0 ? "cb_initiateSendTransfert" : "cb_initiateReadTransfert",
                                  Qt::QueuedConnection);
        return;
    }
    endTransfert(false, QStringLiteral("Transfert timeout"));
}

void MyFileManagerClient::cb_websocket_disconnected()
{
    if (!m_streaming)
        return;
    // A socket error may follow at once: it ends the transfer with its own text.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Looked at again, because a socket error may have ended the transfer while this call
            // was queued.
            if (!m_streaming)
                return;
            const QString message = QStringLiteral("WebSocket closed by peer: %1 %2")
                                        .arg(int(m_webSocket.closeCode()))
                                        .arg(m_webSocket.closeReason());
            qWarning().noquote() << message;
            endTransfert(false, message);
        },
        Qt::QueuedConnection);
}

// Gives up a transfer that showed no progress for m_stallInterval. An FTP put is recognised by its
// reply, as m_streaming is not set for it.
void MyFileManagerClient::cb_stallTimer_timeout()
{
    if (m_ftpReply) {
        qWarning() << "FTP put stalled for" << m_stallInterval << "ms, abort";
        QNetworkReply* reply = m_ftpReply;
        // Cleared before the abort, which makes the manager emit finished. Disconnecting the reply
        // does not stop that signal; cb_ftpManager_finished ignores it because the reply no longer
        // matches.
        m_ftpReply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        m_ftpManager.clearConnectionCache();
        endTransfert(false, QStringLiteral("Transfert stalled"));
        return;
    }
    if (!m_streaming)
        return;
    qWarning() << "Transfert stream stalled for" << m_stallInterval << "ms, abort";
    // Disconnected first, so the abort brings no close or error into the slots and the reported
    // reason stays the stall. openStream connects them again for the next transfer.
    m_webSocket.disconnect(this);
    m_webSocket.abort();
    endTransfert(false, QStringLiteral("Transfert stalled"));
}

// The common end of a transfer: stops both timers, resets the flags, discards a failed read's
// temporary file and reports once. The flags are reset before the signal, so a slot connected to
// finished can start the next transfer directly.
void MyFileManagerClient::endTransfert(bool success, const QString& message)
{
    m_waitTimer.stop();
    m_stallTimer.stop();
    // A late write or message of this stream must not move the counters of the next transfer.
    disconnect(&m_webSocket, &QWebSocket::bytesWritten, this, &MyFileManagerClient::cb_websocket_bytesWritten);
    disconnect(&m_webSocket, &QWebSocket::binaryMessageReceived, this,
               &MyFileManagerClient::cb_websocket_binaryMessageReceived);
    m_running = false;
    m_awaitingReply = false;
    m_streaming = false;
    if (!success && m_mode == 1)
        dropLocalFile();
    // More than one path can end the same transfer; the first one reports, and its message is the
    // one receivers get.
    if (m_finishedEmitted)
        return;
    // Set before the emit: a receiver that starts a new transfer sets it back to false, and
    // setting it afterwards would silence that transfer's own finished.
    m_finishedEmitted = true;
    emit finished(success, message);
}

// Cancels the temporary file of a failed read, which leaves a file already at the target path in
// place. The object itself stays until the next startRead or the client's destruction.
void MyFileManagerClient::dropLocalFile()
{
    // Only the file this client created for a read is removed.
    auto* file = m_ownsLocalDevice ? dynamic_cast<MyAtomicFile*>(m_localDevice) : nullptr;
    if (file)
        file->cancel();
}
