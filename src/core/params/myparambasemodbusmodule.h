#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/params/qbaseparam.h"

#include <QDataStream>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QSharedPointer>

// Parameter record of a Modbus device: its slave address, how it is reached,
// and the values its registers get at start, keyed by register type and
// address.
class MyParamBaseModbusModule : public QBaseParam
{
public:
    using RegisterKey = QPair<MyModbusRegItem::EnumModbusRegType, quint16>;

    MyParamBaseModbusModule();
    MyParamBaseModbusModule(const MyParamBaseModbusModule& other) = default;
    ~MyParamBaseModbusModule() override;

    void setIdSlave(const quint16& slaveId) { m_idSlave = slaveId; }
    quint16 getIdSlave() const { return m_idSlave; }

    // Replaces a value already stored under (type, address).
    void setInitRegister(const MyModbusRegItem::EnumModbusRegType& type, quint16 address, quint16 value);
    // The stored value, or -1 when none is stored under (type, address).
    qint32 getInitRegister(const MyModbusRegItem::EnumModbusRegType& type, quint16 address) const;
    const QHash<RegisterKey, quint16>& getInitRegisters() const { return m_initRegisters; }

    void setComCfg(const MyModbusComConfigItem& cfg) { m_comCfg = cfg; }
    MyModbusComConfigItem& getComCfg() { return m_comCfg; }
    const MyModbusComConfigItem& getComCfgConst() const { return m_comCfg; }

    // The slave address and the base part; the link settings and initial
    // values take no part.
    bool operator==(const MyParamBaseModbusModule& other) const;
    bool operator!=(const MyParamBaseModbusModule& other) const { return !(*this == other); }
    bool operator==(const MyParamBaseModbusModule* other) const;
    bool operator!=(const MyParamBaseModbusModule* other) const { return !(*this == other); }
    MyParamBaseModbusModule& operator=(const MyParamBaseModbusModule& other);
    MyParamBaseModbusModule& operator=(const MyParamBaseModbusModule* other);

    static const char* metatypeName() { return "MyParamBaseModbusModule"; }
    static void registerMetaType();

private:
    quint16 m_idSlave = 0;
    QHash<RegisterKey, quint16> m_initRegisters;
    MyModbusComConfigItem m_comCfg;
};

// The base part is not streamed. Initial values are written in ascending
// (type, address), so the same record always gives the same bytes.
QDataStream& operator<<(QDataStream& out, const MyParamBaseModbusModule& param);
// Applied only when the whole record was read; the values read are added to
// those the record holds.
QDataStream& operator>>(QDataStream& in, MyParamBaseModbusModule& param);
QDataStream& operator<<(QDataStream& out, const QList<MyParamBaseModbusModule>& list);
QDataStream& operator>>(QDataStream& in, QList<MyParamBaseModbusModule>& list);
QDebug operator<<(QDebug debug, const MyParamBaseModbusModule& param);

Q_DECLARE_METATYPE(MyParamBaseModbusModule)
Q_DECLARE_METATYPE(MyParamBaseModbusModule*)
Q_DECLARE_METATYPE(const MyParamBaseModbusModule*)
Q_DECLARE_METATYPE(QSharedPointer<MyParamBaseModbusModule>)
