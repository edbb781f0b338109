/*
 * Checks the 576-city table of QSun, the lookups on it, and the sunrise and sunset times it gives
 * for its current city. Tests build a QSun from a city name and a time zone, then compare its
 * answers with literal rows or with MySunComp called on the same coordinates. What depends on
 * today or on the current year is read through MyDateTime, so those tests fix that clock first and
 * cleanup releases it. Expected log lines are registered before the call that emits them, since a
 * registered message that never arrives fails the test.
 */
#include "core/foundation/mydatetime.h"
#include "core/objects/mysuncomp.h"
#include "core/objects/qsun.h"
#include "core/params/myparamglobal.h"
#include "support/testmain.h"

#include <QtTest>

// QtTest runs the private slots in the order of their declaration. A slot whose name ends in _data
// is not a test: it fills the table for the slot of the same name, which then runs once for each
// row.
class TestQSun : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tableRows();
    void tellingRows_data();
    void tellingRows();
    void namesKeptAsStored_data();
    void namesKeptAsStored();
    void constructionPicksCity_data();
    void constructionPicksCity();
    void lookups();
    void lookupsThatFindNothing();
    void cityIndexIsFirstRowOfName();
    void setCity();
    void lists();
    void translations();
    void dailyTimesUseTheQSunZone();
    void dailyTimesOfTodayUseTheClockSeam();
    void polarDayReportsFailure();
    void yearExtremes();
    void resumes();
    void paramGlobalCity();
};

void TestQSun::cleanup()
{
    // Runs after each test function and after each data row, even when a check failed, so a date
    // fixed in one test can't leak into the next.
    MyDateTime::clearFixed();
}

void TestQSun::tableRows()
{
    // Braces are needed here: with round brackets the line would declare a function named sun with
    // two unnamed parameters, and no object would exist.
    const QSun sun{QString(), QTimeZone()};
    QCOMPARE(sun.getNumberOfCities(), 576);
    QSet<QString> names;
    for (int i = 0; i < sun.getNumberOfCities(); ++i) {
        const sCity city = sun.getCity(i);
        QCOMPARE(city.index, i);
        QCOMPARE(city.used, 1);
        QVERIFY(city.valid);
        QVERIFY(city.latitude >= -90.0 && city.latitude <= 90.0);
        QVERIFY(city.longitude >= -180.0 && city.longitude <= 180.0);
        names.insert(city.cityName);
    }
    // A set drops duplicates, so 576 entries from 576 rows means that no two rows share a name.
    QCOMPARE(names.size(), 576);
    QCOMPARE(sun.getCityName(575), QStringLiteral("Pavlodar"));
    QCOMPARE(sun.getCityName(253), QStringLiteral("Aleksandrov Gay"));
    QCOMPARE(sun.getCityName(463), QStringLiteral("Magadan"));
}

// Longitude is stored positive to the west, against the usual map sign: Brussels, east of
// Greenwich, has -4.34878 and Albuquerque 106.65. The timeZone column follows the same direction
// in quarter hours: 28 / 4 is 7 hours behind UTC, and New Delhi's -22 / 4 is 5.5 hours ahead.
void TestQSun::tellingRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("continent");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<int>("timeZone");

    QTest::newRow("0") << 0 << "Brussels" << "Belgium" << "Europe" << 50.85045 << -4.34878 << -4;
    QTest::newRow("1") << 1 << "Albuquerque, NM" << "USA" << "North America" << 35.083333 << 106.65 << 28;
    QTest::newRow("10") << 10 << "Honolulu, HA" << "USA" << "North America" << 21.3 << 157.85 << 40;
    QTest::newRow("25") << 25 << "Buenos Aires" << "Argentina" << "South America" << -34.6 << 58.45 << 12;
    QTest::newRow("35") << 35 << "New Delhi" << "India" << "Asia" << 28.6 << -77.333333 << -22;
    QTest::newRow("44") << 44 << "Sydney" << "Australia" << "Oceania" << -33.866667 << -151.216667 << -40;
    QTest::newRow("435") << 435 << "Talnakh" << "Russia" << "Europe" << 69.53062 << -88.41894 << -28;
    QTest::newRow("463") << 463 << "Magadan" << "Russia" << "Europe" << 60.20951 << -149.7294 << -44;
}

