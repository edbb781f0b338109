#pragma once

#include "core/modules/qbasemodule.h"
#include "core/params/myparamramq02module.h"

#include <QVersionNumber>

class MyBaseModbusModule;

// The second-generation Modbus interface module XRAMQ02 (type 97): Modbus
// master on a serial line, polling the Modbus devices attached to it as its
// child modules. It has no I/O of its own; it holds the line settings, hands
// them to its devices, and fixes the limits the Modbus dialogs apply.
class MyRamq02Module : public QBaseModule
{
public:
    MyRamq02Module(const TModule* record, const QTextCodec* codec);
    MyRamq02Module(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyRamq02Module() override;

    static constexpr int MaxChildren = 64;
    static constexpr qint32 ParamVersion = 1;

    // Modbus items (I/Os) one attached device may hold.
    static int getMaxItems() { return 96; }
    // Modbus registers per item.
    static int getMaxMbRegPerItems() { return 5; }
    static QString getMenuIcon();
    static QVersionNumber getVirtualVersion();

    const MyParamRamq02Module& getParamConst() const { return m_param; }
    MyParamRamq02Module& getParam() { return m_param; }
    // Also makes the serial line the connection of every attached device.
    void setParam(const MyParamRamq02Module& param);
    // The first attached device with that slave id; null when none.
    MyBaseModbusModule* getModulebySlaveId(quint16 slaveId) const;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    // Nothing is applied: a push only marks the module present.
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    int getMaxNumberOfChildren() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    // No transaction: a version it cannot read is logged and nothing more is
    // read; a damaged record keeps the module's own.
    void deSerializeParam(QDataStream& stream) override;

private:
    MyParamRamq02Module m_param;
};
