#include "core/modbus/mymodbustestreply.h"

#include "core/scripting/mymodbusluaenums.h"

#include <QCoreApplication>
#include <QDataStream>

#include <cstring>

// Texts are translated in the context of the dialog that shows them, "MyModbusTestDialog".
namespace MyModbusTestReplyDetail {

QString byteChar(quint8 byte)
{
    return QString(QChar(ushort(byte)));
}

QString highLow(quint16 value)
{
    return byteChar(quint8(value >> 8)) + byteChar(quint8(value & 0xFF));
}

QString lowHigh(quint16 value)
{
    return byteChar(quint8(value & 0xFF)) + byteChar(quint8(value >> 8));
}

QString hex(quint32 value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QChar('0'));
}

QString resultLine(const MyModbusRegItem& item)
{
    return QStringLiteral("%1: %2 (0x%3)\n")
        .arg(MyModbusLuaEnums::shortRegNameString(item.getModbusType(), item.getAddressOffset()))
        .arg(item.getLastValue())
        .arg(hex(item.getLastValue(), 4));
}

float floatFromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

} // namespace MyModbusTestReplyDetail

MyModbusTestReply::Decoding MyModbusTestReply::decode(const QByteArray& data, const Expected& expected)
{
    using namespace MyModbusTestReplyDetail;
    Decoding decoding;
    QDataStream in(data);
    in.setVersion(QDataStream::Qt_5_15);
    in.setByteOrder(QDataStream::BigEndian);
    quint8 moduleType = 0;
    quint8 kind = 0;
    quint8 slave = 0;
    quint8 count = 0;
    in >> moduleType >> kind >> slave >> count;
    if (in.status() != QDataStream::Ok || moduleType != expected.moduleType || kind != ReplyKind
        || slave != expected.slaveId)
        return decoding;

    const auto malformed = [&decoding, &expected] {
        decoding.outcome = Malformed;
        decoding.errorText = QCoreApplication::translate(
                                 "MyModbusTestDialog", "Malformed frame received. Please check the version of %1!",
                                 "%1 will be replaced by the name of the module (e.g. XRAMQ02[3])")
                                 .arg(expected.moduleName);
        return decoding;
    };
    for (int i = 0; i < count; ++i) {
        MyModbusRegItem item;
        quint8 type = 0;
        in >> type;
        if (in.status() != QDataStream::Ok)
            return malformed();
        if ((i == 0 && type != quint8(expected.regType)) || (i > 0 && type != 0xFF))
            break;
        item.setDataFormat(MyModbusRegItem::DataFormatRaw);
        item.setModbusType(MyModbusRegItem::EnumModbusRegType(type));
        quint16 registerAddress = 0;
        in >> registerAddress;
        if (in.status() != QDataStream::Ok)
            return malformed();
        if (i == 0 && (!expected.addressOk || registerAddress != expected.address)) {
            decoding.outcome = OtherAddress;
            return decoding;
        }
        item.setAddressOffset(registerAddress);
        quint16 value = 0;
        quint8 error = 0;
        in >> value >> error;
        if (in.status() != QDataStream::Ok)
            return malformed();
        item.setLastValue(value);
        item.setNbrData(i == 0 ? count : 1);
        item.setLastError(MyModbusRegItem::ModBusError(error));
        if (expected.read) {
            decoding.results.append(item);
        } else if (error != 0) {
            decoding.outcome = WriteRefused;
            decoding.errorText = QCoreApplication::translate("MyModbusTestDialog", "Unable to preform write operation!")
                + QStringLiteral(" (") + MyModbusRegItem::stringize(MyModbusRegItem::ModBusError(error))
                + QStringLiteral(")");
            return decoding;
        }
    }
    decoding.outcome = Decoded;
    return decoding;
}

QString MyModbusTestReply::nackText(const QByteArray& data)
{
    QString text = QCoreApplication::translate("MyModbusTestDialog", "The command was rejected...");
    if (!data.isEmpty())
        text += QStringLiteral(" (NACK-0x") + QString::number(quint8(data.at(0)), 16) + QStringLiteral(")");
    return text;
}

