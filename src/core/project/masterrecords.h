#pragma once

#include <QtGlobal>

#include <cstddef>

class QByteArray;
class QTextCodec;
class QUrl;

// Records of the master tables. The masters read the same bytes, so each
// layout is fixed byte for byte: packed, multi-byte fields little-endian.
// A table line carries a record's bytes in memory order, so every multi-byte
// field holds its little-endian form: write it with qToLittleEndian, read it
// with qFromLittleEndian.

#pragma pack(push, 1)

// Table 1: one record per module (84 bytes).
struct TModule
{
    quint8 used;            // 1 in use, 0 blank
    quint8 graph;           // bit 6 away, bit 7 expanded
    quint16 localAdr;       // local bus address
    quint32 absoluteAdr;    // module type in the top byte over the 24-bit serial
    quint16 moduleType;
    quint16 version;        // first segment of the firmware version
    quint16 firstInOffset;  // first record in table 2, 0xFFFF when the module has no I/O
    quint16 unused14;
    quint8 paramTable;      // table byte of the module's parameters (0: two inline bytes)
    quint8 paramOffset[2];  // low byte, high byte
    quint8 lastIoSerial;    // low byte of the last I/O number given out
    char name[64];
};

// Table 2: one record per input or output (100 bytes).
struct TIn
{
    quint8 used;
    quint8 graph;           // bit 1 simulation, 2 hidden on screens, 3 restored, 6 away, 7 expanded
    quint16 localAdr;       // local address of the owning module
    quint16 ioNum;          // low byte of the I/O number
    quint16 roomOffset;     // table 8; 0 without room
    quint8 paramTable;
    quint8 paramOffset[2];  // low byte, high byte
    quint8 moduleConfig;    // module-specific configuration byte
    quint16 image[4];
    quint8 linkTable;       // 3, or 12 for the regulation links of a temperature input
    quint8 followTable;     // 2 an I/O, 9 a memo, 0 nothing
    quint16 firstLinkOffset;
    quint16 followOffset;
    quint8 unused26[3];
    quint8 flags;           // bit 0 dynamic I/O
    quint16 conso;          // consumption
    quint16 nextInOffset;   // 0xFFFF after the last record of the module
    quint8 ioType;          // QBaseIoDefs::TypeIo
    quint8 unused35;
    char name[64];
};

// Table 8 "MyHouse": the house, its floors and rooms (84 bytes).
struct THouse
{
    quint8 used;
    quint8 unused1[3];
    quint16 floor;          // from 1; 0 in the house record
    quint16 room;           // from 1 over all floors; 0 for the house and a floor
    quint16 layoutPlace;    // 1 in the house record
    quint16 picture;
    quint8 unused12[8];
    char name[64];
};

