#include "core/modules/qbasemoduledefs.h"
#include "support/testmain.h"

#include <QMap>
#include <QMetaEnum>
#include <QSet>
#include <QtTest>

namespace {

using Defs = QBaseModuleDefs;

// Reference name of every catalogue type with an empty version, letter for
// letter; the version-coded types give their version-0 name.
const QMap<int, QString>& expectedNames()
{
    static const QMap<int, QString> names = {
        {0, "XJERV01"},
        {1, "XQUMA08"},
        {2, "XKLAU01"},
        {3, "XKLAU02"},
        {4, "XKLAU04"},
        {5, "XKLAU06"},
        {6, "XMIRE01"},
        {7, "XNEPO01"},
        {8, "XWIKA01"},
        {9, "XVEDA01"},
        {10, "XRULA01"},
        {11, "XRULA02"},
        {12, "XNEKA01"},
        {13, "XFOSI01"},
        {14, "XSOLI01"},
        {15, "XQUMA04"},
        {17, "XOLM01/XOLM03"},
        {19, "XPELAT01"},
        {20, "XJOR01"},
        {21, "XNIB01"},
        {22, "XLINO01"},
        {23, "XKOLA01"},
        {24, "XPASO01"},
        {25, "XWAVO01"},
        {26, "XVIRON01"},
        {27, "XMOTA01"},
        {28, "XLINO02"},
        {30, "RIVIZOZ01"},
        {31, "XJENT02"},
        {33, "XNEKA03"},
        {34, "XWIKA02"},
        {35, "XSONA01"},
        {36, "XEXA02"},
        {37, "XFYRO01"},
        {38, "XVOKEN01"},
        {39, "XHUMO01"},
        {40, "XPEDA01"},
        {41, "XJALEN02"},
        {42, "XPOLU02"},
        {43, "XAKU02"},
        {44, "XAKU03"},
        {45, "XAKU04"},
        {46, "XUNIBATO01"},
        {47, "XTERNBATO01"},
        {49, "XAKU07"},
        {50, "XOLM02"},
        {51, "XAKU08"},
        {52, "XLUXA01"},
        {53, "XRAMQ01"},
        {54, "XLINO03"},
        {55, "XOLM04"},
        {56, "XOLM35"},
        {57, "XOLM100"},
        {58, "XTIRO01"},
        {59, "XHAVI02"},
        {60, "XPOLU04"},
        {61, "XKIPO01"},
        {62, "XTIRO02"},
        {63, "XSELU01"},
        {65, "XMIRO01"},
        {66, "XMIRO02"},
        {67, "XMIRO04"},
        {68, "XMIRO06"},
        {69, "XPOLU06"},
        {70, "XQUMA20"},
        {71, "ModBus device"},
        {72, "XUPOK01"},
        {73, "XSIRO01"},
        {74, "XLUXA02"},
        {75, "XLUNE01"},
        {76, "XKEMA01"},
        {77, "XKEMA02"},
        {78, "XKEMA04"},
        {79, "XKEMA06"},
        {81, "XBVOKD500"},
        {82, "XJERV02"},
        {83, "XJERV03"},
        {84, "XJERV04"},
        {85, "XOLM05"},
        {86, "XPERO01"},
        {87, "XPERO02"},
        {88, "XPASO06"},
        {90, "XVEDALO01"},
        {92, "XKROMA01"},
        {93, "XUPOK02"},
        {94, "XHAVI04"},
        {95, "XHAVI05"},
        {97, "XRAMQ02"},
        {98, "BOXXMEDO"},
        {100, "XPOLUT0X"},
        {101, "XPASO07"},
        {102, "XPOLUTHERM01"},
        {103, "XJERV05"},
        {104, "XBATO01"},
        {105, "BOXXTOPA"},
        {106, "XPEDA02"},
        {107, "BOXXMEDOH"},
        {108, "BOXXMEDOC"},
        {109, "BOXXMEDOV"},
        {110, "BOXXMEDOCV"},
        {239, "OBX MODULE"},
        {241, "MODBUS"},
        {242, "MODBUS ENERGY METER"},
        {243, "MODBUS HVAC"},
        {244, "ROOM"},
        {245, "DOORSTATION"},
        {246, "TEMP. PROFILE"},
        {247, "TEMP. ZONE"},
        {248, "CLOCK"},
        {251, "SCENE"},
        {252, "GROUP"},
        {253, "SYSTEM VARIABLE"},
        {254, "AMBIANCE"},
    };
    return names;
}

// The bytes that are no module type.
QSet<int> expectedGaps()
{
    QSet<int> gaps = {16, 18, 29, 32, 48, 64, 80, 89, 91, 96, 99, 240, 249, 250, 255};
    for (int b = 111; b <= 238; ++b)
        gaps.insert(b);
    return gaps;
}

Defs::ModuleType mt(quint32 value)
{
    return static_cast<Defs::ModuleType>(value);
}

QVersionNumber ver(const QString& text)
{
    return QVersionNumber::fromString(text);
}

} // namespace

