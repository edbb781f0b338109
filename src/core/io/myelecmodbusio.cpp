#include "core/io/myelecmodbusio.h"

MyElecModbusIo::MyElecModbusIo(QBaseModule* module, int number)
    : MyModbusIo(module, number, MyModbusIoKind::of(MyModbusIoKind::Elec))
{
}

MyElecModbusIo::~MyElecModbusIo() = default;

bool MyElecModbusIo::isMeterType(const RegisterType& type)
{
    return type >= MyZvEnum::RegisterFrequency && type <= MyZvEnum::RegisterTariffIndicator;
}

QList<MyBaseModbusIo::RegisterType> MyElecModbusIo::getHandledZvRegTypesForLua()
{
    return MyModbusIoKind::of(MyModbusIoKind::Elec).handled;
}

MyElecIoStatus::UpdateElecType MyElecModbusIo::convertRegisterTypeToElecType(const RegisterType& type)
{
    if (!isMeterType(type))
        return MyElecIoStatus::UpdateElecNone;
    return MyElecIoStatus::UpdateElecType(quint32(1) << (int(type) - 6));
}

MyBaseModbusIo::RegisterType MyElecModbusIo::convertElecTypeToRegisterType(const MyElecIoStatus::UpdateElecType& type)
{
    const quint32 flag = quint32(type);
    for (int bit = 1; bit <= 27; ++bit) {
        if (flag == (quint32(1) << bit))
            return RegisterType(bit + 6);
    }
    return MyZvEnum::RegisterUnknown;
}
