#pragma once

#include "core/com/mymulticastframe.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QObject>
#include <QSet>
#include <QString>

class QUdpSocket;

// Membership of the group the modules send their announcements to. The socket
// shares its port with other programs on the machine; each datagram that is
// one announcement is signalled, anything else is dropped with a log line.
class MyMulticastGroup : public QObject
{
    Q_OBJECT

public:
    static QHostAddress defaultGroup() { return QHostAddress(QStringLiteral("239.255.44.49")); }
    static constexpr quint16 DefaultPort = 17490;

    MyMulticastGroup(QObject* parent, const QHostAddress& group, quint16 port);
    ~MyMulticastGroup() override;

    QHostAddress getGroup() const { return m_group; }
    quint16 getPort() const { return m_port; }
    // Both leave the group when it is joined; the next joinGroup(true, ...) uses them.
    void setGroup(const QHostAddress& group);
    void setPort(quint16 port);

    // Joining binds the port (port 0: the system picks one, see getLocalPort)
    // and joins the group on every interface that is up and can multicast and
    // has not joined yet, so calling it again picks up new interfaces.
    // loopback: whether datagrams this machine sends to the group come back.
    // Leaving leaves the group and closes the socket. True when, afterwards,
    // the socket listens (join) or is closed (leave).
    bool joinGroup(bool join, bool loopback);

    // Whether an interface with these flags is joined. Limited to the
    // loopback interface, the socket also binds the loopback address only.
    static bool joinsInterface(QNetworkInterface::InterfaceFlags flags, bool loopbackOnly);
    // For test programs, whose sockets stay on the machine: every group made
    // afterwards joins on the loopback interface alone. Off by default.
    static void setLoopbackOnly(bool on) { s_loopbackOnly = on; }
    static bool isLoopbackOnly() { return s_loopbackOnly; }

    bool isListening() const;
    quint16 getLocalPort() const;
    // Names of the interfaces on which the group is joined.
    QSet<QString> getJoinedInterfaces() const { return m_joinedInterfaces; }

signals:
    void newFrame(MyMulticastFrame frame, const QHostAddress& sender);

private:
    void readDatagrams();
    void leave();

    QHostAddress m_group;
    quint16 m_port = 0;
    QUdpSocket* m_socket = nullptr;
    QSet<QString> m_joinedInterfaces;
    static inline bool s_loopbackOnly = false;
};

// The sender travels with each announcement, also through queued connections.
Q_DECLARE_METATYPE(QHostAddress)
