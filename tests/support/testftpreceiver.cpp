/*
 * Runs two small FTP servers inside a test's own event loop. In TestFtpReceiver, bytes from a
 * control connection are gathered into lines and handed to handleLine, which answers each command.
 * PASV or EPSV opens a data port and STOR names the file; the upload ends in finishStore once the
 * path is known and the data connection has closed, in whichever order these come. The state of a
 * connection lives in m_sessions under its control socket, and its handlers check that the entry
 * still exists. TestSilentFtpServer only collects connections until release() lets it greet and
 * answer them.
 */
#include "support/testftpreceiver.h"

#include "support/testwait.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

TestFtpReceiver::TestFtpReceiver(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    // One signal may stand for several waiting clients, so the queue is drained until it gives
    // null.
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* control = m_server->nextPendingConnection())
            addSession(control);
    });
}

TestFtpReceiver::~TestFtpReceiver() = default;

bool TestFtpReceiver::listen()
{
    // A repeated call keeps the port already bound, so a number read from port() stays valid.
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestFtpReceiver::port() const
{
    return m_server->serverPort();
}

void TestFtpReceiver::reply(QTcpSocket* control, const QByteArray& text)
{
    control->write(text + "\r\n");
}

void TestFtpReceiver::addSession(QTcpSocket* control)
{
    // Sockets from nextPendingConnection belong to the server; from here on the receiver owns this
    // one.
    control->setParent(this);
    m_sessions.insert(control, Session());
    connect(control, &QTcpSocket::readyRead, this, [this, control] {
        Session& session = m_sessions[control];
        // TCP keeps no line boundaries: "US" may come first and "ER me\r\n" later, or two commands
        // at once. What follows the last "\r\n" stays in the session for the next read.
        session.line += control->readAll();
        int end = session.line.indexOf("\r\n");
        while (end >= 0) {
            const QByteArray line = session.line.left(end);
            session.line.remove(0, end + 2);
            handleLine(control, line);
            // A command such as QUIT can close the connection during the call, and the
            // disconnected handler then removes the session. Going on would make operator[] create
            // an empty one for a dead socket.
            if (!m_sessions.contains(control))
                return;
            end = m_sessions[control].line.indexOf("\r\n");
        }
    });
    connect(control, &QTcpSocket::disconnected, this, [this, control] {
        // The session goes first, so that late signals from its data connection find no entry. The
        // socket is the sender of this signal, hence deleteLater instead of delete.
        m_sessions.remove(control);
        control->deleteLater();
    });
    reply(control, "220 Test FTP receiver ready");
}

void TestFtpReceiver::handleLine(QTcpSocket* control, const QByteArray& line)
{
    // Only the first space separates: "stor dir/a b.txt" gives the verb "STOR" and the argument
    // "dir/a b.txt". Without a space the whole line is the verb.
    const int space = line.indexOf(' ');
    const QByteArray verb = (space < 0 ? line : line.left(space)).toUpper();
    const QString argument = space < 0 ? QString() : QString::fromUtf8(line.mid(space + 1));
    // Recorded before the verb is examined, so commands() also lists those answered with 502, in
    // order of arrival and without arguments.
    m_commands << QString::fromLatin1(verb);
    if (verb == "USER")
        reply(control, "331 Any password");
    else if (verb == "PASS")
        reply(control, "230 Logged in");
    else if (verb == "HELP")
        reply(control, "214-Commands recognised:\r\n USER PASS TYPE PASV EPSV STOR QUIT\r\n214 Help OK");
    else if (verb == "SYST")
        reply(control, "215 UNIX Type: L8");
    else if (verb == "FEAT")
        reply(control, "211 No features");
    else if (verb == "PWD")
        reply(control, "257 \"/\"");
    else if (verb == "TYPE" || verb == "MODE" || verb == "STRU")
        reply(control, "200 Ok");
    else if (verb == "CWD")
        reply(control, "250 Ok");
    else if (verb == "PASV" || verb == "EPSV")
        openPassive(control, verb == "EPSV");
    else if (verb == "STOR") {
        // Refusing leaves storePath empty, so the data connection's close stores no file.
        if (m_refuseStore) {
            reply(control, "553 Not allowed");
            return;
        }
        m_sessions[control].storePath = argument;
        reply(control, "150 Opening data connection");
        // A client may have sent everything and closed before STOR is handled. No further data
        // signal would come then, so completion is tried here too, after the 150 that has to
        // precede the 226.
        finishStore(control);
    } else if (verb == "QUIT") {
        reply(control, "221 Bye");
        control->disconnectFromHost();
    } else {
        reply(control, "502 Not implemented");
    }
}

void TestFtpReceiver::openPassive(QTcpSocket* control, bool extended)
{
    Session& session = m_sessions[control];
    // Deleting the earlier server also deletes its data socket, a child of it. The fields are
    // reset only afterwards; a dataClosed left true would complete the next STOR at once, with no
    // bytes.
    delete session.passive;
    session.passive = new QTcpServer(control);
    session.received.clear();
    session.dataClosed = false;
    session.data = nullptr;
    if (!session.passive->listen(QHostAddress::LocalHost, 0)) {
        reply(control, "425 No data port");
        return;
    }
    QTcpServer* passive = session.passive;
    connect(passive, &QTcpServer::newConnection, this, [this, control, passive] {
        QTcpSocket* data = passive->nextPendingConnection();
        // The control connection may have ended meanwhile; looking it up with operator[] would
        // bring its session back.
        if (!data || !m_sessions.contains(control))
            return;
        m_sessions[control].data = data;
        connect(data, &QTcpSocket::readyRead, this, [this, control, data] {
            if (m_sessions.contains(control))
                m_sessions[control].received += data->readAll();
        });
        connect(data, &QTcpSocket::disconnected, this, [this, control, data] {
            if (!m_sessions.contains(control))
                return;
            Session& current = m_sessions[control];
            // Takes the bytes still buffered at the close before the upload counts as complete.
            current.received += data->readAll();
            current.dataClosed = true;
            finishStore(control);
        });
    });
    const quint16 port = passive->serverPort();
    if (extended)
        reply(control, QByteArray("229 Entering Extended Passive Mode (|||") + QByteArray::number(port) + "|)");
    else
        reply(control, QByteArray("227 Entering Passive Mode (127,0,0,1,") + QByteArray::number(port >> 8) + ','
                           + QByteArray::number(port & 0xFF) + ')');
}

void TestFtpReceiver::finishStore(QTcpSocket* control)
{
    Session& session = m_sessions[control];
    // Called both by STOR and by the close of the data connection; whichever comes second passes
    // this test. An upload of no bytes passes too and is stored as an empty file.
    if (session.storePath.isEmpty() || !session.dataClosed)
        return;
    const QString path = session.storePath;
    // A second upload to the same path replaces the first.
    m_files.insert(path, session.received);
    session.storePath.clear();
    session.received.clear();
    reply(control, "226 Transfer complete");
    // Emitted last, from a copy of the path: a slot already finds the contents through file() and
    // the session cleared.
    emit fileReceived(path);
}

TestSilentFtpServer::TestSilentFtpServer(QObject* parent)
    : QObject(parent)
    , m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* control = m_server->nextPendingConnection()) {
            control->setParent(this);
            m_controls.append(control);
            // This handler is what empties m_controls, which release() waits for.
            connect(control, &QTcpSocket::disconnected, this, [this, control] {
                m_controls.removeOne(control);
                control->deleteLater();
            });
            // Clients that connect after release() are greeted at once.
            if (m_released)
                answer(control);
        }
    });
}

TestSilentFtpServer::~TestSilentFtpServer() = default;

bool TestSilentFtpServer::listen()
{
    return m_server->isListening() || m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestSilentFtpServer::port() const
{
    return m_server->serverPort();
}

void TestSilentFtpServer::answer(QTcpSocket* control)
{
    connect(control, &QTcpSocket::readyRead, this, [control] {
        // An incomplete line stays in the socket's buffer until the rest arrives.
        while (control->canReadLine()) {
            const QByteArray command = control->readLine().trimmed().toUpper();
            if (command == "QUIT") {
                control->write("221 Bye\r\n");
                control->disconnectFromHost();
                return;
            }
            // USER alone logs the client in, with no password asked for.
            control->write(command.startsWith("USER") ? "230 Logged in\r\n" : "502 Not implemented\r\n");
        }
    });
    control->write("220 Test FTP server, late\r\n");
}

bool TestSilentFtpServer::release(int timeoutMs)
{
    // Set before the loop, so that a connection accepted during the wait is answered as well and
    // can end.
    m_released = true;
    for (QTcpSocket* control : qAsConst(m_controls))
        answer(control);
    return TestMain::waitFor([this] { return m_controls.isEmpty(); }, timeoutMs);
}
