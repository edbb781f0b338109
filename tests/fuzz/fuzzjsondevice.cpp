// The JSON device target: any bytes parsed as a JSON document and read by the
// device-definition, link-settings and register-list readers. Each reader must
// keep its promise on the result: true with no message, false with one; a
// device read whole has a valid type; link settings read whole translate to
// the model and back unchanged when the model can hold them.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/scripting/myjsoncomcfgparser.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusregparser.h"
#include "core/scripting/myjsonmodbuszvtranslator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char* const targetFuzzJsonDevice = "jsondevice";

void checkFuzzJsonDevice(bool promise, const char* what)
{
    if (!promise)
        FuzzTargets::fail(targetFuzzJsonDevice, what);
}

// The node is undefined when the root has no config member or is not an object, because
// QJsonObject::value() gives that for an absent key, so the reader also meets a missing node.
void runComCfgFuzzJsonDevice(const QJsonValue& node)
{
    MyJsonModbusComCfg cfg;
    QString error;
    const bool read = MyJsonComCfgParser::extractFromJson(node, cfg, error);
    checkFuzzJsonDevice(read == error.isEmpty(), "link settings: result and message disagree");
    if (!read)
        return;
    bool toModel = false;
    const MyModbusComConfigItem item = MyJsonModbusZvTranslator::convertModBusComConfItemFromJsonType(cfg, &toModel);
    // Refused settings are allowed and end here, and so do links other than serial: for those only
    // the way to the model is run, with no comparison.
    if (!toModel || cfg.getType() != MyJsonModbusComCfg::ConnectionSerial)
        return;
    bool back = false;
    const MyJsonModbusComCfg again = MyJsonModbusZvTranslator::convertModBusComConfItemFromZvType(item, &back);
    // back comes first, so a failed way back is a finding by itself. Settings read as 19200 baud,
    // 8 data bits, 1 stop bit and even parity must return with those same four values.
    checkFuzzJsonDevice(back && again.getBaudrate() == cfg.getBaudrate() && again.getDataBits() == cfg.getDataBits() &&
                            again.getStopBits() == cfg.getStopBits() && again.getParity() == cfg.getParity(),
                        "serial settings change on their way through the model");
}

void runRegsFuzzJsonDevice(const QJsonValue& value)
{
    QList<MyJsonModbusReg> regs;
    // Text left here beforehand shows whether the reader clears it: a success that leaves
    // "earlier" in place disagrees with its message and fails the next check.
    QString error = QStringLiteral("earlier");
    const bool read = MyJsonModbusRegParser::extractFromJson(value, regs, error);
    checkFuzzJsonDevice(read == error.isEmpty(), "register list: result and message disagree");
    const int elements = value.toArray().size();
    // toArray() gives an empty array for anything that is not one, so elements is then 0. Three
    // elements read whole must give three registers, and a refused list at most two. With no
    // elements a refusal always fails this check, since 0 < 0 is false: an absent or empty list
    // has to be accepted.
    checkFuzzJsonDevice(read ? regs.size() == elements : regs.size() < elements,
                        "register list: wrong number of registers");
}

void runFuzzJsonDevice(const QByteArray& data)
{
    const QJsonDocument document = FuzzSupport::parsedJson(data);

    QString detectError;
    const MyJsonModbusDev::MbDevType detected = MyJsonModbusDevParser::detectJsonDevType(document, detectError);
    // Exactly one of the two must be present: MbDevNone with a message, or another type without
    // one.
    checkFuzzJsonDevice((detected == MyJsonModbusDev::MbDevNone) == !detectError.isEmpty(),
                        "detection: type and message disagree");

    MyJsonModbusDevAirco dev;
    QString error = QStringLiteral("earlier");
    const bool read = MyJsonModbusDevParser::extractFromJson(document, dev, error);
    checkFuzzJsonDevice(read == error.isEmpty(), "device: result and message disagree");
    if (read) {
        bool valid = false;
        MyJsonModbusDev::validateMbDevType(dev.getType(), &valid);
        checkFuzzJsonDevice(valid && dev.getType() == detected, "device read with a type detection refuses");
    }

    // A root that is an array gives an empty object here, and an object root gives an empty array
    // below. The three calls run even when the device was refused, so a bad name or address does
    // not hide its config and registers from their readers.
    const QJsonObject root = document.object();
    runComCfgFuzzJsonDevice(root.value(QStringLiteral("config")));
    runRegsFuzzJsonDevice(root.value(QStringLiteral("simulRegs")));
    runRegsFuzzJsonDevice(document.array());
}

QList<QByteArray> seedsFuzzJsonDevice()
{
    const QByteArray serial =
        R"("config":{"type":"Serial","param":{"baudrate":19200,"databits":8,"stopbits":1,"parity":"even"}})";
    const QByteArray reg = R"({"name":"T1","description":"Temp","type":"HoldingReg","address":100,"range":[0,500],"value":3})";
    const QList<QByteArray> compact = {
        "{\"name\":\"Meter\",\"type\":\"Energy\",\"address\":12," + serial + ",\"simulRegs\":[" + reg + "]}",
        "{\"name\":null,\"type\":\"Airco\",\"address\":1," + serial + "}",
        R"({"name":"x","type":"Generic","address":2,"config":{"type":"TCP","param":{"host":"192.168.1.20","port":502}}})",
        R"({"name":"x","type":"Generic","address":300,"config":{"type":"tcp","param":{"host":"h","port":70000}}})",
        R"({"name":"x","type":"airco","address":"12","config":{"type":"rtu"}})",
        R"({"name":"x","type":1,"config":{"type":"serial","param":{"baudrate":"9600","parity":"mark"}}})",
        "[" + reg + R"(,{"name":"b","description":"","type":"ExtensionReg","address":65537,"range":[10]}])",
        R"([{"name":"c","description":"","type":"holdingreg","address":1,"range":10},5,null])",
        R"({"type":"Battery","simulRegs":{"name":"x"}})",
        "[]",
        "{}",
    };
    // Indented, one member a line, so the line mutations of the replay drop,
    // repeat and swap members.
    QList<QByteArray> seeds;
    // Text that does not parse would become an empty seed without any warning, so every entry of
    // compact must be valid JSON.
    for (const QByteArray& seed : compact)
        seeds << QJsonDocument::fromJson(seed).toJson(QJsonDocument::Indented);
    return seeds;
}

} // namespace

namespace FuzzJsonDevice {

QList<FuzzTargets::Target> targets()
{
    return {{targetFuzzJsonDevice, &runFuzzJsonDevice, &seedsFuzzJsonDevice}};
}

} // namespace FuzzJsonDevice
