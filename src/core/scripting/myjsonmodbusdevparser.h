#pragma once

#include "core/scripting/myjsonmodbusdev.h"

#include <QString>

class QJsonDocument;

// The top level of a JSON device definition: the device-type names, the
// detection of the device type and the members every kind of device shares.
// Refusals are reported through the result and the caller's error text only.
class MyJsonModbusDevParser
{
public:
    // "Airco" ... "Battery" for 1-6, empty for 0, null beyond.
    static QString convertMbDevTypeToStr(const MyJsonModbusDev::MbDevType& type);
    // Exact comparison, case included; 0 with ok false when no name matches.
    static MyJsonModbusDev::MbDevType convertStrToMbDevType(const QString& text, bool* ok = nullptr);
    // The document's device type, or 0 with a message in error.
    static MyJsonModbusDev::MbDevType detectJsonDevType(const QJsonDocument& document, QString& error);
    // Reads the common members into dev. True with error emptied; false with
    // the reason in error and dev filled up to the refusal (callers discard it).
    static bool extractFromJson(const QJsonDocument& document, MyJsonModbusDev& dev, QString& error);
};
