#pragma once

#include <QString>

class MyJsonModbusComCfg;
class QJsonValue;

// Reads the "config" node of a JSON device definition: "type" serial or tcp
// (any case) and the members of "param" that type needs.
class MyJsonComCfgParser
{
public:
    // True with error untouched; false with error replaced by one message, and
    // cfg filled as far as it was read (callers discard it).
    static bool extractFromJson(const QJsonValue& node, MyJsonModbusComCfg& cfg, QString& error);
};
