/*
 * Checks how the obx format's parameter records are written from modules, I/Os and parameter
 * objects and read back into them. The first group of tests calls the table filler directly: an
 * object fills a zeroed record, the raw bytes are compared with expected hex, and a second or
 * altered object is filled from that record. The second group goes through the file writer and
 * reader, checking which table a record lands in, which offset the owner's row receives and what
 * is refused or reported. Tests share no state, since each one that needs a project builds its
 * own.
 */
#include "core/io/mywindio.h"
#include "core/io/qdimio.h"
#include "core/io/qirio.h"
#include "core/io/qnepoio.h"
#include "core/io/qoutputc8io.h"
#include "core/io/qpulseio.h"
#include "core/modules/bus/myxkroma01module.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qlino_01module.h"
#include "core/modules/bus/qmovmodule.h"
#include "core/modules/bus/qnepobtmodule.h"
#include "core/modules/bus/qpulsemodule.h"
#include "core/modules/bus/qtrielecmodule.h"
#include "core/modules/family/mybasebxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/myparamdalislave.h"
#include "core/params/myparamxhumo.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparambx.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamrsbus.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <functional>

// Qt Test runs the private slots in declaration order and uses a slot ending in _data to supply
// the rows of the slot with the same name before that suffix. Renaming one of a pair without the
// other therefore leaves the test without its rows.
class TestMyObxFileParamRecords : public QObject
{
    Q_OBJECT

private slots:
    void writtenRecords_data();
    void writtenRecords();
    void readRecords_data();
    void readRecords();
    void daliTypeSurvivesWriteAndRead();
    void tableKindNamesItsRecord_data();
    void tableKindNamesItsRecord();
    void inlineModuleBytes();
    void refusedOwners();
    void longShutterTimeIsCut();
    void moduleParameterSources_data();
    void moduleParameterSources();
};

namespace {

using namespace MyObxFileTables56;
using Filler = MyObxFileTablesFiller56;

// Copies the whole in-memory record, including padding and fields the filler did not touch.
// Callers must start from a value-initialised record, or the comparison with fixed hex would see
// indeterminate bytes.
template<typename Record>
QByteArray paramTestBytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(Record)));
}

// Builds a record from hex that may be shorter than the struct. The rest stays zero, so the 13
// bytes of a mode row give a 20-byte SData16V4 whose last 7 bytes are 0. Longer input is cut at
// the record size, so memcpy cannot run past it.
template<typename Record>
Record paramTestRecord(const QByteArray& hex)
{
    Record record{};
    const QByteArray bytes = QByteArray::fromHex(hex);
    std::memcpy(&record, bytes.constData(), qMin(sizeof(Record), size_t(bytes.size())));
    return record;
}

// The type is a plain number so that data rows can carry it. It has to match the class the caller
// casts to, for instance 22 for QLino_01Module or 39 for QFanModule, because a mismatch makes the
// dynamic_cast yield null.
QBaseModule* paramTestModule(MyObxManager& project, int type)
{
    return project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(type), 0x321, QVersionNumber(2));
}

// Writes a configured owner; reads the bytes back into a fresh one and
// gives its values as text.
using ParamWriteCase = std::function<void(MyObxManager&, QByteArray&, QString&)>;

