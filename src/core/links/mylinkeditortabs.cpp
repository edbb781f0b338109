/*
 * Settles from two constant tables which page, title and widget rules a command adds to the link
 * editor for a given output. tabFor() is asked first: it answers DMX and colour-cycle commands
 * with Setup::Dmx alone, and for the others walks Rows until one fits both command and output. On
 * Setup::Dmx the page comes from dmxTab(), which looks in DmxRows by kind of command and kind of
 * output. Titles stay untranslated in the tables and in Tab until title() is called, and no state
 * is kept between calls.
 */
#include "core/links/mylinkeditortabs.h"

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/qbaselink.h"
#include "core/objects/qmemoobj.h"

#include <QCoreApplication>

namespace MyLinkEditorTabsDetail {

using MyLinkEditorTabs::DmxOutput;
using MyLinkEditorTabs::Output;
using MyLinkEditorTabs::Page;
using MyLinkEditorTabs::Setup;
using Cmd = QBaseLinkDefs::EnumCommand;

// Which outputs a row applies to.
enum class On {
    Any,
    FanIo,     // an I/O of type 12 or 13
    Io,        // any I/O
    FanMemo,   // a group of memo type 4 or 10
    FanGroup,  // a group of memo type 10
    Memo,      // any group
    Variable,  // a variable or a system variable
    Zone,
    Cloud,
};

// The tests overlap: a group of type MemoFan passes FanMemo, FanGroup and Memo alike, so the order
// of the rows decides which one wins, not this function. Each type is compared only together with
// its kind, so a leftover ioType on a group, or a memoType on an I/O, has no effect.
bool matches(On on, const Output& output)
{
    switch (on) {
    case On::Any:
        return true;
    case On::FanIo:
        return output.kind == QBaseLink::LinkObjIo
               && (output.ioType == QBaseIoDefs::TypeXhumoComboIo || output.ioType == QBaseIoDefs::TypeFanIo);
    case On::Io:
        return output.kind == QBaseLink::LinkObjIo;
    case On::FanMemo:
        return output.kind == QBaseLink::LinkObjMemo
               && (output.memoType == QMemoObj::MemoXhumo || output.memoType == QMemoObj::MemoFan);
    case On::FanGroup:
        return output.kind == QBaseLink::LinkObjMemo && output.memoType == QMemoObj::MemoFan;
    case On::Memo:
        return output.kind == QBaseLink::LinkObjMemo;
    case On::Variable:
        return output.kind == QBaseLink::LinkObjVariable || output.kind == QBaseLink::LinkObjVarSys;
    case On::Zone:
        return output.kind == QBaseLink::LinkObjZone;
    case On::Cloud:
        return output.kind == QBaseLink::LinkObjCloudNotif;
    }
    // Reached only by a value outside the enum, which then applies nowhere. Without a default
    // label the compiler can warn when a new On value has no case.
    return false;
}

// Within one command the narrow rows have to stand above the wide ones. CMDVALDIM on a group of
// type MemoFan meets the FanMemo row and gets SpeedValue; with the On::Any row first it would get
// Dimmer.
struct Row
{
    Cmd command;
    On on;
    Page page;
    // Points to a string literal, so it stays valid for the whole run; null in the rows that add
    // no page.
    const char* title;
    // Counts even where the page is None: CMDMAINT adds no page but still hands NoDelay to the
    // caller.
    Setup setup;
};

// The rows of one command are read in order and the first that applies wins;
// a command whose rows all miss adds no page. The DMX commands have a table
// of their own below.
const Row Rows[] = {
    {QBaseLinkDefs::CMDMAINT, On::Any, Page::None, nullptr, Setup::NoDelay},
    {QBaseLinkDefs::CMDVALDIM, On::FanIo, Page::SpeedValue, QT_TRANSLATE_NOOP("link_form", "Speed value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIM, On::FanMemo, Page::SpeedValue, QT_TRANSLATE_NOOP("link_form", "Speed value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIM, On::Variable, Page::Value, QT_TRANSLATE_NOOP("link_form", "Value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIM, On::Any, Page::Dimmer, QT_TRANSLATE_NOOP("link_form", "Dimmer value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIMOFF, On::FanIo, Page::SpeedValue, QT_TRANSLATE_NOOP("link_form", "Speed value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIMOFF, On::FanMemo, Page::SpeedValue, QT_TRANSLATE_NOOP("link_form", "Speed value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIMOFF, On::Variable, Page::Value, QT_TRANSLATE_NOOP("link_form", "Value"), Setup::Plain},
    {QBaseLinkDefs::CMDVALDIMOFF, On::Any, Page::Dimmer, QT_TRANSLATE_NOOP("link_form", "Dimmer value"), Setup::Plain},
    {QBaseLinkDefs::CMDTEMPO, On::Any, Page::Timer, QT_TRANSLATE_NOOP("link_form", "Timer"), Setup::Plain},
    {QBaseLinkDefs::CMDTEMPOVAL, On::Any, Page::Timer, QT_TRANSLATE_NOOP("link_form", "Timer"), Setup::Plain},
    {QBaseLinkDefs::CMDNEPOUP, On::Any, Page::Pulse, QT_TRANSLATE_NOOP("link_form", "Pulse"), Setup::Plain},
    {QBaseLinkDefs::CMDNEPODOWN, On::Any, Page::Pulse, QT_TRANSLATE_NOOP("link_form", "Pulse"), Setup::Plain},
    {QBaseLinkDefs::CMDINC, On::Io, Page::SpeedLoop, QT_TRANSLATE_NOOP("link_form", "Speed"), Setup::Plain},
    {QBaseLinkDefs::CMDINC, On::FanGroup, Page::SpeedLoop, QT_TRANSLATE_NOOP("link_form", "Speed"), Setup::Plain},
    {QBaseLinkDefs::CMDINC, On::Memo, Page::None, nullptr, Setup::NotHandled},
    {QBaseLinkDefs::CMDINC, On::Zone, Page::Setpoint, QT_TRANSLATE_NOOP("link_form", "Setpoint value"), Setup::SetpointStep},
    {QBaseLinkDefs::CMDDEC, On::Io, Page::SpeedLoop, QT_TRANSLATE_NOOP("link_form", "Speed"), Setup::Plain},
    {QBaseLinkDefs::CMDDEC, On::FanGroup, Page::SpeedLoop, QT_TRANSLATE_NOOP("link_form", "Speed"), Setup::Plain},
    {QBaseLinkDefs::CMDDEC, On::Memo, Page::None, nullptr, Setup::NotHandled},
    {QBaseLinkDefs::CMDDEC, On::Zone, Page::Setpoint, QT_TRANSLATE_NOOP("link_form", "Setpoint value"), Setup::SetpointStep},
    {QBaseLinkDefs::CMDSENDSTR, On::Cloud, Page::None, nullptr, Setup::Plain},
    {QBaseLinkDefs::CMDSENDSTR, On::Any, Page::Text, QT_TRANSLATE_NOOP("link_form", "Text"), Setup::Plain},
    {QBaseLinkDefs::CMDSNDSRC, On::Any, Page::Station, QT_TRANSLATE_NOOP("link_form", "source"), Setup::Source},
    {QBaseLinkDefs::CMDSNDOFF, On::Any, Page::Dimmer, QT_TRANSLATE_NOOP("link_form", "Volume"), Setup::VolumeOff},
    {QBaseLinkDefs::CMDSNDSETVOL, On::Any, Page::Dimmer, QT_TRANSLATE_NOOP("link_form", "Volume"), Setup::Volume},
    {QBaseLinkDefs::CMDSNDSETVOLMUTE, On::Any, Page::Dimmer, QT_TRANSLATE_NOOP("link_form", "Volume"), Setup::Volume},
    {QBaseLinkDefs::CMDSNDFMSETFREQ, On::Any, Page::Frequency, QT_TRANSLATE_NOOP("link_form", "Frequency"), Setup::Frequency},
    {QBaseLinkDefs::CMDSNDFMSETSTAT, On::Any, Page::Station, QT_TRANSLATE_NOOP("link_form", "Station"), Setup::Station},
    {QBaseLinkDefs::CMDIRSENDCODE, On::Any, Page::Ir, QT_TRANSLATE_NOOP("link_form", "IR code"), Setup::Plain},
    {QBaseLinkDefs::CMDIRDIM, On::Any, Page::Ir, QT_TRANSLATE_NOOP("link_form", "IR code"), Setup::Plain},
    {QBaseLinkDefs::CMDUSSHUTUP, On::Any, Page::Shutter, QT_TRANSLATE_NOOP("link_form", "Shutter"), Setup::Plain},
    {QBaseLinkDefs::CMDUSSHUTDOWN, On::Any, Page::Shutter, QT_TRANSLATE_NOOP("link_form", "Shutter"), Setup::Plain},
    {QBaseLinkDefs::CMDFCTUSSHUT, On::Any, Page::Shutter, QT_TRANSLATE_NOOP("link_form", "Shutter"), Setup::Plain},
    {QBaseLinkDefs::CMDPULSEUP, On::Any, Page::Shutter, QT_TRANSLATE_NOOP("link_form", "Shutter"), Setup::Plain},
    {QBaseLinkDefs::CMDPULSEDOWN, On::Any, Page::Shutter, QT_TRANSLATE_NOOP("link_form", "Shutter"), Setup::Plain},
    {QBaseLinkDefs::CMDSETORDER, On::Any, Page::Setpoint, QT_TRANSLATE_NOOP("link_form", "Setpoint value"), Setup::Setpoint},
    {QBaseLinkDefs::CMDSETMODETEMP, On::Any, Page::Mode, QT_TRANSLATE_NOOP("link_form", "Mode"), Setup::Mode},
    {QBaseLinkDefs::CMDCLIGNO, On::Any, Page::Blinking, QT_TRANSLATE_NOOP("link_form", "Blinking"), Setup::Plain},
    {QBaseLinkDefs::CMDSTARTCAMERA, On::Any, Page::Camera, QT_TRANSLATE_NOOP("link_form", "Camera"), Setup::Camera},
    {QBaseLinkDefs::CMDSETMODEREGUL, On::Any, Page::Regulation, QT_TRANSLATE_NOOP("link_form", "Regulation"), Setup::Regulation},
    {QBaseLinkDefs::CMDSETCOLOR, On::Any, Page::Color, QT_TRANSLATE_NOOP("link_form", "Color selection"), Setup::Plain},
};

// DMX commands by what they do.
enum class DmxKind { None, Switch, Value, DmxCycle, ColourCycle };

// tabFor() goes on to Rows only for None. Rows holds no DMX command, so one left out of this
// switch would end there as Page::None with Setup::Plain and dmxTab() would find no page for it
// either.
DmxKind dmxKindOf(Cmd command)
{
    switch (command) {
    case QBaseLinkDefs::CMDDMXONOFF:
    case QBaseLinkDefs::CMDDMXON:
    case QBaseLinkDefs::CMDDMXOFF:
    case QBaseLinkDefs::CMDDMXMAINT:
    // The dimming functions count as switching, so on an XLUXA02 they too get a page only for a
    // white DMX type.
    case QBaseLinkDefs::CMDDMXFCTDIM:
    case QBaseLinkDefs::CMDDMXFCTDIMUP:
    case QBaseLinkDefs::CMDDMXFCTDIMDOWN:
        return DmxKind::Switch;
    case QBaseLinkDefs::CMDDMXVALDIM:
    case QBaseLinkDefs::CMDDMXVALDIMOFF:
    // Gets the value page here, whereas the plain CMDTEMPOVAL gets the Timer page from Rows.
    case QBaseLinkDefs::CMDDMXTEMPOVAL:
        return DmxKind::Value;
    case QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF:
        return DmxKind::DmxCycle;
    case QBaseLinkDefs::CMDCOLORCYCLEONOFF:
        return DmxKind::ColourCycle;
    default:
        return DmxKind::None;
    }
}

// Kind and output together are the key. Each of the four kinds has one row for each of the three
// outputs, twelve in all, so the order of these rows does not matter, unlike in Rows.
struct DmxRow
{
    DmxKind kind;
    DmxOutput output;
    // Only XLUXA02 switching rows ask the DMX type: a page for white channels only.
    bool whiteTypesOnly;
    Page page;
    const char* title;
};

// The Luxa02 page serves more than the XLUXA02: RGBW outputs use it for switching and values, and
// the colour cycle uses it on all three outputs. Only the title tells these uses apart.
const DmxRow DmxRows[] = {
    {DmxKind::Switch, DmxOutput::Luxa02, true, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::Switch, DmxOutput::Rgbw, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "RGBW config")},
    {DmxKind::Switch, DmxOutput::Other, false, Page::Dmx, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::Value, DmxOutput::Luxa02, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::Value, DmxOutput::Rgbw, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "RGBW config")},
    {DmxKind::Value, DmxOutput::Other, false, Page::Dmx, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::DmxCycle, DmxOutput::Luxa02, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::DmxCycle, DmxOutput::Rgbw, false, Page::Dmx, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::DmxCycle, DmxOutput::Other, false, Page::Dmx, QT_TRANSLATE_NOOP("link_form", "DMX value")},
    {DmxKind::ColourCycle, DmxOutput::Luxa02, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "Color cycle")},
    {DmxKind::ColourCycle, DmxOutput::Rgbw, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "Color cycle")},
    {DmxKind::ColourCycle, DmxOutput::Other, false, Page::Luxa02, QT_TRANSLATE_NOOP("link_form", "Color cycle")},
};

