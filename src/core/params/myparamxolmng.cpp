#include "core/params/myparamxolmng.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"
#include "core/modules/qbasemodule.h"
#include "core/status/mystatusrecord.h"

#include <algorithm>

namespace {

constexpr qint32 XolmNgVersion = 10;
constexpr qint32 XolmNgVersionFirst = 1;
constexpr qint32 XolmNgVersionLayouts = 2;
constexpr qint32 XolmNgVersionBacklight = 3;
constexpr qint32 XolmNgVersionSensor = 4;
constexpr qint32 XolmNgVersionSoundVolume = 5;
constexpr qint32 XolmNgVersionMenus = 6;
constexpr qint32 XolmNgVersionPopups = 7;
constexpr qint32 XolmNgVersionCallVolume = 8;
constexpr qint32 XolmNgVersionBell = 9;

// I/O types a displayed sensor can never have: above the last type, and the
// types no sensor of a module is.
constexpr qint32 LastIoTypeMyParamXolmNg = 68;
constexpr qint32 RefusedSensorTypesMyParamXolmNg[] = {22, 28, 30, 32, 33, 35, 43, 47, 48};

bool isDisplayableSensorTypeMyParamXolmNg(qint32 type)
{
    if (type < 0 || type > LastIoTypeMyParamXolmNg)
        return false;
    return std::find(std::begin(RefusedSensorTypesMyParamXolmNg), std::end(RefusedSensorTypesMyParamXolmNg), type)
        == std::end(RefusedSensorTypesMyParamXolmNg);
}

// What one stored version carries, read before anything is applied.
struct StoredXolmNgMyParamXolmNg {
    MyEthCfg ethCfg;
    qint8 defaultLayout = 0;
    quint16 houseOffset = 0;
    quint16 temperatureOffset = 0;
    quint16 clockOffset = 0;
    MyParamBacklightXolmNg backlight;
    qint32 sensorAdr = 0;
    qint32 sensorType = 0;
    qint32 sensorOffset = 0;
    quint8 soundVolume = 0;
    qint32 menus = 0;
    qint32 popups = 0;
    quint8 callVolume = 0;
    qint8 repeatBell = 0;
    qint8 useSchedule = 0;
    quint8 schedule[4] = {};
};

void readStoredXolmNgMyParamXolmNg(QDataStream& in, qint32 version, StoredXolmNgMyParamXolmNg& stored)
{
    if (version >= XolmNgVersionLayouts)
        in >> stored.defaultLayout >> stored.houseOffset >> stored.temperatureOffset >> stored.clockOffset;
    if (version >= XolmNgVersionBacklight)
        in >> stored.backlight;
    if (version >= XolmNgVersionSensor)
        in >> stored.sensorAdr >> stored.sensorType >> stored.sensorOffset;
    if (version >= XolmNgVersionSoundVolume)
        in >> stored.soundVolume;
    if (version >= XolmNgVersionMenus)
        in >> stored.menus;
    if (version >= XolmNgVersionPopups)
        in >> stored.popups;
    if (version >= XolmNgVersionCallVolume)
        in >> stored.callVolume;
    if (version >= XolmNgVersionBell) {
        in >> stored.repeatBell >> stored.useSchedule;
        for (quint8& byte : stored.schedule)
            in >> byte;
    }
}

void applyStoredXolmNgMyParamXolmNg(MyParamXolmNg& param, qint32 version, const StoredXolmNgMyParamXolmNg& stored)
{
    param.setEthCfg(stored.ethCfg);
    if (version >= XolmNgVersionLayouts) {
        param.setUsedDefaultScreenLayout(stored.defaultLayout != 0);
        param.setZv2HouseLayoutOffset(stored.houseOffset);
        param.setZv2_temperatureLayoutOffset(stored.temperatureOffset);
        param.setZv2_clockLayoutOffset(stored.clockOffset);
    }
    if (version >= XolmNgVersionBacklight)
        param.setBacklightCfg(stored.backlight);
    if (version >= XolmNgVersionSensor) {
        if (isDisplayableSensorTypeMyParamXolmNg(stored.sensorType)) {
            param.setDisplayedSensor(quint32(stored.sensorAdr), QBaseIoDefs::TypeIo(stored.sensorType),
                                     stored.sensorOffset);
        } else {
            param.resetDisplaySensor();
        }
    }
    if (version >= XolmNgVersionSoundVolume)
        param.setSoundVolume(stored.soundVolume);
    if (version >= XolmNgVersionMenus)
        param.setMenusToHide(MyZvEnum::ScreenMenuTypes(stored.menus));
    if (version >= XolmNgVersionPopups)
        param.setPopupsReadonly(MyZvEnum::ScreenSpecialPopupTypes(stored.popups));
    if (version >= XolmNgVersionCallVolume)
        param.setCallVolume(stored.callVolume);
    if (version >= XolmNgVersionBell) {
        param.setRepeatCallBell(stored.repeatBell != 0);
        param.setUseScheduleBell(stored.useSchedule != 0);
        // Bytes out of range (a null time was written as -1) give null times.
        param.setScheduleBellTime({QTime(stored.schedule[0], stored.schedule[1]),
                                   QTime(stored.schedule[2], stored.schedule[3])});
    }
}

} // namespace

