/*
 * Checks which weekly profile slots a copy from one sensor writes, in what order, and what the
 * project holds afterwards. A rig builds sensors and profiles, a week string fills the slots, and
 * one copier is asked first for its plan and then for the copy, so both are held against the same
 * expected list. Weeks and plans travel as short strings, which keeps the table rows readable and
 * lets a failure print as a text difference. The last test reads the slots back through the
 * sensors' getters, to cover profile objects as well as ids.
 */
#include "core/io/qtorio.h"
#include "core/tempprofiles/mytemperatureprofilecopier.h"
#include "support/testmain.h"
#include "support/testtempsensors.h"

#include <QSignalSpy>
#include <QtTest>

using namespace TestTempSensors;

namespace ProfileCopierTest {

using Day = MyZvEnum::OneWeekOfProfile;

// Casts without a range check; 0 to 6 are the weekdays and 7 is the Comfort slot.
QList<Day> daysOf(const QList<int>& numbers)
{
    QList<Day> days;
    for (const int number : numbers)
        days.append(static_cast<Day>(number));
    return days;
}

// "A0H A0C": the writes of a plan, as sensor, day, H(eating) or C(ooling).
QString writesOf(const QList<MyTemperatureProfileCopier::Write>& writes)
{
    QStringList texts;
    for (const MyTemperatureProfileCopier::Write& write : writes)
        texts.append(QStringLiteral("%1%2%3")
                         .arg(write.sensor->getIoName())
                         .arg(int(write.day))
                         .arg(write.kind == MyTemperatureProfileCopier::HeatingProfile ? 'H' : 'C'));
    // An empty plan gives an empty string, which copy() takes as the sign that nothing may change.
    return texts.join(QLatin1Char(' '));
}

// Three sensors A (the current one), B, C and profiles 1, 2, 3; a week given
// as "B0:1/-1 C3:-1/2" like weekOf's.
struct CopyRig : Installation
{
    CopyRig()
    {
        profile(QStringLiteral("Comfort 21"), QStringLiteral("0:00@21"));
        profile(QStringLiteral("Night 18"), QStringLiteral("0:00@18 6:00@20"));
        profile(QStringLiteral("Cool 25"), QStringLiteral("0:00@25"));
    }
    void setWeek(const QString& week)
    {
        // SkipEmptyParts turns an empty week into a loop without passes instead of one empty slot.
        for (const QString& slot : week.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // For "B0:1/-1" the sensor is B, the day 0 and mid(3) is "1/-1", hence ids 1 and -1.
            // The fixed offsets need one-letter sensor names and one-digit days.
            const QStringList ids = slot.mid(3).split(QLatin1Char('/'));
            setWeekSlot(sensors.value(slot.left(1)), static_cast<Day>(slot.mid(1, 1).toInt()), ids.value(0).toInt(),
                        ids.value(1).toInt());
        }
        // Filling slots is set-up; with the flag cleared, copy() can read isModified() as the
        // copier's doing.
        project->setModified(false);
    }
};

} // namespace ProfileCopierTest

using namespace ProfileCopierTest;

class TestMyTemperatureProfileCopier : public QObject
{
    Q_OBJECT

private slots:
    void preTickedDays_data();
    void preTickedDays();
    void copy_data();
    void copy();
    void sensorsInProjectOrder();
    void writesProfileObjectsWithIds();
};

// A source day ticks its whole group: 0 to 4, or 5 and 6, or Comfort alone.
void TestMyTemperatureProfileCopier::preTickedDays_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QList<int>>("ticked");

    QTest::newRow("Monday") << 0 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("Wednesday") << 2 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("Friday") << 4 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("Saturday") << 5 << QList<int>{5, 6};
    QTest::newRow("Sunday") << 6 << QList<int>{5, 6};
    QTest::newRow("Comfort") << 7 << QList<int>{7};
}

void TestMyTemperatureProfileCopier::preTickedDays()
{
    QFETCH(int, source);
    QFETCH(QList<int>, ticked);
    QCOMPARE(MyTemperatureProfileCopier::preTickedDays(static_cast<Day>(source)), daysOf(ticked));
}