// Results leave through reference arguments because QVERIFY contains a bare return, which only
// compiles in a function returning void. A failing QVERIFY ends just the lambda, so the calling
// test still goes on to its own comparisons with whatever was filled in by then.
QMap<QString, ParamWriteCase> paramWriteCases()
{
    QMap<QString, ParamWriteCase> cases;
    cases["backlight with beep"] = [](MyObxManager&, QByteArray& bytes, QString& back) {
        QParamBx param;
        param.setStartNight(QTime(22, 0, 0));
        param.setEndNight(QTime(6, 30, 0));
        param.setNightIntensityMode(QParamBacklight::AstronomicalNight);
        param.setNightOffPercent(10);
        param.setNightOnPercent(20);
        param.setDayOffPercent(30);
        param.setDayOnPercent(40);
        param.setBeepValue(QParamBx::Beep);
        SData16V4 record{};
        QVERIFY(Filler::fillTable(record, param));
        bytes = paramTestBytes(record);
        // Reading into a fresh object means the values in the text can come only from the record
        // or from defaults, not from the setters above.
        QParamBx read;
        QVERIFY(Filler::fillObject(read, record));
        back = QStringLiteral("%1 %2 %3 %4").arg(int(read.getNightIntensityMode())).arg(int(read.getBeepValue()))
                   .arg(read.getStartNight().toString()).arg(read.getDayOnPercent());
    };
    cases["dimmer"] = [](MyObxManager&, QByteArray& bytes, QString& back) {
        QParamDimmer param;
        param.setUseMemo(true);
        param.setValMemo(30);
        param.setValMin(10);
        param.setOutMode(QParamDimmer::OutModeSingleEdge);
        param.setValMax(200);
        SParamDimmerV2 record{};
        QVERIFY(Filler::fillTable(record, param));
        bytes = paramTestBytes(record);
        QParamDimmer read;
        QVERIFY(Filler::fillObject(read, record));
        back = QStringLiteral("%1 %2 %3").arg(read.getValMemo()).arg(read.getValMin()).arg(read.getValMax());
    };
    cases["serial line 115200"] = [](MyObxManager& project, QByteArray& bytes, QString& back) {
        auto* lino = dynamic_cast<QLino_01Module*>(paramTestModule(project, 22));
        QVERIFY(lino);
        lino->getParamRef().setBaudRate(115200);
        lino->getParamRef().setMode(QParamRsBus::Mode1);
        lino->getParamRef().setNumberOfBits(8);
        lino->getParamRef().setParity(QParamRsBus::ParityNone);
        lino->getParamRef().setStopBits(1);
        lino->getParamRef().setExtendedMode(false);
        SData16V4 record{};
        QVERIFY(Filler::fillTable(record, *lino));
        bytes = paramTestBytes(record);
        // The same module is read back into, so its baud rate is first changed to 9600. Without
        // this, 115200 would still be there even if the read did nothing.
        lino->getParamRef().setBaudRate(9600);
        QVERIFY(Filler::fillObject(*lino, record));
        back = QString::number(lino->getParamConst().getBaudRate());
    };
    cases["fan offsets 25 and 200"] = [](MyObxManager& project, QByteArray& bytes, QString& back) {
        auto* fan = dynamic_cast<QFanModule*>(paramTestModule(project, 39));
        QVERIFY(fan);
        MyParamXhumo param;
        param.setSpeedOffset1(25);
        param.setSpeedOffset2(0);
        param.setSpeedOffset3(200);
        param.setDisableInAbsenceHeat(true);
        param.setDisableInAbsenceCool(false);
        param.setDisableInGelHeat(false);
        param.setDisableInGelCool(false);
        param.setDisableInAutoComfortHeat(false);
        param.setDisableInAutoComfortCool(true);
        fan->getParamRef() = param;
        SData16V4 record{};
        QVERIFY(Filler::fillTable(record, *fan));
        bytes = paramTestBytes(record);
        // Resetting the parameters removes the offsets 25 and 200 from the module, so finding them
        // again proves that the read restored them.
        fan->getParamRef() = MyParamXhumo();
        QVERIFY(Filler::fillObject(*fan, record));
        back = QStringLiteral("%1 %2").arg(fan->getParamConst().getSpeedOffset1()).arg(fan->getParamConst().getSpeedOffset3());
    };
    cases["single shutter"] = [](MyObxManager& project, QByteArray& bytes, QString& back) {
        auto* shutter = dynamic_cast<QNepobtModule*>(paramTestModule(project, 30));
        QVERIFY(shutter);
        QParamNepobt& param = shutter->getParamRef();
        param.setTimeUp(60);
        param.setTimeDown(30);
        param.setRetourHaut(true);
        param.setRetourBas(false);
        param.setNoIntensityCheck(false);
        SData16V4 record{};
        QVERIFY(Filler::fillTable(record, *shutter));
        // Keeps bytes 0 to 4 and 8 to 11, leaving bytes 5 to 7 out of the comparison. The two
        // travel times sit in the last four bytes kept.
        bytes = paramTestBytes(record).left(5) + paramTestBytes(record).mid(8, 4);
        // Overwrites the 60 set earlier, so the value read back has to come from the record.
        param.setTimeUp(1);
        QVERIFY(Filler::fillObject(*shutter, record));
        back = QString::number(shutter->getParamConst().getUpTimeout());
    };
    cases["wind correction 258"] = [](MyObxManager&, QByteArray& bytes, QString& back) {
        MyWindIo wind(nullptr, 0);
        wind.setUseCorrection(true);
        wind.setCorrection(258);
        SData16V4 record{};
        QVERIFY(Filler::fillTable(record, wind));
        bytes = paramTestBytes(record);
        MyWindIo read(nullptr, 0);
        QVERIFY(Filler::fillObject(read, record));
        back = QString::number(read.getCorrection());
    };
    cases["infrared key 1 long push"] = [](MyObxManager&, QByteArray& bytes, QString& back) {
        QIrIo ir(nullptr, 0);
        ir.setLongPush(1, true);
        SData32V4 record{};
        QVERIFY(Filler::fillTable(record, ir));
        bytes = paramTestBytes(record).left(8);
        QIrIo read(nullptr, 0);
        QVERIFY(Filler::fillObject(read, record));
        back = QStringLiteral("%1 %2").arg(read.getLongPush(1) != 0).arg(read.getLongPush(2) != 0);
    };
    cases["8-colour LED"] = [](MyObxManager&, QByteArray& bytes, QString& back) {
        QOutputC8Io led(nullptr, 0);
        led.setOffColor(QColor(200, 100, 0));
        led.setOnColor(QColor(0, 0, 255));
        // Both bytes start at 0xFF so that the expected second byte 00 shows the filler writes it,
        // rather than leaving an initial zero in place.
        unsigned char data[2] = {0xFF, 0xFF};
        QVERIFY(Filler::fillTable(data, led));
        bytes = QByteArray(reinterpret_cast<const char*>(data), 2);
        QOutputC8Io read(nullptr, 0);
        QVERIFY(Filler::fillObject(read, data));
        back = read.getOffColor().name() + QLatin1Char(' ') + read.getOnColor().name();
    };
    return cases;
}

} // namespace