class TstQBaseModuleDefs : public QObject
{
    Q_OBJECT

private slots:
    void expectedTableCoversEveryByte();
    void catalogue_data();
    void catalogue();
    void enumeratorsMatchCatalogue();
    void namesOfValuesAboveAByte();
    void backlitFamily_data();
    void backlitFamily();
    void validateButtonFamily_data();
    void validateButtonFamily();
    void touchButtonFaces_data();
    void touchButtonFaces();
    void validateXpolutFaces_data();
    void validateXpolutFaces();
    void lcdButtonName_data();
    void lcdButtonName();
    void trueVersionOfOtherTypes_data();
    void trueVersionOfOtherTypes();
    void refNameWithAdr_data();
    void refNameWithAdr();
};

void TstQBaseModuleDefs::expectedTableCoversEveryByte()
{
    // Guards the expectations below against a typo: types and gaps must
    // split the 256 byte values between them.
    const QSet<int> gaps = expectedGaps();
    for (int b = 0; b <= 255; ++b)
        QVERIFY2(expectedNames().contains(b) != gaps.contains(b), qPrintable(QString::number(b)));
}

void TstQBaseModuleDefs::catalogue_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("zorvanis");
    QTest::addColumn<bool>("reallyModule");
    QTest::addColumn<bool>("xjerv");

    const QSet<int> devices = {241, 242, 243, 245};
    const QSet<int> masters = {0, 82, 83, 84, 103};
    for (int b = 0; b <= 255; ++b) {
        const bool valid = expectedNames().contains(b);
        const bool zorvanis = valid && b <= 110;
        QTest::addRow("%d", b) << b << valid << expectedNames().value(b, "Unknown module") << zorvanis
                               << (zorvanis || devices.contains(b)) << masters.contains(b);
    }
}

void TstQBaseModuleDefs::catalogue()
{
    QFETCH(int, byte);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(bool, zorvanis);
    QFETCH(bool, reallyModule);
    QFETCH(bool, xjerv);

    Defs::ModuleType type = Defs::XVEDA01;
    QCOMPARE(Defs::validateModuleType(quint8(byte), type), valid);
    QCOMPARE(quint32(type), valid ? quint32(byte) : 255u);

    const quint32 address = (quint32(byte) << 24) | 0x123456u;
    type = Defs::XVEDA01;
    QCOMPARE(Defs::getModuleTypeFromAbsoluteAdr(address, type), valid);
    QCOMPARE(quint32(type), valid ? quint32(byte) : 255u);

    QCOMPARE(Defs::getRefName(mt(byte), QVersionNumber()), name);
    QCOMPARE(Defs::getRefName(address, QVersionNumber()), name);

    QCOMPARE(Defs::isZorvanisModule(mt(byte)), zorvanis);
    QCOMPARE(Defs::isReallyAModule(mt(byte)), reallyModule);
    QCOMPARE(Defs::isXjerv(mt(byte)), xjerv);
}

