/*
 * Holds the records of a project's numbered tables in memory and converts them to and from the
 * text lines of a project file. A constexpr catalogue indexed by table number gives each record's
 * size and how much of it a line carries as hexadecimal, and the reading, writing and counting
 * code goes by it. Lines in the current layout are decoded straight into a record, while older
 * layouts go through a list of fields kept per reader. Records read from lines are cut from blocks
 * per table and others may be allocated singly, so code that frees one must first find out which
 * kind it is. Separate maps tie identities to a table and offset in both directions.
 */
#include "core/project/qzv2tablemanager.h"

#include "core/foundation/mylogrepeats.h"
#include "core/io/qbaseio.h"
#include "core/modules/qbasemodule.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/obx/myobxfiletools.h"
#include "core/project/qobxtools.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QTextCodec>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// One row of the table catalogue.
struct Zv2TableInfo
{
    int version = -1;   // current version; -1 none
    int size = -1;      // record size; -1 none
    int hex = -1;       // bytes a line carries as hexadecimal
    bool list = false;  // the manager holds records of it
    bool blank = false; // createBlankItem handles it
};

using Zv2Catalogue = std::array<Zv2TableInfo, 256>;

// Source form of the catalogue with the table number in front, so that rows can be written in any
// order and gaps need no entry.
struct Zv2CatalogueRow
{
    int table, version, size, hex;
};

// A row reads as table, version, size, hex. Table 1 is at version 5 with 84-byte records, of which
// 20 bytes go out as 40 digits and the other 64 as plain text. Table 128 has a version but no
// record, hence the -1 sizes.
constexpr Zv2CatalogueRow zv2CatalogueRows[] = {
    {1, 5, 84, 20},     {2, 7, 100, 36},    {3, 4, 36, 36},     {4, 2, 20, 20},     {5, 4, 92, 28},
    {6, 4, 12, 12},     {8, 4, 84, 20},     {9, 5, 84, 20},     {10, 2, 8, 8},      {11, 3, 88, 24},
    {12, 3, 40, 40},    {13, 4, 20, 20},    {14, 10, 198, 198}, {15, 2, 68, 4},     {16, 2, 12, 12},
    {19, 2, 8, 8},      {20, 4, 96, 32},    {21, 4, 36, 36},    {22, 7, 96, 32},    {23, 1, 8, 8},
    {24, 1, 128, 1},    {25, 2, 80, 16},    {26, 2, 20, 20},    {28, 4, 132, 132},  {32, 2, 104, 40},
    {33, 2, 80, 16},    {34, 2, 8, 8},      {35, 2, 68, 4},     {36, 2, 88, 24},    {37, 1, 8, 8},
    {38, 3, 16, 16},    {39, 3, 84, 20},    {40, 2, 8, 8},      {41, 4, 52, 52},    {42, 1, 8, 8},
    {43, 1, 72, 8},     {44, 2, 220, 204},  {45, 1, 100, 100},  {46, 1, 20, 20},    {48, 3, 100, 100},
    {49, 2, 24, 24},    {50, 4, 260, 260},  {51, 3, 204, 204},  {53, 2, 8, 8},      {54, 2, 348, 284},
    {55, 2, 44, 44},    {128, 1, -1, -1},   {241, 1, 516, 516},
};

// Tables createBlankItem may append a zero-filled record to; for a number that is not here it logs
// and adds nothing.
constexpr int zv2BlankTables[] = {3,  4,  5,  9,  10, 11, 12, 13, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26,
                                  28, 33, 34, 35, 36, 38, 39, 40, 42, 43, 45, 48, 49, 50, 51, 54, 241};

// Spreads the rows over an array indexed by table number. Numbers without a row keep the defaults,
// so they report -1 sizes and hold no list.
constexpr Zv2Catalogue buildZv2Catalogue()
{
    Zv2Catalogue c{};
    for (const Zv2CatalogueRow& row : zv2CatalogueRows) {
        Zv2TableInfo& info = c[size_t(row.table)];
        info.version = row.version;
        info.size = row.size;
        info.hex = row.hex;
        // Table 37 has a size of 8 but no list: its records can be allocated, while AddInTable
        // refuses them.
        info.list = row.size > 0 && row.table != 37;
    }
    for (int table : zv2BlankTables)
        c[size_t(table)].blank = true;
    return c;
}

// Built when compiled: looked up for every record.
constexpr Zv2Catalogue zv2Catalogue = buildZv2Catalogue();

// The mask keeps the index inside the 256 entries whatever number is passed, so no caller needs a
// range check before a lookup.
inline const Zv2TableInfo& zv2Info(int table)
{
    return zv2Catalogue[size_t(table & 0xFF)];
}

// The text field is what follows the hexadecimal bytes up to the end of the record. Table 1 gives
// 84 - 20 = 64; table 3, with 36 of 36 bytes in hexadecimal, gives 0, as does a table without
// records.
int zv2TextFieldLength(int table)
{
    const Zv2TableInfo& info = zv2Info(table);
    return info.size > 0 && info.hex < info.size ? info.size - info.hex : 0;
}

// Packs a place into one number for the reverse parameter map: the table in bits 16 to 23, the
// offset below. Table 2, offset 5 gives 0x20005, so two different places never share a key.
quint32 zv2PlaceKey(int table, unsigned short offset)
{
    return (quint32(table & 0xFF) << 16) | offset;
}

// The blank is accepted because lines write a leading zero digit as a blank.
bool isZv2HexOrBlank(char c)
{
    return c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Each character's digit value (a blank counts 0), -1 for any other.
struct Zv2HexValues
{
    qint8 values[256];
};

// The values are signed so that -1 can mark a character that is no digit; a caller tests for >= 0
// before taking the value.
constexpr Zv2HexValues buildZv2HexValues()
{
    Zv2HexValues table{};
    for (int c = 0; c < 256; ++c) {
        const bool digit = c >= '0' && c <= '9';
        const bool lower = c >= 'a' && c <= 'f';
        const bool upper = c >= 'A' && c <= 'F';
        table.values[c] = digit ? qint8(c - '0')
                          : lower ? qint8(c - 'a' + 10)
                          : upper ? qint8(c - 'A' + 10)
                          : c == ' ' ? qint8(0)
                                     : qint8(-1);
    }
    return table;
}

constexpr Zv2HexValues zv2HexValues = buildZv2HexValues();

// Decodes the first hexChars characters of the size bytes at line (fewer
// when the line is shorter) into out, one byte per whole pair; a lone last
// digit is dropped. False when a character is neither a hex digit nor a
// blank; out then holds no meaning.
inline bool decodeZv2HexPart(const char* line, int size, int hexChars, quint8* out, int outBytes)
{
    // A line shorter than its hexadecimal part is no error: the bytes it does not reach keep what
    // out held, which is zero in a freshly taken record.
    const int available = qMin(hexChars, size);
    // The pairs, checked as they are decoded; then the characters past the
    // last whole pair kept.
    const int count = qMin(available / 2, outBytes);
    // The result is kept rather than acted on at once, since the characters behind the last pair
    // must pass too. With 5 characters available, two pairs are decoded and the character at index
    // 4 is only checked.
    bool valid = MyObxFileTools::decodeHexPairs(line, count, out, true);
    const auto* in = reinterpret_cast<const uchar*>(line);
    for (int i = 2 * count; i < available; ++i)
        valid = valid && zv2HexValues.values[in[i]] >= 0;
    return valid;
}

bool decodeZv2HexPart(const QByteArray& line, int hexChars, quint8* out, int outBytes)
{
    return decodeZv2HexPart(line.constData(), line.size(), hexChars, out, outBytes);
}

// Writes count bytes as two characters each, lower case, a leading zero
// digit as a blank: lines are most of a project file.
void encodeZv2HexPart(const quint8* bytes, int count, char* out)
{
    int i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: each digit's character, then the pairs woven.
    const __m128i lowNibble = _mm_set1_epi8(0x0F);
    const __m128i zeroChar = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    // The distance from '0' + digit to the letter: 'a' - '0' - 10 is 39. Digit 11 gives 48 + 11 +
    // 39 = 98, which is 'b'.
    const __m128i letterGap = _mm_set1_epi8('a' - '0' - 10);
    // This is -16, added only where the high digit is zero, and turns '0' (48) into a blank (32).
    const __m128i blankGap = _mm_set1_epi8(' ' - '0');
    const __m128i zero = _mm_setzero_si128();
    const auto digitChars = [&](__m128i digits) {
        const __m128i isLetter = _mm_cmpgt_epi8(digits, nine);
        return _mm_add_epi8(_mm_add_epi8(digits, zeroChar), _mm_and_si128(isLetter, letterGap));
    };
    const auto sixteen = [&](int at) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        // SSE2 has no shift of single bytes, so 16-bit lanes are shifted and the mask removes the
        // bits that came in from the neighbouring byte.
        const __m128i high = _mm_and_si128(_mm_srli_epi16(b, 4), lowNibble);
        const __m128i low = _mm_and_si128(b, lowNibble);
        const __m128i highChars =
            _mm_add_epi8(digitChars(high), _mm_and_si128(_mm_cmpeq_epi8(high, zero), blankGap));
        // Low digits keep their '0': only the first character of a pair may be a blank.
        const __m128i lowChars = digitChars(low);
        // The two unpack steps put each high character before its low one: bytes 0 to 7 fill the
        // first 16 characters, bytes 8 to 15 the next 16.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * at), _mm_unpacklo_epi8(highChars, lowChars));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 2 * at + 16), _mm_unpackhi_epi8(highChars, lowChars));
    };
    // Handles the whole groups of sixteen. Counts below 16 never enter this loop and are left to
    // the pair table further down.
    for (; i + 16 <= count; i += 16)
        sixteen(i);
    // The last sixteen again, over digits already written the same.
    if (i > 0 && i < count) {
        // With 20 bytes, the loop wrote bytes 0 to 15 and this call writes bytes 4 to 19. The
        // overlap costs less than a loop over the remaining four, and it needs at least one whole
        // group before it so that count - 16 is not negative.
        sixteen(count - 16);
        return;
    }
#endif
    // The two characters of every byte value, built at the first call. It serves short counts and
    // builds without SSE2, and has to give the same characters as the vector code.
    static const struct HexPairs
    {
        char pair[256][2];
        HexPairs()
        {
            static const char digits[] = "0123456789abcdef";
            for (int value = 0; value < 256; ++value) {
                pair[value][0] = value < 0x10 ? ' ' : digits[value >> 4];
                pair[value][1] = digits[value & 0x0F];
            }
        }
    } hexPairs;
    for (; i < count; ++i)
        std::memcpy(out + 2 * i, hexPairs.pair[bytes[i]], 2);
}

