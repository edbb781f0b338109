/*
 * Reads a generic or energy definition by walking the I/O kinds of getIoTypes() and skipping those
 * the definition does not have. extractFromJson() checks the shape of each array and the running
 * total of I/Os before readEntries() opens one I/O per entry and reads the script nodes
 * getScriptTypes() lists for the kind. An entry's position in its array serves as its I/O index,
 * so dev must come in without opened I/Os of these kinds. A refusal stops the reading and leaves
 * dev partly filled.
 */
#include "core/scripting/myjsonmodbusdevgenparser.h"

#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusluascriptparser.h"
#include "core/scripting/myjsonmodbustranslator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace MyJsonModbusDevGenParserPrivate {

// Reads the entries of one I/O array; false with the refusal appended.
bool readEntries(const QJsonArray& entries, const MyJsonModbusDev::IoType& type, MyJsonModbusDevGen& dev,
                 QString& error)
{
    const QString key = MyJsonModbusTranslator::convertIoTypeToString(type);
    // Depends on the kind alone, so one list serves all entries.
    const auto scripts = MyJsonModbusDevGenParser::getScriptTypes(type);
    for (int index = 0; index < entries.size(); ++index) {
        const QJsonObject entry = entries.at(index).toObject();
        // An entry that is not an object has become an empty one and is refused here. Only the
        // presence of "param" counts; none of its members is read in this function.
        if (!entry.contains(QStringLiteral("param"))) {
            error += QStringLiteral("Missing ") + key + QStringLiteral("[].param node!");
            return false;
        }
        if (!entry.contains(QStringLiteral("lua"))) {
            error += QStringLiteral("Missing ") + key + QStringLiteral("[].lua node!");
            return false;
        }
        // Placed after both checks and before the scripts: the third entry raises the count to 3,
        // and only then does the record accept data for index 2.
        dev.addIo(type);
        // Only an object has script nodes; "lua" of another type holds none.
        const QJsonObject lua = entry.value(QStringLiteral("lua")).toObject();
        for (const auto& script : scripts) {
            const QString scriptKey = MyJsonModbusTranslator::convertLuaScriptTypeToString(script.first);
            if (!lua.contains(scriptKey)) {
                // An absent relay state refuses the definition, while an absent meter voltage is
                // passed over.
                if (!script.second)
                    continue;
                error += QStringLiteral("Missing ") + key + QStringLiteral("[].lua.") + scriptKey +
                         QStringLiteral(" node!");
                return false;
            }
            QString scriptText;
            // A node that is not an object goes in as an empty object; index ties what is read to
            // the I/O just opened.
            const bool read = MyJsonModbusLuaScriptParser::extractFromJson(lua.value(scriptKey).toObject(), script.first,
                                                                           dev, type, index, scriptText);
            if (!read || !scriptText.isEmpty()) {
                error += QStringLiteral("Unable to extract Lua scripts for ") + key + QStringLiteral("[].lua.") +
                         scriptKey + QStringLiteral("!\n") + scriptText;
            }
            // Only a false result ends the reading; an accepted node that came with a text is
            // followed by the next script.
            if (!read)
                return false;
        }
    }
    return true;
}

} // namespace MyJsonModbusDevGenParserPrivate

// The order is the reading order and decides which kind a message names when several are at fault.
QList<MyJsonModbusDev::IoType> MyJsonModbusDevGenParser::getIoTypes()
{
    return {MyJsonModbusDev::IoRelay, MyJsonModbusDev::IoPercentIn, MyJsonModbusDev::IoAnalogIn,
            MyJsonModbusDev::IoElec, MyJsonModbusDev::IoStatus};
}

