#include "support/testmodbusslave.h"

#include <QModbusTcpServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace TestModbusSlaveTools {

QUrl localUrl(quint16 port)
{
    QUrl url;
    url.setScheme(QStringLiteral("tcp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    return url;
}

// Between two scripted chunks, so that each arrives in a read of its own.
constexpr int ChunkGapMs = 30;

} // namespace TestModbusSlaveTools

TestModbusSlave::TestModbusSlave(int serverAddress, quint16 size) : m_server(new QModbusTcpServer(this))
{
    QModbusDataUnitMap map;
    for (const auto type : {QModbusDataUnit::HoldingRegisters, QModbusDataUnit::InputRegisters,
                            QModbusDataUnit::Coils, QModbusDataUnit::DiscreteInputs})
        map.insert(type, QModbusDataUnit(type, 0, size));
    m_server->setMap(map);
    m_server->setServerAddress(serverAddress);
    m_server->setConnectionParameter(QModbusDevice::NetworkAddressParameter, QStringLiteral("127.0.0.1"));
    m_server->setConnectionParameter(QModbusDevice::NetworkPortParameter, 0);
}

// The framework's server frees a connection's read buffer when the connection's
// socket is destroyed, through a connection whose context is the server itself:
// a socket still open when the server goes is deleted after that connection is
// cut, and its buffer leaks. So the server is closed and the sockets of its
// connections deleted while it still exists.
TestModbusSlave::~TestModbusSlave()
{
    const QList<QTcpSocket*> sockets = m_server->findChildren<QTcpSocket*>();
    m_server->disconnectDevice();
    qDeleteAll(sockets);
}

bool TestModbusSlave::start()
{
    if (!m_server->connectDevice())
        return false;
    // The framework's server gives no port: its listening child knows it.
    const auto* listener = m_server->findChild<QTcpServer*>();
    m_port = listener ? listener->serverPort() : 0;
    return m_port != 0;
}

void TestModbusSlave::stop()
{
    m_server->disconnectDevice();
}

QUrl TestModbusSlave::url() const
{
    return TestModbusSlaveTools::localUrl(m_port);
}

void TestModbusSlave::setValue(QModbusDataUnit::RegisterType type, quint16 address, quint16 value)
{
    m_server->setData(type, address, value);
}

quint16 TestModbusSlave::value(QModbusDataUnit::RegisterType type, quint16 address) const
{
    quint16 value = 0;
    m_server->data(type, address, &value);
    return value;
}

TestModbusRawPeer::TestModbusRawPeer() : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            // Held by the connection, which goes with the socket: a socket the
            // server still holds at the peer's end goes after the peer's own
            // connections are cut, so no destroyed() slot of the peer would run.
            auto pending = std::make_shared<QByteArray>();
            connect(socket, &QIODevice::readyRead, this, [this, socket, pending] {
                *pending += socket->readAll();
                // A request: a 7-byte header whose length counts the unit id and the PDU.
                while (pending->size() >= 7) {
                    const int length = (quint8(pending->at(4)) << 8) | quint8(pending->at(5));
                    if (pending->size() < 6 + length)
                        break;
                    ++m_requests;
                    if (!m_reply.isEmpty()) {
                        QByteArray reply = m_reply;
                        reply.replace(0, 2, pending->left(2));
                        socket->write(reply);
                    }
                    pending->remove(0, 6 + length);
                }
            });
        }
    });
}

TestModbusRawPeer::~TestModbusRawPeer() = default;

bool TestModbusRawPeer::start()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

QUrl TestModbusRawPeer::url() const
{
    return TestModbusSlaveTools::localUrl(m_server->serverPort());
}

TestCoolMasterGateway::TestCoolMasterGateway() : m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            ++m_connections;
            connect(socket, &QIODevice::readyRead, this, [this, socket] {
                const QByteArray bytes = socket->readAll();
                m_received += bytes;
                for (int i = bytes.indexOf("va\n"); i >= 0; i = bytes.indexOf("va\n", i + 1))
                    sendChunks(socket, m_vaReply);
            });
        }
    });
}

TestCoolMasterGateway::~TestCoolMasterGateway() = default;

bool TestCoolMasterGateway::start()
{
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestCoolMasterGateway::port() const
{
    return m_server->serverPort();
}

QUrl TestCoolMasterGateway::url() const
{
    return TestModbusSlaveTools::localUrl(port());
}

void TestCoolMasterGateway::sendChunks(QObject* socket, QList<QByteArray> chunks)
{
    auto* tcp = static_cast<QTcpSocket*>(socket);
    if (chunks.isEmpty()) {
        if (m_vaRepeat.isEmpty() || tcp->state() != QAbstractSocket::ConnectedState)
            return;
        chunks.append(m_vaRepeat);
    }
    tcp->write(chunks.takeFirst());
    tcp->flush();
    QTimer::singleShot(TestModbusSlaveTools::ChunkGapMs, tcp, [this, tcp, chunks] { sendChunks(tcp, chunks); });
}

TestSilentListener::TestSilentListener()
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0
        || ::listen(m_listener, 0) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    // Connections the kernel completes fill the queue; the first one that
    // gets no answer shows it full.
    for (int i = 0; i < 8 && !m_silent; ++i) {
        const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
        if (filler < 0)
            return;
        ::fcntl(filler, F_SETFL, O_NONBLOCK);
        ::connect(filler, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        pollfd waiting {filler, POLLOUT, 0};
        if (::poll(&waiting, 1, 200) == 1) {
            m_fillers.append(filler);
        } else {
            ::close(filler);
            m_silent = true;
        }
    }
}

TestSilentListener::~TestSilentListener()
{
    for (const int filler : qAsConst(m_fillers))
        ::close(filler);
    if (m_listener >= 0)
        ::close(m_listener);
}

QUrl TestSilentListener::url() const
{
    return TestModbusSlaveTools::localUrl(m_port);
}
