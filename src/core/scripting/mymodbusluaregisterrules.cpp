#include "core/scripting/mymodbusluaregisterrules.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

// Texts are translated in the context of the dialog that shows them, "MyModBusLuaConfigDialog".
namespace MyModbusLuaRegisterRulesDetail {

// The Modbus functions by register type; input registers and discrete
// inputs cannot be written.
struct FunctionRow {
    MyModbusRegItem::EnumModbusRegType type;
    const char* read;
    const char* writeSingle;
    const char* writeMultiple;
};

constexpr FunctionRow Functions[] = {
    {MyModbusRegItem::ModbusRegTypeHolding, "0x03 : Read Holding Registers", "0x06 : Write Single Register",
     "0x10 : Write Multiple Registers"},
    {MyModbusRegItem::ModbusRegTypeInput, "0x04 : Read Input Register", nullptr, nullptr},
    {MyModbusRegItem::ModbusRegTypeCoil, "0x01 : Read Coils", "0x05 : Write Single Coil",
     "0x0F : Write Multiple Coils"},
    {MyModbusRegItem::ModbusRegTypeDiscreteInput, "0x02 : Read Discrete Inputs", nullptr, nullptr},
};

} // namespace MyModbusLuaRegisterRulesDetail

namespace MyModbusLuaRegisterRules {

bool parseAddress(const QString& text, unsigned short* address)
{
    static const QRegularExpression Pattern(QStringLiteral("^(0[xX][0-9A-Fa-f]+|[0-9]+)$"));
    if (!Pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const bool hex = text.size() > 1 && (text.at(1) == QLatin1Char('x') || text.at(1) == QLatin1Char('X'));
    const uint value = hex ? text.mid(2).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFF)
        return false;
    if (address)
        *address = static_cast<unsigned short>(value);
    return true;
}

int slotCount(const MyModBusModel& reg)
{
    const int items = reg.getNbrOfItems();
    if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeCoil)
        return items / 16 + (items % 16 ? 1 : 0);
    return items;
}

MyModBusModel extensionOf(const MyModBusModel& reg, int k)
{
    return MyModBusModel(static_cast<unsigned short>(reg.getAddress() + k),
                         QStringLiteral("%1ext%2").arg(reg.getName()).arg(k), MyModbusRegItem::ModbusRegTypeExtension,
                         reg.getRegisterAccess(), QString(), k, reg.getDataFormat());
}

void adjustExtensions(MyModBusModel& reg, int count)
{
    if (reg.getModbusType() == MyModbusRegItem::ModbusRegTypeExtension)
        return;
    QList<MyModBusModel>& extensions = reg.getExtensions();
    while (extensions.size() > qMax(count, 0))
        extensions.removeLast();
    while (extensions.size() < count)
        extensions.append(extensionOf(reg, extensions.size() + 1));
}

MyModBusModel nextRegister(const MyModBusModel& shown)
{
    MyModBusModel next = shown;
    if (next.getModbusType() == MyModbusRegItem::ModbusRegTypeExtension)
        next.setModBusType(MyModbusRegItem::ModbusRegTypeHolding);
    next.setAddress(static_cast<unsigned short>(next.getAddress() + 1 + next.getExtensionsConst().size()));
    return next;
}

int totalSlots(const QList<MyModBusModel>& registers, const MyModBusModel& selected, const MyModBusModel& current)
{
    int total = 0;
    for (const MyModBusModel& reg : registers)
        total += 1 + (reg == selected ? current : reg).getExtensionsConst().size();
    if (selected == MyModBusModel())
        total += 1 + current.getExtensionsConst().size();
    return total;
}

Conflicts conflicts(const QList<MyModBusModel>& registers, const MyModBusModel& current, bool editingStored, int row,
                    bool nameAcceptable)
{
    Conflicts found;
    const auto markName = [&found](const QString& tip) {
        found.nameMarked = true;
        found.nameTip = tip;
    };
    for (int i = 0; i < registers.size(); ++i) {
        if (editingStored && (i == row || row == -1))
            continue;
        const MyModBusModel& other = registers.at(i);
        if (other.getAddress() == current.getAddress() && other.getModbusType() == current.getModbusType()
            && (other.getRegisterAccess() == current.getRegisterAccess()
                || other.getRegisterAccess() == MyModbusLuaEnums::RegisterAccessNormal
                || current.getRegisterAccess() == MyModbusLuaEnums::RegisterAccessNormal)) {
            found.addressMarked = true;
            found.addressTip = QCoreApplication::translate(
                "MyModBusLuaConfigDialog", "A register with the same address or the same mode is already defined!");
            found.conflict = true;
        }
        if (other.getName() == current.getName()) {
            markName(
                QCoreApplication::translate("MyModBusLuaConfigDialog", "The name of the register is already in use!"));
            found.conflict = true;
        } else if (!nameAcceptable) {
            if (!current.getName().startsWith(QLatin1String("mb_"))) {
                markName(QCoreApplication::translate("MyModBusLuaConfigDialog",
                                                     "The name of the register must start with 'mb_'!"));
                found.conflict = true;
            } else if (current.getName() == QLatin1String("mb_")) {
                markName(QCoreApplication::translate("MyModBusLuaConfigDialog",
                                                     "The name of the register must contains more characters!"));
            } else {
                // Marked with the reason found so far, if any.
                found.nameMarked = true;
                found.conflict = true;
            }
        }
    }
    return found;
}

QList<MyModbusLuaEnums::DataFormat> formatsFor(MyModbusRegItem::EnumModbusRegType type)
{
    using Enums = MyModbusLuaEnums;
    switch (type) {
    case MyModbusRegItem::ModbusRegTypeCoil:
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
        return {Enums::DataFormatBit};
    case MyModbusRegItem::ModbusRegTypeHolding:
    case MyModbusRegItem::ModbusRegTypeInput:
        return {Enums::DataFormat16Bits, Enums::DataFormat32Bits4321, Enums::DataFormat32Bits2143,
                Enums::DataFormat32BitsFloatIeee, Enums::DataFormatRaw};
    case MyModbusRegItem::ModbusRegTypeExtension:
        return {Enums::DataFormatBit,        Enums::DataFormat16Bits,          Enums::DataFormat32Bits4321,
                Enums::DataFormat32Bits2143, Enums::DataFormat32BitsFloatIeee, Enums::DataFormatRaw};
    case MyModbusRegItem::ModbusRegTypeNone:
        break;
    }
    return {};
}

int itemStep(MyModbusRegItem::EnumModbusRegType type)
{
    switch (type) {
    case MyModbusRegItem::ModbusRegTypeHolding:
    case MyModbusRegItem::ModbusRegTypeInput:
        return 2;
    case MyModbusRegItem::ModbusRegTypeCoil:
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
    case MyModbusRegItem::ModbusRegTypeExtension:
        return 1;
    case MyModbusRegItem::ModbusRegTypeNone:
        break;
    }
    return 0;
}

QStringList functionCodes(MyModbusRegItem::EnumModbusRegType type, bool read, bool write, bool single)
{
    using MyModbusLuaRegisterRulesDetail::Functions;
    const auto row
        = std::find_if(std::begin(Functions), std::end(Functions),
                       [type](const MyModbusLuaRegisterRulesDetail::FunctionRow& r) { return r.type == type; });
    if (row == std::end(Functions))
        return {QStringLiteral("-")};
    QStringList lines;
    if (read)
        lines << QLatin1String(row->read);
    if (write && row->writeSingle)
        lines << QLatin1String(single ? row->writeSingle : row->writeMultiple);
    return lines;
}

} // namespace MyModbusLuaRegisterRules
