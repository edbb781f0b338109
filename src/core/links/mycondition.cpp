/*
 * Describes one condition: an input (I/O, variable, memo, scene or the clock), an action and a
 * block of data bytes. The input type says which pointer counts, and the action and input together
 * say how the bytes are read. The setters, the texts and the tests share this byte layout and have
 * to change together. Clock conditions are tested here against the current date and time, while
 * I/Os, variables and memos are handed the bytes and run their own status test. The texts of the
 * actions come from maps that are built once per language and shared between threads.
 */
#include "core/links/mycondition.h"

#include "core/foundation/mydatetime.h"
#include "core/foundation/mylogrepeats.h"
#include "core/foundation/myzvenum.h"
#include "core/io/myrgbwio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/project/qobxtools.h"

#include <QDate>
#include <QDebug>
#include <QLocale>
#include <QMutex>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
// The two I/O types for which getConditionActionText() words on and off as true and false.
constexpr int ConditionVariableIoType = 16;
constexpr int ConditionVarSysIoType = 17;
// Day mask of clock conditions: bit 0 Sunday, bits 1 to 6 Monday to Saturday.
constexpr quint8 ConditionAllDaysMask = 0x7F;
// What the date setter puts in the day byte; the date test ignores it.
constexpr quint8 ConditionDateDayMask = 63;

// Bit of a day (Qt: Monday 1 to Sunday 7) in the day mask.
quint8 conditionDayBit(int dayOfWeek)
{
    // The remainder moves Sunday from 7 to bit 0 and leaves the other days in place: Sunday gives
    // 1, Monday 2, Wednesday 8 and Saturday 64.
    return quint8(1u << (dayOfWeek % 7));
}

// Guards the day mask: without it, a number outside 1 to 7 would be folded onto some other day by
// the remainder in conditionDayBit().
bool isConditionDay(int day)
{
    return day >= Qt::Monday && day <= Qt::Sunday;
}

// I/O types whose status test reads the condition's bytes rather than one value.
bool conditionTakesBytes(int ioType)
{
    // isConditionMet() gives these types all ten bytes, and any other type just byte 5 as an int.
    // A type whose test needs more than one byte has to be listed here.
    switch (ioType) {
    case QBaseIoDefs::TypeTempIo:
    case QBaseIoDefs::TypeIn10VIo:
    case QBaseIoDefs::TypeDmxIo:
    case QBaseIoDefs::TypeLuxIo:
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
    case QBaseIoDefs::TypeWindIo:
    case QBaseIoDefs::TypeRgbwIo:
    case QBaseIoDefs::TypePercentInputIo:
    case QBaseIoDefs::TypeAnalogInputIo:
        return true;
    default:
        return false;
    }
}

QString conditionTemperatureText(double degrees)
{
    return QString::number(degrees, 'g', 6);
}

MyCondition::ConditionResult conditionResult(bool met)
{
    return met ? MyCondition::CondMet : MyCondition::CondNotMet;
}
} // namespace

MyCondition::MyCondition()
{
    clear();
}

MyCondition::MyCondition(QBaseIo* io)
{
    clear();
    // A null input leaves the condition cleared, with no action and zero data. The other
    // constructors that take a pointer do the same.
    if (!io)
        return;
    m_inputType = InputIo;
    m_io = io;
}

MyCondition::MyCondition(QMemoObj* memo)
{
    clear();
    if (!memo)
        return;
    m_inputType = InputMemo;
    m_memo = memo;
    // A new memo condition starts as a usable one: at least one output on, with the count in byte
    // 5.
    m_conditionData.conditionAction = CondActMemoAtLeastOn;
    setDataByte(5, 1);
}

MyCondition::MyCondition(QVarObj* variable)
{
    clear();
    if (!variable)
        return;
    m_inputType = InputVariable;
    m_variable = variable;
    m_conditionData.conditionAction = CondActOn;
    setDataByte(5, 1);
}

MyCondition::MyCondition(QVarSysObj* varSys)
{
    clear();
    if (!varSys)
        return;
    m_inputType = InputVarSys;
    m_varSys = varSys;
    m_conditionData.conditionAction = CondActOn;
    setDataByte(5, 1);
}

MyCondition::MyCondition(QAmbScene* scene)
{
    clear();
    if (!scene)
        return;
    m_inputType = InputScene;
    m_scene = scene;
}

MyCondition::MyCondition(const QBaseIoDefs::TypeIo& type)
{
    clear();
    // Only TypeHorlObj makes a clock condition; another type leaves the object cleared and without
    // an input.
    if (type != QBaseIoDefs::TypeHorlObj)
        return;
    m_inputType = InputClock;
    // The start state is "after 00:00:00" on all days, which holds at any time until a setter
    // changes it.
    m_conditionData.conditionAction = CondActAfter;
    setDataByte(8, ConditionAllDaysMask);
    // The clock has no object to supply its action map, so it is built here. Its texts keep the
    // language in use when the condition was made.
    m_actionMap.insert(tr("After"), CondActAfter);
    m_actionMap.insert(tr("Before"), CondActBefore);
    m_actionMap.insert(tr("Time between"), CondActTimeBetween);
    m_actionMap.insert(tr("Date between"), CondActDateBetween);
}

// Resets the action and the whole data block, but not the input. clearData() is narrower: it keeps
// the action.
void MyCondition::clear()
{
    m_conditionData.conditionAction = CondActNone;
    std::memset(m_conditionData.data, 0, sizeof(m_conditionData.data));
}

void MyCondition::clearData()
{
    // Bytes 4 to 13; 14 and 15 are never written by the setters.
    for (int n = 4; n <= 13; ++n)
        setDataByte(n, 0);
}

// A copy of the first ten data bytes, in the form the status tests of memos and multi-byte I/Os
// receive.
QByteArray MyCondition::masterBytes() const
{
    return QByteArray(reinterpret_cast<const char*>(m_conditionData.data), 10);
}

