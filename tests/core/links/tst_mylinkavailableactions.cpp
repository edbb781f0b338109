/*
 * Checks which link commands are offered between an input and an output, in which order, and which
 * of them are shown disabled with a reason. The first tests compare the per-type command tables
 * with lists written out below as command names. Later ones build real objects, call
 * getAvailableAction() and inspect the returned entries. In the cases tested, a project setting,
 * module or group member that rules a command out leaves its entry in the list, disabled and with
 * a tooltip. Objects and project are created afresh inside the tests, so none depends on another
 * having run.
 */
#include "core/io/myledindicatorio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qmovio.h"
#include "core/io/qsoundio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/io/qvideoio.h"
#include "core/links/mylinkavailableactions.h"
#include "core/links/mylistactionsorter.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/qb1module.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"
#include "support/testlinks.h"
#include "support/testmain.h"

#include <QMetaEnum>
#include <QtTest>

#include <memory>

namespace {
using AvailableCommandList = QList<QBaseLinkDefs::EnumCommand>;
using AvailableCommandSet = QSet<QBaseLinkDefs::EnumCommand>;

// Command names as the tables of allowed actions spell them, in their order.
AvailableCommandList actionNames(const char* names)
{
    // Names are resolved through the enum's meta-object, so a renamed or misspelt command is
    // noticed when the test runs, not when it is compiled. The list keeps the order of the string,
    // which matters wherever it is compared with displayed entries.
    AvailableCommandList commands;
    const QMetaEnum meta = QMetaEnum::fromType<QBaseLinkDefs::EnumCommand>();
    for (const QByteArray& name : QByteArray(names).split(' ')) {
        // Two spaces in a row, or an empty string, yield empty pieces. Skipping them makes an
        // empty string an empty list instead of an unknown name.
        if (name.isEmpty())
            continue;
        bool ok = false;
        const int value = meta.keyToValue(name.constData(), &ok);
        // keyToValue() returns -1 for an unknown key, which could also be a real enum value, so
        // the flag decides. qFatal() ends the whole run, since a bad name makes every table built
        // from it meaningless.
        if (!ok)
            qFatal("unknown command name %s", name.constData());
        commands.append(QBaseLinkDefs::EnumCommand(value));
    }
    return commands;
}

AvailableCommandSet actionSet(const char* names)
{
    // The set drops order and repeats. A command listed twice therefore shows up as a smaller size
    // in the tests that also check a count.
    const AvailableCommandList commands = actionNames(names);
    return AvailableCommandSet(commands.cbegin(), commands.cend());
}

AvailableCommandSet actionSetWithout(const AvailableCommandSet& from, const char* names)
{
    // Works on a copy, so the base set can serve several rows. Names that the base set does not
    // hold are ignored by subtract(), and the size checks are what reveal a wrong exclusion list.
    AvailableCommandSet result = from;
    return result.subtract(actionSet(names));
}

// Transcribed from the tables of allowed actions, one constant per listed set.
const char* const actionOrder = "CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO CMDTEMPOVAL CMDFCTDIM CMDVALDIM CMDVALDIMOFF "
        "CMDFCTDIMUP CMDFCTDIMDOWN CMDCLIGNO CMDSETCOLOR CMDNEPOUP CMDNEPODOWN CMDNEPOMAINTUP "
        "CMDNEPOMAINTDOWN CMDNEPOFCT CMDPULSEUP CMDPULSEDOWN CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT "
        "CMDINC CMDDEC CMDSENDSTR CMDFANMODE CMDIRSENDCODE CMDIRDIM CMDSTARTCAMERA "
        "CMDSTARTVIDEONEXTFILE CMDDMXONOFF CMDDMXON CMDDMXOFF CMDDMXMAINT CMDDMXVALDIM "
        "CMDDMXVALDIMOFF CMDDMXFCTDIM CMDDMXFCTDIMUP CMDDMXFCTDIMDOWN CMDDMXTEMPOVAL "
        "CMDDMXCOLORCYCLEONOFF CMDSNDOFF CMDSNDON CMDSNDFCTVOLUP CMDSNDFCTVOLDOWN CMDSNDSETVOL "
        "CMDSNDSETVOLMUTE CMDSNDFUNCVOL CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN CMDSNDFMSETFREQ "
        "CMDSNDFMSETSTAT CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT CMDSNDSRC CMDSNDNEXTSRC CMDSNDPREVSRC "
        "CMDSNDPLAYPAUSE CMDSNDPLAY CMDSNDPAUSE CMDCOLORCYCLEONOFF CMDSETAMBIANCE CMDMEMOAMBIANCE "
        "CMDSETORDER CMDSETMODETEMP CMDINCMODETEMP CMDDECMODETEMP CMDSETMODEREGUL CMDINCMODEREGUL "
        "CMDDECMODEREGUL";
// Relays and LEDs use CMDTEMPO where dimmers use CMDTEMPOVAL. The smart detector test relies on
// both being treated as timers.
const char* const relayActions = "CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO";
const char* const dimmerActions = "CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPOVAL CMDFCTDIM CMDVALDIM CMDVALDIMOFF CMDFCTDIMUP "
        "CMDFCTDIMDOWN";
const char* const ledActions = "CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO CMDCLIGNO CMDSETCOLOR";
const char* const shutterActions = "CMDOFF CMDNEPOUP CMDNEPODOWN CMDNEPOMAINTUP CMDNEPOMAINTDOWN CMDNEPOFCT CMDPULSEUP "
        "CMDPULSEDOWN CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT";
// The shutter list without its two pulse and three USSHUT commands, which leaves 6 of 11.
const char* const lowVoltageShutterActions = "CMDOFF CMDNEPOUP CMDNEPODOWN CMDNEPOMAINTUP CMDNEPOMAINTDOWN CMDNEPOFCT";
const char* const fanRegulatorActions = "CMDOFF CMDVALDIM CMDINC CMDDEC CMDFANMODE";
const char* const ventilationActions = "CMDOFF CMDVALDIM CMDINC CMDDEC";
const char* const dmxActions = "CMDDMXONOFF CMDDMXON CMDDMXOFF CMDDMXMAINT CMDDMXVALDIM CMDDMXVALDIMOFF CMDDMXFCTDIM "
        "CMDDMXFCTDIMUP CMDDMXFCTDIMDOWN CMDDMXTEMPOVAL CMDDMXCOLORCYCLEONOFF";
// Also used as an ordered list in stationsNeededForStationCommands(), so the names must stay in
// display order here. The play and pause commands of actionOrder are not part of it.
const char* const soundActions = "CMDSNDOFF CMDSNDON CMDSNDFCTVOLUP CMDSNDFCTVOLDOWN CMDSNDSETVOL CMDSNDSETVOLMUTE "
        "CMDSNDFUNCVOL CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN CMDSNDFMSETFREQ CMDSNDFMSETSTAT "
        "CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT CMDSNDSRC CMDSNDNEXTSRC CMDSNDPREVSRC";
// The LED list without CMDSETCOLOR. outputMemoTable_data() adds that command back for memo type 9.
const char* const mixedGroupActions = "CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO CMDCLIGNO";
const char* const fanGroupActions = "CMDOFF CMDVALDIM CMDINC CMDDEC";
const char* const fanCoilGroupActions = "CMDOFF CMDVALDIM CMDINC CMDDEC CMDFANMODE";
// pairs_data() compares this list in sequence too, so its word order is significant.
const char* const zoneActions = "CMDINC CMDDEC CMDSETORDER CMDSETMODETEMP CMDINCMODETEMP CMDDECMODETEMP CMDSETMODEREGUL "
        "CMDINCMODEREGUL CMDDECMODEREGUL";
// The constants ending in Without name what an input cannot trigger and are subtracted from the
// full set of 71. This one names 13 commands and leaves 58.
const char* const gestureWithout = "CMDMAINT CMDFCTDIM CMDFCTDIMUP CMDFCTDIMDOWN CMDNEPOFCT CMDUSSHUTUP CMDUSSHUTDOWN "
        "CMDFCTUSSHUT CMDSNDFCTVOLUP CMDSNDFCTVOLDOWN CMDSNDFUNCVOL CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN";
// Taken from the gesture set, not from the full one: 58 less 2 gives 56.
const char* const basicInputWithout = "CMDNEPOMAINTUP CMDNEPOMAINTDOWN";
// Names 17 commands, which leaves 54. The motion list below also leaves 54 but removes different
// commands, so an equal size does not mean an equal set.
const char* const outputInputWithout = "CMDMAINT CMDFCTDIM CMDFCTDIMUP CMDFCTDIMDOWN CMDNEPOMAINTUP CMDNEPOMAINTDOWN CMDNEPOFCT "
        "CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT CMDDMXMAINT CMDDMXFCTDIM CMDDMXFCTDIMUP "
        "CMDDMXFCTDIMDOWN CMDSNDPLAYPAUSE CMDSNDPLAY CMDSNDPAUSE";
const char* const motionWithout = "CMDFCTDIM CMDFCTDIMUP CMDFCTDIMDOWN CMDNEPOFCT CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT "
        "CMDDMXFCTDIM CMDDMXFCTDIMUP CMDDMXFCTDIMDOWN CMDSNDFCTVOLUP CMDSNDFCTVOLDOWN CMDSNDFUNCVOL "
        "CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT";
// Names 29 commands, which leaves 42. Dropping CMDONOFF and CMDMAINT is what reduces a relay
// driven by a clock to on, off and timer in pairs_data().
const char* const clockWithout = "CMDONOFF CMDMAINT CMDFCTDIM CMDVALDIMOFF CMDFCTDIMUP CMDFCTDIMDOWN CMDNEPOMAINTUP "
        "CMDNEPOMAINTDOWN CMDNEPOFCT CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT CMDDMXONOFF CMDDMXMAINT "
        "CMDDMXVALDIMOFF CMDDMXFCTDIM CMDDMXFCTDIMUP CMDDMXFCTDIMDOWN CMDSNDON CMDSNDFCTVOLUP "
        "CMDSNDFCTVOLDOWN CMDSNDSETVOLMUTE CMDSNDFUNCVOL CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN "
        "CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT CMDSNDNEXTSRC CMDSNDPREVSRC";
// The constants ending in Exactly list what is allowed instead of what is removed. This one holds
// 39 commands.
const char* const accessControlExactly = "CMDON CMDOFF CMDTEMPO CMDTEMPOVAL CMDVALDIM CMDCLIGNO CMDSETCOLOR CMDNEPOUP CMDNEPODOWN "
        "CMDPULSEUP CMDPULSEDOWN CMDINC CMDDEC CMDSENDSTR CMDFANMODE CMDDMXON CMDDMXOFF "
        "CMDDMXVALDIM CMDDMXVALDIMOFF CMDDMXTEMPOVAL CMDDMXCOLORCYCLEONOFF CMDSNDOFF CMDSNDON "
        "CMDSNDSETVOL CMDSNDSETVOLMUTE CMDSNDFMSETFREQ CMDSNDFMSETSTAT CMDSNDSRC CMDSNDNEXTSRC "
        "CMDSNDPREVSRC CMDSETAMBIANCE CMDMEMOAMBIANCE CMDSETORDER CMDSETMODETEMP CMDINCMODETEMP "
        "CMDDECMODETEMP CMDSETMODEREGUL CMDINCMODEREGUL CMDDECMODEREGUL";
// The analog list below plus six commands: CMDONOFF, CMDVALDIMOFF, the two infrared ones and the
// two video ones, 36 in total.
const char* const textInputExactly = "CMDONOFF CMDON CMDOFF CMDTEMPO CMDTEMPOVAL CMDVALDIM CMDVALDIMOFF CMDCLIGNO CMDSETCOLOR "
        "CMDNEPOUP CMDNEPODOWN CMDPULSEUP CMDPULSEDOWN CMDINC CMDDEC CMDSENDSTR CMDFANMODE "
        "CMDIRSENDCODE CMDIRDIM CMDSTARTCAMERA CMDSTARTVIDEONEXTFILE CMDDMXON CMDDMXOFF "
        "CMDDMXVALDIM CMDDMXVALDIMOFF CMDDMXTEMPOVAL CMDDMXCOLORCYCLEONOFF CMDSETAMBIANCE "
        "CMDMEMOAMBIANCE CMDSETORDER CMDSETMODETEMP CMDINCMODETEMP CMDDECMODETEMP CMDSETMODEREGUL "
        "CMDINCMODEREGUL CMDDECMODEREGUL";
// The access control list without its nine sound commands, which gives 30.
const char* const analogExactly = "CMDON CMDOFF CMDTEMPO CMDTEMPOVAL CMDVALDIM CMDCLIGNO CMDSETCOLOR CMDNEPOUP CMDNEPODOWN "
        "CMDPULSEUP CMDPULSEDOWN CMDINC CMDDEC CMDSENDSTR CMDFANMODE CMDDMXON CMDDMXOFF "
        "CMDDMXVALDIM CMDDMXVALDIMOFF CMDDMXTEMPOVAL CMDDMXCOLORCYCLEONOFF CMDSETAMBIANCE "
        "CMDMEMOAMBIANCE CMDSETORDER CMDSETMODETEMP CMDINCMODETEMP CMDDECMODETEMP CMDSETMODEREGUL "
        "CMDINCMODEREGUL CMDDECMODEREGUL";
// The 17 commands of outputInputWithout and 11 further sound commands, 28 in total, which leaves
// 43 of 71.
const char* const periodicWithout = "CMDMAINT CMDFCTDIM CMDFCTDIMUP CMDFCTDIMDOWN CMDNEPOMAINTUP CMDNEPOMAINTDOWN CMDNEPOFCT "
        "CMDUSSHUTUP CMDUSSHUTDOWN CMDFCTUSSHUT CMDDMXMAINT CMDDMXFCTDIM CMDDMXFCTDIMUP "
        "CMDDMXFCTDIMDOWN CMDSNDON CMDSNDFCTVOLUP CMDSNDFCTVOLDOWN CMDSNDSETVOLMUTE CMDSNDFUNCVOL "
        "CMDSNDFMSEEKUP CMDSNDFMSEEKDOWN CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT CMDSNDNEXTSRC "
        "CMDSNDPREVSRC CMDSNDPLAYPAUSE CMDSNDPLAY CMDSNDPAUSE";

AvailableCommandList entryCommands(const QList<MyLinkActionEntry>& entries)
{
    // Keeps the order of the entries, so a comparison with actionNames() checks the sequence as
    // well as the content.
    AvailableCommandList commands;
    for (const MyLinkActionEntry& entry : entries)
        commands.append(entry.value);
    return commands;
}

// Returns a pointer into the caller's list, or null when the command is not offered. The pointer
// is valid only while that list stays unchanged, so a test that assigns a new list has to search
// again. The list must also be a named variable, not a temporary.
const MyLinkActionEntry* findAction(const QList<MyLinkActionEntry>& entries, QBaseLinkDefs::EnumCommand command)
{
    for (const MyLinkActionEntry& entry : entries) {
        if (entry.value == command)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Lets the expected set be a table column. It sits after the unnamed namespace because the macro
// must be used at global scope and needs the alias to be declared.
Q_DECLARE_METATYPE(AvailableCommandSet)

class TestMyLinkAvailableActions : public QObject
{
    Q_OBJECT

private slots:
    void displayOrder();
    void sorterKeepsDisplayOrder();
    void outputIoTable_data();
    void outputIoTable();
    void outputMemoTable_data();
    void outputMemoTable();
    void singleTables();
    void inputIoTable_data();
    void inputIoTable();
    void pairs_data();
    void pairs();
    void multiMasterDisablesMaintain();
    void stationsNeededForStationCommands();
    void smartDetectorDisablesTimers();
    void ledIndicatorsOnBacklitModules();
    void periodicToLedAppliesProjectRuleOnly();
    void dmxColourCycleNeedsRgb();
    void videoNextFileOnlyOnXolm05();
    void mixedGroupWithRelayCannotBlink();
};

void TestMyLinkAvailableActions::displayOrder()
{
    const AvailableCommandList expected = actionNames(actionOrder);
    // Checked before the comparison so that a name lost from the string above is reported as a
    // count and not as a long list difference.
    QCOMPARE(expected.size(), 71);
    QCOMPARE(MyListActionSorter::orderedCommand, expected);
}

void TestMyLinkAvailableActions::sorterKeepsDisplayOrder()
{
    // A set has no order of its own, so the sorted result below can come only from the sorter's
    // own sequence.
    const AvailableCommandSet shuffled = {QBaseLinkDefs::CMDDECMODEREGUL, QBaseLinkDefs::CMDONOFF, QBaseLinkDefs::CMDSETCOLOR,
                                 QBaseLinkDefs::CMDTEMPOVAL, QBaseLinkDefs::CMDFCTDIM};
    const AvailableCommandList sorted = {QBaseLinkDefs::CMDONOFF, QBaseLinkDefs::CMDTEMPOVAL, QBaseLinkDefs::CMDFCTDIM,
                                QBaseLinkDefs::CMDSETCOLOR, QBaseLinkDefs::CMDDECMODEREGUL};
    QCOMPARE(MyListActionSorter::sortLinkActions(shuffled), sorted);
    // Commands never offered have no place.
    QCOMPARE(MyListActionSorter::sortLinkActions({QBaseLinkDefs::CMDNOACTION, QBaseLinkDefs::CMDON}),
             AvailableCommandList{QBaseLinkDefs::CMDON});
}

void TestMyLinkAvailableActions::outputIoTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<AvailableCommandSet>("expected");

    const AvailableCommandSet dmx = actionSet(dmxActions);
    AvailableCommandSet rgbw = dmx;
    // RGBW outputs accept the DMX commands but start the colour cycle through a different command,
    // so one is swapped for the other and the size stays the same.
    rgbw.remove(QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF);
    rgbw.insert(QBaseLinkDefs::CMDCOLORCYCLEONOFF);
    const struct {
        QList<int> types;
        AvailableCommandSet commands;
    } rows[] = {
        {{1, 20}, actionSet(relayActions)},
        {{3, 23, 29, 42}, actionSet(dimmerActions)},
        {{10, 15, 60}, actionSet(ledActions)},
        {{6}, actionSet(shutterActions)},
        {{7}, actionSet(lowVoltageShutterActions)},
        {{12}, actionSet(fanRegulatorActions)},
        {{13}, actionSet(ventilationActions)},
        {{5}, actionSet("CMDSENDSTR")},
        {{19}, actionSet("CMDIRSENDCODE CMDIRDIM")},
        {{31}, actionSet("CMDSTARTCAMERA CMDSTARTVIDEONEXTFILE")},
        {{25}, dmx},
        {{46}, rgbw},
        {{18}, actionSet(soundActions)},
        {{52}, actionSet("CMDTEMPO")},
    };
    // Counts the types listed above. Together with the table's size, this shows that the table has
    // no type beyond those compared row by row.
    int keys = 0;
    for (const auto& row : rows) {
        for (int type : row.types) {
            QTest::newRow(qPrintable(QStringLiteral("type %1").arg(type))) << type << row.commands;
            ++keys;
        }
    }
    QCOMPARE(keys, 20);
    QCOMPARE(MyLinksActionsHash::outputIoCommands.size(), 20);
    // value() returns an empty set for a missing key, which is what these types must give.
    for (int type : {0, 2, 8, 11, 14, 16, 17, 68})
        QTest::newRow(qPrintable(QStringLiteral("no entry %1").arg(type))) << type << AvailableCommandSet();
}

void TestMyLinkAvailableActions::outputIoTable()
{
    QFETCH(int, type);
    QFETCH(AvailableCommandSet, expected);
    QCOMPARE(MyLinksActionsHash::outputIoCommands.value(QBaseIoDefs::TypeIo(type)), expected);
}

void TestMyLinkAvailableActions::outputMemoTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<AvailableCommandSet>("expected");

    // Group tables are keyed by memo type, whose numbers are unrelated to the I/O types: 1 is the
    // shutter list here but the relay list in outputIoTable_data().
    AvailableCommandSet colourLeds = actionSet(mixedGroupActions);
    colourLeds.insert(QBaseLinkDefs::CMDSETCOLOR);
    AvailableCommandSet rgbw = actionSet(dmxActions);
    rgbw.remove(QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF);
    rgbw.insert(QBaseLinkDefs::CMDCOLORCYCLEONOFF);
    const struct {
        QList<int> types;
        AvailableCommandSet commands;
    } rows[] = {
        {{0}, actionSet(mixedGroupActions)},
        {{9}, colourLeds},
        {{2, 11, 13}, actionSet(dimmerActions)},
        {{1}, actionSet(shutterActions)},
        {{10}, actionSet(fanGroupActions)},
        {{4}, actionSet(fanCoilGroupActions)},
        {{6}, actionSet(dmxActions)},
        {{14}, rgbw},
        {{8}, actionSet("CMDSTARTCAMERA")},
        {{3}, actionSet(soundActions)},
    };
    int keys = 0;
    for (const auto& row : rows) {
        for (int type : row.types) {
            QTest::newRow(qPrintable(QStringLiteral("memo %1").arg(type))) << type << row.commands;
            ++keys;
        }
    }
    QCOMPARE(keys, 12);
    QCOMPARE(MyLinksActionsHash::outputMemoCommands.size(), 12);
    // Memo types without an entry offer no command.
    for (int type : {5, 7, 12})
        QTest::newRow(qPrintable(QStringLiteral("no entry %1").arg(type))) << type << AvailableCommandSet();
}

void TestMyLinkAvailableActions::outputMemoTable()
{
    QFETCH(int, type);
    QFETCH(AvailableCommandSet, expected);
    QCOMPARE(MyLinksActionsHash::outputMemoCommands.value(QMemoObj::EnumMemoType(type)), expected);
}

void TestMyLinkAvailableActions::singleTables()
{
    // The size is checked first, so a third kind of variable added to the table would fail here.
    QCOMPARE(MyLinksActionsHash::outputVariableCommands.size(), 2);
    QCOMPARE(MyLinksActionsHash::outputVariableCommands.value(QVarObj::VarBoolean),
             actionSet("CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO"));
    QCOMPARE(MyLinksActionsHash::outputVariableCommands.value(QVarObj::VarNumeric),
             actionSet("CMDVALDIM CMDVALDIMOFF CMDINC CMDDEC"));
    QCOMPARE(MyLinksActionsHash::outputVariableSystemCommands, actionSet("CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO"));
    QCOMPARE(MyLinksActionsHash::outputSceneCommands, actionSet("CMDSETAMBIANCE CMDMEMOAMBIANCE"));
    QCOMPARE(MyLinksActionsHash::outputTemperatureZoneCommands, actionSet(zoneActions));
    QCOMPARE(MyLinksActionsHash::outputCloudNotificationCommands, actionSet("CMDSENDSTR"));
    // Built by subtraction from the full order: 71 less 28 gives 43. A name repeated in the
    // exclusion list would not change the result.
    const AvailableCommandSet periodic = actionSetWithout(actionSet(actionOrder), periodicWithout);
    QCOMPARE(periodic.size(), 43);
    QCOMPARE(MyLinksActionsHash::inputPeriodicCommands, periodic);
}

void TestMyLinkAvailableActions::inputIoTable_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("size");
    QTest::addColumn<AvailableCommandSet>("expected");

