#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>
#include <QObject>

#include <string>

// State of a master's bus gateway, the microcontroller between the ZV bus and
// the master's operating system.
class MyZvBusGwStatus
{
    Q_GADGET

public:
    enum GwState : qint32 {
        GwUnknown = 0,
        GwError = 1,
        GwPresent = 2,
        GwUpdating = 3,
        GwLoader = 4,
        GwFailure = 5,
    };
    Q_ENUM(GwState)

    // Gateway versions with a meaning of their own.
    static constexpr quint8 VersionInLoader = 0;
    static constexpr quint8 VersionNoCommunication = 255;
    // The description's length travels in one byte.
    static constexpr int MaxDescriptionSize = 255;

    static const char* metatypeName() { return "MyZvBusGwStatus"; }
    // Registers the record, its pointer and its const pointer with the record's
    // stream operators; once per run, and false on later calls.
    static bool registerMetaType();

    // 0 to 5 pass; any other value gives 0; ok (may be null) tells which.
    static GwState validateGwState(quint8 raw, bool* ok = nullptr);

    void clear() { *this = MyZvBusGwStatus(); }

    void setVersion(quint8 version) { m_version = version; }
    void setOnline(bool online) { m_online = online; }
    void setState(GwState state) { m_state = state; }
    void setDescription(const std::string& description) { m_description = description; }
    quint8 getVersion() const { return m_version; }
    // True when messages from the ZV bus reach the operating system.
    bool getOnline() const { return m_online; }
    GwState getState() const { return m_state; }
    std::string getDescription() const { return m_description; }

    bool operator==(const MyZvBusGwStatus& other) const;
    bool operator!=(const MyZvBusGwStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyZvBusGwStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyZvBusGwStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyZvBusGwStatus& operator=(const MyZvBusGwStatus* other);

    static constexpr qint32 StreamVersion = 2;

private:
    quint8 m_version = 0;
    bool m_online = false;
    GwState m_state = GwUnknown;
    std::string m_description;
};

// Writes version 2; a description longer than 255 bytes is cut to 255. Reads
// versions 1 (no online byte, the flag is kept) and 2.
QDataStream& operator<<(QDataStream& out, const MyZvBusGwStatus& status);
QDataStream& operator>>(QDataStream& in, MyZvBusGwStatus& status);

Q_DECLARE_METATYPE(MyZvBusGwStatus)
Q_DECLARE_METATYPE(MyZvBusGwStatus*)
Q_DECLARE_METATYPE(const MyZvBusGwStatus*)