// One field of an older table version: its byte offset and width in the
// current record.
struct Zv2Field
{
    quint16 offset;
    quint8 width;
};

enum class Zv2Conversion {
    Fields,     // the field list, then the text
    AllBytes,   // every byte of the record as two digits
    First200,   // the first 200 bytes as two digits
    IrData,     // four single bytes, then the data pairs
};

// How a table reader treats the versions of its section.
struct Zv2Reader
{
    MyObxFileTables56::ZvTable56 table;
    // A range whose start is above its end is empty: 1 to 0 means that no version is refused.
    int refusedFrom;        // versions refusedFrom..refusedTo are refused
    int refusedTo;
    const char* refusedLog;
    // These versions use the conversion below; versions outside both ranges are read in the
    // current layout.
    int fieldsFrom;         // versions fieldsFrom..fieldsTo convert field by field
    int fieldsTo;
    Zv2Conversion conversion;
    // The order of the list is the order of the digits in the line, while each offset says where
    // the value lands in the record; the two orders often differ.
    const Zv2Field* fields;
    int fieldCount;
    int textOffset;         // -1 without text
    // The most text bytes copied. readFields also stops at the end of the record, and as the
    // record starts zero-filled, whatever the text does not cover stays zero.
    int textMax;
};

// Characters 0-1 of the line go to byte 0, 2-3 to byte 1, 4-11 to bytes 4-7, and only then 12-15
// to bytes 2-3. The fields take 38 digits in all, so the text starts at character 38. No field
// covers byte 19, which stays zero.
constexpr Zv2Field zv2ModuleV4[] = {{0, 1},  {1, 1},  {4, 4},  {2, 2},  {8, 2}, {10, 2},
                                     {12, 2}, {14, 2}, {16, 1}, {17, 1}, {18, 1}};
// Bytes 7 to 9 come last in the line although they lie in the middle of the record. The 12 fields
// take 36 digits.
constexpr Zv2Field zv2MemoV4[] = {{0, 1},  {1, 1},  {2, 2},  {4, 2}, {6, 1}, {10, 2},
                                   {12, 2}, {14, 2}, {16, 2}, {7, 1}, {8, 1}, {9, 1}};
// The plain list layout, used by the memo, ambiance, station and zone lists alike; a change here
// changes the reading of all four.
constexpr Zv2Field zv2ListV1[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}};
// Used for variables and system variables. Byte 9 comes before byte 8 in the line, bytes 26 and 27
// are not filled, and the text follows after 60 digits.
constexpr Zv2Field zv2VariableV3[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 1},
                                       {7, 1},  {9, 1},  {8, 1},  {10, 2}, {12, 2}, {14, 2}, {16, 2},
                                       {18, 2}, {20, 1}, {21, 1}, {22, 1}, {23, 1}, {24, 2}, {28, 1},
                                       {29, 1}, {30, 2}};
// Bytes 2 and 3 are the last field of the line; the text follows after 50 digits and lands at byte
// 28.
constexpr Zv2Field zv2HorlogeV3[] = {{0, 1},  {4, 1},  {5, 1},  {6, 1},  {1, 1},  {8, 1},  {9, 1},
                                      {10, 1}, {24, 1}, {25, 1}, {26, 1}, {13, 1}, {14, 2}, {16, 2},
                                      {18, 2}, {20, 2}, {22, 2}, {12, 1}, {2, 2}};
constexpr Zv2Field zv2HouseV3[] = {{0, 1}, {4, 2},  {6, 2},  {8, 2},  {1, 1},  {2, 1},
                                    {3, 1}, {10, 2}, {12, 2}, {14, 2}, {16, 2}};
constexpr Zv2Field zv2GroupStationV1[] = {{0, 1}, {1, 1}, {2, 2},  {4, 1},  {5, 1},  {6, 1},
                                           {7, 1}, {8, 2}, {10, 2}, {12, 2}, {14, 2}};
constexpr Zv2Field zv2AmbianceV2[] = {{0, 1}, {1, 1},  {2, 2},  {4, 2},  {6, 1},  {7, 1},  {8, 1},
                                       {9, 1}, {10, 2}, {12, 2}, {14, 2}, {16, 2}, {18, 1}, {20, 2}};
constexpr Zv2Field zv2AmbianceActV1[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1},  {4, 1},  {5, 1},  {6, 1},
                                          {7, 1}, {8, 1}, {9, 1}, {10, 2}, {12, 2}, {14, 2}, {16, 1}};
constexpr Zv2Field zv2StrIoV0[] = {{0, 1}, {1, 1}, {2, 2}, {4, 1}, {5, 1}, {6, 2}};
// Used for pictures, which have a text behind these 16 digits, and for picture lists, which have
// none.
constexpr Zv2Field zv2PictureV0[] = {{0, 1}, {1, 1}, {2, 2}, {4, 2}, {6, 2}};
constexpr Zv2Field zv2PeriodicV1[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {5, 1},  {6, 2},
                                       {8, 4},  {12, 4}, {16, 4}, {20, 4}, {24, 2}, {26, 2}, {28, 2},
                                       {30, 2}, {32, 2}, {34, 1}, {35, 1}, {36, 2}, {38, 1}};
constexpr Zv2Field zv2StationGroupV1[] = {{0, 1}, {1, 1}, {2, 2}};
constexpr Zv2Field zv2IrCodeV1[] = {{0, 1},  {2, 1},  {3, 1},  {4, 2},  {6, 2},  {8, 2},  {10, 2}, {12, 2},
                                     {14, 2}, {16, 2}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}};
