#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class QThread;
class QTcpSocket;

// A fake HTTP peer (a door station) on 127.0.0.1, port chosen by the system.
// The program's HTTP requests block their caller, so the station answers
// from threads of its own, each connection at once. Each target gets the
// reply set for it (404 otherwise), or one of the hostile behaviours.
class TestHttpStation
{
public:
    enum Behaviour {
        Answer = 0,          // the reply set for the target, then close
        EndlessBody = 1,     // status 200, then body bytes until the client gives up
        EndlessHeaders = 2,  // status 200, then header lines until the client gives up
        Silent = 3,          // reads the request and never answers
        Trickle = 4,         // status 200 and a long body announced, then one byte each trickle period
    };

    struct Request
    {
        QByteArray target;
        QByteArray authorization;
        QByteArray head;
    };

    TestHttpStation();
    ~TestHttpStation();
    TestHttpStation(const TestHttpStation&) = delete;
    TestHttpStation& operator=(const TestHttpStation&) = delete;

    quint16 port() const { return m_port; }
    static QString host() { return QStringLiteral("127.0.0.1"); }

    // extraHeaders: whole lines, each ending in "\r\n" (a redirect's Location).
    void setReply(const QByteArray& target, int status, const QByteArray& body,
                  const QByteArray& extraHeaders = QByteArray());
    void setBehaviour(const QByteArray& target, Behaviour behaviour);
    // The pace of Trickle; 250 ms unless set.
    void setTricklePeriodMs(int ms) { m_tricklePeriodMs = ms; }

    QList<Request> requests() const;
    int connectionCount() const { return m_connections; }
    // Bytes of endless output the station managed to hand over.
    qint64 bytesSent() const { return m_bytesSent; }

private:
    struct Reply
    {
        int status = 404;
        QByteArray body;
        QByteArray extraHeaders;
        Behaviour behaviour = Answer;
    };

    void serve(quint16* port, std::atomic<bool>* listening);
    void handle(QTcpSocket& socket);
    void pour(QTcpSocket& socket, const QByteArray& chunk);

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<qint64> m_bytesSent{0};
    std::atomic<int> m_tricklePeriodMs{250};
    quint16 m_port = 0;
    mutable std::mutex m_mutex;
    QHash<QByteArray, Reply> m_replies;
    QList<Request> m_requests;
};
