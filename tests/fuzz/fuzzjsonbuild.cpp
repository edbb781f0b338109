// The JSON build target: any bytes parsed as a JSON document, its device type
// detected, read by the generic and the air-conditioner readers, and each
// definition read whole built into a module the builder makes. Each reader
// keeps its promise on the message (a refusal always says why; a generic
// definition read whole leaves no text); a definition read whole builds
// unless its link settings have no counterpart in the project, and a failed
// build leaves no module behind.
#include "fuzzsupport.h"
#include "fuzztargets.h"

#include "core/io/qbaseio.h"
#include "core/modbus/mymodbuscomconfigitem.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevaircoparser.h"
#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusdevtozvmodule.h"
#include "core/scripting/myjsonmodbuszvtranslator.h"

#include <QJsonDocument>

#include <memory>

namespace FuzzJsonBuildPrivate {

// Used both to register the target and to report a broken promise, so the two names agree.
const char* const targetName = "jsonbuild";

void check(bool promise, const char* what)
{
    if (!promise)
        FuzzTargets::fail(targetName, what);
}

// Converts the link settings only to learn whether that works; the converted item is dropped. Both
// builds are measured against this answer, so a build that fails for another reason, or succeeds
// despite settings that do not convert, counts as broken.
bool linkSettingsConvert(const MyJsonModbusDev& dev)
{
    bool ok = false;
    MyJsonModbusZvTranslator::convertModBusComConfItemFromJsonType(dev.getComCfg(), &ok);
    return ok;
}

void buildGeneric(const QJsonDocument& document)
{
    MyJsonModbusDevGen dev;
    // The text is there to catch a reader that succeeds without clearing the message: read would
    // be true while error still holds it, and the check below fails.
    QString error = QStringLiteral("earlier");
    const bool read = MyJsonModbusDevGenParser::extractFromJson(document, dev, error);
    check(read == error.isEmpty(), "generic reader: result and message disagree");
    if (!read)
        return;
    // Starts as null, so a failed build that does not touch the pointer passes, while one that
    // leaves a module behind is caught.
    MyGenModbusModule* module = nullptr;
    const bool built = MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module);
    // Takes over the module before the checks, so it is freed on each return; a null pointer is
    // fine here. The raw pointer stays usable until the function ends.
    std::unique_ptr<MyGenModbusModule> owner(module);
    check(built == linkSettingsConvert(dev), "generic build: a definition read whole did not build");
    check(built == (module != nullptr), "generic build: result and module disagree");
    if (!built)
        return;
    // Sums the entries over the reader's I/O types. Two entries of one type and one of another
    // give 3, and the module must then answer for the numbers 0, 1 and 2.
    int expected = 0;
    for (const MyJsonModbusDev::IoType type : MyJsonModbusDevGenParser::getIoTypes())
        expected += dev.getIoCount(type);
    check(module->getNumberOfIo() == expected, "generic build: not one I/O per entry");
    for (int number = 0; number < expected; ++number)
        check(module->getIo(number) != nullptr, "generic build: I/O numbers not 0 to count - 1");
}

void buildAirco(const QJsonDocument& document)
{
    MyJsonModbusDevAirco dev;
    QString error;
    const bool read = MyJsonModbusDevAircoParser::extractFromJson(document, dev, error);
    // A weaker promise than the generic reader's: only a refusal is bound to give a message, and
    // text left after a success is allowed.
    check(read || !error.isEmpty(), "air-conditioner reader: refusal without a message");
    if (!read)
        return;
    MyAircoModbusModule* module = nullptr;
    const bool built = MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(dev, &module);
    std::unique_ptr<MyAircoModbusModule> owner(module);
    check(built == linkSettingsConvert(dev), "air-conditioner build: a definition read whole did not build");
    check(built == (module != nullptr), "air-conditioner build: result and module disagree");
    // The count is fixed at four, not summed from the definition as it is for the generic module.
    if (built)
        check(module->getNumberOfIo() == 4, "air-conditioner build: the unit lost an I/O");
}

