#include "core/foundation/mylogrepeats.h"
#include "core/doorstation/mydoorbirditem.h"
#include "support/testhttpstation.h"
#include "support/testmain.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <limits>
#include <string>

namespace {

const char* const BadHostLineMyDoorBirdHttpClient =
    "Door station address is neither an IP address nor a host name, refused";
const char* const TooLargeLineMyDoorBirdHttpClient =
    "request failed: reply larger than 1048576 bytes or header lines larger than 262144 bytes";

// Messages seen while a handler of the test's own is installed.
QStringList* capturedMyDoorBirdHttpClient = nullptr;

void captureMyDoorBirdHttpClient(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (capturedMyDoorBirdHttpClient)
        capturedMyDoorBirdHttpClient->append(message);
}

MyDoorBirdItem stationItemMyDoorBirdHttpClient(const TestHttpStation& station)
{
    MyDoorBirdItem::setHttpPort(station.port());
    MyDoorBirdItem item;
    item.setHostName(TestHttpStation::host());
    item.addUser(qMakePair(QStringLiteral("ghyx0001"), QStringLiteral("s3cr:et")));
    item.setListOfRelay({QStringLiteral("1"), QStringLiteral("2")});
    return item;
}

QByteArray infoBodyMyDoorBirdHttpClient()
{
    return R"({"BHA":{"VERSION":[{"FIRMWARE":"000125","BUILD_NUMBER":"1","WIFI_MAC_ADDR":"1CCAE3700F3A",)"
           R"("RELAYS":["1"],"DEVICE-TYPE":"DoorBird D2101V"}]}})";
}

} // namespace

// The door-station HTTP client against a hostile station of the tests' own:
// addresses that are no host, endless replies, a station that never answers,
// a redirect; and no log line ever carries a credential.
class TestMyDoorBirdHttpClient : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void cleanup();

    void validHostNames_data();
    void validHostNames();
    void hostileHostSendsNothing_data();
    void hostileHostSendsNothing();
    void ipv6ScopeStaysInsideBrackets();
    void nullAddressIsNoDoorBird();
    void relayIdIsEncoded();
    void credentialsKeepColonsInPassword();
    void proxyFromEnvironmentIsNotUsed_data();
    void proxyFromEnvironmentIsNotUsed();
    void replyUpToTheCapIsTaken();
    void endlessReplyFails_data();
    void endlessReplyFails();
    void slowReplyTimesOut();
    void redirectIsNotFollowed();
    void onlyHttpIsSpoken_data();
    void onlyHttpIsSpoken();
    void nullBuffersNeverCrash();
    void logLinesHoldNoCredential();
};

// Each case expects its own lines, whatever ran just before it.
void TestMyDoorBirdHttpClient::init()
{
    MyLogRepeats::forgetBudgetsForTest();
}

void TestMyDoorBirdHttpClient::initTestCase()
{
    MyDoorBirdItem::initHttpLibrary();
    MyDoorBirdItem::initHttpLibrary();
    // The station is on loopback; a proxy from the environment must not step in.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

void TestMyDoorBirdHttpClient::cleanup()
{
    MyDoorBirdItem::setHttpPort(MyDoorBirdItem::DefaultHttpPort);
    MyDoorBirdItem::setRequestTimeoutMs(MyDoorBirdItem::RequestTimeout * 1000);
}

void TestMyDoorBirdHttpClient::validHostNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "doorbird" << true;
    QTest::newRow("dotted") << "bird.home.example" << true;
    QTest::newRow("digits and hyphens") << "bird-01.lan" << true;
    QTest::newRow("dotted digits") << "127.0.0.1" << true;
    QTest::newRow("63 characters") << QString(63, QLatin1Char('a')) << true;
    QTest::newRow("64 characters") << QString(64, QLatin1Char('a')) << false;
    QTest::newRow("254 characters") << (QString(63, 'a') + '.' + QString(63, 'a') + '.' + QString(63, 'a') + '.'
                                        + QString(62, 'a'))
                                    << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("port") << "bird:8080" << false;
    QTest::newRow("user info") << "user:pass@bird" << false;
    QTest::newRow("path") << "bird/x" << false;
    QTest::newRow("query") << "bird?x=1" << false;
    QTest::newRow("fragment") << "bird#x" << false;
    QTest::newRow("space") << "bird one" << false;
    QTest::newRow("line break") << "bird\r\nHost: evil" << false;
    QTest::newRow("percent") << "bird%2f" << false;
    QTest::newRow("empty label") << "bird..lan" << false;
    QTest::newRow("trailing dot") << "bird." << false;
    QTest::newRow("leading hyphen") << "-bird" << false;
    QTest::newRow("trailing hyphen") << "bird-.lan" << false;
    QTest::newRow("underscore") << "bird_1" << false;
    QTest::newRow("non-ASCII letter") << QString::fromUtf8("b\xc3\xbc" "cher") << false;
    QTest::newRow("bracketed IPv6") << "[::1]" << false;
}

