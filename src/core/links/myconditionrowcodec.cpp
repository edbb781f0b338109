/*
 * Translates between the data bytes of a condition record and the values a condition row edits,
 * for each kind of I/O. shapeOf reduces the I/O type to a byte layout, and decode, encode and
 * malformedText each switch on that layout, so a change to one layout has to be made in all three.
 * The small helpers before them address bytes by their number in the record and hold the value
 * limits. No state is kept: decode and malformedText only read the caller's record, and encode
 * overwrites its data bytes without touching the action.
 */
#include "core/links/myconditionrowcodec.h"

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/project/qobxtools.h"


#include <cmath>

bool MyConditionRowValues::operator==(const MyConditionRowValues& other) const
{
    // qFuzzyCompare compares relative to the smaller operand, so against 0.0 it holds for nothing
    // but 0.0. Adding 1.0 moves the usual zero away from that point: 0.0 and 1e-15 then compare
    // equal.
    return value1 == other.value1 && value2 == other.value2 && qFuzzyCompare(decimal1 + 1.0, other.decimal1 + 1.0)
           && qFuzzyCompare(decimal2 + 1.0, other.decimal2 + 1.0) && choice == other.choice && modeA == other.modeA
           && modeB == other.modeB && angle == other.angle;
}

namespace MyConditionRowCodecDetail {

using MyConditionRowCodec::Shape;
using Data = MyCondition::structConditionData;

quint8 byteOf(const Data& record, int n)
{
    // The data array starts at record byte 4, so byte 5 is data[1]. n has to lie between 4 and 15;
    // nothing here checks it.
    return record.data[n - 4];
}

void setByteOf(Data& record, int n, quint8 value)
{
    record.data[n - 4] = value;
}

int wordOf(const Data& record, int first)
{
    // High byte first: bytes 3 and 232 give 3 * 256 + 232 = 1000.
    return byteOf(record, first) * 256 + byteOf(record, first + 1);
}

void setWordOf(Data& record, int first, int value)
{
    // The inverse of wordOf: 1000 is stored as 3 and 232. Only the low 16 bits survive, so value
    // has to lie between 0 and 65535.
    setByteOf(record, first, quint8(value >> 8));
    setByteOf(record, first + 1, quint8(value & 0xFF));
}

bool isLevelAction(int action)
{
    return action == MyCondition::CondActLevelHigher || action == MyCondition::CondActLevelLower;
}

bool isTempModeAction(int action)
{
    return action == MyCondition::CondActTempModeIs || action == MyCondition::CondActTempModeIsNot;
}

bool isRegulModeAction(int action)
{
    return action == MyCondition::CondActRegulModeIs || action == MyCondition::CondActRegulModeIsNot;
}

bool isBareChannelAction(int action)
{
    return action == MyCondition::CondActChannelOn || action == MyCondition::CondActChannelOff;
}

// The temperature mode filter of byte 8; any other value shows every mode (0).
int modeFilterOf(quint8 raw)
{
    // An unknown byte comes back as 0, and malformedText relies on that: a nonzero byte that turns
    // into 0 is one the list does not hold.
    switch (raw) {
    case MyZvEnum::ModeAuto:
    case MyZvEnum::ModeAbsence:
    case MyZvEnum::ModeComfort:
    case MyZvEnum::ModeFrost:
        return raw;
    default:
        return 0;
    }
}

QString aboveText(int first, int value, int maximum)
{
    return QString::fromUtf8("Byte %1 holds %2, above the maximum %3.")
        .arg(first)
        .arg(value)
        .arg(maximum);
}

// The whole measure the row's decimal editors reach.
double decimalMaximum(int ioType, bool angle)
{
    switch (ioType) {
    case QBaseIoDefs::TypeHumidityIo:
        return 100.0;
    case QBaseIoDefs::TypePressureIo:
        return 1100.0;
    case QBaseIoDefs::TypeCo2Io:
        return 40000.0;
    default:
        return angle ? 360.0 : 100.0;
    }
}

bool isListedTempMode(int mode)
{
    return mode == MyZvEnum::ModeAuto || mode == MyZvEnum::ModeAbsence || mode == MyZvEnum::ModeComfort
           || mode == MyZvEnum::ModeFrost;
}

QString unlistedText(int byte, int value)
{
    return QString::fromUtf8("Byte %1 holds %2, which the list does not offer.").arg(byte).arg(value);
}

QString tenthsText(int byte, int value)
{
    return QString::fromUtf8("Byte %1 holds %2 tenths, above 9.").arg(byte).arg(value);
}

} // namespace MyConditionRowCodecDetail