void TstQBaseModuleDefs::enumeratorsMatchCatalogue()
{
    // Every enumerator but the invalid marker is a catalogue type, and every
    // catalogue type has an enumerator.
    const QMetaEnum meta = QMetaEnum::fromType<Defs::ModuleType>();
    QSet<int> seen;
    for (int i = 0; i < meta.keyCount(); ++i) {
        const int value = meta.value(i);
        if (value == 255)
            continue;
        QVERIFY2(expectedNames().contains(value), meta.key(i));
        seen.insert(value);
    }
    QCOMPARE(seen.size(), expectedNames().size());

    // Numbers that other parts of the model rely on.
    QCOMPARE(int(Defs::XVOKEN01), 38);
    QCOMPARE(int(Defs::XJALEN02), 41);
    QCOMPARE(int(Defs::XBVOKD500), 81);
    QCOMPARE(int(Defs::XUPOK02), 93);
    QCOMPARE(int(Defs::OBX_MODULE), 239);
    QCOMPARE(int(Defs::MODBUS), 241);
    QCOMPARE(int(Defs::MODBUS_ENERGY_METER), 242);
    QCOMPARE(int(Defs::MODBUS_HVAC), 243);
    QCOMPARE(int(Defs::NO_MODULE_TYPE), 255);
    QCOMPARE(sizeof(Defs::ModuleType), sizeof(quint32));

    // Travels in QVariant under this name.
    QCOMPARE(QByteArray(QVariant::fromValue(Defs::XJERV04).typeName()),
             QByteArray("QBaseModuleDefs::ModuleType"));
}

void TstQBaseModuleDefs::namesOfValuesAboveAByte()
{
    QCOMPARE(Defs::getRefName(mt(256), QVersionNumber()), QString("Unknown module"));
    QCOMPARE(Defs::getRefName(mt(256 + 9), QVersionNumber(1)), QString("Unknown module"));
    QCOMPARE(Defs::getRefName(mt(0xFFFFFFFFu), QVersionNumber()), QString("Unknown module"));
    QVERIFY(!Defs::isZorvanisModule(mt(256 + 9)));
    QVERIFY(!Defs::isReallyAModule(mt(256 + 241)));
    QVERIFY(!Defs::isXjerv(mt(256 + 84)));
}

void TstQBaseModuleDefs::backlitFamily_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("family");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("empty") << "" << 0 << "XKLAU";
    QTest::newRow("0") << "0" << 0 << "XKLAU";
    QTest::newRow("1.5 low") << "1.5" << 0 << "XKLAU";
    QTest::newRow("3.0") << "3.0" << 0 << "XKLAU";
    QTest::newRow("4") << "4" << 0 << "XKLAU";
    QTest::newRow("5") << "5" << 1 << "XKLOD";
    QTest::newRow("6.0") << "6.0" << 2 << "XOSPE";
    QTest::newRow("7") << "7" << 4 << "XLERA";
    QTest::newRow("13") << "13" << 1 << "XKLOD";
    QTest::newRow("15.9") << "15.9" << 4 << "XLERA";
    QTest::newRow("16.0") << "16.0" << 0 << "XKLAU";
    QTest::newRow("17") << "17" << 1 << "XKLOD";
    QTest::newRow("18") << "18" << 2 << "XOSPE";
    QTest::newRow("19") << "19" << 4 << "XLERA";
    QTest::newRow("20.0") << "20.0" << 5 << "XJUNA";
    QTest::newRow("21.0") << "21.0" << 3 << "XVAKO";
    QTest::newRow("22") << "22" << 0 << "XKLAU";
    QTest::newRow("23") << "23" << 0 << "XKLAU";
    QTest::newRow("29") << "29" << 3 << "XVAKO";
    // Virtual push-buttons: 248 plus the family offset.
    QTest::newRow("virtual 248") << "248" << 0 << "XKLAU";
    QTest::newRow("virtual 249") << "249" << 1 << "XKLOD";
    QTest::newRow("virtual 250") << "250" << 2 << "XOSPE";
    QTest::newRow("virtual 251") << "251" << 4 << "XLERA";
    QTest::newRow("virtual 252") << "252" << 5 << "XJUNA";
    QTest::newRow("virtual 253") << "253" << 3 << "XVAKO";
}

