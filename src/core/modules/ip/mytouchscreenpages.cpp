#include "core/modules/ip/mytouchscreenpages.h"

#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"

#include <QDebug>
#include <QSet>

MyTouchScreenPages::MyTouchScreenPages(LostHandleLog log)
    : m_log(log)
{
}

MyTouchScreenPages::~MyTouchScreenPages()
{
    // A handle listed twice is still one handle.
    const QSet<MyAbstractObject*> handles(m_temperatureLayout.cbegin(), m_temperatureLayout.cend());
    m_temperatureLayout.clear();
    m_clockLayout.clear();
    qDeleteAll(handles);
}

void MyTouchScreenPages::setTemperatureLayout(const QList<MyAbstractObject*>& page)
{
    QSet<MyAbstractObject*> replaced(m_temperatureLayout.cbegin(), m_temperatureLayout.cend());
    for (MyAbstractObject* handle : page)
        replaced.remove(handle);
    m_temperatureLayout = page;
    qDeleteAll(replaced);
}

template <class Match>
bool MyTouchScreenPages::removeHandles(Match match)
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

void MyTouchScreenPages::logLostHandle(const char* text, const MyAbstractObject& handle) const
{
    if (m_log == LostHandleWithKind)
        qDebug() << text << int(handle.getType());
    else
        qDebug() << text;
}

bool MyTouchScreenPages::deleteSensorsOfModule(const QBaseModule* module, bool ioHandlesOnly)
{
    if (!module)
        return false;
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

bool MyTouchScreenPages::deleteSensor(const QBaseIo* io)
{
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

bool MyTouchScreenPages::deleteZone(const QZoneObj* zone)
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

void MyTouchScreenPages::deleteClock(const QHorlObj* clock)
{
    // Every occurrence: a clock left on the page would point at a deleted clock.
    if (clock)
        m_clockLayout.removeAll(const_cast<QHorlObj*>(clock));
}
