#pragma once

#include "core/project/masterrecords.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <array>

class QParamBacklight;
class QParamDimmer;
class QParamLedColor;
class QParamLinkDmx;
class QParamLinkSetOrder;
class QParamLinkXpolu;
class QParamNepobt;
class QParamRsBus;
class QParamSensor;
class QParamSound;
class QParamVoken;
class QParamVokenOut;
class QTextCodec;
class MyParamDaliSlave;
class MyParamLinkAccessCtrl;
class MyParamLinkEnv;
class MyParamXhumo;
class qZV2_TableManager;

// Parameters of modules, I/Os and links in the master tables: where each kind
// goes, and each layout as a pair of pure functions, owner values to the
// record's bytes and back. An encoder returns the whole record of its table
// (used flag and format byte included); a decoder reads a record of exactly
// that size into locals and changes its output only when it returns true.
namespace MyParamDataRecord {

using ZvTable56 = MyObxFileTables56::ZvTable56;

// ---------------------------------------------------------------- routing

enum class Layout : quint8 {
    None = 0,           // the owner has no parameters in the tables
    Unhandled,          // a link parameter of a kind the tables do not hold
    Inline,             // two bytes inside the owner's record
    Reference,          // a reference to another table's record (23, 33, 36, 44)
    Klod,               // SParamKLODV4
    Voken01,            // SParamVOKEN01V4
    OptSound,           // SOptSoundV4
    TolmParam,          // STOLM_ParamV3
    ModuleFan,          // SParamModuleFANV4
    RsParam,            // SRS_ParamV4
    Nepobt,             // SParamNEPOBTV4
    LightingDriver,     // SData32V4 of I/O type 42
    Rgbw,               // SData8V4 of I/O type 46
    Wind,               // SData16V4 of I/O type 41
    DaliIo,             // SParamDaliIOV2
    Dimmer,             // SParamDimmerV2
    DmxIo,              // SParamDMXIOV1
    IrReceiver,         // SData32V4 of I/O type 9
    VokenOut,           // SParamVOKENOUTV4
    KlodLed,            // SParamKLOD_LedV4
    Iodp,               // SParamIODPV4
    Sonde,              // SParamSondeV4
    LinkColor,          // SDataLinkXPOLU_COLORV4
    LinkCamera,         // SData16V4 of a camera link
    LinkDmx,            // SParamLinkDMXV1
    SetOrder,           // SParamSetOrderV4
    LinkEnv,            // SData16V4 of an environment-sensor link input
    LinkAccessCard,     // SData127V4 of an access-control link input
    RomRegul,           // SRomRegulV4
};

// What owns the parameters.
enum class OwnerKind : quint8 {
    Module = 0,
    Io = 1,
    LinkOutput = 2,
    LinkInput = 3,
    Regulation = 4,     // a regulation link (QRegulationLink)
};

// The identifying values of an owner. For a link side, paramKind is the
// QBaseParam kind of its record (ParamKindNone without one) and actionType the
// link's type of action.
struct Owner
{
    OwnerKind kind = OwnerKind::Module;
    int moduleType = -1;    // QBaseModuleDefs::ModuleType
    int ioType = -1;        // QBaseIoDefs::TypeIo
    int paramKind = 0;      // QBaseParam::ParamKind
    int actionType = -1;
    bool outputIsIo = true; // a link whose output is an input/output
};

// The table (0 inline or none), the format byte (-1 where the record has
// none) and the layout.
struct Route
{
    quint8 table = 0;
    int format = -1;
    Layout layout = Layout::None;