    // Starts from the full display order, so a command added to actionOrder enters every row built
    // by subtraction, and the sizes below would then have to change. Rows built from an explicit
    // list are not affected.
    const AvailableCommandSet all = actionSet(actionOrder);
    const AvailableCommandSet gesture = actionSetWithout(all, gestureWithout);
    const struct {
        QList<int> types;
        int size;
        AvailableCommandSet commands;
    } rows[] = {
        {{2, 9}, 71, all},
        {{49}, 58, gesture},
        {{53}, 56, actionSetWithout(gesture, basicInputWithout)},
        {{1, 3, 10, 15, 16, 17, 23, 25, 29, 42, 46, 60}, 54, actionSetWithout(all, outputInputWithout)},
        {{34}, 54, actionSetWithout(all, motionWithout)},
        {{45}, 42, actionSetWithout(all, clockWithout)},
        {{40}, 39, actionSet(accessControlExactly)},
        {{4}, 36, actionSet(textInputExactly)},
        {{21, 26, 27, 36, 37, 38, 39, 41, 57}, 30, actionSet(analogExactly)},
        {{8, 24, 51}, 0, AvailableCommandSet()},
    };
    int keys = 0;
    for (const auto& row : rows) {
        for (int type : row.types) {
            QTest::newRow(qPrintable(QStringLiteral("input %1").arg(type))) << type << row.size << row.commands;
            ++keys;
        }
    }
    QCOMPARE(keys, 32);
    QCOMPARE(MyLinksActionsHash::inputIoCommands.size(), 32);
    // These types have an entry with an empty set. value() gives the same answer for a missing
    // key, so contains() is needed to tell the two apart. They still count towards the 32 keys.
    for (int type : {8, 24, 51})
        QVERIFY(MyLinksActionsHash::inputIoCommands.contains(QBaseIoDefs::TypeIo(type)));
    for (int type : {0, 5, 6, 18, 68})
        QTest::newRow(qPrintable(QStringLiteral("no entry %1").arg(type))) << type << 0 << AvailableCommandSet();
}

