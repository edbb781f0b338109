/*
 * Drives the context menus of a main window's trees through a Rig and checks what choosing an
 * entry does to the project and the trees. Most tests run the same course: build a project, draw
 * it, reset the modified flag, set the entry to choose and the editor's answer, then right-click a
 * node. Afterwards they read what the editor was given, the project's lists, the modified flag and
 * the nodes. The tests near the end also mark nodes before the click and compare the trees with a
 * full redraw, so that a partial redraw must keep untouched nodes and still give the same picture.
 * Order matters throughout: nodes exist only after drawing, and answers must be in place before
 * the click, because menu and editor run inside it.
 */
#include "app/mainwindow/mainwindow.h"
#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qsun.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"

#include "support/testmain.h"
#include "support/testobxproject.h"
#include "treemenurig.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace TreeMenuRig;

namespace MainWindowAddFixtures {

// Names every "Clock" after the locale that is the default while it is made.
class LocaleNamingTranslator : public QTranslator
{
public:
    // Returns a null string for everything but the clock name. Qt takes null as "no translation
    // here" and goes on to the next translator or the source text, so the menu texts the test
    // looks for are not changed by this class.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        // The locale is read at the moment of the call, not at installation. With German as
        // default the result is "de_DE", with French of France "fr_FR", so the name given to a
        // clock tells which default was active when it was made.
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (QLatin1String(context) == QLatin1String("QHorlObj") && QLatin1String(source) == QLatin1String("Clock"))
            return QLocale().name();
        return QString();
    }
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false and sends no LanguageChange event. Answering false makes this one count as a
    // translator with content.
    bool isEmpty() const override { return false; }
};


} // namespace MainWindowAddFixtures

// Qt Test runs the private slots in the order declared and pairs each test with the slot of the
// same name ending in _data. A test with a data slot runs once per row, with init() and cleanup()
// around every run, so rows share no Rig and no settings directory.
class TestMainWindowAdd : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(). Q_INIT_RESOURCE must stand outside a namespace, which a
    // member function of this global class satisfies; Qt requires the call when the resources come
    // from a static library.
    void initTestCase() { Q_INIT_RESOURCE(ambervault); }
    void init();
    void cleanup();
    void periodicEvent_data();
    void periodicEvent();
    void clocks_data();
    void clocks();
    void clockNamedInInstallationLanguage();
    void groupFromTitleLandsInFilteredRoom();
    void groupFromSelection_data();
    void groupFromSelection();
    void dmxSlave_data();
    void dmxSlave();
    void fullXluxa01();
    void followerGroups_data();
    void followerGroups();
    void notificationExpandsItsTitle();
    void variableAndZoneInFilteredRoom();
    void scene_data();
    void scene();
    void roomsRebuildAndClearFilter();
    void conversion_data();
    void conversion();
    void addDrawsWhatAFullRedrawDraws_data();
    void addDrawsWhatAFullRedrawDraws();
    void dmxSlaveDrawsWhatAFullRedrawDraws_data();
    void dmxSlaveDrawsWhatAFullRedrawDraws();
    void followerChangesDrawWhatAFullRedrawDraws_data();
    void followerChangesDrawWhatAFullRedrawDraws();

private:
    // Owns the directory of the current run. QTemporaryDir deletes its contents when destroyed, so
    // replacing or resetting the pointer is what removes the files of a test.
    std::unique_ptr<QTemporaryDir> m_root;
};

void TestMainWindowAdd::init()
{
    // A new directory for each run keeps settings written by one row from being read by the next.
    m_root = std::make_unique<QTemporaryDir>();
    // Has to happen before a test body builds its Rig, so that settings are already looked up
    // below the temporary directory. The three subfolders are only named here, not created.
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
}

// Qt Test calls this even when a QCOMPARE or QVERIFY has returned early from the test. That is why
// the fixed time is cleared here and not at the end of the tests that set it; for the others the
// call changes nothing they rely on.
void TestMainWindowAdd::cleanup()
{
    MyDateTime::clearFixed();
    // The roots are replaced before the directory is deleted, so the settings are not left
    // pointing at a path that has just gone.
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void TestMainWindowAdd::periodicEvent_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("rejected") << false;
}

// With three events present, the new one must be offered as "Event #4", the count plus one. The
// name and the editor run are checked for both rows, since the editor opens before its answer is
// known; only what follows depends on the answer: four events and a marked project, or three and
// an unmarked one.
void TestMainWindowAdd::periodicEvent()
{
    QFETCH(bool, accept);
    Rig rig;
    for (int i = 0; i < 3; ++i)
        rig.project.getPeriodicList().append(new QPeriodicObj);
    rig.draw();
    // Reset after the setup and the drawing, so that a set flag later can only come from the
    // click.
    rig.project.setModified(false);
    rig.accept = accept;
    // The entry is picked by its visible text, and must be set before rightClick(), which opens
    // the menu and runs the choice before it returns.
    rig.choose = QStringLiteral("Add a periodic event");
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitlePeriodics));
    QCOMPARE(rig.editorsRun, QStringList{"periodic"});
    QCOMPARE(rig.editorName, QStringLiteral("Event #4"));
    QCOMPARE(rig.project.getPeriodicList().size(), accept ? 4 : 3);
    QCOMPARE(rig.project.isModified(), accept);
    if (accept) {
        // Pointer comparison: the object the editor worked on is the very one kept in the list,
        // not a copy of it.
        QCOMPARE(rig.project.getPeriodicList().last(), rig.editorPeriodic);
        QVERIFY(rig.title("inputTree", MyTreeWidget::NodeTypeTitlePeriodics)->isExpanded());
        QVERIFY(rig.item("inputTree", QNodeData::NodePeriodic, rig.editorPeriodic));
    }
}

void TestMainWindowAdd::clocks_data()
{
    QTest::addColumn<QString>("entry");
    // The enum value travels as int, a type Qt's meta-type system knows already. The rows cast for
    // the same reason: the type streamed into a row has to match the column's type exactly.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accept");
    QTest::newRow("classic") << "Add a clock" << int(MyZvEnum::ClockStandard) << true;
    QTest::newRow("sunrise") << "Add a sunrise clock" << int(MyZvEnum::ClockSunrise) << true;
    QTest::newRow("sunset") << "Add a sunset clock" << int(MyZvEnum::ClockSunset) << true;
    QTest::newRow("startup") << "Add a startup clock" << int(MyZvEnum::ClockStartup) << true;
    // The rejected row reuses the classic entry, so it differs from the first row in the answer
    // alone.
    QTest::newRow("rejected") << "Add a clock" << int(MyZvEnum::ClockStandard) << false;
}

