#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>

// Live state of a low-voltage LED-driver output: the level in percent and the
// side of the last dimming, kept as the driver reports it.
class MyBvokIoStatus
{
public:
    MyBvokIoStatus();
    MyBvokIoStatus(const MyBvokIoStatus& other) = default;
    MyBvokIoStatus& operator=(const MyBvokIoStatus& other) = default;

    void setValue(const quint8& value) { m_value = value; }
    quint8 getValue() const { return m_value; }
    void setDimSide(const quint8& side) { m_dimSide = side; }
    quint8 getDimSide() const { return m_dimSide; }

    bool operator==(const MyBvokIoStatus& other) const;
    bool operator!=(const MyBvokIoStatus& other) const { return !(*this == other); }
    bool operator==(const MyBvokIoStatus* other) const;
    bool operator!=(const MyBvokIoStatus* other) const { return !(*this == other); }
    MyBvokIoStatus& operator=(const MyBvokIoStatus* other);

    static const char* metatypeName() { return "MyBvokIoStatus"; }
    static void registerMetaType();

    // Bytes of one record: version, level, side.
    static constexpr int StreamSize = 4 + 1 + 1;

private:
    quint8 m_value = 0;
    quint8 m_dimSide = 0;
};

// Writes version 1. The reader applies nothing from an unknown version or a
// short record.
QDataStream& operator<<(QDataStream& out, const MyBvokIoStatus& status);
QDataStream& operator>>(QDataStream& in, MyBvokIoStatus& status);

MY_DECLARE_STATUS_METATYPES(MyBvokIoStatus)