void TestMyLinkAvailableActions::inputIoTable()
{
    QFETCH(int, type);
    QFETCH(int, size);
    QFETCH(AvailableCommandSet, expected);
    // Checks the test's own expectation first. If this fails, the name lists above are wrong and
    // the table under test has not been looked at yet.
    QCOMPARE(expected.size(), size);
    QCOMPARE(MyLinksActionsHash::inputIoCommands.value(QBaseIoDefs::TypeIo(type)), expected);
}

namespace {
// The pairs of objects whose offered commands the checks below list.
enum ActionPair {
    PairPushToRelay,
    PairClockToRelay,
    PairRelayToRelay,
    PairPeriodicToRelay,
    PairTempSensorToRelay,
    PairPushToFollowerGroup,
    PairPushToScene,
    PairPushToNotification,
    PairClockToNotification,
    PairPushToZone,
    PairPushToNumericVariable,
    PairClockToSystemVariable,
    PairPeriodicToBooleanVariable,
};

// Builds one object of each kind, then asks for the pair wanted. The entries are returned by
// value, so they remain usable after these local objects are gone.
QList<MyLinkActionEntry> entriesOfActionPair(const MyObxManager& project, ActionPair pair)
{
    // The I/Os get a null module, so rules that look at the module have nothing to act on here.
    // Those rules are tested separately with real modules.
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    QTorIo relayInput(nullptr, 2);
    QTempIo sensor(nullptr, 3);
    QHorlObj clock(MyZvEnum::ClockStandard);
    QPeriodicObj periodic;
    QMemoObj followers(QMemoObj::MemoFollow);
    // Declared before the scene that receives its address. Locals are destroyed in reverse order,
    // so the group outlives the scene.
    QAmbGroupObj group;
    QAmbScene scene(&group);
    MyCloudNotificationObj notification;
    QZoneObj zone(0x44000001);
    QVarObj variable(1);
    QVarSysObj varSys(QVarSysObj::VarSysDayNight);
    // There is no default case, so a compiler that checks enum switches can point out a pair
    // without a branch. The empty list after the switch covers values outside the enum.
    switch (pair) {
    case PairPushToRelay:
        return MyLinkAvailableActions::getAvailableAction(project, push, relay);
    case PairClockToRelay:
        return MyLinkAvailableActions::getAvailableAction(project, clock, relay);
    case PairRelayToRelay:
        return MyLinkAvailableActions::getAvailableAction(project, relayInput, relay);
    case PairPeriodicToRelay:
        return MyLinkAvailableActions::getAvailableAction(project, periodic, relay);
    case PairTempSensorToRelay:
        return MyLinkAvailableActions::getAvailableAction(project, sensor, relay);
    case PairPushToFollowerGroup:
        return MyLinkAvailableActions::getAvailableAction(project, push, followers);
    case PairPushToScene:
        return MyLinkAvailableActions::getAvailableAction(project, push, scene);
    case PairPushToNotification:
        return MyLinkAvailableActions::getAvailableAction(project, push, notification);
    case PairClockToNotification:
        return MyLinkAvailableActions::getAvailableAction(project, clock, notification);
    case PairPushToZone:
        return MyLinkAvailableActions::getAvailableAction(project, push, zone);
    case PairPushToNumericVariable:
        // The type must be set before the call because it selects the command table. The boolean
        // pair below uses the variable as constructed.
        variable.setTypeofVariable(QVarObj::VarNumeric);
        return MyLinkAvailableActions::getAvailableAction(project, push, variable);
    case PairClockToSystemVariable:
        return MyLinkAvailableActions::getAvailableAction(project, clock, varSys);
    case PairPeriodicToBooleanVariable:
        return MyLinkAvailableActions::getAvailableAction(project, periodic, variable);
    }
    return {};
}
} // namespace