constexpr Zv2Field zv2PlageV1[] = {{0, 1}, {2, 2}};
constexpr Zv2Field zv2PlageListV1[] = {{0, 1}, {1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {8, 2}};
constexpr Zv2Field zv2ZoneV2[] = {{0, 1},  {1, 1},  {2, 2},  {4, 2},  {6, 2},  {8, 2},
                                   {10, 2}, {12, 1}, {13, 1}, {14, 1}, {15, 1}, {16, 2}};
constexpr Zv2Field zv2DependV2[] = {{0, 1}, {1, 1}, {2, 2},  {4, 1},  {5, 1},  {6, 1},
                                     {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 2}};
constexpr Zv2Field zv2TextesV1[] = {{0, 1}};

// Takes the length from the array type, so the count in a reader row cannot drift from its field
// list.
template<size_t N>
constexpr int zv2Count(const Zv2Field (&)[N])
{
    return int(N);
}

// Fills two neighbouring members of Zv2Reader, fields and fieldCount, from one name; a plain list
// without a text of its own would have to be named twice in every row.
#define ZV2_FIELDS(list) list, zv2Count(list)

// The values are used as indexes into zv2Readers. A value added here needs its row at the same
// position there, or lines would be read with the settings of another table.
enum class Zv2ReaderId {
    Module, Memo, MemoList, Variable, VarSys, Horloge, House, AmbianceGroup, Ambiance, AmbianceList,
    AmbianceAct, StrIo, Picture, PictureList, Periodic, Station, StationList, StationGroup, IrCode, Plage,
    PlageList, Zone, ZoneList, Depend, Function, Camera, ParamTolm, Str, IrData, ParamGlobal,
};

// In the order of Zv2ReaderId. A version above fieldsTo goes to the generic
// conversion (Textes and Ir Data never do).
const Zv2Reader zv2Readers[] = {
    {MyObxFileTables56::TableModules, 0, 3, "[ERROR] TABLE MODULE Version not handled", 4, 4,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2ModuleV4), 20, 63},
    {MyObxFileTables56::TableMemo, 0, 3, "[ERROR] TABLE MEMO Version not handled", 4, 4, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2MemoV4), 20, 63},
    {MyObxFileTables56::TableMemoList, 0, 0, "[ERROR] TABLE MEMO LIST Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2ListV1), -1, 0},
    {MyObxFileTables56::TableVariable, 0, 2, "[ERROR] TABLE VARIABLE Version not handled", 3, 3,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2VariableV3), 32, 63},
    {MyObxFileTables56::TableVariableSysteme, 0, 5, "[ERROR] TABLE VARSYS Version not handled", 6, 6,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2VariableV3), 32, 63},
    {MyObxFileTables56::TableHorloge, 0, 2, "[ERROR] TABLE HORLOGE Version not handled", 3, 3,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2HorlogeV3), 28, 64},
    {MyObxFileTables56::TableMyHouse, 0, 2, "[ERROR] TABLE HOUSE Version not handled", 3, 3,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2HouseV3), 20, 63},
    {MyObxFileTables56::TableAmbianceGroup, 0, 0, "[ERROR] Version not handled", 1, 1, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2GroupStationV1), 16, 63},
    {MyObxFileTables56::TableAmbiance, 0, 1, "[ERROR] Version not handled", 2, 2, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2AmbianceV2), 24, 63},
    {MyObxFileTables56::TableAmbianceList, 0, 0, "[ERROR] Version not handled", 1, 1, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2ListV1), -1, 0},
    {MyObxFileTables56::TableAmbianceAct, 0, 0, "[ERROR] Version not handled", 1, 1, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2AmbianceActV1), -1, 0},
    {MyObxFileTables56::TableTextesIO, 1, 0, nullptr, 0, 0, Zv2Conversion::Fields, ZV2_FIELDS(zv2StrIoV0), -1, 0},
    {MyObxFileTables56::TablePictures, 1, 0, nullptr, 0, 0, Zv2Conversion::Fields, ZV2_FIELDS(zv2PictureV0), 8,
     63},
    {MyObxFileTables56::TablePictList, 1, 0, nullptr, 0, 0, Zv2Conversion::Fields, ZV2_FIELDS(zv2PictureV0), -1,
     0},
    {MyObxFileTables56::TablePeriodic, 0, 0, "[ERROR] TABLE Periodic Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2PeriodicV1), 40, 63},
    {MyObxFileTables56::TableStation, 0, 0, "[ERROR] TABLE Station Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2GroupStationV1), 16, 63},
    {MyObxFileTables56::TableStationList, 0, 0, "[ERROR] TABLE Station Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2ListV1), -1, 0},
    {MyObxFileTables56::TableStationGroup, 0, 0, "[ERROR] TABLE Station Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2StationGroupV1), 4, 63},
    {MyObxFileTables56::TableCodeIr, 0, 0, "[ERROR] TABLE IRCODE Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2IrCodeV1), 24, 63},
    {MyObxFileTables56::TablePlage, 0, 0, "[ERROR] TABLE Plage Version not handled", 1, 1, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2PlageV1), 4, 63},
    {MyObxFileTables56::TableListePlage, 0, 0, "[ERROR] TABLE PlageList Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2PlageListV1), -1, 0},
    {MyObxFileTables56::TableZone, 0, 1, "[ERROR] TABLE Zone Version not handled", 2, 2, Zv2Conversion::Fields,
     ZV2_FIELDS(zv2ZoneV2), 20, 63},
    {MyObxFileTables56::TableZoneList, 0, 0, "[ERROR] TABLE Zone Version not handled", 1, 1,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2ListV1), -1, 0},
    {MyObxFileTables56::TableDepend, 0, 1, "[ERROR] TABLE Depend Version not handled", 2, 2,
     Zv2Conversion::Fields, ZV2_FIELDS(zv2DependV2), -1, 0},
    {MyObxFileTables56::TableFunctions, 1, 0, nullptr, 0, 1, Zv2Conversion::AllBytes, nullptr, 0, -1, 0},
    {MyObxFileTables56::TableCameraList, 1, 0, nullptr, 0, 1, Zv2Conversion::AllBytes, nullptr, 0, -1, 0},
    {MyObxFileTables56::TableParamTolm, 1, 0, nullptr, 0, 1, Zv2Conversion::First200, nullptr, 0, -1, 0},
    {MyObxFileTables56::TableTextes, 1, 0, nullptr, 0, 255, Zv2Conversion::Fields, ZV2_FIELDS(zv2TextesV1), 1,
     127},
    {MyObxFileTables56::TableIrData, 2, 255, "version of table IRCODEDATA not handled", 0, 1,
     Zv2Conversion::IrData, nullptr, 0, -1, 0},
    {MyObxFileTables56::TableParametreGlobal, 0, 8, "Version of table PARAMGLOBAL not handled", 1, 0,
     Zv2Conversion::Fields, nullptr, 0, -1, 0},
};

#undef ZV2_FIELDS

// Reads the fields of an older version from the start of line into record,
// consuming them. A line that ends early leaves the remaining fields zero.
// False when a field holds a character other than a hex digit or a blank.
bool readZv2Fields(QByteArray& line, quint8* record, const Zv2Field* fields, int count)
{
    for (int i = 0; i < count; ++i) {
        const Zv2Field& field = fields[i];
        const int digits = field.width * 2;
        // Fewer characters than the field needs count as the end of the line: with 3 characters
        // left for a two-byte field all three are dropped unchecked and the field stays zero.
        if (line.size() < digits) {
            line.clear();
            return true;
        }
        QByteArray chunk = line.left(digits);
        for (char c : chunk) {
            if (!isZv2HexOrBlank(c))
                return false;
        }
        // Makes a blank a zero digit for each width. asciiHexToVal promises to accept blanks only
        // for its 16-bit byte form, so leaving this out would lose the one-byte and four-byte
        // fields.
        chunk.replace(' ', '0');
        line.remove(0, digits);
        quint8* target = record + field.offset;
        if (field.width == 1) {
            unsigned char value = 0;
            QObxTools::asciiHexToVal(chunk, value, true);
            *target = value;
        } else if (field.width == 2) {
            unsigned short value = 0;
            QObxTools::asciiHexToVal(chunk, value, true);
            // The digits spell the number with its highest digit first, and the record holds it
            // little-endian on any host: "1234" is stored as the bytes 0x34, 0x12. The generic
            // conversion differs, as there the digit pairs are already in memory order.
            qToLittleEndian<quint16>(value, target);
        } else {
            unsigned int value = 0;
            QObxTools::asciiHexToVal(chunk, value, true);
            qToLittleEndian<quint32>(value, target);
        }
    }
    return true;
}

// Ir Data 0-1: four single bytes, then the data as pairs of digits in memory
// order, at most the data field; a lone last digit is dropped.
bool readZv2IrData(const QByteArray& line, quint8* record)
{
    static const Zv2Field head[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    QByteArray rest = line;
    if (!readZv2Fields(rest, record, head, 4))
        return false;
    const int dataBytes = int(sizeof(MyObxFileTables56::SIRDataV1::data));
    return decodeZv2HexPart(rest, dataBytes * 2, record + 4, dataBytes);
}

void logZv2Refused(int table)
{
    MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager Malformed record line refused,").noquote()
        << "Malformed record line refused, table" << table;
}

} // namespace

// The blocks records read from lines are cut from, for one table; each
// record is zero-filled when it is taken.
struct qZV2_TableManager::ReadRecordBlocks
{
    struct Block
    {
        quint8* bytes;
        size_t size;
    };
    std::vector<Block> blocks;
    // The unused part of the newest block runs from next to end. Both are null before the first
    // block, so the room left is 0 and the first request allocates.
    quint8* next = nullptr;
    quint8* end = nullptr;

    // Tells a record cut from these blocks from one allocated singly. It walks the blocks, and
    // calling free on a pointer into the middle of one would corrupt the heap.
    bool owns(const void* record) const
    {
        const auto* at = static_cast<const quint8*>(record);
        for (const Block& block : blocks) {
            if (at >= block.bytes && at < block.bytes + block.size)
                return true;
        }
        return false;
    }

    // Every record cut from the blocks is invalid afterwards, so the table's list has to be
    // emptied too.
    void release()
    {
        for (const Block& block : blocks)
            std::free(block.bytes);
        blocks.clear();
        // Without this the next request would be served from the memory just freed.
        next = end = nullptr;
    }
};

// Both code pages start at the default, so texts can be converted before a project names a
// charset.
qZV2_TableManager::qZV2_TableManager()
    : m_mainCodec(QObxTools::defaultCodec())
    , m_sDataCodec(QObxTools::defaultCodec())
{
}

qZV2_TableManager::~qZV2_TableManager()
{
    freeRecords();
}

// Gives the current record size for every version; older layouts are converted into records of
// this same size. QtData and tables without a record give -1, the latter with a log line.
int qZV2_TableManager::GetStructSize(ZvTable56 table, unsigned char version)
{
    Q_UNUSED(version)
    if (table == MyObxFileTables56::TableQtData)
        return -1;
    const int size = zv2Info(table).size;
    if (size < 0)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] GetStructSize table not").noquote().nospace()
            << "[ERROR] GetStructSize table not found: " << int(table);
    return size;
}

// The size lookup comes first so that a table without records is logged and answered with -1;
// otherwise the result is the part written as hexadecimal, such as 20 of the 84 bytes of table 1.
int qZV2_TableManager::GetStructSize_NoText(ZvTable56 table, unsigned char version)
{
    if (table == MyObxFileTables56::TableQtData)
        return -1;
    if (GetStructSize(table, version) < 0)
        return -1;
    return zv2Info(table).hex;
}

int qZV2_TableManager::getLastTableVersion(const ZvTable56& table)
{
    const int version = zv2Info(table).version;
    if (version < 0)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] getLastTableVersion").noquote().nospace()
            << "[ERROR] getLastTableVersion  version not found table N°" << int(table);
    return version;
}

// The number is stored in table before it is checked, so after a false answer table holds a value
// that must not be used.
bool qZV2_TableManager::validateTableNumber(unsigned char number, ZvTable56& table)
{
    table = ZvTable56(number);
    if (number == MyObxFileTables56::TableQtData)
        return false;
    // These are the numbers that have a record size in the catalogue; 128 has only a version and
    // is refused. A new table needs its number in both places. Table 37 passes here although it
    // has no list.
    const bool known = (number >= 1 && number <= 6) || (number >= 8 && number <= 16)
                       || (number >= 19 && number <= 26) || number == 28 || (number >= 32 && number <= 46)
                       || (number >= 48 && number <= 51) || (number >= 53 && number <= 55) || number == 241;
    if (!known)
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager Table not handled").noquote().nospace()
            << "Table not handled " << int(number);
    return known;
}

// Returns one zero-filled record from the C heap, or null when the table has no record or memory
// runs out. The caller owns it until AddInTable takes it, and otherwise releases it with
// freeTablePtr.
void* qZV2_TableManager::allocateTablePtr(ZvTable56 table)
{
    if (table == MyObxFileTables56::TableQtData) {
        // QtData holds values, not records; unlike GetStructSize this says so.
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] GetStructSize table not").noquote().nospace()
            << "[ERROR] GetStructSize table not found: " << int(table);
        return nullptr;
    }
    const int size = GetStructSize(table, 0);
    if (size <= 0)
        return nullptr;
    return std::calloc(size_t(size), 1);
}

