#include "core/modules/bus/qin10vmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/mybusmoduletools.h"
#include "core/params/qparamanaloginput.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Temperature values the sensor takes as they come.
bool isTemperatureRecord(const QByteArray& typeName)
{
    return typeName == MyCoolingSetPointType::metatypeName() || typeName == MyModeRegulType::metatypeName()
        || typeName == MyModeTemperatureType::metatypeName() || typeName == MyHeatingSetPointType::metatypeName()
        || typeName == MytemperatureFullUpdateType::metatypeName()
        || typeName == MytemperatureUpdateType::metatypeName();
}

QVariant temperatureValue(double temperature)
{
    MytemperatureUpdateType update;
    update.finalTemperature = temperature;
    return QVariant::fromValue(update);
}

} // namespace

QIn10VModule::QIn10VModule(const TModule* record, const QTextCodec* codec)
    : QBaseModule(QBaseModuleDefs::XJENT02, record, codec)
{
    createIos();
}

QIn10VModule::QIn10VModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QBaseModule(QBaseModuleDefs::XJENT02, absoluteAdr, version)
{
    createIos();
}

QIn10VModule::~QIn10VModule()
{
    delete m_analogIo;
    m_analogIo = nullptr;
    delete m_tempIo;
    m_tempIo = nullptr;
}

void QIn10VModule::createIos()
{
    m_analogIo = new QIn10VIo(this, 0);
    m_analogIo->setIoName(tr("0-10V input"));
    m_analogIo->setIconOff(QStringLiteral(":/Icons/In10VIco"));
    m_analogIo->setIconOn(QStringLiteral(":/Icons/In10VIco"));
    m_analogIo->setImage(163, 0);
    m_analogIo->setImage(135, 1);

    m_tempIo = new QTempIo(this, 0);
    m_tempIo->setIoName(tr("0-10V T° sensor"));
    m_tempIo->setIconOff(QStringLiteral(":/Icons/In10VIco"));
    m_tempIo->setIconOn(QStringLiteral(":/Icons/In10VIco"));
    m_tempIo->setImage(32, 0);
    m_tempIo->setImage(165, 1);
    m_tempIo->setImage(164, 2);

    m_configurationType = In10VTypes::TypeIn10VIo;
    m_analogIo->getAnalogParamRef()->setType(QParamAnalogInput::AnalogTypeInput);
}

QString QIn10VModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/In10VIco");
}

QVersionNumber QIn10VModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

QTempIo* QIn10VModule::getTemperatureIo() const
{
    // Both I/Os stand for the same input: the sensor uses the analog I/O's
    // place in the bus tables.
    if (m_tempIo && m_analogIo)
        m_tempIo->zv2_setOffset(m_analogIo->zv2_getOffset());
    return m_tempIo;
}

bool QIn10VModule::setConfigurationType(const In10VTypes::InType& type)
{
    if (type == In10VTypes::TypeIn10VIo && m_tempIo && m_tempIo->getRegulationLinkCount() > 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qin10vmodule Error: regulation links present,")
            << "Error: regulation links present, unable to set in TypeIn10VIo mode";
        return false;
    }
    if (type == In10VTypes::TypeIn10VSensor && m_analogIo && m_analogIo->getNumberOfLink() > 0) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qin10vmodule Error: links present, unable to")
            << "Error: links present, unable to set in TypeIn10VSensor mode";
        return false;
    }

    // The I/O that becomes visible keeps the name the user knows.
    if (type != m_configurationType && m_analogIo && m_tempIo) {
        if (type == In10VTypes::TypeIn10VIo) {
            m_analogIo->setIoName(m_tempIo->getIoName());
            m_analogIo->getAnalogParamRef()->setType(QParamAnalogInput::AnalogTypeInput);
        } else if (type == In10VTypes::TypeIn10VSensor) {
            m_tempIo->setIoName(m_analogIo->getIoName());
            m_analogIo->getAnalogParamRef()->setType(QParamAnalogInput::AnalogTypeTemperature);
        }
    }
    m_configurationType = type;
    return true;
}

quint16 QIn10VModule::getHysteresys() const
{
    return m_analogIo->getAnalogParamConst()->getHysteresys();
}

void QIn10VModule::setHysteresys(const quint16& hysteresys)
{
    m_analogIo->getAnalogParamRef()->setHysteresys(hysteresys);
}

quint16 QIn10VModule::getHysteresysMinTimeout() const
{
    return m_analogIo->getAnalogParamConst()->getHysteresysMinTimeout();
}

