#pragma once

#include "core/links/mycondition.h"

#include <QVariant>

// What the humidity, pressure and air-quality sensors share: their noise
// deadband and how a condition's data bytes test the measured value.
namespace MyEnvironmentCondition {

// Changes up to this are sensor noise: neither reported nor stored.
constexpr double Deadband = 0.1;

// Tests measured against the bounds in the condition's data bytes (bytes 1-3
// the low bound, 4-6 the high one, each a big-endian whole part and a tenths
// byte). Not applicable without a first reading (logging notUpdatedLine), for
// anything but a long enough byte array, and for other condition kinds.
MyCondition::ConditionResult matches(const MyCondition::EnumConditionAction& action, const QVariant& value,
                                     bool initialStatusReceived, double measured, const char* notUpdatedLine);

} // namespace MyEnvironmentCondition
