#include "app/modbus/myscalerangecombo.h"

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
    return kindAt(combo, combo->currentIndex());
}

bool select(QComboBox* combo, MyZvEnum::ScreenScaleRangeType kind)
{
    const int index = combo->findData(QVariant::fromValue(static_cast<quint8>(kind)));
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    return true;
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