void qZV2_TableManager::freeTablePtr(void* record)
{
    std::free(record);
}

// Picks the smallest parameter table whose limit covers size: 20 gives TableParametre32, 257 gives
// -1. Zero and negative sizes end in the first case.
int qZV2_TableManager::getBestFitSData(int size)
{
    if (size <= 8)
        return MyObxFileTables56::TableParametre8;
    if (size <= 16)
        return MyObxFileTables56::TableParametre16;
    if (size <= 32)
        return MyObxFileTables56::TableParametre32;
    if (size <= 48)
        return MyObxFileTables56::TableParametre48;
    if (size <= 128)
        return MyObxFileTables56::TableParametre127;
    if (size <= 256)
        return MyObxFileTables56::TableParametre256;
    return -1;
}

inline bool qZV2_TableManager::hasList(int table) const
{
    return zv2Info(table).list;
}

// For a table with a list the record comes from its blocks, so it must go to AddInTable and never
// to freeTablePtr.
void* qZV2_TableManager::newRecord(ZvTable56 table)
{
    // A table without records refuses it in AddInTable, as before.
    const Zv2TableInfo& info = zv2Info(table);
    return info.list ? takeReadRecord(table, info.size) : allocateTablePtr(table);
}

// Disposes of a record AddInTable will not keep, whichever way it was made. Block records go back
// to their pool, the others to the heap.
void qZV2_TableManager::dropRefused(ZvTable56 table, void* record)
{
    if (!record)
        return;
    const int index = int(table) & 0xFF;
    if (m_readBlocks && !m_readBlocks[index].blocks.empty() && m_readBlocks[index].owns(record))
        giveReadRecordBack(index, static_cast<quint8*>(record), zv2Info(table).size);
    else
        freeTablePtr(record);
}

// Takes over the record in every case: on success the list owns it, on failure it is released
// here. The caller must not touch it after -1. The result is the record's offset, which other
// records and the identity maps use to refer to it.
int qZV2_TableManager::AddInTable(const ZvTable56& table, void* record, const unsigned long long& identity)
{
    if (!hasList(table)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] AddInTable table not").noquote()
            << "[ERROR] AddInTable table not found :" << int(table);
        dropRefused(table, record);
        return -1;
    }
    // A list takes 65,536 records, offsets 0 to 65,535; with that many present the next one is
    // refused.
    Records& records = m_tables[table];
    // Offsets are 16 bits: a record beyond them could never be referred to.
    if (!record || records.size() > 0xFFFF) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] AddInTable record").noquote()
            << "[ERROR] AddInTable record refused, table" << int(table);
        // A null record also ends here but says nothing about the table being full, so it is not
        // noted. Each full table is noted once.
        if (record && !m_fullTables.contains(int(table)))
            m_fullTables.append(int(table));
        dropRefused(table, record);
        return -1;
    }
    records.append(record);
    const int offset = records.size() - 1;
    // Only inputs and zones are registered by identity, and 0 stands for no identity.
    if ((table == MyObxFileTables56::TableInputs || table == MyObxFileTables56::TableZone) && identity != 0)
        setIoZv2TableOffsetForUsn(static_cast<unsigned long>(identity), qMakePair(table, quint16(offset)));
    return offset;
}

// The slow path of a lookup that found nothing. It logs only when the table holds no list at all;
// an offset past the end of a known table is answered with null silently.
void* qZV2_TableManager::itemMissing(ZvTable56 table) const
{
    if (!hasList(table))
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager Table not handled (564)").noquote().nospace()
            << "Table not handled " << int(table);
    return nullptr;
}

// QtData counts its values, as it holds no records. Two further numbers answer 0 without the log
// line that other unknown tables cause.
int qZV2_TableManager::GetTableCount(ZvTable56 table) const
{
    if (table == MyObxFileTables56::TableQtData)
        return m_qtData.size();
    if (table == MyObxFileTables56::TableJustList || int(table) == 254)
        return 0;
    if (!hasList(table)) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager Table not handled (575)").noquote().nospace()
            << "Table not handled " << int(table);
        return 0;
    }
    return m_tables[table].size();
}

void qZV2_TableManager::createBlankItem(const ZvTable56& table)
{
    if (!zv2Info(table).blank) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager Blank item not handled").noquote()
            << "Blank item not handled" << int(table);
        return;
    }
    // A failed allocation needs no test here, as AddInTable refuses a null record. Identity 0
    // means that the blank record is not registered.
    AddInTable(table, allocateTablePtr(table), 0);
}

namespace {

// Used flag, graph, local address, number, images, consumption and name,
// then the dynamic flag and type, into a zero-filled record.
TIn* fillZv2IoRecord(TIn* record, QBaseIo* io, const QTextCodec* codec)
{
    if (!record)
        return nullptr;
    // The dynamic flag is added with an or afterwards, so that bits this call leaves in flags are
    // kept.
    io->fillStructFromObject(record, codec);
    if (io->isDynamicIo())
        record->flags |= 0x01;
    record->ioType = quint8(io->getQBaseIoType());
    return record;
}

// Numbers wider than a byte are stored little-endian, which is how the other methods read them
// back. Fields not set here, firstInOffset among them, stay zero from the allocation.
TModule* fillZv2ModuleRecord(TModule* record, QBaseModule* module, const QTextCodec* codec)
{
    if (!record)
        return nullptr;
    record->used = 1;
    record->localAdr = qToLittleEndian<quint16>(module->getLocalAdr());
    record->graph = module->getGraph();
    record->absoluteAdr = qToLittleEndian<quint32>(module->getAbsoluteAdr());
    record->moduleType = qToLittleEndian<quint16>(quint16(module->getModuleType()));
    const QVersionNumber version = module->getVersion();
    // Only the first part of the version is stored: 5.2 becomes 5. A version without any part has
    // no element 0 to read and is stored as 0.
    record->version = qToLittleEndian<quint16>(version.segmentCount() > 0 ? quint16(version.segmentAt(0)) : 0);
    record->lastIoSerial = quint8(module->getLastIoSerial() & 0xFF);
    // Length 0 selects the default field of 63 bytes, so at most 62 bytes of the name are kept,
    // followed by the NUL.
    QObxTools::setTextFromQstring(module->getModuleName(), record->name, 0, codec);
    return record;
}

} // namespace

