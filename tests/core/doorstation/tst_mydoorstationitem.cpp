#include "core/doorstation/mydoorbirditem.h"
#include "support/testhttpstation.h"
#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

#include <functional>

namespace {

// Points the client at a station on loopback; cleanup() restores the port.
QString reachMyDoorStationItem(const TestHttpStation& station)
{
    MyDoorBirdItem::setHttpPort(station.port());
    return TestHttpStation::host();
}

QByteArray basic(const QByteArray& credentials)
{
    return "Basic " + credentials.toBase64();
}

QByteArray infoBody(const QByteArray& deviceType, const QByteArray& mac)
{
    return R"({"BHA":{"RETURNCODE":"1","VERSION":[{"FIRMWARE":"000125","BUILD_NUMBER":"15870439",)"
           R"("WIFI_MAC_ADDR":")" + mac + R"(","RELAYS":["1","gggaaa@1"],"DEVICE-TYPE":")" + deviceType + R"("}]}})";
}

MyDoorBirdItem filledItem()
{
    MyDoorBirdItem item;
    item.setModelType(QStringLiteral("D2102V"));
    item.setHostName(QStringLiteral("bird.local"));
    item.setIp(QHostAddress(QStringLiteral("192.168.1.20")));
    item.setPort(80);
    item.setMAC(QStringLiteral("1c:ca:e3:70:0f:3a"));
    item.setFirmwareVersion(QStringLiteral("000125 - 15870439"));
    item.setListOfRelay({QStringLiteral("1"), QStringLiteral("2")});
    QHash<QString, quint16> buttons;
    buttons.insert(QStringLiteral("101"), 0);
    buttons.insert(QStringLiteral("102"), 1);
    item.setListOfButton(buttons);
    item.addUser(qMakePair(QStringLiteral("ghyx0001"), QStringLiteral("pw1")));
    item.addUser(qMakePair(QStringLiteral("ghyx0002"), QStringLiteral("pw2")));
    return item;
}

// Version 2: DoorBird, model "D", null host name, 1.2.3.4, port 80, MAC "AB",
// null firmware, relay "1", maximum 1, button "1" = 0, user ("u", "p").
const QByteArray SmallV2("00000002" "01" "00000002" "0044" "ffffffff" "00" "01020304" "0050"
                         "00000004" "00410042" "ffffffff" "00000001" "00000002" "0031" "0001"
                         "00000001" "00000002" "0031" "0000" "00000001" "00000002" "0075" "00000002" "0070");

// Version 1: DoorBird, model "D", host "h", 1.2.3.4, port 80, MAC "ab-cd",
// user ("u", "new"), firmware "f", relays "1" and "2".
const QByteArray SmallV1("00000001" "01" "00000002" "0044" "00000002" "0068" "00" "01020304" "0050"
                         "0000000a" "00610062002d00630064" "00000002" "0075" "00000006" "006e00650077"
                         "00000002" "0066" "00000002" "00000002" "0031" "00000002" "0032");

QByteArray written(const MyDoorStationItem& item)
{
    return TestStreams::written([&item](QDataStream& out) { out << item; });
}

QDataStream::Status readInto(MyDoorStationItem& item, const QByteArray& bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    in >> item;
    return in.status();
}

QStringList buttonList(const MyDoorStationItem& item)
{
    QStringList list;
    const QHash<QString, quint16> buttons = item.getListOfButton();
    for (auto it = buttons.cbegin(); it != buttons.cend(); ++it)
        list << it.key() + QLatin1Char('=') + QString::number(it.value());
    list.sort();
    return list;
}

const std::function<void(MyDoorStationItem&)> Changes[] = {
    [](MyDoorStationItem& i) { i.setDeviceType(MyDoorStationItem::DoorStationUnknown); },
    [](MyDoorStationItem& i) { i.setModelType(QStringLiteral("D101")); },
    [](MyDoorStationItem& i) { i.setHostName(QStringLiteral("other")); },
    [](MyDoorStationItem& i) { i.setIp(QHostAddress(QStringLiteral("192.168.1.21"))); },
    [](MyDoorStationItem& i) { i.setPort(81); },
    [](MyDoorStationItem& i) { i.setMAC(QStringLiteral("00")); },
    [](MyDoorStationItem& i) { i.setFirmwareVersion(QStringLiteral("x")); },
    [](MyDoorStationItem& i) { i.setListOfRelay({QStringLiteral("2"), QStringLiteral("1")}); },
    [](MyDoorStationItem& i) { i.setButtonCountMax(2); },
    [](MyDoorStationItem& i) { i.setListOfButton({}); },
    [](MyDoorStationItem& i) { i.addUser(qMakePair(QStringLiteral("ghyx0001"), QStringLiteral("other"))); },
};

} // namespace

