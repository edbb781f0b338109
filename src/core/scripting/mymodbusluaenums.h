#pragma once

#include <QObject>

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
};