// The result is a heap record of its own, to be freed with freeTablePtr or given to AddInTable. A
// null object gives null.
TIn* qZV2_TableManager::createFromObject(QBaseIo* io, const QTextCodec* codec)
{
    if (!io)
        return nullptr;
    return fillZv2IoRecord(static_cast<TIn*>(allocateTablePtr(MyObxFileTables56::TableInputs)), io, codec);
}

TModule* qZV2_TableManager::createFromObject(QBaseModule* module, const QTextCodec* codec)
{
    if (!module)
        return nullptr;
    return fillZv2ModuleRecord(static_cast<TModule*>(allocateTablePtr(MyObxFileTables56::TableModules)), module,
                               codec);
}

// The same content as createFromObject, but cut from the table's blocks: meant for records that go
// straight into AddInTable, since freeTablePtr must not be called on it.
TIn* qZV2_TableManager::newRecordFromObject(QBaseIo* io, const QTextCodec* codec)
{
    if (!io)
        return nullptr;
    return fillZv2IoRecord(static_cast<TIn*>(newRecord(MyObxFileTables56::TableInputs)), io, codec);
}

TModule* qZV2_TableManager::newRecordFromObject(QBaseModule* module, const QTextCodec* codec)
{
    if (!module)
        return nullptr;
    return fillZv2ModuleRecord(static_cast<TModule*>(newRecord(MyObxFileTables56::TableModules)), module, codec);
}

// Returns the bytes as stored, without decoding them. A table without a text field is logged,
// while an offset outside the list just gives an empty array.
QByteArray qZV2_TableManager::getTextField(unsigned char table, int offset) const
{
    const int length = zv2TextFieldLength(table);
    if (length <= 0 || !hasList(table)) {
        MY_LOG_REPEATS_STREAM(QtWarningMsg, "qzv2tablemanager Table not handled (656)").noquote()
            << "Table not handled" << int(table);
        return QByteArray();
    }
    const Records& records = m_tables[table];
    if (offset < 0 || offset >= records.size())
        return QByteArray();
    const char* field = static_cast<const char*>(records.at(offset)) + zv2Info(table).hex;
    // A text may fill its field to the last byte without a NUL, so the search is bounded by the
    // field and the full length is used when none is found.
    const void* nul = std::memchr(field, '\0', size_t(length));
    return QByteArray(field, nul ? int(static_cast<const char*>(nul) - field) : length);
}

QByteArray qZV2_TableManager::getRecordLine(ZvTable56 table, int offset) const
{
    QByteArray line;
    appendRecordLine(table, offset, line);
    return line;
}

// Grows out to the longest line the table can have, writes in place and trims to what was written,
// which avoids a temporary array per record. Returns the bytes added, 0 for a record that does not
// exist.
int qZV2_TableManager::appendRecordLine(ZvTable56 table, int offset, QByteArray& out) const
{
    if (!hasList(table) || offset < 0 || offset >= m_tables[table].size())
        return 0;
    const int start = out.size();
    out.resize(start + recordLineRoom(table));
    // A failure is reported as -1; raising it to 0 makes the resize below restore the old length
    // of out.
    const int length = qMax(0, recordLineInto(table, offset, out.data() + start));
    out.resize(start + length);
    return length;
}

// The upper bound for one line: table 1 needs 20 * 2 + 64 = 104 bytes. Tables without a list need
// 0.
int qZV2_TableManager::recordLineRoom(ZvTable56 table)
{
    const Zv2TableInfo& info = zv2Info(table);
    return info.list ? info.hex * 2 + zv2TextFieldLength(table) : 0;
}

// The inverse of convertAsciiLineToStruct. The caller must provide recordLineRoom(table) bytes at
// out; no NUL or line end is added. Returns the length written, or -1 when there is no such
// record.
int qZV2_TableManager::recordLineInto(ZvTable56 table, int offset, char* out) const
{
    if (!hasList(table) || offset < 0 || offset >= m_tables[table].size())
        return -1;
    const auto* bytes = static_cast<const quint8*>(m_tables[table].at(offset));
    if (!bytes)
        return -1;
    const int hex = zv2Info(table).hex;
    const int textLength = zv2TextFieldLength(table);
    int text = 0;
    if (textLength > 0) {
        // The text goes out up to its first NUL only, so bytes behind it never reach the file.
        const void* nul = std::memchr(bytes + hex, '\0', size_t(textLength));
        text = nul ? int(static_cast<const quint8*>(nul) - (bytes + hex)) : textLength;
    }
    encodeZv2HexPart(bytes, hex, out);
    std::memcpy(out + hex * 2, bytes + hex, size_t(text));
    return hex * 2 + text;
}

// Returns the input after the one at *offset as long as it belongs to the same local address, and
// null otherwise. On null *offset is left unchanged.
TIn* qZV2_TableManager::getNextTIn(int* offset, unsigned char mode) const
{
    if (!offset)
        return nullptr;
    const Records& inputs = m_tables[MyObxFileTables56::TableInputs];
    const int b = *offset;
    if (b < 0 || b + 1 >= inputs.size())
        return nullptr;
    const auto* current = static_cast<const TIn*>(inputs.at(b));
    // Mode '?' takes the link stored in the record; any other mode takes the record that follows
    // in the list.
    const int next = mode == '?' ? int(qFromLittleEndian<quint16>(current->nextInOffset)) : b + 1;
    if (next >= inputs.size())
        return nullptr;
    auto* candidate = static_cast<TIn*>(inputs.at(next));
    // Both addresses are compared in their stored byte order, which is enough for a test of
    // equality.
    if (candidate->localAdr != current->localAdr)
        return nullptr;
    *offset = b + 1;
    return candidate;
}

// Returns the offset of a used record that already holds the text, and appends one only when there
// is none, so equal texts share a record. The result is -1 when the table is full.
int qZV2_TableManager::zv2_addSstrItem(const QString& text)
{
    // Compared as it would be stored, so a text cut to the field is found again.
    char stored[sizeof(MyObxFileTables56::SStrV1::text)] = {};
    QObxTools::setTextFromQstring(text, stored, int(sizeof(stored)), m_mainCodec);
    const QString wanted = QObxTools::getQStringFromText(stored, int(sizeof(stored)), m_mainCodec);
    const Records& texts = m_tables[MyObxFileTables56::TableTextes];
    for (int i = 0; i < texts.size(); ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SStrV1*>(texts.at(i));
        if (record->used
            && QObxTools::getQStringFromText(record->text, int(sizeof(record->text)), m_mainCodec) == wanted)
            return i;
    }
    auto* record = static_cast<MyObxFileTables56::SStrV1*>(allocateTablePtr(MyObxFileTables56::TableTextes));
    record->used = 1;
    // The buffer started zeroed, so the whole field can be copied with nothing undefined behind
    // the text.
    std::memcpy(record->text, stored, sizeof(stored));
    return AddInTable(MyObxFileTables56::TableTextes, record, 0);
}

// Compares the decoded names exactly, upper and lower case included, and returns the first match
// or -1.
int qZV2_TableManager::zv2_getIndexOfPicture(const QString& name) const
{
    const Records& pictures = m_tables[MyObxFileTables56::TablePictures];
    for (int i = 0; i < pictures.size(); ++i) {
        const auto* record = static_cast<const MyObxFileTables56::SPicturesV1*>(pictures.at(i));
        if (QObxTools::getQStringFromText(record->name, int(sizeof(record->name)), m_mainCodec) == name)
            return i;
    }
    return -1;
}