void run(const QByteArray& data)
{
    const QJsonDocument document = FuzzSupport::parsedJson(data);
    QString detectError;
    const MyJsonModbusDev::MbDevType type = MyJsonModbusDevParser::detectJsonDevType(document, detectError);
    // Holds both ways: no missing type without a message, and no message beside a detected type.
    // The type steers nothing below; it is only checked.
    check((type == MyJsonModbusDev::MbDevNone) == !detectError.isEmpty(), "detection: type and message disagree");
    // Both readers see every document, whatever its type says.
    buildGeneric(document);
    buildAirco(document);
}

QList<QByteArray> seeds()
{
    // A script block with one of its lists empty and a second register that gives no count, format
    // or access.
    const QByteArray node = R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":1,"nbrItem":2,
        "format":"S32-2143","access":"ro","description":"d"},{"name":"x","type":"ExtensionReg","address":2}],
        "modbus2zv":["return 1"],"modbus2zvConst":["k = 1"],"modbus2zvRetInfo":["m"],
        "zv2modbus":["--VESKO","return 2"],"zv2modbusConst":[]})";
    const QByteArray serial =
        R"("config":{"type":"Serial","param":{"baudrate":9600,"databits":8,"stopbits":1,"parity":"none"}})";
    // Carries scripts for several I/O kinds at once, so the same text can stand in the relay,
    // percentIn, analogIn, elec and status lists.
    const QByteArray entry = R"({"param":null,"lua":{"relayState":)" + node + R"(,"percentIn":)" + node +
                             R"(,"analogIn":)" + node + R"(,"elecVoltL2":)" + node + R"(,"error":)" + node + "}}";
    const auto io = [&node](const QByteArray& param, const char* script) {
        return R"([{"param":)" + param + R"(,"lua":{")" + script + R"(":)" + node + "}}]";
    };
    const QList<QByteArray> compact = {
        R"({"name":"Gen","type":"Generic","address":3,)" + serial + R"(,"relay":[)" + entry + "," + entry +
            R"(],"percentIn":[)" + entry + R"(],"analogIn":[)" + entry + R"(],"elec":[)" + entry + R"(],"status":[)" +
            entry + "]}",
        R"({"name":"Meter","type":"Energy","address":12,"config":{"type":"TCP","param":{"host":"10.0.0.2",
            "port":502}},"elec":[{"param":{},"lua":{"elecFrequency":)" + node + "}}]}",
        R"({"name":"Unit","type":"Airco","address":2,)" + serial + R"(,"temp":[{"param":{"hasHeatMode":false,
            "hasAccurateMeasTemp":false,"minSetpointStep":0.5},"lua":{"tempSetpoint":)" + node + R"(,"tempMode":)" +
            node + R"(}}],"fan":)" + io(R"({"speedMax":4})", "fanSpeed") + R"(,"vanes":)" +
            io(R"({"posMax":3,"hasOffState":true,"hasAutoState":true,"hasSwingState":true})", "vanesPos") +
            R"(,"status":)" + io("{}", "error") + "}",
        R"({"name":"Odd","type":"Generic","address":1,"config":{"type":"Serial","param":{"baudrate":9600,
            "databits":8,"stopbits":1,"parity":"mark"}},"relay":[{"param":1,"lua":{"relayState":{}}}]})",
    };
    // Indented, one member a line, so the line mutations of the replay drop,
    // repeat and swap members.
    QList<QByteArray> result;
    // fromJson gives a null document for text that does not parse, and toJson of that is empty. A
    // slip in the raw strings above would therefore turn a seed into empty input without an error.
    for (const QByteArray& seed : compact)
        result << QJsonDocument::fromJson(seed).toJson(QJsonDocument::Indented);
    return result;
}

} // namespace FuzzJsonBuildPrivate

namespace FuzzJsonBuild {

QList<FuzzTargets::Target> targets()
{
    return {{FuzzJsonBuildPrivate::targetName, &FuzzJsonBuildPrivate::run, &FuzzJsonBuildPrivate::seeds}};
}

} // namespace FuzzJsonBuild
