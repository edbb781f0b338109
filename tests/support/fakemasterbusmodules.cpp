// What the bus modules behind a fake master answer to their dialogs'
// buttons: the energy meters' live values, counters and reset, the pulse
// counter's counts, the amplifier's tuner, the light-bus module's scan, its
// drivers' light-on time and hellos, the infrared emitter's memory, the LCD
// push-buttons' font memory, the touch screens' network settings, and a DALI
// commissioning's reports, written from the modules' byte layouts (not from
// the program's decoders).

#include "support/fakemaster.h"

namespace fakemasterbusmodules {

constexpr quint8 CoAskData = 29;
constexpr quint8 CoData = 30;
constexpr quint8 CoSetData = 31;

constexpr quint8 SinglePhaseMeterType = 46;
constexpr quint8 ThreePhaseMeterType = 47;
constexpr quint8 PulseCounterType = 61;
constexpr quint8 AmplifierType = 35;
constexpr quint8 LightBusType = 90;
constexpr quint8 DaliInterfaceType = 63;
constexpr quint8 InfraredEmitterType = 37;
constexpr quint8 PushButtonLcdType = 38;
constexpr quint8 ColourPushButtonLcdType = 41;
constexpr quint8 TouchScreenType = 50;
constexpr quint8 TouchScreenV4Type = 55;
// Their font memory's checksum: a folded byte sum, a CRC-32 on the colour one.
constexpr int FoldedSumWidth = 2;
constexpr int Crc32Width = 4;
constexpr quint8 DaliProgress = 0x82;
constexpr quint8 DaliHardware = 0x86;
constexpr quint8 DaliEnd = 0x88;
constexpr quint8 LightBusScan = 6;
constexpr quint8 DriverListKind = 1;
constexpr quint8 RunningCountKind = 2;
constexpr quint8 LightOnKind = 4;
constexpr quint8 LightOnResetKind = 5;
constexpr char DriverRecordEnd = 0x44;
// A driver (XBVOKD500, type 81) that no project of the suite holds.
constexpr quint32 ScannedDriver = 0x51000123;
constexpr quint8 ScannedDriverVersion = 3;

constexpr quint8 LiveKind = 6;
constexpr quint8 CounterKind = 7;
constexpr quint8 CountingMode = 4;
// The record a version 5 meter sends goes on past the phases.
constexpr int LiveRecordSize = 20;
constexpr int LiveRecordV5Size = 27;
constexpr int UnusedCounterSize = 8;
constexpr int PhaseGap = 3;
constexpr int ResetTailSize = 16;

void append16(QByteArray& out, quint16 value)
{
    out.append(char(value >> 8)).append(char(value & 0xFF));
}

void append64(QByteArray& out, quint64 value)
{
    for (int shift = 56; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

QByteArray dateBytes(const QDate& date)
{
    QByteArray out;
    out.append(char(date.year() % 100)).append(char(date.month())).append(char(date.day()));
    return out;
}

// Two bytes nobody reads, then voltage, current and angle of each phase.
QByteArray liveRecord(const FakeMaster::EmulatedModule& module)
{
    QByteArray record(2, '\0');
    for (int i = 0; i < 3; ++i) {
        append16(record, module.meterVoltage[i]);
        append16(record, module.meterCurrent[i]);
        append16(record, quint16(module.meterAngle[i]));
    }
    const int size = qint8(module.helloVersion) >= 5 ? LiveRecordV5Size : LiveRecordSize;
    record.append(QByteArray(size - record.size(), '\0'));
    return record;
}

// Three-phase: counting mode, date, then each phase's counter and an unused
// word, three unused bytes between phases. Single-phase: date, counter and
// the unused word.
QByteArray counterRecord(const FakeMaster::EmulatedModule& module)
{
    QByteArray record;
    if (module.meterPhases == 3)
        record.append('\0');
    record.append(dateBytes(module.meterDate));
    for (int i = 0; i < module.meterPhases; ++i) {
        if (i > 0)
            record.append(QByteArray(PhaseGap, '\0'));
        append64(record, module.meterCounters[i]);
        record.append(QByteArray(UnusedCounterSize, '\0'));
    }
    return record;
}

// A reset record as the meter checks it; its date, when it is one.
bool readReset(const QByteArray& data, const FakeMaster::EmulatedModule& module, QDate& date)
{
    const bool three = module.meterPhases == 3;
    const int dateAt = three ? 9 : 8;
    if (data.size() != dateAt + 3 + ResetTailSize || data.mid(3, 5) != "RAZCP"
        || (three && quint8(data.at(8)) != CountingMode) || data.mid(dateAt + 3) != QByteArray(ResetTailSize, '\0'))
        return false;
    date = QDate(2000 + quint8(data.at(dateAt)), quint8(data.at(dateAt + 1)), quint8(data.at(dateAt + 2)));
    return date.isValid();
}

QByteArray daliReport(quint8 sub, const QByteArray& rest)
{
    QByteArray report(1, char(DaliInterfaceType));
    report.append(char(sub));
    return report + rest;
}

// One LED slave (device type 6) at short address 9: EAN, serial, versions,
// type, five bytes nobody reads, physical minimum, minimum and maximum
// levels, system failure level, fade rate and time, no collision, supported.
QByteArray daliSlave()
{
    QByteArray slave(1, char(9));
    slave.append(QByteArray::fromHex("0401234567890a0b0c0d"));
    slave.append(char(2)).append(char(1)).append(char(6));
    slave.append(QByteArray(5, '\0'));
    slave.append(char(85)).append(char(1)).append(char(254)).append(char(254)).append(char(0x27));
    slave.append(char(0)).append(char(1));
    return slave;
}

} // namespace fakemasterbusmodules

QList<QByteArray> FakeMaster::oneLedSlaveCommissioning()
{
    using namespace fakemasterbusmodules;
    return {daliReport(DaliProgress, QByteArray(1, char(1))), daliReport(DaliHardware, daliSlave()),
            daliReport(DaliEnd, QByteArray(1, char(1)))};
}

FakeMaster::EmulatedModule* FakeMaster::addBusModule(quint32 absoluteAddress, quint8 moduleType, quint8 majorVersion)
{
    using namespace fakemasterbusmodules;
    // The emitter and the LCD push-buttons need their memories; the others none.
    if (moduleType == InfraredEmitterType || moduleType == PushButtonLcdType
        || moduleType == ColourPushButtonLcdType) {
        EmulatedModule& module =
            addModule(absoluteAddress, moduleType == ColourPushButtonLcdType ? Crc32Width : FoldedSumWidth);
        module.helloVersion = majorVersion;
        // A learn hears a remote's code of two pulses, in two packets.
        if (moduleType == InfraredEmitterType)
            module.irLearnPackets = {QByteArray::fromHex("02010200e803"), QByteArray::fromHex("020202000100")};
        return &module;
    }
    if (moduleType != SinglePhaseMeterType && moduleType != ThreePhaseMeterType && moduleType != PulseCounterType
        && moduleType != AmplifierType && moduleType != LightBusType && moduleType != TouchScreenType
        && moduleType != TouchScreenV4Type)
        return nullptr;
    EmulatedModule& module = addLightModule(absoluteAddress);
    module.helloVersion = majorVersion;
    if (moduleType == AmplifierType) {
        module.amplifier = true;
    } else if (moduleType == TouchScreenType || moduleType == TouchScreenV4Type) {
        module.ethSettable = true;
    } else if (moduleType == LightBusType) {
        module.lightBusDrivers = {{ScannedDriver, ScannedDriverVersion}};
        module.gateway = true;
    } else if (moduleType == PulseCounterType) {
        module.pulseCounter = true;
        module.absoluteCounts = {{1, 1048576}, {2, 73}, {3, 0}};
        module.partialCounts = {{1, 2048}, {2, 5}, {3, 0}};
    } else {
        module.meterPhases = moduleType == ThreePhaseMeterType ? 3 : 1;
    }
    return &module;
}

FakeMaster::EmulatedModule& FakeMaster::addLightBusDriver(quint32 driverAddress, quint8 majorVersion)
{
    EmulatedModule& driver = addLightModule(driverAddress);
    driver.helloVersion = majorVersion;
    return driver;
}

bool FakeMaster::busModuleAnswersFor(const FakeMasterFrame& frame, EmulatedModule& module, QList<QByteArray>& out,
                                     bool& refused)
{
    using namespace fakemasterbusmodules;
    refused = false;
    const QByteArray& data = frame.data;
    if (!module.lightBusDrivers.isEmpty() && frame.command == CoSetData && data.size() == 2
        && quint8(data.at(0)) == LightBusType && quint8(data.at(1)) == LightBusScan) {
        ++module.lightBusScans;
        QByteArray count = data.left(1);
        count.append(char(RunningCountKind)).append(char(module.lightBusDrivers.size()));
        QByteArray list = data.left(1);
        list.append(char(DriverListKind)).append(char(1));
        for (const auto& driver : qAsConst(module.lightBusDrivers)) {
            for (int shift = 24; shift >= 0; shift -= 8)
                list.append(char((driver.first >> shift) & 0xFF));
            list.append('\0').append(char(driver.second)).append(DriverRecordEnd);
        }
        out << moduleReplyTo(frame, CoData, count).toWire() << moduleReplyTo(frame, CoData, list).toWire();
        return true;
    }
    if (!module.lightBusDrivers.isEmpty() && frame.command == CoAskData && data.size() == 6
        && quint8(data.at(0)) == LightBusType
        && (quint8(data.at(1)) == LightOnKind || quint8(data.at(1)) == LightOnResetKind)) {
        quint32 driver = 0;
        for (int i = 2; i < 6; ++i)
            driver = driver << 8 | quint8(data.at(i));
        if (quint8(data.at(1)) == LightOnResetKind) {
            module.lightOnSeconds.insert(driver, 0);
            return true;
        }
        const qint32 seconds = module.lightOnSeconds.value(driver, module.otherLightOnSeconds);
        QByteArray answer = data;
        for (int shift = 24; shift >= 0; shift -= 8)
            answer.append(char((quint32(seconds) >> shift) & 0xFF));
        out << moduleReplyTo(frame, CoData, answer).toWire();
        return true;
    }
    if (module.meterPhases == 0 || (frame.command != CoAskData && frame.command != CoSetData))
        return false;
    const quint8 type = module.meterPhases == 3 ? ThreePhaseMeterType : SinglePhaseMeterType;
    if (data.size() < 2 || quint8(data.at(0)) != type)
        return false;
    module.meterRequests.append(data);
    const quint8 kind = quint8(data.at(1));
    QByteArray answer = data.left(2);
    answer.append('\0');
    if (frame.command == CoSetData) {
        QDate date;
        refused = kind != CounterKind || !readReset(data, module, date);
        if (!refused) {
            module.meterDate = date;
            for (quint64& counter : module.meterCounters)
                counter = 0;
        }
        return true;
    }
    if (kind == LiveKind && module.meterPhases == 3 && data.size() == 2)
        answer.append(liveRecord(module));
    else if (kind == CounterKind && data.size() == (module.meterPhases == 3 ? 3 : 2))
        answer.append(counterRecord(module));
    else
        refused = true;
    if (!refused)
        out << moduleReplyTo(frame, CoData, answer).toWire();
    return true;
}
