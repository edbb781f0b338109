#include "core/params/qparamxolm.h"
#include "support/testmain.h"

#include <QtTest>

class TestQParamXolm : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void accessCode_data();
    void accessCode();
    void hostAddress_data();
    void hostAddress();
    void speakerVolumeIsNotClamped();
    void assignmentCopiesFieldsAndBase();
};

void TestQParamXolm::defaults()
{
    const QParamXolm param;
    QCOMPARE(param.getParamType(), qint32(0));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getUseDhcp(), true);
    QCOMPARE(param.getAccessCode(), quint16(0));
    QVERIFY(param.getHostAdress().isNull());
    QCOMPARE(param.getIpAdr(), quint32(0));
    QCOMPARE(param.getSpeakerVolume(), quint8(80));
}

void TestQParamXolm::accessCode_data()
{
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("stored");

    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("below the bound") << 9998 << 9998;
    QTest::newRow("at the bound") << 9999 << 9999;
    QTest::newRow("above the bound") << 10000 << 9999;
    QTest::newRow("largest") << 65535 << 9999;
}

void TestQParamXolm::accessCode()
{
    QFETCH(int, given);
    QFETCH(int, stored);

    QParamXolm param;
    param.setAccesCode(quint16(given));
    QCOMPARE(int(param.getAccessCode()), stored);
}

void TestQParamXolm::hostAddress_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("ipv4");

    // An empty text gives the null address.
    QTest::newRow("null") << "" << quint32(0);
    QTest::newRow("IPv4") << "192.168.1.20" << quint32(0xC0A80114);
    QTest::newRow("broadcast") << "255.255.255.255" << quint32(0xFFFFFFFF);
    QTest::newRow("IPv6") << "fe80::1" << quint32(0);
    QTest::newRow("IPv4-mapped IPv6") << "::ffff:10.0.0.7" << quint32(0x0A000007);
}

void TestQParamXolm::hostAddress()
{
    QFETCH(QString, text);
    QFETCH(quint32, ipv4);

    const QHostAddress address(text);
    QCOMPARE(address.isNull(), text.isEmpty());
    QParamXolm param;
    param.setHostAdress(address);
    QCOMPARE(param.getHostAdress(), address);
    QCOMPARE(param.getIpAdr(), ipv4);
}

void TestQParamXolm::speakerVolumeIsNotClamped()
{
    QParamXolm param;
    param.setSpeakerVolume(255);
    QCOMPARE(param.getSpeakerVolume(), quint8(255));
    param.setSpeakerVolume(0);
    QCOMPARE(param.getSpeakerVolume(), quint8(0));
}

void TestQParamXolm::assignmentCopiesFieldsAndBase()
{
    // Replacing a touch screen copies its record whole, base part included.
    QParamXolm source;
    source.setUseDhcp(false);
    source.setAccesCode(1234);
    source.setHostAdress(QHostAddress(QStringLiteral("10.1.2.3")));
    source.setSpeakerVolume(35);
    source.setVersion(4);

    QParamXolm target;
    target = source;
    QCOMPARE(target.getUseDhcp(), false);
    QCOMPARE(target.getAccessCode(), quint16(1234));
    QCOMPARE(target.getIpAdr(), quint32(0x0A010203));
    QCOMPARE(target.getSpeakerVolume(), quint8(35));
    QCOMPARE(target.getVersion(), quint32(4));
}

AMBERVAULT_TEST_APPLESS(TestQParamXolm)
#include "tst_qparamxolm.moc"
