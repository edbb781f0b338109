/*
 * Serves a device whose I/Os are chosen freely: it creates them on demand, applies pushed values
 * by I/O type and builds snapshots by status group. updateStatus leaves the lookup of each I/O and
 * the register and script statuses to applyDevicePush, and gets the other values back through
 * applyIoValue. That method returns true only for what should go into the answer as a change.
 * getStatus walks the dynamic I/O lists and lets appendIoSnapshot decide what each I/O shows.
 */
#include "core/modules/virtual/mygenmodbusmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/mypercentinmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myeventlogitem.h"

#include <QDataStream>
#include <QDebug>

MyGenModbusModule::MyGenModbusModule(const TModule* record, const QTextCodec* codec)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS, record, codec)
{
    setUpDevice(false);
}

MyGenModbusModule::MyGenModbusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS, absoluteAdr, version)
{
    setUpDevice(false);
}

MyGenModbusModule::~MyGenModbusModule() = default;

QList<QBaseIoDefs::TypeIo> MyGenModbusModule::getSupportedIo()
{
    // Each kind here also has a case in applyIoValue and a place in the StatusAll list of
    // getStatus. A new kind needs both, or its pushed values are dropped and snapshots leave it
    // out.
    return {QBaseIoDefs::TypeTorIo,          QBaseIoDefs::TypeTempIo,         QBaseIoDefs::TypePercentInputIo,
            QBaseIoDefs::TypeAnalogInputIo,  QBaseIoDefs::TypeFanIo,          QBaseIoDefs::TypeSwingIo,
            QBaseIoDefs::TypeElecIo,         QBaseIoDefs::TypeDeviceStatusIo};
}

QBaseIo* MyGenModbusModule::createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial)
{
    // An I/O returned here has already been added to the module, so it must not be added again.
    // Null means the type has no Modbus class, and the module base then gets its turn.
    if (QBaseIo* io = createModbusIo(type, serial))
        return io;
    return QBaseModule::createDynamicIo(type, serial);
}

bool MyGenModbusModule::isIoTypeDynamic(const QBaseIoDefs::TypeIo& type) const
{
    Q_UNUSED(type)
    return true;
}

QString MyGenModbusModule::getNodeIcon() const
{
    return QStringLiteral(":/Icons/InterfaceModbusIco");
}

MyStatusData MyGenModbusModule::updateStatus(MyStatusData status)
{
    return applyDevicePush(status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) {
        return applyIoValue(io, pair);
    });
}