// Gives modules of two types the name of their first input. Modules whose link points outside the
// input list keep their own name.
void qZV2_TableManager::copyRsIoNameToModuleName()
{
    const Records& inputs = m_tables[MyObxFileTables56::TableInputs];
    for (void* item : qAsConst(m_tables[MyObxFileTables56::TableModules])) {
        auto* module = static_cast<TModule*>(item);
        const quint16 type = qFromLittleEndian<quint16>(module->moduleType);
        if (type != 22 && type != 28)
            continue;
        const quint16 first = qFromLittleEndian<quint16>(module->firstInOffset);
        if (first >= inputs.size())
            continue;
        const auto* input = static_cast<const TIn*>(inputs.at(first));
        std::memset(module->name, 0, sizeof(module->name));
        // Copies as many bytes as the module's field has, so the input's name field must never
        // become the smaller of the two.
        std::memcpy(module->name, input->name, sizeof(module->name));
    }
}

// Rebuilds the list from scratch and returns its length. An entry holds the module's offset and
// its address; the two methods below rely on it, so this has to run before them.
int qZV2_TableManager::createUnhandledModuleList()
{
    m_unhandledModules.clear();
    const Records& modules = m_tables[MyObxFileTables56::TableModules];
    for (int i = 0; i < modules.size(); ++i) {
        const auto* module = static_cast<const TModule*>(modules.at(i));
        if (!module->used)
            continue;
        QBaseModuleDefs::ModuleType type;
        const quint32 address = qFromLittleEndian<quint32>(module->absoluteAdr);
        // The type is taken from the top byte of the absolute address, not from moduleType:
        // 0x16000123 is tested as type 0x16.
        if (!QBaseModuleDefs::validateModuleType(quint8(address >> 24), type))
            m_unhandledModules.append(qMakePair(i, address));
    }
    return m_unhandledModules.size();
}

QString qZV2_TableManager::getUnhandleModuleListinString() const
{
    QString text = QStringLiteral("Module not supported in this version:");
    const Records& modules = m_tables[MyObxFileTables56::TableModules];
    for (const auto& entry : m_unhandledModules) {
        // Entries are checked against the present table, as the list is only as recent as the last
        // createUnhandledModuleList.
        if (entry.first >= modules.size())
            continue;
        const auto* module = static_cast<const TModule*>(modules.at(entry.first));
        // Shows the lower 24 bits in decimal, without the type byte: 0x16000123 appears as 291.
        text += QStringLiteral("\n%1 [%2]")
                    .arg(QObxTools::getQStringFromText(module->name, int(sizeof(module->name)), m_mainCodec))
                    .arg(qFromLittleEndian<quint32>(module->absoluteAdr) & 0xFFFFFFu);
    }
    return text;
}

// Only clears the used flags of the modules and their inputs. The records stay where they are,
// because deleting one would shift the offsets that other records and the identity maps hold.
void qZV2_TableManager::removeUnhandledModuleFromzv2Table()
{
    const Records& modules = m_tables[MyObxFileTables56::TableModules];
    const Records& inputs = m_tables[MyObxFileTables56::TableInputs];
    for (const auto& entry : qAsConst(m_unhandledModules)) {
        if (entry.first >= modules.size())
            continue;
        auto* module = static_cast<TModule*>(modules.at(entry.first));
        module->used = 0;
        int i = qFromLittleEndian<quint16>(module->firstInOffset);
        const quint16 localAdr = module->localAdr; // compared as stored
        if (i >= inputs.size()) {
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager index out of range for Io")
                << "index out of range for Io";
            continue;
        }
        // A damaged chain may lead back to an input already cleared.
        QVector<bool> visited(inputs.size(), false);
        // The inputs of a module carry its local address, so the walk ends at the first one with
        // another address.
        while (static_cast<const TIn*>(inputs.at(i))->localAdr == localAdr) {
            if (visited.at(i)) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager input chain loops back to record").noquote()
                    << QStringLiteral("input chain loops back to record %1, stopped").arg(i);
                break;
            }
            visited[i] = true;
            auto* input = static_cast<TIn*>(inputs.at(i));
            input->used = 0;
            MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager remove").noquote().nospace()
                << "remove " << QObxTools::getQStringFromText(input->name, int(sizeof(input->name)), m_mainCodec);
            const int next = qFromLittleEndian<quint16>(input->nextInOffset);
            // A link of 0 means none, and then the record behind is tried: from input 7 the walk
            // goes on to 8, where the loop condition decides whether it still belongs to the
            // module.
            i = next != 0 ? next : i + 1;
            // Tested before the loop condition reads the record at i, which would otherwise lie
            // outside the list.
            if (i >= inputs.size()) {
                MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager index out of range for Io")
                    << "index out of range for Io";
                break;
            }
        }
    }
}

// Frees singly allocated records one by one and block records with their blocks. Tables that never
// used a block skip the ownership search.
void qZV2_TableManager::freeRecords()
{
    for (int table = 0; table < 256; ++table) {
        Records& records = m_tables[table];
        ReadRecordBlocks* blocks = m_readBlocks && !m_readBlocks[table].blocks.empty() ? &m_readBlocks[table] : nullptr;
        for (void* record : qAsConst(records)) {
            if (!blocks || !blocks->owns(record))
                freeTablePtr(record);
        }
        records.clear();
        // Has to follow the loop: owns needs the blocks to tell the two kinds of record apart.
        if (blocks)
            blocks->release();
    }
}

// The usual case is a pointer step and a memset. Returns null only when a new block is needed and
// can't be allocated.
inline quint8* qZV2_TableManager::takeReadRecord(int table, int size)
{
    if (Q_LIKELY(m_readBlocks)) {
        ReadRecordBlocks& pool = m_readBlocks[table & 0xFF];
        if (Q_LIKELY(pool.end - pool.next >= size)) {
            quint8* record = pool.next;
            pool.next += size;
            // The memory may be raw from malloc or hold a record that was given back, while short
            // lines rely on untouched bytes being zero.
            std::memset(record, 0, size_t(size));
            return record;
        }
    }
    return takeReadRecordFromNewBlock(table, size);
}

// The 256 pools are created at the first request, so a manager that reads nothing does not pay for
// them.
quint8* qZV2_TableManager::takeReadRecordFromNewBlock(int table, int size)
{
    if (!m_readBlocks)
        m_readBlocks.reset(new ReadRecordBlocks[256]);
    ReadRecordBlocks& pool = m_readBlocks[table & 0xFF];
    if (pool.end - pool.next < size) {
        // Each block holds twice the records of the one before, up to 4,096.
        const size_t count = pool.blocks.empty() ? 32 : std::min<size_t>(pool.blocks.back().size / size_t(size) * 2, 4096);
        // The first block of table 1 has 32 records of 84 bytes, 2,688 in all; the next has 64
        // records, then 128. Sizes are whole multiples of the record, so a full block leaves no
        // remainder.
        const size_t bytes = count * size_t(size);
        auto* block = static_cast<quint8*>(std::malloc(bytes));
        if (!block)
            return nullptr;
        // Entered before anything is cut from it, so that owns and release know the block from its
        // first record on.
        pool.blocks.push_back({block, bytes});
        pool.next = block;
        pool.end = block + bytes;
    }
    quint8* record = pool.next;
    pool.next += size;
    std::memset(record, 0, size_t(size));
    return record;
}

// Takes back only the record handed out last, by stepping next back over it. Any other stays
// unused in its block until release, so give a refused record back before taking another.
void qZV2_TableManager::giveReadRecordBack(int table, quint8* record, int size)
{
    ReadRecordBlocks& pool = m_readBlocks[table & 0xFF];
    if (record + size == pool.next)
        pool.next = record;
}

// Empties the records and what refers to them by offset, the values and the application lines.
// Table versions, file version and code pages keep their settings.
void qZV2_TableManager::clearList()
{
    freeRecords();
    // The unhandled entries name module records, which are gone.
    m_unhandledModules.clear();
    m_fullTables.clear();
    m_qtData.clear();
    m_appInfo.clear();
    m_paramMap.clear();
    m_paramByPlace.clear();
}

// True means that the list now owns the record. After false it has been given back, and the
// pointer must not be used again.
bool qZV2_TableManager::addConverted(ZvTable56 table, quint8* record, int size)
{
    // As AddInTable, the record given back instead of freed.
    if (!zv2Info(table).list) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] AddInTable table not").noquote()
            << "[ERROR] AddInTable table not found :" << int(table);
        giveReadRecordBack(table, record, size);
        return false;
    }
    Records& records = m_tables[table];
    if (records.size() > 0xFFFF) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager [ERROR] AddInTable record").noquote()
            << "[ERROR] AddInTable record refused, table" << int(table);
        if (!m_fullTables.contains(int(table)))
            m_fullTables.append(int(table));
        giveReadRecordBack(table, record, size);
        return false;
    }
    records.append(record);
    return true;
}

// The line is only read; unlike readZv2Fields this does not consume it.
bool qZV2_TableManager::convertAsciiLineToStruct(const ZvTable56& table, unsigned char version, QByteArray& line)
{
    return convertAsciiLineToStruct(table, version, line.constData(), line.size());
}