void QIn10VModule::setHysteresysMinTimeout(const quint16& timeout)
{
    m_analogIo->getAnalogParamRef()->setHysteresysMinTimeout(timeout);
}

quint16 QIn10VModule::getHysteresysMaxTimeout() const
{
    return m_analogIo->getAnalogParamConst()->getHysteresysMaxTimeout();
}

void QIn10VModule::setHysteresysMaxTimeout(const quint16& timeout)
{
    m_analogIo->getAnalogParamRef()->setHysteresysMaxTimeout(timeout);
}

float QIn10VModule::getBaseLow() const
{
    return float(m_analogIo->getAnalogParamConst()->getBaseLow());
}

void QIn10VModule::setBaseLow(const float& volts)
{
    m_analogIo->getAnalogParamRef()->setBaseLow(double(volts));
}

float QIn10VModule::getBaseHigh() const
{
    return float(m_analogIo->getAnalogParamConst()->getBaseHigh());
}

void QIn10VModule::setBaseHigh(const float& volts)
{
    m_analogIo->getAnalogParamRef()->setBaseHigh(double(volts));
}

float QIn10VModule::getPhysicLow() const
{
    return float(m_analogIo->getAnalogParamConst()->getPhysicLow());
}

void QIn10VModule::setPhysicLow(const float& value)
{
    m_analogIo->getAnalogParamRef()->setPhysicLow(double(value));
}

float QIn10VModule::getPhysicHigh() const
{
    return float(m_analogIo->getAnalogParamConst()->getPhysicHigh());
}

void QIn10VModule::setPhysicHigh(const float& value)
{
    m_analogIo->getAnalogParamRef()->setPhysicHigh(double(value));
}

QString QIn10VModule::getMeasureUnit() const
{
    return m_analogIo->getAnalogParamConst()->getMeasureUnit();
}

void QIn10VModule::setMeasureUnit(const QString& unit)
{
    m_analogIo->getAnalogParamRef()->setMeasureUnit(unit);
}

QString QIn10VModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool QIn10VModule::isBaseIpModule() const
{
    return false;
}

int QIn10VModule::getNumberOfIo() const
{
    return m_ioCount;
}

int QIn10VModule::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getNumberOfIo();
    case QBaseIoDefs::TypeTempIo:
        return m_configurationType == In10VTypes::TypeIn10VSensor ? 1 : 0;
    case QBaseIoDefs::TypeIn10VIo:
        return 1;
    default:
        return 0;
    }
}

QBaseIo* QIn10VModule::getIo(int index) const
{
    if (index != 0)
        return nullptr;
    if (m_configurationType == In10VTypes::TypeIn10VSensor)
        return getTemperatureIo();
    return m_analogIo;
}

QBaseIo* QIn10VModule::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    if (index < 0 || index >= getNumberOfIo(type))
        return nullptr;
    switch (type) {
    case QBaseIoDefs::TypeUnknown:
        return getIo(index);
    case QBaseIoDefs::TypeTempIo:
        return getTemperatureIo();
    case QBaseIoDefs::TypeIn10VIo:
        return m_analogIo;
    default:
        return nullptr;
    }
}

QBaseIo* QIn10VModule::getInIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeIn10VIo)
        || m_configurationType != In10VTypes::TypeIn10VIo)
        return nullptr;
    return m_analogIo;
}

QBaseIo* QIn10VModule::getSensorIo(int index) const
{
    if (index < 0 || index >= getNumberOfIo(QBaseIoDefs::TypeTempIo)
        || m_configurationType != In10VTypes::TypeIn10VSensor)
        return nullptr;
    return getTemperatureIo();
}

int QIn10VModule::getIoTypeIndex(const QBaseIo* io) const
{
    if (!io)
        return -1;
    if (io->getQBaseIoType() == QBaseIoDefs::TypeTempIo && io == m_tempIo)
        return 0;
    if (io->getQBaseIoType() == QBaseIoDefs::TypeIn10VIo && io == m_analogIo)
        return 0;
    return -1;
}

