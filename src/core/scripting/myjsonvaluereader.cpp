#include "core/scripting/myjsonvaluereader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>

namespace MyJsonValueReaderEcho {

// Appends value in compact JSON until out is longer than the echo: a string
// is cut before it is written, the members after that point are left out.
void append(QString& out, const QJsonValue& value)
{
    const int room = MyJsonValueReader::MaxEchoLength + 1 - out.size();
    if (room <= 0)
        return;
    if (value.isString()) {
        // In quotes and escaped, as compact JSON writes it.
        const QByteArray json =
            QJsonDocument(QJsonArray{value.toString().left(room)}).toJson(QJsonDocument::Compact);
        out += QString::fromUtf8(json.mid(1, json.size() - 2));
        return;
    }
    if (value.isArray()) {
        out += QLatin1Char('[');
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size() && out.size() <= MyJsonValueReader::MaxEchoLength; ++i) {
            if (i > 0)
                out += QLatin1Char(',');
            append(out, array.at(i));
        }
        out += QLatin1Char(']');
        return;
    }
    if (value.isObject()) {
        out += QLatin1Char('{');
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end() && out.size() <= MyJsonValueReader::MaxEchoLength; ++it) {
            if (it != object.begin())
                out += QLatin1Char(',');
            append(out, QJsonValue(it.key()));
            out += QLatin1Char(':');
            append(out, it.value());
        }
        out += QLatin1Char('}');
        return;
    }
    out += MyJsonValueReader::toText(value);
}

} // namespace MyJsonValueReaderEcho

bool MyJsonValueReader::toUnsigned(const QJsonValue& value, const quint32& max, quint32& result)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number || number < 0 || number > double(max))
        return false;
    result = quint32(number);
    return true;
}

QString MyJsonValueReader::toText(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    if (value.isUndefined())
        return QString();
    // A document holds no bare value: write it inside an array and take the
    // brackets off.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString MyJsonValueReader::shortened(const QString& text)
{
    if (text.size() <= MaxEchoLength)
        return text;
    return text.left(MaxEchoLength) + QStringLiteral("...");
}

QString MyJsonValueReader::toShortText(const QJsonValue& value)
{
    if (value.isString())
        return shortened(value.toString());
    QString text;
    MyJsonValueReaderEcho::append(text, value);
    return shortened(text);
}
