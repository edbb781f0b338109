#pragma once

#include "core/foundation/myzvenum.h"

#include <QString>
#include <QStringList>

class QComboBox;

// The range-kind lists of the Modbus scale widgets: the four kinds of
// MyZvEnum::ScreenScaleRangeType in value order, the kind as item data.
namespace MyScaleRangeCombo {

// texts: the translated names of None, Normal, Warning and Critical.
void fill(QComboBox* combo, const QStringList& texts);
// The kind of an item; ok cleared when its data is not a kind.
MyZvEnum::ScreenScaleRangeType kindAt(const QComboBox* combo, int index, bool* ok = nullptr);
// The current item's kind, a stored one this program does not list included.
MyZvEnum::ScreenScaleRangeType currentKind(const QComboBox* combo);
// Selects the item of that kind; false when there is none.
bool select(QComboBox* combo, MyZvEnum::ScreenScaleRangeType kind);
// Selects a stored kind; one the list lacks (a newer file's) is added as
// "Unknown (n)", so that an untouched OK keeps it.
void selectStored(QComboBox* combo, MyZvEnum::ScreenScaleRangeType kind);
// The preview colour of a kind; noneColor is what the kind None paints.
QString color(MyZvEnum::ScreenScaleRangeType kind, const QString& noneColor);

} // namespace MyScaleRangeCombo