void TestMainWindowAdd::clocks()
{
    QFETCH(QString, entry);
    QFETCH(int, type);
    QFETCH(bool, accept);
    Rig rig;
    rig.draw();
    // Counted instead of assumed to be zero, so the check holds whatever number of clocks a new
    // project starts with. If it is 1, accepting must give 2 and rejecting 1.
    const int before = rig.project.getClockList().size();
    rig.project.setModified(false);
    rig.accept = accept;
    rig.choose = entry;
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks));
    QCOMPARE(rig.editorsRun, QStringList{"clock"});
    QCOMPARE(rig.editorClockType, type);
    // Astronomical clocks get the installation's city, the others none.
    const bool astronomical = type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset;
    QCOMPARE(rig.editorCity, astronomical ? rig.project.getParamGlobalConst().getCity().cityName : QString());
    QCOMPARE(rig.project.getClockList().size(), before + (accept ? 1 : 0));
    QCOMPARE(rig.project.isModified(), accept);
    if (accept)
        QVERIFY(rig.item("inputTree", QNodeData::NodeClock, rig.editorClock));
}

// Uses three locales that can be told apart: the project's language is German, the default is
// French, and the final default is C. The clock must be named "de_DE", so the default has to be
// German while the name is made, and must be French again by the time the editor opens.
void TestMainWindowAdd::clockNamedInInstallationLanguage()
{
    Rig rig;
    rig.project.getParamGlobal().setLanguage(QLocale::German);
    // Set after the Rig exists and before the click, so this is the default that the add finds and
    // has to put back.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    MainWindowAddFixtures::LocaleNamingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    rig.draw();
    rig.choose = QStringLiteral("Add a clock");
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitleClocks));
    // Needed only while the click makes the clock. It is taken out before the first check, because
    // a failing QCOMPARE leaves the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(rig.editorName, QStringLiteral("de_DE"));
    // Recorded inside the editor, unlike the next check, which looks after the click. Together
    // they show that the German default lasts neither into the editor nor beyond the add.
    QCOMPARE(rig.localeAtEditor.name(), QStringLiteral("fr_FR"));
    QCOMPARE(QLocale().name(), QStringLiteral("fr_FR"));
    // The default locale belongs to the whole process, so the French one would otherwise carry
    // over into the tests that follow.
    QLocale::setDefault(QLocale::c());
}

// Contrast with groupFromSelection(): a group added from the title takes the room of the active
// filter, whereas one made from selected outputs gets room 0.
void TestMainWindowAdd::groupFromTitleLandsInFilteredRoom()
{
    Rig rig;
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    // The filter is a room id. It is set before drawing, so the title that gets clicked belongs to
    // a tree drawn for that room.
    rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();
    rig.choose = QStringLiteral("Add: Mixed group");
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups));
    QCOMPARE(rig.project.getMemoList().size(), 1);
    QCOMPARE(rig.project.getMemoList().first()->getRoomId(), floor->getRoomId());
    QVERIFY(rig.project.isModified());
    QVERIFY(rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups)->isExpanded());
}

void TestMainWindowAdd::groupFromSelection_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("filtered");
    QTest::newRow("accepted") << true << false;
    QTest::newRow("accepted, room filter") << true << true;
    QTest::newRow("cancelled") << false << false;
}

// The new group joins the project before its editor opens, so cancelling has to take it out again
// and leave the modified flag clear. Accepting keeps it, with the selected dimmers as its items.
void TestMainWindowAdd::groupFromSelection()
{
    QFETCH(bool, accept);
    QFETCH(bool, filtered);
    Rig rig;
    IoModule* module = rig.module(QBaseModuleDefs::XQUMA04);
    QList<QBaseIo*> dimmers;
    for (int i = 0; i < 3; ++i)
        dimmers.append(module->addIo<QDimIo>(i));
    // One group beforehand gives the later numbers their meaning: the new group is called "Group
    // #2", the editor sees two groups, and a cancel must leave exactly this one.
    QMemoObj* existing = rig.project.createNewMemo(QMemoObj::MemoMixed);
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    // 0 means no filter. The dimmers are given no room, so they are drawn without one to have
    // nodes that can be selected.
    rig.window->setRoomFilter(0);
    rig.draw();
    for (QBaseIo* dimmer : dimmers)
        rig.item("outputTree", QNodeData::NodeOutput, dimmer)->setSelected(true);
    // Comes after drawing and selecting, so the filter is active for the click while the selected
    // nodes are still in the tree.
    if (filtered)
        rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.project.setModified(false);
    rig.accept = accept;
    rig.choose = QStringLiteral("Create: Mixed group");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeOutput, dimmers.first()));

    QCOMPARE(rig.editorsRun, QStringList{"memo 0"});
    QVERIFY(rig.editorMemo);
    // The group is in the project while its editor runs.
    QCOMPARE(rig.editorMemoCount, 2);
    if (!accept) {
        // Compares the list itself and not only its size, so dropping the wrong group would be
        // noticed.
        QCOMPARE(rig.project.getMemoList(), QList<QMemoObj*>{existing});
        QVERIFY(!rig.project.isModified());
        return;
    }
    QCOMPARE(rig.project.getMemoList().size(), 2);
    QMemoObj* made = rig.project.getMemoList().last();
    QCOMPARE(made->getName(), QStringLiteral("Group #2"));
    // QList compares position by position, so the items must also be in the order of the dimmers,
    // not merely the same set.
    QCOMPARE(made->getItems(), dimmers);
    // A selection keeps no room filter.
    QCOMPARE(made->getRoomId(), 0);
    QVERIFY(rig.project.isModified());
    // Outside the filtered room, the new group is not drawn.
    QTreeWidgetItem* node = rig.item("outputTree", QNodeData::NodeMemo, made);
    // One check for both cases: with the filter a null node is expected, without it a real one.
    // The group has room 0 and the filter another id, which is why it is left out.
    QCOMPARE(node == nullptr, filtered);
    // The new group also becomes the current item, which can be asked only where it has a node.
    if (!filtered)
        QCOMPARE(rig.tree("outputTree")->currentItem(), node);
}