class TestMyDoorStationItem : public QObject
{
    Q_OBJECT

private slots:
    // First: no record may exist before it, so the framework learns the name
    // from a variant before any registration.
    void streamsWhenNameKnownEarly();

    void initTestCase();
    void cleanup();
    void defaults();
    void setMac_data();
    void setMac();
    void users();
    void removeUser();
    void validateDoorStationTypes_data();
    void validateDoorStationTypes();
    void equality_data();
    void equality();
    void copyRule();
    void pointerForms();
    void streamLayout();
    void streamRoundTrip();
    void buttonsWriteInNameOrder();
    void readVersion1();
    void unknownVersion();
    void shortRecordLeavesItemUnchanged();
    void damagedRecords_data();
    void damagedRecords();
    void metatype();
    void debugShowsNoCredentials();

    void links_data();
    void links();
    void getInfo_data();
    void getInfo();
    void getInfoIgnoresOtherReplies();
    void httpStatusAndOnline();
    void unreachableStation();
    void openDoor_data();
    void openDoor();
    void lightAndRestart();
    void getSessionAppendsKeys();
};

void TestMyDoorStationItem::streamsWhenNameKnownEarly()
{
    // The type id is handed out first, as a variant made early would.
    QVERIFY(qMetaTypeId<MyDoorBirdItem>() > 0);
    MyDoorBirdItem item;
    item.setModelType(QStringLiteral("D2101V"));
    item.addUser(qMakePair(QStringLiteral("u"), QStringLiteral("p")));
    TestRecords::checkStreamsWhenNameKnownEarly(item, "MyDoorBirdItem");
}

void TestMyDoorStationItem::initTestCase()
{
    // The station is on loopback; a proxy from the environment must not step in.
    for (const char* name : {"http_proxy", "HTTP_PROXY", "all_proxy", "ALL_PROXY"})
        qunsetenv(name);
}

void TestMyDoorStationItem::cleanup()
{
    MyDoorBirdItem::setHttpPort(MyDoorBirdItem::DefaultHttpPort);
    MyDoorBirdItem::setRequestTimeoutMs(MyDoorBirdItem::RequestTimeout * 1000);
}

void TestMyDoorStationItem::defaults()
{
    const MyDoorBirdItem item;
    QCOMPARE(item.getDeviceType(), MyDoorStationItem::DoorStationDoorBird);
    QVERIFY(item.getModelType().isEmpty());
    QVERIFY(item.getHostName().isEmpty());
    QVERIFY(item.getIp().isNull());
    QCOMPARE(item.getPort(), quint16(0));
    QVERIFY(item.getMAC().isEmpty());
    QVERIFY(item.getFirmwareVersion().isEmpty());
    QCOMPARE(item.getRelayCount(), 0);
    QCOMPARE(item.getButtonCountMax(), quint16(0));
    QCOMPARE(item.getButtonCount(), 0);
    QVERIFY(item.getListOfUser().isEmpty());
    QCOMPARE(MyDoorBirdItem::metatypeName(), "MyDoorBirdItem");
}

void TestMyDoorStationItem::setMac_data()
{
    QTest::addColumn<QString>("mac");
    QTest::addColumn<QString>("stored");
    QTest::newRow("dashes and colons") << "1c-ca:e3-70:0f-3a" << "1CCAE3700F3A";
    QTest::newRow("bare") << "1CCAE3700F3A" << "1CCAE3700F3A";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("other characters kept") << "1c ca.e3" << "1C CA.E3";
}

void TestMyDoorStationItem::setMac()
{
    QFETCH(QString, mac);
    QFETCH(QString, stored);
    MyDoorBirdItem item;
    item.setMAC(mac);
    QCOMPARE(item.getMAC(), stored);
}

