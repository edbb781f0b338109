#include "core/tempprofiles/mytemperaturemath.h"
#include "support/testmain.h"

#include <QTime>
#include <QtTest>

Q_DECLARE_METATYPE(MyTemperatureMath::AxisRange)

class TestMyTemperatureMath : public QObject
{
    Q_OBJECT

private slots:
    void chartTimeOfMinutes_data();
    void chartTimeOfMinutes();
    void everyMinuteOfTheDayReadsBack();
    void timeTexts_data();
    void timeTexts();
    void minuteCountTexts_data();
    void minuteCountTexts();
    void degreeTexts_data();
    void degreeTexts();
    void snaps_data();
    void snaps();
    void autoResize_data();
    void autoResize();
    void dayChartScale_data();
    void dayChartScale();
    void overlaps_data();
    void overlaps();
};

void TestMyTemperatureMath::chartTimeOfMinutes_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<double>("chartTime");

    QTest::newRow("5 min") << 5 << 0.09;
    QTest::newRow("10 min") << 10 << 0.17;
    QTest::newRow("15 min") << 15 << 0.25;
    QTest::newRow("20 min") << 20 << 0.34;
    QTest::newRow("30 min") << 30 << 0.5;
    QTest::newRow("33 min") << 33 << 0.56;
    QTest::newRow("55 min") << 55 << 0.92;
    QTest::newRow("7:05") << 425 << 7.09;
    QTest::newRow("24:00") << 1440 << 24.0;
}

void TestMyTemperatureMath::chartTimeOfMinutes()
{
    QFETCH(int, minutes);
    QFETCH(double, chartTime);
    QCOMPARE(MyTemperatureMath::formatMinutesToDouble(minutes), chartTime);
    QCOMPARE(MyTemperatureMath::formatQTimeToChartTime(QTime(minutes / 60 % 24, minutes % 60)),
             minutes == 1440 ? 0.0 : chartTime);
}

void TestMyTemperatureMath::everyMinuteOfTheDayReadsBack()
{
    // One row: the failure message names the first minute that reads back wrong.
    for (int minutes = 0; minutes < 24 * 60; ++minutes) {
        const QTime time(minutes / 60, minutes % 60);
        const double x = MyTemperatureMath::formatQTimeToChartTime(time);
        const QString expected = QString::number(time.hour()) + time.toString(QStringLiteral(":mm"));
        QCOMPARE(MyTemperatureMath::formatTime(x), expected);
        // A time on the 5-minute grid stays where it is when snapped again.
        if (minutes % 5 == 0)
            QCOMPARE(MyTemperatureMath::snapHour(x, 5), x);
        // The table computes the same in single precision.
        const float single = float(time.hour()) + std::ceil(float(time.minute()) / 60.0f * 100.0f) / 100.0f;
        QCOMPARE(MyTemperatureMath::formatTime(double(single)), expected);
    }
}

void TestMyTemperatureMath::timeTexts_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("parts");

    QTest::newRow("midnight") << 0.0 << "0:00" << QStringList{"0", "00"};
    QTest::newRow("7:05") << 7.09 << "7:05" << QStringList{"7", "05"};
    QTest::newRow("half past one") << 13.5 << "13:30" << QStringList{"13", "30"};
    QTest::newRow("quarter") << 13.25 << "13:15" << QStringList{"13", "15"};
    QTest::newRow("end of day") << 24.0 << "24:00" << QStringList{"24", "00"};
}

void TestMyTemperatureMath::timeTexts()
{
    QFETCH(double, x);
    QFETCH(QString, text);
    QFETCH(QStringList, parts);
    QCOMPARE(MyTemperatureMath::formatTime(x), text);
    QCOMPARE(MyTemperatureMath::formatTimev(x), parts);
}