// Variables of both kinds are I/Os too, so callers that need only the common interface get them
// here. The clock, a memo and a scene have no QBaseIo and give null, so test the result.
QBaseIo* MyCondition::getQBaseIo() const
{
    switch (m_inputType) {
    case InputIo:
        return m_io;
    case InputVariable:
        return m_variable;
    case InputVarSys:
        return m_varSys;
    default:
        return nullptr;
    }
}

// The pointer is handed out only while the input type names it; the same holds for the variable
// and the scene.
QMemoObj* MyCondition::getInputMemo() const
{
    return m_inputType == InputMemo ? m_memo : nullptr;
}

QVarObj* MyCondition::getInputVar() const
{
    return m_inputType == InputVariable ? m_variable : nullptr;
}

QAmbScene* MyCondition::getInputScene() const
{
    return m_inputType == InputScene ? m_scene : nullptr;
}

QString MyCondition::getInputName(bool withStatus, bool hex, bool local) const
{
    switch (m_inputType) {
    case InputIo:
        if (m_io)
            return m_io->getNameWithAddress(withStatus, hex, local);
        break;
    case InputClock:
        return tr("Clock");
    case InputMemo:
        if (m_memo)
            return m_memo->getName();
        break;
    case InputScene:
        if (m_scene)
            return m_scene->getName();
        break;
    case InputVariable:
        if (m_variable)
            return m_variable->getName(withStatus);
        break;
    case InputVarSys:
        if (m_varSys)
            return m_varSys->getName(withStatus);
        break;
    default:
        break;
    }
    // Reached when the input type is not set or the object it names is null.
    return QStringLiteral("???");
}

QString MyCondition::getInputIcon(bool withStatus) const
{
    switch (m_inputType) {
    case InputIo:
    case InputVariable:
    case InputVarSys:
        if (QBaseIo* io = getQBaseIo())
            return io->getNodeIcon(withStatus);
        break;
    case InputClock:
        return QStringLiteral(":/Icons/HorlIco");
    case InputMemo:
        if (m_memo)
            return m_memo->getNodeIcon(withStatus);
        break;
    case InputScene:
        if (m_scene)
            return m_scene->getNodeIcon(withStatus);
        break;
    default:
        break;
    }
    return QStringLiteral(":/Icons/DefaultIco");
}

// Sets an action that needs no value. The action must be in the input's own map and also in the
// list below: "After" is in the clock's map but needs a time, so it is refused here. The bytes are
// cleared first, so a refused call loses the old values and leaves the condition marked invalid.
bool MyCondition::setConditionAction(EnumConditionAction action)
{
    clearData();
    if (!getQMap().values().contains(action)) {
        m_conditionData.conditionAction = CondActInvalid;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition (not in Hash")
            << "invalid condition (not in Hash list)" << int(action);
        return false;
    }
    switch (action) {
    case CondActOn:
    case CondActOff:
    case CondActSceneSame:
    case CondActSceneDiffers:
    case CondActChannelOn:
    case CondActChannelOff:
    case CondActMemoAllOn:
    case CondActMemoAllOff:
        m_conditionData.conditionAction = action;
        return true;
    default:
        m_conditionData.conditionAction = CondActInvalid;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition this condition needs data")
            << "this condition needs data" << int(action);
        return false;
    }
}

// Sets a memo action that counts outputs, with the count in byte 5. An input of another type is
// refused before anything changes, whereas a wrong action clears the bytes and marks the condition
// invalid.
bool MyCondition::setMemoNumberOfItems(EnumConditionAction action, quint8 number)
{
    if (m_inputType != InputMemo)
        return false;
    clearData();
    switch (action) {
    case CondActMemoAtLeastOn:
    case CondActMemoAtLeastOff:
    case CondActMemoAtMostOn:
    case CondActMemoAtMostOff:
    case CondActMemoExactlyOn:
    case CondActMemoExactlyOff:
        m_conditionData.conditionAction = action;
        setDataByte(5, number);
        return true;
    default:
        m_conditionData.conditionAction = CondActInvalid;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition with data for")
            << "invalid condition with data for memo" << int(action);
        return false;
    }
}

// The comparison value is one byte, 0 to 255, kept in byte 5, which is the byte isConditionMet()
// passes on for variables. As with memos, a wrong input type changes nothing, but a wrong action
// clears the bytes and marks the condition invalid.
bool MyCondition::setVariableValue(EnumConditionAction action, quint8 value)
{
    if (m_inputType != InputVariable && m_inputType != InputVarSys)
        return false;
    clearData();
    switch (action) {
    case CondActVarLower:
    case CondActVarHigher:
    case CondActVarEqual:
    case CondActVarNot:
        m_conditionData.conditionAction = action;
        setDataByte(5, value);
        return true;
    default:
        m_conditionData.conditionAction = CondActInvalid;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition") << "invalid condition " << int(action);
        return false;
    }
}

bool MyCondition::setTimeBegin(EnumConditionAction action, QTime time, QList<Qt::DayOfWeek> days)
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition data") << "invalid condition data";
        return false;
    }
    clearData();
    if (action != CondActBefore && action != CondActAfter) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition for clock with")
            << "invalid condition for clock with data" << int(action);
        return false;
    }
    // Bytes 5 to 7 hold hour, minute and second, and byte 8 the day mask; milliseconds are
    // dropped. 07:30 on Monday and Wednesday is stored as 7, 30, 0 and the mask 2 + 8 = 10.
    setDataByte(5, quint8(time.hour()));
    setDataByte(6, quint8(time.minute()));
    setDataByte(7, quint8(time.second()));
    m_conditionData.conditionAction = action;
    // clearData() has emptied the mask, so the list is the complete selection. An empty list
    // allows no day, and the condition is then never met.
    for (Qt::DayOfWeek day : days)
        setDayOfWeekSelected(day, true);
    return true;
}

