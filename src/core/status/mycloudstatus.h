#pragma once

#include "core/status/mystatusrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QObject>
#include <QString>

// State of a master's connection to the cloud service, as the master reports
// it in status pushes and in its cloud-information reply.
class MyCloudStatus
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(MyCloudStatus)

public:
    // Code of the last cloud error. The program gives the codes no meaning of
    // its own: it shows the number beside the master's text.
    enum ZorvanisCloudServiceErrorType : qint32 {
        CloudErrorCode0 = 0,
        CloudErrorCode1 = 1,
        CloudErrorCode2 = 2,
        CloudErrorCode3 = 3,
        CloudErrorCode4 = 4,
        CloudErrorCode5 = 5,
        CloudErrorCode6 = 6,
        CloudErrorCode7 = 7,
        CloudErrorCode8 = 8,
        CloudErrorCode9 = 9,
        CloudErrorCode10 = 10,
        CloudErrorCode11 = 11,
    };
    Q_ENUM(ZorvanisCloudServiceErrorType)

    // Host names the friendly server name is derived from.
    static constexpr const char* TestServerPrefix = "cloudtest";
    static constexpr const char* ProductionServer = "cloud.zorvanis.com";

    static const char* metatypeName() { return "MyCloudStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyCloudStatus>(); }

    // Codes 0 to 11 pass; any other gives 0 and false through ok (may be null).
    static ZorvanisCloudServiceErrorType validateZorvanisCloudServiceErrorType(quint8 raw, bool* ok = nullptr);
    // "Test", "Production", "Unknown", or "n/a" for an empty name.
    static QString getServerFriendlyName(const QByteArray& server);

    void clear() { *this = MyCloudStatus(); }

    void setAllowed(const qint8& allowed) { m_allowed = allowed; }
    void setRegistered(bool registered) { m_registered = registered; }
    void setConnected(bool connected) { m_connected = connected; }
    void setServer(const QByteArray& server) { m_server = server; }
    void setObxUid(const QByteArray& uid) { m_obxUid = uid; }
    void setInstallId(const QByteArray& id) { m_installId = id; }
    void setError(const ZorvanisCloudServiceErrorType& type, const QByteArray& text);

    // 1 or more: allowed; 0: not allowed; -1: not reported.
    qint8 getAllowed() const { return m_allowed; }
    bool getRegistered() const { return m_registered; }
    bool getConnected() const { return m_connected; }
    QByteArray getServer() const { return m_server; }
    QByteArray getObxUid() const { return m_obxUid; }
    QByteArray getInstallId() const { return m_installId; }
    // Writes the error type into type and returns the error text.
    QByteArray getError(ZorvanisCloudServiceErrorType& type) const;

    bool operator==(const MyCloudStatus& other) const;
    bool operator!=(const MyCloudStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyCloudStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyCloudStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyCloudStatus& operator=(const MyCloudStatus* other);

    static constexpr qint32 StreamVersion = 1;

private:
    bool m_registered = false;
    bool m_connected = false;
    qint8 m_allowed = -1;
    ZorvanisCloudServiceErrorType m_errorType = CloudErrorCode0;
    QByteArray m_server;
    QByteArray m_obxUid;
    QByteArray m_installId;
    QByteArray m_errorText;
};

// Version 1; texts as a 32-bit length and raw bytes. The reader applies each
// field as soon as it is read, so a cut stream keeps what came before it.
QDataStream& operator<<(QDataStream& out, const MyCloudStatus& status);
QDataStream& operator>>(QDataStream& in, MyCloudStatus& status);

MY_DECLARE_STATUS_METATYPES(MyCloudStatus)
