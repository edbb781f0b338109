#pragma once

#include <QDataStream>
#include <QObject>
#include <QtGlobal>

// Settings of a Modbus serial line. A gadget so the settings widgets can list
// the keys of its enumerations.
class MyModbusSlaveSerialConfigItem
{
    Q_GADGET

public:
    // Stored as one unsigned byte each.
    enum DataBits : quint8 {
        Data7Bits = 1,
        Data8Bits = 2,
        Data9Bits = 3,
    };
    Q_ENUM(DataBits)

    enum StopBits : quint8 {
        Stop1Bit = 1,
        Stop2Bits = 2,
        Stop15Bits = 3, // one and a half stop bits
    };
    Q_ENUM(StopBits)

    enum ParityBits : quint8 {
        ParityNone = 0,
        ParityOdd = 1,
        ParityEven = 2,
        ParityMark = 3,
        ParitySpace = 4,
    };
    Q_ENUM(ParityBits)

    MyModbusSlaveSerialConfigItem() = default;

    void setBaudRate(const quint32& baudRate) { m_baudRate = baudRate; }
    const quint32& getBaudRate() const { return m_baudRate; }
    void setDataBits(const DataBits& bits) { m_dataBits = bits; }
    const DataBits& getDataBits() const { return m_dataBits; }
    void setStopBits(const StopBits& bits) { m_stopBits = bits; }
    const StopBits& getStopBits() const { return m_stopBits; }
    void setParityBits(const ParityBits& parity) { m_parity = parity; }
    const ParityBits& getParityBits() const { return m_parity; }

    // Fallbacks: 8 data bits, 1 stop bit, no parity. ok may be null.
    static DataBits validateDataBits(quint8 raw, bool* ok = nullptr);
    static StopBits validateStopBits(quint8 raw, bool* ok = nullptr);
    static ParityBits validateParityBits(quint8 raw, bool* ok = nullptr);

    bool operator==(const MyModbusSlaveSerialConfigItem& other) const;
    bool operator!=(const MyModbusSlaveSerialConfigItem& other) const { return !(*this == other); }

private:
    quint32 m_baudRate = 9600;
    DataBits m_dataBits = Data8Bits;
    StopBits m_stopBits = Stop1Bit;
    ParityBits m_parity = ParityNone;
};

QDataStream& operator<<(QDataStream& out, const MyModbusSlaveSerialConfigItem& item);
// All four fields or none: a refused enumeration byte marks the stream corrupt.
QDataStream& operator>>(QDataStream& in, MyModbusSlaveSerialConfigItem& item);
