#pragma once

#include "core/modbus/mymodbusslaveserialconfigitem.h"
#include "gui/widgets/mystoredvalue.h"

#include <QComboBox>
#include <QString>
#include <QVariant>

// The serial line's stored settings in combos that do not offer every value:
// a value missing from a list is added and selected, so that an untouched OK
// gives it back as stored.
namespace MySerialStoredChoice {

// Mark and space parity are named like the offered entries; any other value
// is shown as unknown with its number.
inline void selectParity(QComboBox& list, const QVariant& stored, MyModbusSlaveSerialConfigItem::ParityBits parity)
{
    switch (parity) {
    case MyModbusSlaveSerialConfigItem::ParityMark:
        MyStoredValue::selectStored(list, stored, QStringLiteral("Mark"), true);
        return;
    case MyModbusSlaveSerialConfigItem::ParitySpace:
        MyStoredValue::selectStored(list, stored, QStringLiteral("Space"), true);
        return;
    default:
        MyStoredValue::selectStored(list, stored, QString::number(int(parity)));
        return;
    }
}

inline void selectNumber(QComboBox& list, const QVariant& stored, int raw)
{
    MyStoredValue::selectStored(list, stored, QString::number(raw));
}

// Nine data bits are named like the offered entries.
inline void selectDataBits(QComboBox& list, const QVariant& stored, MyModbusSlaveSerialConfigItem::DataBits bits)
{
    if (bits == MyModbusSlaveSerialConfigItem::Data9Bits)
        MyStoredValue::selectStored(list, stored, QStringLiteral("9 bits"), true);
    else
        selectNumber(list, stored, int(bits));
}

// The baud combos hold their rates as texts.
inline void selectBaudRate(QComboBox& list, quint32 baud)
{
    const QString text = QString::number(baud);
    int index = list.findText(text);
    if (index < 0) {
        list.addItem(text);
        index = list.count() - 1;
    }
    list.setCurrentIndex(index);
}

} // namespace MySerialStoredChoice