namespace MyObxFileTables56 {

// Table 5 "Horloge": one record per clock (92 bytes).
struct THorlogeV4
{
    quint8 used;
    quint8 weekDays;        // bits 0-6 Sunday to Saturday, bit 7 clock disabled
    quint16 roomId;         // the room id itself
    quint8 hour;
    quint8 minute;
    quint8 second;
    quint8 unused7;
    quint8 yearMask;        // year minus 2000, 0 any
    quint8 monthMask;
    quint8 dayMask;
    quint8 unused11;
    quint8 graph;           // bit 7 expanded, bit 2 hidden on screens
    quint8 firstLinkTable;  // 3
    quint16 firstLinkOffset;
    quint16 images[4];
    quint8 clockType;       // MyZvEnum::ClockType
    quint8 astroOffsetLow;  // offset of a sunrise/sunset clock, low 8 bits
    quint8 astroOffsetHigh; // bits 0-6 the offset's high bits, bit 7 anticipate
    quint8 systemFlags;     // bit 0 system clock
    char name[64];
};

// Table 32 "Periodic": one record per periodic object (104 bytes).
struct SPeriodV2
{
    quint8 used;
    quint8 unused1[3];
    quint8 graph;           // bit 7 expanded
    quint8 firstLinkTable;  // 3
    quint16 firstLinkOffset;
    quint32 periodCopy;     // seconds, written equal to period, never read
    quint32 period;         // seconds
    quint8 unused16[22];
    quint8 marker38;        // written 1, never read
    quint8 unused39;
    char name[64];
};

// The master's table numbers; the names follow the tables' section names.
enum ZvTable56 : quint8 {
    TableModules = 1,
    TableInputs = 2,
    TableLink = 3,
    TableCondition = 4,
    TableHorloge = 5,
    TableParametre8 = 6,
    TableMyHouse = 8,
    TableMemo = 9,
    TableMemoList = 10,
    TableAmbiance = 11,
    TableLinkTemperature = 12,
    TableParametre16 = 13,
    TableParametreGlobal = 14,
    TablePlage = 15,
    TableListePlage = 16,
    TableAmbianceList = 19,
    TableVariable = 20,
    TableParametre32 = 21,
    TableVariableSysteme = 22,
    TableTextesIO = 23,
    TableTextes = 24,
    TableAmbianceGroup = 25,
    TableAmbianceAct = 26,
    TableContact = 27,
    TableParametre127 = 28,
    TableGsmIo = 29,
    TableScreen = 30,
    TableScreenDetail = 31,
    TablePeriodic = 32,
    TableStation = 33,
    TableStationList = 34,
    TableStationGroup = 35,
    TableCodeIr = 36,
    TableJustList = 37,
    TableDepend = 38,
    TableZone = 39,
    TableZoneList = 40,
    TableParametre48 = 41,
    TablePictList = 42,
    TablePictures = 43,
    TableFunctions = 44,
    TableParamDmxIo = 45,
    TableParamLinkDmx = 46,
    TablePictLib = 47,
    TableXolm02Screen = 48,
    TableXolm02ScreenDetail = 49,
    TableParametre256 = 50,
    TableParamTolm = 51,
    TableParamGlobalTolm = 52,
    TableParamDimmer = 53,
    TableCameraList = 54,
    TableParamDyn = 55,
    TableQtData = 128,
    TableIrData = 241,
    TableVersionFichier = 245,
    TableSoftVersion = 246,
};

// Table 9: one record per memo (84 bytes).
struct SMemoV5
{
    quint8 used;
    quint8 memberTable;     // 10, or 0 for a memo without members
    quint16 firstMember;    // table 10; 0 none
    quint16 roomIndex;      // table 8; 0 without room
    quint8 graph;           // bit 2 hidden on screens, bit 7 expanded
    quint8 unused7;
    quint8 memoType;        // QMemoObj::EnumMemoType
    quint8 memoOptions;     // QMemoObj::MemoOptions
    quint16 images[2];
    quint8 unused14[6];
    char name[64];
};

// Table 10: one record per member of a memo (8 bytes).
struct SMemoListV2
{
    quint8 used;
    quint8 memberTable;     // 2 an I/O, 20 a variable, 22 a system variable
    quint16 memberOffset;
    quint16 next;           // table 10; 0 at the end
    quint16 reserved;       // upper half of the 32-bit next, always 0
};

// Tables 20 and 22: one record per variable or system variable (96 bytes).
struct SVarV4
{
    quint8 used;
    quint8 variableType;    // 0 boolean, 1 numeric
    quint8 defaultValue;
    quint8 unused3[3];
    quint8 maximum;
    quint8 unused7;
    quint8 loop;
    quint8 graph;           // the I/O graph byte
    quint16 images[4];
    quint16 roomIndex;      // table 8; 0 without room
    quint8 unused20[3];
    quint8 followKind;      // 2 an I/O, 9 a memo, 0 nothing
    quint16 followedIndex;
    quint8 unused26[2];
    quint8 masterOnly;
    quint8 firstLinkTable;  // 3, or 0 without links
    quint16 firstLinkOffset;
    char name[64];
};

// Table 3 "Link": one record per link, input event to output action (36 bytes).
struct TLinkV4
{
    quint8 used;
    quint8 inTable;         // 2 input, 5 clock, 20 variable, 22 system variable, 23 text I/O, 32 periodic
    quint16 inOffset;
    quint8 outTable;
    quint8 key;             // key index of an infrared output
    quint16 outOffset;      // a temperature zone's offset in table 39
    quint8 actionType;
    quint8 command;         // QBaseLinkDefs::EnumCommand
    quint8 maintainMode;
    quint8 dimmerValue;
    quint16 riseTime;
    quint16 firstCondition; // table 4; 0 none
    quint16 timerDuration;  // seconds
    quint8 timerMode;       // bit 1 set when the timer is not inverted
    quint8 delayMode;
    quint16 delay;          // seconds
    quint8 outParamTable;   // 0: the two bytes hold data 1 and data 2
    quint8 outParamOffset[2]; // low byte, high byte
    quint8 unused25;
    quint8 inParamTable;    // 0, 13, 28, or 44 for a function
    quint8 inParamOffset[2];  // low byte, high byte, or input values 1 and 2
    quint8 nextTable;       // 3
    quint8 unused30[4];
    quint16 next;           // next link of the same input; 0 none
};

// Table 4 "Condition": one record per condition of a link (20 bytes).
struct TConditionV2
{
    quint8 used;
    quint8 inTable;         // 2 input, 5 clock, 9 memo, 11 scene, 20 variable, 22 system variable
    quint16 inOffset;
    quint8 action;          // low byte of MyCondition::EnumConditionAction
    quint8 values[8];
    quint8 data[2];
    quint8 unused15[3];
    quint16 next;           // next condition of the same link; 0 none
};

// Table 11 "Ambiance": one record per scene (88 bytes).
struct SAmbianceV3
{
    quint8 used;
    quint8 groupTable;      // 25
    quint16 groupOffset;
    quint16 roomOffset;     // table 8
    quint8 graph;           // the scene's display flags
    quint8 unused7[3];
    quint16 images[4];
    quint8 actionTable;     // 26
    quint8 unused19;
    quint16 firstAction;    // table 26; 0 none
    quint8 unused22[2];
    char name[64];
};

// Table 12 "LinkTemperature": one regulation link of a temperature input (40 bytes).
struct TLinkTemperatureV3
{
    quint8 used;
    quint8 inTable;         // 2
    quint16 inOffset;
    quint16 outOffset;
    quint8 outTable;
    quint8 marker7;         // written 7
    quint8 command;
    quint8 unused9[3];
    quint8 regulationOffset[2]; // temperature: degrees with the sign in bit 7, tenths
    quint8 unused14[4];
    quint16 firstCondition; // table 4; 0 none
    quint8 unused20[6];
    quint8 inverted;
    quint8 paramTable;      // 13
    quint8 paramOffset[2];  // low byte, high byte
    quint8 unused30[3];
    quint8 nextTable;       // 12
    quint8 unused34[4];
    quint16 next;           // next regulation link of the input; 0 none
};

// Table 15 "Plage": one record per temperature profile (68 bytes).
struct SPlageV2
{
    quint8 used;
    quint8 unused1;
    quint16 firstSlot;      // table 16
    char name[64];
};

// Table 16 "ListePlage": one time slot of a profile (12 bytes).
struct SPlageListV2
{
    quint8 used;
    quint8 setPoint[2];     // degrees, tenths
    quint8 unused3;
    quint8 hour;
    quint8 minute;
    quint8 second;
    quint8 unused7;
    quint16 next;           // 0 none
    quint8 unused10[2];
};

// Table 19 "AmbianceList": one output of a scene group (8 bytes).
struct SAmbianceListV2
{
    quint8 used;
    quint8 outTable;        // 20 a variable, 22 a system variable, else 2
    quint16 outOffset;
    quint16 next;           // 0 none
    quint8 unused6[2];
};

// Table 23 "TextesIO": one text shown by a text-display output (8 bytes).
struct SStrIOV1
{
    quint8 used;
    quint8 ioTable;         // 2
    quint16 ioOffset;
    quint8 textTable;       // 24
    quint8 unused5;
    quint16 textOffset;
};

// Table 24 "Textes": one record per distinct text (128 bytes).
struct SStrV1
{
    quint8 used;
    char text[127];
};

// Table 25 "AmbianceGroup": one record per scene group (80 bytes).
struct SAmbianceGroupV2
{
    quint8 used;
    quint8 listTable;       // 19
    quint16 firstOutput;
    quint8 graph;           // the group's display flags
    quint8 unused5[11];
    char name[64];
};

// Table 26 "AmbianceAct": one action of a scene (20 bytes).
struct SAmbianceActV2
{
    quint8 used;
    quint8 action;          // command
    quint8 params[4];       // station (37): 33, offset low, high; text (18): 24, offset low, high
    quint8 data[3];         // DMX (71): 46, offset low, high
    quint8 timerMode;
    quint16 timerDuration;
    quint16 delay;
    quint16 next;           // 0 none
    quint8 delayMode;
    quint8 unused17[3];
};

// Table 33 "Station": one record per radio station (80 bytes).
struct SStationV2
{
    quint8 used;
    quint8 freqWhole;       // MHz
    quint16 freqFraction;   // 1/10000 MHz
    quint8 unused4[12];
    char name[64];
};

// Table 34 "StationList": one station of a station group (8 bytes).
struct SStationListV2
{
    quint8 used;
    quint8 stationTable;    // 33
    quint16 stationOffset;
    quint16 next;           // 0 none
    quint8 unused6[2];
};

// Table 35 "StationGroup": one record per station group (68 bytes).
struct SStationGroupV2
{
    quint8 used;
    quint8 listTable;       // 34
    quint16 firstList;      // 0xFFFF for a group without stations
    char name[64];
};

// Table 36 "Code IR": one infrared code used by an emitter output (88 bytes).
struct SIRCodeV2
{
    quint8 used;
    quint8 unused1;
    quint8 ioTable;         // 2
    quint8 dataTable;       // 241
    quint16 ioOffset;
    quint16 dataOffset;     // table 241
    quint16 codeAction;
    quint16 imageOffset;
    quint8 unused12[7];
    quint8 deviceType;
    quint8 unused20[4];
    char name[64];
};

// Table 38 "Depend": one slave sensor of a temperature input (16 bytes).
struct SDependV3
{
    quint8 used;
    quint8 slaveTable;
    quint16 slaveOffset;
    quint8 propagateSetPoint;
    quint8 propagateTempMode;
    quint8 propagateRegulationMode;
    quint8 unused7[5];
    quint16 next;           // 0 none
    quint8 unused14[2];
};

// Table 39 "Zone": one record per temperature zone (84 bytes).
struct SZone3
{
    quint8 used;
    quint8 graph;           // bit 7 expanded, bit 2 hidden on screens
    quint16 roomOffset;     // table 8
    quint16 images[4];
    quint8 unused12[3];
    quint8 memberTable;     // 40
    quint16 firstMember;
    quint8 unused18[2];
    char name[64];
};

// Table 40 "Zone List": one temperature input of a zone (8 bytes).
struct SZoneListV2
{
    quint8 used;
    quint8 ioTable;         // 2
    quint16 ioOffset;
    quint16 next;           // 0 none
    quint8 unused6[2];
};

// Table 42 "Pict List": one picture of an LCD push-button output (8 bytes).
struct SPictListV1
{
    quint8 used;
    quint8 pictureTable;    // 43
    quint16 pictureOffset;
    quint16 position;       // from 1 in the module's picture image list; 0xFFFF not in it
    quint16 next;           // 0 none
};

// Table 43 "Pictures": one record per distinct picture (72 bytes).
struct SPicturesV1
{
    quint8 used;
    quint8 unused1[7];
    char name[64];
};

// Table 44 "Functions": one record per shared function (220 bytes).
struct SParamFctTransV2
{
    quint8 used;
    quint8 trueVal[101];
    quint8 selectedVal[101];
    quint8 fctType;
    char name[16];
};

// Table 54 "Camera List": one record per IP camera (348 bytes).
struct SCameraV2
{
    quint8 used;
    quint8 unused1[2];
    quint8 stillJpeg;
    quint8 dhcp;
    quint8 deviceType;      // video type
    quint16 port;           // 0xFFFF when the URL names none, 80 for an unusable URL
    quint32 ipv4;           // 0 when the host is not an IPv4 address
    quint8 unused12[48];
    char path[128];         // path, then "?" and the query when there is one
    char user[32];
    char password[32];      // as the masters read it; never logged
    char scheme[8];
    quint8 unused260[24];
    char name[64];
};

// Table 241 "Ir Data": the data of one infrared code (516 bytes).
struct SIRDataV1
{
    quint8 used;
    quint8 unused1;
    quint8 repeat;
    quint8 timeout;
    quint8 data[512];       // the code's data in memory order, zero-padded
};

// Section name of a table number; "" for a number without section.
const char* tablesNames(const ZvTable56& table);

// Clock time of day: hours, minutes and seconds bytes. The masters read the
// bytes as signed values, so a damaged record can give a negative time.
void setClockTime(THorlogeV4& record, quint32 timeMs);
qint32 clockTimeMs(const THorlogeV4& record);

// Offset of a sunrise/sunset clock: 15 bits over bytes 25-26, bit 7 of byte 26
// the anticipate flag. A larger offset keeps its low 15 bits.
void setAstroOffset(THorlogeV4& record, quint16 offset, bool anticipate);
quint16 astroOffset(const THorlogeV4& record);
bool astroAnticipate(const THorlogeV4& record);

// Link timer-mode byte: bit 1 set when the timer is not inverted, the other
// bits the mode.
constexpr quint8 LinkTimerNotInverted = 0x02;
quint8 linkTimerModeByte(quint8 mode, bool inverted);
quint8 linkTimerMode(quint8 timerModeByte);
bool linkTimerInverted(quint8 timerModeByte);

// A condition on a numeric variable (type 1) with action 1 (true) or 2
// (false) is written as action 11 with value byte 1 set to 1 or 0. Changes
// nothing for any other condition; true when it rewrote the record.
bool rewriteVariableCondition(TConditionV2& record, quint8 variableType);

// The URL fields of a camera record: port, IPv4 host, path with query, user,
// password and scheme, texts in codec. The other fields are left as they are.
void setCameraUrl(SCameraV2& record, const QUrl& url, const QTextCodec* codec);

// The data of an infrared code counted in 16-bit words: twice that many
// bytes, at most the data field, the rest zero.
void setIrCodeData(SIRDataV1& record, const QByteArray& data, int lengthInWords);

} // namespace MyObxFileTables56

