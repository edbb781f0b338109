/*
 * Checks, table row by table row, which editor tab a link command gets for a given output. The
 * data functions fill rows of inputs with the expected page, title and setup; the matching test
 * slot runs once per row, calls the lookup and compares the resulting tab. The general lookup
 * answers DMX commands with no page and a DMX setup, and a second lookup, tested with its own
 * table, picks their page from the DMX output and type. The delay tab is checked apart, without a
 * table.
 */
#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/links/mylinkeditortabs.h"
#include "core/links/qbaselink.h"
#include "core/objects/qmemoobj.h"
#include "support/testmain.h"

#include <QtTest>

// Registers the types with Qt's meta-type system so that addColumn and QFETCH can carry them as
// test data. The macro has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(MyLinkEditorTabs::Output)
Q_DECLARE_METATYPE(MyLinkEditorTabs::Page)
Q_DECLARE_METATYPE(MyLinkEditorTabs::Setup)
Q_DECLARE_METATYPE(MyLinkEditorTabs::DmxOutput)

namespace TstLinkEditorTabs {
using MyLinkEditorTabs::DmxOutput;
using MyLinkEditorTabs::Output;
using MyLinkEditorTabs::Page;
using MyLinkEditorTabs::Setup;
using TabsCommand = QBaseLinkDefs::EnumCommand;

// Fills Output by position: kind, I/O type, group type. The last two are both ints, so swapping
// them would still compile and quietly test another output. Here -1 fills the group slot, as the
// output is not a group.
Output tabsIo(int ioType)
{
    return {QBaseLink::LinkObjIo, ioType, -1};
}

// Counterpart of tabsIo for groups: the I/O type is a filler 0 and the group type carries the
// information.
Output tabsMemo(int memoType)
{
    return {QBaseLink::LinkObjMemo, 0, memoType};
}

// For outputs that the kind alone describes, such as variables, scenes or zones; both subtype
// slots get the fillers used above.
Output tabsKind(int outputKind)
{
    return {outputKind, 0, -1};
}
} // namespace TstLinkEditorTabs

using namespace TstLinkEditorTabs;

// QtTest finds the private slots through the meta-object and runs X_data before X to supply its
// rows. Two slots share their names with the functions under test, so calls inside the class must
// keep the MyLinkEditorTabs:: qualifier or they would find the slot instead.
class TestMyLinkEditorTabs : public QObject
{
    Q_OBJECT

private slots:
    void tabFor_data();
    void tabFor();
    void dmxTab_data();
    void dmxTab();
    void delayTab();
};

