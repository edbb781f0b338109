#pragma once

#include <QByteArray>

// What the Modbus test tool's tests share: one record of a register reply.
namespace ModbusTestRecords {

// Type, address, value, Modbus error; big-endian.
inline QByteArray replyRecord(quint8 type, quint16 address, quint16 value, quint8 error = 0)
{
    QByteArray bytes;
    bytes.append(char(type));
    bytes.append(char(address >> 8)).append(char(address & 0xFF));
    bytes.append(char(value >> 8)).append(char(value & 0xFF));
    bytes.append(char(error));
    return bytes;
}

} // namespace ModbusTestRecords