void TestMyDoorStationItem::users()
{
    MyDoorBirdItem item;
    QCOMPARE(item.getUsername(0), QString());
    QCOMPARE(item.getPassword(0), QString());

    item.addUser(qMakePair(QStringLiteral("anna"), QStringLiteral("a1")));
    item.addUser(qMakePair(QStringLiteral("bert"), QStringLiteral("b1")));
    item.addUser(qMakePair(QStringLiteral("anna"), QStringLiteral("a2")));
    QCOMPARE(item.getListOfUser().size(), 2);
    QCOMPARE(item.getUsername(0), QStringLiteral("anna"));
    QCOMPARE(item.getPassword(0), QStringLiteral("a2"));
    QCOMPARE(item.getUsername(1), QStringLiteral("bert"));
    QCOMPARE(item.getPassword(1), QStringLiteral("b1"));

    item.addUser(qMakePair(QStringLiteral("Anna"), QStringLiteral("a3")));
    QCOMPARE(item.getListOfUser().size(), 3);
    QCOMPARE(item.getUsername(2), QStringLiteral("Anna"));
    // Outside the list: empty, never a crash.
    QCOMPARE(item.getUsername(3), QString());
    QCOMPARE(item.getPassword(-1), QString());
    QCOMPARE(item.getNotifEncryptionKey(0), QString());
    item.setNotifEncryptionKey(QStringLiteral("k"));
    QCOMPARE(item.getNotifEncryptionKey(0), QStringLiteral("k"));
}

void TestMyDoorStationItem::removeUser()
{
    MyDoorBirdItem item;
    item.setListOfUser({qMakePair(QStringLiteral("a"), QStringLiteral("1")),
                        qMakePair(QStringLiteral("b"), QStringLiteral("2"))});
    item.removeUser(2);
    item.removeUser(-1);
    QCOMPARE(item.getListOfUser().size(), 2);
    item.removeUser(0);
    QCOMPARE(item.getListOfUser().size(), 1);
    QCOMPARE(item.getUsername(0), QStringLiteral("b"));
}

void TestMyDoorStationItem::validateDoorStationTypes_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("ok");
    QTest::newRow("unknown") << 0 << 0 << true;
    QTest::newRow("DoorBird") << 1 << 1 << true;
    QTest::newRow("2") << 2 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TestMyDoorStationItem::validateDoorStationTypes()
{
    QFETCH(int, raw);
    QFETCH(int, expected);
    QFETCH(bool, ok);
    if (!ok)
        QTest::ignoreMessage(QtDebugMsg, QByteArray("Bad DoorStationTypes " + QByteArray::number(raw)).constData());
    bool valid = !ok;
    QCOMPARE(int(MyDoorStationItem::validateDoorStationTypes(quint8(raw), &valid)), expected);
    QCOMPARE(valid, ok);
    if (!ok)
        QTest::ignoreMessage(QtDebugMsg, QByteArray("Bad DoorStationTypes " + QByteArray::number(raw)).constData());
    QCOMPARE(int(MyDoorStationItem::validateDoorStationTypes(quint8(raw))), expected);
}

void TestMyDoorStationItem::equality_data()
{
    QTest::addColumn<int>("change");
    const char* const names[] = {"device type", "model", "host name", "ip", "port", "MAC", "firmware",
                                 "relay order", "maximum buttons", "buttons", "user password"};
    for (int i = 0; i < int(sizeof(Changes) / sizeof(Changes[0])); ++i)
        QTest::newRow(names[i]) << i;
}

void TestMyDoorStationItem::equality()
{
    QFETCH(int, change);
    const MyDoorBirdItem item = filledItem();
    MyDoorBirdItem other = filledItem();
    QVERIFY(item == other);
    QVERIFY(!(item != other));
    Changes[change](other);
    QVERIFY(!(item == other));
    QVERIFY(item != other);
}

