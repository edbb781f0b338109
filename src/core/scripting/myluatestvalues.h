#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class MyLuaEngine;
class MyModBusModel;
class MyModBusValueModel;

// What the script test tools share: typed register words turned into a
// script argument, and a value a send script returned turned into register
// words with the note that shows the number behind them.
namespace MyLuaTestValues {

enum class ArgumentStatus { Added, Missing, Unconvertible };

// Adds the record's words, converted by its data format, as the argument
// named after its register.
ArgumentStatus addRegisterArgument(MyLuaEngine& engine, const MyModBusValueModel& record);

// The value as the words the register's data format writes; none for a raw
// register.
QList<ushort> wordsOfResult(const MyModBusModel& reg, const QVariant& value);
// "65535 | -1", "42" or "21.5"; empty for the formats that show no note.
QString noteOfResult(const MyModBusModel& reg, const QVariant& value, const QList<ushort>& words);

// The lines a send script's value gives for its register: the register's
// name, short name, first word and note, then one line per further word that
// has an extension. Rich text marks the short names and the note in bold and
// ends lines with <br>; plain text ends them with a line feed. Empty for a
// raw register.
QString resultLines(const MyModBusModel& reg, const QVariant& value, bool richText);

// A typed device value without a list of constants: the integer (base 0)
// when the text reads as the same number both ways or only as an integer,
// else the decimal number (single precision).
QVariant readKindValue(const QString& text);

// Base 0 reading: "0x" hexadecimal, a leading 0 octal, else decimal; 0 when
// the text is not a number.
int readInteger(const QString& text);

// The device value of a send run, from the value box: the current item's key
// when the text is that item's, else the typed text, as an integer when the
// box lists items, else as readKindValue reads it. Invalid when nothing is
// typed.
QVariant sendValue(const QString& text, bool hasCurrent, const QString& currentItemText,
                   const QVariant& currentData);
// Adds a send value as the argument named name: an integer or a single
// precision number.
void addSendArgument(MyLuaEngine& engine, const QString& name, const QVariant& value);

// A read run's values, one per line: a value that is a constant's key shows
// the constant's name with the value in brackets, "ZV_ON(1)".
QString readResultText(const QList<QVariant>& values, const QMap<int, QString>& constants, const QString& lineEnd);
// A send run's values, by resultLines, one register each in order; values
// beyond the last register, and registers beyond the last value, give none.
QString sendResultText(const QList<MyModBusValueModel*>& records, const QList<QVariant>& values, bool richText);

// Empty when a run returned the expected number of values, else the red
// line that says there are too few or too many.
QString returnCountText(int returned, int expected);

} // namespace MyLuaTestValues
