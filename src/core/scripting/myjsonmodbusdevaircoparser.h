#pragma once

#include <QString>

class MyJsonModbusDevAirco;
class QJsonDocument;

// Reads an air-conditioner definition: the common members, then the
// temperature, fan, vanes and status I/Os (the first entry of each array),
// their capabilities and their script nodes.
class MyJsonModbusDevAircoParser
{
public:
    // True when the whole definition was read; error then holds only the
    // warnings of the script nodes. False at the first refusal, with the
    // messages appended; dev is left partly filled.
    static bool extractFromJson(const QJsonDocument& document, MyJsonModbusDevAirco& dev, QString& error);
};
