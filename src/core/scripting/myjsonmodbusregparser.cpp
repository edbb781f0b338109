#include "core/scripting/myjsonmodbusregparser.h"

#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace {

template <typename T>
T validateMyJsonModbusRegParser(const QHash<QString, T>& names, const QString& text, const T& fallback, bool* ok)
{
    const auto found = names.constFind(text);
    MyJsonValueReader::setFlag(ok, found != names.constEnd());
    return found == names.constEnd() ? fallback : *found;
}

// Replaces the error with one message and logs its warning.
bool failMyJsonModbusRegParser(QString& error, const QString& message, const char* warning, const QString& key,
                               const QJsonValue& value)
{
    error = message;
    MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusregparser register field refused").noquote()
        << key << warning << MyJsonValueReader::toShortText(value);
    return false;
}

// A 16-bit number member: an integral number from 0 to 65535, never narrowed.
bool readUInt16MyJsonModbusRegParser(const QString& key, const QJsonValue& value, quint16& result, QString& error)
{
    quint32 number = 0;
    if (!MyJsonValueReader::toUnsigned(value, 0xFFFF, number)) {
        return failMyJsonModbusRegParser(
            error, key + QStringLiteral(" is not an expected value ! ") + MyJsonValueReader::toShortText(value),
            " is not an expected value !", key, value);
    }
    result = quint16(number);
    return true;
}

// The register of one element; false with the error set.
bool readRegisterMyJsonModbusRegParser(const QJsonValue& element, MyJsonModbusReg& reg, QString& error)
{
    const QJsonObject object = element.toObject();
    const QStringList required = {QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("type"),
                                  QStringLiteral("address")};
    for (const QString& key : required) {
        const QJsonValue value = object.value(key);
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser register field read")
            << key << MyJsonValueReader::toShortText(value);
        if (value.isUndefined())
            return failMyJsonModbusRegParser(error, key + QStringLiteral(" key not found !"), " not found !", key,
                                             element);
        if (key == QLatin1String("name")) {
            reg.setName(value.toString());
        } else if (key == QLatin1String("description")) {
            reg.setDescription(value.toString());
        } else if (key == QLatin1String("type")) {
            bool ok = false;
            reg.setType(MyJsonModbusRegParser::validateRegTypeStr(value.toString(), &ok));
            if (!ok)
                return failMyJsonModbusRegParser(error, key + QStringLiteral(" is not an expected value !"),
                                                 "is not an expected value !", key, value);
        } else {
            quint16 address = 0;
            if (!readUInt16MyJsonModbusRegParser(key, value, address, error))
                return false;
            reg.setAddress(address);
        }
    }

    const QString rangeKey = QStringLiteral("range");
    const QJsonValue range = object.value(rangeKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser register range read")
        << rangeKey << MyJsonValueReader::toShortText(range);
    if (!range.isUndefined()) {
        if (!range.isArray())
            return failMyJsonModbusRegParser(error, rangeKey + QStringLiteral(" key not an array !"),
                                             " not an array !", rangeKey, range);
        const QJsonArray bounds = range.toArray();
        if (bounds.size() != 2)
            return failMyJsonModbusRegParser(error, rangeKey + QStringLiteral(" key has not 2 items !"),
                                             " array has not 2 items !", rangeKey, range);
        MyJsonModbusReg::Range pair;
        quint32 first = 0;
        quint32 second = 0;
        if (!MyJsonValueReader::toUnsigned(bounds.at(0), 0xFFFF, first) ||
            !MyJsonValueReader::toUnsigned(bounds.at(1), 0xFFFF, second)) {
            return failMyJsonModbusRegParser(
                error, rangeKey + QStringLiteral(" is not an expected value ! ") + MyJsonValueReader::toShortText(range),
                " is not an expected value !", rangeKey, range);
        }
        pair.first = quint16(first);
        pair.second = quint16(second);
        reg.setRange(pair);
    }

    const QString valueKey = QStringLiteral("value");
    const QJsonValue value = object.value(valueKey);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser register value read")
        << valueKey << MyJsonValueReader::toShortText(value);
    if (!value.isUndefined()) {
        quint16 number = 0;
        if (!readUInt16MyJsonModbusRegParser(valueKey, value, number, error))
            return false;
        reg.setValue(number);
    }
    return true;
}

} // namespace

