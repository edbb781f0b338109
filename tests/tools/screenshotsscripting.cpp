#include "screenshotsscripting.h"

#include "app/scripting/mymodbusluaconfigdialog.h"
#include "app/scripting/mymodbusluaerrordialog.h"

namespace ScriptingShots {

// The dialog keeps a reference to the flag while it lives.
const bool RegisterDefinitionMandatory = true;

QWidget* registerDefinition()
{
    using Reg = MyModbusRegItem;
    using Enums = MyModbusLuaEnums;
    MyModBusModel power(100, QStringLiteral("mb_power"), Reg::ModbusRegTypeHolding, Enums::RegisterAccessReadOnly,
                        QStringLiteral("Instantaneous power"), 2, Enums::DataFormat32Bits4321);
    power.addExtension(MyModBusModel(101, QStringLiteral("mb_powerext1"), Reg::ModbusRegTypeExtension,
                                     Enums::RegisterAccessReadOnly, QString(), 1, Enums::DataFormat32Bits4321));
    const MyModBusModel relay(7, QStringLiteral("mb_relay"), Reg::ModbusRegTypeCoil, Enums::RegisterAccessNormal,
                              QStringLiteral("Relay state"), 1, Enums::DataFormatBit);
    return new MyModBusLuaConfigDialog(power, RegisterDefinitionMandatory, nullptr, {relay, power});
}

QWidget* newRegisterDefinition()
{
    return new MyModBusLuaConfigDialog(MyModBusModel(), RegisterDefinitionMandatory, nullptr, {});
}

QWidget* scriptError()
{
    return new MyModbusLuaErrorDialog(
        QStringLiteral("[string \"--VESKO...\"]:4: attempt to perform arithmetic on a nil value (global 'mb_x')"),
        nullptr);
}

} // namespace ScriptingShots