void TestMainWindowAdd::dmxSlave_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("accept");
    QTest::newRow("XLUXA01 accepted") << int(QBaseModuleDefs::XLUXA01) << true;
    QTest::newRow("XLUXA01 cancelled") << int(QBaseModuleDefs::XLUXA01) << false;
    QTest::newRow("XLUXA02 accepted") << int(QBaseModuleDefs::XLUXA02) << true;
    QTest::newRow("XLUXA02 cancelled") << int(QBaseModuleDefs::XLUXA02) << false;
}

// The two models store a new slave differently. For XLUXA01 the accepted output raises the number
// of outputs by one; for XLUXA02 that number stays the same even when accepted, and the change
// shows in the modified flag and the expand flag.
void TestMainWindowAdd::dmxSlave()
{
    QFETCH(int, type);
    QFETCH(bool, accept);
    const bool xluxa01 = type == QBaseModuleDefs::XLUXA01;
    Rig rig;
    QBaseModule* module = rig.create(QBaseModuleDefs::ModuleType(type));
    // Gives the module a first output, so the new slave is added behind an existing one. The cast
    // is valid because this branch runs for XLUXA01 only.
    if (xluxa01)
        dynamic_cast<QDmxModule*>(module)->appendIo(new QDmxIo(module, 0));
    // Serves as both the old count and the index of the new output. With 1 output before, an
    // accepted slave makes 2, and the new one is getIo(1).
    const int ios = module->getNumberOfIo();
    rig.draw();
    // Done after drawing and without another draw, so an expand flag found set after the click was
    // set by the add.
    module->setExpand(false);
    rig.project.setModified(false);
    rig.accept = accept;
    rig.choose = QStringLiteral("Add a DMX slave");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeModule, module));
    QCOMPARE(rig.editorsRun, QStringList{xluxa01 ? "dmxOutput" : "luxa02Output"});
    QCOMPARE(module->getNumberOfIo(), xluxa01 && accept ? ios + 1 : ios);
    QCOMPARE(rig.project.isModified(), accept);
    // The module is shown expanded with its new slave; a cancelled one leaves
    // the stored flag as it was.
    QCOMPARE(module->isExpand(), accept);
    if (xluxa01 && accept)
        QCOMPARE(module->getIo(ios), static_cast<QBaseIo*>(rig.editorDmx));
}

// At the maximum number of outputs the add must stop before the editor: one information message,
// no editor run, and the outputs left alone.
void TestMainWindowAdd::fullXluxa01()
{
    Rig rig;
    QBaseModule* module = rig.create(QBaseModuleDefs::XLUXA01);
    for (int i = 0; i < QDmxModule::MaxOutputs; ++i)
        dynamic_cast<QDmxModule*>(module)->appendIo(new QDmxIo(module, i));
    // Keeps the pointers in order, not just their number. An output replaced or moved would pass a
    // count but fails the comparison at the end.
    QList<QBaseIo*> outputs;
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        outputs.append(module->getIo(i));
    rig.draw();
    rig.choose = QStringLiteral("Add a DMX slave");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeModule, module));
    QVERIFY(rig.editorsRun.isEmpty());
    QCOMPARE(rig.question.asked.size(), 1);
    QCOMPARE(rig.question.asked.first().icon, MyUserQuestion::IconInformation);
    QList<QBaseIo*> after;
    for (int i = 0; i < module->getNumberOfIo(); ++i)
        after.append(module->getIo(i));
    QCOMPARE(after, outputs);
}

void TestMainWindowAdd::followerGroups_data()
{
    // unusedGroup creates a follower group that nothing follows; markedBefore is the modified flag
    // before the click and marked the one expected after it. The second row shows that an action
    // with nothing to do must not clear a flag that was already set.
    QTest::addColumn<bool>("unusedGroup");
    QTest::addColumn<bool>("markedBefore");
    QTest::addColumn<bool>("marked");
    QTest::newRow("nothing followed") << false << false << false;
    QTest::newRow("nothing followed, already modified") << false << true << true;
    QTest::newRow("a follower group nothing follows is dropped") << true << false << true;
}

// The follower groups made anew: the project is marked modified only when
// one was dropped or made.
void TestMainWindowAdd::followerGroups()
{
    QFETCH(bool, unusedGroup);
    // Holds the time MyDateTime reports still, so it is the same for both saves that are compared
    // byte for byte. cleanup() releases it.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    QFETCH(bool, markedBefore);
    QFETCH(bool, marked);
    Rig rig;
    if (unusedGroup)
        rig.project.createNewMemo(QMemoObj::MemoFollow)->setName(QStringLiteral("Hall LEDs"));
    rig.draw();
    // Taken before the flag is set, so that nothing comes between setting the flag and the click
    // except choosing the entry.
    const QByteArray before = TestObxProject::savedBytes(rig.project);
    rig.project.setModified(markedBefore);
    rig.choose = QStringLiteral("Create following group");
    rig.rightClick("inputTree", rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers));
    QCOMPARE(rig.project.isModified(), marked);
    // Holds for each row: either there was no group, or the one unused group has been dropped.
    QCOMPARE(rig.project.getMemoList().size(), 0);
    // Only the rows without a group can expect equal bytes, since dropping the group changes the
    // project. An empty difference means the saves match.
    if (!unusedGroup)
        QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(rig.project)), QString());
    // Nothing was made in these rows, so neither title may have been opened as if it had new
    // children to show.
    QVERIFY(!rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers)->isExpanded());
    QVERIFY(!rig.title("outputTree", MyTreeWidget::NodeTypeTitleFollowerGroups)->isExpanded());
}

// The title is checked to be closed first; otherwise finding it open after the add would prove
// nothing.
void TestMainWindowAdd::notificationExpandsItsTitle()
{
    Rig rig;
    rig.draw();
    QVERIFY(!rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications)->isExpanded());
    rig.choose = QStringLiteral("Add a notification");
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications));
    QCOMPARE(rig.project.getCloudNotifs().size(), 1);
    // Looked up again instead of being kept from before the click, because the add may have drawn
    // the tree anew and deleted the earlier node.
    QTreeWidgetItem* title = rig.title("outputTree", MyTreeWidget::NodeTypeTitleNotifications);
    QVERIFY(title->isExpanded());
    QCOMPARE(title->childCount(), 1);
}

