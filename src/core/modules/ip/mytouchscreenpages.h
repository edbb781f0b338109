#pragma once

#include "core/objects/myhouselayout.h"

#include <QList>

class MyAbstractObject;
class QBaseIo;
class QBaseModule;
class QHorlObj;
class QZoneObj;

// What a touch screen shows besides its I/Os, shared by both generations:
// the house page (a screen layout), the temperature page (handles on
// temperature sensors and zones; the handles are owned here, never the
// objects) and the clock page (clocks, not owned).
class MyTouchScreenPages
{
public:
    // How the removal lines name a handle that lost its object: the new
    // generation adds the handle's kind, the older one does not.
    enum LostHandleLog {
        LostHandleWithKind = 0,
        LostHandleWithoutKind = 1,
    };

    explicit MyTouchScreenPages(LostHandleLog log);
    // Deletes each temperature-page handle once.
    ~MyTouchScreenPages();

    MyTouchScreenPages(const MyTouchScreenPages&) = delete;
    MyTouchScreenPages& operator=(const MyTouchScreenPages&) = delete;

    MyHouseLayout& screenLayout() { return m_screenLayout; }
    const MyHouseLayout& screenLayout() const { return m_screenLayout; }

    // A copy of the list: the same handles.
    QList<MyAbstractObject*> temperatureLayout() const { return m_temperatureLayout; }
    // Takes the handles of the new list. The replaced handles that the new
    // list does not hold are deleted; one it still holds is kept.
    void setTemperatureLayout(const QList<MyAbstractObject*>& page);
    QList<QHorlObj*> clockLayout() const { return m_clockLayout; }
    void setClockLayout(const QList<QHorlObj*>& page) { m_clockLayout = page; }

    // Removes the layout items that refer to the object (for a module: to
    // any of its I/Os). Always true.
    template <class T>
    bool deleteInScreenLayout(T* object)
    {
        if (object)
            m_screenLayout.deleteAbstractItem(object);
        return true;
    }

    // The temperature-page handles on an I/O of the module. ioHandlesOnly
    // passes over the handles of another kind without a word; otherwise each
    // handle without an I/O is logged. True when one was removed.
    bool deleteSensorsOfModule(const QBaseModule* module, bool ioHandlesOnly);
    // The handles on that I/O, or on that zone; true when one was removed.
    bool deleteSensor(const QBaseIo* io);
    bool deleteZone(const QZoneObj* zone);
    // Removes the clock from the clock page.
    void deleteClock(const QHorlObj* clock);

private:
    // Walks the page from its last handle to its first and deletes every
    // handle the match takes. True when one was removed.
    template <class Match>
    bool removeHandles(Match match);
    void logLostHandle(const char* text, const MyAbstractObject& handle) const;

    LostHandleLog m_log;
    MyHouseLayout m_screenLayout;
    QList<MyAbstractObject*> m_temperatureLayout;
    QList<QHorlObj*> m_clockLayout;
};