void TestMyDoorBirdHttpClient::validHostNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(MyDoorBirdItem::isValidHostName(name), valid);
}

void TestMyDoorBirdHttpClient::hostileHostSendsNothing_data()
{
    QTest::addColumn<QString>("host");

    QTest::newRow("user info before the station") << "u:s3cr:et@127.0.0.1";
    QTest::newRow("station with its own port") << "127.0.0.1:%1";
    QTest::newRow("path after the host") << "127.0.0.1/bha-api/restart.cgi?";
    QTest::newRow("header injection") << "127.0.0.1\r\nX-Evil: 1";
    QTest::newRow("empty") << "";
}

void TestMyDoorBirdHttpClient::hostileHostSendsNothing()
{
    QFETCH(QString, host);

    TestHttpStation station;
    station.setReply("/bha-api/info.cgi", 200, infoBodyMyDoorBirdHttpClient());
    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    item.setHostName(host.contains(QLatin1String("%1")) ? host.arg(station.port()) : host);
    const MyDoorBirdItem before = item;

    // Each request's own refusal line, past the burst the others took.
    const auto refused = [] {
        MyLogRepeats::forgetBudgetsForTest();
        QTest::ignoreMessage(QtWarningMsg, BadHostLineMyDoorBirdHttpClient);
    };
    refused();
    QVERIFY(!item.isOnline());
    refused();
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestBadHost));
    refused();
    QCOMPARE(item.getSession(), int(MyDoorBirdItem::RequestBadHost));
    refused();
    QCOMPARE(item.openDoor(1), int(MyDoorBirdItem::RequestBadHost));
    refused();
    QCOMPARE(item.infraRedLightOn(), int(MyDoorBirdItem::RequestBadHost));
    refused();
    QCOMPARE(item.restart(), int(MyDoorBirdItem::RequestBadHost));
    refused();
    QCOMPARE(item.getVideoLink(), QString());
    refused();
    QCOMPARE(item.getAudioInLink(), QString());
    refused();
    QCOMPARE(item.getAudioOutLink(), QString());

    QCOMPARE(station.connectionCount(), 0);
    QVERIFY(item == before);
}

void TestMyDoorBirdHttpClient::ipv6ScopeStaysInsideBrackets()
{
    MyDoorBirdItem item;
    QHostAddress address(QStringLiteral("fe80::2"));
    address.setScopeId(QStringLiteral("x]/@y"));
    item.setIp(address);
    item.addUser(qMakePair(QStringLiteral("u"), QStringLiteral("p")));
    QCOMPARE(item.getVideoLink(), QStringLiteral("rtsp://u:p@[fe80::2%25x%5D%2F%40y]:8557/mpeg/media.amp"));
}

void TestMyDoorBirdHttpClient::nullAddressIsNoDoorBird()
{
    QTest::ignoreMessage(QtWarningMsg, BadHostLineMyDoorBirdHttpClient);
    QVERIFY(!MyDoorBirdItem::isDoorBird(QHostAddress()));
}

void TestMyDoorBirdHttpClient::relayIdIsEncoded()
{
    TestHttpStation station;
    const QByteArray target = "/bha-api/open-door.cgi?r=a%26b%3Dc%23d%20e%2F";
    station.setReply(target, 200, "");
    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    item.setListOfRelay({QStringLiteral("1"), QStringLiteral("a&b=c#d e/")});

    QCOMPARE(item.openDoor(1), 0);
    QCOMPARE(station.requests().size(), 1);
    QCOMPARE(station.requests().at(0).target, target);
}

void TestMyDoorBirdHttpClient::proxyFromEnvironmentIsNotUsed_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("http_proxy") << QByteArray("http_proxy");
    QTest::newRow("all_proxy") << QByteArray("all_proxy");
    QTest::newRow("ALL_PROXY") << QByteArray("ALL_PROXY");
}

