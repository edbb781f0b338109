/*
 * Checks the sunrise and sunset model, from its small conversion formulas up to complete answers
 * for a place and a day. The getSun calls return a bool and write seconds after midnight into
 * quint32 outputs, in UTC or with an offset added; a time before midnight wraps to a value near
 * the top of the 32-bit range. The lower compSunriseUTC and compSunsetUTC give a double, which is
 * not a number when the event does not happen. Longitudes are counted positive to the west.
 * Reference times come from an included table and are matched to the cities in QSun by row.
 */
#include "core/objects/mysuncomp.h"
#include "core/objects/qsun.h"
#include "support/testmain.h"

#include <QDate>
#include <QtTest>

#include <cmath>
#include <cstring>

namespace {

// One line of the reference table. The row is the index handed to QSun::getCity, which supplies
// the coordinates.
struct SunReferenceRow
{
    int row;
    const char* city;
    int year;
    int month;
    int day;
    int sunriseUtc; // seconds after 0 h UTC; -1 when the sun does not rise
    int sunsetUtc;
};

// The included file is pasted into the initializer, so it may hold nothing but brace lists in the
// field order of SunReferenceRow.
const SunReferenceRow sunReferenceRows[] = {
#include "sun_reference.inc"
};

} // namespace

class TestMySunComp : public QObject
{
    Q_OBJECT

private slots:
    void julianCenturies();
    void meanLongitudeIsReduced();
    void positionLimits_data();
    void positionLimits();
    void agreesWithAstronomy_data();
    void agreesWithAstronomy();
    void eastOfGreenwichWrapsBackToLocalTime();
    void polarDayAndNightFail_data();
    void polarDayAndNightFail();
    void offsetIsAddedModulo32Bits();
    void answersDoNotDependOnTheQuestionBefore();
};

void TestMySunComp::julianCenturies()
{
    // QCOMPARE allows doubles a small relative error, but next to zero that margin vanishes, so
    // this result has to be exactly 0.
    QCOMPARE(MySunComp::compTimeJulianCent(2451545.0), 0.0);
    QCOMPARE(QDate(2000, 1, 1).toJulianDay(), qint64(2451545));
    // A Julian century has 36525 days. The quarter century on the next line is therefore 9131.25
    // days, and must come back as 0.25.
    QCOMPARE(MySunComp::compJDFromJulianCent(1.0), 2451545.0 + 36525.0);
    QCOMPARE(MySunComp::compTimeJulianCent(MySunComp::compJDFromJulianCent(0.25)), 0.25);
    QCOMPARE(MySunComp::deg2Rad(180.0), 3.141592653589793);
    QCOMPARE(MySunComp::rad2Deg(3.141592653589793), 180.0);
}

void TestMySunComp::meanLongitudeIsReduced()
{
    // At T = 0 the NOAA values: L0 280.46646, M 357.52911, e 0.016708634.
    QCOMPARE(MySunComp::compGeomMeanLongSun(0.0), 280.46646);
    QCOMPARE(MySunComp::compGeomMeanAnomalySun(0.0), 357.52911);
    QCOMPARE(MySunComp::compEccentricityEarthOrbit(0.0), 0.016708634);
    // Negative and very large times must also land in the range from 0 up to but not including 360
    // degrees.
    for (double t : {-3.0, -0.5, 0.24, 1.0, 1.0e9}) {
        const double l0 = MySunComp::compGeomMeanLongSun(t);
        QVERIFY2(l0 >= 0.0 && l0 < 360.0, qPrintable(QString::number(t)));
    }
    // A day without sunrise has no hour angle; it must not hang the reduction.
    QVERIFY(std::isnan(MySunComp::compGeomMeanLongSun(std::nan(""))));
}

void TestMySunComp::positionLimits_data()
{
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("longitude 180") << 0.0 << 180.0 << true;
    QTest::newRow("longitude -180") << 0.0 << -180.0 << true;
    QTest::newRow("latitude above 90") << 90.000001 << 0.0 << false;
    QTest::newRow("latitude below -90") << -90.5 << 0.0 << false;
    QTest::newRow("longitude above 180") << 10.0 << 180.5 << false;
    QTest::newRow("longitude below -180") << 10.0 << -181.0 << false;
    // Comparisons with a NaN are false, so a check that just asks whether the latitude is above 90
    // or below -90 would let this value through.
    QTest::newRow("latitude not a number") << std::nan("") << 0.0 << false;
}

