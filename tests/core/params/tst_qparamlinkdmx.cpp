/*
 * Checks the DMX link record: eight channel values and a mask, with bounds on the channel
 * position, and equality and assignment that accept a reference or a pointer. The table-driven
 * slots take their rows from the matching _data slots and build fresh records for each row.
 * Comparisons between whole records serve as the proof that a refused write changed nothing and
 * that an assignment was complete.
 */
#include "core/params/qparamlinkdmx.h"
#include "support/testmain.h"

#include <QtTest>

class TestQParamLinkDmx : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void channelValue_data();
    void channelValue();
    void equality_data();
    void equality();
    void assignment();
};

void TestQParamLinkDmx::defaults()
{
    const QParamLinkDmx record;
    QCOMPARE(record.getParamType(), qint32(QBaseParam::ParamKindLinkDmx));
    QCOMPARE(int(record.getDmxMask()), 0);
    QCOMPARE(record.getMaxChannels(), 8);
    for (int pos = 0; pos < 8; ++pos)
        QCOMPARE(int(record.getChannelValue(pos)), 0);
}

void TestQParamLinkDmx::channelValue_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<bool>("inRange");

    QTest::newRow("first channel") << 0 << true;
    QTest::newRow("last channel") << 7 << true;
    QTest::newRow("past the last") << 8 << false;
    QTest::newRow("negative") << -1 << false;
}

void TestQParamLinkDmx::channelValue()
{
    QFETCH(int, pos);
    QFETCH(bool, inRange);

    QParamLinkDmx record;
    const QParamLinkDmx before = record;
    // ignoreMessage has to be set up before the call that logs, and the test fails if the message
    // never comes. It covers a single message, so the getter further down needs its own.
    if (!inRange)
        QTest::ignoreMessage(QtDebugMsg, "offset out of range (max 8 channel)");
    record.setChannelValue(pos, 5);
    if (!inRange) {
        // A refused write must leave the mask and all channels as they were, hence the comparison
        // with the whole earlier record.
        QVERIFY(record == before);
        QTest::ignoreMessage(QtDebugMsg, "offset out of range (max 8 channel)");
    }
    // Reading position 8 or -1 gives 0, not the 5 that was offered to the setter.
    QCOMPARE(int(record.getChannelValue(pos)), inRange ? 5 : 0);
}

void TestQParamLinkDmx::equality_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("channel");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("equal");

    QTest::newRow("same") << 0x03 << 1 << 40 << true;
    QTest::newRow("other mask") << 0x07 << 1 << 40 << false;
    // Every value counts, also one whose channel the mask leaves out.
    QTest::newRow("value of a masked-out channel") << 0x03 << 6 << 40 << false;
    QTest::newRow("other value of a used channel") << 0x03 << 1 << 41 << false;
}

void TestQParamLinkDmx::equality()
{
    QFETCH(int, mask);
    QFETCH(int, channel);
    QFETCH(int, value);
    QFETCH(bool, equal);

    QParamLinkDmx reference;
    reference.setDmxMask(0x03);
    reference.setChannelValue(1, 40);
    QParamLinkDmx other;
    other.setDmxMask(quint8(mask));
    other.setChannelValue(channel, quint8(value));
    // The reference holds 40 in channel 1. It is filled in here only if the row wrote another
    // channel; otherwise the row's 41 would be overwritten and the expected difference lost.
    if (channel != 1)
        other.setChannelValue(1, 40);
    QCOMPARE(reference == other, equal);
    QCOMPARE(reference != other, !equal);
    QCOMPARE(reference == &other, equal);
    // The cast selects the pointer overload. A null pointer has to compare as unequal.
    QVERIFY(!(reference == static_cast<const QParamLinkDmx*>(nullptr)));
}

void TestQParamLinkDmx::assignment()
{
    QParamLinkDmx source;
    source.setDmxMask(0x81);
    source.setChannelValue(0, 10);
    source.setChannelValue(7, 70);
    source.setVersion(3);

    QParamLinkDmx target;
    // The right side is a pointer, yet the values behind it are copied, the version included.
    target = &source;
    QVERIFY(target == source);
    QCOMPARE(int(target.getChannelValue(7)), 70);
    QCOMPARE(target.getVersion(), quint32(3));

    // Self-assignment through the pointer form must leave the values intact.
    target = &target;
    QVERIFY(target == source);
    const QParamLinkDmx copy(source);
    QVERIFY(copy == source);
}

AMBERVAULT_TEST_APPLESS(TestQParamLinkDmx)
#include "tst_qparamlinkdmx.moc"
