#include "support/dialogsweeptest.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "support/testobxproject.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>

static void initSweepResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace DialogSweepTables {

using DialogSweep::Field;
using DialogSweep::Row;
using DialogSweep::Step;

Row row(const QString& key, const QList<Step>& steps, const QString& reason, const QList<Field>& fields = {})
{
    Row made;
    made.key = key;
    made.steps = steps;
    made.reason = reason;
    made.fields = fields;
    return made;
}

// A write at once: the controls that write (buttons and views by object
// name, context-menu entries by text), and the sections they write as a
// whole (none, with no fields: whatever the nested editor they open edits).
Row writer(const QString& key, const QStringList& writers, const QString& reason,
           const QList<QByteArray>& written = {})
{
    Row made = row(key, {Step::EditedCancel, Step::EditedEscape}, reason);
    made.writers = writers;
    made.written = written;
    return made;
}

// Sections of the saved file the rows name.
const QByteArray Modules("Modules");
const QByteArray Inputs("Inputs");
const QByteArray Links("Link");
const QByteArray Variables("Variable");
const QByteArray Conditions("Condition");
const QByteArray RegulationLinks("LinkTemperature");
const QByteArray GroupMembers("Memo List");
const QByteArray SceneOutputs("AmbianceList");
const QByteArray ZoneMembers("Zone List");
const QByteArray TextOutputs("TextesIO");
const QByteArray Param8("Parametre 8");
const QByteArray Param16("Parametre 16");
const QByteArray DmxOutputs("Param DmxIO");
const QByteArray SlaveSensors("Depend");
const QByteArray Screens("XOLM02 Screen");
const QByteArray ScreenItems("XOLM02 ScreenDetail");
// The new-generation parameter blocks, one a line.
const QByteArray Blocks("QtData");

// What a dialog's own rules, or the window's, change on a step, each asked
// for by the behaviour documented for that dialog, and the fields it writes.
// The step must still change the project: a row that no longer changes
// anything is to be removed.
QList<Row> normalisations()
{
    using namespace MyObxFileTables56;
    const QList<Step> ok = {Step::UntouchedOk, Step::RenameOk};
    QList<Row> rows;
    // The push-buttons' backlight record: night "off" intensity at 13, day
    // "off" intensity at 15.
    for (int type : {65, 66, 67, 76, 77, 78, 79})
        rows << row(QStringLiteral("io type %1").arg(type), ok,
                    QStringLiteral("two-colour LED push-button: OK stores 0 as both \"off\" intensities, changed or not"),
                    {Field::number(Param16, 13, 1, 0).inModule(), Field::number(Param16, 15, 1, 0).inModule()});
    // The module's block: its screensaver duration (16 bits, high byte
    // first) at 51, then, in its backlight record, the night "off" intensity
    // at 69 and the day "off" one at 72.
    rows << row(QStringLiteral("io type 102"), ok,
                QStringLiteral("thermostat push-button: OK stores 0 as both \"off\" intensities and a screensaver "
                               "duration below 30 s as 30 s"),
                {Field::bytesAt(Blocks, 51, QByteArray("\x00\x1e", 2)).inModule(),
                 Field::number(Blocks, 69, 1, 0).inModule(), Field::number(Blocks, 72, 1, 0).inModule()});
    // Start and end of the doorbell schedule, hour then minute, unset as
    // 0xff: the last four bytes of the screen's block, and 17 to 14 bytes
    // from the end of its settings block.
    const QByteArray schedule("\x07\x00\x16\x00", 4);
    rows << row(QStringLiteral("io type 85"), ok,
                QStringLiteral("colour touch screen: with the doorbell schedule unused, OK stores 07:00 to 22:00 "
                               "(in both of its parameter records)"),
                {Field::bytesAt(Blocks, -4, schedule).inModule(), Field::bytesAt(Blocks, -17, schedule).inModule()});
    // The RGBW output's record: minimum at 4, maximum at 5, memorize at 6.
    // In four-channel mode the outputs are dimmers: their maximum is in
    // their dimmer record and, at 55, in their block.
    rows << row(QStringLiteral("io type 92"), ok,
                QStringLiteral("RGBW controller: OK without a mode change stores 100 % as every output's maximum"),
                {Field::number(Param8, 5, 1, 100).inModule(),
                 Field::number(QByteArray("ParamDimmer"), offsetof(SParamDimmerV2, maximum), 1, 100).inModule(),
                 Field::number(Blocks, 55, 1, 100).inModule()});
    // The new item is an I/O with its DMX record and its block, shown on the
    // touch screens' default page; every table offset naming an I/O or a
    // screen item at or after its place moves on by one (the module's own
    // first I/O becomes the new one), and the default pages count one item
    // more.
    rows << row(QStringLiteral("module type 74"), ok,
                QStringLiteral("DMX interface opened from its module, so given no output: OK adds a new DMX item "
                               "(its I/O moves every later module's first I/O on by one)"),
                {Field::records(Inputs, 1), Field::records(DmxOutputs, 1), Field::records(Blocks, 1),
                 Field::records(ScreenItems, 1),
                 Field::addedIndex(Modules, offsetof(TModule, firstInOffset), 2, Inputs),
                 // Each reference to an I/O, at or past the new one, names
                 // the same I/O after the step (the table byte says what a
                 // reference names).
                 Field::shiftedPast(Modules, offsetof(TModule, firstInOffset), 2, 1, Inputs)
                     .where(offsetof(TModule, used), -1)
                     .inEveryRecord(),
                 Field::shiftedPast(Inputs, offsetof(TIn, nextInOffset), 2, 1, Inputs)
                     .where(offsetof(TIn, used), -1)
                     .inEveryRecord(),
                 Field::shiftedPast(Inputs, offsetof(TIn, followOffset), 2, 1, Inputs)
                     .where(offsetof(TIn, followTable), TableInputs)
                     .inEveryRecord(),
                 // A variable names what it follows without a table byte.
                 Field::shiftedPast(Variables, offsetof(SVarV4, followedIndex), 2, 1, Inputs).inEveryRecord().mayStay(),
                 Field::shiftedPast(Links, offsetof(TLinkV4, inOffset), 2, 1, Inputs)
                     .where(offsetof(TLinkV4, inTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(Links, offsetof(TLinkV4, outOffset), 2, 1, Inputs)
                     .where(offsetof(TLinkV4, outTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(Conditions, offsetof(TConditionV2, inOffset), 2, 1, Inputs)
                     .where(offsetof(TConditionV2, inTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(RegulationLinks, offsetof(TLinkTemperatureV3, inOffset), 2, 1, Inputs)
                     .where(offsetof(TLinkTemperatureV3, inTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(RegulationLinks, offsetof(TLinkTemperatureV3, outOffset), 2, 1, Inputs)
                     .where(offsetof(TLinkTemperatureV3, outTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(GroupMembers, offsetof(SMemoListV2, memberOffset), 2, 1, Inputs)
                     .where(offsetof(SMemoListV2, memberTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(SceneOutputs, offsetof(SAmbianceListV2, outOffset), 2, 1, Inputs)
                     .where(offsetof(SAmbianceListV2, outTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(ZoneMembers, offsetof(SZoneListV2, ioOffset), 2, 1, Inputs)
                     .where(offsetof(SZoneListV2, ioTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(TextOutputs, offsetof(SStrIOV1, ioOffset), 2, 1, Inputs)
                     .where(offsetof(SStrIOV1, ioTable), TableInputs)
                     .inEveryRecord(),
                 // A start-camera link's camera I/O: the parameter record
                 // does not say it holds one.
                 Field::shiftedPast(Param16, 6, 2, 1, Inputs).inEveryRecord().mayStay(),
                 Field::shiftedPast(SlaveSensors, offsetof(SDependV3, slaveOffset), 2, 1, Inputs)
                     .where(offsetof(SDependV3, slaveTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(Screens, offsetof(STOLM_Screen, firstDetail), 2, 1, ScreenItems)
                     .where(offsetof(STOLM_Screen, detailTable), TableXolm02ScreenDetail)
                     .inEveryRecord(),
                 Field::shifted(Screens, offsetof(STOLM_Screen, detailCount), 2, 1).inEveryRecord(),
                 Field::shiftedPast(ScreenItems, offsetof(STOLM_ScreenData, objectOffset), 2, 1, Inputs)
                     .where(offsetof(STOLM_ScreenData, objectTable), TableInputs)
                     .inEveryRecord(),
                 Field::shiftedPast(ScreenItems, offsetof(STOLM_ScreenData, next), 2, 1, ScreenItems)
                     .where(offsetof(STOLM_ScreenData, used), -1)
                     .inEveryRecord(),
                 // The item before the new one on its page names it.
                 Field::addedIndex(ScreenItems, offsetof(STOLM_ScreenData, next), 2, ScreenItems).inEveryRecord()});
    const quint8 expanded = 0x80;
    rows << row(QStringLiteral("module type 63"), ok,
                QStringLiteral("DALI gateway: the window stores the module expanded after an accepted edit"),
                {Field::bits(Modules, offsetof(TModule, graph), expanded, expanded)});
    rows << row(QStringLiteral("variable 1"), ok,
                QStringLiteral("the window stores the variable expanded after an accepted edit (the other one is "
                               "expanded already)"),
                {Field::bits(Variables, offsetof(SVarV4, graph), expanded, expanded)});
    // Inputs whose type of action the link editor sets itself.
    const QString start = QStringLiteral("input acting at its start only (text input, access card, clock, "
                                         "periodic object): OK stores the start (1)");
    const QString on = QStringLiteral("output or variable used as input, stored type of action not On, Off or "
                                      "change: \"On\" is checked and stored (30)");
    for (int link : {23, 26, 35, 36, 37, 38, 39, 40, 41})
        rows << row(QStringLiteral("link %1").arg(link), ok, start,
                    {Field::number(Links, offsetof(TLinkV4, actionType), 1, 1)});
    for (int link : {30, 33})
        rows << row(QStringLiteral("link %1").arg(link), ok, on,
                    {Field::number(Links, offsetof(TLinkV4, actionType), 1, 30)});
    // The file keeps the serial interface's name on its first I/O, and
    // opening names the module after it: the dialog's name field renames both.
    const QString serial = QStringLiteral("serial interface: the name field renames the module and its first I/O");
    rows << row(QStringLiteral("module type 22"), {Step::RenameOk}, serial,
                {Field::text(Inputs, offsetof(TIn, name), sizeof(TIn::name), "Sweep").inModule()});
    rows << row(QStringLiteral("io type 22 #0"), {Step::RenameOk}, serial,
                {Field::text(Modules, offsetof(TModule, name), sizeof(TModule::name), "Sweep").inModule()});
    // Each is an OK the dialog accepts, and the window marks what it wrote.
    for (Row& made : rows) {
        made.result = QDialog::Accepted;
        made.modified = true;
    }
    return rows;
}

// Buttons and nested editors that write into the project at once, as their
// dialog's documented behaviour asks, so that Cancel and Escape keep what
// they wrote. The step runs twice: leaving them alone, judged as any other,
// then pressing them too, judged as a write at once: each row names the
// records its writers may change (its object's, by section).
QList<Row> writesAtOnce()
{
    QList<Row> rows;
    // The access cards are values of the parameter blocks' section.
    const QByteArray cards("MyCardAccessItem");
    const QStringList tokens = {QStringLiteral("pbAssignToken"), QStringLiteral("pbReleaseToken")};
    for (const char* key : {"module type 82", "module type 84", "module type 103", "io type 82", "io type 84",
                            "io type 103"}) {
        Row made = writer(QLatin1String(key), tokens,
                          QStringLiteral("master dialog: \"Assign token\" renames the card in the project and "
                                         "\"Remove token\" takes an unused card out of it, both at once and "
                                         "marking the project modified, whatever the dialog's answer"));
        made.fields = {Field::anything(Blocks).inValuesOf(cards)};
        rows << made;
    }
    // An existing Modbus slave is edited through its button, a double-click
    // in the list, or the list's menu.
    const QStringList modbus = {QStringLiteral("pbEditModule"), QStringLiteral("listWidgetModule"),
                                QStringLiteral("Edit")};
    // What the module's own dialogs write: its records and those of its I/Os
    // (of every section).
    const QList<Field> module = {Field::anything(QByteArray()).inModule()};
    Row door = writer(QStringLiteral("module type 93"), modbus + QStringList{QStringLiteral("pushButtonEdit")},
                      QStringLiteral("network master: an existing Modbus slave edited through \"Edit\", or an "
                                     "existing door station through its module dialog, is written at once and the "
                                     "project marked modified (added and removed ones wait for OK)"));
    door.fields = module;
    // The Modbus slave and the door station it edits.
    door.slaveModules = {243, 245};
    Row slaves = writer(QStringLiteral("module type 97"), modbus,
                        QStringLiteral("Modbus interface: an existing slave edited through \"Edit\" is written at "
                                       "once and the project marked modified (added and removed slaves wait for OK)"));
    slaves.fields = module;
    // The Modbus slave module it edits.
    slaves.slaveModules = {241};
    Row dali = writer(QStringLiteral("module type 63"), {QStringLiteral("Edit slave"), QStringLiteral("tableWidgetDali")},
                      QStringLiteral("DALI gateway: \"Edit slave\" opens the output's own dialog on the project's "
                                     "output, which writes it when accepted, whatever the gateway dialog's answer"));
    dali.fields = module;
    rows << door << slaves << dali;
    rows << writer(QStringLiteral("link 25"), {QStringLiteral("pushButtonEditFunction")},
                   QStringLiteral("analogue function editor (\"Edit function\"): Save and Delete change the project's "
                                  "function table at once (the stored function and a new one) and mark the project "
                                  "modified, whatever the link editor's answer; a function a link names keeps its "
                                  "Delete disabled, so no link changes"),
                   {QByteArrayLiteral("Functions")});
    const QList<Field> sensor = DialogSweep::sensorWriteFields();
    Row edit = writer(QStringLiteral("regulation link"), {QStringLiteral("pushButtonEditSensor")},
                      QStringLiteral("\"Edit sensor\": the sensor window saves the sensor's settings and its slave "
                                     "sensors at once, whatever the regulation link editor's answer"));
    edit.fields = sensor;
    Row slave = writer(QStringLiteral("temperature sensor"),
                       {QStringLiteral("btnSlaveSensorModify"), QStringLiteral("Delete all slave sensors")},
                       QStringLiteral("slave sensors: an accepted slave sensor dialog (\"Edit\") and \"Delete all "
                                      "slave sensors\" save them at once and mark the project modified, whatever the "
                                      "sensor window's answer"));
    slave.fields = sensor;
    rows << edit << slave;
    return rows;
}

// Nodes whose step the rig cannot run, and why.
QList<Row> notSwept()
{
    QList<Row> rows;
    const QString nameless = QStringLiteral("the object has no name");
    rows << row(QStringLiteral("link"), {Step::RenameOk}, nameless);
    rows << row(QStringLiteral("regulation link"), {Step::RenameOk}, nameless);
    rows << row(QStringLiteral("io type 22 #1"), {Step::RenameOk},
                QStringLiteral("serial interface's second I/O, named like the module: it has no name field of its "
                               "own (the field showing its name is the module's)"));
    for (const char* key : {"clock 0", "clock 1", "clock 5", "clock 6", "clock 7", "clock 8"})
        rows << row(QLatin1String(key), {Step::RenameOk},
                    QStringLiteral("the installation's own sunrise or sunset clock (a system clock): the program "
                                   "refuses to rename or edit it; its name field is disabled"));
    // I/Os the dialog opened from them does not name: each is renamed from
    // the tree, or in its own window.
    struct Unnamed
    {
        int type;
        QList<int> ios;
        const char* why;
    };
    const QList<Unnamed> unnamed = {
        {23, {1, 2}, "ventilation module's placeholder I/Os: only the fan and the two relays have name fields"},
        {38, {0, 1, 2, 3, 4, 5}, "LCD push-button's key inputs: the designer names each position's LCD output"},
        {41, {0, 1, 2, 3, 4, 5}, "LCD push-button's key inputs: the designer names each position's LCD output"},
        {41, {6}, "LCD push-button's built-in temperature sensor: renamed in its temperature sensor window"},
        {50, {4}, "touch screen's built-in temperature sensor: renamed in its temperature sensor window"},
        {55, {4}, "touch screen's built-in temperature sensor: renamed in its temperature sensor window"},
        {50, {5}, "touch screen's built-in infrared receiver: the dialog does not name it"},
        {55, {5}, "touch screen's built-in infrared receiver: the dialog does not name it"},
        {55, {19}, "touch screen's video output: the dialog does not name it"},
        {50, {6, 7, 8, 9, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24}, "touch screen's unused placeholder slots"},
        {55, {6, 7, 8, 9, 14, 15, 16, 17, 18, 21, 22, 23, 24}, "touch screen's unused placeholder slots"},
        {76, {2}, "push-button's temperature sensor: the dialog shows the buttons and their LEDs only"},
        {77, {4}, "push-button's temperature sensor: the dialog shows the buttons and their LEDs only"},
        {78, {8}, "push-button's temperature sensor: the dialog shows the buttons and their LEDs only"},
        {79, {12}, "push-button's temperature sensor: the dialog shows the buttons and their LEDs only"},
        {82, {26, 27, 28, 29, 30}, "master's status-only I/Os (for support only): shown in the live status list"},
        {84, {0, 1, 2, 3, 4}, "master's status-only I/Os (for support only): shown in the live status list"},
        {103, {20, 21, 22, 23, 24}, "master's status-only I/Os (for support only): shown in the live status list"},
        {85, {8}, "colour touch screen's built-in temperature sensor: renamed in its temperature sensor window"},
        {85, {10, 11}, "colour touch screen's humidity sensor and video: the dialog does not name them"},
        {100, {4}, "touch push-button's temperature sensor: the dialog names the keys and LEDs only"},
        {102, {0}, "thermostat push-button's only I/O, its temperature sensor: renamed in its sensor window"},
        {245, {5}, "door station's camera: renamed in the IP camera editor"},
    };
    for (const Unnamed& type : unnamed) {
        for (int io : type.ios)
            rows << row(QStringLiteral("io type %1 #%2").arg(type.type).arg(io), {Step::RenameOk},
                        QLatin1String(type.why));
    }
    return rows;
}

// Steps a dialog refuses with a box, as it should: nothing changes.
QList<Row> refusals()
{
    const QList<Step> ok = {Step::UntouchedOk, Step::RenameOk};
    const QString empty = QStringLiteral("You must add at least one item.");
    QList<Row> rows = {row(QStringLiteral("zone 1"), ok, empty), row(QStringLiteral("group 1"), ok, empty)};
    // The generated regulation links 1 and 3 regulate neither heating nor
    // cooling, which the editor asks for before anything is written.
    for (const char* key : {"regulation link 1", "regulation link 3"})
        rows << row(QLatin1String(key), {Step::UntouchedOk},
                    QStringLiteral("Please select heating and/or cooling regulation"));
    // A stored action the link editor cannot write is kept: the editor asks
    // for another one or Cancel.
    rows << row(QStringLiteral("link 0"), {Step::UntouchedOk},
                QStringLiteral("The action \"Invert\" (9) cannot be saved by the link editor.\nPlease choose another "
                               "action, or cancel to keep the link as it is."));
    // A periodic link with a condition: a DMX switching action with no
    // channel chosen.
    rows << row(QStringLiteral("link 42"), {Step::UntouchedOk}, QStringLiteral("Please select a least one DMX channel"));
    return rows;
}

// Dialogs that close themselves as they open, with the box they show (empty:
// none): nothing is pressed, nothing changes.
QList<Row> closedAtOpening()
{
    QList<Row> rows;
    // Opened from their module node, these dialogs are given no I/O: each
    // logs a warning and rejects itself before it is shown to the user.
    rows << row(QStringLiteral("module type 31"), {}, QString()); // 0-10 V input module
    rows << row(QStringLiteral("module type 102"), {}, QString()); // thermostat push-button
    // Start-camera links on a relay output: the editor finds no camera
    // record to load for a relay, logs it and rejects itself.
    for (const char* key : {"link 3", "link 4"})
        rows << row(QLatin1String(key), {Step::UntouchedOk, Step::EditedCancel, Step::EditedEscape, Step::EditedOk},
                    QString());
    // Placeholder I/Os of the LCD push-buttons, which no tree shows: the
    // designer says so and closes.
    for (const char* key : {"io type 38 #6", "io type 38 #13", "io type 41 #13"})
        rows << row(QLatin1String(key), {}, QStringLiteral("Unhandled module."));
    return rows;
}

// Nodes the edit path opens no dialog for, and why.
QList<Row> notOpened()
{
    QList<Row> rows;
    for (int type : {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13, 14, 15,  23,  24,  30,  34,
                     35, 36, 37, 38, 39, 40, 41, 42, 46, 47, 50, 52, 53, 55, 60,  65,  66,  67,
                     69, 70, 73, 76, 77, 78, 79, 85, 86, 87, 88, 92, 94, 95, 100, 101, 104, 106})
        rows << row(QStringLiteral("module type %1").arg(type), {},
                    QStringLiteral("the module node has no editor: the module is edited from its inputs and outputs"));
    for (int type : {10, 11, 53})
        rows << row(QStringLiteral("io type %1").arg(type), {},
                    QStringLiteral("no editor for the module's inputs and outputs: the status bar says so"));
    rows << row(QStringLiteral("follower"), {},
                QStringLiteral("a follower node has no editor (its menu only deletes it); the follower dialog chooses "
                               "what to follow on a drop on the Followers title"));
    return rows;
}

// Dialogs whose edited OK is accepted and writes nothing, and why.
QList<Row> editsNotWritten()
{
    QList<Row> rows;
    for (const char* key : {"clock 0", "clock 1", "clock 5", "clock 6", "clock 7", "clock 8"})
        rows << row(QLatin1String(key), {Step::EditedOk},
                    QStringLiteral("the installation's own sunrise or sunset clock (a system clock): its editor shows "
                                   "it with every control disabled, and OK keeps it as it is"));
    return rows;
}

// Faults the sweep found that are not mended yet: the step is skipped with
// the fault's text, so the rest of the sweep still holds the rule.
QList<Row> openFaults()
{
    QList<Row> rows;
    return rows;
}

} // namespace DialogSweepTables

namespace DialogSweep {

namespace dst = DialogSweepTables;

void Tables::add(const Tables& more)
{
    normalisations += more.normalisations;
    writesAtOnce += more.writesAtOnce;
    notSwept += more.notSwept;
    refusals += more.refusals;
    closedAtOpening += more.closedAtOpening;
    notOpened += more.notOpened;
    editsNotWritten += more.editsNotWritten;
    openFaults += more.openFaults;
}

Tables fullProjectTables()
{
    Tables tables;
    tables.normalisations = dst::normalisations();
    tables.writesAtOnce = dst::writesAtOnce();
    tables.notSwept = dst::notSwept();
    tables.refusals = dst::refusals();
    tables.closedAtOpening = dst::closedAtOpening();
    tables.notOpened = dst::notOpened();
    tables.editsNotWritten = dst::editsNotWritten();
    tables.openFaults = dst::openFaults();
    return tables;
}

QString describe(const Outcome& outcome)
{
    QStringList parts;
    parts << QStringLiteral("dialogs [%1]").arg(outcome.dialogs.join(QLatin1Char(',')));
    if (!outcome.asked.isEmpty())
        parts << QStringLiteral("asked [%1]").arg(outcome.asked.join(QStringLiteral(" | ")));
    if (!outcome.unseamed.isEmpty())
        parts << QStringLiteral("run outside the seam [%1]").arg(outcome.unseamed.join(QLatin1Char(',')));
    if (!outcome.notDone.isEmpty())
        parts << QStringLiteral("not done: %1").arg(outcome.notDone);
    if (!outcome.difference.isEmpty())
        parts << QStringLiteral("difference: %1").arg(outcome.difference);
    if (!outcome.changes.isEmpty())
        parts << QStringLiteral("records changed: %1").arg(describeChanges(outcome.changes).join(QStringLiteral(" | ")));
    return parts.join(QStringLiteral("; "));
}

QString normalisationFault(const Outcome& outcome, const QString& reason, const QList<Field>& fields, int result,
                           bool modified, const Owner& owner)
{
    if (outcome.result != result)
        return QStringLiteral("the dialog ended with %1 where the normalisation (%2) expects %3: %4")
            .arg(outcome.result)
            .arg(reason)
            .arg(result)
            .arg(describe(outcome));
    if (outcome.modified != modified)
        return QStringLiteral("modified flag %1 where the normalisation (%2) expects %3: %4")
            .arg(outcome.modified)
            .arg(reason)
            .arg(modified)
            .arg(describe(outcome));
    if (!outcome.changedProject)
        return QStringLiteral("no longer normalised (%1): %2").arg(reason, describe(outcome));
    const QStringList faults = fieldFaults(outcome.expectedBytes, outcome.savedBytes, fields, owner);
    if (faults.isEmpty())
        return QString();
    QStringList written;
    for (const Field& field : fields)
        written << field.describe();
    // The faults first: QtTest cuts long messages.
    return QStringLiteral("changes the normalisation does not make: %4 (%1; %2; the object's records: %3)")
        .arg(reason, written.join(QStringLiteral(", ")), owner.describe(),
             faults.mid(0, 24).join(QStringLiteral(" | ")));
}

QList<Field> sensorWriteFields()
{
    using namespace DialogSweepTables;
    // The window names the module and writes its block too; the slave
    // records of the other sensors move with the records removed before them.
    const QByteArray sensorParams("Parametre 127");
    // The installation-wide absence and frost temperatures and the default
    // increment step, four doubles of the global parameters' block, are
    // written from the window too.
    return {Field::anything(Modules).inModule(), Field::anything(Inputs), Field::anything(sensorParams),
            Field::anything(Blocks).inModule(),
            Field::anyBytes(Blocks, 34, 4 * int(sizeof(double))).inValuesOf("MyParamGlobal"),
            Field::anything(SlaveSensors),
            Field::follows(SlaveSensors, offsetof(MyObxFileTables56::SDependV3, next), 2, SlaveSensors).inEveryRecord(),
            Field::follows(sensorParams, 72, 2, SlaveSensors).where(70, MyObxFileTables56::TableDepend).inEveryRecord()};
}

Owner ioOwner(const QByteArray& file, const QBaseIo* io)
{
    using namespace MyObxFileTables56;
    QBaseModule* module = io ? io->getModule() : nullptr;
    if (!module)
        return Owner();
    Owner owner = moduleOwner(file, module->getAbsoluteAdr(), io->zv2_getOffset(), int(io->getQBaseIoType()),
                              module->getIoTypeIndex(io));
    // The sensor's parameters name its first slave sensor: table byte at 70,
    // number at 72; each slave names the next.
    if (dynamic_cast<const QTempIo*>(io))
        addChain(owner, file, QByteArrayLiteral("Parametre 127"), 70, TableDepend, 72, QByteArrayLiteral("Depend"),
                 offsetof(SDependV3, next));
    return owner;
}

void addSlaveModules(Owner& owner, MyObxManager& project, const QByteArray& file, const QList<int>& types)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (!types.contains(int(module->getModuleType())))
            continue;
        const Owner slave = moduleOwner(file, module->getAbsoluteAdr());
        for (auto it = slave.module.cbegin(); it != slave.module.cend(); ++it)
            owner.module[it.key()] += it.value();
    }
}

Owner nodeOwner(MyObxManager& project, const QByteArray& file, const Node& node)
{
    switch (node.kind) {
    case Kind::Module: {
        const QList<QBaseModule*> modules = project.getModuleList();
        const QBaseModule* module = modules.value(node.index);
        return module ? moduleOwner(file, module->getAbsoluteAdr()) : Owner();
    }
    case Kind::Io: {
        // The I/Os in the rig's order: module by module.
        int index = node.index;
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                const QBaseIo* io = module->getIo(i);
                if (!io || index-- > 0)
                    continue;
                return ioOwner(file, io);
            }
        }
        return Owner();
    }
    case Kind::TempSensor:
    case Kind::RegulationLink: {
        // The rig's order: sensors and their regulation links, module by
        // module.
        int index = node.index;
        for (QBaseModule* module : project.getModuleList()) {
            for (int i = 0; i < module->getNumberOfIo(); ++i) {
                const auto* sensor = dynamic_cast<const QTempIo*>(module->getIo(i));
                if (!sensor)
                    continue;
                if (node.kind == Kind::TempSensor) {
                    if (index-- == 0)
                        return ioOwner(file, sensor);
                    continue;
                }
                for (QRegulationLink* link : sensor->getRegulationList()) {
                    if (link && index-- == 0)
                        return ioOwner(file, sensor);
                }
            }
        }
        return Owner();
    }
    case Kind::Link: {
        const QList<QBaseLink*> links = TestObxProject::everyLink(project);
        const QBaseLink* link = links.value(node.index);
        if (!link)
            return Owner();
        // A link's place among its input's links, which the list holds
        // together.
        const auto sameInput = [link](const QBaseLink* other) {
            return link->getInput() ? other->getInput() == link->getInput()
                                    : other->zv2_getInputType() == link->zv2_getInputType()
                                          && other->zv2_getInputOffset() == link->zv2_getInputOffset();
        };
        int place = 0;
        for (int i = 0; i < node.index; ++i)
            place += sameInput(links.at(i));
        // The file names a variable's or a system variable's links by its
        // own table, whatever the link's input kind.
        QList<QPair<int, int>> inputs{{link->zv2_getInputType(), link->zv2_getInputOffset()}};
        if (const auto* variable = dynamic_cast<const QVarSysObj*>(link->getInput()))
            inputs.prepend({MyObxFileTables56::TableVariableSysteme, variable->zv2_getOffset()});
        else if (const auto* variable = dynamic_cast<const QVarObj*>(link->getInput()))
            inputs.prepend({MyObxFileTables56::TableVariable, variable->zv2_getOffset()});
        for (const auto& input : qAsConst(inputs)) {
            const Owner owner = linkOwner(file, input.first, input.second, place);
            if (!owner.own.isEmpty())
                return owner;
        }
        return Owner();
    }
    case Kind::Variable: {
        const QList<QVarObj*> variables = project.getVariableList();
        const QVarObj* variable = variables.value(node.index);
        return variable ? recordOwner(file, QByteArrayLiteral("Variable"), variable->zv2_getOffset()) : Owner();
    }
    default: return Owner();
    }
}

QString writesAtOnceFault(const Outcome& outcome, const QString& reason, const QList<Field>& fields,
                          const QList<QByteArray>& written, const Owner& owner)
{
    if (outcome.settingsChanged)
        return QStringLiteral("the settings file changed (%1): %2").arg(reason, describe(outcome));
    // What it wrote (the slave sensors' dialog may write nothing and still
    // mark the project modified) must leave the project marked modified, or
    // it is lost without a word at Exit.
    if (outcome.changedProject && !outcome.modified)
        return QStringLiteral("changed, yet not marked modified (%1): %2").arg(reason, describe(outcome));
    // Every change is one of the row's fields, in the records it names (the
    // writers' object's), or in a section written whole; nothing else moves.
    if (!outcome.changedProject)
        return QString();
    const QStringList faults = fieldFaults(outcome.expectedBytes, outcome.savedBytes, fields, owner, written);
    if (faults.isEmpty())
        return QString();
    QStringList named;
    for (const Field& field : fields)
        named << field.describe();
    return QStringLiteral("changes the write at once does not make: %4 (%1; %2; the object's records: %3)")
        .arg(reason, named.isEmpty() ? QStringLiteral("no field") : named.join(QStringLiteral(", ")),
             owner.describe(), faults.mid(0, 24).join(QStringLiteral(" | ")));
}

QString editedOkFault(const Outcome& outcome)
{
    if (outcome.settingsChanged)
        return QStringLiteral("the settings file changed: %1").arg(describe(outcome));
    if (outcome.result != QDialog::Accepted) {
        if (outcome.changedProject)
            return QStringLiteral("refused, yet the project changed: %1").arg(describe(outcome));
        if (outcome.modified)
            return QStringLiteral("refused, yet the project is marked modified: %1").arg(describe(outcome));
        return QString();
    }
    if (!outcome.changedProject)
        return QStringLiteral("accepted, yet nothing edited was written: %1").arg(describe(outcome));
    if (!outcome.modified)
        return QStringLiteral("accepted and written, yet not marked modified: %1").arg(describe(outcome));
    return QString();
}

SweepTest::~SweepTest() = default;

void SweepTest::initTestCase()
{
    initSweepResources();
    m_root = std::make_unique<QTemporaryDir>();
    QIniSettings::setTestRoots(m_root->path() + "/docs", m_root->path() + "/prog", m_root->path() + "/config");
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_tables = tables();
    m_rig = std::make_unique<Rig>(builder());
    QVERIFY(m_rig->isReady());
    m_nodes = m_rig->nodes();
}

void SweepTest::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    QIniSettings::setTestRoots(QString(), QString());
    m_root.reset();
}

void SweepTest::everyKindHasNodes()
{
    QMap<int, int> counts;
    for (const Node& node : qAsConst(m_nodes))
        ++counts[int(node.kind)];
    QStringList summary;
    for (Kind kind : everyKind()) {
        summary << QStringLiteral("%1: %2").arg(kindName(kind)).arg(counts.value(int(kind)));
        QVERIFY2(counts.value(int(kind)) > 0, qPrintable(kindName(kind)));
    }
    qInfo().noquote() << "nodes swept:" << summary.join(QStringLiteral(", "));
}

// CTest runs a sweep in parts that run side by side: AMBERVAULT_SWEEP_STEPS
// names the steps of the part (test function names, comma-separated) and
// AMBERVAULT_SWEEP_SHARE its share of the nodes, "k/n": every n-th node from
// the k-th on, so that each share holds some of each kind. Unset, the part is
// the whole sweep.
bool SweepTest::inPart(const char* step)
{
    const QByteArray steps = qgetenv("AMBERVAULT_SWEEP_STEPS");
    return steps.isEmpty() || steps.split(',').contains(QByteArray(step));
}

bool SweepTest::inPart(int node)
{
    const QList<QByteArray> share = qgetenv("AMBERVAULT_SWEEP_SHARE").split('/');
    const int part = share.value(0).toInt();
    const int parts = share.size() == 2 ? share.at(1).toInt() : 0;
    return parts < 1 || part < 1 || part > parts || node % parts == part - 1;
}

void SweepTest::nodeRows(const char* step)
{
    QTest::addColumn<int>("node");
    if (!inPart(step)) {
        QTest::newRow("not in this part of the sweep") << -1;
        return;
    }
    for (int index = 0; index < m_nodes.size(); ++index) {
        if (inPart(index))
            QTest::newRow(
                qPrintable(QStringLiteral("%1 %2").arg(index, 4, 10, QLatin1Char('0')).arg(m_nodes.at(index).label)))
                << index;
    }
}

void SweepTest::sweep(Step step)
{
    QFETCH(int, node);
    if (node < 0)
        QSKIP("run by another part of the sweep");
    const Node& swept = m_nodes.at(node);
    static const bool unskipped = qEnvironmentVariableIsSet("AMBERVAULT_SWEEP_UNSKIPPED");
    if (const Row* row = unskipped ? nullptr : findRow(m_tables.openFaults, swept, step))
        QSKIP(qPrintable(QStringLiteral("open fault: %1").arg(row->reason)));
    // A write at once is pressed in a step of its own; this one leaves it
    // alone and is judged as any other (an edited OK holds them too: a
    // refused OK would keep what they wrote).
    const Row* writing =
        findRow(m_tables.writesAtOnce, swept, step == Step::EditedOk ? Step::EditedCancel : step);
    // The node's records, found in the project as it is before the step.
    Owner owner = findRow(m_tables.normalisations, swept, step) || writing
                      ? nodeOwner(m_rig->project(), m_rig->baseline(), swept)
                      : Owner();
    if (writing)
        addSlaveModules(owner, m_rig->project(), m_rig->baseline(), writing->slaveModules);
    Writers held;
    if (writing) {
        held.mode = Writers::Mode::Held;
        held.names = writing->writers;
    }
    // An edit that disabled or hid other controls: the step runs again with
    // those edited first, until every control was reached.
    constexpr int MostPasses = 4;
    QList<int> first;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const Outcome outcome = m_rig->run(swept, step, held, first);
        judge(swept, step, outcome, owner);
        if (QTest::currentTestFailed())
            return;
        QList<int> missed;
        for (int control : outcome.missedControls) {
            if (!first.contains(control))
                missed << control;
        }
        if (missed.isEmpty())
            break;
        if (pass + 1 == MostPasses)
            QFAIL(qPrintable(QStringLiteral("controls still not reached after %1 passes (places %2): %3")
                                 .arg(MostPasses)
                                 .arg(placesText(missed), describe(outcome))));
        // Those missed before first, in the order they were found.
        first += missed;
    }
    if (writing && step != Step::EditedOk)
        sweepWriters(swept, step, *writing, owner);
}

QString SweepTest::placesText(const QList<int>& places)
{
    QStringList texts;
    for (int place : places)
        texts << QString::number(place);
    return texts.join(QLatin1Char(','));
}

void SweepTest::judge(const Node& swept, Step step, const Outcome& outcome, const Owner& owner)
{
    const QString what = describe(outcome);
    QVERIFY2(!outcome.settingsChanged, qPrintable("the settings file changed: " + what));
    if (const Row* row = findRow(m_tables.notOpened, swept, step)) {
        QVERIFY2(outcome.dialogs.isEmpty(), qPrintable("listed as not opened (" + row->reason + "), yet: " + what));
        return;
    }
    if (const Row* row = findRow(m_tables.closedAtOpening, swept, step)) {
        QVERIFY2(outcome.closedAtOpening,
                 qPrintable("listed as closing as it opens (" + row->reason + "), yet: " + what));
        if (!row->reason.isEmpty())
            QVERIFY2(outcome.asked.contains(row->reason), qPrintable("not said: " + what));
        QVERIFY2(outcome.result != QDialog::Accepted, qPrintable("accepted: " + what));
        QVERIFY2(!outcome.changedProject, qPrintable(what));
        return;
    }
    QVERIFY2(!outcome.closedAtOpening, qPrintable("the dialog closed itself as it opened: " + what));
    if (const Row* row = findRow(m_tables.refusals, swept, step)) {
        if (!row->reason.isEmpty())
            QVERIFY2(outcome.asked.contains(row->reason), qPrintable("not refused: " + what));
        QVERIFY2(outcome.result != QDialog::Accepted, qPrintable("accepted: " + what));
        QVERIFY2(!outcome.changedProject, qPrintable(what));
        return;
    }
    if (const Row* row = findRow(m_tables.notSwept, swept, step)) {
        QVERIFY2(!outcome.notDone.isEmpty(), qPrintable("listed as not swept (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(!outcome.dialogs.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (step == Step::EditedOk) {
        if (const Row* row = findRow(m_tables.editsNotWritten, swept, step)) {
            QVERIFY2(outcome.result == QDialog::Accepted && outcome.difference.isEmpty() && !outcome.settingsChanged,
                     qPrintable("listed as writing nothing (" + row->reason + "), yet: " + what));
            return;
        }
        const QString fault = editedOkFault(outcome);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        return;
    }
    if (const Row* row = findRow(m_tables.normalisations, swept, step)) {
        const QString fault = normalisationFault(outcome, row->reason, row->fields, row->result, row->modified, owner);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    } else {
        QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
    }
}

void SweepTest::sweepWriters(const Node& swept, Step step, const Row& row, const Owner& owner)
{
    QVERIFY2(!row.writers.isEmpty(), qPrintable("a write at once that names no writer: " + row.reason));
    Writers pressed;
    pressed.names = row.writers;
    const Outcome outcome = m_rig->run(swept, step, pressed);
    const QString what = describe(outcome);
    QVERIFY2(!outcome.writersPressed.isEmpty(),
             qPrintable("none of the writers (" + row.writers.join(QStringLiteral(", ")) + ") was pressed: " + what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    const QString fault = writesAtOnceFault(outcome, row.reason, row.fields, row.written, owner);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void SweepTest::untouchedOk_data()
{
    nodeRows("untouchedOk");
}

void SweepTest::untouchedOk()
{
    sweep(Step::UntouchedOk);
}

void SweepTest::editedThenCancel_data()
{
    nodeRows("editedThenCancel");
}

void SweepTest::editedThenCancel()
{
    sweep(Step::EditedCancel);
}

void SweepTest::editedThenEscape_data()
{
    nodeRows("editedThenEscape");
}

void SweepTest::editedThenEscape()
{
    sweep(Step::EditedEscape);
}

void SweepTest::renameOk_data()
{
    nodeRows("renameOk");
}

void SweepTest::renameOk()
{
    sweep(Step::RenameOk);
}

void SweepTest::editedThenOk_data()
{
    nodeRows("editedThenOk");
}

void SweepTest::editedThenOk()
{
    sweep(Step::EditedOk);
}

void SweepTest::nothingLostAfterSweep()
{
    QCOMPARE(m_rig->reopenedDifference(), QString());
}

} // namespace DialogSweep
