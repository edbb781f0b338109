#include "core/modules/bus/mypero01module.h"

namespace {

const MyBaseEnvSensorModule::SensorModel SensorsMyPero01Module = {"MyPero01Module", ":/Icons/Xpero01", {QBaseIoDefs::TypeTempIo, QBaseIoDefs::TypeHumidityIo, QBaseIoDefs::TypePressureIo, QBaseIoDefs::TypeLuxIo}};

} // namespace

MyPero01Module::MyPero01Module(const TModule* record, const QTextCodec* codec)
    : MyBaseEnvSensorModule(QBaseModuleDefs::XPERO01, record, codec, SensorsMyPero01Module)
{
    createIos();
}

MyPero01Module::MyPero01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : MyBaseEnvSensorModule(QBaseModuleDefs::XPERO01, absoluteAdr, version, SensorsMyPero01Module)
{
    createIos();
}

MyPero01Module::~MyPero01Module() = default;

void MyPero01Module::createIos()
{
    const QString refName = getRefName();
    addSensor(QBaseIoDefs::TypeTempIo, tr("Sensor %1").arg(refName), QStringLiteral(":/Icons/XkemaTemp"));
    addSensor(QBaseIoDefs::TypeHumidityIo, tr("Humidity %1").arg(refName), QStringLiteral(":/Icons/XperoHum"));
    addSensor(QBaseIoDefs::TypePressureIo, tr("Pressure %1").arg(refName), QStringLiteral(":/Icons/XperoPre"));
    addSensor(QBaseIoDefs::TypeLuxIo, tr("Luminosity %1").arg(refName), QStringLiteral(":/Icons/XperoLux"));
}

QString MyPero01Module::getMenuIcon()
{
    return QString::fromLatin1(SensorsMyPero01Module.menuIcon);
}

QVersionNumber MyPero01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}