// The kind must equal a key of paramWriteCases exactly, and the hex must be lower case without
// spaces, since it is compared as text with the output of toHex.
void TestMyObxFileParamRecords::writtenRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("readBack");
    // Times are stored as hour, minute and second bytes: 16 00 00 is 22:00:00 and 06 1e 00 is
    // 06:30:00. The byte 09 packs two values, night mode 1 in the low two bits and beep value 2
    // shifted left by two: 1 + 8 = 9. The percentages 10, 20, 30 and 40 follow as 0a 14 1e 28.
    QTest::newRow("backlight with beep") << "backlight with beep"
                                         << QByteArray("01000000" "160000" "00" "061e00" "00" "09" "0a141e28" "000000")
                                         << "1 2 22:00:00 40";
    QTest::newRow("dimmer") << "dimmer" << QByteArray("01011e0a0000c800") << "30 10 200";
    // 115200 is 0x0001C200. The record holds it as 00 c2 00 01: the low half with its low byte
    // first, then the high half with its high byte first. A rate above 65535 is needed to exercise
    // the second half, as 9600 leaves it zero.
    QTest::newRow("serial line 115200") << "serial line 115200"
                                        << QByteArray("0102000001" "00c20001" "08000100" "00000000000000")
                                        << "115200";
    // Each speed offset takes two bytes, tens then units: 25 is 02 05, 0 is 00 00 and 200 is 14
    // 00, because 0x14 is 20 tens. The tens byte is thus not limited to one decimal digit.
    QTest::newRow("fan offsets 25 and 200") << "fan offsets 25 and 200"
                                            << QByteArray("01030000" "020500001400" "0200" "00" "01" "000000000000")
                                            << "25 200";
    // Travel times are stored as 20 counts per unit, high byte first: 60 gives 1200, which is
    // 04b0, and 30 gives 600, which is 0258.
    QTest::newRow("single shutter") << "single shutter" << QByteArray("01040000" "1f" "04b0" "0258")
                                    << "60";
    // 258 is 0x0102, a value that does not fit one byte, so the row pins down the byte order: the
    // correction is stored high byte first as 00 00 01 02.
    QTest::newRow("wind correction 258") << "wind correction 258"
                                         << QByteArray("01000000" "01" "00000102" "3c00000000000000000000")
                                         << "258";
    QTest::newRow("infrared key 1 long push") << "infrared key 1 long push" << QByteArray("0102000000010000")
                                              << "1 0";
    QTest::newRow("8-colour LED") << "8-colour LED" << QByteArray("4200") << "#ff0000 #0000ff";
}

