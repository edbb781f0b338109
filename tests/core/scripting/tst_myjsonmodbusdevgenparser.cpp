#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonmodbustranslator.h"
#include "support/testjsondevices.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QtTest>

namespace TstDevGenParser {

using Dev = MyJsonModbusDev;

// The common members every row shares.
const QByteArray common = R"("name":"PAC","type":"Generic","address":5,
    "config":{"type":"Serial","param":{"baudrate":19200,"databits":8,"stopbits":1,"parity":"even"}})";

// A script node read cleanly, one with a remark (no zv2modbus return
// information) and one refused (no "modbusRegs").
const QByteArray good = R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":1}],
    "modbus2zv":["return 1"],"modbus2zvConst":[],"zv2modbus":["return 2"],"zv2modbusConst":[],
    "zv2modbusRetInfo":["v"]})";
const QByteArray remark = R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":2}],
    "zv2modbus":["x"],"zv2modbusConst":[]})";
const QByteArray refused = "{}";

QByteArray entry(const QByteArray& lua)
{
    return R"({"param":{},"lua":)" + lua + "}";
}

QByteArray document(const QByteArray& members)
{
    return "{" + common + (members.isEmpty() ? QByteArray() : "," + members) + "}";
}

} // namespace TstDevGenParser

class TestMyJsonModbusDevGenParser : public QObject
{
    Q_OBJECT

private slots:
    void extract_data();
    void extract();
    void scriptsReadPerEntry();
    void energyMeterScriptOrder();
    void commonKeysRefused();
};

