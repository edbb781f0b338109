#pragma once

#include "core/lcd/myvokenframe.h"

#include <QSharedPointer>
#include <QString>

class QTempIo;

// Texts and rules the thermostat-like menus (temperature, fan-coil, HVAC)
// share; each menu passes its own translation context.
class MyVokenMenuTexts
{
public:
    // The frame types one thermostat-like menu gives its shared frames.
    struct ThermostatFrames {
        MyVokenFrame::FrameType temperature;
        MyVokenFrame::FrameType modeTemp;
        MyVokenFrame::FrameType modeRegul;
        MyVokenFrame::FrameType setPoint;
        MyVokenFrame::FrameType minusImage;
        MyVokenFrame::FrameType plusImage;
        MyVokenFrame::FrameType minusZone;
        MyVokenFrame::FrameType plusZone;
    };

    // "%1°C" with one decimal.
    static QString degrees(float value);
    // The displayed temperature, "-.-°C" without a sensor.
    static QString temperature(const QTempIo* io);
    // The set point shown when a menu is built: mixed regulation shows the
    // cooling set point first, as "24.0°C-20.0°C".
    static QString builtSetPoint(const QTempIo* io);
    // The set point of a refresh; autoModesAsHeating: the auto, dry and fan
    // regulations show the heating set point instead of "H/C".
    static QString refreshSetPoint(const QTempIo* io, bool autoModesAsHeating);
    static QString modeTemp(const QTempIo* io, const char* context);
    static QString modeRegul(const QTempIo* io, const char* context);
    // The set point cannot be changed while the regulation is off or the
    // sensor is in absence or no frost.
    static bool setPointChangeable(const QTempIo* io);
    static void setCap(MyVokenFrame& frame, MyVokenFrame::FrameCap cap, bool on);
    // A minus or plus image shows only while the set point is changeable;
    // its push zone reacts only then.
    static void applySetPointCaps(MyVokenFrame& frame, const QTempIo* io, bool isImage);

    // The text a shared frame gets when its menu is built: the modes' shared
    // texts, the temperature, the set point of builtSetPoint.
    static void setBuiltText(MyVokenFrame& frame, const QTempIo* io, const ThermostatFrames& frames);
    // Refreshes a shared frame other than the temperature; false when the
    // frame is none of them.
    static bool refreshShared(MyVokenFrame& frame, const QTempIo* io, const ThermostatFrames& frames,
                              const char* context, bool autoModesAsHeating);
};