void TestMyLinkAvailableActions::pairs_data()
{
    QTest::addColumn<int>("pair");
    QTest::addColumn<AvailableCommandList>("expected");

    QTest::newRow("push to relay") << int(PairPushToRelay) << actionNames("CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO");
    // The five relay commands less those in clockWithout: CMDONOFF and CMDMAINT drop out and three
    // remain.
    QTest::newRow("clock to relay") << int(PairClockToRelay) << actionNames("CMDON CMDOFF CMDTEMPO");
    // With a relay as the input, only CMDMAINT is lost, since outputInputWithout names it but not
    // CMDONOFF.
    QTest::newRow("relay to relay") << int(PairRelayToRelay) << actionNames("CMDONOFF CMDON CMDOFF CMDTEMPO");
    QTest::newRow("periodic to relay") << int(PairPeriodicToRelay) << actionNames("CMDONOFF CMDON CMDOFF CMDTEMPO");
    // An empty list means that no link is offered at all, unlike a list of disabled entries.
    QTest::newRow("temperature sensor to relay") << int(PairTempSensorToRelay) << AvailableCommandList();
    QTest::newRow("push to follower group") << int(PairPushToFollowerGroup) << AvailableCommandList();
    QTest::newRow("push to scene") << int(PairPushToScene) << actionNames("CMDSETAMBIANCE CMDMEMOAMBIANCE");
    QTest::newRow("push to notification") << int(PairPushToNotification) << actionNames("CMDSENDSTR");
    QTest::newRow("clock to notification") << int(PairClockToNotification) << actionNames("CMDSENDSTR");
    // A push button input may trigger any command, so the zone's own list comes through complete
    // and in display order.
    QTest::newRow("push to zone") << int(PairPushToZone) << actionNames(zoneActions);
    QTest::newRow("push to numeric variable")
        << int(PairPushToNumericVariable) << actionNames("CMDVALDIM CMDVALDIMOFF CMDINC CMDDEC");
    QTest::newRow("clock to system variable") << int(PairClockToSystemVariable) << actionNames("CMDON CMDOFF CMDTEMPO");
    QTest::newRow("periodic to boolean variable")
        << int(PairPeriodicToBooleanVariable) << actionNames("CMDONOFF CMDON CMDOFF CMDTEMPO");
}