void TstQBaseModuleDefs::backlitFamily()
{
    QFETCH(QString, version);
    QFETCH(int, family);
    QFETCH(QString, prefix);

    const QVersionNumber v = ver(version);
    QCOMPARE(int(Defs::xkep0xGetFamily(v)), family);
    QCOMPARE(Defs::getRefName(mt(2), v), prefix + "01");
    QCOMPARE(Defs::getRefName(mt(3), v), prefix + "02");
    QCOMPARE(Defs::getRefName(mt(4), v), prefix + "04");
    QCOMPARE(Defs::getRefName(mt(5), v), prefix + "06");
    QCOMPARE(Defs::getRefName(quint32(0x04000010u), v), prefix + "04");
}

void TstQBaseModuleDefs::validateButtonFamily_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("family");
    QTest::addColumn<bool>("ok");

    for (int f = 0; f <= 5; ++f)
        QTest::addRow("%d", f) << f << f << true;
    QTest::newRow("6") << 6 << 0 << false;
    QTest::newRow("255") << 255 << 0 << false;
}

void TstQBaseModuleDefs::validateButtonFamily()
{
    QFETCH(int, value);
    QFETCH(int, family);
    QFETCH(bool, ok);

    bool flag = !ok;
    QCOMPARE(int(Defs::validateButtonFamily(quint8(value), &flag)), family);
    QCOMPARE(flag, ok);
    QCOMPARE(int(Defs::validateButtonFamily(quint8(value), nullptr)), family);
}

void TstQBaseModuleDefs::touchButtonFaces_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("face");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("trueVersion");

    QTest::newRow("empty") << "" << 0 << "XPOLUT0X" << "0";
    QTest::newRow("0") << "0" << 0 << "XPOLUT0X" << "0";
    QTest::newRow("9 six keys") << "9" << 4 << "XPOLUT06" << "1";
    QTest::newRow("12.3 two keys") << "12.3" << 2 << "XPOLUT02" << "2";
    QTest::newRow("15 not coded") << "15" << 0 << "XPOLUT0X" << "3";
    QTest::newRow("virtual 250") << "250" << 0 << "XPOLUT0X" << "50";
    QTest::newRow("virtual 251") << "251" << 1 << "XPOLUT01" << "50";
    QTest::newRow("virtual 252") << "252" << 2 << "XPOLUT02" << "50";
    QTest::newRow("virtual 253") << "253" << 3 << "XPOLUT04" << "50";
    QTest::newRow("virtual 254") << "254" << 4 << "XPOLUT06" << "50";
}

void TstQBaseModuleDefs::touchButtonFaces()
{
    QFETCH(QString, version);
    QFETCH(int, face);
    QFETCH(QString, name);
    QFETCH(QString, trueVersion);

    const QVersionNumber v = ver(version);
    QCOMPARE(int(Defs::xpolut0xGetFace(v)), face);
    QCOMPARE(Defs::getRefName(Defs::XPOLUT0X, v), name);
    QCOMPARE(Defs::getRefName(quint32(0x64000001u), v), name);
    QCOMPARE(Defs::getTrueVersion(Defs::XPOLUT0X, v), ver(trueVersion));
}

void TstQBaseModuleDefs::validateXpolutFaces_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("face");
    QTest::addColumn<bool>("ok");

    for (int f = 0; f <= 4; ++f)
        QTest::addRow("%d", f) << f << f << true;
    QTest::newRow("5") << 5 << 0 << false;
    QTest::newRow("200") << 200 << 0 << false;
}

