#include "core/obx/myobxfiletablesfiller56.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/mybvokio.h"
#include "core/io/myrgbwio.h"
#include "core/io/mywindio.h"
#include "core/io/qdmxio.h"
#include "core/io/qinputio.h"
#include "core/io/qirio.h"
#include "core/io/qmovio.h"
#include "core/io/qnepoio.h"
#include "core/io/qout10vio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpoluio.h"
#include "core/io/qpulsecombinationio.h"
#include "core/io/qpulseio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/mypaso06module.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmonelecmodule.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/family/mybasekemal0xmodule.h"
#include "core/modules/family/mybasemiro0xmodule.h"
#include "core/modules/family/mybasepoluxmodule.h"
#include "core/modules/ip/mybasejervngmodule.h"
#include "core/modules/ip/myupok02module.h"
#include "core/params/myethcfg.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamxupok.h"
#include "core/params/qparambx.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamledcolor.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamrsbus.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qobxtools.h"

#include <QHostAddress>
#include <QNetworkAddressEntry>
#include <QTime>
#include <QtDebug>
#include <QtEndian>

#include <cstring>

namespace {

// A record as the codecs take it, and back.
template<typename Record>
QByteArray paramRecordBytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(Record)));
}

// A record as the codecs take it, with the parameter kind byte the codec
// checks: readers route by owner type and do not look at that byte.
template<typename Record>
QByteArray paramRecordBytesOfKind(const Record& record, quint8 kind)
{
    QByteArray bytes = paramRecordBytes(record);
    bytes[1] = char(kind);
    return bytes;
}

// The codec's bytes into the record; false (record zeroed) for a size the
// record does not have.
template<typename Record>
bool storeParamRecordBytes(Record& record, const QByteArray& bytes)
{
    std::memset(&record, 0, sizeof(Record));
    if (bytes.size() != int(sizeof(Record)))
        return false;
    std::memcpy(&record, bytes.constData(), sizeof(Record));
    return true;
}

// Offsets of the 0-10 V input record (table 21, 36 bytes).
constexpr int AnalogModeAt = 4;
constexpr int AnalogHysteresisAt = 10;
constexpr int AnalogMinTimeoutAt = 12;
constexpr int AnalogMaxTimeoutAt = 14;
constexpr int AnalogBaseLowAt = 16;
constexpr int AnalogBaseHighAt = 18;
constexpr int AnalogPhysicLowAt = 20;
constexpr int AnalogPhysicHighAt = 22;
constexpr int AnalogUnitAt = 24;
constexpr int AnalogUnitBytes = 8;

// Offsets of the network record (table 28): addresses low byte first.
constexpr int NetDhcpAt = 2;
constexpr int NetServicesAt = 3;
constexpr int NetAddressAt = 7;
constexpr int NetMaskAt = 11;
constexpr int NetGatewayAt = 15;
constexpr int NetDnsAt = 19;

// Smart detector bytes of its table 13 record's data, 16-bit values MSB first.
constexpr int SmartSensitivityAt = 0;
constexpr int SmartNoActionAt = 1;
constexpr int SmartLuxAt = 2;
constexpr int SmartHysteresisAt = 4;
constexpr int SmartHoldAt = 6;
constexpr int SmartPreWarningAt = 8;

quint16 travelUnitsOf(const QTime& time)
{
    return time.isValid() ? quint16(qMin(time.msecsSinceStartOfDay() / 2000, 0xFFFF)) : 0;
}

QTime travelTimeOf(quint8 units)
{
    return QTime::fromMSecsSinceStartOfDay(int(MyParamDataRecord::nepoTimeoutMs(units)));
}

void putInlineBytes(unsigned char* data, const MyParamDataRecord::InlineBytes& bytes)
{
    data[0] = bytes.first;
    data[1] = bytes.second;
}

} // namespace

// ---------------------------------------------------------------- push-button backlight

