/*
 * Tests how MyTemperatureWeekManager finds heating set above cooling in the same hours of a day,
 * and how it names the days. The ranges are written as short texts, which fillDay() turns into
 * chart series in a day model; Week repeats that for a whole week and supplies the array of
 * pointers the manager takes. A single day reports a conflict by exception, a week also by the
 * index of its first overlapping day. The names depend on the default locale and the installed
 * translators, which their test changes and puts back.
 */
#include "core/tempprofiles/mytemperaturemath.h"
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperaturecolorseries.h"
#include "gui/charts/mytemperatureweekmanager.h"
#include "support/testmain.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <QtTest>

#include <array>
#include <memory>

using namespace ChartsTestSupport;

namespace WeekManagerTest {

// Day ranges as text: "H6-22@21 C8-24@20", heating (H) and cooling (C)
// ranges of a sensor's day chart, in model order.
void fillDay(MyTemperatureProfileModel& model, const QString& text)
{
    // "H6-22@21" loses its letter and splits into 6, 22 and 21. The hyphen is a separator, so a
    // negative set point can't be written: "@-5" leaves the third field empty, which reads as 0. A
    // first letter other than H makes a cooling range.
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList v = part.mid(1).split(QRegularExpression(QStringLiteral("[-@]")));
        const double start = v.value(0).toDouble();
        const double end = v.value(1).toDouble();
        const double t = v.value(2).toDouble();
        if (part.startsWith(QLatin1Char('H'))) {
            auto* range = new MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeHeating>(model.getChart());
            // Heating reaches from its set point to MinDegree, so y is the set point: H6-22@21
            // gives x 6, width 16, y 21.
            range->makeRect(QRectF(start, t, end - start, MyTemperatureMath::MinDegree - t), false, false);
            model.addHeatingSeries(range);
        } else {
            auto* range = new MyTemperatureColorSeries<MyTemperatureSensorFrame::FrameTypeCooling>(model.getChart());
            // Cooling starts at MaxDegree instead, and the height t - MaxDegree puts the other
            // edge, y + height, on the set point.
            range->makeRect(QRectF(start, MyTemperatureMath::MaxDegree, end - start, t - MyTemperatureMath::MaxDegree),
                            false, false);
            model.addCoolingSeries(range);
        }
    }
}

// A week of eight day models, each on a chart view that is never shown.
struct Week
{
    explicit Week(const QStringList& days)
    {
        for (int day = 0; day < MyTemperatureWeekManager::DayCount; ++day) {
            fixtures[size_t(day)] = std::make_unique<ModelFixture>();
            // value() gives an empty string past the end of the list, so days left out become
            // empty days.
            fillDay(fixtures[size_t(day)]->model, days.value(day));
            models[size_t(day)] = &fixtures[size_t(day)]->model;
        }
    }
    std::array<std::unique_ptr<ModelFixture>, MyTemperatureWeekManager::DayCount> fixtures;
    // Plain pointers into fixtures, valid only while those fixtures live.
    std::array<MyTemperatureProfileModel*, MyTemperatureWeekManager::DayCount> models{};
};

// Translates "Comfort" of the week manager only, as a loaded language would.
class ComfortTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (qstrcmp(context, "MyTemperatureWeekManager") == 0 && qstrcmp(sourceText, "Comfort") == 0)
            return QStringLiteral("Confort");
        // A null string means "no translation here", so Qt falls back to the source text in the
        // end.
        return QString();
    }
    // The base class counts as empty until a file is loaded, but this translator has its text in
    // code.
    bool isEmpty() const override { return false; }
};

} // namespace WeekManagerTest

using namespace WeekManagerTest;

class TestMyTemperatureWeekManager : public QObject
{
    Q_OBJECT

private slots:
    void oneDay_data();
    void oneDay();
    void week_data();
    void week();
    void dayNames_data();
    void dayNames();
};

