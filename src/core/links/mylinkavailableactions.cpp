/*
 * Works out which commands a link may offer between an input and an output. Constant tables give a
 * command set for the type of each side; buildLinkActions keeps the commands both sets hold, sorts
 * them and lets the check functions disable single entries. A disabled entry stays in the list
 * with a tooltip giving the reason, while a command missing from either set never appears. The
 * getAvailableAction overloads differ only in the two sets they choose and in which objects the
 * rules look at. The tables are built in the order written here, since later sets derive from
 * earlier ones.
 */
#include "core/links/mylinkavailableactions.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qmovio.h"
#include "core/links/mylistactionsorter.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/project/myobxmanager.h"

#include <QDebug>

namespace linkActionsTables {
using Set = MyLinksActionsHash::CommandSet;
using C = QBaseLinkDefs;

// The set comes in by value, so subtract works on a copy and the named set passed in, such as
// setAll, keeps its commands.
Set without(Set set, const Set& removed)
{
    return set.subtract(removed);
}

Set united(Set set, const Set& added)
{
    return set.unite(added);
}

// Every command a push button may trigger.
const Set setAll = {
    C::CMDONOFF, C::CMDON, C::CMDOFF, C::CMDMAINT, C::CMDTEMPO, C::CMDTEMPOVAL, C::CMDFCTDIM, C::CMDVALDIM,
    C::CMDVALDIMOFF, C::CMDFCTDIMUP, C::CMDFCTDIMDOWN, C::CMDCLIGNO, C::CMDSETCOLOR, C::CMDNEPOUP, C::CMDNEPODOWN,
    C::CMDNEPOMAINTUP, C::CMDNEPOMAINTDOWN, C::CMDNEPOFCT, C::CMDPULSEUP, C::CMDPULSEDOWN, C::CMDUSSHUTUP,
    C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT, C::CMDINC, C::CMDDEC, C::CMDSENDSTR, C::CMDFANMODE, C::CMDIRSENDCODE,
    C::CMDIRDIM, C::CMDSTARTCAMERA, C::CMDSTARTVIDEONEXTFILE, C::CMDDMXONOFF, C::CMDDMXON, C::CMDDMXOFF,
    C::CMDDMXMAINT, C::CMDDMXVALDIM, C::CMDDMXVALDIMOFF, C::CMDDMXFCTDIM, C::CMDDMXFCTDIMUP, C::CMDDMXFCTDIMDOWN,
    C::CMDDMXTEMPOVAL, C::CMDDMXCOLORCYCLEONOFF, C::CMDSNDOFF, C::CMDSNDON, C::CMDSNDFCTVOLUP, C::CMDSNDFCTVOLDOWN,
    C::CMDSNDSETVOL, C::CMDSNDSETVOLMUTE, C::CMDSNDFUNCVOL, C::CMDSNDFMSEEKUP, C::CMDSNDFMSEEKDOWN,
    C::CMDSNDFMSETFREQ, C::CMDSNDFMSETSTAT, C::CMDSNDFMNEXTSTAT, C::CMDSNDFMPREVSTAT, C::CMDSNDSRC,
    C::CMDSNDNEXTSRC, C::CMDSNDPREVSRC, C::CMDSNDPLAYPAUSE, C::CMDSNDPLAY, C::CMDSNDPAUSE, C::CMDCOLORCYCLEONOFF,
    C::CMDSETAMBIANCE, C::CMDMEMOAMBIANCE, C::CMDSETORDER, C::CMDSETMODETEMP, C::CMDINCMODETEMP,
    C::CMDDECMODETEMP, C::CMDSETMODEREGUL, C::CMDINCMODEREGUL, C::CMDDECMODEREGUL,
};

// Base of ledSet and of the mixed groups, and used as it is for boolean and system variables, so a
// command added here reaches all of them.
const Set relaySet = {C::CMDONOFF, C::CMDON, C::CMDOFF, C::CMDMAINT, C::CMDTEMPO};
const Set dimmerSet = {C::CMDONOFF, C::CMDON, C::CMDOFF, C::CMDMAINT, C::CMDTEMPOVAL,
                       C::CMDFCTDIM, C::CMDVALDIM, C::CMDVALDIMOFF, C::CMDFCTDIMUP, C::CMDFCTDIMDOWN};
// Holds blink and colour for each LED type; whether a given output can do them is settled later,
// per entry, in checkActionEnableForOutput.
const Set ledSet = united(relaySet, {C::CMDCLIGNO, C::CMDSETCOLOR});
const Set lowVoltageShutterSet = {C::CMDOFF, C::CMDNEPOUP, C::CMDNEPODOWN, C::CMDNEPOMAINTUP, C::CMDNEPOMAINTDOWN,
                                  C::CMDNEPOFCT};
// Adds five commands to the six of lowVoltageShutterSet, which has to be defined before it: within
// one source file such constants are initialised in the order of their definition.
const Set shutterSet = united(lowVoltageShutterSet,
                              {C::CMDPULSEUP, C::CMDPULSEDOWN, C::CMDUSSHUTUP, C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT});
const Set ventilationSet = {C::CMDOFF, C::CMDVALDIM, C::CMDINC, C::CMDDEC};
const Set fanRegulatorSet = united(ventilationSet, {C::CMDFANMODE});
// dmxSet and rgbwSet add one colour cycle command each, and not the same one. Only
// CMDDMXCOLORCYCLEONOFF has a rule in checkActionEnableForOutput.
const Set dmxCommonSet = {C::CMDDMXONOFF, C::CMDDMXON, C::CMDDMXOFF, C::CMDDMXMAINT, C::CMDDMXVALDIM,
                          C::CMDDMXVALDIMOFF, C::CMDDMXFCTDIM, C::CMDDMXFCTDIMUP, C::CMDDMXFCTDIMDOWN,
                          C::CMDDMXTEMPOVAL};
const Set dmxSet = united(dmxCommonSet, {C::CMDDMXCOLORCYCLEONOFF});
const Set rgbwSet = united(dmxCommonSet, {C::CMDCOLORCYCLEONOFF});
const Set soundSet = {C::CMDSNDOFF, C::CMDSNDON, C::CMDSNDFCTVOLUP, C::CMDSNDFCTVOLDOWN, C::CMDSNDSETVOL,
                      C::CMDSNDSETVOLMUTE, C::CMDSNDFUNCVOL, C::CMDSNDFMSEEKUP, C::CMDSNDFMSEEKDOWN,
                      C::CMDSNDFMSETFREQ, C::CMDSNDFMSETSTAT, C::CMDSNDFMNEXTSTAT, C::CMDSNDFMPREVSTAT,
                      C::CMDSNDSRC, C::CMDSNDNEXTSRC, C::CMDSNDPREVSRC};

// The input sets a gesture, a basic input, the outputs, a motion sensor and a clock trigger.
const Set gestureSet = without(setAll, {C::CMDMAINT, C::CMDFCTDIM, C::CMDFCTDIMUP, C::CMDFCTDIMDOWN, C::CMDNEPOFCT,
                                        C::CMDUSSHUTUP, C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT, C::CMDSNDFCTVOLUP,
                                        C::CMDSNDFCTVOLDOWN, C::CMDSNDFUNCVOL, C::CMDSNDFMSEEKUP,
                                        C::CMDSNDFMSEEKDOWN});
// Of the eleven commands in shutterSet, gestureSet leaves seven and this set five, as the two
// maintained movements go too.
const Set basicInputSet = without(gestureSet, {C::CMDNEPOMAINTUP, C::CMDNEPOMAINTDOWN});
// Because it is cut from setAll, a command added there becomes available to these inputs unless it
// is also listed here. For a relay output four commands remain: CMDONOFF, CMDON, CMDOFF and
// CMDTEMPO.
const Set outputInputSet = without(setAll, {C::CMDMAINT, C::CMDFCTDIM, C::CMDFCTDIMUP, C::CMDFCTDIMDOWN,
                                            C::CMDNEPOMAINTUP, C::CMDNEPOMAINTDOWN, C::CMDNEPOFCT, C::CMDUSSHUTUP,
                                            C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT, C::CMDDMXMAINT, C::CMDDMXFCTDIM,
                                            C::CMDDMXFCTDIMUP, C::CMDDMXFCTDIMDOWN, C::CMDSNDPLAYPAUSE,
                                            C::CMDSNDPLAY, C::CMDSNDPAUSE});
// The timer commands stay in, although checkActionEnableForInput may disable them for a given
// sensor: the set depends on the type, the rule on the sensor's setting.
const Set motionSet = without(setAll, {C::CMDFCTDIM, C::CMDFCTDIMUP, C::CMDFCTDIMDOWN, C::CMDNEPOFCT, C::CMDUSSHUTUP,
                                       C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT, C::CMDDMXFCTDIM, C::CMDDMXFCTDIMUP,
                                       C::CMDDMXFCTDIMDOWN, C::CMDSNDFCTVOLUP, C::CMDSNDFCTVOLDOWN,
                                       C::CMDSNDFUNCVOL, C::CMDSNDFMSEEKUP, C::CMDSNDFMSEEKDOWN,
                                       C::CMDSNDFMNEXTSTAT, C::CMDSNDFMPREVSTAT});
// Leaves CMDON, CMDOFF and CMDTEMPO for a relay output, as CMDONOFF and CMDMAINT are removed.
// clockInputSet reads this set back through the TypeHorlObj row of inputIoCommands.
const Set clockSet = without(setAll, {C::CMDONOFF, C::CMDMAINT, C::CMDFCTDIM, C::CMDVALDIMOFF, C::CMDFCTDIMUP,
                                      C::CMDFCTDIMDOWN, C::CMDNEPOMAINTUP, C::CMDNEPOMAINTDOWN, C::CMDNEPOFCT,
                                      C::CMDUSSHUTUP, C::CMDUSSHUTDOWN, C::CMDFCTUSSHUT, C::CMDDMXONOFF,
                                      C::CMDDMXMAINT, C::CMDDMXVALDIMOFF, C::CMDDMXFCTDIM, C::CMDDMXFCTDIMUP,
                                      C::CMDDMXFCTDIMDOWN, C::CMDSNDON, C::CMDSNDFCTVOLUP, C::CMDSNDFCTVOLDOWN,
                                      C::CMDSNDSETVOLMUTE, C::CMDSNDFUNCVOL, C::CMDSNDFMSEEKUP,
                                      C::CMDSNDFMSEEKDOWN, C::CMDSNDFMNEXTSTAT, C::CMDSNDFMPREVSTAT,
                                      C::CMDSNDNEXTSRC, C::CMDSNDPREVSRC});
// The analogue inputs trigger single commands with values, never a toggle.
const Set analogSet = {C::CMDON, C::CMDOFF, C::CMDTEMPO, C::CMDTEMPOVAL, C::CMDVALDIM, C::CMDCLIGNO, C::CMDSETCOLOR,
                       C::CMDNEPOUP, C::CMDNEPODOWN, C::CMDPULSEUP, C::CMDPULSEDOWN, C::CMDINC, C::CMDDEC,
                       C::CMDSENDSTR, C::CMDFANMODE, C::CMDDMXON, C::CMDDMXOFF, C::CMDDMXVALDIM, C::CMDDMXVALDIMOFF,
                       C::CMDDMXTEMPOVAL, C::CMDDMXCOLORCYCLEONOFF, C::CMDSETAMBIANCE, C::CMDMEMOAMBIANCE,
                       C::CMDSETORDER, C::CMDSETMODETEMP, C::CMDINCMODETEMP, C::CMDDECMODETEMP,
                       C::CMDSETMODEREGUL, C::CMDINCMODEREGUL, C::CMDDECMODEREGUL};
// analogSet holds no sound command, so an analogue input linked to a sound output gets an empty
// list; this set adds nine of them.
const Set accessControlSet = united(analogSet, {C::CMDSNDOFF, C::CMDSNDON, C::CMDSNDSETVOL, C::CMDSNDSETVOLMUTE,
                                                C::CMDSNDFMSETFREQ, C::CMDSNDFMSETSTAT, C::CMDSNDSRC,
                                                C::CMDSNDNEXTSRC, C::CMDSNDPREVSRC});
// analogSet is listed command by command, not cut from setAll, so a command new to setAll reaches
// text and analogue inputs only when it is added by hand. Adding CMDONOFF gives text inputs a
// toggle that the analogue ones lack.
const Set textInputSet = united(analogSet, {C::CMDONOFF, C::CMDVALDIMOFF, C::CMDIRSENDCODE, C::CMDIRDIM,
                                            C::CMDSTARTCAMERA, C::CMDSTARTVIDEONEXTFILE});

template <typename Key>
QHash<Key, Set> keyedSets(std::initializer_list<std::pair<std::initializer_list<Key>, Set>> rows)
{
    // Spreads rows of several keys and one set into one entry per key. A key named in two rows
    // keeps the set of the later row, because insert replaces the value.
    QHash<Key, Set> table;
    for (const auto& row : rows) {
        for (const Key key : row.first)
            table.insert(key, row.second);
    }
    return table;
}
} // namespace linkActionsTables

