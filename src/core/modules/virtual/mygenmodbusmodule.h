#pragma once

#include "core/modules/virtual/mybasemodbusmodule.h"

#include <QList>
#include <QVersionNumber>

// The generic Modbus device (type 241): a slave whose I/Os the user composes
// freely, or imports from a JSON device definition, out of eight kinds. It
// has no fixed I/O; each is a Modbus I/O made on demand.
class MyGenModbusModule : public MyBaseModbusModule
{
public:
    MyGenModbusModule(const TModule* record, const QTextCodec* codec);
    MyGenModbusModule(const quint32& absoluteAdr, const QVersionNumber& version);
    ~MyGenModbusModule() override;

    // The kinds a device may hold, in the order the device dialog shows them.
    static QList<QBaseIoDefs::TypeIo> getSupportedIo();

    // The Modbus I/O class of a supported kind; any other kind is made by the
    // module base's factory.
    QBaseIo* createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial) override;
    bool isIoTypeDynamic(const QBaseIoDefs::TypeIo& type) const override;
    QString getNodeIcon() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

private:
    // The value of a pushed pair that is no register or script status, by
    // the I/O's type; true when it changed something to report.
    bool applyIoValue(QBaseIo* io, const QPair<int, QVariant>& pair) const;
};