void TestMyObxFileParamRecords::writtenRecords()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, hex);
    QFETCH(QString, readBack);
    MyObxManager project;
    QByteArray bytes;
    QString back;
    // QMap::value returns an empty std::function for an unknown key, and calling that throws
    // std::bad_function_call. A row whose kind has no matching case fails here and not in a
    // comparison.
    paramWriteCases().value(kind)(project, bytes, back);
    QCOMPARE(bytes.toHex(), hex);
    QCOMPARE(back, readBack);
}

// These rows feed stored bytes that are mostly out of range or unusual, and pin the value each is
// replaced by. In every row the fill still answers true, so a bad field is corrected, with or
// without a message, and does not reject the record.
void TestMyObxFileParamRecords::readRecords_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("values");
    const QString noWarning;
    const QString badMode = QStringLiteral("Unhandled value from Zv2 structure for intensityMode 3. Forced to NoNightChange.");
    // 0x0B is 1011 in binary. With the beep form the low two bits give mode 3, which is unknown
    // and becomes 0, while the next two bits give beep value 2, which is kept.
    QTest::newRow("modeBits 0x0B, beep form") << "bx" << QByteArray("010000001600000006000000" "0b") << badMode
                                              << "0 2";
    // The same byte read as a plain backlight is not split: the whole 11 is taken as the mode,
    // hence the different number in the warning.
    QTest::newRow("modeBits 0x0B, backlight form") << "backlight" << QByteArray("010000001600000006000000" "0b")
                                                   << QStringLiteral("Unhandled value from Zv2 structure for intensityMode 11. Forced to NoNightChange.")
                                                   << "0";
    // Hour 0x19 is 25, so the start time comes back as an invalid QTime. The end time and mode 1
    // are still read, and no message is expected.
    QTest::newRow("impossible night start") << "backlight time" << QByteArray("01000000190000000600000001")
                                            << noWarning << "invalid 06:00:00 1";
    // The second byte is 09 where the writer puts 03 for a fan, yet the offsets are read normally:
    // 02 05 is 25, 00 00 is 0 and 01 00 is 10.
    QTest::newRow("fan record of another kind byte") << "fan" << QByteArray("01090000" "0205" "0000" "0100") << noWarning
                                                     << "25 0 10";
    // The stored memo value 0 is read as 255. The maximum 0x14, or 20, lies below the minimum
    // 0x28, or 40, and is read as 255 too, while the minimum is kept.
    QTest::newRow("dimmer 0/40/20") << "dimmer" << QByteArray("0101" "00" "28" "00" "07" "14" "00") << noWarning
                                    << "255 40 255 1";
    // The minimum is byte 14 (250), the maximum byte 15 (200) and the reset value byte 7 (10).
    // Both the maximum and the reset value lie below the minimum and are raised to 250. The next
    // row has 5, 200 and 10, already in order, and keeps them.
    QTest::newRow("DALI 200/250/10") << "dali" << QByteArray("01020000" "0000" "00" "0a" "000000000000" "fa" "c8")
                                     << noWarning << "0 250 250 250";
    QTest::newRow("DALI type 9 kept as stored")
        << "dali" << QByteArray("01020000" "09" "0000" "0a" "000000000000" "05" "c8") << noWarning << "9 5 200 10";
    // 0x04ba is 1210 counts, and 1210 / 20 = 60.5 is read as 60, so the fraction is dropped.
    // 0x0014 is 20 counts, which gives 1.
    QTest::newRow("single shutter 1210") << "nepobt" << QByteArray("01040000" "0f000000" "04ba" "0014") << noWarning
                                         << "60 1";
    QTest::newRow("pulse type 9") << "pulse" << QByteArray("01000000" "09" "03") << "Error : bad pulse type in parameter"
                                  << "255 2";
    // The first byte is the frequency and the second the wiring. Wiring 5 is replaced by 12 and
    // frequency 1 is kept; in the next row frequency 2 becomes 0 and wiring 4 is kept, so one bad
    // field does not reset the other.
    QTest::newRow("wiring 5") << "wiring" << QByteArray("0105") << "Bad Wiring config -> reset to 3 phase mono"
                              << "1 12";
    QTest::newRow("frequency 2") << "wiring" << QByteArray("0204") << "bad frequency -> set to default 50hz"
                                 << "0 4";
    // Mode 0xa3 is 163 and is accepted as it stands, whereas 7 in the next row falls back to 161.
    QTest::newRow("operating mode 163") << "kroma" << QByteArray("a300") << noWarning << "163";
    QTest::newRow("operating mode 7") << "kroma" << QByteArray("0700") << "Unhandled mode 7 . Force to Classic4Channel"
                                      << "161";
    // Two fields are bad here, so two warnings appear. This column holds the one about parity; the
    // one about the mode is announced in the serial branch of readRecords.
    QTest::newRow("serial mode 5, parity 9") << "serial" << QByteArray("01020000" "05" "80250000" "08" "09" "01")
                                             << "Unknown parity (9). Forced to 0" << "1 0 9600";
}

