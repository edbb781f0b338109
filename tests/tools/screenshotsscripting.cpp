/*
 * Builds the scripting dialogs from fixed sample data, with no window, project or connection.
 * Flags, constants and the tester's register list live at namespace scope, because the dialogs
 * refer to them after the function that made them has returned. The editor and the tester use the
 * same fan registers and constants, so the names in their scripts match the registers on show.
 */
#include "screenshotsscripting.h"

#include "app/scripting/mymodbusluaconfigdialog.h"
#include "app/scripting/mymodbusluaeditordialog.h"
#include "app/scripting/mymodbusluaerrordialog.h"
#include "app/scripting/mymodbusluatestdialog.h"
#include "core/foundation/utils.h"

namespace ScriptingShots {

// The dialog keeps a reference to the flag while it lives.
const bool RegisterDefinitionMandatory = true;

QWidget* registerDefinition()
{
    using Reg = MyModbusRegItem;
    using Enums = MyModbusLuaEnums;
    // A 32-bit value needs two 16-bit Modbus registers, here 100 and 101. The main entry covers
    // both, and address 101 is added to it as an extension without a description.
    MyModBusModel power(100, QStringLiteral("mb_power"), Reg::ModbusRegTypeHolding, Enums::RegisterAccessReadOnly,
                        QStringLiteral("Instantaneous power"), 2, Enums::DataFormat32Bits4321);
    power.addExtension(MyModBusModel(101, QStringLiteral("mb_powerext1"), Reg::ModbusRegTypeExtension,
                                     Enums::RegisterAccessReadOnly, QString(), 1, Enums::DataFormat32Bits4321));
    const MyModBusModel relay(7, QStringLiteral("mb_relay"), Reg::ModbusRegTypeCoil, Enums::RegisterAccessNormal,
                              QStringLiteral("Relay state"), 1, Enums::DataFormatBit);
    // The list of existing registers includes the one being edited as well as the relay.
    return new MyModBusLuaConfigDialog(power, RegisterDefinitionMandatory, nullptr, {relay, power});
}

QWidget* newRegisterDefinition()
{
    return new MyModBusLuaConfigDialog(MyModBusModel(), RegisterDefinitionMandatory, nullptr, {});
}

QWidget* scriptError()
{
    // Has the shape of a real Lua message: the chunk name, the line (4), then the reason.
    return new MyModbusLuaErrorDialog(
        QStringLiteral("[string \"--VESKO...\"]:4: attempt to perform arithmetic on a nil value (global 'mb_x')"),
        nullptr);
}

// The editors keep references to these while they live.
const QMap<int, QString> FanConstants{{0, QStringLiteral("ZV_FAN_OFF")}, {254, QStringLiteral("ZV_FAN_AUTO")}};
// Named constants rather than literals: a reference bound to a literal would end with the
// constructor call.
const bool EditorInMandatory = true;
const bool EditorOutMandatory = false;
// Refilled on each tester call with the same content, so a tester that is still open goes on
// seeing equal registers.
QList<MyModBusModel> TesterRegisters;

// The order matters to the scripts: the first value returned is for mb_speed and the second for
// mb_state.
QList<MyModBusModel> fanRegisters()
{
    using Reg = MyModbusRegItem;
    using Enums = MyModbusLuaEnums;
    return {MyModBusModel(0x40, QStringLiteral("mb_speed"), Reg::ModbusRegTypeHolding, Enums::RegisterAccessNormal,
                          QStringLiteral("Fan speed register"), 1, Enums::DataFormat16Bits),
            MyModBusModel(0x41, QStringLiteral("mb_state"), Reg::ModbusRegTypeCoil, Enums::RegisterAccessNormal,
                          QStringLiteral("Fan on or off"), 1, Enums::DataFormatBit)};
}

QWidget* scriptEditor()
{
    // The sample script maps 0, which is ZV_FAN_OFF, to "0, 0", and any other speed to itself and
    // 1: 50 gives "50, 1".
    auto* dialog = new MyModBusLuaEditorDialog(
        nullptr, QStringLiteral("zv_fanspeed"), QStringLiteral("Fan speed, 0 to 100 %"), 1, FanConstants,
        fanRegisters(), QString(),
        QStringLiteral("--VESKO\nlocal zv_fanspeed = ...\nif zv_fanspeed == ZV_FAN_OFF then\n    return 0, 0\nend\n"
                       "return zv_fanspeed, 1"),
        QStringLiteral("Fan speed in percent"),
        QStringLiteral("Return the speed to write to <mb_speed> and 1 to switch <mb_state> on.\ne.g.: return 50, 1"),
        EditorInMandatory, EditorOutMandatory);
    // The Lua text comes from the same map that the constructor received, so both name the same
    // constants.
    dialog->setRegisterArgument(Utils::getLuaConstantScriptString(FanConstants));
    return dialog;
}

QWidget* scriptTester()
{
    // Filled before the dialog is made, since the dialog is given this list and not a copy local
    // to the function.
    TesterRegisters = fanRegisters();
    return new MyModBusLuaTestDialog(
        QStringLiteral("zv_fanspeed"), QStringLiteral("Fan speed in percent"), TesterRegisters,
        QStringLiteral("--VESKO\nlocal mb_speed, mb_state = ...\nreturn mb_speed"),
        QStringLiteral("--VESKO\nlocal zv_fanspeed = ...\nreturn zv_fanspeed, 1"), false, FanConstants, nullptr);
}

} // namespace ScriptingShots
