/*
 * Checks the Ethernet settings record against two frames worked out by hand, one with a fixed
 * address and one with the defaults. Each frame is compared with what is written and then read
 * back over a record holding the opposite contents. The other tests reuse the fixed frame: without
 * its version for getRawParam(), with a changed version, and cut short, where a refused record
 * must leave the target unchanged.
 */
#include "core/params/myethcfg.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

// A fixed address in the documentation ranges.
MyEthCfg fixedEthCfgTstEth()
{
    // DHCP is on and the addresses are null by default, so each value set here differs from a
    // fresh MyEthCfg.
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.0.2.20")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.255.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.0.2.1")));
    cfg.setDns(QHostAddress(QStringLiteral("198.51.100.53")));
    cfg.setDhcpEnabled(false);
    return cfg;
}

// Worked out by hand: version, DHCP, then each address as its protocol byte
// (0 IPv4, -1 none) and, for IPv4, the address.
const char* const FixedEthCfgHexTstEth = "00000001" "00" "00c0000214" "00ffffff00" "00c0000201" "00c6336435";
// A null address is the single byte ff with nothing after it, so this frame is 4 + 1 + 4 = 9 bytes
// long, against 4 + 1 + 4 * 5 = 25 for the fixed one.
const char* const DefaultEthCfgHexTstEth = "00000001" "01" "ff" "ff" "ff" "ff";

// Takes the record by value: the caller chooses what it holds before the read and gets the result
// back, while its own copy stays as it was.
MyEthCfg readEthCfgTstEth(QDataStream& in, MyEthCfg cfg)
{
    in >> cfg;
    return cfg;
}

} // namespace

class TestMyEthCfg : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void goldenFrames_data();
    void goldenFrames();
    void rawParamIsTheFormWithoutVersion();
    void comparison();
    void pointerForms();
    void unknownVersionChangesNothing_data();
    void unknownVersionChangesNothing();
    void shortRecordChangesNothing();
    void debugText();
};

void TestMyEthCfg::defaults()
{
    const MyEthCfg cfg;
    QCOMPARE(cfg.isDhcpEnabled(), true);
    QVERIFY(cfg.getIpAddress().ip().isNull());
    QVERIFY(cfg.getIpAddress().netmask().isNull());
    QVERIFY(cfg.getGateway().isNull());
    QVERIFY(cfg.getDns().isNull());
}

void TestMyEthCfg::goldenFrames_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QByteArray>("hex");

    QTest::newRow("DHCP, four null addresses") << false << QByteArray(DefaultEthCfgHexTstEth);
    QTest::newRow("fixed address") << true << QByteArray(FixedEthCfgHexTstEth);
}

void TestMyEthCfg::goldenFrames()
{
    QFETCH(bool, fixed);
    QFETCH(QByteArray, hex);

    const MyEthCfg cfg = fixed ? fixedEthCfgTstEth() : MyEthCfg();
    // toHex() gives lower-case digits, so the expected frames must be written in lower case too.
    QCOMPARE(TestStreams::streamed(cfg).toHex(), hex);

    const QByteArray bytes = QByteArray::fromHex(hex);
    QDataStream in(bytes);
    // Starts from the opposite record, so a field the reader skips keeps a wrong value and fails.
    // For the default frame this means that the four fixed addresses must be replaced by null
    // ones.
    MyEthCfg start = fixed ? MyEthCfg() : fixedEthCfgTstEth();
    const MyEthCfg read = readEthCfgTstEth(in, start);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(read == cfg);
}

void TestMyEthCfg::rawParamIsTheFormWithoutVersion()
{
    // Eight hex digits are the four version bytes; the rest must match exactly.
    QCOMPARE(fixedEthCfgTstEth().getRawParam().toHex(), QByteArray(FixedEthCfgHexTstEth).mid(8));
}

void TestMyEthCfg::comparison()
{
    const MyEthCfg base = fixedEthCfgTstEth();
    MyEthCfg other = base;
    QVERIFY(other == base);
    other.setDhcpEnabled(true);
    QVERIFY(other != base);
    other = base;
    other.setDns(QHostAddress(QStringLiteral("198.51.100.54")));
    QVERIFY(other != base);
    other = base;
    other.setGateway(QHostAddress());
    QVERIFY(other != base);
    other = base;
    other.setIpAddress(QNetworkAddressEntry());
    QVERIFY(other != base);
}

void TestMyEthCfg::pointerForms()
{
    TestRecords::checkPointerForms(fixedEthCfgTstEth());
}

void TestMyEthCfg::unknownVersionChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray whole = QByteArray::fromHex(FixedEthCfgHexTstEth);
    // The version is big-endian, so its low byte is the fourth one: 00000001 becomes 00000002.
    whole[3] = 2;
    QTest::newRow("version 2, whole record") << whole;
    // Nothing after the version: still an unknown version, not a short record.
    QTest::newRow("version 2 alone") << whole.left(4);
}

void TestMyEthCfg::unknownVersionChangesNothing()
{
    QFETCH(QByteArray, bytes);

    QTest::ignoreMessage(QtDebugMsg, "!! version of MyEthCfg not handled 2");
    QDataStream in(bytes);
    const MyEthCfg read = readEthCfgTstEth(in, MyEthCfg());
    QVERIFY(read == MyEthCfg());
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // Nothing of an unknown layout is read past its version.
    QCOMPARE(in.device()->pos(), qint64(4));
}

void TestMyEthCfg::shortRecordChangesNothing()
{
    // 20 of the 25 bytes: version 4, DHCP 1 and three addresses of 5. The cut falls right before
    // the DNS address, so three addresses arrive whole and must still not be taken over.
    const QByteArray bytes = QByteArray::fromHex(FixedEthCfgHexTstEth).left(20);
    QDataStream in(bytes);
    const MyEthCfg read = readEthCfgTstEth(in, MyEthCfg());
    QCOMPARE(in.status(), QDataStream::ReadPastEnd);
    QVERIFY(read == MyEthCfg());
}

void TestMyEthCfg::debugText()
{
    QString text;
    QDebug(&text) << fixedEthCfgTstEth();
    // The space after the closing bracket is the one QDebug adds after an item, so it belongs to
    // the expected text.
    QCOMPARE(text, QStringLiteral("MyEthCfg(DHCP: false, IP: 192.0.2.20, netmask: 255.255.255.0, gateway: 192.0.2.1, "
                                  "DNS: 198.51.100.53) "));
}

AMBERVAULT_TEST_APPLESS(TestMyEthCfg)
#include "tst_myethcfg.moc"
