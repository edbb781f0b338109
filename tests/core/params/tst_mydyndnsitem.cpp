/*
 * Pins down how a dynamic DNS record behaves in memory and as bytes: defaults, validity, service
 * mapping, equality and the version 1 stream layout. Several tests start from one filled record;
 * the stream tests write it, cut or alter the bytes, and read them over a known starting record.
 * Two outcomes are kept apart: an unlisted service in a whole record comes back as ServiceCustom,
 * while an unknown version or short data is refused and leaves the target as it was.
 */
#include "core/params/mydyndnsitem.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// All seven fields differ from those of a fresh MyDynDnsItem, so a field that clear() forgets or a
// read drops shows up when records are compared.
MyDynDnsItem filledDynDnsTstDynDns()
{
    MyDynDnsItem item;
    item.setEnabled(true);
    item.setService(MyDynDnsItem::ServiceDynDns);
    item.setUserName(QStringLiteral("installer"));
    item.setPassword(QStringLiteral("p@ss"));
    item.setAlias(QStringLiteral("house.example"));
    item.setUpdateUrl(QUrl(QStringLiteral("https://update.example/nic")));
    item.setModuleAbsAdr(0x54000012);
    return item;
}

} // namespace

// Qt Test runs the private slots and pairs a slot ending in _data with the one of the same name,
// so validity_data() supplies the rows for validity(). Renaming only one of a pair breaks the
// link.
class TestMyDynDnsItem : public QObject
{
    Q_OBJECT

private slots:
    void defaultsAndClear();
    void validity_data();
    void validity();
    void services_data();
    void services();
    void serviceList();
    void comparison();
    void pointerForms();
    void streamForm();
    void storedServiceOutsideTheListIsCustom();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
    void registeredNames();
    void variantMadeBeforeRegistrationStillStreams();
};

void TestMyDynDnsItem::defaultsAndClear()
{
    MyDynDnsItem item;
    QCOMPARE(item.getEnabled(), false);
    QCOMPARE(item.getService(), MyDynDnsItem::ServiceCustom);
    QVERIFY(item.getUserName().isEmpty());
    QVERIFY(item.getPassword().isEmpty());
    QVERIFY(item.getAlias().isEmpty());
    QVERIFY(item.getUpdateUrl().isEmpty());
    QCOMPARE(item.getModuleAbsAdr(), quint32(0));

    item = filledDynDnsTstDynDns();
    item.clear();
    QCOMPARE(item, MyDynDnsItem());
}

void TestMyDynDnsItem::validity_data()
{
    QTest::addColumn<int>("service");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("valid");

    // The URL is required for service 0 only: the same three texts pass without one for 1 and 2.
    // The last three rows each empty one text under service 1, so that text alone decides the
    // result.
    QTest::newRow("custom without URL") << 0 << "u" << "p" << "a" << "" << false;
    QTest::newRow("custom with URL") << 0 << "u" << "p" << "a" << "https://x.example/u" << true;
    QTest::newRow("DynDNS without URL") << 1 << "u" << "p" << "a" << "" << true;
    QTest::newRow("No-IP without URL") << 2 << "u" << "p" << "a" << "" << true;
    QTest::newRow("no user") << 1 << "" << "p" << "a" << "" << false;
    QTest::newRow("no password") << 1 << "u" << "" << "a" << "" << false;
    QTest::newRow("no alias") << 1 << "u" << "p" << "" << "" << false;
}

void TestMyDynDnsItem::validity()
{
    QFETCH(int, service);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, alias);
    QFETCH(QString, url);
    QFETCH(bool, valid);

    // The item stays disabled, so the rows expecting true also show that validity does not depend
    // on the enabled flag.
    MyDynDnsItem item;
    item.setService(MyDynDnsItem::Service(service));
    item.setUserName(user);
    item.setPassword(password);
    item.setAlias(alias);
    item.setUpdateUrl(QUrl(url));
    QCOMPARE(item.isValid(), valid);
}

void TestMyDynDnsItem::services_data()
{
    QTest::addColumn<quint32>("raw");
    QTest::addColumn<int>("validated");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << quint32(0) << 0 << "Custom";
    QTest::newRow("1") << quint32(1) << 1 << "DynDNS (dyn.com)";
    QTest::newRow("2") << quint32(2) << 2 << "No-IP (noip.com)";
    // validateService() folds an unlisted number to 0, but serviceName() is given the raw number
    // and must not fold it: 7 validates to 0, yet is not named "Custom".
    QTest::newRow("3") << quint32(3) << 0 << "Unkown";
    QTest::newRow("7") << quint32(7) << 0 << "Unkown";
    QTest::newRow("all ones") << quint32(0xFFFFFFFF) << 0 << "Unkown";
}

void TestMyDynDnsItem::services()
{
    QFETCH(quint32, raw);
    QFETCH(int, validated);
    QFETCH(QString, name);

    QCOMPARE(int(MyDynDnsItem::validateService(raw)), validated);
    QCOMPARE(MyDynDnsItem::serviceName(MyDynDnsItem::Service(raw)), name);
}

