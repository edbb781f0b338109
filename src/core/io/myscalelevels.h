#pragma once

#include "core/foundation/myzvenum.h"
#include "core/links/mycondition.h"

#include <QByteArray>
#include <QDebug>
#include <QVariant>

class QDataStream;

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

// Reads one range type of a stored scale; a bad one is stored as none and
// marks the stream corrupt.
bool readRangeType(QDataStream& in, MyZvEnum::ScreenScaleRangeType& target);

// A value condition on the input's current value: bytes 1 and 2 of the
// condition data are the bounds; shorter data never applies.
template<typename Value>
MyCondition::ConditionResult matchCondition(const MyCondition::EnumConditionAction& action, const QVariant& value,
                                            const Value& current, const char* className)
{
    constexpr int BytesNeeded = 3;
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    const QByteArray bytes = value.toByteArray();
    const bool complete = bytes.size() >= BytesNeeded;
    const Value first = complete ? Value(quint8(bytes.at(1))) : Value();
    const Value second = complete ? Value(quint8(bytes.at(2))) : Value();
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = first <= current && current <= second;
        break;
    case MyCondition::CondActValueHigher:
        met = current > first;
        break;
    case MyCondition::CondActValueLower:
        met = current < first;
        break;
    case MyCondition::CondActValueEqual:
        met = current == first;
        break;
    default:
        qWarning() << "Action" << int(action) << "not handled for" << className;
        return MyCondition::CondNotApplicable;
    }
    if (!complete)
        return MyCondition::CondNotApplicable;
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

} // namespace MyScaleLevels