namespace MyLinksActionsHash {
using linkActionsTables::keyedSets;
using T = QBaseIoDefs;
using M = QMemoObj;

// A type absent from this table has no commands as a link output: the lookup in outputSetOf then
// yields an empty set, and the resulting list is empty. The key type is spelled out since it
// cannot be deduced from nested braces.
const QHash<QBaseIoDefs::TypeIo, CommandSet> outputIoCommands = keyedSets<QBaseIoDefs::TypeIo>({
    {{T::TypeTorIo, T::TypeVokenOutIo}, linkActionsTables::relaySet},
    {{T::TypeDimIo, T::TypeOut10VIo, T::TypeDaliIo, T::TypeBvokIo}, linkActionsTables::dimmerSet},
    {{T::TypeLedIo, T::TypeOutputC8Io, T::TypePoluIo}, linkActionsTables::ledSet},
    {{T::TypeNepoIo}, linkActionsTables::shutterSet},
    {{T::TypeNepobtIo}, linkActionsTables::lowVoltageShutterSet},
    {{T::TypeXhumoComboIo}, linkActionsTables::fanRegulatorSet},
    {{T::TypeFanIo}, linkActionsTables::ventilationSet},
    {{T::TypeStringOutputIo}, {QBaseLinkDefs::CMDSENDSTR}},
    {{T::TypeFyroIo}, {QBaseLinkDefs::CMDIRSENDCODE, QBaseLinkDefs::CMDIRDIM}},
    {{T::TypeVideoIo}, {QBaseLinkDefs::CMDSTARTCAMERA, QBaseLinkDefs::CMDSTARTVIDEONEXTFILE}},
    {{T::TypeDmxIo}, linkActionsTables::dmxSet},
    {{T::TypeRgbwIo}, linkActionsTables::rgbwSet},
    {{T::TypeSoundIo}, linkActionsTables::soundSet},
    {{T::TypeTorBasicTempoIo}, {QBaseLinkDefs::CMDTEMPO}},
});

// Apart from two rows, a group gets the same set as a single output of the matching type.
// MemoMixed adds blink to the relay commands but no colour, and MemoVideo lacks
// CMDSTARTVIDEONEXTFILE.
const QHash<QMemoObj::EnumMemoType, CommandSet> outputMemoCommands = keyedSets<QMemoObj::EnumMemoType>({
    {{M::MemoMixed}, linkActionsTables::united(linkActionsTables::relaySet, {QBaseLinkDefs::CMDCLIGNO})},
    {{M::MemoColorLed}, linkActionsTables::ledSet},
    {{M::MemoDimmer, M::MemoDali, M::MemoXbvok}, linkActionsTables::dimmerSet},
    {{M::MemoShutter}, linkActionsTables::shutterSet},
    {{M::MemoFan}, linkActionsTables::ventilationSet},
    {{M::MemoXhumo}, linkActionsTables::fanRegulatorSet},
    {{M::MemoDmx}, linkActionsTables::dmxSet},
    {{M::MemoRgbw}, linkActionsTables::rgbwSet},
    {{M::MemoVideo}, {QBaseLinkDefs::CMDSTARTCAMERA}},
    {{M::MemoSound}, linkActionsTables::soundSet},
});

const QHash<QVarObj::EnumVariableType, CommandSet> outputVariableCommands = keyedSets<QVarObj::EnumVariableType>({
    {{QVarObj::VarBoolean}, linkActionsTables::relaySet},
    {{QVarObj::VarNumeric},
     {QBaseLinkDefs::CMDVALDIM, QBaseLinkDefs::CMDVALDIMOFF, QBaseLinkDefs::CMDINC, QBaseLinkDefs::CMDDEC}},
});

const CommandSet outputVariableSystemCommands = linkActionsTables::relaySet;
const CommandSet outputSceneCommands = {QBaseLinkDefs::CMDSETAMBIANCE, QBaseLinkDefs::CMDMEMOAMBIANCE};
// No rule function names any of these nine commands, so each one offered for a zone is enabled.
const CommandSet outputTemperatureZoneCommands = {
    QBaseLinkDefs::CMDINC,          QBaseLinkDefs::CMDDEC,          QBaseLinkDefs::CMDSETORDER,
    QBaseLinkDefs::CMDSETMODETEMP,  QBaseLinkDefs::CMDINCMODETEMP,  QBaseLinkDefs::CMDDECMODETEMP,
    QBaseLinkDefs::CMDSETMODEREGUL, QBaseLinkDefs::CMDINCMODEREGUL, QBaseLinkDefs::CMDDECMODEREGUL};
const CommandSet outputCloudNotificationCommands = {QBaseLinkDefs::CMDSENDSTR};

// Output types such as TypeTorIo appear here too, because an output or a variable can also be the
// input of a link.
const QHash<QBaseIoDefs::TypeIo, CommandSet> inputIoCommands = keyedSets<QBaseIoDefs::TypeIo>({
    {{T::TypeInputIo, T::TypeIrIo}, linkActionsTables::setAll},
    {{T::TypeGestureIo}, linkActionsTables::gestureSet},
    {{T::TypeInputTriggerIo}, linkActionsTables::basicInputSet},
    {{T::TypeTorIo, T::TypeDimIo, T::TypeLedIo, T::TypeOutputC8Io, T::TypeVarObj, T::TypeVarSysObj, T::TypeOut10VIo,
      T::TypeDmxIo, T::TypeDaliIo, T::TypeBvokIo, T::TypeRgbwIo, T::TypePoluIo},
     linkActionsTables::outputInputSet},
    {{T::TypeMovIo}, linkActionsTables::motionSet},
    {{T::TypeHorlObj}, linkActionsTables::clockSet},
    {{T::TypeAccessCtrlIo}, linkActionsTables::accessControlSet},
    {{T::TypeStringInputIo}, linkActionsTables::textInputSet},
    {{T::TypeIn10VIo, T::TypePulseIo, T::TypePulseCombinationIo, T::TypeLuxIo, T::TypeHumidityIo, T::TypePressureIo,
      T::TypeCo2Io, T::TypeWindIo, T::TypeAnalogInputIo},
     linkActionsTables::analogSet},
    // Held with no command: nothing these inputs report triggers a link.
    {{T::TypeTempIo, T::TypeElecIo, T::TypePowerSupplyIo}, CommandSet()},
});

// Unlike clockSet, this keeps the toggles CMDONOFF and CMDDMXONOFF and the commands CMDVALDIMOFF
// and CMDDMXVALDIMOFF, but drops the three play and pause commands. The two lists are separate, so
// a change to one does not reach the other.
const CommandSet inputPeriodicCommands = linkActionsTables::without(
    linkActionsTables::setAll,
    {QBaseLinkDefs::CMDMAINT, QBaseLinkDefs::CMDFCTDIM, QBaseLinkDefs::CMDFCTDIMUP, QBaseLinkDefs::CMDFCTDIMDOWN,
     QBaseLinkDefs::CMDNEPOMAINTUP, QBaseLinkDefs::CMDNEPOMAINTDOWN, QBaseLinkDefs::CMDNEPOFCT,
     QBaseLinkDefs::CMDUSSHUTUP, QBaseLinkDefs::CMDUSSHUTDOWN, QBaseLinkDefs::CMDFCTUSSHUT,
     QBaseLinkDefs::CMDDMXMAINT, QBaseLinkDefs::CMDDMXFCTDIM, QBaseLinkDefs::CMDDMXFCTDIMUP,
     QBaseLinkDefs::CMDDMXFCTDIMDOWN, QBaseLinkDefs::CMDSNDON, QBaseLinkDefs::CMDSNDFCTVOLUP,
     QBaseLinkDefs::CMDSNDFCTVOLDOWN, QBaseLinkDefs::CMDSNDSETVOLMUTE, QBaseLinkDefs::CMDSNDFUNCVOL,
     QBaseLinkDefs::CMDSNDFMSEEKUP, QBaseLinkDefs::CMDSNDFMSEEKDOWN, QBaseLinkDefs::CMDSNDFMNEXTSTAT,
     QBaseLinkDefs::CMDSNDFMPREVSTAT, QBaseLinkDefs::CMDSNDNEXTSRC, QBaseLinkDefs::CMDSNDPREVSRC,
     QBaseLinkDefs::CMDSNDPLAYPAUSE, QBaseLinkDefs::CMDSNDPLAY, QBaseLinkDefs::CMDSNDPAUSE});
} // namespace MyLinksActionsHash

