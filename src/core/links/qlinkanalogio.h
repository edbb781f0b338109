#pragma once

#include "core/links/mybaselinkanalog.h"

// A link from an analogue input (0-10 V, humidity, pressure, light, CO2 or
// wind) to an output I/O: fires when the value lies above, under, at or
// between its thresholds, or drives the output through a function.
class QLinkAnalogIo : public MyBaseLinkAnalog
{
    Q_DECLARE_TR_FUNCTIONS(QLinkAnalogIo)

public:
    QLinkAnalogIo(MyObxManager* project, QIn10VIo* input, QBaseIo* output);
    QLinkAnalogIo(MyObxManager* project, MyHumidityIo* input, QBaseIo* output);
    QLinkAnalogIo(MyObxManager* project, MyPressureIo* input, QBaseIo* output);
    QLinkAnalogIo(MyObxManager* project, MyLuxIo* input, QBaseIo* output);
    QLinkAnalogIo(MyObxManager* project, MyCo2Io* input, QBaseIo* output);
    QLinkAnalogIo(MyObxManager* project, MyWindIo* input, QBaseIo* output);
    // Copies onto an input of the class given; a null end keeps the source's.
    QLinkAnalogIo(const QLinkAnalogIo& other, QIn10VIo* input, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, MyHumidityIo* input, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, MyPressureIo* input, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, MyLuxIo* input, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, MyCo2Io* input, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, MyWindIo* input, QBaseIo* output);

    // Onto another analogue input with the same output; null for any other I/O.
    QBaseLink* duplicateLink(QBaseIo* input) const override;
    QBaseLink* duplicateLink(QHorlObj* input) const override;
    QBaseLink* duplicateLink(QPeriodicObj* input) const override;

    // The input by one of its class, the output by any I/O of its type.
    void replaceIo(QBaseIo* oldIo, QBaseIo* newIo) override;
    int zv2_getOutputType() const override { return Zv2EndIo; }
    int zv2_getInputType() const override { return Zv2EndIo; }
    QString getNodeIcon(bool withStatus) const override;
    QBaseIo* getOutputIo() const override { return m_output; }
    QString getDescription(bool hex, bool local) const override;

    // The command a new link from an input of the class to the output starts with.
    static QBaseLinkDefs::EnumCommand defaultCommand(QBaseIoDefs::TypeIo inputClass, const QBaseIo& output);

private:
    QLinkAnalogIo(MyObxManager* project, QBaseIo* input, QBaseIoDefs::TypeIo inputClass, QBaseIo* output);
    QLinkAnalogIo(const QLinkAnalogIo& other, QBaseIo* input, QBaseIoDefs::TypeIo inputClass, QBaseIo* output);

    QBaseIo* m_output = nullptr;
};
