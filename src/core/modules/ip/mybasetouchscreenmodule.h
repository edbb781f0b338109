#pragma once

#include "core/modules/ip/mybaseipmodule.h"
#include "core/objects/myhouselayout.h"

#include <QList>
#include <QVersionNumber>

class MyAbstractObject;
class QAmbScene;
class QHorlObj;
class QMemoObj;
class QTempIo;
class QVarObj;
class QZoneObj;

// What the touch screens of both generations share besides their I/Os: the
// house page (a screen layout), the temperature page (handles on temperature
// sensors and zones; the handles are owned here, never the objects) and the
// clock page (clocks, not owned), what deleting a project object removes from
// them, and their icons and update answers. The project treats every touch
// screen through this class.
class MyBaseTouchScreenModule : public MyBaseIpModule
{
    Q_OBJECT

public:
    // Deletes each temperature-page handle once.
    ~MyBaseTouchScreenModule() override;

    QString getNodeIcon() const override;
    static QString getMenuIcon();
    // Version of a screen added without hardware.
    static QVersionNumber getVirtualVersion();
    // Through the network, unless the module is virtual.
    bool isUpdatable() const override;
    bool isFtpUpdatable() const override;

    MyHouseLayout& getScreenLayout() { return m_screenLayout; }
    const MyHouseLayout& getScreenLayoutConst() const { return m_screenLayout; }
    // While set, the project writes one default layout for such screens
    // instead of their own pages, and leaves the pages alone on deletions.
    virtual bool isDefaultScreenLayout() const = 0;
    virtual void setDefaultScreenLayout(bool used) = 0;

    // A copy of the list: the same handles.
    QList<MyAbstractObject*> getTemperatureLayout() const { return m_temperatureLayout; }
    // Owns the handles of the new list from now on. The replaced handles
    // that the new list does not hold are deleted; one it still holds is kept.
    void setTemperatureLayout(const QList<MyAbstractObject*>& page);
    QList<QHorlObj*> getClockLayout() const { return m_clockLayout; }
    void setClockLayout(const QList<QHorlObj*>& page) { m_clockLayout = page; }

    // Removes the house-page items that refer to the object (for a module:
    // to any of its I/Os). Always true.
    bool deleteInScreenLayout(QBaseModule* module);
    bool deleteInScreenLayout(QMemoObj* memo);
    bool deleteInScreenLayout(QBaseIo* io);
    bool deleteInScreenLayout(QVarObj* variable);
    bool deleteInScreenLayout(QAmbScene* scene);
    bool deleteInScreenLayout(QZoneObj* zone);
    // Removes from the temperature page every handle on an I/O of the
    // module, on the I/O, or on the zone; true when one was removed. Handles
    // that lost their object are logged and kept. A shown sensor of the
    // module, or the I/O itself, is cleared too.
    bool deleteInSensorLayout(QBaseModule* module);
    bool deleteInSensorLayout(QBaseIo* io);
    bool deleteInSensorLayout(QZoneObj* zone);
    // Removes the clock from the clock page.
    void deleteInClockLayout(QHorlObj* clock);

    // Whether the temperature page, or the sensor the screen shows, designates the I/O.
    bool holdsSensor(const QBaseIo* io) const;
    // Points the temperature page's handles on oldIo, and the shown sensor
    // when it is oldIo, at newIo.
    void replaceSensor(const QBaseIo* oldIo, QTempIo* newIo);

    // The sensor the screen shows on its start page, held through an I/O
    // handle; none for a screen without one.
    virtual QTempIo* getShownSensor() const { return nullptr; }
    virtual void setShownSensor(QTempIo* sensor) { Q_UNUSED(sensor) }

protected:
    // How a generation looks at the temperature page when a module goes.
    enum SensorPageRule {
        // Only the I/O handles are looked at; a lost one is logged with its kind.
        SensorPageIoHandlesWithKind = 0,
        // Every handle is looked at; a lost one is logged without its kind.
        SensorPageAllHandlesNoKind = 1,
    };

    MyBaseTouchScreenModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec,
                            SensorPageRule rule);
    MyBaseTouchScreenModule(const QBaseModuleDefs::ModuleType& type, quint32 absoluteAdr,
                            const QVersionNumber& version, SensorPageRule rule);

private:
    // Walks the page from its last handle to its first and deletes every
    // handle the match takes. True when one was removed.
    template <class Match>
    bool removeHandles(Match match);
    void logLostHandle(const char* text, const MyAbstractObject& handle) const;

    SensorPageRule m_sensorPageRule;
    MyHouseLayout m_screenLayout;
    QList<MyAbstractObject*> m_temperatureLayout;
    QList<QHorlObj*> m_clockLayout;
};
