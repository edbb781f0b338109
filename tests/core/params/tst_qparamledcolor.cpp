/*
 * Checks the LED color record: its type number, version and two colors after construction, then
 * that both color setters keep what they are given, then that copies are complete. Qt Test runs
 * colorsStoredAsGiven once for each row built by the slot of the same name ending in _data. The
 * slots build their own records, so they share no state and do not depend on their order.
 */
#include "core/params/qparamledcolor.h"
#include "support/testmain.h"

#include <QtTest>

class TestQParamLedColor : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void colorsStoredAsGiven_data();
    void colorsStoredAsGiven();
    void copyAndAssignmentCarryTheBase();
};

void TestQParamLedColor::defaults()
{
    const QParamLedColor param;
    QCOMPARE(param.getParamType(), qint32(8));
    QCOMPARE(param.getVersion(), quint32(0));
    QCOMPARE(param.getOnColor(), QColor(255, 0, 0));
    QCOMPARE(param.getOnColor().alpha(), 255);
    QCOMPARE(param.getOffColor(), QColor(0, 0, 255));
    QCOMPARE(param.getOffColor().alpha(), 255);
}

void TestQParamLedColor::colorsStoredAsGiven_data()
{
    QTest::addColumn<QColor>("color");

    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("white") << QColor(255, 255, 255);
    QTest::newRow("translucent") << QColor(10, 20, 30, 40);
    // An invalid QColor also reads as 0, 0, 0, so only its validity separates it from the black
    // row.
    QTest::newRow("invalid") << QColor();
}

void TestQParamLedColor::colorsStoredAsGiven()
{
    QFETCH(QColor, color);

    QParamLedColor param;
    param.setOnColor(color);
    param.setOffColor(color);
    QCOMPARE(param.getOnColor(), color);
    QCOMPARE(param.getOffColor(), color);
    QCOMPARE(param.getOnColor().isValid(), color.isValid());
}

void TestQParamLedColor::copyAndAssignmentCarryTheBase()
{
    QParamLedColor source;
    source.setOnColor(QColor(1, 2, 3));
    source.setOffColor(QColor(4, 5, 6));
    source.setVersion(4);

    const QParamLedColor copy(source);
    QCOMPARE(copy.getOnColor(), QColor(1, 2, 3));
    QCOMPARE(copy.getOffColor(), QColor(4, 5, 6));
    // Version and type are not colors; a copy that carried the two colors alone would still show
    // the default 0 here, not 4.
    QCOMPARE(copy.getVersion(), quint32(4));
    QCOMPARE(copy.getParamType(), qint32(8));

    QParamLedColor assigned;
    assigned = source;
    QCOMPARE(assigned.getOnColor(), QColor(1, 2, 3));
    QCOMPARE(assigned.getOffColor(), QColor(4, 5, 6));
    QCOMPARE(assigned.getVersion(), quint32(4));
}

AMBERVAULT_TEST_APPLESS(TestQParamLedColor)
#include "tst_qparamledcolor.moc"
