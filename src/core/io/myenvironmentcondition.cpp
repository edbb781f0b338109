#include "core/io/myenvironmentcondition.h"

#include "core/foundation/mylogrepeats.h"

#include <QByteArray>
#include <QDebug>
#include <QtMath>

namespace {

// Bytes 1 to 6 of the condition data are read.
constexpr int ConditionBytesNeededMyEnvironmentCondition = 7;

double boundAtMyEnvironmentCondition(const QByteArray& bytes, int first)
{
    const quint16 whole = quint16((quint8(bytes.at(first)) << 8) | quint8(bytes.at(first + 1)));
    return double(whole) + double(quint8(bytes.at(first + 2))) / 10.0;
}

} // namespace

namespace MyEnvironmentCondition {

MyCondition::ConditionResult matches(const MyCondition::EnumConditionAction& action, const QVariant& value,
                                     bool initialStatusReceived, double measured, const char* notUpdatedLine)
{
    if (value.userType() != QMetaType::QByteArray)
        return MyCondition::CondNotApplicable;
    if (!initialStatusReceived) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myenvironmentcondition line 28") << notUpdatedLine;
        return MyCondition::CondNotApplicable;
    }
    const QByteArray bytes = value.toByteArray();
    if (bytes.size() < ConditionBytesNeededMyEnvironmentCondition)
        return MyCondition::CondNotApplicable;

    const double low = boundAtMyEnvironmentCondition(bytes, 1);
    const double high = boundAtMyEnvironmentCondition(bytes, 4);
    bool met = false;
    switch (action) {
    case MyCondition::CondActValueBetween:
        met = low <= measured && measured <= high;
        break;
    case MyCondition::CondActValueHigher:
        met = measured > low;
        break;
    case MyCondition::CondActValueLower:
        met = measured < low;
        break;
    case MyCondition::CondActValueEqual:
        met = qAbs(measured - low) <= Deadband;
        break;
    default:
        return MyCondition::CondNotApplicable;
    }
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}

} // namespace MyEnvironmentCondition
