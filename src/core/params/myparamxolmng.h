#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/myabstractobject.h"
#include "core/io/qbaseiodefs.h"
#include "core/params/myethcfg.h"
#include "core/params/myparambacklightxolmng.h"

#include <QDataStream>
#include <QDebug>
#include <QPair>
#include <QTime>

class QTempIo;

// Settings of the large new-generation touch screen: network, screen layouts
// in the master tables, backlight, the temperature sensor it shows, volumes,
// hidden menus, read-only popups and the doorbell schedule.
class MyParamXolmNg
{
public:
    MyParamXolmNg();
    MyParamXolmNg(const MyParamXolmNg& other) = default;

    MyEthCfg getEthCfg() const { return m_ethCfg; }
    void setEthCfg(const MyEthCfg& cfg) { m_ethCfg = cfg; }
    bool getUsedDefaultScreenLayout() const { return m_usedDefaultScreenLayout; }
    void setUsedDefaultScreenLayout(bool used) { m_usedDefaultScreenLayout = used; }
    // Offsets of the screen's layouts in the master tables.
    int getZv2HouseLayoutOffset() const { return m_houseLayoutOffset; }
    void setZv2HouseLayoutOffset(int offset) { m_houseLayoutOffset = offset; }
    int getZv2_temperatureLayoutOffset() const { return m_temperatureLayoutOffset; }
    void setZv2_temperatureLayoutOffset(int offset) { m_temperatureLayoutOffset = offset; }
    int getZv2_clockLayoutOffset() const { return m_clockLayoutOffset; }
    void setZv2_clockLayoutOffset(int offset) { m_clockLayoutOffset = offset; }
    MyParamBacklightXolmNg getBacklightCfg() const { return m_backlight; }
    void setBacklightCfg(const MyParamBacklightXolmNg& backlight) { m_backlight = backlight; }

    // The displayed sensor is not owned: it is held through an I/O handle
    // that the screen clears when the sensor or its module is deleted. Its
    // module address, I/O type and index among the module's I/Os of that type
    // are kept so the project reader can find it again.
    QTempIo* getDisplayedSensor() const;
    quint32 getDisplaySensorAdr() const { return m_displaySensorAdr; }
    QBaseIoDefs::TypeIo getDisplaySensorTypeIo() const { return m_displaySensorTypeIo; }
    int getDisplaySensorIoOffset() const { return m_displaySensorIoOffset; }
    // Null resets; a sensor without module or not found in it is reported and resets.
    void setDisplayedSensor(QTempIo* sensor);
    // Stores the three values; the sensor pointer stays as it is.
    void setDisplayedSensor(const quint32& moduleAddress, const QBaseIoDefs::TypeIo& type, const int& offset);
    void resetDisplaySensor();

    // Tens of percent, as the dialog sets them.
    quint8 getSoundVolume() const { return m_soundVolume; }
    void setSoundVolume(const quint8& volume) { m_soundVolume = volume; }
    quint8 getCallVolume() const { return m_callVolume; }
    void setCallVolume(const quint8& volume) { m_callVolume = volume; }
    MyZvEnum::ScreenMenuTypes getMenusToHide() const { return m_menusToHide; }
    void setMenusToHide(const MyZvEnum::ScreenMenuTypes& menus) { m_menusToHide = menus; }
    MyZvEnum::ScreenSpecialPopupTypes getPopupsReadonly() const { return m_popupsReadonly; }
    void setPopupsReadonly(const MyZvEnum::ScreenSpecialPopupTypes& popups) { m_popupsReadonly = popups; }
    bool getRepeatCallBell() const { return m_repeatCallBell; }
    void setRepeatCallBell(bool repeat) { m_repeatCallBell = repeat; }
    bool getUseScheduleBell() const { return m_useScheduleBell; }
    void setUseScheduleBell(bool use) { m_useScheduleBell = use; }
    // Start and end, hours and minutes.
    QPair<QTime, QTime> getScheduleBellTime() const { return m_scheduleBell; }
    void setScheduleBellTime(const QPair<QTime, QTime>& schedule) { m_scheduleBell = schedule; }

    // Compares the displayed sensor by pointer, not by its stored address.
    bool operator==(const MyParamXolmNg& other) const;
    bool operator!=(const MyParamXolmNg& other) const { return !(*this == other); }
    bool operator==(const MyParamXolmNg* other) const;
    bool operator!=(const MyParamXolmNg* other) const { return !(*this == other); }
    MyParamXolmNg& operator=(const MyParamXolmNg& other) = default;
    MyParamXolmNg& operator=(const MyParamXolmNg* other);

    // Registers the backlight record's types (the project manager calls it too).
    static void registerMetaType();

private:
    MyEthCfg m_ethCfg;
    bool m_usedDefaultScreenLayout = true;
    int m_houseLayoutOffset = 0;
    int m_temperatureLayoutOffset = 0;
    int m_clockLayoutOffset = 0;
    MyParamBacklightXolmNg m_backlight;
    MyAbstractObject m_displayedSensor;
    quint32 m_displaySensorAdr = 0;
    QBaseIoDefs::TypeIo m_displaySensorTypeIo = QBaseIoDefs::TypeUnknown;
    int m_displaySensorIoOffset = -1;
    quint8 m_soundVolume = 10;
    quint8 m_callVolume = 10;
    MyZvEnum::ScreenMenuTypes m_menusToHide;
    MyZvEnum::ScreenSpecialPopupTypes m_popupsReadonly;
    bool m_repeatCallBell = true;
    bool m_useScheduleBell = false;
    QPair<QTime, QTime> m_scheduleBell;
};

QDataStream& operator<<(QDataStream& out, const MyParamXolmNg& param);
// Versions 1 to 10, applied only when the whole record was read; fields a
// version does not carry keep their values.
QDataStream& operator>>(QDataStream& in, MyParamXolmNg& param);
QDebug operator<<(QDebug debug, const MyParamXolmNg& param);
