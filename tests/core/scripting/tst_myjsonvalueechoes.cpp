/*
 * Checks that values quoted from imported JSON are shortened before they reach an error text or
 * the log. shortText tests the shortening function alone, at its limit of 100 characters.
 * importEchoIsCut puts a 2 MB text into one place of a small valid device, runs the import and
 * measures the error and each line logged meanwhile. Log lines are collected by a temporary
 * message handler that writes through a namespace-level pointer, so the pointer and the handler
 * have to be set and reset around the import.
 */
#include "core/scripting/myjsonmodbusdevgen.h"
#include "core/scripting/myjsonmodbusdevgenparser.h"
#include "core/scripting/myjsonvaluereader.h"
#include "support/testmain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace TstJsonValueEchoes {

// A generic device whose "@" is replaced by the row's text.
const QByteArray DeviceEchoes = R"({"name":"PAC","type":"Generic","address":5,
    "config":{"type":"Serial","param":{"baudrate":19200,"databits":8,"stopbits":1,"parity":"even"}},
    "relay":[{"param":{},"lua":{"relayState":{"modbusRegs":[{"name":"r","type":"HoldingReg","address":1}],
    "modbus2zv":["return 1"],"modbus2zvConst":[],"zv2modbus":["return 2"],"zv2modbusConst":[],
    "zv2modbusRetInfo":["v"]}}}]})";

// The longest line a row may log: far below the value it echoes.
constexpr int MaxLogLineEchoes = 1000;

// Points to a list on the stack of importEchoIsCut, and only while the import runs; null at other
// times. It is global because a Qt message handler is a plain function and cannot capture a local.
QStringList* logEchoes = nullptr;

// Replaces the previous handler without calling it, so messages logged during the import do not
// appear in the test output.
void recordEchoes(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (logEchoes)
        logEchoes->append(message);
}

} // namespace TstJsonValueEchoes

using namespace TstJsonValueEchoes;

class TestMyJsonValueEchoes : public QObject
{
    Q_OBJECT

private slots:
    void shortText_data();
    void shortText();
    void importEchoIsCut_data();
    void importEchoIsCut();
};

void TestMyJsonValueEchoes::shortText_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");

    const QString hundred(100, QLatin1Char('a'));
    QTest::newRow("short string") << QJsonValue(QStringLiteral("odd")) << "odd";
    QTest::newRow("100 characters") << QJsonValue(hundred) << hundred;
    // The first length that is cut: 100 characters stay and "..." is added, giving 103. Exactly
    // 100 characters, in the row before, come back unchanged.
    QTest::newRow("101 characters") << QJsonValue(hundred + "b") << hundred + "...";
    QTest::newRow("number") << QJsonValue(70000) << "70000";
    QTest::newRow("small array") << QJsonValue(QJsonArray{10, QStringLiteral("x")}) << "[10,\"x\"]";
    // Arrays and objects are measured as compact JSON, so the syntax counts: the opening bracket
    // and quote take 2 characters and leave 98 for the text.
    QTest::newRow("array of a long string")
        << QJsonValue(QJsonArray{QString(5000, QLatin1Char('z'))}) << "[\"" + QString(98, QLatin1Char('z')) + "...";
    QJsonArray numbers;
    for (int i = 0; i < 10000; ++i)
        numbers.append(7);
    // Traced: "[" is 1 character, 49 times "7," makes 98 and one more "7" fills the 100.
    QTest::newRow("long array") << QJsonValue(numbers) << "[" + QStringLiteral("7,").repeated(49) + "7...";
    // The opening `{"parity":"` takes 11 characters, which leaves 89 of the 5000.
    QTest::newRow("object with a long member")
        << QJsonValue(QJsonObject{{QStringLiteral("parity"), QString(5000, QLatin1Char('p'))}})
        << "{\"parity\":\"" + QString(89, QLatin1Char('p')) + "...";
}

void TestMyJsonValueEchoes::shortText()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    QCOMPARE(MyJsonValueReader::toShortText(value), text);
}