QTime MyCondition::getTimeBegin() const
{
    return QTime(dataByte(5), dataByte(6), dataByte(7));
}

bool MyCondition::setTimeBetween(EnumConditionAction action, QTime start, QTime end, QList<Qt::DayOfWeek> days)
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition data") << "invalid condition data";
        return false;
    }
    clearData();
    if (action != CondActTimeBetween) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition for clock with")
            << "invalid condition for clock with data" << int(action);
        return false;
    }
    // The start uses bytes 5 to 7 as in setTimeBegin(), and byte 8 stays free for the day mask, so
    // the end goes into bytes 9 to 11.
    setDataByte(5, quint8(start.hour()));
    setDataByte(6, quint8(start.minute()));
    setDataByte(7, quint8(start.second()));
    setDataByte(9, quint8(end.hour()));
    setDataByte(10, quint8(end.minute()));
    setDataByte(11, quint8(end.second()));
    m_conditionData.conditionAction = action;
    for (Qt::DayOfWeek day : days)
        setDayOfWeekSelected(day, true);
    return true;
}

// Checks neither input nor action and returns true in every case. The bytes are times only under
// CondActTimeBetween, which the callers here have tested before.
bool MyCondition::getTimeBetween(QTime& start, QTime& end) const
{
    start = QTime(dataByte(5), dataByte(6), dataByte(7));
    end = QTime(dataByte(9), dataByte(10), dataByte(11));
    return true;
}

bool MyCondition::setDateBetween(EnumConditionAction action, int startDay, int startMonth, int endDay, int endMonth)
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition data") << "invalid condition data";
        return false;
    }
    clearData();
    if (action != CondActDateBetween) {
        m_conditionData.conditionAction = CondActInvalid;
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition") << "invalid condition " << int(action);
        return false;
    }
    // Byte 8 lies between the two dates, so the end starts at byte 9, as it does for a time
    // window. A zero day or month is stored as it is: isClockMatches() and getSettingText() read
    // it as not given.
    setDataByte(5, quint8(startDay));
    setDataByte(6, quint8(startMonth));
    setDataByte(8, ConditionDateDayMask);
    setDataByte(9, quint8(endDay));
    setDataByte(10, quint8(endMonth));
    return true;
}

// Unlike getTimeBetween(), this checks the input and the action first. On false the four arguments
// keep what the caller had in them.
bool MyCondition::getDateBetween(int& startDay, int& startMonth, int& endDay, int& endMonth) const
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition fot this type")
            << "invalid condition fot this type (clock)" << int(m_conditionData.conditionAction);
        return false;
    }
    if (m_conditionData.conditionAction != CondActDateBetween) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid data fot this condition")
            << "invalid data fot this condition" << int(m_conditionData.conditionAction);
        return false;
    }
    startDay = dataByte(5);
    startMonth = dataByte(6);
    endDay = dataByte(9);
    endMonth = dataByte(10);
    return true;
}

// Changes one bit of byte 8 and leaves the other days alone: taking Sunday out of 0x7F gives 0x7E.
// A condition that is not a clock, or a number that is not a day, is ignored without a log entry.
void MyCondition::setDayOfWeekSelected(Qt::DayOfWeek day, bool selected)
{
    if (!isClock() || !isConditionDay(day))
        return;
    const quint8 bit = conditionDayBit(day);
    setDataByte(8, selected ? quint8(dataByte(8) | bit) : quint8(dataByte(8) & ~bit));
}

bool MyCondition::isDayOfWeekSelected(Qt::DayOfWeek day) const
{
    return isClock() && isConditionDay(day) && (dataByte(8) & conditionDayBit(day)) != 0;
}

bool MyCondition::setAllDay()
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition invalid condition data") << "invalid condition data";
        return false;
    }
    setDataByte(8, ConditionAllDaysMask);
    return true;
}

bool MyCondition::isAllDaySelected() const
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Invalid type for condition data")
            << "Invalid type for condition data";
        return false;
    }
    // Byte 8 has other uses in other conditions, such as the mode read by getModeText(), so it is
    // read as days only for these clock actions.
    switch (m_conditionData.conditionAction) {
    case CondActBefore:
    case CondActAfter:
    case CondActTimeBetween:
    case CondActDateBetween:
        return (dataByte(8) & ConditionAllDaysMask) == ConditionAllDaysMask;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Invalid action for DayOfWeek")
            << "Invalid action for DayOfWeek data" << int(m_conditionData.conditionAction);
        return false;
    }
}

QString MyCondition::getSelectedDayOfWeekInString() const
{
    if (!isClock()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Invalid type for condition data")
            << "Invalid type for condition data";
        return QString();
    }
    switch (m_conditionData.conditionAction) {
    case CondActBefore:
    case CondActAfter:
    case CondActTimeBetween:
    case CondActDateBetween:
        break;
    default:
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Invalid action for DayOfWeek")
            << "Invalid action for DayOfWeek data" << int(m_conditionData.conditionAction);
        return QString();
    }
    // The mask hides bit 7, so that only the seven day bits count.
    if ((dataByte(8) & ConditionAllDaysMask) == ConditionAllDaysMask)
        return QStringLiteral("all days");
    // The names start on Monday while the mask starts on Sunday: the list is indexed by day - 1
    // and the mask through conditionDayBit(). A mask of 10 gives "Mo, We", and an empty one an
    // empty text.
    const QString names[] = {tr("Mo"), tr("Tu"), tr("We"), tr("Th"), tr("Fr"), tr("Sa"), tr("Su")};
    QStringList selected;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        if (dataByte(8) & conditionDayBit(day))
            selected << names[day - 1];
    }
    return selected.join(QStringLiteral(", "));
}

