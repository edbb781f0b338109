#pragma once

#include "core/modules/family/mypushbuttontools.h"
#include "core/modules/qbasemodule.h"
#include "core/params/qparambacklight.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

class QInputIo;
class QTempIo;

// What the push-button families tell apart in the members they share.
struct MyPushButtonFamily
{
    QBaseIoDefs::TypeIo ledType;  // the LEDs' own type, the one the read-out names
    QBaseIoDefs::TypeIo ledAlias; // another type the LED lookups answer to; TypeUnknown for none
    const char* sensorIcon;       // icon of the temperature sensor after the LEDs; null: no sensor
    int otherTypeCount;           // getNumberOfIo of a type the family does not hold
    bool logOutOfRange;           // getIo(index) logs an index past the last I/O
    const char* notLedLine;       // getInputOfLedFollow of an I/O that is no LED
    bool silentLedOfInput;        // getLedIOInput logs nothing
    const char* otherTypeLine;    // getIoTypeIndex of an I/O of another type; null: silent
    const char* blockLogName;     // the family's parameter block in log lines
};

// What the push-button families share: one input per key and its LED, paired
// by list position, an optional temperature sensor after them, the I/O
// lookups and the status exchange, and the family's parameter block. Led is
// the family's LED class; module-wide positions count the inputs, then the
// LEDs, then the sensor.
template <class Led>
class MyBasePushButtonModule : public QBaseModule
{
public:
    ~MyBasePushButtonModule() override;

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
    // The family's block: its version, then the QBaseModule block.
    void serializeParam(QDataStream& stream) const override;
    void deSerializeParam(QDataStream& stream) override;

    // Builds the model's I/Os into the lists; each model calls it at the end
    // of its constructors.
    virtual void createIos() = 0;

    static QVersionNumber getVirtualVersion();
    // Each model has its own.
    static QString getMenuIcon();

    static constexpr qint32 ParamVersion = 2;
    // Version of a model's own block, in front of the family's.
    static constexpr qint32 ModelParamVersion = 2;

protected:
    MyBasePushButtonModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBasePushButtonModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                           const QVersionNumber& version);

    // The data the shared members go by.
    virtual const MyPushButtonFamily& pushButtonFamily() const = 0;

    // Keys from the model's table, and the sensor of a family with one
    // (numbered after the last LED).
    void createModelIos(const MyPushButtonModel& model);
    // A model's block wrapping the family's.
    void serializeModelParam(QDataStream& stream, qint32 version = ModelParamVersion) const;
    void deSerializeModelParam(QDataStream& stream, const QString& logName, qint32 version = ModelParamVersion);
    void deSerializeModelParam(QDataStream& stream, const MyPushButtonModel& model)
    {
        deSerializeModelParam(stream, QString::fromLatin1(model.className));
    }

    QList<QInputIo*> m_inputs;
    QList<Led*> m_leds;
    QList<QTempIo*> m_sensors;

private:
    bool isLedType(QBaseIoDefs::TypeIo type) const;
    bool isSensorType(QBaseIoDefs::TypeIo type) const;
    // fn applied to the list of the I/Os of that type; otherwise for a type
    // the family does not hold.
    template <class Result, class Fn>
    Result onListOf(QBaseIoDefs::TypeIo type, Fn fn, Result otherwise) const;
};

// A push-button family whose backlight settings are kept in the master
// tables, not in the parameter block.
template <class Led>
class MyBacklitPushButtonModule : public MyBasePushButtonModule<Led>
{
public:
    QParamBacklight& getParamRef() { return m_paramBacklight; }
    const QParamBacklight& getParamConst() const { return m_paramBacklight; }

protected:
    using MyBasePushButtonModule<Led>::MyBasePushButtonModule;

    QParamBacklight m_paramBacklight;
};
