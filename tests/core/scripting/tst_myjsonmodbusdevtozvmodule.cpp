/*
 * Checks the conversion of a Modbus device definition into a project module, for generic devices
 * and for air-conditioning units. Helpers fill a definition in memory or parse one from JSON text,
 * the converter turns it into a module, and the tests read names, I/O numbers, link settings and
 * Lua items back from it. The converter takes the address of a module pointer: a null module there
 * asks for a new one that the test then owns, while a given module is filled in place. Failures
 * are tested as closely as successes, including what stays in a given module afterwards. The last
 * test saves a project holding such a module, opens it again and compares the two.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/myanaloginmodbusio.h"
#include "core/io/mydevicestatusmodbusio.h"
#include "core/io/myelecmodbusio.h"
#include "core/io/myfanmodbusio.h"
#include "core/io/myswingmodbusio.h"
#include "core/io/mytempmodbusio.h"
#include "core/io/mytormodbusio.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparambasemodbusmodule.h"
#include "core/params/qparamsensor.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevaircoparser.h"
#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonmodbusdevparser.h"
#include "core/scripting/myjsonmodbusdevtozvmodule.h"
#include "core/scripting/myluamodbusitem.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

namespace TstDevToZvModule {

using Dev = MyJsonModbusDev;
using RegType = MyZvEnum::EnumThirdPartySensorRegisterType;

// The type, access, data format and count set here are compared one by one in itemContents with
// their project-side counterparts, so a change here needs the same change there.
MyJsonModbusReg jsonReg(const QString& name, quint16 address, quint16 value)
{
    MyJsonModbusReg reg;
    reg.setName(name);
    reg.setDescription(name + QStringLiteral(" register"));
    reg.setType(MyJsonModbusReg::RegTypeInput);
    reg.setRegAccess(MyJsonModbusReg::RegisterAccessReadOnly);
    reg.setAddress(address);
    reg.setValue(value);
    reg.setDataFormat(MyJsonModbusReg::DataFormatS32_4321);
    reg.setNbrData(2);
    return reg;
}

// One register and both scripts for (kind, index, script type); the I/O must
// have been added.
void addScript(Dev& dev, Dev::IoType kind, int index, Dev::LuaScriptType script, quint16 address)
{
    // The value is the address plus one, so the two cannot be mixed up unnoticed: the relay's
    // register r200 at address 200 holds 201, which itemContents expects as the last value.
    dev.setLuaMbRegs(kind, index, script, {jsonReg(QStringLiteral("r%1").arg(address), address, address + 1)});
    // The script returns its own address, which lets a test tell whose script it got: "return 101"
    // can only come from the second analogue input of fillPac.
    dev.setLuaMb2zvScript(kind, index, script, "--VESKO\nreturn " + QByteArray::number(address));
    dev.setLuaZv2mbScript(kind, index, script, "--VESKO\nreturn ...");
    // This text differs from the register type's own description, so a test can see which of the
    // two ended up in an item.
    dev.setLuaMb2zvRetinfo(kind, index, script, "file's own modbus2zv text");
    dev.setLuaZv2mbRetinfo(kind, index, script, "written value");
}

// PAC: two analogue inputs and one relay, each with its script.
void fillPac(MyJsonModbusDevGen& dev)
{
    dev.setName(QStringLiteral("PAC"));
    dev.setAddress(9);
    // Indexes count within a kind, so the inputs are 0 and 1 and the relay is 0 again. The relay
    // is added last on purpose for the tests: it still has to get I/O number 0 in the built
    // module.
    dev.addIo(Dev::IoAnalogIn);
    dev.addIo(Dev::IoAnalogIn);
    dev.addIo(Dev::IoRelay);
    addScript(dev, Dev::IoAnalogIn, 0, Dev::LuaScriptAnalogIn, 100);
    addScript(dev, Dev::IoAnalogIn, 1, Dev::LuaScriptAnalogIn, 101);
    addScript(dev, Dev::IoRelay, 0, Dev::LuaScriptRelayState, 200);
}

// Only the heat mode and the highest fan speed vary between tests. The other settings are fixed,
// and aircoCompleted expects several of them back, such as the step of 1.0 and the 5 vane
// positions.
MyJsonModbusDevAirco airco(bool heat, int speedMax)
{
    MyJsonModbusDevAirco dev;
    dev.setName(QStringLiteral("Unit"));
    dev.setAddress(4);
    dev.setTempHasHeatMode(heat);
    dev.setTempHasDryMode(false);
    dev.setMinSetpointStep(1.0f);
    dev.setMinHeatTemp(12.0f);
    dev.setMaxHeatTemp(28.0f);
    dev.setMinCoolTemp(19.0f);
    dev.setMaxCoolTemp(31.0f);
    dev.setFanMaxSpeed(speedMax);
    dev.setFanHasOffState(false);
    dev.setVanesMaxPos(5);
    dev.setVanesHasOffState(true);
    dev.setVanesHasSwingState(false);
    // The four I/Os have to exist before addScript is called below. One of each kind is added,
    // which is why index 0 is used throughout.
    for (Dev::IoType kind : {Dev::IoTemp, Dev::IoFan, Dev::IoVanes, Dev::IoStatus})
        dev.addIo(kind);
    // The temperature I/O carries three scripts, the others one each. The addresses are the same
    // numbers as the register types aircoCompleted expects: 1, 2 and 3 for temperature, 5 for the
    // fan, 6 for the vanes and 4 for the status.
    addScript(dev, Dev::IoTemp, 0, Dev::LuaScriptTempMeas, 1);
    addScript(dev, Dev::IoTemp, 0, Dev::LuaScriptTempSetpoint, 2);
    addScript(dev, Dev::IoTemp, 0, Dev::LuaScriptTempMode, 3);
    addScript(dev, Dev::IoFan, 0, Dev::LuaScriptFanSpeed, 5);
    addScript(dev, Dev::IoVanes, 0, Dev::LuaScriptVanesPos, 6);
    addScript(dev, Dev::IoStatus, 0, Dev::LuaScriptError, 4);
    return dev;
}

// "name#number" of every I/O of a module in I/O number order.
QString ioNames(const QBaseModule& module)
{
    QStringList names;
    // Numbers without an I/O are skipped, not treated as the end, so a gap in the numbering shows
    // up in the text as a jump between two numbers.
    for (int number = 0; number < 256; ++number) {
        if (const QBaseIo* io = module.getIo(number))
            names << QStringLiteral("%1#%2").arg(io->getIoName()).arg(number);
    }
    return names.join(QLatin1String(", "));
}

// Looks at the first I/O of the type only. The result is null when there is none or when it is not
// a Modbus I/O, since dynamic_cast passes a null pointer through.
const MyBaseModbusIo* modbusIo(const QBaseModule& module, QBaseIoDefs::TypeIo type)
{
    return dynamic_cast<const MyBaseModbusIo*>(module.getIo(type, 0));
}

// The register types of an I/O's Lua items.
QList<int> itemTypes(const MyBaseModbusIo* io)
{
    // The pointer is used unchecked, so it must not be null. The types keep the order of the item
    // list, and the tests compare that order too.
    QList<int> types;
    for (const MyLuaModbusItem& item : io->getLuaItemsCopy())
        types << int(item.getZvRegType());
    return types;
}

// Definition files, as the device list reads them.
const QByteArray node = R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":1,"format":"S32-2143",
    "nbrItem":2,"description":"d"},{"name":"x","type":"ExtensionReg","address":2}],
    "modbus2zv":["return 1"],"modbus2zvConst":["k = 1"],"modbus2zvRetInfo":["m"],
    "zv2modbus":["--VESKO","return 2"],"zv2modbusConst":[],"zv2modbusRetInfo":["v"]})";
// A bare "config" member without outer braces or commas, so each fixture that splices it in has to
// write the commas around it.
const QByteArray serial = R"("config":{"type":"Serial","param":{"baudrate":9600,"databits":8,"stopbits":1,
    "parity":"none"}})";

// Gives six I/Os: two relays and one each of percentIn, analogIn, elec and status. roundTrip_data
// holds that count, so both have to change together.
QByteArray genericFixture()
{
    // One entry serves every list, so each I/O also meets script keys that belong to other kinds,
    // for instance a relay with "analogIn".
    const QByteArray entry = R"({"param":null,"lua":{"relayState":)" + node + R"(,"percentIn":)" + node +
                             R"(,"analogIn":)" + node + R"(,"elecVoltL2":)" + node + R"(,"elecTariffIndic":)" + node +
                             R"(,"error":)" + node + R"(,"serial":)" + node + "}}";
    return R"({"name":"Gen","type":"Generic","address":3,)" + serial + R"(,"relay":[)" + entry + "," + entry +
           R"(],"percentIn":[)" + entry + R"(],"analogIn":[)" + entry + R"(],"elec":[)" + entry +
           R"(],"status":[)" + entry + "]}";
}

// Two energy I/Os behind a TCP link, where the other two fixtures use the serial one. The kind
// "Energy" has no branch of its own in buildFixture and takes the generic path.
QByteArray energyFixture()
{
    const QByteArray entry = R"({"param":{},"lua":{"elecFrequency":)" + node + R"(,"elecTotalEnergy":)" + node + "}}";
    return R"({"name":"Meter","type":"Energy","address":12,"config":{"type":"TCP","param":{"host":"192.168.1.20",
        "port":502}},"elec":[)" + entry + "," + entry + "]}";
}

QByteArray aircoFixture()
{
    // Wraps one parameter object and one script object in an array of a single element, so every
    // kind of the unit has exactly one I/O, four in all.
    const auto io = [](const QByteArray& param, const QByteArray& lua) {
        return R"([{"param":)" + param + R"(,"lua":)" + lua + "}]";
    };
    return R"({"name":"Hall unit","type":"Airco","address":2,)" + serial + R"(,"temp":)" +
           io(R"({"hasHeatMode":false,"minSetpointStep":0.5})",
              R"({"tempMeas":)" + node + R"(,"tempSetpoint":)" + node + R"(,"tempMode":)" + node + "}") +
           R"(,"fan":)" + io(R"({"speedMax":4})", R"({"fanSpeed":)" + node + "}") + R"(,"vanes":)" +
           io(R"({"posMax":3,"hasOffState":true,"hasAutoState":true,"hasSwingState":true})",
              R"({"vanesPos":)" + node + "}") +
           R"(,"status":)" + io("{}", R"({"error":)" + node + "}") + "}";
}

// Builds a fixture into a module the project made, as the device list does.
QBaseModule* buildFixture(MyObxManager& project, const QByteArray& json, quint32 serial)
{
    // Returns nullptr when parsing or conversion fails. The detected type picks both the parser
    // and the module class, and everything other than MbDevAirco is read as a generic device.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    QString error;
    const Dev::MbDevType type = MyJsonModbusDevParser::detectJsonDevType(document, error);
    if (type == Dev::MbDevAirco) {
        MyJsonModbusDevAirco dev;
        // An error text that is not empty counts as a failure here even when the parser returns
        // true.
        if (!MyJsonModbusDevAircoParser::extractFromJson(document, dev, error) || !error.isEmpty())
            return nullptr;
        // The project makes the module first and the converter then fills it, because the pointer
        // handed over is already set. The cast relies on the module type asked for on the next
        // line matching the class.
        auto* module = static_cast<MyAircoModbusModule*>(
            project.CreateModuleItem(QBaseModuleDefs::MODBUS_HVAC, serial, QVersionNumber(1, 0, 0)));
        return MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(dev, &module) ? module : nullptr;
    }
    MyJsonModbusDevGen dev;
    if (!MyJsonModbusDevGenParser::extractFromJson(document, dev, error))
        return nullptr;
    // Same order as for the air-conditioning unit: the module comes from the project, so the
    // caller gets a pointer it must not delete.
    auto* module = static_cast<MyGenModbusModule*>(
        project.CreateModuleItem(QBaseModuleDefs::MODBUS, serial, QVersionNumber(1, 0, 0)));
    return MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module) ? module : nullptr;
}

} // namespace TstDevToZvModule

// QtTest runs each slot as a test, once per row when a slot of the same name ending in _data
// supplies rows.
class TestMyJsonModbusDevToZvModule : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after every test and every data row, also when a check has failed and left
    // the test early.
    void cleanup();
    void pacNumbersAndNames_data();
    void pacNumbersAndNames();
    void createdModuleTypeAndSettings_data();
    void createdModuleTypeAndSettings();
    void nullModulePointer();
    void kindsWithoutIoCreateNothing();
    void tempInGenericDefinition();
    void tempInGenericDefinitionCreatedModule();
    void linkSettingsNotConvertible();
    void kindWithoutRegistersGetsNoItem();
    void itemContents();
    void luaScriptsFromJsonDev_data();
    void luaScriptsFromJsonDev();
    void aircoCompleted_data();
    void aircoCompleted();
    void aircoWithoutItsIos();
    void roundTrip_data();
    void roundTrip();
};

void TestMyJsonModbusDevToZvModule::cleanup()
{
    // Passing -1 ends a seed forced by pacNumbersAndNames and goes back to a random one, so the
    // forced order does not leak into the tests that follow.
    qSetGlobalQHashSeed(-1);
}

void TestMyJsonModbusDevToZvModule::pacNumbersAndNames_data()
{
    // The I/O table is a hash: each seed orders it another way.
    QTest::addColumn<int>("seed");
    for (int seed = 0; seed < 8; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestMyJsonModbusDevToZvModule::pacNumbersAndNames()
{
    // The seed has to be set before the definition is filled, since a QHash takes its seed when it
    // allocates its table.
    QFETCH(int, seed);
    // A forced seed other than 0 draws a remark on the error output.
    qSetGlobalQHashSeed(seed);
    MyJsonModbusDevGen dev;
    TstDevToZvModule::fillPac(dev);
    // An energy meter and a status too, so that every kind counts.
    dev.addIo(MyJsonModbusDev::IoStatus);
    dev.addIo(MyJsonModbusDev::IoElec);
    dev.addIo(MyJsonModbusDev::IoPercentIn);

    // The null module pointer asks the converter to create the module. From then on the test owns
    // it, and the scoped pointer deletes it even when a later check returns early.
    MyGenModbusModule* module = nullptr;
    QVERIFY(MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module));
    QScopedPointer<MyGenModbusModule> owner(module);
    // Numbers follow a fixed order of kinds, not the order of adding: the percent input was added
    // last and gets 1, and energy comes before status although it was added after it. The number
    // in the name counts within the kind, so the second analogue input is "Analog PAC 2" with I/O
    // number 3.
    QCOMPARE(TstDevToZvModule::ioNames(*module),
             QStringLiteral("Relay PAC 1#0, Percent PAC 1#1, Analog PAC 1#2, Analog PAC 2#3, Energy PAC 1#4, "
                            "Status PAC 1#5"));
    QCOMPARE(module->getNumberOfIo(), 6);
    QCOMPARE(module->getIo(0)->getQBaseIoType(), QBaseIoDefs::TypeTorIo);
    QCOMPARE(module->getIo(2)->getQBaseIoType(), QBaseIoDefs::TypeAnalogInputIo);
    QCOMPARE(module->getIo(5)->getQBaseIoType(), QBaseIoDefs::TypeDeviceStatusIo);
    // Each analogue input has the script of its own index.
    QCOMPARE(module->getLuaItemConst(QBaseIoDefs::TypeAnalogInputIo, 1, MyZvEnum::RegisterAnalogInput).getScriptIn(),
             QStringLiteral("--VESKO\nreturn 101"));
}

void TestMyJsonModbusDevToZvModule::createdModuleTypeAndSettings_data()
{
    QTest::addColumn<bool>("hvac");
    QTest::newRow("generic") << false;
    QTest::newRow("HVAC") << true;
}

void TestMyJsonModbusDevToZvModule::createdModuleTypeAndSettings()
{
    QFETCH(bool, hvac);
    MyJsonModbusComCfg tcp;
    tcp.setType(MyJsonModbusComCfg::ConnectionTcp);
    tcp.setHost(QStringLiteral("192.168.1.20"));
    tcp.setPort(1502);

    // An owner of the common base class lets the checks after the branch run unchanged on either
    // module.
    QScopedPointer<MyBaseModbusModule> owner;
    if (hvac) {
        MyJsonModbusDevAirco dev = TstDevToZvModule::airco(true, 3);
        dev.setComCfg(tcp);
        MyAircoModbusModule* module = nullptr;
        QVERIFY(MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(dev, &module));
        owner.reset(module);
    } else {
        MyJsonModbusDevGen dev;
        TstDevToZvModule::fillPac(dev);
        // Replaces the name PAC and the address 9 from fillPac, so both branches meet the same
        // expectations below.
        dev.setName(QStringLiteral("Unit"));
        dev.setAddress(4);
        dev.setComCfg(tcp);
        MyGenModbusModule* module = nullptr;
        QVERIFY(MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module));
        owner.reset(module);
    }
    // The module type is also the top byte of the address, and a created module gets serial 1 in
    // the lower bytes: 243 gives 0xF3000001 and 241 gives 0xF1000001.
    const int type = hvac ? 243 : 241;
    QCOMPARE(int(owner->getModuleType()), type);
    QCOMPARE(owner->getAbsoluteAdr(), (quint32(type) << 24) | 1u);
    QCOMPARE(owner->getModuleName(), QStringLiteral("Unit"));
    QCOMPARE(owner->getSlaveId(), quint16(4));
    const MyModbusComConfigItem& cfg = owner->getParamConst()->getComCfgConst();
    // The TCP setting of the definition has to come out as connection type 2. Port 1502 differs
    // from the 502 customary for Modbus, so a default port would be noticed.
    QCOMPARE(int(cfg.getConnectionType()), 2);
    QCOMPARE(cfg.getComTcpConfig().getIp(), QHostAddress(QStringLiteral("192.168.1.20")));
    QCOMPARE(cfg.getComTcpConfig().getPort(), quint16(1502));
}

void TestMyJsonModbusDevToZvModule::nullModulePointer()
{
    MyJsonModbusDevGen gen;
    TstDevToZvModule::fillPac(gen);
    // Here the address of the pointer itself is null, so there is nowhere to put a module. That
    // has to end in false, unlike an address that points to a null module, which asks for a new
    // one.
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(gen, nullptr));
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(TstDevToZvModule::airco(true, 3), nullptr));
}

void TestMyJsonModbusDevToZvModule::kindsWithoutIoCreateNothing()
{
    MyJsonModbusDevGen dev;
    dev.setName(QStringLiteral("Box"));
    // These two kinds give no I/O, but they do not make the conversion fail either, as IoTemp does
    // in a generic definition. They use up no number, so the relay after them still gets 0.
    dev.addIo(MyJsonModbusDev::IoEvCharger);
    dev.addIo(MyJsonModbusDev::IoBattery);
    dev.addIo(MyJsonModbusDev::IoRelay);
    // The module lives on the stack, so the converter must neither delete nor replace it. Its top
    // address byte 0xF1 is 241, the type of a generic module.
    MyGenModbusModule module(0xF1FFFFF0, QVersionNumber(1, 0, 0));
    MyGenModbusModule* given = &module;
    QVERIFY(MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &given));
    QCOMPARE(given, &module);
    QCOMPARE(TstDevToZvModule::ioNames(module), QStringLiteral("Relay Box 1#0"));
}

void TestMyJsonModbusDevToZvModule::tempInGenericDefinition()
{
    // The relay comes first and stays in a module the caller gave.
    MyJsonModbusDevGen dev;
    TstDevToZvModule::fillPac(dev);
    dev.addIo(MyJsonModbusDev::IoTemp);
    MyGenModbusModule module(0xF1FFFFF0, QVersionNumber(1, 0, 0));
    MyGenModbusModule* given = &module;
    // The expected warning has to be announced before the call. QtTest fails the test if it does
    // not arrive, so this line also checks that the refused kind is named by its number, 1 for
    // IoTemp.
    QTest::ignoreMessage(QtWarningMsg, "IoType not handled for generic module: 1");
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &given));
    QCOMPARE(given, &module);
    // A failure undoes nothing in a given module: the I/Os made before the refused kind stay, and
    // so do the name and the slave address 9. With no percent input, the analogue inputs get 1 and
    // 2.
    QCOMPARE(TstDevToZvModule::ioNames(module), QStringLiteral("Relay PAC 1#0, Analog PAC 1#1, Analog PAC 2#2"));
    QCOMPARE(module.getModuleName(), QStringLiteral("PAC"));
    QCOMPARE(module.getSlaveId(), quint16(9));
}

void TestMyJsonModbusDevToZvModule::tempInGenericDefinitionCreatedModule()
{
    MyJsonModbusDevGen dev;
    dev.addIo(MyJsonModbusDev::IoRelay);
    // The vanes are refused like the temperature, with number 3 in the warning. The relay before
    // them means that the converter had already begun to fill the new module.
    dev.addIo(MyJsonModbusDev::IoVanes);
    MyGenModbusModule* module = nullptr;
    QTest::ignoreMessage(QtWarningMsg, "IoType not handled for generic module: 3");
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module));
    // When the converter was to create the module, a failure leaves the pointer null, so the
    // caller has nothing to delete. A given module, by contrast, is kept.
    QCOMPARE(module, static_cast<MyGenModbusModule*>(nullptr));
}

void TestMyJsonModbusDevToZvModule::linkSettingsNotConvertible()
{
    // Mark parity has no counterpart in the project: the settings are stored
    // as converted (a fresh default) and the build fails.
    MyJsonModbusDevGen dev;
    TstDevToZvModule::fillPac(dev);
    MyJsonModbusComCfg cfg;
    cfg.setParity(MyJsonModbusComCfg::MarkParity);
    dev.setComCfg(cfg);

    MyGenModbusModule module(0xF1FFFFF0, QVersionNumber(1, 0, 0));
    // The module starts with TCP settings so that the change is visible: the type 0 expected below
    // could not be told from an untouched default otherwise.
    module.getParam()->getComCfg().setComConfig(MyModbusSlaveTcpConfigItem());
    MyGenModbusModule* given = &module;
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &given));
    // Shows the order of the work: the name is set before the link settings are converted, and
    // I/Os come only after them, so the module is named but has none.
    QCOMPARE(module.getModuleName(), QStringLiteral("PAC"));
    QCOMPARE(int(module.getParamConst()->getComCfgConst().getConnectionType()), 0);
    QCOMPARE(module.getNumberOfIo(), 0);

    // The same definition with a module to be created: again the pointer stays null on failure.
    MyGenModbusModule* created = nullptr;
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &created));
    QCOMPARE(created, static_cast<MyGenModbusModule*>(nullptr));
}

void TestMyJsonModbusDevToZvModule::kindWithoutRegistersGetsNoItem()
{
    MyJsonModbusDevGen dev;
    dev.setName(QStringLiteral("M"));
    dev.addIo(MyJsonModbusDev::IoElec);
    TstDevToZvModule::addScript(dev, MyJsonModbusDev::IoElec, 0, MyJsonModbusDev::LuaScriptElecVoltL1, 11);
    // Scripts without registers count as nothing.
    dev.setLuaMb2zvScript(MyJsonModbusDev::IoElec, 0, MyJsonModbusDev::LuaScriptElecFrequency, "--VESKO\nreturn 50");
    MyGenModbusModule* module = nullptr;
    QVERIFY(MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module));
    QScopedPointer<MyGenModbusModule> owner(module);
    // The frequency script is left out because it has no registers, so the voltage is the only
    // item, although the definition holds a script for both.
    QCOMPARE(TstDevToZvModule::itemTypes(TstDevToZvModule::modbusIo(*module, QBaseIoDefs::TypeElecIo)),
             QList<int>{int(MyZvEnum::RegisterVoltageL1)});
}

void TestMyJsonModbusDevToZvModule::itemContents()
{
    MyJsonModbusDevGen dev;
    TstDevToZvModule::fillPac(dev);
    MyGenModbusModule* module = nullptr;
    QVERIFY(MyJsonModbusDevToZvModule::jsonDevGenToGenModbusModule(dev, &module));
    QScopedPointer<MyGenModbusModule> owner(module);

    // The cast gives null for a missing I/O or another class, and the check after it stops the
    // test before the pointer is used.
    const auto* relay = dynamic_cast<const MyTorModbusIo*>(module->getIo(QBaseIoDefs::TypeTorIo, 0));
    QVERIFY(relay);
    const MyLuaModbusItem item = relay->getLuaItemConst(MyZvEnum::RegisterRelayState);
    QCOMPARE(item.getZvRegType(), MyZvEnum::RegisterRelayState);
    // fillPac sets nothing about sending on change, so the converter has to turn it on by itself.
    QCOMPARE(item.getModbusZvItemConst().getSendOnChange(), true);
    QCOMPARE(item.getScriptIn(), QStringLiteral("--VESKO\nreturn 200"));
    QCOMPARE(item.getScriptOut(), QStringLiteral("--VESKO\nreturn ..."));
    // The expected flags are asked from the I/O instead of being written out, because they depend
    // on the I/O and the register type.
    QCOMPARE(item.getScriptInMandatory(), relay->getDefaultInScriptMandatory(MyZvEnum::RegisterRelayState));
    QCOMPARE(item.getScriptOutMandatory(), relay->getDefaultOutScriptMandatory(MyZvEnum::RegisterRelayState));
    // The device side's text is the register type's own description; the
    // written side's is the file's.
    QCOMPARE(item.getModbusZvItemConst().getModbus2zvRetInfo(),
             MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterRelayState));
    QCOMPARE(item.getModbusZvItemConst().getZv2modbusRetInfo(), QStringLiteral("written value"));
    QCOMPARE(item.getZvLuaConstants(), MyLuaModbusItem::getZvRegAndConstLuaList(MyZvEnum::RegisterRelayState));

    // Follows r200 from jsonReg through the conversion: type, access and format have to land on
    // the matching project-side values, and the address 200 becomes the offset unchanged.
    const QList<MyModbusRegItem> regs = item.getModbusZvItemConst().getModbusRegsConst();
    QCOMPARE(regs.size(), 1);
    QCOMPARE(regs.first().getRegisterName(), QStringLiteral("r200"));
    QCOMPARE(regs.first().getUserDescription(), QStringLiteral("r200 register"));
    QCOMPARE(regs.first().getModbusType(), MyModbusRegItem::ModbusRegTypeInput);
    QCOMPARE(regs.first().getRegisterAccess(), MyModbusRegItem::RegisterAccessReadOnly);
    QCOMPARE(regs.first().getDataFormat(), MyModbusRegItem::DataFormat32Bits4321);
    QCOMPARE(regs.first().getAddressOffset(), quint16(200));
    QCOMPARE(regs.first().getNbrData(), quint16(2));
    // The value of the definition, 200 + 1, is carried over, while the error state still says that
    // nothing is known about a reading.
    QCOMPARE(regs.first().getLastValue(), quint16(201));
    QCOMPARE(regs.first().getLastError(), MyModbusRegItem::MbErrorUnknown);
}

void TestMyJsonModbusDevToZvModule::luaScriptsFromJsonDev_data()
{
    QTest::addColumn<int>("ioType");
    QTest::addColumn<QList<int>>("regTypes");
    // The error text is passed in and extended, so a row can start with a text already there. A
    // new message then goes on a line of its own; with an empty text no line break is put in
    // front.
    QTest::addColumn<QString>("errorBefore");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QList<int>>("items");

    // Every row asks for index 0 of its I/O type. In fillPac the relay's only script with
    // registers belongs to type 34.
    const int relay = QBaseIoDefs::TypeTorIo;
    QTest::newRow("no register type") << relay << QList<int>{} << "" << true << "" << QList<int>{};
    QTest::newRow("own type") << relay << QList<int>{34} << "" << true << "" << QList<int>{34};
    // Type 1 has a counterpart in the definitions, but this relay has no registers for it. It is
    // passed over without an error, whereas 39 and 40 have no counterpart and fail.
    QTest::newRow("type without registers") << relay << QList<int>{1, 34} << "" << true << "" << QList<int>{34};
    // Items of the earlier types stay.
    QTest::newRow("type 39 after 34") << relay << QList<int>{34, 39} << "" << false
                                      << "The type of Lua script does not exist in JSON world : 39"
                                      << QList<int>{34};
    QTest::newRow("after an earlier error") << relay << QList<int>{40} << "earlier" << false
                                            << "earlier\nThe type of Lua script does not exist in JSON world : 40"
                                            << QList<int>{};
    // An I/O type the definitions have no kind for.
    QTest::newRow("I/O type without kind") << int(QBaseIoDefs::TypeTempIo + 1) << QList<int>{34} << "" << false
                                           << "The type of Lua script does not exist in JSON world : 34"
                                           << QList<int>{};
}

void TestMyJsonModbusDevToZvModule::luaScriptsFromJsonDev()
{
    QFETCH(int, ioType);
    QFETCH(QList<int>, regTypes);
    QFETCH(QString, errorBefore);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QList<int>, items);

    MyJsonModbusDevGen dev;
    TstDevToZvModule::fillPac(dev);
    QList<MyZvEnum::EnumThirdPartySensorRegisterType> types;
    // The rows carry plain numbers, which are turned into the enum here. That also lets them hold
    // values such as 39 that have no script in the definitions.
    for (int type : regTypes)
        types << MyZvEnum::EnumThirdPartySensorRegisterType(type);
    QList<MyLuaModbusItem> made;
    QString text = errorBefore;
    // The converter's script step is called on its own, without a module, so the result shows the
    // items before an I/O completes them.
    QCOMPARE(MyJsonModbusDevToZvModule::getLuaScriptsFromJsonDev(dev, qMakePair(QBaseIoDefs::TypeIo(ioType), 0), types,
                                                                 made, text),
             ok);
    QCOMPARE(text, error);
    QList<int> madeTypes;
    for (const MyLuaModbusItem& item : made)
        madeTypes << int(item.getZvRegType());
    QCOMPARE(madeTypes, items);
    // Straight from the file: the default flags, the file's own texts.
    for (const MyLuaModbusItem& item : made) {
        // In itemContents the same relay script has flags taken from the I/O and the register
        // type's description. Here both are still untouched, so that completion belongs to
        // building the module and not to this step.
        QVERIFY(item.getScriptInMandatory() && item.getScriptOutMandatory());
        QCOMPARE(item.getModbusZvItemConst().getModbus2zvRetInfo(), QStringLiteral("file's own modbus2zv text"));
        QCOMPARE(item.getScriptInErrorStr(), QStringLiteral("Script never run"));
    }
}

void TestMyJsonModbusDevToZvModule::aircoCompleted_data()
{
    QTest::addColumn<bool>("heat");
    QTest::addColumn<int>("speedMax");
    QTest::addColumn<QList<int>>("modes");
    QTest::addColumn<int>("speeds");

    // Without heat mode only 1 drops out of the list and the other modes stay.
    QTest::newRow("heat, speedMax 3") << true << 3 << QList<int>{0, 1, 2, 5, 7} << 3;
    QTest::newRow("no heat mode") << false << 3 << QList<int>{0, 2, 5, 7} << 3;
    // The count is one byte.
    QTest::newRow("speedMax 259") << true << 259 << QList<int>{0, 1, 2, 5, 7} << 3;
}

void TestMyJsonModbusDevToZvModule::aircoCompleted()
{
    QFETCH(bool, heat);
    QFETCH(int, speedMax);
    QFETCH(QList<int>, modes);
    QFETCH(int, speeds);

    MyAircoModbusModule* module = nullptr;
    QVERIFY(MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(TstDevToZvModule::airco(heat, speedMax),
                                                                       &module));
    QScopedPointer<MyAircoModbusModule> owner(module);

    auto* temp = dynamic_cast<MyTempModbusIo*>(module->getIo(QBaseIoDefs::TypeTempIo, 0));
    auto* fan = dynamic_cast<MyFanModbusIo*>(module->getIo(QBaseIoDefs::TypeFanIo, 0));
    auto* vanes = dynamic_cast<MySwingModbusIo*>(module->getIo(QBaseIoDefs::TypeSwingIo, 0));
    auto* status = dynamic_cast<MyDeviceStatusModbusIo*>(module->getIo(QBaseIoDefs::TypeDeviceStatusIo, 0));
    // All four casts are checked at once before any of the pointers is used.
    QVERIFY(temp && fan && vanes && status);
    QCOMPARE(temp->getIoName(), QStringLiteral("Sensor Unit 1"));
    QCOMPARE(fan->getIoName(), QStringLiteral("Fan Unit 1"));
    QCOMPARE(vanes->getIoName(), QStringLiteral("Vanes Unit 1"));
    QCOMPARE(status->getIoName(), QStringLiteral("Status Unit 1"));

    QList<int> supported;
    for (MyZvEnum::ModeRegulation mode : temp->getParamSensorConst()->getSupportedRegulMode())
        supported << int(mode);
    // The modes are sorted first, so the test does not depend on the order in which the module
    // lists them.
    std::sort(supported.begin(), supported.end());
    QCOMPARE(supported, modes);
    QVERIFY(temp->getHasAccurateMeasTemp());
    QCOMPARE(temp->getMinimalStep(), 1.0);
    QCOMPARE(fan->getNumberOfSpeed(), quint8(speeds));
    // The off state follows the definition, which says false. Automatic speed is expected to be on
    // although airco() never sets it.
    QVERIFY(!fan->getFeatureOffEnabled());
    QVERIFY(fan->getFeatureAutoEnabled());
    QCOMPARE(vanes->getNumberOfPosition(), quint8(5));
    // The off state of the vanes in the definition becomes the feature of freezing the position.
    // Automatic and swing stay off: the first is not set in airco() and the second is set to
    // false.
    QVERIFY(vanes->getFeatureFreezePosEnabled());
    QVERIFY(!vanes->getFeatureAutoEnabled());
    QVERIFY(!vanes->getFeatureSwingEnabled());

    // The parentheses keep the commas between the braces from being read as further arguments of
    // the macro. Lists of one element do not need them.
    QCOMPARE(TstDevToZvModule::itemTypes(temp), (QList<int>{1, 2, 3}));
    QCOMPARE(TstDevToZvModule::itemTypes(fan), QList<int>{5});
    QCOMPARE(TstDevToZvModule::itemTypes(vanes), QList<int>{6});
    QCOMPARE(TstDevToZvModule::itemTypes(status), QList<int>{4});
    // One item stands for the rest: as with the relay in itemContents, its flags come from the I/O
    // and its read text from the register type, while the written text is the definition's.
    const MyLuaModbusItem setPoint = temp->getLuaItemConst(MyZvEnum::RegisterSetPoint);
    QCOMPARE(setPoint.getScriptInMandatory(), temp->getDefaultInScriptMandatory(MyZvEnum::RegisterSetPoint));
    QCOMPARE(setPoint.getModbusZvItemConst().getModbus2zvRetInfo(),
             MyLuaModbusItem::getRegisterDescription(MyZvEnum::RegisterSetPoint));
    QCOMPARE(setPoint.getModbusZvItemConst().getZv2modbusRetInfo(), QStringLiteral("written value"));
}

void TestMyJsonModbusDevToZvModule::aircoWithoutItsIos()
{
    // A unit from a project-file record has no I/O until the reader makes them.
    TModule record{};
    record.moduleType = qToLittleEndian<quint16>(243);
    record.absoluteAdr = qToLittleEndian<quint32>(0xF3000002);
    MyAircoModbusModule module(&record, QTextCodec::codecForName("Windows-1252"));
    MyAircoModbusModule* given = &module;
    // The converter fills the I/Os an air-conditioning module already has and does not add missing
    // ones, so it returns false here. The name has been set by then, and the given module stays in
    // place.
    QVERIFY(!MyJsonModbusDevToZvModule::jsonDevAircoToAircoModbusModule(TstDevToZvModule::airco(true, 3), &given));
    QCOMPARE(given, &module);
    QCOMPARE(module.getModuleName(), QStringLiteral("Unit"));
}

void TestMyJsonModbusDevToZvModule::roundTrip_data()
{
    QTest::addColumn<QByteArray>("json");
    // The counts follow from the fixtures and also serve as the upper bound of the I/O numbers in
    // roundTrip.
    QTest::addColumn<int>("ios");
    QTest::newRow("generic") << TstDevToZvModule::genericFixture() << 6;
    QTest::newRow("energy") << TstDevToZvModule::energyFixture() << 2;
    QTest::newRow("airco") << TstDevToZvModule::aircoFixture() << 4;
}

void TestMyJsonModbusDevToZvModule::roundTrip()
{
    QFETCH(QByteArray, json);
    QFETCH(int, ios);
    // The clock stands still until the file has been read, so times taken while saving or opening
    // cannot make the two projects differ.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    // The serial number fills only the lower three bytes; the address of the finished module is
    // used further down to find it in the opened project.
    QBaseModule* built = TstDevToZvModule::buildFixture(project, json, 0xFFFFF0);
    QVERIFY(built);
    QCOMPARE(built->getNumberOfIo(), ios);
    // The fixture's module is in the project before these two steps, so they work on the complete
    // set of modules.
    TestObxProject::finishAsOpened(project);
    QVERIFY(project.createSystemClocks(true));

    QBuffer saved;
    QVERIFY(saved.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(saved, QStringLiteral("Villa"), true, true, true));
    MyObxManager opened;
    {
        // A second buffer reads the saved bytes from their start. The inner block ends the life of
        // buffer and reader, so the comparison afterwards rests on the opened project alone.
        QBuffer input;
        input.setData(saved.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    MyDateTime::clearFixed();
    // An empty text means that no difference was found; otherwise the failed check prints the
    // difference.
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());

    // The opened project has objects of its own, so the module is looked up by address and not by
    // pointer.
    const QBaseModule* read = opened.getModuleFromAddress(built->getAbsoluteAdr());
    QVERIFY(read);
    QCOMPARE(read->getModuleName(), built->getModuleName());
    QCOMPARE(read->getNumberOfIo(), ios);
    int items = 0;
    // Numbers run from 0 without gaps, so a missing I/O gives a null pointer and fails the check
    // inside the loop.
    for (int number = 0; number < ios; ++number) {
        const auto* before = dynamic_cast<const MyBaseModbusIo*>(built->getIo(number));
        const auto* after = dynamic_cast<const MyBaseModbusIo*>(read->getIo(number));
        QVERIFY(before && after);
        const QList<MyLuaModbusItem> left = before->getLuaItemsCopy();
        const QList<MyLuaModbusItem> right = after->getLuaItemsCopy();
        // Equal sizes have to be settled first, as the loop below uses the left list's index on
        // the right one.
        QCOMPARE(right.size(), left.size());
        for (int index = 0; index < left.size(); ++index) {
            QVERIFY(right.at(index) == left.at(index));
            // The flags are compared separately, so the test does not depend on whether the items'
            // comparison operator looks at them.
            QCOMPARE(right.at(index).getScriptInMandatory(), left.at(index).getScriptInMandatory());
            QCOMPARE(right.at(index).getScriptOutMandatory(), left.at(index).getScriptOutMandatory());
            // Every script of the fixtures uses the same node with two registers.
            QCOMPARE(right.at(index).getModbusZvItemConst().getModbusRegsConst().size(), 2);
        }
        items += left.size();
    }
    // Two empty item lists would pass the loop above. Asking for at least as many items as I/Os
    // makes sure that scripts were really compared.
    QVERIFY(items >= ios);
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it.
AMBERVAULT_TEST_GUILESS(TestMyJsonModbusDevToZvModule)
#include "tst_myjsonmodbusdevtozvmodule.moc"
