#include "support/testports.h"

#include "core/transfer/myfiletransfertprotocol.h"

#include <QFile>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QTcpServer>

namespace testports {

// The lowest ephemeral port of this host; Linux's default when unreadable.
int ephemeralLow()
{
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    if (range.open(QIODevice::ReadOnly)) {
        bool ok = false;
        const int low = QString::fromLatin1(range.readAll()).simplified().section(QLatin1Char(' '), 0, 0).toInt(&ok);
        if (ok && low > 2048)
            return low;
    }
    return 32768;
}

// The program's own fixed ports (the master's session at 17481, the file
// server at 17484 and their neighbours): a test that moves one of them away
// must never draw it back.
bool isProgramPort(int port)
{
    return port >= 17480 && port <= 17490;
}

} // namespace testports

quint16 testReservedLoopbackPort()
{
    const int high = testports::ephemeralLow();
    return testReservedLoopbackPortIn(qMax(1024, high - 20000), high, true);
}

quint16 testReservedLoopbackPortIn(int low, int high, bool anyWhenNone)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(low, high));
        if (testports::isProgramPort(port))
            continue;
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    if (!anyWhenNone)
        return 0;
    QTcpServer probe;
    return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : quint16(0);
}

quint16 testReservedLoopbackPortPair()
{
    const int high = testports::ephemeralLow();
    return testReservedLoopbackPortPairIn(qMax(1024, high - 20000), high);
}

quint16 testReservedLoopbackPortPairIn(int low, int high)
{
    for (int attempt = 0; attempt < 64; ++attempt) {
        const auto port = quint16(QRandomGenerator::global()->bounded(low, high - 1));
        if (testports::isProgramPort(port) || testports::isProgramPort(port + 1))
            continue;
        QTcpServer first;
        QTcpServer second;
        if (first.listen(QHostAddress::LocalHost, port) && second.listen(QHostAddress::LocalHost, quint16(port + 1)))
            return port;
    }
    return 0;
}

TestFixedServerPort::TestFixedServerPort()
{
    const quint16 below = testReservedLoopbackPortPair();
    if (below == 0)
        return;
    m_previous = MyFileTransfertProtocol::fixedServerPort();
    m_port = quint16(below + 1);
    MyFileTransfertProtocol::setFixedServerPort(m_port);
}

TestFixedServerPort::~TestFixedServerPort()
{
    // A later one that took over keeps its port.
    if (m_port != 0 && MyFileTransfertProtocol::fixedServerPort() == m_port)
        MyFileTransfertProtocol::setFixedServerPort(m_previous);
}
