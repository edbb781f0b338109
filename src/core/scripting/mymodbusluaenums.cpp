#include "core/scripting/mymodbusluaenums.h"

namespace MyModbusLuaEnumsDetail {

struct FormatRow {
    const char* text;
    unsigned int minSize;
    unsigned int maxSize;
};

// Indexed by DataFormat.
constexpr FormatRow Formats[] = {
    {"1 bit", 1, 1968},
    {"16 bits register", 1, 1},
    {"32 bits (4321)", 2, 2},
    {"32 bits (2143)", 2, 2},
    {"32 bits Float (IEEE-754)", 2, 2},
    {"Raw/ASCII data", 1, 123},
};

const FormatRow* formatRow(MyModbusLuaEnums::DataFormat format)
{
    return format < sizeof Formats / sizeof Formats[0] ? &Formats[format] : nullptr;
}

} // namespace MyModbusLuaEnumsDetail

unsigned int MyModbusLuaEnums::getFormatMinSize(const DataFormat& format)
{
    const auto* row = MyModbusLuaEnumsDetail::formatRow(format);
    return row ? row->minSize : 0;
}

unsigned int MyModbusLuaEnums::getFormatMaxSize(const DataFormat& format)
{
    const auto* row = MyModbusLuaEnumsDetail::formatRow(format);
    return row ? row->maxSize : 0;
}

QString MyModbusLuaEnums::stringize(const DataFormat& format)
{
    const auto* row = MyModbusLuaEnumsDetail::formatRow(format);
    return row ? QString::fromLatin1(row->text) : QString();
}

QString MyModbusLuaEnums::shortRegNameString(const MyModbusRegItem::EnumModbusRegType& type,
                                             const unsigned short& address)
{
    QString pattern;
    switch (type) {
    case MyModbusRegItem::ModbusRegTypeNone:
        pattern = QStringLiteral("?%1");
        break;
    case MyModbusRegItem::ModbusRegTypeHolding:
        pattern = QStringLiteral("H%1");
        break;
    case MyModbusRegItem::ModbusRegTypeInput:
        pattern = QStringLiteral("I%1");
        break;
    case MyModbusRegItem::ModbusRegTypeCoil:
        pattern = QStringLiteral("C%1");
        break;
    case MyModbusRegItem::ModbusRegTypeDiscreteInput:
        pattern = QStringLiteral("D%1");
        break;
    case MyModbusRegItem::ModbusRegTypeExtension:
        pattern = QStringLiteral("E%1");
        break;
    default:
        return QString();
    }
    return pattern.arg(address, 4, 10, QLatin1Char('0'));
}
