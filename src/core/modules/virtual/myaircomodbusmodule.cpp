#include "core/modules/virtual/myaircomodbusmodule.h"

#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/qparamsensor.h"
#include "core/status/myeventlogitem.h"

#include <QDataStream>
#include <QDebug>

MyAircoModbusModule::MyAircoModbusModule(const TModule* record, const QTextCodec* codec)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_HVAC, record, codec)
{
    m_allIoAsOne = true;
    m_is3rdPartyEth = true;
    m_param = std::make_unique<MyParamBaseModbusModule>();
}

MyAircoModbusModule::MyAircoModbusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_HVAC, absoluteAdr, version)
{
    m_allIoAsOne = true;
    m_is3rdPartyEth = true;
    m_param = std::make_unique<MyParamBaseModbusModule>();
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
            qWarning() << "IO is not a QTempIo" << io->getIoName();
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
    const int number = int(serial & 0x00FFFFFF);
    QBaseIo* io = nullptr;
    switch (type) {
    case QBaseIoDefs::TypeTempIo: io = new MyTempModbusIo(this, number); break;
    case QBaseIoDefs::TypeFanIo: io = new MyFanModbusIo(this, number); break;
    case QBaseIoDefs::TypeSwingIo: io = new MySwingModbusIo(this, number); break;
    case QBaseIoDefs::TypeDeviceStatusIo: io = new MyDeviceStatusModbusIo(this, number); break;
    default: return nullptr;
    }
    addDynamicIo(io);
    return io;
}

QString MyAircoModbusModule::getNodeIcon() const
{
    return QStringLiteral(":/Icons/CoolMaster");
}

MyStatusData MyAircoModbusModule::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData::IoStatusList changed;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        QBaseIo* io = getIo(status.getType(), pair.first);
        if (!io) {
            qDebug() << "io not found" << int(status.getType()) << pair.first;
            continue;
        }
        if (applyModbusStatus(io, pair, changed))
            continue;

        const QVariant& value = pair.second;
        // A value of the wrong kind is skipped; the pairs after it still apply.
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeTempIo:
            if (auto* sensor = dynamic_cast<QTempIo*>(io)) {
                if (sensor->updateStatus(value))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeFanIo:
            if (auto* fan = dynamic_cast<MyFanIo*>(io)) {
                if (!value.canConvert<signed char>()) {
                    qDebug().noquote() << "status must be a char" << MyBusModuleTools::typeNameOf(value);
                    break;
                }
                if (fan->setFanSpeed(quint8(value.toInt())))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeSwingIo:
            if (auto* vanes = dynamic_cast<MySwingIo*>(io)) {
                if (!value.canConvert<signed char>()) {
                    qDebug().noquote() << "status must be a char" << MyBusModuleTools::typeNameOf(value);
                    break;
                }
                if (vanes->setPosition(quint8(value.toInt())))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeDeviceStatusIo:
            if (auto* deviceStatus = dynamic_cast<MyDeviceStatusIo*>(io)) {
                if (!value.canConvert<MyEventLogItem>()) {
                    qDebug().noquote() << "status must be a MyEventLogItem" << MyBusModuleTools::typeNameOf(value);
                    break;
                }
                deviceStatus->addEvent(value.value<MyEventLogItem>());
                changed.append(pair);
            }
            break;
        default:
            qDebug() << " status not handled" << int(status.getType());
            break;
        }
    }

    MyStatusData result;
    result.setType(status.getType());
    result.setAdrAbsolue(getAbsoluteAdr());
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

MyStatusData MyAircoModbusModule::getStatus(const MyZvEnum::StatusType& type) const
{
    const bool all = type == MyZvEnum::StatusAll;
    MyStatusData::IoStatusList pairs;

    if (all || type == MyZvEnum::StatusTempSensors) {
        // The sensors are looked up by I/O number.
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeTempIo); ++i) {
            const auto* sensor = dynamic_cast<const MyTempModbusIo*>(getIo(i));
            if (!sensor)
                continue;
            if (sensor->isInitialStatusReceived())
                pairs.append(qMakePair(int(sensor->getIoNum()),
                                       QVariant::fromValue(QRula01Module::getTemperatureFullUpdate(*sensor))));
            appendWorkingValues(pairs, sensor);
        }
    }
    if (all || type == MyZvEnum::StatusOutputs) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeFanIo); ++i) {
            const auto* fan = dynamic_cast<const MyFanModbusIo*>(getIo(QBaseIoDefs::TypeFanIo, i));
            if (!fan)
                continue;
            if (fan->isInitialStatusReceived())
                pairs.append(qMakePair(int(fan->getIoNum()), QVariant(int(fan->getFanSpeed()))));
            appendWorkingValues(pairs, fan);
        }
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeSwingIo); ++i) {
            const auto* vanes = dynamic_cast<const MySwingModbusIo*>(getIo(QBaseIoDefs::TypeSwingIo, i));
            if (!vanes)
                continue;
            if (vanes->isInitialStatusReceived())
                pairs.append(qMakePair(int(vanes->getIoNum()), QVariant(int(vanes->getPosition()))));
            appendWorkingValues(pairs, vanes);
        }
    }
    if (all) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeDeviceStatusIo); ++i) {
            const auto* deviceStatus =
                dynamic_cast<const MyDeviceStatusModbusIo*>(getIo(QBaseIoDefs::TypeDeviceStatusIo, i));
            if (!deviceStatus)
                continue;
            if (hasFirstStatus(*deviceStatus))
                pairs.append(qMakePair(int(deviceStatus->getIoNum()), QVariant::fromValue(deviceStatus->getLastEvent())));
            appendWorkingValues(pairs, deviceStatus);
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyAircoModbusModule::serializeParam(QDataStream& stream) const
{
    stream << DeviceParamVersion;
    MyBaseModbusModule::serializeParam(stream);
}

void MyAircoModbusModule::deSerializeParam(QDataStream& stream)
{
    deSerializeDeviceParam(stream, QStringLiteral("MyAircoModbusModule"));
}
