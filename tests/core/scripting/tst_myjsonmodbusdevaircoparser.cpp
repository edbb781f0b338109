#include "core/scripting/myjsonmodbusdevairco.h"
#include "core/scripting/myjsonmodbusdevaircoparser.h"
#include "support/testjsondevices.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace TstDevAircoParser {

using Dev = MyJsonModbusDev;

const QByteArray good = R"({"modbusRegs":[{"name":"r","type":"HoldingReg","address":1}],
    "modbus2zv":["return 1"],"modbus2zvConst":[],"zv2modbus":["return 2"],"zv2modbusConst":[],
    "zv2modbusRetInfo":["v"]})";
// Read, with a warning: no zv2modbus return information.
const QByteArray remark = R"({"modbusRegs":[],"zv2modbus":["x"],"zv2modbusConst":[]})";

QByteArray io(const QByteArray& param, const QByteArray& lua)
{
    return R"([{"param":)" + param + R"(,"lua":)" + lua + "}]";
}

const QByteArray tempLua = R"({"tempMeas":)" + good + R"(,"tempSetpoint":)" + good + R"(,"tempMode":)" + good + "}";
const QByteArray fanLua = R"({"fanSpeed":)" + good + "}";
const QByteArray vanesParam = R"({"posMax":4,"hasOffState":true,"hasAutoState":false,"hasSwingState":true})";
const QByteArray vanesLua = R"({"vanesPos":)" + good + "}";

// A whole definition; each member of patch replaces the root member of that
// name, or removes it when its value is "-".
QByteArray document(const QByteArray& patch)
{
    QJsonObject root = QJsonDocument::fromJson(R"({"name":"Unit","type":"Airco","address":7,
        "config":{"type":"TCP","param":{"host":"192.168.1.20","port":502}},
        "temp":)" + io("{}", tempLua) + R"(,
        "fan":)" + io(R"({"speedMax":3,"hasOffState":false,"hasAutoState":true})", fanLua) + R"(,
        "vanes":)" + io(vanesParam, vanesLua) + R"(,
        "status":)" + io("{}", R"({"error":)" + good + "}") + "}")
                           .object();
    const QJsonObject changes = QJsonDocument::fromJson("{" + patch + "}").object();
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (it.value() == QJsonValue(QStringLiteral("-")))
            root.remove(it.key());
        else
            root.insert(it.key(), it.value());
    }
    return QJsonDocument(root).toJson();
}

QString bit(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// "modes step cool heat fan vanes": the mode flags (accurate measure, auto,
// heat, cool, fan, dry, off), the step, the cooling and heating limits,
// speeds/off/auto of the fan, positions/off/auto/swing of the vanes.
QString caps(const MyJsonModbusDevAirco& dev)
{
    const QString modes = bit(dev.getTempHasAccurateMeasTemp()) + bit(dev.getTempHasAutoMode()) +
                          bit(dev.getTempHasHeatMode()) + bit(dev.getTempHasCoolMode()) +
                          bit(dev.getTempHasFanMode()) + bit(dev.getTempHasDryMode()) + bit(dev.getTempHasOffMode());
    return QStringLiteral("%1 %2 %3-%4 %5-%6 %7/%8/%9 %10/%11/%12/%13")
        .arg(modes)
        .arg(double(dev.getMinSetpointStep()))
        .arg(double(dev.getMinCoolTemp()))
        .arg(double(dev.getMaxCoolTemp()))
        .arg(double(dev.getMinHeatTemp()))
        .arg(double(dev.getMaxHeatTemp()))
        .arg(dev.getFanMaxSpeed())
        .arg(bit(dev.getFanHasOffState()), bit(dev.getFanHasAutoState()))
        .arg(dev.getVanesMaxPos())
        .arg(bit(dev.getVanesHasOffState()), bit(dev.getVanesHasAutoState()), bit(dev.getVanesHasSwingState()));
}

} // namespace TstDevAircoParser

class TestMyJsonModbusDevAircoParser : public QObject
{
    Q_OBJECT

private slots:
    void extract_data();
    void extract();
    void scriptsStoredAtIndexZero();
    void commonKeysRefused();
};