// Pairs each register kind with whether its node must be present, in reading order. Relays and
// both input kinds have one required script. Meters and status I/Os have only optional ones, so an
// empty "lua" object is enough for them.
QList<QPair<MyJsonModbusDev::LuaScriptType, bool>>
MyJsonModbusDevGenParser::getScriptTypes(const MyJsonModbusDev::IoType& type)
{
    using Dev = MyJsonModbusDev;
    switch (type) {
    case Dev::IoRelay:
        return {{Dev::LuaScriptRelayState, true}};
    case Dev::IoPercentIn:
        return {{Dev::LuaScriptPercentIn, true}};
    case Dev::IoAnalogIn:
        return {{Dev::LuaScriptAnalogIn, true}};
    case Dev::IoElec: {
        // The power factors come after the currents.
        const Dev::LuaScriptType order[] = {
            Dev::LuaScriptElecFrequency,         Dev::LuaScriptElecVoltL1,
            Dev::LuaScriptElecVoltL2,            Dev::LuaScriptElecVoltL3,
            Dev::LuaScriptElecCurrentL1,         Dev::LuaScriptElecCurrentL2,
            Dev::LuaScriptElecCurrentL3,         Dev::LuaScriptElecPFL1,
            Dev::LuaScriptElecPFL2,              Dev::LuaScriptElecPFL3,
            Dev::LuaScriptElecPowerL1,           Dev::LuaScriptElecPowerL2,
            Dev::LuaScriptElecPowerL3,           Dev::LuaScriptElecConsumedPower,
            Dev::LuaScriptElecProducedPower,     Dev::LuaScriptElecTotalPower,
            Dev::LuaScriptElecEnergyL1,          Dev::LuaScriptElecEnergyL2,
            Dev::LuaScriptElecEnergyL3,          Dev::LuaScriptElecForwardEnergy,
            Dev::LuaScriptElecReverseEnergy,     Dev::LuaScriptElecTotalEnergy,
            Dev::LuaScriptElecTotalEnergyTariff1, Dev::LuaScriptElecTotalEnergyTariff2,
            Dev::LuaScriptElecTotalEnergyTariff3, Dev::LuaScriptElecTotalEnergyTariff4,
            Dev::LuaScriptElecTariffIndic};
        QList<QPair<Dev::LuaScriptType, bool>> scripts;
        // All 27 are optional, so a meter's definition lists just the values it provides.
        for (Dev::LuaScriptType script : order)
            scripts.append({script, false});
        return scripts;
    }
    case Dev::IoStatus:
        return {{Dev::LuaScriptError, false}, {Dev::LuaScriptVersion, false}, {Dev::LuaScriptSerial, false}};
    // A kind this parser does not read, such as the fan, has no scripts to look for.
    default:
        return {};
    }
}

bool MyJsonModbusDevGenParser::extractFromJson(const QJsonDocument& document, MyJsonModbusDevGen& dev, QString& error)
{
    if (!MyJsonModbusDevParser::extractFromJson(document, dev, error))
        return false;
    const QJsonObject root = document.object();
    // Counts over all kinds together, because the limit applies to the device and not to a single
    // array.
    int ios = 0;
    for (const MyJsonModbusDev::IoType type : getIoTypes()) {
        const QString key = MyJsonModbusTranslator::convertIoTypeToString(type);
        // No kind is required here, so a definition without any of these arrays is not refused by
        // this loop.
        if (!root.contains(key))
            continue;
        const QJsonValue value = root.value(key);
        if (!value.isArray()) {
            error += key + QStringLiteral(" node must be an array!");
            return false;
        }
        const QJsonArray entries = value.toArray();
        if (type == MyJsonModbusDev::IoStatus && entries.size() > 1) {
            error += key + QStringLiteral(" node array must contain at most 1 status IO!");
            return false;
        }
        // The status I/O is exempt: its empty array is accepted and opens nothing, while an empty
        // relay array is refused.
        if (type != MyJsonModbusDev::IoStatus && entries.isEmpty()) {
            error += key + QStringLiteral(" node array must contain at least 1 IO!");
            return false;
        }
        // Refused before any entry is read: an I/O beyond the limit would be built unreachable.
        ios += entries.size();
        // Exactly MaxIos I/Os still pass. The message names the kind whose array crossed the limit
        // and gives the total up to and including that array; kinds later in the order are not
        // counted.
        if (ios > MaxIos) {
            error += key + QStringLiteral(" node array brings the device to %1 IOs: a module addresses at most %2 IOs!")
                               .arg(ios)
                               .arg(MaxIos);
            return false;
        }
        if (!MyJsonModbusDevGenParserPrivate::readEntries(entries, type, dev, error))
            return false;
    }
    error = QString();
    return true;
}
