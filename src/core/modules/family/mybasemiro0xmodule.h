#pragma once

#include "core/modules/family/mybasepushbuttonmodule.h"

class QOutputC8Io;

// Base of the push-buttons whose key LEDs show one of eight colours: one
// input per key and its LED, paired by list position, the backlight settings
// and the status exchange. Module-wide positions count the inputs first, then
// the LEDs. An input jumps to its LED as in the other push-button families,
// silently like the sensor family.
class MyBaseMiro0xModule : public MyBacklitPushButtonModule<QOutputC8Io>
{
public:
    static const MyPushButtonFamily Family;

protected:
    using MyBacklitPushButtonModule::MyBacklitPushButtonModule;

    const MyPushButtonFamily& pushButtonFamily() const override { return Family; }
};
