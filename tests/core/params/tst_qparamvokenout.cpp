#include "core/params/qparamvokenout.h"
#include "support/testmain.h"

#include <QtTest>

using Align = QFlags<MyVokenFrame::FrameAlign>;

class TestQParamVokenOut : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void alignmentStoredAsGiven_data();
    void alignmentStoredAsGiven();
    void textSizeStoredAsGiven_data();
    void textSizeStoredAsGiven();
    void otherFields();
};

void TestQParamVokenOut::defaults()
{
    const QParamVokenOut param;
    QCOMPARE(param.getParamType(), qint32(3));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(int(param.getAlign()), 65);
    QVERIFY(param.getAlign().testFlag(MyVokenFrame::AlignBottom));
    QVERIFY(param.getAlign().testFlag(MyVokenFrame::AlignHCenter));
    QCOMPARE(param.getTextSize(), MyVokenFrame::FontSmall);
    QCOMPARE(int(param.getTextSize()), 1);
    QCOMPARE(param.getTransparency(), true);
    QCOMPARE(param.getShowLabel(), true);
    QCOMPARE(param.getShowValue(), true);
    QCOMPARE(param.getZv2_pictList_Offset(), quint16(0));
}

void TestQParamVokenOut::alignmentStoredAsGiven_data()
{
    QTest::addColumn<int>("flags");

    // The designer's nine combinations, row by row from the top left.
    QTest::newRow("top-left") << 0x22;
    QTest::newRow("top-center") << 0x21;
    QTest::newRow("top-right") << 0x24;
    QTest::newRow("middle-left") << 0x12;
    QTest::newRow("middle-center") << 0x11;
    QTest::newRow("middle-right") << 0x14;
    QTest::newRow("bottom-left") << 0x42;
    QTest::newRow("bottom-center") << 0x41;
    QTest::newRow("bottom-right") << 0x44;
    // No setter checks the combination.
    QTest::newRow("none") << 0;
    QTest::newRow("two horizontal bits") << 0x43;
}

void TestQParamVokenOut::alignmentStoredAsGiven()
{
    QFETCH(int, flags);

    QParamVokenOut param;
    param.setAlign(Align(QFlag(flags)));
    QCOMPARE(int(param.getAlign()), flags);
}

void TestQParamVokenOut::textSizeStoredAsGiven_data()
{
    QTest::addColumn<int>("size");

    QTest::newRow("none") << 0;
    QTest::newRow("small") << 1;
    QTest::newRow("medium") << 2;
    QTest::newRow("big, the last") << 3;
    QTest::newRow("4, above") << 4;
}

void TestQParamVokenOut::textSizeStoredAsGiven()
{
    QFETCH(int, size);

    QParamVokenOut param;
    param.setTextSize(MyVokenFrame::FrameFont(size));
    QCOMPARE(int(param.getTextSize()), size);
}

void TestQParamVokenOut::otherFields()
{
    QParamVokenOut param;
    param.setTransparency(false);
    param.setShowLabel(false);
    param.setShowValue(false);
    param.setZv2_pictList_Offset(0xFFFF);
    QCOMPARE(param.getTransparency(), false);
    QCOMPARE(param.getShowLabel(), false);
    QCOMPARE(param.getShowValue(), false);
    QCOMPARE(param.getZv2_pictList_Offset(), quint16(0xFFFF));

    QParamVokenOut copy(param);
    QCOMPARE(copy.getParamType(), qint32(3));
    QCOMPARE(copy.getShowValue(), false);
    QCOMPARE(copy.getZv2_pictList_Offset(), quint16(0xFFFF));
}

AMBERVAULT_TEST_APPLESS(TestQParamVokenOut)
#include "tst_qparamvokenout.moc"
