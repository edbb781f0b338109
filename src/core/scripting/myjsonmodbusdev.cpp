/*
 * Keeps the per-I/O data of a device record in hash maps keyed by I/O kind and index, each entry
 * holding one value per register kind. addIo() raises the count of a kind, and the setters check
 * their index against that count, so an I/O has to be opened before its registers, scripts,
 * constants or return information are stored. The public per-I/O setters and getters only pick a
 * map and pass it to setScriptValue() or scriptValue(), which keeps the index rule and the empty
 * default in one place each.
 */
#include "core/scripting/myjsonmodbusdev.h"

#include "core/scripting/myjsonvaluereader.h"
#include "core/foundation/mylogrepeats.h"

#include <QDebug>

// Both parts must match: a register at the same address under another type does not count, since
// Modbus numbers each register type separately.
bool MyJsonModbusDev::hasReg(const MyJsonModbusReg::RegType& type, const quint16& address) const
{
    for (const MyJsonModbusReg& reg : m_simulRegs) {
        if (reg.getType() == type && reg.getAddress() == address)
            return true;
    }
    return false;
}

void MyJsonModbusDev::addIo(const IoType& type)
{
    // For a kind not seen before operator[] inserts 0, so the first call gives 1 and makes index 0
    // valid.
    ++m_ios[type];
}

int MyJsonModbusDev::getIoCount(const IoType& type) const
{
    return m_ios.value(type, 0);
}

MyJsonModbusDev::MbDevType MyJsonModbusDev::validateMbDevType(const uint& value, bool* ok)
{
    // Two bounds are enough because the enumerators between them have no gaps. A device type added
    // after MbDevBattery has to move the upper bound, or it is turned into MbDevNone.
    const bool valid = value >= MbDevAirco && value <= MbDevBattery;
    MyJsonValueReader::setFlag(ok, valid);
    return valid ? MbDevType(value) : MbDevNone;
}

// A template can be defined here, outside the header, because it is private and its callers are
// the setters below.
template <typename T>
void MyJsonModbusDev::setScriptValue(ScriptMap<T>& map, const IoType& type, const int& index,
                                     const LuaScriptType& kind, const T& value)
{
    // With two I/Os open, indexes 0 and 1 pass and 2 is refused. A kind never opened has count 0
    // and so refuses every index.
    if (index < 0 || index >= getIoCount(type)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myjsonmodbusdev addIo must be called prior")
            << "addIo() must be called prior to a data for a new IO";
        return;
    }
    // Creates the inner map at the I/O's first value; a second value for the same register kind
    // replaces the first.
    map[IoKey(type, index)].insert(kind, value);
}

template <typename T>
T MyJsonModbusDev::scriptValue(const ScriptMap<T>& map, const IoType& type, const int& index,
                               const LuaScriptType& kind)
{
    // Looks up without inserting, so asking for an unknown I/O does not grow the map. An unknown
    // I/O and an unknown register kind both give T(), which a caller cannot tell from a stored
    // empty value.
    const auto found = map.constFind(IoKey(type, index));
    return found == map.constEnd() ? T() : found->value(kind);
}

void MyJsonModbusDev::setLuaMbRegs(const IoType& type, const int& index, const LuaScriptType& kind,
                                   const QList<MyJsonModbusReg>& regs)
{
    setScriptValue(m_luaMbRegs, type, index, kind, regs);
}

QList<MyJsonModbusReg> MyJsonModbusDev::getLuaMbRegs(const IoType& type, const int& index,
                                                     const LuaScriptType& kind) const
{
    return scriptValue(m_luaMbRegs, type, index, kind);
}

void MyJsonModbusDev::setLuaMb2zvScript(const IoType& type, const int& index, const LuaScriptType& kind,
                                        const QByteArray& value)
{
    setScriptValue(m_mb2zvScripts, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaMb2zvScript(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_mb2zvScripts, type, index, kind);
}

void MyJsonModbusDev::setLuaMb2zvVars(const IoType& type, const int& index, const LuaScriptType& kind,
                                      const QByteArray& value)
{
    setScriptValue(m_mb2zvVars, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaMb2zvVars(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_mb2zvVars, type, index, kind);
}

void MyJsonModbusDev::setLuaMb2zvRetinfo(const IoType& type, const int& index, const LuaScriptType& kind,
                                         const QByteArray& value)
{
    setScriptValue(m_mb2zvRetinfo, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaMb2zvRetinfo(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_mb2zvRetinfo, type, index, kind);
}

void MyJsonModbusDev::setLuaZv2mbScript(const IoType& type, const int& index, const LuaScriptType& kind,
                                        const QByteArray& value)
{
    setScriptValue(m_zv2mbScripts, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaZv2mbScript(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_zv2mbScripts, type, index, kind);
}

void MyJsonModbusDev::setLuaZv2mbVars(const IoType& type, const int& index, const LuaScriptType& kind,
                                      const QByteArray& value)
{
    setScriptValue(m_zv2mbVars, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaZv2mbVars(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_zv2mbVars, type, index, kind);
}

void MyJsonModbusDev::setLuaZv2mbRetinfo(const IoType& type, const int& index, const LuaScriptType& kind,
                                         const QByteArray& value)
{
    setScriptValue(m_zv2mbRetinfo, type, index, kind, value);
}

QByteArray MyJsonModbusDev::getLuaZv2mbRetinfo(const IoType& type, const int& index, const LuaScriptType& kind) const
{
    return scriptValue(m_zv2mbRetinfo, type, index, kind);
}
