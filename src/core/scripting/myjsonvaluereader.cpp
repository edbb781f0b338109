#include "core/scripting/myjsonvaluereader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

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