void TestMyLinkEditorTabs::tabFor_data()
{
    // The command travels as an int, so the enum needs no meta-type declaration; the test casts it
    // back.
    QTest::addColumn<int>("command");
    QTest::addColumn<Output>("output");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("title");
    QTest::addColumn<Setup>("setup");

    // Values must be streamed in the order and with the exact types of the columns above, because
    // QtTest checks them only at run time. Hence the int cast and the conversion of the title to
    // QString.
    const auto row = [](const QByteArray& name, TabsCommand command, Output output, Page page, const char* title,
                        Setup setup) {
        QTest::newRow(name.constData()) << int(command) << output << page << QString::fromLatin1(title) << setup;
    };
    // Plain I/O output for rows that need no particular kind of output.
    const Output relay = tabsIo(QBaseIoDefs::TypeTorIo);
    row("maintain drops the delay", QBaseLinkDefs::CMDMAINT, relay, Page::None, "", Setup::NoDelay);
    // Both commands must give the same tab, and here the output decides: fans and fan-coils get
    // SpeedValue, dimmers get Dimmer, variables get Value. A scene also lands on Dimmer.
    for (TabsCommand command : {QBaseLinkDefs::CMDVALDIM, QBaseLinkDefs::CMDVALDIMOFF}) {
        // The command number keeps row names distinct between passes and shows which command
        // failed.
        const QByteArray name = QByteArray::number(int(command));
        row(name + " fan regulator", command, tabsIo(QBaseIoDefs::TypeXhumoComboIo), Page::SpeedValue, "Speed value",
            Setup::Plain);
        row(name + " ventilation", command, tabsIo(QBaseIoDefs::TypeFanIo), Page::SpeedValue, "Speed value",
            Setup::Plain);
        row(name + " dimmer", command, tabsIo(QBaseIoDefs::TypeDimIo), Page::Dimmer, "Dimmer value", Setup::Plain);
        row(name + " fan-coil group", command, tabsMemo(QMemoObj::MemoXhumo), Page::SpeedValue, "Speed value",
            Setup::Plain);
        row(name + " fan group", command, tabsMemo(QMemoObj::MemoFan), Page::SpeedValue, "Speed value", Setup::Plain);
        row(name + " dimmer group", command, tabsMemo(QMemoObj::MemoDimmer), Page::Dimmer, "Dimmer value", Setup::Plain);
        row(name + " variable", command, tabsKind(QBaseLink::LinkObjVariable), Page::Value, "Value", Setup::Plain);
        row(name + " system variable", command, tabsKind(QBaseLink::LinkObjVarSys), Page::Value, "Value", Setup::Plain);
        row(name + " scene", command, tabsKind(QBaseLink::LinkObjScene), Page::Dimmer, "Dimmer value", Setup::Plain);
    }
    row("timer", QBaseLinkDefs::CMDTEMPO, relay, Page::Timer, "Timer", Setup::Plain);
    row("timer with value", QBaseLinkDefs::CMDTEMPOVAL, relay, Page::Timer, "Timer", Setup::Plain);
    row("pulse up", QBaseLinkDefs::CMDNEPOUP, relay, Page::Pulse, "Pulse", Setup::Plain);
    row("pulse down", QBaseLinkDefs::CMDNEPODOWN, relay, Page::Pulse, "Pulse", Setup::Plain);
    // An empty page has two meanings here, told apart only by the setup: a fan-coil group gives
    // None with NotHandled, a variable gives None with Plain. A fan group still gets SpeedLoop,
    // unlike the fan-coil group.
    for (TabsCommand command : {QBaseLinkDefs::CMDINC, QBaseLinkDefs::CMDDEC}) {
        const QByteArray name = QByteArray::number(int(command));
        row(name + " any output", command, relay, Page::SpeedLoop, "Speed", Setup::Plain);
        row(name + " fan group", command, tabsMemo(QMemoObj::MemoFan), Page::SpeedLoop, "Speed", Setup::Plain);
        row(name + " fan-coil group", command, tabsMemo(QMemoObj::MemoXhumo), Page::None, "", Setup::NotHandled);
        // The same zone page serves the set point command further down, but stepping needs
        // SetpointStep where setting needs Setpoint.
        row(name + " zone", command, tabsKind(QBaseLink::LinkObjZone), Page::Setpoint, "Setpoint value",
            Setup::SetpointStep);
        row(name + " variable", command, tabsKind(QBaseLink::LinkObjVariable), Page::None, "", Setup::Plain);
    }
    // The output overrides the command: a cloud notification gets no text tab, while the same
    // command on the relay does.
    row("text to cloud", QBaseLinkDefs::CMDSENDSTR, tabsKind(QBaseLink::LinkObjCloudNotif), Page::None, "",
        Setup::Plain);
    row("text", QBaseLinkDefs::CMDSENDSTR, relay, Page::Text, "Text", Setup::Plain);
    // Source and station selection share the Station page and differ in title and setup. The title
    // comparison is case-sensitive, so the lower-case "source" is part of the expectation.
    row("source", QBaseLinkDefs::CMDSNDSRC, relay, Page::Station, "source", Setup::Source);
    // Volume commands reuse the Dimmer page under another title; switching the sound off has its
    // own setup, VolumeOff.
    row("sound off", QBaseLinkDefs::CMDSNDOFF, relay, Page::Dimmer, "Volume", Setup::VolumeOff);
    row("volume", QBaseLinkDefs::CMDSNDSETVOL, relay, Page::Dimmer, "Volume", Setup::Volume);
    row("volume mute", QBaseLinkDefs::CMDSNDSETVOLMUTE, relay, Page::Dimmer, "Volume", Setup::Volume);
    row("frequency", QBaseLinkDefs::CMDSNDFMSETFREQ, relay, Page::Frequency, "Frequency", Setup::Frequency);
    row("station", QBaseLinkDefs::CMDSNDFMSETSTAT, relay, Page::Station, "Station", Setup::Station);
    row("IR code", QBaseLinkDefs::CMDIRSENDCODE, relay, Page::Ir, "IR code", Setup::Plain);
    row("IR dim", QBaseLinkDefs::CMDIRDIM, relay, Page::Ir, "IR code", Setup::Plain);
    for (TabsCommand command : {QBaseLinkDefs::CMDUSSHUTUP, QBaseLinkDefs::CMDUSSHUTDOWN, QBaseLinkDefs::CMDFCTUSSHUT,
                        QBaseLinkDefs::CMDPULSEUP, QBaseLinkDefs::CMDPULSEDOWN})
        row(QByteArray("shutter ") + QByteArray::number(int(command)), command, relay, Page::Shutter, "Shutter",
            Setup::Plain);
    row("set point", QBaseLinkDefs::CMDSETORDER, tabsKind(QBaseLink::LinkObjZone), Page::Setpoint, "Setpoint value",
        Setup::Setpoint);
    row("mode", QBaseLinkDefs::CMDSETMODETEMP, tabsKind(QBaseLink::LinkObjZone), Page::Mode, "Mode", Setup::Mode);
    row("blinking", QBaseLinkDefs::CMDCLIGNO, relay, Page::Blinking, "Blinking", Setup::Plain);
    // For these commands tabFor reports only Setup::Dmx and leaves the page empty. The same twelve
    // commands appear in dmxTab_data, where the page is settled, so a new DMX command belongs in
    // both tables.
    for (TabsCommand command : {QBaseLinkDefs::CMDDMXONOFF, QBaseLinkDefs::CMDDMXON, QBaseLinkDefs::CMDDMXOFF,
                        QBaseLinkDefs::CMDDMXMAINT, QBaseLinkDefs::CMDDMXFCTDIM, QBaseLinkDefs::CMDDMXFCTDIMUP,
                        QBaseLinkDefs::CMDDMXFCTDIMDOWN, QBaseLinkDefs::CMDDMXVALDIM, QBaseLinkDefs::CMDDMXVALDIMOFF,
                        QBaseLinkDefs::CMDDMXTEMPOVAL, QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF,
                        QBaseLinkDefs::CMDCOLORCYCLEONOFF})
        row(QByteArray("dmx ") + QByteArray::number(int(command)), command, tabsIo(QBaseIoDefs::TypeDmxIo), Page::None,
            "", Setup::Dmx);
    row("camera", QBaseLinkDefs::CMDSTARTCAMERA, relay, Page::Camera, "Camera", Setup::Camera);
    row("regulation", QBaseLinkDefs::CMDSETMODEREGUL, tabsKind(QBaseLink::LinkObjZone), Page::Regulation, "Regulation",
        Setup::Regulation);
    row("colour", QBaseLinkDefs::CMDSETCOLOR, relay, Page::Color, "Color selection", Setup::Plain);
    // No page but Setup::Plain, unlike the maintain command at the top, which also has no page yet
    // expects NoDelay.
    for (TabsCommand command : {QBaseLinkDefs::CMDNOACTION, QBaseLinkDefs::CMDONOFF, QBaseLinkDefs::CMDON,
                        QBaseLinkDefs::CMDOFF, QBaseLinkDefs::CMDFCTDIM, QBaseLinkDefs::CMDFUNCTION,
                        QBaseLinkDefs::CMDPULSE, QBaseLinkDefs::CMDSTOPCAMERA, QBaseLinkDefs::CMDSNDPLAY})
        row(QByteArray("no tab ") + QByteArray::number(int(command)), command, relay, Page::None, "", Setup::Plain);
}