void TestMyDoorStationItem::copyRule()
{
    MyDoorBirdItem source = filledItem();
    source.setButtonCountMax(2);
    source.setNotifEncryptionKey(QStringLiteral("key"));

    const MyDoorBirdItem copy(source);
    QCOMPARE(copy.getButtonCountMax(), quint16(0));
    QCOMPARE(copy.getNotifEncryptionKey(0), QString());
    QVERIFY(copy != source);
    QCOMPARE(copy.getListOfUser(), source.getListOfUser());
    QCOMPARE(copy.getListOfButton(), source.getListOfButton());
    QCOMPARE(copy.getMAC(), QStringLiteral("1CCAE3700F3A"));

    MyDoorBirdItem assigned;
    assigned.setButtonCountMax(2);
    assigned.setNotifEncryptionKey(QStringLiteral("own"));
    assigned = source;
    QVERIFY(assigned == source);
    QCOMPARE(assigned.getNotifEncryptionKey(0), QStringLiteral("own"));

    const auto& itself = assigned;
    assigned = itself;
    QVERIFY(assigned == source);
    MyDoorStationItem& base = assigned;
    base = static_cast<const MyDoorStationItem&>(MyDoorBirdItem());
    QVERIFY(assigned.getListOfUser().isEmpty());
    QCOMPARE(assigned.getButtonCountMax(), quint16(2));
}

void TestMyDoorStationItem::pointerForms()
{
    TestRecords::checkPointerForms(filledItem());
    const MyDoorBirdItem item = filledItem();
    const MyDoorBirdItem twin = filledItem();
    // Equality through a pointer is by content, inequality by identity.
    QVERIFY(item == &twin);
    QVERIFY(item != &twin);
    QVERIFY(!(item != &item));
}

void TestMyDoorStationItem::streamLayout()
{
    MyDoorBirdItem item;
    item.setModelType(QStringLiteral("D"));
    item.setIp(QHostAddress(QStringLiteral("1.2.3.4")));
    item.setPort(80);
    item.setMAC(QStringLiteral("ab"));
    item.setListOfRelay({QStringLiteral("1")});
    item.setButtonCountMax(1);
    item.setListOfButton({{QStringLiteral("1"), 0}});
    item.addUser(qMakePair(QStringLiteral("u"), QStringLiteral("p")));
    item.setNotifEncryptionKey(QStringLiteral("never written"));
    QCOMPARE(written(item).toHex(), SmallV2);
}

void TestMyDoorStationItem::streamRoundTrip()
{
    MyDoorBirdItem source = filledItem();
    source.setButtonCountMax(2);
    source.setIp(QHostAddress(QStringLiteral("fe80::1%eth0")));
    source.setNotifEncryptionKey(QStringLiteral("key"));

    MyDoorBirdItem target;
    QCOMPARE(readInto(target, written(source)), QDataStream::Ok);
    QVERIFY(target == source);
    QCOMPARE(target.getIp().scopeId(), QStringLiteral("eth0"));
    QCOMPARE(target.getNotifEncryptionKey(0), QString());

    // A little-endian stream reads back as well.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << source;
    }
    MyDoorBirdItem little;
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in >> little;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(little == source);
}

void TestMyDoorStationItem::buttonsWriteInNameOrder()
{
    // Enough names to share hash buckets, so each hash's order follows its
    // own insertion history.
    QList<QString> names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("Button %1").arg(i);
    QHash<QString, quint16> forward;
    for (int i = 0; i < names.size(); ++i)
        forward.insert(names.at(i), quint16(i));
    QHash<QString, quint16> backward;
    for (int i = names.size() - 1; i >= 0; --i)
        backward.insert(names.at(i), quint16(i));

    MyDoorBirdItem first;
    first.setListOfButton(forward);
    MyDoorBirdItem second;
    second.setListOfButton(backward);
    const QByteArray bytes = written(first);
    QCOMPARE(written(second), bytes);

    MyDoorBirdItem read;
    QCOMPARE(readInto(read, bytes), QDataStream::Ok);
    QCOMPARE(read.getListOfButton(), forward);
    QCOMPARE(written(read), bytes);
}