MyStatusData QIn10VModule::updateStatus(MyStatusData status)
{
    if (!MyBusModuleTools::acceptPush(*this, status))
        return MyStatusData();

    MyStatusData result;
    result.setType(status.getType());
    result.setAdrAbsolue(getAbsoluteAdr());

    QList<QPair<int, QVariant>> changed;
    for (QPair<int, QVariant> pair : status.getIoStatusList()) {
        QBaseIo* io = getIo(status.getType(), pair.first);
        if (!io)
            continue;
        switch (io->getQBaseIoType()) {
        case QBaseIoDefs::TypeIn10VIo:
            if (applyAnalogPair(io, pair))
                changed.append(pair);
            break;
        case QBaseIoDefs::TypeTempIo:
            // The pair is reported with the temperature it was turned into.
            if (applyTemperaturePair(io, pair))
                changed.append(pair);
            break;
        default:
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qin10vmodule status not handled")
                << " status not handled" << int(status.getType());
            break;
        }
    }
    if (!changed.isEmpty())
        result.setIoStatusList(changed);
    return result;
}

bool QIn10VModule::applyAnalogPair(QBaseIo* io, const QPair<int, QVariant>& pair)
{
    // In temperature configuration the analog I/O is hidden: its values are dropped.
    if (pair.first >= m_ioCount || m_configurationType != In10VTypes::TypeIn10VIo)
        return false;
    auto* analog = dynamic_cast<QIn10VIo*>(io);
    if (!analog)
        return false;
    const QVariant& value = pair.second;
    if (!value.canConvert<uint>()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qin10vmodule Bad Type of data (expected to be").noquote()
            << "Bad Type of data (expected to be convertible to UInt)" << MyBusModuleTools::typeNameOf(value);
        return false;
    }
    // A text that is no number reads as 0.
    return analog->setStatus(quint8(value.toUInt() & 0xFF));
}

bool QIn10VModule::applyTemperaturePair(QBaseIo* io, QPair<int, QVariant>& pair)
{
    if (m_configurationType != In10VTypes::TypeIn10VSensor)
        return false;
    auto* sensor = dynamic_cast<QTempIo*>(io);
    // A value without any type carries neither a record nor a reading.
    if (!sensor || !pair.second.isValid())
        return false;

    const QByteArray typeName(pair.second.typeName());
    if (typeName == MyTemperatureUpdateRawType::metatypeName()) {
        const double raw = pair.second.value<MyTemperatureUpdateRawType>().rawTemperature;
        pair.second = temperatureValue(raw + double(sensor->getCompensation()));
    } else if (!isTemperatureRecord(typeName)) {
        // The input's reading: a percentage of the physical range. Computed in
        // single precision, as the module does.
        const quint8 percent = quint8(pair.second.toUInt() & 0xFF);
        const float low = getPhysicLow();
        const float high = getPhysicHigh();
        const float temperature = low + (high - low) * float(percent) / 100.0f;
        pair.second = temperatureValue(double(temperature) + double(sensor->getCompensation()));
    }
    return sensor->updateStatus(pair.second);
}

MyStatusData QIn10VModule::getStatus(const MyZvEnum::StatusType& type) const
{
    QList<QPair<int, QVariant>> pairs;
    if (m_configurationType == In10VTypes::TypeIn10VIo
        && (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusHumidityAnalog)) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeIn10VIo); ++i) {
            const auto* analog = dynamic_cast<const QIn10VIo*>(getIo(QBaseIoDefs::TypeIn10VIo, i));
            if (!analog || !analog->isInitialStatusReceived())
                continue;
            pairs.append(qMakePair(int(quint8(analog->getIoNum())), QVariant::fromValue(quint8(analog->getValue()))));
        }
        return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeIn10VIo, getAbsoluteAdr(), pairs);
    }
    if (m_configurationType == In10VTypes::TypeIn10VSensor
        && (type == MyZvEnum::StatusAll || type == MyZvEnum::StatusTempSensors)) {
        for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeTempIo); ++i) {
            const auto* sensor = dynamic_cast<const QTempIo*>(getIo(QBaseIoDefs::TypeTempIo, i));
            if (!sensor || !sensor->isInitialStatusReceived())
                continue;
            pairs.append(qMakePair(int(quint8(sensor->getIoNum())),
                                   QVariant::fromValue(QRula01Module::getTemperatureFullUpdate(*sensor))));
        }
        return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeUnknown, getAbsoluteAdr(), pairs);
    }
    return MyStatusData();
}

void QIn10VModule::serializeParam(QDataStream& stream) const
{
    // The analog settings travel with the analog I/O, not here.
    stream << ParamVersion;
    QBaseModule::serializeParam(stream);
}

void QIn10VModule::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::readModelBlock(stream, QStringLiteral("QIn10VModule"), ParamVersion,
                                     [&]() { QBaseModule::deSerializeParam(stream); });
}
