#pragma once

#include "core/modbus/mymodbusslaveserialconfigitem.h"

#include <QDataStream>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>

// Parameter record of the Modbus interface module: the serial line of its bus
// and its polling period.
class MyParamRamq02Module
{
public:
    MyParamRamq02Module();
    MyParamRamq02Module(const MyParamRamq02Module& other) = default;

    void setSerialCfg(const MyModbusSlaveSerialConfigItem& cfg) { m_serialCfg = cfg; }
    const MyModbusSlaveSerialConfigItem& getSerialCfgConst() const { return m_serialCfg; }
    // In units of 10 ms.
    void setPollingPeriod10ms(const quint16& period) { m_pollingPeriod10ms = period; }
    quint16 getPollingPeriod10msConst() const { return m_pollingPeriod10ms; }

    bool operator==(const MyParamRamq02Module& other) const;
    bool operator!=(const MyParamRamq02Module& other) const { return !(*this == other); }
    bool operator==(const MyParamRamq02Module* other) const;
    bool operator!=(const MyParamRamq02Module* other) const { return !(*this == other); }
    MyParamRamq02Module& operator=(const MyParamRamq02Module& other) = default;
    MyParamRamq02Module& operator=(const MyParamRamq02Module* other);

    static const char* metatypeName() { return "MyParamRamq02Module"; }
    static void registerMetaType();

private:
    MyModbusSlaveSerialConfigItem m_serialCfg;
    quint16 m_pollingPeriod10ms = 10;
};

QDataStream& operator<<(QDataStream& out, const MyParamRamq02Module& param);
QDataStream& operator>>(QDataStream& in, MyParamRamq02Module& param);
QDataStream& operator<<(QDataStream& out, const QList<MyParamRamq02Module>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamRamq02Module>& list);
QDebug operator<<(QDebug debug, const MyParamRamq02Module& param);

Q_DECLARE_METATYPE(MyParamRamq02Module)
Q_DECLARE_METATYPE(MyParamRamq02Module*)
Q_DECLARE_METATYPE(const MyParamRamq02Module*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamRamq02Module>)