// The writer stores the device type's byte and the reader gives it back, so a
// slave of a type the program has no name for is still recognised afterwards.
void TestMyObxFileParamRecords::daliTypeSurvivesWriteAndRead()
{
    MyParamDaliSlave written;
    written.setDaliType(MyZvEnum::DaliType(9));
    written.setMaxValue(200);
    SParamDaliIOV2 record {};
    QVERIFY(Filler::fillTable(record, written));
    // Checking the record itself, before any read, shows that the number was stored unchanged and
    // not mapped to another value that the reader might map back.
    QCOMPARE(int(record.daliType), 9);
    MyParamDaliSlave read;
    QVERIFY(Filler::fillObject(read, record));
    QCOMPARE(int(read.getDaliType()), 9);
    QCOMPARE(int(read.getMaxValue()), 200);
    QVERIFY(read.compareReadOnlyParams(written));
}

void TestMyObxFileParamRecords::readRecords()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, hex);
    QFETCH(QString, warning);
    QFETCH(QString, values);
    // ignoreMessage also makes the message compulsory: Qt Test fails the test if it never appears.
    // It must be called before the fill, with the exact severity, and the pulse and kroma messages
    // are debug output while the others are warnings.
    if (!warning.isEmpty())
        QTest::ignoreMessage(kind == "pulse" || kind == "kroma" ? QtDebugMsg : QtWarningMsg, qPrintable(warning));
    MyObxManager project;
    QString read;
    // Each kind selects the record type and the values put into the text. A kind that matches no
    // branch leaves the text empty, so the final comparison fails instead of passing unnoticed.
    if (kind == "bx") {
        QParamBx param;
        // Starts from a beep value other than the stored one, so the expected 2 must come from the
        // record.
        param.setBeepValue(QParamBx::SoundDisabled);
        QVERIFY(Filler::fillObject(param, paramTestRecord<SData16V4>(hex)));
        read = QStringLiteral("%1 %2").arg(int(param.getNightIntensityMode())).arg(int(param.getBeepValue()));
    } else if (kind == "backlight") {
        QParamBacklight param;
        QVERIFY(Filler::fillObject(param, paramTestRecord<SData16V4>(hex)));
        read = QString::number(int(param.getNightIntensityMode()));
    } else if (kind == "backlight time") {
        QParamBacklight param;
        QVERIFY(Filler::fillObject(param, paramTestRecord<SData16V4>(hex)));
        read = QStringLiteral("%1 %2 %3")
                   .arg(param.getStartNight().isValid() ? "valid" : "invalid", param.getEndNight().toString())
                   .arg(int(param.getNightIntensityMode()));
    } else if (kind == "fan") {
        auto* fan = dynamic_cast<QFanModule*>(paramTestModule(project, 39));
        QVERIFY(Filler::fillObject(*fan, paramTestRecord<SData16V4>(hex)));
        read = QStringLiteral("%1 %2 %3")
                   .arg(fan->getParamConst().getSpeedOffset1())
                   .arg(fan->getParamConst().getSpeedOffset2())
                   .arg(fan->getParamConst().getSpeedOffset3());
    } else if (kind == "dimmer") {
        QParamDimmer param;
        QVERIFY(Filler::fillObject(param, paramTestRecord<SParamDimmerV2>(hex)));
        read = QStringLiteral("%1 %2 %3 %4").arg(param.getValMemo()).arg(param.getValMin()).arg(param.getValMax())
                   .arg(int(param.getOutMode()));
    } else if (kind == "dali") {
        MyParamDaliSlave param;
        QVERIFY(Filler::fillObject(param, paramTestRecord<SParamDaliIOV2>(hex)));
        read = QStringLiteral("%1 %2 %3 %4").arg(int(param.getDaliType())).arg(param.getMinValue())
                   .arg(param.getMaxValue()).arg(param.getResetValue());
    } else if (kind == "nepobt") {
        auto* shutter = dynamic_cast<QNepobtModule*>(paramTestModule(project, 30));
        QVERIFY(Filler::fillObject(*shutter, paramTestRecord<SData16V4>(hex)));
        read = QStringLiteral("%1 %2").arg(shutter->getParamConst().getUpTimeout())
                   .arg(shutter->getParamConst().getDownTimeout());
    } else if (kind == "pulse") {
        QPulseIo pulse(nullptr, 0);
        pulse.setSigmaInCombination(MyZvEnum::SigmaSubtract);
        QVERIFY(Filler::fillObject(pulse, paramTestRecord<SData48V4>(hex), nullptr));
        read = QStringLiteral("%1 %2").arg(int(pulse.getPulseType())).arg(int(pulse.getSigmaInCombination()));
    } else if (kind == "wiring") {
        auto* meter = dynamic_cast<QTriElecModule*>(paramTestModule(project, 47));
        meter->setWiringConfig(QTriElecModule::WiringStar3Sensors);
        const QByteArray bytes = QByteArray::fromHex(hex);
        QVERIFY(Filler::fillObject(*meter, reinterpret_cast<const unsigned char*>(bytes.constData())));
        read = QStringLiteral("%1 %2").arg(int(meter->getFrequency())).arg(int(meter->getWiringConfig()));
    } else if (kind == "kroma") {
        auto* kroma = dynamic_cast<MyXkroma01Module*>(paramTestModule(project, 92));
        const QByteArray bytes = QByteArray::fromHex(hex);
        QVERIFY(Filler::fillObject(*kroma, reinterpret_cast<const unsigned char*>(bytes.constData())));
        read = QString::number(int(kroma->getCurrentMode()));
    } else if (kind == "serial") {
        auto* lino = dynamic_cast<QLino_01Module*>(paramTestModule(project, 22));
        QTest::ignoreMessage(QtWarningMsg, "Unknown Mode (5). Forced to 1");
        QVERIFY(Filler::fillObject(*lino, paramTestRecord<SData16V4>(hex)));
        read = QStringLiteral("%1 %2 %3").arg(int(lino->getParamConst().getMode()))
                   .arg(int(lino->getParamConst().getParity())).arg(lino->getParamConst().getBaudRate());
    }
    QCOMPARE(read, values);
}