namespace {

// Night start and end at bytes 4 and 8 (hour, minute, second).
constexpr int KlodNightStartAt = 4;
constexpr int KlodNightEndAt = 8;

// An impossible night time does not refuse the record: it is read as an
// invalid time.
bool readKlodRecord(QParamBacklight& param, const MyObxFileTables56::SData16V4& record, bool poluxFamily,
                    quint8& beep)
{
    QByteArray bytes = paramRecordBytesOfKind(record, 0);
    auto* b = reinterpret_cast<quint8*>(bytes.data());
    const bool startValid = QTime::isValid(b[KlodNightStartAt], b[KlodNightStartAt + 1], b[KlodNightStartAt + 2]);
    const bool endValid = QTime::isValid(b[KlodNightEndAt], b[KlodNightEndAt + 1], b[KlodNightEndAt + 2]);
    if (!startValid)
        std::memset(b + KlodNightStartAt, 0, 3);
    if (!endValid)
        std::memset(b + KlodNightEndAt, 0, 3);
    QParamBacklight read(param);
    if (!MyParamDataRecord::decodeKlod(bytes, poluxFamily, read, beep))
        return false;
    if (!startValid)
        read.setStartNight(QTime());
    if (!endValid)
        read.setEndNight(QTime());
    param = read;
    return true;
}

} // namespace

bool MyObxFileTablesFiller56::fillObject(QParamBacklight& param, const MyObxFileTables56::SData16V4& record)
{
    quint8 beep = 0;
    return readKlodRecord(param, record, false, beep);
}

bool MyObxFileTablesFiller56::fillObject(QParamBx& param, const MyObxFileTables56::SData16V4& record)
{
    quint8 beep = 0;
    QParamBacklight backlight(param);
    if (!readKlodRecord(backlight, record, true, beep))
        return false;
    static_cast<QParamBacklight&>(param) = backlight;
    param.setBeepValue(QParamBx::validateBeepModeEnum(beep));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyBaseBxModule& module, const MyObxFileTables56::SData16V4& record)
{
    return fillObject(module.getParamRef(), record);
}

bool MyObxFileTablesFiller56::fillObject(MyBaseMiro0xModule& module, const MyObxFileTables56::SData16V4& record)
{
    return fillObject(module.getParamRef(), record);
}

bool MyObxFileTablesFiller56::fillObject(MyBaseKemal0xModule& module, const MyObxFileTables56::SData16V4& record)
{
    return fillObject(module.getParamRef(), record);
}

bool MyObxFileTablesFiller56::fillObject(MyBasePoluxModule& module, const MyObxFileTables56::SData16V4& record)
{
    return fillObject(module.getParamRef(), record);
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const QParamBacklight& param)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeKlod(param, false, 0));
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const QParamBx& param)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeKlod(param, true, quint8(param.getBeepValue())));
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const MyBaseBxModule& module)
{
    return fillTable(record, module.getParamConst());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const MyBaseMiro0xModule& module)
{
    return fillTable(record, module.getParamConst());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const MyBaseKemal0xModule& module)
{
    return fillTable(record, module.getParamConst());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const MyBasePoluxModule& module)
{
    // The family keeps a QParamBx behind its backlight accessor.
    return fillTable(record, static_cast<const QParamBx&>(module.getParamConst()));
}

// ---------------------------------------------------------------- module records

bool MyObxFileTablesFiller56::fillObject(QFanModule& module, const MyObxFileTables56::SData16V4& record)
{
    return MyParamDataRecord::decodeModuleFan(paramRecordBytesOfKind(record, 3), module.getParamRef());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const QFanModule& module)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeModuleFan(module.getParamConst()));
}

bool MyObxFileTablesFiller56::fillObject(QLino_01Module& module, const MyObxFileTables56::SData16V4& record)
{
    // Out-of-range mode and parity are forced, not refused.
    QByteArray bytes = paramRecordBytesOfKind(record, 2);
    QParamRsBus::EnumMode mode;
    if (!QParamRsBus::validateMode(quint8(bytes.at(4)), mode)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams Unknown Mode (").nospace()
            << "Unknown Mode (" << int(quint8(bytes.at(4))) << "). Forced to " << int(QParamRsBus::Mode1);
        bytes[4] = char(QParamRsBus::Mode1);
    }
    QParamRsBus::EnumParity parity;
    if (!QParamRsBus::validateParity(quint8(bytes.at(10)), parity)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams Unknown parity (").nospace()
            << "Unknown parity (" << int(quint8(bytes.at(10))) << "). Forced to " << int(QParamRsBus::ParityNone);
        bytes[10] = char(QParamRsBus::ParityNone);
    }
    return MyParamDataRecord::decodeRsParam(bytes, module.getParamRef());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const QLino_01Module& module)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeRsParam(module.getParamConst()));
}

