#include "app/modbus/myscalerangecombo.h"

#include "gui/widgets/mystoredvalue.h"

#include <QComboBox>
#include <QVariant>

namespace MyScaleRangeCombo {

void fill(QComboBox* combo, const QStringList& texts)
{
    for (int kind = MyZvEnum::ScaleRangeNone; kind <= MyZvEnum::ScaleRangeCritical; ++kind)
        combo->addItem(texts.value(kind), QVariant::fromValue(static_cast<quint8>(kind)));
    combo->setCurrentIndex(0);
}

MyZvEnum::ScreenScaleRangeType kindAt(const QComboBox* combo, int index, bool* ok)
{
    const QVariant data = combo->itemData(index);
    bool read = false;
    const uint raw = data.toUInt(&read);
    bool valid = false;
    const MyZvEnum::ScreenScaleRangeType kind =
        MyZvEnum::validateScreenScaleRangeType(static_cast<quint8>(raw), &valid);
    valid = valid && read && raw <= 0xFF;
    if (ok)
        *ok = valid;
    return valid ? kind : MyZvEnum::ScaleRangeNone;
}

MyZvEnum::ScreenScaleRangeType currentKind(const QComboBox* combo)
{
    bool listed = false;
    const MyZvEnum::ScreenScaleRangeType kind = kindAt(combo, combo->currentIndex(), &listed);
    if (listed)
        return kind;
    // The stored kind's own item gives it back as it came.
    bool read = false;
    const uint raw = combo->currentData().toUInt(&read);
    return read && raw <= 0xFF && combo->currentIndex() > MyZvEnum::ScaleRangeCritical
               ? static_cast<MyZvEnum::ScreenScaleRangeType>(raw)
               : MyZvEnum::ScaleRangeNone;
}

bool select(QComboBox* combo, MyZvEnum::ScreenScaleRangeType kind)
{
    const int index = combo->findData(QVariant::fromValue(static_cast<quint8>(kind)));
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
}

void selectStored(QComboBox* combo, MyZvEnum::ScreenScaleRangeType kind)
{
    // Only the four kinds stay from an earlier record.
    while (combo->count() > MyZvEnum::ScaleRangeCritical + 1)
        combo->removeItem(combo->count() - 1);
    MyStoredValue::selectStored(*combo, QVariant::fromValue(static_cast<quint8>(kind)), QString::number(int(kind)));
}

QString color(MyZvEnum::ScreenScaleRangeType kind, const QString& noneColor)
{
    switch (kind) {
    case MyZvEnum::ScaleRangeNone:
        return noneColor;
    case MyZvEnum::ScaleRangeNormal:
        return QStringLiteral("lightgreen");
    case MyZvEnum::ScaleRangeWarning:
        return QStringLiteral("orange");
    case MyZvEnum::ScaleRangeCritical:
        return QStringLiteral("red");
    }
    return QString();
}

} // namespace MyScaleRangeCombo