void TestMyTemperatureWeekManager::oneDay_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<bool>("overlap");

    QTest::newRow("heating 21 from 6 to 22 over cooling 20 from 8") << "H6-22@21 C8-24@20" << true;
    // The two share only the instant 8, which is no overlap although 21 is above 20.
    QTest::newRow("spans that only touch") << "H6-8@21 C8-24@20" << false;
    QTest::newRow("equal set points") << "H0-24@20 C0-24@20" << false;
    QTest::newRow("20.1 over 20") << "H0-24@20.1 C0-24@20" << true;
    QTest::newRow("19 under 25") << "H0-24@19 C0-24@25" << false;
    QTest::newRow("heating only") << "H0-8@30 H8-24@25" << false;
    QTest::newRow("cooling only") << "C0-8@10 C8-24@15" << false;
    QTest::newRow("empty day") << "" << false;
    QTest::newRow("cooling listed first") << "C8-24@20 H6-22@21" << true;
    QTest::newRow("heating inside cooling") << "C8-24@20 H10-12@21" << true;
    QTest::newRow("heating on the right of cooling") << "C0-12@20 H10-24@21" << true;
    QTest::newRow("heating after cooling") << "C0-12@20 H12-24@21" << false;
    // The 25 range ends at 12, where cooling starts; the 18 range shares 12 to 24 with it but
    // stays below 20.
    QTest::newRow("only the later heating range is above")
        << "H0-12@25 H12-24@18 C12-24@20" << false;
}

void TestMyTemperatureWeekManager::oneDay()
{
    QFETCH(QString, ranges);
    QFETCH(bool, overlap);
    ModelFixture f;
    fillDay(f.model, ranges);
    const MyTemperatureWeekManager manager;
    // One range of either kind makes a day checkable, so only the empty row expects false.
    QCOMPARE(manager.isThisDayCheckable(f.model), !ranges.isEmpty());
    bool thrown = false;
    try {
        manager.checkOverlappingForThisDay(f.model);
    } catch (const MyTemperatureWeekManagerException& exception) {
        thrown = true;
        QCOMPARE(int(exception), 0);
    }
    QCOMPARE(thrown, overlap);
}

void TestMyTemperatureWeekManager::week_data()
{
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<int>("firstOverlap");

    const QString overlap = QStringLiteral("H6-22@21 C8-24@20");
    const QString fine = QStringLiteral("H0-24@19 C0-24@25");
    QTest::newRow("no day overlaps") << QStringList{fine, fine, "", fine, fine, "", "", fine} << -1;
    QTest::newRow("empty week") << QStringList{} << -1;
    // Indices run from Monday at 0 to Comfort at 7; -1 stands for no overlap.
    QTest::newRow("Comfort only") << QStringList{fine, "", "", "", "", "", "", overlap} << 7;
    QTest::newRow("Monday and Friday stop at Monday") << QStringList{overlap, fine, fine, fine, overlap} << 0;
    QTest::newRow("Friday after empty days") << QStringList{"", "", "", "", overlap} << 4;
}

void TestMyTemperatureWeekManager::week()
{
    QFETCH(QStringList, days);
    QFETCH(int, firstOverlap);
    Week week(days);
    const MyTemperatureWeekManager manager;
    QCOMPARE(manager.findFirstOverlappingDay(week.models.data()), firstOverlap);
    bool thrown = false;
    try {
        manager.checkOverlappingProfiles(week.models.data());
    } catch (const MyTemperatureWeekManagerException&) {
        thrown = true;
    }
    // The exception and the index must agree: one is thrown exactly when a day was found.
    QCOMPARE(thrown, firstOverlap >= 0);
}

void TestMyTemperatureWeekManager::dayNames_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << false
                             << QStringList{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday",
                                            "Sunday", "Comfort"};
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << true
                            << QStringList{"lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche",
                                           "Confort"};
}

void TestMyTemperatureWeekManager::dayNames()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, translated);
    QFETCH(QStringList, names);
    const QLocale before;
    QLocale::setDefault(locale);
    ComfortTranslator translator;
    if (translated)
        QCoreApplication::installTranslator(&translator);
    const QStringList list = MyTemperatureWeekManager().makeListOfTheWeek();
    // Both settings are undone before the comparison, because a failing QCOMPARE returns at once
    // and would leave the locale changed for later tests. Removing a translator that was never
    // installed does nothing.
    QCoreApplication::removeTranslator(&translator);
    QLocale::setDefault(before);
    QCOMPARE(list, names);
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureWeekManager)
#include "tst_mytemperatureweekmanager.moc"