// The station's credentials go to the station itself, never through a proxy.
void TestMyDoorBirdHttpClient::proxyFromEnvironmentIsNotUsed()
{
    QFETCH(QByteArray, variable);
    TestHttpStation station;
    station.setReply("/bha-api/restart.cgi", 200, "");
    TestHttpStation proxy;
    proxy.setReply("http://127.0.0.1:" + QByteArray::number(station.port()) + "/bha-api/restart.cgi", 200, "");
    qputenv(variable.constData(), "http://127.0.0.1:" + QByteArray::number(proxy.port()));
    const MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    const int result = item.restart();
    qunsetenv(variable.constData());
    QCOMPARE(result, 0);
    QCOMPARE(proxy.connectionCount(), 0);
    QCOMPARE(station.requests().size(), 1);
}

void TestMyDoorBirdHttpClient::credentialsKeepColonsInPassword()
{
    TestHttpStation station;
    station.setReply("/bha-api/restart.cgi", 200, "");
    const MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);

    QCOMPARE(item.restart(), 0);
    QCOMPARE(station.requests().at(0).authorization, "Basic " + QByteArray("ghyx0001:s3cr:et").toBase64());
}

void TestMyDoorBirdHttpClient::replyUpToTheCapIsTaken()
{
    TestHttpStation station;
    const QByteArray whole(int(MyDoorBirdItem::MaxReplyBytes), 'b');
    station.setReply("/whole", 200, whole);
    station.setReply("/over", 200, whole + 'b');
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(station.port());

    std::string header;
    std::string body;
    QCOMPARE(MyDoorBirdItem::requestFunction(base + "/whole", QString(), &header, &body), 0);
    QCOMPARE(body.size(), MyDoorBirdItem::MaxReplyBytes);

    header.clear();
    body.clear();
    QTest::ignoreMessage(QtWarningMsg, TooLargeLineMyDoorBirdHttpClient);
    QCOMPARE(MyDoorBirdItem::requestFunction(base + "/over", QString(), &header, &body),
             int(MyDoorBirdItem::RequestReplyTooLarge));
    QVERIFY(body.empty());
    QVERIFY(header.empty());
}

void TestMyDoorBirdHttpClient::endlessReplyFails_data()
{
    QTest::addColumn<int>("behaviour");
    QTest::newRow("endless body") << int(TestHttpStation::EndlessBody);
    QTest::newRow("endless header lines") << int(TestHttpStation::EndlessHeaders);
}

void TestMyDoorBirdHttpClient::endlessReplyFails()
{
    QFETCH(int, behaviour);

    TestHttpStation station;
    station.setBehaviour("/bha-api/info.cgi", TestHttpStation::Behaviour(behaviour));
    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    item.setModelType(QStringLiteral("D101"));
    const MyDoorBirdItem before = item;
    // Stopped by the cap, not by the time-out, which a busy machine cannot
    // reach first: the time-out would tell a failed transfer instead.
    MyDoorBirdItem::setRequestTimeoutMs(TestMain::scaledMs(120000));

    QTest::ignoreMessage(QtWarningMsg, TooLargeLineMyDoorBirdHttpClient);
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestReplyTooLarge));
    QVERIFY(item == before);
    // The client hung up long before the station's own limit of 64 MiB.
    QVERIFY(station.bytesSent() < qint64(32 * MyDoorBirdItem::MaxReplyBytes));
}

void TestMyDoorBirdHttpClient::slowReplyTimesOut()
{
    TestHttpStation station;
    station.setBehaviour("/bha-api/info.cgi", TestHttpStation::Silent);
    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    MyDoorBirdItem::setRequestTimeoutMs(300);

    QElapsedTimer timer;
    timer.start();
    QTest::ignoreMessage(QtWarningMsg, "request failed: Timeout was reached");
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestTransferFailed));
    QVERIFY(timer.elapsed() >= 250);
    // The station never answers: only the time-out ends the request.
    QVERIFY2(timer.elapsed() < TestMain::pastDeadlineMs(300), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(station.requests().size(), 1);
}

void TestMyDoorBirdHttpClient::redirectIsNotFollowed()
{
    TestHttpStation station;
    station.setReply("/bha-api/info.cgi", 302, "",
                     QStringLiteral("Location: http://127.0.0.1:%1/elsewhere\r\n").arg(station.port()).toLatin1());
    station.setReply("/elsewhere", 200, infoBodyMyDoorBirdHttpClient());
    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    const MyDoorBirdItem before = item;

    QTest::ignoreMessage(QtWarningMsg, "HTTP status code = 302");
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestBadHttpStatus));
    QCOMPARE(station.requests().size(), 1);
    QVERIFY(item == before);
}

void TestMyDoorBirdHttpClient::onlyHttpIsSpoken_data()
{
    QTest::addColumn<QString>("url");
    QTest::newRow("file") << "file:///etc/hostname";
    QTest::newRow("ftp") << "ftp://127.0.0.1:%1/";
    QTest::newRow("gopher") << "gopher://127.0.0.1:%1/";
    QTest::newRow("dict") << "dict://127.0.0.1:%1/";
}

