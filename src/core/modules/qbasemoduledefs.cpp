#include "core/modules/qbasemoduledefs.h"

#include <QCoreApplication>

#include <array>

namespace {

// How the reference name of a type is found.
enum class NameRule : quint8 {
    None,     // not a module type
    Fixed,    // the name of the row
    Backlit,  // family prefix from the version, key-count suffix from the row
    Voken,    // XVOKEN01, or XVOKEN02 for an odd first version segment
    Xpolut,   // face suffix from the version
};

enum FlagQBaseModuleDefs : quint8 {
    Zorvanis = 0x01,  // the maker's own hardware
    Device = 0x02,    // a module without being the maker's
    Master = 0x04,
};

struct Row {
    quint8 type;
    const char* name;
    NameRule rule;
    quint8 flags;
};

struct Entry {
    const char* name = nullptr;
    NameRule rule = NameRule::None;
    quint8 flags = 0;
};

constexpr NameRule F = NameRule::Fixed;
constexpr quint8 Z = Zorvanis;

// For the backlit push-buttons the name column holds the key-count suffix.
constexpr Row kRows[] = {
    {0, "XJERV01", F, Z | Master},
    {1, "XQUMA08", F, Z},
    {2, "01", NameRule::Backlit, Z},
    {3, "02", NameRule::Backlit, Z},
    {4, "04", NameRule::Backlit, Z},
    {5, "06", NameRule::Backlit, Z},
    {6, "XMIRE01", F, Z},
    {7, "XNEPO01", F, Z},
    {8, "XWIKA01", F, Z},
    {9, "XVEDA01", F, Z},
    {10, "XRULA01", F, Z},
    {11, "XRULA02", F, Z},
    {12, "XNEKA01", F, Z},
    {13, "XFOSI01", F, Z},
    {14, "XSOLI01", F, Z},
    {15, "XQUMA04", F, Z},
    {17, "XOLM01/XOLM03", F, Z},
    {19, "XPELAT01", F, Z},
    {20, "XJOR01", F, Z},
    {21, "XNIB01", F, Z},
    {22, "XLINO01", F, Z},
    {23, "XKOLA01", F, Z},
    {24, "XPASO01", F, Z},
    {25, "XWAVO01", F, Z},
    {26, "XVIRON01", F, Z},
    {27, "XMOTA01", F, Z},
    {28, "XLINO02", F, Z},
    {30, "RIVIZOZ01", F, Z},
    {31, "XJENT02", F, Z},
    {33, "XNEKA03", F, Z},
    {34, "XWIKA02", F, Z},
    {35, "XSONA01", F, Z},
    {36, "XEXA02", F, Z},
    {37, "XFYRO01", F, Z},
    {38, nullptr, NameRule::Voken, Z},
    {39, "XHUMO01", F, Z},
    {40, "XPEDA01", F, Z},
    {41, "XJALEN02", F, Z},
    {42, "XPOLU02", F, Z},
    {43, "XAKU02", F, Z},
    {44, "XAKU03", F, Z},
    {45, "XAKU04", F, Z},
    {46, "XUNIBATO01", F, Z},
    {47, "XTERNBATO01", F, Z},
    {49, "XAKU07", F, Z},
    {50, "XOLM02", F, Z},
    {51, "XAKU08", F, Z},
    {52, "XLUXA01", F, Z},
    {53, "XRAMQ01", F, Z},
    {54, "XLINO03", F, Z},
    {55, "XOLM04", F, Z},
    {56, "XOLM35", F, Z},
    {57, "XOLM100", F, Z},
    {58, "XTIRO01", F, Z},
    {59, "XHAVI02", F, Z},
    {60, "XPOLU04", F, Z},
    {61, "XKIPO01", F, Z},
    {62, "XTIRO02", F, Z},
    {63, "XSELU01", F, Z},
    {65, "XMIRO01", F, Z},
    {66, "XMIRO02", F, Z},
    {67, "XMIRO04", F, Z},
    {68, "XMIRO06", F, Z},
    {69, "XPOLU06", F, Z},
    {70, "XQUMA20", F, Z},
    {71, "ModBus device", F, Z},
    {72, "XUPOK01", F, Z},
    {73, "XSIRO01", F, Z},
    {74, "XLUXA02", F, Z},
    {75, "XLUNE01", F, Z},
    {76, "XKEMA01", F, Z},
    {77, "XKEMA02", F, Z},
    {78, "XKEMA04", F, Z},
    {79, "XKEMA06", F, Z},
    {81, "XBVOKD500", F, Z},
    {82, "XJERV02", F, Z | Master},
    {83, "XJERV03", F, Z | Master},
    {84, "XJERV04", F, Z | Master},
    {85, "XOLM05", F, Z},
    {86, "XPERO01", F, Z},
    {87, "XPERO02", F, Z},
    {88, "XPASO06", F, Z},
    {90, "XVEDALO01", F, Z},
    {92, "XKROMA01", F, Z},
    {93, "XUPOK02", F, Z},
    {94, "XHAVI04", F, Z},
    {95, "XHAVI05", F, Z},
    {97, "XRAMQ02", F, Z},
    {98, "BOXXMEDO", F, Z},
    {100, nullptr, NameRule::Xpolut, Z},
    {101, "XPASO07", F, Z},
    {102, "XPOLUTHERM01", F, Z},
    {103, "XJERV05", F, Z | Master},
    {104, "XBATO01", F, Z},
    {105, "BOXXTOPA", F, Z},
    {106, "XPEDA02", F, Z},
    {107, "BOXXMEDOH", F, Z},
    {108, "BOXXMEDOC", F, Z},
    {109, "BOXXMEDOV", F, Z},
    {110, "BOXXMEDOCV", F, Z},
    {239, "OBX MODULE", F, 0},
    {241, "MODBUS", F, Device},
    {242, "MODBUS ENERGY METER", F, Device},
    {243, "MODBUS HVAC", F, Device},
    {244, "ROOM", F, 0},
    {245, "DOORSTATION", F, Device},
    {246, "TEMP. PROFILE", F, 0},
    {247, "TEMP. ZONE", F, 0},
    {248, "CLOCK", F, 0},
    {251, "SCENE", F, 0},
    {252, "GROUP", F, 0},
    {253, "SYSTEM VARIABLE", F, 0},
    {254, "AMBIANCE", F, 0},
};

constexpr std::array<Entry, 256> buildTable()
{
    std::array<Entry, 256> table{};
    for (const Row& row : kRows) {
        table[row.type].name = row.name;
        table[row.type].rule = row.rule;
        table[row.type].flags = row.flags;
    }
    return table;
}

// Indexed by the type byte; rule None marks a byte that is no module type.
constexpr std::array<Entry, 256> kTable = buildTable();

// Indexed by ButtonFamily.
constexpr const char* kFamilyPrefixes[] = {"XKLAU", "XKLOD", "XOSPE", "XVAKO", "XLERA", "XJUNA"};

// Indexed by XpolutFaces; the face code is added to 5 x firmware version.
constexpr const char* kFaceSuffixes[] = {"0X", "01", "02", "04", "06"};
constexpr int kFaceOffsets[] = {0, 1, 2, 3, 4};

const Entry* entryOf(const QBaseModuleDefs::ModuleType& type)
{
    if (type > 255)
        return nullptr;
    const Entry& entry = kTable[type];
    return entry.rule == NameRule::None ? nullptr : &entry;
}

bool hasFlag(const QBaseModuleDefs::ModuleType& type, quint8 flag)
{
    const Entry* entry = entryOf(type);
    return entry && (entry->flags & flag);
}

int majorOf(const QVersionNumber& version)
{
    return version.segmentCount() > 0 ? version.segmentAt(0) : 0;
}

} // namespace