void TestMyJsonModbusDevAircoParser::extract_data()
{
    using namespace TstDevAircoParser;
    QTest::addColumn<QByteArray>("patch");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("caps");
    QTest::addColumn<QString>("ios");

    const QString all = QStringLiteral("temp:1 fan:1 vanes:1 status:1");
    const QString read = QStringLiteral("1111111 0.5 18-32 10-30 3/0/1 4/1/0/1");
    const auto temp = [](const QByteArray& param, const QByteArray& lua) { return "\"temp\":" + io(param, lua); };
    const QByteArray noMeas = R"({"tempSetpoint":)" + good + R"(,"tempMode":)" + good + "}";

    QTest::newRow("whole definition") << QByteArray() << true << "" << read << all;
    QTest::newRow("every temp key")
        << temp(R"({"hasAccurateMeasTemp":true,"hasAutoMode":false,"hasHeatMode":false,"hasCoolMode":true,
                   "hasFanMode":false,"hasDryMode":true,"hasOffMode":false,"minSetpointStep":1,
                   "minCoolTemp":16.5,"maxCoolTemp":30,"minHeatTemp":5,"maxHeatTemp":28})",
                tempLua)
        << true << "" << "1001010 1 16.5-30 5-28 3/0/1 4/1/0/1" << all;
    // No range test: a maximum below its minimum is stored as it is.
    QTest::newRow("limits crossed") << temp(R"({"minCoolTemp":30,"maxCoolTemp":20})", tempLua) << true << ""
                                    << "1111111 0.5 30-20 10-30 3/0/1 4/1/0/1" << all;
    QTest::newRow("two temp entries") << QByteArray(R"("temp":[{"param":{},"lua":)" + tempLua + "},5]") << true << ""
                                      << read << all;
    QTest::newRow("no accurate measure, no tempMeas") << temp(R"({"hasAccurateMeasTemp":false})", noMeas) << true
                                                      << "" << "0111111 0.5 18-32 10-30 3/0/1 4/1/0/1" << all;
    QTest::newRow("no flag, no tempMeas") << temp("{}", noMeas) << false << "Missing temp[].lua.tempMeas node!" << ""
                                          << "temp:1";
    QTest::newRow("accurate measure, no tempMeas") << temp(R"({"hasAccurateMeasTemp":true})", noMeas) << false
                                                   << "Missing temp[].lua.tempMeas node!" << "" << "temp:1";
    QTest::newRow("hasAutoMode \"yes\"") << temp(R"({"hasAutoMode":"yes"})", tempLua) << true << ""
                                         << "1011111 0.5 18-32 10-30 3/0/1 4/1/0/1" << all;
    QTest::newRow("hasHeatMode 1") << temp(R"({"hasHeatMode":1})", tempLua) << true << ""
                                   << "1101111 0.5 18-32 10-30 3/0/1 4/1/0/1" << all;
    QTest::newRow("minCoolTemp \"18\"") << temp(R"({"minCoolTemp":"18"})", tempLua) << true << ""
                                        << "1111111 0.5 0-32 10-30 3/0/1 4/1/0/1" << all;
    QTest::newRow("speedMax 3.0") << QByteArray(R"("fan":)" + io(R"({"speedMax":3.0})", fanLua)) << true << ""
                                  << "1111111 0.5 18-32 10-30 3/1/1 4/1/0/1" << all;
    QTest::newRow("fan param empty") << QByteArray(R"("fan":)" + io("{}", fanLua)) << true << ""
                                     << "1111111 0.5 18-32 10-30 0/1/1 4/1/0/1" << all;
    QTest::newRow("fan param not an object") << QByteArray(R"("fan":)" + io("5", fanLua)) << true << ""
                                             << "1111111 0.5 18-32 10-30 0/1/1 4/1/0/1" << all;
    QTest::newRow("vanes without hasSwingState")
        << QByteArray(R"("vanes":)" + io(R"({"posMax":4,"hasOffState":true,"hasAutoState":false})", vanesLua))
        << false << "Missing vanes[].param.hasSwingState value !" << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("vanes param empty") << QByteArray(R"("vanes":)" + io("{}", vanesLua)) << false
                                       << "Missing vanes[].param.posMax value !" << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("vanes param null") << QByteArray(R"("vanes":)" + io("null", vanesLua)) << false
                                      << "Missing vanes[].param.posMax value !" << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("status lua empty") << QByteArray(R"("status":)" + io("{}", "{}")) << true << "" << read << all;
    QTest::newRow("status param a number") << QByteArray(R"("status":)" + io("5", "{}")) << true << "" << read << all;
    QTest::newRow("tempSetpoint warning")
        << temp("{}", R"({"tempMeas":)" + good + R"(,"tempSetpoint":)" + remark + R"(,"tempMode":)" + good + "}")
        << true << "Unable to extract Lua scripts for temp[].lua.tempSetpoint!\nMissing zv2modbusRetInfo node !\n"
        << read << all;
    QTest::newRow("status error warning") << QByteArray(R"("status":)" + io("{}", R"({"error":)" + remark + "}"))
                                          << true
                                          << "Unable to extract Lua scripts for status[].lua.error!\n"
                                             "Missing zv2modbusRetInfo node !\n"
                                          << read << all;
    QTest::newRow("fanSpeed without registers") << QByteArray(R"("fan":)" + io("{}", R"({"fanSpeed":{}})")) << false
                                                << "Unable to extract Lua scripts for fan[].lua.fanSpeed!\n"
                                                   "Missing modbusRegs node !\n"
                                                << "" << "temp:1 fan:1";
    QTest::newRow("fanSpeed a string") << QByteArray(R"("fan":)" + io("{}", R"({"fanSpeed":"x"})")) << false
                                       << "Unable to extract Lua scripts for fan[].lua.fanSpeed!\n"
                                          "Missing modbusRegs node !\n"
                                       << "" << "temp:1 fan:1";

    // Each kind's own endings.
    QTest::newRow("no status") << QByteArray(R"("status":"-")") << false << "Missing status node !" << read
                               << "temp:1 fan:1 vanes:1";
    QTest::newRow("no temp") << QByteArray(R"("temp":"-")") << false << "Missing temp node !" << "" << "";
    QTest::newRow("no fan") << QByteArray(R"("fan":"-")") << false << "Missing fan node!" << "" << "temp:1";
    QTest::newRow("no vanes") << QByteArray(R"("vanes":"-")") << false << "Missing vanes node !" << ""
                              << "temp:1 fan:1";
    QTest::newRow("temp not an array") << QByteArray(R"("temp":{})") << false << "temp node must be an array !" << ""
                                       << "";
    QTest::newRow("fan not an array") << QByteArray(R"("fan":null)") << false << "fan node must be an array!" << ""
                                      << "temp:1";
    QTest::newRow("vanes not an array") << QByteArray(R"("vanes":1)") << false << "vanes node must be an array !"
                                        << "" << "temp:1 fan:1";
    QTest::newRow("status not an array") << QByteArray(R"("status":{})") << false << "status node must be an array!"
                                         << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("temp empty") << QByteArray(R"("temp":[])") << false
                                << "temp node array must contain at least 1 IO !" << "" << "";
    QTest::newRow("fan empty") << QByteArray(R"("fan":[])") << false << "fan node array must contain at least 1 IO!"
                               << "" << "temp:1";
    QTest::newRow("vanes empty") << QByteArray(R"("vanes":[])") << false
                                 << "vanes node array must contain at least 1 IO !" << "" << "temp:1 fan:1";
    QTest::newRow("status empty") << QByteArray(R"("status":[])") << false
                                  << "status node array must contain at least 1 IO!" << "" << "temp:1 fan:1 vanes:1";
    // The I/O is counted before its entry is looked at.
    QTest::newRow("temp entry a number") << QByteArray(R"("temp":[5])") << false << "Missing temp[].param node !"
                                         << "" << "temp:1";
    QTest::newRow("fan without param") << QByteArray(R"("fan":[{"lua":{}}])") << false << "Missing fan[].param node !"
                                       << "" << "temp:1 fan:1";
    QTest::newRow("vanes without param") << QByteArray(R"("vanes":[{"lua":{}}])") << false
                                         << "Missing vanes[].param node !" << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("status without param") << QByteArray(R"("status":[{"lua":{}}])") << false
                                          << "Missing status[].param node!" << "" << all;
    QTest::newRow("temp without lua") << QByteArray(R"("temp":[{"param":{}}])") << false << "Missing temp[].lua node !"
                                      << "" << "temp:1";
    QTest::newRow("fan without lua") << QByteArray(R"("fan":[{"param":{}}])") << false << "Missing fan[].lua node !"
                                     << "" << "temp:1 fan:1";
    QTest::newRow("vanes without lua") << QByteArray(R"("vanes":[{"param":)" + vanesParam + "}]") << false
                                       << "Missing vanes[].lua node !" << "" << "temp:1 fan:1 vanes:1";
    QTest::newRow("status without lua") << QByteArray(R"("status":[{"param":{}}])") << false
                                        << "Missing status[].lua node!" << "" << all;
    QTest::newRow("no tempSetpoint") << temp("{}", R"({"tempMeas":)" + good + R"(,"tempMode":)" + good + "}") << false
                                     << "Missing temp[].lua.tempSetpoint node!" << "" << "temp:1";
    QTest::newRow("no tempMode") << temp("{}", R"({"tempMeas":)" + good + R"(,"tempSetpoint":)" + good + "}")
                                 << false << "Missing temp[].lua.tempMode node!" << "" << "temp:1";
    QTest::newRow("no fanSpeed") << QByteArray(R"("fan":)" + io("{}", "{}")) << false
                                 << "Missing fan[].lua.fanSpeed node!" << "" << "temp:1 fan:1";
    QTest::newRow("no vanesPos") << QByteArray(R"("vanes":)" + io(vanesParam, "{}")) << false
                                 << "Missing vanes[].lua.vanesPos node !" << "" << "temp:1 fan:1 vanes:1";
}