void TestQSun::tellingRows()
{
    QFETCH(int, row);
    const sCity city = QSun(QString(), QTimeZone()).getCity(row);
    QTEST(city.cityName, "city");
    QTEST(city.countryName, "country");
    QTEST(city.continentName, "continent");
    QTEST(city.latitude, "latitude");
    QTEST(city.longitude, "longitude");
    QTEST(int(city.timeZone), "timeZone");
}

// These names are search keys as well as labels. The match is exact, so a letter changed in the
// table would make a name saved earlier unknown, and construction would fall back to row 0.
void TestQSun::namesKeptAsStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("city");

    QTest::newRow("Gospic'") << 176 << QStringLiteral("Gospic'");
    QTest::newRow("Zielona Gora as stored") << 226 << QString::fromUtf8("Zielona GĂłra");
    QTest::newRow("Kamyanets-Podilskyi as stored") << 494 << QString::fromUtf8("KamХНyanetsХН - PodilХНsХНkyy");
    QTest::newRow("Vasteras as stored") << 522 << QString::fromUtf8("Vÿsterås");
    QTest::newRow("Nizhiy Novgorod") << 353 << QStringLiteral("Nizhiy Novgorod");
    QTest::newRow("Liege") << 134 << QString::fromUtf8("Liège");
}

void TestQSun::namesKeptAsStored()
{
    QFETCH(int, row);
    QFETCH(QString, city);
    const QSun sun(city, QTimeZone());
    QCOMPARE(sun.getCityName(row), city);
    QCOMPARE(sun.getCity().index, row);
}

// Construction matches the name exactly, case included, and falls back to row 0 when it finds
// nothing. A caller that must notice an unknown name has to compare the name it gets back.
void TestQSun::constructionPicksCity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("row");

    QTest::newRow("exact") << QString::fromUtf8("Liège") << 134;
    QTest::newRow("lower case") << QString::fromUtf8("liège") << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("unknown") << QStringLiteral("Atlantis") << 0;
}

void TestQSun::constructionPicksCity()
{
    QFETCH(QString, name);
    QFETCH(int, row);
    const QSun sun(name, QTimeZone());
    QCOMPARE(sun.getCity().index, row);
    QCOMPARE(sun.getCityName(), sun.getCityName(row));
}

void TestQSun::lookups()
{
    const QSun sun{QString(), QTimeZone()};
    // With a country the search ignores case in both strings; with the city name alone, further
    // down, it is exact, so brussels gives -1.
    QCOMPARE(sun.getCityIndex(QStringLiteral("bRUSSELS"), QStringLiteral("belgium")), 0);
    QCOMPARE(sun.getCityIndex(QStringLiteral("Waterloo"), QStringLiteral("BELGIUM")), 129);
    sCity found;
    QVERIFY(sun.getCitybyIndex(QStringLiteral("brussels"), QStringLiteral("Belgium"), found));
    QCOMPARE(found.index, 0);
    QCOMPARE(sun.getCityIndex(QStringLiteral("Brussels")), 0);
    QCOMPARE(sun.getCityIndex(QStringLiteral("brussels")), -1);
    QCOMPARE(sun.getCity(QStringLiteral("Oslo")).index, 47);
    QCOMPARE(sun.getCountryName(QStringLiteral("Oslo")), QStringLiteral("Norway"));
    QCOMPARE(sun.getContinentName(QStringLiteral("Sydney")), QStringLiteral("Oceania"));
    QCOMPARE(sun.getCountryName(1), QStringLiteral("USA"));
    QCOMPARE(sun.getCountryName(), QStringLiteral("Belgium"));
    QCOMPARE(sun.getContinentName(), QStringLiteral("Europe"));
    // getCitybyIndex(int) replaces a bad index by row 0: both 576, one past the end, and -3 give
    // Brussels. getCity(int) answers an index outside the table with an invalid city, so the two
    // aren't interchangeable.
    QCOMPARE(sun.getCitybyIndex(576).cityName, QStringLiteral("Brussels"));
    QCOMPARE(sun.getCitybyIndex(-3).cityName, QStringLiteral("Brussels"));
    QCOMPARE(sun.getCitybyIndex(44).cityName, QStringLiteral("Sydney"));
    sCity defaultCity;
    sun.getDefaultCity(defaultCity);
    QCOMPARE(defaultCity.cityName, QStringLiteral("Brussels"));
}