bool QBaseModuleDefs::validateModuleType(quint8 raw, ModuleType& type)
{
    type = NO_MODULE_TYPE;
    if (kTable[raw].rule == NameRule::None)
        return false;
    type = static_cast<ModuleType>(raw);
    return true;
}

bool QBaseModuleDefs::getModuleTypeFromAbsoluteAdr(const quint32& absoluteAddress, ModuleType& type)
{
    return validateModuleType(static_cast<quint8>(absoluteAddress >> 24), type);
}

bool QBaseModuleDefs::isXjerv(const ModuleType& type)
{
    return hasFlag(type, Master);
}

bool QBaseModuleDefs::isZorvanisModule(const ModuleType& type)
{
    return hasFlag(type, Zorvanis);
}

bool QBaseModuleDefs::isReallyAModule(const ModuleType& type)
{
    return hasFlag(type, Zorvanis | Device);
}

QBaseModuleDefs::ButtonFamily QBaseModuleDefs::validateButtonFamily(const quint8& value, bool* ok)
{
    const bool valid = value <= FAMILY_XJUNA;
    if (ok)
        *ok = valid;
    return valid ? static_cast<ButtonFamily>(value) : FAMILY_XKLAU;
}

QBaseModuleDefs::ButtonFamily QBaseModuleDefs::xkep0xGetFamily(const QVersionNumber& version)
{
    const int major = majorOf(version);
    if (major <= 3)
        return FAMILY_XKLAU;
    if (major <= 15) {
        // Older firmware coded the family in the two low bits; 3 meant XLERA.
        switch (major % 4) {
        case 1: return FAMILY_XKLOD;
        case 2: return FAMILY_XOSPE;
        case 3: return FAMILY_XLERA;
        default: return FAMILY_XKLAU;
        }
    }
    switch (major % 8) {
    case 1: return FAMILY_XKLOD;
    case 2: return FAMILY_XOSPE;
    case 3: return FAMILY_XLERA;
    case 4: return FAMILY_XJUNA;
    case 5: return FAMILY_XVAKO;
    default: return FAMILY_XKLAU;
    }
}