// An ioType of -1 marks a row whose owner is the module itself; otherwise the parameters belong to
// the module's first I/O of that type.
void TestMyObxFileParamRecords::tableKindNamesItsRecord_data()
{
    QTest::addColumn<int>("moduleType");
    QTest::addColumn<int>("ioType");
    QTest::addColumn<int>("table");
    QTest::newRow("fan-coil module") << 39 << -1 << int(TableParametre16);
    QTest::newRow("serial module") << 22 << -1 << int(TableParametre16);
    QTest::newRow("push-button backlight") << 2 << -1 << int(TableParametre16);
    QTest::newRow("dimmer output") << 9 << 3 << int(TableParamDimmer);
    QTest::newRow("RGB push-button LED") << 42 << 60 << int(TableParametre8);
    QTest::newRow("infrared receiver") << 13 << 9 << int(TableParametre32);
}

void TestMyObxFileParamRecords::tableKindNamesItsRecord()
{
    QFETCH(int, moduleType);
    QFETCH(int, ioType);
    QFETCH(int, table);
    MyObxManager project;
    QBaseModule* module = paramTestModule(project, moduleType);
    QVERIFY(module);
    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    // A blank record takes index 0 first, so the owner's record gets index 1. The expected offset
    // 1 can then be told apart from the zeroes in an untouched row.
    tables.AddInTable(ZvTable56(table), qZV2_TableManager::allocateTablePtr(ZvTable56(table)), 0);
    const QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    MyZvObject* owner = module;
    char* record = nullptr;
    TModule moduleRecord{};
    TIn ioRecord{};
    if (ioType < 0) {
        record = reinterpret_cast<char*>(&moduleRecord);
        QVERIFY(writer.CreateParamTables(TableModules, owner, record, codec));
        // The offset is split over two bytes with the low byte first, so index 1 appears as 1
        // followed by 0.
        QCOMPARE(int(moduleRecord.paramTable), table);
        QCOMPARE(int(moduleRecord.paramOffset[0]), 1);
        QCOMPARE(int(moduleRecord.paramOffset[1]), 0);
    } else {
        QBaseIo* io = module->getIo(static_cast<QBaseIoDefs::TypeIo>(ioType), 0);
        QVERIFY(io);
        owner = io;
        record = reinterpret_cast<char*>(&ioRecord);
        QVERIFY(writer.CreateParamTables(TableInputs, owner, record, codec));
        QCOMPARE(int(ioRecord.paramTable), table);
        QCOMPARE(int(ioRecord.paramOffset[0]), 1);
    }
    // The blank record plus exactly one new record: the call must not add a second one for the
    // same owner.
    QCOMPARE(tables.GetTableCount(ZvTable56(table)), 2);
    // The writer's tables also remember where each owner's parameters went, keyed by its extended
    // address. This must agree with the table and offset written in the row.
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(owner->getExtendedAddr()));
    QCOMPARE(int(place.first), table);
    QCOMPARE(int(place.second), 1);
}

