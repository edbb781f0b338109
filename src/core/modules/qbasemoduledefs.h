#pragma once

#include <QMetaType>
#include <QString>
#include <QVersionNumber>

// Catalogue of module types. The type byte heads every 32-bit absolute
// address and travels in master tables, frames and project files, so the
// numbers never change. A few project objects that are addressed like modules
// (room, clock, scene, ...) share the same numbering.
class QBaseModuleDefs
{
    Q_GADGET

public:
    QBaseModuleDefs() = delete;

    enum ModuleType : quint32 {
        XJERV01 = 0,
        XQUMA08 = 1,
        XKEP01 = 2,  // 1-key backlit push-button, name by family
        XKEP02 = 3,  // 2-key backlit push-button, name by family
        XKEP04 = 4,  // 4-key backlit push-button, name by family
        XKEP06 = 5,  // 6-key backlit push-button, name by family
        XMIRE01 = 6,
        XNEPO01 = 7,
        XWIKA01 = 8,
        XVEDA01 = 9,
        XRULA01 = 10,
        XRULA02 = 11,
        XNEKA01 = 12,
        XFOSI01 = 13,
        XSOLI01 = 14,
        XQUMA04 = 15,
        XOLM01 = 17,
        XPELAT01 = 19,
        XJOR01 = 20,
        XNIB01 = 21,
        XLINO01 = 22,
        XKOLA01 = 23,
        XPASO01 = 24,
        XWAVO01 = 25,
        XVIRON01 = 26,
        XMOTA01 = 27,
        XLINO02 = 28,
        RIVIZOZ01 = 30,
        XJENT02 = 31,
        XNEKA03 = 33,
        XWIKA02 = 34,
        XSONA01 = 35,
        XEXA02 = 36,
        XFYRO01 = 37,
        XVOKEN01 = 38,  // XVOKEN02 shares the type, told apart by the version
        XHUMO01 = 39,
        XPEDA01 = 40,
        XJALEN02 = 41,
        XPOLU02 = 42,
        XAKU02 = 43,
        XAKU03 = 44,
        XAKU04 = 45,
        XUNIBATO01 = 46,
        XTERNBATO01 = 47,
        XAKU07 = 49,
        XOLM02 = 50,
        XAKU08 = 51,
        XLUXA01 = 52,
        XRAMQ01 = 53,
        XLINO03 = 54,
        XOLM04 = 55,
        XOLM35 = 56,
        XOLM100 = 57,
        XTIRO01 = 58,
        XHAVI02 = 59,
        XPOLU04 = 60,
        XKIPO01 = 61,
        XTIRO02 = 62,
        XSELU01 = 63,
        XMIRO01 = 65,
        XMIRO02 = 66,
        XMIRO04 = 67,
        XMIRO06 = 68,
        XPOLU06 = 69,
        XQUMA20 = 70,
        MODBUS_DEVICE = 71,
        XUPOK01 = 72,
        XSIRO01 = 73,
        XLUXA02 = 74,
        XLUNE01 = 75,
        XKEMA01 = 76,
        XKEMA02 = 77,
        XKEMA04 = 78,
        XKEMA06 = 79,
        XBVOKD500 = 81,
        XJERV02 = 82,
        XJERV03 = 83,
        XJERV04 = 84,
        XOLM05 = 85,
        XPERO01 = 86,
        XPERO02 = 87,
        XPASO06 = 88,
        XVEDALO01 = 90,
        XKROMA01 = 92,
        XUPOK02 = 93,
        XHAVI04 = 94,
        XHAVI05 = 95,
        XRAMQ02 = 97,
        BOXXMEDO = 98,
        XPOLUT0X = 100,  // touch push-button, name by face count
        XPASO07 = 101,
        XPOLUTHERM01 = 102,
        XJERV05 = 103,
        XBATO01 = 104,
        BOXXTOPA = 105,
        XPEDA02 = 106,
        BOXXMEDOH = 107,
        BOXXMEDOC = 108,
        BOXXMEDOV = 109,
        BOXXMEDOCV = 110,
        OBX_MODULE = 239,  // the project's own pseudo-module, 0xEF000000
        MODBUS = 241,
        MODBUS_ENERGY_METER = 242,
        MODBUS_HVAC = 243,
        ROOM = 244,
        DOORSTATION = 245,
        TEMP_PROFILE = 246,
        TEMP_ZONE = 247,
        CLOCK = 248,
        SCENE = 251,
        GROUP = 252,
        SYSTEM_VARIABLE = 253,
        AMBIANCE = 254,
        NO_MODULE_TYPE = 255,  // result of a failed validation
    };
    Q_ENUM(ModuleType)

    // Product line of a backlit push-button (types 2 to 5).
    enum ButtonFamily : quint32 {
        FAMILY_XKLAU = 0,
        FAMILY_XKLOD = 1,
        FAMILY_XOSPE = 2,
        FAMILY_XVAKO = 3,
        FAMILY_XLERA = 4,
        FAMILY_XJUNA = 5,
    };
    Q_ENUM(ButtonFamily)

    // Face count code of a touch push-button (type 100); the names give the
    // reference-name suffix, not the code.
    enum XpolutFaces : quint32 {
        FACES_NOT_CODED = 0,
        FACES_01 = 1,
        FACES_02 = 2,
        FACES_04 = 3,
        FACES_06 = 4,
    };
    Q_ENUM(XpolutFaces)

    // Sets type to 255 first; true and the type when raw is in the catalogue.
    static bool validateModuleType(quint8 raw, ModuleType& type);
    // Validates the top byte of an absolute address.
    static bool getModuleTypeFromAbsoluteAdr(const quint32& absoluteAddress, ModuleType& type);

    // Masters 0, 82, 83, 84 and 103.
    static bool isXjerv(const ModuleType& type);
    // The maker's own hardware: every catalogue type from 0 to 110.
    static bool isZorvanisModule(const ModuleType& type);
    // The maker's hardware plus the virtual devices 241, 242, 243 and 245;
    // not the pseudo-module nor the project-object kinds.
    static bool isReallyAModule(const ModuleType& type);

    // A value outside 0..5 gives family 0 and clears *ok (ok may be null).
    static ButtonFamily validateButtonFamily(const quint8& value, bool* ok = nullptr);
    static ButtonFamily xkep0xGetFamily(const QVersionNumber& version);
    // A value outside 0..4 gives 0 and clears *ok (ok may be null).
    static XpolutFaces validateXpolutFaces(const quint8& value, bool* ok = nullptr);
    static XpolutFaces xpolut0xGetFace(const QVersionNumber& version);

    // Model code of a type; "Unknown module" outside the catalogue. The
    // version picks the family of types 2 to 5, the faces of type 100 and
    // XVOKEN01/XVOKEN02 for type 38.
    static QString getRefName(const ModuleType& type, const QVersionNumber& version);
    // The same for the type byte at the top of an absolute address.
    static QString getRefName(const quint32& absoluteAddress, const QVersionNumber& version);
    // Model code followed by the serial in brackets, e.g. "XVEDA01[1234]";
    // virtual serials (above 0x800000) show their distance from 0xFFFFFF.
    static QString getRefNameWithAdr(const quint32& absoluteAddress, const QVersionNumber& version);

    // Firmware version without the family or face coding, one segment.
    static QVersionNumber getTrueVersion(const ModuleType& type, const QVersionNumber& version);
};
