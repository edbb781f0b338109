#pragma once

#include "core/modules/family/mybasepushbuttonmodule.h"

class QOutputC8Io;

// Base of the push-buttons with a temperature sensor: one input per key and
// its eight-colour LED, paired by list position, then the sensor; the
// backlight settings and the status exchange. Module-wide positions count the
// inputs, then the LEDs, then the sensor.
class MyBaseKemal0xModule : public MyBacklitPushButtonModule<QOutputC8Io>
{
public:
    static const MyPushButtonFamily Family;

protected:
    using MyBacklitPushButtonModule::MyBacklitPushButtonModule;

    const MyPushButtonFamily& pushButtonFamily() const override { return Family; }
};