QBaseModuleDefs::XpolutFaces QBaseModuleDefs::validateXpolutFaces(const quint8& value, bool* ok)
{
    const bool valid = value <= FACES_06;
    if (ok)
        *ok = valid;
    return valid ? static_cast<XpolutFaces>(value) : FACES_NOT_CODED;
}

QBaseModuleDefs::XpolutFaces QBaseModuleDefs::xpolut0xGetFace(const QVersionNumber& version)
{
    // A negative segment leaves a negative remainder, which codes no face.
    const int remainder = majorOf(version) % 5;
    return remainder > 0 ? static_cast<XpolutFaces>(remainder) : FACES_NOT_CODED;
}

QString QBaseModuleDefs::getRefName(const ModuleType& type, const QVersionNumber& version)
{
    const Entry* entry = entryOf(type);
    if (!entry)
        return QStringLiteral("Unknown module");

    switch (entry->rule) {
    case NameRule::Backlit: {
        const ButtonFamily family = xkep0xGetFamily(version);
        // xkep0xGetFamily only yields 0..5; the guard keeps the lookup safe.
        if (family > FAMILY_XJUNA)
            return QStringLiteral("XKEP???");
        return QLatin1String(kFamilyPrefixes[family]) + QLatin1String(entry->name);
    }
    case NameRule::Voken:
        return (majorOf(version) % 2 != 0) ? QStringLiteral("XVOKEN02") : QStringLiteral("XVOKEN01");
    case NameRule::Xpolut:
        return QLatin1String("XPOLUT") + QLatin1String(kFaceSuffixes[xpolut0xGetFace(version)]);
    case NameRule::Fixed:
    case NameRule::None:
        break;
    }
    return QString::fromLatin1(entry->name);
}

QString QBaseModuleDefs::getRefName(const quint32& absoluteAddress, const QVersionNumber& version)
{
    ModuleType type = NO_MODULE_TYPE;
    if (!getModuleTypeFromAbsoluteAdr(absoluteAddress, type))
        return QStringLiteral("Unknown module");
    return getRefName(type, version);
}

QString QBaseModuleDefs::getRefNameWithAdr(const quint32& absoluteAddress, const QVersionNumber& version)
{
    const quint32 serial = absoluteAddress & 0xFFFFFFu;
    // Modules added without hardware count their serial down from 0xFFFFFF.
    const QString serialText = serial > 0x800000u
        ? QCoreApplication::translate("QBaseModuleDefs", "Virtual module-%1").arg(0xFFFFFFu - serial)
        : QString::number(serial);
    return getRefName(absoluteAddress, version) + QLatin1Char('[') + serialText + QLatin1Char(']');
}

QVersionNumber QBaseModuleDefs::getTrueVersion(const ModuleType& type, const QVersionNumber& version)
{
    const int major = majorOf(version);
    if (type != XPOLUT0X)
        return QVersionNumber(major);
    // A touch push-button's major is 5 x firmware version + face code.
    const XpolutFaces faces = xpolut0xGetFace(version);
    return QVersionNumber((major - kFaceOffsets[faces]) / 5);
}
