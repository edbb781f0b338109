#pragma once

#include "core/modules/family/mypushbuttontools.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparambacklight.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class QInputIo;
class QOutputC8Io;
class QTempIo;

// Base of the push-buttons with a temperature sensor: one input per key and
// its eight-colour LED, paired by list position, then the sensor; the
// backlight settings and the status exchange. Module-wide positions count the
// inputs, then the LEDs, then the sensor.
class MyBaseKemal0xModule : public QBaseModule
{
public:
    ~MyBaseKemal0xModule() override;

    QString getNodeIcon() const override;
    bool isBaseIpModule() const override;
    MyStatusData updateStatus(MyStatusData status) override;
    MyStatusData getStatus(const MyZvEnum::StatusType& type) const override;
    QBaseIo* getInputOfLedFollow(QBaseIo* io) const override;
    QBaseIo* getLedIOInput(QBaseIo* io) const override;
    int getNumberOfIo() const override;
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    QBaseIo* getIo(int index) const override;
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    QBaseIo* getInIo(int index) const override;
    QBaseIo* getOutIo(int index) const override;
    QBaseIo* getSensorIo(int index) const override;
    int getIoTypeIndex(const QBaseIo* io) const override;
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's keys and sensor into the lists; each model calls it
    // at the end of its constructors.
    virtual void createIos() = 0;

    // The backlight settings are kept in the master tables, not in the
    // parameter block.
    QParamBacklight& getParamRef() { return m_paramBacklight; }
    const QParamBacklight& getParamConst() const { return m_paramBacklight; }

    static QVersionNumber getVirtualVersion();
    // Each model has its own.
    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 2;
    // Version of a model's own block, in front of the family's.
    static constexpr qint32 ModelParamVersion = 2;

protected:
    MyBaseKemal0xModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseKemal0xModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                        const QVersionNumber& version);

    // What the models share: keys and sensor from their table (the sensor
    // numbered after the last LED), and their own block.
    void createModelIos(const MyPushButtonModel& model);
    void serializeModelParam(QDataStream& stream) const;
    void deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model);

    QParamBacklight m_paramBacklight;
    QList<QInputIo*> m_inputs;
    QList<QOutputC8Io*> m_leds;
    QList<QTempIo*> m_sensors;
};