void TestMyTemperatureMath::minuteCountTexts_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");

    QTest::newRow("7:05") << 425 << "07:05";
    QTest::newRow("last minute") << 1439 << "23:59";
    QTest::newRow("midnight") << 0 << "00:00";
    QTest::newRow("past the day") << 1445 << "24:00";
    QTest::newRow("negative") << -5 << "00:00";
    QTest::newRow("two digits") << 754 << "12:34";
}

void TestMyTemperatureMath::minuteCountTexts()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(MyTemperatureMath::formatTime(minutes), text);
}

void TestMyTemperatureMath::degreeTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("whole") << 21.0 << "21";
    QTest::newRow("half") << 21.5 << "21.5";
    QTest::newRow("three digits") << 21.04 << "21";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("hundred") << 100.0 << "100";
}

void TestMyTemperatureMath::degreeTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(MyTemperatureMath::formatDegree(value), text);
    QCOMPARE(MyTemperatureMath::formatDegreeWithSuffix(value), text + QStringLiteral(" °C"));
}

void TestMyTemperatureMath::snaps_data()
{
    QTest::addColumn<bool>("hour"); // false: a temperature
    QTest::addColumn<int>("resolution");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("snapped");

    QTest::newRow("7.13 at 5 min") << true << 5 << 7.13 << 7.09;
    QTest::newRow("23.99 at 5 min") << true << 5 << 23.99 << 24.0;
    QTest::newRow("7:08 at 15 min") << true << 15 << 7.14 << 7.25;
    QTest::newRow("7:08 at 5 min") << true << 5 << 7.14 << 7.17;
    QTest::newRow("past the day") << true << 5 << 25.0 << 24.0;
    QTest::newRow("before the day") << true << 5 << -1.0 << 0.0;
    QTest::newRow("21.7 at 1 degree") << false << 1 << 21.7 << 21.0;
    QTest::newRow("22.9 at 5 degrees") << false << 5 << 22.9 << 20.0;
    QTest::newRow("23.2 at 5 degrees") << false << 5 << 23.2 << 25.0;
    QTest::newRow("-7.9 at 5 degrees") << false << 5 << -7.9 << -5.0;
    QTest::newRow("above the axis") << false << 1 << 150.0 << 100.0;
    QTest::newRow("below the axis") << false << 1 << -30.0 << -20.0;
}

void TestMyTemperatureMath::snaps()
{
    QFETCH(bool, hour);
    QFETCH(int, resolution);
    QFETCH(double, value);
    QFETCH(double, snapped);
    QCOMPARE(hour ? MyTemperatureMath::snapHour(value, resolution) : MyTemperatureMath::snapDegree(value, resolution),
             snapped);
}

void TestMyTemperatureMath::autoResize_data()
{
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<MyTemperatureMath::AxisRange>("range");

    QTest::newRow("18 to 23") << 18.0 << 23.0 << MyTemperatureMath::AxisRange{0, 40, 5, 4};
    QTest::newRow("with 0") << 0.0 << 23.0 << MyTemperatureMath::AxisRange{-10, 40, 6, 4};
    QTest::newRow("95 at most") << 18.0 << 95.0 << MyTemperatureMath::AxisRange{0, 100, 11, 4};
    QTest::newRow("-15 at least") << -15.0 << 23.0 << MyTemperatureMath::AxisRange{-20, 40, 7, 4};
    QTest::newRow("empty") << 100.0 << -20.0 << MyTemperatureMath::AxisRange{0, 20, 3, 4};
}

void TestMyTemperatureMath::autoResize()
{
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(MyTemperatureMath::AxisRange, range);
    const MyTemperatureMath::AxisRange got = MyTemperatureMath::autoResizeRange(lowest, highest);
    QCOMPARE(got.min, range.min);
    QCOMPARE(got.max, range.max);
    QCOMPARE(got.tickCount, range.tickCount);
    QCOMPARE(got.minorTickCount, range.minorTickCount);
}

