#include "core/scripting/myjsonmodbustranslator.h"

#include "core/scripting/myjsonvaluereader.h"

#include <QHash>
#include <QStringList>

namespace {

// Index = value; entry 0 is the empty key of "none".
const QStringList& ioTypeKeysMyJsonModbusTranslator()
{
    static const QStringList keys = {
        QString(QLatin1String("")), QStringLiteral("temp"), QStringLiteral("fan"), QStringLiteral("vanes"),
        QStringLiteral("status"), QStringLiteral("elec"), QStringLiteral("evCharger"),
        QStringLiteral("battery"), QStringLiteral("relay"), QStringLiteral("percentIn"),
        QStringLiteral("analogIn"),
    };
    return keys;
}

const QStringList& luaScriptTypeKeysMyJsonModbusTranslator()
{
    static const QStringList keys = {
        QString(QLatin1String("")),
        QStringLiteral("tempMeas"),
        QStringLiteral("tempSetpoint"),
        QStringLiteral("tempMode"),
        QStringLiteral("error"),
        QStringLiteral("fanSpeed"),
        QStringLiteral("vanesPos"),
        QStringLiteral("elecFrequency"),
        QStringLiteral("elecPFL1"),
        QStringLiteral("elecPFL2"),
        QStringLiteral("elecPFL3"),
        QStringLiteral("elecVoltL1"),
        QStringLiteral("elecVoltL2"),
        QStringLiteral("elecVoltL3"),
        QStringLiteral("elecCurrentL1"),
        QStringLiteral("elecCurrentL2"),
        QStringLiteral("elecCurrentL3"),
        QStringLiteral("elecPowerL1"),
        QStringLiteral("elecPowerL2"),
        QStringLiteral("elecPowerL3"),
        QStringLiteral("elecConsumedPower"),
        QStringLiteral("elecProducedPower"),
        QStringLiteral("elecTotalPower"),
        QStringLiteral("elecEnergyL1"),
        QStringLiteral("elecEnergyL2"),
        QStringLiteral("elecEnergyL3"),
        QStringLiteral("elecForwardEnergy"),
        QStringLiteral("elecReverseEnergy"),
        QStringLiteral("elecTotalEnergy"),
        QStringLiteral("elecTotalEnergyTariff1"),
        QStringLiteral("elecTotalEnergyTariff2"),
        QStringLiteral("elecTotalEnergyTariff3"),
        QStringLiteral("elecTotalEnergyTariff4"),
        QStringLiteral("elecTariffIndic"),
        QStringLiteral("relayState"),
        QStringLiteral("version"),
        QStringLiteral("percentIn"),
        QStringLiteral("analogIn"),
        QStringLiteral("serial"),
    };
    return keys;
}

// Key to value for the keys 1 and up; the empty key of 0 is no key to read.
QHash<QString, quint32> reverseMyJsonModbusTranslator(const QStringList& keys)
{
    QHash<QString, quint32> values;
    for (int i = 1; i < keys.size(); ++i)
        values.insert(keys.at(i), quint32(i));
    return values;
}

QString toStringMyJsonModbusTranslator(const QStringList& keys, quint32 value, bool* ok)
{
    MyJsonValueReader::setFlag(ok, false);
    if (value >= quint32(keys.size()))
        return QString();
    MyJsonValueReader::setFlag(ok, value != 0);
    return keys.at(int(value));
}

quint32 fromStringMyJsonModbusTranslator(const QHash<QString, quint32>& values, const QString& key, bool* ok)
{
    const quint32 value = values.value(key, 0);
    MyJsonValueReader::setFlag(ok, value != 0);
    return value;
}

} // namespace

QString MyJsonModbusTranslator::convertLuaScriptTypeToString(const MyJsonModbusDev::LuaScriptType& type, bool* ok)
{
    return toStringMyJsonModbusTranslator(luaScriptTypeKeysMyJsonModbusTranslator(), type, ok);
}

MyJsonModbusDev::LuaScriptType MyJsonModbusTranslator::convertLuaScriptTypeFromString(const QString& key, bool* ok)
{
    static const QHash<QString, quint32> values =
        reverseMyJsonModbusTranslator(luaScriptTypeKeysMyJsonModbusTranslator());
    return MyJsonModbusDev::LuaScriptType(fromStringMyJsonModbusTranslator(values, key, ok));
}

QString MyJsonModbusTranslator::convertIoTypeToString(const MyJsonModbusDev::IoType& type, bool* ok)
{
    return toStringMyJsonModbusTranslator(ioTypeKeysMyJsonModbusTranslator(), type, ok);
}

MyJsonModbusDev::IoType MyJsonModbusTranslator::convertIoTypeFromString(const QString& key, bool* ok)
{
    static const QHash<QString, quint32> values = reverseMyJsonModbusTranslator(ioTypeKeysMyJsonModbusTranslator());
    return MyJsonModbusDev::IoType(fromStringMyJsonModbusTranslator(values, key, ok));
}
