#include "core/modules/bus/qrula02module.h"

#include "core/modules/bus/mytempsensortools.h"
#include "core/modules/mybusmoduletools.h"

#include <QDataStream>
#include <QDebug>

namespace {

// Every number on the display takes four places with one decimal.
QString lcdNumber(float value)
{
    return QStringLiteral("%1").arg(double(value), 4, 'f', 1, QLatin1Char(' '));
}

QString lcdDegree()
{
    return QString(QChar(QRula02Module::LcdDegreeCode));
}

} // namespace

QRula02Module::QRula02Module(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                             const QTextCodec* codec)
    : QBaseModule(type, record, codec)
{
    createIos();
}

QRula02Module::QRula02Module(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                             const QVersionNumber& version)
    : QBaseModule(type, absoluteAdr, version)
{
    createIos();
}

QRula02Module::~QRula02Module()
{
    delete m_tempIo;
    m_tempIo = nullptr;
}

void QRula02Module::createIos()
{
    m_enableForMemo = false;

    m_tempIo = new QTempIo(this, 0);
    // Named after the module's own type: a thermostat push-button names its
    // sensor after itself.
    MyTempSensorTools::setUpSensor(*m_tempIo, tr("Sensor %1").arg(getRefName()), QStringLiteral(":/Icons/T2Ico"));
}

QString QRula02Module::getMenuIcon()
{
    return QStringLiteral(":/Icons/T2Ico");
}

QVersionNumber QRula02Module::getVirtualVersion()
{
    return QVersionNumber(255);
}

QString QRula02Module::getLcdTempModeString() const
{
    if (!m_tempIo)
        return QString();
    switch (m_tempIo->getCurrentModeTemp()) {
    case MyZvEnum::ModeAbsence:
        return QStringLiteral("  ABSENCE");
    case MyZvEnum::ModeAuto:
        return QStringLiteral("AUTOMATIC");
    case MyZvEnum::ModeComfort:
        return QStringLiteral("  COMFORT");
    case MyZvEnum::ModeFrost:
        return QStringLiteral("    FROST");
    case MyZvEnum::ModeTempUnknown:
        return QStringLiteral("       - ");
    default:
        return QString();
    }
}

QString QRula02Module::getLcdRegulModeString() const
{
    if (!m_tempIo)
        return QString();
    switch (m_tempIo->getCurrentModeRegul()) {
    case MyZvEnum::ModeOff:
        return QStringLiteral("OFF   ");
    case MyZvEnum::ModeHeat:
        return QStringLiteral("HEAT  ");
    case MyZvEnum::ModeCool:
        return QStringLiteral("COOL  ");
    case MyZvEnum::ModeMix:
        return QStringLiteral("MIXED ");
    case MyZvEnum::ModeRegulUnkown:
        return QStringLiteral(" -    ");
    case MyZvEnum::ModeAutoHvac:
        return QStringLiteral("AUTO  ");
    case MyZvEnum::ModeDry:
        return QStringLiteral("DRY   ");
    case MyZvEnum::ModeFan:
        return QStringLiteral("FAN   ");
    default:
        return QString();
    }
}

QString QRula02Module::getLcdSetPointString() const
{
    if (!m_tempIo)
        return QString();
    // In automatic mode the set points in force are shown; in the others,
    // those of the active profile.
    const bool automatic = m_tempIo->getCurrentModeTemp() == MyZvEnum::ModeAuto;
    const float heat =
        automatic ? m_tempIo->getCurrentHeatSetPoint() : m_tempIo->getCurrentHeatProfileSetPoint();
    const float cool =
        automatic ? m_tempIo->getCurrentCoolSetPoint() : m_tempIo->getCurrentCoolProfileSetPoint();

    const bool canHeat = m_tempIo->canHeat();
    const bool canCool = m_tempIo->canCool();
    // Both values leave no room for the degree sign.
    if (canHeat && canCool)
        return lcdNumber(heat) + QLatin1Char('|') + lcdNumber(cool);
    if (canHeat)
        return QStringLiteral("%1%2C   ").arg(lcdNumber(heat), lcdDegree());
    if (canCool)
        return QStringLiteral("%1%2C   ").arg(lcdNumber(cool), lcdDegree());
    return QStringLiteral("--.-%1C   ").arg(lcdDegree());
}

QString QRula02Module::getLcdCurrentTempString() const
{
    if (!m_tempIo)
        return QString();
    if (!m_tempIo->isInitialStatusReceived())
        return QStringLiteral("--.-%1C").arg(lcdDegree());
    return QStringLiteral("%1%2C").arg(lcdNumber(m_tempIo->getStatusTemp()), lcdDegree());
}

QString QRula02Module::getNodeIcon() const
{
    return getMenuIcon();
}

bool QRula02Module::isBaseIpModule() const
{
    return false;
}

int QRula02Module::getNumberOfIo() const
{
    return 1;
}

int QRula02Module::getNumberOfIo(const QBaseIoDefs::TypeIo& type) const
{
    return (type == QBaseIoDefs::TypeUnknown || type == QBaseIoDefs::TypeTempIo) ? 1 : 0;
}

QBaseIo* QRula02Module::getIo(int index) const
{
    return MyTempSensorTools::singleSensorIo(*this, m_tempIo, QBaseIoDefs::TypeTempIo, index);
}

QBaseIo* QRula02Module::getIo(const QBaseIoDefs::TypeIo& type, int index) const
{
    return MyTempSensorTools::singleSensorIo(*this, m_tempIo, type, index);
}

QBaseIo* QRula02Module::getSensorIo(int index) const
{
    return MyTempSensorTools::sensorInRange(m_tempIo, index, getNumberOfIo(QBaseIoDefs::TypeTempIo));
}

int QRula02Module::getIoTypeIndex(const QBaseIo* io) const
{
    return MyTempSensorTools::singleSensorIndex(m_tempIo, io, "QRula02Module");
}

MyStatusData QRula02Module::updateStatus(MyStatusData status)
{
    return MyTempSensorTools::updateSingleSensor(*this, status);
}

MyStatusData QRula02Module::getStatus(const MyZvEnum::StatusType& type) const
{
    if (type != MyZvEnum::StatusAll && type != MyZvEnum::StatusTempSensors)
        return MyStatusData();

    QList<QPair<int, QVariant>> pairs;
    for (int i = 0; i < getNumberOfIo(QBaseIoDefs::TypeTempIo); ++i)
        MyTempSensorTools::appendStatus(pairs, dynamic_cast<const QTempIo*>(getIo(QBaseIoDefs::TypeTempIo, i)));
    return MyBusModuleTools::makeStatus(QBaseIoDefs::TypeTempIo, getAbsoluteAdr(), pairs);
}

void QRula02Module::serializeParam(QDataStream& stream) const
{
    MyBusModuleTools::serializeBaseOnly(stream, *this, ParamVersion);
}

void QRula02Module::deSerializeParam(QDataStream& stream)
{
    MyBusModuleTools::deSerializeBaseOnly(stream, *this, QStringLiteral("QRula02Module"), ParamVersion);
}
