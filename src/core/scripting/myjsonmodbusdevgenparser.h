#pragma once

#include "core/scripting/myjsonmodbusdev.h"

#include <QList>
#include <QPair>
#include <QString>

class MyJsonModbusDevGen;
class QJsonDocument;

// Reads a generic device definition: the common members, then the arrays of
// relays, percentage inputs, analogue inputs, energy meters and the status,
// one I/O per entry with its script nodes.
class MyJsonModbusDevGenParser
{
public:
    // A module numbers its I/Os in one byte: more than this many I/Os of all
    // kinds together cannot all be reached.
    static constexpr int MaxIos = 256;

    // True with error emptied (remarks on scripts are dropped); false at the
    // first refusal, error holding the remarks met before it and then the
    // refusal. dev is left partly filled on failure.
    static bool extractFromJson(const QJsonDocument& document, MyJsonModbusDevGen& dev, QString& error);

    // The I/O kinds read, in reading order.
    static QList<MyJsonModbusDev::IoType> getIoTypes();
    // The script types of a kind, in reading order, each with whether it is
    // required.
    static QList<QPair<MyJsonModbusDev::LuaScriptType, bool>> getScriptTypes(const MyJsonModbusDev::IoType& type);
};
