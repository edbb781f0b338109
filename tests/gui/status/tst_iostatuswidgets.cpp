/*
 * Builds status lists over I/O objects, sends status values through the project's dispatch and
 * reads the labels that result. For most widgets a _data() function fills the pushes, texts and
 * hidden columns, and the slot of the same name passes its I/O type to check(), which does the
 * rest. Tests with a course of their own, such as a refresh after each push, set up the same parts
 * themselves. The value helpers pack a status record into a QVariant and leave alone what they are
 * not given. Each test declares the project before the list, so the list is destroyed first.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/status/mydmxchanneldata.h"
#include "gui/status/mystatuslistwidget.h"
#include "support/testmain.h"
#include "support/testloglines.h"
#include "support/teststatusios.h"

#include "gui/status/statuswidgetcheck.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QRegularExpression>
#include <QLabel>
#include <QtTest>

// Each widget is shown as the status list builds it, over an I/O of a real
// module; its values come through the project's status dispatch, as a push
// from the master does, and the list is refreshed once they were merged.
namespace IoStatusWidgetsTest {

// A pushes entry that makes the I/O forget its status and then count as
// having one: the only way to an empty record that was "received".
const QString ReceivedEmpty = QStringLiteral("received empty record");

// Sets only the temperatures listed, so a row can tell a value that was never received from a
// received one. Kinds not handled in the switch are ignored.
QVariant tempValue(std::initializer_list<std::pair<MyTempIoStatus::UpdateTempType, double>> values,
              int regulation = -1, int mode = -1)
{
    MyTempIoStatus status;
    for (const auto& value : values) {
        const float v = float(value.second);
        switch (value.first) {
        case MyTempIoStatus::UpdateTempValue: status.setFinalTemp(v); break;
        case MyTempIoStatus::UpdateTempHeatSp: status.setCurrentHeatSp(v); break;
        case MyTempIoStatus::UpdateTempCoolSp: status.setCurrentCoolSp(v); break;
        case MyTempIoStatus::UpdateTempHeatSpProfile: status.setProfileHeatSp(v); break;
        case MyTempIoStatus::UpdateTempCoolSpProfile: status.setProfileCoolSp(v); break;
        default: break;
        }
    }
    // 0 is allowed as a mode, so -1 means not given. The setter is then not called and the new
    // record keeps the mode it starts with.
    if (regulation >= 0)
        status.setModeRegul(MyZvEnum::ModeRegulation(regulation));
    if (mode >= 0)
        status.setModeTemp(MyZvEnum::ModeTemperature(mode));
    return QVariant::fromValue(status);
}

// Without minutes the operating time is never set, which hides its row in the widget. Passing 0
// would count as a time of zero minutes.
QVariant relayValue(bool on, int minutes = -1)
{
    MyTorIoStatus status;
    status.setValue(on);
    if (minutes >= 0)
        status.setCurrentOperatingTime(quint32(minutes));
    return QVariant::fromValue(status);
}

// In flags, 0x1 stands for dimming and 0x2 for up, as the rows of dimmerFlagsMirrored_data() use
// them. The level has to fit in 8 bits.
QVariant dimValue(int level, int flags, int minutes = -1)
{
    MyDimIoStatus status;
    status.setValue(quint8(level));
    status.setDimStat(MyDimIoStatus::DimStates(flags));
    if (minutes >= 0)
        status.setCurrentOperatingTime(quint32(minutes));
    return QVariant::fromValue(status);
}

// Takes the state as raw bits, so a row can combine several faults or set a bit that has no text.
QVariant daliValue(int level, quint32 hwState)
{
    MyXseluIoStatus status;
    status.setValue(quint8(level));
    status.setHwStat(QFlags<MyXseluIoStatus::HwState>(int(hwState)));
    return QVariant::fromValue(status);
}

// Both numbers are cast to their enums unchecked, so a row can also send a speed that the widget
// has no text for.
QVariant fanCoilValue(int speed, int regulation)
{
    MyXhumoComboIoStatus status;
    status.setSpeed(MyXhumoComboIoStatus::SpeedStatus(speed));
    status.setRegulation(MyXhumoComboIoStatus::RegulationStatus(regulation));
    return QVariant::fromValue(status);
}

// Sets the error and nothing else, so speed, angle and direction stay unknown in this record.
QVariant windError()
{
    MyWindIoStatus status;
    status.setSensorError(true);
    return QVariant::fromValue(status);
}

// The counterpart of windError(): a record with a speed that never mentions the sensor error.
QVariant windSpeed(float speed)
{
    MyWindIoStatus status;
    status.setSpeed(speed);
    return QVariant::fromValue(status);
}

QVariant inputValue(MyZvEnum::InputPushStatus push)
{
    return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(push, true));
}

// The text for 365 * 24 * 60 = 525600 minutes: 365 days make a full year, with no days left over.
const QString OneYear = QStringLiteral("1 years 0 days 00:00:00");
// The text for 1500 minutes: 1440 make one day and the other 60 make one hour.
const QString OneDayOneHour = QStringLiteral("1 days 01:00:00");

// The DALI texts are compared character by character, markup and indentation included. Each
// constant is the block for one fault, and several blocks are joined with "<br>".
const QString daliFaulty = QStringLiteral(
    "<font color=red>The slave/driver is faulty.</font>"
    "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Check the wiring on the DALI bus."
    "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Check the DALI power supply on the DALI bus (must have around 16 VDC on DA lines)."
    "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Replace the slave/driver.");
const QString daliLamp = QStringLiteral("<font color=red>The lamp is faulty.</font>"
                                        "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Check the wiring of the lamp."
                                        "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Replace the lamp.");
const QString daliLevel = QStringLiteral("<font color=red>The requested level is not handled by the slave/driver.</font>"
                                         "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Check the min/max physical values.");
// This block has no lines of advice after its first line, unlike the other four.
const QString daliResetting = QStringLiteral("<font color=red>The requested level is resetting.</font>");
const QString daliPower = QStringLiteral(
    "<font color=red>The slave/driver has an internal power failure.</font>"
    "<br>&nbsp;&nbsp;&nbsp;&nbsp;- Check the main power or internal fuses of the slave/driver.");

void addColumns()
{
    // Values pushed in turn, then one refresh of the list.
    QTest::addColumn<QVariantList>("pushes");
    // "label=text", by the label's object name.
    QTest::addColumn<QStringList>("texts");
    // Labels that must be hidden; every other label named in texts is shown.
    QTest::addColumn<QStringList>("hidden");
}

} // namespace IoStatusWidgetsTest

// Qt Test runs the private slots and pairs each with its _data() partner by name. check() is not a
// slot, so it is not run as a test of its own.
class TestIoStatusWidgets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void initTestCase();
    void temperature_data();
    void temperature() { check(QBaseIoDefs::TypeTempIo); }
    void relay_data();
    void relay() { check(QBaseIoDefs::TypeTorIo); }
    void dimmer_data();
    void dimmer() { check(QBaseIoDefs::TypeDimIo); }
    void out10v_data();
    void out10v() { check(QBaseIoDefs::TypeOut10VIo); }
    void ledDriver_data();
    void ledDriver() { check(QBaseIoDefs::TypeBvokIo); }
    void dali_data();
    void dali() { check(QBaseIoDefs::TypeDaliIo); }
    void daliStateFollowsEachRefresh();
    void dmx_data();
    void dmx();
    void input_data();
    void input() { check(QBaseIoDefs::TypeInputIo); }
    void sensors_data();
    void sensors();
    void fanCoil_data();
    void fanCoil() { check(QBaseIoDefs::TypeXhumoComboIo); }
    void fan_data();
    void fan() { check(QBaseIoDefs::TypeFanIo); }
    void vanes_data();
    void vanes() { check(QBaseIoDefs::TypeSwingIo); }
    void shutter_data();
    void shutter() { check(QBaseIoDefs::TypeNepoIo); }
    void wind_data();
    void wind() { check(QBaseIoDefs::TypeWindIo); }
    void dimmerFlagsMirrored_data();
    void dimmerFlagsMirrored();
    void relayWithoutStatusWarns_data();
    void relayWithoutStatusWarns();

private:
    void check(QBaseIoDefs::TypeIo type);
};

// Each case expects its own lines, whatever ran just before it.
void TestIoStatusWidgets::init()
{
    // init() runs before every data row and not just once for each test function, so one row
    // cannot use up the log lines that a later row counts.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestIoStatusWidgets::initTestCase()
{
    // Done once before the first test, because the pushed values travel inside QVariants.
    MyStatusData::registerMetaType();
    qRegisterMetaType<QList<MyDmxChannelData>>("QList<MyDmxChannelData>");
}

// Sends all values of the row first and refreshes once at the end, so a row sees only the final
// state. A failed comparison returns from this function alone; the slots do nothing after calling
// it.
void TestIoStatusWidgets::check(QBaseIoDefs::TypeIo type)
{
    QFETCH(QVariantList, pushes);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, hidden);

    MyObxManager project;
    QBaseIo* io = TestStatusIos::addIo(project, type);
    QVERIFY(io);
    QList<MyZvIoObject*> objects{io};
    MyStatusListWidget list(nullptr, objects);
    for (const QVariant& value : qAsConst(pushes)) {
        // The marker is handled here and never reaches the dispatch. The status is reset first and
        // the flag set afterwards, which leaves a record that is empty but counts as received.
        if (value.userType() == QMetaType::QString && value.toString() == IoStatusWidgetsTest::ReceivedEmpty) {
            io->resetStatus();
            io->setInitialStatus(true);
        } else {
            TestStatusIos::push(project, *io, value);
        }
    }
    // Any push must mark the first status as received, and a row without pushes must leave it
    // open. Otherwise the texts below would be checked in the wrong state.
    QCOMPARE(io->isInitialStatusReceived(), !pushes.isEmpty());
    list.refresh();

    for (const QString& row : qAsConst(texts)) {
        // Splits at the first "=" only: the name is section 0 and the text is everything from
        // section 1 on. Texts that contain "=" themselves, such as "<font color=red>", stay whole.
        const QString name = row.section(QLatin1Char('='), 0, 0);
        const QString text = row.section(QLatin1Char('='), 1);
        // This comparison also guards the next lines: a label that does not exist reads "no label
        // ...", which fails here before the pointer is used.
        QCOMPARE(StatusWidgetCheck::shown(list, name), text);
        const auto* label = list.findChild<QLabel*>(name);
        // isHidden() gives the label's own state, while isVisible() would also depend on every
        // parent being shown.
        QCOMPARE(label->isHidden(), hidden.contains(name));
    }
    // Covers names that have no entry in texts, such as lbOpTime. The search is for any QWidget,
    // because the LED driver row also lists buttons.
    for (const QString& name : qAsConst(hidden)) {
        const auto* widget = list.findChild<QWidget*>(name);
        QVERIFY2(widget && widget->isHidden(), qPrintable(name));
    }
}

void TestIoStatusWidgets::temperature_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    // Before the first status the dashes stand alone. After one, a temperature that is still
    // unknown shows its unit too, as "-°C".
    const QStringList dashes = {"lbTempValue=-",       "lbHeatSpValue=-",    "lbCoolSpValue=-", "lbHeatSpProfValue=-",
                                "lbCoolSpProfValue=-", "lbRegulModeValue=-", "lbTempModeValue=-"};
    QTest::newRow("before the first status") << QVariantList() << dashes << QStringList();
    // No mode is passed here, yet the labels read Heating and Auto: a new record already has these
    // modes.
    QTest::newRow("final 19 with one decimal, modes of a new sensor")
        << QVariantList{tempValue({{MyTempIoStatus::UpdateTempValue, 19.0}})}
        << QStringList{"lbTempValue=19.0°C", "lbHeatSpValue=-°C", "lbCoolSpValue=-°C", "lbHeatSpProfValue=-°C",
                       "lbCoolSpProfValue=-°C", "lbRegulModeValue=Heating", "lbTempModeValue=Auto"}
        << QStringList();
    // One decimal is kept, so -3.24 is shown as -3.2 and 21.0 keeps its zero.
    QTest::newRow("every set point and both modes")
        << QVariantList{tempValue({{MyTempIoStatus::UpdateTempValue, -3.24},
                              {MyTempIoStatus::UpdateTempHeatSp, 21.0},
                              {MyTempIoStatus::UpdateTempCoolSp, 25.5},
                              {MyTempIoStatus::UpdateTempHeatSpProfile, 19.5},
                              {MyTempIoStatus::UpdateTempCoolSpProfile, 26.0}},
                             MyZvEnum::ModeAutoHvac, MyZvEnum::ModeFrost)}
        << QStringList{"lbTempValue=-3.2°C", "lbHeatSpValue=21.0°C", "lbCoolSpValue=25.5°C",
                       "lbHeatSpProfValue=19.5°C", "lbCoolSpProfValue=26.0°C", "lbRegulModeValue=Auto HVAC",
                       "lbTempModeValue=No frost"}
        << QStringList();
    // The record was received but holds nothing: temperatures get a dash with the unit, modes a
    // dash alone.
    QTest::newRow("flags 0 after a first status")
        << QVariantList{ReceivedEmpty}
        << QStringList{"lbTempValue=-°C", "lbHeatSpValue=-°C", "lbCoolSpValue=-°C", "lbHeatSpProfValue=-°C",
                       "lbCoolSpProfValue=-°C", "lbRegulModeValue=-", "lbTempModeValue=-"}
        << QStringList();
    // A regulation that was received but has no name gives an empty label. The dash is kept for
    // one that was not received.
    QTest::newRow("regulation 4 with its flag is empty")
        << QVariantList{tempValue({{MyTempIoStatus::UpdateTempValue, 20.0}}, MyZvEnum::ModeRegulUnkown)}
        << QStringList{"lbTempValue=20.0°C", "lbRegulModeValue=", "lbTempModeValue=Auto"} << QStringList();
}

void TestIoStatusWidgets::relay_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbStateValue=-"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    // The value false must be told apart from no status at all: the label reads Off and not a
    // dash.
    QTest::newRow("a first flag off is a status")
        << QVariantList{false} << QStringList{"lbStateValue=Off"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    QTest::newRow("1500 minutes")
        << QVariantList{relayValue(true, 1500)} << QStringList{"lbStateValue=On", "lbOpTimeValue=" + OneDayOneHour}
        << QStringList();
    QTest::newRow("365 days")
        << QVariantList{relayValue(false, 365 * 24 * 60)} << QStringList{"lbStateValue=Off", "lbOpTimeValue=" + OneYear}
        << QStringList();
    // The second record has no operating time and the 1500 minutes of the first must not linger,
    // so both labels of that row are hidden again.
    QTest::newRow("operating time not counted hides its row")
        << QVariantList{relayValue(true, 1500), relayValue(true)} << QStringList{"lbStateValue=On"}
        << QStringList{"lbOpTime", "lbOpTimeValue"};
}

void TestIoStatusWidgets::dimmer_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbValueValue=-"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    // A plain number carries the level only, so there is no operating time to show.
    QTest::newRow("level alone hides the operating time")
        << QVariantList{QVariant(40)} << QStringList{"lbValueValue=40%"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    QTest::newRow("1500 minutes")
        << QVariantList{dimValue(100, 0, 1500)} << QStringList{"lbValueValue=100%", "lbOpTimeValue=" + OneDayOneHour}
        << QStringList();
    QTest::newRow("365 days") << QVariantList{dimValue(0, 0, 365 * 24 * 60)}
                              << QStringList{"lbValueValue=0%", "lbOpTimeValue=" + OneYear} << QStringList();
}

void TestIoStatusWidgets::out10v_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbValueValue=-"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    QTest::newRow("100 without a space")
        << QVariantList{QVariant(100)} << QStringList{"lbValueValue=100%"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    // A 0-10 V output takes the same record as a dimmer. The dimming flag set here must not change
    // the two texts.
    QTest::newRow("operating time shown as the dimmer's")
        << QVariantList{dimValue(55, 1, 1500)} << QStringList{"lbValueValue=55%", "lbOpTimeValue=" + OneDayOneHour}
        << QStringList();
}

void TestIoStatusWidgets::ledDriver_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    // Built ahead of the rows because the record needs two setter calls. The direction set here
    // must have no visible effect, as the row lists all three buttons as hidden.
    MyBvokIoStatus status;
    status.setValue(30);
    status.setDimSide(1);
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbValueValue=-"} << QStringList{"lbOpTime", "lbOpTimeValue"};
    QTest::newRow("level, never an operating time")
        << QVariantList{QVariant::fromValue(status)} << QStringList{"lbValueValue=30%"}
        << QStringList{"lbOpTime", "lbOpTimeValue", "cbDimming", "rbUp", "rbDown"};
}

void TestIoStatusWidgets::dali_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    // The label shows a picture in this state, so the expected text is the one that shown()
    // returns for that picture.
    const QString tick = StatusWidgetCheck::picture(QStringLiteral(":/Icons/YesVGreen"));
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbLevelValue=-", "lbStateValue=-"} << QStringList();
    QTest::newRow("no fault") << QVariantList{daliValue(0, 0)} << QStringList{"lbLevelValue=0%", "lbStateValue=" + tick}
                              << QStringList();
    // This bit alone is no fault to show, so the tick stays. The next row says the same of 0x50,
    // which is 0x10 and 0x40 together.
    QTest::newRow("0x04 alone") << QVariantList{daliValue(50, 0x04)}
                                << QStringList{"lbLevelValue=50%", "lbStateValue=" + tick} << QStringList();
    QTest::newRow("0x10 and 0x40 alone") << QVariantList{daliValue(50, 0x50)} << QStringList{"lbStateValue=" + tick}
                                         << QStringList();
    QTest::newRow("0x20 one line, no hints")
        << QVariantList{daliValue(100, 0x20)} << QStringList{"lbLevelValue=100%", "lbStateValue=" + daliResetting}
        << QStringList();
    // 0x03 is 0x01 for the slave and 0x02 for the lamp. Both blocks appear, the lower bit first,
    // with one "<br>" between them.
    QTest::newRow("0x03 slave then lamp")
        << QVariantList{daliValue(10, 0x03)} << QStringList{"lbStateValue=" + daliFaulty + "<br>" + daliLamp}
        << QStringList();
    // All eight bits are set, but 0x04, 0x10 and 0x40 have no text. The five left give the five
    // blocks, from 0x01 for the slave up to 0x80 for the power failure.
    QTest::newRow("0xFF five blocks in bit order")
        << QVariantList{daliValue(10, 0xFF)}
        << QStringList{"lbStateValue=" + QStringList{daliFaulty, daliLamp, daliLevel, daliResetting, daliPower}.join("<br>")}
        << QStringList();
    // The label has to change back from text to picture, so no part of the lamp text may remain.
    QTest::newRow("a fault then none brings the tick back")
        << QVariantList{daliValue(10, 0x02), daliValue(10, 0)} << QStringList{"lbStateValue=" + tick} << QStringList();
}

// The state label as a busy line changes it, one refresh after each push:
// faults coming and going, and the status forgotten.
void TestIoStatusWidgets::daliStateFollowsEachRefresh()
{
    using namespace IoStatusWidgetsTest;
    const QString tick = StatusWidgetCheck::picture(QStringLiteral(":/Icons/YesVGreen"));
    MyObxManager project;
    QBaseIo* io = TestStatusIos::addIo(project, QBaseIoDefs::TypeDaliIo);
    QVERIFY(io);
    QList<MyZvIoObject*> objects{io};
    MyStatusListWidget list(nullptr, objects);
    // Counts the labels of that name before reading one. A refresh that added a second label
    // instead of reusing the first would show up as "labels named so: 2".
    const auto shownState = [&list]() {
        const QList<QLabel*> named = list.findChildren<QLabel*>(QStringLiteral("lbStateValue"));
        return named.size() == 1 ? StatusWidgetCheck::shown(*named.first())
                                 : QStringLiteral("labels named so: %1").arg(named.size());
    };
    // Some steps keep the level and change only the state bits, such as 30 with 0x01 and then 30
    // with 0x20. The state label therefore has to follow even when the level stays the same.
    const struct
    {
        int level;
        quint32 hwState;
        QString state;
    } steps[] = {
        {10, 0x02, daliLamp}, {20, 0, tick}, {30, 0x01, daliFaulty}, {30, 0x20, daliResetting},
        {40, 0, tick},        {40, 0x04, tick}, {50, 0x02, daliLamp},
    };
    for (const auto& step : steps) {
        TestStatusIos::push(project, *io, daliValue(step.level, step.hwState));
        list.refresh();
        QCOMPARE(shownState(), step.state);
        QCOMPARE(StatusWidgetCheck::shown(list, QStringLiteral("lbLevelValue")), QString::number(step.level) + "%");
    }
    // Forgetting the status must bring the dash back at the next refresh, in place of the last
    // tick.
    io->resetStatus();
    list.refresh();
    QCOMPARE(shownState(), QStringLiteral("-"));
    // A record of level 0 without faults is a status like any other, so the tick returns.
    TestStatusIos::push(project, *io, daliValue(0, 0));
    list.refresh();
    QCOMPARE(shownState(), tick);
}

void TestIoStatusWidgets::dmx_data()
{
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QVariantList>("pushes");
    // One "name|type|value|colour cycle" per channel row.
    QTest::addColumn<QStringList>("rows");
    // The value and the colour cycle stay empty until a status arrives. The first name holds
    // markup on purpose, to show that it is displayed as typed.
    const QStringList colours = {"<b>R</b>|Red channel||", "G|Green channel||", "B|Blue channel||"};
    QTest::newRow("three colours before the first status") << QList<int>{0, 1, 2} << QVariantList() << colours;
    // The two pushed channels fill the rows in order: 200 with state 0x04 reads Running, 7 with
    // state 0x03 reads No.
    QTest::newRow("running and no")
        << QList<int>{3, 4}
        << QVariantList{TestStatusIos::dmxChannels({{200, MyDmxChannelData::DmxStates(0x04)},
                                                    {7, MyDmxChannelData::DmxStates(0x03)}})}
        << QStringList{"<b>R</b>|Intensity channel|200|Running", "G|White channel|7|No"};
    // A type without a caption still gets its row, with only the name filled in.
    QTest::newRow("type 7 empty") << QList<int>{7} << QVariantList() << QStringList{"<b>R</b>|||"};
}

void TestIoStatusWidgets::dmx()
{
    QFETCH(QList<int>, types);
    QFETCH(QVariantList, pushes);
    QFETCH(QStringList, rows);

    MyObxManager project;
    // setChannels() belongs to the DMX class, so the general pointer is cast. The result is null
    // if the object is of another type, which the next line catches.
    auto* io = dynamic_cast<QDmxIo*>(TestStatusIos::addIo(project, QBaseIoDefs::TypeDmxIo));
    QVERIFY(io);
    QList<QDmxIo::structDmxChannel> channels;
    // There is a name for three channels, so a data row may list at most three types.
    const QStringList names = {"<b>R</b>", "G", "B"};
    for (int n = 0; n < types.size(); ++n) {
        QDmxIo::structDmxChannel channel;
        channel.name = names.at(n);
        channel.type = QDmxIo::EnumChannelType(types.at(n));
        channels.append(channel);
    }
    // The channels are set before the list is built, so that its widget finds them when it makes
    // its rows.
    io->setChannels(channels);
    QList<MyZvIoObject*> objects{io};
    MyStatusListWidget list(nullptr, objects);
    for (const QVariant& value : qAsConst(pushes))
        TestStatusIos::push(project, *io, value);
    list.refresh();

    const auto* grid = list.findChild<QGridLayout*>("gridLayout");
    QVERIFY(grid);
    // The extra row is the heading, which takes grid row 0; channel n is in grid row n + 1.
    QCOMPARE(grid->rowCount(), rows.size() + 1);
    // Returns the text of one cell. A label in any other format than plain text gets the prefix
    // "markup ", which makes the comparison fail, and an empty place reads "no cell".
    const auto cell = [grid](int row, int column) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
        if (!label)
            return QStringLiteral("no cell");
        // A name is never read as markup.
        return label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("markup ") + label->text();
    };
    QCOMPARE(QStringList({cell(0, 0), cell(0, 1), cell(0, 2), cell(0, 3)}),
             QStringList({"Name", "Type", "Value", "Color cycle"}));
    for (int row = 0; row < rows.size(); ++row) {
        const QStringList shown = {cell(row + 1, 0), cell(row + 1, 1), cell(row + 1, 2), cell(row + 1, 3)};
        QCOMPARE(shown.join(QLatin1Char('|')), rows.at(row));
    }
}

void TestIoStatusWidgets::input_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status") << QVariantList() << QStringList{"lbValue=-"} << QStringList();
    // A push waiting for its feedback is no key state of its own: the input
    // had a status before it.
    QTest::newRow("push 5") << QVariantList{inputValue(MyZvEnum::DEB_COURT), inputValue(MyZvEnum::PRESSED_WAIT)}
                            << QStringList{"lbValue=Wait feedback"} << QStringList();
    // No action is shown with the same dash as no status, so the earlier text about the feedback
    // has to go.
    QTest::newRow("push 5 then 0")
        << QVariantList{inputValue(MyZvEnum::DEB_COURT), inputValue(MyZvEnum::PRESSED_WAIT),
                        inputValue(MyZvEnum::NO_ACTION)}
        << QStringList{"lbValue=-"} << QStringList();
    QTest::newRow("short push ends") << QVariantList{inputValue(MyZvEnum::FIN_COURT)}
                                     << QStringList{"lbValue=End of short push"} << QStringList();
}

void TestIoStatusWidgets::sensors_data()
{
    // The type is kept as an int and cast back in sensors(), so the enum needs no registration as
    // a test column type.
    QTest::addColumn<int>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // The CO2 value is rounded to a whole number and followed by a rating. Humidity and pressure
    // keep one decimal: 45.27 gives 45.3 and 1013.26 gives 1013.3.
    QTest::newRow("CO2 850.4") << int(QBaseIoDefs::TypeCo2Io) << QVariant(850.4) << "CO2" << "850 ppm (Excellent)";
    QTest::newRow("humidity 45.27") << int(QBaseIoDefs::TypeHumidityIo) << QVariant(45.27) << "Humidity" << "45.3 %";
    QTest::newRow("pressure 1013.26") << int(QBaseIoDefs::TypePressureIo) << QVariant(1013.26) << "Pressure"
                                      << "1013.3 hpa";
    QTest::newRow("luminosity 320") << int(QBaseIoDefs::TypeLuxIo) << QVariant(quint16(320)) << "Luminosity"
                                    << "320 lx";
}

void TestIoStatusWidgets::sensors()
{
    QFETCH(int, type);
    QFETCH(QVariant, value);
    QFETCH(QString, caption);
    QFETCH(QString, text);

    MyObxManager project;
    QBaseIo* io = TestStatusIos::addIo(project, QBaseIoDefs::TypeIo(type));
    QVERIFY(io);
    QList<MyZvIoObject*> objects{io};
    MyStatusListWidget list(nullptr, objects);
    // A sensor holds a default value from the start; it is no status.
    QCOMPARE(StatusWidgetCheck::shown(list, "lbValue"), QStringLiteral("-"));
    QCOMPARE(StatusWidgetCheck::shown(list, "lbCaption"), caption);
    TestStatusIos::push(project, *io, value);
    list.refresh();
    QCOMPARE(StatusWidgetCheck::shown(list, "lbValue"), text);
}

void TestIoStatusWidgets::fanCoil_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status")
        << QVariantList() << QStringList{"lbStateValue=-", "lbModeValue=-"} << QStringList();
    // The speed value is not the number shown: 3 gives an empty label, while 4 in the next row
    // reads Speed 3.
    QTest::newRow("speed 3 is no speed") << QVariantList{fanCoilValue(3, 16)}
                                         << QStringList{"lbStateValue=", "lbModeValue=Cooling"} << QStringList();
    QTest::newRow("speed 4 is speed 3") << QVariantList{fanCoilValue(4, 0)}
                                        << QStringList{"lbStateValue=Speed 3", "lbModeValue=Off"} << QStringList();
    QTest::newRow("off and heating") << QVariantList{fanCoilValue(0, 8)}
                                     << QStringList{"lbStateValue=Off", "lbModeValue=Heating"} << QStringList();
}

void TestIoStatusWidgets::fan_data()
{
    IoStatusWidgetsTest::addColumns();
    QTest::newRow("before the first status") << QVariantList() << QStringList{"lbValue=-"} << QStringList();
    // 254 has a meaning of its own and is not shown as a speed. Here 3 does read Speed 3, unlike
    // for the fan coil.
    QTest::newRow("254 auto") << QVariantList{QVariant(254)} << QStringList{"lbValue=Auto"} << QStringList();
    QTest::newRow("speed 3") << QVariantList{QVariant(3)} << QStringList{"lbValue=Speed 3"} << QStringList();
    // A 2 comes first, so 0 has to replace a speed and is not just the first value received.
    QTest::newRow("off") << QVariantList{QVariant(2), QVariant(0)} << QStringList{"lbValue=Off"} << QStringList();
}

void TestIoStatusWidgets::vanes_data()
{
    IoStatusWidgetsTest::addColumns();
    QTest::newRow("before the first status") << QVariantList() << QStringList{"lbValue=-"} << QStringList();
    // 253 has a text of its own, while 0 is an ordinary position and not a state of rest.
    QTest::newRow("253 stopped") << QVariantList{QVariant(253)} << QStringList{"lbValue=Stopped"} << QStringList();
    QTest::newRow("position 0") << QVariantList{QVariant(3), QVariant(0)} << QStringList{"lbValue=Pos. 0"}
                                << QStringList();
}

void TestIoStatusWidgets::shutter_data()
{
    IoStatusWidgetsTest::addColumns();
    // Wraps the enum as its own type, so the dispatch receives a shutter status and not a plain
    // number.
    const auto status = [](MyZvEnum::NepoOutputStatus value) { return QVariant::fromValue(value); };
    QTest::newRow("before the first status") << QVariantList() << QStringList{"lbValue=-"} << QStringList();
    // The text for stopped depends on the movement before it, so two pushes are needed: after
    // going down it reads Down, after going up it reads Up.
    QTest::newRow("stop after going down")
        << QVariantList{status(MyZvEnum::NepoGoingDown), status(MyZvEnum::NepoStopped)}
        << QStringList{"lbValue=Down"} << QStringList();
    QTest::newRow("stop after going up")
        << QVariantList{status(MyZvEnum::NepoGoingUp), status(MyZvEnum::NepoStopped)} << QStringList{"lbValue=Up"}
        << QStringList();
    QTest::newRow("going up") << QVariantList{status(MyZvEnum::NepoGoingUp)} << QStringList{"lbValue=Going up"}
                              << QStringList();
}

void TestIoStatusWidgets::wind_data()
{
    using namespace IoStatusWidgetsTest;
    addColumns();
    QTest::newRow("before the first status")
        << QVariantList()
        << QStringList{"lbSpeedValue=-", "lbAngleValue=-", "lbDirectionValue=-", "lbSensorStateValue=-"}
        << QStringList();
    // The units stay behind the dashes once a record has been received. The direction has no unit
    // and keeps the bare dash.
    QTest::newRow("error alone")
        << QVariantList{windError()}
        << QStringList{"lbSpeedValue=- km/h", "lbAngleValue=-°", "lbDirectionValue=-",
                       "lbSensorStateValue=" + StatusWidgetCheck::picture(QStringLiteral(":/Icons/NoXRed"))}
        << QStringList();
    // The second record says nothing of an error, and the cross must turn into a tick. The speed
    // 12.24 is shown with one decimal as 12.2.
    QTest::newRow("error then a speed")
        << QVariantList{windError(), windSpeed(12.24f)}
        << QStringList{"lbSpeedValue=12.2 km/h", "lbAngleValue=-°",
                       "lbSensorStateValue=" + StatusWidgetCheck::picture(QStringLiteral(":/Icons/YesVGreen"))}
        << QStringList();
    // This record never mentions the sensor error and no error came before it, so the sensor state
    // stays a dash. The tick in the row above needs the earlier error.
    MyWindIoStatus full;
    full.setSpeed(30.0f);
    full.setAngle(247.5f);
    full.setDirection(MyZvEnum::WindDirection(171));
    QTest::newRow("speed, angle and direction without error bit")
        << QVariantList{QVariant::fromValue(full)}
        << QStringList{"lbSpeedValue=30.0 km/h", "lbAngleValue=247.5°", "lbDirectionValue=West-southwest",
                       "lbSensorStateValue=-"}
        << QStringList();
}

void TestIoStatusWidgets::dimmerFlagsMirrored_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("dimming");
    QTest::addColumn<bool>("up");
    // There is no flag for down: a record without 0x2 counts as down, which the next row shows
    // with 0x0. The last row uses 0x3, both flags together.
    QTest::newRow("dimmer up") << int(QBaseIoDefs::TypeDimIo) << 0x2 << false << true;
    QTest::newRow("dimmer 0 is down") << int(QBaseIoDefs::TypeDimIo) << 0x0 << false << false;
    QTest::newRow("dimmer dimming down") << int(QBaseIoDefs::TypeDimIo) << 0x1 << true << false;
    QTest::newRow("0-10 V dimming up") << int(QBaseIoDefs::TypeOut10VIo) << 0x3 << true << true;
}

void TestIoStatusWidgets::dimmerFlagsMirrored()
{
    QFETCH(int, type);
    QFETCH(int, flags);
    QFETCH(bool, dimming);
    QFETCH(bool, up);

    MyObxManager project;
    QBaseIo* io = TestStatusIos::addIo(project, QBaseIoDefs::TypeIo(type));
    QVERIFY(io);
    QList<MyZvIoObject*> objects{io};
    MyStatusListWidget list(nullptr, objects);
    TestStatusIos::push(project, *io, IoStatusWidgetsTest::dimValue(20, flags));
    list.refresh();
    const auto* cbDimming = list.findChild<QAbstractButton*>("cbDimming");
    const auto* rbUp = list.findChild<QAbstractButton*>("rbUp");
    const auto* rbDown = list.findChild<QAbstractButton*>("rbDown");
    QCOMPARE(cbDimming->isChecked(), dimming);
    QCOMPARE(rbUp->isChecked(), up);
    // Exactly one of the two direction buttons may be checked, so rbDown must be the opposite of
    // rbUp.
    QCOMPARE(rbDown->isChecked(), !up);
    // The buttons only reflect the state. They are hidden, let mouse events pass through and take
    // no focus, so a user cannot change them.
    for (const QAbstractButton* button : {cbDimming, rbUp, rbDown}) {
        QVERIFY(button->isHidden());
        QVERIFY(button->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void TestIoStatusWidgets::relayWithoutStatusWarns_data()
{
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<bool>("statusLost");
    QTest::addColumn<int>("warnings");
    // Building the list already reads the status once, so the warning appears without any refresh.
    QTest::newRow("built") << 0 << false << 1;
    QTest::newRow("built, then a push") << 1 << false << 1;
    QTest::newRow("built, then many pushes") << 20 << false << 1;
    // Five refreshes without a status add nothing to the warning from building. After a status has
    // come and gone, five more refreshes give one new warning, which makes 2.
    QTest::newRow("status received, then lost") << 5 << true << 2;
}

// The list refreshes at every push to the module: an I/O still without a
// status is told once, not at every push; once it has one and loses it, once more.
void TestIoStatusWidgets::relayWithoutStatusWarns()
{
    QFETCH(int, refreshes);
    QFETCH(bool, statusLost);
    QFETCH(int, warnings);
    MyObxManager project;
    QBaseIo* io = TestStatusIos::addIo(project, QBaseIoDefs::TypeTorIo);
    QVERIFY(io);
    // The name becomes part of the warning, so the count below finds the lines of this I/O only.
    io->setIoName(QStringLiteral("Porch light"));
    QList<MyZvIoObject*> objects{io};
    const QString warning = QStringLiteral("IO has not status \"Porch light\"");
    // The capture must start before the list is built, because building it gives the first
    // warning.
    const TestLog::Lines log(false);
    MyStatusListWidget list(nullptr, objects);
    for (int n = 0; n < refreshes; ++n)
        list.refresh();
    if (statusLost) {
        // A real status in between is what makes a second warning possible; the refresh lets the
        // list see it before it is taken away again.
        TestStatusIos::push(project, *io, QVariant(true));
        list.refresh();
        QCOMPARE(StatusWidgetCheck::shown(list, "lbStateValue"), QStringLiteral("On"));
        io->resetStatus();
        for (int n = 0; n < refreshes; ++n)
            list.refresh();
        QCOMPARE(StatusWidgetCheck::shown(list, "lbStateValue"), QStringLiteral("-"));
    }
    QCOMPARE(log.lines().count(warning), warnings);
    // A status that arrives at the end must be shown and must not add a warning, so the count
    // stays as it was.
    TestStatusIos::push(project, *io, QVariant(true));
    list.refresh();
    QCOMPARE(StatusWidgetCheck::shown(list, "lbStateValue"), QStringLiteral("On"));
    QCOMPARE(log.lines().count(warning), warnings);
}

AMBERVAULT_TEST_WIDGETS(TestIoStatusWidgets)
#include "tst_iostatuswidgets.moc"