bool MyObxFileTablesFiller56::fillObject(QNepobtModule& module, const MyObxFileTables56::SData16V4& record)
{
    return MyParamDataRecord::decodeNepobt(paramRecordBytesOfKind(record, 4), module.getParamRef());
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const QNepobtModule& module)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeNepobt(module.getParamConst()));
}

bool MyObxFileTablesFiller56::fillObject(MyParamXupok& param, const MyObxFileTables56::SData127V4& record)
{
    const auto* b = reinterpret_cast<const quint8*>(&record);
    auto address = [b](int at) { return QHostAddress(qFromLittleEndian<quint32>(b + at)); };
    MyEthCfg cfg = param.getEthCfg();
    cfg.setDhcpEnabled(b[NetDhcpAt] != 0);
    QNetworkAddressEntry entry;
    entry.setIp(address(NetAddressAt));
    entry.setNetmask(address(NetMaskAt));
    cfg.setIpAddress(entry);
    cfg.setGateway(address(NetGatewayAt));
    cfg.setDns(address(NetDnsAt));
    param.setEthCfg(cfg);
    param.setServiceOptions(MyParamXupok::ServiceOptions(QFlag(int(qFromLittleEndian<quint32>(b + NetServicesAt)))));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyBaseJervNgModule& module, const MyObxFileTables56::SData127V4& record)
{
    return fillObject(module.getXupokParamRef(), record);
}

bool MyObxFileTablesFiller56::fillObject(MyUpok02Module& module, const MyObxFileTables56::SData127V4& record)
{
    return fillObject(module.getXupokParamRef(), record);
}

bool MyObxFileTablesFiller56::fillObject(MyPaso06Module& module, const MyObxFileTables56::SData16V4& record)
{
    const quint8* d = record.data;
    module.setSensibility(d[SmartSensitivityAt]);
    module.setEnableNoAction(d[SmartNoActionAt] == 1);
    module.setLuxNoAction(qFromBigEndian<quint16>(d + SmartLuxAt));
    module.setNoActionHysteresis(qFromBigEndian<quint16>(d + SmartHysteresisAt));
    module.setTempoValue(qFromBigEndian<quint16>(d + SmartHoldAt));
    module.setPreavisValue(qFromBigEndian<quint16>(d + SmartPreWarningAt));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QIn10VModule& module, const MyObxFileTables56::SData32V4& record,
                                         const QTextCodec* codec)
{
    const auto* b = reinterpret_cast<const quint8*>(&record);
    if (b[0] == 0)
        return false;
    QString unit;
    if (codec)
        unit = QObxTools::getQStringFromText(reinterpret_cast<const char*>(b + AnalogUnitAt), AnalogUnitBytes, codec);
    else
        unit = QString::fromLatin1(reinterpret_cast<const char*>(b + AnalogUnitAt),
                                   int(qstrnlen(reinterpret_cast<const char*>(b + AnalogUnitAt), AnalogUnitBytes)));
    module.setBaseLow(float(qFromLittleEndian<quint16>(b + AnalogBaseLowAt)) / 100.0f);
    module.setBaseHigh(float(qFromLittleEndian<quint16>(b + AnalogBaseHighAt)) / 100.0f);
    module.setPhysicLow(float(qFromLittleEndian<qint16>(b + AnalogPhysicLowAt)) / 10.0f);
    module.setPhysicHigh(float(qFromLittleEndian<qint16>(b + AnalogPhysicHighAt)) / 10.0f);
    module.setHysteresys(qFromLittleEndian<quint16>(b + AnalogHysteresisAt));
    module.setHysteresysMaxTimeout(qFromLittleEndian<quint16>(b + AnalogMaxTimeoutAt));
    module.setHysteresysMinTimeout(qFromLittleEndian<quint16>(b + AnalogMinTimeoutAt));
    module.setMeasureUnit(unit);
    module.setConfigurationType(b[AnalogModeAt] == MyObxFileTablesFiller56::AnalogModeTemperature
                                    ? In10VTypes::TypeIn10VSensor
                                    : In10VTypes::TypeIn10VIo);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData32V4& record, const QIn10VModule& module,
                                        const QTextCodec* codec)
{
    std::memset(&record, 0, sizeof(record));
    auto* b = reinterpret_cast<quint8*>(&record);
    b[0] = 1;
    b[AnalogModeAt] = module.getConfigurationType() == In10VTypes::TypeIn10VSensor
                          ? MyObxFileTablesFiller56::AnalogModeTemperature
                          : MyObxFileTablesFiller56::AnalogModeInput;
    qToLittleEndian<quint16>(module.getHysteresys(), b + AnalogHysteresisAt);
    // Written too, so the value survives a save (the reader applies it).
    qToLittleEndian<quint16>(module.getHysteresysMinTimeout(), b + AnalogMinTimeoutAt);
    qToLittleEndian<quint16>(module.getHysteresysMaxTimeout(), b + AnalogMaxTimeoutAt);
    // Rounded, not cut: a value read as 29 / 100 is 28.999... times 100 and
    // would lose a step at every save.
    qToLittleEndian<quint16>(quint16(qRound(module.getBaseLow() * 100.0f)), b + AnalogBaseLowAt);
    qToLittleEndian<quint16>(quint16(qRound(module.getBaseHigh() * 100.0f)), b + AnalogBaseHighAt);
    qToLittleEndian<qint16>(qint16(qRound(module.getPhysicLow() * 10.0f)), b + AnalogPhysicLowAt);
    qToLittleEndian<qint16>(qint16(qRound(module.getPhysicHigh() * 10.0f)), b + AnalogPhysicHighAt);
    QObxTools::setTextFromQstring(module.getMeasureUnit(), reinterpret_cast<char*>(b + AnalogUnitAt), AnalogUnitBytes,
                                  codec);
    return true;
}