// heatingId and coolingId are the source day's profiles, -1 for none. writes is the exact plan,
// result the whole week afterwards, including slots the copy left alone.
void TestMyTemperatureProfileCopier::copy_data()
{
    QTest::addColumn<QString>("week");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<bool>("heating");
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<int>("heatingId");
    QTest::addColumn<int>("coolingId");
    QTest::addColumn<QString>("writes");
    QTest::addColumn<QString>("result");

    const int only = MyTemperatureProfileCopier::SelectedSensorOnly;
    const int without = MyTemperatureProfileCopier::AllSensorsWithoutProfile;
    const int all = MyTemperatureProfileCopier::AllSensors;

    QTest::newRow("no box ticked") << "B0:1/-1" << all << QList<int>{0, 1} << false << false << 2 << 3 << ""
                                   << "B0:1/-1";
    QTest::newRow("no day ticked") << "B0:1/-1" << all << QList<int>{} << true << true << 2 << 3 << ""
                                   << "B0:1/-1";
    // A missing source profile is written too: A0 goes from 1/-1 to -1/3 and so loses its heating.
    QTest::newRow("all sensors from a day without heating")
        << "A0:1/-1 B0:2/3 C1:1/-1" << all << QList<int>{0, 1} << true << true << -1 << 3
        << "A0H A0C A1H A1C B0H B0C B1H B1C C0H C0C C1H C1C"
        << "A0:-1/3 A1:-1/3 B0:-1/3 B1:-1/3 C0:-1/3 C1:-1/3";
    // B0 keeps its own cooling 3 while its heating goes from 2 to 1. A0 ends at 1/-1, so the
    // cooling id passed in was not used.
    QTest::newRow("all sensors, heating only")
        << "B0:2/3" << all << QList<int>{0} << true << false << 1 << 3 << "A0H B0H C0H"
        << "A0:1/-1 B0:1/3 C0:1/-1";
    // One stored profile of either kind is enough to skip a sensor's day, even with both boxes
    // ticked.
    QTest::newRow("without profile: a day with only cooling is left alone")
        << "B0:-1/3" << without << QList<int>{0} << true << true << 1 << 2 << "A0H A0C C0H C0C"
        << "A0:1/2 B0:-1/3 C0:1/2";
    // The ticked box does not narrow that check: C4 lacks cooling, yet its heating 2 keeps it out
    // of the plan.
    QTest::newRow("without profile: a day with only heating is left alone")
        << "C4:2/-1" << without << QList<int>{4} << false << true << 1 << 3 << "A4C B4C"
        << "A4:-1/3 B4:-1/3 C4:2/-1";
    // Skipping is decided per sensor and day: A0 is left alone, A1 is written.
    QTest::newRow("without profile: the current sensor judged on its stored ids")
        << "A0:1/-1" << without << QList<int>{0, 1} << true << true << 2 << 3
        << "A1H A1C B0H B0C B1H B1C C0H C0C C1H C1C"
        << "A0:1/-1 A1:2/3 B0:2/3 B1:2/3 C0:2/3 C1:2/3";
    // A2 already holds 1/3 and is still written, so the plan has ten writes of which eight change
    // an id.
    QTest::newRow("selected sensor only rewrites the source day")
        << "A2:1/3 B2:2/-1" << only << QList<int>{0, 1, 2, 3, 4} << true << true << 1 << 3
        << "A0H A0C A1H A1C A2H A2C A3H A3C A4H A4C"
        << "A0:1/3 A1:1/3 A2:1/3 A3:1/3 A4:1/3 B2:2/-1";
    QTest::newRow("order: sensors, days, heating before cooling")
        << "" << all << QList<int>{5, 7} << true << true << 1 << 2
        << "A5H A5C A7H A7C B5H B5C B7H B7C C5H C5C C7H C7C"
        << "A5:1/2 A7:1/2 B5:1/2 B7:1/2 C5:1/2 C7:1/2";
}