void TestMyLinkAvailableActions::pairs()
{
    QFETCH(int, pair);
    QFETCH(AvailableCommandList, expected);

    // A new project has no multi-Master setting and no stations, so no project rule interferes.
    // That is why the entries below must be enabled and have an empty tooltip.
    MyObxManager project;
    const QList<MyLinkActionEntry> entries = entriesOfActionPair(project, ActionPair(pair));
    QCOMPARE(entryCommands(entries), expected);
    for (const MyLinkActionEntry& entry : entries) {
        QVERIFY(entry.enabled);
        QCOMPARE(entry.text, QBaseLinkDefs::getActionTextGeneric(entry.value));
        QCOMPARE(entry.toolTip, QString());
    }
}

void TestMyLinkAvailableActions::multiMasterDisablesMaintain()
{
    MyObxManager project;
    project.getParamGlobal().setMultiMaster(true);
    QInputIo push(nullptr, 0);
    QTorIo relay(nullptr, 1);
    const QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, relay);
    // The forbidden command is still listed. Disabling an entry must not shorten the list or
    // change its order.
    QCOMPARE(entryCommands(entries), actionNames("CMDONOFF CMDON CMDOFF CMDMAINT CMDTEMPO"));
    for (const MyLinkActionEntry& entry : entries) {
        const bool maintain = entry.value == QBaseLinkDefs::CMDMAINT;
        // Tests both directions: CMDMAINT has to be disabled, and the other four must stay enabled
        // without a tooltip.
        QCOMPARE(entry.enabled, !maintain);
        QCOMPARE(entry.toolTip,
                 maintain ? QStringLiteral("The maintain action is not available in multi-Master mode.") : QString());
    }
}

