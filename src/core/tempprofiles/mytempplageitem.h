#pragma once

#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>
#include <QTime>

// One slot of a temperature profile: the set point that holds from its begin
// time until the next slot of the day begins.
class MyTempPlageItem
{
    Q_GADGET

public:
    MyTempPlageItem();

    double getTemperature() const { return m_temperature; }
    void setTemperature(const double& temperature) { m_temperature = temperature; }
    QTime getTimeBegin() const { return m_timeBegin; }
    void setTimeBegin(const QTime& time) { m_timeBegin = time; }

    // Exact comparison: a NaN set point equals nothing.
    bool operator==(const MyTempPlageItem& other) const;
    bool operator!=(const MyTempPlageItem& other) const { return !(*this == other); }

    // Reads one slot record. False, with the slot unchanged, when the stream
    // fails or the record's version is not handled; in the second case the
    // stream status is left as it was, so the caller can tell the two apart.
    bool readFrom(QDataStream& in);

    // Bytes of the shortest record a stream with these settings can hold.
    static int minimumStreamSize(const QDataStream& stream);

    static const char* metatypeName() { return "MyTempPlageItem"; }
    static void registerMetaType();

private:
    double m_temperature = 0.0;
    QTime m_timeBegin; // null: the slot has no begin time
};

QDataStream& operator<<(QDataStream& out, const MyTempPlageItem& plage);
QDataStream& operator>>(QDataStream& in, MyTempPlageItem& plage);

MY_DECLARE_STATUS_METATYPES(MyTempPlageItem)
