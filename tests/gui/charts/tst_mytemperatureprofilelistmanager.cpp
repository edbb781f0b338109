/*
 * Checks a manager that keeps a list of profile names and a selected entry between a project and a
 * chart model. Loading or selecting an entry puts the project profile at the same position into
 * the chart, which the tests read back as slots and compare with the profile's own. Creating,
 * renaming and removing an entry change the list and, where the selection moves, the chart, but
 * leave the project alone. List and project therefore have to be kept in step by the caller, as
 * the removal test does.
 */
#include "gui/charts/chartstestsupport.h"
#include "gui/charts/mytemperatureprofilelistmanager.h"
#include "gui/charts/profileprojectfixture.h"
#include "support/testmain.h"

#include <QtTest>

using namespace ChartsTestSupport;
using namespace ProfileProjectFixture;

namespace ProfileListManagerTest {

// A project of profiles, a chart model on a view and the list manager on both.
struct ListFixture : ProfileProject
{
    explicit ListFixture(int profileCount, int sensorCount = 5)
        : ProfileProject(profileCount, sensorCount)
        , manager(chart.model, *project)
    {
    }
    QString chartSlots() const { return describeSlots(chart.model.convertToObxFormat()); }

    // The order of these two members matters: the manager is built on chart.model and on the base
    // class's project, so both must exist before it, and being declared last it is destroyed
    // first.
    ModelFixture chart;
    MyTemperatureProfileListManager manager;
};

// Counts from 1 like the profile names, while the manager counts positions from 0: the entry at
// position 2 is compared with slotsOfProfile(3).
QString slotsOfProfile(int n)
{
    return describeSlots(slotsOf(n));
}

} // namespace ProfileListManagerTest

using namespace ProfileListManagerTest;

class TestMyTemperatureProfileListManager : public QObject
{
    Q_OBJECT

private slots:
    void newProfileNames_data();
    void newProfileNames();
    void selectClampsToTheList_data();
    void selectClampsToTheList();
    void load_data();
    void load();
    void createNewProfileLeavesTheProject();
    void removeSelectedProfile_data();
    void removeSelectedProfile();
    void usageCheck_data();
    void usageCheck();
    void renameTouchesTheListOnly();
};

// The expected number starts at the project's profile count plus one and moves up while that name
// is taken. With 2 of 1, 2, 3 removed, two remain, "Profile 3" exists, and the result is 4; with 3
// removed, "Profile 3" is free. The list {0, 0} removes 1 and then 2, since the second removal
// sees the shortened project.
void TestMyTemperatureProfileListManager::newProfileNames_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<QList<int>>("removed"); // positions, removed in order
    QTest::addColumn<bool>("unsavedEntry");
    QTest::addColumn<QString>("name");

    QTest::newRow("no profiles") << 0 << QList<int>{} << false << "Profile 1";
    QTest::newRow("the unsaved entry does not count") << 0 << QList<int>{} << true << "Profile 1";
    QTest::newRow("two profiles") << 2 << QList<int>{} << false << "Profile 3";
    QTest::newRow("2 of 1, 2, 3 removed") << 3 << QList<int>{1} << false << "Profile 4";
    QTest::newRow("1 of 1, 2, 3 removed") << 3 << QList<int>{0} << false << "Profile 4";
    QTest::newRow("3 of 1, 2, 3 removed") << 3 << QList<int>{2} << false << "Profile 3";
    QTest::newRow("1 and 2 of 1, 2, 3 removed") << 3 << QList<int>{0, 0} << false << "Profile 2";
}

void TestMyTemperatureProfileListManager::newProfileNames()
{
    QFETCH(int, profiles);
    QFETCH(QList<int>, removed);
    QFETCH(bool, unsavedEntry);
    QFETCH(QString, name);
    ListFixture f(profiles);
    for (int position : removed)
        f.project->getGlobalData().removeProfile(f.profileAt(position));
    f.manager.load(0);
    // The new entry lives in the list alone. Asking for a name again must therefore give the same
    // one, as the project still has no profile called that.
    if (unsavedEntry) {
        f.manager.createNewProfile();
        QCOMPARE(f.manager.getNameOfSelectedProfile(), name);
    }
    QCOMPARE(f.manager.generateUniqueProfileName(), name);
}

