#pragma once

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modbus/mymodbusregitem.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QDataStream;

// The Modbus test tool's entries as data, and the request data they give:
// the register read and write requests to the interface module, and the
// clear and restore requests around a test. The interface talks Modbus; the
// request only describes the transaction.
class MyModbusTestRequest
{
public:
    enum WriteMode : qint32 {
        WriteNone = 0,
        Write16Bit = 1,
        Write32Bit = 2,
        WriteFloat = 3,
        WriteRaw = 4,
    };

    // Why a request could not be built; the tool reports anything but Built.
    enum Result : qint32 {
        Built = 0,
        Failed = 1,         // no serial link, a value that does not convert, a type that cannot be written
        AddressInvalid = 2, // the address field does not convert
        TooManyItems = 3,   // the count does not fit the request's count byte
        OutOfRange = 4,     // an address, a range of registers or a value that does not fit: see rangeRefusal
    };

    static constexpr quint8 RequestKind = 2; // second byte of the read and write requests
    static constexpr quint8 ExtensionType = 0xFF;
    // The request carries its item count in one byte.
    static constexpr int MaxItems = 255;

    quint8 moduleType = 0; // top byte of the interface's absolute address
    quint8 slaveId = 0;
    MyModbusComConfigItem comConfig; // as the link-settings widget saves it
    MyModbusRegItem::EnumModbusRegType regType = MyModbusRegItem::ModbusRegTypeNone;
    QString addressText;
    int itemCount = 1;
    WriteMode writeMode = WriteNone;
    QString value16;
    QString value32;
    QString valueFloat;
    QString rawText;
    QList<bool> coils; // the write check boxes, coil 0 first

    // Automatic base ("0x" hexadecimal, leading "0" octal); ok only for an
    // address of 0 to 65535.
    static quint16 addressValue(const QString& text, bool* ok);
    // The last address a request can reach; the lowest and highest values of
    // a 16-bit and a 32-bit field (signed or unsigned).
    static constexpr qint64 LastAddress = 0xFFFF;
    static constexpr qint64 Min16 = -0x8000;
    static constexpr qint64 Max16 = 0xFFFF;
    static constexpr qint64 Min32 = -0x80000000LL;
    static constexpr qint64 Max32 = 0xFFFFFFFFLL;
    // The raw text split at each single space; empty parts are kept.
    static QStringList rawParts(const QString& text);
    // The records a write sends: the raw text's part count in raw mode (not a
    // clamped spin box value), else the item count.
    int writeCount() const;

    // Baud rate, data bits, parity and stop bits; a link that is not serial
    // marks the stream WriteFailed and gives false.
    bool fillSerialCfg(QDataStream& stream) const;
    Result fillAskReadData(QDataStream& stream) const;
    Result fillAskWriteData(QDataStream& stream) const;

    // The status texts of a refused request.
    static QString itemCountRefusal(int count);
    // Empty when the address, the registers it reaches and, for a write, the
    // values fit; otherwise the first field that does not, with its range.
    QString rangeRefusal(bool write) const;
    // Empty when the request fits the connection (maxLength 0: no limit).
    static QString lengthRefusal(int length, int maxLength);

    // 32 for XUPOK02, 7 for XRAMQ02, 0 for any other module type.
    static quint8 getSubcommandFromModType(int moduleType);
    // Clear (test mode) or restore request: type, sub-command, guard word, flag.
    static QByteArray clearRequest(int moduleType, bool clear);

private:
    bool fillRequestHeader(QDataStream& stream) const;
    // The record values of a write, in order; false when a value does not
    // convert or a coil has no box.
    bool writeValues(int count, QList<quint16>& values) const;
};