void TestMyLinkAvailableActions::stationsNeededForStationCommands()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QSoundIo speaker(nullptr, 1);
    // Commands that pick a station from the project's list. Tuning by frequency is not among them
    // and must work without any station.
    const AvailableCommandSet stationCommands = actionSet("CMDSNDFMSETSTAT CMDSNDFMNEXTSTAT CMDSNDFMPREVSTAT");
    QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, speaker);
    QCOMPARE(entryCommands(entries), actionNames(soundActions));
    for (const MyLinkActionEntry& entry : entries) {
        const bool station = stationCommands.contains(entry.value);
        QCOMPARE(entry.enabled, !station);
        QCOMPARE(entry.toolTip, station ? QStringLiteral("The OBX file does not contains any FM station.") : QString());
    }
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDSNDFMSETFREQ)->enabled);

    // One station is enough to enable the commands. The entries are requested again because the
    // earlier list describes the project as it was at that time.
    project.getGlobalData().addStation(QStringLiteral("Classic"), 101.1);
    entries = MyLinkAvailableActions::getAvailableAction(project, push, speaker);
    for (const MyLinkActionEntry& entry : entries)
        QVERIFY(entry.enabled);
}

void TestMyLinkAvailableActions::smartDetectorDisablesTimers()
{
    MyObxManager project;
    // The module type goes in the top byte of the address, above the serial part. The cast to
    // quint32 comes before the shift so that it is done on an unsigned value.
    MyPaso07Module module(quint32(QBaseModuleDefs::XPASO07) << 24 | 0x1234, QVersionNumber(9));
    // The motion input is taken from a real module because the hold time is set there. The cast
    // gives null for any other kind of I/O, which the next check catches.
    auto* motion = dynamic_cast<QMovIo*>(module.getIo(QBaseIoDefs::TypeMovIo, 0));
    QVERIFY(motion);
    QTorIo relay(nullptr, 1);
    QDimIo dimmer(nullptr, 2);
    const QString reason = QStringLiteral("The timer command can not be used if the smart detector function is enabled");

    module.setTempoValue(30);
    // The method name is negative, so false means that the detector is in force.
    QVERIFY(!motion->isSmartDetectorDisable());
    const MyLinkActionEntry* tempo = nullptr;
    QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, *motion, relay);
    // The pointer refers to the current list and is read before entries is assigned again for the
    // dimmer.
    tempo = findAction(entries, QBaseLinkDefs::CMDTEMPO);
    QVERIFY(tempo && !tempo->enabled);
    QCOMPARE(tempo->toolTip, reason);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDON)->enabled);
    entries = MyLinkAvailableActions::getAvailableAction(project, *motion, dimmer);
    // A dimmer's timer is a different command, CMDTEMPOVAL, and the detector has to block it as
    // well.
    QVERIFY(!findAction(entries, QBaseLinkDefs::CMDTEMPOVAL)->enabled);

    // Without a hold time the detector is out of force: the timers stay.
    module.setTempoValue(0);
    entries = MyLinkAvailableActions::getAvailableAction(project, *motion, relay);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDTEMPO)->enabled);

    // Any other input only logs that it is no motion sensor.
    QInputIo push(nullptr, 0);
    // Must be announced before the call that logs it. QTest fails the test if the message does not
    // appear, so this also proves that the input was examined.
    QTest::ignoreMessage(QtDebugMsg, "This input is not a QMovio (I/O type 2 is not a motion sensor)");
    entries = MyLinkAvailableActions::getAvailableAction(project, push, relay);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDTEMPO)->enabled);
}