namespace MyConditionRowCodec {

using namespace MyConditionRowCodecDetail;

Shape shapeOf(int ioType)
{
    // A type without a case has no value editor: decode then returns the defaults and encode
    // returns false.
    switch (ioType) {
    case QBaseIoDefs::TypeDimIo:
    case QBaseIoDefs::TypeOut10VIo:
    case QBaseIoDefs::TypeDaliIo:
    case QBaseIoDefs::TypeBvokIo:
        return Shape::Dimmer;
    case QBaseIoDefs::TypeTempIo:
        return Shape::Temperature;
    case QBaseIoDefs::TypeXhumoComboIo:
        return Shape::FanCoil;
    case QBaseIoDefs::TypeFanIo:
        return Shape::Fan;
    case QBaseIoDefs::TypeIn10VIo:
        return Shape::Volts;
    case QBaseIoDefs::TypeDmxIo:
        return Shape::Dmx;
    case QBaseIoDefs::TypeLuxIo:
        return Shape::Lux;
    case QBaseIoDefs::TypeHumidityIo:
    case QBaseIoDefs::TypePressureIo:
    case QBaseIoDefs::TypeCo2Io:
        return Shape::Decimal;
    case QBaseIoDefs::TypeWindIo:
        return Shape::Wind;
    case QBaseIoDefs::TypeRgbwIo:
        return Shape::Rgbw;
    default:
        return Shape::None;
    }
}

MyConditionRowValues decode(int ioType, const MyCondition::structConditionData& record)
{
    MyConditionRowValues values;
    const int action = record.conditionAction;
    switch (shapeOf(ioType)) {
    case Shape::None:
        break;
    case Shape::Dimmer:
        // Byte 5 counts as a level for the two level actions only; for on or off the row shows 0
        // whatever the byte holds.
        values.value1 = isLevelAction(action) ? byteOf(record, 5) : 0;
        break;
    case Shape::Temperature:
        // Byte 5 has three meanings here: a temperature mode, a regulation mode or the first byte
        // of a temperature. The action decides, so it has to be in the record before the bytes are
        // read.
        if (isTempModeAction(action)) {
            values.modeA = byteOf(record, 5);
        } else if (isRegulModeAction(action)) {
            values.modeB = byteOf(record, 5);
        } else {
            values.decimal1 = QObxTools::zvTempToDouble(byteOf(record, 5), byteOf(record, 6));
            values.decimal2 = QObxTools::zvTempToDouble(byteOf(record, 9), byteOf(record, 10));
            values.choice = modeFilterOf(byteOf(record, 8));
        }
        break;
    case Shape::FanCoil:
        if (action == MyCondition::CondActFanSpeed || action == MyCondition::CondActFanValve)
            values.value1 = byteOf(record, 5);
        // For a valve condition the byte goes into value1 as well as modeA; encode takes it back
        // from modeA.
        if (action == MyCondition::CondActFanValve)
            values.modeA = byteOf(record, 5);
        break;
    case Shape::Fan:
        values.value1 = byteOf(record, 5);
        break;
    case Shape::Volts:
        values.value1 = byteOf(record, 5);
        values.value2 = byteOf(record, 6);
        break;
    case Shape::Dmx:
        values.value1 = byteOf(record, 7);
        // The byte is reduced to one bit, the highest: 6 gives index 2 and so choice 4. A byte of
        // 0 gives index 0 and choice 1, so choice is never 0 for this shape.
        values.choice = 1 << dmxChannelIndex(byteOf(record, 5));
        break;
    case Shape::Lux:
        values.value1 = wordOf(record, 5);
        values.value2 = wordOf(record, 7);
        break;
    case Shape::Wind:
        values.angle = byteOf(record, 11) == 1;
        Q_FALLTHROUGH();
    case Shape::Decimal:
        // data + 1 is record byte 5 and data + 4 is record byte 8, the first bytes of the two
        // three-byte decimals.
        values.decimal1 = decimalOf(record.data + 1);
        values.decimal2 = decimalOf(record.data + 4);
        break;
    case Shape::Rgbw:
        values.value1 = byteOf(record, 7);
        values.choice = byteOf(record, 5);
        break;
    }
    return values;
}

bool encode(int ioType, MyCondition::EnumConditionAction action, const MyConditionRowValues& values,
            MyCondition::structConditionData& record)
{
    // A second value is written for a between condition only; otherwise its bytes keep what they
    // held. Volts, Lux, Decimal and Wind follow this, while Temperature writes both its values for
    // each temperature comparison.
    const bool range = action == MyCondition::CondActValueBetween;
    switch (shapeOf(ioType)) {
    case Shape::None:
        return false;
    case Shape::Dimmer:
    case Shape::Fan:
        setByteOf(record, 5, quint8(values.value1));
        break;
    case Shape::Temperature:
        if (isTempModeAction(action)) {
            setByteOf(record, 5, quint8(values.modeA));
        } else if (isRegulModeAction(action)) {
            setByteOf(record, 5, quint8(values.modeB));
        } else {
            const QPair<quint8, quint8> first = QObxTools::doubleToZvTemp(values.decimal1);
            const QPair<quint8, quint8> second = QObxTools::doubleToZvTemp(values.decimal2);
            setByteOf(record, 5, first.first);
            setByteOf(record, 6, first.second);
            setByteOf(record, 9, second.first);
            setByteOf(record, 10, second.second);
            setByteOf(record, 8, quint8(values.choice));
        }
        break;
    case Shape::FanCoil:
        // Speed and valve mode share byte 5, so the action picks the field; each action other than
        // the valve one stores value1.
        setByteOf(record, 5, quint8(action == MyCondition::CondActFanValve ? values.modeA : values.value1));
        break;
    case Shape::Volts:
        setByteOf(record, 5, quint8(values.value1));
        if (range)
            setByteOf(record, 6, quint8(values.value2));
        break;
    case Shape::Dmx:
    case Shape::Rgbw:
        setByteOf(record, 5, quint8(values.choice));
        // On and off compare with no value, so byte 7 is cleared and does not keep the value of an
        // earlier action.
        setByteOf(record, 7, isBareChannelAction(action) ? 0 : quint8(values.value1));
        break;
    case Shape::Lux:
        setWordOf(record, 5, values.value1);
        if (range)
            setWordOf(record, 7, values.value2);
        break;
    case Shape::Decimal:
    case Shape::Wind:
        setDecimal(values.decimal1, record.data + 1);
        if (range)
            setDecimal(values.decimal2, record.data + 4);
        if (shapeOf(ioType) == Shape::Wind)
            setByteOf(record, 11, values.angle ? 1 : 0);
        break;
    }
    return true;
}

QString malformedText(int ioType, const MyCondition::structConditionData& record)
{
    const int action = record.conditionAction;
    switch (shapeOf(ioType)) {
    case Shape::Dimmer:
        if (isLevelAction(action) && byteOf(record, 5) > 100)
            return aboveText(5, byteOf(record, 5), 100);
        break;
    case Shape::Volts:
        // Both percents are checked whatever the action, because decode shows both.
        for (int n : {5, 6}) {
            if (byteOf(record, n) > 100)
                return aboveText(n, byteOf(record, n), 100);
        }
        break;
    case Shape::Lux:
        for (int n : {5, 7}) {
            if (wordOf(record, n) > 16000)
                return aboveText(n, wordOf(record, n), 16000);
        }
        break;
    case Shape::Dmx: {
        const quint8 bit = byteOf(record, 5);
        if (bit == 0)
            return QString::fromUtf8("Byte 5 names no DMX channel.");
        // bit & (bit - 1) clears the lowest set bit, so anything left means a second one: 6 & 5 is
        // 4, while 8 & 7 is 0.
        if ((bit & (bit - 1)) != 0)
            return QString::fromUtf8("Byte 5 (%1) names more than one DMX channel.")
                .arg(bit);
        break;
    }
    case Shape::Rgbw:
        if (byteOf(record, 5) > 3)
            return aboveText(5, byteOf(record, 5), 3);
        break;
    case Shape::Wind:
        if (byteOf(record, 11) > 1)
            return QString::fromUtf8("Byte 11 (%1) is neither a speed (0) nor an angle (1).")
                .arg(byteOf(record, 11));
        Q_FALLTHROUGH();
    case Shape::Decimal:
        // A tenths byte above 9 would still add up, as bytes 0, 2, 15 read as 3.5, but setDecimal
        // would store that value as 0, 3, 5.
        for (int n : {7, 10}) {
            if (byteOf(record, n) > 9)
                return tenthsText(n, byteOf(record, n));
        }
        for (int n : {5, 8}) {
            const double maximum = decimalMaximum(ioType, byteOf(record, 11) == 1);
            const double value = decimalOf(record.data + n - 4);
            if (value > maximum)
                return QString::fromUtf8("Bytes %1 to %2 hold %3, above the maximum %4.")
                    .arg(n)
                    .arg(n + 2)
                    .arg(value)
                    .arg(maximum);
        }
        break;
    case Shape::Temperature:
        if (isTempModeAction(action)) {
            if (!isListedTempMode(byteOf(record, 5)))
                return unlistedText(5, byteOf(record, 5));
            break;
        }
        if (isRegulModeAction(action)) {
            const int mode = byteOf(record, 5);
            if (mode > MyZvEnum::ModeFan || mode == MyZvEnum::ModeRegulUnkown)
                return unlistedText(5, mode);
            break;
        }
        if (byteOf(record, 8) != 0 && modeFilterOf(byteOf(record, 8)) == 0)
            return unlistedText(8, byteOf(record, 8));
        for (int n : {6, 10}) {
            if (byteOf(record, n) > 9)
                return tenthsText(n, byteOf(record, n));
        }
        for (int n : {5, 9}) {
            const double degrees = QObxTools::zvTempToDouble(byteOf(record, n), byteOf(record, n + 1));
            if (degrees < -15.0 || degrees > 100.0)
                return QString::fromUtf8("Bytes %1 and %2 hold %3 °C, outside -15 to 100 °C.")
                    .arg(n)
                    .arg(n + 1)
                    .arg(degrees);
        }
        break;
    case Shape::FanCoil:
        if (action == MyCondition::CondActFanSpeed && byteOf(record, 5) > 3)
            return aboveText(5, byteOf(record, 5), 3);
        if (action == MyCondition::CondActFanValve && byteOf(record, 5) != 0 && byteOf(record, 5) != 8
            && byteOf(record, 5) != 16)
            return unlistedText(5, byteOf(record, 5));
        break;
    case Shape::Fan:
        if (byteOf(record, 5) > 3)
            return aboveText(5, byteOf(record, 5), 3);
        break;
    case Shape::None:
        break;
    }
    return QString();
}

double decimalOf(const quint8* bytes)
{
    // Bytes 3, 245 and 2 read as 3 * 256 + 245 + 0.2 = 1013.2.
    return (bytes[0] * 256 + bytes[1]) + bytes[2] / 10.0;
}

void setDecimal(double value, quint8* bytes)
{
    // Counted in tenths first: a one-decimal value such as 2.3 is stored in
    // binary just below itself, and truncating x and x * 10 apart would lose
    // its tenth.
    const long long tenths = std::llround(std::trunc(value * 10 + (value >= 0 ? 1e-6 : -1e-6)));
    // 2.3 becomes 23 tenths and the bytes 0, 2, 3; 1013.2 becomes 10132 tenths and the bytes 3,
    // 245, 2. A second decimal is cut, not rounded: 2.37 also gives 23.
    const auto whole = quint16(tenths / 10);
    bytes[0] = quint8(whole >> 8);
    bytes[1] = quint8(whole & 0xFF);
    bytes[2] = quint8(tenths % 10);
}

int dmxChannelIndex(quint8 bit)
{
    // Zero is caught first because log2(0) is minus infinity, which has no int value. Otherwise
    // the floor gives the highest bit: 8 gives 3, and 6, with a log2 of about 2.58, gives 2.
    return bit == 0 ? 0 : int(std::floor(std::log2(double(bit))));
}

} // namespace MyConditionRowCodec
