#include "support/dialogsweeptest.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/qinisettings.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/qregulationlink.h"
#include "core/links/qbaselink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qzoneobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/params/myparamglobal.h"
#include "core/project/masterrecords.h"
#include "core/project/myobxmanager.h"
#include "core/images/imagesdbfixture.h"
#include "core/images/obxdbconnector.h"
#include "support/testobxproject.h"

#include <QDialog>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <cstddef>

static void initSweepResources()
{
    Q_INIT_RESOURCE(ambervault);
}

namespace DialogSweepTables {

using DialogSweep::Edit;
using DialogSweep::Field;
using DialogSweep::Owner;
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

// An I/O added at a place among the others, shown on the touch screens'
// default page: every reference naming an I/O or a screen item at or past
// its place names the same one after the step (the table byte says what a
// reference names), the default pages count one item more and the item
// before the new one on its page names it.
QList<Field> ioInsertedFields()
{
    using namespace MyObxFileTables56;
    return {Field::records(Inputs, 1), Field::records(ScreenItems, 1),
            Field::addedIndex(Inputs, offsetof(TIn, nextInOffset), 2, Inputs).inModule(),
            Field::shiftedPast(Modules, offsetof(TModule, firstInOffset), 2, 1, Inputs)
                .where(offsetof(TModule, used), -1)
                .inEveryRecord(),
            Field::shiftedPast(Inputs, offsetof(TIn, nextInOffset), 2, 1, Inputs)
                .where(offsetof(TIn, used), -1)
                .inEveryRecord(),
            Field::shiftedPast(Inputs, offsetof(TIn, followOffset), 2, 1, Inputs)
                .where(offsetof(TIn, followTable), TableInputs)
                .inEveryRecord(),
            // A variable's follow kind says whether it names an I/O.
            Field::shiftedPast(Variables, offsetof(SVarV4, followedIndex), 2, 1, Inputs)
                .where(offsetof(SVarV4, followKind), TableInputs)
                .inEveryRecord(),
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
            Field::addedIndex(ScreenItems, offsetof(STOLM_ScreenData, next), 2, ScreenItems).inEveryRecord()};
}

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
    // The new item is an I/O with its DMX record and its block.
    rows << row(QStringLiteral("module type 74"), ok,
                QStringLiteral("DMX interface opened from its module, so given no output: OK adds a new DMX item "
                               "(its I/O moves every later module's first I/O on by one)"),
                QList<Field>{Field::records(DmxOutputs, 1), Field::records(Blocks, 1)} + ioInsertedFields());
    const quint8 expanded = 0x80;
    rows << row(QStringLiteral("module type 63"), ok,
                QStringLiteral("DALI gateway: the window stores the module expanded after an accepted edit"),
                {Field::bits(Modules, offsetof(TModule, graph), expanded, expanded)});
    for (const char* key : {"variable 1", "variable 2"})
        rows << row(QLatin1String(key), ok,
                    QStringLiteral("the window stores the variable expanded after an accepted edit (the first one is "
                                   "expanded already)"),
                    {Field::bits(Variables, offsetof(SVarV4, graph), expanded, expanded)});
    // Inputs whose type of action the link editor sets itself.
    const QString start = QStringLiteral("input acting at its start only (text input, access card, clock, "
                                         "periodic object): OK stores the start (1)");
    const QString on = QStringLiteral("output or variable used as input, stored type of action not On, Off or "
                                      "change: \"On\" is checked and stored (30)");
    for (int link : {23, 26, 36, 37, 38, 39, 40, 41, 42})
        rows << row(QStringLiteral("link %1").arg(link), ok, start,
                    {Field::number(Links, offsetof(TLinkV4, actionType), 1, 1)});
    for (int link : {30, 34})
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

// The records of section whose bytes hold one of the names the selections
// give (their column at, tab-separated after the button's name), as the
// name's encoding writes it.
Owner selectedRecords(const QByteArray& file, const QByteArray& section, const QStringList& selections, int column,
                      const std::function<bool(const QByteArray& record, const QString& name)>& holds)
{
    Owner owner;
    const QList<QByteArray> records = DialogSweep::sectionRecords(file, section);
    for (const QString& selection : selections) {
        const QString name = selection.split(QLatin1Char('\t')).value(column);
        if (name.isEmpty())
            continue;
        for (int i = 0; i < records.size(); ++i) {
            if (holds(records.at(i), name)) {
                owner.own[section].insert(i);
                owner.module[section].insert(i);
            }
        }
    }
    return owner;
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
        // Only the card selected as each is pressed: its value holds the
        // holder's name (the table's second column) as a sized UTF-8 text.
        made.fields = {Field::anything(Blocks)};
        for (const QString& token : tokens)
            made.selections.insert(token, QStringLiteral("tableCardMgmt"));
        made.selectionOwner = [cards](const QByteArray& file, const QStringList& selections) {
            return selectedRecords(file, Blocks, selections, 2, [cards](const QByteArray& record, const QString& name) {
                QByteArray sized = name.toUtf8();
                const int size = sized.size();
                sized.prepend(char(size & 0xff)).prepend(char(size >> 8 & 0xff)).prepend('\0').prepend('\0');
                return record.contains(cards) && record.contains(sized);
            });
        };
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
    // The slaves' editors remove the sensors slave's 0-100 % input, and the
    // touch screen items that show it, renumbering those after them.
    slaves.written = {Screens, ScreenItems};
    // The Modbus slave modules it edits.
    slaves.slaveModules = {241};
    Row dali = writer(QStringLiteral("module type 63"), {QStringLiteral("Edit slave"), QStringLiteral("tableWidgetDali")},
                      QStringLiteral("DALI gateway: \"Edit slave\" opens the output's own dialog on the project's "
                                     "output, which writes it when accepted, whatever the gateway dialog's answer"));
    dali.fields = module;
    rows << door << slaves << dali;
    Row functions = writer(QStringLiteral("link 25"), {QStringLiteral("pushButtonEditFunction")},
                           QStringLiteral("analogue function editor (\"Edit function\"): Save writes the function "
                                          "selected in its list (or a new one) and Delete removes it, at once, marking "
                                          "the project modified, whatever the link editor's answer; a function a link "
                                          "names keeps its Delete disabled, so the links only follow a removal"));
    {
        using namespace MyObxFileTables56;
        const QByteArray table("Functions");
        functions.fields = {Field::anything(table), Field::records(table, -1),
                            Field::follows(Links, offsetof(TLinkV4, outParamOffset), 2, table)
                                .where(offsetof(TLinkV4, outParamTable), TableFunctions)
                                .inEveryRecord(),
                            Field::follows(Links, offsetof(TLinkV4, inParamOffset), 2, table)
                                .where(offsetof(TLinkV4, inParamTable), TableFunctions)
                                .inEveryRecord()};
        for (const char* button : {"pushButtonSave", "pushButtonDelete"})
            functions.selections.insert(QLatin1String(button), QStringLiteral("listWidgetFunction"));
        // A function's record holds its name, zero-padded, at its end.
        functions.selectionOwner = [table](const QByteArray& file, const QStringList& selections) {
            return selectedRecords(file, table, selections, 1, [](const QByteArray& record, const QString& name) {
                constexpr int At = int(offsetof(SParamFctTransV2, name));
                constexpr int Size = int(sizeof(SParamFctTransV2::name));
                QByteArray stored = record.mid(At, Size);
                stored.truncate(stored.indexOf('\0') < 0 ? Size : stored.indexOf('\0'));
                return record.size() >= At + Size && stored == name.toLatin1().left(Size);
            });
        };
    }
    rows << functions;
    const QList<Field> sensor = DialogSweep::sensorWriteFields();
    Row edit = writer(QStringLiteral("regulation link"), {QStringLiteral("pushButtonEditSensor")},
                      QStringLiteral("\"Edit sensor\": the sensor window saves the sensor's settings and its slave "
                                     "sensors at once, whatever the regulation link editor's answer, and a touch "
                                     "screen's screens named after the sensor follow its name"));
    edit.fields = sensor;
    edit.fields << Field::anyBytes(Screens, offsetof(MyObxFileTables56::STOLM_Screen, name), 64).inEveryRecord();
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
    for (const char* key : {"clock 0", "clock 2", "clock 6", "clock 7", "clock 8", "clock 9"})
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
    QList<Row> rows;
    for (const char* key : {"zone 1", "zone 2", "zone 3", "group 1", "group 2", "atmosphere group 1",
                            "atmosphere group 2"})
        rows << row(QLatin1String(key), ok, empty);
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
    // A touch screen's gesture input with no gesture stored (code 0), which
    // its list of gestures does not offer: none is selected.
    rows << row(QStringLiteral("link 33"), {Step::UntouchedOk}, QStringLiteral("Please select a gesture"));
    // A periodic link with a condition: a DMX switching action with no
    // channel chosen.
    rows << row(QStringLiteral("link 43"), {Step::UntouchedOk}, QStringLiteral("Please select a least one DMX channel"));
    // A periodic colour cycle on a DMX output whose green and blue do not
    // follow its red: offered, as the output has all three, and refused.
    rows << row(QStringLiteral("link 46"), {Step::UntouchedOk},
                QStringLiteral("The color cycle is not allowed!\nPlease check DMX channels!"));
    // The second current-sensing shutter module's motor draws more than the
    // module's 8 A: its OK refuses the stored values.
    rows << row(QStringLiteral("io type 30 #0 of module 2"), ok,
                QStringLiteral("Warning the consumption or the module is too high. We suggest you to use a XWIKA02. "
                               "The current is limited to 8 amps for this module."));
    return rows;
}

// A refusal made by edits: the name field given another name first where the
// dialog has one, so that a write before the check is seen.
Row refusing(const QString& key, const QString& reason, const QList<Edit>& edits)
{
    Row made = row(key, {Step::UntouchedOk}, reason);
    made.edits = edits;
    return made;
}

// Every check an editor's OK makes, each with the edits that make it refuse.
QList<Row> refusingEdits()
{
    QList<Row> rows;
    rows << refusing(QStringLiteral("scene"), QStringLiteral("Please enter a friendly name for voice control !"),
                     {Edit::typed(QStringLiteral("lineEditName"), QStringLiteral("Sweep")),
                      Edit::set(QStringLiteral("checkBoxAlexaEnable"), true),
                      Edit::emptied(QStringLiteral("lineEditFriendlyName"))});
    rows << refusing(QStringLiteral("regulation link 0"), QStringLiteral("Please select heating and/or cooling regulation"),
                     {Edit::set(QStringLiteral("radioButtonOnOff"), true), Edit::set(QStringLiteral("checkBoxHeating"), false)});
    // Links: the text a text output is sent, or a text input reacts to,
    // emptied or longer than the master keeps.
    const QString tooLong = QStringLiteral("The text is too long. Maximum 124 characters allowed!");
    rows << refusing(QStringLiteral("link 19"), QStringLiteral("Please select or type a text in text combo"),
                     {Edit::emptied(QStringLiteral("comboBoxHandleOfText"))});
    rows << refusing(QStringLiteral("link 19"), tooLong, {Edit::overFilled(QStringLiteral("comboBoxHandleOfText"), 125)});
    rows << refusing(QStringLiteral("link 23"), QStringLiteral("Please select or write a text in text combo"),
                     {Edit::emptied(QStringLiteral("comboInputText"))});
    rows << refusing(QStringLiteral("link 23"), tooLong, {Edit::overFilled(QStringLiteral("comboInputText"), 125)});
    // The gesture link with no gesture, its delay changed first.
    rows << refusing(QStringLiteral("link 33"), QStringLiteral("Please select a gesture"),
                     {Edit::typed(QStringLiteral("teDelayTime"), QStringLiteral("0107")),
                      Edit::set(QStringLiteral("rbDelayExec"), true)});
    // DMX links: the RGBW output switched with neither its colour nor its
    // white part, and a value sent to the DMX interface's RGB item on no
    // channel.
    rows << refusing(QStringLiteral("link 44"), QStringLiteral("Select RGB or white channel"),
                     {Edit::set(QStringLiteral("cbLuxa02RgbChannel"), false)});
    rows << refusing(QStringLiteral("link 45"), QStringLiteral("Please select a DMX channel"),
                     {Edit::set(QStringLiteral("cbColor"), false)});
    // The colour cycle of link 46, its cycle time changed first.
    rows << refusing(QStringLiteral("link 46"), QStringLiteral("The color cycle is not allowed!\nPlease check DMX channels!"),
                     {Edit::typed(QStringLiteral("teTempoCycle"), QStringLiteral("0107"))});
    // Dimmer module: a minimum above its maximum.
    rows << refusing(QStringLiteral("io type 9 #0"), QStringLiteral("The minimum of Sweep is above its maximum."),
                     {Edit::typed(QStringLiteral("lineEditName_1"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxMaxValue1"), QStringLiteral("10")),
                      Edit::typed(QStringLiteral("spinBoxMinimalValue1"), QStringLiteral("90"))});
    // DALI output: a minimum not under the maximum.
    rows << refusing(QStringLiteral("io type 63"),
                     QStringLiteral("The maximum value (10) must be higher than the minimum value (20)!"),
                     {Edit::typed(QStringLiteral("lineEditIoName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxMax"), QStringLiteral("10")),
                      Edit::typed(QStringLiteral("spinBoxMin"), QStringLiteral("20"))});
    // The same, a minimum under the output's physical minimum.
    rows << refusing(QStringLiteral("io type 63"),
                     QStringLiteral("The minimum value can not be lower than the minimum physical value (1)!"),
                     {Edit::typed(QStringLiteral("lineEditIoName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxMin"), QStringLiteral("0"))});
    // DMX interface opened from its module, which adds an item: its
    // channels past the last DMX address (the item added is taken back).
    rows << refusing(QStringLiteral("module type 74"),
                     QStringLiteral("You can't use the base address.The resulting end address (514) is higher than "
                                    "the maximum authorized value (511)."),
                     {Edit::typed(QStringLiteral("editOutputName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("sbDmxAddress"), QStringLiteral("511"))});
    // The same, its addresses those of the module's item (at 100 to 102).
    rows << refusing(QStringLiteral("module type 74"), DialogSweep::dmxConflictRefusal(QStringLiteral("Module 74 io 0")),
                     {Edit::typed(QStringLiteral("editOutputName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("sbDmxAddress"), QStringLiteral("101"))});
    // DMX output: its channels past the last DMX address (on the second
    // output, which nothing uses, so that its channel count is open), and
    // the first output's addresses those of the second (at 5).
    rows << refusing(QStringLiteral("io type 52 #1"),
                     QStringLiteral("You can't use the base address '510' with that number of channels (3). The "
                                    "resulting end address (512) is higher than the maximum authorized value (511)."),
                     {Edit::typed(QStringLiteral("editOutputName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("sbDmxAddress"), QStringLiteral("510")),
                      Edit::typed(QStringLiteral("sbChannelAmount"), QStringLiteral("3"))});
    rows << refusing(QStringLiteral("io type 52 #0"), DialogSweep::dmxConflictRefusal(QStringLiteral("Module 52 io 1")),
                     {Edit::typed(QStringLiteral("editOutputName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("sbDmxAddress"), QStringLiteral("5"))});
    // DALI output: a reset level under the physical minimum of the second
    // slave (2).
    rows << refusing(QStringLiteral("io type 63 #1"),
                     QStringLiteral("The reset value must be 0 or higher than the minimum physical value (2)!"),
                     {Edit::typed(QStringLiteral("lineEditIoName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxReset"), QStringLiteral("1"))});
    // DMX group: its member taken out, then every DMX output put in, of
    // both DMX models.
    rows << refusing(QStringLiteral("group 3"),
                     QStringLiteral("Mixed DMX groups (containing XLUXA01 outputs and XLUXA02 outputs) are not allowed."),
                     {Edit::typed(QStringLiteral("edMemoName"), QStringLiteral("Sweep")),
                      Edit::keyOnEvery(QStringLiteral("memoTree"), Qt::Key_Delete),
                      Edit::keyOnEvery(QStringLiteral("outputTree"), Qt::Key_Insert)});
    // Pulse counter: a counted input without its value per pulse.
    rows << refusing(QStringLiteral("io type 61 #0"), QStringLiteral("Please enter a value for input Sweep"),
                     {Edit::typed(QStringLiteral("linePulseIoName1"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxValue1"), QStringLiteral("0"))});
    // The same, a combination counting other pulses than its inputs.
    rows << refusing(QStringLiteral("io type 61 #0"),
                     QStringLiteral("All combinations in configuration must have the same configuration."),
                     {Edit::typed(QStringLiteral("linePulseIoName1"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxPulses4"), QStringLiteral("77"))});
    // Zone: every temperature mode, then every regulation mode hidden on the
    // displays, and the question declined.
    for (const char* modes : {"dynCbTemp", "dynCbRegul"}) {
        Row hidden = refusing(QStringLiteral("zone 0"), QString(),
                              {Edit::typed(QStringLiteral("edZoneName"), QStringLiteral("Sweep")),
                               Edit::setEvery(QLatin1String(modes), false)});
        hidden.declined = QStringList{QLatin1String(modes) == QLatin1String("dynCbTemp")
                                          ? QStringLiteral("All temperature modes will be hidden on displays.")
                                          : QStringLiteral("All regulation modes will be hidden on displays.")};
        rows << hidden;
    }
    // Masters: the cloud left unset, and its question answered No (the
    // address from DHCP, so that no address check refuses first).
    for (const char* key : {"module type 82", "module type 84", "module type 103"}) {
        Row cloud = refusing(QLatin1String(key), QString(),
                             {Edit::typed(QStringLiteral("editName"), QStringLiteral("Sweep")),
                              Edit::set(QStringLiteral("cbUseDHCP"), true)});
        cloud.declined = QStringList{QStringLiteral("You do not explicitly setup Zorvanis cloud !")};
        rows << cloud;
    }
    // Temperature sensor window: overlapping heating and cooling profiles,
    // and the question cancelled.
    Row overlap = refusing(QStringLiteral("temperature sensor 0"), QString(),
                           {Edit::typed(QStringLiteral("editSensorSettingsIoName"), QStringLiteral("Sweep"))});
    overlap.declined = QStringList{QStringLiteral("Heating and cooling profiles are overlapping")};
    rows << overlap;
    // Nested editors, refused there and the swept dialog then cancelled: the
    // link's condition editor given a row on a 0-100 % input, which has no
    // value to set; a Modbus slave added in the interface's dialog, and its
    // second slave (renamed first), given the address of its first slave; and
    // the network master's TCP slave given a host address no device has, its
    // name changed first.
    rows << refusing(QStringLiteral("link 1"),
                     QStringLiteral("The condition on \"Tank level [496-56-1]\" cannot be stored: no value can be "
                                    "set for it.\nPlease choose another condition or remove this one."),
                     {Edit::doubleClicked(QStringLiteral("tableCondition")),
                      Edit::doubleClicked(QStringLiteral("listSensorWidget"), QStringLiteral("[496-56-1]"))});
    rows << refusing(QStringLiteral("module type 97"),
                     QStringLiteral("The slave address is already in use. Please, select an other address."),
                     {Edit::pressed(QStringLiteral("pushButtonAddModule")),
                      Edit::doubleClicked(QStringLiteral("listWidgetModule"), QStringLiteral("Module MODBUS HVAC")),
                      Edit::typed(QStringLiteral("spinBoxSlaveId"), QStringLiteral("1"))});
    rows << refusing(QStringLiteral("module type 97"),
                     QStringLiteral("The slave address is already in use. Please, select an other address."),
                     {Edit::doubleClicked(QStringLiteral("listWidgetModule"), QStringLiteral("[496]")),
                      Edit::typed(QStringLiteral("editName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("spinBoxSlaveId"), QStringLiteral("1"))});
    rows << refusing(QStringLiteral("module type 93"),
                     QStringLiteral("The IP address of the ModBus device is not valid ! (192.168.1.255)"),
                     {Edit::doubleClicked(QStringLiteral("listWidgetModule")),
                      Edit::typed(QStringLiteral("editName"), QStringLiteral("Sweep")),
                      Edit::typed(QStringLiteral("lineEditIp"), QStringLiteral("192.168.1.255"))});
    // Masters and the colour touch screen: an address field that is no
    // address, and a manual gateway left empty, each marked, without a box.
    for (const char* key : {"module type 82", "module type 84", "module type 103", "io type 85"}) {
        rows << refusing(QLatin1String(key), QString(),
                         {Edit::set(QStringLiteral("cbUseDHCP"), false), Edit::emptied(QStringLiteral("lineEditIP"))});
        rows << refusing(QLatin1String(key), QString(),
                         {Edit::set(QStringLiteral("cbUseDHCP"), false), Edit::set(QStringLiteral("cbManualGw"), true),
                          Edit::emptied(QStringLiteral("lineEditGateway"))});
    }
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
    rows << row(QStringLiteral("io type 241 #0"), {Step::OkReopenOk},
                QStringLiteral("the Modbus sensors' 0-100 % input: the edited OK of its slave's dialog removes it, so "
                               "the second opening finds no node"));
    rows << row(QStringLiteral("follower"), {},
                QStringLiteral("a follower node has no editor (its menu only deletes it); the follower dialog chooses "
                               "what to follow on a drop on the Followers title"));
    return rows;
}

// Dialogs whose edited OK is accepted and writes nothing, and why.
QList<Row> editsNotWritten()
{
    QList<Row> rows;
    for (const char* key : {"clock 0", "clock 2", "clock 6", "clock 7", "clock 8", "clock 9"})
        rows << row(QLatin1String(key), {Step::EditedOk},
                    QStringLiteral("the installation's own sunrise or sunset clock (a system clock): its editor shows "
                                   "it with every control disabled, and OK keeps it as it is"));
    return rows;
}

// What an accepted edited OK writes outside its object's records, as its
// dialog's documented behaviour asks.
QList<Row> editedOkWrites()
{
    QList<Row> rows;
    // An LCD output's pictures: the project's picture table holds each
    // distinct picture once, and every LCD output and picture list names
    // them by number (parameter record bytes 18 and 32).
    const QByteArray pictures("Pictures");
    const QByteArray pictureLists("Pict List");
    const QByteArray param48("Parametre 48");
    for (const char* key : {"io type 38", "io type 41"})
        rows << row(QLatin1String(key), {Step::EditedOk},
                    QStringLiteral("LCD push-button designer: a changed picture renumbers the project's shared picture "
                                   "table, which every LCD output names"),
                    {Field::records(pictures, -1), Field::anything(pictures).inEveryRecord(),
                     Field::anyBytes(pictureLists, offsetof(MyObxFileTables56::SPictListV1, pictureOffset), 2)
                         .inEveryRecord(),
                     Field::anyBytes(param48, 18, 2).inEveryRecord(), Field::anyBytes(param48, 32, 2).inEveryRecord()});
    // The sensor window's installation-wide values, and the screens of a
    // touch screen named after the sensor it shows.
    QList<Field> sensor = DialogSweep::sensorWriteFields();
    sensor << Field::anyBytes(Screens, offsetof(MyObxFileTables56::STOLM_Screen, name), 64).inEveryRecord();
    // Rows whose edits add or remove records of shared tables, so that the
    // references of other objects into them are renumbered: the tables are
    // judged whole.
    for (Row& made : rows)
        made.written = {pictureLists};
    Row infrared = row(QStringLiteral("io type 37"), {Step::EditedOk},
                       QStringLiteral("infrared emitter: a removed code renumbers the emitter's codes, and the links "
                                      "that send a later code name it by its new number"),
                       {Field::anyBytes(Links, offsetof(MyObxFileTables56::TLinkV4, outParamOffset), 2).inEveryRecord()});
    infrared.written = {QByteArrayLiteral("Code IR"), QByteArrayLiteral("Ir Data")};
    rows << infrared;
    Row rgbw = row(QStringLiteral("io type 92"), {Step::EditedOk},
                   QStringLiteral("RGBW controller: a mode change adds or removes outputs, and the touch screen pages "
                                  "that show them, renumbering the references that follow them"),
                   {Field::anyBytes(Param16, 6, 2).inEveryRecord()});
    rgbw.written = {Screens, ScreenItems};
    rows << rgbw;
    // The sweep's fake interface finds one LED slave the module lacks.
    Row dali = row(QStringLiteral("module type 63"), {Step::EditedOk},
                   QStringLiteral("DALI interface: the commissioning's new slave, kept by OK, is a new I/O after the "
                                  "module's others, shown on the default page: a new touch screen item, the items "
                                  "after it moved on, each still naming its own I/O"),
                   QList<Field>{Field::records(QByteArray("Param Dyn"), -1)} + ioInsertedFields());
    rows << dali;
    Row slaves = row(QStringLiteral("module type 97"), {Step::EditedOk},
                     QStringLiteral("Modbus interface: slave modules added and removed move every later module's "
                                    "record, which the records' pairing cannot follow among alike records"));
    slaves.written = {Modules, Inputs, Blocks, Screens, ScreenItems};
    slaves.slaveModules = {241, 242, 243};
    rows << slaves;
    Row network = row(QStringLiteral("module type 93"), {Step::EditedOk},
                      QStringLiteral("network master: the door station its scan found and the Modbus slaves added "
                                     "and removed move every later module's record, which the records' pairing "
                                     "cannot follow among alike records, and the references that follow the I/Os"),
                      {Field::anyBytes(Param16, 6, 2).inEveryRecord()});
    network.written = {Modules, Inputs, Blocks, Screens, ScreenItems};
    network.slaveModules = {241, 242, 243, 245};
    rows << network;
    for (const char* key : {"module type 241", "io type 241"}) {
        Row slave = row(QLatin1String(key), {Step::EditedOk},
                        QStringLiteral("Modbus slave: its 0-100 % input removed removes the touch screen items that "
                                       "show it, renumbering those after them"));
        slave.written = {Screens, ScreenItems};
        rows << slave;
    }
    Row scenes = row(QStringLiteral("scene"), {Step::EditedOk},
                     QStringLiteral("scene editor: a DMX action removed renumbers the DMX parameter records the other "
                                    "scenes' actions name; the scene's parameter block"),
                     {Field::anything(Blocks).inValuesOf("MyParamNgForObx")});
    scenes.written = {QByteArrayLiteral("Param Link Dmx"), QByteArrayLiteral("AmbianceAct")};
    rows << scenes;
    rows << row(QStringLiteral("temperature sensor"), {Step::EditedOk},
                QStringLiteral("temperature sensor window: OK writes the installation's absence and frost "
                               "temperatures and increment step, and the sensor's name into the touch screen pages "
                               "named after it"),
                sensor);
    return rows;
}

// What more than one edit of an accepted edited OK writes alike.
QList<Row> editsWrittenAlike()
{
    QList<Row> rows;
    // The fan-coil module's modes: an unticked mode group disables each of
    // its modes, as unticking the mode's own box does, so the comfort byte
    // (heating and cooling bits) is written by either edit.
    rows << row(QStringLiteral("io type 39"), {Step::EditedOk},
                QStringLiteral("fan-coil settings: an unticked mode group disables its comfort mode, as unticking "
                               "the comfort box does"),
                {Field::anyBytes(QByteArrayLiteral("Parametre 16"), 13, 1)});
    // The LCD designers: a tile made a clock shows no name in medium text,
    // the values the name and size edits made on it as a button give too;
    // a tile made a button, or shown by a larger grid, gets its picture
    // list (an output tile's record, format 2: bytes 4, 10 and the list's
    // table byte 15). Rewriting the tiles lays the parameter table out
    // anew: an I/O's reference to its record moves alike with any of those
    // edits (its high byte, the I/O record's byte 10).
    const QByteArray param48("Parametre 48");
    const QList<Field> tiles = {Field::anyBytes(param48, 4, 1).where(1, 2), Field::anyBytes(param48, 10, 1).where(1, 2),
                                Field::anyBytes(param48, 15, 1).where(1, 2),
                                Field::anyBytes(Inputs, offsetof(TIn, paramOffset) + 1, 1)};
    const QString tilesReason = QStringLiteral("LCD designer: a tile's function sets its name, size and picture list, "
                                               "as their own edits and a new grid do");
    rows << row(QStringLiteral("io type 38"), {Step::EditedOk}, tilesReason, tiles);
    // The flat LCD: choosing the custom tiles resets the text and border
    // colours to white, and the colour editors' edits give colours with a
    // red of ff too (the module record, format 1: bytes 16 and 20). The
    // module's data block holds the flat theme's name before its last
    // bytes: a run that keeps a name lays them out further on, where its
    // byte 68 is 00 as well.
    rows << row(QStringLiteral("io type 41"), {Step::EditedOk},
                tilesReason + QStringLiteral("; custom tiles reset the colours to white, whose red the colour editors "
                                             "give too; the theme's name moves the data block's last bytes"),
                tiles
                    + QList<Field>{Field::anyBytes(param48, 16, 1).where(1, 1),
                                   Field::anyBytes(param48, 20, 1).where(1, 1), Field::anyBytes(Blocks, 68, 1)});
    return rows;
}

// The second openings after an edited Cancel whose value edits cannot be
// put back through user input (Rig::setEditsPutBack()): they get a plain
// untouched OK.
QList<Row> editsNotPutBack()
{
    QList<Row> rows;
    const auto notPutBack = [&rows](const char* key, const QString& reason) {
        rows << row(QLatin1String(key), {Step::CancelReopenOk}, reason);
    };
    for (const char* key : {"io type 38", "io type 41"})
        notPutBack(key, QStringLiteral("keypad editor: the tile fields show the button selected in the grid, and "
                                       "the grid's edits select another: put back, they would be typed into that "
                                       "button's tile (a press on the first button selects it again)"));
    for (const char* key : {"module type 245", "io type 245"})
        notPutBack(key, QStringLiteral("door station: an edit of its credentials makes it read its inputs anew "
                                       "(names and settings as the station gives them), which putting the "
                                       "credentials back does not undo"));
    for (const char* key : {"module type 61", "io type 61"})
        notPutBack(key, QStringLiteral("sensor combinations: the type edits refill the sensor choices, and the "
                                       "sensor chosen back is refused (\"All combinations in configuration must "
                                       "have the same configuration.\")"));
    for (const char* key : {"module type 243", "io type 243"})
        notPutBack(key, QStringLiteral("Modbus module: a register kind's box unchecked drops the I/O's Lua item of "
                                       "that kind, and checked again makes a new one with the defaults (its "
                                       "flags cleared among them), which putting the box back does not undo"));
    return rows;
}

// Widgets an editor shows at its next opening otherwise than the first
// opening left them, as its dialog's documented behaviour asks (a row with
// no key holds for every dialog).
QList<Row> shownAnew()
{
    QList<Row> rows;
    const auto shown = [&rows](const QString& key, const QString& reason, const QStringList& widgets) {
        Row made = row(key, {Step::OkReopenOk}, reason);
        made.shown = widgets;
        rows << made;
    };
    shown(QString(),
          QStringLiteral("voice tab: its search text and the column it searches only choose the rows its table shows, "
                         "and each opening starts with an empty search over every column"),
          {QStringLiteral("voiceAssistWidget/leFilter"), QStringLiteral("voiceAssistWidget/cbFilterType"),
           QStringLiteral("voiceAssistWidget/tableView")});
    shown(QString(),
          QStringLiteral("live status panel: it shows each object as the dialog found it stored and as its master "
                         "reports it, and an edit only once stored"),
          {QStringLiteral("MyStatusListWidget/")});
    for (const char* key : {"group", "atmosphere group"})
        shown(QLatin1String(key),
              QStringLiteral("group editor: a member taken out of the group goes back at the end of its candidate "
                             "list, and each opening lists the candidates in the project's order"),
              {QStringLiteral("tabOutput/outputTree"), QStringLiteral("tabLed/ledTree"),
               QStringLiteral("tabVariable/variableTree")});
    {
        // A greyed field, not written: the sweep's bytes still judge the OK.
        Row friendly = row(QStringLiteral("scene"), {Step::CancelReopenOk},
                           QStringLiteral("scene editor without voice control: the greyed friendly name opens as "
                                          "the stored name and follows the name field as typed, which keeps 31 "
                                          "characters of a longer stored name"));
        friendly.shown = QStringList{QStringLiteral("lineEditFriendlyName")};
        rows << friendly;
    }
    shown(QStringLiteral("atmosphere group"),
          QStringLiteral("group editor in atmosphere mode: the direct dimming box is left as built, and nothing reads "
                         "or stores it"),
          {QStringLiteral("cbDirectDim")});
    shown(QStringLiteral("io type 37"),
          QStringLiteral("infrared emitter: the code panel shows the code last pressed and is written only by Add or "
                         "Apply, so each opening starts it empty; the codes list names each I/O as the dialog opened"),
          {QStringLiteral("groupBox/comboBoxTypeIr"), QStringLiteral("groupBox/lineEditNameIr"),
           QStringLiteral("groupBox/textEditCode"), QStringLiteral("treeWidgetCodeIr")});
    shown(QStringLiteral("link"),
          QStringLiteral("link editor: the analogue function is written only when no comparison is chosen, and the "
                         "sweep chooses one"),
          {QStringLiteral("groupBox_2/comboBoxFunction")});
    shown(QStringLiteral("module type 74"),
          QStringLiteral("DMX interface opened from its module: each opening adds a new DMX output from the defaults, "
                         "the edits went into the one added before"),
          {QStringLiteral("tabSettings/comboRgbType"), QStringLiteral("tabSettings/editOutputName"),
           QStringLiteral("tabSettings/sbDmxAddress")});
    shown(QStringLiteral("regulation link"),
          QStringLiteral("regulation link: the speed choice is not stored but found again from the stored deltas and "
                         "period; a fan-coil link keeps its offset"),
          {QStringLiteral("groupBoxRegulationData/radioButtonSlow"), QStringLiteral("groupBoxRegulationData/radioButtonUser"),
           QStringLiteral("groupBoxRegulationData/radioButtonMedium"), QStringLiteral("groupBoxRegulationData/radioButtonFast"),
           QStringLiteral("tabRegulation/doubleSpinBoxOffset")});
    shown(QStringLiteral("module type 97"),
          QStringLiteral("Modbus interface: the module type box only picks what Add creates, and opens on its first "
                         "entry"),
          {QStringLiteral("MyModbusModuleListWidget/comboBoxModuleType")});
    for (const char* key : {"io type 38", "io type 41"})
        shown(QLatin1String(key),
              QStringLiteral("LCD push-button designer: the function box shows the tile selected in the grid; a new "
                             "grid size selects its first tile, and each opening selects the node's own"),
              {QStringLiteral("gbImageType/cbImageType")});
    for (const char* key : {"io type 38", "io type 41"})
        shown(QLatin1String(key),
              QStringLiteral("LCD push-button designer: a night mode other than \"User\" stores no night times, which "
                         "the greyed time boxes then show at their minimum"),
              {QStringLiteral("tabBacklight/sbTimeFrom"), QStringLiteral("tabBacklight/sbTimeTo")});
    shown(QStringLiteral("module type 63"),
          QStringLiteral("DALI interface: the commissioning options belong to the next request only, and each opening "
                         "starts from the form's own"),
          {QStringLiteral("chkUnaddressed"), QStringLiteral("chkVisual")});
    shown(QStringLiteral("io type 73"),
          QStringLiteral("wind sensor: the speed alert is stored in tenths of a knot, and shown again in km/h as stored"),
          {QStringLiteral("tabCfg/dsb_alertS")});
    shown(QStringLiteral("clock 5"),
          QStringLiteral("a sunrise or sunset clock: it keeps only its name and shift, and ignores the days and the "
                         "date filter"),
          {QStringLiteral("groupBoxClockDate/checkBoxDay"), QStringLiteral("groupBoxClockDate/checkBoxMonth"),
           QStringLiteral("groupBoxClockDate/checkBoxYear")});
    shown(QStringLiteral("io type 47"),
          QStringLiteral("energy meter: the meter has a single I/O, whose name is the first field's; the other two "
                         "names are not stored"),
          {QStringLiteral("groupBox2/lineEditNameB"), QStringLiteral("groupBox2/lineEditNameC")});
    shown(QStringLiteral("io type 63"),
          QStringLiteral("DALI output: OK keeps the reset level between the minimum and the maximum"),
          {QStringLiteral("tabSettings/spinBoxReset")});
    return rows;
}

// Faults the sweep found that are not mended yet: the step is skipped with
// the fault's text, so the rest of the sweep still holds the rule.
QList<Row> openFaults()
{
    QList<Row> rows;
    return rows;
}

// Where a global parameter value holds the installation's cloud choice:
// after the value's head (type number, null flag, sized type name), at the
// byte that alone differs between the project's parameters with the choice
// made either way (the bytes before it are of sizes the project sets).
int cloudChoiceOffset(const MyParamGlobal& global)
{
    const int head = 9 + int(qstrlen("MyParamGlobal")) + 1;
    QByteArray streams[2];
    for (int allowed = 0; allowed < 2; ++allowed) {
        MyParamGlobal made = global;
        made.setCloudAllowed(qint8(allowed));
        QDataStream out(&streams[allowed], QIODevice::WriteOnly);
        out << made;
    }
    for (int i = 0; i < std::min(streams[0].size(), streams[1].size()); ++i) {
        if (streams[0].at(i) != streams[1].at(i))
            return head + i;
    }
    return -1;
}

// What the master dialogs write on an accepted edited OK once the master's
// replies (its version, its network settings) have made their boxes
// editable: the cloud choice is the installation's, and an XJERV05's
// number of shutters adds or removes shutter outputs, and the touch screen
// pages that show them.
QList<Row> masterReplyWrites(const MyParamGlobal& global)
{
    QList<Row> rows;
    const Field cloud = Field::anyBytes(Blocks, cloudChoiceOffset(global), 1).inValuesOf("MyParamGlobal");
    for (const char* key : {"module type 82", "module type 84", "module type 103", "io type 82", "io type 84",
                            "io type 103"}) {
        const bool shutters = QByteArray(key).endsWith("103");
        Row made = row(QLatin1String(key), {Step::EditedOk},
                       shutters ? QStringLiteral("XJERV05 dialog: the cloud box sets the installation's cloud choice, "
                                                 "and the number of shutters adds or removes shutter outputs and the "
                                                 "touch screen pages that show them, renumbering the references "
                                                 "that follow them")
                                : QStringLiteral("master dialog: the cloud box sets the installation's cloud choice"),
                       {cloud});
        if (shutters) {
            made.fields << Field::anyBytes(Param16, 6, 2).inEveryRecord();
            made.written = {Screens, ScreenItems};
        }
        rows << made;
    }
    return rows;
}

} // namespace DialogSweepTables

namespace DialogSweep {

namespace dst = DialogSweepTables;

QString dmxConflictRefusal(const QString& name)
{
    return QStringLiteral("You can't use these addresses because there is an address conflict with the output named "
                          "'%1'.")
        .arg(name);
}

void Tables::add(const Tables& more)
{
    normalisations += more.normalisations;
    writesAtOnce += more.writesAtOnce;
    notSwept += more.notSwept;
    refusals += more.refusals;
    refusingEdits += more.refusingEdits;
    closedAtOpening += more.closedAtOpening;
    notOpened += more.notOpened;
    editsNotWritten += more.editsNotWritten;
    editedOkWrites += more.editedOkWrites;
    editsWrittenAlike += more.editsWrittenAlike;
    shownAnew += more.shownAnew;
    editsNotPutBack += more.editsNotPutBack;
    openFaults += more.openFaults;
}

Tables fullProjectTables()
{
    Tables tables;
    tables.normalisations = dst::normalisations();
    tables.writesAtOnce = dst::writesAtOnce();
    tables.notSwept = dst::notSwept();
    tables.refusals = dst::refusals();
    tables.refusingEdits = dst::refusingEdits();
    tables.closedAtOpening = dst::closedAtOpening();
    tables.notOpened = dst::notOpened();
    tables.editsNotWritten = dst::editsNotWritten();
    tables.editedOkWrites = dst::editedOkWrites();
    tables.editsWrittenAlike = dst::editsWrittenAlike();
    tables.shownAnew = dst::shownAnew();
    tables.editsNotPutBack = dst::editsNotPutBack();
    tables.openFaults = dst::openFaults();
    return tables;
}

QString describe(const Outcome& outcome)
{
    QStringList parts;
    if (!outcome.openedAfter.isEmpty())
        parts << QStringLiteral("opened after the edited Cancel of %1").arg(outcome.openedAfter);
    else if (outcome.firstResult != -1)
        parts << QStringLiteral("opened again after a first opening %1")
                     .arg(outcome.firstResult == QDialog::Accepted ? QStringLiteral("accepted")
                                                                  : QStringLiteral("not accepted"));
    parts << QStringLiteral("dialogs [%1]").arg(outcome.dialogs.join(QLatin1Char(',')));
    if (!outcome.returnPressed.isEmpty())
        parts << QStringLiteral("Return pressed for %1").arg(outcome.returnPressed);
    if (outcome.okThroughReturn)
        parts << QStringLiteral("OK given as Return");
    if (!outcome.asked.isEmpty())
        parts << QStringLiteral("asked [%1]").arg(outcome.asked.join(QStringLiteral(" | ")));
    if (!outcome.unseamed.isEmpty())
        parts << QStringLiteral("run outside the seam [%1]").arg(outcome.unseamed.join(QLatin1Char(',')));
    if (!outcome.devicePressed.isEmpty())
        parts << QStringLiteral("device buttons pressed [%1]").arg(outcome.devicePressed.join(QLatin1Char(',')));
    if (outcome.editsPutBack > 0)
        parts << QStringLiteral("%1 value edits put back").arg(outcome.editsPutBack);
    if (!outcome.notDone.isEmpty())
        parts << QStringLiteral("not done: %1").arg(outcome.notDone);
    if (!outcome.difference.isEmpty())
        parts << QStringLiteral("difference: %1").arg(outcome.difference);
    if (!outcome.settingsLines.isEmpty() && outcome.settingsLines != outcome.difference)
        parts << outcome.settingsLines;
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

namespace DialogSweepOwners {

void join(Owner& owner, const Owner& more)
{
    for (auto it = more.own.cbegin(); it != more.own.cend(); ++it) {
        owner.own[it.key()] += it.value();
        owner.module[it.key()] += it.value();
    }
    for (auto it = more.module.cbegin(); it != more.module.cend(); ++it)
        owner.module[it.key()] += it.value();
}

int number(const QByteArray& record, int at)
{
    return at >= 0 && at + 1 < record.size() ? int(quint8(record.at(at)) | quint8(record.at(at + 1)) << 8) : 0;
}

} // namespace DialogSweepOwners

// The sensor's records and its place-th regulation link's (with its
// parameter record), along the chain of the sensor's regulation links.
Owner regulationLinkOwner(const QByteArray& file, const QBaseIo* sensor, int place)
{
    using namespace MyObxFileTables56;
    namespace dso = DialogSweepOwners;
    Owner owner = ioOwner(file, sensor);
    const QList<QByteArray> inputs = sectionRecords(file, "Inputs");
    const QList<QByteArray> links = sectionRecords(file, "LinkTemperature");
    const int record = sensor ? sensor->zv2_getOffset() : -1;
    if (record < 0 || record >= inputs.size() || quint8(inputs.at(record).at(offsetof(TIn, linkTable))) != TableLinkTemperature)
        return owner;
    QSet<int> seen;
    for (int at = dso::number(inputs.at(record), offsetof(TIn, firstLinkOffset)); at > 0 && at < links.size()
                                                                                  && !seen.contains(at);
         at = dso::number(links.at(at), offsetof(TLinkTemperatureV3, next))) {
        seen.insert(at);
        if (place-- == 0) {
            dso::join(owner, recordOwner(file, "LinkTemperature", at, offsetof(TLinkTemperatureV3, paramTable)));
            break;
        }
    }
    return owner;
}

Owner nodeOwner(MyObxManager& project, const QByteArray& file, const Node& node)
{
    using namespace MyObxFileTables56;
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
                int place = 0;
                for (QRegulationLink* link : sensor->getRegulationList()) {
                    if (!link)
                        continue;
                    if (index-- == 0)
                        return regulationLinkOwner(file, sensor, place);
                    ++place;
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
    case Kind::Zone: {
        const QList<QZoneObj*> zones = project.zonesByAddress();
        const QZoneObj* zone = zones.value(node.index);
        if (!zone)
            return Owner();
        Owner owner = recordOwner(file, "Zone", zone->zv2_getOffset());
        addChain(owner, file, "Zone", offsetof(SZone3, memberTable), TableZoneList, offsetof(SZone3, firstMember),
                 "Zone List", offsetof(SZoneListV2, next));
        return owner;
    }
    case Kind::Group:
    case Kind::Follower: {
        QList<QMemoObj*> groups;
        QList<QMemoObj*> followerGroups;
        for (QMemoObj* memo : project.getMemoList()) {
            if (memo)
                (memo->getMemoType() != QMemoObj::MemoFollow ? groups : followerGroups) << memo;
        }
        const QMemoObj* memo = groups.value(node.index);
        if (node.kind == Kind::Follower) {
            // The followed I/Os and variables first, then the follower groups.
            QList<QBaseIo*> followed;
            for (QBaseModule* module : project.getModuleList()) {
                for (int i = 0; i < module->getNumberOfIo(); ++i) {
                    if (QBaseIo* io = module->getIo(i); io && io->isFollowed())
                        followed << io;
                }
            }
            QList<QVarObj*> variables;
            for (QVarObj* variable : project.getVariableList()) {
                if (variable->isFollowed())
                    variables << variable;
            }
            if (node.index < followed.size())
                return ioOwner(file, followed.at(node.index));
            if (node.index < followed.size() + variables.size())
                return recordOwner(file, "Variable", variables.at(node.index - followed.size())->zv2_getOffset());
            memo = followerGroups.value(node.index - followed.size() - variables.size());
        }
        if (!memo)
            return Owner();
        Owner owner = recordOwner(file, "Memo", memo->zv2_getOffset());
        addChain(owner, file, "Memo", offsetof(SMemoV5, memberTable), TableMemoList, offsetof(SMemoV5, firstMember),
                 "Memo List", offsetof(SMemoListV2, next));
        return owner;
    }
    case Kind::AtmosphereGroup: {
        const QAmbGroupObj* group = project.getAmbGroupList().value(node.index);
        if (!group)
            return Owner();
        Owner owner = recordOwner(file, "AmbianceGroup", group->getZv2Offset());
        addChain(owner, file, "AmbianceGroup", offsetof(SAmbianceGroupV2, listTable), TableAmbianceList,
                 offsetof(SAmbianceGroupV2, firstOutput), "AmbianceList", offsetof(SAmbianceListV2, next));
        // Its scenes hold an action for each of its outputs.
        for (QAmbScene* scene : group->getAmbianceListItems()) {
            Owner held = recordOwner(file, "Ambiance", scene->zv2_getOffset());
            addChain(held, file, "Ambiance", offsetof(SAmbianceV3, actionTable), TableAmbianceAct,
                     offsetof(SAmbianceV3, firstAction), "AmbianceAct", offsetof(SAmbianceActV2, next));
            DialogSweepOwners::join(owner, held);
        }
        return owner;
    }
    case Kind::Scene: {
        QList<QAmbScene*> scenes;
        for (QAmbGroupObj* group : project.getAmbGroupList())
            scenes += group->getAmbianceListItems();
        const QAmbScene* scene = scenes.value(node.index);
        if (!scene)
            return Owner();
        Owner owner = recordOwner(file, "Ambiance", scene->zv2_getOffset());
        addChain(owner, file, "Ambiance", offsetof(SAmbianceV3, actionTable), TableAmbianceAct,
                 offsetof(SAmbianceV3, firstAction), "AmbianceAct", offsetof(SAmbianceActV2, next));
        return owner;
    }
    case Kind::Clock: {
        const QHorlObj* clock = project.getClockList().value(node.index);
        return clock ? recordOwner(file, "Horloge", clock->zv2_getOffset()) : Owner();
    }
    case Kind::Periodic: {
        const QPeriodicObj* periodic = project.getPeriodicList().value(node.index);
        return periodic ? recordOwner(file, "Periodic", periodic->zv2_getOffset()) : Owner();
    }
    case Kind::TempProfile: {
        // The profiles' records follow the table's first, unused one.
        Owner owner = recordOwner(file, "Plage", node.index + 1);
        addChain(owner, file, "Plage", -1, 0, offsetof(SPlageV2, firstSlot), "ListePlage", offsetof(SPlageListV2, next));
        return owner;
    }
    case Kind::Notification: {
        // A notification is a value of the parameter blocks' section that
        // holds its name.
        const MyCloudNotificationObj* notification = project.getCloudNotifs().value(node.index);
        if (!notification)
            return Owner();
        QByteArray name;
        for (const QChar c : notification->getName())
            name.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
        const QList<QByteArray> values = sectionRecords(file, "QtData");
        Owner owner;
        for (int i = 0; i < values.size(); ++i) {
            if (values.at(i).contains("Notif") && values.at(i).contains(name)) {
                owner.own["QtData"].insert(i);
                owner.module["QtData"].insert(i);
            }
        }
        return owner;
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

namespace DialogSweepChains {

// A chain: records of head (where the byte at tableAt is table; tableAt < 0:
// every record) name their first record of chain at offsetAt, each chain
// record its next at nextAt (0: the end).
struct Chain
{
    const char* head;
    int tableAt;
    int table;
    int offsetAt;
    const char* chain;
    int nextAt;
};

const QList<Chain>& chains()
{
    using namespace MyObxFileTables56;
    static const QList<Chain> all = {
        {"Link", -1, 0, int(offsetof(TLinkV4, firstCondition)), "Condition", int(offsetof(TConditionV2, next))},
        {"LinkTemperature", -1, 0, int(offsetof(TLinkTemperatureV3, firstCondition)), "Condition",
         int(offsetof(TConditionV2, next))},
        {"Memo", int(offsetof(SMemoV5, memberTable)), TableMemoList, int(offsetof(SMemoV5, firstMember)), "Memo List",
         int(offsetof(SMemoListV2, next))},
        {"AmbianceGroup", int(offsetof(SAmbianceGroupV2, listTable)), TableAmbianceList,
         int(offsetof(SAmbianceGroupV2, firstOutput)), "AmbianceList", int(offsetof(SAmbianceListV2, next))},
        {"Ambiance", int(offsetof(SAmbianceV3, actionTable)), TableAmbianceAct, int(offsetof(SAmbianceV3, firstAction)),
         "AmbianceAct", int(offsetof(SAmbianceActV2, next))},
        {"Zone", int(offsetof(SZone3, memberTable)), TableZoneList, int(offsetof(SZone3, firstMember)), "Zone List",
         int(offsetof(SZoneListV2, next))},
        {"Parametre 127", 70, TableDepend, 72, "Depend", int(offsetof(SDependV3, next))},
        {"Plage", -1, 0, int(offsetof(SPlageV2, firstSlot)), "ListePlage", int(offsetof(SPlageListV2, next))},
    };
    return all;
}

int number(const QByteArray& record, int at)
{
    return at >= 0 && at + 1 < record.size() ? int(quint8(record.at(at)) | quint8(record.at(at + 1)) << 8) : 0;
}

// What the head's chain holds: its records in order, each without its next.
QList<QByteArray> chainOf(const Chain& chain, const QByteArray& head, const QList<QByteArray>& records)
{
    QList<QByteArray> held;
    if (chain.tableAt >= 0 && (chain.tableAt >= head.size() || quint8(head.at(chain.tableAt)) != chain.table))
        return held;
    QSet<int> seen;
    for (int at = number(head, chain.offsetAt); at > 0 && at < records.size() && !seen.contains(at);) {
        seen.insert(at);
        QByteArray record = records.at(at);
        const int next = number(record, chain.nextAt);
        if (chain.nextAt + 1 < record.size())
            record[chain.nextAt] = record[chain.nextAt + 1] = '\0';
        held << record;
        at = next;
    }
    return held;
}

// Where the records of each section that kept them went, by their index
// before the step: the records the step removed or added found as the
// comparison of the files pairs them, the others paired in order.
QHash<QByteArray, QHash<int, int>> recordMoves(const QByteArray& before, const QByteArray& after,
                                               const QList<DialogSweep::Field>& fields)
{
    QHash<QByteArray, QSet<int>> removed;
    QHash<QByteArray, QSet<int>> added;
    for (const DialogSweep::RecordChange& change : DialogSweep::recordChanges(before, after, fields)) {
        if (change.sectionLine)
            continue;
        if (change.after.isEmpty() && change.recordBefore >= 0)
            removed[change.section].insert(change.recordBefore);
        else if (change.before.isEmpty())
            added[change.section].insert(change.record);
    }
    QHash<QByteArray, QHash<int, int>> moves;
    QSet<QByteArray> sections;
    for (auto it = removed.cbegin(); it != removed.cend(); ++it)
        sections.insert(it.key());
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        sections.insert(it.key());
    for (const QByteArray& section : qAsConst(sections)) {
        const int was = int(DialogSweep::sectionRecords(before, section).size());
        const int now = int(DialogSweep::sectionRecords(after, section).size());
        QHash<int, int>& map = moves[section];
        int to = 0;
        for (int from = 0; from < was; ++from) {
            if (removed.value(section).contains(from))
                continue;
            while (to < now && added.value(section).contains(to))
                ++to;
            if (to >= now)
                break;
            map.insert(from, to++);
        }
    }
    return moves;
}

// The record with each reference of fields (Follows fields of section)
// naming where the record it named went.
QByteArray followed(QByteArray record, const QByteArray& section, const QList<DialogSweep::Field>& fields,
                    const QHash<QByteArray, QHash<int, int>>& moves)
{
    using DialogSweep::Field;
    for (const Field& field : fields) {
        if (field.writes != Field::Writes::Follows || field.section != section || field.offset < 0
            || field.offset + 1 >= record.size() || !moves.contains(field.bytes))
            continue;
        if (field.whereOffset >= 0) {
            if (field.whereOffset >= record.size())
                continue;
            const int byte = quint8(record.at(field.whereOffset));
            if (field.whereValue < 0 ? byte == 0 : byte != field.whereValue)
                continue;
        }
        const int named = number(record, field.offset);
        const int now = moves.value(field.bytes).value(named, named);
        record[field.offset] = char(now & 0xff);
        record[field.offset + 1] = char((now >> 8) & 0xff);
    }
    return record;
}

} // namespace DialogSweepChains

// The touch screens' parameter values name their display (a screen with no
// parent), then the first items of their sensor and clock pages, each as 16
// bits high byte first, at a place that depends on the values before them.
// A step that adds or removes page items before such a page moves it: each
// page's number then names where its first item went (its first item that
// stays, or none). The two bytes of each number that does may change; one
// that does not, in a record outside owner's module, is a fault.
QList<Field> movedPageHeads(const QByteArray& before, const QByteArray& after, const QList<Field>& fields,
                            const Owner& owner, QStringList& faults)
{
    using namespace MyObxFileTables56;
    const QByteArray details(tablesNames(TableXolm02ScreenDetail));
    const QList<QByteArray> items = sectionRecords(before, details);
    QList<Field> moved;
    if (items == sectionRecords(after, details))
        return moved;
    const QHash<QByteArray, QHash<int, int>> moves = DialogSweepChains::recordMoves(before, after, fields);
    const QHash<int, int> went = moves.value(details);
    if (went.isEmpty())
        return moved;
    // A page none of whose items the comparison pairs was written anew (or
    // removed as owner's): where it went is not known, and it is left out.
    QHash<int, int> heads;
    const QSet<int> removed = owner.own.value(details);
    for (int head : pageChainHeads(items)) {
        const QList<int> chain = pageChain(items, head);
        const auto kept = std::find_if(chain.cbegin(), chain.cend(), [&went](int at) { return went.contains(at); });
        if (kept != chain.cend())
            heads.insert(head, went.value(*kept));
        else if (std::all_of(chain.cbegin(), chain.cend(), [&removed](int at) { return removed.contains(at); }))
            heads.insert(head, 0);
    }
    QSet<int> displays;
    const QList<QByteArray> screens = sectionRecords(before, tablesNames(TableXolm02Screen));
    for (int i = 1; i < screens.size(); ++i) {
        if (!screens.at(i).isEmpty() && screens.at(i).at(0) != 0
            && DialogSweepChains::number(screens.at(i), offsetof(STOLM_Screen, parent)) == 0)
            displays.insert(i);
    }
    const auto number = [](const QByteArray& bytes, int at) { return quint8(bytes.at(at)) << 8 | quint8(bytes.at(at + 1)); };
    // A colour touch screen's settings value, or its module's parameter
    // block (the module address, after the name and the version, of type 85).
    const auto touchScreenValue = [](const QByteArray& value) {
        if (value.contains(QByteArrayLiteral("MyParamXolm0xObx")))
            return true;
        const QByteArray block("MyParamNgForObx", 16);
        const int at = value.indexOf(block) + block.size();
        // Version, module address, I/O type and offset (none for the module's own).
        return at >= block.size() && value.size() > at + 16
               && quint8(value.at(at + 4)) == QBaseModuleDefs::XOLM05 && value.mid(at + 8, 8) == QByteArray(8, '\0');
    };
    const QList<QByteArray> was = sectionRecords(before, "QtData");
    const QList<QByteArray> values = sectionRecords(after, "QtData");
    // The values paired as the step moved them (by index when it moved none).
    const QHash<int, int> valueMoves = moves.value("QtData");
    const QSet<int> owned = owner.module.value("QtData") + owner.own.value("QtData");
    for (int index = 0; index < was.size(); ++index) {
        const int to = valueMoves.isEmpty() ? index : valueMoves.value(index, -1);
        if (to < 0 || to >= values.size())
            continue;
        const QByteArray& old = was.at(index);
        const QByteArray& now = values.at(to);
        if (old.size() != now.size() || !touchScreenValue(old))
            continue;
        for (int at = 0; at + 5 < old.size(); ++at) {
            const int sensors = number(old, at + 2);
            const int clocks = number(old, at + 4);
            if (!displays.contains(number(old, at)) || (sensors == 0 && clocks == 0)
                || (sensors != 0 && !heads.contains(sensors)) || (clocks != 0 && !heads.contains(clocks)))
                continue;
            for (const int place : {at + 2, at + 4}) {
                const int named = number(old, place);
                const int expected = named == 0 ? 0 : heads.value(named);
                const int actual = number(now, place);
                if (actual == expected) {
                    if (actual != named)
                        moved << Field::anyBytes("QtData", place, 2).inRecord(index);
                } else if (!owned.contains(index)) {
                    faults << QStringLiteral("QtData #%1 bytes %2-%3: a touch screen's page named %4, now %5, "
                                             "not %6 (where its first item went)")
                                  .arg(index)
                                  .arg(place)
                                  .arg(place + 1)
                                  .arg(named)
                                  .arg(actual)
                                  .arg(expected);
                }
            }
            at += 5;
        }
    }
    return moved;
}

void addHeldRecords(Owner& owner, const QByteArray& file)
{
    for (const auto& chain : DialogSweepChains::chains())
        addChain(owner, file, chain.head, chain.tableAt, chain.table, chain.offsetAt, chain.chain, chain.nextAt);
}

QList<QByteArray> chainSections()
{
    QList<QByteArray> sections;
    for (const auto& chain : DialogSweepChains::chains()) {
        if (!sections.contains(chain.chain))
            sections << chain.chain;
    }
    return sections;
}

QStringList chainFaults(const QByteArray& before, const QByteArray& after, const Owner& owner,
                        const QList<QByteArray>& written, const QList<Field>& moves)
{
    namespace dsc = DialogSweepChains;
    QStringList faults;
    // Found once, when a chain differs: where the records its members name
    // went (a member naming a record after a removed or an added one names
    // it where it is now).
    bool moved = false;
    QHash<QByteArray, QHash<int, int>> records;
    for (const dsc::Chain& chain : dsc::chains()) {
        if (written.contains(chain.chain))
            continue;
        const QList<QByteArray> headsBefore = sectionRecords(before, chain.head);
        const QList<QByteArray> headsAfter = sectionRecords(after, chain.head);
        QList<QByteArray> recordsBefore = sectionRecords(before, chain.chain);
        const QList<QByteArray> recordsAfter = sectionRecords(after, chain.chain);
        const auto follow = [&]() {
            if (!moved) {
                records = dsc::recordMoves(before, after, moves);
                moved = true;
            }
            for (QByteArray& record : recordsBefore) {
                const int next = dsc::number(record, chain.nextAt);
                record = dsc::followed(record, QByteArray(chain.chain), moves, records);
                if (chain.nextAt + 1 < record.size()) {
                    record[chain.nextAt] = char(next & 0xff);
                    record[chain.nextAt + 1] = char((next >> 8) & 0xff);
                }
            }
        };
        const QSet<int> owned = owner.module.value(chain.head) + owner.own.value(chain.head);
        if (!moves.isEmpty()) {
            // Followed only where the others' chains differ as stored.
            bool differs = headsBefore.size() != headsAfter.size();
            for (int i = 0; !differs && i < headsBefore.size(); ++i)
                differs = !owned.contains(i)
                          && dsc::chainOf(chain, headsBefore.at(i), recordsBefore)
                                 != dsc::chainOf(chain, headsAfter.at(i), recordsAfter);
            if (differs)
                follow();
        }
        if (headsBefore.size() == headsAfter.size()) {
            for (int i = 0; i < headsBefore.size(); ++i) {
                if (owned.contains(i))
                    continue;
                const QList<QByteArray> was = dsc::chainOf(chain, headsBefore.at(i), recordsBefore);
                const QList<QByteArray> now = dsc::chainOf(chain, headsAfter.at(i), recordsAfter);
                if (was != now)
                    faults << QStringLiteral("%1 #%2: its %3 held %4 records, now %5 (other records or order)")
                                  .arg(QLatin1String(chain.head))
                                  .arg(i)
                                  .arg(QLatin1String(chain.chain))
                                  .arg(was.size())
                                  .arg(now.size());
            }
            continue;
        }
        // Heads added or removed: the others' chains, in order, are found
        // again among those after the step.
        QList<QList<QByteArray>> now;
        for (const QByteArray& head : headsAfter)
            now << dsc::chainOf(chain, head, recordsAfter);
        int j = 0;
        for (int i = 0; i < headsBefore.size(); ++i) {
            if (owned.contains(i))
                continue;
            const QList<QByteArray> was = dsc::chainOf(chain, headsBefore.at(i), recordsBefore);
            while (j < now.size() && now.at(j) != was)
                ++j;
            if (j == now.size()) {
                faults << QStringLiteral("%1 #%2: its %3 (%4 records) is not found after the step")
                              .arg(QLatin1String(chain.head))
                              .arg(i)
                              .arg(QLatin1String(chain.chain))
                              .arg(was.size());
                break;
            }
            ++j;
        }
    }
    return faults;
}

QList<Field> editedObjectFields()
{
    using namespace MyObxFileTables56;
    QList<Field> fields = {Field::anything(QByteArray()).inModule()};
    // The sections whose records are parts of objects: an edit may add some.
    for (ZvTable56 table :
         {TableInputs, TableLink, TableCondition, TableMemoList, TableAmbianceList, TableAmbianceAct, TableZoneList,
          TableDepend, TableTextesIO, TableTextes, TablePictList, TableStationList, TableListePlage, TableFunctions,
          TableParamDmxIo, TableParamLinkDmx, TableParamDimmer, TableParametre8, TableParametre16, TableParametre32,
          TableParametre48, TableParametre127, TableParametre256, TableCameraList, TableXolm02ScreenDetail, TableQtData})
        fields << Field::records(QByteArray(tablesNames(table)), -1);
    const auto name = [](ZvTable56 table) { return QByteArray(tablesNames(table)); };
    // A reference (section, offset) into a table, where the record's table
    // byte names it (tableAt < 0: no table byte, where the low byte is set).
    const auto follows = [&fields, &name](ZvTable56 section, int offset, ZvTable56 into, int tableAt, int table) {
        Field field = Field::follows(name(section), offset, 2, name(into)).inEveryRecord();
        fields << (tableAt >= 0 ? field.where(tableAt, table) : field.where(offset, -1));
    };
    const auto chain = [&follows](ZvTable56 section, int offset, int tableAt, int table) {
        follows(section, offset, section, tableAt, table);
    };
    // References to I/Os.
    follows(TableModules, offsetof(TModule, firstInOffset), TableInputs, offsetof(TModule, used), -1);
    follows(TableInputs, offsetof(TIn, nextInOffset), TableInputs, offsetof(TIn, used), -1);
    follows(TableInputs, offsetof(TIn, followOffset), TableInputs, offsetof(TIn, followTable), TableInputs);
    follows(TableInputs, offsetof(TIn, followOffset), TableMemo, offsetof(TIn, followTable), TableMemo);
    follows(TableVariable, offsetof(SVarV4, followedIndex), TableInputs, offsetof(SVarV4, followKind), TableInputs);
    follows(TableVariable, offsetof(SVarV4, followedIndex), TableMemo, offsetof(SVarV4, followKind), TableMemo);
    follows(TableLink, offsetof(TLinkV4, inOffset), TableInputs, offsetof(TLinkV4, inTable), TableInputs);
    follows(TableLink, offsetof(TLinkV4, outOffset), TableInputs, offsetof(TLinkV4, outTable), TableInputs);
    follows(TableCondition, offsetof(TConditionV2, inOffset), TableInputs, offsetof(TConditionV2, inTable), TableInputs);
    follows(TableLinkTemperature, offsetof(TLinkTemperatureV3, inOffset), TableInputs,
            offsetof(TLinkTemperatureV3, inTable), TableInputs);
    follows(TableLinkTemperature, offsetof(TLinkTemperatureV3, outOffset), TableInputs,
            offsetof(TLinkTemperatureV3, outTable), TableInputs);
    follows(TableMemoList, offsetof(SMemoListV2, memberOffset), TableInputs, offsetof(SMemoListV2, memberTable),
            TableInputs);
    follows(TableAmbianceList, offsetof(SAmbianceListV2, outOffset), TableInputs, offsetof(SAmbianceListV2, outTable),
            TableInputs);
    follows(TableZoneList, offsetof(SZoneListV2, ioOffset), TableInputs, offsetof(SZoneListV2, ioTable), TableInputs);
    follows(TableTextesIO, offsetof(SStrIOV1, ioOffset), TableInputs, offsetof(SStrIOV1, ioTable), TableInputs);
    follows(TableDepend, offsetof(SDependV3, slaveOffset), TableInputs, offsetof(SDependV3, slaveTable), TableInputs);
    follows(TableXolm02ScreenDetail, offsetof(STOLM_ScreenData, objectOffset), TableInputs,
            offsetof(STOLM_ScreenData, objectTable), TableInputs);
    // Links and their conditions.
    follows(TableInputs, offsetof(TIn, firstLinkOffset), TableLink, offsetof(TIn, linkTable), TableLink);
    follows(TableInputs, offsetof(TIn, firstLinkOffset), TableLinkTemperature, offsetof(TIn, linkTable),
            TableLinkTemperature);
    follows(TableHorloge, offsetof(THorlogeV4, firstLinkOffset), TableLink, offsetof(THorlogeV4, firstLinkTable),
            TableLink);
    follows(TablePeriodic, offsetof(SPeriodV2, firstLinkOffset), TableLink, offsetof(SPeriodV2, firstLinkTable),
            TableLink);
    follows(TableVariable, offsetof(SVarV4, firstLinkOffset), TableLink, offsetof(SVarV4, firstLinkTable), TableLink);
    chain(TableLink, offsetof(TLinkV4, next), offsetof(TLinkV4, nextTable), TableLink);
    chain(TableLinkTemperature, offsetof(TLinkTemperatureV3, next), offsetof(TLinkTemperatureV3, nextTable),
          TableLinkTemperature);
    follows(TableLink, offsetof(TLinkV4, firstCondition), TableCondition, -1, 0);
    follows(TableLinkTemperature, offsetof(TLinkTemperatureV3, firstCondition), TableCondition, -1, 0);
    chain(TableCondition, offsetof(TConditionV2, next), -1, 0);
    // Members of groups, scenes and zones; slave sensors; texts; pictures.
    follows(TableMemo, offsetof(SMemoV5, firstMember), TableMemoList, offsetof(SMemoV5, memberTable), TableMemoList);
    chain(TableMemoList, offsetof(SMemoListV2, next), -1, 0);
    follows(TableAmbianceGroup, offsetof(SAmbianceGroupV2, firstOutput), TableAmbianceList,
            offsetof(SAmbianceGroupV2, listTable), TableAmbianceList);
    chain(TableAmbianceList, offsetof(SAmbianceListV2, next), -1, 0);
    follows(TableAmbiance, offsetof(SAmbianceV3, firstAction), TableAmbianceAct, offsetof(SAmbianceV3, actionTable),
            TableAmbianceAct);
    chain(TableAmbianceAct, offsetof(SAmbianceActV2, next), -1, 0);
    follows(TableZone, offsetof(SZone3, firstMember), TableZoneList, offsetof(SZone3, memberTable), TableZoneList);
    chain(TableZoneList, offsetof(SZoneListV2, next), -1, 0);
    follows(TableParametre127, 72, TableDepend, 70, TableDepend);
    chain(TableDepend, offsetof(SDependV3, next), -1, 0);
    follows(TableTextesIO, offsetof(SStrIOV1, textOffset), TableTextes, offsetof(SStrIOV1, textTable), TableTextes);
    chain(TablePictList, offsetof(SPictListV1, next), -1, 0);
    // Parameter records: a table byte, then the record's number.
    const QList<ZvTable56> params = {TableParametre8,  TableParametre16,  TableParametre32, TableParametre48,
                                     TableParametre127, TableParametre256, TableParamDimmer, TableParamLinkDmx,
                                     TableParamDmxIo,  TableFunctions};
    const QList<QPair<ZvTable56, int>> naming = {{TableModules, int(offsetof(TModule, paramTable))},
                                                 {TableInputs, int(offsetof(TIn, paramTable))},
                                                 {TableLink, int(offsetof(TLinkV4, outParamTable))},
                                                 {TableLink, int(offsetof(TLinkV4, inParamTable))},
                                                 {TableLinkTemperature, int(offsetof(TLinkTemperatureV3, paramTable))}};
    for (const auto& by : naming) {
        for (ZvTable56 table : params)
            follows(by.first, by.second + 1, table, by.second, table);
    }
    return fields;
}

// An edited OK that writes the module table whole (it adds or removes
// slave modules, moving every later record) still leaves every other module
// its record: by address, the same bytes but for its place on the bus and
// its references to its I/Os and its parameters, which move with them.
// Only modules of the slave types come or go. Empty, or the modules that
// differ.
QString moduleRecordFaults(const QByteArray& before, const QByteArray& after, const Owner& owner,
                           const QList<int>& slaveTypes)
{
    using namespace MyObxFileTables56;
    const auto addressOf = [](const QByteArray& record) {
        const auto* bytes = reinterpret_cast<const uchar*>(record.constData());
        return qFromLittleEndian<quint32>(bytes + offsetof(TModule, absoluteAdr));
    };
    const auto byAddress = [&addressOf](const QByteArray& file) {
        QMap<quint32, QByteArray> modules;
        for (QByteArray record : sectionRecords(file, DialogSweepTables::Modules)) {
            if (record.size() < int(sizeof(TModule)) || record.at(0) == 0)
                continue;
            const quint32 address = addressOf(record);
            for (int at : {int(offsetof(TModule, localAdr)), int(offsetof(TModule, localAdr)) + 1,
                           int(offsetof(TModule, firstInOffset)), int(offsetof(TModule, firstInOffset)) + 1,
                           int(offsetof(TModule, paramOffset)), int(offsetof(TModule, paramOffset)) + 1})
                record[at] = '\0';
            modules.insert(address, record);
        }
        return modules;
    };
    const QMap<quint32, QByteArray> was = byAddress(before);
    const QMap<quint32, QByteArray> now = byAddress(after);
    QSet<quint32> own;
    const QList<QByteArray> records = sectionRecords(before, DialogSweepTables::Modules);
    for (int index : owner.module.value(DialogSweepTables::Modules) + owner.own.value(DialogSweepTables::Modules)) {
        if (index >= 0 && index < records.size() && records.at(index).size() >= int(sizeof(TModule)))
            own.insert(addressOf(records.at(index)));
    }
    const auto slave = [&slaveTypes](quint32 address) { return slaveTypes.contains(int(address >> 24)); };
    QStringList faults;
    for (auto it = was.cbegin(); it != was.cend(); ++it) {
        if (own.contains(it.key()) || slave(it.key()))
            continue;
        if (!now.contains(it.key()))
            faults << QStringLiteral("module %1 removed").arg(it.key(), 8, 16, QLatin1Char('0'));
        else if (now.value(it.key()) != it.value())
            faults << QStringLiteral("module %1 changed").arg(it.key(), 8, 16, QLatin1Char('0'));
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!was.contains(it.key()) && !slave(it.key()))
            faults << QStringLiteral("module %1 added").arg(it.key(), 8, 16, QLatin1Char('0'));
    }
    return faults.isEmpty() ? QString()
                            : QStringLiteral("the module table, written whole: %1")
                                  .arg(faults.mid(0, 6).join(QStringLiteral(", ")));
}

QString editedOkFault(const Outcome& outcome, const QList<Field>& fields, const Owner& owner,
                      const QList<QByteArray>& written)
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
    // Judged as an untouched OK outside the edited object's records; the
    // chains by what they hold, as long as their references into the I/Os
    // keep their numbers.
    QList<QByteArray> whole = written;
    QList<Field> judged = fields;
    QStringList faults;
    judged << movedPageHeads(outcome.expectedBytes, outcome.savedBytes, fields, owner, faults);
    if (sectionRecords(outcome.expectedBytes, "Inputs").size() == sectionRecords(outcome.savedBytes, "Inputs").size()) {
        for (const auto& chain : DialogSweepChains::chains()) {
            if (!whole.contains(chain.chain))
                judged << Field::anyBytes(chain.head, chain.offsetAt, 2).inEveryRecord();
        }
        faults += chainFaults(outcome.expectedBytes, outcome.savedBytes, owner, written, fields);
        whole += chainSections();
    }
    // A reference into a section judged whole may name any of its records.
    for (Field& field : judged) {
        if (field.writes == Field::Writes::Follows && whole.contains(field.bytes)) {
            field.writes = Field::Writes::Any;
            field.mustMove = false;
        }
    }
    faults += fieldFaults(outcome.expectedBytes, outcome.savedBytes, judged, owner, whole);
    if (faults.isEmpty())
        return QString();
    QStringList module;
    for (auto it = owner.module.cbegin(); it != owner.module.cend(); ++it) {
        QList<int> indexes = it.value().values();
        std::sort(indexes.begin(), indexes.end());
        if (!indexes.isEmpty())
            module << QStringLiteral("%1 #%2-%3").arg(QString::fromLatin1(it.key())).arg(indexes.first()).arg(indexes.last());
    }
    return QStringLiteral("accepted, with changes outside the edited object's records (%2; with its module's: %4): "
                          "%1 (%3)")
        .arg(faults.mid(0, 8).join(QStringLiteral(" | ")), owner.describe(), describe(outcome),
             module.join(QStringLiteral(", ")));
}

QStringList unmappedWrites(const Outcome& all, const QList<Outcome>& leftOut, const Owner& owner,
                           const QList<Field>& normalised)
{
    // The bytes an untouched OK writes by the dialog's own rules.
    // A field with a where byte is one only in the records that hold its
    // value there (Field::where()).
    const auto normalises = [&normalised](const QByteArray& section, const QByteArray& record, int at) {
        for (const Field& field : normalised) {
            if (field.section != section || field.writes == Field::Writes::Records)
                continue;
            if (field.whereOffset >= 0) {
                const int byte = field.whereOffset < record.size() ? uchar(record.at(field.whereOffset)) : -1;
                if (byte < 0 || (field.whereValue < 0 ? byte == 0 : byte != field.whereValue))
                    continue;
            }
            const int size = int(record.size());
            const int from = field.offset < 0 ? size + field.offset : field.offset;
            if (at >= from && at < from + field.size)
                return true;
        }
        return false;
    };
    QStringList faults;
    if (all.savedBytes.isEmpty())
        return faults;
    QHash<QByteArray, QSet<int>> judged = owner.module;
    for (auto it = owner.own.cbegin(); it != owner.own.cend(); ++it)
        judged[it.key()].unite(it.value());
    QList<QByteArray> sections = judged.keys();
    std::sort(sections.begin(), sections.end());
    for (const QByteArray& section : qAsConst(sections)) {
        const QList<QByteArray> before = sectionRecords(all.expectedBytes, section);
        const QList<QByteArray> after = sectionRecords(all.savedBytes, section);
        if (before.size() != after.size())
            continue;
        // A run that wrote nothing left the bytes as they were.
        QList<QList<QByteArray>> others;
        for (const Outcome& run : leftOut)
            others << sectionRecords(run.savedBytes.isEmpty() ? all.expectedBytes : run.savedBytes, section);
        QList<int> records = judged.value(section).values();
        std::sort(records.begin(), records.end());
        for (int record : qAsConst(records)) {
            if (record < 0 || record >= after.size() || before.at(record) == after.at(record))
                continue;
            const QByteArray& was = before.at(record);
            const QByteArray& now = after.at(record);
            for (int at = 0; at < now.size(); ++at) {
                if ((at < was.size() && was.at(at) == now.at(at)) || normalises(section, now, at))
                    continue;
                bool mapped = false;
                for (const QList<QByteArray>& other : qAsConst(others)) {
                    // A run whose section moved writes elsewhere: it tells
                    // nothing against this byte.
                    const QByteArray& theirs = other.size() == after.size() ? other.at(record) : QByteArray();
                    if (theirs.isNull() || at >= theirs.size() || theirs.at(at) != now.at(at)) {
                        mapped = true;
                        break;
                    }
                }
                const auto hex = [](char byte) {
                    return QStringLiteral("%1").arg(uint(uchar(byte)), 2, 16, QLatin1Char('0'));
                };
                if (!mapped)
                    faults << QStringLiteral("%1 #%2 byte %3 (%4 -> %5)")
                                  .arg(QString::fromLatin1(section))
                                  .arg(record)
                                  .arg(at)
                                  .arg(at < was.size() ? hex(was.at(at)) : QStringLiteral("none"), hex(now.at(at)));
            }
        }
    }
    return faults;
}

SweepTest::SweepTest() = default;
SweepTest::~SweepTest() = default;

void SweepTest::initTestCase()
{
    initSweepResources();
    // The images database the editors read and write, in test folders of its
    // own, holding every picture the project uses.
    m_images = std::make_unique<ImagesDbFixture>();
    m_images->connectWithDefaultRows();
    ObxDbConnector::getInstance()->close();
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 11), QTime(9, 5, 0)));
    m_tables = tables();
    m_rig = std::make_unique<Rig>(builder());
    QVERIFY(m_rig->isReady());
    addProjectPictures(*m_images, m_rig->project());
    m_rig->keepStores();
    m_rig->setOwnerFinder(nodeOwner);
    QVERIFY(dst::cloudChoiceOffset(m_rig->project().getParamGlobalConst()) > 0);
    m_tables.editedOkWrites += dst::masterReplyWrites(m_rig->project().getParamGlobalConst());
    m_nodes = m_rig->nodes();
    // Objects of one kind open the same dialog: modules and I/Os by their
    // key, the others by their kind (a follower and a follower group apart).
    // The first few of each kind are followed by the next (the first may be
    // one whose fields are locked, as a system clock's), which keeps the
    // cost to a few openings a kind.
    constexpr int PairsOfKind = 3;
    QHash<QString, int> lastOfKind;
    QHash<QString, int> pairs;
    for (int index = 0; index < m_nodes.size(); ++index) {
        const Node& node = m_nodes.at(index);
        QString kind = node.key;
        if (node.kind != Kind::Module && node.kind != Kind::Io)
            kind = kind.left(kind.lastIndexOf(QLatin1Char(' ')));
        const auto last = lastOfKind.find(kind);
        if (last == lastOfKind.end()) {
            lastOfKind.insert(kind, index);
        } else if (pairs[kind] < PairsOfKind) {
            ++pairs[kind];
            m_nextOfKind.insert(*last, index);
            *last = index;
        }
    }
    qInfo().noquote() << "objects opened after another of their kind:" << m_nextOfKind.size();
}

void SweepTest::cleanupTestCase()
{
    m_rig.reset();
    MyDateTime::clearFixed();
    m_images.reset();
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
    const Row* writing = findRow(m_tables.writesAtOnce, swept, step == Step::EditedOk ? Step::EditedCancel : step);
    // The node's records, found in the project as it is before the step.
    Owner owner = step == Step::EditedOk || findRow(m_tables.normalisations, swept, step) || writing
                      ? nodeOwner(m_rig->project(), m_rig->baseline(), swept)
                      : Owner();
    if (writing)
        addSlaveModules(owner, m_rig->project(), m_rig->baseline(), writing->slaveModules);
    Writers held;
    if (writing) {
        held.mode = Writers::Mode::Held;
        held.names = writing->writers;
    }
    // An edited Cancel or OK opens the node again in the same process and
    // gives it an untouched OK, judged under the second opening's step.
    const Step again = secondOpening(step);
    const bool reopens = again != step && (unskipped || !findRow(m_tables.openFaults, swept, again));
    // After an edited Cancel and its second opening, the next object of the
    // node's kind is opened in the same process: a value or a choice the
    // dialog carries from one object to the next is met there.
    const Node* other = nullptr;
    if (reopens && step == Step::EditedCancel && m_nextOfKind.contains(node)) {
        other = &m_nodes.at(m_nextOfKind.value(node));
        if (!unskipped && findRow(m_tables.openFaults, *other, Step::UntouchedOk))
            other = nullptr;
    }
    Owner againOwner;
    if (reopens) {
        // The untouched OK's records, as the plain step finds them.
        if (writing || findRow(m_tables.normalisations, swept, again)
            || findRow(m_tables.normalisations, swept, Step::UntouchedOk)) {
            againOwner = step == Step::EditedOk || findRow(m_tables.normalisations, swept, step) || writing
                             ? owner
                             : nodeOwner(m_rig->project(), m_rig->baseline(), swept);
        }
    }
    // The second opening after an edited Cancel gets its value edits put
    // back before its untouched OK.
    m_rig->setEditsPutBack(step == Step::EditedCancel && !findRow(m_tables.editsNotPutBack, swept, again));
    // An edit that disabled or hid other controls: the step runs again with
    // those edited first, until every control was reached.
    constexpr int MostPasses = 4;
    QList<int> first;
    QStringList devicePressed;
    Outcome last;
    for (int pass = 0; pass < MostPasses; ++pass) {
        Outcome reopened;
        const bool twice = reopens && pass == 0;
        Outcome next;
        m_rig->setNextObject(twice ? other : nullptr, &next);
        const Outcome outcome = m_rig->run(swept, step, held, first, twice ? &reopened : nullptr);
        m_rig->setNextObject(nullptr, nullptr);
        last = outcome;
        m_rig->setEditsPutBack(false);
        judge(swept, step, outcome, owner);
        if (QTest::currentTestFailed())
            return;
        if (step == Step::UntouchedOk) {
            // Every window and box the editor showed says what it is, whole.
            const QStringList titles = titleFaults(outcome);
            QVERIFY2(titles.isEmpty(), qPrintable(titles.join(QStringLiteral("; "))));
            // Where OK is the default button, a user may end with Return:
            // the same verdict holds.
            if (pass == 0 && outcome.okTakesReturn) {
                m_rig->setOkByReturn(true);
                const Outcome byReturn = m_rig->run(swept, step, held, first, nullptr);
                m_rig->setOkByReturn(false);
                QVERIFY2(byReturn.okThroughReturn, qPrintable("OK was not given as Return: " + describe(byReturn)));
                judge(swept, step, byReturn, owner);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        if (twice) {
            judgeReopened(swept, again, reopened, againOwner);
            if (QTest::currentTestFailed())
                return;
        }
        if (twice && other) {
            judgeOtherObject(swept, *other, next);
            if (QTest::currentTestFailed())
                return;
        }
        devicePressed = outcome.deviceButtonsFound;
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
    if (step == Step::EditedOk && last.result == QDialog::Accepted && last.changedProject
        && !findRow(m_tables.editsNotWritten, swept, step)) {
        sweepEditMap(swept, held, first, last, owner);
        if (QTest::currentTestFailed())
            return;
    }
    if ((step == Step::EditedCancel || step == Step::EditedOk) && !devicePressed.isEmpty()) {
        sweepDevices(swept, step, held, first, owner);
        if (QTest::currentTestFailed())
            return;
    }
    if (writing && step != Step::EditedOk)
        sweepWriters(swept, step, *writing, owner);
}

void SweepTest::sweepEditMap(const Node& swept, const Writers& held, const QList<int>& first, const Outcome& all,
                             const Owner& owner)
{
    // Nodes of one kind share their dialog's layout: its map is learnt once,
    // and a dialog of many layouts (the link editor's, one per action) is
    // mapped on its first few in a process (each part of the sweep holds
    // other nodes, so other layouts).
    constexpr int MostLayoutsOfADialog = 2;
    QStringList places;
    for (int place : all.editedControls)
        places << QString::number(place);
    const QString dialog = all.dialogs.value(0);
    const QString layout = dialog + QLatin1Char(':') + places.join(QLatin1Char(','));
    if (m_mapped.contains(layout) || m_mappedOfDialog.value(dialog) >= MostLayoutsOfADialog)
        return;
    QList<Field> normalised;
    if (const Row* row = findRow(m_tables.normalisations, swept, Step::UntouchedOk))
        normalised += row->fields;
    if (const Row* row = findRow(m_tables.editsWrittenAlike, swept, Step::EditedOk))
        normalised += row->fields;
    // Against no run at all, every byte the edited OK changed.
    QStringList faults = unmappedWrites(all, {}, owner, normalised);
    if (faults.isEmpty())
        return;
    m_mapped.insert(layout);
    ++m_mappedOfDialog[dialog];
    QList<Outcome> leftOut;
    QStringList edits;
    // Each run can only take bytes off the list of those no edit writes: the
    // map ends once none is left.
    const auto runWithout = [&](const QList<int>& values, bool views, const QString& edit) {
        if (faults.isEmpty())
            return;
        m_rig->setEditsLeftOut(values, views);
        leftOut << m_rig->run(swept, Step::EditedOk, held, first);
        m_rig->setEditsLeftOut({}, false);
        edits << edit;
        faults = unmappedWrites(all, leftOut, owner, normalised);
    };
    // The value edits in a few runs of neighbours, in the order of their
    // edits (widgets that show one value side by side fall together): a
    // byte written with any edit is still written alike by each run.
    constexpr int MostGroups = 4;
    const int edited = int(all.editedControls.size());
    const int groups = std::min(MostGroups, edited);
    for (int group = 0; group < groups; ++group) {
        const QList<int> left =
            all.editedControls.mid(group * edited / groups, (group + 1) * edited / groups - group * edited / groups);
        runWithout(left, false, QStringLiteral("places %1").arg(placesText(left)));
    }
    runWithout({}, true, QStringLiteral("views and buttons"));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("accepted, writing bytes no edit writes (each written alike with any one of "
                                       "these left out: %1): %2 (%3)")
                            .arg(edits.join(QStringLiteral(", ")), faults.mid(0, 8).join(QStringLiteral(" | ")),
                                 describe(all))));
}

void SweepTest::sweepDevices(const Node& swept, Step step, const Writers& held, const QList<int>& first,
                             const Owner& owner)
{
    // The step again with the window's sessions to the fake masters open and
    // the device buttons pressed, their questions answered Yes, then (for
    // Cancel) declined: judged as the plain step.
    // A button the edits disable (and whose work may end the session) is
    // pressed before the edits in runs of their own.
    const OpenSessions sessions(*m_rig);
    QVERIFY2(sessions.isOpen(), "the sessions to the fake masters did not open");
    bool pressesFirst = false;
    for (const bool devicesFirst : {false, true}) {
        if (devicesFirst && !pressesFirst)
            break;
        m_rig->setDevicesFirst(devicesFirst);
        for (const bool declined : {false, true}) {
            if (declined && step != Step::EditedCancel)
                break;
            m_rig->setDeviceQuestionsDeclined(declined);
            const Outcome outcome = m_rig->run(swept, step, held, first);
            pressesFirst = pressesFirst || !outcome.deviceButtonsFirst.isEmpty();
            judge(swept, step, outcome, owner);
            if (QTest::currentTestFailed()) {
                qInfo().noquote() << "with the sessions open, the device buttons' questions"
                                  << (declined ? "declined" : "answered Yes")
                                  << (devicesFirst ? "and those the edits disable pressed first" : "");
                return;
            }
        }
    }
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
    QVERIFY2(outcome.deviceFault.isEmpty(), qPrintable(outcome.deviceFault + ": " + what));
    QVERIFY2(!outcome.settingsChanged, qPrintable("the settings file changed: " + what));
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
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
        judgeRefused(outcome, row->reason);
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
        // Outside the edited object's records, what an untouched OK may write.
        QList<Field> fields = editedObjectFields();
        QList<QByteArray> written;
        if (const Row* row = findRow(m_tables.normalisations, swept, Step::UntouchedOk))
            fields += row->fields;
        if (const Row* row = findRow(m_tables.editedOkWrites, swept, step)) {
            fields += row->fields;
            written += row->written;
            if (row->written.contains(DialogSweepTables::Modules) && outcome.result == QDialog::Accepted) {
                const QString modules =
                    moduleRecordFaults(outcome.expectedBytes, outcome.savedBytes, owner, row->slaveModules);
                QVERIFY2(modules.isEmpty(), qPrintable(modules + QStringLiteral(": ") + describe(outcome)));
            }
        }
        const QString fault = editedOkFault(outcome, fields, owner, written);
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

void SweepTest::judgeRefused(const Outcome& outcome, const QString& reason)
{
    const QString what = describe(outcome);
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (!reason.isEmpty())
        QVERIFY2(outcome.asked.contains(reason), qPrintable("not refused: " + what));
    QVERIFY2(outcome.result != QDialog::Accepted, qPrintable("accepted: " + what));
    QVERIFY2(outcome.refusedOpen, qPrintable("the dialog closed at the refused OK: " + what));
    QVERIFY2(!outcome.changedProject, qPrintable("refused, yet the project changed: " + what));
    QVERIFY2(!outcome.modified, qPrintable("refused, yet the project is marked modified: " + what));
    QVERIFY2(!outcome.settingsChanged, qPrintable("refused, yet the settings file changed: " + what));
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
}

void SweepTest::judgeShownAgain(const Node& swept, Step step, const Outcome& outcome)
{
    // Every row that names the node, and those that name no node (every
    // dialog's).
    QStringList forgiven;
    for (const Row& row : m_tables.shownAnew) {
        if (row.key.isEmpty() || findRow({row}, swept, step))
            forgiven += row.shown;
    }
    const QString fault = shownAgainFault(step, outcome, forgiven);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + " (" + describe(outcome) + ")"));
}

void SweepTest::judgeReopened(const Node& swept, Step step, const Outcome& outcome, const Owner& owner)
{
    judgeShownAgain(swept, step, outcome);
    if (QTest::currentTestFailed())
        return;
    if (outcome.editsPutBack > 0) {
        // Put back, every widget shows what it showed as it opened: the OK
        // is then an untouched one.
        QStringList forgiven;
        for (const Row& row : m_tables.shownAnew) {
            if (row.key.isEmpty() || findRow({row}, swept, step))
                forgiven += row.shown;
        }
        const QStringList left = shownDifferences(outcome.shownAtOpening, outcome.shownAtOk, forgiven);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("%1 value edits put back, yet: %2 (%3)")
                                                .arg(outcome.editsPutBack)
                                                .arg(left.mid(0, 8).join(QStringLiteral(" | ")), describe(outcome))));
    }
    // A refused first OK left the project as it was: the second opening is
    // an untouched OK as any other, as after a Cancel.
    if (step == Step::CancelReopenOk || outcome.firstResult != QDialog::Accepted) {
        judge(swept, Step::UntouchedOk, outcome, owner);
        return;
    }
    const QString what = describe(outcome);
    QVERIFY2(!outcome.settingsChanged, qPrintable("the settings file changed: " + what));
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
    if (findRow(m_tables.notOpened, swept, Step::UntouchedOk) || findRow(m_tables.closedAtOpening, swept, Step::UntouchedOk)) {
        QVERIFY2(!outcome.changedProject, qPrintable(what));
        return;
    }
    // The first OK removed the node itself: there is nothing to open again.
    if (const Row* row = findRow(m_tables.notOpened, swept, step)) {
        QVERIFY2(outcome.dialogs.isEmpty() && !outcome.changedProject,
                 qPrintable("listed as gone after the first OK (" + row->reason + "), yet: " + what));
        return;
    }
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    if (outcome.result != QDialog::Accepted) {
        // What the first OK wrote may now be refused: nothing changes.
        QVERIFY2(!outcome.changedProject && !outcome.modified, qPrintable("refused, yet: " + what));
        return;
    }
    // Accepted: the bytes the first OK left, but for what an untouched OK
    // normalises, in the records the node holds now.
    const Row* row = findRow(m_tables.normalisations, swept, Step::UntouchedOk);
    if (!row || !outcome.changedProject) {
        QVERIFY2(outcome.difference.isEmpty(), qPrintable(what));
        return;
    }
    QVERIFY2(outcome.modified, qPrintable("written, yet not marked modified: " + what));
    const QStringList faults = fieldFaults(outcome.expectedBytes, outcome.savedBytes, row->fields, outcome.reopenedOwner);
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("changes the normalisation does not make: %1 (%2)")
                                              .arg(faults.mid(0, 24).join(QStringLiteral(" | ")), what)));
}

void SweepTest::judgeOtherObject(const Node& swept, const Node& other, const Outcome& outcome)
{
    // The cancelled edits left the project as it was: the other object's
    // untouched OK writes back its own bytes, as when it opens first.
    Outcome told = outcome;
    told.openedAfter = swept.label;
    judge(other, Step::UntouchedOk, told, outcome.reopenedOwner);
}

void SweepTest::sweepWriters(const Node& swept, Step step, const Row& row, const Owner& owner)
{
    QVERIFY2(!row.writers.isEmpty(), qPrintable("a write at once that names no writer: " + row.reason));
    Writers pressed;
    pressed.names = row.writers;
    pressed.selections = row.selections;
    const Outcome outcome = m_rig->run(swept, step, pressed);
    const QString what = describe(outcome);
    QVERIFY2(!outcome.writersPressed.isEmpty(),
             qPrintable("none of the writers (" + row.writers.join(QStringLiteral(", ")) + ") was pressed: " + what));
    QVERIFY2(outcome.unseamed.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.notDone.isEmpty(), qPrintable(what));
    QVERIFY2(outcome.storesDifference.isEmpty(), qPrintable(outcome.storesDifference + ": " + what));
    // A row whose writers write a view's selection holds them to it.
    const Owner writersOwner =
        row.selectionOwner ? row.selectionOwner(m_rig->baseline(), outcome.selections) : owner;
    const QString fault = writesAtOnceFault(outcome, row.reason, row.fields, row.written, writersOwner);
    QVERIFY2(fault.isEmpty(), qPrintable(fault + " (selected at the presses: " + outcome.selections.join(" | ") + ")"));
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

// One row per refusal check with its edits, on the first node its key
// names.
void SweepTest::refusedEdits_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("node");
    if (!inPart("refusedEdits")) {
        QTest::newRow("not in this part of the sweep") << -1 << -1;
        return;
    }
    for (int index = 0; index < m_tables.refusingEdits.size(); ++index) {
        if (!inPart(index))
            continue;
        const Row& row = m_tables.refusingEdits.at(index);
        int node = -1;
        for (int i = 0; i < m_nodes.size() && node < 0; ++i) {
            if (findRow({row}, m_nodes.at(i), Step::UntouchedOk))
                node = i;
        }
        QStringList edits;
        for (const Edit& edit : row.edits)
            edits << edit.describe();
        for (const QString& start : row.declined)
            edits << QStringLiteral("\"%1\" declined").arg(start);
        QTest::newRow(qPrintable(QStringLiteral("%1: %2").arg(row.key, edits.join(QStringLiteral(", "))))) << index
                                                                                                            << node;
    }
}

void SweepTest::refusedEdits()
{
    QFETCH(int, row);
    QFETCH(int, node);
    if (row < 0)
        QSKIP("run by another part of the sweep");
    const Row& refusing = m_tables.refusingEdits.at(row);
    QVERIFY2(node >= 0, qPrintable("no node of the project has the key " + refusing.key));
    QVERIFY2(!refusing.edits.isEmpty() || !refusing.declined.isEmpty(),
             qPrintable("a refusing row that makes no edit: " + refusing.reason));
    const Outcome outcome =
        m_rig->run(m_nodes.at(node), Step::UntouchedOk, Writers(), {}, nullptr, refusing.edits,
                   refusing.declined);
    for (const QString& start : refusing.declined) {
        const bool asked = std::any_of(outcome.asked.cbegin(), outcome.asked.cend(),
                                       [&start](const QString& text) { return text.startsWith(start); });
        QVERIFY2(asked, qPrintable("not asked: " + start + ": " + describe(outcome)));
    }
    judgeRefused(outcome, refusing.reason);
    if (QTest::currentTestFailed() || !outcome.editedNested || outcome.nestedAt < 0)
        return;
    // Refused in a nested editor, which was then closed, the swept dialog is
    // given OK: it must store what it stores with the nested editor opened by
    // the same edits and cancelled untouched. What the refused editor left in
    // an object it made or edited would be stored with it.
    const Node& swept = m_nodes.at(node);
    m_rig->setOkAfterNested(true);
    const Outcome untouched = m_rig->run(swept, Step::UntouchedOk, Writers(), {}, nullptr,
                                         refusing.edits.mid(0, outcome.nestedAt + 1), refusing.declined);
    const Outcome refused =
        m_rig->run(swept, Step::UntouchedOk, Writers(), {}, nullptr, refusing.edits, refusing.declined);
    m_rig->setOkAfterNested(false);
    const QString what = describe(refused);
    QVERIFY2(untouched.notDone.isEmpty() && refused.notDone.isEmpty(),
             qPrintable("given OK after the nested editor: " + describe(untouched) + " / " + what));
    QVERIFY2(refused.asked.contains(refusing.reason), qPrintable("not refused: " + what));
    const QByteArray expected = untouched.difference.isEmpty() ? m_rig->baseline() : untouched.savedBytes;
    const QByteArray stored = refused.difference.isEmpty() ? m_rig->baseline() : refused.savedBytes;
    QVERIFY2(stored == expected,
             qPrintable(QStringLiteral("OK after the nested editor's refusal stores what its untouched Cancel "
                                       "would not: %1; records changed: %2")
                            .arg(TestObxProject::savedDifference(expected, stored),
                                 describeChanges(recordChanges(expected, stored)).join(QStringLiteral(" | ")))));
    QVERIFY2(refused.modified == untouched.modified, qPrintable("the modified flag differs: " + what));
    QVERIFY2(!refused.settingsChanged && refused.storesDifference.isEmpty(),
             qPrintable("the settings file or a store changed: " + what));
}

void SweepTest::nothingLostAfterSweep()
{
    QCOMPARE(m_rig->reopenedDifference(), QString());
}

} // namespace DialogSweep