// Makes two adds in one window under the same filter, so the second also shows that the filter
// survived the first. Both new objects must take the filtered room.
void TestMainWindowAdd::variableAndZoneInFilteredRoom()
{
    Rig rig;
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();
    rig.choose = QStringLiteral("Add a variable");
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleVariables));
    QCOMPARE(rig.project.getVariableList().size(), 1);
    QCOMPARE(rig.project.getVariableList().first()->getRoomId(), floor->getRoomId());
    QVERIFY(rig.project.getVariableList().first()->isExpand());
    rig.choose = QStringLiteral("Add a temperature zone");
    rig.rightClick("outputTree", rig.title("outputTree", MyTreeWidget::NodeTypeTitleZones));
    QCOMPARE(rig.project.getZoneList().size(), 1);
    // The zones are kept in a keyed container, so the object is the value of the first entry. The
    // size check before it guarantees that begin() can be dereferenced.
    QCOMPARE(rig.project.getZoneList().begin().value()->getRoomId(), floor->getRoomId());
    QVERIFY(rig.title("outputTree", MyTreeWidget::NodeTypeTitleZones)->isExpanded());
}

void TestMainWindowAdd::scene_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("markedBefore");
    // In each row the flag expected afterwards is accept or markedBefore: accepting sets it,
    // rejecting keeps what was there, whether clear or set.
    QTest::newRow("accepted") << true << false;
    QTest::newRow("rejected") << false << false;
    QTest::newRow("rejected, already modified") << false << true;
}

// A rejected new scene leaves the atmosphere's bytes and the flag as they
// were; an accepted one is added, shown and marks the project.
void TestMainWindowAdd::scene()
{
    QFETCH(bool, accept);
    QFETCH(bool, markedBefore);
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    Rig rig;
    auto* group = new QAmbGroupObj;
    rig.project.getAmbGroupList().append(group);
    rig.draw();
    // Covers what a count cannot: a rejected scene could leave the list empty and still have
    // altered something of the atmosphere that is saved.
    const QByteArray before = TestObxProject::savedBytes(rig.project);
    rig.project.setModified(markedBefore);
    rig.accept = accept;
    rig.choose = QStringLiteral("Add a scene");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeAmbGroup, group));
    QCOMPARE(rig.editorsRun, QStringList{"scene"});
    QCOMPARE(rig.project.isModified(), accept || markedBefore);
    if (!accept) {
        QCOMPARE(group->getAmbianceCount(), 0);
        QCOMPARE(TestObxProject::savedDifference(before, TestObxProject::savedBytes(rig.project)), QString());
        return;
    }
    QCOMPARE(group->getAmbianceCount(), 1);
    QVERIFY(group->isExpand());
    QVERIFY(rig.item("outputTree", QNodeData::NodeScene, group->getAmbianceListItem(0)));
}

// Editing the rooms goes through the house layout editor, which changes the layout in place. An
// accepted edit must rebuild the room tree with the new name, clear the filter and mark the
// project.
void TestMainWindowAdd::roomsRebuildAndClearFilter()
{
    Rig rig;
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    // A filter other than 0 is needed here, or its being cleared could not be seen.
    rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();
    // Replaces the editor by one that renames the first floor and returns true, which counts as
    // accepted. It captures the rig by reference, so it may run only while the rig is alive, as it
    // does within the click. It also logs its own name for the check on editorsRun.
    rig.window->getTreeEditors().houseLayout = [&rig](MyHouseLayout& layout) {
        layout.getFloorByOffset(0)->setName(QStringLiteral("Basement"));
        rig.editorsRun.append(QStringLiteral("houseLayout"));
        return true;
    };
    rig.choose = QStringLiteral("Add a floor/room");
    // A null item means a click that hits no node, so the entry must be offered on the empty part
    // of the room tree too.
    rig.rightClick("roomTree", nullptr);
    QCOMPARE(rig.editorsRun, QStringList{"houseLayout"});
    QCOMPARE(rig.window->getRoomFilter(), 0u);
    QCOMPARE(rig.tree("roomTree")->topLevelItem(0)->child(0)->text(0), QStringLiteral("Basement"));
    QVERIFY(rig.project.isModified());
}

void TestMainWindowAdd::conversion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("type");
    QTest::newRow("yes") << int(MyUserQuestion::Yes) << int(QMemoObj::MemoMixed);
    QTest::newRow("no") << int(MyUserQuestion::No) << int(QMemoObj::MemoFollow);
}

// Converts in place: the same object changes its type, which is why follower stays usable after
// the click. Answering no ends after one message and leaves type and flag alone; yes changes both
// and adds a second message reporting the result.
void TestMainWindowAdd::conversion()
{
    QFETCH(int, answer);
    QFETCH(int, type);
    Rig rig;
    QMemoObj* follower = rig.project.createNewMemo(QMemoObj::MemoFollow);
    follower->setName(QStringLiteral("Hall LEDs"));
    rig.draw();
    rig.project.setModified(false);
    // Queued before the click, because the question is asked while rightClick() is still running.
    rig.question.addAnswer(MyUserQuestion::Button(answer));
    rig.choose = QStringLiteral("Convert to Mixed group");
    rig.rightClick("outputTree", rig.item("outputTree", QNodeData::NodeFollowMemo, follower));
    QCOMPARE(int(follower->getMemoType()), type);
    const bool yes = answer == MyUserQuestion::Yes;
    QCOMPARE(rig.question.asked.size(), yes ? 2 : 1);
    QCOMPARE(rig.question.asked.first().title, QStringLiteral("Confirmation"));
    QCOMPARE(rig.question.asked.first().text,
             QStringLiteral("Do you really want to convert the follower group 'Hall LEDs' to mixed group ? This can not "
                            "be undone !"));
    QCOMPARE(rig.project.isModified(), yes);
    if (yes) {
        QCOMPARE(rig.question.asked.last().text,
                 QStringLiteral("The follower group 'Hall LEDs' has been converted to a mixed group"));
        // The group now has to be found as a mixed group's node, although it was drawn and clicked
        // as a follower group's node.
        QVERIFY(rig.item("outputTree", QNodeData::NodeMemo, follower));
    }
}

