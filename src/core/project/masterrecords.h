#pragma once

#include <QtGlobal>

#include <cstddef>

// Records of the master tables. The masters read the same bytes, so each
// layout is fixed byte for byte: packed, multi-byte fields little-endian.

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

} // namespace MyObxFileTables56

#pragma pack(pop)

static_assert(sizeof(TModule) == 84, "TModule is 84 bytes");
static_assert(sizeof(TIn) == 100, "TIn is 100 bytes");
static_assert(offsetof(TIn, flags) == 29 && offsetof(TIn, ioType) == 34 && offsetof(TIn, name) == 36,
              "TIn field offsets");
static_assert(offsetof(TModule, paramTable) == 16 && offsetof(TModule, name) == 20,
              "TModule field offsets");
static_assert(sizeof(MyObxFileTables56::THorlogeV4) == 92, "THorlogeV4 is 92 bytes");
static_assert(offsetof(MyObxFileTables56::THorlogeV4, graph) == 12
                  && offsetof(MyObxFileTables56::THorlogeV4, images) == 16
                  && offsetof(MyObxFileTables56::THorlogeV4, clockType) == 24
                  && offsetof(MyObxFileTables56::THorlogeV4, name) == 28,
              "THorlogeV4 field offsets");
static_assert(sizeof(MyObxFileTables56::SPeriodV2) == 104, "SPeriodV2 is 104 bytes");
static_assert(offsetof(MyObxFileTables56::SPeriodV2, period) == 12
                  && offsetof(MyObxFileTables56::SPeriodV2, marker38) == 38
                  && offsetof(MyObxFileTables56::SPeriodV2, name) == 40,
              "SPeriodV2 field offsets");
static_assert(sizeof(MyObxFileTables56::SMemoV5) == 84, "SMemoV5 is 84 bytes");
static_assert(sizeof(MyObxFileTables56::SMemoListV2) == 8, "SMemoListV2 is 8 bytes");
static_assert(sizeof(MyObxFileTables56::SVarV4) == 96, "SVarV4 is 96 bytes");
static_assert(offsetof(MyObxFileTables56::SMemoV5, memoType) == 8 && offsetof(MyObxFileTables56::SMemoV5, images) == 10
                  && offsetof(MyObxFileTables56::SMemoV5, name) == 20,
              "SMemoV5 field offsets");
static_assert(offsetof(MyObxFileTables56::SVarV4, maximum) == 6 && offsetof(MyObxFileTables56::SVarV4, roomIndex) == 18
                  && offsetof(MyObxFileTables56::SVarV4, followKind) == 23
                  && offsetof(MyObxFileTables56::SVarV4, masterOnly) == 28
                  && offsetof(MyObxFileTables56::SVarV4, name) == 32,
              "SVarV4 field offsets");