void TstQBaseModuleDefs::validateXpolutFaces()
{
    QFETCH(int, value);
    QFETCH(int, face);
    QFETCH(bool, ok);

    bool flag = !ok;
    QCOMPARE(int(Defs::validateXpolutFaces(quint8(value), &flag)), face);
    QCOMPARE(flag, ok);
    QCOMPARE(int(Defs::validateXpolutFaces(quint8(value), nullptr)), face);
}

void TstQBaseModuleDefs::lcdButtonName_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");

    QTest::newRow("empty") << "" << "XVOKEN01";
    QTest::newRow("1") << "1" << "XVOKEN02";
    QTest::newRow("3.1") << "3.1" << "XVOKEN02";
    QTest::newRow("4.0") << "4.0" << "XVOKEN01";
    QTest::newRow("4.1 minor ignored") << "4.1" << "XVOKEN01";
    QTest::newRow("255") << "255" << "XVOKEN02";
}

void TstQBaseModuleDefs::lcdButtonName()
{
    QFETCH(QString, version);
    QFETCH(QString, name);

    QCOMPARE(Defs::getRefName(Defs::XVOKEN01, ver(version)), name);
    QCOMPARE(Defs::getRefName(quint32(0x26000002u), ver(version)), name);
}

void TstQBaseModuleDefs::trueVersionOfOtherTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("trueVersion");

    QTest::newRow("dimmer 45.2") << 9 << "45.2" << "45";
    QTest::newRow("dimmer empty") << 9 << "" << "0";
    // The family stays in the version of a backlit push-button.
    QTest::newRow("backlit 20.3") << 4 << "20.3" << "20";
    QTest::newRow("master 3.12.7") << 84 << "3.12.7" << "3";
    QTest::newRow("not a type") << 16 << "7.1" << "7";
}

void TstQBaseModuleDefs::trueVersionOfOtherTypes()
{
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, trueVersion);

    const QVersionNumber result = Defs::getTrueVersion(mt(type), ver(version));
    QCOMPARE(result, ver(trueVersion));
    QCOMPARE(result.segmentCount(), 1);
}

void TstQBaseModuleDefs::refNameWithAdr_data()
{
    QTest::addColumn<quint32>("address");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");

    QTest::newRow("dimmer 1234") << 0x09000000u + 1234u << "" << "XVEDA01[1234]";
    QTest::newRow("dimmer serial 0") << 0x09000000u << "" << "XVEDA01[0]";
    QTest::newRow("last real serial") << 0x09800000u << "" << "XVEDA01[8388608]";
    QTest::newRow("first virtual serial") << 0x09800001u << "" << "XVEDA01[Virtual module-8388606]";
    QTest::newRow("virtual 0") << 0x09FFFFFFu << "" << "XVEDA01[Virtual module-0]";
    QTest::newRow("master") << 0x54000000u + 123u << "" << "XJERV04[123]";
    QTest::newRow("backlit by family") << 0x04000007u << "20.0" << "XJUNA04[7]";
    QTest::newRow("virtual touch button") << 0x64FFFFFEu << "253" << "XPOLUT04[Virtual module-1]";
    QTest::newRow("pseudo-module") << 0xEF000000u << "" << "OBX MODULE[0]";
    QTest::newRow("unknown type") << 0x10000005u << "" << "Unknown module[5]";
    QTest::newRow("type 255") << 0xFF000001u << "" << "Unknown module[1]";
}

void TstQBaseModuleDefs::refNameWithAdr()
{
    QFETCH(quint32, address);
    QFETCH(QString, version);
    QFETCH(QString, expected);

    QCOMPARE(Defs::getRefNameWithAdr(address, ver(version)), expected);
}

AMBERVAULT_TEST_APPLESS(TstQBaseModuleDefs)
#include "tst_qbasemoduledefs.moc"