// ---------------------------------------------------------------- I/O records

bool MyObxFileTablesFiller56::fillObject(QPoluIo& io, const MyObxFileTables56::SData8V4& record)
{
    QParamLedColor* led = io.getLedParamRef();
    return led && MyParamDataRecord::decodeKlodLed(paramRecordBytesOfKind(record, 2), *led);
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData8V4& record, const QPoluIo& io)
{
    const QParamLedColor* led = io.getLedParamConst();
    return led && storeParamRecordBytes(record, MyParamDataRecord::encodeKlodLed(*led));
}

bool MyObxFileTablesFiller56::fillObject(MyRgbwIo& io, const MyObxFileTables56::SData8V4& record)
{
    MyParamDataRecord::RgbwValues values;
    if (!MyParamDataRecord::decodeRgbw(paramRecordBytesOfKind(record, 0), values))
        return false;
    io.setParamMinValue(values.minimum);
    io.setParamMaxValue(values.maximum);
    io.setParamUseMemo(values.useMemo);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData8V4& record, const MyRgbwIo& io)
{
    const MyParamDataRecord::RgbwValues values{io.getParamMinValue(), io.getParamMaxValue(), io.getParamUseMemo()};
    return storeParamRecordBytes(record, MyParamDataRecord::encodeRgbw(values));
}

bool MyObxFileTablesFiller56::fillObject(MyWindIo& io, const MyObxFileTables56::SData16V4& record)
{
    MyParamDataRecord::WindValues values;
    if (!MyParamDataRecord::decodeWind(paramRecordBytesOfKind(record, 0), values))
        return false;
    io.setUseCorrection(values.useCorrection);
    io.setCorrection(values.correction);
    io.setRefreshPeriod(values.refreshPeriod);
    io.setUseSpeedAlert(values.useSpeedAlert);
    io.setSpeedAlertVal(values.speedAlert);
    io.setUseAngleAlert(values.useAngleAlert);
    io.setAngleAlertVal(values.angleAlert);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData16V4& record, const MyWindIo& io)
{
    MyParamDataRecord::WindValues values;
    values.useCorrection = io.getUseCorrection();
    values.correction = io.getCorrection();
    values.refreshPeriod = io.getRefreshPeriod();
    values.useSpeedAlert = io.getUseSpeedAlert();
    values.speedAlert = io.getSpeedAlertVal();
    values.useAngleAlert = io.getUseAngleAlert();
    values.angleAlert = io.getAngleAlertVal();
    return storeParamRecordBytes(record, MyParamDataRecord::encodeWind(values));
}