void TestMyJsonModbusDevAircoParser::extract()
{
    QFETCH(QByteArray, patch);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(QString, caps);
    QFETCH(QString, ios);

    MyJsonModbusDevAirco dev;
    QString text;
    QCOMPARE(MyJsonModbusDevAircoParser::extractFromJson(
                 QJsonDocument::fromJson(TstDevAircoParser::document(patch)), dev, text),
             ok);
    QCOMPARE(text, message);
    if (!caps.isEmpty())
        QCOMPARE(TstDevAircoParser::caps(dev), caps);
    QCOMPARE(TestJsonDevices::ioCounts(dev), ios);
}

void TestMyJsonModbusDevAircoParser::scriptsStoredAtIndexZero()
{
    using Dev = MyJsonModbusDev;
    MyJsonModbusDevAirco dev;
    QString text;
    QVERIFY(MyJsonModbusDevAircoParser::extractFromJson(
        QJsonDocument::fromJson(TstDevAircoParser::document(QByteArray())), dev, text));
    const QList<QPair<Dev::IoType, Dev::LuaScriptType>> keys = {
        {Dev::IoTemp, Dev::LuaScriptTempMeas},  {Dev::IoTemp, Dev::LuaScriptTempSetpoint},
        {Dev::IoTemp, Dev::LuaScriptTempMode},  {Dev::IoFan, Dev::LuaScriptFanSpeed},
        {Dev::IoVanes, Dev::LuaScriptVanesPos}, {Dev::IoStatus, Dev::LuaScriptError}};
    for (const auto& key : keys) {
        QCOMPARE(dev.getLuaMbRegs(key.first, 0, key.second).size(), 1);
        QCOMPARE(dev.getLuaZv2mbScript(key.first, 0, key.second), QByteArray("--VESKO\nreturn 2"));
    }
    QCOMPARE(dev.getName(), QStringLiteral("Unit"));
    QCOMPARE(dev.getAddress(), quint8(7));
}

void TestMyJsonModbusDevAircoParser::commonKeysRefused()
{
    MyJsonModbusDevAirco dev;
    QString text;
    QVERIFY(!MyJsonModbusDevAircoParser::extractFromJson(
        QJsonDocument::fromJson(TstDevAircoParser::document(R"("address":"-")")), dev, text));
    QCOMPARE(text, QStringLiteral("Missing address of the device !"));
    QVERIFY(dev.getIos().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusDevAircoParser)
#include "tst_myjsonmodbusdevaircoparser.moc"
