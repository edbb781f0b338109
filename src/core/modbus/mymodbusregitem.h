#pragma once

#include <QDataStream>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>
#include <QtGlobal>

// One Modbus register (or one block of consecutive data) of a device of another
// maker, as the installation uses it: where it lives on the device, how it may be
// used and coded, and the last state the master reported for it.
class MyModbusRegItem
{
public:
    // Stored as 32 bits in the project file.
    enum EnumModbusRegType : qint32 {
        ModbusRegTypeNone = 0,
        ModbusRegTypeHolding = 1,
        ModbusRegTypeInput = 2,
        ModbusRegTypeCoil = 3,
        ModbusRegTypeDiscreteInput = 4,
        // Continues the register before it in a register list.
        ModbusRegTypeExtension = 255
    };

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

    // The Modbus exception codes, then the installation's own codes from 0xE0.
    // 7 and 9 are not exception codes.
    enum ModBusError : quint8 {
        MbErrorNone = 0,
        MbErrorIllegalFunction = 1,
        MbErrorIllegalDataAddress = 2,
        MbErrorIllegalDataValue = 3,
        MbErrorServerDeviceFailure = 4,
        MbErrorAcknowledge = 5,
        MbErrorServerDeviceBusy = 6,
        MbErrorMemoryParity = 8,
        MbErrorGatewayPathUnavailable = 10,
        MbErrorGatewayTargetNoResponse = 11,
        MbErrorNoReply = 0xE0,
        MbErrorOutOfRegs = 0xE1,
        MbErrorBuildFrame = 0xE2,
        MbErrorUnknown = 0xE3,       // cleared: no reading known
        MbErrorInterfaceAway = 0xE4  // the interface module that polls the register is away
    };

    MyModbusRegItem() = default;
    MyModbusRegItem(const MyModbusRegItem&) = default;
    MyModbusRegItem& operator=(const MyModbusRegItem&) = default;
    MyModbusRegItem& operator=(const MyModbusRegItem* other);

    // Definition.
    void setRegisterName(const QString& name) { m_registerName = name; }
    const QString& getRegisterName() const { return m_registerName; }
    void setAddressOffset(const quint16& address) { m_addressOffset = address; }
    const quint16& getAddressOffset() const { return m_addressOffset; }
    void setUserDescription(const QString& description) { m_userDescription = description; }
    const QString& getUserDescription() const { return m_userDescription; }
    void setModbusType(const EnumModbusRegType& type);
    const EnumModbusRegType& getModbusType() const { return m_modbusType; }
    void setRegisterAccess(const RegisterAccess& access) { m_registerAccess = access; }
    const RegisterAccess& getRegisterAccess() const { return m_registerAccess; }
    void setDataFormat(const DataFormat& format);
    const DataFormat& getDataFormat() const { return m_dataFormat; }
    void setNbrData(const quint16& count);
    const quint16& getNbrData() const { return m_nbrData; }

    // Status.
    void setInitialStatusReceived(bool received) { m_initialStatusReceived = received; }
    bool getInitialStatusReceived() const { return m_initialStatusReceived; }
    void setLastValue(const quint16& value);
    const quint16& getLastValue() const { return m_lastValue; }
    void setLastError(const ModBusError& error) { m_lastError = error; }
    const ModBusError& getLastError() const { return m_lastError; }
    // Back to "no reading known". The name is the one every caller uses.
    void cleatStatus();

    static int getFormatMaxSize(const DataFormat& format);

    static QString stringize(const EnumModbusRegType& type);
    static QString stringize(const ModBusError& error);

    static EnumModbusRegType validateRegisterType(quint16 value, bool* ok = nullptr);
    static RegisterAccess validateRegisterAccess(quint8 value, bool* ok = nullptr);
    static DataFormat validateDataFormat(quint8 value, bool* ok = nullptr);
    static ModBusError validateModbusError(quint8 value, bool* ok = nullptr);

    // The definition only: the status fields take no part.
    bool operator==(const MyModbusRegItem& other) const;
    bool operator!=(const MyModbusRegItem& other) const { return !(*this == other); }
    bool operator==(const MyModbusRegItem* other) const;
    bool operator!=(const MyModbusRegItem* other) const { return !(*this == other); }

    static const char* metatypeName() { return "MyModbusRegItem"; }
    static void registerMetaType();

private:
    QString m_registerName;
    quint16 m_addressOffset = 0;
    QString m_userDescription;
    EnumModbusRegType m_modbusType = ModbusRegTypeNone;
    RegisterAccess m_registerAccess = RegisterAccessNormal;
    DataFormat m_dataFormat = DataFormat16Bits;
    quint16 m_nbrData = 1;

    bool m_initialStatusReceived = false;
    quint16 m_lastValue = 0;
    ModBusError m_lastError = MbErrorUnknown;
};

// The definition fields only, version 1; a reader leaves the record unchanged
// unless the whole record was read and accepted.
QDataStream& operator<<(QDataStream& out, const MyModbusRegItem& item);
QDataStream& operator>>(QDataStream& in, MyModbusRegItem& item);

Q_DECLARE_METATYPE(MyModbusRegItem)
Q_DECLARE_METATYPE(MyModbusRegItem*)
Q_DECLARE_METATYPE(const MyModbusRegItem*)
Q_DECLARE_METATYPE(QSharedPointer<MyModbusRegItem>)
Q_DECLARE_METATYPE(MyModbusRegItem::EnumModbusRegType)
Q_DECLARE_METATYPE(MyModbusRegItem::ModBusError)
