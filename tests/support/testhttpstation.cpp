#include "support/testhttpstation.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <vector>

namespace {

// Endless output stops here at the latest, should a client never give up.
constexpr qint64 MaxEndlessBytesTestHttpStation = 64 * 1024 * 1024;
constexpr int WaitMsTestHttpStation = 2000;

// Keeps each accepted socket's descriptor, so that a thread of its own serves it.
class DescriptorServer : public QTcpServer
{
public:
    std::vector<qintptr> accepted;

protected:
    void incomingConnection(qintptr descriptor) override { accepted.push_back(descriptor); }
};

} // namespace

TestHttpStation::TestHttpStation()
{
    std::atomic<bool> listening{false};
    quint16 port = 0;
    m_thread.reset(QThread::create([this, &port, &listening] { serve(&port, &listening); }));
    m_thread->start();
    while (!listening)
        QThread::msleep(1);
    m_port = port;
}

TestHttpStation::~TestHttpStation()
{
    m_stop = true;
    m_thread->wait();
}

void TestHttpStation::setReply(const QByteArray& target, int status, const QByteArray& body,
                               const QByteArray& extraHeaders)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Reply& reply = m_replies[target];
    reply.status = status;
    reply.body = body;
    reply.extraHeaders = extraHeaders;
    reply.behaviour = Answer;
}

void TestHttpStation::setBehaviour(const QByteArray& target, Behaviour behaviour)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[target].behaviour = behaviour;
}

QList<TestHttpStation::Request> TestHttpStation::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void TestHttpStation::serve(quint16* port, std::atomic<bool>* listening)
{
    DescriptorServer server;
    server.listen(QHostAddress::LocalHost, 0);
    *port = server.serverPort();
    *listening = true;
    // Each connection is served at once, by a thread of its own: a client that
    // gave up on an earlier request never holds up the next one.
    std::vector<std::unique_ptr<QThread>> workers;
    while (!m_stop) {
        if (!server.waitForNewConnection(20))
            continue;
        for (const qintptr descriptor : server.accepted) {
            ++m_connections;
            workers.emplace_back(QThread::create([this, descriptor] {
                QTcpSocket socket;
                if (!socket.setSocketDescriptor(descriptor))
                    return;
                handle(socket);
                socket.disconnectFromHost();
                if (socket.state() != QAbstractSocket::UnconnectedState)
                    socket.waitForDisconnected(WaitMsTestHttpStation);
            }));
            workers.back()->start();
        }
        server.accepted.clear();
    }
    for (const auto& worker : workers)
        worker->wait();
}

void TestHttpStation::handle(QTcpSocket& socket)
{
    QByteArray head;
    while (!head.contains("\r\n\r\n") && socket.waitForReadyRead(WaitMsTestHttpStation))
        head += socket.readAll();
    // A connection that sent nothing (a client gone before its request, such
    // as an earlier test's dialog closed at once) is no request.
    if (head.isEmpty())
        return;

    Request request;
    request.head = head;
    const QList<QByteArray> lines = head.split('\n');
    request.target = lines.value(0).trimmed().split(' ').value(1);
    for (const QByteArray& line : lines) {
        if (line.toLower().startsWith("authorization:"))
            request.authorization = line.mid(line.indexOf(':') + 1).trimmed();
    }
    Reply reply;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.append(request);
        reply = m_replies.value(request.target);
    }

    switch (reply.behaviour) {
    case Answer:
        socket.write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Length: "
                     + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n" + reply.extraHeaders
                     + "\r\n" + reply.body);
        // The client may have gone already.
        if (socket.state() == QAbstractSocket::ConnectedState)
            socket.waitForBytesWritten(WaitMsTestHttpStation);
        break;
    case EndlessBody:
        socket.write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        pour(socket, QByteArray(64 * 1024, 'x'));
        break;
    case EndlessHeaders:
        socket.write("HTTP/1.1 200 OK\r\n");
        pour(socket, "X-Filler: " + QByteArray(1000, 'y') + "\r\n");
        break;
    case Trickle:
        // A byte now and then: never silent long enough for a transfer time-out.
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\nConnection: close\r\n\r\n");
        for (int sent = 0; !m_stop && socket.state() == QAbstractSocket::ConnectedState && sent < 100000; ++sent) {
            socket.write("x", 1);
            ++m_bytesSent;
            socket.waitForBytesWritten(WaitMsTestHttpStation);
            // The pause, cut short when the client goes.
            socket.waitForReadyRead(m_tricklePeriodMs);
            socket.readAll();
        }
        break;
    case Silent:
        // Holds the connection until the client gives up or the station stops.
        while (!m_stop && socket.state() == QAbstractSocket::ConnectedState) {
            socket.waitForReadyRead(20);
            socket.readAll();
        }
        break;
    }
}

void TestHttpStation::pour(QTcpSocket& socket, const QByteArray& chunk)
{
    while (!m_stop && socket.state() == QAbstractSocket::ConnectedState && m_bytesSent < MaxEndlessBytesTestHttpStation) {
        if (socket.write(chunk) < 0)
            return;
        m_bytesSent += chunk.size();
        // Once the client stops reading, nothing more leaves the buffer.
        if (socket.bytesToWrite() > 0 && !socket.waitForBytesWritten(WaitMsTestHttpStation))
            return;
    }
}
