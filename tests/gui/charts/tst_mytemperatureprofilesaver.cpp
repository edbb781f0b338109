/*
 * Runs a profile saver against a small project and checks which profiles the project then holds,
 * which of the saver's flags change and how often the project reports a modification. The tests
 * set the saver's "new" and "needs saving" flags by hand, call a save or remove method, and
 * compare profiles or sensor weeks as text. Where signals are counted, the spy is made after the
 * set-up, so only the saver's own call is measured. Log lines expected from the remove methods are
 * announced before the call.
 */
#include "core/foundation/mydatetime.h"
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperatureprofilesaver.h"
#include "gui/charts/profileprojectfixture.h"
#include "support/testmain.h"

#include <QtTest>

using namespace ChartsTestSupport;
using namespace ProfileProjectFixture;

namespace ProfileSaverTest {

// The base class is constructed before the members, so the project already exists when the saver's
// initialiser dereferences it. The chart must stay declared above the saver for the same reason,
// since members are built in declaration order and the saver takes its model.
struct SaverFixture : ProfileProject
{
    explicit SaverFixture(int profileCount)
        : ProfileProject(profileCount)
        , saver(chart.model, *project)
    {
    }

    ModelFixture chart;
    MyTemperatureProfileSaver saver;
};

// "heating/cooling" profile names of a sensor's days, Monday to comfort.
QString weekOf(const QTempIo& sensor)
{
    QStringList days;
    // Both ends are included, so the text has eight entries, and the position tells the day:
    // Wednesday is the third.
    for (int day = MyZvEnum::WeekMonday; day <= MyZvEnum::WeekComfort; ++day) {
        bool found = false;
        const auto entry = MyZvEnum::OneWeekOfProfile(day);
        const ProfilePointer heating = sensor.getHeatingProfile(entry, found);
        const ProfilePointer cooling = sensor.getCoolingProfile(entry, found);
        // The pointer decides, not the found flag: an empty slot is written as "-", so a day with
        // only a heating profile reads "Profile 1/-".
        days << QStringLiteral("%1/%2").arg(heating ? heating->getName() : QStringLiteral("-"),
                                            cooling ? cooling->getName() : QStringLiteral("-"));
    }
    return days.join(QLatin1Char(' '));
}

} // namespace ProfileSaverTest

using namespace ProfileSaverTest;

class TestMyTemperatureProfileSaver : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, even when a comparison failed and
    // left the test early, so a fixed clock cannot leak into the next test.
    void cleanup() { MyDateTime::clearFixed(); }
    void flags();
    void saveNewProfile();
    void saveExistingProfileKeepsIdAndOffset();
    void removeProfileFromObx_data();
    void removeProfileFromObx();
    void removeFromEverySensor();
    void sensorWithoutEveryHeatingDayCannotHeat();
};

void TestMyTemperatureProfileSaver::flags()
{
    SaverFixture f(0);
    QVERIFY(f.saver.isSelectedProfileSaved());
    QVERIFY(!f.saver.willProfileBeNewInObx());
    QCOMPARE(&f.saver.getGlobalData(), &f.project->getGlobalData());
    // From here the two flags are moved one at a time: clearing "needs saving" must leave "new"
    // set, and only willNotBeNewInObx() clears that one.
    f.saver.willBeNewInObx();
    f.saver.willNeedSaving();
    QVERIFY(!f.saver.isSelectedProfileSaved());
    QVERIFY(f.saver.willProfileBeNewInObx());
    f.saver.willNotNeedSaving();
    QVERIFY(f.saver.isSelectedProfileSaved());
    QVERIFY(f.saver.willProfileBeNewInObx());
    f.saver.willNotBeNewInObx();
    QVERIFY(!f.saver.willProfileBeNewInObx());
}

void TestMyTemperatureProfileSaver::saveNewProfile()
{
    SaverFixture f(2);
    // Ranges are written as from-to@degrees with decimal hours. The saved profile keeps just the
    // start of each range, so 7.5-22@21 comes back as 7:30@21.
    fill(f.chart.model, "0-7.5@18 7.5-22@21 22-24@17");
    f.saver.willBeNewInObx();
    f.saver.willNeedSaving();
    QSignalSpy modified(f.project.get(), &MyObxManager::modified);

    f.saver.saveNewProfileInObx(QStringLiteral("Living"));
    // The text after the name is id and offset. The new profile is appended with id 4, following 2
    // and 3, and starts with offset 0.
    QCOMPARE(describeProfiles(*f.project),
             (QStringList{"Profile 1#2/10: 0:00@16 8:00@21 17:00@17", "Profile 2#3/20: 0:00@17 8:00@22 17:00@18",
                          "Living#4/0: 0:00@18 7:30@21 22:00@17"}));
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), true);
    QVERIFY(f.saver.isSelectedProfileSaved());
    QVERIFY(!f.saver.willProfileBeNewInObx());
}

void TestMyTemperatureProfileSaver::saveExistingProfileKeepsIdAndOffset()
{
    SaverFixture f(3);
    // Puts the profile at index 1 into a sensor's Friday before the save, so the last check can
    // tell an update in place from a replacement by a new object.
    f.useAsHeating(2, 1, MyZvEnum::WeekFriday);
    const QDateTime now(QDate(2026, 5, 4), QTime(10, 30));
    // With the clock fixed, the update time of the profile can be compared for equality rather
    // than within a margin.
    MyDateTime::setFixed(now);
    fill(f.chart.model, "0-6@19 6-24@20");
    f.saver.willNeedSaving();
    QSignalSpy modified(f.project.get(), &MyObxManager::modified);

    // The second argument is a position in the project's list, not an id: 1 reaches "Profile 2#3".
    // Name and ranges are replaced, while id 3, offset 20 and both neighbours stay.
    f.saver.saveProfileAlreadyInObx(QStringLiteral("Office"), 1);
    QCOMPARE(describeProfiles(*f.project),
             (QStringList{"Profile 1#2/10: 0:00@16 8:00@21 17:00@17", "Office#3/20: 0:00@19 6:00@20",
                          "Profile 3#4/30: 0:00@18 8:00@23 17:00@19"}));
    QCOMPARE(f.profileAt(1)->getLastProfileUpdateTime(), now);
    QCOMPARE(modified.count(), 1);
    QVERIFY(f.saver.isSelectedProfileSaved());
    // The sensor holds the same object.
    bool found = false;
    QCOMPARE(f.sensors.at(2)->getHeatingProfile(MyZvEnum::WeekFriday, found)->getName(), QStringLiteral("Office"));
}

