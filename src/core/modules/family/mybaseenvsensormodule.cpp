#include "core/modules/family/mybaseenvsensormodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypressureio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDebug>

MyBaseEnvSensorModule::MyBaseEnvSensorModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                             const QTextCodec* codec, const SensorModel& model)
    : QBaseModule(type, record, codec)
    , m_sensorModel(model)
{
}

MyBaseEnvSensorModule::MyBaseEnvSensorModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                                             const QVersionNumber& version, const SensorModel& model)
    : QBaseModule(type, absoluteAdr, version)
    , m_sensorModel(model)
{
}

MyBaseEnvSensorModule::~MyBaseEnvSensorModule()
{
    clearIos();
}

void MyBaseEnvSensorModule::addSensor(QBaseIoDefs::TypeIo kind, const QString& name, const QString& icon)
{
    const int number = getNumberOfIo();
    QBaseIo* io = nullptr;
    switch (kind) {
    case QBaseIoDefs::TypeTempIo: {
        auto* temp = new QTempIo(this, number);
        MyTempSensorTools::setUpSensor(*temp, name, icon);
        io = temp;
        break;
    }
    case QBaseIoDefs::TypeHumidityIo:
        io = new MyHumidityIo(this, number);
        break;
    case QBaseIoDefs::TypePressureIo:
        io = new MyPressureIo(this, number);
        break;
    case QBaseIoDefs::TypeLuxIo:
        io = new MyLuxIo(this, number);
        break;
    case QBaseIoDefs::TypeCo2Io:
        io = new MyCo2Io(this, number);
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaseenvsensormodule Type of Io not handled in")
            << "Type of Io not handled in" << m_sensorModel.className << int(kind);
        return;
    }
    if (kind != QBaseIoDefs::TypeTempIo) {
        io->setIoName(name);
        io->setIconOff(icon);
        io->setIconOn(icon);
    }
    m_ios.append(io);
    m_iosByKind[kind].append(io);
}

void MyBaseEnvSensorModule::clearIos()
{
    m_iosByKind.clear();
    while (!m_ios.isEmpty())
        delete m_ios.takeLast();
}

const QList<QBaseIo*>& MyBaseEnvSensorModule::sensorsOf(QBaseIoDefs::TypeIo kind) const
{
    static const QList<QBaseIo*> none;
    const auto found = m_iosByKind.constFind(kind);
    return found == m_iosByKind.constEnd() ? none : *found;
}

QBaseModuleDefs::ModuleType MyBaseEnvSensorModule::getPolymorphModType() const
{
    return QBaseModuleDefs::XLUNE01;
}

QString MyBaseEnvSensorModule::getNodeIcon() const
{
    return QString::fromLatin1(m_sensorModel.menuIcon);
}

bool MyBaseEnvSensorModule::isBaseIpModule() const
{
    return false;
}

bool MyBaseEnvSensorModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

bool MyBaseEnvSensorModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

int MyBaseEnvSensorModule::getNumberOfIo() const
{
    return m_ios.size();
}

int MyBaseEnvSensorModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    if (type == QBaseIoDefs::TypeUnknown)
        return getNumberOfIo();
    if (!m_sensorModel.kinds.contains(type))
        return -1;
    return sensorsOf(type).size();
}

QBaseIo* MyBaseEnvSensorModule::getIo(int index) const
{
    return m_ios.value(index, nullptr);
}

QBaseIo* MyBaseEnvSensorModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0)
        return nullptr;
    if (type == QBaseIoDefs::TypeUnknown)
        return getIo(index);
    return sensorsOf(type).value(index, nullptr);
}

QBaseIo* MyBaseEnvSensorModule::getSensorIo(int index) const
{
    const QList<QBaseIo*>& temps = sensorsOf(QBaseIoDefs::TypeTempIo);
    return MyTempSensorTools::sensorInRange(dynamic_cast<QTempIo*>(temps.value(index, nullptr)), index, temps.size());
}

int MyBaseEnvSensorModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    const QBaseIoDefs::TypeIo kind = io->getQBaseIoType();
    if (!m_sensorModel.kinds.contains(kind)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybaseenvsensormodule Type of Io not handled in")
            << "Type of Io not handled in" << m_sensorModel.className << int(kind);
        return -1;
    }
    return sensorsOf(kind).indexOf(const_cast<QBaseIo*>(io));
}

MyStatusData MyBaseEnvSensorModule::updateStatus(MyStatusData status)
{
    // A push meant for another module must not land on these sensors.
    return MyBusModuleTools::applyAddressedPush(
        *this, status, [this](QBaseIo* io, const QPair<int, QVariant>& pair) { return applyPair(io, pair); });
}

bool MyBaseEnvSensorModule::applyPair(QBaseIo* io, const QPair<int, QVariant>& pair)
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
    case QBaseIoDefs::TypeCo2Io: {
        auto* co2 = dynamic_cast<MyCo2Io*>(io);
        return co2 && co2->setStatus(value.toDouble());
    }
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mybaseenvsensormodule Unhandled type of io")
            << "Unhandled type of io" << int(io->getQBaseIoType());
        return false;
    }
}

// Temperatures first, then the other sensors in the model's order.
MyStatusData MyBaseEnvSensorModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusTempSensors) {
        for (const QBaseIo* io : sensorsOf(QBaseIoDefs::TypeTempIo))
            MyTempSensorTools::appendStatus(pairs, static_cast<const QTempIo*>(io));
    }
    if (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusInputs) {
        for (const QBaseIo* io : m_ios) {
            if (!io->isInitialStatusReceived())
                continue;
            QVariant value;
            switch (io->getQBaseIoType()) {
            case QBaseIoDefs::TypeHumidityIo:
                value = static_cast<const MyHumidityIo*>(io)->getHumidty();
                break;
            case QBaseIoDefs::TypePressureIo:
                value = static_cast<const MyPressureIo*>(io)->getPressure();
                break;
            case QBaseIoDefs::TypeLuxIo:
                value = qint32(static_cast<const MyLuxIo*>(io)->getCurrentLux());
                break;
            case QBaseIoDefs::TypeCo2Io:
                value = static_cast<const MyCo2Io*>(io)->getCo2();
                break;
            default:
                continue;
            }
            pairs.append(qMakePair(int(quint8(io->getIoNum())), value));
        }
    }
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
}

void MyBaseEnvSensorModule::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void MyBaseEnvSensorModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QString::fromLatin1(m_sensorModel.className), ParamVersion);
}
