/*
 * Checks MyParamXupok, which joins network settings with a set of service options on top of a base
 * part that holds a kind and a version. One sample object and its hand-written hex form are shared
 * by the stream, raw and refusal tests, so they have to be changed together. The version that
 * leads the stream belongs to the record format and is separate from getVersion of the base part:
 * comparison and assignment include the latter, while the stream leaves it out.
 */
#include "core/params/myparamxupok.h"

#include "support/testmain.h"
#include "support/testrecords.h"
#include "support/teststreams.h"

#include <QtTest>

namespace {

MyParamXupok masterNetworkTstXupok()
{
    MyEthCfg cfg;
    QNetworkAddressEntry entry;
    entry.setIp(QHostAddress(QStringLiteral("192.0.2.30")));
    entry.setNetmask(QHostAddress(QStringLiteral("255.255.0.0")));
    cfg.setIpAddress(entry);
    cfg.setGateway(QHostAddress(QStringLiteral("192.0.2.1")));
    cfg.setDhcpEnabled(false);
    MyParamXupok param;
    param.setEthCfg(cfg);
    param.setServiceOptions(MyParamXupok::ServicePlainWireWss | MyParamXupok::ServiceConfigWss);
    return param;
}

// Version, DHCP off, IP, netmask, gateway, DNS (none), options 4 | 16.
const char* const MasterNetworkHexTstXupok =
    "00000001" "00" "00c000021e" "00ffff0000" "00c0000201" "ff" "00000014";

} // namespace

class TestMyParamXupok : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void validateServiceOption_data();
    void validateServiceOption();
    void comparisonIncludesTheBasePart();
    void assignment();
    void streamFormKeepsTheBasePart();
    void rawParam();
    void unknownVersionChangesNothing_data();
    void unknownVersionChangesNothing();
    void debugText();
};

void TestMyParamXupok::defaults()
{
    const MyParamXupok param;
    QCOMPARE(param.getParamType(), qint32(QBaseParam::ParamKindNone));
    QCOMPARE(param.getEthCfg().isDhcpEnabled(), true);
    QCOMPARE(int(param.getServiceOptions()), 0);
}

void TestMyParamXupok::validateServiceOption_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("ok");

    // Seven single bits, 1 to 64, come back unchanged.
    for (int bit = 1; bit <= 64; bit <<= 1)
        QTest::newRow(qPrintable(QString::number(bit))) << bit << bit << true;
    // Anything that is not exactly one known bit is replaced by 16. That includes 3, although both
    // of its bits are valid by themselves.
    QTest::newRow("0") << 0 << 16 << false;
    QTest::newRow("3, two bits") << 3 << 16 << false;
    QTest::newRow("128") << 128 << 16 << false;
    QTest::newRow("-1") << -1 << 16 << false;
}

void TestMyParamXupok::validateServiceOption()
{
    QFETCH(int, raw);
    QFETCH(int, option);
    QFETCH(bool, ok);

    // The two spaces before 16 belong to the message, which has to match exactly.
    if (!ok)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("ServiceOption %1 not handled. Forced to  16").arg(raw)));
    // Starts as the opposite of the expected result, so the call must set the flag both on success
    // and on failure.
    bool gotOk = !ok;
    QCOMPARE(int(MyParamXupok::validateServiceOption(raw, gotOk)), option);
    QCOMPARE(gotOk, ok);
}

void TestMyParamXupok::comparisonIncludesTheBasePart()
{
    const MyParamXupok base = masterNetworkTstXupok();
    MyParamXupok other = base;
    QVERIFY(other == base);
    // Touches only the base part. The network settings and options remain equal, and the objects
    // must still differ.
    other.setVersion(3);
    QVERIFY(other != base);
    other = base;
    other.setServiceOptions(MyParamXupok::ServiceOptions(MyParamXupok::ServiceDhcpServer));
    QVERIFY(other != base);
    other = base;
    other.setEthCfg(MyEthCfg());
    QVERIFY(other != base);
    TestRecords::checkPointerForms(base);
}

void TestMyParamXupok::assignment()
{
    MyParamXupok source = masterNetworkTstXupok();
    source.setVersion(5);
    MyParamXupok target;
    target = source;
    QVERIFY(target == source);
    QCOMPARE(target.getVersion(), quint32(5));
}

void TestMyParamXupok::streamFormKeepsTheBasePart()
{
    const MyParamXupok param = masterNetworkTstXupok();
    QCOMPARE(TestStreams::streamed(param).toHex(), QByteArray(MasterNetworkHexTstXupok));

    MyParamXupok target;
    // The record starts with version 1, yet the target must keep its 9 after the read.
    target.setVersion(9);
    QDataStream in(QByteArray::fromHex(MasterNetworkHexTstXupok));
    in >> target;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(target.getEthCfg() == param.getEthCfg());
    QCOMPARE(target.getServiceOptions(), param.getServiceOptions());
    QCOMPARE(target.getVersion(), quint32(9));
}

void TestMyParamXupok::rawParam()
{
    // The raw form is the stream form without its version: 8 hex digits, or 4 bytes, are skipped.
    QCOMPARE(masterNetworkTstXupok().getRawParam().toHex(), QByteArray(MasterNetworkHexTstXupok).mid(8));
}

void TestMyParamXupok::unknownVersionChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");

    QByteArray whole = QByteArray::fromHex(MasterNetworkHexTstXupok);
    // The version is big-endian, so its lowest byte is the fourth one.
    whole[3] = 2;
    QTest::newRow("version 2, whole record") << whole;
    // Nothing after the version: still an unknown version, not a short record.
    QTest::newRow("version 2 alone") << whole.left(4);
}

void TestMyParamXupok::unknownVersionChangesNothing()
{
    QFETCH(QByteArray, bytes);

    QTest::ignoreMessage(QtDebugMsg, "!! version of MyParamXupok not handled 2");
    QDataStream in(bytes);
    MyParamXupok target;
    in >> target;
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    // Reading stops behind the version, also when a complete record follows.
    QCOMPARE(in.device()->pos(), qint64(4));
    QVERIFY(target == MyParamXupok());
}

void TestMyParamXupok::debugText()
{
    QString text;
    // Prints into the string and not to the log. The options appear as one hex number, 4 | 16 =
    // 0x14.
    QDebug(&text) << masterNetworkTstXupok();
    QVERIFY2(text.contains(QStringLiteral("IP: 192.0.2.30")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("options: 0x14")), qPrintable(text));
}

AMBERVAULT_TEST_APPLESS(TestMyParamXupok)
#include "tst_myparamxupok.moc"
