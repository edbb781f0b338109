#pragma once

#include "core/status/mystatusrecord.h"

#include <QByteArray>
#include <QDataStream>

// What a network-attached module last reported about an update of its
// operating system: a state, the report as raw bytes and when it came. The
// program stores, compares and streams the state; it gives it no meaning.
class MyOsUpdateStatus
{
public:
    // Nine raw values, 0 to 8, that only the module interprets.
    enum UpdateState : quint8 {
        UpdateStateFirst = 0,
        UpdateStateLast = 8,
    };

    static const char* metatypeName() { return "MyOsUpdateStatus"; }
    static bool registerMetaType() { return MyStatusRecord::registerMetaType<MyOsUpdateStatus>(); }

    // The raw value when it is 0 to 8, else 0; ok (may be null) tells which.
    static UpdateState validateUpdateStateFromRaw(quint8 raw, bool* ok = nullptr);

    void setState(UpdateState state) { m_state = state; }
    void setState(UpdateState state, const QByteArray& description, quint64 time);
    void setDescription(const QByteArray& description) { m_description = description; }
    // Milliseconds since 1970-01-01 00:00 UTC.
    void setTime(quint64 time) { m_time = time; }

    UpdateState getState() const { return m_state; }
    const QByteArray& getDescription() const { return m_description; }
    quint64 getTime() const { return m_time; }

    bool operator==(const MyOsUpdateStatus& other) const;
    bool operator!=(const MyOsUpdateStatus& other) const { return !(*this == other); }
    // False for a null pointer.
    bool operator==(const MyOsUpdateStatus* other) const { return other && *this == *other; }
    bool operator!=(const MyOsUpdateStatus* other) const { return !(*this == other); }
    // A null pointer leaves the record as it is.
    MyOsUpdateStatus& operator=(const MyOsUpdateStatus* other);

    static constexpr qint32 StreamVersion = 1;

private:
    UpdateState m_state = UpdateStateFirst;
    QByteArray m_description;
    quint64 m_time = 0;
};

// Version 1: state, time, then the description as a 32-bit length and its
// bytes. The fields are applied only when the whole record was read; a state
// above 8 marks the stream corrupt and changes nothing.
QDataStream& operator<<(QDataStream& out, const MyOsUpdateStatus& status);
QDataStream& operator>>(QDataStream& in, MyOsUpdateStatus& status);

MY_DECLARE_STATUS_METATYPES(MyOsUpdateStatus)