void TestMainWindowAdd::addDrawsWhatAFullRedrawDraws_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("treeName");
    // Says what gets clicked. A value from 0 up is the type of a title, -1 stands for two selected
    // outputs and -2 for the atmosphere's own node.
    QTest::addColumn<int>("title");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("filtered");
    // Copies as int, because a row must stream exactly the int its column was declared with, and
    // not the enum.
    const int clocks = MyTreeWidget::NodeTypeTitleClocks;
    const int periodics = MyTreeWidget::NodeTypeTitlePeriodics;
    const int groups = MyTreeWidget::NodeTypeTitleGroups;
    const int variables = MyTreeWidget::NodeTypeTitleVariables;
    const int zones = MyTreeWidget::NodeTypeTitleZones;
    const int atmospheres = MyTreeWidget::NodeTypeTitleAtmospheres;
    const int notifications = MyTreeWidget::NodeTypeTitleNotifications;
    QTest::newRow("clock") << "Add a clock" << "inputTree" << clocks << false << false;
    QTest::newRow("sunrise clock, room filter") << "Add a sunrise clock" << "inputTree" << clocks << false << true;
    QTest::newRow("periodic event") << "Add a periodic event" << "inputTree" << periodics << false << false;
    QTest::newRow("group") << "Add: Mixed group" << "outputTree" << groups << false << false;
    QTest::newRow("group, sorted") << "Add: Mixed group" << "outputTree" << groups << true << false;
    QTest::newRow("group, room filter") << "Add: Mixed group" << "outputTree" << groups << false << true;
    QTest::newRow("group of the selection") << "Create: Mixed group" << "outputTree" << -1 << false << false;
    QTest::newRow("variable") << "Add a variable" << "outputTree" << variables << false << false;
    QTest::newRow("variable, sorted") << "Add a variable" << "outputTree" << variables << true << false;
    QTest::newRow("variable, room filter") << "Add a variable" << "outputTree" << variables << false << true;
    QTest::newRow("temperature zone") << "Add a temperature zone" << "outputTree" << zones << false << false;
    QTest::newRow("atmosphere") << "Add an atmosphere" << "outputTree" << atmospheres << false << false;
    QTest::newRow("scene") << "Add a scene" << "outputTree" << -2 << false << false;
    QTest::newRow("scene, room filter") << "Add a scene" << "outputTree" << -2 << false << true;
    QTest::newRow("notification") << "Add a notification" << "outputTree" << notifications << false << false;
}

// An add draws only the titles of what it adds (the other titles keep the
// very nodes they had), and both trees then show exactly what a full redraw
// of the project shows.
void TestMainWindowAdd::addDrawsWhatAFullRedrawDraws()
{
    QFETCH(QString, entry);
    QFETCH(QString, treeName);
    QFETCH(int, title);
    QFETCH(bool, sorted);
    QFETCH(bool, filtered);
    Rig rig;
    // Both settings are fixed before the first draw, so the partial and the full redraw work with
    // the same order.
    rig.window->getSettings().setSortMemos(sorted);
    rig.window->getSettings().setSortVariables(sorted);
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));

    // A project with some of every kind, and modules whose nodes must stay.
    IoModule* dimmers = rig.module(QBaseModuleDefs::XQUMA04);
    QList<QBaseIo*> outputs;
    for (int i = 0; i < 4; ++i) {
        outputs.append(dimmers->addIo<QDimIo>(i));
        // Puts the outputs in the filtered room, so that their nodes are there to be marked in the
        // filtered rows as well.
        outputs.last()->setRoomId(floor->getRoomId());
    }
    IoModule* sensors = rig.module(QBaseModuleDefs::XLUNE01);
    QList<QTempIo*> temps;
    for (int i = 0; i < 3; ++i)
        temps.append(sensors->addIo<QTempIo>(i));
    // Created neither in alphabetical order nor in one case, so a sorted title must differ from
    // the order of creation and a new node put in the wrong place shows up.
    for (const char* name : {"Zulu", "alpha", "Mike"}) {
        QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoMixed);
        memo->setName(QLatin1String(name));
        memo->addIo(outputs.at(0));
        rig.variable(QLatin1String(name))->setRoomId(floor->getRoomId());
        rig.project.getClockList().append(new QHorlObj(MyZvEnum::ClockStandard));
        rig.project.getPeriodicList().append(new QPeriodicObj);
        rig.project.createNewCloudNotification()->setName(QLatin1String(name));
    }
    rig.project.createNewZone()->addTempIo(temps.at(0));
    auto* atmosphere = new QAmbGroupObj;
    rig.project.getAmbGroupList().append(atmosphere);
    // One scene in the filtered room and one without a room, so the filtered scene row has
    // something to show and something to leave out.
    atmosphere->createZv2AmbianceScene()->setRoomId(floor->getRoomId());
    atmosphere->createZv2AmbianceScene();

    MainWindow::TreeEditors& editors = rig.window->getTreeEditors();
    // This editor makes the atmosphere and appends it itself, whereas the zone editor below hands
    // its new object back through the pointer it is given.
    editors.atmosphere = [&rig]() {
        auto* made = new QAmbGroupObj;
        made->setName(QStringLiteral("Made"));
        rig.project.getAmbGroupList().append(made);
        return true;
    };
    // The new zone takes a sensor and the editor renames it: its node
    // elsewhere changes with it.
    editors.zone = [&rig, &temps](QZoneObj** edited) {
        *edited = rig.project.createNewZone();
        (*edited)->addTempIo(temps.at(1));
        temps.at(1)->setIoName(QStringLiteral("Zoned sensor"));
        return true;
    };
    // Set before drawing, unlike in groupFromSelection(), so that the partial redraw after the
    // click and the full redraw at the end both work under the filter.
    if (filtered)
        rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();

    // Every node of the titles the add must not draw gets a mark.
    QTreeWidgetItem* clicked = nullptr;
    if (title >= 0) {
        clicked = rig.title(treeName.toLatin1().constData(), MyTreeWidget::NodeType(title));
    } else if (title == -1) {
        // Selects outputs 1 and 2. Output 0 is the one already used by the three existing groups.
        for (int i = 1; i < 3; ++i)
            rig.item("outputTree", QNodeData::NodeOutput, outputs.at(i))->setSelected(true);
        clicked = rig.item("outputTree", QNodeData::NodeOutput, outputs.at(1));
    } else {
        clicked = rig.item("outputTree", QNodeData::NodeAmbGroup, atmosphere);
    }
    QVERIFY(clicked);
    // Climbs from the clicked node to its top-level ancestor, the title whose children the add may
    // replace. A clicked title has no parent and stays as it is.
    QTreeWidgetItem* drawnTitle = clicked;
    while (drawnTitle->parent())
        drawnTitle = drawnTitle->parent();
    // For a selection the climb ends at the title above the outputs, but the new group appears
    // under the groups title, so that is the one to leave unmarked.
    if (title == -1)
        drawnTitle = rig.title("outputTree", MyTreeWidget::NodeTypeTitleGroups);
    const QList<MyTreeWidget*> trees {rig.tree("inputTree"), rig.tree("outputTree")};
    const int marked = markTitleChildren(trees, {drawnTitle});
    // Guards against an empty test: with no marked nodes, the comparison of marks after the click
    // would pass without showing anything.
    QVERIFY(marked > 10);

    // Sums the kinds of objects the rows can add, so one check serves them all. It also catches an
    // add that makes two objects or one of a wrong kind on the side. The scenes of the first
    // atmosphere count too, since a new scene changes no list of the project.
    const auto objects = [&rig, atmosphere]() {
        return rig.project.getMemoList().size() + rig.project.getVariableList().size()
               + rig.project.getClockList().size() + rig.project.getPeriodicList().size()
               + rig.project.getZoneList().size() + rig.project.getAmbGroupList().size()
               + rig.project.getCloudNotifs().size() + atmosphere->getAmbianceCount();
    };
    const int before = objects();
    rig.project.setModified(false);
    rig.choose = entry;
    rig.rightClick(treeName.toLatin1().constData(), clicked);
    QVERIFY(rig.project.isModified());
    QCOMPARE(objects(), before + 1);

    // The mark is data on the node itself, so a node deleted and drawn again no longer has it.
    // Equal numbers mean that no marked node was replaced. In the zone row the sensor's new name
    // therefore has to appear while the marked nodes stay.
    const int kept = markedTitleChildren(trees);
    QCOMPARE(kept, marked);

    // The trees are described as text before the redraw, because drawTrees() replaces the nodes
    // and pointers to them could not be compared afterwards. The index is described as well: a
    // tree may look right while its lookup still leads to old nodes.
    const QStringList inputs = describeTree(rig.tree("inputTree"));
    const QStringList outputsShown = describeTree(rig.tree("outputTree"));
    const QStringList inputIndex = describeIndex(rig.tree("inputTree"));
    const QStringList outputIndex = describeIndex(rig.tree("outputTree"));
    rig.window->drawTrees(0, 0);
    QCOMPARE(inputs, describeTree(rig.tree("inputTree")));
    QCOMPARE(outputsShown, describeTree(rig.tree("outputTree")));
    QCOMPARE(inputIndex, describeIndex(rig.tree("inputTree")));
    QCOMPARE(outputIndex, describeIndex(rig.tree("outputTree")));
}