void TestQSun::lookupsThatFindNothing()
{
    const QSun sun{QString(), QTimeZone()};
    QVERIFY(!sun.getCity(576).valid);
    QVERIFY(!sun.getCity(-1).valid);
    QVERIFY(sun.getCity(-1).cityName.isEmpty());
    QVERIFY(!sun.getCity(QStringLiteral("Atlantis")).valid);
    // The name getters differ on a miss: country and continent return a fixed placeholder text,
    // while the city name is empty. Detect a miss through valid or the index, not through
    // isEmpty().
    QCOMPARE(sun.getCountryName(600), QStringLiteral("Country Name"));
    QCOMPARE(sun.getContinentName(QStringLiteral("Atlantis")), QStringLiteral("Continent Name"));
    QCOMPARE(sun.getCountryName(QStringLiteral("Atlantis")), QStringLiteral("Country Name"));
    QVERIFY(sun.getCityName(600).isEmpty());

    // Two lines are expected: the search by name first asks for the index, which logs its own
    // miss, and then reports that it has no city. Both print the country before the city, the
    // reverse of the argument order.
    QTest::ignoreMessage(QtWarningMsg, "Unable to find index of \"Belgium\" \"Atlantis\"");
    QTest::ignoreMessage(QtWarningMsg, "Unable to find city from index \"Belgium\" \"Atlantis\"");
    sCity untouched;
    untouched.cityName = QStringLiteral("kept");
    QVERIFY(!sun.getCitybyIndex(QStringLiteral("Atlantis"), QStringLiteral("Belgium"), untouched));
    QCOMPARE(untouched.cityName, QStringLiteral("kept"));

    // The country is compared too: Brussels is not a Dutch city.
    QTest::ignoreMessage(QtWarningMsg, "Unable to find index of \"Netherlands\" \"Brussels\"");
    QCOMPARE(sun.getCityIndex(QStringLiteral("Brussels"), QStringLiteral("Netherlands")), -1);
}

void TestQSun::setCity()
{
    QSun sun{QString(), QTimeZone()};
    // setCity returns the city it selected. On a miss it returns an invalid one and leaves the
    // current city as it was, unlike construction, which falls back to row 0: after 576 and oslo
    // the city is still Oslo.
    QCOMPARE(sun.setCity(47).cityName, QStringLiteral("Oslo"));
    QCOMPARE(sun.getCityName(), QStringLiteral("Oslo"));
    QVERIFY(!sun.setCity(576).valid);
    QVERIFY(!sun.setCity(QStringLiteral("oslo")).valid);
    QCOMPARE(sun.getCityName(), QStringLiteral("Oslo"));
    QCOMPARE(sun.setCity(QStringLiteral("Talnakh")).index, 435);
    QCOMPARE(sun.getCity().index, 435);

    // Copies keep their own current city.
    const QSun copy = sun;
    sun.setCity(0);
    QCOMPARE(copy.getCity().index, 435);
}

