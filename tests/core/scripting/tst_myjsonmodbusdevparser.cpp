#include "core/scripting/myjsonmodbusdevparser.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QtTest>

namespace {

using DpDev = MyJsonModbusDev;

const char* const dpSerialConfig = R"("config":{"type":"serial","param":{"baudrate":9600,"databits":8,"stopbits":1,"parity":"none"}})";

// A dpDefinition with the given members before a serial "config".
QByteArray dpDefinition(const QString& members)
{
    return QStringLiteral("{%1%2}").arg(members, QString::fromLatin1(dpSerialConfig)).toUtf8();
}

} // namespace

class TestMyJsonModbusDevParser : public QObject
{
    Q_OBJECT

private slots:
    void typeNames_data();
    void typeNames();
    void detect_data();
    void detect();
    void extract_data();
    void extract();
};

void TestMyJsonModbusDevParser::typeNames_data()
{
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("name");

    QTest::newRow("Airco") << 1u << "Airco";
    QTest::newRow("Energy") << 2u << "Energy";
    QTest::newRow("HeatPump") << 3u << "HeatPump";
    QTest::newRow("Generic") << 4u << "Generic";
    QTest::newRow("EvCharger") << 5u << "EvCharger";
    QTest::newRow("Battery") << 6u << "Battery";
}

void TestMyJsonModbusDevParser::typeNames()
{
    QFETCH(uint, type);
    QFETCH(QString, name);
    QCOMPARE(MyJsonModbusDevParser::convertMbDevTypeToStr(DpDev::MbDevType(type)), name);
    bool ok = false;
    QCOMPARE(uint(MyJsonModbusDevParser::convertStrToMbDevType(name, &ok)), type);
    QVERIFY(ok);
    ok = true;
    QCOMPARE(uint(MyJsonModbusDevParser::convertStrToMbDevType(name.toLower(), &ok)), 0u);
    QVERIFY(!ok);

    const QString none = MyJsonModbusDevParser::convertMbDevTypeToStr(DpDev::MbDevNone);
    QVERIFY(none.isEmpty() && !none.isNull());
    QVERIFY(MyJsonModbusDevParser::convertMbDevTypeToStr(DpDev::MbDevType(7)).isNull());
    QCOMPARE(uint(MyJsonModbusDevParser::convertStrToMbDevType(QString(), nullptr)), 0u);
}

void TestMyJsonModbusDevParser::detect_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<uint>("type");
    QTest::addColumn<QString>("error");

    const QString untouched = QStringLiteral("earlier message");
    QTest::newRow("array") << QByteArray(R"([{"type":"Airco"}])") << 0u
                           << "Unable to parse JSON as it is not an object !";
    QTest::newRow("empty object") << QByteArray("{}") << 0u << "Unable to parse JSON as it is not an object !";
    QTest::newRow("not JSON") << QByteArray("{\"type\":") << 0u << "Unable to parse JSON as it is not an object !";
    QTest::newRow("no type") << QByteArray(R"({"name":"x"})") << 0u << "Missing type of the device !";
    QTest::newRow("airco") << QByteArray(R"({"type":"airco"})") << 0u << "Unable to convert ModBus device type (airco) !";
    QTest::newRow("numeric type") << QByteArray(R"({"type":1})") << 0u << "Unable to convert ModBus device type () !";
    QTest::newRow("Energy, type only") << QByteArray(R"({"type":"Energy"})") << 2u << untouched;
    QTest::newRow("Generic") << dpDefinition(R"("name":"g","type":"Generic","address":"bad",)") << 4u << untouched;
}

void TestMyJsonModbusDevParser::detect()
{
    QFETCH(QByteArray, json);
    QFETCH(uint, type);
    QFETCH(QString, error);
    QString text = QStringLiteral("earlier message");
    QCOMPARE(uint(MyJsonModbusDevParser::detectJsonDevType(QJsonDocument::fromJson(json), text)), type);
    QCOMPARE(text, error);
}

