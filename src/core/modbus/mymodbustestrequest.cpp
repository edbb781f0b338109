#include "core/modbus/mymodbustestrequest.h"

#include "core/com/myframedecenum.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cstring>

// Texts are translated in the context of the dialog that shows them, "MyModbusTestDialog".
namespace MyModbusTestRequestDetail {

quint32 bitsFromFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits;
}

// A number with automatic base, of any size a field could be typed with.
bool numberOf(const QString& text, qint64& value)
{
    bool ok = false;
    value = text.toLongLong(&ok, 0);
    return ok;
}

// Empty when text is no number or a number from low to high; else the refusal.
QString outOfRange(const QString& text, qint64 low, qint64 high, const char* field)
{
    qint64 value = 0;
    if (!numberOf(text, value) || (value >= low && value <= high))
        return QString();
    return QCoreApplication::translate("MyModbusTestDialog", "%1 %2 is outside its range, %3 to %4.")
        .arg(QCoreApplication::translate("MyModbusTestDialog", field), text.trimmed())
        .arg(low)
        .arg(high);
}

// A 16-bit or 32-bit field's value as it travels; the range was checked.
quint32 bitsOf(const QString& text, bool* ok)
{
    qint64 value = 0;
    *ok = numberOf(text, value);
    return quint32(value);
}

} // namespace MyModbusTestRequestDetail

quint16 MyModbusTestRequest::addressValue(const QString& text, bool* ok)
{
    qint64 value = 0;
    const bool fits = MyModbusTestRequestDetail::numberOf(text, value) && value >= 0 && value <= LastAddress;
    if (ok)
        *ok = fits;
    return fits ? quint16(value) : 0;
}

QString MyModbusTestRequest::rangeRefusal(bool write) const
{
    using MyModbusTestRequestDetail::outOfRange;
    QString refusal = outOfRange(addressText, 0, LastAddress, QT_TRANSLATE_NOOP("MyModbusTestDialog", "The address"));
    if (!refusal.isEmpty())
        return refusal;
    bool ok = false;
    const quint16 address = addressValue(addressText, &ok);
    const int count = write ? writeCount() : itemCount;
    if (ok && count > 0 && address + qint64(count) - 1 > LastAddress) {
        return QCoreApplication::translate("MyModbusTestDialog",
                                           "%1 items from address %2 go past the last address, %3.")
            .arg(count)
            .arg(address)
            .arg(LastAddress);
    }
    if (!write || regType != MyModbusRegItem::ModbusRegTypeHolding)
        return QString();
    switch (writeMode) {
    case Write16Bit:
        return outOfRange(value16, Min16, Max16, QT_TRANSLATE_NOOP("MyModbusTestDialog", "The 16-bit integer"));
    case Write32Bit:
        return outOfRange(value32, Min32, Max32, QT_TRANSLATE_NOOP("MyModbusTestDialog", "The 32-bit integer"));
    case WriteRaw:
        for (const QString& part : rawParts(rawText)) {
            refusal = outOfRange(part, Min16, Max16, QT_TRANSLATE_NOOP("MyModbusTestDialog", "The RAW value"));
            if (!refusal.isEmpty())
                return refusal;
        }
        return QString();
    case WriteFloat:
    case WriteNone:
        break;
    }
    return QString();
}

