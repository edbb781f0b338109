#pragma once

#include "core/scripting/myjsonmodbusdev.h"

#include <QString>

class QJsonObject;

// Reads one script node of a JSON device definition: the registers its Lua
// scripts use ("modbusRegs") and, for each direction ("modbus2zv" from the
// device to the installation, "zv2modbus" back), the script, its constants
// and its return information. Stores them in the device record under
// (I/O kind, I/O index, script type); the caller adds the I/O first.
class MyJsonModbusLuaScriptParser
{
public:
    // True when the node was read (error may then hold a warning line);
    // false when refused. Messages are appended, each ending with a line feed.
    static bool extractFromJson(const QJsonObject& node, const MyJsonModbusDev::LuaScriptType& scriptType,
                                MyJsonModbusDev& dev, const MyJsonModbusDev::IoType& ioType, const int& index,
                                QString& error);
};