void TestMyJsonModbusDevParser::extract_data()
{
    // The record afterwards: a refused document keeps what was stored before
    // the refusal.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<uint>("type");
    QTest::addColumn<uint>("address");
    QTest::addColumn<uint>("baudrate");
    QTest::addColumn<int>("simulRegs");

    const QString notObject = QStringLiteral("Unable to parse JSON as it is not an object !");
    const QString comm = QStringLiteral("\nUnable to extract comm settings from JSON !");
    QTest::newRow("array") << QByteArray("[]") << false << notObject << "" << "" << 0u << 0u << 19200u << 0;
    QTest::newRow("empty object") << QByteArray("{}") << false << notObject << "" << "" << 0u << 0u << 19200u << 0;
    QTest::newRow("complete") << dpDefinition(R"("name":"Meter","description":"Main","type":"Energy","address":12,)")
                              << true << "" << "Meter" << "Main" << 2u << 12u << 9600u << 0;
    QTest::newRow("name null, no description") << dpDefinition(R"("name":null,"type":"Generic","address":255,)") << true
                                               << "" << "" << "" << 4u << 255u << 9600u << 0;
    QTest::newRow("numeric name") << dpDefinition(R"("name":5,"type":"Generic","address":0,)") << true << "" << ""
                                  << "" << 4u << 0u << 9600u << 0;
    QTest::newRow("no name, no type") << QByteArray(R"({"address":1})") << false << "Missing name of the device !"
                                      << "" << "" << 0u << 0u << 19200u << 0;
    QTest::newRow("no type") << QByteArray(R"({"name":"a","description":"d"})") << false
                             << "Missing type of the device !" << "a" << "d" << 0u << 0u << 19200u << 0;
    QTest::newRow("airco") << QByteArray(R"({"name":"a","type":"airco"})") << false
                           << "Unable to convert ModBus device type (airco) !" << "a" << "" << 0u << 0u << 19200u << 0;
    QTest::newRow("numeric type") << QByteArray(R"({"name":"a","type":4})") << false
                                  << "Unable to convert ModBus device type () !" << "a" << "" << 0u << 0u << 19200u
                                  << 0;
    QTest::newRow("no address") << QByteArray(R"({"name":"a","type":"Airco"})") << false
                                << "Missing address of the device !" << "a" << "" << 1u << 0u << 19200u << 0;
    QTest::newRow("address 300") << dpDefinition(R"("name":"a","type":"Airco","address":300,)") << false
                                 << "Unable to convert address of the device (300) !" << "a" << "" << 1u << 0u
                                 << 19200u << 0;
    QTest::newRow("address as text") << dpDefinition(R"("name":"a","type":"Airco","address":"12",)") << false
                                     << "Unable to convert address of the device (12) !" << "a" << "" << 1u << 0u
                                     << 19200u << 0;
    QTest::newRow("address fraction") << dpDefinition(R"("name":"a","type":"Airco","address":1.5,)") << false
                                      << "Unable to convert address of the device (1.5) !" << "a" << "" << 1u << 0u
                                      << 19200u << 0;
    QTest::newRow("no config") << QByteArray(R"({"name":"a","type":"Battery","address":3})") << false
                               << "config.type key not found !" + comm << "a" << "" << 6u << 3u << 19200u << 0;
    QTest::newRow("bad config") << QByteArray(R"({"name":"a","type":"Battery","address":3,"config":{"type":"rtu"}})")
                                << false << "config.type contains unexpected value ! rtu" + comm << "a" << "" << 6u
                                << 3u << 19200u << 0;
    QTest::newRow("simulRegs") << dpDefinition(R"("name":"a","type":"Generic","address":1,"simulRegs":[)"
                                             R"({"name":"r","description":"","type":"InputReg","address":9}],)")
                               << true << "" << "a" << "" << 4u << 1u << 9600u << 1;
    QTest::newRow("bad simulRegs") << dpDefinition(R"("name":"a","type":"Generic","address":1,"simulRegs":[)"
                                                 R"({"name":"r","type":"InputReg","address":9}],)")
                                   << true << "" << "a" << "" << 4u << 1u << 9600u << 0;
}

void TestMyJsonModbusDevParser::extract()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(uint, type);
    QFETCH(uint, address);
    QFETCH(uint, baudrate);
    QFETCH(int, simulRegs);

    // The readers below log their own refusals.
    if (error.contains(QLatin1String("config.")) || QTest::currentDataTag() == QByteArray("bad simulRegs"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not found !|unexpected value !")));

    DpDev dev;
    QString text = QStringLiteral("earlier message");
    QCOMPARE(MyJsonModbusDevParser::extractFromJson(QJsonDocument::fromJson(json), dev, text), ok);
    QCOMPARE(text, error);
    QCOMPARE(dev.getName(), name);
    QCOMPARE(dev.getDescription(), description);
    QCOMPARE(uint(dev.getType()), type);
    QCOMPARE(uint(dev.getAddress()), address);
    QCOMPARE(uint(dev.getComCfg().getBaudrate()), baudrate);
    QCOMPARE(dev.getSimulRegList().size(), simulRegs);
    QVERIFY(dev.getIos().isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestMyJsonModbusDevParser)
#include "tst_myjsonmodbusdevparser.moc"