void TestMyLinkAvailableActions::ledIndicatorsOnBacklitModules()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    const quint32 address = quint32(QBaseModuleDefs::XKEP01) << 24 | 0x42;
    // The same address with two versions: version 1 reports family 0 and version 5 family 1. The
    // version alone therefore makes the difference checked below.
    QB1Module familyZero(address, QVersionNumber(1));
    QB1Module familyOne(address, QVersionNumber(5));
    QCOMPARE(int(familyZero.getFamily()), 0);
    QCOMPARE(int(familyOne.getFamily()), 1);

    const auto check = [&](QB1Module& module, bool blink) {
        // A failed check inside the lambda leaves the lambda only. The failure is still recorded,
        // and the calls after it go on.
        QBaseIo* led = module.getIo(QBaseIoDefs::TypeLedIo, 0);
        QVERIFY(led);
        const QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, *led);
        const MyLinkActionEntry* setColour = findAction(entries, QBaseLinkDefs::CMDSETCOLOR);
        const MyLinkActionEntry* blinking = findAction(entries, QBaseLinkDefs::CMDCLIGNO);
        QVERIFY(setColour && blinking);
        // Setting the colour is refused for both families, while blinking depends on the family.
        QVERIFY(!setColour->enabled);
        QCOMPARE(setColour->toolTip, QStringLiteral("The set color command is not handled by this output"));
        QCOMPARE(blinking->enabled, blink);
        QCOMPARE(blinking->toolTip, blink ? QString() : QStringLiteral("The blink command is not handled by this output"));
    };
    check(familyZero, false);
    check(familyOne, true);

    // An LED indicator without a module blinks but takes no colour.
    MyLedIndicatorIo loose(nullptr, 3);
    const QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, loose);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDCLIGNO)->enabled);
    QVERIFY(!findAction(entries, QBaseLinkDefs::CMDSETCOLOR)->enabled);
}

