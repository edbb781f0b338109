#pragma once

#include "core/foundation/myzvenum.h"
#include "core/io/qbaseiodefs.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/scripting/myjsonmodbuscomcfg.h"
#include "core/scripting/myjsonmodbusdev.h"
#include "core/scripting/myjsonmodbusreg.h"

class MyModbusComConfigItem;

// Converts between the JSON device definitions' enumerations and records and
// the model's own types. The FromZvType functions go from the model to JSON,
// the FromJsonType functions the other way. Each sets ok (when given) false
// first and true on success; on failure it returns the fallback of its kind.
class MyJsonModbusZvTranslator
{
public:
    // 1-4 both ways, model extension 255 <-> JSON 5; fallback 0.
    static MyJsonModbusReg::RegType convertModBusRegTypeFromZvType(const MyModbusRegItem::EnumModbusRegType& type,
                                                                   bool* ok = nullptr);
    static MyModbusRegItem::EnumModbusRegType convertModBusRegTypeFromJsonType(const MyJsonModbusReg::RegType& type,
                                                                               bool* ok = nullptr);
    // 0-2 unchanged; fallback 0 (read and write).
    static MyJsonModbusReg::RegisterAccess
    convertModBusRegisterAccessFromZvType(const MyModbusRegItem::RegisterAccess& access, bool* ok = nullptr);
    static MyModbusRegItem::RegisterAccess
    convertModBusRegisterAccessFromJsonType(const MyJsonModbusReg::RegisterAccess& access, bool* ok = nullptr);
    // 0-5 unchanged; fallback 1 (16-bit signed).
    static MyJsonModbusReg::DataFormat convertModBusDataFormatFromZvType(const MyModbusRegItem::DataFormat& format,
                                                                        bool* ok = nullptr);
    static MyModbusRegItem::DataFormat convertModBusDataFormatFromJsonType(const MyJsonModbusReg::DataFormat& format,
                                                                          bool* ok = nullptr);
    // A value that has no counterpart on the other side (6 data bits, mark or
    // space parity, 1.5 stop bits, connection type none) gives a fresh default
    // record, never a half-converted one.
    static MyJsonModbusComCfg convertModBusComConfItemFromZvType(const MyModbusComConfigItem& item,
                                                                 bool* ok = nullptr);
    static MyModbusComConfigItem convertModBusComConfItemFromJsonType(const MyJsonModbusComCfg& cfg,
                                                                      bool* ok = nullptr);
    // Identity on 1-38; the model's 39 and 40 have no script type. Fallback 0.
    static MyJsonModbusDev::LuaScriptType
    convertLuaScriptTypeFromZvType(const MyZvEnum::EnumThirdPartySensorRegisterType& type, bool* ok = nullptr);
    static MyZvEnum::EnumThirdPartySensorRegisterType
    convertLuaScriptTypeFromJsonType(const MyJsonModbusDev::LuaScriptType& type, bool* ok = nullptr);
    // Chargers and batteries have no model I/O type. Fallback 0.
    static MyJsonModbusDev::IoType convertIoTypeFromZvType(const QBaseIoDefs::TypeIo& type, bool* ok = nullptr);
    static QBaseIoDefs::TypeIo convertIoTypeFromJsonType(const MyJsonModbusDev::IoType& type, bool* ok = nullptr);
};