// An index outside the list selects entry 0, not the nearest one: both 7 and 3 of 3 give 0, as
// does -5. An empty list leaves -1 and an empty chart.
void TestMyTemperatureProfileListManager::selectClampsToTheList_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("chart");

    QTest::newRow("-5 of 3") << 3 << -5 << 0 << slotsOfProfile(1);
    QTest::newRow("7 of 3") << 3 << 7 << 0 << slotsOfProfile(1);
    QTest::newRow("3 of 3") << 3 << 3 << 0 << slotsOfProfile(1);
    QTest::newRow("2 of 3") << 3 << 2 << 2 << slotsOfProfile(3);
    QTest::newRow("empty list") << 0 << 1 << -1 << "";
}

void TestMyTemperatureProfileListManager::selectClampsToTheList()
{
    QFETCH(int, profiles);
    QFETCH(int, index);
    QFETCH(int, selected);
    QFETCH(QString, chart);
    ListFixture f(profiles);
    f.manager.importProfilesFromObx();
    f.manager.select(index);
    QCOMPARE(f.manager.getIndexOfSelectedProfile(), selected);
    QCOMPARE(f.chartSlots(), chart);
}

// A position of -1 asks for no profile at all: load returns false and lists no names even with two
// profiles in the project. A position past the end is different, 10 of 2 loads the list and falls
// back to entry 0.
void TestMyTemperatureProfileListManager::load_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("chart");

    QTest::newRow("-1, no profiles") << 0 << -1 << false << -1 << "";
    QTest::newRow("-1 lists nothing") << 2 << -1 << false << -1 << "";
    QTest::newRow("0, no profiles") << 0 << 0 << false << -1 << "";
    QTest::newRow("10 of 2") << 2 << 10 << true << 0 << slotsOfProfile(1);
    QTest::newRow("2 of 3") << 3 << 2 << true << 2 << slotsOfProfile(3);
}

void TestMyTemperatureProfileListManager::load()
{
    QFETCH(int, profiles);
    QFETCH(int, position);
    QFETCH(bool, loaded);
    QFETCH(int, selected);
    QFETCH(QString, chart);
    ListFixture f(profiles);
    QCOMPARE(f.manager.load(position), loaded);
    QCOMPARE(f.manager.getIndexOfSelectedProfile(), selected);
    QCOMPARE(f.manager.hasProfiles(), loaded);
    QStringList names;
    if (loaded) {
        for (int n = 1; n <= profiles; ++n)
            names << QStringLiteral("Profile %1").arg(n);
    }
    QCOMPARE(f.manager.getProfiles(), names);
    QCOMPARE(f.manager.getNumberOfProfiles(), names.size());
    QCOMPARE(f.chartSlots(), chart);
}

void TestMyTemperatureProfileListManager::createNewProfileLeavesTheProject()
{
    ListFixture f(2);
    f.manager.load(1);
    const QStringList before = describeProfiles(*f.project);
    // Attached after load, so that a signal counted here can come from createNewProfile alone.
    QSignalSpy modified(f.project.get(), &MyObxManager::modified);

    f.manager.createNewProfile();
    QCOMPARE(f.manager.getProfiles(), (QStringList{"Profile 1", "Profile 2", "Profile 3"}));
    QCOMPARE(f.manager.getIndexOfSelectedProfile(), 2);
    QCOMPARE(f.manager.getNameOfSelectedProfile(), QStringLiteral("Profile 3"));
    QVERIFY(f.chart.model.isEmpty());
    QCOMPARE(f.chart.chartSeriesCount(), 0);
    // No sensor can refer to the new entry, because the project holds no profile for it yet.
    QVERIFY(!f.manager.isSelectedProfileUsedByOneSensor());
    QCOMPARE(describeProfiles(*f.project), before);
    QCOMPARE(modified.count(), 0);

    // The new entry's position holds no profile of the project: the chart stays.
    fill(f.chart.model, "0-8@19 8-24@22");
    f.manager.select(2);
    QCOMPARE(describe(f.chart.model), QStringLiteral("0-8@19 8-24@22"));
}

