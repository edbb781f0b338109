#include "core/modules/bus/mypero02module.h"

#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

MyPero02Module::MyPero02Module(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XPERO02, record, codec)
{
    createIos();
}

MyPero02Module::MyPero02Module(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XPERO02, absoluteAdr, version)
{
    createIos();
}

MyPero02Module::~MyPero02Module()
{
    clearIos();
}

void MyPero02Module::createIos()
{
    const QString refName = getRefName();

    auto* co2 = new MyCo2Io(this, getNumberOfIo());
    m_co2Ios.append(co2);
    co2->setIoName(tr("Air Quality %1").arg(refName));
    co2->setIconOff(QStringLiteral(":/Icons/Xpero02Co2"));
    co2->setIconOn(QStringLiteral(":/Icons/Xpero02Co2"));

    auto* temp = new QTempIo(this, getNumberOfIo());
    m_tempIos.append(temp);
    MyTempSensorTools::setUpSensor(*temp, tr("Sensor %1").arg(refName), QStringLiteral(":/Icons/XkemaTemp"));

    auto* humidity = new MyHumidityIo(this, getNumberOfIo());
    m_humidityIos.append(humidity);
    humidity->setIoName(tr("Humidity %1").arg(refName));
    humidity->setIconOff(QStringLiteral(":/Icons/XperoHum"));
    humidity->setIconOn(QStringLiteral(":/Icons/XperoHum"));
}

void MyPero02Module::clearIos()
{
    MyBusModuleTools::deleteIos(m_co2Ios);
    MyBusModuleTools::deleteIos(m_tempIos);
    MyBusModuleTools::deleteIos(m_humidityIos);
}

QBaseModuleDefs::ModuleType MyPero02Module::getPolymorphModType() const
{
    return QBaseModuleDefs::XLUNE01;
}

QString MyPero02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/Xpero02");
}

QVersionNumber MyPero02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString MyPero02Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyPero02Module::isBaseIpModule() const
{
    return false;
}

bool MyPero02Module::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool MyPero02Module::isStm32Updatable() const
{
    return !isVirtualModule();
}

int MyPero02Module::getNumberOfIo() const
{
    return m_co2Ios.size() + m_tempIos.size() + m_humidityIos.size();
}

int MyPero02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeTempIo:
        return m_tempIos.size();
    case QBaseIoDefs::TypeHumidityIo:
        return m_humidityIos.size();
    case QBaseIoDefs::TypeCo2Io:
        return m_co2Ios.size();
    default:
        return -1;
    }
}

QBaseIo* MyPero02Module::getIo(int index) const
{
    return MyBusModuleTools::ioAt(index, m_co2Ios, m_tempIos, m_humidityIos);
}

QBaseIo* MyPero02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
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
    case QBaseIoDefs::TypeCo2Io:
        return m_co2Ios.value(index, nullptr);
    default:
        return nullptr;
    }
}

QBaseIo* MyPero02Module::getSensorIo(int index) const
{
    return MyTempSensorTools::sensorInRange(m_tempIos.value(index, nullptr), index, m_tempIos.size());
}

int MyPero02Module::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeHumidityIo:
        return MyBusModuleTools::indexOfIo(m_humidityIos, io);
    case QBaseIoDefs::TypeCo2Io:
        return MyBusModuleTools::indexOfIo(m_co2Ios, io);
    case QBaseIoDefs::TypeTempIo:
        return MyBusModuleTools::indexOfIo(m_tempIos, io);
    default:
        qDebug() << "Type of Io not handled in MyPero02Module" << int(io->getQBaseIoType());
        return -1;
    }
}

MyStatusData MyPero02Module::updateStatus(MyStatusData status)
{
    // A push meant for another module must not land on these sensors.
    return MyBusModuleTools::applyAddressedPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyPair(io, pair); });
}

bool MyPero02Module::applyPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    const QVariant& value = pair.second;
    switch (io->getQBaseIoType()) {
    case QBaseIoDefs::TypeTempIo: {
        auto* temp = dynamic_cast<QTempIo*>(io);
        return temp && temp->updateStatus(value);
    }
    case QBaseIoDefs::TypeHumidityIo: {
        auto* humidity = dynamic_cast<MyHumidityIo*>(io);
        return humidity && humidity->setStatus(value.toDouble());
    }
    case QBaseIoDefs::TypeCo2Io: {
        auto* co2 = dynamic_cast<MyCo2Io*>(io);
        return co2 && co2->setStatus(value.toDouble());
    }
    default:
        qWarning() << "Unhandled type of io" << int(io->getQBaseIoType());
        return false;
    }
}

MyStatusData MyPero02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusTempSensors) {
        for (const QTempIo* temp : m_tempIos)
            MyTempSensorTools::appendStatus(pairs, temp);
    }
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusInputs) {
        for (const MyCo2Io* co2 : m_co2Ios) {
            if (co2->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(co2->getIoNum())), QVariant(co2->getCo2())));
        }
        for (const MyHumidityIo* humidity : m_humidityIos) {
            if (humidity->isInitialStatusReceived())
                pairs.append(qMakePair(int(quint8(humidity->getIoNum())), QVariant(humidity->getHumidty())));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyPero02Module::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyPero02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("MyPero02Module"), ParamVersion);
}