void TestMySunComp::positionLimits()
{
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(bool, accepted);

    const qint64 date = QDate(2024, 3, 20).toJulianDay();
    // These start values are markers: a rejected position must leave both outputs untouched.
    quint32 sunrise = 12345;
    quint32 sunset = 54321;
    // On accepted rows the result also requires that the sun rises and sets, which holds at the
    // equator on this March day.
    QCOMPARE(MySunComp::getSunDataUtc(date, latitude, longitude, sunrise, sunset), accepted);
    QCOMPARE(MySunComp::getSunRiseDataTz(date, latitude, longitude, 3600, sunrise), accepted);
    QCOMPARE(MySunComp::getSunSetDataTz(date, latitude, longitude, 3600, sunset), accepted);
    if (!accepted) {
        QCOMPARE(sunrise, 12345u);
        QCOMPARE(sunset, 54321u);
    }
}

void TestMySunComp::agreesWithAstronomy_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sunriseUtc");
    QTest::addColumn<int>("sunsetUtc");

    for (const SunReferenceRow& ref : sunReferenceRows) {
        const QDate date(ref.year, ref.month, ref.day);
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromUtf8(ref.city), date.toString(Qt::ISODate))))
            << ref.row << date << ref.sunriseUtc << ref.sunsetUtc;
    }
}

void TestMySunComp::agreesWithAstronomy()
{
    QFETCH(int, row);
    QFETCH(QDate, date);
    QFETCH(int, sunriseUtc);
    QFETCH(int, sunsetUtc);

    // The coordinates come from the application's own city list, so a change in the order of that
    // list must be followed by the row numbers of the reference table.
    const sCity city = QSun(QString(), QTimeZone()).getCity(row);
    QVERIFY(city.valid);
    // The model's own accuracy: about a minute at the solstices, a few elsewhere
    // (it takes the day's Julian number as its Julian date, half a day late,
    // which tells most where the days shorten fastest: about 4 minutes at 66
    // to 70 degrees north in October).
    const bool solstice = date.month() == 6 || date.month() == 12;
    // The narrow limit of 75 seconds covers June and December as whole months. The 300 seconds for
    // other months leave room for the deviation of about 4 minutes described above.
    const int tolerance = solstice ? 75 : 300;

    quint32 sunrise = 0;
    quint32 sunset = 0;
    const bool rises = MySunComp::getSunRiseDataUtc(date.toJulianDay(), city.latitude, city.longitude, sunrise);
    const bool sets = MySunComp::getSunSetDataUtc(date.toJulianDay(), city.latitude, city.longitude, sunset);
    // The model and the reference must agree on whether there is an event at all before their
    // times can be compared.
    QCOMPARE(rises, sunriseUtc != -1);
    QCOMPARE(sets, sunsetUtc != -1);
    if (rises) {
        // Before 0 h UTC the value wraps below zero.
        const int modelRise = qint32(sunrise);
        // For example, 4294948096 read as a signed number is -19200, that is 18:40 on the day
        // before.
        QVERIFY2(std::abs(modelRise - sunriseUtc) <= tolerance,
                 qPrintable(QStringLiteral("sunrise %1 s, reference %2 s").arg(modelRise).arg(sunriseUtc)));
    }
    if (sets) {
        const int modelSet = qint32(sunset);
        QVERIFY2(std::abs(modelSet - sunsetUtc) <= tolerance,
                 qPrintable(QStringLiteral("sunset %1 s, reference %2 s").arg(modelSet).arg(sunsetUtc)));
    }
}

void TestMySunComp::eastOfGreenwichWrapsBackToLocalTime()
{
    // Sydney in December: sunrise about 18:40 UTC the day before.
    const qint64 date = QDate(2024, 12, 21).toJulianDay();
    const double latitude = -33.866667;
    // Sydney lies 151 degrees east of Greenwich, so its longitude is negative here.
    const double longitude = -151.216667;
    quint32 utc = 0;
    QVERIFY(MySunComp::getSunRiseDataUtc(date, latitude, longitude, utc));
    // Values above 0xFFFF0000 stand for times less than 65536 seconds, about 18 hours, before
    // midnight UTC.
    QVERIFY(utc > 0xFFFF0000u);
    quint32 local = 0;
    QVERIFY(MySunComp::getSunRiseDataTz(date, latitude, longitude, 11 * 3600, local));
    // Unsigned addition undoes the wrap: 18:40 the day before is -19200, and adding 39600 gives
    // 20400, which is 05:40 local time.
    QCOMPARE(local, utc + 11u * 3600u);
    // 05:41 summer time.
    QVERIFY2(local > 5 * 3600 + 30 * 60 && local < 5 * 3600 + 50 * 60, qPrintable(QString::number(local)));
}

void TestMySunComp::polarDayAndNightFail_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("midnight sun") << QDate(2024, 6, 21);
    QTest::newRow("polar night") << QDate(2024, 12, 21);
}