// Reads byte 8 as the mode that goes with a temperature or set-point condition; the clock uses the
// same byte for its days. A value without a text gives an empty string.
QString MyCondition::getModeText() const
{
    switch (dataByte(8)) {
    case 0:
        return tr("All mode");
    case 1:
        return tr("Absence mode");
    case 2:
        return tr("Automatic mode");
    case 5:
        return tr("Comfort mode");
    case 6:
        return tr("Frost mode");
    default:
        return QString();
    }
}

QString MyCondition::getDmxChannel() const
{
    const auto* dmx = dynamic_cast<const QDmxIo*>(m_inputType == InputIo ? m_io : nullptr);
    if (!dmx) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Error: dmx io is null") << "Error: dmx io is null";
        return QStringLiteral("Error getting channel");
    }
    // The highest set bit of the mask selects the channel.
    int channel = 0;
    // Counts the shifts until only the top bit is left: mask 8 goes through 4 and 2 to 1, so the
    // channel is 3. Masks 0 and 1 both give channel 0.
    for (quint8 mask = dataByte(5); mask > 1; mask >>= 1)
        ++channel;
    // The mask comes from stored data and may name a channel this I/O does not have; without the
    // test, the name would be asked for an index outside the list.
    if (channel >= dmx->getChannels().size()) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "mycondition Error: dmx channel")
            << "Error: dmx channel" << channel << "is not in the channel list of" << dmx->getIoName();
        return QStringLiteral("Error getting channel");
    }
    return dmx->getChannelName(channel);
}

// Byte 5 is a raw colour channel for an RGBW I/O but a bit mask for a DMX one. Any other input
// goes to getDmxChannel() too and gets its error text.
QString MyCondition::channelName() const
{
    if (m_inputType == InputIo && m_io && m_io->getQBaseIoType() == QBaseIoDefs::TypeRgbwIo)
        return MyRgbwIo::getChannelName(MyRgbwIo::validateRgbwColorChannelFromRaw(dataByte(5), nullptr));
    return getDmxChannel();
}

// Decodes three bytes from the given position: high byte, low byte, then tenths. Bytes 3, 245 and
// 5 give 3 * 256 + 245 + 0.5 = 1013.5. A range therefore uses bytes 5 to 7 and 8 to 10.
QString MyCondition::envValueText(int first) const
{
    const double value = double(quint16((dataByte(first) << 8) | dataByte(first + 1))) + dataByte(first + 2) / 10.0;
    return QString::number(value, 'f', 1);
}

// The map from text to action that the input allows. Without an input object it is empty, so
// setConditionAction() refuses every action and getCurrentActionText() says "Invalid".
QHash<QString, MyCondition::EnumConditionAction> MyCondition::getQMap() const
{
    switch (m_inputType) {
    case InputIo:
    case InputVariable:
    case InputVarSys:
        if (QBaseIo* io = getQBaseIo())
            return io->getConditionMap();
        break;
    case InputMemo:
        if (m_memo)
            return m_memo->getConditionMap();
        break;
    case InputScene:
        if (m_scene)
            return m_scene->getConditionMap();
        break;
    case InputClock:
        return m_actionMap;
    default:
        break;
    }
    return {};
}

QString MyCondition::getCurrentActionText() const
{
    // A reverse search through the map by action. An action the input does not offer,
    // CondActInvalid included, ends in the default text.
    return getQMap().key(m_conditionData.conditionAction, QStringLiteral("Invalid"));
}

