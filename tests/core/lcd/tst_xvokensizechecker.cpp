/*
 * Tests the size rules of the display layouts with tables of sizes and expected answers. One test
 * asks which layouts a picture fits into, one reads the default size of each layout, and one goes
 * from a size back to a layout. Fitting accepts anything up to the layout's size, while the way
 * back needs an exact match. Layouts are passed as plain numbers cast to GridSize, so the tables
 * depend on the order of that enum.
 */
#include "core/lcd/xvokensizechecker.h"
#include "support/testmain.h"

#include <QtTest>

class TstXvokenSizeChecker : public QObject
{
    Q_OBJECT

private slots:
    void fits_data();
    void fits();
    void getFormatDefaultSize_data();
    void getFormatDefaultSize();
    void getSpectraFormat_data();
    void getSpectraFormat();
};

void TstXvokenSizeChecker::fits_data()
{
    QTest::addColumn<QSize>("size");
    // One flag per layout B1, B2, B4, B6, Screensaver.
    QTest::addColumn<QString>("expected");
    // Width and height both count, and the limit itself still fits. 318x238 fills B1 exactly and
    // also goes into the 320x240 screensaver; one pixel more in width leaves the screensaver
    // alone.
    QTest::newRow("318x238") << QSize(318, 238) << "10001";
    QTest::newRow("319x238") << QSize(319, 238) << "00001";
    QTest::newRow("104x118") << QSize(104, 118) << "11111";
    // One pixel wider than B6 allows, so only that flag drops out.
    QTest::newRow("105x118") << QSize(105, 118) << "11101";
    QTest::newRow("158x238") << QSize(158, 238) << "11001";
    QTest::newRow("320x240") << QSize(320, 240) << "00001";
    QTest::newRow("321x10") << QSize(321, 10) << "00000";
    QTest::newRow("10x241") << QSize(10, 241) << "00000";
    QTest::newRow("0x0") << QSize(0, 0) << "11111";
}

void TstXvokenSizeChecker::fits()
{
    QFETCH(QSize, size);
    QFETCH(QString, expected);
    QString flags;
    // The grid number is also the position of its flag in the string.
    for (int grid = 0; grid < 5; ++grid)
        flags += XvokenSizeChecker::isCompatibleWithThisFormat(XvokenDimensions::GridSize(grid), size.width(),
                                                               size.height())
            ? QLatin1Char('1')
            : QLatin1Char('0');
    QCOMPARE(flags, expected);
    // No layout accepts a positive size.
    QCOMPARE(XvokenSizeChecker::isCompatibleWithThisFormat(XvokenDimensions::GridNone, size.width(), size.height()),
             size.isNull());
}

void TstXvokenSizeChecker::getFormatDefaultSize_data()
{
    QTest::addColumn<int>("grid");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("B1") << 0 << QSize(318, 238);
    QTest::newRow("B2") << 1 << QSize(158, 238);
    QTest::newRow("B4") << 2 << QSize(158, 118);
    QTest::newRow("B6") << 3 << QSize(104, 118);
    QTest::newRow("Screensaver") << 4 << QSize(320, 240);
    // Numbers without a layout give 0x0 rather than a failure.
    QTest::newRow("unused 5") << 5 << QSize(0, 0);
    QTest::newRow("none") << 6 << QSize(0, 0);
}

void TstXvokenSizeChecker::getFormatDefaultSize()
{
    QFETCH(int, grid);
    QFETCH(QSize, expected);
    QCOMPARE(XvokenSizeChecker::getFormatDefaultSize(XvokenDimensions::GridSize(grid)), expected);
    // Both functions must agree for each row, including the two without a layout.
    QCOMPARE(XvokenSizeChecker::getSpectraFormatDefaultSize(XvokenDimensions::GridSize(grid)), expected);
}

void TstXvokenSizeChecker::getSpectraFormat_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("expected");
    QTest::newRow("318x238") << QSize(318, 238) << 0;
    QTest::newRow("158x238") << QSize(158, 238) << 1;
    QTest::newRow("158x118") << QSize(158, 118) << 2;
    QTest::newRow("104x118") << QSize(104, 118) << 3;
    // This is the default size of layout 4, yet the lookup does not return 4: the screensaver is
    // not found by size.
    QTest::newRow("screensaver size") << QSize(320, 240) << 6;
    // It would fit into B2 (158x238), but the height differs, so the answer is 6, as for sizes
    // that match nothing.
    QTest::newRow("158x200") << QSize(158, 200) << 6;
    QTest::newRow("0x0") << QSize(0, 0) << 6;
}

void TstXvokenSizeChecker::getSpectraFormat()
{
    QFETCH(QSize, size);
    QFETCH(int, expected);
    QCOMPARE(int(XvokenSizeChecker::getSpectraFormat(size.width(), size.height())), expected);
}

AMBERVAULT_TEST_APPLESS(TstXvokenSizeChecker)
#include "tst_xvokensizechecker.moc"
