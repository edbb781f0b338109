#pragma once

#include <QByteArray>
#include <QHash>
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
