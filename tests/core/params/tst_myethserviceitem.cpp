/*
 * Checks a network service entry made of service, protocol, port and address. The two validate
 * functions take a raw byte and hand the enum value back through an out parameter, which must stay
 * untouched when the byte is rejected. The stream tests use a version 1 frame written by hand and
 * two damaged ones, both of which must leave a default record as it was.
 */
#include "core/params/myethserviceitem.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// The four values all differ from the defaults, so a field lost in a copy or a read makes the
// comparison fail.
MyEthServiceItem httpsServiceTstService()
{
    MyEthServiceItem item;
    item.setService(MyEthServiceItem::ServiceKind3);
    item.setProtocol(MyEthServiceItem::ProtocolTcp);
    item.setPort(17483);
    item.setIpAddress(QHostAddress(QStringLiteral("192.0.2.7")));
    return item;
}

} // namespace

class TestMyEthServiceItem : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validateService_data();
    void validateService();
    void validateProtocol_data();
    void validateProtocol();
    void comparison();
    void pointerForms();
    void streamForm();
    void refusedRecordsChangeNothing_data();
    void refusedRecordsChangeNothing();
};

void TestMyEthServiceItem::defaults()
{
    const MyEthServiceItem item;
    QCOMPARE(item.getService(), MyEthServiceItem::ServiceKind0);
    QCOMPARE(item.getProtocol(), MyEthServiceItem::ProtocolNone);
    QCOMPARE(item.getPort(), quint16(0));
    QCOMPARE(item.getIpAddress(), QHostAddress(QStringLiteral("0.0.0.0")));
    // The default is the IPv4 address of zeros, not a null QHostAddress. The two are different
    // values and are streamed differently: the first has four address bytes after its protocol
    // byte, the second none.
    QVERIFY(!item.getIpAddress().isNull());
}

void TestMyEthServiceItem::validateService_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("valid");

    for (int raw = 0; raw <= 14; ++raw)
        QTest::newRow(qPrintable(QString::number(raw))) << raw << true;
    // The accepted range is 0 to 14 plus 255 on its own. 15 and 254 are the neighbours of the two
    // accepted parts, so a plain upper limit in the check would fail one of these rows.
    QTest::newRow("15") << 15 << false;
    QTest::newRow("254") << 254 << false;
    QTest::newRow("255") << 255 << true;
}

void TestMyEthServiceItem::validateService()
{
    QFETCH(int, raw);
    QFETCH(bool, valid);

    // Starts at 13 to show what happens on rejection: raw 15 returns false and out is still 13,
    // while raw 4 returns true and out becomes 4.
    MyEthServiceItem::EnumService out = MyEthServiceItem::ServiceKind13;
    QCOMPARE(MyEthServiceItem::validateService(quint8(raw), out), valid);
    QCOMPARE(int(out), valid ? raw : 13);
}

void TestMyEthServiceItem::validateProtocol_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("valid");

    // Only 0, 1, 6 and 17 are expected to pass, with gaps between them: 2 and 7 lie inside the
    // span and must be refused.
    QTest::newRow("0") << 0 << true;
    QTest::newRow("1 ICMP") << 1 << true;
    QTest::newRow("2") << 2 << false;
    QTest::newRow("6 TCP") << 6 << true;
    QTest::newRow("7") << 7 << false;
    QTest::newRow("17 UDP") << 17 << true;
    QTest::newRow("255") << 255 << false;
}

void TestMyEthServiceItem::validateProtocol()
{
    QFETCH(int, raw);
    QFETCH(bool, valid);

    // Starts at 17, so a refused byte such as 7 must leave 17 behind and not a default.
    MyEthServiceItem::EnumProtocol out = MyEthServiceItem::ProtocolUdp;
    QCOMPARE(MyEthServiceItem::validateProtocol(quint8(raw), out), valid);
    QCOMPARE(int(out), valid ? raw : 17);
}

void TestMyEthServiceItem::comparison()
{
    const MyEthServiceItem base = httpsServiceTstService();
    MyEthServiceItem other = base;
    QVERIFY(other == base);
    other.setPort(1);
    QVERIFY(other != base);
    other = base;
    other.setProtocol(MyEthServiceItem::ProtocolUdp);
    QVERIFY(other != base);
    other = base;
    other.setService(MyEthServiceItem::ServiceKind255);
    QVERIFY(other != base);
    other = base;
    other.setIpAddress(QHostAddress(QStringLiteral("192.0.2.8")));
    QVERIFY(other != base);
}

void TestMyEthServiceItem::pointerForms()
{
    TestRecords::checkPointerForms(httpsServiceTstService());
}

void TestMyEthServiceItem::streamForm()
{
    const MyEthServiceItem item = httpsServiceTstService();
    // Version, service 3, protocol 6, port 17483, IPv4 192.0.2.7.
    const QByteArray hex = "00000001" "00000003" "00000006" "444b" "00c0000207";
    // Both enums take four bytes in the stream although the raw values fit in one; the port takes
    // two, and 17483 is 0x444b.
    QCOMPARE(TestStreams::streamed(item).toHex(), hex);

    QDataStream in(QByteArray::fromHex(hex));
    MyEthServiceItem read;
    in >> read;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read == item);
}

void TestMyEthServiceItem::refusedRecordsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("status");

    QTest::newRow("version 2") << QByteArray("00000002" "00000003" "00000006" "444b" "00c0000207")
                               << int(QDataStream::ReadCorruptData);
    // The address has its protocol byte and two of its four bytes. Service, protocol and port are
    // already complete by then, so the reader must hold them back until the whole record has
    // arrived.
    QTest::newRow("cut in the address") << QByteArray("00000001" "00000003" "00000006" "444b" "00c000")
                                        << int(QDataStream::ReadPastEnd);
}

void TestMyEthServiceItem::refusedRecordsChangeNothing()
{
    QFETCH(QByteArray, hex);
    QFETCH(int, status);

    // Only the version row logs. Expecting the message for the short record as well would fail
    // that row, since an expected message that does not come is an error.
    if (status == QDataStream::ReadCorruptData)
        QTest::ignoreMessage(QtDebugMsg, "!! version of MyEthServiceItem not handled 2");
    QDataStream in(QByteArray::fromHex(hex));
    MyEthServiceItem read;
    in >> read;
    QCOMPARE(int(in.status()), status);
    QVERIFY(read == MyEthServiceItem());
}

AMBERVAULT_TEST_APPLESS(TestMyEthServiceItem)
#include "tst_myethserviceitem.moc"