    bool operator==(const Route& other) const
    {
        return table == other.table && format == other.format && layout == other.layout;
    }
};

// A link output parameter of a kind the tables do not hold logs
// "[ERROR] type of link param not handled, unable to create data" and routes
// to Unhandled; so does an input parameter of such a kind, without the line.
Route routeFor(const Owner& owner);

// Module types whose push buttons add the beep to the night-mode byte.
bool isPoluxFamily(int moduleType);

// The record of a table for data already laid out: a zero-filled block of the
// table's size with the bytes copied in (at most the table's size), ready for
// qZV2_TableManager::AddInTable. Null for a table without records.
void* toTableRecord(ZvTable56 table, const QByteArray& record);

// The record at a place of the tables as bytes; empty when the table or the
// offset does not hold one.
QByteArray recordAt(const qZV2_TableManager& tables, quint8 table, quint16 offset);

// True when table and offset name a record present in the tables.
bool isValidReference(const qZV2_TableManager& tables, quint8 table, quint16 offset);

// The offsets of a chain of records of one table, from first, following the
// 16-bit next field at nextFieldOffset (0 ends it). The walk stops at an
// offset that names no record and at an offset already visited.
QVector<quint16> followChain(const qZV2_TableManager& tables, quint8 table, quint16 first, int nextFieldOffset);

// ---------------------------------------------------------------- module records

// SParamKLODV4: push-button backlight; the beep shares byte 12 with the night
// mode for the Polux family.
QByteArray encodeKlod(const QParamBacklight& param, bool poluxFamily, quint8 beep);
bool decodeKlod(const QByteArray& record, bool poluxFamily, QParamBacklight& param, quint8& beep);

// SParamVOKEN01V4: LCD push-button module. The output function types of the
// six LCD outputs; the screensaver picture's offset in table 43 (its record
// added by the caller) is written when the screensaver type is 4.
struct VokenModuleValues
{
    std::array<quint8, 6> outputFunctions{};
    quint16 screensaverPictureOffset = 0;
};
QByteArray encodeVoken01(const QParamVoken& param, const VokenModuleValues& values);
bool decodeVoken01(const QByteArray& record, QParamVoken& param, VokenModuleValues& values);
// The picture record of the screensaver picture (name of at most 63 bytes).
QByteArray encodeScreensaverPicture(const QString& name, const QTextCodec* codec);

// SOptSoundV4: amplifier. Per loudspeaker output (at most four), the offset of
// its station group (-1 none); per auxiliary input, the table 2 offset of its
// emitter (-1 none).
struct SoundValues
{
    QVector<int> stationGroupOffsets;
    std::array<int, 4> emitterOffsets{{-1, -1, -1, -1}};
};
QByteArray encodeOptSound(const QParamSound& param, const SoundValues& values, const QTextCodec* codec);
// Fills the enable flags and names; the references come back in values for
// the caller to resolve (station group -1 where the record names none).
bool decodeOptSound(const QByteArray& record, QParamSound& param, SoundValues& values, const QTextCodec* codec);
constexpr int SoundOutputMax = 4;

// SParamModuleFANV4: fan-coil module.
QByteArray encodeModuleFan(const MyParamXhumo& param);
bool decodeModuleFan(const QByteArray& record, MyParamXhumo& param);

// SRS_ParamV4: serial port; the baud rate in bytes 5, 6, 8, 7.
QByteArray encodeRsParam(const QParamRsBus& param);
bool decodeRsParam(const QByteArray& record, QParamRsBus& param);

// SParamNEPOBTV4: shutter module with end-course detection; time-outs x 20 BE.
QByteArray encodeNepobt(const QParamNepobt& param);
bool decodeNepobt(const QByteArray& record, QParamNepobt& param);

// ---------------------------------------------------------------- I/O records

// SData32V4 of a lighting-driver channel (I/O type 42).
struct LightingDriverValues
{
    quint32 driverAddress = 0;
    quint8 driverVersion = 0;   // first segment
    bool useMemo = false;
    quint8 memoValue = 0;
    quint8 minimum = 0;
    quint8 maximum = 0;
    bool driverAway = false;
    quint8 current = 0;
    bool operator==(const LightingDriverValues& o) const;
};
QByteArray encodeLightingDriver(const LightingDriverValues& values);
bool decodeLightingDriver(const QByteArray& record, LightingDriverValues& values);

// SData8V4 of an RGBW channel (I/O type 46).
struct RgbwValues
{
    quint8 minimum = 0;
    quint8 maximum = 0;
    bool useMemo = false;
    bool operator==(const RgbwValues& o) const;
};
QByteArray encodeRgbw(const RgbwValues& values);
bool decodeRgbw(const QByteArray& record, RgbwValues& values);

// SData16V4 of a wind sensor (I/O type 41); the angle alert runs over the trailer.
struct WindValues
{
    bool useCorrection = false;
    quint32 correction = 0;
    quint8 refreshPeriod = 0;
    bool useSpeedAlert = false;
    quint32 speedAlert = 0;
    bool useAngleAlert = false;
    quint32 angleAlert = 0;
    bool operator==(const WindValues& o) const;
};
QByteArray encodeWind(const WindValues& values);
bool decodeWind(const QByteArray& record, WindValues& values);

// SData32V4 of an infrared receiver (I/O type 9): the long-push flags of keys
// 0 to 31 in bytes 4 to 35.
constexpr int IrReceiverKeys = 32;
QByteArray encodeIrReceiver(const std::array<bool, IrReceiverKeys>& longPush);
bool decodeIrReceiver(const QByteArray& record, std::array<bool, IrReceiverKeys>& longPush);

// SParamDaliIOV2 (table 55, format 2): DALI ballast.
QByteArray encodeDaliIo(const MyParamDaliSlave& param);
bool decodeDaliIo(const QByteArray& record, MyParamDaliSlave& param);

// SParamDimmerV2 (table 53): dimmer output.
QByteArray encodeDimmer(const QParamDimmer& param);
bool decodeDimmer(const QByteArray& record, QParamDimmer& param);

// SParamDMXIOV1 (table 45): a DMX output. The channel count is written as the
// output has it; only the first eight channels have room.
struct DmxChannel
{
    quint8 type = 0;
    quint8 minimum = 0;
    quint8 maximum = 0;
    QString name;
    bool operator==(const DmxChannel& o) const;
};
constexpr int DmxIoChannelMax = 8;
struct DmxIoValues
{
    quint8 channelCount = 0;
    quint16 baseAddress = 0;
    QVector<DmxChannel> channels;
};
QByteArray encodeDmxIo(const DmxIoValues& values, const QTextCodec* sDataCodec);
// Reads min(channel count, 8) channels.
bool decodeDmxIo(const QByteArray& record, DmxIoValues& values, const QTextCodec* sDataCodec);

// SParamVOKENOUTV4 (table 41, format 2): LCD push-button output. The output
// it drives (table 2 offset, -1 none) is written for function types 2, 3 and
// 6 to 10; the first picture list record (table 42 offset, -1 none). The
// function type itself is the module record's: the decoder keeps the one it
// is given.
struct VokenOutValues
{
    quint8 functionType = 0;
    int drivenOutputOffset = -1;
    int firstPictListOffset = -1;
};
bool vokenOutDrivesOutput(quint8 functionType);
QByteArray encodeVokenOut(const QParamVokenOut& param, const VokenOutValues& values);
bool decodeVokenOut(const QByteArray& record, QParamVokenOut& param, VokenOutValues& values);

// SParamKLOD_LedV4 (table 6, format 2): push-button LED colours.
QByteArray encodeKlodLed(const QParamLedColor& param);
bool decodeKlodLed(const QByteArray& record, QParamLedColor& param);

// SParamIODPV4 (table 41, format 0): pulse counter and pulse combination.
struct PulseValues
{
    quint8 pulseType = 0;
    quint8 sigma = 0;
    quint16 pulseReference = 0;
    quint16 unitReference = 0;
    quint16 timeReference = 0;
    QString unit;           // 16 bytes, string-data codec
    bool operator==(const PulseValues& o) const;
};
QByteArray encodeIodp(const PulseValues& values, const QTextCodec* sDataCodec);
bool decodeIodp(const QByteArray& record, PulseValues& values, const QTextCodec* sDataCodec);

// SParamSondeV4 (table 28, format 4): temperature sensor. Profiles are table
// 15 offsets, -1 for none, by the sensor's own day index 0 Monday to 6
// Sunday; the dependency chain's first record in table 38 (-1 none).
constexpr int SondeDays = 7;
struct SondeValues
{
    std::array<int, SondeDays> heatingProfiles{{-1, -1, -1, -1, -1, -1, -1}};
    std::array<int, SondeDays> coolingProfiles{{-1, -1, -1, -1, -1, -1, -1}};
    int defaultHeatingProfile = -1;
    int defaultCoolingProfile = -1;
    int firstDependency = -1;
    bool operator==(const SondeValues& o) const;
};
// The record day (0 Sunday) of the sensor's day index (0 Monday), and back.
int sondeRecordDay(int sensorDay);
int sondeSensorDay(int recordDay);
// A temperature outside -127 to 127 degrees is written 0 with the
// temperature codec's warning.
QByteArray encodeSonde(const QParamSensor& param, const SondeValues& values);
// A profile table byte other than 15 or 0, or a dependency table byte other
// than 38 or 0, refuses the record.
bool decodeSonde(const QByteArray& record, QParamSensor& param, SondeValues& values);
// The raw supported-regulation-mode mask of a sensor record (bits above the
// known modes included); 0 for a record of another size.
quint32 sondeRegulModeMask(const QByteArray& record);

// ---------------------------------------------------------------- link records

// SDataLinkXPOLU_COLORV4 (table 6): the colour of a push-button link. Byte 0
// stays 0, as the masters have always received it.
QByteArray encodeLinkColor(const QParamLinkXpolu& param);
bool decodeLinkColor(const QByteArray& record, QParamLinkXpolu& param);

// SData16V4 of a camera link: the camera's I/O (table 2) when it has one, else
// its camera record (table 54).
QByteArray encodeLinkCamera(bool hasCameraIo, quint16 offset);
bool decodeLinkCamera(const QByteArray& record, quint8& table, quint16& offset);

// SParamLinkDMXV1 (table 46): the DMX values of a link.
QByteArray encodeLinkDmx(const QParamLinkDmx& param);
bool decodeLinkDmx(const QByteArray& record, QParamLinkDmx& param);
// The same record for a scene action: its mask and at most its first eight
// values; a ninth logs "Dmx data value out of range" and the rest is left out.
QByteArray encodeSceneDmx(quint8 mask, const QList<quint8>& values);

// SParamSetOrderV4 (table 6, format 1): the set points of a link. False, and
// no record, when a set point is outside -127 to 127 degrees.
bool encodeSetOrder(const QParamLinkSetOrder& param, QByteArray& record);
bool decodeSetOrder(const QByteArray& record, QParamLinkSetOrder& param);

// SData16V4 of an environment-sensor link input (table 13, format 22).
QByteArray encodeLinkEnv(const MyParamLinkEnv& param);
bool decodeLinkEnv(const QByteArray& record, MyParamLinkEnv& param);

// SData127V4 of an access-control link input (table 28, format 24). False,
// and no record, for a card identifier longer than 127 bytes.
constexpr int AccessCardMax = 127;
bool encodeLinkAccessCard(const MyParamLinkAccessCtrl& param, QByteArray& record);
bool decodeLinkAccessCard(const QByteArray& record, MyParamLinkAccessCtrl& param);

// SRomRegulV4 (table 13, format 5): a regulation link (QRegulationLink's
// values). False, and no record, when a temperature is outside -127 to 127.
struct RegulValues
{
    quint16 period = 0;
    double maxTemperature = 0.0;
    double minTemperature = 0.0;
};
bool encodeRomRegul(const RegulValues& values, QByteArray& record);
bool decodeRomRegul(const QByteArray& record, RegulValues& values);

// True for a temperature the two-byte form holds (-127 to 127 degrees).
bool isZvTemperature(double value);

// The regulation offset of a table 12 record. False, and the record
// untouched, outside -127 to 127 degrees, so the writer can name the link.
bool encodeRegulationOffset(double offset, MyObxFileTables56::TLinkTemperatureV3& record);

// True when every reference a decoder handed back names a record present in
// the tables (profiles in 15, the dependency chain in 38; station groups in
// 35, emitters in 2; the driven output in 2, the picture list in 42).
bool hasValidReferences(const qZV2_TableManager& tables, const SondeValues& values);
bool hasValidReferences(const qZV2_TableManager& tables, const SoundValues& values);
bool hasValidReferences(const qZV2_TableManager& tables, const VokenOutValues& values);

// ---------------------------------------------------------------- inline bytes

using InlineBytes = QPair<quint8, quint8>;

InlineBytes inlineMovModule(quint8 sensitivity);
InlineBytes inlineMonElecModule(int frequencySetting);
InlineBytes inlineTriElecModule(int frequencySetting, quint8 wiring);
InlineBytes inlineXkromaModule(quint8 operatingMode);
InlineBytes inlineInput(bool inverted, quint8 longPush);
InlineBytes inlineOut10V(bool memoMode, bool mode1To10V, quint8 maxDimLevel);
InlineBytes inlineMovIo(bool inverted, bool lightLed);
// Each channel counts as set at 128 or more.
InlineBytes inlineOutputC8(const QColor& offColor, const QColor& onColor);
InlineBytes inlineSound(quint8 balance, quint8 maxVolume);
// Time-outs in units of 2 s, at most 255 units.
InlineBytes inlineNepo(quint32 downTimeoutMs, quint32 upTimeoutMs);
InlineBytes inlineLinkOutput(quint8 data1, quint8 data2);
InlineBytes inlineLinkInput(qint8 value1, qint8 value2);

// The colours of an OutputC8 inline byte: each channel 255 or 0.
QColor outputC8OffColor(quint8 firstByte);
QColor outputC8OnColor(quint8 firstByte);
quint32 nepoTimeoutMs(quint8 units);

} // namespace MyParamDataRecord