void TestMyDoorBirdHttpClient::onlyHttpIsSpoken()
{
    QFETCH(QString, url);

    TestHttpStation station;
    std::string header;
    std::string body;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^request failed: ")));
    QCOMPARE(MyDoorBirdItem::requestFunction(url.contains(QLatin1String("%1")) ? url.arg(station.port()) : url,
                                             QString(), &header, &body),
             int(MyDoorBirdItem::RequestTransferFailed));
    QVERIFY(body.empty());
    QCOMPARE(station.connectionCount(), 0);
}

void TestMyDoorBirdHttpClient::nullBuffersNeverCrash()
{
    TestHttpStation station;
    station.setReply("/", 200, "DoorBird");
    const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(station.port());
    QCOMPARE(MyDoorBirdItem::requestFunction(url, QString(), nullptr, nullptr), 0);
    std::string body;
    QCOMPARE(MyDoorBirdItem::requestFunction(url, QString(), nullptr, &body), 0);
    QCOMPARE(QByteArray::fromStdString(body), QByteArray("DoorBird"));

    char data[4] = {'a', 'b', 'c', 'd'};
    QCOMPARE(MyDoorBirdItem::writeFunction(data, 1, 4, nullptr), size_t(0));
    std::string out;
    QCOMPARE(MyDoorBirdItem::writeFunction(nullptr, 1, 4, &out), size_t(0));
    QCOMPARE(MyDoorBirdItem::writeFunction(data, std::numeric_limits<size_t>::max(), 2, &out), size_t(0));
    QCOMPARE(MyDoorBirdItem::writeFunction(data, 1, 4, &out), size_t(4));
    QCOMPARE(out, std::string("abcd"));
    QCOMPARE(MyDoorBirdItem::headerFunction(data, 1, 4, nullptr), size_t(0));
    std::string full(MyDoorBirdItem::MaxReplyHeaderBytes - 3, 'h');
    QCOMPARE(MyDoorBirdItem::headerFunction(data, 1, 4, &full), size_t(0));
    QCOMPARE(MyDoorBirdItem::headerFunction(data, 1, 3, &full), size_t(3));
}

void TestMyDoorBirdHttpClient::logLinesHoldNoCredential()
{
    TestHttpStation station;
    station.setReply("/bha-api/info.cgi", 200, infoBodyMyDoorBirdHttpClient());
    station.setReply("/bha-api/getsession.cgi", 200, R"({"BHA":{"SESSIONID":"sess","NOTIFICATION_ENCRYPTION_KEY":"k"}})");
    station.setReply("/bha-api/restart.cgi", 401, "Unauthorized");
    station.setBehaviour("/bha-api/light-on.cgi", TestHttpStation::EndlessBody);
    station.setBehaviour("/bha-api/open-door.cgi?r=2", TestHttpStation::Silent);

    QStringList messages;
    capturedMyDoorBirdHttpClient = &messages;
    const QtMessageHandler previous = qInstallMessageHandler(captureMyDoorBirdHttpClient);

    MyDoorBirdItem item = stationItemMyDoorBirdHttpClient(station);
    MyDoorBirdItem::setRequestTimeoutMs(300);
    item.isOnline();
    item.getInfo();
    item.getSession();
    item.restart();
    item.infraRedLightOn();
    item.openDoor(1);
    qDebug() << item;
    // Credentials typed into the address field.
    item.setHostName(QStringLiteral("ghyx0001:s3cr:et@127.0.0.1"));
    item.getInfo();
    item.getVideoLink();
    // A station that is not there.
    item.setHostName(TestHttpStation::host());
    MyDoorBirdItem::setHttpPort(1);
    item.getInfo();

    qInstallMessageHandler(previous);
    capturedMyDoorBirdHttpClient = nullptr;

    QVERIFY(messages.size() >= 6);
    const QString basic = QString::fromLatin1(QByteArray("ghyx0001:s3cr:et").toBase64());
    for (const QString& message : qAsConst(messages)) {
        QVERIFY2(!message.contains(QLatin1String("s3cr")), qPrintable(message));
        QVERIFY2(!message.contains(basic), qPrintable(message));
        QVERIFY2(!message.contains(QLatin1String("sess")), qPrintable(message));
    }
}

AMBERVAULT_TEST_APPLESS(TestMyDoorBirdHttpClient)
#include "tst_mydoorbirdhttpclient.moc"