#pragma pack(pop)

// Every layout is checked against the masters' offsets.
static_assert(sizeof(TModule) == 84, "TModule is 84 bytes");
static_assert(offsetof(TModule, graph) == 1
              && offsetof(TModule, localAdr) == 2
              && offsetof(TModule, absoluteAdr) == 4
              && offsetof(TModule, moduleType) == 8
              && offsetof(TModule, version) == 10
              && offsetof(TModule, firstInOffset) == 12
              && offsetof(TModule, paramTable) == 16
              && offsetof(TModule, paramOffset) == 17
              && offsetof(TModule, lastIoSerial) == 19
              && offsetof(TModule, name) == 20,
              "TModule field offsets");
static_assert(sizeof(TIn) == 100, "TIn is 100 bytes");
static_assert(offsetof(TIn, graph) == 1
              && offsetof(TIn, localAdr) == 2
              && offsetof(TIn, ioNum) == 4
              && offsetof(TIn, roomOffset) == 6
              && offsetof(TIn, paramTable) == 8
              && offsetof(TIn, paramOffset) == 9
              && offsetof(TIn, moduleConfig) == 11
              && offsetof(TIn, image) == 12
              && offsetof(TIn, linkTable) == 20
              && offsetof(TIn, followTable) == 21
              && offsetof(TIn, firstLinkOffset) == 22
              && offsetof(TIn, followOffset) == 24
              && offsetof(TIn, flags) == 29
              && offsetof(TIn, conso) == 30
              && offsetof(TIn, nextInOffset) == 32
              && offsetof(TIn, ioType) == 34
              && offsetof(TIn, name) == 36,
              "TIn field offsets");