namespace linkActionsTables {
QString availableActionReason(const char* text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks of the callers; on a
    // mismatch translate finds nothing and returns the text unchanged. Translating at call time
    // follows the language installed at that moment.
    return QCoreApplication::translate("MyLinkAvailableActions", text);
}

void disableLinkAction(MyLinkActionEntry& entry, const char* reason)
{
    // The rules only ever switch an entry off. No command is named by two of the three rule groups
    // for input, output and project, so one tooltip cannot overwrite another.
    entry.enabled = false;
    entry.toolTip = availableActionReason(reason);
}

bool isLedIndicatorType(const QBaseIo& io)
{
    const QBaseIoDefs::TypeIo type = io.getQBaseIoType();
    // The same three types that get ledSet in outputIoCommands; a type added there needs adding
    // here too, or its blink and colour entries stay disabled.
    return type == QBaseIoDefs::TypeLedIo || type == QBaseIoDefs::TypeOutputC8Io || type == QBaseIoDefs::TypePoluIo;
}

enum class RuleOutput { None, Io, Memo };

// Intersects both sides, sorts, and applies the rules of the pair.
template <typename Output>
QList<MyLinkActionEntry> buildLinkActions(const MyObxManager& project, const Set& inputSet, const Set& outputSet,
                                          const QBaseIo* ruleInput, const Output* ruleOutput)
{
    // inputSet is one of the shared constants, so the intersection is done on a copy. For a relay
    // triggered by a clock, clockSet and relaySet leave CMDON, CMDOFF and CMDTEMPO.
    Set common = inputSet;
    common.intersect(outputSet);
    QList<MyLinkActionEntry> entries;
    // A QSet has no defined order, so the order of the list comes entirely from the sorter.
    for (const QBaseLinkDefs::EnumCommand command : MyListActionSorter::sortLinkActions(common)) {
        MyLinkActionEntry entry;
        entry.value = command;
        entry.enabled = true;
        entry.text = QBaseLinkDefs::getActionTextGeneric(command);
        // Null for clock and periodic inputs, which skip the input rule.
        if (ruleInput)
            checkActionEnableForInput(entry, *ruleInput);
        // Output is either QBaseIo or QMemoObj, and that type selects the overload: one output is
        // checked, or the members of a group.
        if (ruleOutput)
            checkActionEnableForOutput(entry, *ruleOutput);
        // Runs for every pair, since its conditions depend on the project and not on the two ends.
        checkActionEnableForObx(entry, project);
        entries.append(entry);
    }
    return entries;
}

Set inputSetOf(const QBaseIo& input)
{
    // value() returns an empty set for a type the table lacks, which ends in an empty action list
    // and not in an error.
    return MyLinksActionsHash::inputIoCommands.value(input.getQBaseIoType());
}

Set clockInputSet()
{
    return MyLinksActionsHash::inputIoCommands.value(QBaseIoDefs::TypeHorlObj);
}

Set outputSetOf(const QBaseIo& output)
{
    return MyLinksActionsHash::outputIoCommands.value(output.getQBaseIoType());
}

Set outputSetOf(const QMemoObj& output)
{
    return MyLinksActionsHash::outputMemoCommands.value(output.getMemoType());
}

Set outputSetOf(const QVarObj& output)
{
    // The kind of variable decides, not getQBaseIoType: outputIoCommands has no row for variables.
    return MyLinksActionsHash::outputVariableCommands.value(output.getTypeofVariable());
}

// A typed null: a bare nullptr would not let the compiler deduce Output in buildLinkActions.
constexpr const QBaseIo* noRuleIo = nullptr;
} // namespace linkActionsTables

