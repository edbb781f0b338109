/*
 * Feeds any bytes to the stream operators of the program's data records. Each type becomes an
 * entry with two functions: one hands a fresh object with its reader and writer to
 * FuzzSupport::readWriteRead, the other writes sample objects as seeds with the same operator. The
 * table of entries is built once and serves both the runs and the seeds of the records target, so
 * the two work on the same types in the same order. The statuspush target does without the table
 * and reads its whole input as one MyStatusData. The samples use fixed dates and numbers, not the
 * clock.
 */
#include "fuzzsupport.h"

#include "core/audio/mystationclass.h"
#include "core/com/myzvcomdevice.h"
#include "core/doorstation/mydoorbirditem.h"
#include "core/io/myrgbwio.h"
#include "core/io/myzvioobject.h"
#include "core/io/myzvobject.h"
#include "core/io/qtempio.h"
#include "core/modbus/mymodbusregitem.h"
#include "core/modbus/mymodbuszvitem.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamdoorstation.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamperiodicreset.h"
#include "core/params/myparamvoicecontrol.h"
#include "core/params/mytempioslave.h"
#include "core/params/mytempodmxitem.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparambx.h"
#include "core/params/qparamdimmer.h"
#include "core/scripting/myluamodbusitem.h"
#include "core/status/mybvokiostatus.h"
#include "core/status/mycloudstatus.h"
#include "core/status/mycpustatus.h"
#include "core/status/mydimiostatus.h"
#include "core/status/mydmxchanneldata.h"
#include "core/status/myeleciostatus.h"
#include "core/status/myemmcstoragestatus.h"
#include "core/status/myeventlogitem.h"
#include "core/status/myluascriptstatus.h"
#include "core/status/mymemstatus.h"
#include "core/status/mymodbusregstatus.h"
#include "core/status/mypartitioninfo.h"
#include "core/status/mypowersupplyiostatus.h"
#include "core/status/mysoundiostatus.h"
#include "core/status/mystatusdata.h"
#include "core/status/mytempiostatus.h"
#include "core/status/mytoriostatus.h"
#include "core/status/mywindiostatus.h"
#include "core/status/myxhumocomboiostatus.h"
#include "core/status/myxseluiostatus.h"
#include "core/status/myzvbusgwstatus.h"
#include "core/tempprofiles/mytempplageitem.h"
#include "core/tempprofiles/mytempprofileitem.h"

#include <QDateTime>
#include <QTimeZone>
#include <QUrl>

#include <memory>