void TestMyObxFileParamRecords::inlineModuleBytes()
{
    MyObxManager project;
    auto* mov = dynamic_cast<QMovModule*>(paramTestModule(project, 24));
    QVERIFY(mov);
    mov->setSensibility(9);
    MyObxFileWriter writer(project);
    TModule record{};
    // A non-zero filler byte, so that the later check for 0 proves the writer clears the byte it
    // does not use.
    record.paramOffset[1] = 0x55;
    QVERIFY(writer.CreateParamTables(TableModules, mov, reinterpret_cast<char*>(&record), nullptr));
    // Table 0 means the row names no parameter table. The two offset bytes then carry the
    // parameters themselves, here the sensibility 9, and no place is remembered for the owner.
    QCOMPARE(int(record.paramTable), 0);
    QCOMPARE(int(record.paramOffset[0]), 9);
    QCOMPARE(int(record.paramOffset[1]), 0);
    QCOMPARE(writer.getTables().getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(mov->getExtendedAddr())).first,
             quint8(0));
}

void TestMyObxFileParamRecords::refusedOwners()
{
    MyObxManager project;
    QBaseModule* dimmer = paramTestModule(project, 9);
    MyObxFileWriter writer(project);
    TIn record{};
    // A module named as an I/O owner, another table, no owner.
    QVERIFY(!writer.CreateParamTables(TableInputs, dimmer, reinterpret_cast<char*>(&record), nullptr));
    QVERIFY(!writer.CreateParamTables(TableHorloge, dimmer->getIo(0), reinterpret_cast<char*>(&record), nullptr));
    QVERIFY(!writer.CreateParamTables(TableInputs, nullptr, reinterpret_cast<char*>(&record), nullptr));
    // The same row went through all three refused calls, so this one check shows that none of them
    // set a table.
    QCOMPARE(int(record.paramTable), 0);
    // A type without parameters writes nothing and answers true.
    QBaseModule* relays = paramTestModule(project, 1);
    QVERIFY(writer.CreateParamTables(TableInputs, relays->getIo(0), reinterpret_cast<char*>(&record), nullptr));
    QCOMPARE(int(record.paramTable), 0);
}

