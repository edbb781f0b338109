/*
 * Describes one Modbus register, with its type, address, access, data format, count and texts,
 * beside the last value and error seen. The setters depend on each other: the type can force
 * read-only access and decides whether the count is limited, and the format fixes or caps that
 * count. The stream reader therefore sets type, access, format and count in this order. The
 * validate functions turn raw numbers into enum values with a fallback. Value and error belong
 * neither to the comparison nor to the stream record.
 */
#include "core/modbus/mymodbusregitem.h"

#include "core/foundation/mylogrepeats.h"
#include "core/foundation/mystreamtools.h"
#include "core/status/mystatusrecord.h"

#include <QDebug>
#include <QIODevice>

namespace {

constexpr qint32 RegItemVersion = 1;

// Largest counts a register can describe: 1968 coils fit one Modbus read, 123
// registers one write.
constexpr quint16 MaxBits = 1968;
constexpr quint16 MaxRawRegisters = 123;

} // namespace

MyModbusRegItem& MyModbusRegItem::operator=(const MyModbusRegItem* other)
{
    // A null pointer leaves the register as it is. Otherwise the assignment by value does the
    // work.
    if (other && other != this)
        *this = *other;
    return *this;
}

// This only takes write access away: changing an input register back to a holding register leaves
// it read-only until the access is set again.
void MyModbusRegItem::setModbusType(const EnumModbusRegType& type)
{
    m_modbusType = type;
    // Input registers and discrete inputs cannot be written; without a type
    // nothing may be written either.
    if (type == ModbusRegTypeNone || type == ModbusRegTypeInput || type == ModbusRegTypeDiscreteInput)
        m_registerAccess = RegisterAccessReadOnly;
}

void MyModbusRegItem::setDataFormat(const DataFormat& format)
{
    m_dataFormat = format;
    // Puts the present count through the rules of the new format. A raw count of 10 becomes 1 on a
    // change to 16 bits and stays 1 when the format goes back to raw.
    setNbrData(m_nbrData);
}

void MyModbusRegItem::setNbrData(const quint16& count)
{
    // An extension entry carries whatever count its owner gives it.
    if (m_modbusType == ModbusRegTypeExtension) {
        m_nbrData = count;
        return;
    }
    switch (m_dataFormat) {
    case DataFormatBit:
        // Too large a count is cut, not refused: 2000 becomes 1968, while 0 stays 0.
        m_nbrData = qMin(count, MaxBits);
        break;
    case DataFormat16Bits:
        // For the fixed-size formats the format alone gives the count, and the argument is
        // ignored.
        m_nbrData = 1;
        break;
    case DataFormat32Bits4321:
    case DataFormat32Bits2143:
    case DataFormat32BitsFloatIeee:
        m_nbrData = 2;
        break;
    case DataFormatRaw:
        m_nbrData = qMin(count, MaxRawRegisters);
        break;
    default:
        // Reached with a format number not named above, which the stream reader lets through; its
        // count is kept as it came.
        m_nbrData = count;
        break;
    }
}

void MyModbusRegItem::setLastValue(const quint16& value)
{
    m_lastValue = value;
    // Set for a value of 0 too, so that a register that reads 0 can be told from one not read yet,
    // whose last value is also 0.
    m_initialStatusReceived = true;
}

void MyModbusRegItem::cleatStatus()
{
    m_initialStatusReceived = false;
    // Not MbErrorNone: after a reset it is not known whether the register can be reached.
    m_lastError = MbErrorUnknown;
    m_lastValue = 0;
}

// Repeats the limits of setNbrData, so the two switches have to change together. It does not see
// the register type and so knows nothing of the free count of an extension entry.
int MyModbusRegItem::getFormatMaxSize(const DataFormat& format)
{
    switch (format) {
    case DataFormatBit:
        return MaxBits;
    case DataFormat16Bits:
        return 1;
    case DataFormat32Bits4321:
    case DataFormat32Bits2143:
    case DataFormat32BitsFloatIeee:
        return 2;
    case DataFormatRaw:
        return MaxRawRegisters;
    }
    // A format number outside the enumeration has no known size, and 0 tells the caller so.
    return 0;
}