void TestMyLinkEditorTabs::tabFor()
{
    // QFETCH looks columns up by name, so each variable must match the name and type given in
    // tabFor_data.
    QFETCH(int, command);
    QFETCH(Output, output);
    QFETCH(Page, page);
    QFETCH(QString, title);
    QFETCH(Setup, setup);
    const MyLinkEditorTabs::Tab tab = MyLinkEditorTabs::tabFor(TabsCommand(command), output);
    // A failed QCOMPARE leaves the function, so a wrong page hides any title or setup mismatch in
    // that row.
    QCOMPARE(tab.page, page);
    QCOMPARE(MyLinkEditorTabs::title(tab), title);
    QCOMPARE(tab.setup, setup);
}

void TestMyLinkEditorTabs::dmxTab_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<DmxOutput>("output");
    QTest::addColumn<int>("dmxType");
    QTest::addColumn<Page>("page");
    QTest::addColumn<QString>("title");

    // Takes no setup, since dmxTab expects the same one for every row.
    const auto row = [](const QByteArray& name, TabsCommand command, DmxOutput output, int dmxType, Page page,
                        const char* title) {
        QTest::newRow(name.constData()) << int(command) << output << dmxType << page << QString::fromLatin1(title);
    };
    // Stored as an int to match the dmxType column. It serves as the Luxa02 type in rows where RGB
    // is not expected to suppress the page.
    const int rgb = MyZvEnum::DMX_TYPE_RGB;
    // For switching commands the DMX type matters on a Luxa02 output: RGBW and RGBWI give the
    // Luxa02 page, the other four types give none. Rgbw and Other outputs are tested with type 0
    // and do get a page.
    for (TabsCommand command : {QBaseLinkDefs::CMDDMXONOFF, QBaseLinkDefs::CMDDMXON, QBaseLinkDefs::CMDDMXOFF,
                        QBaseLinkDefs::CMDDMXMAINT, QBaseLinkDefs::CMDDMXFCTDIM, QBaseLinkDefs::CMDDMXFCTDIMUP,
                        QBaseLinkDefs::CMDDMXFCTDIMDOWN}) {
        const QByteArray name = "switch " + QByteArray::number(int(command));
        row(name + " xluxa02 rgbw", command, DmxOutput::Luxa02, MyZvEnum::DMX_TYPE_RGBW, Page::Luxa02, "DMX value");
        row(name + " xluxa02 rgbwi", command, DmxOutput::Luxa02, MyZvEnum::DMX_TYPE_RGBWI, Page::Luxa02, "DMX value");
        row(name + " xluxa02 rgb", command, DmxOutput::Luxa02, rgb, Page::None, "");
        row(name + " xluxa02 rgbi", command, DmxOutput::Luxa02, MyZvEnum::DMX_TYPE_RGBI, Page::None, "");
        row(name + " xluxa02 channel", command, DmxOutput::Luxa02, MyZvEnum::DMX_TYPE_CHANNEL, Page::None, "");
        row(name + " xluxa02 unknown", command, DmxOutput::Luxa02, MyZvEnum::DMX_TYPE_UNKNOWN, Page::None, "");
        row(name + " rgbw", command, DmxOutput::Rgbw, 0, Page::Luxa02, "RGBW config");
        row(name + " other", command, DmxOutput::Other, 0, Page::Dmx, "DMX value");
    }
    // With value commands a Luxa02 output keeps its page even for RGB, the type that yields None
    // in the loop above.
    for (TabsCommand command : {QBaseLinkDefs::CMDDMXVALDIM, QBaseLinkDefs::CMDDMXVALDIMOFF, QBaseLinkDefs::CMDDMXTEMPOVAL}) {
        const QByteArray name = "value " + QByteArray::number(int(command));
        row(name + " xluxa02", command, DmxOutput::Luxa02, rgb, Page::Luxa02, "DMX value");
        row(name + " rgbw", command, DmxOutput::Rgbw, 0, Page::Luxa02, "RGBW config");
        row(name + " other", command, DmxOutput::Other, 0, Page::Dmx, "DMX value");
    }
    // The two colour cycle commands differ. This one sends an Rgbw output to the Dmx page, whereas
    // CMDCOLORCYCLEONOFF expects Luxa02 and the title "Color cycle" for all three outputs.
    row("dmx cycle xluxa02", QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF, DmxOutput::Luxa02, rgb, Page::Luxa02, "DMX value");
    row("dmx cycle rgbw", QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF, DmxOutput::Rgbw, 0, Page::Dmx, "DMX value");
    row("dmx cycle other", QBaseLinkDefs::CMDDMXCOLORCYCLEONOFF, DmxOutput::Other, 0, Page::Dmx, "DMX value");
    row("colour cycle xluxa02", QBaseLinkDefs::CMDCOLORCYCLEONOFF, DmxOutput::Luxa02, rgb, Page::Luxa02, "Color cycle");
    row("colour cycle rgbw", QBaseLinkDefs::CMDCOLORCYCLEONOFF, DmxOutput::Rgbw, 0, Page::Luxa02, "Color cycle");
    row("colour cycle other", QBaseLinkDefs::CMDCOLORCYCLEONOFF, DmxOutput::Other, 0, Page::Luxa02, "Color cycle");
    // A command outside the DMX set yields no page, yet the test still expects Setup::Dmx in the
    // returned tab.
    row("not a dmx command", QBaseLinkDefs::CMDONOFF, DmxOutput::Other, 0, Page::None, "");
}

