#include "core/params/myparamlinkenv.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyParamLinkEnv : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void threeByteForm_data();
    void threeByteForm();
    void copyKeepsThresholds();
};

void TestMyParamLinkEnv::defaults()
{
    const MyParamLinkEnv record;
    QCOMPARE(record.getParamType(), qint32(QBaseParam::ParamKindLinkEnv));
    QCOMPARE(record.analogDoubleFrom(), 0.0);
    QCOMPARE(record.analogDoubleTo(), 0.0);
    QCOMPARE(int(record.analogUintFrom()), 0);
    QCOMPARE(int(record.analogUintTo()), 0);
    QVERIFY(!record.getUseWindAngle());
}

void TestMyParamLinkEnv::threeByteForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("readBack");

    QTest::newRow("21.5") << 21.5 << QByteArray::fromHex("001505") << 21.5;
    QTest::newRow("300.25 keeps one decimal") << 300.25 << QByteArray::fromHex("012c02") << 300.2;
    QTest::newRow("zero") << 0.0 << QByteArray::fromHex("000000") << 0.0;
    QTest::newRow("1013.7 hPa") << 1013.7 << QByteArray::fromHex("03f507") << 1013.7;
    QTest::newRow("largest") << 65535.9 << QByteArray::fromHex("ffff09") << 65535.9;
    // The master's form of a negative value: the whole part's low 16 bits and
    // the digit of the low 32 bits of -15 read unsigned.
    QTest::newRow("negative") << -1.5 << QByteArray::fromHex("ffff01") << 65535.1;
    QTest::newRow("not a number") << qQNaN() << QByteArray::fromHex("000000") << 0.0;
}

void TestMyParamLinkEnv::threeByteForm()
{
    QFETCH(double, value);
    QFETCH(QByteArray, bytes);
    QFETCH(double, readBack);

    const MyParamLinkEnv record;
    quint8 high = 0xAA;
    quint8 low = 0xAA;
    quint8 tenths = 0xAA;
    QVERIFY(record.setDoubleValue(value, high, low, tenths));
    const char written[] = {char(high), char(low), char(tenths)};
    QCOMPARE(QByteArray(written, 3), bytes);
    QVERIFY(qAbs(MyParamLinkEnv::getDouble(high, low, tenths) - readBack) < 1e-9);
}

void TestMyParamLinkEnv::copyKeepsThresholds()
{
    MyParamLinkEnv record;
    record.setAnalogDoubleFrom(40.5);
    record.setAnalogDoubleTo(60.0);
    record.setAnalogUintFrom(100);
    record.setAnalogUintTo(2000);
    record.setUseWindAngle(true);

    MyParamLinkEnv assigned;
    assigned = record;
    for (const MyParamLinkEnv& copy : {MyParamLinkEnv(record), assigned}) {
        QCOMPARE(copy.analogDoubleFrom(), 40.5);
        QCOMPARE(copy.analogDoubleTo(), 60.0);
        QCOMPARE(int(copy.analogUintFrom()), 100);
        QCOMPARE(int(copy.analogUintTo()), 2000);
        QVERIFY(copy.getUseWindAngle());
        QCOMPARE(copy.getParamType(), qint32(QBaseParam::ParamKindLinkEnv));
    }
}

AMBERVAULT_TEST_APPLESS(TestMyParamLinkEnv)
#include "tst_myparamlinkenv.moc"