void TestQSun::lists()
{
    const QSun sun{QString(), QTimeZone()};
    // A left-over entry shows that the fill methods replace the list and don't append to it.
    QStringList list{QStringLiteral("stale")};
    sun.fillContinentList(list);
    QCOMPARE(list, QStringList({"Africa", "Asia", "Europe", "North America", "Oceania", "South America"}));
    QCOMPARE(sun.getNumberOfContinents(), 6);

    sun.fillCountryList(list, QStringLiteral("South America"));
    QCOMPARE(list, QStringList({"Argentina", "Brazil", "Colombia", "Mexico", "Venezuela"}));
    // Continent names are matched with their case. The empty result also shows that the five
    // earlier entries are dropped when nothing matches.
    sun.fillCountryList(list, QStringLiteral("south america"));
    QVERIFY(list.isEmpty());

    sun.fillVilleList(list, QStringLiteral("Belgium"));
    QCOMPARE(list.size(), 16);
    QCOMPARE(list.mid(0, 5), QStringList({"Antwerpen", "Arlon", "Binche", "Brugge", "Brussels"}));
    sun.fillVilleList(list, QStringLiteral("belgium"));
    QVERIFY(list.isEmpty());

    // Continents are numbered from 0 to 5, as there are six; a number outside that range counts 0
    // countries.
    QCOMPARE(sun.getNumberOfCountries(0), 5);
    QCOMPARE(sun.getNumberOfCountries(6), 0);
    QCOMPARE(sun.getNumberOfCountries(-1), 0);
    QCOMPARE(sun.getNumberOfCountries(QStringLiteral("Oceania")), 1);
    QCOMPARE(sun.getNumberOfCities(QStringLiteral("Russia")), 212);
    QCOMPARE(sun.getNumberOfCities(QStringLiteral("France")), 65);

    int countries = 0;
    QStringList continents;
    sun.fillContinentList(continents);
    for (int i = 0; i < continents.size(); ++i)
        countries += sun.getNumberOfCountries(i);
    QCOMPARE(countries, 53);
}

void TestQSun::translations()
{
    QCOMPARE(QSun::translateContinentName(QStringLiteral("Europe")),
             qMakePair(QStringLiteral("Europe"), QStringLiteral("Europe")));
    QCOMPARE(QSun::translateCountryName(QStringLiteral("Viet Nam")),
             qMakePair(QStringLiteral("Viet Nam"), QStringLiteral("Viet Nam")));
    QTest::ignoreMessage(QtWarningMsg, "Unkonw continent \"Atlantis\"");
    QCOMPARE(QSun::translateContinentName(QStringLiteral("Atlantis")),
             qMakePair(QStringLiteral("Atlantis"), QStringLiteral("Atlantis")));
    QTest::ignoreMessage(QtWarningMsg, "\"Atlantis\"");
    QCOMPARE(QSun::translateCountryName(QStringLiteral("Atlantis")).second, QStringLiteral("Atlantis"));

    // Every country and continent of the table is known.
    const QSun sun{QString(), QTimeZone()};
    for (int i = 0; i < sun.getNumberOfCities(); ++i) {
        QCOMPARE(QSun::translateCountryName(sun.getCountryName(i)).first, sun.getCountryName(i));
        QCOMPARE(QSun::translateContinentName(sun.getContinentName(i)).first, sun.getContinentName(i));
    }
}

