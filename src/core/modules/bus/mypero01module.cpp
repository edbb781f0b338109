#include "core/modules/bus/mypero01module.h"

#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyPero01Module::MyPero01Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XPERO01, record, codec)
{
    createIos();
}

MyPero01Module::MyPero01Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XPERO01, absoluteAdr, version)
{
    createIos();
}

MyPero01Module::~MyPero01Module()
{
    clearIos();
}

void MyPero01Module::createIos()
{
    const QString refName = getRefName();

    auto* temp = new QTempIo(this, getNumberOfIo());
    m_tempIos.append(temp);
    MyTempSensorTools::setUpSensor(*temp, tr("Sensor %1").arg(refName), QStringLiteral(":/Icons/XkemaTemp"));

    auto* humidity = new MyHumidityIo(this, getNumberOfIo());
    m_humidityIos.append(humidity);
    humidity->setIoName(tr("Humidity %1").arg(refName));
    humidity->setIconOff(QStringLiteral(":/Icons/XperoHum"));
    humidity->setIconOn(QStringLiteral(":/Icons/XperoHum"));

    auto* pressure = new MyPressureIo(this, getNumberOfIo());
    m_pressureIos.append(pressure);
    pressure->setIoName(tr("Pressure %1").arg(refName));
    pressure->setIconOff(QStringLiteral(":/Icons/XperoPre"));
    pressure->setIconOn(QStringLiteral(":/Icons/XperoPre"));

    auto* lux = new MyLuxIo(this, getNumberOfIo());
    m_luxIos.append(lux);
    lux->setIoName(tr("Luminosity %1").arg(refName));
    lux->setIconOff(QStringLiteral(":/Icons/XperoLux"));
    lux->setIconOn(QStringLiteral(":/Icons/XperoLux"));
}

void MyPero01Module::clearIos()
{
    MyBusModuleTools::deleteIos(m_tempIos);
    MyBusModuleTools::deleteIos(m_humidityIos);
    MyBusModuleTools::deleteIos(m_pressureIos);
    MyBusModuleTools::deleteIos(m_luxIos);
}

QBaseModuleDefs::ModuleType MyPero01Module::getPolymorphModType() const
{
    return QBaseModuleDefs::XLUNE01;
}

QString MyPero01Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xpero01");
}

QVersionNumber MyPero01Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MyPero01Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyPero01Module::isBaseIpModule() const
{
    return false;
}

bool MyPero01Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool MyPero01Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

int MyPero01Module::getNumberOfIo() const
{
    return m_tempIos.size() + m_humidityIos.size() + m_pressureIos.size() + m_luxIos.size();
}

int MyPero01Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeTempIo:
        return m_tempIos.size();
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidityIos.size();
    case QBaseIoDefs::TypePressureIo:
        return m_pressureIos.size();
    case QBaseIoDefs::TypeLuxIo:
        return m_luxIos.size();
    default:
        return -1;
    }
}

QBaseIo* MyPero01Module::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_tempIos, m_humidityIos, m_pressureIos, m_luxIos);
}

QBaseIo* MyPero01Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return index < getNumberOfIo() ? getIo(index) : nullptr;
    case QBaseIoDefs::TypeTempIo:
        return m_tempIos.value(index, nullptr);
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidityIos.value(index, nullptr);
    case QBaseIoDefs::TypePressureIo:
        return m_pressureIos.value(index, nullptr);
    case QBaseIoDefs::TypeLuxIo:
        return m_luxIos.value(index, nullptr);
    default:
        return nullptr;
    }
}

QBaseIo* MyPero01Module::getSensorIo(int index) const
{
    return MyTempSensorTools::sensorInRange(m_tempIos.value(index, nullptr), index, m_tempIos.size());
}

int MyPero01Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::indexOfIo(m_tempIos, io);
    case QBaseIoDefs::TypeHumidityIo:
        return MyBusModuleTools::indexOfIo(m_humidityIos, io);
    case QBaseIoDefs::TypePressureIo:
        return MyBusModuleTools::indexOfIo(m_pressureIos, io);
    case QBaseIoDefs::TypeLuxIo:
        return MyBusModuleTools::indexOfIo(m_luxIos, io);
    default:
        qDebug() << "Type of Io not handled in MyPero01Module" << int(io->getQBaseIoType());
        return -1;
    }
}

MyStatusData MyPero01Module::updateStatus(MyStatusData status)
{
    // A push meant for another module must not land on these sensors.
    return MyBusModuleTools::applyAddressedPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyPair(io, pair); });
}

bool MyPero01Module::applyPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    const QVariant& value = pair.second;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo: {
        auto* temp = dynamic_cast<QTempIo*>(io);
        return temp && temp->updateStatus(value);
    }
    case QBaseIoDefs::TypeLuxIo: {
        auto* lux = dynamic_cast<MyLuxIo*>(io);
        // A value of a convertible type that fails its own conversion reads as 0 lux.
        return lux && value.canConvert<quint16>() && lux->setStatus(value.value<quint16>());
    }
    case QBaseIoDefs::TypeHumidityIo: {
        auto* humidity = dynamic_cast<MyHumidityIo*>(io);
        return humidity && humidity->setStatus(value.toDouble());
    }
    case QBaseIoDefs::TypePressureIo: {
        auto* pressure = dynamic_cast<MyPressureIo*>(io);
        return pressure && value.canConvert<double>() && pressure->setStatus(value.toDouble());
    }
    default:
        qWarning() << "Unhandled type of io" << int(io->getQBaseIoType());
        return false;
    }
}

MyStatusData MyPero01Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusTempSensors) {
        for (const QTempIo* temp : m_tempIos)
            MyTempSensorTools::appendStatus(pairs, temp);
    }
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusInputs) {
        for (const MyHumidityIo* humidity : m_humidityIos) {
            if (humidity->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(humidity->getIoNum())), QVariant(humidity->getHumidty())));
        }
        for (const MyPressureIo* pressure : m_pressureIos) {
            if (pressure->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(pressure->getIoNum())), QVariant(pressure->getPressure())));
        }
        for (const MyLuxIo* lux : m_luxIos) {
            if (lux->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(lux->getIoNum())), QVariant(qint32(lux->getCurrentLux()))));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyPero01Module::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyPero01Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyPero01Module"), ParamVersion);
}
