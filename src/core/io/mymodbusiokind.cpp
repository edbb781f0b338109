#include "core/io/mymodbusiokind.h"

namespace MyModbusIoKindTable {

using Type = MyModbusIoKind::RegisterType;

// Every class answers for the error item: read through its input script,
// except on the meter, whose row makes neither script mandatory.
constexpr MyModbusIoKind::Mandatory ErrorIn {MyZvEnum::RegisterError, true, false};

MyModbusIoKind single(const char* className, Type type, bool outMandatory)
{
    return {className, {type}, {ErrorIn, {type, true, outMandatory}}, {type}, true};
}

// Register types 7 to 33: the meter's values, read only.
MyModbusIoKind meter()
{
    MyModbusIoKind kind {"MyElecModbusIo", {}, {{MyZvEnum::RegisterError, false, false}}, {}, true};
    for (int type = MyZvEnum::RegisterFrequency; type <= MyZvEnum::RegisterTariffIndicator; ++type) {
        kind.handled.append(Type(type));
        kind.mandatory.append({Type(type), true, false});
    }
    kind.created = kind.handled;
    return kind;
}

QList<MyModbusIoKind> makeTable()
{
    return {
        single("MyAnalogInModbusIo", MyZvEnum::RegisterAnalogInput, false),
        single("MyPercentInModbusIo", MyZvEnum::RegisterPercentInput, false),
        meter(),
        single("MyFanModbusIo", MyZvEnum::RegisterFanSpeed, true),
        single("MySwingModbusIo", MyZvEnum::RegisterVanesPosition, true),
        // The set-point and mode items come with the asynchronous regulation mode.
        {"MyTempModbusIo",
         {MyZvEnum::RegisterMeasuredTemp, MyZvEnum::RegisterSetPoint, MyZvEnum::RegisterTempMode},
         {{MyZvEnum::RegisterMeasuredTemp, true, false},
          {MyZvEnum::RegisterSetPoint, true, true},
          {MyZvEnum::RegisterTempMode, true, true},
          ErrorIn},
         {MyZvEnum::RegisterMeasuredTemp},
         true},
        single("MyTorModbusIo", MyZvEnum::RegisterRelayState, true),
        // The serial number item is added by the editor when the device has
        // one; the status texts carry no register description.
        {"MyDeviceStatusModbusIo",
         {MyZvEnum::RegisterError, MyZvEnum::RegisterVersion, MyZvEnum::RegisterSerialNumber},
         {ErrorIn, {MyZvEnum::RegisterVersion, true, false}, {MyZvEnum::RegisterSerialNumber, true, false}},
         {MyZvEnum::RegisterError, MyZvEnum::RegisterVersion},
         false},
    };
}

} // namespace MyModbusIoKindTable

const MyModbusIoKind::Mandatory* MyModbusIoKind::findMandatory(RegisterType type) const
{
    for (const Mandatory& row : mandatory) {
        if (row.type == type)
            return &row;
    }
    return nullptr;
}

const MyModbusIoKind& MyModbusIoKind::of(Id id)
{
    static const QList<MyModbusIoKind> table = MyModbusIoKindTable::makeTable();
    return table.at(int(id));
}