void TestMainWindowAdd::dmxSlaveDrawsWhatAFullRedrawDraws_data()
{
    QTest::addColumn<int>("type");
    // A collapsed module must come out of the add just as a full redraw draws it, so the node's
    // expanded state cannot simply be carried over from before.
    QTest::addColumn<bool>("collapsed");
    QTest::newRow("XLUXA01") << int(QBaseModuleDefs::XLUXA01) << false;
    QTest::newRow("XLUXA01, closed before") << int(QBaseModuleDefs::XLUXA01) << true;
    QTest::newRow("XLUXA02") << int(QBaseModuleDefs::XLUXA02) << false;
}

// A DMX slave added draws its module's nodes again in their place, and only
// those: the other modules' nodes are kept, and the trees show what a full
// redraw shows.
void TestMainWindowAdd::dmxSlaveDrawsWhatAFullRedrawDraws()
{
    QFETCH(int, type);
    QFETCH(bool, collapsed);
    Rig rig;
    // Interfaces of both models before and after the one that gets the slave.
    QList<QBaseModule*> interfaces;
    // Three rounds of three models give nine modules, three of them of the tested type. The middle
    // one gets the slave, so it has neighbours of every model on both sides and a node drawn again
    // at the wrong place is noticed.
    for (int i = 0; i < 3; ++i) {
        for (const auto model : {QBaseModuleDefs::XLUXA01, QBaseModuleDefs::XLUXA02, QBaseModuleDefs::XMIRE01}) {
            QBaseModule* module = rig.create(model);
            QVERIFY(module);
            // The cast gives null for a module that is no QDmxModule, and such a module simply
            // gets no outputs.
            if (auto* dmx = dynamic_cast<QDmxModule*>(module)) {
                for (int n = 0; n < 2; ++n) {
                    // The output's number is the count before it is appended, so each one takes
                    // the next free place.
                    auto* output = new QDmxIo(module, module->getNumberOfIo());
                    output->setChannels({QDmxIo::structDmxChannel()});
                    dmx->appendIo(output);
                }
            }
            module->setExpand(!collapsed);
            if (model == QBaseModuleDefs::ModuleType(type))
                interfaces.append(module);
        }
    }
    QBaseModule* module = interfaces.at(1);
    MainWindow::TreeEditors& editors = rig.window->getTreeEditors();
    // Gives the new slave two channels where the outputs made above have one, so it is described
    // differently from its neighbours.
    editors.dmxOutput = [](QDmxIo* output, MyTreatComPc*) {
        output->setChannels({QDmxIo::structDmxChannel(), QDmxIo::structDmxChannel()});
        return true;
    };
    rig.draw();
    const QList<MyTreeWidget*> trees {rig.tree("inputTree"), rig.tree("outputTree")};
    const int marked = markTitleChildren(trees);
    QTreeWidgetItem* node = rig.item("outputTree", QNodeData::NodeModule, module);
    QVERIFY(node);
    // Takes the mark off the module's own node, the one node allowed to be replaced. The count
    // after the click is then one less whether that node is drawn again or changed. The pointer is
    // not used after the click, since the node may be gone by then.
    node->setData(0, KeptMarkRole, QVariant());
    const int ios = module->getNumberOfIo();

    rig.choose = QStringLiteral("Add a DMX slave");
    rig.rightClick("outputTree", node);
    QVERIFY(rig.project.isModified());
    // Asked of XLUXA01 only, because an XLUXA02 keeps its number of outputs when a slave is added.
    if (type == QBaseModuleDefs::XLUXA01)
        QCOMPARE(module->getNumberOfIo(), ios + 1);
    // Every node but the module's own is the one drawn before.
    QCOMPARE(markedTitleChildren(trees), marked - 1);

    const QStringList inputs = describeTree(trees.at(0));
    const QStringList outputs = describeTree(trees.at(1));
    const QStringList inputIndex = describeIndex(trees.at(0));
    const QStringList outputIndex = describeIndex(trees.at(1));
    rig.window->drawTrees(0, 0);
    QCOMPARE(inputs, describeTree(trees.at(0)));
    QCOMPARE(outputs, describeTree(trees.at(1)));
    QCOMPARE(inputIndex, describeIndex(trees.at(0)));
    QCOMPARE(outputIndex, describeIndex(trees.at(1)));
}

