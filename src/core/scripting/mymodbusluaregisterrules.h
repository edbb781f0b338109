#pragma once

#include "core/scripting/mymodbusmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rules of the register definition dialog: addresses as typed, the
// slots a register takes and its extension registers, the conflicts that
// keep a register from being saved, and the Modbus functions it uses.
namespace MyModbusLuaRegisterRules {

// At most five slots, extension registers included.
constexpr int MaxRegisters = 5;

// Decimal (leading zeros allowed) or 0x-prefixed hexadecimal, 0 to 65535;
// address may be null.
bool parseAddress(const QString& text, unsigned short* address);

// A coil register takes one slot per 16 coils begun, any other register one
// slot per item.
int slotCount(const MyModBusModel& reg);
// Extension k (from 1): the next address, "<name>ext<k>", k items.
MyModBusModel extensionOf(const MyModBusModel& reg, int k);
// Trims or extends the register's extensions to count; an extension itself
// keeps none.
void adjustExtensions(MyModBusModel& reg, int count);

// What New proposes after a register: the address after its last slot, an
// extension's type becomes holding; the other fields stay.
MyModBusModel nextRegister(const MyModBusModel& shown);

// The slots of the list, with the edited register in place of the stored
// one it was loaded from, plus its own when it is new (selected blank).
int totalSlots(const QList<MyModBusModel>& registers, const MyModBusModel& selected, const MyModBusModel& current);

// How the edited register clashes with the others of the list.
struct Conflicts
{
    bool conflict = false;
    bool addressMarked = false;
    QString addressTip;
    bool nameMarked = false;
    QString nameTip; // the last reason found; empty when marked without one
};

// Each register but the one edited (row; -1 skips all when a stored one is
// edited) is compared with current: same address and type with the same
// access or either read/write, or the same name. A name the validator does
// not accept is reported against every other register.
Conflicts conflicts(const QList<MyModBusModel>& registers, const MyModBusModel& current, bool editingStored,
                    int row, bool nameAcceptable);

// The data formats a register type offers, in the order shown: one bit for
// coils and discrete inputs, the register formats for holding and input
// registers, all for an extension; none for no type.
QList<MyModbusLuaEnums::DataFormat> formatsFor(MyModbusRegItem::EnumModbusRegType type);
// The step of the number of items: 2 for holding and input registers, 1 for
// coils, discrete inputs and extensions, 0 (keep the step) for no type.
int itemStep(MyModbusRegItem::EnumModbusRegType type);

// The function lines the dialog shows for a register type.
QStringList functionCodes(MyModbusRegItem::EnumModbusRegType type, bool read, bool write, bool single);

} // namespace MyModbusLuaRegisterRules
