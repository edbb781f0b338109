#include "core/io/myelecmodbusio.h"

MyElecModbusIo::MyElecModbusIo(QBaseModule* module, int number)
    : QElecIo(module, number)
    , MyBaseModbusIo(module)
{
    createRegister();
    setSubTypeIo(QBaseIoDefs::SubTypeModbus);
}

MyElecModbusIo::~MyElecModbusIo() = default;

bool MyElecModbusIo::isMeterType(const RegisterType& type)
{
    return type >= MyZvEnum::RegisterFrequency && type <= MyZvEnum::RegisterTariffIndicator;
}

QList<MyBaseModbusIo::RegisterType> MyElecModbusIo::getHandledZvRegTypesForLua()
{
    QList<RegisterType> types;
    for (int type = MyZvEnum::RegisterFrequency; type <= MyZvEnum::RegisterTariffIndicator; ++type)
        types.append(RegisterType(type));
    return types;
}

QList<MyBaseModbusIo::RegisterType> MyElecModbusIo::getHandledZvRegTypesForLuaFromStatic() const
{
    return getHandledZvRegTypesForLua();
}

bool MyElecModbusIo::getDefaultInScriptMandatory(const RegisterType& type) const
{
    if (type == MyZvEnum::RegisterError)
        return false;
    if (!isMeterType(type))
        return unhandledMandatoryType("MyElecModbusIo", type);
    return true;
}

bool MyElecModbusIo::getDefaultOutScriptMandatory(const RegisterType& type) const
{
    if (type != MyZvEnum::RegisterError && !isMeterType(type))
        return unhandledMandatoryType("MyElecModbusIo", type);
    return false;
}

void MyElecModbusIo::createRegister()
{
    createDefaultItems(getHandledZvRegTypesForLua(), true);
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

void MyElecModbusIo::serializeParam(QDataStream& out) const
{
    serializeIoParam(out);
    QElecIo::serializeParam(out);
}

void MyElecModbusIo::deSerializeParam(QDataStream& in)
{
    ModbusBlock block;
    if (!deSerializeIoParam(in, "MyElecModbusIo", getIoName(false), block))
        return;
    QElecIo::deSerializeParam(in);
    if (in.status() == QDataStream::Ok)
        applyModbusBlock(block);
}
