#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

// An anonymous FTP server on 127.0.0.1 (port chosen by the system) that takes
// uploads in passive mode (STOR) and keeps each file in memory by its path.
// Enough of the protocol for a client's put; nothing is written to disk.
class TestFtpReceiver : public QObject
{
    Q_OBJECT

public:
    explicit TestFtpReceiver(QObject* parent = nullptr);
    ~TestFtpReceiver() override;

    bool listen();
    quint16 port() const;
    // STOR is answered with 553 while refusing.
    void setRefuseStore(bool refuse) { m_refuseStore = refuse; }
    QByteArray file(const QString& path) const { return m_files.value(path); }
    QStringList paths() const { return m_files.keys(); }
    QStringList commands() const { return m_commands; }

signals:
    void fileReceived(QString path);

private:
    struct Session
    {
        QByteArray line;
        QTcpServer* passive = nullptr;
        QTcpSocket* data = nullptr;
        QByteArray received;
        bool dataClosed = false;
        QString storePath; // set by STOR until the file is complete
    };

    void addSession(QTcpSocket* control);
    void handleLine(QTcpSocket* control, const QByteArray& line);
    void openPassive(QTcpSocket* control, bool extended);
    void finishStore(QTcpSocket* control);
    static void reply(QTcpSocket* control, const QByteArray& text);

    QTcpServer* m_server = nullptr;
    QHash<QTcpSocket*, Session> m_sessions;
    QHash<QString, QByteArray> m_files;
    QStringList m_commands;
    bool m_refuseStore = false;
};

// An FTP server on 127.0.0.1 (port chosen by the system) that takes every
// connection and says nothing: a put to it never starts.
// The framework's FTP access keeps the connection of a request aborted before
// the greeting until that session ends (its QUIT answered), and never frees it
// if the server closes first; so a test ends the sessions with release(), as a
// server that greets late would.
class TestSilentFtpServer : public QObject
{
    Q_OBJECT

public:
    explicit TestSilentFtpServer(QObject* parent = nullptr);
    ~TestSilentFtpServer() override;

    bool listen();
    quint16 port() const;
    // Greets every connection, answers its QUIT and waits until the client
    // has closed them all; false when one is still open after timeoutMs.
    bool release(int timeoutMs = 5000);

private:
    void answer(QTcpSocket* control);

    QTcpServer* m_server = nullptr;
    QList<QTcpSocket*> m_controls;
    bool m_released = false;
};
