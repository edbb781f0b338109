/*
 * Checks the geometry, colours and lifetime of the ranges drawn in a temperature chart, where x is
 * the hour of the day and y the temperature. A range is an area between an upper and a lower line,
 * and makeRect turns a rectangle into four corners clamped to 0 to 24 hours and -20 to 100
 * degrees. Copying a range snaps it to the resolution set in the chart view. The cooling variant
 * fills from the set point upward, and the preview variant grows from a fixed start hour to the
 * pointer.
 */
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperaturepreviewseries.h"
#include "support/testmain.h"

#include <QLineSeries>
#include <QPointer>
#include <QtTest>

using namespace ChartsTestSupport;

class TestMyTemperatureSeries : public QObject
{
    Q_OBJECT

private slots:
    void outline_data();
    void outline();
    void containsBothEnds();
    void cornerSetters();
    void colourCycle();
    void snappingCopy_data();
    void snappingCopy();
    void coolingRangeFillsUpward();
    void previewFollowsThePointer_data();
    void previewFollowsThePointer();
    void linesGoWithTheRange();
};

// The corners run from lower left over upper left and upper right to lower right. The rectangle's
// y is the set point and its height has no effect: both -41 and 5 give a lower edge at -20.
void TestMyTemperatureSeries::outline_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QList<QPointF>>("points");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("time");

    QTest::newRow("negative height") << QRectF(8, 21, 9, -41)
                                     << QList<QPointF>{{8, -20}, {8, 21}, {17, 21}, {17, -20}} << true << "08:00";
    // 0.09 of an hour is 5.4 minutes, of which the whole minutes count, hence 07:05.
    QTest::newRow("positive height") << QRectF(7.09, 21, 2, 5)
                                     << QList<QPointF>{{7.09, -20}, {7.09, 21}, {9.09, 21}, {9.09, -20}} << true
                                     << "07:05";
    // The right edge is -2 + 30 = 28 and is cut to 24, the left one is raised to 0 and the
    // temperature of 150 is cut to 100.
    QTest::newRow("clamped") << QRectF(-2, 150, 30, -200)
                             << QList<QPointF>{{0, -20}, {0, 100}, {24, 100}, {24, -20}} << true << "00:00";
    // A range without duration still gets its four points, but it doesn't count as valid.
    QTest::newRow("zero width") << QRectF(8, 21, 0, -41)
                                << QList<QPointF>{{8, -20}, {8, 21}, {8, 21}, {8, -20}} << false << "08:00";
}

void TestMyTemperatureSeries::outline()
{
    QFETCH(QRectF, rect);
    QFETCH(QList<QPointF>, points);
    QFETCH(bool, valid);
    QFETCH(QString, time);
    MyTemperatureSeries range(nullptr);
    range.makeRect(rect, false, false);
    QCOMPARE(range.upperSeries()->points(), points);
    QCOMPARE(range.getSize(), 4);
    QCOMPARE(range.isValid(), valid);
    QCOMPARE(range.getMinX(), points[0].x());
    QCOMPARE(range.getMaxX(), points[3].x());
    QCOMPARE(range.getMinY(), -20.0);
    QCOMPARE(range.getMaxY(), points[1].y());
    // An index beyond the four corners is allowed; 7 yields the last corner.
    QCOMPARE(range[7], points[3]);
    QCOMPARE(range.getTime().toString(QStringLiteral("hh:mm")), time);
    // An ordinary range has no points in its lower line and so fills down to the bottom of the
    // chart.
    QVERIFY(range.lowerSeries()->points().isEmpty());
}

void TestMyTemperatureSeries::containsBothEnds()
{
    MyTemperatureSeries range(nullptr);
    QVERIFY(!range.isValid());
    range.makeRect(QRectF(8, 21, 9, -41), false, false);
    QVERIFY(range.containsX(8));
    QVERIFY(range.containsX(17));
    // The edges belong to the range, so the first value tried outside lies just past 17. The same
    // holds for the temperature at 21.01 below.
    QVERIFY(!range.containsX(17.01f));
    QVERIFY(range.containsPoint(QPointF(17, 21)));
    QVERIFY(range.containsPoint(QPointF(8, -20)));
    QVERIFY(!range.containsPoint(QPointF(12, 21.01)));
}