// Turns the data bytes into text. The action selects the layout; for the value comparisons the I/O
// type also selects the unit and the number of bytes per value. An action without data gives an
// empty text.
QString MyCondition::getSettingText() const
{
    const EnumConditionAction action = m_conditionData.conditionAction;
    // With an input that is not an I/O, -1 matches none of the types below, and the value texts
    // use their percentage form.
    const int ioType = (m_inputType == InputIo && m_io) ? int(m_io->getQBaseIoType()) : -1;
    // A 0-10 V input of another class falls back to the percentage texts.
    const auto* in10V = ioType == QBaseIoDefs::TypeIn10VIo ? dynamic_cast<const QIn10VIo*>(m_io) : nullptr;
    // Byte 11 comes after the two three-byte values and tells whether a wind condition holds an
    // angle or a speed. It is used for wind only; in a time window the same byte holds the seconds
    // of the end.
    const bool windAngle = dataByte(11) == 1;
    switch (action) {
    case CondActBefore:
    case CondActAfter:
        return getTimeBegin().toString(Qt::TextDate) + QLatin1Char(' ') + getSelectedDayOfWeekInString();
    case CondActLevelHigher:
    case CondActLevelLower:
        return QString::number(dataByte(5)) + QLatin1Char('%');
    case CondActTempHigher:
    case CondActTempLower:
    case CondActTempEqual:
    case CondActSetPointHigher:
    case CondActSetPointLower:
    case CondActSetPointEqual:
        return conditionTemperatureText(QObxTools::zvTempToDouble(dataByte(5), dataByte(6)))
            + QStringLiteral("°C ") + getModeText();
    case CondActVarLower:
    case CondActVarHigher:
    case CondActVarEqual:
    case CondActVarNot:
        return QString::number(dataByte(5));
    case CondActMemoAtLeastOn:
    case CondActMemoAtMostOn:
    case CondActMemoExactlyOn:
        //: %1 will be replaced by a number
        return tr("%1 outputs on").arg(int(dataByte(5)));
    case CondActMemoAtLeastOff:
    case CondActMemoAtMostOff:
    case CondActMemoExactlyOff:
        //: %1 will be replaced by a number
        return tr("%1 outputs off").arg(int(dataByte(5)));
    case CondActMemoEqual:
        return QString::number(dataByte(5)) + QLatin1Char(' ') + tr("outputs on");
    case CondActTimeBetween: {
        QTime start;
        QTime end;
        getTimeBetween(start, end);
        return tr("From") + QLatin1Char(' ') + start.toString(Qt::TextDate) + QLatin1Char(' ') + tr("to")
            + QLatin1Char(' ') + end.toString(Qt::TextDate) + QLatin1Char(' ') + getSelectedDayOfWeekInString();
    }
    case CondActFanSpeed:
        return QString::number(dataByte(5));
    case CondActFanValve:
        switch (dataByte(5)) {
        case 8:
            return tr("Heat");
        case 16:
            return tr("Cool");
        case 0:
            return tr("Off");
        default:
            return QStringLiteral("???");
        }
    case CondActSetPointBetween:
    case CondActTempBetween:
        return conditionTemperatureText(QObxTools::zvTempToDouble(dataByte(5), dataByte(6))) + QStringLiteral("°C")
            + tr(" and ") + conditionTemperatureText(QObxTools::zvTempToDouble(dataByte(9), dataByte(10)))
            + QStringLiteral("°C ") + getModeText();
    case CondActDateBetween: {
        if (!isClock())
            return tr("Invalid data");
        const int startDay = dataByte(5);
        const int startMonth = dataByte(6);
        const int endDay = dataByte(9);
        const int endMonth = dataByte(10);
        const QLatin1Char space(' ');
        // A start day of 0 means whole months and shows month names. A start month of 0 means the
        // same days in each month and shows day numbers. Otherwise 15, 3, 20, 4 reads "From 15/3
        // To 20/4".
        if (startDay == 0)
            return tr("From") + space + QLocale().monthName(startMonth, QLocale::LongFormat) + space + tr("To")
                + space + QLocale().monthName(endMonth, QLocale::LongFormat);
        if (startMonth == 0)
            return tr("From") + space + QString::number(startDay) + space + tr("To") + space
                + QString::number(endDay);
        return tr("From") + space + QStringLiteral("%1/%2").arg(startDay).arg(startMonth) + space + tr("To") + space
            + QStringLiteral("%1/%2").arg(endDay).arg(endMonth);
    }
    case CondActValueBetween:
        // A 0-10 V input has one byte per limit, in bytes 5 and 6, and converts it to text itself.
        if (in10V)
            return tr("%1 and %2").arg(in10V->getInputValueinString(dataByte(5)),
                                       in10V->getInputValueinString(dataByte(6)));
        switch (ioType) {
        case QBaseIoDefs::TypeLuxIo:
            // Lux values are whole 16-bit numbers of two bytes without tenths, so the second one
            // starts at byte 7: bytes 1 and 244 are 500 lx.
            return tr("%1 lx and %2 lx")
                .arg(quint16((dataByte(5) << 8) | dataByte(6)))
                .arg(quint16((dataByte(7) << 8) | dataByte(8)));
        case QBaseIoDefs::TypePressureIo:
            return tr("%1 hPa and %2 hPa").arg(envValueText(5), envValueText(8));
        case QBaseIoDefs::TypeHumidityIo:
            return tr("%1 %rH and %2 %rH").arg(envValueText(5), envValueText(8));
        case QBaseIoDefs::TypeCo2Io:
            return tr("%1 ppm and %2 ppm").arg(envValueText(5), envValueText(8));
        case QBaseIoDefs::TypeWindIo:
            return (windAngle ? tr("%1° and %2°") : tr("%1 km/h and %2 km/h")).arg(envValueText(5), envValueText(8));
        default:
            return tr("%1% and %2%").arg(QString::number(dataByte(5)), QString::number(dataByte(6)));
        }
    case CondActValueHigher:
    case CondActValueLower:
    case CondActValueEqual:
        if (in10V)
            return in10V->getInputValueinString(dataByte(5));
        switch (ioType) {
        case QBaseIoDefs::TypeLuxIo:
            return QStringLiteral("%1 lx").arg(quint16((dataByte(5) << 8) | dataByte(6)));
        case QBaseIoDefs::TypePressureIo:
            return QStringLiteral("%1 hPa").arg(envValueText(5));
        case QBaseIoDefs::TypeHumidityIo:
            return QStringLiteral("%1 %rH").arg(envValueText(5));
        case QBaseIoDefs::TypeCo2Io:
            return QStringLiteral("%1 ppm").arg(envValueText(5));
        case QBaseIoDefs::TypeWindIo:
            return (windAngle ? QStringLiteral("%1°") : QStringLiteral("%1 km/h")).arg(envValueText(5));
        default:
            return QString::number(dataByte(5)) + QLatin1Char('%');
        }
    case CondActChannelOn:
    case CondActChannelOff:
        return channelName();
    case CondActChannelEqual:
    case CondActChannelHigher:
    case CondActChannelLower:
        // Byte 5 is taken by the channel, so the level to compare with is in byte 7.
        return QString::number(dataByte(7)) + QStringLiteral(" on ") + channelName();
    case CondActTempModeIs:
    case CondActTempModeIsNot: {
        const QString text = MyZvEnum::getModeTempString(MyZvEnum::ModeTemperature(dataByte(5)));
        // A stored number that has no mode text shows as question marks instead of an empty gap.
        return text.isEmpty() ? QStringLiteral("???") : text;
    }
    case CondActRegulModeIs:
    case CondActRegulModeIsNot: {
        const QString text = MyZvEnum::getModeRegulString(MyZvEnum::ModeRegulation(dataByte(5)));
        return text.isEmpty() ? QStringLiteral("???") : text;
    }
    default:
        return QString();
    }
}

QString MyCondition::getNodeDescription(bool withStatus) const
{
    return getInputName(withStatus, false, false) + QStringLiteral(" ?= ") + getCurrentActionText()
        + QLatin1Char(' ') + getSettingText();
}

// Expects a day from 1 to 7, as a valid date gives it. The range test of isDayOfWeekSelected() is
// left out.
bool MyCondition::dayAllowed(int dayOfWeek) const
{
    return (dataByte(8) & conditionDayBit(dayOfWeek)) != 0;
}