// MySunComp works in seconds after midnight and QSun in milliseconds, hence the factor 1000. The
// offset is added before that: a sunrise at 43200 s UTC with 7200 s of zone gives 50400 s, so
// 50400000 ms.
void TestQSun::dailyTimesUseTheQSunZone()
{
    // Row 1 keeps UTC-7 in its own column; the QSun's zone (UTC+2) holds.
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC));
    const QSun sun(QStringLiteral("Albuquerque, NM"), QTimeZone(7200));
    const qint64 date = QDate(2024, 6, 21).toJulianDay();
    const sCity city = sun.getCity();

    quint32 riseUtc = 0;
    quint32 setUtc = 0;
    QVERIFY(MySunComp::getSunDataUtc(date, city.latitude, city.longitude, riseUtc, setUtc));

    quint32 rise = 0;
    quint32 set = 0;
    QCOMPARE(sun.getDailySunWithDate(date, rise, set), 0);
    QCOMPARE(rise, (riseUtc + 7200u) * 1000u);
    QCOMPARE(set, (setUtc + 7200u) * 1000u);
    // The explicit offset takes the place of the object's zone and isn't added to it: the result
    // is the UTC time minus one hour, not plus one.
    QCOMPARE(sun.getDailySunTzWithDate(date, rise, set, -3600), 0);
    QCOMPARE(rise, (riseUtc - 3600u) * 1000u);
    quint32 only = 0;
    QCOMPARE(sun.getDailySunRiseWithDate(date, only), 0);
    QCOMPARE(only, (riseUtc + 7200u) * 1000u);
    QCOMPARE(sun.getDailySunSetWithDate(date, only), 0);
    QCOMPARE(only, (setUtc + 7200u) * 1000u);

    // An unset zone gives UTC.
    const QSun utc(QStringLiteral("Albuquerque, NM"), QTimeZone());
    QCOMPARE(utc.getDailySunRiseWithDate(date, only), 0);
    QCOMPARE(only, riseUtc * 1000u);
}

void TestQSun::dailyTimesOfTodayUseTheClockSeam()
{
    // 21 June 2024 in Brussels: summer time, UTC+2.
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(10, 0), QTimeZone("Europe/Brussels")));
    const QSun sun(QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"));
    quint32 rise = 0;
    quint32 set = 0;
    QCOMPARE(sun.getDailySun(rise, set), 0);
    quint32 expectedRise = 0;
    quint32 expectedSet = 0;
    QCOMPARE(sun.getDailySunWithDate(QDate(2024, 6, 21).toJulianDay(), expectedRise, expectedSet), 0);
    QCOMPARE(rise, expectedRise);
    QCOMPARE(set, expectedSet);
    // About 05:29 and 22:00 local time.
    QVERIFY2(rise > (5 * 3600 + 20 * 60) * 1000u && rise < (5 * 3600 + 40 * 60) * 1000u, qPrintable(QString::number(rise)));
    // The bounds leave ten minutes on either side of 22:00, which is 79200000 ms. The comparisons
    // before them hold QSun against itself; these two hold it against clock times.
    QVERIFY2(set > (21 * 3600 + 50 * 60) * 1000u && set < (22 * 3600 + 10 * 60) * 1000u, qPrintable(QString::number(set)));

    quint32 single = 0;
    QCOMPARE(sun.getDailySunRise(single), 0);
    QCOMPARE(single, rise);
    QCOMPARE(sun.getDailySunSet(single), 0);
    QCOMPARE(single, set);
    QCOMPARE(sun.getDailySunTz(rise, set, 0), 0);
    QCOMPARE(rise, expectedRise - 7200u * 1000u);
}

