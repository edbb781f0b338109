#pragma once

#include "core/scripting/myjsonmodbusreg.h"

#include <QList>
#include <QString>

class QJsonValue;

// Reads a plain register list of a JSON device definition (an array of
// register objects) and the string forms of the register type, access and data
// format. All string forms are compared exactly, case included.
class MyJsonModbusRegParser
{
public:
    // "HoldingReg" 1 ... "ExtensionReg" 5; anything else 0 with ok false.
    static MyJsonModbusReg::RegType validateRegTypeStr(const QString& text, bool* ok = nullptr);
    // "rw", "ro", "wo"; anything else 0 (read and write) with ok false.
    static MyJsonModbusReg::RegisterAccess validateRegAccessStr(const QString& text, bool* ok = nullptr);
    // "1bit" ... "raw"; anything else 1 (16-bit signed) with ok false.
    static MyJsonModbusReg::DataFormat validateDataFormatStr(const QString& text, bool* ok = nullptr);

    // Appends the registers of the array to regs. A value that is not an array
    // holds no register and reads successfully. True with error cleared; false
    // with error replaced by the reason, the registers of the elements before
    // the failing one staying in regs.
    static bool extractFromJson(const QJsonValue& value, QList<MyJsonModbusReg>& regs, QString& error);

    // The registers as the readers log them: names and descriptions cut like
    // every value of the file echoed.
    static QList<MyJsonModbusReg> forLog(const QList<MyJsonModbusReg>& regs);
};