MyJsonModbusReg::RegType MyJsonModbusRegParser::validateRegTypeStr(const QString& text, bool* ok)
{
    static const QHash<QString, MyJsonModbusReg::RegType> names = {
        {QStringLiteral("HoldingReg"), MyJsonModbusReg::RegTypeHolding},
        {QStringLiteral("InputReg"), MyJsonModbusReg::RegTypeInput},
        {QStringLiteral("CoilReg"), MyJsonModbusReg::RegTypeCoil},
        {QStringLiteral("DiscreteReg"), MyJsonModbusReg::RegTypeDiscrete},
        {QStringLiteral("ExtensionReg"), MyJsonModbusReg::RegTypeExtension},
    };
    return validateMyJsonModbusRegParser(names, text, MyJsonModbusReg::RegTypeNone, ok);
}

MyJsonModbusReg::RegisterAccess MyJsonModbusRegParser::validateRegAccessStr(const QString& text, bool* ok)
{
    static const QHash<QString, MyJsonModbusReg::RegisterAccess> names = {
        {QStringLiteral("rw"), MyJsonModbusReg::RegisterAccessReadWrite},
        {QStringLiteral("ro"), MyJsonModbusReg::RegisterAccessReadOnly},
        {QStringLiteral("wo"), MyJsonModbusReg::RegisterAccessWriteOnly},
    };
    return validateMyJsonModbusRegParser(names, text, MyJsonModbusReg::RegisterAccessReadWrite, ok);
}

MyJsonModbusReg::DataFormat MyJsonModbusRegParser::validateDataFormatStr(const QString& text, bool* ok)
{
    static const QHash<QString, MyJsonModbusReg::DataFormat> names = {
        {QStringLiteral("1bit"), MyJsonModbusReg::DataFormatBit},
        {QStringLiteral("S16"), MyJsonModbusReg::DataFormatS16},
        {QStringLiteral("S32-4321"), MyJsonModbusReg::DataFormatS32_4321},
        {QStringLiteral("S32-2143"), MyJsonModbusReg::DataFormatS32_2143},
        {QStringLiteral("F32-IEEE"), MyJsonModbusReg::DataFormatF32Ieee},
        {QStringLiteral("raw"), MyJsonModbusReg::DataFormatRaw},
    };
    return validateMyJsonModbusRegParser(names, text, MyJsonModbusReg::DataFormatS16, ok);
}

bool MyJsonModbusRegParser::extractFromJson(const QJsonValue& value, QList<MyJsonModbusReg>& regs, QString& error)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser register list read")
        << value.isArray() << MyJsonValueReader::toShortText(value);
    const QJsonArray elements = value.toArray();
    for (const QJsonValue& element : elements) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser JSON reg")
            << "JSON reg:" << MyJsonValueReader::toShortText(element);
        MyJsonModbusReg reg;
        if (!readRegisterMyJsonModbusRegParser(element, reg, error))
            return false;
        regs.append(reg);
    }
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "myjsonmodbusregparser ModBus RegList") << "ModBus RegList:" << forLog(regs);
    error.clear();
    return true;
}

QList<MyJsonModbusReg> MyJsonModbusRegParser::forLog(const QList<MyJsonModbusReg>& regs)
{
    QList<MyJsonModbusReg> cut = regs;
    for (MyJsonModbusReg& reg : cut) {
        reg.setName(MyJsonValueReader::shortened(reg.getName()));
        reg.setDescription(MyJsonValueReader::shortened(reg.getDescription()));
    }
    return cut;
}
