#pragma once

#include "core/scripting/myjsonmodbusdev.h"

#include <QString>

// The JSON keys of the I/O kinds (the arrays at the root of a definition) and
// of the script types (the nodes inside an I/O's "lua" object), both ways.
// To string: 0 gives the empty text and a value beyond the table a null text,
// both with ok false. From string: exact and case-sensitive; anything else
// gives 0 with ok false. ok may be null.
class MyJsonModbusTranslator
{
public:
    static QString convertLuaScriptTypeToString(const MyJsonModbusDev::LuaScriptType& type, bool* ok = nullptr);
    static MyJsonModbusDev::LuaScriptType convertLuaScriptTypeFromString(const QString& key, bool* ok = nullptr);
    static QString convertIoTypeToString(const MyJsonModbusDev::IoType& type, bool* ok = nullptr);
    static MyJsonModbusDev::IoType convertIoTypeFromString(const QString& key, bool* ok = nullptr);
};