bool MyObxFileTablesFiller56::fillObject(MyBvokIo& io, const MyObxFileTables56::SData32V4& record)
{
    MyParamDataRecord::LightingDriverValues values;
    if (!MyParamDataRecord::decodeLightingDriver(paramRecordBytesOfKind(record, 0), values))
        return false;
    MyBvokIo::xbvokMaxCurrent current;
    MyBvokIo::validateXbvokMaxCurrent(values.current, current);
    io.setAddress(values.driverAddress);
    io.setVersion(QVersionNumber(int(values.driverVersion)));
    io.setUseMemo(values.useMemo);
    io.setValMemo(values.memoValue);
    io.setValMin(values.minimum);
    io.setValMax(values.maximum);
    io.setIsAway(values.driverAway);
    io.setSelectedCurrent(current);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData32V4& record, const MyBvokIo& io)
{
    MyParamDataRecord::LightingDriverValues values;
    values.driverAddress = io.getAddress();
    values.driverVersion = io.getVersion().segmentCount() > 0 ? quint8(io.getVersion().segmentAt(0)) : 0;
    values.useMemo = io.getUseMemo();
    values.memoValue = io.getValMemo();
    values.minimum = io.getValMin();
    values.maximum = io.getValMax();
    values.driverAway = io.isAway();
    values.current = quint8(io.getSelectedCurrent());
    return storeParamRecordBytes(record, MyParamDataRecord::encodeLightingDriver(values));
}

bool MyObxFileTablesFiller56::fillObject(QIrIo& io, const MyObxFileTables56::SData32V4& record)
{
    std::array<bool, MyParamDataRecord::IrReceiverKeys> longPush{};
    if (!MyParamDataRecord::decodeIrReceiver(paramRecordBytesOfKind(record, 2), longPush))
        return false;
    // Byte 0 belongs to no key.
    for (int key = 1; key < MyParamDataRecord::IrReceiverKeys; ++key)
        io.setLongPush(key, longPush[size_t(key)]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData32V4& record, const QIrIo& io)
{
    std::array<bool, MyParamDataRecord::IrReceiverKeys> longPush{};
    for (int key = 1; key < MyParamDataRecord::IrReceiverKeys; ++key)
        longPush[size_t(key)] = io.getLongPush(key) != 0;
    return storeParamRecordBytes(record, MyParamDataRecord::encodeIrReceiver(longPush));
}

bool MyObxFileTablesFiller56::fillObject(QParamDimmer& param, const MyObxFileTables56::SParamDimmerV2& record)
{
    MyObxFileTables56::SParamDimmerV2 normalized = record;
    QParamDimmer::OutMode mode;
    if (!QParamDimmer::validateOutMode(normalized.outMode, mode))
        normalized.outMode = 1;
    QParamDimmer read(param);
    if (!MyParamDataRecord::decodeDimmer(paramRecordBytes(normalized), read))
        return false;
    if (record.memoValue == 0)
        read.setValMemo(255);
    if (record.maximum == 0 || record.maximum < record.minimum)
        read.setValMax(255);
    param = read;
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamDimmerV2& record, const QParamDimmer& param)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeDimmer(param));
}

bool MyObxFileTablesFiller56::fillObject(MyParamDaliSlave& param, const MyObxFileTables56::SParamDaliIOV2& record)
{
    MyObxFileTables56::SParamDaliIOV2 normalized = record;
    normalized.format = 2;
    bool known = false;
    MyZvEnum::validateDaliType(normalized.daliType, &known);
    if (!known)
        normalized.daliType = 0;
    MyParamDaliSlave read(param);
    if (!MyParamDataRecord::decodeDaliIo(paramRecordBytes(normalized), read))
        return false;
    // The device type is kept as the record's byte holds it (the writer stores it
    // the same way), so the next commissioning still recognises the slave.
    read.setDaliType(MyZvEnum::DaliType(record.daliType));
    // Maximum, then minimum, then power-on level: each setter adjusts the others.
    read.setMaxValue(record.maxValue);
    read.setMinValue(record.minValue);
    read.setResetValue(record.resetValue);
    param = read;
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamDaliIOV2& record, const MyParamDaliSlave& param)
{
    return storeParamRecordBytes(record, MyParamDataRecord::encodeDaliIo(param));
}

