#pragma once

#include "core/io/qbaseiodefs.h"
#include "core/links/qbaselink.h"

class MyCo2Io;
class MyFunctionClass;
class MyHumidityIo;
class MyLuxIo;
class MyParamLinkEnv;
class MyPressureIo;
class MyWindIo;
class QIn10VIo;

// What the links from an analogue input share, whatever their output: the
// input of one of six classes, its thresholds and their texts, and the
// function a 0-10 V link can drive its output through.
//
// A 0-10 V input keeps its thresholds in the two input-value bytes (0 to
// 255 on its percent scale); a sensor keeps them in its input-side
// MyParamLinkEnv record. A function link keeps the function id there instead,
// low byte in input value 1.
class MyBaseLinkAnalog : public QBaseLink
{
    Q_DECLARE_TR_FUNCTIONS(MyBaseLinkAnalog)

public:
    // The one input set, whatever its class; null without one.
    QBaseIo* getInput() const override;
    QBaseIoDefs::TypeIo getInputClass() const { return m_inputClass; }

    // The project's function with the id; false when there is none.
    bool getFunction(MyFunctionClass& function, int id) const;
    int getFunctionId() const;
    // Bits above the 16 of an id are dropped.
    void setFunctionId(int id);
    quint8 getFirstLinkRefValue() const { return quint8(getInputValue1()); }
    quint8 getSecondLinkRefValue() const { return quint8(getInputValue2()); }

    // True for the six analogue input classes this link takes.
    static bool isAnalogInputClass(int type);

protected:
    // The input stored in the field of its class (null stays null); a sensor
    // input gets an empty thresholds record.
    MyBaseLinkAnalog(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass);
    // The base part of the source and the input of the given class, or the
    // source's input of that class when null. Copied onto another class, the
    // source's thresholds would be read in another unit: they start again
    // from zero (a function id stays).
    MyBaseLinkAnalog(const MyBaseLinkAnalog& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass);

    // The input as the class its I/O type names, or null for any other input.
    static QBaseIo* analogInputOf(QBaseIo* io, QBaseIoDefs::TypeIo& inputClass);
    // Replaces the input by an I/O of the same class; false when the old one
    // is not this link's input or the types differ (logged).
    bool replaceAnalogInput(QBaseIo* oldIo, QBaseIo* newIo);
    // The description: comparison and thresholds, the output text, command,
    // delay and conditions; empty for a type of action without a comparison,
    // "???" for a sensor link without its thresholds record.
    QString analogDescription(const char* context, bool hex, bool local) const;

private:
    void setInputOfClass(QBaseIo* input);
    QBaseIo* inputOfClass(QBaseIoDefs::TypeIo inputClass) const;
    // The thresholds part for a sensor input; false for a missing record.
    bool sensorValueText(const char* context, QString& text) const;

    QIn10VIo* m_in10V = nullptr;
    MyHumidityIo* m_humidity = nullptr;
    MyPressureIo* m_pressure = nullptr;
    MyLuxIo* m_lux = nullptr;
    MyCo2Io* m_co2 = nullptr;
    MyWindIo* m_wind = nullptr;
    QBaseIoDefs::TypeIo m_inputClass = QBaseIoDefs::TypeUnknown;
};
