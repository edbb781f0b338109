/*
 * Checks one DALI slave record as a plain value: its defaults, comparison by content, assignment
 * and the trip through QVariant. Apart from the defaults test, the tests start from the same
 * filled sample, so a field that is lost or ignored shows up as a failed comparison. The equality
 * test runs once per changed field.
 */
#include "core/dmxdali/mydalislavedata.h"
#include "support/testmain.h"

#include <QVariant>
#include <QtTest>

class TstMyDaliSlaveData : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void equality_data();
    void equality();
    void assignment();
    void variantRoundTrip();
};

namespace {

MyDaliSlaveData sampleDaliSlave()
{
    MyDaliSlaveData slave;
    slave.setUsn(0x123400001D000002ull);
    slave.setIoName(QStringLiteral("Kitchen"));
    slave.setMode(MyDaliSlaveData::ModeWantAway);
    MyParamDaliSlave param;
    param.setDaliAddress(12);
    param.setDaliEAN(0x0102030405ull);
    slave.setParam(param);
    slave.setUsed(true);
    return slave;
}

} // namespace

void TstMyDaliSlaveData::defaults()
{
    const MyDaliSlaveData slave;
    QCOMPARE(slave.getUsn(), quint64(0));
    QVERIFY(slave.getIoName().isEmpty());
    QCOMPARE(slave.getMode(), MyDaliSlaveData::ModeNone);
    QVERIFY(slave.getParam() == MyParamDaliSlave());
    QCOMPARE(slave.getUsed(), false);
    QVERIFY(slave == MyDaliSlaveData());
}

void TstMyDaliSlaveData::equality_data()
{
    QTest::addColumn<int>("change");
    QTest::newRow("usn") << 0;
    QTest::newRow("name letter case") << 1;
    QTest::newRow("mode") << 2;
    QTest::newRow("parameter base field only") << 3;
    QTest::newRow("used") << 4;
}

void TstMyDaliSlaveData::equality()
{
    QFETCH(int, change);
    const MyDaliSlaveData base = sampleDaliSlave();
    MyDaliSlaveData other(base);
    QVERIFY(other == base);
    // Comparison also takes a pointer and looks at the record behind it, so a copy equals &base
    // although the addresses differ.
    QVERIFY(other == &base);
    switch (change) {
    case 0: other.setUsn(base.getUsn() + 1); break;
    case 1: other.setIoName(QStringLiteral("kitchen")); break;
    case 2: other.setMode(MyDaliSlaveData::ModeAway); break;
    case 3: {
        // Changes nothing but the version, so a comparison that skipped the base part of the
        // parameter would miss it.
        MyParamDaliSlave param = base.getParam();
        param.setVersion(param.getVersion() + 1);
        other.setParam(param);
        break;
    }
    default: other.setUsed(false); break;
    }
    QVERIFY(other != base);
    QVERIFY(other != &base);
    QVERIFY(!(other == nullptr));
}

void TstMyDaliSlaveData::assignment()
{
    const MyDaliSlaveData source = sampleDaliSlave();
    MyDaliSlaveData target;
    target = source;
    QVERIFY(target == source);
    MyDaliSlaveData& self = target;
    target = self;
    QVERIFY(target == source);
    // Assigning a null pointer is accepted and leaves the target as it was.
    target = static_cast<const MyDaliSlaveData*>(nullptr);
    QVERIFY(target == source);
    MyDaliSlaveData outOfRange;
    // The setter stores 200 unchanged; it neither clamps it nor falls back to ModeNone.
    outOfRange.setMode(MyDaliSlaveData::Mode(200));
    QCOMPARE(int(outOfRange.getMode()), 200);
}

void TstMyDaliSlaveData::variantRoundTrip()
{
    MyDaliSlaveData::registerMetaType();
    // A second registration must do no harm.
    MyDaliSlaveData::registerMetaType();
    QVERIFY(QMetaType::type("MyDaliSlaveData") != QMetaType::UnknownType);
    const MyDaliSlaveData slave = sampleDaliSlave();
    const QVariant variant = QVariant::fromValue(slave);
    QVERIFY(variant.value<MyDaliSlaveData>() == slave);
    // The two variants hold separate copies, so they are equal only if QVariant compares the
    // contents.
    QVERIFY(variant == QVariant::fromValue(sampleDaliSlave()));
}

AMBERVAULT_TEST_GUILESS(TstMyDaliSlaveData)
#include "tst_mydalislavedata.moc"
