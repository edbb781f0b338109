#pragma once

#include <QPair>
#include <QString>
#include <QtGlobal>

class QDebug;

// One Modbus register as a JSON device definition describes it. A plain value:
// the setters store without checks; the readers and the translators decide
// which values are valid.
class MyJsonModbusReg
{
public:
    enum RegType : quint32 {
        RegTypeNone = 0,
        RegTypeHolding = 1,
        RegTypeInput = 2,
        RegTypeCoil = 3,
        RegTypeDiscrete = 4,
        RegTypeExtension = 5,
    };

    enum RegisterAccess : quint8 {
        RegisterAccessReadWrite = 0,
        RegisterAccessReadOnly = 1,
        RegisterAccessWriteOnly = 2,
    };

    enum DataFormat : quint8 {
        DataFormatBit = 0,
        DataFormatS16 = 1,
        DataFormatS32_4321 = 2, // first register holds the high 16 bits
        DataFormatS32_2143 = 3, // first register holds the low 16 bits
        DataFormatF32Ieee = 4,
        DataFormatRaw = 5,
    };

    using Range = QPair<quint16, quint16>;

    MyJsonModbusReg() = default;

    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }
    void setDescription(const QString& description) { m_description = description; }
    const QString& getDescription() const { return m_description; }
    void setType(const RegType& type) { m_type = type; }
    const RegType& getType() const { return m_type; }
    void setAddress(const quint16& address) { m_address = address; }
    const quint16& getAddress() const { return m_address; }
    void setRange(const Range& range) { m_range = range; }
    const Range& getRange() const { return m_range; }
    void setValue(const quint16& value) { m_value = value; }
    const quint16& getValue() const { return m_value; }
    void setDataFormat(const DataFormat& format) { m_dataFormat = format; }
    const DataFormat& getDataFormat() const { return m_dataFormat; }
    void setRegAccess(const RegisterAccess& access) { m_regAccess = access; }
    const RegisterAccess& getRegAccess() const { return m_regAccess; }
    void setNbrData(const quint16& count) { m_nbrData = count; }
    const quint16& getNbrData() const { return m_nbrData; }

    // The extension register (5) is refused: only the four Modbus tables are
    // register types a device itself serves. ok may be null.
    static RegType validateRegType(const unsigned int& value, bool* ok = nullptr);
    // Fallback read and write.
    static RegisterAccess validateRegisterAccess(const unsigned char& value, bool* ok = nullptr);
    // Fallback 16-bit signed.
    static DataFormat validateDataFormat(const unsigned char& value, bool* ok = nullptr);

private:
    QString m_name;
    QString m_description;
    RegType m_type = RegTypeNone;
    quint16 m_address = 0;
    Range m_range = Range(0, 65535); // the whole 16-bit span
    quint16 m_value = 0;
    DataFormat m_dataFormat = DataFormatS16;
    RegisterAccess m_regAccess = RegisterAccessReadWrite;
    quint16 m_nbrData = 1;
};

// (Name:T1, Type:1, Addr.:100, Desc.:Temp, Value:0, Range:QPair(0,65535)),
// without quotes; the stream's own settings are restored afterwards.
QDebug operator<<(QDebug debug, const MyJsonModbusReg& reg);
