#pragma once

#include <QString>
#include <QtGlobal>

class QJsonValue;

// Shared pieces of the JSON device readers and translators.
class MyJsonValueReader
{
public:
    // Writes a success flag when the caller asked for one.
    static void setFlag(bool* ok, bool value)
    {
        if (ok)
            *ok = value;
    }

    // True when value is an integral number from 0 to max, stored in result.
    // Strings, fractions, null and numbers out of range are refused rather
    // than narrowed: a wrapped slave address or port reaches another device.
    static bool toUnsigned(const QJsonValue& value, const quint32& max, quint32& result);

    // The value as the file writes it, for messages: a string's own text,
    // anything else in compact JSON (70000, 1.5, null, [10,70000]).
    static QString toText(const QJsonValue& value);

    // The longest echo of a value from the file in a message or a log line:
    // a file from outside may hold a value of any size.
    static constexpr int MaxEchoLength = 100;
    // text, or its first MaxEchoLength characters followed by "...".
    static QString shortened(const QString& text);
    // toText cut the same way, without writing a large array or object whole.
    static QString toShortText(const QJsonValue& value);
};