// A setter moves its one corner and leaves the others alone, so shortening a range takes both
// right corners.
void TestMyTemperatureSeries::cornerSetters()
{
    MyTemperatureSeries range(nullptr);
    range.makeRect(QRectF(8, 21, 9, -41), false, false);
    range.setUpperRightPoint(12, 21);
    range.setLowerRightPoint(12, -20);
    QCOMPARE(range.getMaxX(), 12.0);
    QCOMPARE(range.getUpperRightPoint(), QPointF(12, 21));
    // The upper right corner is still at 21 here, yet the maximum becomes 19: it is read from the
    // upper left corner. Code that changes a set point has to move that corner too.
    range.setUpperLeftPoint(8, 19);
    QCOMPARE(range.getMaxY(), 19.0);
    // The appended point comes fifth. The lower right corner stays the fourth point and doesn't
    // become whichever is last.
    range << QPointF(30, 30);
    QCOMPARE(range.upperSeries()->count(), 5);
    QCOMPARE(range.getLowerRightPoint(), QPointF(12, -20));
}

void TestMyTemperatureSeries::colourCycle()
{
    const QList<QColor> cycle{QColor("#FEA47F"), QColor("#25CCF7"), QColor("#EAB543"), QColor("#55E6C1"),
                              QColor("#F97F51")};
    MyTemperatureSeries first(nullptr);
    // The position in the cycle is shared by the ranges of the whole program, so it depends on the
    // tests that ran before. The test finds where it stands and counts on from there: with a start
    // of 4, the second range gets colour 0 and the copy colour 1.
    const int start = cycle.indexOf(first.getOwnColor());
    QVERIFY(start >= 0);
    // Every range, copies included, takes the next colour.
    MyTemperatureSeries second(nullptr);
    second.makeRect(QRectF(1, 20, 2, -40), false, false);
    MyTemperatureSeries copy(second);
    QCOMPARE(second.getOwnColor(), cycle.at((start + 1) % 5));
    QCOMPARE(copy.getOwnColor(), cycle.at((start + 2) % 5));
    QCOMPARE(copy.color(), copy.getOwnColor());
    // Selecting changes the displayed colour alone. The range's own colour is kept, so unselecting
    // can restore it.
    copy.select();
    QCOMPARE(copy.color(), QColor("#809FFF"));
    QCOMPARE(MyTemperatureSeries::SelectionColor, QColor("#809FFF"));
    copy.unselect();
    QCOMPARE(copy.color(), copy.getOwnColor());
}

// Hours snap in minutes and temperatures in degrees. At 15 minutes 7:05 falls back to 7:00, and at
// 5 degrees 23.2 rises to 25. 21.5 lies halfway and goes down to 21. The end 23.99 becomes 24, so
// a range reaches the end of the day again.
void TestMyTemperatureSeries::snappingCopy_data()
{
    QTest::addColumn<int>("hourResolution");
    QTest::addColumn<int>("temperatureResolution");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("copy");

    QTest::newRow("on the grid") << 5 << 1 << "8-17@21" << "8-17@21";
    QTest::newRow("21.5 at 1 degree") << 5 << 1 << "7.09-24@21.5" << "7.09-24@21";
    QTest::newRow("7:05 at 15 min") << 15 << 1 << "7.09-24@21.5" << "7-24@21";
    QTest::newRow("23.2 at 5 degrees") << 5 << 5 << "7.13-23.99@23.2" << "7.09-24@25";
}