void TestMyDoorStationItem::readVersion1()
{
    MyDoorBirdItem item;
    item.setListOfUser({qMakePair(QStringLiteral("u"), QStringLiteral("old")),
                        qMakePair(QStringLiteral("v"), QStringLiteral("2"))});
    item.setListOfButton({{QStringLiteral("101"), 0}, {QStringLiteral("102"), 1}});
    item.setButtonCountMax(2);

    QCOMPARE(readInto(item, QByteArray::fromHex(SmallV1)), QDataStream::Ok);
    QCOMPARE(item.getDeviceType(), MyDoorStationItem::DoorStationDoorBird);
    QCOMPARE(item.getModelType(), QStringLiteral("D"));
    QCOMPARE(item.getHostName(), QStringLiteral("h"));
    QCOMPARE(item.getIp(), QHostAddress(QStringLiteral("1.2.3.4")));
    QCOMPARE(item.getPort(), quint16(80));
    QCOMPARE(item.getMAC(), QStringLiteral("ABCD"));
    QCOMPARE(item.getFirmwareVersion(), QStringLiteral("f"));
    QCOMPARE(item.getListOfRelay(), QList<QString>({QStringLiteral("1"), QStringLiteral("2")}));
    QCOMPARE(item.getButtonCountMax(), quint16(2));
    QCOMPARE(buttonList(item), QStringList({QStringLiteral("101=0"), QStringLiteral("102=1")}));
    QCOMPARE(item.getListOfUser().size(), 2);
    QCOMPARE(item.getPassword(0), QStringLiteral("new"));
    QCOMPARE(item.getUsername(1), QStringLiteral("v"));

    MyDoorBirdItem other;
    other.addUser(qMakePair(QStringLiteral("w"), QStringLiteral("3")));
    QCOMPARE(readInto(other, QByteArray::fromHex(SmallV1)), QDataStream::Ok);
    QCOMPARE(other.getListOfUser().size(), 2);
    QCOMPARE(other.getUsername(1), QStringLiteral("u"));
}

void TestMyDoorStationItem::unknownVersion()
{
    const MyDoorBirdItem before = filledItem();
    MyDoorBirdItem item = filledItem();
    QTest::ignoreMessage(QtDebugMsg, "!! version of MyDoorStationItem not handled 3");
    QByteArray bytes = QByteArray::fromHex(SmallV2);
    bytes[3] = 3;
    QCOMPARE(readInto(item, bytes), QDataStream::ReadCorruptData);
    QVERIFY(item == before);
}

void TestMyDoorStationItem::shortRecordLeavesItemUnchanged()
{
    const MyDoorBirdItem before = filledItem();
    for (const QByteArray& hex : {SmallV2, SmallV1}) {
        const QByteArray whole = QByteArray::fromHex(hex);
        for (int length = 0; length < whole.size(); ++length) {
            MyDoorBirdItem item = filledItem();
            const QDataStream::Status status = readInto(item, whole.left(length));
            QVERIFY2(status != QDataStream::Ok, qPrintable(QStringLiteral("length %1").arg(length)));
            QVERIFY2(item == before, qPrintable(QStringLiteral("length %1").arg(length)));
        }
    }
}

void TestMyDoorStationItem::damagedRecords_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("status");
    // Each count or length claims far more than the stream holds.
    QTest::newRow("model length") << QByteArray("00000002" "01" "7ffffff0" "0044") << int(QDataStream::ReadPastEnd);
    QTest::newRow("odd text length") << QByteArray("00000002" "01" "00000003" "004400")
                                     << int(QDataStream::ReadCorruptData);
    QTest::newRow("relay count") << QByteArray("00000002" "01" "ffffffff" "ffffffff" "00" "01020304" "0050"
                                               "ffffffff" "ffffffff" "fffffff0" "00000000")
                                 << int(QDataStream::ReadPastEnd);
    QTest::newRow("button count") << QByteArray("00000002" "01" "ffffffff" "ffffffff" "00" "01020304" "0050"
                                                "ffffffff" "ffffffff" "00000000" "0001" "10000000" "00000000" "0000")
                                  << int(QDataStream::ReadPastEnd);
    QTest::newRow("user count") << QByteArray("00000002" "01" "ffffffff" "ffffffff" "00" "01020304" "0050"
                                              "ffffffff" "ffffffff" "00000000" "0001" "00000000" "7fffffff"
                                              "00000000")
                                << int(QDataStream::ReadPastEnd);
    QTest::newRow("IPv6 scope length") << QByteArray("00000002" "01" "ffffffff" "ffffffff" "01"
                                                     "fe800000000000000000000000000001" "7ffffff0")
                                       << int(QDataStream::ReadPastEnd);
    QTest::newRow("address protocol") << QByteArray("00000002" "01" "ffffffff" "ffffffff" "07" "01020304")
                                      << int(QDataStream::ReadCorruptData);
}