void TestMyTemperatureMath::dayChartScale_data()
{
    QTest::addColumn<bool>("hasHeating");
    QTest::addColumn<double>("heatingMin");
    QTest::addColumn<double>("heatingMax");
    QTest::addColumn<bool>("hasCooling");
    QTest::addColumn<double>("coolingMin");
    QTest::addColumn<double>("coolingMax");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");

    QTest::newRow("nothing") << false << 0.0 << 0.0 << false << 0.0 << 0.0 << 0 << 30;
    QTest::newRow("18-21 with 24-26") << true << 18.0 << 21.0 << true << 24.0 << 26.0 << 0 << 30;
    QTest::newRow("5 and 35") << true << 5.0 << 35.0 << false << 0.0 << 0.0 << 0 << 100;
    QTest::newRow("-5 and 20") << true << -5.0 << 20.0 << false << 0.0 << 0.0 << -20 << 80;
    QTest::newRow("cooling 26 alone") << false << 0.0 << 0.0 << true << 26.0 << 26.0 << 0 << 30;
    // The highest set point must stay on the chart.
    QTest::newRow("0 and 35") << true << 0.0 << 35.0 << false << 0.0 << 0.0 << 0 << 100;
}

void TestMyTemperatureMath::dayChartScale()
{
    QFETCH(bool, hasHeating);
    QFETCH(double, heatingMin);
    QFETCH(double, heatingMax);
    QFETCH(bool, hasCooling);
    QFETCH(double, coolingMin);
    QFETCH(double, coolingMax);
    QFETCH(int, min);
    QFETCH(int, max);
    MyTemperatureMath::DaySetPoints points;
    points.hasHeating = hasHeating;
    points.heatingMin = heatingMin;
    points.heatingMax = heatingMax;
    points.hasCooling = hasCooling;
    points.coolingMin = coolingMin;
    points.coolingMax = coolingMax;
    const MyTemperatureMath::AxisRange range = MyTemperatureMath::dayChartRange(points);
    QCOMPARE(range.min, min);
    QCOMPARE(range.max, max);
    QCOMPARE(range.tickCount, max == 30 ? 7 : 6);
    QCOMPARE(range.minorTickCount, max == 30 ? 4 : 5);
}

void TestMyTemperatureMath::overlaps_data()
{
    QTest::addColumn<double>("newStart");
    QTest::addColumn<double>("newEnd");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // fully inside, passing through, partially inside, on left, on right
    QTest::addColumn<QString>("tests");

    QTest::newRow("inside") << 10.0 << 12.0 << 6.0 << 24.0 << "10100";
    QTest::newRow("same span") << 6.0 << 24.0 << 6.0 << 24.0 << "01111";
    QTest::newRow("covers the start") << 3.0 << 10.0 << 6.0 << 24.0 << "00110";
    QTest::newRow("covers the end") << 12.0 << 24.0 << 6.0 << 12.5 << "00101";
    QTest::newRow("touches the end") << 8.0 << 12.0 << 0.0 << 8.0 << "00000";
    QTest::newRow("touches the start") << 0.0 << 8.0 << 8.0 << 12.0 << "00000";
    QTest::newRow("shares the start") << 6.0 << 10.0 << 6.0 << 24.0 << "00110";
}

void TestMyTemperatureMath::overlaps()
{
    QFETCH(double, newStart);
    QFETCH(double, newEnd);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QString, tests);
    const auto bit = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
    const QString got = QString() + bit(MyTemperatureMath::isFullyInside(newStart, newEnd, start, end))
        + bit(MyTemperatureMath::isPassingFullyThrough(newStart, newEnd, start, end))
        + bit(MyTemperatureMath::isPartiallyInside(newStart, newEnd, start, end))
        + bit(MyTemperatureMath::isPartiallyOnLeft(newStart, newEnd, start, end))
        + bit(MyTemperatureMath::isPartiallyOnRight(newStart, newEnd, start, end));
    QCOMPARE(got, tests);
}

AMBERVAULT_TEST_APPLESS(TestMyTemperatureMath)
#include "tst_mytemperaturemath.moc"