bool MyGenModbusModule::applyIoValue(QBaseIo* io, const QPair<int, QVariant>& pair) const
{
    // The I/O was found by its number (type 0) or its index in its type: a
    // number above the I/O count, left by a deleted I/O, is as good as any.
    const QVariant& value = pair.second;
    // The type number picks the case and the cast then confirms the class. An I/O whose class does
    // not fit its type number counts as unchanged instead of being used through a wrong pointer.
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTorIo: {
        auto* relay = dynamic_cast<QTorIo*>(io);
        if (!relay)
            return false;
        // The test is stricter than canConvert, which would let text through: toBool() turns any
        // text except an empty one, "0" and "false" into true, so "off" would switch the relay on.
        if (!MyBusModuleTools::holdsType(value, "bool")) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a boolean").noquote()
                << "status must be a boolean" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return relay->setTorIoStatus(value.toBool());
    }
    case QBaseIoDefs::TypeTempIo: {
        auto* sensor = dynamic_cast<QTempIo*>(io);
        // The raw variant is handed over, so the sensor itself decides which kinds of value it
        // takes.
        return sensor && sensor->updateStatus(value);
    }
    case QBaseIoDefs::TypeFanIo: {
        auto* fan = dynamic_cast<MyFanIo*>(io);
        if (!fan)
            return false;
        // canConvert looks at the kind of value, not at its content. An int 3 passes and reaches
        // the fan as speed 3, while a list is logged and dropped.
        if (!value.canConvert<quint8>()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a quint8").noquote()
                << "status must be a quint8" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return fan->setFanSpeed(value.value<quint8>());
    }
    case QBaseIoDefs::TypeElecIo: {
        auto* meter = dynamic_cast<QElecIo*>(io);
        if (!meter)
            return false;
        // The energy meter class passes such a value on as an empty record; here a wrong kind is
        // logged and stops before the meter.
        if (!value.canConvert<MyElecIoStatus>()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a MyElecIoStatus").noquote()
                << "status must be a MyElecIoStatus" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return meter->updateStatus(value.value<MyElecIoStatus>());
    }
    case QBaseIoDefs::TypeSwingIo: {
        auto* vanes = dynamic_cast<MySwingIo*>(io);
        if (!vanes)
            return false;
        if (!value.canConvert<quint8>()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a quint8").noquote()
                << "status must be a quint8" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return vanes->setPosition(value.value<quint8>());
    }
    case QBaseIoDefs::TypeDeviceStatusIo: {
        auto* deviceStatus = dynamic_cast<MyDeviceStatusIo*>(io);
        if (!deviceStatus)
            return false;
        if (MyBusModuleTools::holdsType(value, MyEventLogItem::metatypeName())) {
            deviceStatus->addEvent(value.value<MyEventLogItem>());
            // An event or a version text counts as a change even when it equals the one before, so
            // it is always passed on in the answer.
            return true;
        }
        // A byte array is the device's own version text.
        if (MyBusModuleTools::holdsType(value, "QByteArray")) {
            deviceStatus->setExtVersion(value.toByteArray());
            return true;
        }
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mygenmodbusmodule Unexpected status for").noquote()
            << "Unexpected status for TypeDeviceStatusIo" << MyBusModuleTools::typeNameOf(value);
        return false;
    }
    case QBaseIoDefs::TypePercentInputIo: {
        auto* percent = dynamic_cast<MyPercentInputIo*>(io);
        if (!percent)
            return false;
        if (!value.canConvert<quint8>()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a quint8").noquote()
                << "status must be a quint8" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return percent->setStatus(value.value<quint8>());
    }
    case QBaseIoDefs::TypeAnalogInputIo: {
        auto* analog = dynamic_cast<MyAnalogInputIo*>(io);
        if (!analog)
            return false;
        // Whole numbers and doubles pass too and are narrowed to single precision: 21.5 stays
        // exact, 0.1 is rounded.
        if (!value.canConvert<float>()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status must be a float").noquote()
                << "status must be a float" << MyBusModuleTools::typeNameOf(value);
            return false;
        }
        return analog->setStatus(value.value<float>());
    }
    // Reached by I/Os of the types that createDynamicIo leaves to the module base; their values
    // are logged and change nothing.
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mygenmodbusmodule status not handled")
            << " status not handled" << int(io->getQBaseIoType());
        return false;
    }
}

MyStatusData MyGenModbusModule::getStatus(const MyZvEnum::StatusType& type) const
{
    // The order of the types in the chosen list is also the order of their pairs in the snapshot.
    QList<QBaseIoDefs::TypeIo> types;
    switch (type) {
    case MyZvEnum::StatusAll:
        types = {QBaseIoDefs::TypeTempIo,     QBaseIoDefs::TypeFanIo,          QBaseIoDefs::TypeSwingIo,
                 QBaseIoDefs::TypeTorIo,      QBaseIoDefs::TypeElecIo,         QBaseIoDefs::TypePercentInputIo,
                 QBaseIoDefs::TypeAnalogInputIo, QBaseIoDefs::TypeDeviceStatusIo};
        break;
    case MyZvEnum::StatusTempSensors:
        types = {QBaseIoDefs::TypeTempIo};
        break;
    case MyZvEnum::StatusOutputs:
        types = {QBaseIoDefs::TypeFanIo, QBaseIoDefs::TypeSwingIo, QBaseIoDefs::TypeTorIo};
        break;
    case MyZvEnum::StatusElecMeter:
        types = {QBaseIoDefs::TypeElecIo};
        break;
    case MyZvEnum::StatusHumidityAnalog:
        types = {QBaseIoDefs::TypePercentInputIo, QBaseIoDefs::TypeAnalogInputIo};
        break;
    default:
        // A group outside the cases gives a blank status without the module's address. A known
        // group with nothing to show differs from it: it reaches makeStatus and carries the
        // address with an empty list.
        return MyStatusData();
    }

    MyStatusData::IoStatusList pairs;
    for (const QBaseIoDefs::TypeIo ioType : types) {
        // value() gives an empty list for a type the device does not hold, so no check is needed.
        // One I/O can add several pairs under the same number: number 4, when it broadcasts its
        // working values, may give its value, then its register statuses, then its script
        // statuses, all keyed 4.
        for (const QBaseIo* io : getDynamicIosConst().value(ioType))
            appendIoSnapshot(pairs, io);
    }
    // TypeUnknown goes with keys that are I/O numbers. Indexes would clash here, as a snapshot
    // mixes types and each type's list starts at 0.
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyGenModbusModule::serializeParam(QDataStream& stream) const
{
    serializeDeviceParam(stream);
}

void MyGenModbusModule::deSerializeParam(QDataStream& stream)
{
    // Has to stay the counterpart of serializeDeviceParam, which writes the device version in
    // front of the shared block; the name passed along is for the log.
    deSerializeDeviceParam(stream, QStringLiteral("MyGenModbusModule"));
}
