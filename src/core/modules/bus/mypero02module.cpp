#include "core/modules/bus/mypero02module.h"

namespace {

const MyBaseEnvSensorModule::SensorModel SensorsMyPero02Module = {"MyPero02Module", ":/Icons/Xpero02", {QBaseIoDefs::TypeCo2Io, QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypeHumidityIo}};

} // namespace

MyPero02Module::MyPero02Module(const TModule* record, const QTextCodec* codec)
    : MyBaseEnvSensorModule(QBaseModuleDefs::XPERO02, record, codec, SensorsMyPero02Module)
{
    createIos();
}

MyPero02Module::MyPero02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseEnvSensorModule(QBaseModuleDefs::XPERO02, absoluteAdr, version, SensorsMyPero02Module)
{
    createIos();
}

MyPero02Module::~MyPero02Module() = default;

void MyPero02Module::createIos()
{
    const QString refName = getRefName();
    addSensor(QBaseIoDefs::TypeCo2Io, tr("Air Quality %1").arg(refName), QStringLiteral(":/Icons/Xpero02Co2"));
    addSensor(QBaseIoDefs::TypeTempIo, tr("Sensor %1").arg(refName), QStringLiteral(":/Icons/XkemaTemp"));
    addSensor(QBaseIoDefs::TypeHumidityIo, tr("Humidity %1").arg(refName), QStringLiteral(":/Icons/XperoHum"));
}

QString MyPero02Module::getMenuIcon()
{
    return QString::fromLatin1(SensorsMyPero02Module.menuIcon);
}

QVersionNumber MyPero02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}