void TestQSun::polarDayReportsFailure()
{
    // Talnakh in midnight sun, zone 7 hours ahead of UTC: no sunrise, no
    // sunset, never the bare offset (07:00:00).
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC));
    const QSun sun(QStringLiteral("Talnakh"), QTimeZone(7 * 3600));
    const qint64 date = QDate(2024, 6, 21).toJulianDay();
    // Neither value is a plausible sunrise, and they differ, so the checks after the calls notice
    // an output that a failing call wrote or swapped.
    quint32 rise = 1;
    quint32 set = 2;
    // One registration covers one message, so it is repeated before each call. With an explicit
    // offset, the dated and the undated call log different texts.
    QTest::ignoreMessage(QtWarningMsg, "bad getSunRiseDataTz()");
    QCOMPARE(sun.getDailySunRiseWithDate(date, rise), -1);
    QTest::ignoreMessage(QtWarningMsg, "bad getSunSetDataTz()");
    QCOMPARE(sun.getDailySunSetWithDate(date, set), -1);
    QTest::ignoreMessage(QtWarningMsg, "bad getSunDataTz()");
    QCOMPARE(sun.getDailySun(rise, set), -1);
    QTest::ignoreMessage(QtWarningMsg, "bad getSunDataTz()");
    QCOMPARE(sun.getDailySunTz(rise, set, 3600), -1);
    QTest::ignoreMessage(QtWarningMsg, "bad getDailySunTzWithDate()");
    QCOMPARE(sun.getDailySunTzWithDate(date, rise, set, 3600), -1);
    QCOMPARE(rise, 1u);
    QCOMPARE(set, 2u);

    // In March the sun rises there.
    QCOMPARE(sun.getDailySunRiseWithDate(QDate(2024, 3, 20).toJulianDay(), rise), 0);
}

void TestQSun::yearExtremes()
{
    MyDateTime::setFixed(QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC));
    // A fixed offset keeps summer time out of the comparison; with a named zone the clock change
    // would move sunrise by an hour within the year.
    const QSun sun(QStringLiteral("Brussels"), QTimeZone(3600));
    const QDateTime earliestRise = sun.getEarliestRiseDateTime();
    const QDateTime latestRise = sun.getLatestRiseDateTime();
    const QDateTime earliestSet = sun.getEarliestSetDateTime();
    const QDateTime latestSet = sun.getLatestSetDateTime();
    QVERIFY(earliestRise.isValid() && latestRise.isValid() && earliestSet.isValid() && latestSet.isValid());
    QCOMPARE(earliestRise.date().year(), 2024);
    QCOMPARE(earliestRise.date().month(), 6);
    QCOMPARE(latestSet.date().month(), 6);
    QCOMPARE(earliestSet.date().month(), 12);
    // Sunrise hardly changes from day to day around its latest point, which falls close to New
    // Year, so both months are accepted.
    QVERIFY(latestRise.date().month() == 12 || latestRise.date().month() == 1);
    // The value holds the wall-clock time of the QSun's zone but is marked as local time. Read its
    // date() and time(); converting it to UTC would apply the zone of the machine.
    QCOMPARE(earliestRise.timeSpec(), Qt::LocalTime);

    quint32 rise = 0;
    QVERIFY(MySunComp::getSunRiseDataTz(earliestRise.date().toJulianDay(), 50.85045, -4.34878, 3600, rise));
    QCOMPARE(earliestRise.time().msecsSinceStartOfDay(), int(rise * 1000u));
    // No day of the year is earlier.
    for (QDate date(2024, 1, 1); date.year() == 2024; date = date.addDays(1)) {
        quint32 other = 0;
        QVERIFY(MySunComp::getSunRiseDataTz(date.toJulianDay(), 50.85045, -4.34878, 3600, other));
        // Equal times pass, because neighbouring days can share the same second.
        QVERIFY(other >= rise);
    }

    // Talnakh has days without sunrise: they are skipped, the others count.
    const QSun polar(QStringLiteral("Talnakh"), QTimeZone(7 * 3600));
    const QDateTime polarRise = polar.getEarliestRiseDateTime();
    QVERIFY(polarRise.isValid());
    quint32 value = 0;
    QVERIFY(MySunComp::getSunRiseDataTz(polarRise.date().toJulianDay(), 69.53062, -88.41894, 7 * 3600, value));
    QCOMPARE(polarRise.time().msecsSinceStartOfDay(), int(value * 1000u));
    QVERIFY(polar.getEarliestSetDateTime().isValid());
}

