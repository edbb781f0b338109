#pragma once

#include "core/modules/virtual/mybasemodbusmodule.h"

#include <QCoreApplication>
#include <QVersionNumber>

// The Modbus electricity meter (type 242): a Modbus device with one meter and
// one device status, made when a new device is created. Neither module
// factory makes one; the class stands for the catalogue's type.
class MyElecModbusModule : public MyBaseModbusModule
{
    Q_DECLARE_TR_FUNCTIONS(MyElecModbusModule)

public:
    MyElecModbusModule(const TModule* record, const QTextCodec* codec);
    MyElecModbusModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyElecModbusModule() override;

    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    // The meter and the device status, as the module base's factory makes
    // them (plain classes: the project file reads them back the same way).
    void createIos();
};
