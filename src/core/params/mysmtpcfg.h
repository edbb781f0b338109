#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QDebug>

// Settings of an outgoing mail server. The password is kept as the server
// needs it; no debug text shows it.
class MySmtpCfg
{
public:
    MySmtpCfg() = default;
    MySmtpCfg(const MySmtpCfg& other) = default;

    QByteArray getHost() const { return m_host; }
    void setHost(const QByteArray& host) { m_host = host; }
    quint16 getPort() const { return m_port; }
    void setPort(const quint16& port) { m_port = port; }
    QByteArray getUser() const { return m_user; }
    void setUser(const QByteArray& user) { m_user = user; }
    QByteArray getPsw() const { return m_password; }
    void setPsw(const QByteArray& password) { m_password = password; }
    bool getStarttls() const { return m_starttls; }
    void setStarttls(const bool& starttls) { m_starttls = starttls; }

    // The stream form without its version.
    QByteArray getRawParam() const;
    void writeFields(QDataStream& out) const;

    bool operator==(const MySmtpCfg& other) const;
    bool operator!=(const MySmtpCfg& other) const { return !(*this == other); }
    bool operator==(const MySmtpCfg* other) const;
    bool operator!=(const MySmtpCfg* other) const { return !(*this == other); }
    MySmtpCfg& operator=(const MySmtpCfg& other) = default;
    MySmtpCfg& operator=(const MySmtpCfg* other);

private:
    QByteArray m_host;
    quint16 m_port = 0;
    QByteArray m_user;
    QByteArray m_password;
    bool m_starttls = false;
};

QDataStream& operator<<(QDataStream& out, const MySmtpCfg& cfg);
// The fields are consumed whatever the version; an unknown version changes
// nothing and marks the stream corrupt.
QDataStream& operator>>(QDataStream& in, MySmtpCfg& cfg);
QDebug operator<<(QDebug debug, const MySmtpCfg& cfg);