MyCondition::ConditionResult MyCondition::isClockMatches() const
{
    // The clock is read once, so that date and time belong to the same moment even around
    // midnight.
    const QDateTime now = MyDateTime::currentDateTime();
    const QDate today = now.date();
    const QTime time = now.time();
    const int todayOfWeek = today.dayOfWeek();

    switch (m_conditionData.conditionAction) {
    case CondActBefore:
        if (!dayAllowed(todayOfWeek))
            return CondNotMet;
        // The set time itself does not count as before, but it does count as after: at exactly
        // 07:30:00 a "before 07:30" is not met and an "after 07:30" is. On any day, one of the two
        // holds.
        return conditionResult(time < getTimeBegin());
    case CondActAfter:
        if (!dayAllowed(todayOfWeek))
            return CondNotMet;
        return conditionResult(time >= getTimeBegin());
    case CondActTimeBetween: {
        // One rule for every window: the start belongs to it, the end does
        // not, and the day tested is the one the window opened on.
        QTime start;
        QTime end;
        getTimeBetween(start, end);
        // A window within one day. With equal start and end no time fits both tests, so the
        // condition is never met.
        if (start <= end)
            return conditionResult(dayAllowed(todayOfWeek) && time >= start && time < end);
        // From here the window passes midnight. For 22:00 to 06:00 with only Monday selected,
        // Monday 23:00 is met by today's bit and Tuesday 05:00 by yesterday's, while Monday 05:00
        // belongs to Sunday's window and is not met.
        if (time >= start)
            return conditionResult(dayAllowed(todayOfWeek));
        if (time < end)
            return conditionResult(dayAllowed(today.addDays(-1).dayOfWeek()));
        return CondNotMet;
    }
    case CondActDateBetween: {
        int startDay = dataByte(5);
        int startMonth = dataByte(6);
        int endDay = dataByte(9);
        int endMonth = dataByte(10);
        // One missing month is enough to use the current month for both ends, so the day range
        // then repeats every month.
        if (startMonth == 0 || endMonth == 0) {
            startMonth = today.month();
            endMonth = today.month();
        }
        if (startDay == 0)
            startDay = 1;
        // The last day of the end month, 29 for February in a leap year. The month has to be
        // filled in before this line, because a month of 0 would not make a valid date.
        if (endDay == 0)
            endDay = QDate(today.year(), endMonth, 1).daysInMonth();
        QDate start(today.year(), startMonth, startDay);
        QDate end(today.year(), endMonth, endDay);
        // A day the month does not have, such as 31 in April, makes the date invalid. The
        // condition then counts as not met and a warning is logged.
        if (!start.isValid() || !end.isValid()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition One of condition date is not")
                << "One of condition date is not valid";
            return CondNotMet;
        }
        // The range passes the end of the year, so one end moves by a year depending on today. For
        // 15/11 to 15/2, on 10 January the start moves to last November, and on 1 December the end
        // moves to next February. On 1 June the start is still ahead, so it is not met.
        if (end < start) {
            if (today <= end)
                start = start.addYears(-1);
            else
                end = end.addYears(1);
        }
        return conditionResult(start <= today && today <= end);
    }
    default:
        return CondNotApplicable;
    }
}

// Has three results: met, not met, and not applicable when there is no input object to ask. Except
// for the clock, the decision is left to the input's own isStatusMatches().
MyCondition::ConditionResult MyCondition::isConditionMet() const
{
    const QByteArray bytes = masterBytes();
    const EnumConditionAction action = m_conditionData.conditionAction;
    switch (m_inputType) {
    case InputIo: {
        if (!m_io)
            return CondNotApplicable;
        // Until the first status has arrived there is no state to compare with, so the condition
        // counts as not met rather than not applicable.
        if (!m_io->isInitialStatusReceived()) {
            MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition CHECK COND : BAD INIT STAT").noquote()
                << "CHECK COND : BAD INIT STAT" << m_io->getIoName();
            return CondNotMet;
        }
        // The type decides the form of the argument: the ten bytes for a multi-byte condition, a
        // plain number for the rest. The I/O's test has to expect that same form.
        if (conditionTakesBytes(m_io->getQBaseIoType()))
            return m_io->isStatusMatches(action, QVariant(bytes));
        return m_io->isStatusMatches(action, QVariant(int(dataByte(5))));
    }
    case InputClock:
        return isClockMatches();
    case InputMemo:
        if (!m_memo)
            return CondNotApplicable;
        return m_memo->isStatusMatches(action, QVariant(bytes));
    case InputVariable:
    case InputVarSys: {
        QBaseIo* variable = getQBaseIo();
        if (!variable)
            return CondNotApplicable;
        return variable->isStatusMatches(action, QVariant(int(dataByte(5))));
    }
    default:
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition Type not handled") << "Type not handled" << m_inputType;
        return CondNotApplicable;
    }
}

// Swaps the I/O and keeps action and bytes. That works only between I/Os of the same type, because
// the type decides which actions are allowed and how the bytes are read. In the refused cases the
// condition stays as it was.
void MyCondition::replaceIo(QBaseIo* newIo)
{
    if (m_inputType != InputIo || !m_io) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition This condition is not based on")
            << "This condition is not based on QBaseIo";
        return;
    }
    if (!newIo) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition No I/O given to replace")
            << "No I/O given to replace" << m_io->getIoName() << "in a condition";
        return;
    }
    if (newIo->getQBaseIoType() != m_io->getQBaseIoType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition line 820").noquote() << ioTypeMismatchText(m_io, newIo);
        return;
    }
    m_io = newIo;
}

// Both pointers must be valid, and the two callers test them first. The four texts are filled in
// by a single arg() call, so a "%1" inside an I/O name is not replaced in turn.
QString MyCondition::ioTypeMismatchText(const QBaseIo* oldIo, const QBaseIo* newIo)
{
    return QStringLiteral("%1 (%2) does not have the same type as %3 (%4)")
        .arg(oldIo->getNameWithAddress(false, false, false), QString::number(int(oldIo->getQBaseIoType())),
             newIo->getNameWithAddress(false, false, false), QString::number(int(newIo->getQBaseIoType())));
}