MyParamXolmNg::MyParamXolmNg()
{
    registerMetaType();
}

QTempIo* MyParamXolmNg::getDisplayedSensor() const
{
    return static_cast<QTempIo*>(m_displayedSensor.getIoData());
}

void MyParamXolmNg::setDisplayedSensor(QTempIo* sensor)
{
    if (!sensor) {
        resetDisplaySensor();
        return;
    }
    m_displayedSensor.setItem(sensor);
    QBaseModule* module = sensor->getModule();
    if (!module) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamxolmng Given temperature sensor has no")
            << "Given temperature sensor has no parent module" << sensor->getIoName();
        resetDisplaySensor();
        return;
    }
    const int offset = module->getIoTypeIndex(sensor);
    if (offset < 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myparamxolmng Unable to get IO Offset of given")
            << "Unable to get IO Offset of given temperature sensor" << sensor->getIoName();
        resetDisplaySensor();
        return;
    }
    m_displaySensorAdr = module->getAbsoluteAdr();
    m_displaySensorTypeIo = sensor->getQBaseIoType();
    m_displaySensorIoOffset = offset;
}

void MyParamXolmNg::setDisplayedSensor(const quint32& moduleAddress, const QBaseIoDefs::TypeIo& type,
                                       const int& offset)
{
    m_displaySensorAdr = moduleAddress;
    m_displaySensorTypeIo = type;
    m_displaySensorIoOffset = offset;
}

void MyParamXolmNg::resetDisplaySensor()
{
    m_displayedSensor.clearItem();
    m_displaySensorAdr = 0;
    m_displaySensorTypeIo = QBaseIoDefs::TypeUnknown;
    m_displaySensorIoOffset = -1;
}

bool MyParamXolmNg::operator==(const MyParamXolmNg& other) const
{
    return m_ethCfg == other.m_ethCfg && m_usedDefaultScreenLayout == other.m_usedDefaultScreenLayout
        && m_houseLayoutOffset == other.m_houseLayoutOffset
        && m_temperatureLayoutOffset == other.m_temperatureLayoutOffset
        && m_clockLayoutOffset == other.m_clockLayoutOffset && m_backlight == other.m_backlight
        && getDisplayedSensor() == other.getDisplayedSensor() && m_soundVolume == other.m_soundVolume
        && m_menusToHide == other.m_menusToHide && m_popupsReadonly == other.m_popupsReadonly
        && m_callVolume == other.m_callVolume && m_repeatCallBell == other.m_repeatCallBell
        && m_useScheduleBell == other.m_useScheduleBell && m_scheduleBell == other.m_scheduleBell;
}