void TestMyDynDnsItem::serviceList()
{
    // The order counts, because QList compares position by position. The parentheses around the
    // list keep its commas from splitting the macro arguments.
    QCOMPARE(MyDynDnsItem::serviceList(),
             (QList<MyDynDnsItem::Service>{MyDynDnsItem::ServiceNoIp, MyDynDnsItem::ServiceDynDns,
                                           MyDynDnsItem::ServiceCustom}));
}

void TestMyDynDnsItem::comparison()
{
    const MyDynDnsItem base = filledDynDnsTstDynDns();
    MyDynDnsItem other = base;
    QVERIFY(other == base);
    other.setPassword(QStringLiteral("other"));
    QVERIFY(other != base);
    // Going back to base before each change leaves a single differing field, so the inequality can
    // be put down to it.
    other = base;
    other.setModuleAbsAdr(1);
    QVERIFY(other != base);
    other = base;
    other.setUpdateUrl(QUrl());
    QVERIFY(other != base);
}

void TestMyDynDnsItem::pointerForms()
{
    TestRecords::checkPointerForms(filledDynDnsTstDynDns());
}

void TestMyDynDnsItem::streamForm()
{
    const MyDynDnsItem item = filledDynDnsTstDynDns();
    // Written with explicit types to fix order and width: version, service and module address take
    // four bytes each, the flag one. 0x54000012 fits a signed 32-bit value, so qint32 gives the
    // same bytes as quint32.
    const QByteArray expected = TestStreams::written([](QDataStream& out) {
        out << qint32(1) << true << qint32(1) << QStringLiteral("installer") << QStringLiteral("p@ss")
            << QStringLiteral("house.example") << QUrl(QStringLiteral("https://update.example/nic"))
            << qint32(0x54000012);
    });
    QCOMPARE(TestStreams::streamed(item).toHex(), expected.toHex());

    QDataStream::Status status = QDataStream::Ok;
    const MyDynDnsItem read = TestStreams::readInto(expected, MyDynDnsItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read, item);
    QCOMPARE(TestStreams::streamed(read), expected);
}

void TestMyDynDnsItem::storedServiceOutsideTheListIsCustom()
{
    MyDynDnsItem stored = filledDynDnsTstDynDns();
    stored.setService(MyDynDnsItem::Service(7));
    QDataStream::Status status = QDataStream::Ok;
    const MyDynDnsItem read = TestStreams::readInto(TestStreams::streamed(stored), MyDynDnsItem(), status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read.getService(), MyDynDnsItem::ServiceCustom);
    QCOMPARE(read.getUserName(), QStringLiteral("installer"));
}

void TestMyDynDnsItem::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("log");

    const QByteArray whole = TestStreams::streamed(filledDynDnsTstDynDns());
    QTest::newRow("version 2") << QByteArray::fromHex("00000002") + whole.mid(4)
                               << int(QDataStream::ReadCorruptData) << "!! version of MyDynDnsItem not handled 2";
    // The last 8 bytes are the 4 of the module address and the final 4 of the URL, so the URL
    // announces more than is left.
    QTest::newRow("cut in the URL") << whole.left(whole.size() - 8) << int(QDataStream::ReadPastEnd) << QString();
    // Three of the four address bytes remain. The fields before them are whole, and still none may
    // reach the target.
    QTest::newRow("cut in the module") << whole.left(whole.size() - 1) << int(QDataStream::ReadPastEnd) << QString();
    // The user name claims 0x7ffffffe bytes and none follow. The length is even, as UTF-16 text
    // needs, so the stream reports ReadPastEnd and not corrupt data.
    QTest::newRow("text longer than the data")
        << QByteArray::fromHex("00000001" "01" "00000001" "7ffffffe") << int(QDataStream::ReadPastEnd) << QString();
}

void TestMyDynDnsItem::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, log);

    // Must come before the read. It also demands the message: the test fails if the log line does
    // not appear.
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    MyDynDnsItem before;
    // A non-default alias tells a target left alone from one reset to defaults.
    before.setAlias(QStringLiteral("kept"));
    QDataStream::Status got = QDataStream::Ok;
    const MyDynDnsItem after = TestStreams::readInto(bytes, before, got);
    QCOMPARE(int(got), status);
    QCOMPARE(after, before);
}

void TestMyDynDnsItem::registeredNames()
{
    MyDynDnsItem::registerMetaType();
    // The lookup is by text, so scope and template brackets must be spelled as registered; an
    // unknown name gives UnknownType.
    QVERIFY(QMetaType::type("MyDynDnsItem") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("MyDynDnsItem::Service") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("QList<MyDynDnsItem>") != QMetaType::UnknownType);
    const QVariant service = QVariant::fromValue(MyDynDnsItem::ServiceNoIp);
    QCOMPARE(service.value<MyDynDnsItem::Service>(), MyDynDnsItem::ServiceNoIp);
}

void TestMyDynDnsItem::variantMadeBeforeRegistrationStillStreams()
{
    TestRecords::checkStreamsWhenNameKnownEarly(filledDynDnsTstDynDns(), "MyDynDnsItem");
}

AMBERVAULT_TEST_APPLESS(TestMyDynDnsItem)
#include "tst_mydyndnsitem.moc"