// Where entries are left, the last of them becomes selected: taking entry 0 from three leaves
// Profile 2 and Profile 3, and position 1 is then Profile 3. Taking the only entry gives -1 and an
// empty chart.
void TestMyTemperatureProfileListManager::removeSelectedProfile_data()
{
    QTest::addColumn<int>("profiles");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("chart");

    QTest::newRow("entry 0 of 3") << 3 << 0 << QStringList{"Profile 2", "Profile 3"} << 1 << slotsOfProfile(3);
    QTest::newRow("entry 2 of 3") << 3 << 2 << QStringList{"Profile 1", "Profile 2"} << 1 << slotsOfProfile(2);
    QTest::newRow("the only one") << 1 << 0 << QStringList{} << -1 << "";
}

void TestMyTemperatureProfileListManager::removeSelectedProfile()
{
    QFETCH(int, profiles);
    QFETCH(int, position);
    QFETCH(QStringList, names);
    QFETCH(int, selected);
    QFETCH(QString, chart);
    ListFixture f(profiles);
    f.manager.load(position);
    // The window takes the profile out of the project first.
    f.project->getGlobalData().removeProfile(f.profileAt(position));
    // With the project shortened already, list and project positions agree again. Otherwise
    // position 1 would still be Profile 2 in the first row, and the chart would show the wrong
    // slots.
    f.manager.removeSelectedProfile();
    QCOMPARE(f.manager.getProfiles(), names);
    QCOMPARE(f.manager.getIndexOfSelectedProfile(), selected);
    QCOMPARE(f.chartSlots(), chart);
    QCOMPARE(f.chart.chartSeriesCount(), f.chart.model.size());
}

void TestMyTemperatureProfileListManager::usageCheck_data()
{
    QTest::addColumn<int>("sensors");
    QTest::addColumn<int>("usedPosition"); // used by sensor 3 as Tuesday's cooling profile; -1 none
    QTest::addColumn<int>("checkedPosition");
    QTest::addColumn<bool>("used");

    QTest::newRow("no sensors") << 0 << -1 << 1 << false;
    QTest::newRow("sensors, none uses it") << 5 << -1 << 1 << false;
    QTest::newRow("cooling on one day only") << 5 << 1 << 1 << true;
    QTest::newRow("another profile is used") << 5 << 0 << 1 << false;
}

// One use on one weekday is enough to count, and a cooling use counts as well. The check is made
// on a profile directly, before any load, and then through the selected entry; both must give the
// same answer.
void TestMyTemperatureProfileListManager::usageCheck()
{
    QFETCH(int, sensors);
    QFETCH(int, usedPosition);
    QFETCH(int, checkedPosition);
    QFETCH(bool, used);
    ListFixture f(2, sensors);
    // The rows with -1 skip this, which the row without sensors needs, since it has no sensor 3 to
    // set.
    if (usedPosition >= 0)
        f.useAsCooling(3, usedPosition, MyZvEnum::WeekTuesday);
    QCOMPARE(f.manager.isThisProfileUsedByOneSensor(f.profileAt(checkedPosition)), used);
    f.manager.load(checkedPosition);
    QCOMPARE(f.manager.isSelectedProfileUsedByOneSensor(), used);
    // A copy with the same content is another profile.
    const ProfilePointer copy(new MyTempProfileItem(*f.profileAt(checkedPosition)));
    QVERIFY(!f.manager.isThisProfileUsedByOneSensor(copy));
}

// A new name stays in the list until someone writes it to the project, so the project's profile
// keeps "Profile 2" and the project stays unmodified. Restoring can for that reason read the old
// name back from the project.
void TestMyTemperatureProfileListManager::renameTouchesTheListOnly()
{
    ListFixture f(3);
    f.manager.load(1);
    f.manager.renameSelectedProfile(QStringLiteral("Living"));
    QCOMPARE(f.manager.getProfiles(), (QStringList{"Profile 1", "Living", "Profile 3"}));
    QCOMPARE(f.manager.getNameOfSelectedProfile(), QStringLiteral("Living"));
    QCOMPARE(f.profileAt(1)->getName(), QStringLiteral("Profile 2"));
    QVERIFY(!f.project->isModified());
    f.manager.restoreNameOfSelectedProfile();
    QCOMPARE(f.manager.getNameOfSelectedProfile(), QStringLiteral("Profile 2"));
}

AMBERVAULT_TEST_WIDGETS(TestMyTemperatureProfileListManager)
#include "tst_mytemperatureprofilelistmanager.moc"
