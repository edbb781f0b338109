#include "core/io/mydimlevel.h"

#include "core/foundation/mylogrepeats.h"

#include <QDebug>

namespace MyDimLevel {

QString getStepText(quint8 level)
{
    // Levels round to the nearest ten, but the lowest step is 10: 0 shows the off icon anyway.
    int step = (int(level) + 5) / 10;
    if (step < 1)
        step = 1;
    if (step > 10)
        step = 10;
    return QStringLiteral("%1").arg(step * 10, 3, 10, QLatin1Char('0'));
}

QString getIconOn(const QString& pattern, quint8 level)
{
    return QString(pattern).replace(QStringLiteral("%1"), getStepText(level));
}

QString acceptedPattern(const QString& pattern)
{
    return pattern.contains(QStringLiteral("%1")) ? pattern : QString();
}

QString getLabel(quint8 level)
{
    return QStringLiteral("%1%").arg(level);
}

MyCondition::ConditionResult matches(quint8 level, const MyCondition::EnumConditionAction& action,
                                     const QVariant& value, const char* className)
{
    switch (action) {
    case MyCondition::CondActOn:
        return level != 0 ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActOff:
        return level == 0 ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActLevelHigher:
        return int(level) > value.toInt() ? MyCondition::CondMet : MyCondition::CondNotMet;
    case MyCondition::CondActLevelLower:
        return int(level) < value.toInt() ? MyCondition::CondMet : MyCondition::CondNotMet;
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mydimlevel Action").noquote()
            << "Action" << int(action) << "not handled for" << className;
        return MyCondition::CondNotApplicable;
    }
}

} // namespace MyDimLevel
