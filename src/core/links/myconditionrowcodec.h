#pragma once

#include "core/links/mycondition.h"

#include <QString>

// The values a condition row on an input or output shows in its editors.
// Which fields a row uses depends on its shape; the others stay 0.
struct MyConditionRowValues
{
    // spinValue1 / spinValue2: a level or percent, a fan speed, lux, a DMX value.
    int value1 = 0;
    int value2 = 0;
    // doubleValue1 / doubleValue2: a temperature or a decimal measure.
    double decimal1 = 0.0;
    double decimal2 = 0.0;
    // comboChoice's code: a DMX channel bit, an RGBW channel, a temperature
    // mode filter (0 for every mode).
    int choice = 0;
    // comboModeA: a temperature mode, or a fan-coil valve mode.
    int modeA = 0;
    // comboModeB: a regulation mode.
    int modeB = 0;
    // Wind: the values are an angle, not a speed.
    bool angle = false;

    bool operator==(const MyConditionRowValues& other) const;
};

// The condition rows' byte codecs: a condition record's data bytes to a
// row's values and back, by the I/O type the condition reads. Bytes are
// numbered as in the record, 4 to 15.
namespace MyConditionRowCodec {

enum class Shape : int {
    None = 0,        // no value editor: the bare action
    Dimmer = 1,      // level in byte 5 (levels only)
    Temperature = 2, // temperatures in bytes 5-6 and 9-10, mode filter in 8; or a mode in 5
    FanCoil = 3,     // speed, or valve mode, in byte 5
    Fan = 4,         // speed in byte 5
    Volts = 5,       // percents in bytes 5 and 6
    Dmx = 6,         // channel bit in byte 5, value in byte 7
    Lux = 7,         // 16-bit values, high byte first, in bytes 5-6 and 7-8
    Decimal = 8,     // decimals in bytes 5-7 and 8-10
    Wind = 9,        // decimals as above, byte 11 is 1 for an angle
    Rgbw = 10,       // channel in byte 5, value in byte 7
};

Shape shapeOf(int ioType);

// What the row's editors show for the record.
MyConditionRowValues decode(int ioType, const MyCondition::structConditionData& record);

// Writes the values the row's action uses into the record's data bytes;
// bytes the action does not use keep their value. False, nothing written,
// for a shape without value editors (the caller stores the bare action).
bool encode(int ioType, MyCondition::EnumConditionAction action, const MyConditionRowValues& values,
            MyCondition::structConditionData& record);

// Why the record's bytes cannot be shown as stored by the row's editors (a
// value above the editor's range, a tenths byte above 9, a channel byte of
// no bit or of more than one, a mode or valve position the lists do not
// offer, a wind unit other than 0 or 1), for the log, in English; empty when
// they can as far as the I/O type tells (channels and regulation modes the
// I/O itself lacks are the row's to see).
QString malformedText(int ioType, const MyCondition::structConditionData& record);

// Three bytes: the whole part high byte first, then the tenths.
double decimalOf(const quint8* bytes);
void setDecimal(double value, quint8* bytes);

// The DMX channel a channel byte names: its highest bit (0 for none).
int dmxChannelIndex(quint8 bit);

} // namespace MyConditionRowCodec
