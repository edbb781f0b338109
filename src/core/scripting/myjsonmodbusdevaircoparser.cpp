/*
 * Reads an air-conditioner definition by walking a table of rules, one per I/O kind, so that the
 * kinds differ in data and not in code. extractFromJson() first has the common members read, then
 * gives each rule to readIo(), which checks the JSON array, opens the I/O on the record and passes
 * the first entry to readCapabilities() and then readScripts(). The order matters, because whether
 * a script is required can depend on a capability just read. The first refusal ends the walk.
 */
#include "core/scripting/myjsonmodbusdevaircoparser.h"

#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusluascriptparser.h"
#include "core/scripting/myjsonmodbustranslator.h"
#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <functional>

namespace MyJsonModbusDevAircoParserPrivate {

using Airco = MyJsonModbusDevAirco;

// The endings of each I/O's messages; they differ from kind to kind (with or
// without a blank before "!") and are part of what the user is shown.
struct Endings
{
    // This text and the next four are put directly behind the I/O key, so each brings its own
    // leading blank or brackets.
    const char* absent;
    const char* notArray;
    const char* empty;
    const char* param;
    const char* lua;
    // Follows the script's name, not the I/O key. It can be empty for the status I/O, whose one
    // script is never required.
    const char* script;
};

// One key of the "param" object. The two functions hide the value's type, so that bool, int and
// float capabilities fit in one list.
struct Capability
{
    const char* key;
    std::function<void(Airco&, const QJsonValue&)> read;
    // Reads the value back from the record for the log, so what is logged is the converted value
    // and not the JSON text.
    std::function<QVariant(const Airco&)> current;
};

struct Script
{
    MyJsonModbusDev::LuaScriptType type;
    // Whether the node must be there once the capabilities are read.
    std::function<bool(const Airco&)> required;
};

// The rules are initialised by position, so a member added or moved here has to be added or moved
// in each rule of ioRules() as well.
struct IoRule
{
    MyJsonModbusDev::IoType type;
    Endings endings;
    // Missing capability keys refuse the definition.
    bool capabilitiesRequired;
    QList<Capability> capabilities;
    // Read after all capabilities of the rule, since a condition may ask the record for one of
    // them.
    QList<Script> scripts;
};

// T is deduced from the setter, the getter and the reader at once, so a capability whose parts
// disagree on the type does not compile. The lambdas copy the member pointers, because they live
// on in the rule table after this call has returned.
template <typename T>
Capability capability(const char* key, void (Airco::*set)(const T&), const T& (Airco::*get)() const,
                      T (*read)(const QJsonValue&))
{
    return {key, [set, read](Airco& dev, const QJsonValue& value) { (dev.*set)(read(value)); },
            [get](const Airco& dev) { return QVariant::fromValue((dev.*get)()); }};
}

// Any JSON type but true and false reads as false.
bool readBool(const QJsonValue& value)
{
    // The number 1 and the string "true" therefore both give false, without any message.
    return value.toBool(false);
}

// A number read as a double (0 when not a number), kept in single precision.
float readFloat(const QJsonValue& value)
{
    return float(value.toDouble(0));
}

int readInt(const QJsonValue& value)
{
    // A number with a fraction gives 0 too: 3 reads as 3, but 2.5 reads as 0, because toInt() uses
    // the default for anything but a whole number that fits an int.
    return value.toInt(0);
}

Capability boolCapability(const char* key, void (Airco::*set)(const bool&), const bool& (Airco::*get)() const)
{
    return capability(key, set, get, &readBool);
}

Capability floatCapability(const char* key, void (Airco::*set)(const float&), const float& (Airco::*get)() const)
{
    return capability(key, set, get, &readFloat);
}

Capability intCapability(const char* key, void (Airco::*set)(const int&), const int& (Airco::*get)() const)
{
    return capability(key, set, get, &readInt);
}

bool always(const Airco&)
{
    return true;
}

// Built at the first call and shared afterwards. The list order is the reading order, so with both
// the temperature and the fan node missing, the message names the temperature.
const QList<IoRule>& ioRules()
{
    static const QList<IoRule> rules = {
        {MyJsonModbusDev::IoTemp,
         {" node !", " node must be an array !", " node array must contain at least 1 IO !", "[].param node !",
          "[].lua node !", " node!"},
         false,
         {boolCapability("hasAccurateMeasTemp", &Airco::setTempHasAccurateMeasTemp,
                         &Airco::getTempHasAccurateMeasTemp),
          boolCapability("hasAutoMode", &Airco::setTempHasAutoMode, &Airco::getTempHasAutoMode),
          boolCapability("hasHeatMode", &Airco::setTempHasHeatMode, &Airco::getTempHasHeatMode),
          boolCapability("hasCoolMode", &Airco::setTempHasCoolMode, &Airco::getTempHasCoolMode),
          boolCapability("hasFanMode", &Airco::setTempHasFanMode, &Airco::getTempHasFanMode),
          boolCapability("hasDryMode", &Airco::setTempHasDryMode, &Airco::getTempHasDryMode),
          boolCapability("hasOffMode", &Airco::setTempHasOffMode, &Airco::getTempHasOffMode),
          floatCapability("minSetpointStep", &Airco::setMinSetpointStep, &Airco::getMinSetpointStep),
          floatCapability("minCoolTemp", &Airco::setMinCoolTemp, &Airco::getMinCoolTemp),
          floatCapability("maxCoolTemp", &Airco::setMaxCoolTemp, &Airco::getMaxCoolTemp),
          floatCapability("minHeatTemp", &Airco::setMinHeatTemp, &Airco::getMinHeatTemp),
          floatCapability("maxHeatTemp", &Airco::setMaxHeatTemp, &Airco::getMaxHeatTemp)},
         // The measured temperature comes from the unit only when it measures
         // accurately.
         {{MyJsonModbusDev::LuaScriptTempMeas,
           [](const Airco& dev) { return dev.getTempHasAccurateMeasTemp(); }},
          {MyJsonModbusDev::LuaScriptTempSetpoint, always},
          {MyJsonModbusDev::LuaScriptTempMode, always}}},
        {MyJsonModbusDev::IoFan,
         {" node!", " node must be an array!", " node array must contain at least 1 IO!", "[].param node !",
          "[].lua node !", " node!"},
         false,
         {intCapability("speedMax", &Airco::setFanMaxSpeed, &Airco::getFanMaxSpeed),
          boolCapability("hasOffState", &Airco::setFanHasOffState, &Airco::getFanHasOffState),
          boolCapability("hasAutoState", &Airco::setFanHasAutoState, &Airco::getFanHasAutoState)},
         {{MyJsonModbusDev::LuaScriptFanSpeed, always}}},
        {MyJsonModbusDev::IoVanes,
         {" node !", " node must be an array !", " node array must contain at least 1 IO !", "[].param node !",
          "[].lua node !", " node !"},
         true,
         {intCapability("posMax", &Airco::setVanesMaxPos, &Airco::getVanesMaxPos),
          boolCapability("hasOffState", &Airco::setVanesHasOffState, &Airco::getVanesHasOffState),
          boolCapability("hasAutoState", &Airco::setVanesHasAutoState, &Airco::getVanesHasAutoState),
          boolCapability("hasSwingState", &Airco::setVanesHasSwingState, &Airco::getVanesHasSwingState)},
         {{MyJsonModbusDev::LuaScriptVanesPos, always}}},
        {MyJsonModbusDev::IoStatus,
         {" node !", " node must be an array!", " node array must contain at least 1 IO!", "[].param node!",
          "[].lua node!", ""},
         false,
         {},
         {{MyJsonModbusDev::LuaScriptError, [](const Airco&) { return false; }}}},
    };
    return rules;
}

// Goes through the keys in rule order, whatever their order in the JSON; unknown keys are ignored.
// Values stored before a refusal stay in dev.
bool readCapabilities(const IoRule& rule, const QString& key, const QJsonObject& param, Airco& dev, QString& error)
{
    for (const Capability& capability : rule.capabilities) {
        const QString name = QLatin1String(capability.key);
        if (param.contains(name)) {
            capability.read(dev, param.value(name));
        } else if (rule.capabilitiesRequired) {
            error += QStringLiteral("Missing ") + key + QStringLiteral("[].param.") + name + QStringLiteral(" value !");
            return false;
        }
        // Also reached for a missing optional key, in which case the value logged is the one the
        // record already held.
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myjsonmodbusdevaircoparser capability read").noquote()
            << name << MyJsonValueReader::shortened(capability.current(dev).toString());
    }
    return true;
}

// Reads the nodes a rule lists and needs the capabilities to be in dev already.
bool readScripts(const IoRule& rule, const QString& key, const QJsonObject& lua, Airco& dev, QString& error)
{
    for (const Script& script : rule.scripts) {
        const QString name = MyJsonModbusTranslator::convertLuaScriptTypeToString(script.type);
        if (!lua.contains(name)) {
            // With hasAccurateMeasTemp false, a missing measured temperature node is passed over;
            // if the node is there, it is still read.
            if (!script.required(dev))
                continue;
            error += QStringLiteral("Missing ") + key + QStringLiteral("[].lua.") + name +
                     QLatin1String(rule.endings.script);
            return false;
        }
        QString subMessage;
        // A node that is not an object goes in as an empty object. Index 0 is the one I/O that
        // readIo() opened for this kind.
        const bool read = MyJsonModbusLuaScriptParser::extractFromJson(lua.value(name).toObject(), script.type, dev,
                                                                       rule.type, 0, subMessage);
        // A remark of an accepted node is kept as a warning.
        if (!read || !subMessage.isEmpty()) {
            error += QStringLiteral("Unable to extract Lua scripts for ") + key + QStringLiteral("[].lua.") + name +
                     QStringLiteral("!\n") + subMessage;
        }
        // Tested after the text is appended, so that a failed node leaves its reason in error,
        // while a node with only a remark lets the loop go on.
        if (!read)
            return false;
    }
    return true;
}

// Each kind in the table must be present: a missing key, a value that is no array and an empty
// array are refused with a message of their own.
bool readIo(const IoRule& rule, const QJsonObject& root, Airco& dev, QString& error)
{
    const QString key = MyJsonModbusTranslator::convertIoTypeToString(rule.type);
    if (!root.contains(key)) {
        error += QStringLiteral("Missing ") + key + QLatin1String(rule.endings.absent);
        return false;
    }
    const QJsonValue value = root.value(key);
    if (!value.isArray()) {
        error += key + QLatin1String(rule.endings.notArray);
        return false;
    }
    const QJsonArray entries = value.toArray();
    if (entries.isEmpty()) {
        error += key + QLatin1String(rule.endings.empty);
        return false;
    }
    // Has to come before the scripts are read, because the record drops per-I/O data for an index
    // that is not open.
    dev.addIo(rule.type);
    // A unit has one I/O of each kind: further entries are not read.
    const QJsonObject entry = entries.first().toObject();
    // A first entry that is not an object has become an empty one and is refused here.
    if (!entry.contains(QStringLiteral("param"))) {
        error += QStringLiteral("Missing ") + key + QLatin1String(rule.endings.param);
        return false;
    }
    // For both keys presence is enough at this point. A "param" of another type then counts as an
    // object without keys, which passes where the capabilities are optional.
    if (!entry.contains(QStringLiteral("lua"))) {
        error += QStringLiteral("Missing ") + key + QLatin1String(rule.endings.lua);
        return false;
    }
    // The && keeps the scripts from being read after refused capabilities.
    return readCapabilities(rule, key, entry.value(QStringLiteral("param")).toObject(), dev, error) &&
           readScripts(rule, key, entry.value(QStringLiteral("lua")).toObject(), dev, error);
}

} // namespace MyJsonModbusDevAircoParserPrivate

bool MyJsonModbusDevAircoParser::extractFromJson(const QJsonDocument& document, MyJsonModbusDevAirco& dev,
                                                 QString& error)
{
    // On a refusal of the common members no I/O rule is tried.
    if (!MyJsonModbusDevParser::extractFromJson(document, dev, error))
        return false;
    const QJsonObject root = document.object();
    for (const auto& rule : MyJsonModbusDevAircoParserPrivate::ioRules()) {
        if (!MyJsonModbusDevAircoParserPrivate::readIo(rule, root, dev, error))
            return false;
    }
    return true;
}