void TestMyJsonModbusDevGenParser::extract_data()
{
    using namespace TstDevGenParser;
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("ios");

    const QByteArray relay = entry(R"({"relayState":)" + good + "}");
    const QByteArray status = entry(R"({"error":)" + good + "}");

    QTest::newRow("none of the arrays") << QByteArray() << true << "" << "";
    // Kinds of an air conditioner are not read for a generic device.
    QTest::newRow("temp ignored") << QByteArray(R"("temp":5,"fan":[],"battery":{})") << true << "" << "";
    QTest::newRow("relay []") << QByteArray(R"("relay":[])") << false << "relay node array must contain at least 1 IO!"
                              << "";
    QTest::newRow("analogIn []") << QByteArray(R"("analogIn":[])") << false
                                 << "analogIn node array must contain at least 1 IO!" << "";
    QTest::newRow("status []") << QByteArray(R"("status":[])") << true << "" << "";
    QTest::newRow("status one") << QByteArray(R"("status":[)" + status + "]") << true << "" << "status:1";
    QTest::newRow("two status entries") << QByteArray(R"("status":[)" + status + "," + status + "]") << false
                                        << "status node array must contain at most 1 status IO!" << "";
    QTest::newRow("elec {}") << QByteArray(R"("elec":{})") << false << "elec node must be an array!" << "";
    QTest::newRow("relay null") << QByteArray(R"("relay":null)") << false << "relay node must be an array!" << "";
    QTest::newRow("status a string") << QByteArray(R"("status":"x")") << false << "status node must be an array!"
                                     << "";
    QTest::newRow("param null") << QByteArray(R"("relay":[{"param":null,"lua":{"relayState":)" + good + "}}]")
                                << true << "" << "relay:1";
    QTest::newRow("a number as entry") << QByteArray(R"("relay":[5])") << false << "Missing relay[].param node!"
                                       << "";
    QTest::newRow("a string as entry") << QByteArray(R"("percentIn":["x"])") << false
                                       << "Missing percentIn[].param node!" << "";
    QTest::newRow("entry without lua") << QByteArray(R"("relay":[{"param":{}}])") << false
                                       << "Missing relay[].lua node!" << "";
    // The I/O is added before its scripts are read.
    QTest::newRow("analogIn without its script") << QByteArray(R"("analogIn":[)" + entry("{}") + "]") << false
                                                 << "Missing analogIn[].lua.analogIn node!" << "analogIn:1";
    QTest::newRow("relay with lua 5") << QByteArray(R"("relay":[)" + entry("5") + "]") << false
                                      << "Missing relay[].lua.relayState node!" << "relay:1";
    QTest::newRow("elec lua {}") << QByteArray(R"("elec":[)" + entry("{}") + "]") << true << "" << "elec:1";
    QTest::newRow("elec lua 5") << QByteArray(R"("elec":[)" + entry("5") + "]") << true << "" << "elec:1";
    QTest::newRow("script node refused")
        << QByteArray(R"("relay":[)" + entry(R"({"relayState":)" + refused + "}") + "]") << false
        << "Unable to extract Lua scripts for relay[].lua.relayState!\nMissing modbusRegs node !\n" << "relay:1";
    // A node that is no object reaches the script reader as an empty object.
    QTest::newRow("script node null")
        << QByteArray(R"("relay":[)" + entry(R"({"relayState":null})") + "]") << false
        << "Unable to extract Lua scripts for relay[].lua.relayState!\nMissing modbusRegs node !\n" << "relay:1";
    QTest::newRow("remarks dropped on success")
        << QByteArray(R"("elec":[)" + entry(R"({"elecFrequency":)" + remark + "}") + "]") << true << "" << "elec:1";
    QTest::newRow("remarks kept before a later failure")
        << QByteArray(R"("elec":[)" + entry(R"({"elecFrequency":)" + remark + R"(,"elecTariffIndic":)" + remark + "}") +
                      R"(],"status":[)" + status + "," + status + "]")
        << false
        << "Unable to extract Lua scripts for elec[].lua.elecFrequency!\nMissing zv2modbusRetInfo node !\n"
           "Unable to extract Lua scripts for elec[].lua.elecTariffIndic!\nMissing zv2modbusRetInfo node !\n"
           "status node array must contain at most 1 status IO!"
        << "elec:1";
    QTest::newRow("only the relay fault") << QByteArray(R"("elec":{},"relay":[])") << false
                                          << "relay node array must contain at least 1 IO!" << "";
    QTest::newRow("every kind")
        << QByteArray(R"("status":[)" + status + R"(],"elec":[)" + entry("{}") + R"(],"analogIn":[)" +
                      entry(R"({"analogIn":)" + good + "}") + R"(],"percentIn":[)" +
                      entry(R"({"percentIn":)" + good + "}") + R"(],"relay":[)" + relay + "," + relay + "]")
        << true << "" << "status:1 elec:1 relay:2 percentIn:1 analogIn:1";

    // A module numbers its I/Os in one byte: 256 of all kinds at most, refused
    // before any entry is read.
    const auto entries = [](const QByteArray& one, int count) {
        QByteArray list = one;
        for (int i = 1; i < count; ++i)
            list += "," + one;
        return list;
    };
    QTest::newRow("256 relays") << QByteArray(R"("relay":[)" + entries(relay, 256) + "]") << true << ""
                                << "relay:256";
    QTest::newRow("257 relays") << QByteArray(R"("relay":[)" + entries(relay, 257) + "]") << false
                                << "relay node array brings the device to 257 IOs: a module addresses at most 256 IOs!"
                                << "";
    QTest::newRow("300 relays") << QByteArray(R"("relay":[)" + entries(relay, 300) + "]") << false
                                << "relay node array brings the device to 300 IOs: a module addresses at most 256 IOs!"
                                << "";
    QTest::newRow("the limit crossed by a later kind")
        << QByteArray(R"("relay":[)" + entries(relay, 200) + R"(],"analogIn":[)" +
                      entries(entry(R"({"analogIn":)" + good + "}"), 57) + "]")
        << false << "analogIn node array brings the device to 257 IOs: a module addresses at most 256 IOs!"
        << "relay:200";
    QTest::newRow("20000 relays, nothing read") << QByteArray(R"("relay":[)" + entries("5", 20000) + "]") << false
                                                << "relay node array brings the device to 20000 IOs: a module "
                                                   "addresses at most 256 IOs!"
                                                << "";
}

void TestMyJsonModbusDevGenParser::extract()
{
    QFETCH(QByteArray, members);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, ios);

    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(TstDevGenParser::document(members), &parse);
    QCOMPARE(parse.error, QJsonParseError::NoError);
    MyJsonModbusDevGen dev;
    QString text;
    QCOMPARE(MyJsonModbusDevGenParser::extractFromJson(document, dev, text), ok);
    QCOMPARE(text, error);
    QVERIFY(!ok || text.isNull());
    QCOMPARE(TestJsonDevices::ioCounts(dev), ios);
    QCOMPARE(dev.getName(), QStringLiteral("PAC"));
}