void TestMyDoorStationItem::damagedRecords()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, status);
    const MyDoorBirdItem before = filledItem();
    MyDoorBirdItem item = filledItem();
    QCOMPARE(int(readInto(item, QByteArray::fromHex(hex))), status);
    QVERIFY(item == before);
}

void TestMyDoorStationItem::metatype()
{
    MyDoorBirdItem::registerMetaType();
    MyDoorBirdItem::registerMetaType();
    QVERIFY(QMetaType::type("MyDoorBirdItem") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QSharedPointer<MyDoorBirdItem>") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<QPair<MyDoorBirdItem,QDateTime>>") != QMetaType::UnknownType);

    const MyDoorBirdItem item = filledItem();
    const QByteArray bytes = TestStreams::streamed(QVariant::fromValue(item));
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_5_15);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.value<MyDoorBirdItem>() == item);
}

void TestMyDoorStationItem::debugShowsNoCredentials()
{
    MyDoorBirdItem item = filledItem();
    item.setNotifEncryptionKey(QStringLiteral("notifkey"));
    QTest::ignoreMessage(QtDebugMsg, "MyDoorStationItem(type 1, model \"D2102V\", host \"bird.local\", "
                                     "ip 192.168.1.20:80, MAC \"1CCAE3700F3A\", firmware \"000125 - 15870439\", "
                                     "relays 2, buttons 2/0, users 2)");
    qDebug() << item;
}

void TestMyDoorStationItem::links_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("video");
    QTest::addColumn<QString>("audioIn");
    QTest::newRow("ip wins over host name")
        << "192.168.1.20" << "bird.local" << "ghyx0001" << "pw"
        << "rtsp://ghyx0001:pw@192.168.1.20:8557/mpeg/media.amp"
        << "http://ghyx0001:pw@192.168.1.20/bha-api/audio-receive.cgi";
    QTest::newRow("host name without ip")
        << "" << "bird.local" << "ghyx0001" << "pw"
        << "rtsp://ghyx0001:pw@bird.local:8557/mpeg/media.amp"
        << "http://ghyx0001:pw@bird.local/bha-api/audio-receive.cgi";
    QTest::newRow("no user") << "10.0.0.2" << "" << "" << ""
                             << "rtsp://:@10.0.0.2:8557/mpeg/media.amp"
                             << "http://:@10.0.0.2/bha-api/audio-receive.cgi";
    QTest::newRow("IPv6 in brackets") << "fe80::2" << "" << "u" << "p"
                                      << "rtsp://u:p@[fe80::2]:8557/mpeg/media.amp"
                                      << "http://u:p@[fe80::2]/bha-api/audio-receive.cgi";
    QTest::newRow("password that would break the link")
        << "10.0.0.2" << "" << "u" << "a@b/c#d"
        << "rtsp://u:a%40b%2Fc%23d@10.0.0.2:8557/mpeg/media.amp"
        << "http://u:a%40b%2Fc%23d@10.0.0.2/bha-api/audio-receive.cgi";
}

void TestMyDoorStationItem::links()
{
    QFETCH(QString, ip);
    QFETCH(QString, host);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, video);
    QFETCH(QString, audioIn);
    MyDoorBirdItem item;
    if (!ip.isEmpty())
        item.setIp(QHostAddress(ip));
    item.setHostName(host);
    if (!user.isEmpty())
        item.addUser(qMakePair(user, password));
    QCOMPARE(item.getVideoLink(), video);
    QCOMPARE(item.getAudioInLink(), audioIn);
    QString audioOut = audioIn;
    audioOut.replace(QStringLiteral("audio-receive"), QStringLiteral("audio-transmit"));
    QCOMPARE(item.getAudioOutLink(), audioOut);
    if (!user.isEmpty())
        QCOMPARE(QUrl(video).password(QUrl::FullyDecoded), password);
}

