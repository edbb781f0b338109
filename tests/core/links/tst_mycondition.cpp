/*
 * Exercises MyCondition, which ties a 16-byte record (an action number and twelve data bytes) to
 * an input object, to the clock or to nothing. init() builds a fresh set of input objects before a
 * test function or table row runs, and conditionOn() turns an enum value from a table into a
 * condition on one of them. Records are then filled through the setters or written raw with
 * setCondRecord(), and read back as bytes, as text or as a match result. Tests that depend on the
 * date or time fix it with MyDateTime::setFixed() first, and cleanup() releases it. Expected log
 * lines are registered before the call that emits them, because Qt Test fails a test whose ignored
 * message never arrives.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/myco2io.h"
#include "core/io/myhumidityio.h"
#include "core/io/myluxio.h"
#include "core/io/mypercentinputio.h"
#include "core/io/mypressureio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/qdimio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/links/mycondition.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "support/testmain.h"

#include <QLocale>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>

namespace {
// The object a condition of the tables is built on.
enum CondTableInput {
    // Tables carry these values in int columns, so rows cast them with int() and conditionOn()
    // switches on a plain int.
    CondOnDimmer,
    CondOnRelay,
    CondOnDmx,
    CondOnRgbw,
    CondOnTemperature,
    CondOnIn10V,
    CondOnLux,
    CondOnHumidity,
    CondOnPressure,
    CondOnAirQuality,
    CondOnWind,
    CondOnPercent,
    CondOnMemo,
    CondOnVariable,
    CondOnVarSys,
    CondOnScene,
    CondOnClock,
    // No case in conditionOn() names this value; it falls to the default branch, which builds an
    // empty condition.
    CondOnNothing,
};

using CondSetter = std::function<bool(MyCondition&)>;

// Bytes 4 to 15 of a condition record, from hex, padded with zeros.
QByteArray condRecordBytes(const char* hex)
{
    // The last argument of leftJustified() also cuts longer input, so the result is exactly 12
    // bytes and the memcpy() in setCondRecord() cannot read past it. For example "0001" becomes 00
    // 01 followed by ten zero bytes. Index n here is byte n + 4 of the record.
    QByteArray bytes = QByteArray::fromHex(hex);
    return bytes.leftJustified(12, '\0', true);
}

// Writes action and data directly, without the checks of the setters, so a test can hold
// combinations that a setter would refuse. The twelve bytes are replaced as a whole: nothing of
// the constructor's defaults, such as the clock's 7f day mask, is left.
void setCondRecord(MyCondition& condition, int action, const char* hex)
{
    // Must stay a reference: a copy would take the writes and leave the condition unchanged.
    MyCondition::structConditionData& record = condition.getConditionDataRef();
    record.conditionAction = MyCondition::EnumConditionAction(action);
    // The temporary QByteArray lives until the end of this statement, long enough for memcpy() to
    // read from its constData().
    std::memcpy(record.data, condRecordBytes(hex).constData(), 12);
}

// An empty list is allowed and stands for no day; some rows with a refused call pass one.
QList<Qt::DayOfWeek> condDays(std::initializer_list<Qt::DayOfWeek> days)
{
    return QList<Qt::DayOfWeek>(days);
}
} // namespace

// Lets a std::function travel through QVariant, which addColumn() and QFETCH need for the setter
// column. It specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(CondSetter)

class TestMyCondition : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the tests through these private slots: initTestCase() runs once, init() and
    // cleanup() run around a test function and around each of its rows, and a slot ending in _data
    // only fills the table for its namesake.
    void initTestCase();
    void init();
    void cleanup();
    void constructors_data();
    void constructors();
    void setters_data();
    void setters();
    void dayMask();
    void dateGetter();
    void settingText_data();
    void settingText();
    void daysTextAndModeText();
    void actionTexts();
    void inputNameAndIcon();
    void timeWindows_data();
    void timeWindows();
    void dateWindows_data();
    void dateWindows();
    void replaceIo();
    void validateCondAction_data();
    void validateCondAction();

private:
    // The returned condition points at a fixture object and does not own it, so it must not be
    // used after the test or row that made it.
    MyCondition conditionOn(int input) const;

    // The fixture owns the input objects; conditions in the tests only hold raw pointers to them.
    std::unique_ptr<QDimIo> m_dimmer;
    std::unique_ptr<QTorIo> m_relay;
    std::unique_ptr<QDmxIo> m_dmx;
    std::unique_ptr<MyRgbwIo> m_rgbw;
    std::unique_ptr<QTempIo> m_temperature;
    std::unique_ptr<QIn10VIo> m_in10V;
    std::unique_ptr<MyLuxIo> m_lux;
    std::unique_ptr<MyHumidityIo> m_humidity;
    std::unique_ptr<MyPressureIo> m_pressure;
    std::unique_ptr<MyCo2Io> m_airQuality;
    std::unique_ptr<MyWindIo> m_wind;
    std::unique_ptr<MyPercentInputIo> m_percent;
    std::unique_ptr<QMemoObj> m_memo;
    std::unique_ptr<QVarObj> m_variable;
    std::unique_ptr<QVarSysObj> m_varSys;
    std::unique_ptr<QAmbGroupObj> m_group;
    std::unique_ptr<QAmbScene> m_scene;
};

// Runs once before the first test, so the setting holds for the whole run. Under another default
// locale the months in a text such as "From March To May" could come out in another language.
void TestMyCondition::initTestCase()
{
    // Month names of the date texts.
    QLocale::setDefault(QLocale::c());
}

// Replaces the whole fixture before a test or row, so changes such as setState(4) or
// setTypeofVariable() in one test do not reach the next.
void TestMyCondition::init()
{
    m_dimmer = std::make_unique<QDimIo>(nullptr, 1);
    m_relay = std::make_unique<QTorIo>(nullptr, 1);
    m_dmx = std::make_unique<QDmxIo>(nullptr, 1);
    // The DMX rows of settingText() expect the channel names Red, Green and Blue, which go with
    // this type.
    m_dmx->setDmxType(MyZvEnum::DMX_TYPE_RGB);
    m_rgbw = std::make_unique<MyRgbwIo>(nullptr, 1);
    m_temperature = std::make_unique<QTempIo>(nullptr, 1);
    m_in10V = std::make_unique<QIn10VIo>(nullptr, 1);
    m_lux = std::make_unique<MyLuxIo>(nullptr, 1);
    m_humidity = std::make_unique<MyHumidityIo>(nullptr, 1);
    m_pressure = std::make_unique<MyPressureIo>(nullptr, 1);
    m_airQuality = std::make_unique<MyCo2Io>(nullptr, 1);
    m_wind = std::make_unique<MyWindIo>(nullptr, 1);
    m_percent = std::make_unique<MyPercentInputIo>(nullptr, 1);
    m_memo = std::make_unique<QMemoObj>(QMemoObj::MemoMixed);
    // Expected again in inputNameAndIcon(), both as the input name and, in quotes, inside a
    // warning.
    m_memo->setName(QStringLiteral("Ground floor"));
    m_variable = std::make_unique<QVarObj>(3u);
    // Shows up as the first word of the node description checked in actionTexts().
    m_variable->setIoName(QStringLiteral("Guests"));
    m_varSys = std::make_unique<QVarSysObj>(QVarSysObj::VarSysDayNight);
    m_group = std::make_unique<QAmbGroupObj>();
    // The scene is given a raw pointer to the group, so the group has to be created first.
    m_scene = std::make_unique<QAmbScene>(m_group.get());
}

// Ends the fixed time set by timeWindows() and dateWindows(). It belongs here and not at the end
// of those tests, because a failing QCOMPARE returns from the test function at once and would skip
// it.
void TestMyCondition::cleanup()
{
    MyDateTime::clearFixed();
}

// Builds a condition whose kind follows from the static type of the constructor argument. The I/O
// objects are cast to QBaseIo* to get kind 1, while group, variable, system variable and scene are
// passed as they are and give kinds 3, 5, 8 and 4.
MyCondition TestMyCondition::conditionOn(int input) const
{
    switch (input) {
    case CondOnDimmer:
        return MyCondition(static_cast<QBaseIo*>(m_dimmer.get()));
    case CondOnRelay:
        return MyCondition(static_cast<QBaseIo*>(m_relay.get()));
    case CondOnDmx:
        return MyCondition(static_cast<QBaseIo*>(m_dmx.get()));
    case CondOnRgbw:
        return MyCondition(static_cast<QBaseIo*>(m_rgbw.get()));
    case CondOnTemperature:
        return MyCondition(static_cast<QBaseIo*>(m_temperature.get()));
    case CondOnIn10V:
        return MyCondition(static_cast<QBaseIo*>(m_in10V.get()));
    case CondOnLux:
        return MyCondition(static_cast<QBaseIo*>(m_lux.get()));
    case CondOnHumidity:
        return MyCondition(static_cast<QBaseIo*>(m_humidity.get()));
    case CondOnPressure:
        return MyCondition(static_cast<QBaseIo*>(m_pressure.get()));
    case CondOnAirQuality:
        return MyCondition(static_cast<QBaseIo*>(m_airQuality.get()));
    case CondOnWind:
        return MyCondition(static_cast<QBaseIo*>(m_wind.get()));
    case CondOnPercent:
        return MyCondition(static_cast<QBaseIo*>(m_percent.get()));
    case CondOnMemo:
        return MyCondition(m_memo.get());
    // A QVarObj also converts to QBaseIo*, so a cast like the ones above would ask for a plain I/O
    // condition instead of kind 5.
    case CondOnVariable:
        return MyCondition(m_variable.get());
    case CondOnVarSys:
        return MyCondition(m_varSys.get());
    case CondOnScene:
        return MyCondition(m_scene.get());
    // The clock has no object behind it; the type constant alone selects this kind.
    case CondOnClock:
        return MyCondition(QBaseIoDefs::TypeHorlObj);
    default:
        return MyCondition();
    }
}

// Lists the state a new condition starts in. The kind column holds the result of
// getConditionInputType(): 0 for nothing, 1 for an I/O, 2 for the clock, 3 for a group, 4 for a
// scene, 5 for a variable and 8 for a system variable. The mapSize column is the number of entries
// in getQMap().
void TestMyCondition::constructors_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("mapSize");

    QTest::newRow("nothing") << int(CondOnNothing) << 0 << 0 << condRecordBytes("") << 0;
    QTest::newRow("I/O") << int(CondOnDimmer) << 1 << 0 << condRecordBytes("") << 4;
    // A group does not start empty: the default is action 12 with a count of 1 in data[1].
    QTest::newRow("group: at least one on") << int(CondOnMemo) << 3 << 12 << condRecordBytes("0001") << 8;
    QTest::newRow("variable: true") << int(CondOnVariable) << 5 << 1 << condRecordBytes("0001") << 2;
    QTest::newRow("system variable: true") << int(CondOnVarSys) << 8 << 1 << condRecordBytes("0001") << 4;
    QTest::newRow("scene") << int(CondOnScene) << 4 << 0 << condRecordBytes("") << 2;
    // The time bytes 1 to 3 are zero and data[4] is 7f, one bit for each of the seven days.
    QTest::newRow("clock: after 00:00:00, every day") << int(CondOnClock) << 2 << 4 << condRecordBytes("000000007f")
                                                      << 4;
}

void TestMyCondition::constructors()
{
    QFETCH(int, input);
    QFETCH(int, kind);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(int, mapSize);

    // Being const, the condition is read through getConditionDataConst() and not through the
    // writable reference.
    const MyCondition condition = conditionOn(input);
    QCOMPARE(condition.getConditionInputType(), kind);
    QCOMPARE(int(condition.getConditionDataConst().conditionAction), action);
    // The explicit length matters because the data is binary: without it the array would end at
    // the first zero byte, which is often byte 0.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(condition.getConditionDataConst().data), 12), bytes);
    QCOMPARE(condition.getQMap().size(), mapSize);
    // Pins the record layout: twelve data bytes that start at byte 4. A new or wider field that
    // changes the total fails here.
    QCOMPARE(int(sizeof(MyCondition::structConditionData)), 16);

    // Null objects and other I/O types leave the empty condition.
    QCOMPARE(MyCondition(static_cast<QMemoObj*>(nullptr)).getConditionInputType(), 0);
    QCOMPARE(MyCondition(QBaseIoDefs::TypeTorIo).getConditionInputType(), 0);
}

// A row stores the call to make and the complete record expected afterwards, also when the call is
// refused. Refusals come in three forms: a setter used on the wrong kind of input leaves the
// record alone; a wrong action for a group, variable, date or dataless setter gives action 255 and
// zeroed data; a wrong action for the two time setters zeroes the data but keeps the old action.
void TestMyCondition::setters_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<CondSetter>("setter");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    using C = MyCondition;
    // Lambdas capture this by value because setters() runs them after this function has returned;
    // a reference would dangle.
    const QTime t073015(7, 30, 15);

    // Actions without data, on an input whose map holds them.
    QTest::newRow("dimmer on clears the level")
        << int(CondOnDimmer) << CondSetter([](C& c) {
               // Plants a stale level, so the zero bytes expected below prove that the setter
               // clears the data.
               c.getConditionDataRef().data[1] = 0x40;
               return c.setConditionAction(C::CondActOn);
           })
        << true << 1 << condRecordBytes("") << QString();
    // The refused action number, here 5, ends the message, and the record falls to 255, the value
    // validateCondAction() also gives for an unknown action.
    QTest::newRow("dimmer level needs data")
        << int(CondOnDimmer) << CondSetter([](C& c) { return c.setConditionAction(C::CondActLevelHigher); })
        << false << 255 << condRecordBytes("") << QStringLiteral("this condition needs data 5");
    // What decides is the input's own condition map: channel on (32) is refused by a relay, while
    // the DMX row after this one accepts channel off (33).
    QTest::newRow("relay has no channel condition")
        << int(CondOnRelay) << CondSetter([](C& c) { return c.setConditionAction(C::CondActChannelOn); }) << false
        << 255 << condRecordBytes("") << QStringLiteral("invalid condition (not in Hash list) 32");
    QTest::newRow("DMX channel off")
        << int(CondOnDmx) << CondSetter([](C& c) { return c.setConditionAction(C::CondActChannelOff); }) << true
        << 33 << condRecordBytes("") << QString();
    QTest::newRow("scene same")
        << int(CondOnScene) << CondSetter([](C& c) { return c.setConditionAction(C::CondActSceneSame); }) << true
        << 14 << condRecordBytes("") << QString();

    // Groups: the number of outputs in byte 5.
    QTest::newRow("group at least 3 on")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setMemoNumberOfItems(C::CondActMemoAtLeastOn, 3); })
        << true << 12 << condRecordBytes("0003") << QString();
    QTest::newRow("group at most 2 on")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setMemoNumberOfItems(C::CondActMemoAtMostOn, 2); })
        << true << 37 << condRecordBytes("0002") << QString();
    // Zero is a legal count; it must be accepted and stored, not taken for a missing value.
    QTest::newRow("group exactly 0 off")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setMemoNumberOfItems(C::CondActMemoExactlyOff, 0); })
        << true << 40 << condRecordBytes("0000") << QString();
    // The group started with a count of 1, so the zero bytes expected here show that refusal wipes
    // earlier data.
    QTest::newRow("group refuses a level")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setMemoNumberOfItems(C::CondActLevelHigher, 1); })
        << false << 255 << condRecordBytes("") << QStringLiteral("invalid condition with data for memo 5");
    // The empty message column means that setters() registers no expected log line for this row.
    QTest::newRow("number of outputs on a variable")
        << int(CondOnVariable) << CondSetter([](C& c) { return c.setMemoNumberOfItems(C::CondActMemoAtLeastOn, 3); })
        << false << 1 << condRecordBytes("0001") << QString();

    // Variables: the value in byte 5.
    QTest::newRow("variable lower than 200")
        << int(CondOnVariable) << CondSetter([](C& c) { return c.setVariableValue(C::CondActVarLower, 200); })
        << true << 9 << condRecordBytes("00c8") << QString();
    QTest::newRow("variable not 7")
        << int(CondOnVariable) << CondSetter([](C& c) { return c.setVariableValue(C::CondActVarNot, 7); }) << true
        << 43 << condRecordBytes("0007") << QString();
    // One setter serves both variables and system variables; only the input kind differs from the
    // rows above.
    QTest::newRow("system variable higher than 7")
        << int(CondOnVarSys) << CondSetter([](C& c) { return c.setVariableValue(C::CondActVarHigher, 7); }) << true
        << 10 << condRecordBytes("0007") << QString();
    // Message texts are matched exactly, so the two spaces before the number are part of the
    // expectation.
    QTest::newRow("variable refuses on")
        << int(CondOnVariable) << CondSetter([](C& c) { return c.setVariableValue(C::CondActOn, 7); }) << false
        << 255 << condRecordBytes("") << QStringLiteral("invalid condition  1");
    // The kind is checked before the action: the group keeps its default action 12 and count 1.
    QTest::newRow("value on a group")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setVariableValue(C::CondActVarLower, 7); }) << false
        << 12 << condRecordBytes("0001") << QString();

    // Clock: time in bytes 5-7, days in byte 8 (bit 0 Sunday), end time in 9-11.
    QTest::newRow("before 07:30:15 on Monday and Sunday")
        << int(CondOnClock) << CondSetter([t073015](C& c) {
               // 07:30:15 is stored as 07 1e 0f. Monday is bit 1 and Sunday bit 0, which makes a
               // day byte of 03.
               return c.setTimeBegin(C::CondActBefore, t073015, condDays({Qt::Monday, Qt::Sunday}));
           })
        << true << 3 << condRecordBytes("00071e0f03") << QString();
    // 22 hours is hex 16, and seven set bits give 7f.
    QTest::newRow("after 22:00:00 every day")
        << int(CondOnClock) << CondSetter([](C& c) {
               return c.setTimeBegin(C::CondActAfter, QTime(22, 0),
                                     condDays({Qt::Monday, Qt::Tuesday, Qt::Wednesday, Qt::Thursday, Qt::Friday,
                                               Qt::Saturday, Qt::Sunday}));
           })
        << true << 4 << condRecordBytes("001600007f") << QString();
    // The clock began with mask 7f, and the expected zeros show it was cleared although action 4
    // stays.
    QTest::newRow("time setter refuses a window and keeps the action")
        << int(CondOnClock) << CondSetter([t073015](C& c) {
               return c.setTimeBegin(C::CondActTimeBetween, t073015, condDays({Qt::Monday}));
           })
        << false << 4 << condRecordBytes("") << QStringLiteral("invalid condition for clock with data 17");
    // Friday is bit 5 (20) and Saturday bit 6 (40), so the day byte is 60. It sits between the
    // start time 16 00 00 and the end time 06 00 00.
    QTest::newRow("22:00:00 to 06:00:00 on Friday and Saturday")
        << int(CondOnClock) << CondSetter([](C& c) {
               return c.setTimeBetween(C::CondActTimeBetween, QTime(22, 0), QTime(6, 0),
                                       condDays({Qt::Friday, Qt::Saturday}));
           })
        << true << 17 << condRecordBytes("0016000060060000") << QString();
    QTest::newRow("window setter refuses before")
        << int(CondOnClock) << CondSetter([](C& c) {
               return c.setTimeBetween(C::CondActBefore, QTime(22, 0), QTime(6, 0), condDays({}));
           })
        << false << 4 << condRecordBytes("") << QStringLiteral("invalid condition for clock with data 3");
    // Here the input is of the wrong kind, so the message differs from the one for a wrong action
    // and the record stays as built.
    QTest::newRow("time on a variable")
        << int(CondOnVariable) << CondSetter([t073015](C& c) {
               return c.setTimeBegin(C::CondActBefore, t073015, condDays({}));
           })
        << false << 1 << condRecordBytes("0001") << QStringLiteral("invalid condition data");
    // Date window: 5 start day, 6 start month, 8 is 63, 9 end day, 10 end month.
    QTest::newRow("20/12 to 5/1")
        << int(CondOnClock) << CondSetter([](C& c) {
               // The date action is in the record before the setter runs, the same order as in
               // dateWindows() and dateGetter(). Day 20 and month 12 are stored as 14 and 0c,
               // data[3] stays zero, and 63 appears as 3f.
               c.getConditionDataRef().conditionAction = C::CondActDateBetween;
               return c.setDateBetween(C::CondActDateBetween, 20, 12, 5, 1);
           })
        << true << 27 << condRecordBytes("00140c003f0501") << QString();
    // Unlike the two time setters, this one drops the previous action and leaves 255.
    QTest::newRow("date setter refuses after")
        << int(CondOnClock) << CondSetter([](C& c) { return c.setDateBetween(C::CondActAfter, 20, 12, 5, 1); })
        << false << 255 << condRecordBytes("") << QStringLiteral("invalid condition  4");
    QTest::newRow("date on a group")
        << int(CondOnMemo) << CondSetter([](C& c) { return c.setDateBetween(C::CondActDateBetween, 1, 1, 2, 2); })
        << false << 12 << condRecordBytes("0001") << QStringLiteral("invalid condition data");
    QTest::newRow("all days")
        << int(CondOnClock) << CondSetter([](C& c) {
               // Taking Monday out first leaves mask 7d, so the 7f expected below can only come
               // from setAllDay().
               c.setDayOfWeekSelected(Qt::Monday, false);
               return c.setAllDay();
           })
        << true << 4 << condRecordBytes("000000007f") << QString();
    QTest::newRow("all days on a variable")
        << int(CondOnVariable) << CondSetter([](C& c) { return c.setAllDay(); }) << false << 1
        << condRecordBytes("0001") << QStringLiteral("invalid condition data");
}

// Builds the condition, marks the two bytes the setters must not touch, runs the stored call and
// compares result, action and all twelve bytes.
void TestMyCondition::setters()
{
    QFETCH(int, input);
    QFETCH(CondSetter, setter);
    QFETCH(bool, result);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);

    MyCondition condition = conditionOn(input);
    // Bytes 14 and 15 are never written by a setter.
    condition.getConditionDataRef().data[10] = 0xAB;
    // Non-zero markers are needed: with zeros, a setter that clears these bytes by mistake would
    // go unnoticed.
    condition.getConditionDataRef().data[11] = 0xCD;
    // QFETCH made a local copy, so this does not alter the table. Indexes 10 and 11 exist because
    // condRecordBytes() returns twelve bytes.
    bytes[10] = char(0xAB);
    bytes[11] = char(0xCD);
    // An empty message means that none is expected. Otherwise it has to be registered before the
    // setter runs, and the row fails if the setter stays silent.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QCOMPARE(setter(condition), result);
    QCOMPARE(int(condition.getConditionDataConst().conditionAction), action);
    // Compared as hex so that a failing row prints readable bytes.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(condition.getConditionDataConst().data), 12).toHex(),
             bytes.toHex());
}

// Walks through the rules of the day byte: data[4], Sunday in bit 0 up to Saturday in bit 6,
// meaningful only on a clock condition whose action uses days.
void TestMyCondition::dayMask()
{
    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    QVERIFY(clock.isAllDaySelected());
    // Clearing bit 0 turns 7f into 7e and leaves Saturday in bit 6 untouched.
    clock.setDayOfWeekSelected(Qt::Sunday, false);
    QVERIFY(!clock.isDayOfWeekSelected(Qt::Sunday));
    QVERIFY(clock.isDayOfWeekSelected(Qt::Saturday));
    QVERIFY(!clock.isAllDaySelected());
    QCOMPARE(int(clock.getConditionDataConst().data[4]), 0x7e);
    // Qt numbers the days 1 to 7, so 0 and 8 must be ignored. Zero is the telling case: Sunday is
    // off at this point, and a day number wrapped modulo 7 would switch bit 0 on again.
    clock.setDayOfWeekSelected(Qt::DayOfWeek(0), true);
    clock.setDayOfWeekSelected(Qt::DayOfWeek(8), true);
    QCOMPARE(int(clock.getConditionDataConst().data[4]), 0x7e);
    QVERIFY(!clock.isDayOfWeekSelected(Qt::DayOfWeek(8)));

    MyCondition variable(m_variable.get());
    // On a variable the day setter does nothing, so data[4] remains 0 and no other use of that
    // byte is disturbed.
    variable.setDayOfWeekSelected(Qt::Monday, true);
    QCOMPARE(int(variable.getConditionDataConst().data[4]), 0);
    QVERIFY(!variable.isDayOfWeekSelected(Qt::Monday));
    QTest::ignoreMessage(QtDebugMsg, "Invalid type for condition data");
    QVERIFY(!variable.isAllDaySelected());

    // Even with every bit set the answer is false, because action 23 does not use the day byte.
    setCondRecord(clock, 23, "00000000ff");
    QTest::ignoreMessage(QtDebugMsg, "Invalid action for DayOfWeek data 23");
    QVERIFY(!clock.isAllDaySelected());
    // The date setter puts 63 in the day byte: not every day.
    clock.getConditionDataRef().conditionAction = MyCondition::CondActDateBetween;
    // 63 is 3f, which leaves bit 6 clear; Saturday is the day that is missing.
    QVERIFY(clock.setDateBetween(MyCondition::CondActDateBetween, 1, 3, 0, 5));
    QVERIFY(!clock.isAllDaySelected());
}

// Reads dates and times back through output parameters and checks that a refused read reports
// false.
void TestMyCondition::dateGetter()
{
    // No day or month is ever -1, so the check after the first call can tell that a refused read
    // left the variable alone.
    int startDay = -1;
    int startMonth = -1;
    int endDay = -1;
    int endMonth = -1;
    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    // A new clock condition holds action 4, the number in this message, so it carries no date yet.
    QTest::ignoreMessage(QtDebugMsg, "invalid data fot this condition 4");
    QVERIFY(!clock.getDateBetween(startDay, startMonth, endDay, endMonth));
    QCOMPARE(startDay, -1);

    clock.getConditionDataRef().conditionAction = MyCondition::CondActDateBetween;
    QVERIFY(clock.setDateBetween(MyCondition::CondActDateBetween, 20, 12, 5, 1));
    QVERIFY(clock.getDateBetween(startDay, startMonth, endDay, endMonth));
    QCOMPARE(startDay, 20);
    QCOMPARE(startMonth, 12);
    QCOMPARE(endDay, 5);
    QCOMPARE(endMonth, 1);

    MyCondition memo(m_memo.get());
    // For a group the kind is refused; the 12 is its default action.
    QTest::ignoreMessage(QtDebugMsg, "invalid condition fot this type (clock) 12");
    QVERIFY(!memo.getDateBetween(startDay, startMonth, endDay, endMonth));

    QTime start;
    QTime end;
    // Called while the record holds a date window, so the setter has to switch the action itself
    // for the next line to succeed. Hours, minutes and seconds all differ, which exposes swapped
    // bytes.
    QVERIFY(clock.setTimeBetween(MyCondition::CondActTimeBetween, QTime(22, 5, 9), QTime(6, 1, 2), {}));
    QVERIFY(clock.getTimeBetween(start, end));
    QCOMPARE(start, QTime(22, 5, 9));
    QCOMPARE(end, QTime(6, 1, 2));
    // The start of a window lies in the same bytes as a single time, so this getter works for
    // both.
    QCOMPARE(clock.getTimeBegin(), QTime(22, 5, 9));
}

// Covers how the same twelve bytes are read differently by action and input type. The bytes column
// holds hex text here, which setCondRecord() decodes, whereas in setters_data() it holds the
// decoded bytes.
void TestMyCondition::settingText_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // 4b has bits 0, 1, 3 and 6 set: Sunday, Monday, Wednesday and Saturday. The text starts the
    // week on Monday, so Sunday comes last.
    QTest::newRow("before, some days") << int(CondOnClock) << 3 << QByteArray("00071e0f4b")
                                       << QStringLiteral("07:30:15 Mo, We, Sa, Su");
    QTest::newRow("after, every day") << int(CondOnClock) << 4 << QByteArray("00071e0f7f")
                                      << QStringLiteral("07:30:15 all days");
    // With no day selected, the space after the time stays in the text.
    QTest::newRow("after, no day") << int(CondOnClock) << 4 << QByteArray("00071e0f00") << QStringLiteral("07:30:15 ");
    QTest::newRow("level") << int(CondOnDimmer) << 5 << QByteArray("0028") << QStringLiteral("40%");
    // Degrees are in data[1], tenths in data[2] and the mode in data[4]: 15 is 21, then 5 tenths,
    // then mode 5.
    QTest::newRow("temperature, comfort") << int(CondOnTemperature) << 7 << QByteArray("0015050005")
                                          << QStringLiteral("21.5°C Comfort mode");
    // Mode 3 has no name, so only the separating space follows the temperature.
    QTest::newRow("temperature, mode 3") << int(CondOnTemperature) << 7 << QByteArray("0015050003")
                                         << QStringLiteral("21.5°C ");
    // The top bit of the degrees byte is the sign: 85 is the sign bit plus 5, and with 5 tenths it
    // reads -5.5. Mode 0 means all modes.
    QTest::newRow("negative temperature, all modes") << int(CondOnTemperature) << 8 << QByteArray("0085050000")
                                                     << QStringLiteral("-5.5°C All mode");
    // With zero tenths the decimal is dropped, giving 7 and not 7.0.
    QTest::newRow("set point equal, frost") << int(CondOnTemperature) << 21 << QByteArray("0007000006")
                                            << QStringLiteral("7°C Frost mode");
    // The second temperature follows the mode byte: 17 and 05 in data[5] and data[6] read as 23.5.
    QTest::newRow("temperature between") << int(CondOnTemperature) << 26 << QByteArray("0013000002170500")
                                         << QStringLiteral("19°C and 23.5°C Automatic mode");
    QTest::newRow("variable value") << int(CondOnVariable) << 9 << QByteArray("00c8") << QStringLiteral("200");
    QTest::newRow("at least on") << int(CondOnMemo) << 12 << QByteArray("0003") << QStringLiteral("3 outputs on");
    QTest::newRow("at most off") << int(CondOnMemo) << 38 << QByteArray("0003") << QStringLiteral("3 outputs off");
    QTest::newRow("older equal") << int(CondOnMemo) << 16 << QByteArray("0003") << QStringLiteral("3 outputs on");
    QTest::newRow("time window") << int(CondOnClock) << 17 << QByteArray("001600006006000000")
                                 << QStringLiteral("From 22:00:00 to 06:00:00 Fr, Sa");
    QTest::newRow("fan speed") << int(CondOnDimmer) << 23 << QByteArray("0002") << QStringLiteral("2");
    // Only 08, 10 and 00 have a name for this action; another value, like 05 below, shows as
    // question marks.
    QTest::newRow("valve heat") << int(CondOnDimmer) << 24 << QByteArray("0008") << QStringLiteral("Heat");
    QTest::newRow("valve cool") << int(CondOnDimmer) << 24 << QByteArray("0010") << QStringLiteral("Cool");
    QTest::newRow("valve off") << int(CondOnDimmer) << 24 << QByteArray("0000") << QStringLiteral("Off");
    QTest::newRow("valve unknown") << int(CondOnDimmer) << 24 << QByteArray("0005") << QStringLiteral("???");
    QTest::newRow("date with days and months") << int(CondOnClock) << 27 << QByteArray("00140c003f0501")
                                               << QStringLiteral("From 20/12 To 5/1");
    // The literals join into one string. Both day bytes are zero, so the text uses month names: 3
    // in data[2] is March and 5 in data[6] is May.
    QTest::newRow("date with months only") << int(CondOnClock) << 27 << QByteArray("0000030000" "0005")
                                           << QStringLiteral("From March To May");
    // Now the months are zero and only day numbers are shown: 0a is 10 and 14 is 20.
    QTest::newRow("date with days only") << int(CondOnClock) << 27 << QByteArray("000a0000001400")
                                         << QStringLiteral("From 10 To 20");
    // The bytes are a valid date window, but only a clock condition may show one.
    QTest::newRow("date on an I/O") << int(CondOnDimmer) << 27 << QByteArray("00140c003f0501")
                                    << QStringLiteral("Invalid data");
    // Light uses two bytes for a value, high byte first, with no tenths: 012c is 300 and 07d0 is
    // 2000.
    QTest::newRow("light between") << int(CondOnLux) << 28 << QByteArray("00012c07d0")
                                   << QStringLiteral("300 lx and 2000 lx");
    // Humidity takes three bytes for a value, two for the whole part and one for tenths: 0028 and
    // 05 read as 40.5, then 003c and 00 as 60.0.
    QTest::newRow("humidity between") << int(CondOnHumidity) << 28 << QByteArray("00002805003c00")
                                      << QStringLiteral("40.5 %rH and 60.0 %rH");
    // Same three-byte layout: 03e8 is 1000 with no tenths, and 03f5 with 07 is 1013.7.
    QTest::newRow("pressure between") << int(CondOnPressure) << 28 << QByteArray("0003e80003f507")
                                      << QStringLiteral("1000.0 hPa and 1013.7 hPa");
    QTest::newRow("air quality between") << int(CondOnAirQuality) << 28 << QByteArray("000190000320")
                                         << QStringLiteral("400.0 ppm and 800.0 ppm");
    QTest::newRow("wind speed between") << int(CondOnWind) << 28 << QByteArray("00001405003200")
                                        << QStringLiteral("20.5 km/h and 50.0 km/h");
    // The 1 in data[7] turns a wind value from a speed into a direction, so 005a and 00b4 read as
    // 90 and 180 degrees.
    QTest::newRow("wind direction between") << int(CondOnWind) << 28 << QByteArray("00005a0000b40001")
                                            << QStringLiteral("90.0° and 180.0°");
    // A percentage fits in one byte, so the two limits lie side by side: 28 is 40 and 3c is 60.
    QTest::newRow("percent between") << int(CondOnPercent) << 28 << QByteArray("00283c")
                                     << QStringLiteral("40% and 60%");
    QTest::newRow("light above") << int(CondOnLux) << 29 << QByteArray("00012c") << QStringLiteral("300 lx");
    QTest::newRow("humidity under") << int(CondOnHumidity) << 30 << QByteArray("00002805")
                                    << QStringLiteral("40.5 %rH");
    QTest::newRow("pressure equal") << int(CondOnPressure) << 31 << QByteArray("0003f507")
                                    << QStringLiteral("1013.7 hPa");
    QTest::newRow("air quality above") << int(CondOnAirQuality) << 29 << QByteArray("00032000")
                                       << QStringLiteral("800.0 ppm");
    QTest::newRow("wind direction above") << int(CondOnWind) << 29 << QByteArray("00005a0000000001")
                                          << QStringLiteral("90.0°");
    // With data[7] left at zero the wind value is a speed, in contrast to the row before.
    QTest::newRow("wind speed above") << int(CondOnWind) << 29 << QByteArray("00001405")
                                      << QStringLiteral("20.5 km/h");
    QTest::newRow("percent equal") << int(CondOnPercent) << 31 << QByteArray("0028") << QStringLiteral("40%");
    // For channel on and off, data[1] is a bit mask: 02 is bit 1, Green.
    QTest::newRow("DMX channel on") << int(CondOnDmx) << 32 << QByteArray("0002") << QStringLiteral("Green");
    // 06 sets bits 1 and 2, yet only one name is shown: Blue, from bit 2.
    QTest::newRow("DMX highest bit wins") << int(CondOnDmx) << 33 << QByteArray("0006") << QStringLiteral("Blue");
    // A value condition keeps its level in data[3]: 64 is 100.
    QTest::newRow("DMX value above") << int(CondOnDmx) << 35 << QByteArray("00010064")
                                     << QStringLiteral("100 on Red");
    QTest::newRow("RGBW white equal") << int(CondOnRgbw) << 34 << QByteArray("00030080")
                                      << QStringLiteral("128 on White");
    // This action holds the mode in data[1] and uses a shorter name: 5 is Comfort here and Comfort
    // mode in the temperature rows, where it comes from data[4].
    QTest::newRow("temperature mode") << int(CondOnTemperature) << 44 << QByteArray("0005")
                                      << QStringLiteral("Comfort");
    QTest::newRow("unknown temperature mode") << int(CondOnTemperature) << 45 << QByteArray("0009")
                                              << QStringLiteral("???");
    QTest::newRow("regulation mode") << int(CondOnTemperature) << 46 << QByteArray("0001")
                                     << QStringLiteral("Heating");
    QTest::newRow("no regulation mode") << int(CondOnTemperature) << 47 << QByteArray("0004")
                                        << QStringLiteral("???");
    // An action without data has no setting to show; a null QString compares equal to an empty
    // one.
    QTest::newRow("on") << int(CondOnRelay) << 1 << QByteArray("") << QString();
}

// Goes around the setters, so the text is checked for the given bytes alone, including values no
// setter would have stored.
void TestMyCondition::settingText()
{
    QFETCH(int, input);
    QFETCH(int, action);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);

    MyCondition condition = conditionOn(input);
    setCondRecord(condition, action, bytes.constData());
    QCOMPARE(condition.getSettingText(), text);
}

void TestMyCondition::daysTextAndModeText()
{
    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    // Action 27 is a date window, yet the day list is still built from data[4]; the getter looks
    // at the input kind and not at whether the action uses days.
    setCondRecord(clock, 27, "00010300" "3f" "0005");
    // The date setter's 63 reads as Monday to Friday and Sunday.
    QCOMPARE(clock.getSelectedDayOfWeekInString(), QStringLiteral("Mo, Tu, We, Th, Fr, Su"));

    MyCondition variable(m_variable.get());
    QTest::ignoreMessage(QtDebugMsg, "Invalid type for condition data");
    QVERIFY(variable.getSelectedDayOfWeekInString().isEmpty());

    // The index is the mode byte. Empty entries at 3, 4 and 7 are modes without a name, and 7 also
    // checks the value just past the last named one.
    const QStringList modes = {QStringLiteral("All mode"), QStringLiteral("Absence mode"),
                               QStringLiteral("Automatic mode"), QString(), QString(),
                               QStringLiteral("Comfort mode"), QStringLiteral("Frost mode"), QString()};
    MyCondition temperature(static_cast<QBaseIo*>(m_temperature.get()));
    for (int mode = 0; mode < modes.size(); ++mode) {
        // Only the mode byte changes while the action stays 0, so getModeText() must not depend on
        // the action.
        temperature.getConditionDataRef().data[4] = quint8(mode);
        QCOMPARE(temperature.getModeText(), modes.at(mode));
    }
}

void TestMyCondition::actionTexts()
{
    MyCondition memo(m_memo.get());
    QCOMPARE(memo.getCurrentActionText(), QStringLiteral("At least on"));
    QTest::ignoreMessage(QtDebugMsg, "invalid condition with data for memo 42");
    // All off (42) needs no count, so the setter meant for counts refuses it. The action becomes
    // 255, which the next line sees as Invalid.
    QVERIFY(!memo.setMemoNumberOfItems(MyCondition::CondActMemoAllOff, 0));
    QCOMPARE(memo.getCurrentActionText(), QStringLiteral("Invalid"));

    m_variable->setTypeofVariable(QVarObj::VarNumeric);
    MyCondition variable(m_variable.get());
    QVERIFY(variable.setVariableValue(MyCondition::CondActVarHigher, 7));
    // The description joins input name, ?=, action text and setting text, so one comparison covers
    // all four.
    QCOMPARE(variable.getNodeDescription(false), QStringLiteral("Guests ?= Higher than 7"));

    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    QCOMPARE(clock.getCurrentActionText(), QStringLiteral("After"));
    QCOMPARE(clock.getNodeDescription(false), QStringLiteral("Clock ?= After 00:00:00 all days"));
    // Keys are the displayed texts and values the actions, the reverse of getCurrentActionText().
    const QHash<QString, MyCondition::EnumConditionAction> clockMap = clock.getQMap();
    QCOMPARE(clockMap.value(QStringLiteral("Before")), MyCondition::CondActBefore);
    QCOMPARE(clockMap.value(QStringLiteral("Time between")), MyCondition::CondActTimeBetween);
    QCOMPARE(clockMap.value(QStringLiteral("Date between")), MyCondition::CondActDateBetween);

    // For an I/O the map is the one its object provides, whereas an empty condition has none.
    QCOMPARE(MyCondition(static_cast<QBaseIo*>(m_dimmer.get())).getQMap(), m_dimmer->getConditionMap());
    QVERIFY(MyCondition().getQMap().isEmpty());

    // The second argument changes the wording: 16 and 17 turn On and Off into True and False,
    // while 1 keeps On.
    QCOMPARE(MyCondition::getConditionActionText(MyCondition::CondActOn, 16), QStringLiteral("True"));
    QCOMPARE(MyCondition::getConditionActionText(MyCondition::CondActOff, 17), QStringLiteral("False"));
    QCOMPARE(MyCondition::getConditionActionText(MyCondition::CondActOn, 1), QStringLiteral("On"));
    // 48 is one past the highest action that validateCondAction() accepts. Unlike 255, which reads
    // Invalid, it gives three dots.
    QCOMPARE(MyCondition::getConditionActionText(MyCondition::EnumConditionAction(48), 1), QStringLiteral("..."));
}

void TestMyCondition::inputNameAndIcon()
{
    const MyCondition io(static_cast<QBaseIo*>(m_dimmer.get()));
    // For an I/O, name and icon come from the object itself. The flags are passed in the same
    // order, and the single true would expose a swapped argument.
    QCOMPARE(io.getInputName(false, true, false), m_dimmer->getNameWithAddress(false, true, false));
    QCOMPARE(io.getInputIcon(true), m_dimmer->getNodeIcon(true));

    const MyCondition clock(QBaseIoDefs::TypeHorlObj);
    QCOMPARE(clock.getInputName(false, false, false), QStringLiteral("Clock"));
    QCOMPARE(clock.getInputIcon(false), QStringLiteral(":/Icons/HorlIco"));

    const MyCondition memo(m_memo.get());
    QCOMPARE(memo.getInputName(false, false, false), QStringLiteral("Ground floor"));
    // Registered twice because both sides of the comparison below ask the empty group for its
    // icon, and one registration covers one warning.
    QTest::ignoreMessage(QtWarningMsg, "Memo is empty \"Ground floor\"");
    QTest::ignoreMessage(QtWarningMsg, "Memo is empty \"Ground floor\"");
    QCOMPARE(memo.getInputIcon(false), m_memo->getNodeIcon(false));

    // Set before the icons are compared; both sides then read the same object in the same state.
    m_variable->setState(4);
    const MyCondition variable(m_variable.get());
    QCOMPARE(variable.getInputName(true, false, false), m_variable->getName(true));
    QCOMPARE(variable.getInputIcon(true), m_variable->getNodeIcon(true));

    const MyCondition scene(m_scene.get());
    QCOMPARE(scene.getInputIcon(false), m_scene->getNodeIcon(false));

    const MyCondition nothing;
    QCOMPARE(nothing.getInputName(false, false, false), QStringLiteral("???"));
    QCOMPARE(nothing.getInputIcon(false), QStringLiteral(":/Icons/DefaultIco"));

    QCOMPARE(io.getQBaseIo(), static_cast<QBaseIo*>(m_dimmer.get()));
    // A variable condition hands out its variable as a QBaseIo too. The casts in these lines give
    // both QCOMPARE arguments the same type, which the template requires.
    QCOMPARE(variable.getQBaseIo(), static_cast<QBaseIo*>(m_variable.get()));
    QCOMPARE(variable.getInputVar(), m_variable.get());
    QCOMPARE(memo.getInputMemo(), m_memo.get());
    QCOMPARE(scene.getInputScene(), m_scene.get());
    // A group is not a QBaseIo, so the getter returns null and does not reinterpret the pointer.
    QCOMPARE(memo.getQBaseIo(), static_cast<QBaseIo*>(nullptr));
}

// The result column is the number behind the returned value: 1 for met, 0 for not met and 2 when
// the action is not a clock action. The start, end and days columns are copied byte by byte into
// the record.
void TestMyCondition::timeWindows_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<int>("days");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("result");

    const int every = 0x7f;
    // Masks follow the day byte: Tuesday is bit 2, so 04, and Wednesday is bit 3, so 08.
    const int tuesday = 0x04;
    const int wednesday = 0x08;
    const QTime none;
    // Today is Wednesday 6 March 2024.
    QTest::newRow("before: just before") << 3 << QTime(12, 0) << none << every << QTime(11, 59, 59, 999) << 1;
    // Noon itself is no longer before noon, but it does count as after; the two actions therefore
    // never hold at the same instant.
    QTest::newRow("before: at the time") << 3 << QTime(12, 0) << none << every << QTime(12, 0) << 0;
    QTest::newRow("before: day not selected") << 3 << QTime(12, 0) << none << tuesday << QTime(8, 0) << 0;
    QTest::newRow("after: at the time") << 4 << QTime(12, 0) << none << every << QTime(12, 0) << 1;
    QTest::newRow("after: just before") << 4 << QTime(12, 0) << none << every << QTime(11, 59, 59, 999) << 0;
    QTest::newRow("after: day not selected") << 4 << QTime(12, 0) << none << tuesday << QTime(13, 0) << 0;
    // One rule for every window: start inclusive, end exclusive.
    QTest::newRow("day window: at the start") << 17 << QTime(8, 0) << QTime(18, 0) << every << QTime(8, 0) << 1;
    QTest::newRow("day window: inside") << 17 << QTime(8, 0) << QTime(18, 0) << every << QTime(12, 0) << 1;
    QTest::newRow("day window: at the end") << 17 << QTime(8, 0) << QTime(18, 0) << every << QTime(18, 0) << 0;
    QTest::newRow("day window: before") << 17 << QTime(8, 0) << QTime(18, 0) << every << QTime(7, 59, 59, 999) << 0;
    QTest::newRow("day window: day not selected") << 17 << QTime(8, 0) << QTime(18, 0) << tuesday << QTime(12, 0)
                                                  << 0;
    // Equal start and end give a window that never matches, not one of 24 hours.
    QTest::newRow("empty window") << 17 << QTime(8, 0) << QTime(8, 0) << every << QTime(8, 0) << 0;
    // A start later than the end means that the window runs past midnight.
    QTest::newRow("night window: at the start") << 17 << QTime(22, 0) << QTime(6, 0) << every << QTime(22, 0) << 1;
    QTest::newRow("night window: before midnight") << 17 << QTime(22, 0) << QTime(6, 0) << every << QTime(23, 0)
                                                   << 1;
    QTest::newRow("night window: after midnight") << 17 << QTime(22, 0) << QTime(6, 0) << every << QTime(5, 0)
                                                  << 1;
    QTest::newRow("night window: at the end") << 17 << QTime(22, 0) << QTime(6, 0) << every << QTime(6, 0) << 0;
    QTest::newRow("night window: midday") << 17 << QTime(22, 0) << QTime(6, 0) << every << QTime(12, 0) << 0;
    // After midnight the window belongs to the day it opened on.
    QTest::newRow("night window from Tuesday, Wednesday morning")
        << 17 << QTime(22, 0) << QTime(6, 0) << tuesday << QTime(5, 0) << 1;
    // At 23:00 on Wednesday a new window has opened, so Wednesday's bit counts and a Tuesday mask
    // fails.
    QTest::newRow("night window from Tuesday, Wednesday evening")
        << 17 << QTime(22, 0) << QTime(6, 0) << tuesday << QTime(23, 0) << 0;
    // At 05:00 on Wednesday the open window began on Tuesday, so Wednesday's own bit does not
    // help.
    QTest::newRow("night window from Wednesday, Wednesday morning")
        << 17 << QTime(22, 0) << QTime(6, 0) << wednesday << QTime(5, 0) << 0;
    QTest::newRow("night window from Wednesday, Wednesday evening")
        << 17 << QTime(22, 0) << QTime(6, 0) << wednesday << QTime(23, 0) << 1;
    // The time is after 08:00 and the days fit, yet the result is 2: neither met nor unmet.
    QTest::newRow("not a clock action") << 23 << QTime(8, 0) << none << every << QTime(12, 0) << 2;
}

void TestMyCondition::timeWindows()
{
    QFETCH(int, action);
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(int, days);
    QFETCH(QTime, now);
    QFETCH(int, result);

    // The date must remain a Wednesday, since the Tuesday and Wednesday masks of the table are
    // chosen around it.
    MyDateTime::setFixed(QDateTime(QDate(2024, 3, 6), now));
    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    MyCondition::structConditionData& record = clock.getConditionDataRef();
    // The record is filled by hand because the setters would refuse a row such as action 23.
    record.conditionAction = MyCondition::EnumConditionAction(action);
    record.data[1] = quint8(start.hour());
    record.data[2] = quint8(start.minute());
    record.data[3] = quint8(start.second());
    record.data[4] = quint8(days);
    // An invalid QTime returns -1 for its parts, which would be stored as 255. Skipping it leaves
    // the end bytes at the zeros of a new clock condition.
    if (end.isValid()) {
        record.data[5] = quint8(end.hour());
        record.data[6] = quint8(end.minute());
        record.data[7] = quint8(end.second());
    }
    QCOMPARE(int(clock.isClockMatches()), result);
    // For a clock condition the general check must give the same answer as the clock check,
    // including the value 2.
    QCOMPARE(int(clock.isConditionMet()), result);
}

// A zero day or month means that this part is not used. In the result column -1 stands for no
// match together with a warning about an impossible date.
void TestMyCondition::dateWindows_data()
{
    QTest::addColumn<int>("startDay");
    QTest::addColumn<int>("startMonth");
    QTest::addColumn<int>("endDay");
    QTest::addColumn<int>("endMonth");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("result");

    // The start, 20 December, is later in the year than the end, 5 January, so the window wraps
    // over the new year.
    QTest::newRow("new year: first day") << 20 << 12 << 5 << 1 << QDate(2024, 12, 20) << 1;
    QTest::newRow("new year: 1 January") << 20 << 12 << 5 << 1 << QDate(2025, 1, 1) << 1;
    // Both end days belong to the window, unlike the end of a time window, which is exclusive.
    QTest::newRow("new year: last day") << 20 << 12 << 5 << 1 << QDate(2025, 1, 5) << 1;
    QTest::newRow("new year: day after") << 20 << 12 << 5 << 1 << QDate(2025, 1, 6) << 0;
    QTest::newRow("new year: day before") << 20 << 12 << 5 << 1 << QDate(2024, 12, 19) << 0;
    QTest::newRow("months only: 1 March") << 0 << 3 << 0 << 5 << QDate(2024, 3, 1) << 1;
    // Without days the window covers whole months, through the last day of the closing one.
    QTest::newRow("months only: 31 May") << 0 << 3 << 0 << 5 << QDate(2024, 5, 31) << 1;
    QTest::newRow("months only: 29 February") << 0 << 3 << 0 << 5 << QDate(2024, 2, 29) << 0;
    QTest::newRow("months only: 1 June") << 0 << 3 << 0 << 5 << QDate(2024, 6, 1) << 0;
    // Without months the day range repeats monthly; the rows use April and July to show it.
    QTest::newRow("days only: 10th") << 10 << 0 << 20 << 0 << QDate(2024, 4, 10) << 1;
    QTest::newRow("days only: 20th") << 10 << 0 << 20 << 0 << QDate(2024, 7, 20) << 1;
    QTest::newRow("days only: 21st") << 10 << 0 << 20 << 0 << QDate(2024, 7, 21) << 0;
    QTest::newRow("days only: 9th") << 10 << 0 << 20 << 0 << QDate(2024, 7, 9) << 0;
    // The start date does not exist, so there is no match, although 1 March would fall between the
    // two limits.
    QTest::newRow("30 February") << 30 << 2 << 5 << 3 << QDate(2024, 3, 1) << -1;
    // Here it is the end date that does not exist; 10 April would otherwise lie inside.
    QTest::newRow("31 April") << 1 << 4 << 31 << 4 << QDate(2024, 4, 10) << -1;
}

void TestMyCondition::dateWindows()
{
    QFETCH(int, startDay);
    QFETCH(int, startMonth);
    QFETCH(int, endDay);
    QFETCH(int, endMonth);
    QFETCH(QDate, today);
    QFETCH(int, result);

    MyDateTime::setFixed(QDateTime(today, QTime(12, 0)));
    MyCondition clock(QBaseIoDefs::TypeHorlObj);
    clock.getConditionDataRef().conditionAction = MyCondition::CondActDateBetween;
    // The setter accepts even 30 February and returns true; impossible dates are only noticed when
    // the window is evaluated.
    QVERIFY(clock.setDateBetween(MyCondition::CondActDateBetween, startDay, startMonth, endDay, endMonth));
    if (result < 0)
        QTest::ignoreMessage(QtWarningMsg, "One of condition date is not valid");
    // Turns the -1 of the impossible dates into 0, since a refused date counts as not met.
    QCOMPARE(int(clock.isClockMatches()), qMax(result, 0));
}

// An I/O may only be replaced by another of the same type; in the other cases a warning is logged
// and the condition keeps its input.
void TestMyCondition::replaceIo()
{
    MyCondition condition(static_cast<QBaseIo*>(m_dimmer.get()));
    QDimIo otherDimmer(nullptr, 2);
    condition.replaceIo(&otherDimmer);
    QCOMPARE(condition.getQBaseIo(), static_cast<QBaseIo*>(&otherDimmer));

    // The arg() overload with two strings fills both places in one pass, so a percent sign inside
    // a name cannot be taken for a placeholder.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 (3) does not have the same type as %2 (1)")
                                                      .arg(otherDimmer.getNameWithAddress(false, false, false),
                                                           m_relay->getNameWithAddress(false, false, false))));
    condition.replaceIo(m_relay.get());
    QCOMPARE(condition.getQBaseIo(), static_cast<QBaseIo*>(&otherDimmer));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("No I/O given to replace \"%1\" in a condition")
                                                      .arg(otherDimmer.getIoName())));
    // A null pointer must not clear the input: the second dimmer stays in place.
    condition.replaceIo(nullptr);
    QCOMPARE(condition.getQBaseIo(), static_cast<QBaseIo*>(&otherDimmer));

    MyCondition variable(m_variable.get());
    QTest::ignoreMessage(QtWarningMsg, "This condition is not based on QBaseIo");
    // getQBaseIo() is not null for a variable, yet replacement is refused because the condition is
    // of the variable kind.
    variable.replaceIo(m_dimmer.get());
    QCOMPARE(variable.getQBaseIo(), static_cast<QBaseIo*>(m_variable.get()));
}

// Accepted are 1 to 47 and 255; the rows sit on both sides of these limits. A refused number comes
// back as 255.
void TestMyCondition::validateCondAction_data()
{
    QTest::addColumn<int>("raw");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("valid");

    QTest::newRow("0") << 0 << 255 << false;
    QTest::newRow("1") << 1 << 1 << true;
    QTest::newRow("22") << 22 << 22 << true;
    QTest::newRow("47") << 47 << 47 << true;
    QTest::newRow("48") << 48 << 255 << false;
    QTest::newRow("254") << 254 << 255 << false;
    // 255 is valid and maps to itself, so only the ok flag tells it from a refused number.
    QTest::newRow("255") << 255 << 255 << true;
}

void TestMyCondition::validateCondAction()
{
    QFETCH(int, raw);
    QFETCH(int, action);
    QFETCH(bool, valid);

    // Starts as the opposite of the expected value, so the last check passes only if
    // validateCondAction() really writes the flag.
    bool ok = !valid;
    if (!valid)
        QTest::ignoreMessage(QtWarningMsg, "EnumConditionAction not validated !!!");
    QCOMPARE(int(MyCondition::validateCondAction(quint8(raw), &ok)), action);
    QCOMPARE(ok, valid);
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file;
// without it the class has no meta-object code and does not link.
AMBERVAULT_TEST_APPLESS(TestMyCondition)
#include "tst_mycondition.moc"
