#pragma once

// A generic Modbus relay I/O with scripted registers, as the status tables of
// Modbus I/Os show it: what their tests and the screenshots share.

#include "core/io/mytormodbusio.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbuszvitem.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/project/myobxmanager.h"
#include "core/scripting/myluamodbusitem.h"

#include <QList>
#include <QString>
#include <QVersionNumber>

namespace TestModbusStatusIo {

inline MyModbusRegItem reg(MyModbusRegItem::EnumModbusRegType type, quint16 address, quint16 value = 0,
                           int error = MyModbusRegItem::MbErrorUnknown)
{
    MyModbusRegItem item;
    item.setModbusType(type);
    item.setAddressOffset(address);
    item.setLastValue(value);
    item.setLastError(MyModbusRegItem::ModBusError(error));
    return item;
}

// An item of kind over regs, with both scripts set (an empty text leaves the
// script out) and the states the master last reported.
inline MyLuaModbusItem luaItem(MyZvEnum::EnumThirdPartySensorRegisterType kind, const QList<MyModbusRegItem>& regs,
                               const QString& scriptIn = QStringLiteral("return zv_value"),
                               const QString& scriptOut = QStringLiteral("return modbus_value"),
                               int inError = MyLuaModbusItem::LuaScriptErrorNone, const QString& inText = QString(),
                               int outError = MyLuaModbusItem::LuaScriptErrorNone, const QString& outText = QString())
{
    MyModbusZvItem zvItem;
    zvItem.setZvRegType(kind);
    zvItem.setModbusRegs(regs);
    MyLuaModbusItem item;
    item.setModbusZvItem(zvItem);
    item.setScriptIn(scriptIn);
    item.setScriptOut(scriptOut);
    item.setScriptInError(MyLuaModbusItem::LuaScriptError(inError));
    item.setScriptInErrorStr(inText);
    item.setScriptOutError(MyLuaModbusItem::LuaScriptError(outError));
    item.setScriptOutErrorStr(outText);
    return item;
}

// A generic Modbus device of the project holding one relay I/O with items.
inline MyTorModbusIo* addRelay(MyObxManager& project, const QList<MyLuaModbusItem>& items, bool broadcast = true,
                               quint32 serial = 1)
{
    auto* module = new MyGenModbusModule((quint32(QBaseModuleDefs::MODBUS) << 24) | serial, QVersionNumber(255));
    project.addModule(module);
    auto* relay = static_cast<MyTorModbusIo*>(module->createDynamicIo(QBaseIoDefs::TypeTorIo, 0));
    relay->setRegisterList(items);
    relay->setBcstWorkingValues(broadcast);
    return relay;
}

// A relay state read from a holding register and its continuation, and a
// reported error read from an input register that no longer answers, with a
// coil beside it: four registers, one extension, one in error, two items.
inline QList<MyLuaModbusItem> sampleItems()
{
    return {luaItem(MyZvEnum::RegisterError,
                    {reg(MyModbusRegItem::ModbusRegTypeInput, 30001, 0, MyModbusRegItem::MbErrorNoReply),
                     reg(MyModbusRegItem::ModbusRegTypeCoil, 12, 1, MyModbusRegItem::MbErrorNone)},
                    QStringLiteral("return zv_error"), QString(), MyLuaModbusItem::LuaScriptErrorBadReturn,
                    QStringLiteral("expected 1 value, got 2")),
            luaItem(MyZvEnum::RegisterRelayState,
                    {reg(MyModbusRegItem::ModbusRegTypeHolding, 10, 1, MyModbusRegItem::MbErrorNone),
                     reg(MyModbusRegItem::ModbusRegTypeExtension, 11, 0, MyModbusRegItem::MbErrorNone)})};
}

} // namespace TestModbusStatusIo
