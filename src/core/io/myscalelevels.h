#pragma once

#include "core/foundation/myzvenum.h"

// The screen scale of an analogue or percent input: two levels and the range
// type below, between and above them. Equal levels leave no middle range;
// levels in the wrong order (or not numbers) clear the scale.
namespace MyScaleLevels {

template<typename Level>
void apply(const Level& low, const Level& high, const MyZvEnum::ScreenScaleRangeType& lowType,
           const MyZvEnum::ScreenScaleRangeType& middleType, const MyZvEnum::ScreenScaleRangeType& highType,
           Level& lowLevel, Level& highLevel, MyZvEnum::ScreenScaleRangeType& lowRange,
           MyZvEnum::ScreenScaleRangeType& middleRange, MyZvEnum::ScreenScaleRangeType& highRange)
{
    if (low < high || low == high) {
        lowLevel = low;
        highLevel = high;
        lowRange = lowType;
        middleRange = low == high ? MyZvEnum::ScaleRangeNone : middleType;
        highRange = highType;
        return;
    }
    lowLevel = Level();
    highLevel = Level();
    lowRange = MyZvEnum::ScaleRangeNone;
    middleRange = MyZvEnum::ScaleRangeNone;
    highRange = MyZvEnum::ScaleRangeNone;
}

} // namespace MyScaleLevels