void TestMySunComp::polarDayAndNightFail()
{
    QFETCH(QDate, date);
    // 69.5 degrees north: no sunrise and no sunset on either solstice. The
    // day is reported as having no event, never as the offset alone.
    quint32 sunrise = 111;
    // Both outputs start with markers. If a failed call wrote the offset alone, they would become
    // 25200.
    quint32 sunset = 222;
    QVERIFY(!MySunComp::getSunDataUtc(date.toJulianDay(), 69.5, -88.4, sunrise, sunset));
    QVERIFY(!MySunComp::getSunDataTz(date.toJulianDay(), 69.5, -88.4, 7 * 3600, sunrise, sunset));
    QVERIFY(!MySunComp::getSunRiseDataTz(date.toJulianDay(), 69.5, -88.4, 7 * 3600, sunrise));
    QVERIFY(!MySunComp::getSunSetDataTz(date.toJulianDay(), 69.5, -88.4, 7 * 3600, sunset));
    QCOMPARE(sunrise, 111u);
    QCOMPARE(sunset, 222u);
    // This is the form in which the lower functions report a missing event. It must be tested
    // before converting to an integer, since a NaN has no integer value.
    QVERIFY(std::isnan(MySunComp::compSunriseUTC(double(date.toJulianDay()), 69.5, -88.4)));
    QVERIFY(std::isnan(MySunComp::compSunsetUTC(double(date.toJulianDay()), 69.5, -88.4)));
}

void TestMySunComp::offsetIsAddedModulo32Bits()
{
    const qint64 date = QDate(2024, 6, 21).toJulianDay();
    quint32 riseUtc = 0;
    quint32 setUtc = 0;
    QVERIFY(MySunComp::getSunDataUtc(date, 50.85045, -4.34878, riseUtc, setUtc));
    quint32 rise = 0;
    quint32 set = 0;
    QVERIFY(MySunComp::getSunDataTz(date, 50.85045, -4.34878, -7200, rise, set));
    // The offset may be negative. As a quint32, -7200 is 4294960096, and adding that modulo 2^32
    // equals subtracting 7200.
    QCOMPARE(rise, riseUtc - 7200u);
    QCOMPARE(set, setUtc - 7200u);
    // Comparing the raw values works because neither time lies before midnight UTC at this place;
    // a wrapped sunrise would be the larger number.
    QVERIFY(riseUtc < setUtc);
}

void TestMySunComp::answersDoNotDependOnTheQuestionBefore()
{
    // Each question differs from the one before in one input only; asked in
    // another order, every answer is the same to the bit.
    struct Question
    {
        double date;
        double latitude;
        double longitude;
        bool sunrise;
    };
    const double day = double(QDate(2024, 3, 20).toJulianDay());
    // The list changes the event, the day, the latitude and the longitude, and comes back to its
    // first question at index 8, so a result kept from an earlier call with other inputs would
    // show.
    const QVector<Question> questions = {
        {day, 48.85, -2.35, true},      {day, 48.85, -2.35, false},     {day + 1, 48.85, -2.35, false},
        {day + 1, 48.85, -2.35, true},  {day + 1, 40.0, -2.35, true},   {day + 1, 40.0, 74.0, true},
        {day + 1, 40.0, 74.0, false},   {day, 40.0, 74.0, false},       {day, 48.85, -2.35, true},
        {day, 69.5, -88.4, true},       {day + 92, 69.5, -88.4, true},  {day + 92, 69.5, -88.4, false},
    };
    const auto ask = [](const Question& question) {
        return question.sunrise ? MySunComp::compSunriseUTC(question.date, question.latitude, question.longitude)
                                : MySunComp::compSunsetUTC(question.date, question.latitude, question.longitude);
    };
    QVector<double> forwards;
    for (const Question& question : questions)
        forwards.append(ask(question));
    // Asking backwards gives nearly every question a different predecessor than in the first pass.
    for (int i = questions.size() - 1; i >= 0; --i) {
        const double again = ask(questions.at(i));
        // The bytes are compared because two NaN values are never equal under ==, and the list
        // contains days without an event.
        QVERIFY2(std::memcmp(&again, &forwards.at(i), sizeof again) == 0, qPrintable(QString::number(i)));
    }
    // Rises and sets of one place and day differ, and so do the places.
    QVERIFY(forwards.at(0) != forwards.at(1));
    // A function with one constant answer would pass the loop above. From index 3 to 4 the
    // latitude changes from 48.85 to 40, and from 4 to 5 the longitude changes.
    QVERIFY(forwards.at(3) != forwards.at(4));
    QVERIFY(forwards.at(4) != forwards.at(5));
    // Ninety-two days after 20 March is 20 June, when the sun does not set at 69.5 degrees north.
    QVERIFY(std::isnan(forwards.at(10)));
}

AMBERVAULT_TEST_APPLESS(TestMySunComp)
#include "tst_mysuncomp.moc"
