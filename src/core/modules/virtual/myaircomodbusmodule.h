#pragma once

#include "core/modules/virtual/mybasemodbusmodule.h"

#include <QCoreApplication>
#include <QVersionNumber>

// One air-conditioning unit reached as a Modbus slave (type 243): a
// temperature sensor with its regulation, a fan, the vanes and a device
// status, each a Modbus I/O mapped onto the unit's registers by Lua scripts.
class MyAircoModbusModule : public MyBaseModbusModule
{
    Q_DECLARE_TR_FUNCTIONS(MyAircoModbusModule)

public:
    // From a project-file record: no I/O until the reader creates them.
    MyAircoModbusModule(const TModule* record, const QTextCodec* codec);
    // A new unit, with its four I/Os.
    MyAircoModbusModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyAircoModbusModule() override;

    // Types 8, 13, 54 and 55 only; null for any other.
    QBaseIo* createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial) override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    void createIos();
};
