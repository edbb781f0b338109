/*
 * Checks the serial line record: default settings, setters that keep any number, and two static
 * validators that turn a raw integer into an enum. A validator returns whether the number was
 * known and writes its result through the second argument, falling back to the default when it was
 * not. The validator tests start from a value unlike the expected one, so an argument left
 * untouched is noticed.
 */
#include "core/params/qparamrsbus.h"
#include "support/testmain.h"

#include <QtTest>

class TestQParamRsBus : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersStoreUnchecked();
    void validateParity_data();
    void validateParity();
    void validateMode_data();
    void validateMode();
};

void TestQParamRsBus::defaults()
{
    const QParamRsBus param;
    QCOMPARE(param.getParamType(), qint32(12));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getBaudRate(), quint32(9600));
    QCOMPARE(param.getNumberOfBits(), quint8(8));
    QCOMPARE(param.getMode(), QParamRsBus::Mode1);
    QCOMPARE(param.getParity(), QParamRsBus::ParityNone);
    QCOMPARE(param.getStopBits(), quint8(1));
    QCOMPARE(param.getExtendedMode(), false);
}

void TestQParamRsBus::settersStoreUnchecked()
{
    // The module dialog offers only real line settings; the record itself
    // keeps whatever a master table held.
    QParamRsBus param;
    // The largest 32-bit number, zero data bits and 255 stop bits are not usable line settings,
    // but must come back unchanged.
    param.setBaudRate(0xFFFFFFFFu);
    param.setNumberOfBits(0);
    param.setStopBits(255);
    param.setMode(QParamRsBus::Mode0);
    param.setParity(QParamRsBus::ParityEven);
    param.setExtendedMode(true);
    QCOMPARE(param.getBaudRate(), quint32(0xFFFFFFFFu));
    QCOMPARE(param.getNumberOfBits(), quint8(0));
    QCOMPARE(param.getStopBits(), quint8(255));
    QCOMPARE(param.getMode(), QParamRsBus::Mode0);
    QCOMPARE(param.getParity(), QParamRsBus::ParityEven);
    QCOMPARE(param.getExtendedMode(), true);
}

void TestQParamRsBus::validateParity_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("out");

    // A refused number still writes the output: 0, the no-parity default.
    QTest::newRow("below") << -1 << false << 0;
    QTest::newRow("none") << 0 << true << 0;
    QTest::newRow("odd") << 1 << true << 1;
    QTest::newRow("even") << 2 << true << 2;
    QTest::newRow("just above") << 3 << false << 0;
    QTest::newRow("byte top") << 255 << false << 0;
}

void TestQParamRsBus::validateParity()
{
    QFETCH(int, raw);
    QFETCH(bool, ok);
    QFETCH(int, out);

    // Start value differs from the expected one: for out 2 it is ParityOdd (1), for out 0 or 1 it
    // is ParityEven (2). A validator that only returned false would leave 2 where 0 is expected.
    QParamRsBus::EnumParity parity = out == 2 ? QParamRsBus::ParityOdd : QParamRsBus::ParityEven;
    QCOMPARE(QParamRsBus::validateParity(raw, parity), ok);
    QCOMPARE(int(parity), out);
}

void TestQParamRsBus::validateMode_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("out");

    // The fallback here is 1, the default mode, not 0 as for the parity.
    QTest::newRow("below") << -1 << false << 1;
    QTest::newRow("mode 0") << 0 << true << 0;
    QTest::newRow("mode 1") << 1 << true << 1;
    QTest::newRow("just above") << 2 << false << 1;
    QTest::newRow("byte top") << 255 << false << 1;
}

void TestQParamRsBus::validateMode()
{
    QFETCH(int, raw);
    QFETCH(bool, ok);
    QFETCH(int, out);

    // Same idea with two modes: expecting 0 starts from Mode1, expecting 1 starts from Mode0.
    QParamRsBus::EnumMode mode = out == 0 ? QParamRsBus::Mode1 : QParamRsBus::Mode0;
    QCOMPARE(QParamRsBus::validateMode(raw, mode), ok);
    QCOMPARE(int(mode), out);
}

AMBERVAULT_TEST_APPLESS(TestQParamRsBus)
#include "tst_qparamrsbus.moc"