// The periodic object to an I/O applies the project rule only.
QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QBaseIo& output)
{
    // A TypeInputIo input on a TypeDimIo output gets all ten commands of dimmerSet, since setAll
    // contains them; CMDMAINT is then disabled if the project is multi-master.
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        linkActionsTables::outputSetOf(output), &input, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QMemoObj& output)
{
    // Passing the group itself makes buildLinkActions use the rule that walks its members.
    return linkActionsTables::buildLinkActions(
        project, linkActionsTables::inputSetOf(input), linkActionsTables::outputSetOf(output), &input, &output);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QVarObj& output)
{
    // The cast to the base class makes Output QBaseIo, so variables share the rule of single
    // outputs. No command that rule names is in the variable sets, so it changes nothing for them.
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        linkActionsTables::outputSetOf(output), &input, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QVarSysObj& output)
{
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        MyLinksActionsHash::outputVariableSystemCommands, &input, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QAmbScene& output)
{
    // The scene itself is not read: each scene takes the same two commands, and no rule applies to
    // either.
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        MyLinksActionsHash::outputSceneCommands, &input, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const QZoneObj& output)
{
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        MyLinksActionsHash::outputTemperatureZoneCommands, &input, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QBaseIo& input, const MyCloudNotificationObj& output)
{
    // The result is one entry, CMDSENDSTR, or an empty list if the input's set lacks that command.
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::inputSetOf(input),
        MyLinksActionsHash::outputCloudNotificationCommands, &input, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QBaseIo& output)
{
    // The clock object only selects this overload. Without an input rule, the timer command stays
    // enabled for a clock.
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QMemoObj& output)
{
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, &output);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QVarObj& output)
{
    // For a numeric variable three commands remain, CMDVALDIM, CMDINC and CMDDEC, because clockSet
    // has no CMDVALDIMOFF.
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QVarSysObj& output)
{
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        MyLinksActionsHash::outputVariableSystemCommands, linkActionsTables::noRuleIo,
        static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QAmbScene& output)
{
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        MyLinksActionsHash::outputSceneCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const QZoneObj& output)
{
    // clockSet removes none of the nine zone commands, so all of them are offered.
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        MyLinksActionsHash::outputTemperatureZoneCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QHorlObj& input, const MyCloudNotificationObj& output)
{
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, linkActionsTables::clockInputSet(),
        MyLinksActionsHash::outputCloudNotificationCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QBaseIo& output)
{
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QMemoObj& output)
{
    // A shutter group keeps five of its eleven commands: CMDOFF, CMDNEPOUP, CMDNEPODOWN,
    // CMDPULSEUP and CMDPULSEDOWN.
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, &output);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QVarObj& output)
{
    // A boolean variable gets four commands here, one more than from a clock, as the periodic set
    // keeps CMDONOFF.
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        linkActionsTables::outputSetOf(output), linkActionsTables::noRuleIo, static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QVarSysObj& output)
{
    Q_UNUSED(input)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        MyLinksActionsHash::outputVariableSystemCommands, linkActionsTables::noRuleIo,
        static_cast<const QBaseIo*>(&output));
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QAmbScene& output)
{
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        MyLinksActionsHash::outputSceneCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const QZoneObj& output)
{
    // As for a clock, all nine zone commands pass.
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        MyLinksActionsHash::outputTemperatureZoneCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

QList<MyLinkActionEntry> MyLinkAvailableActions::getAvailableAction(
    const MyObxManager& project, const QPeriodicObj& input, const MyCloudNotificationObj& output)
{
    Q_UNUSED(input)
    Q_UNUSED(output)
    return linkActionsTables::buildLinkActions(project, MyLinksActionsHash::inputPeriodicCommands,
        MyLinksActionsHash::outputCloudNotificationCommands, linkActionsTables::noRuleIo, linkActionsTables::noRuleIo);
}

void checkActionEnableForInput(MyLinkActionEntry& entry, const QBaseIo& input)
{
    // Only the three timer commands can fail here. Leaving first for all others keeps the debug
    // line below from appearing for them.
    switch (entry.value) {
    case QBaseLinkDefs::CMDTEMPO:
    case QBaseLinkDefs::CMDTEMPOVAL:
    case QBaseLinkDefs::CMDDMXTEMPOVAL:
        break;
    default:
        return;
    }
    const auto* motion = dynamic_cast<const QMovIo*>(&input);
    // An input that is not a motion sensor passes: the entry stays enabled and only a debug line
    // is written.
    if (!motion) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylinkavailableactions This input is not a QMovio (I/O").nospace()
            << "This input is not a QMovio (I/O type " << int(input.getQBaseIoType()) << " is not a motion sensor)";
        return;
    }
    // The getter is negative: false means the smart detector is on, and then the timer is refused.
    if (!motion->isSmartDetectorDisable())
        linkActionsTables::disableLinkAction(
            entry, QT_TRANSLATE_NOOP("MyLinkAvailableActions",
                                     "The timer command can not be used if the smart detector function is enabled"));
}

void checkActionEnableForOutput(MyLinkActionEntry& entry, const QBaseIo& output)
{
    switch (entry.value) {
    case QBaseLinkDefs::CMDCLIGNO:
        if (!checkLedIndicatorHandleBlink(output))
            linkActionsTables::disableLinkAction(
                entry, QT_TRANSLATE_NOOP("MyLinkAvailableActions", "The blink command is not handled by this output"));
        break;
    case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF:
        // The type is tested first so that an output of another type passes unchanged and
        // checkColorCycleForDmxIo gets DMX outputs only.
        if (output.getQBaseIoType() == QBaseIoDefs::TypeDmxIo && !checkColorCycleForDmxIo(output))
            linkActionsTables::disableLinkAction(entry,
                QT_TRANSLATE_NOOP("MyLinkAvailableActions",
                    "The color cycle is not available for outputs that do not contain RGB channels"));
        break;
    case QBaseLinkDefs::CMDSETCOLOR:
        if (!checkLedIndicatorHandleColor(output))
            linkActionsTables::disableLinkAction(entry,
                QT_TRANSLATE_NOOP("MyLinkAvailableActions", "The set color command is not handled by this output"));
        break;
    case QBaseLinkDefs::CMDSTARTVIDEONEXTFILE:
        // The command set is chosen by I/O type alone, so the parent's module type has to separate
        // the one module that takes this command.
        if (output.getTypeModuleOfParent() != quint8(QBaseModuleDefs::XOLM05))
            linkActionsTables::disableLinkAction(
                entry, QT_TRANSLATE_NOOP("MyLinkAvailableActions", "This command is only available for the XOLM05"));
        break;
    default:
        break;
    }
}

void checkActionEnableForOutput(MyLinkActionEntry& entry, const QMemoObj& output)
{
    // Answers for one member and the current command. Commands without a case never fail, so the
    // loop then ends without effect.
    const auto memberFails = [&entry, &output](const QBaseIo& member) {
        switch (entry.value) {
        case QBaseLinkDefs::CMDCLIGNO:
            return !checkLedIndicatorHandleBlink(member);
        case QBaseLinkDefs::CMDSETCOLOR:
            return !checkLedIndicatorHandleColor(member);
        case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF:
            // Unlike the rule for a single output, a member that is not a DMX I/O fails here; the
            // || also keeps such a member away from checkColorCycleForDmxIo.
            return output.getMemoType() == QMemoObj::MemoDmx
                && (member.getQBaseIoType() != QBaseIoDefs::TypeDmxIo || !checkColorCycleForDmxIo(member));
        default:
            return false;
        }
    };
    // One failing member is enough: a relay in a mixed group disables CMDCLIGNO for the whole
    // group. An empty group leaves the entry as it is, and null members are skipped.
    for (const QBaseIo* member : output.getItems()) {
        if (member && memberFails(*member)) {
            linkActionsTables::disableLinkAction(entry,
                QT_TRANSLATE_NOOP(
                    "MyLinkAvailableActions", "At least one output of this group does not handle this command"));
            return;
        }
    }
}

void checkActionEnableForObx(MyLinkActionEntry& entry, const MyObxManager& project)
{
    switch (entry.value) {
    case QBaseLinkDefs::CMDMAINT:
        if (project.getParamGlobalConst().getMultiMaster())
            linkActionsTables::disableLinkAction(entry,
                QT_TRANSLATE_NOOP(
                    "MyLinkAvailableActions", "The maintain action is not available in multi-Master mode."));
        break;
    case QBaseLinkDefs::CMDSNDFMSETSTAT:
    case QBaseLinkDefs::CMDSNDFMNEXTSTAT:
    case QBaseLinkDefs::CMDSNDFMPREVSTAT:
        // Only the three station commands depend on the station count; CMDSNDFMSETFREQ has no case
        // here and stays enabled without stations.
        if (project.getGlobalData().getStationCount() == 0)
            linkActionsTables::disableLinkAction(
                entry, QT_TRANSLATE_NOOP("MyLinkAvailableActions", "The OBX file does not contains any FM station."));
        break;
    default:
        break;
    }
}

bool checkLedIndicatorHandleBlink(const QBaseIo& io)
{
    if (!linkActionsTables::isLedIndicatorType(io))
        return false;
    // The LEDs of the first family of backlit push buttons cannot blink.
    if (const auto* backlit = dynamic_cast<const MyBaseBxModule*>(io.getModule()))
        return backlit->getFamily() != QBaseModuleDefs::FAMILY_XKLAU;
    // Any other module can blink, and so can an output without a module: a dynamic_cast of null
    // gives null and skips the test above.
    return true;
}

bool checkLedIndicatorHandleColor(const QBaseIo& io)
{
    if (!linkActionsTables::isLedIndicatorType(io))
        return false;
    const QBaseModule* module = io.getModule();
    // Here an output without a module is refused, the opposite of checkLedIndicatorHandleBlink.
    if (!module)
        return false;
    // Lists the modules that refuse colour; a new module type is accepted unless it is added here.
    switch (module->getModuleType()) {
    case QBaseModuleDefs::XKEP01:
    case QBaseModuleDefs::XKEP02:
    case QBaseModuleDefs::XKEP04:
    case QBaseModuleDefs::XKEP06:
        return false;
    default:
        return true;
    }
}

bool checkColorCycleForDmxIo(const QBaseIo& io)
{
    // The class, not the type code, decides here. Both rules for outputs have already tested for
    // TypeDmxIo, so from them the debug line below means an object whose type and class disagree.
    if (const auto* dmx = dynamic_cast<const QDmxIo*>(&io))
        return dmx->isRgbSlave(false);
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "mylinkavailableactions output is not a DMX io") << "output is not a DMX io";
    return false;
}
