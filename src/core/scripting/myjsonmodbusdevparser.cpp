/*
 * Reads the top level of a JSON device definition into the device object and maps device type
 * names to numbers and back. One name table serves both directions, so a type is recognised by the
 * same spelling it is written with. Detection only looks at the type, while extraction reads name,
 * type, address, link settings and simulation registers in that order and stops at the first
 * refusal. Both take the document afresh and use the same refusal texts, so neither has to run
 * before the other.
 */
#include "core/scripting/myjsonmodbusdevparser.h"

#include "core/scripting/myjsoncomcfgparser.h"
#include "core/scripting/myjsonmodbusregparser.h"
#include "core/scripting/myjsonvaluereader.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace {

const QString& notAnObjectMyJsonModbusDevParser()
{
    static const QString text = QStringLiteral("Unable to parse JSON as it is not an object !");
    return text;
}

const QString& missingTypeMyJsonModbusDevParser()
{
    static const QString text = QStringLiteral("Missing type of the device !");
    return text;
}

QString badTypeMyJsonModbusDevParser(const QString& type)
{
    return QStringLiteral("Unable to convert ModBus device type (%1) !").arg(MyJsonValueReader::shortened(type));
}

} // namespace

QString MyJsonModbusDevParser::convertMbDevTypeToStr(const MyJsonModbusDev::MbDevType& type)
{
    // The position in the list is the number of the type, so the order must follow the enum: 4
    // gives "Generic" and 6 gives "Battery". A new type needs its name at its own number.
    static const QStringList names = {QString(QLatin1String("")), QStringLiteral("Airco"),
                                      QStringLiteral("Energy"),   QStringLiteral("HeatPump"),
                                      QStringLiteral("Generic"),  QStringLiteral("EvCharger"),
                                      QStringLiteral("Battery")};
    // The bound is tested first because at() must not be given an index outside the list; 7 or
    // more gives a null string.
    return type < quint32(names.size()) ? names.at(int(type)) : QString();
}

MyJsonModbusDev::MbDevType MyJsonModbusDevParser::convertStrToMbDevType(const QString& text, bool* ok)
{
    // The search starts at Airco and leaves out entry 0, so an empty text matches no name and is
    // refused. toString() gives such a text for a JSON value that is not a string. The upper bound
    // has to move when a type is added after Battery.
    for (quint32 value = MyJsonModbusDev::MbDevAirco; value <= MyJsonModbusDev::MbDevBattery; ++value) {
        const auto type = MyJsonModbusDev::MbDevType(value);
        if (text == convertMbDevTypeToStr(type)) {
            MyJsonValueReader::setFlag(ok, true);
            return type;
        }
    }
    MyJsonValueReader::setFlag(ok, false);
    return MyJsonModbusDev::MbDevNone;
}

MyJsonModbusDev::MbDevType MyJsonModbusDevParser::detectJsonDevType(const QJsonDocument& document, QString& error)
{
    const QJsonObject root = document.object();
    // object() gives an empty object for an array or a null document, so this one test covers
    // those and a plain {} alike.
    if (root.isEmpty()) {
        error = notAnObjectMyJsonModbusDevParser();
        return MyJsonModbusDev::MbDevNone;
    }
    if (!root.contains(QStringLiteral("type"))) {
        error = missingTypeMyJsonModbusDevParser();
        return MyJsonModbusDev::MbDevNone;
    }
    const QString text = root.value(QStringLiteral("type")).toString();
    bool ok = false;
    const MyJsonModbusDev::MbDevType type = convertStrToMbDevType(text, &ok);
    // error is written on a refusal only; on success the caller's text stays as it was.
    if (!ok)
        error = badTypeMyJsonModbusDevParser(text);
    return type;
}

bool MyJsonModbusDevParser::extractFromJson(const QJsonDocument& document, MyJsonModbusDev& dev, QString& error)
{
    // Link settings and registers are read into locals and handed to dev only after their parser
    // succeeds, so a half-read list does not reach the device.
    MyJsonModbusComCfg comCfg;
    QList<MyJsonModbusReg> simulRegs;

    const QJsonObject root = document.object();
    if (root.isEmpty()) {
        error = notAnObjectMyJsonModbusDevParser();
        return false;
    }
    if (!root.contains(QStringLiteral("name"))) {
        error = QStringLiteral("Missing name of the device !");
        return false;
    }
    dev.setName(root.value(QStringLiteral("name")).toString());
    if (root.contains(QStringLiteral("description")))
        dev.setDescription(root.value(QStringLiteral("description")).toString());

    if (!root.contains(QStringLiteral("type"))) {
        error = missingTypeMyJsonModbusDevParser();
        return false;
    }
    const QString typeText = root.value(QStringLiteral("type")).toString();
    bool ok = false;
    const MyJsonModbusDev::MbDevType type = convertStrToMbDevType(typeText, &ok);
    if (!ok) {
        error = badTypeMyJsonModbusDevParser(typeText);
        return false;
    }
    dev.setType(type);

    if (!root.contains(QStringLiteral("address"))) {
        error = QStringLiteral("Missing address of the device !");
        return false;
    }
    // A slave address is one byte; a wider number would point at another slave.
    const QJsonValue addressValue = root.value(QStringLiteral("address"));
    quint32 address = 0;
    // The limit is inclusive and makes the cast to quint8 below lossless: 255 is stored as 255,
    // while 256 is refused.
    if (!MyJsonValueReader::toUnsigned(addressValue, 0xFF, address)) {
        error = QStringLiteral("Unable to convert address of the device (%1) !")
                    .arg(MyJsonValueReader::toShortText(addressValue));
        return false;
    }
    dev.setAddress(quint8(address));

    // The settings parser puts its own reason in error, and the line added after it tells which
    // part of the definition was being read.
    if (!MyJsonComCfgParser::extractFromJson(root.value(QStringLiteral("config")), comCfg, error)) {
        error += QStringLiteral("\nUnable to extract comm settings from JSON !");
        return false;
    }
    dev.setComCfg(comCfg);

    // The simulation registers are optional: a malformed list is dropped.
    if (MyJsonModbusRegParser::extractFromJson(root.value(QStringLiteral("simulRegs")), simulRegs, error))
        dev.setSimulRegList(simulRegs);
    // A dropped register list may have left a message behind. It is no failure, so the text is
    // emptied to keep the rule that success comes with an empty error.
    error.clear();
    return true;
}