void TestMainWindowAdd::followerChangesDrawWhatAFullRedrawDraws_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("filtered");
    // The delete and convert rows need follower groups to work on, so they set this. For create it
    // separates making the first groups from remaking existing ones.
    QTest::addColumn<bool>("followersBefore");
    QTest::newRow("create") << "Create following group" << false << false << false;
    QTest::newRow("create, sorted") << "Create following group" << true << false << false;
    QTest::newRow("create, room filter") << "Create following group" << false << true << false;
    QTest::newRow("create again") << "Create following group" << false << false << true;
    QTest::newRow("create again, sorted, room filter") << "Create following group" << true << true << true;
    QTest::newRow("delete") << "Delete following group" << false << false << true;
    QTest::newRow("delete, room filter") << "Delete following group" << false << true << true;
    QTest::newRow("convert") << "Convert to Mixed group" << false << false << true;
    QTest::newRow("convert, sorted") << "Convert to Mixed group" << true << false << true;
    QTest::newRow("convert, room filter") << "Convert to Mixed group" << false << true << true;
    QTest::newRow("convert, sorted, room filter") << "Convert to Mixed group" << true << true << true;
}

// Making, dropping or converting follower groups draws only the follower
// titles, or the converted group alone: the other nodes are kept, and both
// trees and their lookup indexes then are what a full redraw makes.
void TestMainWindowAdd::followerChangesDrawWhatAFullRedrawDraws()
{
    QFETCH(QString, entry);
    QFETCH(bool, sorted);
    QFETCH(bool, filtered);
    QFETCH(bool, followersBefore);
    // Converting differs from the other entries in what is clicked, in which tree, and in which
    // nodes may be replaced, so the rest of the test branches on it.
    const bool convert = entry.startsWith(QLatin1String("Convert"));
    Rig rig;
    rig.window->getSettings().setSortMemos(sorted);
    rig.window->getSettings().setSortVariables(sorted);
    MyRoomObject* floor = rig.project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));

    // Push buttons whose LEDs follow relays of modules drawn before and after
    // them, relays and a variable followed by nothing, and groups of every
    // kind around the follower groups.
    QBaseModule* relaysBefore = rig.create(QBaseModuleDefs::XMIRE01);
    const QList<QBaseModule*> buttons {rig.create(QBaseModuleDefs::XMIRO02), rig.create(QBaseModuleDefs::XMIRO02)};
    QBaseModule* relaysAfter = rig.create(QBaseModuleDefs::XMIRE01);
    QVERIFY(relaysBefore && !buttons.contains(nullptr) && relaysAfter);
    // Numbers the four buttons over two modules with two inputs each: button(0) and button(1) are
    // on the first, and button(3) is module 3 / 2 = 1, input 3 % 2 = 1.
    const auto button = [&buttons](int i) { return buttons.at(i / 2)->getIo(QBaseIoDefs::TypeInputIo, i % 2); };
    // Alternates between the later and the earlier relay module, so the order of the buttons
    // differs from the order of the relays and a drawing that mixes the two up is caught.
    const QList<QBaseIo*> targets {relaysAfter->getIo(0), relaysBefore->getIo(1), relaysAfter->getIo(2),
                                   relaysBefore->getIo(0)};
    const char* names[] = {"Zulu", "alpha", "Mike", "Echo"};
    for (int i = 0; i < targets.size(); ++i) {
        targets.at(i)->setIoName(QLatin1String(names[i]));
        // Targets 0 and 2, "Zulu" and "Mike", are in the filtered room; "alpha" and "Echo" are
        // not.
        if (i % 2 == 0)
            targets.at(i)->setRoomId(floor->getRoomId());
        QVERIFY(button(i));
        // Creating the link does not attach it here: it becomes the button's own only with
        // addLink() below.
        QBaseLink* link = rig.project.CreateNewLinkItem(button(i), targets.at(i));
        QVERIFY(link);
        button(i)->addLink(link);
    }
    for (const char* name : {"Yankee", "bravo", "Kilo"}) {
        QMemoObj* memo = rig.project.createNewMemo(QMemoObj::MemoMixed);
        memo->setName(QLatin1String(name));
        // Relay 3 is none of the four targets, so these mixed groups add no follower of their own.
        memo->addIo(relaysAfter->getIo(3));
        rig.variable(QLatin1String(name))->setRoomId(floor->getRoomId());
    }
    // Index 1 is "bravo", the second group created above. One mixed group in the room and two
    // outside make the filter matter for this title as well.
    rig.project.getMemoList().at(1)->setRoomId(floor->getRoomId());
    rig.project.getClockList().append(new QHorlObj(MyZvEnum::ClockStandard));

    // Followers no group makes, of every kind of object and module drawing:
    // the "Followers" title drawn alone places them as a full redraw does.
    QBaseModule* dmx = rig.create(QBaseModuleDefs::XLUXA01);
    QVERIFY(dmx);
    for (int n = 0; n < 2; ++n) {
        auto* output = new QDmxIo(dmx, dmx->getNumberOfIo());
        output->setChannels({QDmxIo::structDmxChannel()});
        dynamic_cast<QDmxModule*>(dmx)->appendIo(output);
    }
    // A module drawn as a master is, with an output of its own.
    IoModule* masterLike = rig.module(QBaseModuleDefs::XJERV05);
    QVERIFY(rig.refusedModules.empty());
    masterLike->addIo<QDimIo>(0);
    QBaseIo* masterOutput = masterLike->addIo<QDimIo>(1);
    QVarObj* followedVariable = rig.variable(QStringLiteral("Quebec"));
    // value() with a default gives null on an empty list where at() would assert; the QVERIFY in
    // the loop below then reports it.
    QVarSysObj* followedSystem = rig.project.getVariableSysList().value(0, nullptr);
    const QList<QBaseIo*> followedDirectly {masterOutput, dmx->getIo(1), followedVariable, followedSystem};
    masterOutput->setRoomId(floor->getRoomId());
    // Each of the four objects is tied to the same relay directly, without a button's link, so
    // they remain followers when the groups are deleted. The count after a delete relies on this.
    for (QBaseIo* io : followedDirectly) {
        QVERIFY(io);
        QVERIFY(io->setFollower(relaysBefore->getIo(3)));
    }
    if (followersBefore) {
        QVERIFY(rig.project.createFollowers() > 0);
        for (QMemoObj* memo : rig.project.getMemoList()) {
            // Only the group of "Mike" is moved to the filtered room. It is the group that the
            // convert rows click, so it needs a node under the filter too.
            if (memo->getMemoType() == QMemoObj::MemoFollow && memo->getName().startsWith(QLatin1String("Mike")))
                memo->setRoomId(floor->getRoomId());
        }
        // A follower group a link keeps, and a relay that follows no more.
        QMemoObj* kept = rig.project.createNewMemo(QMemoObj::MemoFollow);
        kept->setName(QStringLiteral("Lima"));
        kept->setRoomId(floor->getRoomId());
        QBaseLink* link = rig.project.CreateNewLinkItem(button(1), kept);
        QVERIFY(link);
        button(1)->addLink(link);
        // The group of "Echo" is stored as expanded, then button(3) loses its only link, the one
        // at index 0. Creating again thus meets a group whose relay no button follows any more.
        targets.at(3)->getFollowItem().getMemoData()->setExpand(true);
        button(3)->deleteLink(0);
    }
    QMemoObj* converted = nullptr;
    if (convert) {
        // Target 2 is "Mike", whose follow item leads to the follower group made for it by
        // createFollowers().
        converted = targets.at(2)->getFollowItem().getMemoData();
        QVERIFY(converted);
        // Only converting asks for confirmation here, so the answer is queued for those rows
        // alone.
        rig.question.addAnswer(MyUserQuestion::Yes);
    }
    if (filtered)
        rig.window->setRoomFilter(quint32(floor->getRoomId()));
    rig.draw();
    // Checks the setup before the click: each directly tied object must already have its node. Of
    // the four only masterOutput was given the room, so the check is left out under the filter. On
    // failure the index of the missing object is printed.
    if (!filtered) {
        for (int i = 0; i < followedDirectly.size(); ++i)
            QVERIFY2(rig.tree("inputTree")->findTreewidgetItem(QNodeData::EnumNodeType(24),
                                                               menuIdOf(followedDirectly.at(i))),
                     qPrintable(QString::number(i)));
    }

    const QList<MyTreeWidget*> trees {rig.tree("inputTree"), rig.tree("outputTree")};
    // The titles whose children may be replaced, and so stay unmarked. A conversion gets none:
    // even the other follower groups must keep their nodes.
    const QList<QTreeWidgetItem*> drawn =
        convert ? QList<QTreeWidgetItem*>()
                : QList<QTreeWidgetItem*> {rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers),
                                           rig.title("outputTree", MyTreeWidget::NodeTypeTitleFollowerGroups)};
    const int marked = markTitleChildren(trees, drawn);
    // The filter leaves fewer nodes to mark, hence the lower bound. The number is printed on
    // failure to show how far off it was.
    QVERIFY2(marked > (filtered ? 3 : 10), qPrintable(QString::number(marked)));
    QTreeWidgetItem* clicked = convert ? rig.item("outputTree", QNodeData::NodeFollowMemo, converted)
                                       : rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers);
    QVERIFY(clicked);

    rig.project.setModified(false);
    rig.choose = entry;
    rig.rightClick(convert ? "outputTree" : "inputTree", clicked);
    QVERIFY(rig.project.isModified());
    if (convert)
        QCOMPARE(converted->getMemoType(), QMemoObj::MemoMixed);
    // Both titles are looked up after the click. Creating must leave at least one follower, and at
    // least 2 groups without the filter, or 1 + 2 = 3 when groups existed before; with the filter
    // only an earlier group is sure to show, so the bound is 1 or 0. Deleting must leave just the
    // group "Lima", and without the filter exactly the four objects tied directly.
    const int followers = rig.title("inputTree", MyTreeWidget::NodeTypeTitleFollowers)->childCount();
    const int followerGroups = rig.title("outputTree", MyTreeWidget::NodeTypeTitleFollowerGroups)->childCount();
    if (entry.startsWith(QLatin1String("Create")))
        QVERIFY(followers > 0 && followerGroups >= (followersBefore ? 1 : 0) + (filtered ? 0 : 2));
    else if (entry.startsWith(QLatin1String("Delete")))
        QVERIFY((filtered ? followers > 0 : followers == followedDirectly.size()) && followerGroups == 1);

    // Only the converted group's old node is gone.
    QCOMPARE(markedTitleChildren(trees), convert ? marked - 1 : marked);

    // Filled in the same order as redrawn below: nodes and index of the input tree, then nodes and
    // index of the output tree. Equal positions can therefore be compared, and the texts outlive
    // the nodes that the redraw deletes.
    QList<QStringList> shown;
    for (MyTreeWidget* tree : trees)
        shown << describeTree(tree) << describeIndex(tree);
    rig.window->drawTrees(0, 0);
    QList<QStringList> redrawn;
    for (MyTreeWidget* tree : trees)
        redrawn << describeTree(tree) << describeIndex(tree);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown.at(i), redrawn.at(i));
}

// The class with Q_OBJECT is declared in this source file and not in a header, so the moc output
// has to be included after it.
AMBERVAULT_TEST_WIDGETS(TestMainWindowAdd)
#include "tst_mainwindowadd.moc"
