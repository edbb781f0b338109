#pragma once

#include <QtGlobal>

// The drop frames of the temperature sensor window. The frame type also tells
// the heating and cooling ranges of a sensor's day chart apart.
class MyTemperatureSensorFrame
{
public:
    enum FrameType : quint8 {
        FrameTypeNone = 0,
        FrameTypeHeating = 1,
        FrameTypeCooling = 2,
    };
};