static_assert(sizeof(THouse) == 84, "THouse is 84 bytes");
static_assert(offsetof(THouse, floor) == 4
              && offsetof(THouse, room) == 6
              && offsetof(THouse, layoutPlace) == 8
              && offsetof(THouse, picture) == 10
              && offsetof(THouse, name) == 20,
              "THouse field offsets");
static_assert(sizeof(MyObxFileTables56::TLinkV4) == 36, "TLinkV4 is 36 bytes");
static_assert(offsetof(MyObxFileTables56::TLinkV4, inTable) == 1
              && offsetof(MyObxFileTables56::TLinkV4, inOffset) == 2
              && offsetof(MyObxFileTables56::TLinkV4, outTable) == 4
              && offsetof(MyObxFileTables56::TLinkV4, key) == 5
              && offsetof(MyObxFileTables56::TLinkV4, outOffset) == 6
              && offsetof(MyObxFileTables56::TLinkV4, actionType) == 8
              && offsetof(MyObxFileTables56::TLinkV4, command) == 9
              && offsetof(MyObxFileTables56::TLinkV4, maintainMode) == 10
              && offsetof(MyObxFileTables56::TLinkV4, dimmerValue) == 11
              && offsetof(MyObxFileTables56::TLinkV4, riseTime) == 12
              && offsetof(MyObxFileTables56::TLinkV4, firstCondition) == 14
              && offsetof(MyObxFileTables56::TLinkV4, timerDuration) == 16
              && offsetof(MyObxFileTables56::TLinkV4, timerMode) == 18
              && offsetof(MyObxFileTables56::TLinkV4, delayMode) == 19
              && offsetof(MyObxFileTables56::TLinkV4, delay) == 20
              && offsetof(MyObxFileTables56::TLinkV4, outParamTable) == 22
              && offsetof(MyObxFileTables56::TLinkV4, outParamOffset) == 23
              && offsetof(MyObxFileTables56::TLinkV4, inParamTable) == 26
              && offsetof(MyObxFileTables56::TLinkV4, inParamOffset) == 27
              && offsetof(MyObxFileTables56::TLinkV4, nextTable) == 29
              && offsetof(MyObxFileTables56::TLinkV4, next) == 34,
              "TLinkV4 field offsets");
static_assert(sizeof(MyObxFileTables56::TConditionV2) == 20, "TConditionV2 is 20 bytes");
static_assert(offsetof(MyObxFileTables56::TConditionV2, inTable) == 1
              && offsetof(MyObxFileTables56::TConditionV2, inOffset) == 2
              && offsetof(MyObxFileTables56::TConditionV2, action) == 4
              && offsetof(MyObxFileTables56::TConditionV2, values) == 5
              && offsetof(MyObxFileTables56::TConditionV2, data) == 13
              && offsetof(MyObxFileTables56::TConditionV2, next) == 18,
              "TConditionV2 field offsets");
static_assert(sizeof(MyObxFileTables56::THorlogeV4) == 92, "THorlogeV4 is 92 bytes");
static_assert(offsetof(MyObxFileTables56::THorlogeV4, weekDays) == 1
              && offsetof(MyObxFileTables56::THorlogeV4, roomId) == 2
              && offsetof(MyObxFileTables56::THorlogeV4, hour) == 4
              && offsetof(MyObxFileTables56::THorlogeV4, minute) == 5
              && offsetof(MyObxFileTables56::THorlogeV4, second) == 6
              && offsetof(MyObxFileTables56::THorlogeV4, yearMask) == 8
              && offsetof(MyObxFileTables56::THorlogeV4, monthMask) == 9
              && offsetof(MyObxFileTables56::THorlogeV4, dayMask) == 10
              && offsetof(MyObxFileTables56::THorlogeV4, graph) == 12
              && offsetof(MyObxFileTables56::THorlogeV4, firstLinkTable) == 13
              && offsetof(MyObxFileTables56::THorlogeV4, firstLinkOffset) == 14
              && offsetof(MyObxFileTables56::THorlogeV4, images) == 16
              && offsetof(MyObxFileTables56::THorlogeV4, clockType) == 24
              && offsetof(MyObxFileTables56::THorlogeV4, astroOffsetLow) == 25
              && offsetof(MyObxFileTables56::THorlogeV4, astroOffsetHigh) == 26
              && offsetof(MyObxFileTables56::THorlogeV4, systemFlags) == 27
              && offsetof(MyObxFileTables56::THorlogeV4, name) == 28,
              "THorlogeV4 field offsets");
static_assert(sizeof(MyObxFileTables56::SMemoV5) == 84, "SMemoV5 is 84 bytes");
static_assert(offsetof(MyObxFileTables56::SMemoV5, memberTable) == 1
              && offsetof(MyObxFileTables56::SMemoV5, firstMember) == 2
              && offsetof(MyObxFileTables56::SMemoV5, roomIndex) == 4
              && offsetof(MyObxFileTables56::SMemoV5, graph) == 6
              && offsetof(MyObxFileTables56::SMemoV5, memoType) == 8
              && offsetof(MyObxFileTables56::SMemoV5, memoOptions) == 9
              && offsetof(MyObxFileTables56::SMemoV5, images) == 10
              && offsetof(MyObxFileTables56::SMemoV5, name) == 20,
              "SMemoV5 field offsets");
