#include "core/com/mymulticastgroup.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mymetatype.h"

#include <QDebug>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

MyMulticastGroup::MyMulticastGroup(QObject* parent, const QHostAddress& group, quint16 port)
    : QObject(parent)
    , m_group(group)
    , m_port(port)
{
    MyMulticastFrame::registerMetaType();
    MyMetaType::registerAs<QHostAddress>("QHostAddress");
}

MyMulticastGroup::~MyMulticastGroup()
{
    leave();
}

void MyMulticastGroup::setGroup(const QHostAddress& group)
{
    if (group == m_group)
        return;
    leave();
    m_group = group;
}

void MyMulticastGroup::setPort(quint16 port)
{
    if (port == m_port)
        return;
    leave();
    m_port = port;
}

bool MyMulticastGroup::joinsInterface(QNetworkInterface::InterfaceFlags flags, bool loopbackOnly)
{
    if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning))
        return false;
    // The loopback interface often lacks the multicast flag, yet carries the group.
    if (loopbackOnly)
        return flags.testFlag(QNetworkInterface::IsLoopBack);
    return flags.testFlag(QNetworkInterface::CanMulticast);
}

bool MyMulticastGroup::isListening() const
{
    return m_socket && m_socket->state() == QAbstractSocket::BoundState;
}

quint16 MyMulticastGroup::getLocalPort() const
{
    return m_socket ? m_socket->localPort() : 0;
}

bool MyMulticastGroup::joinGroup(bool join, bool loopback)
{
    if (!join) {
        leave();
        return true;
    }
    if (!m_socket) {
        m_socket = new QUdpSocket(this);
        const QHostAddress local(s_loopbackOnly ? QHostAddress::LocalHost : QHostAddress::AnyIPv4);
        if (!m_socket->bind(local, m_port,
                            QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
            qWarning().noquote() << "Multicast group: unable to bind port" << m_port << ":"
                                 << m_socket->errorString();
            delete m_socket;
            m_socket = nullptr;
            return false;
        }
        connect(m_socket, &QUdpSocket::readyRead, this, &MyMulticastGroup::readDatagrams);
    }
    m_socket->setSocketOption(QAbstractSocket::MulticastLoopbackOption, loopback ? 1 : 0);

    QSet<QString> present;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        if (!joinsInterface(iface.flags(), s_loopbackOnly))
            continue;
        present.insert(iface.name());
        if (m_joinedInterfaces.contains(iface.name()))
            continue;
        if (m_socket->joinMulticastGroup(m_group, iface))
            m_joinedInterfaces.insert(iface.name());
        else
            qDebug().noquote() << "Multicast group: unable to join" << m_group.toString() << "on"
                               << iface.name() << ":" << m_socket->errorString();
    }
    // An interface that went away is joined again when it comes back.
    m_joinedInterfaces.intersect(present);
    return true;
}

void MyMulticastGroup::leave()
{
    if (!m_socket)
        return;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface& iface : interfaces) {
        if (m_joinedInterfaces.contains(iface.name()))
            m_socket->leaveMulticastGroup(m_group, iface);
    }
    m_joinedInterfaces.clear();
    m_socket->disconnect(this);
    m_socket->close();
    m_socket->deleteLater();
    m_socket = nullptr;
}

void MyMulticastGroup::readDatagrams()
{
    // Anyone on the network can send to the group: a flood of datagrams
    // costs a few lines a second.
    const MyLogRepeats read;
    while (m_socket && m_socket->hasPendingDatagrams()) {
        // One byte more than the largest announcement tells a longer datagram apart.
        const QNetworkDatagram datagram =
            m_socket->receiveDatagram(MyMulticastFrame::HeaderSize + MyMulticastFrame::MaxDataLength + 1);
        MyMulticastFrame frame;
        if (!MyMulticastFrame::fromDatagram(datagram.data(), frame)) {
            MY_LOG_REPEATS(QtDebugMsg, "multicast datagram",
                           QStringLiteral("Multicast group: datagram from %1 is no announcement, dropped")
                               .arg(datagram.senderAddress().toString()));
            continue;
        }
        emit newFrame(frame, datagram.senderAddress());
    }
}
