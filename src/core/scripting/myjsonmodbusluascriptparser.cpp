#include "core/scripting/myjsonmodbusluascriptparser.h"

#include "core/scripting/myjsonmodbusluaregparser.h"
#include "core/scripting/myjsonmodbusregparser.h"
#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace MyJsonModbusLuaScriptParserPrivate {

const char* const scriptHeader = "--VESKO";

struct Direction
{
    QByteArray script;
    QByteArray constants;
    QByteArray retInfo;
};

// Every element as a line; an element that is not a string is an empty line.
QString linesOf(const QJsonValue& value)
{
    QString text;
    const QJsonArray lines = value.toArray();
    for (const QJsonValue& line : lines)
        text += line.toString() + QLatin1Char('\n');
    return text;
}

// Trims only the ASCII blanks (space, tab, line feed, vertical tab, form feed,
// carriage return), as the master does.
QByteArray stored(const QString& text)
{
    return text.toUtf8().trimmed();
}

bool readDirection(const QJsonObject& node, const QString& key, Direction& direction, QString& error)
{
    direction = Direction();
    if (!node.contains(key))
        return true;
    const QJsonValue lines = node.value(key);
    if (!lines.isArray()) {
        error += QStringLiteral("Missing ") + key + QStringLiteral(" node is not an array !\n");
        return false;
    }
    const QString constKey = key + QStringLiteral("Const");
    const QString retInfoKey = key + QStringLiteral("RetInfo");
    const QJsonArray array = lines.toArray();
    const QString first = array.isEmpty() ? QString() : array.first().toString();

    QString script;
    // A script without the header gets it, and its constants in front of its
    // own lines, so it runs as written.
    if (!first.startsWith(QLatin1String(scriptHeader)))
        script = QLatin1String(scriptHeader) + QLatin1Char('\n') + linesOf(node.value(constKey));
    script += linesOf(lines);

    if (!node.contains(constKey)) {
        error += QStringLiteral("Missing ") + key + QStringLiteral("Const") + QStringLiteral(" node !\n");
        return false;
    }
    const QString constants = linesOf(node.value(constKey));
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myjsonmodbusluascriptparser Const script extracted").noquote()
        << key << "Const"
        << " script extracted" << MyJsonValueReader::shortened(constants);

    const bool fromDevice = key == QLatin1String("modbus2zv");
    QString retInfo;
    if (node.contains(retInfoKey))
        retInfo = linesOf(node.value(retInfoKey));
    else if (!fromDevice)
        error += QStringLiteral("Missing ") + key + QStringLiteral("RetInfo") + QStringLiteral(" node !\n");
    if (fromDevice)
        MY_LOG_REPEATS_STREAM(QtInfoMsg, "myjsonmodbusluascriptparser RetInfo script extracted").noquote()
            << key << "RetInfo"
            << " script extracted" << MyJsonValueReader::shortened(retInfo);

    direction.script = stored(script);
    direction.constants = stored(constants);
    direction.retInfo = stored(retInfo);
    return true;
}

} // namespace MyJsonModbusLuaScriptParserPrivate

bool MyJsonModbusLuaScriptParser::extractFromJson(const QJsonObject& node,
                                                  const MyJsonModbusDev::LuaScriptType& scriptType,
                                                  MyJsonModbusDev& dev, const MyJsonModbusDev::IoType& ioType,
                                                  const int& index, QString& error)
{
    using namespace MyJsonModbusLuaScriptParserPrivate;
    const QString regsKey = QStringLiteral("modbusRegs");
    if (!node.contains(regsKey)) {
        error += QStringLiteral("Missing ") + regsKey + QStringLiteral(" node !\n");
        return false;
    }
    QList<MyJsonModbusReg> regs;
    if (!MyJsonModbusLuaRegParser::extractFromJson(node.value(regsKey).toArray(), regs, error)) {
        error += QStringLiteral("Unable to extract ") + regsKey + QStringLiteral(" node !\n");
        return false;
    }
    MY_LOG_REPEATS_STREAM(QtInfoMsg, "myjsonmodbusluascriptparser registers extracted").noquote()
        << regsKey << " extracted" << MyJsonModbusRegParser::forLog(regs);

    Direction direction;
    if (!readDirection(node, QStringLiteral("modbus2zv"), direction, error))
        return false;
    dev.setLuaMbRegs(ioType, index, scriptType, regs);
    dev.setLuaMb2zvScript(ioType, index, scriptType, direction.script);
    dev.setLuaMb2zvVars(ioType, index, scriptType, direction.constants);
    dev.setLuaMb2zvRetinfo(ioType, index, scriptType, direction.retInfo);

    if (!readDirection(node, QStringLiteral("zv2modbus"), direction, error))
        return false;
    dev.setLuaZv2mbScript(ioType, index, scriptType, direction.script);
    dev.setLuaZv2mbVars(ioType, index, scriptType, direction.constants);
    dev.setLuaZv2mbRetinfo(ioType, index, scriptType, direction.retInfo);
    return true;
}