namespace {

template<typename PulseOwner>
bool readPulseRecord(PulseOwner& io, const MyObxFileTables56::SData48V4& record, const QTextCodec* codec)
{
    MyParamDataRecord::PulseValues values;
    if (!MyParamDataRecord::decodeIodp(paramRecordBytesOfKind(record, 0), values, codec))
        return false;
    if (!io.setPulseType(values.pulseType)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfiletablesfillerparams Error : bad pulse type in")
            << "Error : bad pulse type in parameter";
        io.setPulseType(MyZvEnum::PulseOther);
    }
    if (values.sigma <= MyZvEnum::SigmaSubtract)
        io.setSigmaInCombination(MyZvEnum::EnumPulse01SigmaPulse(values.sigma));
    io.setPulseRef(values.pulseReference);
    io.setUnitRef(values.unitReference);
    io.setTimeRef(values.timeReference);
    io.setUnitText(values.unit);
    return true;
}

template<typename PulseOwner>
bool writePulseRecord(MyObxFileTables56::SData48V4& record, const PulseOwner& io, const QTextCodec* codec)
{
    MyParamDataRecord::PulseValues values;
    values.pulseType = quint8(io.getPulseType());
    values.sigma = quint8(io.getSigmaInCombination());
    values.pulseReference = io.getPulseRef();
    values.unitReference = io.getUnitRef();
    values.timeReference = io.getTimeRef();
    values.unit = io.getUnitText();
    return storeParamRecordBytes(record, MyParamDataRecord::encodeIodp(values, codec));
}

} // namespace

bool MyObxFileTablesFiller56::fillObject(QPulseIo& io, const MyObxFileTables56::SData48V4& record,
                                         const QTextCodec* codec)
{
    return readPulseRecord(io, record, codec);
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData48V4& record, const QPulseIo& io,
                                        const QTextCodec* codec)
{
    return writePulseRecord(record, io, codec);
}

bool MyObxFileTablesFiller56::fillObject(QPulseCombinationIo& io, const MyObxFileTables56::SData48V4& record,
                                         const QTextCodec* codec)
{
    if (!readPulseRecord(io, record, codec))
        return false;
    QBaseModule* module = io.getModule();
    if (!module)
        return true;
    const int pulses = module->getNumberOfIo(QBaseIoDefs::TypePulseIo);
    for (int i = 0; i < pulses; ++i) {
        auto* pulse = dynamic_cast<QPulseIo*>(module->getIo(i));
        if (!pulse) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "myobxfiletablesfillerparams Error QPulseIo not found")
                << "Error QPulseIo not found";
            return false;
        }
        if (pulse->getSigmaInCombination() != MyZvEnum::SigmaNone)
            io.AddInputInCombination(quint8(i), pulse->getSigmaInCombination());
    }
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SData48V4& record, const QPulseCombinationIo& io,
                                        const QTextCodec* codec)
{
    return writePulseRecord(record, io, codec);
}

bool MyObxFileTablesFiller56::fillObject(QDmxIo& io, const MyObxFileTables56::SParamDMXIOV1& record,
                                         const QTextCodec* codec)
{
    if (record.channelCount == 0) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams IO has parameters but no defined")
            << "IO has parameters but no defined channels, keep default chan and abort";
        return false;
    }
    if (record.channelCount > MyParamDataRecord::DmxIoChannelMax) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams More Chan used than available")
            << "More Chan used than available slot is param structure" << record.channelCount << ">"
            << MyParamDataRecord::DmxIoChannelMax;
        return false;
    }
    MyParamDataRecord::DmxIoValues values;
    if (!MyParamDataRecord::decodeDmxIo(paramRecordBytes(record), values, codec))
        return false;
    QList<QDmxIo::structDmxChannel> channels;
    for (const MyParamDataRecord::DmxChannel& read : values.channels) {
        QDmxIo::structDmxChannel channel;
        channel.used = true;
        QDmxIo::validateChannelType(read.type, channel.type);
        channel.minValue = read.minimum;
        channel.maxValue = read.maximum;
        channel.name = read.name;
        channels.append(channel);
    }
    io.setChannels(channels);
    io.setBaseAdress(values.baseAddress);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(MyObxFileTables56::SParamDMXIOV1& record, const QDmxIo& io,
                                        const QTextCodec* codec)
{
    MyParamDataRecord::DmxIoValues values;
    int used = 0;
    for (const QDmxIo::structDmxChannel& channel : io.getChannels()) {
        if (channel.used)
            ++used;
        if (values.channels.size() < MyParamDataRecord::DmxIoChannelMax)
            values.channels.append(
                MyParamDataRecord::DmxChannel{quint8(channel.type), channel.minValue, channel.maxValue, channel.name});
    }
    values.channelCount = quint8(qMin(used, 255));
    values.baseAddress = io.getBaseAdress();
    return storeParamRecordBytes(record, MyParamDataRecord::encodeDmxIo(values, codec));
}

// ---------------------------------------------------------------- inline bytes