MyModbusTestReply::ReadDisplay MyModbusTestReply::readDisplay(const QList<MyModbusRegItem>& results,
                                                              MyModbusRegItem::EnumModbusRegType selected)
{
    using namespace MyModbusTestReplyDetail;
    ReadDisplay display;
    if (results.isEmpty()) {
        display.errorText = QCoreApplication::translate("MyModbusTestDialog", "No data to display!");
        return display;
    }
    const MyModbusRegItem& first = results.first();
    if (first.getLastError() != MyModbusRegItem::MbErrorNone) {
        display.errorText = QCoreApplication::translate("MyModbusTestDialog", "Unable to perform read operation!")
            + QStringLiteral(" (") + MyModbusRegItem::stringize(first.getLastError()) + QStringLiteral(")");
        return display;
    }
    const int n = first.getNbrData();
    const QString notEnough
        = QCoreApplication::translate("MyModbusTestDialog", "Not enough ModBus registers received, abort!");
    if (selected == MyModbusRegItem::ModbusRegTypeCoil || selected == MyModbusRegItem::ModbusRegTypeDiscreteInput) {
        const int words = (n + 15) / 16;
        if (results.size() < words) {
            display.errorText = notEnough;
            return display;
        }
        for (int w = 0; w < words; ++w)
            display.words.append(results.at(w).getLastValue());
        display.coils = true;
        display.shown = true;
        return display;
    }

    QString text;
    if (n == 1) {
        const quint16 v = first.getLastValue();
        text = resultLine(first) + QStringLiteral("----\n") + QStringLiteral("U16: %1 (0x%2)\n").arg(v).arg(hex(v, 4))
            + QStringLiteral("S16: %1\n").arg(qint16(v)) + QStringLiteral("----\n")
            + QStringLiteral("ASCII: %1\n").arg(highLow(v)) + QStringLiteral("ASCIIrev: %1\n").arg(lowHigh(v));
    } else if (n == 2) {
        if (results.size() < 2) {
            display.errorText = notEnough;
            return display;
        }
        const quint16 r0 = first.getLastValue();
        const quint16 r1 = results.at(1).getLastValue();
        const quint32 v4321 = quint32(r0) * 65536u + r1;
        const quint32 v2143 = quint32(r1) * 65536u + r0;
        text = resultLine(first) + resultLine(results.at(1)) + QStringLiteral("----\n")
            + QStringLiteral("U32-4321: %1 (0x%2)\n").arg(v4321).arg(hex(v4321, 8))
            + QStringLiteral("S32-4321: %1\n").arg(qint32(v4321)) + QStringLiteral("----\n")
            + QStringLiteral("U32-2143: %1 (0x%2)\n").arg(v2143).arg(hex(v2143, 8))
            + QStringLiteral("S32-2143: %1\n").arg(qint32(v2143)) + QStringLiteral("----\n")
            + QStringLiteral("F32-IEEE754: %1\n").arg(double(floatFromBits(v4321)), 0, 'f', 6)
            + QStringLiteral("----\n") + QStringLiteral("ASCII: %1\n").arg(highLow(r0) + highLow(r1))
            + QStringLiteral("ASCIIrev: %1\n").arg(lowHigh(r0) + lowHigh(r1));
    } else {
        if (results.size() < n) {
            display.errorText = notEnough;
            return display;
        }
        QString ascii;
        QString asciiRev;
        for (int i = 0; i < n; ++i) {
            const MyModbusRegItem& result = results.at(i);
            text += resultLine(result);
            ascii += highLow(result.getLastValue());
            asciiRev += lowHigh(result.getLastValue());
        }
        text += QStringLiteral("----\n") + QStringLiteral("ASCII: ") + ascii + QStringLiteral("\n")
            + QStringLiteral("ASCIIrev: ") + asciiRev + QStringLiteral("\n");
    }
    display.text = text.trimmed();
    display.shown = true;
    return display;
}