void TestMyJsonModbusDevGenParser::scriptsReadPerEntry()
{
    using namespace TstDevGenParser;
    // Two relays and one energy meter: indexes 0 and 1, then 0 again; only
    // the kind's own script is read from "lua".
    const QByteArray other = R"({"modbusRegs":[{"name":"o","type":"CoilReg","address":7}]})";
    const QByteArray second = R"({"modbusRegs":[{"name":"s","type":"CoilReg","address":8}]})";
    const QByteArray members = R"("relay":[)" + entry(R"({"relayState":)" + good + R"(,"analogIn":)" + other + "}") +
                               "," + entry(R"({"relayState":)" + second + "}") + R"(],"elec":[)" +
                               entry(R"({"elecTariffIndic":)" + other + "}") + "]";
    MyJsonModbusDevGen dev;
    QString text;
    QVERIFY(MyJsonModbusDevGenParser::extractFromJson(QJsonDocument::fromJson(document(members)), dev, text));
    QCOMPARE(dev.getLuaMbRegs(Dev::IoRelay, 0, Dev::LuaScriptRelayState).value(0).getName(), QStringLiteral("r"));
    QCOMPARE(dev.getLuaMb2zvScript(Dev::IoRelay, 0, Dev::LuaScriptRelayState), QByteArray("--VESKO\nreturn 1"));
    QCOMPARE(dev.getLuaZv2mbRetinfo(Dev::IoRelay, 0, Dev::LuaScriptRelayState), QByteArray("v"));
    QCOMPARE(dev.getLuaMbRegs(Dev::IoRelay, 1, Dev::LuaScriptRelayState).value(0).getName(), QStringLiteral("s"));
    QVERIFY(dev.getLuaMbRegs(Dev::IoRelay, 0, Dev::LuaScriptAnalogIn).isEmpty());
    QCOMPARE(dev.getLuaMbRegs(Dev::IoElec, 0, Dev::LuaScriptElecTariffIndic).value(0).getName(), QStringLiteral("o"));
    QVERIFY(dev.getLuaMbRegs(Dev::IoElec, 0, Dev::LuaScriptElecFrequency).isEmpty());
}

void TestMyJsonModbusDevGenParser::energyMeterScriptOrder()
{
    // Every script of an energy meter refused: the first one met names the
    // reading order, which puts the power factors after the currents.
    using Dev = MyJsonModbusDev;
    const QList<QPair<Dev::LuaScriptType, bool>> scripts = MyJsonModbusDevGenParser::getScriptTypes(Dev::IoElec);
    QStringList keys;
    for (const auto& script : scripts) {
        QVERIFY(!script.second);
        keys << MyJsonModbusTranslator::convertLuaScriptTypeToString(script.first);
    }
    QCOMPARE(keys.join(QLatin1Char(',')),
             QStringLiteral("elecFrequency,elecVoltL1,elecVoltL2,elecVoltL3,elecCurrentL1,elecCurrentL2,"
                            "elecCurrentL3,elecPFL1,elecPFL2,elecPFL3,elecPowerL1,elecPowerL2,elecPowerL3,"
                            "elecConsumedPower,elecProducedPower,elecTotalPower,elecEnergyL1,elecEnergyL2,"
                            "elecEnergyL3,elecForwardEnergy,elecReverseEnergy,elecTotalEnergy,"
                            "elecTotalEnergyTariff1,elecTotalEnergyTariff2,elecTotalEnergyTariff3,"
                            "elecTotalEnergyTariff4,elecTariffIndic"));

    // The document agrees: with nodes for elecPFL1 and elecCurrentL3 both
    // refused, the current is the one reported.
    const QByteArray members = R"("elec":[)" +
                               TstDevGenParser::entry(R"({"elecPFL1":{},"elecCurrentL3":{},"elecTariffIndic":{}})") +
                               "]";
    MyJsonModbusDevGen dev;
    QString text;
    QVERIFY(!MyJsonModbusDevGenParser::extractFromJson(QJsonDocument::fromJson(TstDevGenParser::document(members)),
                                                       dev, text));
    QCOMPARE(text, QStringLiteral("Unable to extract Lua scripts for elec[].lua.elecCurrentL3!\n"
                                  "Missing modbusRegs node !\n"));
}

void TestMyJsonModbusDevGenParser::commonKeysRefused()
{
    // Only what the common-key reader wrote.
    MyJsonModbusDevGen dev;
    QString text = QStringLiteral("earlier ");
    QVERIFY(!MyJsonModbusDevGenParser::extractFromJson(
        QJsonDocument::fromJson(R"({"type":"Generic","address":1,"relay":[]})"), dev, text));
    QCOMPARE(text, QStringLiteral("Missing name of the device !"));
    QVERIFY(dev.getIos().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusDevGenParser)
#include "tst_myjsonmodbusdevgenparser.moc"