QString MyModbusRegItem::stringize(const EnumModbusRegType& type)
{
    switch (type) {
    case ModbusRegTypeNone:
        return QStringLiteral("No type set");
    case ModbusRegTypeHolding:
        return QStringLiteral("Holding");
    case ModbusRegTypeInput:
        return QStringLiteral("Input");
    case ModbusRegTypeCoil:
        return QStringLiteral("Coil");
    case ModbusRegTypeDiscreteInput:
        return QStringLiteral("Discrete Input");
    case ModbusRegTypeExtension:
        return QStringLiteral("Extension");
    }
    // A type number carried over unchanged from a stream record has no name here and is shown as
    // its number.
    return QString::number(qint32(type));
}

QString MyModbusRegItem::stringize(const ModBusError& error)
{
    switch (error) {
    case MbErrorNone:
        return QStringLiteral("No error (0)");
    case MbErrorIllegalFunction:
        return QStringLiteral("01-ILLEGAL FUNCTION");
    case MbErrorIllegalDataAddress:
        return QStringLiteral("02-ILLEGAL DATA ADDRESS");
    case MbErrorIllegalDataValue:
        return QStringLiteral("03-ILLEGAL DATA VALUE");
    case MbErrorServerDeviceFailure:
        return QStringLiteral("04-SERVER DEVICE FAILURE");
    case MbErrorAcknowledge:
        return QStringLiteral("05-ACKNOWLEDGE");
    case MbErrorServerDeviceBusy:
        return QStringLiteral("06-SERVER DEVICE BUSY");
    case MbErrorMemoryParity:
        return QStringLiteral("08-MEMORY PARITY ERROR");
    case MbErrorGatewayPathUnavailable:
        return QStringLiteral("0A-GATEWAY PATH UNAVAILABLE");
    case MbErrorGatewayTargetNoResponse:
        return QStringLiteral("0B-GATEWAY TARGET DEVICE FAILED TO RESPOND");
    case MbErrorNoReply:
        return QStringLiteral("E0-NO REPLY");
    case MbErrorOutOfRegs:
        return QStringLiteral("E1-OUT OF REGS");
    case MbErrorBuildFrame:
        return QStringLiteral("E2-BUILD FRAME ERROR");
    case MbErrorUnknown:
        return QStringLiteral("E3-UNKNOWN");
    case MbErrorInterfaceAway:
        return QStringLiteral("E4-INTERFACE AWAY");
    }
    return QString::number(uint(error));
}

MyModbusRegItem::EnumModbusRegType MyModbusRegItem::validateRegisterType(quint16 value, bool* ok)
{
    // The extension value is accepted beside the range that ends at discrete input. A refused
    // number gives ModbusRegTypeNone, which is also a valid stored type, so a caller that must
    // tell the two apart needs ok.
    const bool valid = value <= ModbusRegTypeDiscreteInput || value == ModbusRegTypeExtension;
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Bad ModBusRegType") << "Bad ModBusRegType" << value;
        return ModbusRegTypeNone;
    }
    return EnumModbusRegType(value);
}

MyModbusRegItem::RegisterAccess MyModbusRegItem::validateRegisterAccess(quint8 value, bool* ok)
{
    // The raw value is unsigned, so the upper bound is the only test needed. The fallback is
    // normal access, not the stricter read-only.
    const bool valid = value <= RegisterAccessWriteOnly;
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Bad RegAccess") << "Bad RegAccess" << uint(value);
        return RegisterAccessNormal;
    }
    return RegisterAccess(value);
}

MyModbusRegItem::DataFormat MyModbusRegItem::validateDataFormat(quint8 value, bool* ok)
{
    // A value added after DataFormatRaw would be refused until this bound moves, and it would need
    // a case in both size switches.
    const bool valid = value <= DataFormatRaw;
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Bad DataFormat") << "Bad DataFormat" << uint(value);
        return DataFormat16Bits;
    }
    return DataFormat(value);
}

MyModbusRegItem::ModBusError MyModbusRegItem::validateModbusError(quint8 value, bool* ok)
{
    // The valid codes do not form one range, so the single codes are listed beside the two ranges.
    // A new error code needs a place here as well as in stringize.
    const bool valid = value <= MbErrorServerDeviceBusy || value == MbErrorMemoryParity
                       || value == MbErrorGatewayPathUnavailable || value == MbErrorGatewayTargetNoResponse
                       || (value >= MbErrorNoReply && value <= MbErrorInterfaceAway);
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Bad MbError") << "Bad MbError" << uint(value);
        return MbErrorUnknown;
    }
    return ModBusError(value);
}

