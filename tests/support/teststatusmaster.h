/*
 * Creates the object for a type, in a new module or, for a clock, in the project's clock list, and
 * sends it values through the project's dispatch. addObject() and push() belong together: push()
 * picks one of three message forms by the object's type, for a clock, for a master's own record,
 * or for an ordinary I/O, which it leaves to TestStatusIos::push(). sampleValue() supplies a value
 * to match the type. The serial given to addObject() keeps objects of one kind apart within a
 * project. An unsupported type gives a null object and an invalid variant.
 */
#pragma once

// The objects whose status widgets show a master's health, energy meters,
// power supplies, amplifiers and clocks, each in a module (or project list) of
// its own, with a value of the right kind for each: what the status-widget
// tests and the screenshots share.

#include "core/io/qbaseio.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/qhorlobj.h"
#include "core/project/myobxmanager.h"
#include "core/status/myclockstatus.h"
#include "core/status/mycloudstatus.h"
#include "core/status/mycpustatus.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/mymemstatus.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/myzvbusgwstatus.h"
#include "support/teststatusios.h"

#include <QList>
#include <QTimeZone>
#include <QVariant>
#include <QVersionNumber>

namespace TestStatusMaster {

// The types of this set, in the order a list shows them.
inline const QList<QBaseIoDefs::TypeIo>& handledTypes()
{
    // A type added here needs a case in addObject() and in sampleValue() and, if it is a master's
    // own record, a number inside the range that isMasterStatus() tests.
    static const QList<QBaseIoDefs::TypeIo> types = {
        QBaseIoDefs::TypeElecIo,          QBaseIoDefs::TypePowerSupplyIo,   QBaseIoDefs::TypeSoundIo,
        QBaseIoDefs::TypeHorlObj,         QBaseIoDefs::TypeVirtualCpuIo,    QBaseIoDefs::TypeVirtualMemoryIo,
        QBaseIoDefs::TypeVirtualStorageIo, QBaseIoDefs::TypeVirtualZvBusGwIo, QBaseIoDefs::TypeVirtualCloudIo,
    };
    return types;
}

// Tells push() whether to address the master as a whole instead of one I/O. It depends on the
// enum's numeric order: the CPU, memory and storage types must lie between the two bounds, and a
// new enumerator placed between them counts as a master record too.
inline bool isMasterStatus(QBaseIoDefs::TypeIo type)
{
    return type >= QBaseIoDefs::TypeVirtualCloudIo && type <= QBaseIoDefs::TypeVirtualZvBusGwIo;
}

// A clock of that type in the project's clock list, at the given offset.
inline QHorlObj* addClock(MyObxManager& project, MyZvEnum::ClockType type, int offset = 1)
{
    QHorlObj* clock = nullptr;
    // Sunrise and sunset depend on a place, so these clocks get the class that takes a town and a
    // time zone. QTimeZone is invalid when the host's zone data lacks this ID.
    if (type == MyZvEnum::ClockSunrise || type == MyZvEnum::ClockSunset)
        clock = new MyHorlAstroObj(type, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"), false);
    else
        clock = new QHorlObj(type);
    // Set before the clock joins the list, so the project never holds it with another offset.
    clock->zv2_setOffset(offset);
    project.getClockList().append(clock);
    return clock;
}

// The object of type in a new module of the project (a clock in its list);
// null for a type of no module here.
inline MyZvIoObject* addObject(MyObxManager& project, QBaseIoDefs::TypeIo type, quint32 serial = 1)
{
    const auto address = [serial](QBaseModuleDefs::ModuleType module) { return (quint32(module) << 24) | serial; };
    const QVersionNumber version(60);
    // A clock has no module, so it returns before the switch, and serial serves as its offset
    // instead of as part of a module address.
    if (type == QBaseIoDefs::TypeHorlObj)
        return addClock(project, MyZvEnum::ClockStandard, int(serial));
    QBaseModule* module = nullptr;
    switch (type) {
    case QBaseIoDefs::TypeElecIo: module = new QMonElecModule(address(QBaseModuleDefs::XUNIBATO01), version); break;
    case QBaseIoDefs::TypePowerSupplyIo:
        // This class takes the module type as its own argument besides the address; both name the
        // same type here and should change together.
        module = new MyXhavi0xModule(QBaseModuleDefs::XHAVI04, address(QBaseModuleDefs::XHAVI04), version);
        break;
    case QBaseIoDefs::TypeSoundIo: module = new QAmpliModule(address(QBaseModuleDefs::XSONA01), version); break;
    // Five types share this module type. Objects for two of them made with the same serial get
    // modules with equal addresses, so vary the serial within one project.
    case QBaseIoDefs::TypeVirtualCloudIo:
    case QBaseIoDefs::TypeVirtualMemoryIo:
    case QBaseIoDefs::TypeVirtualStorageIo:
    case QBaseIoDefs::TypeVirtualCpuIo:
    case QBaseIoDefs::TypeVirtualZvBusGwIo:
        module = new MyJerv02Module(address(QBaseModuleDefs::XJERV02), version);
        break;
    default: return nullptr;
    }
    project.addModule(module);
    return module->getIo(type, 0);
}

// Merges value into object through the project's status dispatch, as a push
// from the master would: a master's own records at its module level (index
// 255), a clock's under type 45 at its address.
inline void push(MyObxManager& project, const MyZvIoObject& object, const QVariant& value)
{
    // The type decides the route, and the casts below rely on it: a dynamic_cast to a reference
    // throws std::bad_cast when the object is not of the class its type implies.
    const QBaseIoDefs::TypeIo type = object.getZvIoObjType();
    if (type == QBaseIoDefs::TypeHorlObj) {
        const auto& clock = dynamic_cast<const QHorlObj&>(object);
        MyStatusData status;
        status.setType(QBaseIoDefs::TypeHorlObj);
        status.setAdrAbsolue(clock.getAbsoluteAdr());
        // The address alone identifies the clock, so the index is a constant 0.
        status.appendStatusItem(qMakePair(0, value));
        project.cb_moduleStatusUpDate(status, false);
        return;
    }
    const auto& io = dynamic_cast<const QBaseIo&>(object);
    if (isMasterStatus(type)) {
        MyStatusData status;
        // Neither the type nor the index names the I/O here. Only the kind of value tells a CPU
        // record from a memory or cloud record, so the variant must hold the status class that
        // belongs to the object.
        status.setType(QBaseIoDefs::TypeUnknown);
        status.setAdrAbsolue(io.getModule()->getAbsoluteAdr());
        status.appendStatusItem(qMakePair(255, value));
        project.cb_moduleStatusUpDate(status, false);
        return;
    }
    TestStatusIos::push(project, io, value);
}

// A value of the kind the object of type takes, with something to show.
inline QVariant sampleValue(QBaseIoDefs::TypeIo type)
{
    switch (type) {
    case QBaseIoDefs::TypeElecIo: {
        MyElecIoStatus status;
        status.setFrequency(50.0f);
        // Only phase L1 is filled, so the totals equal its figures: power 1005, all of it
        // consumed, and energy 1234567.
        status.setVoltage(MyZvEnum::ElecPhaseL1, 231);
        status.setCurrent(MyZvEnum::ElecPhaseL1, 4350);
        status.setPower(MyZvEnum::ElecPhaseL1, 1005);
        status.setPowerFactor(MyZvEnum::ElecPhaseL1, 0.987f);
        status.setEnergy(MyZvEnum::ElecPhaseL1, 1234567);
        status.setTotalPower(1005);
        status.setConsumedPower(1005);
        status.setProducedPower(0);
        status.setTotalEnergy(1234567);
        status.setTariffIndicator(2);
        // The two tariffs add up to the total energy: 600000 + 634567 = 1234567. Change the three
        // together.
        status.setTotalEnergyTariff(1, 600000);
        status.setTotalEnergyTariff(2, 634567);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypePowerSupplyIo: {
        MyPowerSupplyIoStatus status;
        status.setUpdateType(MyPowerSupplyIoStatus::UpdateAllMeasures);
        status.setCurrent(850);
        status.setVoltage(162);
        status.setTemperature(41);
        status.setLoad(37);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeSoundIo: {
        MySoundIoStatus status;
        status.setSource(MySoundIoStatus::Sources(4));
        status.setPower(35);
        status.setFrequency(101.7);
        status.setSignalQuality(7);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeHorlObj: {
        MyClockStatus status;
        status.setEnable(true);
        // Half past seven in milliseconds since midnight: 25200000 + 1800000 = 27000000.
        status.setTime(7 * 3600000u + 30 * 60000u);
        // Both masks are bit sets: 0x3E has bits 1 to 5 set, and 12 is binary 1100, bits 2 and 3,
        // not the twelfth month.
        status.setWeekDayMask(0x3E);
        status.setMonthMask(12);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeVirtualCpuIo: {
        MyCpuStatus status;
        status.setNbrCpu(4);
        status.set1minLoad(37);
        status.set5minLoad(150);
        status.set15minLoad(255);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeVirtualMemoryIo: {
        MyMemStatus status;
        status.setTotalRam(1073741824ull);
        status.setFreeRam(412000000ull);
        status.setUptime(90061);
        status.setOsExeSize(23500000ull);
        status.setOsDataSize(180000000ull);
        // The sum of the two sizes above: 23500000 + 180000000.
        status.setOsTotalSize(203500000ull);
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeVirtualStorageIo: {
        MyEmmcStorageStatus status;
        status.setJedecEmmcVersion(MyEmmcStorageStatus::ExtCsdJedecRev(8));
        status.setWearoutLevelSlc(1);
        status.setWearoutLevelMlc(3);
        status.setEolReservedBlocks(MyEmmcStorageStatus::EolNormal);
        // Larger than 32 bits can hold (4294967295), as are the data partition's sizes below, so a
        // value cut to 32 bits on the way shows up.
        status.setSize(7818182656ull);
        MyPartitionInfo root;
        root.setSize(2000000000ull);
        root.setFreeSpace(1500000000ull);
        root.setDevNodeName("/dev/mmcblk0p2");
        root.setMountPointName("/");
        MyPartitionInfo data;
        data.setSize(5000000000ull);
        data.setFreeSpace(4900000000ull);
        data.setDevNodeName("/dev/mmcblk0p3");
        data.setMountPointName("/data");
        // The partitions take 7000000000 of the 7818182656 bytes. Root has 500000000 of 2000000000
        // in use, 25 percent, and data 100000000 of 5000000000, 2 percent, so the two usage
        // figures cannot be confused.
        status.setPartitions({root, data});
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeVirtualZvBusGwIo: {
        MyZvBusGwStatus status;
        status.setVersion(12);
        status.setOnline(true);
        status.setState(MyZvBusGwStatus::GwPresent);
        status.setDescription("Running");
        return QVariant::fromValue(status);
    }
    case QBaseIoDefs::TypeVirtualCloudIo: {
        MyCloudStatus status;
        status.setAllowed(1);
        status.setRegistered(true);
        // Registered but not connected, with an error and its text set below, so the sample has a
        // failure to show.
        status.setConnected(false);
        status.setServer(QByteArray("cloud.example"));
        status.setObxUid(QByteArray("5f1c0a9e"));
        status.setInstallId(QByteArray("I-0042"));
        status.setError(MyCloudStatus::ZorvanisCloudServiceErrorType(3), QByteArray("Timeout"));
        return QVariant::fromValue(status);
    }
    default: return QVariant();
    }
}

} // namespace TestStatusMaster