void TestMyLinkEditorTabs::dmxTab()
{
    QFETCH(int, command);
    QFETCH(DmxOutput, output);
    QFETCH(int, dmxType);
    QFETCH(Page, page);
    QFETCH(QString, title);
    const MyLinkEditorTabs::Tab tab = MyLinkEditorTabs::dmxTab(TabsCommand(command), output, dmxType);
    QCOMPARE(tab.page, page);
    QCOMPARE(MyLinkEditorTabs::title(tab), title);
    // Constant rather than a column: the setup must be Dmx even when the page is None.
    QCOMPARE(tab.setup, Setup::Dmx);
}

// Covers one end type on each side of the decision: a clock end hides the delay tab, an I/O end
// shows it.
void TestMyLinkEditorTabs::delayTab()
{
    QVERIFY(!MyLinkEditorTabs::showsDelay(QBaseLink::Zv2EndClock));
    QVERIFY(MyLinkEditorTabs::showsDelay(QBaseLink::Zv2EndIo));
    QCOMPARE(MyLinkEditorTabs::delayTitle(), QStringLiteral("Delay"));
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source
// file; its generated code must come after the class definition.
AMBERVAULT_TEST_APPLESS(TestMyLinkEditorTabs)
#include "tst_mylinkeditortabs.moc"
