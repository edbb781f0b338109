#pragma once

#include "core/foundation/myzvenum.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mystatusrecord.h"

#include <QDataStream>
#include <QMetaType>
#include <QString>

// State of the two Lua scripts (input and output) that serve one device
// register kind of a Modbus I/O, as the master reports it after running them.
class MyLuaScriptStatus
{
public:
    MyLuaScriptStatus() = default;
    MyLuaScriptStatus(const MyLuaScriptStatus& other) = default;

    void setZvReg(const MyZvEnum::EnumThirdPartySensorRegisterType& zvReg) { m_zvReg = zvReg; }
    const MyZvEnum::EnumThirdPartySensorRegisterType& getZvReg() const { return m_zvReg; }
    void setInError(const MyLuaModbusItem::LuaScriptError& error) { m_inError = error; }
    const MyLuaModbusItem::LuaScriptError& getInError() const { return m_inError; }
    void setInErrorStr(const QString& text) { m_inErrorStr = text; }
    const QString& getInErrorStr() const { return m_inErrorStr; }
    void setOutError(const MyLuaModbusItem::LuaScriptError& error) { m_outError = error; }
    const MyLuaModbusItem::LuaScriptError& getOutError() const { return m_outError; }
    void setOutErrorStr(const QString& text) { m_outErrorStr = text; }
    const QString& getOutErrorStr() const { return m_outErrorStr; }

    void clear();

    bool operator==(const MyLuaScriptStatus& other) const;
    bool operator!=(const MyLuaScriptStatus& other) const { return !(*this == other); }
    bool operator==(const MyLuaScriptStatus* other) const;
    bool operator!=(const MyLuaScriptStatus* other) const { return !(*this == other); }
    MyLuaScriptStatus& operator=(const MyLuaScriptStatus& other) = default;
    MyLuaScriptStatus& operator=(const MyLuaScriptStatus* other);

    static const char* metatypeName() { return "MyLuaScriptStatus"; }
    static void registerMetaType();

private:
    MyZvEnum::EnumThirdPartySensorRegisterType m_zvReg = MyZvEnum::RegisterUnknown;
    MyLuaModbusItem::LuaScriptError m_inError = MyLuaModbusItem::LuaScriptErrorUnknown;
    QString m_inErrorStr;
    MyLuaModbusItem::LuaScriptError m_outError = MyLuaModbusItem::LuaScriptErrorUnknown;
    QString m_outErrorStr;
};

// Writes version 1: the kind in 16 bits, both states in 8 bits, then both
// texts as a byte count and UTF-8 bytes. The reader applies nothing from an
// unknown version, a short head or a refused kind or state; a text cut short
// keeps its previous value.
QDataStream& operator<<(QDataStream& out, const MyLuaScriptStatus& status);
QDataStream& operator>>(QDataStream& in, MyLuaScriptStatus& status);

MY_DECLARE_STATUS_METATYPES(MyLuaScriptStatus)