void TestMyTemperatureSeries::snappingCopy()
{
    QFETCH(int, hourResolution);
    QFETCH(int, temperatureResolution);
    QFETCH(QString, range);
    QFETCH(QString, copy);
    ModelFixture f;
    // The resolutions have to be set before the copy is made, since they are applied at that
    // moment.
    f.view.changeResolutionHour(hourResolution);
    f.view.changeResolutionTemperature(temperatureResolution);
    std::unique_ptr<MyTemperatureSeries> original(makeRange(f.model, range));
    QCOMPARE(original->getTemperatureChart(), f.view.getTemperatureChart());
    const MyTemperatureSeries snapped(*original);
    QCOMPARE(describe(snapped), copy);
    QCOMPARE(snapped.getTemperatureChart(), f.view.getTemperatureChart());
}

void TestMyTemperatureSeries::coolingRangeFillsUpward()
{
    MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling> cooling(nullptr);
    // Neither mapped nor snapped, whatever the flags.
    cooling.makeRect(QRectF(6.5, 100, 12, 26.3 - 100), true, true);
    QCOMPARE(cooling.upperSeries()->points(),
             (QList<QPointF>{{6.5, 26.3}, {6.5, 100}, {18.5, 100}, {18.5, 26.3}}));
    QCOMPARE(cooling.lowerSeries()->points(),
             (QList<QPointF>{{6.5, -20}, {6.5, 26.3}, {18.5, 26.3}, {18.5, -20}}));
    QCOMPARE(cooling.getMinY(), 26.3);
    QCOMPARE(cooling.getMaxY(), 100.0);

    MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating> heating(nullptr);
    heating.makeRect(QRectF(6.5, 21, 12, -41), false, false);
    QCOMPARE(heating.getMaxY(), 21.0);
    QVERIFY(heating.lowerSeries()->points().isEmpty());
}

// The start hour comes from the first point and the temperature from the pointer's present
// position: 22.4 snaps to 22. Moving left of the start swaps the ends, so 17 to 8 is still 8-17.
void TestMyTemperatureSeries::previewFollowsThePointer_data()
{
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("valid");

    QTest::newRow("to the right") << QPointF(8, 21.4) << QPointF(17, 22.4) << "8-17@22" << true;
    QTest::newRow("to the left") << QPointF(17, 21.4) << QPointF(8, 19.4) << "8-17@19" << true;
    QTest::newRow("back to the start") << QPointF(8, 21.4) << QPointF(8, 25.4) << "8-8@25" << false;
}

void TestMyTemperatureSeries::previewFollowsThePointer()
{
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(QString, range);
    QFETCH(bool, valid);
    ModelFixture f;
    f.view.resize(1500, 700);
    f.view.show();
    // Values map to positions through the plot area, which has its final size only after the
    // window is shown and laid out. A wide plot keeps the error small when the pointer is rounded
    // to whole pixels.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QVERIFY(TestMain::waitFor([&f] { return f.view.chart()->plotArea().width() > 1000; }));
    const MyTemperatureChart* chart = f.view.getTemperatureChart();
    MyTemperaturePreviewSeries preview(f.view.chart());
    QCOMPARE(preview.opacity(), 0.5);
    // Starts as a rectangle without size in chart positions; the two flags ask for mapping to
    // values and for snapping.
    preview.makeRect(QRectF(chart->mapValueToPosition(from), QSizeF(0, 0)), true, true);
    QCOMPARE(preview.getStartX(), from.x());
    const QPoint pointer = chart->mapValueToPosition(to).toPoint();
    preview.move(pointer.x(), pointer.y());
    QCOMPARE(describe(preview), range);
    QCOMPARE(preview.isValid(), valid);
}

void TestMyTemperatureSeries::linesGoWithTheRange()
{
    // A QPointer turns null when its object is destroyed. The range has no parent and dies at the
    // end of the block, so lines that survived it would show up as a leak.
    QPointer<QtCharts::QLineSeries> upper;
    QPointer<QtCharts::QLineSeries> lower;
    {
        MyTemperatureSeries range(nullptr);
        upper = range.upperSeries();
        lower = range.lowerSeries();
        QVERIFY(upper && lower);
    }
    QVERIFY(!upper);
    QVERIFY(!lower);
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureSeries)
#include "tst_mytemperatureseries.moc"
