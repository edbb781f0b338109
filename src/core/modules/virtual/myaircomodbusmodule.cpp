#include "core/modules/virtual/myaircomodbusmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/qparamsensor.h"
#include "core/status/myeventlogitem.h"

#include <QDataStream>
#include <QDebug>

#include <type_traits>

MyAircoModbusModule::MyAircoModbusModule(const TModule* record, const QTextCodec* codec)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_HVAC, record, codec)
{
    setUpDevice(true);
}

MyAircoModbusModule::MyAircoModbusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_HVAC, absoluteAdr, version)
{
    setUpDevice(true);
    createIos();
}

MyAircoModbusModule::~MyAircoModbusModule() = default;

void MyAircoModbusModule::createIos()
{
    const QString refName = getRefName();

    if (QBaseIo* io = createDynamicIo(QBaseIoDefs::TypeTempIo, getNextIoSerial())) {
        //: %1 will be replaced by the reference name of the module (eg. HVAC)
        io->setIoName(tr("Sensor %1").arg(refName));
        if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
            sensor->setUseAsyncModeRegul(true);
            if (QParamSensor* param = sensor->getParamSensor()) {
                param->setSupportedRegulMode({MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeCool,
                                              MyZvEnum::ModeAutoHvac, MyZvEnum::ModeDry, MyZvEnum::ModeFan});
            }
        } else {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "myaircomodbusmodule IO is not a QTempIo")
                << "IO is not a QTempIo" << io->getIoName();
        }
    }

    const auto hideFromScreens = [](QBaseIo* io) {
        io->setHiddenScreen(true);
        io->setEnableForScreen(false);
    };
    if (QBaseIo* io = createDynamicIo(QBaseIoDefs::TypeFanIo, getNextIoSerial())) {
        //: %1 will be replaced by the reference name of the module (eg. HVAC)
        io->setIoName(tr("Fan %1").arg(refName));
        hideFromScreens(io);
    }
    if (QBaseIo* io = createDynamicIo(QBaseIoDefs::TypeSwingIo, getNextIoSerial())) {
        //: %1 will be replaced by the reference name of the module (eg. HVAC)
        io->setIoName(tr("Vanes %1").arg(refName));
        hideFromScreens(io);
    }
    if (QBaseIo* io = createDynamicIo(QBaseIoDefs::TypeDeviceStatusIo, getNextIoSerial())) {
        //: %1 will be replaced by the reference name of the module (eg. HVAC)
        io->setIoName(tr("Status %1").arg(refName));
        hideFromScreens(io);
    }
}

QBaseIo* MyAircoModbusModule::createDynamicIo(const QBaseIoDefs::TypeIo& type, const quint32& serial)
{
    switch (type) {
    case QBaseIoDefs::TypeTempIo:
    case QBaseIoDefs::TypeFanIo:
    case QBaseIoDefs::TypeSwingIo:
    case QBaseIoDefs::TypeDeviceStatusIo:
        return createModbusIo(type, serial);
    default:
        return nullptr;
    }
}

QString MyAircoModbusModule::getNodeIcon() const
{
    return QStringLiteral(":/Icons/CoolMaster");
}

MyStatusData MyAircoModbusModule::updateStatus(MyStatusData status)
{
    const QBaseIoDefs::TypeIo pushType = status.getType();
    // A value of the wrong kind is skipped; the pairs after it still apply.
    return applyDevicePush(status, [pushType](QBaseIo* io, const QPair<int, QVariant>& pair) {
        const QVariant& value = pair.second;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTempIo: {
            auto* sensor = dynamic_cast<QTempIo*>(io);
            return sensor && sensor->updateStatus(value);
        }
        case QBaseIoDefs::TypeFanIo: {
            auto* fan = dynamic_cast<MyFanIo*>(io);
            if (!fan)
                return false;
            if (!value.canConvert<signed char>()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myaircomodbusmodule status must be a char").noquote()
                    << "status must be a char" << MyBusModuleTools::typeNameOf(value);
                return false;
            }
            return fan->setFanSpeed(quint8(value.toInt()));
        }
        case QBaseIoDefs::TypeSwingIo: {
            auto* vanes = dynamic_cast<MySwingIo*>(io);
            if (!vanes)
                return false;
            if (!value.canConvert<signed char>()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myaircomodbusmodule status must be a char").noquote()
                    << "status must be a char" << MyBusModuleTools::typeNameOf(value);
                return false;
            }
            return vanes->setPosition(quint8(value.toInt()));
        }
        case QBaseIoDefs::TypeDeviceStatusIo: {
            auto* deviceStatus = dynamic_cast<MyDeviceStatusIo*>(io);
            if (!deviceStatus)
                return false;
            if (!value.canConvert<MyEventLogItem>()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "myaircomodbusmodule status must be a MyEventLogItem").noquote()
                    << "status must be a MyEventLogItem" << MyBusModuleTools::typeNameOf(value);
                return false;
            }
            deviceStatus->addEvent(value.value<MyEventLogItem>());
            return true;
        }
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myaircomodbusmodule status not handled")
                << " status not handled" << int(pushType);
            return false;
        }
    });
}

MyStatusData MyAircoModbusModule::getStatus(const MyZvEnum::StatusType& type) const
{
    const bool all = type == MyZvEnum::StatusAll;
    MyStatusData::IoStatusList pairs;
    // The I/Os of a type at positions 0 to its count, found as the class they must be.
    const auto walk = [this, &pairs](const QBaseIoDefs::TypeIo& ioType, const auto* classTag) {
        using Class = std::remove_const_t<std::remove_pointer_t<decltype(classTag)>>;
        for (int i = 0; i < getNumberOfIo(ioType); ++i) {
            // The sensors are looked up by I/O number, the others by position.
            const QBaseIo* io = ioType == QBaseIoDefs::TypeTempIo ? getIo(i) : getIo(ioType, i);
            if (dynamic_cast<const Class*>(io))
                appendIoSnapshot(pairs, io);
        }
    };

    if (all || type == MyZvEnum::StatusTempSensors)
        walk(QBaseIoDefs::TypeTempIo, static_cast<const MyTempModbusIo*>(nullptr));
    if (all || type == MyZvEnum::StatusOutputs) {
        walk(QBaseIoDefs::TypeFanIo, static_cast<const MyFanModbusIo*>(nullptr));
        walk(QBaseIoDefs::TypeSwingIo, static_cast<const MySwingModbusIo*>(nullptr));
    }
    if (all)
        walk(QBaseIoDefs::TypeDeviceStatusIo, static_cast<const MyDeviceStatusModbusIo*>(nullptr));
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyAircoModbusModule::serializeParam(QDataStream& stream) const
{
    serializeDeviceParam(stream);
}

void MyAircoModbusModule::deSerializeParam(QDataStream& stream)
{
    deSerializeDeviceParam(stream, QStringLiteral("MyAircoModbusModule"));
}
