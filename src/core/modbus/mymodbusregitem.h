#pragma once

#include <QtGlobal>

// One Modbus register of a device of another maker, as the installation uses it.
class MyModbusRegItem
{
public:
    // Stored as one unsigned byte in the project file.
    enum RegisterAccess : quint8 {
        RegisterAccessNormal = 0, // read and write
        RegisterAccessReadOnly = 1,
        RegisterAccessWriteOnly = 2
    };

    // Stored as one unsigned byte in the project file.
    enum DataFormat : quint8 {
        DataFormatBit = 0,
        DataFormat16Bits = 1,
        DataFormat32Bits4321 = 2, // first register holds the high 16 bits
        DataFormat32Bits2143 = 3, // first register holds the low 16 bits
        DataFormat32BitsFloatIeee = 4,
        DataFormatRaw = 5
    };
};