QStringList MyModbusTestRequest::rawParts(const QString& text)
{
    return text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

int MyModbusTestRequest::writeCount() const
{
    return writeMode == WriteRaw ? rawParts(rawText).size() : itemCount;
}

bool MyModbusTestRequest::fillSerialCfg(QDataStream& stream) const
{
    if (comConfig.getConnectionType() != MyModbusComConfigItem::ConnectionSerial) {
        stream.setStatus(QDataStream::WriteFailed);
        return false;
    }
    const MyModbusSlaveSerialConfigItem& serial = comConfig.getComSerialConfig();
    stream << quint32(serial.getBaudRate()) << quint8(serial.getDataBits()) << quint8(serial.getParityBits())
           << quint8(serial.getStopBits());
    return true;
}

bool MyModbusTestRequest::fillRequestHeader(QDataStream& stream) const
{
    stream << moduleType << RequestKind << slaveId;
    fillSerialCfg(stream);
    return stream.status() == QDataStream::Ok;
}

MyModbusTestRequest::Result MyModbusTestRequest::fillAskReadData(QDataStream& stream) const
{
    if (!fillRequestHeader(stream))
        return Failed;
    stream << quint8(regType);
    bool ok = false;
    const quint16 address = addressValue(addressText, &ok);
    if (!rangeRefusal(false).isEmpty())
        return OutOfRange;
    if (!ok)
        return AddressInvalid;
    if (itemCount > MaxItems)
        return TooManyItems;
    stream << address << quint8(itemCount);
    return stream.status() == QDataStream::Ok ? Built : Failed;
}

bool MyModbusTestRequest::writeValues(int count, QList<quint16>& values) const
{
    using MyModbusTestRequestDetail::bitsFromFloat;
    if (regType == MyModbusRegItem::ModbusRegTypeHolding) {
        bool ok = false;
        switch (writeMode) {
        case Write16Bit: {
            const quint16 value = quint16(MyModbusTestRequestDetail::bitsOf(value16, &ok));
            for (int i = 0; i < count; ++i)
                values.append(value);
            break;
        }
        case Write32Bit: {
            const quint32 value = MyModbusTestRequestDetail::bitsOf(value32, &ok);
            values << quint16(value >> 16) << quint16(value & 0xFFFF);
            break;
        }
        case WriteFloat: {
            const quint32 bits = bitsFromFloat(valueFloat.toFloat(&ok));
            values << quint16(bits >> 16) << quint16(bits & 0xFFFF);
            break;
        }
        case WriteRaw:
            ok = true;
            for (const QString& part : rawParts(rawText)) {
                bool partOk = false;
                values.append(quint16(MyModbusTestRequestDetail::bitsOf(part, &partOk)));
                ok = ok && partOk;
            }
            break;
        case WriteNone:
            break;
        }
        return ok;
    }
    if (count == 1) {
        if (coils.isEmpty())
            return false;
        values.append(coils.first() ? 0xFF00 : 0);
        return true;
    }
    // Coil 16i+j travels in bit 8+j and coil 16i+8+j in bit j: the first
    // eight coils of a word in its first byte.
    for (int word = 0; word * 16 < count; ++word) {
        quint16 value = 0;
        for (int bit = 0; bit < 16; ++bit) {
            const int coil = word * 16 + bit;
            if (coil >= count)
                break;
            if (coil >= coils.size())
                return false;
            if (coils.at(coil))
                value |= quint16(1u << (bit < 8 ? bit + 8 : bit - 8));
        }
        values.append(value);
    }
    return true;
}

MyModbusTestRequest::Result MyModbusTestRequest::fillAskWriteData(QDataStream& stream) const
{
    if (!fillRequestHeader(stream))
        return Failed;
    const int n = writeCount();
    if (n > MaxItems)
        return TooManyItems;
    if (regType == MyModbusRegItem::ModbusRegTypeHolding)
        stream << quint8(n);
    else if (regType == MyModbusRegItem::ModbusRegTypeCoil)
        stream << quint8((n + 15) / 16);
    else
        return Failed;

    // Nothing that does not fit is cut to fit.
    if (!rangeRefusal(true).isEmpty())
        return OutOfRange;
    // Records beyond the list carry 0.
    QList<quint16> values;
    if (!writeValues(n, values))
        return Failed;
    bool ok = false;
    const quint16 address = addressValue(addressText, &ok);
    if (!ok)
        return AddressInvalid;
    for (int i = 0; i < n; ++i) {
        stream << quint8(i == 0 ? quint8(regType) : ExtensionType) << quint16(address + i) << quint8(i == 0 ? n : 1)
               << (i < values.size() ? values.at(i) : quint16(0));
    }
    return stream.status() == QDataStream::Ok ? Built : Failed;
}

QString MyModbusTestRequest::itemCountRefusal(int count)
{
    return QCoreApplication::translate("MyModbusTestDialog",
                                       "The number of items (%1) is above %2, the most one request can carry.")
        .arg(count)
        .arg(MaxItems);
}

QString MyModbusTestRequest::lengthRefusal(int length, int maxLength)
{
    if (maxLength <= 0 || length <= maxLength)
        return QString();
    return QCoreApplication::translate("MyModbusTestDialog",
                                       "The request is too long for the connection (%1 bytes, at most %2). "
                                       "Please, ask for fewer items.")
        .arg(length)
        .arg(maxLength);
}

quint8 MyModbusTestRequest::getSubcommandFromModType(int moduleType)
{
    switch (moduleType) {
    case 93: // XUPOK02
        return 32;
    case 97: // XRAMQ02
        return 7;
    default:
        return 0;
    }
}

QByteArray MyModbusTestRequest::clearRequest(int moduleType, bool clear)
{
    QByteArray data;
    data.append(char(quint8(moduleType)));
    data.append(char(getSubcommandFromModType(moduleType)));
    data.append(MyFrameDecEnum::guardWord());
    data.append(char(clear ? 1 : 0));
    return data;
}
