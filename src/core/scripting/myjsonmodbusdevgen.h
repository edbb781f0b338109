#pragma once

#include "core/scripting/myjsonmodbusdev.h"

// A generic (or energy) device definition: relays, percentage and analogue
// inputs, energy meters and at most one status I/O, all held by the common
// record.
class MyJsonModbusDevGen : public MyJsonModbusDev
{
public:
    MyJsonModbusDevGen() = default;
};
