#include "core/scripting/myjsoncomcfgparser.h"
#include "core/scripting/myjsonmodbuscomcfg.h"
#include "support/testmain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

class TestMyJsonComCfgParser : public QObject
{
    Q_OBJECT

private slots:
    void extract_data();
    void extract();
};

void TestMyJsonComCfgParser::extract_data()
{
    // json: a document whose "config" member is read (absent when missing).
    // The record is checked afterwards: a refused node keeps what was read
    // before the refusal and the defaults for the rest.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<uint>("type");
    QTest::addColumn<int>("baudrate");
    QTest::addColumn<int>("dataBits");
    QTest::addColumn<int>("stopBits");
    QTest::addColumn<int>("parity");
    QTest::addColumn<QString>("host");
    QTest::addColumn<uint>("port");

    const QString untouched = QStringLiteral("earlier message");
    const QString serialParam = R"("param":{"baudrate":9600,"databits":7,"stopbits":2,"parity":"odd"})";
    const auto config = [](const QString& node) { return QStringLiteral("{\"config\":%1}").arg(node).toUtf8(); };

    QTest::newRow("serial") << config(R"({"type":"serial",)" + serialParam + "}") << true << untouched << ""
                            << 0u << 9600 << 7 << 2 << 3 << "" << 65535u;
    QTest::newRow("Serial in capitals, no TCP members")
        << config(R"({"type":"Serial","param":{"baudrate":19200,"databits":6,"stopbits":1,"parity":"EVEN"}})")
        << true << untouched << "" << 0u << 19200 << 6 << 1 << 2 << "" << 65535u;
    QTest::newRow("parity none") << config(R"({"type":"serial","param":{"baudrate":1,"databits":8,"stopbits":1,"parity":"None"}})")
                                 << true << untouched << "" << 0u << 1 << 8 << 1 << 0 << "" << 65535u;
    QTest::newRow("TCP in capitals, no serial members")
        << config(R"({"type":"TCP","param":{"host":"Device-1.local","port":502}})") << true << untouched << "" << 1u
        << 19200 << 8 << 1 << 2 << "Device-1.local" << 502u;
    QTest::newRow("no config") << QByteArray("{}") << false << "config.type key not found !"
                               << "^config\\.type not found ! " << 0u << 19200 << 8 << 1 << 2 << "" << 65535u;
    QTest::newRow("config not an object") << config("[1]") << false << "config.type key not found !"
                                          << "^config\\.type not found ! " << 0u << 19200 << 8 << 1 << 2 << ""
                                          << 65535u;
    QTest::newRow("type 1") << config(R"({"type":1})") << false << "config.type key not a string !"
                            << "^config\\.type not a string ! " << 0u << 19200 << 8 << 1 << 2 << "" << 65535u;
    QTest::newRow("type rtu") << config(R"({"type":"Rtu"})") << false << "config.type contains unexpected value ! Rtu"
                              << "^config\\.type contains unexpected value ! " << 0u << 19200 << 8 << 1 << 2 << ""
                              << 65535u;
    QTest::newRow("serial without param") << config(R"({"type":"serial"})") << false
                                          << "config.param.baudrate key not found !"
                                          << "^config\\.param\\.baudrate not found ! " << 0u << 19200 << 8 << 1 << 2
                                          << "" << 65535u;
    QTest::newRow("param not an object") << config(R"({"type":"serial","param":"9600"})") << false
                                         << "config.param.baudrate key not found !"
                                         << "^config\\.param\\.baudrate not found ! " << 0u << 19200 << 8 << 1 << 2
                                         << "" << 65535u;
    QTest::newRow("serial without stopbits")
        << config(R"({"type":"serial","param":{"baudrate":4800,"databits":7,"parity":"odd"}})") << false
        << "config.param.stopbits key not found !" << "^config\\.param\\.stopbits not found ! " << 0u << 4800 << 7
        << 1 << 2 << "" << 65535u;
    QTest::newRow("parity mark")
        << config(R"({"type":"serial","param":{"baudrate":4800,"databits":7,"stopbits":2,"parity":"Mark"}})") << false
        << "config.param.parity contains unexpected value ! Mark" << "^config\\.parity contains unexpected value ! "
        << 0u << 4800 << 7 << 2 << 2 << "" << 65535u;
    QTest::newRow("parity not a string")
        << config(R"({"type":"serial","param":{"baudrate":4800,"databits":7,"stopbits":2,"parity":2}})") << false
        << "config.param.parity key not a string !" << "^config\\.param\\.parity not a string ! " << 0u << 4800 << 7
        << 2 << 2 << "" << 65535u;
    QTest::newRow("baudrate as text") << config(R"({"type":"serial","param":{"baudrate":"9600"}})") << false
                                      << "config.param.baudrate contains unexpected value ! 9600"
                                      << "^config\\.param\\.baudrate contains unexpected value ! " << 0u << 19200 << 8
                                      << 1 << 2 << "" << 65535u;
    QTest::newRow("databits fraction") << config(R"({"type":"serial","param":{"baudrate":9600,"databits":7.5}})")
                                       << false << "config.param.databits contains unexpected value ! 7.5"
                                       << "^config\\.param\\.databits contains unexpected value ! " << 0u << 9600
                                       << 8 << 1 << 2 << "" << 65535u;
    QTest::newRow("stopbits null")
        << config(R"({"type":"serial","param":{"baudrate":9600,"databits":8,"stopbits":null}})") << false
        << "config.param.stopbits contains unexpected value ! null"
        << "^config\\.param\\.stopbits contains unexpected value ! " << 0u << 9600 << 8 << 1 << 2 << "" << 65535u;
    QTest::newRow("baudrate negative") << config(R"({"type":"serial","param":{"baudrate":-9600}})") << false
                                       << "config.param.baudrate contains unexpected value ! -9600"
                                       << "^config\\.param\\.baudrate contains unexpected value ! " << 0u << 19200
                                       << 8 << 1 << 2 << "" << 65535u;
    QTest::newRow("port 70000") << config(R"({"type":"tcp","param":{"host":"10.1.1.1","port":70000}})") << false
                                << "config.param.port contains unexpected value ! 70000"
                                << "^config\\.param\\.port contains unexpected value ! " << 1u << 19200 << 8 << 1
                                << 2 << "10.1.1.1" << 65535u;
    QTest::newRow("port 65535") << config(R"({"type":"tcp","param":{"host":"h","port":65535}})") << true << untouched
                                << "" << 1u << 19200 << 8 << 1 << 2 << "h" << 65535u;
    QTest::newRow("tcp without host") << config(R"({"type":"tcp","param":{"port":502}})") << false
                                      << "config.param.host key not found !"
                                      << "^config\\.param\\.host not found ! " << 1u << 19200 << 8 << 1 << 2 << ""
                                      << 65535u;
    QTest::newRow("host not a string") << config(R"({"type":"tcp","param":{"host":[10,1],"port":502}})") << false
                                       << "config.param.host key not a string !"
                                       << "^config\\.param\\.host not a string ! " << 1u << 19200 << 8 << 1 << 2
                                       << "" << 65535u;
    QTest::newRow("tcp without port") << config(R"({"type":"tcp","param":{"host":"h"}})") << false
                                      << "config.param.port key not found !"
                                      << "^config\\.param\\.port not found ! " << 1u << 19200 << 8 << 1 << 2 << "h"
                                      << 65535u;
}

void TestMyJsonComCfgParser::extract()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, warning);
    QFETCH(uint, type);
    QFETCH(int, baudrate);
    QFETCH(int, dataBits);
    QFETCH(int, stopBits);
    QFETCH(int, parity);
    QFETCH(QString, host);
    QFETCH(uint, port);

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    QCOMPARE(parseError.error, QJsonParseError::NoError);
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));

    MyJsonModbusComCfg cfg;
    QString text = QStringLiteral("earlier message");
    QCOMPARE(MyJsonComCfgParser::extractFromJson(document.object().value(QStringLiteral("config")), cfg, text), ok);
    QCOMPARE(text, error);
    QCOMPARE(uint(cfg.getType()), type);
    QCOMPARE(cfg.getBaudrate(), baudrate);
    QCOMPARE(cfg.getDataBits(), dataBits);
    QCOMPARE(cfg.getStopBits(), stopBits);
    QCOMPARE(int(cfg.getParity()), parity);
    QCOMPARE(cfg.getHost(), host);
    QCOMPARE(uint(cfg.getPort()), port);
}

AMBERVAULT_TEST_APPLESS(TestMyJsonComCfgParser)
#include "tst_myjsoncomcfgparser.moc"