bool MyObxFileTablesFiller56::fillObject(QInputIo& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setInverted(data[0] != 0);
    io.setLongPush(quint8(data[1]));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QInputIo& io)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineInput(io.getInverted(), io.getLongPush()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QOut10VIo& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setModeMemo((data[0] & 0x01) != 0);
    io.setMode1_10V((data[0] & 0x02) != 0);
    if (data[1] != 0)
        io.setMaxDimLevel(data[1]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QOut10VIo& io)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineOut10V(io.getModeMemo(), io.getMode1_10V(), io.getMaxDimLevel()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QMovIo& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setInverted((data[0] & 0x01) != 0);
    io.setLightLed((data[0] & 0x02) != 0);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QMovIo& io)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineMovIo(io.getInverted(), io.getLightLed()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QOutputC8Io& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setOffColor(MyParamDataRecord::outputC8OffColor(data[0]));
    io.setOnColor(MyParamDataRecord::outputC8OnColor(data[0]));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QOutputC8Io& io)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineOutputC8(io.getOffColor(), io.getOnColor()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QSoundIo& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setBalance(data[0]);
    io.setMaxVolume(data[1]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QSoundIo& io)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineSound(io.getBalance(), io.getMaxVolume()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QNepoIo& io, const unsigned char* data)
{
    if (!data)
        return false;
    io.setDownTimeout(travelTimeOf(data[0]));
    io.setUpTimeout(travelTimeOf(data[1]));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QNepoIo& io)
{
    if (!data)
        return false;
    const quint16 down = travelUnitsOf(io.getDownTimeout());
    const quint16 up = travelUnitsOf(io.getUpTimeout());
    putInlineBytes(data, MyParamDataRecord::inlineNepo(quint32(down) * 2000u, quint32(up) * 2000u));
    return down <= 255 && up <= 255;
}

bool MyObxFileTablesFiller56::fillObject(QMovModule& module, const unsigned char* data)
{
    if (!data)
        return false;
    module.setSensibility(data[0]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QMovModule& module)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineMovModule(module.getSensibility()));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QMonElecModule& module, const unsigned char* data)
{
    if (!data)
        return false;
    if (data[0] <= MyZvEnum::Freq60Hz)
        module.setFrequency(MyZvEnum::EnumFrequency(data[0]));
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams bad frequency -> set to default")
            << "bad frequency -> set to default 50hz" << int(data[0]);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QMonElecModule& module)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineMonElecModule(int(module.getFrequency())));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(QTriElecModule& module, const unsigned char* data)
{
    if (!data)
        return false;
    if (data[0] <= MyZvEnum::Freq60Hz)
        module.setFrequency(MyZvEnum::EnumFrequency(data[0]));
    else
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams bad frequency -> set to default (796)")
            << "bad frequency -> set to default 50hz";
    QTriElecModule::EnumWiringConfig wiring = QTriElecModule::WiringSinglePhase3;
    switch (data[1]) {
    case QTriElecModule::WiringStar3Sensors:
    case QTriElecModule::WiringTriangle3Wires2Sensors:
    case QTriElecModule::WiringStar2Sensors:
    case QTriElecModule::WiringTriangle2Sensors:
    case QTriElecModule::WiringSinglePhase1:
    case QTriElecModule::WiringSinglePhase2:
    case QTriElecModule::WiringSinglePhase3: wiring = QTriElecModule::EnumWiringConfig(data[1]); break;
    default:
        // One line per meter record of the file.
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "myobxfiletablesfillerparams Bad Wiring config")
            << "Bad Wiring config -> reset to 3 phase mono";
        break;
    }
    // Also gives the meter I/O the flags of the wiring.
    module.setWiringConfig(wiring);
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const QTriElecModule& module)
{
    if (!data)
        return false;
    putInlineBytes(
        data, MyParamDataRecord::inlineTriElecModule(int(module.getFrequency()), quint8(module.getWiringConfig())));
    return true;
}

bool MyObxFileTablesFiller56::fillObject(MyXkroma01Module& module, const unsigned char* data)
{
    if (!data)
        return false;
    module.setCurrentMode(MyXkroma01Module::validateOperatingMode(data[0]));
    return true;
}

bool MyObxFileTablesFiller56::fillTable(unsigned char* data, const MyXkroma01Module& module)
{
    if (!data)
        return false;
    putInlineBytes(data, MyParamDataRecord::inlineXkromaModule(quint8(module.getCurrentMode())));
    return true;
}
