#pragma once

#include "core/modbus/mymodbusregitem.h"

#include <QObject>
#include <QString>

// Register access and data format as the Lua script editors know them; the
// numbering matches MyModbusRegItem's own enumerations.
class MyModbusLuaEnums
{
    Q_GADGET

public:
    enum RegisterAccess : quint8 {
        RegisterAccessNormal = 0, // read and write
        RegisterAccessReadOnly = 1,
        RegisterAccessWriteOnly = 2
    };
    Q_ENUM(RegisterAccess)

    enum DataFormat : quint8 {
        DataFormatBit = 0,
        DataFormat16Bits = 1,
        DataFormat32Bits4321 = 2, // first register holds the high 16 bits
        DataFormat32Bits2143 = 3, // first register holds the low 16 bits
        DataFormat32BitsFloatIeee = 4,
        DataFormatRaw = 5
    };
    Q_ENUM(DataFormat)

    // Smallest and largest number of items a register of the format spans: bits
    // for the bit format, 16-bit registers for the others. The bounds are those
    // of one Modbus request (1968 coils, 123 registers).
    static unsigned int getFormatMinSize(const DataFormat& format);
    static unsigned int getFormatMaxSize(const DataFormat& format);
    static QString stringize(const DataFormat& format);
    // The register as the editors show it: a type letter and at least four
    // digits of address, e.g. H0040; empty for an unknown type.
    static QString shortRegNameString(const MyModbusRegItem::EnumModbusRegType& type, const unsigned short& address);
};
