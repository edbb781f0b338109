#pragma once

#include "core/foundation/myzvenum.h"
#include "core/modules/virtual/mybasevirtualmodule.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mystatusdata.h"

#include <QHash>
#include <QList>
#include <QVersionNumber>

#include <functional>
#include <memory>

class MyBaseModbusIo;
class MyModbusRegStatus;
class MyParamBaseModbusModule;

// Abstract base of the Modbus devices (generic device, energy meter, HVAC
// gateway): slaves of another maker reached through a Modbus interface
// module, whose child modules they are. Every I/O of a device is a dynamic
// I/O of the module base, numbered by the serial it was created with; the
// Modbus I/Os among them carry one Lua item per device register type.
class MyBaseModbusModule : public MyBaseVirtualModule
{
public:
    using RegisterType = MyZvEnum::EnumThirdPartySensorRegisterType;
    using LuaItemRefList = QList<std::reference_wrapper<const MyLuaModbusItem>>;
    using ModbusIoItemHash = QHash<QBaseIo*, std::reference_wrapper<const MyLuaModbusItem>>;

    ~MyBaseModbusModule() override;

    // Address of the device on its Modbus line, kept in the parameter record.
    // Without a record: a critical line, and 0 or nothing done.
    quint16 getSlaveId() const;
    void setSlaveId(quint16 slaveId);

    // Copies a whole record into the device's own.
    void setParam(const MyParamBaseModbusModule& param);
    // Null when the device has no record.
    MyParamBaseModbusModule* getParam();
    const MyParamBaseModbusModule* getParamConst() const;

    // Every Lua item of the device's Modbus I/Os, the I/O with the lower I/O
    // number first, each I/O's items in ascending register type. Every
    // Modbus I/O counts, also when a deleted I/O left a gap in the numbers.
    LuaItemRefList getRegisterList() const;
    // The Modbus I/Os holding an item of that register type, with that item.
    ModbusIoItemHash getModbusIoListForZvReg(const RegisterType& type) const;
    // The item of that register type on getIo(type, index), created empty
    // when the I/O has none. When no Modbus I/O is found there: a critical
    // line and a blank item that belongs to no I/O.
    MyLuaModbusItem& getLuaItem(const QBaseIoDefs::TypeIo& type, const unsigned& index,
                                const RegisterType& regType);
    MyLuaModbusItem getLuaItemConst(const QBaseIoDefs::TypeIo& type, const unsigned& index,
                                    const RegisterType& regType) const;

    // The register items an interface module has to serve for the Modbus
    // devices of the list, the excluded one left out.
    static int countNumberOfZorvanisRegisters(const QList<QBaseModule*>& modules, const QBaseModule& excluded);

    // Going away marks every register of the device E4 (interface away);
    // coming back clears the registers still at E4.
    void setAway(bool away) override;
    int getNumberOfIo() const override;
    // 0 for type 0.
    int getNumberOfIo(const QBaseIoDefs::TypeIo& type) const override;
    // By I/O number, the types in ascending order; null for a number no I/O has.
    QBaseIo* getIo(int number) const override;
    // Type 0: by I/O number. Otherwise the position in that type's list.
    QBaseIo* getIo(const QBaseIoDefs::TypeIo& type, int index) const override;
    // The position of the I/O in its type's list; -1 when absent.
    int getIoTypeIndex(const QBaseIo* io) const override;
    bool isBaseIpModule() const override;
    bool isUpdatable() const override;
    bool isStm32Updatable() const override;
    void serializeParam(QDataStream& stream) const override;
    // No transaction: a version it cannot read is logged and nothing more
    // is read; a damaged record keeps the device's own.
    void deSerializeParam(QDataStream& stream) override;

    static constexpr qint32 ParamVersion = 1;
    // The version each concrete device writes in front of this block.
    static constexpr qint32 DeviceParamVersion = 2;

protected:
    // Only the concrete devices build one, each with its own module type; each
    // creates its parameter record right after.
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const TModule* record, const QTextCodec* codec);
    MyBaseModbusModule(const QBaseModuleDefs::ModuleType& type, const quint32& absoluteAdr,
                       const QVersionNumber& version);

    // What every concrete device's constructors do right after the base:
    // another maker's device, one I/O or several, and a default record.
    void setUpDevice(bool allIoAsOne);

    // The Modbus I/O class of a device I/O type (1, 8, 13, 24, 54, 55, 56,
    // 57), made with the serial's I/O number and added; null for another type.
    QBaseIo* createModbusIo(const QBaseIoDefs::TypeIo& type, const quint32& serial);

    // The device's dynamic I/Os in ascending I/O number (ties in type order).
    QList<QBaseIo*> getIosByNumber() const;

    // The frame of a device's status update: the shared address check, then
    // each pair with its I/O (getIo(push type, index)); a pair whose I/O is
    // missing is logged, register and script statuses go to
    // applyModbusStatus, any other value to the handler, which says whether
    // it changed something. The answer has the push's type, the module's
    // address and the changes.
    using IoValueHandler = std::function<bool(QBaseIo* io, const QPair<int, QVariant>& pair)>;
    MyStatusData applyDevicePush(const MyStatusData& push, const IoValueHandler& handler);

    // The block reader of the concrete devices: their version 2, then this block.
    void deSerializeDeviceParam(QDataStream& stream, const QString& logName);

    // A register or script status pushed for an I/O ("QList<MyModbusRegStatus>",
    // "MyModbusRegStatus", "QList<MyLuaScriptStatus>", "MyLuaScriptStatus"):
    // applied when the I/O is a Modbus I/O, each status that changed it
    // appended to changed. False when the value is none of those kinds.
    static bool applyModbusStatus(QBaseIo* io, const QPair<int, QVariant>& pair, MyStatusData::IoStatusList& changed);
    // What a snapshot shows of one Modbus I/O of the device classes, keyed by
    // its I/O number: its value once its first status came (for a device
    // status, once an event came), then, when it broadcasts its working
    // values, its register statuses and its script statuses. Nothing for
    // any other I/O.
    static void appendIoSnapshot(MyStatusData::IoStatusList& pairs, const QBaseIo* io);
    // Whether a snapshot shows the I/O's value.
    static bool hasFirstStatus(const QBaseIo& io);

    // The concrete devices' block: their version 2, then this block.
    void serializeDeviceParam(QDataStream& stream) const;

    // Owned; deleted before the I/Os of the module part.
    std::unique_ptr<MyParamBaseModbusModule> m_param;

private:
    static void appendWorkingValues(MyStatusData::IoStatusList& pairs, const MyBaseModbusIo& io, int number);
    // One pushed register status given to the registers it names, an
    // extension register named as appendWorkingValues names it; true when a
    // value or an error changed.
    static bool setRegisterStatus(MyBaseModbusIo& io, const MyModbusRegStatus& status);

    // What getLuaItem hands out when it finds no Modbus I/O.
    MyLuaModbusItem m_unboundLuaItem;
};