bool MyParamXolmNg::operator==(const MyParamXolmNg* other) const
{
    return other && *this == *other;
}

MyParamXolmNg& MyParamXolmNg::operator=(const MyParamXolmNg* other)
{
    if (other && other != this)
        *this = *other;
    return *this;
}

void MyParamXolmNg::registerMetaType()
{
    MyParamBacklightXolmNg::registerMetaType();
}

QDataStream& operator<<(QDataStream& out, const MyParamXolmNg& param)
{
    const QPair<QTime, QTime> schedule = param.getScheduleBellTime();
    out << XolmNgVersion << param.getEthCfg() << qint8(param.getUsedDefaultScreenLayout())
        << qint16(param.getZv2HouseLayoutOffset()) << qint16(param.getZv2_temperatureLayoutOffset())
        << qint16(param.getZv2_clockLayoutOffset()) << param.getBacklightCfg()
        << qint32(param.getDisplaySensorAdr()) << qint32(param.getDisplaySensorTypeIo())
        << qint32(param.getDisplaySensorIoOffset()) << qint8(param.getSoundVolume())
        << qint32(param.getMenusToHide()) << qint32(param.getPopupsReadonly()) << qint8(param.getCallVolume())
        << qint8(param.getRepeatCallBell()) << qint8(param.getUseScheduleBell())
        // A null time gives -1 for its hour and minute.
        << qint8(schedule.first.hour()) << qint8(schedule.first.minute()) << qint8(schedule.second.hour())
        << qint8(schedule.second.minute());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyParamXolmNg& param)
{
    qint32 version = 0;
    StoredXolmNgMyParamXolmNg stored;
    if (!MyStatusRecord::readRecordVersion(in, version,
                                           {XolmNgVersionFirst, XolmNgVersionLayouts, XolmNgVersionBacklight,
                                            XolmNgVersionSensor, XolmNgVersionSoundVolume, XolmNgVersionMenus,
                                            XolmNgVersionPopups, XolmNgVersionCallVolume, XolmNgVersionBell,
                                            XolmNgVersion},
                                           "MyParamXolmNg"))
        return in;
    in >> stored.ethCfg;
    if (in.status() != QDataStream::Ok)
        return in;
    readStoredXolmNgMyParamXolmNg(in, version, stored);
    if (in.status() != QDataStream::Ok)
        return in;
    applyStoredXolmNgMyParamXolmNg(param, version, stored);
    return in;
}

QDebug operator<<(QDebug debug, const MyParamXolmNg& param)
{
    QDebugStateSaver saver(debug);
    debug.nospace() << "MyParamXolmNg(" << param.getEthCfg()
                    << ", default layout: " << param.getUsedDefaultScreenLayout()
                    << ", layouts: " << param.getZv2HouseLayoutOffset() << '/'
                    << param.getZv2_temperatureLayoutOffset() << '/' << param.getZv2_clockLayoutOffset() << ", "
                    << param.getBacklightCfg() << ", sensor: 0x"
                    << QByteArray::number(param.getDisplaySensorAdr(), 16).constData() << " type "
                    << int(param.getDisplaySensorTypeIo()) << " index " << param.getDisplaySensorIoOffset()
                    << ", volumes: " << int(param.getSoundVolume()) << '/' << int(param.getCallVolume())
                    << ", hidden menus: 0x" << QByteArray::number(int(param.getMenusToHide()), 16).constData()
                    << ", read-only popups: 0x"
                    << QByteArray::number(int(param.getPopupsReadonly()), 16).constData()
                    << ", repeat bell: " << param.getRepeatCallBell()
                    << ", bell schedule: " << param.getUseScheduleBell() << ' ' << param.getScheduleBellTime().first
                    << '-' << param.getScheduleBellTime().second << ')';
    return debug;
}
