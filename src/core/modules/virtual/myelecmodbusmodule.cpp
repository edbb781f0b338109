/*
 * Models a device of two I/Os, a meter and a device status: it creates them, applies pushed values
 * to them and lists their current values for a snapshot. A push goes through applyDevicePush,
 * which finds the I/O of each pair and deals with register and script statuses itself; the lambda
 * gets the remaining values and says whether they changed something. getStatus reads the same I/Os
 * back from the module's dynamic I/O lists.
 */
#include "core/modules/virtual/myelecmodbusmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mydevicestatusio.h"
#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myeventlogitem.h"

#include <QDataStream>
#include <QDebug>

MyElecModbusModule::MyElecModbusModule(const TModule* record, const QTextCodec* codec)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_ENERGY_METER, record, codec)
{
    // No I/O is made for a device built from a record: createIos belongs to the new-device
    // constructor, and calling it here too would add a second pair to the I/Os read from the
    // project file.
    setUpDevice(true);
}

MyElecModbusModule::MyElecModbusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_ENERGY_METER, absoluteAdr, version)
{
    setUpDevice(true);
    createIos();
}

MyElecModbusModule::~MyElecModbusModule() = default;

void MyElecModbusModule::createIos()
{
    // Each I/O takes its own serial, and one that could not be created is skipped without stopping
    // the other.
    if (QBaseIo* meter = createDynamicIo(QBaseIoDefs::TypeElecIo, getNextIoSerial()))
        meter->setIoName(tr("Meter %1").arg(getRefName()));
    if (QBaseIo* status = createDynamicIo(QBaseIoDefs::TypeDeviceStatusIo, getNextIoSerial()))
        status->setIoName(tr("Status %1").arg(getRefName()));
}

QString MyElecModbusModule::getNodeIcon() const
{
    return QStringLiteral(":/Icons/InterfaceModbusIco");
}

MyStatusData MyElecModbusModule::updateStatus(MyStatusData status)
{
    return applyDevicePush(status, [](QBaseIo* io, const QPair<int, QVariant>& pair) {
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeElecIo:
            if (auto* meter = dynamic_cast<QElecIo*>(io)) {
                // A value of another kind gives an empty record, which changes nothing.
                return meter->updateStatus(pair.second.value<MyElecIoStatus>());
            }
            return false;
        case QBaseIoDefs::TypeDeviceStatusIo:
            if (auto* deviceStatus = dynamic_cast<MyDeviceStatusIo*>(io)) {
                // The kind is tested before the conversion, because value() on a variant of
                // another kind gives a blank event, which would be added and reported as a change.
                if (MyBusModuleTools::holdsType(pair.second, MyEventLogItem::metatypeName())) {
                    deviceStatus->addEvent(pair.second.value<MyEventLogItem>());
                    return true;
                }
            }
            return false;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myelecmodbusmodule status not handled") << " status not handled";
            return false;
        }
    });
}

MyStatusData MyElecModbusModule::getStatus(const MyZvEnum::StatusType& type) const
{
    MyStatusData::IoStatusList pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusElecMeter) {
        for (const QBaseIo* io : getDynamicIosConst().value(QBaseIoDefs::TypeElecIo)) {
            const auto* meter = dynamic_cast<const QElecIo*>(io);
            if (meter && hasFirstStatus(*meter))
                pairs.append(qMakePair(int(meter->getIoNum()), QVariant::fromValue(meter->getStatus())));
        }
    }
    // The device status has no group of its own, so its last event appears in the full snapshot
    // only.
    if (type == MyZvEnum::StatusAll) {
        for (const QBaseIo* io : getDynamicIosConst().value(QBaseIoDefs::TypeDeviceStatusIo)) {
            const auto* deviceStatus = dynamic_cast<const MyDeviceStatusIo*>(io);
            if (deviceStatus && hasFirstStatus(*deviceStatus))
                pairs.append(
                    qMakePair(int(deviceStatus->getIoNum()), QVariant::fromValue(deviceStatus->getLastEvent())));
        }
    }
    // Pairs are keyed by I/O number because both I/Os are at index 0 of their own type's list, so
    // an index could not tell them apart. A group this device does not serve still gives an answer
    // with the module's address and no pairs.
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyElecModbusModule::serializeParam(QDataStream& stream) const
{
    serializeDeviceParam(stream);
}

void MyElecModbusModule::deSerializeParam(QDataStream& stream)
{
    deSerializeDeviceParam(stream, QStringLiteral("MyElecModbusModule"));
}
