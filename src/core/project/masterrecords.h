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