void TestMyJsonValueEchoes::importEchoIsCut_data()
{
    // replaced, by: what "@" stands for (the long value is 2 MB of "x");
    // echo: how the refusal shows it, empty for a file that is read.
    QTest::addColumn<QByteArray>("replaced");
    QTest::addColumn<QByteArray>("by");
    QTest::addColumn<QString>("echo");

    // Carries its own quotes, so it is a complete JSON string and can stand wherever a value is
    // expected.
    const QByteArray big = "\"" + QByteArray(2 * 1024 * 1024, 'x') + "\"";
    const QString cut = QString(100, QLatin1Char('x')) + "...";
    QTest::newRow("parity") << QByteArray("\"even\"") << big << "config.param.parity contains unexpected value ! " + cut;
    QTest::newRow("connection type") << QByteArray("\"Serial\"") << big << "config.type contains unexpected value ! " + cut;
    // Removes the baud rate and puts the long text under an unrelated key. The refusal quotes no
    // value, so what this row tests is the length of the log lines.
    QTest::newRow("config node logged on a missing key")
        << QByteArray("\"baudrate\":19200,") << "\"pad\":" + big + "," << "config.param.baudrate key not found !";
    QTest::newRow("device type") << QByteArray("\"Generic\"") << big
                                 << "Unable to convert ModBus device type (" + cut + ") !";
    QTest::newRow("address") << QByteArray("\"address\":5") << "\"address\":" + big
                             << "Unable to convert address of the device (" + cut + ") !";
    QTest::newRow("register type") << QByteArray("\"HoldingReg\"") << big
                                   << "type is not an expected value (" + cut + ") !";
    QTest::newRow("register address") << QByteArray("\"address\":1") << "\"address\":" + big
                                      << "address is not an expected value (" + cut + ") !";
    // A long description is legal, so the import succeeds and the empty echo says so. Only the
    // logging is under test here.
    QTest::newRow("register description logged")
        << QByteArray("\"address\":1") << "\"address\":1,\"description\":" + big << QString();
    QTest::newRow("constants logged") << QByteArray("\"modbus2zvConst\":[]") << "\"modbus2zvConst\":[" + big + "]"
                                      << QString();
}

void TestMyJsonValueEchoes::importEchoIsCut()
{
    QFETCH(QByteArray, replaced);
    QFETCH(QByteArray, by);
    QFETCH(QString, echo);

    QByteArray json = DeviceEchoes;
    // Without a match indexOf() would return -1 and the row would test the unchanged device.
    QVERIFY(json.contains(replaced));
    json.replace(json.indexOf(replaced), replaced.size(), by);
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    // The altered text must still be valid JSON, so that a refusal comes from the import and not
    // from the JSON syntax.
    QCOMPARE(parse.error, QJsonParseError::NoError);

    QStringList log;
    logEchoes = &log;
    // No check may stand between here and the restoring call: a failing QCOMPARE or QVERIFY
    // returns at once and would leave the handler installed and logEchoes pointing to a dead list.
    const QtMessageHandler previous = qInstallMessageHandler(recordEchoes);
    MyJsonModbusDevGen dev;
    QString error;
    const bool ok = MyJsonModbusDevGenParser::extractFromJson(document, dev, error);
    qInstallMessageHandler(previous);
    logEchoes = nullptr;

    QCOMPARE(ok, echo.isEmpty());
    // An empty echo is contained in any text, so for accepted rows the line above carries the
    // check. The failure message is cut too, to keep a regression from printing megabytes.
    QVERIFY2(error.contains(echo), qPrintable(error.left(MaxLogLineEchoes)));
    QVERIFY2(error.size() < MaxLogLineEchoes, qPrintable(QString::number(error.size())));
    // Stays 0 when nothing was logged, which passes.
    int longest = 0;
    for (const QString& line : qAsConst(log))
        longest = qMax(longest, line.size());
    QVERIFY2(longest < MaxLogLineEchoes, qPrintable(QString::number(longest)));
}

AMBERVAULT_TEST_GUILESS(TestMyJsonValueEchoes)
#include "tst_myjsonvalueechoes.moc"
