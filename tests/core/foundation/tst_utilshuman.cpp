/*
 * Pins down the texts Utils builds for people: sizes with decimal or binary prefixes, operating
 * times and short day names. The type of the value selects the overload under test, so double,
 * float, int, unsigned int and quint64 have their own calls, and the columns keep these exact
 * types. Most checks are tables filled by an X_data() slot and read row by row by X(). No
 * translator is installed here, so the time texts are the source texts with their fixed plurals.
 */
#include "support/testmain.h"

#include <QtTest>

#include <QLocale>

#include <climits>
#include <limits>

#include "core/foundation/utils.h"

namespace {
// U+00B5 is the micro sign. The Greek letter mu, U+03BC, looks the same but would compare as
// different.
const QString kMicro = QString(QChar(0x00B5));
}

class TestUtilsHuman : public QObject
{
    Q_OBJECT

private slots:
    // With decimals at -1 the number of decimals follows the size of the scaled value: three below
    // 1, two below 10, one below 100, else none. So 1234 becomes 1.234 k and is shown as 1.23 kW.
    void doubleSize_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("expected");

        QTest::newRow("kilo automatic") << 1234.0 << -1 << "W" << "1.23 kW";
        QTest::newRow("kilo no decimals") << 1234.0 << 0 << "W" << "1 kW";
        QTest::newRow("kilo fixed decimals") << 1234.0 << 4 << "W" << "1.2340 kW";
        QTest::newRow("zero") << 0.0 << -1 << "W" << "0 W";
        // Three decimals would show 0.000, so so small a value is written as a plain 0.
        QTest::newRow("below 0.001") << 0.0001 << -1 << "W" << "0 W";
        QTest::newRow("below one, no sub-units") << 0.5 << -1 << "W" << "0.500 W";
        QTest::newRow("two decimals") << 5.0 << -1 << "W" << "5.00 W";
        QTest::newRow("one decimal") << 12.345 << -1 << "W" << "12.3 W";
        QTest::newRow("no decimal") << 999.4 << -1 << "W" << "999 W";
        QTest::newRow("exact step") << 1000.0 << -1 << "W" << "1.00 kW";
        QTest::newRow("mega") << 2500000.0 << -1 << "Wh" << "2.50 MWh";
        // Without a unit the text ends after the number, with no trailing space. With a prefix the
        // space stays, as the next row shows.
        QTest::newRow("no unit") << 5.0 << -1 << "" << "5.00";
        QTest::newRow("prefix without unit") << 1234.0 << -1 << "" << "1.23 k";
        // Y stands for 1e24 and is the last prefix, so 2.5e27 stays at 2500 Y. Values of this size
        // get six decimals.
        QTest::newRow("no prefix left") << 2.5e27 << -1 << "W" << "2500.000000 YW";
        QTest::newRow("far beyond last prefix") << 1.5e30 << -1 << "W" << "1500000.000000 YW";
        // Rounding up reaches the next unit.
        QTest::newRow("rounds to next unit") << 999.9 << -1 << "W" << "1.00 kW";
        // Two decimals would print 1000.00, so the value has to move up one prefix after rounding,
        // not only before.
        QTest::newRow("rounds to next unit, fixed decimals") << 999.999 << 2 << "W" << "1.00 kW";
        QTest::newRow("rounds to next unit, zero decimals") << 999.9 << 0 << "W" << "1 kW";
        // Divided once, the value is 999.9999 k, which rounds to 1000 k, so a second step up to M
        // follows.
        QTest::newRow("rounds through kilo to mega") << 999999.9 << -1 << "W" << "1.00 MW";
        // 999.9 Y also rounds to 1000, but no prefix follows. The decimals are still those of a
        // value below 1000, none, unlike the six in the rows above.
        QTest::newRow("rounds at last prefix stays") << 999.9e24 << -1 << "W" << "1000 YW";
        // Rounding across a decimals threshold takes the decimals of the rounded value.
        QTest::newRow("9.999 to 10.0") << 9.999 << -1 << "W" << "10.0 W";
        // One decimal would give 100.0. The rounded value is now 100, which takes no decimals.
        QTest::newRow("99.99 to 100") << 99.99 << -1 << "W" << "100 W";
        QTest::newRow("0.9999 to 1.00") << 0.9999 << -1 << "W" << "1.00 W";
        QTest::newRow("kilo 9.9996 to 10.0") << 9999.6 << -1 << "W" << "10.0 kW";
        // Negative values are written like positive ones.
        QTest::newRow("negative kilo") << -1500.0 << -1 << "W" << "-1.50 kW";
        QTest::newRow("negative small") << -5.0 << -1 << "W" << "-5.00 W";
        QTest::newRow("negative below one") << -0.5 << -1 << "W" << "-0.500 W";
        QTest::newRow("negative rounds to next unit") << -999.9 << -1 << "W" << "-1.00 kW";
        QTest::newRow("negative no prefix left") << -2.5e27 << -1 << "W" << "-2500.000000 YW";
        // A value that rounds to zero loses its sign, so "-0 W" must not appear.
        QTest::newRow("negative rounds to zero") << -0.0001 << -1 << "W" << "0 W";
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -1 << "W" << "nan W";
        // Dividing infinity by 1000 leaves infinity, so it must neither be scaled until it is
        // small enough nor get a prefix.
        QTest::newRow("infinity") << -std::numeric_limits<double>::infinity() << -1 << "W" << "-inf W";
    }

    void doubleSize()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, unit);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanSizeString(value, decimals, unit), expected);
    }

    // Unlike the double overload, the float one goes below the unit: 0.5 is 500 mW here and 0.500
    // W there.
    void floatSize_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0.0f << -1 << "0 W";
        QTest::newRow("milli") << 0.5f << -1 << "500 mW";
        QTest::newRow("milli with decimals") << 0.0015f << -1 << "1.50 mW";
        QTest::newRow("milli fixed decimals") << 0.5f << 1 << "500.0 mW";
        QTest::newRow("micro") << 0.000002f << -1 << "2.00 " + kMicro + "W";
        QTest::newRow("pico") << 3e-12f << -1 << "3.00 pW";
        QTest::newRow("femto") << 4e-15f << -1 << "4.00 fW";
        // This is 0.00001 fW, too small for the last sub-unit, and so it becomes zero of the plain
        // unit. Fixed decimals are kept even then, as the next row shows.
        QTest::newRow("beyond femto") << 1e-20f << -1 << "0 W";
        QTest::newRow("beyond femto fixed decimals") << 1e-20f << 2 << "0.00 W";
        QTest::newRow("one") << 1.0f << -1 << "1.00 W";
        QTest::newRow("kilo") << 1500.0f << -1 << "1.50 kW";
        // The value is 2 to the power of 62, which a float holds exactly. The float overload stops
        // at P, so 4611.686018 is not carried on to the next prefix.
        QTest::newRow("five prefixes only") << 4611686018427387904.0f << -1 << "4611.686018 PW";
        // 0.9996 is first scaled to 999.6 m. Rounded to 1000 m it has to climb back to the plain
        // unit.
        QTest::newRow("sub-unit rounds to unit") << 0.9996f << -1 << "1.00 W";
        QTest::newRow("micro rounds to milli") << 0.0009996f << -1 << "1.00 mW";
        QTest::newRow("negative milli") << -0.5f << -1 << "-500 mW";
        QTest::newRow("negative micro") << -0.0001f << -1 << "-100 " + kMicro + "W";
        QTest::newRow("negative kilo") << -1500.0f << -1 << "-1.50 kW";
        QTest::newRow("negative beyond femto") << -1e-20f << -1 << "0 W";
    }

    void floatSize()
    {
        QFETCH(float, value);
        QFETCH(int, decimals);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanSizeString(value, decimals, QStringLiteral("W")), expected);
    }

    void intSize_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0 << "0 W";
        QTest::newRow("units") << 999 << "999 W";
        QTest::newRow("kilo") << 1500 << "1.50 kW";
        QTest::newRow("negative kilo") << -1500 << "-1.50 kW";
        QTest::newRow("negative units") << -7 << "-7.00 W";
        // The positive counterpart of INT_MIN does not fit an int, so the sign cannot be taken off
        // before the value is widened.
        QTest::newRow("smallest int") << INT_MIN << "-2.15 GW";
    }

    void intSize()
    {
        QFETCH(int, value);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanSizeString(value, QStringLiteral("W")), expected);
    }

    void unsignedSize()
    {
        // The u suffix selects the unsigned overload; a plain 0 would test the int one again.
        QCOMPARE(Utils::getHumanSizeString(0u, QStringLiteral("W")), QStringLiteral("0 W"));
        QCOMPARE(Utils::getHumanSizeString(1500u, QStringLiteral("W")), QStringLiteral("1.50 kW"));
        QCOMPARE(Utils::getHumanSizeString(UINT_MAX, QStringLiteral("W")), QStringLiteral("4.29 GW"));
    }

    void binarySize_data()
    {
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << quint64(0) << "0 B";
        QTest::newRow("one") << quint64(1) << "1.00 B";
        QTest::newRow("kibi") << quint64(1536) << "1.50 kiB";
        // Binary prefixes step at 1024, so 1000 to 1023 keep four digits and their prefix, without
        // decimals.
        QTest::newRow("1000 bytes whole") << quint64(1000) << "1000 B";
        QTest::newRow("1023 bytes whole") << quint64(1023) << "1023 B";
        QTest::newRow("exact kibi") << quint64(1024) << "1.00 kiB";
        QTest::newRow("1000 kibi whole") << quint64(1000) * 1024 << "1000 kiB";
        QTest::newRow("1023 kibi whole") << quint64(1023) * 1024 << "1023 kiB";
        QTest::newRow("mebi") << quint64(1048576) << "1.00 MiB";
        // 1048575 / 1024 is 1023.999, which rounds to 1024 and so moves up to 1.00 MiB.
        QTest::newRow("rounds to mebi") << quint64(1048575) << "1.00 MiB";
        QTest::newRow("9.999 kibi to 10.0") << quint64(10239) << "10.0 kiB";
        // The first factor is a quint64, so the whole product is computed in 64 bits; 3 * 1024 *
        // 1024 * 1024 would overflow an int.
        QTest::newRow("gibi") << quint64(3) * 1024 * 1024 * 1024 / 2 << "1.50 GiB";
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "16.0 EiB";
    }

    void binarySize()
    {
        QFETCH(quint64, bytes);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanBinarySizeString(bytes, QStringLiteral("B")), expected);
        // Values that fit go through the unsigned int overload too, which must give the same text.
        // The cast selects it.
        if (bytes <= UINT_MAX)
            QCOMPARE(Utils::getHumanBinarySizeString(static_cast<unsigned int>(bytes), QStringLiteral("B")), expected);
    }

    void operatingTimeFromMinute_data()
    {
        QTest::addColumn<quint32>("minutes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << quint32(0) << "0 days 00:00:00";
        QTest::newRow("ninety minutes") << quint32(90) << "0 days 01:30:00";
        QTest::newRow("last minute of a day") << quint32(1439) << "0 days 23:59:00";
        QTest::newRow("364 days") << quint32(364 * 1440 + 61) << "364 days 01:01:00";
        // A year is counted as 365 days, with no leap years: 365 * 1440 is 525600 minutes.
        QTest::newRow("365 days") << quint32(525600) << "1 years 0 days 00:00:00";
        QTest::newRow("366 days") << quint32(527040) << "1 years 1 days 00:00:00";
        // 32-bit seconds would wrap here.
        QTest::newRow("beyond 32-bit seconds") << quint32(71582789) << "136 years 70 days 06:29:00";
        QTest::newRow("largest") << std::numeric_limits<quint32>::max() << "8171 years 201 days 04:15:00";
    }

    void operatingTimeFromMinute()
    {
        QFETCH(quint32, minutes);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanOperatingTimeFromMinute(minutes), expected);
        // Widening before the multiplication matters: in 32 bits the larger rows would wrap and no
        // longer match the text made from the minutes.
        QCOMPARE(Utils::getHumanOperatingTimeFromSeconds(quint64(minutes) * 60), expected);
    }

    void operatingTimeFromSeconds_data()
    {
        QTest::addColumn<quint64>("seconds");
        QTest::addColumn<QString>("expected");

        QTest::newRow("odd seconds") << quint64(3725) << "0 days 01:02:05";
        // A 16-bit day count would wrap to 0 here. 65536 days are 179 * 365 + 201.
        QTest::newRow("65536 days") << quint64(65536) * 86400 << "179 years 201 days 00:00:00";
        QTest::newRow("largest quint32") << quint64(std::numeric_limits<quint32>::max()) << "136 years 70 days 06:28:15";
        // The number of years alone is beyond 32 bits, so it too must be kept in a 64-bit type.
        QTest::newRow("largest") << std::numeric_limits<quint64>::max() << "584942417355 years 26 days 07:00:15";
    }

    void operatingTimeFromSeconds()
    {
        QFETCH(quint64, seconds);
        QFETCH(QString, expected);

        QCOMPARE(Utils::getHumanOperatingTimeFromSeconds(seconds), expected);
    }

    void abbreviatedDayOfWeek_data()
    {
        QTest::addColumn<int>("day");

        // Qt::Monday is 1 and Qt::Sunday is 7, the numbering QLocale::dayName() expects, so the
        // value needs no shift.
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            QTest::addRow("%d", day) << day;
    }

    void abbreviatedDayOfWeek()
    {
        QFETCH(int, day);

        // The name comes from the system locale, so the expected text follows the machine that
        // runs the test and no language is written down.
        const QString expected = QLocale::system().dayName(day, QLocale::ShortFormat);
        const Qt::DayOfWeek dayOfWeek = static_cast<Qt::DayOfWeek>(day);
        // Both overloads must agree. In the month used below the first seven dates carry the same
        // numbers as their weekdays, so day 3 means Wednesday in both calls.
        QCOMPARE(Utils::getAbbreviatedDayOfWeek(dayOfWeek), expected);
        // 2024-01-01 was a Monday.
        QCOMPARE(Utils::getAbbreviatedDayOfWeek(QDate(2024, 1, day)), expected);
    }

    void abbreviatedDayOfInvalidDate()
    {
        // An invalid QDate has weekday 0, which is not a Qt::DayOfWeek, so the function has to
        // return an empty text for it.
        QVERIFY(Utils::getAbbreviatedDayOfWeek(QDate()).isEmpty());
    }
};

AMBERVAULT_TEST_APPLESS(TestUtilsHuman)
#include "tst_utilshuman.moc"
