#include "core/modules/bus/myridevodazamodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/modules/bus/mytempsensortools.h"

#include <QDataStream>
#include <QDebug>

MyRidevodazaModule::MyRidevodazaModule(const TModule* record, const QTextCodec* codec)
    : QRula02Module(QBaseModuleDefs::XPOLUTHERM01, record, codec)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
    createIos();
}

MyRidevodazaModule::MyRidevodazaModule(const quint32& absoluteAdr, const QVersionNumber& version)
    : QRula02Module(QBaseModuleDefs::XPOLUTHERM01, absoluteAdr, version)
{
    m_paramBx.setBeepValue(QParamBx::Tick);
    createIos();
}

MyRidevodazaModule::~MyRidevodazaModule() = default;

void MyRidevodazaModule::createIos()
{
    m_enableForMemo = false;
    if (!m_tempIo) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myridevodazamodule error io is nullptr can't create")
            << "error io is nullptr can't create module";
        return;
    }
    m_tempIo->setIoName(tr("Sensor %1").arg(getRefName()));
    m_tempIo->setIconOff(getMenuIcon());
    m_tempIo->setIconOn(getMenuIcon());
}

QString MyRidevodazaModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/Ridevodaza01");
}

QString MyRidevodazaModule::getNodeIcon() const
{
    return getMenuIcon();
}

bool MyRidevodazaModule::isStm32Updatable() const
{
    return !isVirtualModule();
}

bool MyRidevodazaModule::isUpdatable() const
{
    return !isVirtualModule() && isStm32Updatable();
}

QMap<QString, MyRidevodazaModule::Xpolutherm01ScreenSaver> MyRidevodazaModule::getScreenSaverEnumDescription()
{
    return {
        {tr("No screensaver"), ScreenSaverNone},
        {tr("Clock"), ScreenSaverClock},
    };
}

MyRidevodazaModule::Xpolutherm01ScreenSaver MyRidevodazaModule::validateScreenSaverEnum(unsigned char value)
{
    return value == ScreenSaverClock ? ScreenSaverClock : ScreenSaverNone;
}

MyRidevodazaModule::Xpolutherm01DateFormat MyRidevodazaModule::validateDateFormatEnum(unsigned char value)
{
    switch (value) {
    case DateFormatMonthDayYear:
        return DateFormatMonthDayYear;
    case DateFormatYearMonthDay:
        return DateFormatYearMonthDay;
    default:
        return DateFormatDayMonthYear;
    }
}

MyRidevodazaModule::Xpolutherm01TouchSensitivity MyRidevodazaModule::validateSensitivityEnum(unsigned short value)
{
    switch (value) {
    case TouchSensitivityLow:
        return TouchSensitivityLow;
    case TouchSensitivityMedium:
        return TouchSensitivityMedium;
    case TouchSensitivityVeryHigh:
        return TouchSensitivityVeryHigh;
    default:
        return TouchSensitivityHigh;
    }
}

void MyRidevodazaModule::serializeParam(QDataStream& stream) const
{
    stream << ParamVersion << qint16(m_screenSaverDelay) << qint16(m_screenSaverDuration) << qint8(m_screenSaver)
           << qint8(m_dateFormat) << qint8(m_use24hFormat ? 1 : 0) << qint8(m_useProximitySensor ? 1 : 0)
           << m_paramBx << qint16(m_sensitivity);
    QBaseModule::serializeParam(stream);
}

MyStatusData MyRidevodazaModule::updateStatus(MyStatusData status)
{
    return MyTempSensorTools::updateSingleSensor(*this, status, true);
}

void MyRidevodazaModule::deSerializeParam(QDataStream& stream)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(stream, version, {1, 2, ParamVersion});
    if (versionRead == MyStreamTools::VersionUnreadable) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myridevodazamodule MyRidevodazaModule : Unable to")
            << "MyRidevodazaModule : Unable to deSerializeParam version";
        return;
    }
    if (versionRead == MyStreamTools::VersionUnknown) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myridevodazamodule Unexpected class version unable").nospace()
            << "Unexpected class version unable to read param ! Got class version : " << version;
        return;
    }

    quint16 delay = 0;
    quint16 duration = 0;
    quint8 screenSaver = 0;
    quint8 dateFormat = 0;
    bool use24h = true;
    bool proximity = false;
    QParamBx param;
    param.setBeepValue(QParamBx::Tick);
    quint16 sensitivity = 0;
    stream >> delay >> duration >> screenSaver >> dateFormat;
    if (version == 1) {
        stream >> use24h >> proximity;
    } else {
        quint8 use24hByte = 0;
        quint8 proximityByte = 0;
        stream >> use24hByte >> proximityByte;
        use24h = use24hByte != 0;
        proximity = proximityByte != 0;
    }
    stream >> param;
    if (version == 3)
        stream >> sensitivity;
    if (stream.status() != QDataStream::Ok) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myridevodazamodule Error while retreiving data").nospace()
            << "Error while retreiving data status " << int(stream.status());
        return;
    }

    m_screenSaverDelay = delay;
    m_screenSaverDuration = duration;
    m_screenSaver = validateScreenSaverEnum(screenSaver);
    m_dateFormat = validateDateFormatEnum(dateFormat);
    m_use24hFormat = use24h;
    m_useProximitySensor = proximity;
    m_paramBx = param;
    if (version == 3)
        m_sensitivity = validateSensitivityEnum(sensitivity);
    // A version-1 block ends with the backlight and beep record.
    if (version >= 2)
        QBaseModule::deSerializeParam(stream);
}
