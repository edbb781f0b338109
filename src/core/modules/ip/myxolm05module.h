#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/ip/mybasetouchscreenmodule.h"
#include "core/params/myparamxolmng.h"

#include <QList>
#include <QVector>

class MyGestureIo;
class MyHumidityIo;
class MyLedIndicatorIo;
class QInputIo;
class QTempIo;
class QVideoIo;

// The colour touch screen XOLM05: four keys with their LEDs, a temperature,
// a gesture and a humidity sensor and a door-station video display, twelve
// I/Os numbered 0 to 11 that never change; its pages (house, temperature,
// clocks) and its settings record.
class MyXolm05Module : public MyBaseTouchScreenModule
{
    Q_OBJECT

public:
    MyXolm05Module(const TModule* record, const QTextCodec* codec);
    // The version argument is not read: the OS version is the module's version.
    MyXolm05Module(const quint32& absoluteAdr, const QVersionNumber& version, const QVersionNumber& osVersion);
    ~MyXolm05Module() override;

    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    // Input i and LED output i (I/O numbers n and n + 4) form a pair.
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;

    // ---- Pages
    // Kept in the record.
    bool isDefaultScreenLayout() const override { return m_param.getUsedDefaultScreenLayout(); }
    void setDefaultScreenLayout(bool used) override { m_param.setUsedDefaultScreenLayout(used); }
    // Offsets of the pages in the master tables, kept in the record.
    int getZv2_houseLayoutOffset() const { return m_param.getZv2HouseLayoutOffset(); }
    void setZv2_houseLayoutOffset(int offset) { m_param.setZv2HouseLayoutOffset(offset); }
    int getZv2_temperatureLayoutOffset() const { return m_param.getZv2_temperatureLayoutOffset(); }
    void setZv2_temperatureLayoutOffset(int offset) { m_param.setZv2_temperatureLayoutOffset(offset); }
    int getZv2_clockLayoutOffset() const { return m_param.getZv2_clockLayoutOffset(); }
    void setZv2_clockLayoutOffset(int offset) { m_param.setZv2_clockLayoutOffset(offset); }

    // Screen options, kept in the record.
    QTempIo* getDisplayedSensor() const { return m_param.getDisplayedSensor(); }
    void setDisplayedSensor(QTempIo* sensor) { m_param.setDisplayedSensor(sensor); }
    QTempIo* getShownSensor() const override { return getDisplayedSensor(); }
    void setShownSensor(QTempIo* sensor) override { setDisplayedSensor(sensor); }
    MyZvEnum::ScreenMenuTypes getMenusToHide() const { return m_param.getMenusToHide(); }
    void setMenusToHide(const MyZvEnum::ScreenMenuTypes& menus) { m_param.setMenusToHide(menus); }
    MyZvEnum::ScreenSpecialPopupTypes getPopupsReadonly() const { return m_param.getPopupsReadonly(); }
    void setPopupsReadonly(const MyZvEnum::ScreenSpecialPopupTypes& popups) { m_param.setPopupsReadonly(popups); }

    // ---- Parameters and network
    MyParamXolmNg getParamXolm() const { return m_param; }
    void setParamXolm(const MyParamXolmNg& param) { m_param = param; }
    MyEthCfg getModuleEthCfg() const override;
    // The OS version is the module's version; an empty version changes nothing.
    QVersionNumber getOsVersion() const override;
    void setOsVersion(const QVersionNumber& version) override;
    FileLists getNeededFileLists(bool useIp, const QList<FileCategory>& categories) const override;

    // Kinds 0, 1, 2, 4, 16 and 97; the gesture sensor is never reported.
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    // A raw temperature that changes the sensor is answered with the
    // sensor's resulting (final) temperature.
    MyStatusData updateStatus(MyStatusData status) override;

    // Version 1: the settings record, then the QBaseModule block (not the
    // IP module base's).
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 1;
    static constexpr int IoCount = 12;

protected:
    void createIos() override;

private:
    void initXolm05();
    // Applies one pushed value to the I/O; value may be replaced for the answer.
    bool applyPush(QBaseIo* io, QVariant& value, const QBaseIoDefs::TypeIo& pushType);

    QList<QInputIo*> m_inputs;
    QList<MyLedIndicatorIo*> m_leds;
    QList<QTempIo*> m_sensors;
    QList<MyGestureIo*> m_gestures;
    QList<MyHumidityIo*> m_humidities;
    QList<QVideoIo*> m_videos;
    MyParamXolmNg m_param;
    // Every I/O by its number.
    QVector<QBaseIo*> m_byNumber;
};