void TestMyDoorStationItem::getInfo_data()
{
    QTest::addColumn<QByteArray>("deviceType");
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("D2101V") << QByteArray("DoorBird D2101V") << QByteArray("1ccae3-70:0f:3a") << "D2101V" << 1
                            << QStringList({"101=0"});
    QTest::newRow("D2103BV") << QByteArray("DoorBird D2103BV") << QByteArray("1CCAE3700F3A") << "D2103BV" << 3
                             << QStringList({"101=0", "102=1", "103=2"});
    QTest::newRow("D101") << QByteArray("DoorBird D101") << QByteArray("1CCAE3700F3A") << "D101" << 1
                          << QStringList({"1=0"});
    QTest::newRow("D1101UV") << QByteArray("Doorbird D1101UV") << QByteArray("1CCAE3700F3A") << "D1101UV" << 1
                             << QStringList({"1=0"});
    QTest::newRow("D2100E with the wired MAC") << QByteArray("DoorBird D2100E") << QByteArray("1ccae3000001")
                                               << "D2100E" << 2 << QStringList({"101=0", "102=1"});
    QTest::newRow("D2100E") << QByteArray("DoorBird D2100E") << QByteArray("1CCAE3700F3A") << "D2100E" << 1
                            << QStringList({"1=0"});
    QTest::newRow("dash cuts the series") << QByteArray("DoorBird D2104-D101") << QByteArray("1CCAE3700F3A")
                                          << "D2104-D101" << 4 << QStringList({"101=0", "102=1", "103=2", "104=3"});
    QTest::newRow("no digits: any number") << QByteArray("DoorBird ABCDED2103") << QByteArray("1CCAE3700F3A")
                                           << "ABCDED2103" << 100 << QStringList({"9=9"});
    QTest::newRow("unknown model") << QByteArray("DoorBird A1") << QByteArray("1CCAE3700F3A") << "A1" << 65535
                                   << QStringList({"9=9"});
}

void TestMyDoorStationItem::getInfo()
{
    QFETCH(QByteArray, deviceType);
    QFETCH(QByteArray, mac);
    QFETCH(QString, model);
    QFETCH(int, maximum);
    QFETCH(QStringList, buttons);

    TestHttpStation station;
    station.setReply("/bha-api/info.cgi", 200, infoBody(deviceType, mac));
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.addUser(qMakePair(QStringLiteral("ghyx0001"), QStringLiteral("pw")));
    item.setListOfButton({{QStringLiteral("9"), 9}});
    if (maximum == 65535)
        QTest::ignoreMessage(QtWarningMsg,
                             QByteArray("WARNING: unknown doorbird modelType \"" + model.toUtf8() + '"').constData());

    QCOMPARE(item.getInfo(), 0);
    QCOMPARE(item.getModelType(), model);
    QCOMPARE(item.getMAC(), QString::fromLatin1(mac).remove('-').remove(':').toUpper());
    QCOMPARE(item.getFirmwareVersion(), QStringLiteral("000125 - 15870439"));
    QCOMPARE(item.getListOfRelay(), QList<QString>({QStringLiteral("1"), QStringLiteral("gggaaa@1")}));
    QCOMPARE(int(item.getButtonCountMax()), maximum);
    QCOMPARE(buttonList(item), buttons);

    const QList<TestHttpStation::Request> requests = station.requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).target, QByteArray("/bha-api/info.cgi"));
    QCOMPARE(requests.at(0).authorization, basic("ghyx0001:pw"));
}

void TestMyDoorStationItem::getInfoIgnoresOtherReplies()
{
    TestHttpStation station;
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.setModelType(QStringLiteral("D101"));
    const MyDoorBirdItem before = item;

    station.setReply("/bha-api/info.cgi", 200, "not json");
    QCOMPARE(item.getInfo(), 0);
    QVERIFY(item == before);
    station.setReply("/bha-api/info.cgi", 200, R"({"OTHER":{}})");
    QCOMPARE(item.getInfo(), 0);
    QVERIFY(item == before);
}

void TestMyDoorStationItem::httpStatusAndOnline()
{
    TestHttpStation station;
    station.setReply("/", 401, "Unauthorized");
    station.setReply("/bha-api/info.cgi", 401, "Unauthorized");
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.setModelType(QStringLiteral("D101"));

    // A refused login still answers: the station is online.
    QTest::ignoreMessage(QtWarningMsg, "HTTP status code = 401");
    QVERIFY(item.isOnline());
    QTest::ignoreMessage(QtWarningMsg, "HTTP status code = 401");
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestBadHttpStatus));
    QCOMPARE(item.getModelType(), QStringLiteral("D101"));
    QCOMPARE(station.requests().at(0).authorization, basic(":"));
}