void TestMyTemperatureProfileCopier::copy()
{
    QFETCH(QString, week);
    QFETCH(int, mode);
    QFETCH(QList<int>, days);
    QFETCH(bool, heating);
    QFETCH(bool, cooling);
    QFETCH(int, heatingId);
    QFETCH(int, coolingId);
    QFETCH(QString, writes);
    QFETCH(QString, result);

    CopyRig rig;
    rig.setWeek(week);
    // Created after setWeek(), so signals from the set-up are not counted.
    QSignalSpy modified(rig.project.get(), &MyObxManager::modified);
    const MyTemperatureProfileCopier copier(*rig.project, *rig["A"], heatingId, coolingId);
    const auto copyMode = static_cast<MyTemperatureProfileCopier::CopyMode>(mode);
    // The plan has to be taken before the copy: copying fills the very slots that
    // AllSensorsWithoutProfile looks for, and a later plan would differ.
    QCOMPARE(writesOf(copier.plan(copyMode, daysOf(days), heating, cooling)), writes);
    // Planning writes nothing.
    QCOMPARE(weekOf(rig), week);

    QStringList seen;
    // The callback collects each write as it is reported, so its order can be compared with the
    // returned list.
    const auto done = copier.copy(copyMode, daysOf(days), heating, cooling,
                                  [&](const MyTemperatureProfileCopier::Write& write) {
                                      seen.append(writesOf({write}));
                                  });
    QCOMPARE(writesOf(done), writes);
    QCOMPARE(seen.join(QLatin1Char(' ')), writes);
    QCOMPARE(weekOf(rig), result);
    QCOMPARE(rig.project->isModified(), !writes.isEmpty());
    // The signal comes once per copy, even for a plan of twelve writes.
    QCOMPARE(modified.count(), writes.isEmpty() ? 0 : 1);
}

void TestMyTemperatureProfileCopier::sensorsInProjectOrder()
{
    // Sensors among other I/Os, over four modules.
    Installation install(5);
    // An I/O of another type beside the sensors, which getAllSensors() has to leave out.
    install.modules.first()->add<QTorIo>(QStringLiteral("relay"));
    SensorModule* last = install.addModule();
    last->add<QTorIo>(QStringLiteral("relay"));
    install.sensor(last, QStringLiteral("F"));
    const MyTemperatureProfileCopier copier(*install.project, *install["C"], 1, 2);
    // C is the current sensor here, yet it gets no special place in the list.
    QCOMPARE(copier.getAllSensors(), install.order);
}

void TestMyTemperatureProfileCopier::writesProfileObjectsWithIds()
{
    CopyRig rig;
    QTempIo* b = rig["B"];
    const QList<Day> week = daysOf({0, 1, 2, 3, 4, 5, 6, 7});
    MyTemperatureProfileCopier(*rig.project, *rig["A"], 1, 3)
        .copy(MyTemperatureProfileCopier::AllSensors, week, true, true);
    for (QTempIo* sensor : rig.order) {
        QVERIFY(sensor->canHeat());
        QVERIFY(sensor->canCool());
        for (const Day day : week) {
            bool found = false;
            QCOMPARE(sensor->getHeatingProfile(day, found)->getId(), 1);
            QVERIFY(found);
            QCOMPARE(sensor->getCoolingProfile(day, found)->getId(), 3);
            QVERIFY(found);
        }
    }

    // No heating on the source day: the slot loses its profile and the sensor
    // can no longer heat; an id that names no profile does the same.
    rig.project->setModified(false);
    MyTemperatureProfileCopier(*rig.project, *rig["A"], -1, 99)
        .copy(MyTemperatureProfileCopier::SelectedSensorOnly, {MyZvEnum::WeekMonday}, true, true);
    QTempIo* a = rig["A"];
    // Starts as true, so the first lookup has to clear it.
    bool found = true;
    QVERIFY(!a->getHeatingProfile(MyZvEnum::WeekMonday, found));
    QVERIFY(!found);
    QVERIFY(!a->getCoolingProfile(MyZvEnum::WeekMonday, found));
    QVERIFY(!found);
    QCOMPARE(a->getHeatingProfileId(MyZvEnum::WeekMonday), -1);
    // An id that resolves to nothing is kept as written, not turned into -1.
    QCOMPARE(a->getCoolingProfileId(MyZvEnum::WeekMonday), 99);
    // One empty slot is enough: seven others still hold heating profile 1, yet the sensor no
    // longer counts as able to heat.
    QVERIFY(!a->canHeat());
    QVERIFY(!a->canCool());
    // Profile 1 is still in use through A's other days.
    QVERIFY(a->isProfileUsed(rig.project->getGlobalData().getProfilePtr(1)));
    QVERIFY(rig.project->isModified());
    // The other sensors keep theirs.
    QVERIFY(b->canHeat());
    QVERIFY(b->canCool());
}

// The moc include below is needed because a Q_OBJECT class declared in a .cpp gets its meta-object
// code only that way.
AMBERVAULT_TEST_GUILESS(TestMyTemperatureProfileCopier)
#include "tst_mytemperatureprofilecopier.moc"