void TestMyObxFileParamRecords::longShutterTimeIsCut()
{
    MyObxManager project;
    QBaseModule* module = paramTestModule(project, 7);
    auto* shutter = dynamic_cast<QNepoIo*>(module->getIo(0));
    QVERIFY(shutter);
    shutter->setUpTimeout(QTime(0, 10, 0));
    shutter->setDownTimeout(QTime(0, 0, 30));
    MyObxFileWriter writer(project);
    TIn record{};
    // The up time of 10 minutes is 600 s. Times are stored here in one byte in steps of 2 s, so
    // the largest that fits is 255 * 2 = 510 s.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Travel time of .* above 510 s, 510 s written$")));
    // The false answer does not mean that nothing was written: the row still receives 15 for the
    // 30 s down time and 255 for the shortened up time. A caller has to treat it as a loss to
    // report, not as an empty row.
    QVERIFY(!writer.CreateParamTables(TableInputs, shutter, reinterpret_cast<char*>(&record), nullptr));
    QCOMPARE(int(record.paramOffset[0]), 15);
    QCOMPARE(int(record.paramOffset[1]), 255);
    // The loss is recorded in the writer's own save report. The project's conversion information
    // stays empty, so saving does not add errors to it.
    QVERIFY(project.getConversionInfoConst().getErrors().isEmpty());
    const QList<myObxConversionInfo::ErrorItem> errors = writer.getSaveReport().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrParameters);
    QVERIFY(errors.first().description.contains(QStringLiteral("510 s")));
}

void TestMyObxFileParamRecords::moduleParameterSources_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("paramTable");
    QTest::addColumn<bool>("stored");
    // The stored flag tells whether the module should end up with the values prepared by the test,
    // day-on 55 for the push-button or sensibility 9 for the motion detector. Table 13 is the one
    // filled below, while table 6 is left without a record.
    QTest::newRow("push-button without table") << 2 << 0 << false;
    QTest::newRow("push-button with table 13") << 2 << 13 << true;
    QTest::newRow("push-button naming a missing record") << 2 << 6 << false;
    QTest::newRow("motion detector with table 13") << 24 << 13 << false;
    QTest::newRow("motion detector inline") << 24 << 0 << true;
}

void TestMyObxFileParamRecords::moduleParameterSources()
{
    QFETCH(int, type);
    QFETCH(int, paramTable);
    QFETCH(bool, stored);
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    // Index 0 is a blank record and the backlight goes to index 1, the offset used by the rows
    // that name a table.
    tables.AddInTable(TableParametre16, qZV2_TableManager::allocateTablePtr(TableParametre16), 0);
    auto* backlight = static_cast<SData16V4*>(qZV2_TableManager::allocateTablePtr(TableParametre16));
    *backlight = paramTestRecord<SData16V4>("010000001600000006000000" "01" "0a141e37");
    tables.AddInTable(TableParametre16, backlight, 0);

    TModule record{};
    record.used = 1;
    record.localAdr = qToLittleEndian<quint16>(4);
    record.moduleType = qToLittleEndian(quint16(type));
    record.absoluteAdr = qToLittleEndian((quint32(type) << 24) | 0x99);
    record.paramTable = quint8(paramTable);
    // Without a table this byte is the inline parameter, 9, which a motion detector takes as its
    // sensibility and a push-button must not use. With a table it is the low byte of the record
    // index.
    record.paramOffset[0] = paramTable == 0 ? 9 : 1;
    // Creation has to succeed in every row: a missing record or an unsuitable table costs the
    // module its stored parameters, not its existence.
    QVERIFY(reader.CreateModuleItem(&record, QTextCodec::codecForName("Windows-1252")));
    // The address combines the type in the top byte with 0x99, so type 2 gives 0x02000099. It has
    // to be the value written to absoluteAdr above, or the module is not found.
    QBaseModule* module = project.getModuleFromAddress((quint32(type) << 24) | 0x99);
    QVERIFY(module);
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(module->getExtendedAddr()));
    if (type == 2) {
        auto* keys = dynamic_cast<MyBaseBxModule*>(module);
        QVERIFY(keys);
        // 55 is the last percentage of the prepared record, 0x37. Comparing the outcome with the
        // flag covers both directions, so a row that should not load the record fails if it does.
        QCOMPARE(keys->getParamConst().getDayOnPercent() == 55, stored);
        QCOMPARE(int(place.first), stored ? 13 : 0);
        QCOMPARE(int(place.second), stored ? 1 : 0);
    } else {
        auto* mov = dynamic_cast<QMovModule*>(module);
        QVERIFY(mov);
        QCOMPARE(mov->getSensibility() == 9, stored);
        // A motion detector has no table place in either row, even when its row names table 13.
        QCOMPARE(int(place.first), 0);
    }
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included at
// the end of it, or the meta-object code would be missing at link time.
AMBERVAULT_TEST_GUILESS(TestMyObxFileParamRecords)
#include "tst_myobxfileparamrecords.moc"
