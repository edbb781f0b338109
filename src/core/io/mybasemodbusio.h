#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/mymodbusiokind.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/scripting/myluamodbusitem.h"

#include <QDataStream>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class MyLuaScriptStatus;
class MyModbusRegStatus;
class QBaseModule;

// Second base of every I/O whose value comes from or goes to a Modbus device
// through Lua scripts: one Lua Modbus item per device register type, and
// whether the raw register values and script states are broadcast. The first
// base (the plain I/O of the same kind) keeps identity and status; the kind's
// row says which register types the class handles and its default flags.
class MyBaseModbusIo
{
public:
    using RegisterType = MyZvEnum::EnumThirdPartySensorRegisterType;
    using LuaItemHash = QHash<RegisterType, MyLuaModbusItem>;
    using LuaItemRefList = QList<std::reference_wrapper<const MyLuaModbusItem>>;

    // The module is only read by getSlaveId; null is taken (the I/O then has no slave id).
    MyBaseModbusIo(const QBaseModule* module, const MyModbusIoKind& kind);

    MyBaseModbusIo(const MyBaseModbusIo&) = delete;
    MyBaseModbusIo& operator=(const MyBaseModbusIo&) = delete;

    // Replace the whole table; a later item of a type wins over an earlier one.
    virtual void setRegisterList(const QList<MyLuaModbusItem>& items);
    virtual void setRegisterList(const LuaItemRefList& items);
    QList<RegisterType> getHandledZvRegTypesForLuaFromStatic() const { return m_kind.handled; }
    // Only the types of the class's own row are answered; any other logs a
    // warning and gives false.
    bool getDefaultInScriptMandatory(const RegisterType& type) const;
    bool getDefaultOutScriptMandatory(const RegisterType& type) const;
    // Replaces the kind's first items by defaults.
    virtual void createRegister();
    const MyModbusIoKind& ioKind() const { return m_kind; }

    const bool& getBcstWorkingValues() const { return m_bcstWorkingValues; }
    void setBcstWorkingValues(const bool& broadcast) { m_bcstWorkingValues = broadcast; }
    const LuaItemHash& getLuaItemsHashConst() const { return m_luaItems; }

    // Slave id of the owning Modbus device; 0 under any other module.
    quint16 getSlaveId() const;

    static bool getDefaultSendOnChange(const RegisterType& type);

    // The lists below are in ascending register type, so every caller sees
    // one order whatever the hash seed.
    bool hasRegister(RegisterType type) const { return m_luaItems.contains(type); }
    bool hasModbusItemList(const RegisterType& type) const { return m_luaItems.contains(type); }
    QList<RegisterType> getRegisterTypeList() const;
    // Types of the items that use the Modbus register of that type and address.
    QList<RegisterType> getRegisterTypeList(const MyModbusRegItem::EnumModbusRegType& modbusType,
                                            const unsigned short& address) const;
    LuaItemRefList getLuaItems() const;
    QList<MyLuaModbusItem> getLuaItemsCopy() const;
    // A default item when there is none; the table is not changed.
    MyLuaModbusItem getLuaItemConst(const RegisterType& type) const;
    // Inserts a default item (its own register type 0) when there is none.
    MyLuaModbusItem& getLuaItem(RegisterType type);
    QList<MyModbusRegItem> getModbusItemList(const RegisterType& type) const;

    // Stores the item under its own register type.
    void updateRegister(const MyLuaModbusItem& item);
    void fillZvLuaConstants();

    // A value pushed by the master reaches every item that uses the register;
    // true when at least one of them changed.
    bool setRegisterValue(const MyModbusRegItem::EnumModbusRegType& modbusType, const unsigned short& address,
                          const unsigned short& value, const MyModbusRegItem::ModBusError& error);
    bool setRegisterValue(const MyModbusRegStatus& status);
    // False, and nothing added, for a type without an item.
    bool setLuaScriptStatus(const MyLuaScriptStatus& status);

    QDataStream& serializeParam(QDataStream& out) const;
    // Leaves the object unchanged unless the whole block was read; never
    // changes the stream status itself.
    QDataStream& deSerializeParam(QDataStream& in);

    static constexpr qint32 ParamVersion = 2;
    // Version of the record of each Modbus I/O class around this block.
    static constexpr qint32 IoParamVersion = 1;

protected:
    // Destroyed only as part of the concrete I/O.
    ~MyBaseModbusIo();

    // One block read ahead of applying it, so a damaged block changes nothing.
    struct ModbusBlock
    {
        QList<MyLuaModbusItem> items;
        bool hasBcst = false;
        bool bcst = true;
    };
    bool readModbusBlock(QDataStream& in, ModbusBlock& block) const;
    void applyModbusBlock(const ModbusBlock& block);
    // The block as the I/O holds it now, to put back after a failed read.
    ModbusBlock currentModbusBlock() const;

    // A new item of that type with the class's default flags.
    MyLuaModbusItem makeDefaultItem(const RegisterType& type, bool withDescription) const;
    // Replaces the items of these types by defaults, then refreshes the constants.
    void createDefaultItems(const QList<RegisterType>& types, bool withDescription);

    // The record of a Modbus I/O class: its version, this block, then the
    // caller writes or reads its plain base. The reader fills block and
    // returns true when the plain base is to be read; a damaged block marks
    // the stream corrupt, so the plain base is never read from the middle of
    // the block. The caller applies the block once its plain base was read too.
    void serializeIoParam(QDataStream& out) const;
    bool deSerializeIoParam(QDataStream& in, const char* className, const QString& ioName, ModbusBlock& block);

private:
    // The kind's row for that type; a warning and null when there is none.
    const MyModbusIoKind::Mandatory* mandatoryRow(const RegisterType& type) const;
    QList<RegisterType> sortedTypes() const;
    template<typename List>
    void replaceTable(const List& items);

    LuaItemHash m_luaItems;
    bool m_bcstWorkingValues = true;
    const QBaseModule* m_module = nullptr;
    const MyModbusIoKind& m_kind;
};