void TestMyLinkAvailableActions::periodicToLedAppliesProjectRuleOnly()
{
    MyObxManager project;
    QPeriodicObj periodic;
    QB1Module module(quint32(QBaseModuleDefs::XKEP01) << 24 | 0x42, QVersionNumber(1));
    // The same module type and version as familyZero above, where a push button finds both
    // commands disabled. With a periodic object as the input they stay enabled, so the module rule
    // does not apply to this pair.
    const QList<MyLinkActionEntry> entries
        = MyLinkAvailableActions::getAvailableAction(project, periodic, *module.getIo(QBaseIoDefs::TypeLedIo, 0));
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDCLIGNO)->enabled);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDSETCOLOR)->enabled);
}

void TestMyLinkAvailableActions::dmxColourCycleNeedsRgb()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QDmxIo dimmerOnly(nullptr, 1);
    // One intensity channel and no red, green or blue, so there is no colour to cycle through.
    dimmerOnly.setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_INTENSITY)});
    QDmxIo rgb(nullptr, 2);
    rgb.setChannels({TestLinks::dmxChannel(QDmxIo::DMX_CH_RED), TestLinks::dmxChannel(QDmxIo::DMX_CH_GREEN),
                     TestLinks::dmxChannel(QDmxIo::DMX_CH_BLUE)});
    const QString reason = QStringLiteral("The color cycle is not available for outputs that do not contain RGB channels");

    const MyLinkActionEntry* cycle = nullptr;
    QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, dimmerOnly);
    // The command is still offered by the output table. The channels decide whether its entry is
    // enabled.
    cycle = findAction(entries, QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF);
    QVERIFY(cycle && !cycle->enabled);
    QCOMPARE(cycle->toolTip, reason);
    entries = MyLinkAvailableActions::getAvailableAction(project, push, rgb);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF)->enabled);

    // A DMX group fails at its first member without RGB; other groups keep the command.
    QMemoObj dmxGroup(QMemoObj::MemoDmx);
    // The suitable output is added first, so the test fails if the check stops after the first
    // member.
    dmxGroup.addIo(&rgb);
    dmxGroup.addIo(&dimmerOnly);
    entries = MyLinkAvailableActions::getAvailableAction(project, push, dmxGroup);
    // Searched again because entries has been replaced. A group gives its own general reason, not
    // the text about RGB channels.
    cycle = findAction(entries, QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF);
    QVERIFY(cycle && !cycle->enabled);
    QCOMPARE(cycle->toolTip, QStringLiteral("At least one output of this group does not handle this command"));
    // Takes the local outputs out of the group before any of these objects is destroyed.
    dmxGroup.deleteIo(&dimmerOnly);
    dmxGroup.deleteIo(&rgb);
}

void TestMyLinkAvailableActions::videoNextFileOnlyOnXolm05()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    // The modules are declared before the video outputs that point to them, so they are destroyed
    // after them.
    const auto touchScreen = TestLinks::moduleOfType(85);
    const auto other = TestLinks::moduleOfType(40);
    QVideoIo onTouchScreen(touchScreen.get(), 0);
    QVideoIo elsewhere(other.get(), 0);

    QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, elsewhere);
    QCOMPARE(entryCommands(entries), actionNames("CMDSTARTCAMERA CMDSTARTVIDEONEXTFILE"));
    // Positions 0 and 1 are known from the order just compared: the camera command comes first and
    // the next file command second.
    QVERIFY(entries.at(0).enabled);
    QVERIFY(!entries.at(1).enabled);
    QCOMPARE(entries.at(1).toolTip, QStringLiteral("This command is only available for the XOLM05"));
    entries = MyLinkAvailableActions::getAvailableAction(project, push, onTouchScreen);
    // The same command is enabled on module type 85 after being refused on type 40.
    QVERIFY(entries.at(1).enabled);
}

void TestMyLinkAvailableActions::mixedGroupWithRelayCannotBlink()
{
    MyObxManager project;
    QInputIo push(nullptr, 0);
    QMemoObj mixed(QMemoObj::MemoMixed);
    // An empty group has no member that could refuse, so blinking remains enabled.
    QList<MyLinkActionEntry> entries = MyLinkAvailableActions::getAvailableAction(project, push, mixed);
    QVERIFY(findAction(entries, QBaseLinkDefs::CMDCLIGNO)->enabled);

    QTorIo relay(nullptr, 1);
    // The relay's own list has no CMDCLIGNO, and a single such member disables the command for the
    // whole group.
    mixed.addIo(&relay);
    entries = MyLinkAvailableActions::getAvailableAction(project, push, mixed);
    const MyLinkActionEntry* blink = findAction(entries, QBaseLinkDefs::CMDCLIGNO);
    QVERIFY(blink && !blink->enabled);
    QCOMPARE(blink->toolTip, QStringLiteral("At least one output of this group does not handle this command"));
    // The relay was declared after the group and is therefore destroyed first. Removing it keeps
    // the group from holding the address of a relay that no longer exists.
    mixed.deleteIo(&relay);
}

// The moc include after this line supplies the meta-object code for a Q_OBJECT class declared in a
// source file. Without it the test would not link.
AMBERVAULT_TEST_APPLESS(TestMyLinkAvailableActions)
#include "tst_mylinkavailableactions.moc"
