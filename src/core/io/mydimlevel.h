#pragma once

#include "core/links/mycondition.h"

#include <QString>
#include <QVariant>

// What the dimmer and 0-10 V outputs share about a level from 0 to 100: the
// stepped on icon, the status text and the level conditions.
namespace MyDimLevel {

// "010" for levels below 15, then one step per ten, "100" from 95 on: the icon
// resources exist only for these steps.
QString getStepText(quint8 level);

// The pattern with "%1" filled by the step of level.
QString getIconOn(const QString& pattern, quint8 level);

// A pattern is kept only when it has a place for the step.
QString acceptedPattern(const QString& pattern);

QString getLabel(quint8 level);

// On, off, higher than and lower than; any other kind is not applicable and
// logs "Action <kind> not handled for <className>".
MyCondition::ConditionResult matches(quint8 level, const MyCondition::EnumConditionAction& action,
                                     const QVariant& value, const char* className);

} // namespace MyDimLevel