void TestMyTemperatureProfileSaver::removeProfileFromObx_data()
{
    QTest::addColumn<bool>("newFlag");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("referencesAfter");

    // The project's list and the saver's own pointer hold it.
    QTest::newRow("in the project") << false << QStringList{"Profile 1#2", "Profile 3#4"} << 1;
    // With the "new" flag set the list is left alone, so both holders remain and the count stays
    // 2. In the other row the list lets go and only the saver's pointer is left.
    QTest::newRow("new flag set: kept") << true << QStringList{"Profile 1#2", "Profile 2#3", "Profile 3#4"} << 2;
}

void TestMyTemperatureProfileSaver::removeProfileFromObx()
{
    QFETCH(bool, newFlag);
    QFETCH(QStringList, left);
    QFETCH(int, referencesAfter);
    SaverFixture f(3);
    if (newFlag)
        f.saver.willBeNewInObx();
    f.saver.willNeedSaving();
    QSignalSpy modified(f.project.get(), &MyObxManager::modified);

    // An announced message that never arrives fails the test, so these lines also check the
    // reference counts: 2 before the removal, then 1 or 2 after it.
    QTest::ignoreMessage(QtInfoMsg, "removeProfileFromObx : profile is now A 2");
    QTest::ignoreMessage(QtInfoMsg,
                         qPrintable(QStringLiteral("removeProfileFromObx : profile is now B %1").arg(referencesAfter)));
    f.saver.removeProfileFromObx(1);
    QCOMPARE(namesAndIds(*f.project), left);
    QVERIFY(f.saver.isSelectedProfileSaved());
    // Unlike the two save methods, this removal emits no modified signal, though it does clear the
    // "needs saving" flag in both rows.
    QCOMPARE(modified.count(), 0);
}

void TestMyTemperatureProfileSaver::removeFromEverySensor()
{
    SaverFixture f(3);
    // Sensor 2 uses profile 2 on Monday's heating and Tuesday's cooling, and
    // profile 1 on Wednesday's heating; sensor 4 uses profile 1 only.
    f.useAsHeating(2, 1, MyZvEnum::WeekMonday);
    f.useAsCooling(2, 1, MyZvEnum::WeekTuesday);
    f.useAsHeating(2, 0, MyZvEnum::WeekWednesday);
    f.useAsCooling(4, 0, MyZvEnum::WeekComfort);
    // Taken before the removal, as sensor 4 does not use the removed profile and must come out
    // unchanged.
    const QString otherWeek = weekOf(*f.sensors.at(4));
    QSignalSpy modified(f.project.get(), &MyObxManager::modified);

    // Held by the list, the saver and the two day slots.
    QTest::ignoreMessage(QtInfoMsg, "removeProfileFromAllTemperatureSensors : profile is now A 4");
    QTest::ignoreMessage(QtInfoMsg, "removeProfileFromAllTemperatureSensors : profile is now B 2");
    f.saver.removeProfileFromAllTemperatureSensors(1);
    // Slots are emptied by the profile they hold: Monday's heating and Tuesday's cooling go, while
    // Wednesday keeps Profile 1.
    QCOMPARE(weekOf(*f.sensors.at(2)), QStringLiteral("-/- -/- Profile 1/- -/- -/- -/- -/- -/-"));
    QCOMPARE(weekOf(*f.sensors.at(4)), otherWeek);
    // Signals are not one per emptied slot: two slots are cleared here and five signals arrive,
    // each carrying true.
    QCOMPARE(modified.count(), 5);
    for (const QList<QVariant>& emitted : modified)
        QCOMPARE(emitted.at(0).toBool(), true);
    // The profile stays in the project; the window removes it apart.
    QCOMPARE(namesAndIds(*f.project), (QStringList{"Profile 1#2", "Profile 2#3", "Profile 3#4"}));
}

void TestMyTemperatureProfileSaver::sensorWithoutEveryHeatingDayCannotHeat()
{
    SaverFixture f(2);
    // Fills the whole week with Profile 1, then gives Monday to Profile 2, so removing Profile 2
    // opens exactly one gap. That single day without a heating profile is enough to make canHeat()
    // false, and filling it again restores it.
    f.useAsHeatingEveryDay(1, 0);
    f.useAsHeating(1, 1, MyZvEnum::WeekMonday);
    QVERIFY(f.sensors.at(1)->canHeat());
    f.saver.removeProfileFromAllTemperatureSensors(1);
    QVERIFY(!f.sensors.at(1)->canHeat());
    QCOMPARE(weekOf(*f.sensors.at(1)), QStringLiteral("-/- Profile 1/- Profile 1/- Profile 1/- Profile 1/- "
                                                      "Profile 1/- Profile 1/- Profile 1/-"));
    f.useAsHeating(1, 0, MyZvEnum::WeekMonday);
    QVERIFY(f.sensors.at(1)->canHeat());
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureProfileSaver)
#include "tst_mytemperatureprofilesaver.moc"
