#pragma once

#include <QModbusDataUnit>
#include <QObject>
#include <QUrl>

class QModbusTcpServer;
class QTcpServer;

// A Modbus TCP slave on 127.0.0.1, port chosen by the system: the framework's
// own server over a data map of holding, input, coil and discrete units of
// `size` values each, from address 0, for one server address.
class TestModbusSlave : public QObject
{
    Q_OBJECT

public:
    explicit TestModbusSlave(int serverAddress = 1, quint16 size = 32);
    ~TestModbusSlave() override;

    // False when the server could not listen.
    bool start();
    void stop();
    quint16 port() const { return m_port; }
    QUrl url() const;

    void setValue(QModbusDataUnit::RegisterType type, quint16 address, quint16 value);
    quint16 value(QModbusDataUnit::RegisterType type, quint16 address) const;

private:
    QModbusTcpServer* m_server;
    quint16 m_port = 0;
};

// A Modbus TCP peer on 127.0.0.1, port chosen by the system, that answers
// every request with the scripted bytes, their first two replaced by the
// request's transaction id (nothing when the script is empty). It counts the
// requests it received.
class TestModbusRawPeer : public QObject
{
    Q_OBJECT

public:
    TestModbusRawPeer();
    ~TestModbusRawPeer() override;

    bool start();
    QUrl url() const;
    void setReply(const QByteArray& bytes) { m_reply = bytes; }
    int requestCount() const { return m_requests; }

private:
    QTcpServer* m_server;
    QByteArray m_reply;
    int m_requests = 0;
};

// A CoolMaster gateway on 127.0.0.1, port chosen by the system. It answers each
// "va" line with the scripted chunks, written one by one a few milliseconds
// apart so the client reads them separately, and keeps every byte it received.
class TestCoolMasterGateway : public QObject
{
    Q_OBJECT

public:
    TestCoolMasterGateway();
    ~TestCoolMasterGateway() override;

    bool start();
    quint16 port() const;
    QUrl url() const;

    void setVaReply(const QList<QByteArray>& chunks) { m_vaReply = chunks; }
    // After the scripted chunks, writes the chunk again and again, a few
    // milliseconds apart, as long as the client stays connected.
    void setVaRepeat(const QByteArray& chunk) { m_vaRepeat = chunk; }
    QByteArray received() const { return m_received; }
    int connectionCount() const { return m_connections; }

private:
    void sendChunks(QObject* socket, QList<QByteArray> chunks);

    QTcpServer* m_server;
    QList<QByteArray> m_vaReply;
    QByteArray m_vaRepeat;
    QByteArray m_received;
    int m_connections = 0;
};

// A TCP peer on 127.0.0.1 that never accepts: its listen queue is full, so a
// new connection attempt waits with no answer.
class TestSilentListener
{
public:
    TestSilentListener();
    ~TestSilentListener();
    TestSilentListener(const TestSilentListener&) = delete;
    TestSilentListener& operator=(const TestSilentListener&) = delete;

    // False when the queue could not be filled on this system.
    bool isSilent() const { return m_silent; }
    QUrl url() const;

private:
    int m_listener = -1;
    QList<int> m_fillers;
    quint16 m_port = 0;
    bool m_silent = false;
};