namespace FuzzRecords {

namespace {

using FuzzSupport::Entry;
using FuzzSupport::written;

// A record read with its stream operators, made by make, seeded with samples.
template <typename T, typename Make>
Entry recordEntryFuzzRecords(const char* name, Make make, const QList<T>& samples)
{
    Entry entry;
    entry.name = name;
    // The entry outlives this call, so make and the name pointer are captured by value. The text
    // behind name is not copied here and must live as long as the entry, which the string literals
    // of the table do.
    entry.run = [name, make](const QByteArray& data) {
        // Objects come from make and not from a shared instance, so fields set by one input do not
        // leak into the next. The surrounding lambda is const, so a make whose call operator is
        // mutable would not compile.
        FuzzSupport::readWriteRead(
            name, data, [&make] { return std::make_unique<T>(make()); }, [](T& t, QDataStream& in) { in >> t; },
            [](const T& t, QDataStream& out) { out << t; });
    };
    // The closure keeps its own copy of the samples, because the list passed in is usually a
    // temporary. They are turned into bytes only when the seeds are asked for, one seed per
    // sample, so an empty list gives no seeds.
    entry.seeds = [samples] {
        QList<QByteArray> seeds;
        for (const T& sample : samples)
            seeds << written([&sample](QDataStream& out) { out << sample; });
        return seeds;
    };
    return entry;
}

// For types with a default constructor. A call with two arguments can only match this overload,
// since Make could not be deduced in the other. Without samples the one seed is a default-built T,
// as for QParamBacklight. For a list type the outer braces hold the samples and the inner ones the
// elements: {{voice, voice}} is one seed, a list of two.
template <typename T>
Entry recordEntryFuzzRecords(const char* name, const QList<T>& samples = {T()})
{
    return recordEntryFuzzRecords<T>(name, [] { return T(); }, samples);
}

// Only the address varies, so two registers put in one item still differ. Both texts are filled,
// so the seed holds strings that mutations can damage.
MyModbusRegItem sampleRegisterFuzzRecords(quint16 address)
{
    MyModbusRegItem reg;
    reg.setModbusType(MyModbusRegItem::ModbusRegTypeHolding);
    reg.setAddressOffset(address);
    reg.setNbrData(2);
    reg.setRegisterName(QStringLiteral("Speed"));
    reg.setUserDescription(QStringLiteral("Fan speed"));
    return reg;
}

// Two registers, at offsets 10 and 11, give the item a nested list with more than one element.
// Both return texts are set to different strings, so a mix-up of the two fields would change the
// record.
MyModbusZvItem sampleZvItemFuzzRecords()
{
    MyModbusZvItem item;
    item.setZvRegType(MyZvEnum::RegisterFanSpeed);
    item.setSendOnChange(true);
    item.addModbusReg(sampleRegisterFuzzRecords(10));
    item.addModbusReg(sampleRegisterFuzzRecords(11));
    item.setModbus2zvRetInfo(QStringLiteral("return v"));
    item.setZv2modbusRetInfo(QStringLiteral("return w"));
    return item;
}

// Nests three levels: the registers sit in the sample item, and the item sits in this one. A
// change to sampleZvItemFuzzRecords therefore changes the seed of MyLuaModbusItem too.
MyLuaModbusItem sampleLuaItemFuzzRecords()
{
    MyLuaModbusItem item;
    item.setModbusZvItem(sampleZvItemFuzzRecords());
    item.setScriptIn(QStringLiteral("return x * 2"));
    item.setScriptOut(QStringLiteral("return x / 2"));
    item.addZvLuaConstants(1, QStringLiteral("FAN_LOW"));
    return item;
}

// The stamp comes from the caller, so the table can add the same profile once for each kind of
// QDateTime. The two ranges start at 07:00 and 22:30 and are passed in ascending order of time.
MyTempProfileItem sampleProfileFuzzRecords(const QDateTime& stamp)
{
    MyTempProfileItem profile;
    profile.setId(3);
    profile.setName(QStringLiteral("Week"));
    MyTempPlageItem morning;
    morning.setTemperature(21.5);
    morning.setTimeBegin(QTime(7, 0));
    MyTempPlageItem night;
    night.setTemperature(17.0);
    night.setTimeBegin(QTime(22, 30));
    profile.setPlages({morning, night});
    profile.setLastProfileUpdateTime(stamp);
    return profile;
}

MyEmmcStorageStatus sampleStorageFuzzRecords()
{
    MyEmmcStorageStatus status;
    // The size needs more than 32 bits: 8000000000 is above 4294967295, so a field cut to 32 bits
    // would not keep it.
    status.setSize(8000000000ull);
    MyPartitionInfo root;
    root.setSize(1000000);
    root.setFreeSpace(250000);
    root.setDevNodeName("mmcblk0p1");
    root.setMountPointName("/");
    status.addPartition(root);
    // The same partition goes in twice, to ask for a list of two equal elements.
    status.addPartition(root);
    return status;
}

// A fixed timestamp instead of the current time keeps the seed bytes equal between runs.
MyEventLogItem sampleEventFuzzRecords()
{
    MyEventLogItem event;
    event.setLevelStatus(MyEventLogItem::LvlCritical);
    event.setData("overheat");
    event.setTimestamp(1700000000);
    return event;
}

// Sets the URL, serial, alias and version, as a counterpart to the default-built device that the
// table lists before it.
MyZvComDevice sampleDeviceFuzzRecords()
{
    MyZvComDevice device;
    device.setUrl(QUrl(QStringLiteral("tcp://192.168.1.10:6000")), MyZvComDevice::TargetLan, true);
    device.setSerial(0x54000123);
    device.setAlias(QStringLiteral("Garage"));
    device.setVersion(QVersionNumber(3, 2, 1));
    return device;
}

// The number tells notifications apart: the list sample holds 4 and 5 under the same 64-bit first
// argument, whose low 32 bits are zero.
MyCloudNotificationObj sampleNotificationFuzzRecords(quint32 number)
{
    MyCloudNotificationObj notification(Q_UINT64_C(0x1122334400000000), number);
    notification.setName(QStringLiteral("Door"));
    return notification;
}

// Builds the table behind the records target. A new type needs its two stream operators and one
// line here; a type that has to be constructed with arguments passes a make function as well, as
// MyZvObject and MyZvIoObject do.
QList<Entry> recordEntriesFuzzRecords()
{
    // One wall clock time, 08:00, in three time specs, and so three different instants. In May
    // Paris is two hours ahead of UTC, so zoned is 06:00 UTC, while offset, 3600 seconds ahead, is
    // 07:00 UTC.
    const QDateTime utc(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
    const QDateTime zoned(QDate(2024, 5, 1), QTime(8, 0), QTimeZone("Europe/Paris"));
    const QDateTime offset(QDate(2024, 5, 1), QTime(8, 0), Qt::OffsetFromUTC, 3600);
    // The filled objects stand beside default-built ones in the table, so the seeds show a record
    // both untouched and changed. The voice sample is the exception in its list entry, which holds
    // it twice.
    QParamDimmer dimmer;
    dimmer.setValMin(10);
    dimmer.setValMax(200);
    QParamBx bx;
    // The night passes midnight: its start, 22:00, is later on the clock than its end, 06:30.
    bx.setStartNight(QTime(22, 0));
    bx.setEndNight(QTime(6, 30));
    MyParamVoiceControl voice;
    voice.setUseVoiceControl(true);
    voice.setFriendlyName(QStringLiteral("Lamp"));
    MyTorIoStatus relay;
    relay.setValue(true);
    relay.setCurrentOperatingTime(42);

    // For MyZvObject and MyZvIoObject the make function starts from id 0 while the sample has
    // another id, so the seed brings a value that the new object does not already hold.
    return {
        recordEntryFuzzRecords<QParamDimmer>("QParamDimmer", {QParamDimmer(), dimmer}),
        recordEntryFuzzRecords<QParamBx>("QParamBx", {QParamBx(), bx}),
        recordEntryFuzzRecords<QParamBacklight>("QParamBacklight"),
        recordEntryFuzzRecords<MyParamDaliSlave>("MyParamDaliSlave"),
        recordEntryFuzzRecords<MyParamDoorStation>("MyParamDoorStation"),
        recordEntryFuzzRecords<QList<MyParamDoorStation>>("QList<MyParamDoorStation>",
                                                          {{MyParamDoorStation(), MyParamDoorStation()}}),
        recordEntryFuzzRecords<MyParamLinkAccessCtrl>("MyParamLinkAccessCtrl"),
        recordEntryFuzzRecords<MyParamPeriodicReset>("MyParamPeriodicReset"),
        recordEntryFuzzRecords<MyParamVoiceControl>("MyParamVoiceControl", {MyParamVoiceControl(), voice}),
        recordEntryFuzzRecords<QList<MyParamVoiceControl>>("QList<MyParamVoiceControl>", {{voice, voice}}),
        recordEntryFuzzRecords<MyTempIoSlave>("MyTempIoSlave"),
        recordEntryFuzzRecords<QList<MyTempIoSlave>>("QList<MyTempIoSlave>", {{MyTempIoSlave(), MyTempIoSlave()}}),
        recordEntryFuzzRecords<MyTempoDmxItem>("MyTempoDmxItem"),
        recordEntryFuzzRecords<MyCardAccessItem>("MyCardAccessItem"),
        recordEntryFuzzRecords<MyModbusRegItem>("MyModbusRegItem", {sampleRegisterFuzzRecords(7)}),
        recordEntryFuzzRecords<MyModbusZvItem>("MyModbusZvItem", {sampleZvItemFuzzRecords()}),
        recordEntryFuzzRecords<MyLuaModbusItem>("MyLuaModbusItem", {sampleLuaItemFuzzRecords()}),
        recordEntryFuzzRecords<MyCloudNotificationObj>("MyCloudNotificationObj", {sampleNotificationFuzzRecords(4)}),
        recordEntryFuzzRecords<QList<MyCloudNotificationObj>>(
            "QList<MyCloudNotificationObj>", {{sampleNotificationFuzzRecords(4), sampleNotificationFuzzRecords(5)}}),
        recordEntryFuzzRecords<MyZvObject>(
            "MyZvObject", [] { return MyZvObject(MyZvObject::ZvObjModule, quint64(0)); },
            {MyZvObject(MyZvObject::ZvObjModule, Q_UINT64_C(0x2A00000500000000))}),
        recordEntryFuzzRecords<MyZvIoObject>(
            "MyZvIoObject", [] { return MyZvIoObject(0, QBaseIoDefs::TypeTorIo, 0); },
            {MyZvIoObject(Q_UINT64_C(0x2A00000500000000), QBaseIoDefs::TypeTorIo, 7)}),
        recordEntryFuzzRecords<MyTempPlageItem>("MyTempPlageItem"),
        recordEntryFuzzRecords<MyTempProfileItem>(
            "MyTempProfileItem",
            {sampleProfileFuzzRecords(utc), sampleProfileFuzzRecords(zoned), sampleProfileFuzzRecords(offset)}),
        recordEntryFuzzRecords<MyZvComDevice>("MyZvComDevice", {MyZvComDevice(), sampleDeviceFuzzRecords()}),
        recordEntryFuzzRecords<MyStationClass>("MyStationClass"),
        recordEntryFuzzRecords<QList<MyStationClass>>("QList<MyStationClass>", {{MyStationClass(), MyStationClass()}}),
        recordEntryFuzzRecords<MyDoorBirdItem>("MyDoorBirdItem"),
        recordEntryFuzzRecords<MyRgbwUpdateType>("MyRgbwUpdateType"),
        recordEntryFuzzRecords<MyHeatingSetPointType>("MyHeatingSetPointType"),
        recordEntryFuzzRecords<MyCoolingSetPointType>("MyCoolingSetPointType"),
        recordEntryFuzzRecords<MyModeTemperatureType>("MyModeTemperatureType"),
        recordEntryFuzzRecords<MyModeRegulType>("MyModeRegulType"),
        recordEntryFuzzRecords<MytemperatureUpdateType>("MytemperatureUpdateType"),
        recordEntryFuzzRecords<MyTemperatureUpdateRawType>("MyTemperatureUpdateRawType"),
        recordEntryFuzzRecords<MytemperatureFullUpdateType>("MytemperatureFullUpdateType"),
        recordEntryFuzzRecords<MyBvokIoStatus>("MyBvokIoStatus"),
        recordEntryFuzzRecords<MyCloudStatus>("MyCloudStatus"),
        recordEntryFuzzRecords<MyCpuStatus>("MyCpuStatus"),
        recordEntryFuzzRecords<MyDimIoStatus>("MyDimIoStatus"),
        recordEntryFuzzRecords<MyDmxChannelData>("MyDmxChannelData"),
        recordEntryFuzzRecords<MyElecIoStatus>("MyElecIoStatus"),
        recordEntryFuzzRecords<MyEmmcStorageStatus>("MyEmmcStorageStatus", {sampleStorageFuzzRecords()}),
        recordEntryFuzzRecords<MyPartitionInfo>("MyPartitionInfo"),
        recordEntryFuzzRecords<MyEventLogItem>("MyEventLogItem", {sampleEventFuzzRecords()}),
        recordEntryFuzzRecords<MyLuaScriptStatus>("MyLuaScriptStatus"),
        recordEntryFuzzRecords<MyMemStatus>("MyMemStatus"),
        recordEntryFuzzRecords<MyModbusRegStatus>("MyModbusRegStatus"),
        recordEntryFuzzRecords<MyPowerSupplyIoStatus>("MyPowerSupplyIoStatus"),
        recordEntryFuzzRecords<MySoundIoStatus>("MySoundIoStatus"),
        recordEntryFuzzRecords<MyTempIoStatus>("MyTempIoStatus"),
        recordEntryFuzzRecords<MyTorIoStatus>("MyTorIoStatus", {MyTorIoStatus(), relay}),
        recordEntryFuzzRecords<MyWindIoStatus>("MyWindIoStatus"),
        recordEntryFuzzRecords<MyXhumoComboIoStatus>("MyXhumoComboIoStatus"),
        recordEntryFuzzRecords<MyXseluIoStatus>("MyXseluIoStatus"),
        recordEntryFuzzRecords<MyZvBusGwStatus>("MyZvBusGwStatus"),
    };
}

// Both lambdas of the records target call this, so they share one table and its order.
const QList<Entry>& recordsFuzzRecords()
{
    // Built at the first call and kept until the program ends. Building it for each input would
    // construct every sample again, and a variable at namespace scope would be built before main
    // runs.
    static const QList<Entry> entries = recordEntriesFuzzRecords();
    return entries;
}

// Pushes as a master sends them, one per kind of value a push carries.
QList<QByteArray> pushSeedsFuzzRecords()
{
    MyTorIoStatus relay;
    relay.setValue(true);
    // Sixteen values and so sixteen seeds: plain Qt types first, then status records and a list of
    // them. The two QDateTime values differ in time spec, one UTC and one with a named zone.
    const QList<QVariant> values{
        QVariant(true), QVariant(42), QVariant(3.5), QVariant(QStringLiteral("text")), QVariant(QByteArray("raw")),
        QVariant(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC)),
        QVariant(QDateTime(QDate(2024, 5, 1), QTime(8, 0), QTimeZone("Europe/Paris"))),
        QVariant(QDate(2024, 5, 1)), QVariant(QTime(8, 0)), QVariant::fromValue(relay),
        QVariant::fromValue(MyTempIoStatus()), QVariant::fromValue(MyDimIoStatus()),
        QVariant::fromValue(MyEmmcStorageStatus(sampleStorageFuzzRecords())), QVariant::fromValue(MyEventLogItem()),
        QVariant::fromValue(QList<MyModbusRegStatus>{MyModbusRegStatus(), MyModbusRegStatus()}),
        QVariant::fromValue(MyZvBusGwStatus())};
    QList<QByteArray> seeds;
    for (const QVariant& value : values) {
        // A new push for each value, so each seed carries exactly one status item. One push reused
        // over the loop would gather the items of the earlier rounds.
        MyStatusData push;
        push.setFrameCounter(7);
        // The header fields are the same in every seed, so the seeds differ only in the value. The
        // type therefore stays TypeTorIo even where the value is a text or a date.
        push.setType(QBaseIoDefs::TypeTorIo);
        push.setAdrAbsolue(0x01000123);
        push.appendStatusItem(qMakePair(2, value));
        seeds << written([&push](QDataStream& out) { out << push; });
    }
    return seeds;
}

} // namespace

QList<FuzzTargets::Target> targets()
{
    return {
        {"records", [](const QByteArray& data) { FuzzSupport::runPicked(recordsFuzzRecords(), data); },
         [] { return FuzzSupport::pickedSeeds(recordsFuzzRecords()); }},
        {"statuspush",
         [](const QByteArray& data) {
             // The input has no selecting prefix here: its first byte already belongs to the push,
             // as in the seeds, which are written with the same operator.
             FuzzSupport::readWriteRead(
                 "statuspush", data, [] { return std::make_unique<MyStatusData>(); },
                 [](MyStatusData& push, QDataStream& in) { in >> push; },
                 [](const MyStatusData& push, QDataStream& out) { out << push; });
         },
         pushSeedsFuzzRecords},
    };
}

} // namespace FuzzRecords