// Gives one line per condition, with icon and description. Without status the text is black. With
// status it is green when met, red when not met, and orange when the result is not applicable or
// when only the master can tell.
QString MyCondition::conditionsHtmlLines(const QList<MyCondition>& conditions, bool withStatus, bool markMasterOnly)
{
    QString text;
    for (const MyCondition& condition : conditions) {
        if (!text.isEmpty())
            text += QStringLiteral("<br>");
        // Names typed by the user go into rich text: escaped.
        text += QStringLiteral("<img src='%1'> ").arg(condition.getInputIcon(withStatus).toHtmlEscaped());
        if (!withStatus) {
            text += QStringLiteral("<font color='black'>");
        } else {
            const QVarObj* variable = condition.getInputVar();
            const QVarSysObj* varSys = condition.getInputVarSys();
            // The master alone knows the state of a master-only variable.
            const bool masterOnly = markMasterOnly
                && ((variable && variable->getMasterOnly()) || (!variable && varSys && varSys->getMasterOnly()));
            // A master-only variable is coloured without being tested, because the result here
            // would say nothing about the master's state.
            if (masterOnly) {
                text += QStringLiteral("<font color='orange'>");
            } else {
                switch (condition.isConditionMet()) {
                case CondNotMet:
                    text += QStringLiteral("<font color='red'>");
                    break;
                case CondMet:
                    text += QStringLiteral("<font color='green'>");
                    break;
                default:
                    text += QStringLiteral("<font color='orange'>");
                    break;
                }
            }
        }
        text += condition.getNodeDescription(withStatus).toHtmlEscaped() + QStringLiteral("</font>");
    }
    return text;
}

// Stops at the first condition that is not met, and a result of not applicable counts as a failure
// too. An empty list returns true, so something without conditions is not held back.
bool MyCondition::areAllMet(const QList<MyCondition>& conditions)
{
    for (const MyCondition& condition : conditions) {
        if (condition.isConditionMet() != CondMet)
            return false;
    }
    return true;
}

void MyCondition::replaceIoInList(QList<MyCondition>& conditions, QBaseIo* oldIo, QBaseIo* newIo)
{
    if (!oldIo || !newIo)
        return;
    // The types are compared once before the loop, so a mismatch gives one log entry and changes
    // no condition in the list.
    if (oldIo->getQBaseIoType() != newIo->getQBaseIoType()) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition line 884").noquote() << ioTypeMismatchText(oldIo, newIo);
        return;
    }
    for (MyCondition& condition : conditions) {
        // getQBaseIo() also returns variables, while replaceIo() accepts only I/O conditions; the
        // input type test keeps the others out.
        if (condition.getConditionInputType() == InputIo && condition.getQBaseIo() == oldIo)
            condition.replaceIo(newIo);
    }
}

// Turns a stored byte into an action. A raw CondActInvalid is accepted as a valid value, so the
// result alone does not show whether the byte was rejected; only ok does. ok may be null.
MyCondition::EnumConditionAction MyCondition::validateCondAction(quint8 raw, bool* ok)
{
    const bool valid = (raw >= CondActOn && raw <= CondActRegulModeIsNot) || raw == CondActInvalid;
    if (ok)
        *ok = valid;
    if (!valid) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "mycondition EnumConditionAction not")
            << "EnumConditionAction not validated !!!";
        return CondActInvalid;
    }
    return EnumConditionAction(raw);
}

namespace {

// One shared map per I/O type and list of actions. Entries are never freed:
// I/Os keep a pointer to the map they were built with, in its language.
struct ConditionMapEntry
{
    // The language generation the texts were made in; lookups skip entries with an older number.
    int generation = 0;
    // Compared element by element, so the same actions in another order make a separate entry.
    std::vector<MyCondition::EnumConditionAction> actions;
    QHash<QString, MyCondition::EnumConditionAction> map;
};

struct ConditionMapCache
{
    // Guards byIoType. The generation is atomic instead, so that the quick path can read it
    // without taking the lock.
    QMutex mutex;
    // The entries are held by pointer so that their addresses stay the same when the vector or the
    // table grows; references to their maps have been given out.
    std::unordered_map<int, std::vector<std::unique_ptr<ConditionMapEntry>>> byIoType;
    // Bumped when the maps are replaced: the threads' recent maps are then old.
    std::atomic<int> generation{0};
};

// The maps a thread asked for last: every I/O built asks for one, and a
// project's I/Os come a few types at a time.
struct RecentConditionMaps
{
    static constexpr int Count = 4;
    struct Recent
    {
        int ioType = 0;
        // Not owned. It stays usable because the cache does not free its entries.
        const ConditionMapEntry* entry = nullptr;
    };
    Recent entries[Count];
    // The slot to overwrite next. The four slots are used in turn, so the oldest addition goes
    // first, even if it was used recently.
    int next = 0;
};

ConditionMapCache& conditionMapCache()
{
    // Created on first use; C++ makes this safe when several threads arrive together.
    static ConditionMapCache cache;
    return cache;
}

} // namespace

