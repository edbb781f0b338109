/*
 * Reads a list of Modbus registers for Lua scripts from a JSON array, one register per element. A
 * register needs a name, a type and an address; access, format, count and description are
 * optional. The type sets the default access and format, so it has to be read before the members
 * that may replace them. A refusal adds its reason to the error text and ends the whole list, with
 * the registers read before it left in the caller's list.
 */
#include "core/scripting/myjsonmodbusluaregparser.h"

#include "core/scripting/myjsonmodbusregparser.h"
#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace MyJsonModbusLuaRegParserPrivate {

bool keyNotFound(const QString& key, const QJsonValue& element, QString& error)
{
    // The message is added to the text already there and ends in a line break, so that several can
    // follow each other. The result is always false, which lets a reader report and refuse in one
    // return statement.
    error += key + QStringLiteral(" key not found !\n");
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusluaregparser key not found").noquote()
        << key << " not found !" << MyJsonValueReader::toShortText(element);
    return false;
}

// text is the value as the message shows it: a word read as a string, a
// number as the file writes it.
bool unexpectedValue(const QString& key, const QString& text, const QJsonValue& value, QString& error)
{
    error += key + QStringLiteral(" is not an expected value (") + MyJsonValueReader::shortened(text) + QStringLiteral(") !\n");
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusluaregparser key is not an expected value").noquote()
        << key << "is not an expected value !" << MyJsonValueReader::toShortText(value);
    return false;
}

// A 16-bit member is a whole number from 0 to 65535: a wider one is refused
// rather than cut to its low bits, which would name another register.
bool readUInt16(const QString& key, const QJsonValue& value, quint16& result, QString& error)
{
    quint32 number = 0;
    // result is written only for an accepted number, so after a refusal it keeps its earlier
    // value. The limit is inclusive: 65535 passes and 65536 is refused, which makes the cast below
    // lossless.
    if (!MyJsonValueReader::toUnsigned(value, 0xFFFF, number))
        return unexpectedValue(key, MyJsonValueReader::toText(value), value, error);
    result = quint16(number);
    return true;
}

bool readRegister(const QJsonValue& element, MyJsonModbusReg& reg, QString& error)
{
    // An element that is not an object turns into an empty object here and is then refused for its
    // missing name.
    const QJsonObject object = element.toObject();

    const QString nameKey = QStringLiteral("name");
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register name read")
        << nameKey << MyJsonValueReader::toShortText(object.value(nameKey));
    if (!object.contains(nameKey))
        return keyNotFound(nameKey, element, error);
    reg.setName(object.value(nameKey).toString());

    const QString typeKey = QStringLiteral("type");
    const QJsonValue type = object.value(typeKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register type read")
        << typeKey << MyJsonValueReader::toShortText(type);
    if (!object.contains(typeKey))
        return keyNotFound(typeKey, element, error);
    bool ok = false;
    const MyJsonModbusReg::RegType regType = MyJsonModbusRegParser::validateRegTypeStr(type.toString(), &ok);
    if (!ok)
        return unexpectedValue(typeKey, type.toString(), type, error);
    reg.setType(regType);
    // Inputs and discrete inputs cannot be written; coils and discrete inputs
    // hold single bits.
    const bool readOnly = regType == MyJsonModbusReg::RegTypeInput || regType == MyJsonModbusReg::RegTypeDiscrete;
    const bool bit = regType == MyJsonModbusReg::RegTypeCoil || regType == MyJsonModbusReg::RegTypeDiscrete;
    // These are defaults for a register that states no access or format. An input register gets
    // read-only and S16, a coil read-write and bit, a discrete input read-only and bit, and any
    // other type read-write and S16.
    reg.setRegAccess(readOnly ? MyJsonModbusReg::RegisterAccessReadOnly : MyJsonModbusReg::RegisterAccessReadWrite);
    reg.setDataFormat(bit ? MyJsonModbusReg::DataFormatBit : MyJsonModbusReg::DataFormatS16);

    const QString addressKey = QStringLiteral("address");
    const QJsonValue address = object.value(addressKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register address read")
        << addressKey << MyJsonValueReader::toShortText(address);
    if (!object.contains(addressKey))
        return keyNotFound(addressKey, element, error);
    quint16 addressValue = 0;
    if (!readUInt16(addressKey, address, addressValue, error))
        return false;
    reg.setAddress(addressValue);

    const QString accessKey = QStringLiteral("access");
    const QJsonValue access = object.value(accessKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register access read")
        << accessKey << MyJsonValueReader::toShortText(access);
    // Without the key the default from the type stands. With it, the word must be a known one, or
    // the register is refused rather than left on the default. The format below works the same
    // way.
    if (object.contains(accessKey)) {
        const MyJsonModbusReg::RegisterAccess value =
            MyJsonModbusRegParser::validateRegAccessStr(access.toString(), &ok);
        if (!ok)
            return unexpectedValue(accessKey, access.toString(), access, error);
        reg.setRegAccess(value);
    }

    const QString formatKey = QStringLiteral("format");
    const QJsonValue format = object.value(formatKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register format read")
        << formatKey << MyJsonValueReader::toShortText(format);
    if (object.contains(formatKey)) {
        const MyJsonModbusReg::DataFormat value = MyJsonModbusRegParser::validateDataFormatStr(format.toString(), &ok);
        if (!ok)
            return unexpectedValue(formatKey, format.toString(), format, error);
        reg.setDataFormat(value);
    }

    const QString countKey = QStringLiteral("nbrItem");
    const QJsonValue count = object.value(countKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register count read")
        << countKey << MyJsonValueReader::toShortText(count);
    // One item is the default. The && leaves the read out when the key is absent, so countValue
    // stays 1; a key that is present but holds no valid number refuses the register.
    quint16 countValue = 1;
    if (object.contains(countKey) && !readUInt16(countKey, count, countValue, error))
        return false;
    reg.setNbrData(countValue);

    const QString descriptionKey = QStringLiteral("description");
    const QJsonValue description = object.value(descriptionKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register description read")
        << descriptionKey << MyJsonValueReader::toShortText(description);
    // The description cannot cause a refusal: without the key, or with a value that is not a
    // string, it is simply empty.
    reg.setDescription(object.contains(descriptionKey) ? description.toString() : QString());
    return true;
}

} // namespace MyJsonModbusLuaRegParserPrivate

bool MyJsonModbusLuaRegParser::extractFromJson(const QJsonValue& value, QList<MyJsonModbusReg>& regs, QString& error)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser register list read")
        << value.isArray() << MyJsonValueReader::toShortText(value);
    // toArray() gives an empty array for a missing value or one that is not an array. The loop
    // then does not run, and the call succeeds without adding a register.
    const QJsonArray elements = value.toArray();
    for (const QJsonValue& element : elements) {
        MyJsonModbusReg reg;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser JSON reg")
            << "JSON reg:" << MyJsonValueReader::toShortText(element);
        if (!MyJsonModbusLuaRegParserPrivate::readRegister(element, reg, error))
            return false;
        // Registers go behind those already in regs, as the list is not emptied at the start. A
        // caller that wants only this list must pass an empty one.
        regs.append(reg);
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusluaregparser ModBus Lua RegList")
        << "ModBus Lua RegList:" << MyJsonModbusRegParser::forLog(regs);
    // Success also wipes any text that was in error before the call, so a caller that still needs
    // it must keep its own copy.
    error = QString();
    return true;
}