bool MyModbusRegItem::operator==(const MyModbusRegItem& other) const
{
    // Only the configuration counts. Last value, last error and the received flag are left out, so
    // a new reading does not make two equal registers differ.
    return m_registerName == other.m_registerName && m_registerAccess == other.m_registerAccess
           && m_modbusType == other.m_modbusType && m_addressOffset == other.m_addressOffset
           && m_userDescription == other.m_userDescription && m_dataFormat == other.m_dataFormat
           && m_nbrData == other.m_nbrData;
}

bool MyModbusRegItem::operator==(const MyModbusRegItem* other) const
{
    // A null pointer equals no register.
    return other && *this == *other;
}

void MyModbusRegItem::registerMetaType()
{
    MyStatusRecord::registerMetaType<MyModbusRegItem>();
    MyMetaType::registerAs<EnumModbusRegType>("MyModbusRegItem::EnumModbusRegType");
    MyMetaType::registerAs<ModBusError>("MyModbusRegItem::ModBusError");
}

QDataStream& operator<<(QDataStream& out, const MyModbusRegItem& item)
{
    // The record has no field names, so operator>> must read the same widths in the same order.
    out << RegItemVersion << qint32(item.getModbusType()) << qint32(quint32(item.getAddressOffset()))
        << qint8(item.getRegisterAccess()) << qint8(item.getDataFormat()) << qint16(item.getNbrData());
    MyStreamTools::writeUtf8Text(out, item.getRegisterName());
    MyStreamTools::writeUtf8Text(out, item.getUserDescription());
    return out;
}

QDataStream& operator>>(QDataStream& in, MyModbusRegItem& item)
{
    qint32 version = 0;
    const MyStreamTools::VersionRead versionRead = MyStreamTools::readVersion(in, version, {RegItemVersion});
    if (versionRead == MyStreamTools::VersionUnknown)
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem version of MyModBusRegItem not")
            << "!! version of MyModBusRegItem not handled" << quint32(version);
    if (versionRead != MyStreamTools::VersionKnown)
        return in;

    qint32 rawType = 0;
    qint32 rawAddress = 0;
    qint8 rawAccess = 0;
    qint8 rawFormat = 0;
    qint16 rawCount = 0;
    in >> rawType >> rawAddress >> rawAccess >> rawFormat >> rawCount;
    // One test covers all five reads, because a QDataStream keeps its error status until it is
    // reset.
    if (in.status() != QDataStream::Ok)
        return in;

    // Built on a copy so that a refused or short record leaves the item whole;
    // the status fields are carried over untouched.
    MyModbusRegItem read(item);
    // Only the low 16 bits of the stored word count: 0x12345 gives address 0x2345.
    read.setAddressOffset(quint16(rawAddress & 0xFFFF));

    // A register type, access or format a newer device file names is logged
    // and carried as stored, and written back; the register is kept.
    // The type is its word's low 16 bits.
    MyModbusRegItem::validateRegisterType(quint16(rawType & 0xFFFF));
    // Goes before the access, because setModbusType may force read-only and would overwrite an
    // access set earlier. It also goes before the count, which is left unlimited for an extension
    // entry.
    read.setModbusType(MyModbusRegItem::EnumModbusRegType(quint16(rawType & 0xFFFF)));
    // Called for its log line alone; the returned fallback is dropped and the raw number is set
    // below.
    MyModbusRegItem::validateRegisterAccess(quint8(rawAccess));
    read.setRegisterAccess(MyModbusRegItem::RegisterAccess(quint8(rawAccess)));
    MyModbusRegItem::validateDataFormat(quint8(rawFormat));
    read.setDataFormat(MyModbusRegItem::DataFormat(quint8(rawFormat)));
    // Comes after the format, which limits it: under a left-over 16-bit format a raw count of 10
    // would shrink to 1. The cast undoes the signed storage, so an extension count of 40000,
    // stored as -25536, is 40000 again.
    read.setNbrData(quint16(rawCount));

    QString name;
    // On failure the fields read so far are lost with the copy, and item keeps its old values,
    // though the stream has moved on.
    if (!MyStreamTools::readUtf8Text(in, name)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Unable to perform")
            << "Unable to perform MyModbusRegItem::operator>>() for setRegisterName" << in.status();
        return in;
    }
    read.setRegisterName(name);

    QString description;
    if (!MyStreamTools::readUtf8Text(in, description)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mymodbusregitem Unable to perform (290)")
            << "Unable to perform MyModbusRegItem::operator>>() for setUserDescription" << in.status();
        return in;
    }
    read.setUserDescription(description);

    // The only write to item, reached once the numbers and both texts have been read.
    item = read;
    return in;
}