static_assert(sizeof(MyObxFileTables56::SMemoListV2) == 8, "SMemoListV2 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SMemoListV2, memberTable) == 1
              && offsetof(MyObxFileTables56::SMemoListV2, memberOffset) == 2
              && offsetof(MyObxFileTables56::SMemoListV2, next) == 4,
              "SMemoListV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SAmbianceV3) == 88, "SAmbianceV3 is 88 bytes");
static_assert(offsetof(MyObxFileTables56::SAmbianceV3, groupTable) == 1
              && offsetof(MyObxFileTables56::SAmbianceV3, groupOffset) == 2
              && offsetof(MyObxFileTables56::SAmbianceV3, roomOffset) == 4
              && offsetof(MyObxFileTables56::SAmbianceV3, graph) == 6
              && offsetof(MyObxFileTables56::SAmbianceV3, images) == 10
              && offsetof(MyObxFileTables56::SAmbianceV3, actionTable) == 18
              && offsetof(MyObxFileTables56::SAmbianceV3, firstAction) == 20
              && offsetof(MyObxFileTables56::SAmbianceV3, name) == 24,
              "SAmbianceV3 field offsets");
static_assert(sizeof(MyObxFileTables56::TLinkTemperatureV3) == 40, "TLinkTemperatureV3 is 40 bytes");
static_assert(offsetof(MyObxFileTables56::TLinkTemperatureV3, inTable) == 1
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, inOffset) == 2
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, outOffset) == 4
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, outTable) == 6
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, marker7) == 7
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, command) == 8
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, regulationOffset) == 12
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, firstCondition) == 18
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, inverted) == 26
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, paramTable) == 27
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, paramOffset) == 28
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, nextTable) == 33
              && offsetof(MyObxFileTables56::TLinkTemperatureV3, next) == 38,
              "TLinkTemperatureV3 field offsets");
