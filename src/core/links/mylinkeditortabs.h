#pragma once

#include "core/links/qbaselinkdefs.h"

#include <QString>

// The link editor's tab table: after the fixed Input, Output and Condition
// tabs, the page a command needs on a given output, with its title and the
// widget rules the editor runs for it. Read by the editor, tested as a table.
namespace MyLinkEditorTabs {

// The pages of the editor's form that a command may add.
enum class Page : int {
    None = 0,
    Dimmer = 1,     // tabDimmer
    SpeedValue = 2, // tabVitesse
    Value = 3,      // tabValeur
    Timer = 4,      // tabTempo
    Pulse = 5,      // tabVolet
    SpeedLoop = 6,  // tabSpeedBoucle
    Setpoint = 7,   // tabConsigne
    Text = 8,       // tabTexte
    Station = 9,    // tabStation
    Frequency = 10, // tabFreq
    Ir = 11,        // tabIr
    Shutter = 12,   // tabPulseVolet
    Mode = 13,      // tabMode
    Blinking = 14,  // tabCligno
    Dmx = 15,       // tabDmx
    Luxa02 = 16,    // tabLuxa02
    Camera = 17,    // tabCam
    Regulation = 18, // tabRegulation
    Color = 19,     // tabColor
};

// The widget rules the editor runs with a row; Plain runs none.
enum class Setup : int {
    Plain = 0,
    // CMDMAINT: the Delay tab goes too.
    NoDelay = 1,
    Volume = 2,
    VolumeOff = 3,
    Frequency = 4,
    Setpoint = 5,
    // CMDINC/CMDDEC on a zone: the set points to step, without values.
    SetpointStep = 6,
    Mode = 7,
    Regulation = 8,
    Source = 9,
    Station = 10,
    // Page and title from dmxTab().
    Dmx = 11,
    Camera = 12,
    // A group the command has no page for (logged "not handled").
    NotHandled = 13,
};

// The output side as the table reads it: the link's output object kind
// (QBaseLink::getOutputObjectType), the output I/O's type (0 without one) and
// the output group's memo type (-1 without one).
struct Output
{
    int kind = 0;
    int ioType = 0;
    int memoType = -1;
};

struct Tab
{
    Page page = Page::None;
    // Untranslated; title() translates it.
    const char* title = nullptr;
    Setup setup = Setup::Plain;
};

// The row of the command on that output; a command without a row adds no
// page (Page::None, Setup::Plain).
Tab tabFor(QBaseLinkDefs::EnumCommand command, const Output& output);

// The three kinds of DMX-like outputs, told apart in this order.
enum class DmxOutput : int {
    Luxa02 = 0, // an I/O, or a group's first item, on an XLUXA02
    Rgbw = 1,   // an RGBW output or an RGBW group
    Other = 2,
};

// The page and title of a DMX or colour-cycle command (Setup::Dmx rows);
// dmxType is the XLUXA02 I/O's MyZvEnum::EnumDmxIoType (0 without one).
// Page::None: the command adds no page on that output.
Tab dmxTab(QBaseLinkDefs::EnumCommand command, DmxOutput output, int dmxType);

// Links started by a clock (master-table input kind 5) have no Delay tab.
bool showsDelay(int zv2InputType);

// The title in the editor's translation context.
QString title(const Tab& tab);
QString delayTitle();

} // namespace MyLinkEditorTabs