// Converts a line in the current layout and appends the record. A 50-character line of table 1
// fills bytes 0 to 19 from its first 40 digits and bytes 20 to 29 from the other 10 characters;
// the rest stays zero. False means that nothing was appended.
bool qZV2_TableManager::convertAsciiLineToStruct(const ZvTable56& table, unsigned char version, const char* line,
                                                 int lineSize)
{
    const Zv2TableInfo& info = zv2Info(table);
    if (info.size <= 0 || table == MyObxFileTables56::TableQtData) {
        // Logged there; no record.
        allocateTablePtr(table);
        return false;
    }
    const int size = info.size;
    const int hex = info.hex;
    quint8* record = takeReadRecord(table, size);
    if (!record)
        return false;
    if (!decodeZv2HexPart(line, lineSize, hex * 2, record, hex)) {
        logZv2Refused(table);
        giveReadRecordBack(table, record, size);
        return false;
    }
    // The text is copied as it is, and cut at the end of the record. One that fills the field has
    // no NUL, so readers must go by the field length.
    if (hex < size && lineSize > hex * 2) {
        const int textLength = qMin(lineSize - hex * 2, size - hex);
        std::memcpy(record + hex, line + hex * 2, size_t(textLength));
    }
    // A version newer than the catalogue's is dropped, since its layout is unknown. Older ones are
    // accepted and taken as the current layout, so a reader has to sort out those that differ
    // before it calls this.
    if (int(version) > info.version) {
        giveReadRecordBack(table, record, size);
        return false;
    }
    // The common case, kept short because it runs for each line; addConverted repeats the tests
    // and does the logging and giving back when one fails.
    Records& records = m_tables[table];
    if (info.list && records.size() <= 0xFFFF) {
        records.append(record);
        return true;
    }
    return addConverted(table, record, size);
}

// False means that the version is refused. A malformed line, a full table or a failed conversion
// still gives true and adds no record, so true is no proof that the line was stored. For modules,
// version 3 is refused, 4 goes by the field list and 5 to the generic conversion.
bool qZV2_TableManager::readFields(int reader, QByteArray& line, unsigned char version)
{
    const Zv2Reader& spec = zv2Readers[reader];
    if (int(version) >= spec.refusedFrom && int(version) <= spec.refusedTo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager line 978").noquote() << spec.refusedLog;
        return false;
    }
    if (int(version) < spec.fieldsFrom || int(version) > spec.fieldsTo) {
        // Param TOLM of any later version is read as the current one.
        const unsigned char asVersion = spec.table == MyObxFileTables56::TableParamTolm ? 3 : version;
        convertAsciiLineToStruct(spec.table, asVersion, line);
        return true;
    }
    const int size = GetStructSize(spec.table, version);
    quint8* record = takeReadRecord(spec.table, size);
    if (!record)
        return true;
    bool ok = true;
    switch (spec.conversion) {
    case Zv2Conversion::Fields: {
        // A copy, because the field reader consumes what it reads and the caller's line is to stay
        // whole. What remains in it afterwards is the text.
        QByteArray rest = line;
        ok = readZv2Fields(rest, record, spec.fields, spec.fieldCount);
        if (ok && spec.textOffset >= 0 && !rest.isEmpty()) {
            // Three limits at once: the text left in the line, the longest text of this reader,
            // and the room to the end of the record.
            const int length = qMin(rest.size(), qMin(spec.textMax, size - spec.textOffset));
            std::memcpy(record + spec.textOffset, rest.constData(), size_t(length));
        }
        break;
    }
    case Zv2Conversion::AllBytes:
        // Here the text bytes are digits as well, so the whole record is decoded as pairs and not
        // just the part the catalogue calls hexadecimal.
        ok = decodeZv2HexPart(line, size * 2, record, size);
        break;
    case Zv2Conversion::First200:
        // 400 digits fill 200 bytes; bytes of the record beyond them stay zero.
        ok = decodeZv2HexPart(line, 400, record, 200);
        break;
    case Zv2Conversion::IrData:
        ok = readZv2IrData(line, record);
        break;
    }
    // The half-filled record goes back to its pool and the line is skipped, so that one bad line
    // does not stop the reading of the section.
    if (!ok) {
        logZv2Refused(spec.table);
        giveReadRecordBack(spec.table, record, size);
        return true;
    }
    addConverted(spec.table, record, size);
    return true;
}

// This and the readers down to readIrCodeData drop the answer of readFields and return true, so a
// refused version shows up only in the log.
bool qZV2_TableManager::readModule(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Module), line, version);
    return true;
}

bool qZV2_TableManager::readMemo(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Memo), line, version);
    return true;
}

bool qZV2_TableManager::readMemoList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::MemoList), line, version);
    return true;
}

bool qZV2_TableManager::readVariable(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Variable), line, version);
    return true;
}

// Versions 0 to 5 are refused, and version 6 uses the same field list as version 3 of the
// variables.
bool qZV2_TableManager::readVarSys(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::VarSys), line, version);
    return true;
}

// Version 3 is rearranged by its field list; 0 to 2 are refused.
bool qZV2_TableManager::readHorloge(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Horloge), line, version);
    return true;
}

bool qZV2_TableManager::readAmbianceGroup(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::AmbianceGroup), line, version);
    return true;
}

// Only version 2 goes by the field list; 0 and 1 are refused.
bool qZV2_TableManager::readAmbiance(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Ambiance), line, version);
    return true;
}

bool qZV2_TableManager::readAmbianceList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::AmbianceList), line, version);
    return true;
}

bool qZV2_TableManager::readAmbianceAct(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::AmbianceAct), line, version);
    return true;
}

// Version 0 has a layout of its own and none is refused; from version 1 on the current layout
// applies.
bool qZV2_TableManager::readStrIo(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::StrIo), line, version);
    return true;
}

bool qZV2_TableManager::readPicture(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Picture), line, version);
    return true;
}

bool qZV2_TableManager::readPictureList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::PictureList), line, version);
    return true;
}

bool qZV2_TableManager::readHouseList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::House), line, version);
    return true;
}

bool qZV2_TableManager::readPeriodic(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Periodic), line, version);
    return true;
}

bool qZV2_TableManager::readStation(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Station), line, version);
    return true;
}

bool qZV2_TableManager::readStationList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::StationList), line, version);
    return true;
}

// Four record bytes come from 8 digits, and the name follows them directly at byte 4.
bool qZV2_TableManager::readStationGroup(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::StationGroup), line, version);
    return true;
}

bool qZV2_TableManager::readIrCode(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::IrCode), line, version);
    return true;
}

// The text starts after 6 digits but lands at byte 4, because the field list leaves byte 1 empty.
bool qZV2_TableManager::readPlage(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Plage), line, version);
    return true;
}

bool qZV2_TableManager::readPlageList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::PlageList), line, version);
    return true;
}

bool qZV2_TableManager::readZone(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Zone), line, version);
    return true;
}

bool qZV2_TableManager::readZoneList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::ZoneList), line, version);
    return true;
}

bool qZV2_TableManager::readDepend(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Depend), line, version);
    return true;
}

// In versions 0 and 1 the whole record is written as digits; later versions carry only its
// hexadecimal part that way.
bool qZV2_TableManager::readFunction(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Function), line, version);
    return true;
}

bool qZV2_TableManager::readCameraList(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Camera), line, version);
    return true;
}

// Versions 0 and 1 fill the first 200 bytes. For later ones readFields passes 3 on as the version,
// so the test for newer versions does not see the real number.
bool qZV2_TableManager::readParamTOLM(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::ParamTolm), line, version);
    return true;
}

// All 256 possible versions take the field list: 2 digits for byte 0, then at most 127 bytes of
// text from byte 1.
bool qZV2_TableManager::readStr(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::Str), line, version);
    return true;
}

// Versions 0 and 1 are decoded, and from 2 on each is refused with a log line, so the generic
// conversion is never reached.
bool qZV2_TableManager::readIrCodeData(QByteArray& line, unsigned char version)
{
    readFields(int(Zv2ReaderId::IrData), line, version);
    return true;
}

// Versions 0 to 8 are refused. Its row in zv2Readers serves only for that limit and the log text,
// as this reader does not go through readFields.
bool qZV2_TableManager::readParamGlobal(QByteArray& line, unsigned char version)
{
    if (int(version) <= zv2Readers[int(Zv2ReaderId::ParamGlobal)].refusedTo) {
        MY_LOG_REPEATS_STREAM(QtDebugMsg, "qzv2tablemanager line 1198").noquote()
            << zv2Readers[int(Zv2ReaderId::ParamGlobal)].refusedLog;
        return false;
    }
    // Unlike the other readers the caller acts on the answer, so a line the
    // conversion drops is reported too.
    return convertAsciiLineToStruct(MyObxFileTables56::TableParametreGlobal, version, line);
}

