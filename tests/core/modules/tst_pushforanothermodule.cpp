/*
 * Checks, for a table of module classes, that a status push meant for another address leaves a
 * module untouched, while the same push to its own address gets through. Each table row supplies a
 * factory and a payload; the data functions turn row indexes into test cases, and the cases build
 * fresh modules from them. Snapshots taken before and after a push are compared as a whole, with
 * the away flag checked apart. A second test takes two modules from one row and asks the first for
 * the index of an I/O owned by the second. The log budgets are shared between cases, so they are
 * reset before each one.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/io/mybvokio.h"
#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtempio.h"
#include "core/modules/bus/myluxa02module.h"
#include "core/modules/bus/mybato01module.h"
#include "core/modules/bus/mydoorbirdmodule.h"
#include "core/modules/bus/myramq02module.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/mypaso07module.h"
#include "core/modules/bus/mypero01module.h"
#include "core/modules/bus/mypolutxmodule.h"
#include "core/modules/bus/mypero02module.h"
#include "core/modules/bus/mysiro01module.h"
#include "core/modules/bus/myridevodazamodule.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/myxhavi0xmodule.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/myxpeda02module.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/modules/bus/qb1module.h"
#include "core/modules/bus/qb2module.h"
#include "core/modules/bus/qb4module.h"
#include "core/modules/bus/qb6module.h"
#include "core/modules/bus/qdimmodule.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qfyromodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qirmodule.h"
#include "core/modules/bus/qjalen02module.h"
#include "core/modules/bus/qkemal01module.h"
#include "core/modules/bus/qkemal02module.h"
#include "core/modules/bus/qkemal04module.h"
#include "core/modules/bus/qkemal06module.h"
#include "core/modules/bus/qledmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmiremodule.h"
#include "core/modules/bus/qmiro01module.h"
#include "core/modules/bus/qmiro02module.h"
#include "core/modules/bus/qmiro04module.h"
#include "core/modules/bus/qmodbusmodule.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qnepomodule.h"
#include "core/modules/bus/qout10vmodule.h"
#include "core/modules/bus/qpolu02module.h"
#include "core/modules/bus/qpolu04module.h"
#include "core/modules/bus/qpolu06module.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/bus/qquma04module.h"
#include "core/modules/bus/qquma08module.h"
#include "core/modules/bus/qquma20module.h"
#include "core/modules/bus/qrula01module.h"
#include "core/modules/bus/qrula02module.h"
#include "core/modules/bus/qselumodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/bus/qvoken01module.h"
#include "core/modules/bus/qwikamodule.h"
#include "core/modules/bus/qwikavmodule.h"
#include "core/modules/bus/qxkolamodule.h"
#include "core/modules/bus/qxpedamodule.h"
#include "core/modules/ip/myjerv02module.h"
#include "core/modules/ip/myjerv04module.h"
#include "core/modules/ip/myjerv05module.h"
#include "core/modules/ip/myupok02module.h"
#include "core/modules/ip/myxolm05module.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/modules/qdummymodule.h"
#include "core/status/mycpustatus.h"
#include "core/modules/virtual/myaircomodbusmodule.h"
#include "core/modules/virtual/myelecmodbusmodule.h"
#include "core/modules/virtual/mygenmodbusmodule.h"
#include "core/modules/virtual/myobxmodule.h"
#include "core/modules/virtual/myvirtualxbvokiomodule.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myeventlogitem.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "core/status/myxseluiostatus.h"
#include "support/testmain.h"
#include "testmodule.h"

#include <QDataStream>
#include <QHostAddress>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using PairsPushTable = MyStatusData::IoStatusList;
using ModulePtrPushTable = std::unique_ptr<QBaseModule>;

// One row of the table: how to make a module of the class at an address, the
// I/O type of a push for it, and pairs that change it when they reach it.
struct EntryPushTable
{
    // Serves as the tag of the data row and as the key for the two exceptions at the end of the
    // push test, so it has to be unique and spelled exactly as it is there.
    const char* name;
    // Returns a new module on every call and hands its ownership to the caller. One row of the
    // push test calls it three times, once per away value and once for the accepted push.
    std::function<ModulePtrPushTable(quint32)> make;
    // Copied unchanged into both the refused and the accepted push, so the address is what tells
    // the two apart.
    QBaseIoDefs::TypeIo type;
    // A function rather than a finished list, so the variants are built when a test asks for them,
    // after initTestCase has registered types. An empty result limits the accepted push to the
    // check of the away flag.
    std::function<PairsPushTable()> pairs;
};

// Puts the module type in the top byte and a fixed pattern in the lower 24 bits: type 0x5A gives
// 0x5A00A55A. The cast comes before the shift, so that a type of 0x80 or more is not shifted into
// the sign bit of an int.
quint32 adrPushTable(QBaseModuleDefs::ModuleType type)
{
    return (quint32(type) << 24) | 0x00A55A;
}

// Covers the classes that can be built from an address and a version number alone; a class with
// another constructor does not compile here and needs its own lambda in the table. So does one
// that must get an I/O added before its push has something to change.
template <class M>
std::function<ModulePtrPushTable(quint32)> makerPushTable()
{
    return [](quint32 adr) { return ModulePtrPushTable(new M(adr, QVersionNumber(60))); };
}

// Wraps the typed event, not a bare bool, because the type stored in the variant is part of the
// payload. Rows for inputs and for TypeMovIo share it.
QVariant pushEventPushTable()
{
    return QVariant::fromValue(MyZvEnum::InputPushStatusEvent(MyZvEnum::DEB_COURT, true));
}

// The payload is a list even for a single channel. Like the other payloads, it must differ from
// what a new module already holds: the push test ends by requiring a changed snapshot.
QVariant channelsPushTable()
{
    MyDmxChannelData data;
    data.setOffset(0);
    data.setValue(200);
    return QVariant::fromValue(QList<MyDmxChannelData>{data});
}

QVariant temperaturePushTable()
{
    MytemperatureFullUpdateType update;
    update.finalTemperature = 23.4;
    update.currentHeatingSetPoint = 19.0;
    update.currentCoolingSetPoint = 24.0;
    update.modeTemperature = MyZvEnum::ModeAuto;
    update.modeRegulation = MyZvEnum::ModeHeat;
    return QVariant::fromValue(update);
}

// The key that goes with this payload depends on the class: the table sends it under 255 to
// MyJerv02Module and MyJerv04Module, but under -1 to MyJerv05Module.
QVariant cpuPushTable()
{
    MyCpuStatus status;
    status.setNbrCpu(2);
    status.set1minLoad(80);
    return QVariant::fromValue(status);
}

// One reading on one phase is enough, since the snapshot comparison needs just a single
// difference.
QVariant meterPushTable()
{
    MyElecIoStatus status;
    status.setVoltage(MyZvEnum::ElecPhaseL1, 231);
    return QVariant::fromValue(status);
}

// A driver wrapper that owns its driver, so the table can hold it alone.
class DriverWrapperPushTable : public MyVirtualXbvokioModule
{
public:
    // The base is initialised before the member, so the base takes its reference while the
    // parameter still owns the driver. Moving the unique_ptr afterwards changes the owner but not
    // the driver's place in memory, and the reference stays valid.
    explicit DriverWrapperPushTable(std::unique_ptr<MyBvokIo> driver)
        : MyVirtualXbvokioModule(*driver)
        , m_driver(std::move(driver))
    {
    }

private:
    // Held only to keep the driver alive as long as the wrapper; the base works through its own
    // reference.
    std::unique_ptr<MyBvokIo> m_driver;
};

// Makes a new station for each module, so two modules built from the same row do not share one. It
// has one button and one relay.
QSharedPointer<MyDoorBirdItem> stationPushTable()
{
    auto station = QSharedPointer<MyDoorBirdItem>::create();
    station->setIp(QHostAddress(QStringLiteral("192.168.1.50")));
    station->setListOfButton({{QStringLiteral("Bell"), 1}});
    station->setListOfRelay({QStringLiteral("1")});
    return station;
}

// The single source of rows for both data functions and for the count check. To add a class, add a
// row here and raise the expected count in everyModuleClassListed; the position in the list also
// feeds into the module address used by the push test.
const QList<EntryPushTable>& entriesPushTable()
{
    using Defs = QBaseModuleDefs;
    using Io = QBaseIoDefs;
    // Built once, on the first call, and kept until the program ends, so references to a row stay
    // valid in the tests. In the pairs, the literal decides the type inside the variant: 120u is
    // stored as unsigned, 51.5 as double and true as bool.
    static const QList<EntryPushTable> entries{
        {"QDummyModule",
         [](quint32 adr) {
             // The record is local to this lambda and the module outlives it, so the pointer
             // passed below is good only during construction.
             const TModule record = TestModules::moduleRecord(adr, 0x10, 1, "placeholder");
             return ModulePtrPushTable(new QDummyModule(&record, nullptr));
         },
         Io::TypeUnknown, [] { return PairsPushTable(); }},
        {"QDimModule", makerPushTable<QDimModule>(), Io::TypeDimIo,
         [] { return PairsPushTable{{2, 75}, {8, 0xFF}}; }},
        {"QOut10VModule", makerPushTable<QOut10VModule>(), Io::TypeOut10VIo,
         [] { return PairsPushTable{{0, 50}, {1, 1}}; }},
        {"QDmxModule",
         [](quint32 adr) {
             // Needs more than the template offers: an RGB I/O is created at 0 and added by hand,
             // to give the channel list sent under key 0 a place to land.
             auto* module = new QDmxModule(adr, QVersionNumber(60));
             auto* io = new QDmxIo(module, 0);
             io->setDmxType(MyZvEnum::DMX_TYPE_RGB);
             module->appendIo(io);
             return ModulePtrPushTable(module);
         },
         Io::TypeDmxIo, [] { return PairsPushTable{{0, channelsPushTable()}}; }},
        {"MyLuxa02Module",
         [](quint32 adr) {
             auto* module = new MyLuxa02Module(adr, QVersionNumber(60));
             // Adds the RGB item before the module is handed out, so that it is already part of
             // the snapshot taken before the push.
             module->addItem(MyZvEnum::DMX_TYPE_RGB, 1);
             return ModulePtrPushTable(module);
         },
         Io::TypeDmxIo, [] { return PairsPushTable{{0, channelsPushTable()}}; }},
        {"MyBato01Module", makerPushTable<MyBato01Module>(), Io::TypeElecIo,
         [] { return PairsPushTable{{0, meterPushTable()}}; }},
        {"QTriElecModule", makerPushTable<QTriElecModule>(), Io::TypeElecIo,
         [] { return PairsPushTable{{0, meterPushTable()}}; }},
        {"QMonElecModule", makerPushTable<QMonElecModule>(), Io::TypeElecIo,
         [] { return PairsPushTable{{0, meterPushTable()}}; }},
        {"MyXhavi0xModule",
         [](quint32 adr) { return ModulePtrPushTable(new MyXhavi0xModule(Defs::XHAVI04, adr, QVersionNumber(60))); },
         Io::TypeUnknown,
         [] {
             MyPowerSupplyIoStatus status;
             status.setUpdateType(MyPowerSupplyIoStatus::UpdateAllMeasures);
             status.setCurrent(850);
             status.setVoltage(162);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"QSeluModule",
         [](quint32 adr) {
             auto* module = new QSeluModule(adr, QVersionNumber(60));
             // The I/O is created at 0, the same number as the key of the pair below, and with the
             // same type as the push.
             module->createDynamicIo(QBaseIoDefs::TypeDaliIo, 0);
             return ModulePtrPushTable(module);
         },
         Io::TypeDaliIo,
         [] {
             MyXseluIoStatus status;
             status.setValue(60);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"QNepoModule", makerPushTable<QNepoModule>(), Io::TypeNepoIo,
         [] { return PairsPushTable{{0, QVariant::fromValue(MyZvEnum::NepoGoingUp)}}; }},
        {"QWikavModule", makerPushTable<QWikavModule>(), Io::TypeNepoIo,
         [] { return PairsPushTable{{0, QVariant::fromValue(MyZvEnum::NepoGoingUp)}}; }},
        {"QNepobtModule", makerPushTable<QNepobtModule>(), Io::TypeNepobtIo,
         [] { return PairsPushTable{{0, QVariant::fromValue(MyZvEnum::NepoGoingUp)}}; }},
        {"MyVedalo01Module",
         [](quint32 adr) {
             auto* module = new MyVedalo01Module(adr, QVersionNumber(60));
             // The I/O is built with this module as its first argument and number 0, matching the
             // key used in the pair.
             module->addBvokIo(new MyBvokIo(module, 0));
             return ModulePtrPushTable(module);
         },
         Io::TypeBvokIo,
         [] {
             MyBvokIoStatus status;
             status.setValue(70);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"MyXkroma01Module", makerPushTable<MyXkroma01Module>(), Io::TypeUnknown,
         [] { return PairsPushTable{{0, 60}}; }},
        {"QAmpliModule", makerPushTable<QAmpliModule>(), Io::TypeSoundIo,
         [] {
             MySoundIoStatus status;
             status.setSource(MySoundIoStatus::Sources(1));
             status.setPower(1);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"QXkolaModule", makerPushTable<QXkolaModule>(), Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"QIrModule", makerPushTable<QIrModule>(), Io::TypeIrIo,
         [] {
             // Uses the TelecoPushStatusEvent type with a number, where the input rows use
             // InputPushStatusEvent with a bool; the two are different types inside the variant.
             return PairsPushTable{
                 {0, QVariant::fromValue(MyZvEnum::TelecoPushStatusEvent(MyZvEnum::DEB_COURT, 5))}};
         }},
        {"QFyroModule", makerPushTable<QFyroModule>(), Io::TypeFyroIo, [] { return PairsPushTable(); }},
        {"QLino_01Module", makerPushTable<QLino_01Module>(), Io::TypeUnknown, [] { return PairsPushTable(); }},
        {"QPulseModule", makerPushTable<QPulseModule>(), Io::TypePulseIo, [] { return PairsPushTable(); }},
        {"QRula01Module", makerPushTable<QRula01Module>(), Io::TypeTempIo,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"QRula02Module",
         [](quint32 adr) { return ModulePtrPushTable(new QRula02Module(Defs::XRULA02, adr, QVersionNumber(60))); },
         Io::TypeTempIo, [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"MyPero01Module", makerPushTable<MyPero01Module>(), Io::TypeTempIo,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"MyPero02Module", makerPushTable<MyPero02Module>(), Io::TypeTempIo,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"MySiro01Module", makerPushTable<MySiro01Module>(), Io::TypeWindIo,
         [] {
             MyWindIoStatus status;
             status.setSpeed(12.5f);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"QIn10VModule", makerPushTable<QIn10VModule>(), Io::TypeIn10VIo, [] { return PairsPushTable{{0, 120u}}; }},
        {"QFanModule", makerPushTable<QFanModule>(), Io::TypeXhumoComboIo,
         [] {
             MyXhumoComboIoStatus status;
             status.setSpeed(MyXhumoComboIoStatus::Speed2);
             status.setRegulation(MyXhumoComboIoStatus::RegulationHeating);
             return PairsPushTable{{0, QVariant::fromValue(status)}};
         }},
        {"QB1Module", makerPushTable<QB1Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QB2Module", makerPushTable<QB2Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QB4Module", makerPushTable<QB4Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QB6Module", makerPushTable<QB6Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QMovModule", makerPushTable<QMovModule>(), Io::TypeMovIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"MyPaso06Module", makerPushTable<MyPaso06Module>(), Io::TypeMovIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"MyPaso07Module", makerPushTable<MyPaso07Module>(), Io::TypeMovIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QQuma04Module", makerPushTable<QQuma04Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QQuma08Module", makerPushTable<QQuma08Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QQuma20Module", makerPushTable<QQuma20Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QMireModule", makerPushTable<QMireModule>(), Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"QWikaModule", makerPushTable<QWikaModule>(), Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"QXpedaModule", makerPushTable<QXpedaModule>(), Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"QLedModule", makerPushTable<QLedModule>(), Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"MyXpeda02Module", makerPushTable<MyXpeda02Module>(), Io::TypeTorIo,
         [] { return PairsPushTable{{0, true}}; }},
        {"QMiro01Module", makerPushTable<QMiro01Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{0, pushEventPushTable()}}; }},
        {"QMiro02Module", makerPushTable<QMiro02Module>(), Io::TypeOutputC8Io,
         [] { return PairsPushTable{{1, true}}; }},
        {"QMiro04Module", makerPushTable<QMiro04Module>(), Io::TypeOutputC8Io,
         [] { return PairsPushTable{{3, true}}; }},
        {"QKemal01Module", makerPushTable<QKemal01Module>(), Io::TypeTempIo,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"QKemal02Module", makerPushTable<QKemal02Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{1, pushEventPushTable()}}; }},
        {"QKemal04Module", makerPushTable<QKemal04Module>(), Io::TypeOutputC8Io,
         [] { return PairsPushTable{{2, true}}; }},
        {"QKemal06Module", makerPushTable<QKemal06Module>(), Io::TypeUnknown,
         [] { return PairsPushTable{{12, temperaturePushTable()}}; }},
        {"QPolu02Module", makerPushTable<QPolu02Module>(), Io::TypePoluIo, [] { return PairsPushTable{{0, true}}; }},
        {"QPolu04Module", makerPushTable<QPolu04Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{3, pushEventPushTable()}}; }},
        {"QPolu06Module", makerPushTable<QPolu06Module>(), Io::TypeUnknown,
         [] { return PairsPushTable{{11, true}}; }},
        {"MyPolutxModule",
         [](quint32 adr) {
             // The version comes from the class itself for the FACES_04 type, instead of the fixed
             // 60 that the template passes.
             return ModulePtrPushTable(new MyPolutxModule(adr, MyPolutxModule::getVirtualVersion(Defs::FACES_04)));
         },
         Io::TypeTempIo, [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"QVoken01Module", [](quint32 adr) { return ModulePtrPushTable(new QVoken01Module(adr, QVersionNumber(61))); },
         Io::TypeVokenOutIo, [] { return PairsPushTable{{5, true}}; }},
        {"QJalen02Module", makerPushTable<QJalen02Module>(), Io::TypeUnknown,
         [] { return PairsPushTable{{6, temperaturePushTable()}, {0, pushEventPushTable()}}; }},
        {"MyRidevodazaModule", makerPushTable<MyRidevodazaModule>(), Io::TypeTempIo,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"MyJerv02Module", makerPushTable<MyJerv02Module>(), Io::TypeTorIo,
         [] { return PairsPushTable{{7, true}, {255, cpuPushTable()}}; }},
        {"MyJerv04Module", makerPushTable<MyJerv04Module>(), Io::TypeUnknown,
         [] { return PairsPushTable{{255, cpuPushTable()}}; }},
        {"MyJerv05Module", makerPushTable<MyJerv05Module>(), Io::TypeInputIo,
         [] { return PairsPushTable{{3, pushEventPushTable()}, {-1, cpuPushTable()}}; }},
        {"QXolm02Module",
         [](quint32 adr) {
             // This constructor takes a module type and two version numbers, which the template
             // cannot supply.
             return ModulePtrPushTable(new QXolm02Module(Defs::XOLM04, adr, QVersionNumber(3), QVersionNumber(3)));
         },
         Io::TypeUnknown, [] { return PairsPushTable{{20, true}, {2, pushEventPushTable()}}; }},
        {"MyXolm05Module",
         [](quint32 adr) { return ModulePtrPushTable(new MyXolm05Module(adr, QVersionNumber(3), QVersionNumber(3))); },
         Io::TypeUnknown, [] { return PairsPushTable{{5, true}, {8, temperaturePushTable()}, {10, 51.5}}; }},
        // Its pushes only mark it present.
        {"MyUpok02Module", makerPushTable<MyUpok02Module>(), Io::TypeUnknown, [] { return PairsPushTable(); }},
        {"QModBusModule", makerPushTable<QModBusModule>(), Io::TypeDummyIo, [] { return PairsPushTable(); }},
        {"MyRamq02Module", makerPushTable<MyRamq02Module>(), Io::TypeUnknown, [] { return PairsPushTable(); }},
        {"MyObxModule", makerPushTable<MyObxModule>(), Io::TypeVarObj, [] { return PairsPushTable(); }},
        {"MyVirtualXbvokioModule",
         [](quint32 adr) {
             auto driver = std::make_unique<MyBvokIo>(nullptr, 0);
             // The wrapper's constructor receives nothing but the driver, so the address can reach
             // the module only this way. It is set before the wrapper is built.
             driver->setAddress(adr);
             return ModulePtrPushTable(new DriverWrapperPushTable(std::move(driver)));
         },
         Io::TypeBvokIo, [] { return PairsPushTable(); }},
        {"MyGenModbusModule",
         [](quint32 adr) {
             auto* module = new MyGenModbusModule(adr, QVersionNumber(1, 0, 0));
             // Gives the pair under key 0 an I/O of the pushed type to act on.
             module->createDynamicIo(Io::TypeTorIo, 0);
             return ModulePtrPushTable(module);
         },
         Io::TypeTorIo, [] { return PairsPushTable{{0, true}}; }},
        {"MyElecModbusModule", makerPushTable<MyElecModbusModule>(), Io::TypeUnknown,
         [] { return PairsPushTable{{0, meterPushTable()}}; }},
        {"MyAircoModbusModule", makerPushTable<MyAircoModbusModule>(), Io::TypeUnknown,
         [] { return PairsPushTable{{0, temperaturePushTable()}}; }},
        {"MyDoorBirdModule",
         [](quint32 adr) { return ModulePtrPushTable(new MyDoorBirdModule(adr, stationPushTable())); },
         Io::TypeCamIo,
         [] { return PairsPushTable{{0, QVariant::fromValue(MyZvEnum::DoorStationStatuses(MyZvEnum::Online))}}; }},
    };
    return entries;
}

// Everything a push could change in the module and its I/Os, the away flag
// aside: the parameter blocks of the module and of each I/O, what each I/O
// shows, and every status read-out.
struct StatePushTable
{
    // One byte stream for all parameter blocks and displayed values. Two snapshots of the same
    // module write the same fields in the same order, so comparing the bytes compares every field
    // written.
    QByteArray blocks;
    // Ordered by the numeric value of the status type, which makes the lists of two snapshots line
    // up entry by entry.
    QList<MyStatusData> statuses;

    bool operator==(const StatePushTable& other) const
    {
        return blocks == other.blocks && statuses == other.statuses;
    }
};

// Takes the module as const and reads it through its public getters. The away flag is left out on
// purpose: an accepted push clears it for nearly every class, so including it would make the final
// "something changed" check pass even if the pairs had no effect.
StatePushTable statePushTable(const QBaseModule& module)
{
    StatePushTable state;
    QDataStream out(&state.blocks, QIODevice::WriteOnly);
    // Pins the stream format, so the encoding of the values does not follow the default of the Qt
    // release in use.
    out.setVersion(QDataStream::Qt_5_15);
    module.serializeParam(out);
    for (int i = 0; i < module.getNumberOfIo(); ++i) {
        const QBaseIo* io = module.getIo(i);
        // An index below getNumberOfIo() may still yield null; such a gap adds nothing to the
        // stream.
        if (!io)
            continue;
        io->serializeParam(out);
        // Covers what an I/O shows as well as its stored parameters, so a change that reaches only
        // an icon, a label or the first-status flag is caught too.
        out << io->isInitialStatusReceived() << io->getIconStatus() << io->getLabelStatus() << io->getIconOn()
            << io->getNodeIcon(true);
    }
    // Tries every value a quint8 can hold, 0 to 255, and keeps those the validator accepts. A
    // status type added later is then picked up without a change here.
    for (int raw = 0; raw < 256; ++raw) {
        bool ok = false;
        const MyZvEnum::StatusType kind = MyZvEnum::validateStatusType(quint8(raw), &ok);
        if (ok)
            state.statuses.append(module.getStatus(kind));
    }
    return state;
}

// Both the refused and the accepted pushes are built here, which keeps them identical except for
// the address.
MyStatusData pushPushTable(quint32 adr, QBaseIoDefs::TypeIo type, const PairsPushTable& pairs)
{
    MyStatusData push;
    push.setType(type);
    push.setAdrAbsolue(adr);
    push.setIoStatusList(pairs);
    return push;
}

} // namespace

// Every module class: a status push for another address changes nothing at
// all, the away flag included, logs one line and is answered with the empty
// record; the same push for the module itself does change it.
class TestPushForAnotherModule : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds these slots by name. initTestCase runs once at the start, init runs before
    // every test function and every data row, and a slot ending in _data feeds the test with the
    // same name. Renaming one half of such a pair cuts the link.
    void init();
    void initTestCase();
    void everyModuleClassListed();
    void pushForAnotherAddressChangesNothing_data();
    void pushForAnotherAddressChangesNothing();
    void ioTypeIndexOfAnotherModulesIo_data();
    void ioTypeIndexOfAnotherModulesIo();
};

// Each case expects its own lines, whatever ran just before it.
void TestPushForAnotherModule::init()
{
    // A static call, so what it clears is shared by all the rows of this process. One row of the
    // push test expects six warnings with the same text: two away values times three addresses.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestPushForAnotherModule::initTestCase()
{
    // Done once, ahead of all rows, because the tests put these types into variants and compare
    // the results.
    MyStatusData::registerMetaType();
    QTempIo::registerMetaType();
    MyDmxChannelData::registerMetaType();
}

void TestPushForAnotherModule::everyModuleClassListed()
{
    // Every concrete module class of the model; a new one joins the table.
    QSet<QString> names;
    for (const EntryPushTable& entry : entriesPushTable())
        names.insert(QString::fromLatin1(entry.name));
    // A set drops duplicates, so a name listed twice makes it smaller than the table.
    QCOMPARE(names.size(), entriesPushTable().size());
    // The expected number is written out by hand, so a row that is added or lost fails here until
    // someone confirms the new count.
    QCOMPARE(names.size(), 71);
}

void TestPushForAnotherModule::pushForAnotherAddressChangesNothing_data()
{
    // Only the index travels through the data table; the test looks the row up again. The column
    // type has to match the int used in QFETCH and streamed below.
    QTest::addColumn<int>("entry");
    for (int i = 0; i < entriesPushTable().size(); ++i)
        QTest::newRow(entriesPushTable().at(i).name) << i;
}

void TestPushForAnotherModule::pushForAnotherAddressChangesNothing()
{
    QFETCH(int, entry);
    const EntryPushTable& row = entriesPushTable().at(entry);
    // The first row gets 0x5A00A55A and the last of the 71 gets 0x5A00A5A0. The sum never carries
    // into the top byte, so the type part stays 0x5A for all rows.
    const quint32 adr = adrPushTable(QBaseModuleDefs::ModuleType(0x5A)) + quint32(entry);
    const PairsPushTable pairs = row.pairs();

    // Both starting values are needed: with true, a refused push must not mark the module present;
    // with false, it must not mark it away.
    for (const bool away : {true, false}) {
        const ModulePtrPushTable module = row.make(adr);
        QVERIFY(module);
        module->setAway(away);
        // Taken after setAway, so anything that call changes is already included and cannot be
        // blamed on the push.
        const StatePushTable before = statePushTable(*module);

        // Three ways to miss: the next address, zero, and the same lower 24 bits under a different
        // top byte. For 0x5A00A55A the last one is 0xA500A55A, which catches a comparison that
        // ignores the type part.
        for (const quint32 other : {adr + 1, quint32(0), adr ^ 0xFF000000u}) {
            // Must come before the push. It swallows one matching warning, and the test fails if
            // that warning never arrives, so each push has to log again.
            QTest::ignoreMessage(QtWarningMsg, "Wrong absolute address, abort");
            const MyStatusData answer = module->updateStatus(pushPushTable(other, row.type, pairs));
            QCOMPARE(answer, MyStatusData());
            QCOMPARE(module->isAway(), away);
            // Always compared with the first snapshot, so a small change left by an earlier
            // address would also show up at a later one.
            QVERIFY(statePushTable(*module) == before);
        }
    }

    // The same push for the module itself marks it present and, when it
    // carries pairs, changes it: the refusal above was no accident.
    const ModulePtrPushTable module = row.make(adr);
    // Starts from away, so that the switch to present can be seen; a module that was already
    // present would prove nothing.
    module->setAway(true);
    const StatePushTable before = statePushTable(*module);
    module->updateStatus(pushPushTable(adr, row.type, pairs));
    // The project pseudo-module and the Modbus interface are never shown
    // present by a push.
    const QByteArray name(row.name);
    // The right side is the expected flag: true for the two named classes, which stay away, and
    // false for all others. Since name is a QByteArray, == compares the text and not the pointers.
    QCOMPARE(module->isAway(), name == "MyRamq02Module" || name == "MyObxModule");
    // Asks only that something differs. In a row with several pairs, one that takes effect is
    // enough to pass. Rows without pairs skip this check, as nothing in their push could alter the
    // snapshot.
    if (!pairs.isEmpty())
        QVERIFY(!(statePushTable(*module) == before));
}

void TestPushForAnotherModule::ioTypeIndexOfAnotherModulesIo_data()
{
    // Reuses the same rows, so a class added to the table is covered by both tests.
    pushForAnotherAddressChangesNothing_data();
}

void TestPushForAnotherModule::ioTypeIndexOfAnotherModulesIo()
{
    QFETCH(int, entry);
    const EntryPushTable& row = entriesPushTable().at(entry);
    // Two modules from the same factory are set up alike and differ in address only. An I/O of one
    // therefore matches its counterpart in type and position, and a lookup based on those alone
    // would wrongly find it.
    const ModulePtrPushTable module = row.make(0x5A000100);
    const ModulePtrPushTable other = row.make(0x5A000200);

    // A null I/O must give the same "not found" answer as a foreign one. For a module without
    // I/Os, this is the only check made, as the loop below does not run.
    QCOMPARE(module->getIoTypeIndex(nullptr), -1);
    for (int i = 0; i < other->getNumberOfIo(); ++i) {
        const QBaseIo* foreign = other->getIo(i);
        if (!foreign)
            continue;
        QCOMPARE(module->getIoTypeIndex(foreign), -1);
    }
}

// The test class is declared in a .cpp file, so the moc output must be included after it; without
// that include, the link fails for want of the class's meta-object.
AMBERVAULT_TEST_APPLESS(TestPushForAnotherModule)
#include "tst_pushforanothermodule.moc"