void TestQSun::resumes()
{
    MyDateTime::setFixed(QDateTime(QDate(2024, 6, 21), QTime(12, 0), Qt::UTC));
    const QSun sun(QStringLiteral("Brussels"), QTimeZone(7200));
    quint32 rise = 0;
    quint32 set = 0;
    QCOMPARE(sun.getDailySun(rise, set), 0);
    // Hours and minutes are cut off, not rounded: 19780000 ms gives 5 and a rest of 1780000, which
    // holds 29 full minutes, so the text is 05:29 although 40 more seconds have passed.
    const QString expected = QStringLiteral("Brussels (Today, %1:%2 - %3:%4)")
                                 .arg(rise / 3600000, 2, 10, QLatin1Char('0'))
                                 .arg((rise % 3600000) / 60000, 2, 10, QLatin1Char('0'))
                                 .arg(set / 3600000, 2, 10, QLatin1Char('0'))
                                 .arg((set % 3600000) / 60000, 2, 10, QLatin1Char('0'));
    QCOMPARE(sun.getCityResume(), expected);

    const QString full = sun.getCityFullResume();
    QVERIFY(full.startsWith(QStringLiteral("<u>Brussels - Belgium</u><br>- Today's sunrise: <i>")));
    QVERIFY(full.contains(QStringLiteral("- Today's sunrise: <i>%1</i>")
                              .arg(QTime::fromMSecsSinceStartOfDay(int(rise)).toString(QStringLiteral("HH:mm:ss")))));
    QVERIFY(full.contains(QStringLiteral("- Earliest sunrise: <i>%1</i>")
                              .arg(sun.getEarliestRiseDateTime().toString(QStringLiteral("HH:mm:ss (yyyy/MM/dd)")))));
    QVERIFY(full.contains(QStringLiteral("<br><br>- Latest sunrise: <i>")));
    QVERIFY(full.endsWith(QStringLiteral("</i>")));

    // No sunrise today: the city name alone, and no summary.
    const QSun polar(QStringLiteral("Talnakh"), QTimeZone(7 * 3600));
    // The message has debug level here, while the daily getters warn, so the type passed to
    // ignoreMessage differs too. The short text falls back to the name; the long one is dropped as
    // a whole, yearly part included.
    QTest::ignoreMessage(QtDebugMsg, "bad getSunRiseData()");
    QCOMPARE(polar.getCityResume(), QStringLiteral("Talnakh"));
    QTest::ignoreMessage(QtDebugMsg, "bad getSunRiseData()");
    QVERIFY(polar.getCityFullResume().isEmpty());
}

void TestQSun::paramGlobalCity()
{
    // A fresh object stands for row 0. setCityId takes a number outside the table without
    // complaint, and the mistake shows only later, as an invalid city from getCity.
    MyParamGlobal global;
    QCOMPARE(global.getCity().cityName, QStringLiteral("Brussels"));
    global.setCityId(435);
    QCOMPARE(global.getCity().cityName, QStringLiteral("Talnakh"));
    QVERIFY(global.getCity().valid);
    global.setCityId(576);
    QVERIFY(!global.getCity().valid);
    QVERIFY(global.getCity().cityName.isEmpty());
    global.setCityId(0xFFFFFFFFu);
    QVERIFY(!global.getCity().valid);
}

// Each name gives the first row that holds it, as a walk down the table does.
void TestQSun::cityIndexIsFirstRowOfName()
{
    const QSun sun{QString(), QTimeZone()};
    QStringList names;
    for (int i = 0; i < sun.getNumberOfCities(); ++i)
        names.append(sun.getCity(i).cityName);
    // Guards the loop below, which would pass without checking anything if the table came back
    // empty.
    QVERIFY(names.size() > 500);
    // indexOf walks the list from its start, so it is the plain reference that getCityIndex has to
    // agree with.
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(sun.getCityIndex(names.at(i)), names.indexOf(names.at(i)));
    QCOMPARE(sun.getCityIndex(QString()), -1);
    QCOMPARE(sun.getCityIndex(QStringLiteral("Brussels ")), -1);
}

AMBERVAULT_TEST_APPLESS(TestQSun)
#include "tst_qsun.moc"