static_assert(sizeof(MyObxFileTables56::SPlageV2) == 68, "SPlageV2 is 68 bytes");
static_assert(offsetof(MyObxFileTables56::SPlageV2, firstSlot) == 2
              && offsetof(MyObxFileTables56::SPlageV2, name) == 4,
              "SPlageV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SPlageListV2) == 12, "SPlageListV2 is 12 bytes");
static_assert(offsetof(MyObxFileTables56::SPlageListV2, setPoint) == 1
              && offsetof(MyObxFileTables56::SPlageListV2, hour) == 4
              && offsetof(MyObxFileTables56::SPlageListV2, minute) == 5
              && offsetof(MyObxFileTables56::SPlageListV2, second) == 6
              && offsetof(MyObxFileTables56::SPlageListV2, next) == 8,
              "SPlageListV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SAmbianceListV2) == 8, "SAmbianceListV2 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SAmbianceListV2, outTable) == 1
              && offsetof(MyObxFileTables56::SAmbianceListV2, outOffset) == 2
              && offsetof(MyObxFileTables56::SAmbianceListV2, next) == 4,
              "SAmbianceListV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SVarV4) == 96, "SVarV4 is 96 bytes");
static_assert(offsetof(MyObxFileTables56::SVarV4, variableType) == 1
              && offsetof(MyObxFileTables56::SVarV4, defaultValue) == 2
              && offsetof(MyObxFileTables56::SVarV4, maximum) == 6
              && offsetof(MyObxFileTables56::SVarV4, loop) == 8
              && offsetof(MyObxFileTables56::SVarV4, graph) == 9
              && offsetof(MyObxFileTables56::SVarV4, images) == 10
              && offsetof(MyObxFileTables56::SVarV4, followKind) == 23
              && offsetof(MyObxFileTables56::SVarV4, followedIndex) == 24
              && offsetof(MyObxFileTables56::SVarV4, masterOnly) == 28
              && offsetof(MyObxFileTables56::SVarV4, firstLinkTable) == 29
              && offsetof(MyObxFileTables56::SVarV4, firstLinkOffset) == 30
              && offsetof(MyObxFileTables56::SVarV4, name) == 32,
              "SVarV4 field offsets");
static_assert(sizeof(MyObxFileTables56::SStrIOV1) == 8, "SStrIOV1 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SStrIOV1, ioTable) == 1
              && offsetof(MyObxFileTables56::SStrIOV1, ioOffset) == 2
              && offsetof(MyObxFileTables56::SStrIOV1, textTable) == 4
              && offsetof(MyObxFileTables56::SStrIOV1, textOffset) == 6,
              "SStrIOV1 field offsets");
static_assert(sizeof(MyObxFileTables56::SStrV1) == 128, "SStrV1 is 128 bytes");
static_assert(offsetof(MyObxFileTables56::SStrV1, text) == 1,
              "SStrV1 field offsets");
static_assert(sizeof(MyObxFileTables56::SAmbianceGroupV2) == 80, "SAmbianceGroupV2 is 80 bytes");
static_assert(offsetof(MyObxFileTables56::SAmbianceGroupV2, listTable) == 1
              && offsetof(MyObxFileTables56::SAmbianceGroupV2, firstOutput) == 2
              && offsetof(MyObxFileTables56::SAmbianceGroupV2, graph) == 4
              && offsetof(MyObxFileTables56::SAmbianceGroupV2, name) == 16,
              "SAmbianceGroupV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SAmbianceActV2) == 20, "SAmbianceActV2 is 20 bytes");
static_assert(offsetof(MyObxFileTables56::SAmbianceActV2, action) == 1
              && offsetof(MyObxFileTables56::SAmbianceActV2, params) == 2
              && offsetof(MyObxFileTables56::SAmbianceActV2, data) == 6
              && offsetof(MyObxFileTables56::SAmbianceActV2, timerMode) == 9
              && offsetof(MyObxFileTables56::SAmbianceActV2, timerDuration) == 10
              && offsetof(MyObxFileTables56::SAmbianceActV2, delay) == 12
              && offsetof(MyObxFileTables56::SAmbianceActV2, next) == 14
              && offsetof(MyObxFileTables56::SAmbianceActV2, delayMode) == 16,
              "SAmbianceActV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SPeriodV2) == 104, "SPeriodV2 is 104 bytes");
static_assert(offsetof(MyObxFileTables56::SPeriodV2, graph) == 4
              && offsetof(MyObxFileTables56::SPeriodV2, firstLinkTable) == 5
              && offsetof(MyObxFileTables56::SPeriodV2, firstLinkOffset) == 6
              && offsetof(MyObxFileTables56::SPeriodV2, periodCopy) == 8
              && offsetof(MyObxFileTables56::SPeriodV2, period) == 12
              && offsetof(MyObxFileTables56::SPeriodV2, marker38) == 38
              && offsetof(MyObxFileTables56::SPeriodV2, name) == 40,
              "SPeriodV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SStationV2) == 80, "SStationV2 is 80 bytes");
static_assert(offsetof(MyObxFileTables56::SStationV2, freqWhole) == 1
              && offsetof(MyObxFileTables56::SStationV2, freqFraction) == 2
              && offsetof(MyObxFileTables56::SStationV2, name) == 16,
              "SStationV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SStationListV2) == 8, "SStationListV2 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SStationListV2, stationTable) == 1
              && offsetof(MyObxFileTables56::SStationListV2, stationOffset) == 2
              && offsetof(MyObxFileTables56::SStationListV2, next) == 4,
              "SStationListV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SStationGroupV2) == 68, "SStationGroupV2 is 68 bytes");
static_assert(offsetof(MyObxFileTables56::SStationGroupV2, listTable) == 1
              && offsetof(MyObxFileTables56::SStationGroupV2, firstList) == 2
              && offsetof(MyObxFileTables56::SStationGroupV2, name) == 4,
              "SStationGroupV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SIRCodeV2) == 88, "SIRCodeV2 is 88 bytes");
static_assert(offsetof(MyObxFileTables56::SIRCodeV2, ioTable) == 2
              && offsetof(MyObxFileTables56::SIRCodeV2, dataTable) == 3
              && offsetof(MyObxFileTables56::SIRCodeV2, ioOffset) == 4
              && offsetof(MyObxFileTables56::SIRCodeV2, dataOffset) == 6
              && offsetof(MyObxFileTables56::SIRCodeV2, codeAction) == 8
              && offsetof(MyObxFileTables56::SIRCodeV2, imageOffset) == 10
              && offsetof(MyObxFileTables56::SIRCodeV2, deviceType) == 19
              && offsetof(MyObxFileTables56::SIRCodeV2, name) == 24,
              "SIRCodeV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SDependV3) == 16, "SDependV3 is 16 bytes");
static_assert(offsetof(MyObxFileTables56::SDependV3, slaveTable) == 1
              && offsetof(MyObxFileTables56::SDependV3, slaveOffset) == 2
              && offsetof(MyObxFileTables56::SDependV3, propagateSetPoint) == 4
              && offsetof(MyObxFileTables56::SDependV3, propagateTempMode) == 5
              && offsetof(MyObxFileTables56::SDependV3, propagateRegulationMode) == 6
              && offsetof(MyObxFileTables56::SDependV3, next) == 12,
              "SDependV3 field offsets");
static_assert(sizeof(MyObxFileTables56::SZone3) == 84, "SZone3 is 84 bytes");
static_assert(offsetof(MyObxFileTables56::SZone3, graph) == 1
              && offsetof(MyObxFileTables56::SZone3, roomOffset) == 2
              && offsetof(MyObxFileTables56::SZone3, images) == 4
              && offsetof(MyObxFileTables56::SZone3, memberTable) == 15
              && offsetof(MyObxFileTables56::SZone3, firstMember) == 16
              && offsetof(MyObxFileTables56::SZone3, name) == 20,
              "SZone3 field offsets");
static_assert(sizeof(MyObxFileTables56::SZoneListV2) == 8, "SZoneListV2 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SZoneListV2, ioTable) == 1
              && offsetof(MyObxFileTables56::SZoneListV2, ioOffset) == 2
              && offsetof(MyObxFileTables56::SZoneListV2, next) == 4,
              "SZoneListV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SPictListV1) == 8, "SPictListV1 is 8 bytes");
static_assert(offsetof(MyObxFileTables56::SPictListV1, pictureTable) == 1
              && offsetof(MyObxFileTables56::SPictListV1, pictureOffset) == 2
              && offsetof(MyObxFileTables56::SPictListV1, position) == 4
              && offsetof(MyObxFileTables56::SPictListV1, next) == 6,
              "SPictListV1 field offsets");
static_assert(sizeof(MyObxFileTables56::SPicturesV1) == 72, "SPicturesV1 is 72 bytes");
static_assert(offsetof(MyObxFileTables56::SPicturesV1, name) == 8,
              "SPicturesV1 field offsets");
static_assert(sizeof(MyObxFileTables56::SParamFctTransV2) == 220, "SParamFctTransV2 is 220 bytes");
static_assert(offsetof(MyObxFileTables56::SParamFctTransV2, trueVal) == 1
              && offsetof(MyObxFileTables56::SParamFctTransV2, selectedVal) == 102
              && offsetof(MyObxFileTables56::SParamFctTransV2, fctType) == 203
              && offsetof(MyObxFileTables56::SParamFctTransV2, name) == 204,
              "SParamFctTransV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SCameraV2) == 348, "SCameraV2 is 348 bytes");
static_assert(offsetof(MyObxFileTables56::SCameraV2, stillJpeg) == 3
              && offsetof(MyObxFileTables56::SCameraV2, dhcp) == 4
              && offsetof(MyObxFileTables56::SCameraV2, deviceType) == 5
              && offsetof(MyObxFileTables56::SCameraV2, port) == 6
              && offsetof(MyObxFileTables56::SCameraV2, ipv4) == 8
              && offsetof(MyObxFileTables56::SCameraV2, path) == 60
              && offsetof(MyObxFileTables56::SCameraV2, user) == 188
              && offsetof(MyObxFileTables56::SCameraV2, password) == 220
              && offsetof(MyObxFileTables56::SCameraV2, scheme) == 252
              && offsetof(MyObxFileTables56::SCameraV2, name) == 284,
              "SCameraV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SIRDataV1) == 516, "SIRDataV1 is 516 bytes");
static_assert(offsetof(MyObxFileTables56::SIRDataV1, repeat) == 2
              && offsetof(MyObxFileTables56::SIRDataV1, timeout) == 3
              && offsetof(MyObxFileTables56::SIRDataV1, data) == 4,
              "SIRDataV1 field offsets");

// Parameter records and touch-screen records.
#pragma pack(push, 1)

namespace MyObxFileTables56 {

// Generic parameter-data records of tables 6, 13, 21, 41, 28 and 50: used
// flag, format byte (the layout the data follows), data, 16-bit trailer. A
// layout may run over the trailer (and over the padding byte of table 28).
template<int DataBytes, int PaddingBytes = 0>
struct SDataV4
{
    quint8 used;
    quint8 format;
    quint8 data[DataBytes];
    quint8 padding[PaddingBytes > 0 ? PaddingBytes : 1];
    quint8 trailer[2];
};
template<int DataBytes>
struct SDataV4<DataBytes, 0>
{
    quint8 used;
    quint8 format;
    quint8 data[DataBytes];
    quint8 trailer[2];
};
using SData8V4 = SDataV4<8>;
using SData16V4 = SDataV4<16>;
using SData32V4 = SDataV4<32>;
using SData48V4 = SDataV4<48>;
using SData127V4 = SDataV4<127, 1>;
using SData256V4 = SDataV4<256>;

// Table 28, format 4: a temperature sensor's record, laid out by
// MyParamDataRecord::encodeSonde / decodeSonde.
using SParamSondeV4 = SData127V4;

// Table 28 "Parametre 127", kind 6: the amplifier's options (132 bytes). The
// names and enables come with the module's parameters; the station groups and
// emitters are written once every object has its offset.
struct SOptSoundV4
{
    quint8 used;
    quint8 kind;                  // 6
    quint8 unused2[2];
    quint8 auxEnable[4];          // 1 enabled
    quint8 stationGroupTable[4];  // per output: 35, or 33 without group
    quint16 stationGroupOffset[4];
    char auxNames[4][16];
    quint8 unused84[32];
    quint8 emitterTable[4];       // per source: 2, or 0 without emitter
    quint16 emitterOffset[4];
    quint8 unused128[4];
};

// Table 55 "Param Dyn": a DALI ballast (44 bytes, format 2).
struct SParamDaliIOV2
{
    quint8 used;
    quint8 format;
    quint8 unused2[2];
    quint8 daliType;
    quint8 daliVersion;
    quint8 daliSubVersion;
    quint8 resetValue;
    quint8 ean[6];          // 48 bits, low byte first
    quint8 minValue;
    quint8 maxValue;
    quint32 serial;
    quint8 unused20[2];
    quint8 fadeRate;
    quint8 fadeTime;
    quint8 rememberLast;
    quint8 daliAddress;
    quint8 physicalMin;
    quint8 sysFailure;
    quint8 linearCurve;     // 1 when the dimming curve setting is 1
    quint8 unused29[15];
};

// Table 53 "ParamDimmer": a dimmer output (8 bytes, no format byte).
struct SParamDimmerV2
{
    quint8 used;
    quint8 useMemo;
    quint8 memoValue;
    quint8 minimum;
    quint8 unused4;
    quint8 outMode;
    quint8 maximum;
    quint8 unused7;
};

// Table 45 "Param DmxIO": a DMX output of at most eight channels (100 bytes).
struct SParamDMXIOV1
{
    quint8 used;
    quint8 channelCount;
    quint16 baseAddress;
    quint8 unused4[8];
    quint8 type[8];
    quint8 minimum[8];
    quint8 maximum[8];
    char name[8][8];        // string-data codec
};

// Table 46 "Param Link Dmx": the DMX values of a link or scene action (20 bytes).
struct SParamLinkDMXV1
{
    quint8 used;
    quint8 unused1;
    quint16 mask;           // the low 8 bits of the channel mask
    quint8 values[16];
};

// Table 51 "Param TOLM": a first-generation touch screen (204 bytes).
struct STOLM_ParamV3
{
    quint8 used;
    quint8 unused1[5];
    quint8 screenTable;     // 48
    quint8 tempPageTable;   // 49
    quint8 clockPageTable;  // 49
    quint8 dhcp;
    quint16 displayOffset;  // table 48; 1 for the default layout
    quint16 tempPageOffset; // table 49; 1 for the default layout
    quint16 clockPageOffset; // table 49; 2 for the default layout
    quint8 unused16[8];
    quint32 ipv4;
    quint8 unused28[122];
    char accessCode[6];     // four digits and a NUL, Latin-1; never logged
    quint8 unused156[44];
    quint8 speakerVolume;
    quint8 marker201;       // written 0x2A
    quint8 unused202[2];
};

// Table 48 "XOLM02 Screen": a display, floor or room of a screen layout (100 bytes).
struct STOLM_Screen
{
    quint8 used;
    quint8 detailTable;     // 49
    quint16 firstDetail;
    quint16 detailCount;
    quint8 unused6[2];
    quint16 parent;         // the floor for a room, the display for a floor or a room without floor
    quint8 unused10[12];
    quint16 picture;
    quint8 unused24[12];
    char name[64];
};

// Table 49 "XOLM02 ScreenDetail": one object shown on a screen or page (24 bytes).
struct STOLM_ScreenData
{
    quint8 used;
    quint8 objectTable;     // 2, 5, 9, 11, 20, 22, 39 or 48
    quint16 objectOffset;
    quint8 unused4[16];
    quint16 next;           // 0 none
    quint8 unused22[2];
};

// Table 14 "Parametre Global": installation-wide parameters of older files
// (198 bytes, read only).
struct SParamGlobalV10
{
    quint8 used;
    quint8 cityId;
    quint8 language;        // MyZvEnum::Zv2Languages
    quint8 rightToLeft;
    quint8 unused4;
    quint8 dstManual;       // 0 when daylight-saving time is automatic
    quint8 unused6[2];
    quint8 incWhole;
    quint8 incTenths;
    quint8 fairshow;
    quint8 cityRefTable;    // 28 when a table 28 record names the city
    quint8 unused12[2];
    quint16 cityRefOffset;
    quint8 unused16[6];
    quint16 codePage;
    char dynDnsUser[64];
    char dynDnsPassword[16]; // never logged
    char dynDnsAlias[64];
    quint8 unused168[8];
    quint8 absenceHeat[2];  // degrees, tenths
    quint8 absenceCool[2];
    quint8 unused180[4];
    quint8 frost[2];
    quint8 unused186[12];
};

} // namespace MyObxFileTables56

#pragma pack(pop)

static_assert(sizeof(MyObxFileTables56::SData8V4) == 12, "SData8V4 is 12 bytes");
static_assert(sizeof(MyObxFileTables56::SData16V4) == 20, "SData16V4 is 20 bytes");
static_assert(sizeof(MyObxFileTables56::SData32V4) == 36, "SData32V4 is 36 bytes");
static_assert(sizeof(MyObxFileTables56::SData48V4) == 52, "SData48V4 is 52 bytes");
static_assert(sizeof(MyObxFileTables56::SOptSoundV4) == 132
              && offsetof(MyObxFileTables56::SOptSoundV4, auxEnable) == 4
              && offsetof(MyObxFileTables56::SOptSoundV4, stationGroupTable) == 8
              && offsetof(MyObxFileTables56::SOptSoundV4, stationGroupOffset) == 12
              && offsetof(MyObxFileTables56::SOptSoundV4, auxNames) == 20
              && offsetof(MyObxFileTables56::SOptSoundV4, emitterTable) == 116
              && offsetof(MyObxFileTables56::SOptSoundV4, emitterOffset) == 120,
              "SOptSoundV4 layout");
static_assert(sizeof(MyObxFileTables56::SData127V4) == 132
              && offsetof(MyObxFileTables56::SData127V4, trailer) == 130,
              "SData127V4 is 132 bytes, trailer at 130");
static_assert(sizeof(MyObxFileTables56::SData256V4) == 260, "SData256V4 is 260 bytes");
static_assert(sizeof(MyObxFileTables56::SParamDaliIOV2) == 44, "SParamDaliIOV2 is 44 bytes");
static_assert(offsetof(MyObxFileTables56::SParamDaliIOV2, daliType) == 4
              && offsetof(MyObxFileTables56::SParamDaliIOV2, resetValue) == 7
              && offsetof(MyObxFileTables56::SParamDaliIOV2, ean) == 8
              && offsetof(MyObxFileTables56::SParamDaliIOV2, minValue) == 14
              && offsetof(MyObxFileTables56::SParamDaliIOV2, serial) == 16
              && offsetof(MyObxFileTables56::SParamDaliIOV2, fadeRate) == 22
              && offsetof(MyObxFileTables56::SParamDaliIOV2, linearCurve) == 28,
              "SParamDaliIOV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SParamDimmerV2) == 8
              && offsetof(MyObxFileTables56::SParamDimmerV2, outMode) == 5
              && offsetof(MyObxFileTables56::SParamDimmerV2, maximum) == 6,
              "SParamDimmerV2 layout");
static_assert(sizeof(MyObxFileTables56::SParamDMXIOV1) == 100
              && offsetof(MyObxFileTables56::SParamDMXIOV1, baseAddress) == 2
              && offsetof(MyObxFileTables56::SParamDMXIOV1, type) == 12
              && offsetof(MyObxFileTables56::SParamDMXIOV1, minimum) == 20
              && offsetof(MyObxFileTables56::SParamDMXIOV1, maximum) == 28
              && offsetof(MyObxFileTables56::SParamDMXIOV1, name) == 36,
              "SParamDMXIOV1 layout");
static_assert(sizeof(MyObxFileTables56::SParamLinkDMXV1) == 20
              && offsetof(MyObxFileTables56::SParamLinkDMXV1, mask) == 2
              && offsetof(MyObxFileTables56::SParamLinkDMXV1, values) == 4,
              "SParamLinkDMXV1 layout");
static_assert(sizeof(MyObxFileTables56::STOLM_ParamV3) == 204
              && offsetof(MyObxFileTables56::STOLM_ParamV3, screenTable) == 6
              && offsetof(MyObxFileTables56::STOLM_ParamV3, dhcp) == 9
              && offsetof(MyObxFileTables56::STOLM_ParamV3, displayOffset) == 10
              && offsetof(MyObxFileTables56::STOLM_ParamV3, clockPageOffset) == 14
              && offsetof(MyObxFileTables56::STOLM_ParamV3, ipv4) == 24
              && offsetof(MyObxFileTables56::STOLM_ParamV3, accessCode) == 150
              && offsetof(MyObxFileTables56::STOLM_ParamV3, speakerVolume) == 200
              && offsetof(MyObxFileTables56::STOLM_ParamV3, marker201) == 201,
              "STOLM_ParamV3 layout");
static_assert(sizeof(MyObxFileTables56::STOLM_Screen) == 100
              && offsetof(MyObxFileTables56::STOLM_Screen, firstDetail) == 2
              && offsetof(MyObxFileTables56::STOLM_Screen, detailCount) == 4
              && offsetof(MyObxFileTables56::STOLM_Screen, parent) == 8
              && offsetof(MyObxFileTables56::STOLM_Screen, picture) == 22
              && offsetof(MyObxFileTables56::STOLM_Screen, name) == 36,
              "STOLM_Screen layout");
static_assert(sizeof(MyObxFileTables56::STOLM_ScreenData) == 24
              && offsetof(MyObxFileTables56::STOLM_ScreenData, objectOffset) == 2
              && offsetof(MyObxFileTables56::STOLM_ScreenData, next) == 20,
              "STOLM_ScreenData layout");
static_assert(sizeof(MyObxFileTables56::SParamGlobalV10) == 198
              && offsetof(MyObxFileTables56::SParamGlobalV10, dstManual) == 5
              && offsetof(MyObxFileTables56::SParamGlobalV10, incWhole) == 8
              && offsetof(MyObxFileTables56::SParamGlobalV10, fairshow) == 10
              && offsetof(MyObxFileTables56::SParamGlobalV10, cityRefTable) == 11
              && offsetof(MyObxFileTables56::SParamGlobalV10, cityRefOffset) == 14
              && offsetof(MyObxFileTables56::SParamGlobalV10, codePage) == 22
              && offsetof(MyObxFileTables56::SParamGlobalV10, dynDnsUser) == 24
              && offsetof(MyObxFileTables56::SParamGlobalV10, dynDnsPassword) == 88
              && offsetof(MyObxFileTables56::SParamGlobalV10, dynDnsAlias) == 104
              && offsetof(MyObxFileTables56::SParamGlobalV10, absenceHeat) == 176
              && offsetof(MyObxFileTables56::SParamGlobalV10, absenceCool) == 178
              && offsetof(MyObxFileTables56::SParamGlobalV10, frost) == 184,
              "SParamGlobalV10 layout");