// Files the value under the name of its type, so getQtDataItems("QString") finds the strings.
void qZV2_TableManager::AddInQtDataTable(const QVariant& value)
{
    m_qtData.insert(QString::fromLatin1(value.typeName()), value);
}

QList<QVariant> qZV2_TableManager::getQtDataItems(const QString& typeName) const
{
    return m_qtData.values(typeName);
}

// Empty lines are dropped, so the stored list never holds one.
void qZV2_TableManager::insertAppInfoLine(const QString& line)
{
    if (!line.isEmpty())
        m_appInfo.append(line);
}

void qZV2_TableManager::clearAppInfo()
{
    m_appInfo.clear();
}

QStringList qZV2_TableManager::getAppInfo() const
{
    return m_appInfo;
}

// Records the version a section declares. It is kept apart from the catalogue and survives
// clearList.
void qZV2_TableManager::setTableVersion(const ZvTable56& table, const int& version)
{
    m_tableVersions.insert(int(table), version);
}

// The version that was set wins; without one the catalogue's current version is returned, or -1
// with a log line for an unknown table.
int qZV2_TableManager::getTableVersion(const ZvTable56& table) const
{
    const auto it = m_tableVersions.constFind(int(table));
    return it != m_tableVersions.constEnd() ? it.value() : getLastTableVersion(table);
}

void qZV2_TableManager::setObxFileVersion(const unsigned int& version)
{
    m_obxFileVersion = version;
}

unsigned int qZV2_TableManager::getObxFileVersion() const
{
    return m_obxFileVersion;
}

unsigned int qZV2_TableManager::getLastObxFileVersion()
{
    return 59;
}

void qZV2_TableManager::setOsVersionInFile(const QVersionNumber& version)
{
    m_osVersion = version;
}

// QVersionNumber reads the leading numeric parts and ignores what follows: "5.2.1-beta" gives
// 5.2.1. A text that starts with no number gives a null version.
void qZV2_TableManager::setOsVersionInFile(const QString& version)
{
    m_osVersion = QVersionNumber::fromString(version);
}

QVersionNumber qZV2_TableManager::getOsVersionInObx() const
{
    return m_osVersion;
}

namespace {

// The framework's codec of a name, found once per name: the framework keeps
// each codec it made for good and answers a name with it again, but looks it
// up anew (through ICU) at every call, which costs more than a project's
// smaller steps.
QTextCodec* zv2CodecForName(const QString& name)
{
    static QMutex mutex;
    static QHash<QString, QTextCodec*> found;
    {
        // The mutex covers the hash only and is free during the lookup. Two threads may then look
        // up the same name at once, and the second insert simply replaces the entry.
        QMutexLocker lock(&mutex);
        const auto known = found.constFind(name);
        if (known != found.cend())
            return known.value();
    }
    QTextCodec* codec = QTextCodec::codecForName(name.toLatin1());
    if (codec) {
        QMutexLocker lock(&mutex);
        found.insert(name, codec);
    }
    return codec;
}

// Falls back to the default code page, so an unknown charset name replaces an earlier choice and
// never leaves a null codec behind.
QTextCodec* zv2CodecOrDefault(const QString& name)
{
    QTextCodec* codec = zv2CodecForName(name);
    return codec ? codec : QObxTools::defaultCodec();
}

} // namespace

// Affects later conversions only; record texts are stored as bytes, so changing the code page
// after reading changes how they are decoded.
void qZV2_TableManager::setStructsCharset(const QString& name)
{
    m_mainCodec = zv2CodecOrDefault(name);
}

// Kept apart from the main code page, as setStructsCharset leaves this one alone.
void qZV2_TableManager::setSDataCharset(const QString& name)
{
    m_sDataCodec = zv2CodecOrDefault(name);
}

void qZV2_TableManager::setTableCharset(const QString& name)
{
    setStructsCharset(name);
    setSDataCharset(name);
}

QTextCodec* qZV2_TableManager::getMainCodec() const
{
    return m_mainCodec;
}

QTextCodec* qZV2_TableManager::getSDataCodec() const
{
    return m_sDataCodec;
}

// Keeps both directions in step. When identity 7 moves from table 10, offset 3 to offset 5, it
// leaves key 0xA0003 and enters 0xA0005; otherwise the old place would still answer with 7.
void qZV2_TableManager::setParamZv2TableOffsetForUsn(const unsigned long& identity,
                                                     const QPair<unsigned char, unsigned short>& place)
{
    const auto old = m_paramMap.constFind(identity);
    if (old != m_paramMap.constEnd()) {
        const quint32 oldKey = zv2PlaceKey(old.value().first, old.value().second);
        auto& ids = m_paramByPlace[oldKey];
        ids.erase(identity);
        // Several identities can share a place, so the key goes only when the last of them has
        // left.
        if (ids.empty())
            m_paramByPlace.remove(oldKey);
    }
    m_paramMap.insert(identity, place);
    m_paramByPlace[zv2PlaceKey(place.first, place.second)].insert(identity);
}

// An unknown identity gives (0, 0); the catalogue has no table 0, so the first number tells it
// from a real place.
QPair<unsigned char, unsigned short> qZV2_TableManager::getParamZv2TableOffsetFromUsn(const unsigned long& identity) const
{
    return m_paramMap.value(identity, qMakePair<unsigned char, unsigned short>(0, 0));
}

// Updates the two directions differently: the place is entered at once, while the identity is only
// queued and hashed at the first lookup. This keeps registration cheap while a project is being
// read.
void qZV2_TableManager::setIoZv2TableOffsetForUsn(const unsigned long& identity,
                                                  const QPair<ZvTable56, unsigned short>& place)
{
    m_ioPending.push_back(IoRegistration{identity, IoSlot{place.second, quint8(place.first)}});

    // One array per table, indexed by the record's offset.
    std::vector<IoPlace>& places = m_ioByPlace[int(place.first) & 0xFF];
    const size_t offset = place.second;
    // Doubles the array up to 65,536 entries, but always far enough for the offset: 100 entries
    // grow to 200 for offset 100, and to 501 for offset 500.
    if (offset >= places.size())
        places.resize(std::max(offset + 1, std::min(places.size() * 2, size_t(0x10000))));
    // When several identities name the same place the lowest one is kept, whatever the order of
    // registration. The taken flag tells an empty entry from a used one.
    IoPlace& lowest = places[offset];
    if (!lowest.taken) {
        lowest.taken = true;
        lowest.identity = identity;
    } else if (identity < lowest.identity) {
        lowest.identity = identity;
    }
}

// Only a hint that avoids regrowing the queue; a negative count is treated as 0.
void qZV2_TableManager::reserveIoPlaces(int count)
{
    m_ioPending.reserve(m_ioPending.size() + size_t(qMax(count, 0)));
}

// Although const, it moves the queued registrations into the index. Lookups from several threads
// therefore have to be serialized while registrations are waiting.
void qZV2_TableManager::indexPendingIoSlots() const
{
    if (m_ioPending.empty())
        return;
    m_ioSlots.reserve(m_ioSlots.size() + int(m_ioPending.size()));
    // In order: the last registration of an identity wins.
    for (const IoRegistration& entry : m_ioPending)
        m_ioSlots.insert(entry.identity, entry.slot);
    m_ioPending.clear();
}

// An unknown identity gives table 255 and offset 0, unlike the (0, 0) of the parameter lookup, so
// callers must test for the right one.
QPair<MyObxFileTables56::ZvTable56, unsigned short>
qZV2_TableManager::getIoZv2TableOffsetFromUsn(const unsigned long& identity) const
{
    // Must come before the search, or identities registered since the last lookup would not be
    // found.
    indexPendingIoSlots();
    const IoSlot* slot = m_ioSlots.find(identity);
    return slot ? qMakePair(ZvTable56(slot->table), slot->offset)
                : qMakePair(ZvTable56(255), static_cast<unsigned short>(0));
}

// Returns 0 when no identity is registered for the place, and a single one when several share it.
unsigned long long qZV2_TableManager::getUsnFromParamZv2TableOffset(const unsigned char& table,
                                                                    const unsigned short& offset) const
{
    const auto it = m_paramByPlace.constFind(zv2PlaceKey(table, offset));
    return it == m_paramByPlace.constEnd() || it->empty() ? 0 : *it->begin();
}

// Reads the array that registration fills directly, so nothing has to be indexed first. An offset
// beyond the array or an entry not taken gives 0.
unsigned long long qZV2_TableManager::getUsnFromIoZv2TableOffset(const ZvTable56& table,
                                                                 const unsigned short& offset) const
{
    const std::vector<IoPlace>& places = m_ioByPlace[int(table) & 0xFF];
    return offset < places.size() && places[offset].taken ? places[offset].identity : 0;
}