bool isWhiteDmxType(int dmxType)
{
    return dmxType == MyZvEnum::DMX_TYPE_RGBW || dmxType == MyZvEnum::DMX_TYPE_RGBWI;
}

} // namespace MyLinkEditorTabsDetail

namespace MyLinkEditorTabs {

using namespace MyLinkEditorTabsDetail;

Tab tabFor(QBaseLinkDefs::EnumCommand command, const Output& output)
{
    // Output carries neither a DmxOutput nor a DMX type, so the page cannot be settled here.
    // Setup::Dmx with an empty page is the sign to ask dmxTab().
    if (dmxKindOf(command) != DmxKind::None)
        return {Page::None, nullptr, Setup::Dmx};
    // CMDINC shows the walk: a group of type MemoFan stops at the FanGroup row with SpeedLoop, any
    // other group stops one row later with NotHandled, and a variable misses all four rows and
    // leaves the loop.
    for (const Row& row : Rows) {
        if (row.command == command && matches(row.on, output))
            return {row.page, row.title, row.setup};
    }
    // Tab's member defaults apply: no page, no title, Setup::Plain. That differs from NotHandled,
    // which takes a row of its own.
    return {};
}

// Every answer carries Setup::Dmx, so only the page tells whether a tab is to be added.
Tab dmxTab(QBaseLinkDefs::EnumCommand command, DmxOutput output, int dmxType)
{
    const DmxKind kind = dmxKindOf(command);
    for (const DmxRow& row : DmxRows) {
        if (row.kind != kind || row.output != output)
            continue;
        // Returning at once skips no other candidate, since kind and output fit a single row. On
        // an XLUXA02, CMDDMXON with DMX_TYPE_RGBW gives the Luxa02 page and with a non-white type
        // gives none, while CMDDMXVALDIM gives the page whatever the type.
        if (row.whiteTypesOnly && !isWhiteDmxType(dmxType))
            return {Page::None, nullptr, Setup::Dmx};
        return {row.page, row.title, Setup::Dmx};
    }
    // Reached for a command of kind None, which has no row.
    return {Page::None, nullptr, Setup::Dmx};
}

// Looks at the input side only. The command can remove the Delay tab as well, which tabFor()
// reports as Setup::NoDelay, so both answers are needed.
bool showsDelay(int zv2InputType)
{
    return zv2InputType != QBaseLink::Zv2EndClock;
}

// A null title gives an empty string and is not passed to translate(). The context has to match
// the one in the QT_TRANSLATE_NOOP marks, or the lookup fails and the source text is shown.
QString title(const Tab& tab)
{
    // The titles keep the editor's translation context.
    return tab.title ? QCoreApplication::translate("link_form", tab.title) : QString();
}

QString delayTitle()
{
    return QCoreApplication::translate("link_form", "Delay");
}

} // namespace MyLinkEditorTabs
