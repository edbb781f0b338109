#pragma once

#include "core/foundation/myzvenum.h"

#include <QList>

// What sets one Modbus I/O class apart from the others: the register types it
// handles, the default script flags it answers for, and the items a new I/O
// holds. One row per class, read by the shared implementation.
struct MyModbusIoKind
{
    using RegisterType = MyZvEnum::EnumThirdPartySensorRegisterType;

    enum Id {
        AnalogIn = 0,
        PercentIn = 1,
        Elec = 2,
        Fan = 3,
        Swing = 4,
        Temp = 5,
        Tor = 6,
        DeviceStatus = 7,
    };
    static constexpr int IdCount = 8;

    struct Mandatory
    {
        RegisterType type;
        bool in;
        bool out;
    };

    // Class name in the warnings and in the record's messages.
    const char* className;
    QList<RegisterType> handled;
    // Every type the class answers the default script flags for.
    QList<Mandatory> mandatory;
    // The items createRegister gives a new I/O, with the register description or not.
    QList<RegisterType> created;
    bool describeCreated;

    // The row of that type; null when the class does not answer for it.
    const Mandatory* findMandatory(RegisterType type) const;

    static const MyModbusIoKind& of(Id id);
};
