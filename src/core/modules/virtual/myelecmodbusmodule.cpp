#include "core/modules/virtual/myelecmodbusmodule.h"

#include "core/io/mydevicestatusio.h"
#include "core/io/qelecio.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myeventlogitem.h"

#include <QDataStream>
#include <QDebug>

MyElecModbusModule::MyElecModbusModule(const TModule* record, const QTextCodec* codec)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_ENERGY_METER, record, codec)
{
    m_allIoAsOne = true;
    m_is3rdPartyEth = true;
    m_param = std::make_unique<MyParamBaseModbusModule>();
}

MyElecModbusModule::MyElecModbusModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseModbusModule(QBaseModuleDefs::MODBUS_ENERGY_METER, absoluteAdr, version)
{
    m_allIoAsOne = true;
    m_is3rdPartyEth = true;
    m_param = std::make_unique<MyParamBaseModbusModule>();
    createIos();
}

MyElecModbusModule::~MyElecModbusModule() = default;

void MyElecModbusModule::createIos()
{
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
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData::IoStatusList changed;
    for (const QPair<int, QVariant>& pair : status.getIoStatusList()) {
        QBaseIo* io = getIo(status.getType(), pair.first);
        if (!io) {
            qDebug() << "io not found" << pair.first;
            continue;
        }
        if (applyModbusStatus(io, pair, changed))
            continue;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeElecIo:
            if (auto* meter = dynamic_cast<QElecIo*>(io)) {
                // A value of another kind gives an empty record, which changes nothing.
                if (meter->updateStatus(pair.second.value<MyElecIoStatus>()))
                    changed.append(pair);
            }
            break;
        case QBaseIoDefs::TypeDeviceStatusIo:
            if (auto* deviceStatus = dynamic_cast<MyDeviceStatusIo*>(io)) {
                if (MyBusModuleTools::holdsType(pair.second, MyEventLogItem::metatypeName())) {
                    deviceStatus->addEvent(pair.second.value<MyEventLogItem>());
                    changed.append(pair);
                }
            }
            break;
        default:
            qDebug() << " status not handled";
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
    if (type == MyZvEnum::StatusAll) {
        for (const QBaseIo* io : getDynamicIosConst().value(QBaseIoDefs::TypeDeviceStatusIo)) {
            const auto* deviceStatus = dynamic_cast<const MyDeviceStatusIo*>(io);
            if (deviceStatus && hasFirstStatus(*deviceStatus))
                pairs.append(qMakePair(int(deviceStatus->getIoNum()), QVariant::fromValue(deviceStatus->getLastEvent())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyElecModbusModule::serializeParam(QDataStream& stream) const
{
    stream << DeviceParamVersion;
    MyBaseModbusModule::serializeParam(stream);
}

void MyElecModbusModule::deSerializeParam(QDataStream& stream)
{
    deSerializeDeviceParam(stream, QStringLiteral("MyElecModbusModule"));
}
