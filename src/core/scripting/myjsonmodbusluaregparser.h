#pragma once

#include "core/scripting/myjsonmodbusreg.h"

#include <QList>
#include <QString>

class QJsonValue;

// Reads the register list of one script node ("modbusRegs"): the registers a
// node's Lua scripts read and write, with their access and data format.
class MyJsonModbusLuaRegParser
{
public:
    // Appends the registers of the array to regs (a value that is not an
    // array holds none). True with error emptied; false with one message
    // appended, the registers of the elements before the refused one staying
    // in regs.
    static bool extractFromJson(const QJsonValue& value, QList<MyJsonModbusReg>& regs, QString& error);
};
