#include "core/modules/ip/mybasetouchscreenmodule.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qtempio.h"

#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

MyBaseTouchScreenModule::MyBaseTouchScreenModule(const QBaseModuleDefs::ModuleType& type, const TModule* record,
                                                 const QTextCodec* codec, SensorPageRule rule)
    : MyBaseIpModule(type, record, codec)
    , m_sensorPageRule(rule)
{
    setMainBusType(BusTypeEthernet);
}

MyBaseTouchScreenModule::MyBaseTouchScreenModule(const QBaseModuleDefs::ModuleType& type, quint32 absoluteAdr,
                                                 const QVersionNumber& version, SensorPageRule rule)
    : MyBaseIpModule(type, absoluteAdr, version)
    , m_sensorPageRule(rule)
{
    setMainBusType(BusTypeEthernet);
}

MyBaseTouchScreenModule::~MyBaseTouchScreenModule()
{
    // A handle listed twice is still one handle.
    const QSet<MyAbstractObject*> handles(m_temperatureLayout.cbegin(), m_temperatureLayout.cend());
    m_temperatureLayout.clear();
    m_clockLayout.clear();
    qDeleteAll(handles);
}

QString MyBaseTouchScreenModule::getNodeIcon() const
{
    return getMenuIcon();
}

QString MyBaseTouchScreenModule::getMenuIcon()
{
    return QStringLiteral(":/Icons/XOLM0xInputIco");
}

QVersionNumber MyBaseTouchScreenModule::getVirtualVersion()
{
    return QVersionNumber(255);
}

bool MyBaseTouchScreenModule::isUpdatable() const
{
    return !isVirtualModule();
}

bool MyBaseTouchScreenModule::isFtpUpdatable() const
{
    return !isVirtualModule();
}

void MyBaseTouchScreenModule::setTemperatureLayout(const QList<MyAbstractObject*>& page)
{
    QSet<MyAbstractObject*> replaced(m_temperatureLayout.cbegin(), m_temperatureLayout.cend());
    for (MyAbstractObject* handle : page)
        replaced.remove(handle);
    m_temperatureLayout = page;
    qDeleteAll(replaced);
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QBaseModule* module)
{
    if (module)
        m_screenLayout.deleteAbstractItem(module);
    return true;
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QMemoObj* memo)
{
    m_screenLayout.deleteAbstractItem(memo);
    return true;
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QBaseIo* io)
{
    m_screenLayout.deleteAbstractItem(io);
    return true;
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QVarObj* variable)
{
    m_screenLayout.deleteAbstractItem(variable);
    return true;
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QAmbScene* scene)
{
    m_screenLayout.deleteAbstractItem(scene);
    return true;
}

bool MyBaseTouchScreenModule::deleteInScreenLayout(QZoneObj* zone)
{
    m_screenLayout.deleteAbstractItem(zone);
    return true;
}

template <class Match>
bool MyBaseTouchScreenModule::removeHandles(Match match)
{
    QSet<MyAbstractObject*> removed;
    for (int i = m_temperatureLayout.size() - 1; i >= 0; --i) {
        MyAbstractObject* handle = m_temperatureLayout.at(i);
        if (!handle || !match(*handle))
            continue;
        m_temperatureLayout.removeAt(i);
        removed.insert(handle);
    }
    qDeleteAll(removed);
    return !removed.isEmpty();
}

void MyBaseTouchScreenModule::logLostHandle(const char* text, const MyAbstractObject& handle) const
{
    if (m_sensorPageRule == SensorPageIoHandlesWithKind)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasetouchscreenmodule line 127") << text << int(handle.getType());
    else
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mybasetouchscreenmodule line 129") << text;
}

bool MyBaseTouchScreenModule::deleteInSensorLayout(QBaseModule* module)
{
    if (!module)
        return false;
    const QTempIo* shown = getShownSensor();
    if (shown && shown->getModule() == module)
        setShownSensor(nullptr);
    const bool ioHandlesOnly = m_sensorPageRule == SensorPageIoHandlesWithKind;
    return removeHandles([this, module, ioHandlesOnly](const MyAbstractObject& handle) {
        if (ioHandlesOnly && handle.getType() != MyAbstractObject::AbstractIo)
            return false;
        const QBaseIo* io = handle.getIoData();
        if (!io) {
            logLostHandle("Can't get io data", handle);
            return false;
        }
        return io->getModule() == module;
    });
}

bool MyBaseTouchScreenModule::deleteInSensorLayout(QBaseIo* io)
{
    if (io && getShownSensor() == io)
        setShownSensor(nullptr);
    // Every handle on the I/O goes: one left behind would point at a deleted I/O.
    return removeHandles([this, io](const MyAbstractObject& handle) {
        const QBaseIo* held = handle.getIoData();
        if (!held) {
            logLostHandle("Can't get io data", handle);
            return false;
        }
        return held == io;
    });
}

bool MyBaseTouchScreenModule::deleteInSensorLayout(QZoneObj* zone)
{
    return removeHandles([this, zone](const MyAbstractObject& handle) {
        if (handle.getType() != MyAbstractObject::AbstractZone)
            return false;
        const QZoneObj* held = handle.getZoneData();
        if (!held) {
            logLostHandle("Can't get zone data", handle);
            return false;
        }
        return held == zone;
    });
}

bool MyBaseTouchScreenModule::holdsSensor(const QBaseIo* io) const
{
    if (!io)
        return false;
    if (getShownSensor() == io)
        return true;
    return std::any_of(m_temperatureLayout.cbegin(), m_temperatureLayout.cend(),
                       [io](const MyAbstractObject* handle) { return handle && handle->getIoData() == io; });
}

void MyBaseTouchScreenModule::replaceSensor(const QBaseIo* oldIo, QTempIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    for (MyAbstractObject* handle : qAsConst(m_temperatureLayout)) {
        if (handle && handle->getIoData() == oldIo)
            handle->setItem(newIo);
    }
    if (getShownSensor() == oldIo)
        setShownSensor(newIo);
}

void MyBaseTouchScreenModule::deleteInClockLayout(QHorlObj* clock)
{
    // Every occurrence: a clock left on the page would point at a deleted clock.
    if (clock)
        m_clockLayout.removeAll(clock);
}
