/*
 * Converts between register words, typed text and script values for the script test tools, and
 * formats results for display. On the way in, addRegisterArgument joins a record's words into one
 * argument, while sendValue reads a typed value that addSendArgument passes on. On the way out,
 * sendResultText calls resultLines per register, which takes its words from wordsOfResult and its
 * note from noteOfResult. The functions keep no state of their own; the register's data format
 * decides the conversion in both directions.
 */
#include "core/scripting/myluatestvalues.h"

#include "core/scripting/myluaengine.h"
#include "core/scripting/mymodbusvaluemodel.h"

#include <QCoreApplication>

#include <climits>
#include <cmath>

namespace MyLuaTestValues {

// The engine gets an argument only when the result is Added; with Missing or Unconvertible it is
// left as it was.
ArgumentStatus addRegisterArgument(MyLuaEngine& engine, const MyModBusValueModel& record)
{
    QList<ushort> words;
    // Runs one past the number of extension values because index 0 is read as well: a record with
    // one extension value gives two words. The list is therefore never empty after the loop.
    for (int index = 0; index <= record.getExtValues().size(); ++index) {
        const QVariant value = record.getValue(index);
        if (!value.isValid())
            return ArgumentStatus::Missing;
        words.append(static_cast<ushort>(value.toUInt()));
    }
    // Stays false for a data format the switch does not handle, which then ends as Unconvertible.
    bool ok = false;
    const QString& name = record.getName();
    switch (record.getDataFormat()) {
    case MyModbusLuaEnums::DataFormatBit:
    case MyModbusLuaEnums::DataFormat16Bits:
        // The word goes in unsigned: 0xFFFF arrives in the script as 65535, not as -1.
        engine.addValuesToLua(name, int(words.first()));
        return ArgumentStatus::Added;
    case MyModbusLuaEnums::DataFormat32Bits4321: {
        const uint value = MyLuaEngine::regs4321ToValue(&ok, words);
        if (ok)
            engine.addValuesToLua(name, value);
        break;
    }
    case MyModbusLuaEnums::DataFormat32Bits2143: {
        const uint value = MyLuaEngine::regs2143ToValue(&ok, words);
        if (ok)
            engine.addValuesToLua(name, value);
        break;
    }
    case MyModbusLuaEnums::DataFormat32BitsFloatIeee: {
        const float value = MyLuaEngine::regsFloatIeeeToValue(&ok, words);
        if (ok)
            engine.addValuesToLua(name, value);
        break;
    }
    case MyModbusLuaEnums::DataFormatRaw: {
        QByteArray bytes = MyLuaEngine::regsRawToValue(&ok, words);
        // Text shorter than its registers is padded with zero bytes; the bytes A, B, 0, 0 become
        // "AB". Without the cut the zeros would end up in the string.
        const int end = bytes.indexOf('\0');
        if (end >= 0)
            bytes.truncate(end);
        if (ok)
            engine.addValuesToLua(name, QString::fromLocal8Bit(bytes));
        break;
    }
    }
    return ok ? ArgumentStatus::Added : ArgumentStatus::Unconvertible;
}

QList<ushort> wordsOfResult(const MyModBusModel& reg, const QVariant& value)
{
    // Negative numbers wrap to their two's complement.
    const quint32 number = static_cast<quint32>(static_cast<qint64>(std::llround(value.toDouble())));
    switch (reg.getDataFormat()) {
    case MyModbusLuaEnums::DataFormatBit:
    case MyModbusLuaEnums::DataFormat16Bits:
        // Only the low 16 bits are kept: -1 gives 65535, and 70000 gives 70000 - 65536 = 4464.
        return {static_cast<ushort>(number & 0xFFFF)};
    case MyModbusLuaEnums::DataFormat32Bits4321:
        return MyLuaEngine::valueToRegs4321(number);
    case MyModbusLuaEnums::DataFormat32Bits2143:
        return MyLuaEngine::valueToRegs2143(number);
    case MyModbusLuaEnums::DataFormat32BitsFloatIeee:
        return MyLuaEngine::valueToRegsFloatIeee(value.toFloat());
    case MyModbusLuaEnums::DataFormatRaw:
        break;
    }
    // The empty list is the signal by which resultLines shows nothing for the register.
    return {};
}

// The 16-bit note is taken from the word actually written, so it shows any wrapping. The 32-bit
// note starts from the value again, which makes it independent of the order of the two words.
QString noteOfResult(const MyModBusModel& reg, const QVariant& value, const QList<ushort>& words)
{
    switch (reg.getDataFormat()) {
    case MyModbusLuaEnums::DataFormat16Bits: {
        const ushort word = words.value(0);
        // The signed reading is added only when it differs: 32767 stays a single number, 32768
        // becomes "32768 | -32768".
        const qint16 signedWord = static_cast<qint16>(word);
        if (signedWord < 0)
            return QStringLiteral("%1 | %2").arg(word).arg(signedWord);
        return QString::number(word);
    }
    case MyModbusLuaEnums::DataFormat32Bits4321:
    case MyModbusLuaEnums::DataFormat32Bits2143: {
        const quint32 number = static_cast<quint32>(static_cast<qint64>(std::llround(value.toDouble())));
        const qint32 signedNumber = static_cast<qint32>(number);
        if (signedNumber < 0)
            return QStringLiteral("%1 | %2").arg(number).arg(signedNumber);
        return QString::number(number);
    }
    case MyModbusLuaEnums::DataFormat32BitsFloatIeee:
        return QString::number(value.toFloat(), 'g', 6);
    case MyModbusLuaEnums::DataFormatBit:
    case MyModbusLuaEnums::DataFormatRaw:
        break;
    }
    return QString();
}

QString resultLines(const MyModBusModel& reg, const QVariant& value, bool richText)
{
    const QList<ushort> words = wordsOfResult(reg, value);
    if (words.isEmpty())
        return QString();
    // The plain pattern is a bare placeholder, so the same calls serve both kinds of text.
    const QString bold = richText ? QStringLiteral("<b>%1</b>") : QStringLiteral("%1");
    const QString lineEnd = richText ? QStringLiteral("<br>") : QStringLiteral("\n");
    auto line = [&](const MyModBusModel& owner, ushort word) {
        // Four lower-case hexadecimal digits, filled with zeros: 255 shows as 0x00ff.
        return QStringLiteral("%1 [%2] = 0x%3")
            .arg(owner.getName(),
                 bold.arg(MyModbusLuaEnums::shortRegNameString(owner.getModbusType(), owner.getAddress())))
            .arg(word, 4, 16, QLatin1Char('0'));
    };
    QString text = line(reg, words.first());
    const QString note = noteOfResult(reg, value, words);
    if (!note.isEmpty())
        text += QStringLiteral(" (%1)").arg(bold.arg(note));
    text += lineEnd;
    const QList<MyModBusModel>& extensions = reg.getExtensionsConst();
    // Word 0 belongs to the register itself, so word k belongs to extension k - 1. The loop ends
    // at the shorter list, and words without an extension are not shown.
    for (int k = 1; k < words.size() && k <= extensions.size(); ++k)
        text += line(extensions.at(k - 1), words.at(k)) + lineEnd;
    return text;
}

// Reads the text both ways and compares. "010" is 8 as an integer but 10 as a decimal, so the
// decimal wins. The comparison is made in single precision, so 16777217 still counts as equal and
// is returned as the exact integer.
QVariant readKindValue(const QString& text)
{
    bool integerOk = false;
    const int integer = text.trimmed().toInt(&integerOk, 0);
    bool numberOk = false;
    const float number = text.toFloat(&numberOk);
    // "0x10" is no decimal number, but still the integer 16.
    if ((!numberOk && integerOk) || (numberOk && float(integer) == number))
        return integer;
    return number;
}

// Text outside the range of int gives 0 as well.
int readInteger(const QString& text)
{
    return text.trimmed().toInt(nullptr, 0);
}

// The item comparison comes first, so a constant's name in the box yields its key and is never
// parsed as a number.
QVariant sendValue(const QString& text, bool hasCurrent, const QString& currentItemText, const QVariant& currentData)
{
    if (hasCurrent && currentItemText == text)
        return currentData.toInt();
    if (text.isEmpty())
        return QVariant();
    if (hasCurrent)
        return readInteger(text);
    return readKindValue(text);
}

// The variant's type carries the choice made by readKindValue or sendValue. An invalid variant
// takes the second branch and goes in as 0.
void addSendArgument(MyLuaEngine& engine, const QString& name, const QVariant& value)
{
    if (value.type() == QVariant::Int)
        engine.addValuesToLua(name, value.toInt());
    else
        engine.addValuesToLua(name, value.toFloat());
}

QString readResultText(const QList<QVariant>& values, const QMap<int, QString>& constants, const QString& lineEnd)
{
    QString result;
    for (const QVariant& value : values) {
        // Numbers may arrive as doubles while the constants have int keys, hence the rounding. The
        // range check guards the cast: 4294967297 cut to 32 bits would be 1 and find the wrong
        // name.
        const long long key = std::llround(value.toDouble());
        const bool isKey
            = value.canConvert<double>() && key >= INT_MIN && key <= INT_MAX && constants.contains(int(key));
        if (isKey)
            result += QStringLiteral("%1(%2)").arg(constants.value(int(key)), value.toString()) + lineEnd;
        else
            result += value.toString() + lineEnd;
    }
    return result;
}

// Values and registers are paired by position, and each record pointer up to the shorter count is
// dereferenced, so none of them may be null.
QString sendResultText(const QList<MyModBusValueModel*>& records, const QList<QVariant>& values, bool richText)
{
    QString result;
    const int count = qMin(values.size(), records.size());
    for (int i = 0; i < count; ++i)
        result += resultLines(*records.at(i), values.at(i), richText);
    return result;
}

QString returnCountText(int returned, int expected)
{
    // Translations are looked up by context and exact source text, so changing either string by a
    // single letter loses its translation.
    QString text;
    if (returned < expected)
        text = QCoreApplication::translate("MyModBusLuaEditorDialog",
                                           "The Lua script does not return enough values! "
                                           "Please, check your return statements! "
                                           "This means for example that the script contains "
                                           "'return x' while 'retrun x, y' should "
                                           "be used.");
    else if (returned > expected)
        text = QCoreApplication::translate("MyModBusLuaEditorDialog",
                                           "The Lua script returns too much values! Please, "
                                           "check your return statements! This "
                                           "means for example that the script contains 'return "
                                           "x, y' while 'retrun x' should be "
                                           "used.");
    // An empty text is returned without the markup, so callers can test the result with isEmpty.
    return text.isEmpty() ? text : QStringLiteral("<font color=red>%1</font><br>").arg(text);
}

} // namespace MyLuaTestValues