// Finds or builds the map for a list of actions and an I/O type. The thread's own recent maps are
// searched first, without a lock, then the shared cache under the mutex. The reference returned
// remains usable after later calls and after a change of language, when it still shows the old
// texts.
const QHash<QString, MyCondition::EnumConditionAction>&
MyCondition::sharedConditionActionMap(std::initializer_list<EnumConditionAction> actions, int ioType)
{
    ConditionMapCache& cache = conditionMapCache();
    thread_local RecentConditionMaps recent;
    // Read once and used for both searches and for a new entry. If the language changes meanwhile,
    // the entry carries the old number and later calls no longer pick it.
    const int generation = cache.generation.load(std::memory_order_acquire);
    for (const RecentConditionMaps::Recent& kept : recent.entries) {
        // An unused slot has a null entry, which is tested before it is followed. This form of
        // std::equal compares the lengths as well, so a list that is only the start of another
        // does not match.
        if (kept.entry && kept.ioType == ioType && kept.entry->generation == generation
            && std::equal(kept.entry->actions.begin(), kept.entry->actions.end(), actions.begin(), actions.end()))
            return kept.entry->map;
    }
    const ConditionMapEntry* shared = nullptr;
    {
        // The lock is held while a missing map is built too, so two threads asking for the same
        // list cannot both add it.
        QMutexLocker lock(&cache.mutex);
        std::vector<std::unique_ptr<ConditionMapEntry>>& entries = cache.byIoType[ioType];
        const auto found = std::find_if(entries.begin(), entries.end(),
                                        [&actions, generation](const std::unique_ptr<ConditionMapEntry>& entry) {
                                            return entry->generation == generation
                                                && std::equal(entry->actions.begin(), entry->actions.end(),
                                                              actions.begin(), actions.end());
                                        });
        if (found != entries.end()) {
            shared = found->get();
        } else {
            auto entry = std::make_unique<ConditionMapEntry>();
            entry->generation = generation;
            entry->actions.assign(actions.begin(), actions.end());
            // The text is the key, so two actions with the same text cannot share a list:
            // CondActOn and CondActChannelOn both read "On" for an ordinary I/O, and the later one
            // would replace the earlier.
            for (const EnumConditionAction action : actions)
                entry->map.insert(getConditionActionText(action, ioType), action);
            shared = entry.get();
            entries.push_back(std::move(entry));
        }
    }
    // Both a found and a new entry are noted for this thread, so that its next request for the
    // same list takes the path without a lock. After slot 3 the position returns to 0.
    RecentConditionMaps::Recent& kept = recent.entries[recent.next];
    recent.next = (recent.next + 1) % RecentConditionMaps::Count;
    kept.ioType = ioType;
    kept.entry = shared;
    return shared->map;
}

// To be called once the new translations are in place: a map built after the number goes up but
// before the texts change would keep the old words under the new number. Conditions on the clock
// are not affected, since they hold a map of their own.
void MyCondition::languageChanged()
{
    // The old maps stay: I/Os built before point to them.
    ConditionMapCache& cache = conditionMapCache();
    QMutexLocker lock(&cache.mutex);
    cache.generation.fetch_add(1, std::memory_order_acq_rel);
}

// The text of an action, which is also its key in the maps of sharedConditionActionMap(). The I/O
// type matters only for on and off. Several actions share one text, so it identifies an action
// only within the list of one input.
QString MyCondition::getConditionActionText(EnumConditionAction action, int ioType)
{
    const bool variable = ioType == ConditionVariableIoType || ioType == ConditionVarSysIoType;
    switch (action) {
    case CondActOn:
        return variable ? tr("True") : tr("On");
    case CondActOff:
        return variable ? tr("False") : tr("Off");
    case CondActBefore:
        return tr("Before");
    case CondActAfter:
        return tr("After");
    case CondActLevelHigher:
    case CondActVarHigher:
    case CondActValueHigher:
    case CondActChannelHigher:
        return tr("Higher than");
    case CondActLevelLower:
    case CondActVarLower:
    case CondActValueLower:
    case CondActChannelLower:
        return tr("Lower than");
    case CondActTempHigher:
        return tr("T° higher than");
    case CondActTempLower:
        return tr("T° lower than");
    case CondActVarEqual:
    case CondActMemoEqual:
    case CondActValueEqual:
    case CondActChannelEqual:
        return tr("Equal to");
    case CondActMemoAtLeastOn:
        return tr("On outputs (at least)");
    case CondActMemoAtLeastOff:
        return tr("Off outputs (at least)");
    case CondActSceneSame:
        return tr("Scene same as");
    case CondActSceneDiffers:
        return tr("Scene differs from");
    case CondActTimeBetween:
        return tr("Time between");
    case CondActTempEqual:
        return tr("T° equal to");
    case CondActSetPointHigher:
        return tr("Setpoint higher than");
    case CondActSetPointLower:
        return tr("Setpoint lower than");
    case CondActSetPointEqual:
        return tr("Setpoint equal to");
    case CondActFanSpeed:
        return tr("Fan speed is");
    case CondActFanValve:
        return tr("Fan valve is");
    case CondActSetPointBetween:
        return tr("Setpoint between");
    case CondActTempBetween:
        return tr("T° between");
    case CondActDateBetween:
        return tr("Date between");
    case CondActValueBetween:
        return tr("Between");
    // Reads the same as CondActOn for an ordinary I/O.
    case CondActChannelOn:
        return tr("On");
    case CondActChannelOff:
        return tr("Off");
    case CondActMemoAtMostOn:
        return tr("On outputs (at most)");
    case CondActMemoAtMostOff:
        return tr("Off outputs (at most)");
    case CondActMemoExactlyOn:
        return tr("On outputs");
    case CondActMemoExactlyOff:
        return tr("Off outputs");
    case CondActMemoAllOn:
        return tr("All outputs on");
    case CondActMemoAllOff:
        return tr("All outputs off");
    case CondActVarNot:
        //: Means value of variable is 'different from' n
        return tr("Not");
    case CondActTempModeIs:
        //: Means the temperature mode is equal to x
        return tr("Temperature mode is");
    case CondActTempModeIsNot:
        //: Means the temperature mode is different from x
        return tr("Temperature mode is not");
    case CondActRegulModeIs:
        //: Means the regulation mode is equal to x
        return tr("Regulation mode is");
    case CondActRegulModeIsNot:
        //: Means the regulation mode is different from x
        return tr("Regalation mode is not");
    // An action without a text of its own gets the dots. Two of them in one list would fall
    // together under a single key.
    case CondActNone:
    case CondActUnused22:
    default:
        return tr("...");
    }
}
