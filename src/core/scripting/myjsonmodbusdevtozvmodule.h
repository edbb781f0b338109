#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>

class MyAircoModbusModule;
class MyGenModbusModule;
class MyJsonModbusDev;
class MyJsonModbusDevAirco;
class MyJsonModbusDevGen;
class MyLuaModbusItem;

// Turns a parsed JSON device definition into a Modbus module of the project:
// names it, sets its slave id and link settings, and gives its I/Os the Lua
// items that tie them to the device's registers.
class MyJsonModbusDevToZvModule
{
    Q_DECLARE_TR_FUNCTIONS(MyJsonDevToZvModule)

public:
    // Appends to items one Lua item per register type that the definition
    // gives registers for, for the I/O given by its type and its index within
    // its kind. False, with a line appended to error, for a register type or
    // an I/O type the definitions have no name for; the items made before
    // stay in items.
    static bool getLuaScriptsFromJsonDev(const MyJsonModbusDev& dev, const QPair<QBaseIoDefs::TypeIo, int>& io,
                                         const QList<MyZvEnum::EnumThirdPartySensorRegisterType>& regTypes,
                                         QList<MyLuaModbusItem>& items, QString& error);

    // Both builders fill *module, or create it when *module is null (then
    // at the address (module type << 24) | 1, version 1.0.0). On failure a
    // module they created is destroyed and *module set to null; a module they
    // were given keeps what was done to it. A null module returns false.
    static bool jsonDevGenToGenModbusModule(const MyJsonModbusDevGen& dev, MyGenModbusModule** module);
    static bool jsonDevAircoToAircoModbusModule(const MyJsonModbusDevAirco& dev, MyAircoModbusModule** module);
};
