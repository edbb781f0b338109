#pragma once

#include "core/com/myzvftdi.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

// The owner of one master's network session. The task manager reaches the
// network only through it: configuration and queries are forwarded, frames
// leave through sendFrame's one rule (connected and opened), and the session's
// signals come back up, with credentialsRequired after a refused password.
class MyConnectionManager : public QObject
{
    Q_OBJECT

public:
    explicit MyConnectionManager(QObject* parent = nullptr);
    ~MyConnectionManager() override;

    const MyZvComDevice& getComDevice() const;
    // The session refuses a new record while connected.
    bool setComDevice(const MyZvComDevice& device);
    void setComDeviceVersion(const QVersionNumber& version);
    void setComDeviceSerial(const quint32& serial);
    bool connectPort();
    bool connectPort(const MyZvComDevice& device);
    void disconnectPort(const QString& reason);
    bool isConnected() const;
    // 0 when there is no session.
    quint16 getMaxFrameLength() const;
    MyZvFtdi::SessionState getSessionState() const;
    MyZvFtdi::SessionState getSessionLastError() const;
    QString getSessionLastMessage() const;
    QUrl getUrl(bool withQuery) const;

    // The session's count of bytes written; -1, nothing sent, when the link is
    // not connected and opened or frame is empty.
    int sendFrame(QByteArray frame);
    // Items the session has received so far: the number of the last one.
    quint64 getReceivedCount() const;
    // Of those, the items taken from the session's queue (or dropped with it).
    quint64 getTakenCount() const;
    bool hasInputWaiting() const;

    // Test hook: the session this manager owns.
    MyZvFtdi* sessionForTest() const { return m_session; }

signals:
    void connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);
    void newFrame(MyZvFtdi* sender);
    void credentialsRequired();

public slots:
    void cb_xjervPort_connectStateChanged(bool connected, MyZvFtdi::SessionState state, QString message);

private:
    MyZvFtdi* m_session = nullptr;
};