void TestMyDoorStationItem::unreachableStation()
{
    MyDoorBirdItem item;
    // Nothing listens on port 1: the connection is refused at once.
    MyDoorBirdItem::setHttpPort(1);
    item.setHostName(QStringLiteral("127.0.0.1"));
    QTest::ignoreMessage(QtWarningMsg, "request failed: Couldn't connect to server");
    QVERIFY(!item.isOnline());
    QTest::ignoreMessage(QtWarningMsg, "request failed: Couldn't connect to server");
    QCOMPARE(item.getInfo(), int(MyDoorBirdItem::RequestTransferFailed));
    QTest::ignoreMessage(QtWarningMsg, "request failed: Couldn't connect to server");
    item.addUser(qMakePair(QStringLiteral("u"), QStringLiteral("p")));
    QCOMPARE(item.getSession(), int(MyDoorBirdItem::RequestTransferFailed));
}

void TestMyDoorStationItem::openDoor_data()
{
    QTest::addColumn<QStringList>("relays");
    QTest::addColumn<int>("relay");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("second of two") << QStringList({"1", "2"}) << 1 << QByteArray("/bha-api/open-door.cgi?r=2");
    QTest::newRow("first of two") << QStringList({"1", "2"}) << 0 << QByteArray("/bha-api/open-door.cgi?r=1");
    QTest::newRow("out of range") << QStringList({"1", "2"}) << 5 << QByteArray("/bha-api/open-door.cgi");
    QTest::newRow("single relay") << QStringList({"1"}) << 0 << QByteArray("/bha-api/open-door.cgi");
    QTest::newRow("no relay") << QStringList() << 0 << QByteArray("/bha-api/open-door.cgi");
}

void TestMyDoorStationItem::openDoor()
{
    QFETCH(QStringList, relays);
    QFETCH(int, relay);
    QFETCH(QByteArray, target);
    TestHttpStation station;
    station.setReply(target, 200, "");
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.setListOfRelay(relays);
    QCOMPARE(item.openDoor(quint16(relay)), 0);
    QCOMPARE(station.requests().size(), 1);
    QCOMPARE(station.requests().at(0).target, target);
}

void TestMyDoorStationItem::lightAndRestart()
{
    TestHttpStation station;
    station.setReply("/bha-api/light-on.cgi", 200, "");
    station.setReply("/bha-api/restart.cgi", 200, "");
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.addUser(qMakePair(QStringLiteral("u"), QStringLiteral("p")));
    QCOMPARE(item.infraRedLightOn(), 0);
    QCOMPARE(item.restart(), 0);
    const QList<TestHttpStation::Request> requests = station.requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).target, QByteArray("/bha-api/light-on.cgi"));
    QCOMPARE(requests.at(1).target, QByteArray("/bha-api/restart.cgi"));
    QCOMPARE(requests.at(1).authorization, basic("u:p"));
}

void TestMyDoorStationItem::getSessionAppendsKeys()
{
    TestHttpStation station;
    station.setReply("/bha-api/getsession.cgi", 200,
                     R"({"BHA":{"RETURNCODE":"1","SESSIONID":"s","NOTIFICATION_ENCRYPTION_KEY":"key"}})");
    MyDoorBirdItem item;
    item.setHostName(reachMyDoorStationItem(station));
    item.addUser(qMakePair(QStringLiteral("a"), QStringLiteral("1")));
    item.addUser(qMakePair(QStringLiteral("b"), QStringLiteral("2")));
    QCOMPARE(item.getSession(), 0);
    QCOMPARE(item.getSession(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(item.getNotifEncryptionKey(i), QStringLiteral("key"));
    QCOMPARE(item.getNotifEncryptionKey(4), QString());
    const QList<TestHttpStation::Request> requests = station.requests();
    QCOMPARE(requests.size(), 4);
    QCOMPARE(requests.at(0).authorization, basic("a:1"));
    QCOMPARE(requests.at(1).authorization, basic("b:2"));

    MyDoorBirdItem nobody;
    nobody.setHostName(reachMyDoorStationItem(station));
    QCOMPARE(nobody.getSession(), 0);
    QCOMPARE(station.requests().size(), 4);
}

AMBERVAULT_TEST_APPLESS(TestMyDoorStationItem)
#include "tst_mydoorstationitem.moc"
