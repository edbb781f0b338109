/*
 * Checks the functions that turn parameter objects into fixed-size byte records and back, and the
 * routing that picks a table, a format and a layout for an owner. A typical slot fills an object
 * with distinct values, encodes it, compares the bytes with a golden record as spaced hex, then
 * decodes into a fresh object and compares the fields. Slots with a _data partner run once per
 * row. Further slots cover refused records, references into a table manager, two-byte inline
 * values and the copy of a record into a table block. Each slot builds its own objects, so none
 * depends on another having run.
 */
#include "core/params/myparamdalislave.h"
#include "core/params/myparamlinkaccessctrl.h"
#include "core/params/myparamlinkenv.h"
#include "core/params/myparamxhumo.h"
#include "core/params/qbaseparam.h"
#include "core/params/qparambacklight.h"
#include "core/params/qparambacklightvoken.h"
#include "core/params/qparamdimmer.h"
#include "core/params/qparamledcolor.h"
#include "core/params/qparamlinkdmx.h"
#include "core/params/qparamlinksetorder.h"
#include "core/params/qparamlinkxpolu.h"
#include "core/params/qparamnepobt.h"
#include "core/params/qparamrsbus.h"
#include "core/params/qparamsensor.h"
#include "core/params/qparamsound.h"
#include "core/params/qparamvoken.h"
#include "core/params/qparamvokenout.h"
#include "core/project/myparamdatarecord.h"
#include "core/project/qzv2tablemanager.h"
#include "goldenrecords.h"
#include "support/testmain.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

namespace {

// The separator makes a failed QCOMPARE easy to locate: byte n of the record starts at character 3
// * n of the printed text, so byte 12 is found at character 36.
QByteArray paramRecordHex(const QByteArray& record)
{
    return record.toHex(' ');
}

// Text fields in the records hold one byte per character, for example 0xE9 for an accented e in
// iodp, so tests that pass text use this fixed codec and not the locale's. Qt owns the codec
// object; callers must not delete it.
const QTextCodec* paramTestCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

} // namespace

using MyParamDataRecord::Layout;
using MyParamDataRecord::OwnerKind;
// QTest stores row values as QVariant, so these two enums need a metatype before they can be used
// in addColumn and QFETCH. The macro has to stay at global scope and use the qualified names.
Q_DECLARE_METATYPE(MyParamDataRecord::Layout)
Q_DECLARE_METATYPE(MyParamDataRecord::OwnerKind)

class TestMyParamDataRecord : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in the order declared here. A slot ending in _data is not a
    // test itself: it fills the rows for the slot with the same name, so both must be renamed
    // together.
    void routing_data();
    void routing();
    void poluxFamily();
    void genericRecordSizes();
    void klod_data();
    void klod();
    void voken01();
    void voken01ScreenSaver_data();
    void voken01ScreenSaver();
    void voken01IdleTimeoutClamped();
    void screensaverPicture();
    void vokenOut_data();
    void vokenOut();
    void klodLed();
    void optSound();
    void moduleFan();
    void rsParam();
    void nepobt_data();
    void nepobt();
    void lightingDriver();
    void rgbw();
    void wind();
    void irReceiver();
    void daliIo();
    void dimmer();
    void dmxIo();
    void iodp();
    void iodpTimeReference();
    void sondeDays();
    void sonde();
    void sondeBadReferences_data();
    void sondeBadReferences();
    void sondeTemperatureOutOfRange();
    void references();
    void linkColor();
    void linkCamera();
    void linkDmx();
    void sceneDmx();
    void setOrder_data();
    void setOrder();
    void linkEnv();
    void accessCard_data();
    void accessCard();
    void accessCardBadLength();
    void romRegul_data();
    void romRegul();
    void regulationOffset_data();
    void regulationOffset();
    void inlineBytes_data();
    void inlineBytes();
    void inlineBack();
    void decodersRefuse_data();
    void decodersRefuse();
    void chains();
    void tableRecord();
};

// Each row describes an owner and the route it must get. Table 0 goes with the layouts None,
// Inline and Unhandled, where no table record is named, so the layout column is what tells those
// three apart.
void TestMyParamDataRecord::routing_data()
{
    // Values streamed into a row must follow this column order and match the column types exactly.
    // QTest checks both at run time, not at compile time.
    QTest::addColumn<OwnerKind>("kind");
    QTest::addColumn<int>("type");      // module type, I/O type or link parameter kind
    // The action type changes the result for some links: output kind 26 gets table 23 with action
    // 11 but is unhandled with action 1, and input kind 0 gets table 44 with action 25 but is
    // inline with action 1.
    QTest::addColumn<int>("actionType");
    QTest::addColumn<bool>("outputIsIo");
    QTest::addColumn<int>("table");
    // Where a format is given, it is the number found in byte 1 of the encoded record: the RsParam
    // row expects 2 and the record in rsParam starts with 01 02. It is -1 for layouts such as
    // Dimmer, whose byte 1 already holds a value.
    QTest::addColumn<int>("format");
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<bool>("logs");

    const OwnerKind m = OwnerKind::Module;
    for (int type : {38, 41})
        QTest::addRow("module %d", type) << m << type << -1 << true << 41 << 1 << Layout::Voken01 << false;
    // Types 42, 60 and 69 get the same route as the others here, although isPoluxFamily treats
    // them differently. The route alone therefore does not say how byte 12 of a Klod record has to
    // be read.
    for (int type : {2, 3, 4, 5, 42, 60, 69, 65, 66, 67, 76, 77, 78, 79})
        QTest::addRow("module %d", type) << m << type << -1 << true << 13 << 0 << Layout::Klod << false;
    QTest::newRow("module 35") << m << 35 << -1 << true << 28 << 6 << Layout::OptSound << false;
    QTest::newRow("module 50") << m << 50 << -1 << true << 51 << -1 << Layout::TolmParam << false;
    QTest::newRow("module 55") << m << 55 << -1 << true << 51 << -1 << Layout::TolmParam << false;
    QTest::newRow("module 39") << m << 39 << -1 << true << 13 << 3 << Layout::ModuleFan << false;
    QTest::newRow("module 22") << m << 22 << -1 << true << 13 << 2 << Layout::RsParam << false;
    QTest::newRow("module 30") << m << 30 << -1 << true << 13 << 4 << Layout::Nepobt << false;
    for (int type : {24, 46, 47, 92})
        QTest::addRow("module %d", type) << m << type << -1 << true << 0 << -1 << Layout::Inline << false;
    // None and Inline share table 0 and format -1. Module 85 has nothing to store, while module 24
    // above has values that go into two inline bytes.
    QTest::newRow("module 85 none") << m << 85 << -1 << true << 0 << -1 << Layout::None << false;
    QTest::newRow("module 1 none") << m << 1 << -1 << true << 0 << -1 << Layout::None << false;

    const OwnerKind io = OwnerKind::Io;
    // The same number means different things for different owner kinds: module 42 goes to table 13
    // as Klod, I/O 42 to table 21 as LightingDriver. The kind has to be looked at before the type.
    QTest::newRow("io 42") << io << 42 << -1 << true << 21 << 0 << Layout::LightingDriver << false;
    QTest::newRow("io 46") << io << 46 << -1 << true << 6 << 0 << Layout::Rgbw << false;
    QTest::newRow("io 41") << io << 41 << -1 << true << 13 << 0 << Layout::Wind << false;
    QTest::newRow("io 29") << io << 29 << -1 << true << 55 << 2 << Layout::DaliIo << false;
    QTest::newRow("io 3") << io << 3 << -1 << true << 53 << -1 << Layout::Dimmer << false;
    QTest::newRow("io 25") << io << 25 << -1 << true << 45 << -1 << Layout::DmxIo << false;
    QTest::newRow("io 9") << io << 9 << -1 << true << 21 << 2 << Layout::IrReceiver << false;
    QTest::newRow("io 20") << io << 20 << -1 << true << 41 << 2 << Layout::VokenOut << false;
    QTest::newRow("io 60") << io << 60 << -1 << true << 6 << 2 << Layout::KlodLed << false;
    QTest::newRow("io 26") << io << 26 << -1 << true << 41 << 0 << Layout::Iodp << false;
    QTest::newRow("io 27") << io << 27 << -1 << true << 41 << 0 << Layout::Iodp << false;
    QTest::newRow("io 8") << io << 8 << -1 << true << 28 << 4 << Layout::Sonde << false;
    for (int type : {2, 53, 23, 34, 15, 18, 6})
        QTest::addRow("io %d", type) << io << type << -1 << true << 0 << -1 << Layout::Inline << false;
    QTest::newRow("io 1 none") << io << 1 << -1 << true << 0 << -1 << Layout::None << false;

    const OwnerKind out = OwnerKind::LinkOutput;
    QTest::newRow("out 15") << out << 15 << 1 << true << 6 << 0 << Layout::LinkColor << false;
    QTest::newRow("out 16 io") << out << 16 << 1 << true << 36 << -1 << Layout::Reference << false;
    // Kind 16 is the one case here where outputIsIo matters: with an I/O output it is a reference
    // into table 36, without one it is unhandled and logged.
    QTest::newRow("out 16 not io") << out << 16 << 1 << false << 0 << -1 << Layout::Unhandled << true;
    QTest::newRow("out 17") << out << 17 << 1 << true << 13 << 0 << Layout::LinkCamera << false;
    QTest::newRow("out 18") << out << 18 << 1 << true << 46 << -1 << Layout::LinkDmx << false;
    QTest::newRow("out 19") << out << 19 << 1 << true << 6 << 1 << Layout::SetOrder << false;
    QTest::newRow("out 20") << out << 20 << 1 << true << 33 << -1 << Layout::Reference << false;
    QTest::newRow("out 26 action 11") << out << 26 << 11 << true << 23 << -1 << Layout::Reference << false;
    QTest::newRow("out 26 action 1") << out << 26 << 1 << true << 0 << -1 << Layout::Unhandled << true;
    QTest::newRow("out none") << out << 0 << 1 << true << 0 << -1 << Layout::Inline << false;
    // Kind 22 has a record as a link input (LinkEnv) but none as a link output, so inputs and
    // outputs cannot share one lookup.
    QTest::newRow("out 22") << out << 22 << 1 << true << 0 << -1 << Layout::Unhandled << true;
    QTest::newRow("out 9") << out << 9 << 1 << true << 0 << -1 << Layout::Unhandled << true;

    const OwnerKind in = OwnerKind::LinkInput;
    QTest::newRow("in 22") << in << 22 << 1 << true << 13 << 22 << Layout::LinkEnv << false;
    QTest::newRow("in 24") << in << 24 << 1 << true << 28 << 24 << Layout::LinkAccessCard << false;
    QTest::newRow("in action 25") << in << 0 << 25 << true << 44 << -1 << Layout::Reference << false;
    QTest::newRow("in none") << in << 0 << 1 << true << 0 << -1 << Layout::Inline << false;
    // An unhandled input kind expects no log message, unlike the unhandled output kinds above.
    QTest::newRow("in 19") << in << 19 << 1 << true << 0 << -1 << Layout::Unhandled << false;

    QTest::newRow("regulation") << OwnerKind::Regulation << 0 << -1 << true << 13 << 5 << Layout::RomRegul << false;
}

// Builds an owner from the row, with the type placed in the field that belongs to its kind, and
// checks the three parts of the route returned for it.
void TestMyParamDataRecord::routing()
{
    QFETCH(OwnerKind, kind);
    QFETCH(int, type);
    QFETCH(int, actionType);
    QFETCH(bool, outputIsIo);
    QFETCH(int, table);
    QFETCH(int, format);
    QFETCH(Layout, layout);
    QFETCH(bool, logs);

    MyParamDataRecord::Owner owner;
    owner.kind = kind;
    owner.actionType = actionType;
    owner.outputIsIo = outputIsIo;
    // Just one of the three type fields is set and the others keep their defaults. Link outputs,
    // link inputs and the regulation owner all take the last branch and use paramKind.
    if (kind == OwnerKind::Module)
        owner.moduleType = type;
    else if (kind == OwnerKind::Io)
        owner.ioType = type;
    else
        owner.paramKind = type;
    // Has to be registered before routeFor runs. QTest fails the row if the message never arrives,
    // so this also proves that the message is logged, with exactly this text.
    if (logs)
        QTest::ignoreMessage(QtDebugMsg, "[ERROR] type of link param not handled, unable to create data");
    const MyParamDataRecord::Route route = MyParamDataRecord::routeFor(owner);
    QCOMPARE(int(route.table), table);
    QCOMPARE(route.format, format);
    QCOMPARE(route.layout, layout);
}

// Modules in and out of this family share one Klod route in routing_data, so callers need this
// predicate to separate them. Types 2 to 5 and 65 to 67 are listed to show that neighbouring
// numbers are not caught.
void TestMyParamDataRecord::poluxFamily()
{
    for (int type : {42, 60, 69})
        QVERIFY(MyParamDataRecord::isPoluxFamily(type));
    for (int type : {2, 3, 4, 5, 65, 66, 67, 76, 77, 78, 79, 38})
        QVERIFY(!MyParamDataRecord::isPoluxFamily(type));
}

// The table manager's idea of a record size must equal the size of the C++ struct, because records
// are copied as whole blocks. A difference would cut records or shift the ones that follow. The
// 8-byte table, for instance, has 12-byte records: four leading bytes and eight of payload, as
// rgbw and tableRecord show.
void TestMyParamDataRecord::genericRecordSizes()
{
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre8, 0),
             int(sizeof(MyObxFileTables56::SData8V4)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre16, 0),
             int(sizeof(MyObxFileTables56::SData16V4)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre32, 0),
             int(sizeof(MyObxFileTables56::SData32V4)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre48, 0),
             int(sizeof(MyObxFileTables56::SData48V4)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre127, 0),
             int(sizeof(MyObxFileTables56::SData127V4)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParametre256, 0),
             int(sizeof(MyObxFileTables56::SData256V4)));
    // The enum name does not reveal this pairing: records of the Dyn table have the size of the
    // DALI I/O struct.
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParamDyn, 0),
             int(sizeof(MyObxFileTables56::SParamDaliIOV2)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParamDimmer, 0),
             int(sizeof(MyObxFileTables56::SParamDimmerV2)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParamDmxIo, 0),
             int(sizeof(MyObxFileTables56::SParamDMXIOV1)));
    QCOMPARE(qZV2_TableManager::GetStructSize(MyObxFileTables56::TableParamLinkDmx, 0),
             int(sizeof(MyObxFileTables56::SParamLinkDMXV1)));
}

// Both rows use the same settings and the same beep of 3. They differ in the polux flag, which
// affects nothing but byte 12.
void TestMyParamDataRecord::klod_data()
{
    QTest::addColumn<bool>("polux");
    QTest::addColumn<quint8>("beep");
    QTest::addColumn<QByteArray>("golden");
    // Times are stored as hour, minute, second: 22:30:15 is 16 1e 0f at byte 4 and 06:05:00 is 06
    // 05 00 at byte 8. Bytes 13 to 16 are night off, night on, day off and day on percent: 10, 20,
    // 30, 40. The beep leaves no trace in this row.
    QTest::newRow("plain") << false << quint8(3)
                           << GoldenRecords::record(20, {{0, "01 00"}, {4, "16 1e 0f"}, {8, "06 05 00"},
                                                     {12, "02 0a 14 1e 28"}});
    // Byte 12 shares its bits with the beep: 3 << 2 = 0x0C, and combined with the 0x02 seen in the
    // plain row it gives 0x0E.
    QTest::newRow("polux beep 3") << true << quint8(3)
                                  << GoldenRecords::record(20, {{0, "01 00"}, {4, "16 1e 0f"}, {8, "06 05 00"},
                                                            {12, "0e 0a 14 1e 28"}});
}

// Encodes the same backlight settings with and without the polux flag and reads them back with the
// same flag. The flag is not stored, so the decoder must be told what the encoder was told.
void TestMyParamDataRecord::klod()
{
    QFETCH(bool, polux);
    QFETCH(quint8, beep);
    QFETCH(QByteArray, golden);
    QParamBacklight param;
    param.setStartNight(QTime(22, 30, 15));
    param.setEndNight(QTime(6, 5, 0));
    param.setNightIntensityMode(QParamBacklight::UserNight);
    param.setNightOffPercent(10);
    param.setNightOnPercent(20);
    param.setDayOffPercent(30);
    param.setDayOnPercent(40);
    const QByteArray record = MyParamDataRecord::encodeKlod(param, polux, beep);
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));

    QParamBacklight read;
    // Starts at a value that neither row expects, so the final comparison proves that the decoder
    // writes the beep itself, including the 0 for a record without polux.
    quint8 readBeep = 99;
    QVERIFY(MyParamDataRecord::decodeKlod(record, polux, read, readBeep));
    QVERIFY(read == param);
    QCOMPARE(readBeep, polux ? beep : quint8(0));
}

// Fills the 52-byte Voken01 record with a different value for nearly each field, so that two
// swapped fields would show up as a difference from the golden bytes.
void TestMyParamDataRecord::voken01()
{
    QParamVoken param;
    param.setDediVar(false);
    param.setHandleFirstPush(true);
    param.setTextColor(QColor(1, 2, 3));
    param.setBorderColor(QColor(4, 5, 6));
    param.setBackColor(QColor(7, 8, 9));
    param.setCollectionValue(QJalenCollection::CollectionFlat);
    QParamBacklightVoken bl;
    bl.setIdlePercent(11);
    bl.setDayOnPercent(12);
    bl.setIdleTimeoutSec(13);
    bl.setVarSpeed300us(14);
    bl.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    bl.setScreensaverPercent(30);
    // The two bytes differ on purpose, which makes the byte order visible: low byte first, 01 02
    // at bytes 34 and 35. The picture offset 0x0304 likewise becomes 04 03 at bytes 32 and 33.
    bl.setScreensaverTimeoutSec(0x0201);
    bl.setNightIntensityMode(QParamBacklight::AstronomicalNight);
    bl.setNightOnPercent(38);
    bl.setStartNight(QTime(21, 0, 1));
    bl.setEndNight(QTime(7, 2, 3));
    // Three parameters go in, but the record has room for two, at bytes 48 and 49. The 7 is
    // dropped, which is why the read-back below expects 5 and 6 only.
    bl.setScreensaverParam({5, 6, 7});
    param.setParamBl(bl);
    MyParamDataRecord::VokenModuleValues values;
    values.outputFunctions = {{1, 2, 3, 6, 10, 0}};
    values.screensaverPictureOffset = 0x0304;

    const QByteArray record = MyParamDataRecord::encodeVoken01(param, values);
    // Some landmarks: the six output functions fill bytes 4 to 9, the three colours start at 16,
    // 20 and 24, the screensaver block runs from 28 to 35, byte 38 is the night percentage 0x26 =
    // 38, and the night times start at 40 and 44. Gaps between the groups must stay zero.
    const QByteArray golden = GoldenRecords::record(
        52, {{0, "01 01"}, {4, "01 02 03 06 0a 00"}, {10, "05 0b 0c 0d 0e"}, {16, "01 02 03"}, {20, "04 05 06"},
             {24, "07 08 09"}, {28, "01 03 1e 2b 04 03 01 02"}, {37, "01 26 01"}, {40, "15 00 01"}, {44, "07 02 03"},
             {48, "05 06 01"}});
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));

    QParamVoken read;
    MyParamDataRecord::VokenModuleValues readValues;
    QVERIFY(MyParamDataRecord::decodeVoken01(record, read, readValues));
    // Output functions and the picture offset are not part of QParamVoken. They travel in a
    // separate values struct, so the caller has to supply and collect both.
    QCOMPARE(readValues.outputFunctions, values.outputFunctions);
    QCOMPARE(readValues.screensaverPictureOffset, values.screensaverPictureOffset);
    QCOMPARE(read.getDediVar(), false);
    QCOMPARE(read.getHandleFirstPush(), true);
    QCOMPARE(read.getTextColor(), QColor(1, 2, 3));
    QCOMPARE(read.getBorderColor(), QColor(4, 5, 6));
    QCOMPARE(read.getBackColor(), QColor(7, 8, 9));
    QCOMPARE(read.getCollectionValue(), QJalenCollection::CollectionFlat);
    const QParamBacklightVoken& rbl = read.getParamBl();
    QCOMPARE(rbl.getIdlePercent(), quint8(11));
    QCOMPARE(rbl.getDayOnPercent(), quint8(12));
    QCOMPARE(rbl.getIdleTimeoutSec(), quint16(13));
    QCOMPARE(rbl.getVarSpeed300us(), quint8(14));
    QCOMPARE(rbl.getScreenSaverType(), QParamBacklightVoken::ScreenSaverPersonalized);
    QCOMPARE(rbl.getScreensaverPercent(), quint8(30));
    QCOMPARE(rbl.getScreensaverTimeoutSec(), quint16(0x0201));
    QCOMPARE(rbl.getNightIntensityMode(), QParamBacklight::AstronomicalNight);
    QCOMPARE(rbl.getNightOnPercent(), quint8(38));
    QCOMPARE(rbl.getStartNight(), QTime(21, 0, 1));
    QCOMPARE(rbl.getEndNight(), QTime(7, 2, 3));
    QCOMPARE(rbl.getScreensaverParam(), (QList<quint8>{5, 6}));
}

// Covers how the screensaver type and time-out turn into bytes 28 and 29, and what type is read
// back. Types are plain ints so that rows can also pass values with no matching screensaver.
void TestMyParamDataRecord::voken01ScreenSaver_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint16>("timeout");
    QTest::addColumn<QByteArray>("bytes28to29");
    QTest::addColumn<bool>("warns");
    QTest::addColumn<int>("readType");
    // No screensaver is stored with byte 28 at 0 and byte 29 at 01, the same code as the analog
    // clock, yet it must read back as 0 and not as 2.
    QTest::newRow("none") << 0 << quint16(250) << QByteArray::fromHex("0001") << false << 0;
    // The stored code is the type minus one: type 1 becomes 00, type 3 becomes 02, type 5 becomes
    // 04.
    QTest::newRow("type 1") << 1 << quint16(250) << QByteArray::fromHex("0100") << false << 1;
    QTest::newRow("analog clock") << 2 << quint16(250) << QByteArray::fromHex("0101") << false << 2;
    QTest::newRow("numerical clock") << 3 << quint16(250) << QByteArray::fromHex("0102") << false << 3;
    QTest::newRow("temperature") << 5 << quint16(250) << QByteArray::fromHex("0104") << false << 5;
    // A time-out of 0 clears byte 28 but keeps the code of the chosen clock, so type 3 still comes
    // back as 3.
    QTest::newRow("no time-out") << 3 << quint16(0) << QByteArray::fromHex("0002") << false << 3;
    // Types without a code are replaced by the analog clock, stored as 01 and read back as 2, and
    // a warning names the rejected number.
    QTest::newRow("unknown 7") << 7 << quint16(250) << QByteArray::fromHex("0101") << true << 2;
    QTest::newRow("unknown -1") << -1 << quint16(250) << QByteArray::fromHex("0101") << true << 2;
}

// Sets the two inputs on default parameters, then checks the encoded bytes and the type after a
// round trip. For unknown types the type read back differs from the type set.
void TestMyParamDataRecord::voken01ScreenSaver()
{
    QFETCH(int, type);
    QFETCH(quint16, timeout);
    QFETCH(QByteArray, bytes28to29);
    QFETCH(bool, warns);
    QFETCH(int, readType);
    QParamVoken param;
    param.getParamBl().setScreenSaverType(QParamBacklightVoken::EnumScreenSaverType(type));
    param.getParamBl().setScreensaverTimeoutSec(timeout);
    if (warns) {
        // The expected text contains the rejected number, for example 7 or -1, and must match the
        // warning character for character. It is registered before the encoder runs, and a warning
        // that does not come fails the row.
        const QByteArray line =
            "Unhandled value from Zv2 structure for Standby_Mode " + QByteArray::number(type) + ". Forced to AnalogClock.";
        QTest::ignoreMessage(QtWarningMsg, line.constData());
    }
    const QByteArray record = MyParamDataRecord::encodeVoken01(param, {});
    QCOMPARE(record.mid(28, 2).toHex(), bytes28to29.toHex());
    // Bytes 31 to 33 carried the picture table and offset, 2b 04 03, in voken01. No row here names
    // a picture, so they must stay zero.
    QCOMPARE(record.mid(31, 3), QByteArray(3, '\0'));

    QParamVoken read;
    MyParamDataRecord::VokenModuleValues values;
    QVERIFY(MyParamDataRecord::decodeVoken01(record, read, values));
    QCOMPARE(int(read.getParamBl().getScreenSaverType()), readType);
}

// The idle time-out is wider in the parameter class than the single byte 13 of the record. 300 is
// 0x012C, and keeping just the low byte would turn it into 44 s, so the encoder limits it to 255
// and warns.
void TestMyParamDataRecord::voken01IdleTimeoutClamped()
{
    QParamVoken param;
    param.getParamBl().setIdleTimeoutSec(300);
    QTest::ignoreMessage(QtWarningMsg, "Idle time-out of 300 s does not fit the LCD push-button record. Forced to 255.");
    const QByteArray record = MyParamDataRecord::encodeVoken01(param, {});
    // QByteArray::at returns char, which may be signed, so 0xFF could read as -1. The cast makes
    // it compare as 255.
    QCOMPARE(quint8(record.at(13)), quint8(255));

    // 255 is the largest value that fits and passes unchanged.
    param.getParamBl().setIdleTimeoutSec(255);
    QCOMPARE(quint8(MyParamDataRecord::encodeVoken01(param, {}).at(13)), quint8(255));
}

// The 72-byte picture record has its text at byte 8. Of the 70 characters passed in, 63 are kept,
// because 8 + 63 = 71 leaves the last byte for the terminating zero.
void TestMyParamDataRecord::screensaverPicture()
{
    const QByteArray record = MyParamDataRecord::encodeScreensaverPicture(QString(70, QLatin1Char('p')), paramTestCodec());
    QCOMPARE(record.size(), 72);
    QCOMPARE(record.at(0), char(1));
    QCOMPARE(record.mid(8, 63), QByteArray(63, 'p'));
    QCOMPARE(record.at(71), char(0));
}

// Bytes 14 and 15 name the tables of the driven output and of the picture list. Their offsets
// follow at 16 and 18. A value of -1 means there is no such reference.
void TestMyParamDataRecord::vokenOut_data()
{
    QTest::addColumn<int>("functionType");
    QTest::addColumn<int>("driven");
    QTest::addColumn<int>("pictList");
    QTest::addColumn<QByteArray>("bytes14to19");
    // Driven 0x0102 becomes table 02 with offset bytes 02 01, and picture list 0x0304 becomes
    // table 2a with offset bytes 04 03.
    QTest::newRow("type 2 both") << 2 << 0x0102 << 0x0304 << QByteArray::fromHex("022a02010403");
    // With no picture list, its table byte and its offset are both 0. The table byte is what
    // separates this from a real reference to record 0.
    QTest::newRow("type 10 no pictures") << 10 << 7 << -1 << QByteArray::fromHex("020007000000");
    QTest::newRow("type 6") << 6 << 7 << -1 << QByteArray::fromHex("020007000000");
    // Function type 4 does not drive an output, so the 7 is left out of the record while the
    // picture list 5 is still written.
    QTest::newRow("type 4 drives nothing") << 4 << 7 << 5 << QByteArray::fromHex("002a00000500");
    QTest::newRow("type 3 no output") << 3 << -1 << -1 << QByteArray(6, '\0');
}

// The display settings are the same in all rows and give the same first 12 bytes. The function
// type decides whether the driven output is stored.
void TestMyParamDataRecord::vokenOut()
{
    QFETCH(int, functionType);
    QFETCH(int, driven);
    QFETCH(int, pictList);
    QFETCH(QByteArray, bytes14to19);
    QParamVokenOut param;
    param.setShowLabel(true);
    param.setShowValue(false);
    param.setTransparency(false);
    param.setTextSize(MyVokenFrame::FontBig);
    param.setAlign(MyVokenFrame::AlignLeft | MyVokenFrame::AlignTop);
    MyParamDataRecord::VokenOutValues values;
    values.functionType = quint8(functionType);
    values.drivenOutputOffset = driven;
    values.firstPictListOffset = pictList;
    const QByteArray record = MyParamDataRecord::encodeVokenOut(param, values);
    QCOMPARE(record.size(), 52);
    QCOMPARE(record.left(12).toHex(' '), QByteArray("01 02 00 00 01 00 00 00 01 00 03 22"));
    QCOMPARE(record.mid(14, 6).toHex(), bytes14to19.toHex());

    QParamVokenOut read;
    MyParamDataRecord::VokenOutValues readValues;
    // The function type is handed to the decoder, not read back: types 10 and 6 give identical
    // bytes, so the record cannot tell them apart.
    readValues.functionType = values.functionType;
    QVERIFY(MyParamDataRecord::decodeVokenOut(record, read, readValues));
    QCOMPARE(read.getShowLabel(), true);
    QCOMPARE(read.getShowValue(), false);
    QCOMPARE(read.getTransparency(), false);
    QCOMPARE(read.getTextSize(), MyVokenFrame::FontBig);
    QCOMPARE(int(read.getAlign()), int(MyVokenFrame::AlignLeft | MyVokenFrame::AlignTop));
    // For a function type that drives nothing, the offset is lost in encoding and must come back
    // as -1. For type 4 the row passes 7 and expects -1.
    QCOMPARE(readValues.drivenOutputOffset, MyParamDataRecord::vokenOutDrivesOutput(values.functionType) ? driven : -1);
    QCOMPARE(readValues.firstPictListOffset, pictList);
}

// Each colour takes three bytes in red, green, blue order, followed by 0x64, with the on colour at
// byte 4 and the off colour at byte 8. That fills the 12-byte record completely.
void TestMyParamDataRecord::klodLed()
{
    QParamLedColor param;
    param.setOnColor(QColor(10, 20, 30));
    param.setOffColor(QColor(40, 50, 60));
    const QByteArray record = MyParamDataRecord::encodeKlodLed(param);
    QCOMPARE(paramRecordHex(record), QByteArray("01 02 00 00 0a 14 1e 64 28 32 3c 64"));
    QParamLedColor read;
    QVERIFY(MyParamDataRecord::decodeKlodLed(record, read));
    QCOMPARE(read.getOnColor(), param.getOnColor());
    QCOMPARE(read.getOffColor(), param.getOffColor());
}

// The sound record is laid out as parallel arrays: enables from byte 4, group tables from 8, group
// offsets from 12, four 16-byte names from 20, emitter tables from 116 and emitter offsets from
// 120.
void TestMyParamDataRecord::optSound()
{
    QParamSound param;
    param.setAuxEnable(0, true);
    param.setAuxEnable(2, true);
    param.setAuxName(0, QStringLiteral("Radio"));
    param.setAuxName(1, QStringLiteral("Aux 2"));
    param.setAuxName(2, QStringLiteral("Tuner"));
    // Longer than a name slot on purpose: 15 characters are kept and the sixteenth byte stays zero
    // as the terminator.
    param.setAuxName(3, QString(20, QLatin1Char('x')));
    MyParamDataRecord::SoundValues values;
    // Three entries for four places, one of them without a group. The -1 is stored as table 0x21
    // with offset 0, whereas the missing fourth place gets table 0. Real groups get table 0x23.
    values.stationGroupOffsets = {0x0102, -1, 3};
    values.emitterOffsets = {{-1, 0x0506, -1, 9}};
    const QByteArray record = MyParamDataRecord::encodeOptSound(param, values, paramTestCodec());
    QByteArray golden = GoldenRecords::record(
        132, {{0, "01 06"}, {4, "01 00 01 00"}, {8, "23 21 23"}, {12, "02 01 00 00 03 00"}, {20, "52 61 64 69 6f"},
              {116, "00 02 00 02"}, {120, "00 00 06 05 00 00 09 00"}});
    // Name i starts at 20 + 16 * i, hence 36, 52 and 68 for the other three names.
    golden.replace(36, 5, param.getAuxName(1).toLatin1());
    golden.replace(52, 5, param.getAuxName(2).toLatin1());
    golden.replace(68, 15, QByteArray(15, 'x'));
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));

    QParamSound read;
    MyParamDataRecord::SoundValues readValues;
    QVERIFY(MyParamDataRecord::decodeOptSound(record, read, readValues, paramTestCodec()));
    QCOMPARE(read.getAuxEnable(0), true);
    QCOMPARE(read.getAuxEnable(1), false);
    QCOMPARE(read.getAuxEnable(2), true);
    QCOMPARE(read.getAuxName(0), QStringLiteral("Radio"));
    QCOMPARE(read.getAuxName(3), QString(15, QLatin1Char('x')));
    // The decoder returns four entries whatever length was encoded. Both the explicit -1 and the
    // place that was never filled come back as -1.
    QCOMPARE(readValues.stationGroupOffsets, (QVector<int>{0x0102, -1, 3, -1}));
    QCOMPARE(readValues.emitterOffsets, values.emitterOffsets);

    // A fifth loudspeaker output has no room and is not written.
    values.stationGroupOffsets = {1, 2, 3, 4, 5};
    const QByteArray five = MyParamDataRecord::encodeOptSound(param, values, paramTestCodec());
    QCOMPARE(five.mid(8, 12).toHex(' '), QByteArray("23 23 23 23 01 00 02 00 03 00 04 00"));
    // A fifth offset would land on byte 20, where the first name begins, so an intact "Radio"
    // shows that nothing ran over.
    QCOMPARE(five.mid(20, 5), QByteArray("Radio"));
}

// Covers the fan record, where speeds are split into decimal parts and the disable flags are
// packed in heat and cool pairs.
void TestMyParamDataRecord::moduleFan()
{
    MyParamXhumo param;
    param.setSpeedOffset1(5);
    param.setSpeedOffset2(123);
    param.setSpeedOffset3(200);
    param.setDisableInAbsenceHeat(true);
    param.setDisableInAbsenceCool(false);
    param.setDisableInGelHeat(true);
    param.setDisableInGelCool(true);
    param.setDisableInAutoComfortHeat(false);
    param.setDisableInAutoComfortCool(true);
    const QByteArray record = MyParamDataRecord::encodeModuleFan(param);
    // Each speed takes two bytes, value / 10 and value % 10: 5 is 00 05, 123 is 0c 03 and 200 is
    // 14 00. In the flag bytes heat is bit 1 and cool is bit 0: absence with heat alone gives 02
    // at byte 10, both gel flags give 03 at byte 11, and auto comfort with cool alone gives 01 at
    // byte 13.
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(20, {{0, "01 03"}, {4, "00 05 0c 03 14 00 02 03 00 01"}})));
    MyParamXhumo read;
    QVERIFY(MyParamDataRecord::decodeModuleFan(record, read));
    QVERIFY(read == param);
}

// Checks the serial settings record, the unusual byte order of its baud rate, and that a refused
// record leaves the target object alone.
void TestMyParamDataRecord::rsParam()
{
    QParamRsBus param;
    param.setMode(QParamRsBus::Mode0);
    param.setBaudRate(115200);
    param.setNumberOfBits(7);
    param.setParity(QParamRsBus::ParityEven);
    param.setStopBits(2);
    param.setExtendedMode(true);
    QByteArray record = MyParamDataRecord::encodeRsParam(param);
    // 115200 is 0x0001C200. The low half is stored low byte first as 00 c2, but the upper half is
    // stored high byte first as 00 01. A plain little-endian write of four bytes would give 00 c2
    // 01 00 and break the format.
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(20, {{0, "01 02"}, {4, "00 00 c2 00 01 07 02 02 01"}})));
    QParamRsBus read;
    QVERIFY(MyParamDataRecord::decodeRsParam(record, read));
    QVERIFY(read == param);

    // Every byte of the rate lands in its place.
    param.setBaudRate(0x44332211);
    record = MyParamDataRecord::encodeRsParam(param);
    // With four different bytes the order is unmistakable: 11 22 from the low half, then 44 before
    // 33.
    QCOMPARE(record.mid(5, 4).toHex(' '), QByteArray("11 22 44 33"));
    QVERIFY(MyParamDataRecord::decodeRsParam(record, read));
    QCOMPARE(read.getBaudRate(), quint32(0x44332211));

    // A parity the class does not know refuses the record.
    record[10] = char(9);
    QParamRsBus untouched;
    QVERIFY(!MyParamDataRecord::decodeRsParam(record, untouched));
    QVERIFY(untouched == QParamRsBus());
}

// The low four bits are set in each row. The options add 0x10, 0x20 and 0x40 on top, so all three
// together give 0x7F.
void TestMyParamDataRecord::nepobt_data()
{
    QTest::addColumn<bool>("haut");
    QTest::addColumn<bool>("bas");
    QTest::addColumn<bool>("noCheck");
    QTest::addColumn<quint8>("flags");
    QTest::newRow("no option") << false << false << false << quint8(0x0F);
    QTest::newRow("retour haut") << true << false << false << quint8(0x1F);
    QTest::newRow("retour bas") << false << true << false << quint8(0x2F);
    QTest::newRow("no intensity check") << false << false << true << quint8(0x4F);
    QTest::newRow("all") << true << true << true << quint8(0x7F);
}

// Run times are stored in twentieths of a second and must come back in whole seconds, so the
// decoder has to divide by the same factor of 20.
void TestMyParamDataRecord::nepobt()
{
    QFETCH(bool, haut);
    QFETCH(bool, bas);
    QFETCH(bool, noCheck);
    QFETCH(quint8, flags);
    QParamNepobt param;
    param.setRetourHaut(haut);
    param.setRetourBas(bas);
    param.setNoIntensityCheck(noCheck);
    param.setTimeUp(600);
    param.setTimeDown(13);
    param.setSensitivity(7);
    param.setVoltage(24);
    param.setWatt(60);
    // Read after voltage, wattage and the other setters have run, so that it describes the same
    // state that the encoder sees.
    const quint8 intensity = param.calcIntensity();
    const QByteArray record = MyParamDataRecord::encodeNepobt(param);
    QCOMPARE(record.size(), 20);
    QCOMPARE(quint8(record.at(4)), flags);
    // One computed intensity is written three times, to bytes 5, 6 and 7.
    QCOMPARE(record.mid(5, 3), QByteArray(3, char(intensity)));
    // 600 s x 20 = 12000 = 0x2EE0, 13 s x 20 = 260 = 0x0104, high byte first.
    QCOMPARE(record.mid(8, 7).toHex(' '), QByteArray("2e e0 01 04 07 18 3c"));
    QParamNepobt read;
    QVERIFY(MyParamDataRecord::decodeNepobt(record, read));
    QCOMPARE(read.getRetourHaut(), haut);
    QCOMPARE(read.getRetourBas(), bas);
    QCOMPARE(read.getNoIntensityCheck(), noCheck);
    QCOMPARE(read.getUpTimeout(), quint16(600));
    QCOMPARE(read.getDownTimeout(), quint16(13));
    QCOMPARE(read.getSensitivity(), quint8(7));
    QCOMPARE(read.getVoltage(), quint8(24));
    QCOMPARE(read.getWatt(), quint8(60));
}

// This record stores the driver address high byte first, unlike the table offsets in other
// records, which are low byte first.
void TestMyParamDataRecord::lightingDriver()
{
    MyParamDataRecord::LightingDriverValues values;
    values.driverAddress = 0x2A010203;
    values.driverVersion = 4;
    values.useMemo = true;
    values.memoValue = 50;
    values.minimum = 10;
    values.maximum = 90;
    values.driverAway = true;
    values.current = 7;
    const QByteArray record = MyParamDataRecord::encodeLightingDriver(values);
    // 0x2A010203 appears as 2a 01 02 03 at bytes 4 to 7. Then come version 4, the memo flag, memo
    // value 50 as 32, minimum 10 as 0a, maximum 90 as 5a, the away flag and current 7.
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(36, {{0, "01 00"}, {4, "2a 01 02 03 04 01 32 0a 5a 01 07"}})));
    MyParamDataRecord::LightingDriverValues read;
    QVERIFY(MyParamDataRecord::decodeLightingDriver(record, read));
    QVERIFY(read == values);
}

void TestMyParamDataRecord::rgbw()
{
    // The initialiser depends on the member order of RgbwValues. The three values end up at bytes
    // 4, 5 and 6 in that same order.
    const MyParamDataRecord::RgbwValues values{5, 250, true};
    const QByteArray record = MyParamDataRecord::encodeRgbw(values);
    QCOMPARE(paramRecordHex(record), QByteArray("01 00 00 00 05 fa 01 00 00 00 00 00"));
    MyParamDataRecord::RgbwValues read;
    QVERIFY(MyParamDataRecord::decodeRgbw(record, read));
    QVERIFY(read == values);
}

// Three 32-bit values are each preceded by their own flag byte, with the refresh period in between
// at byte 9.
void TestMyParamDataRecord::wind()
{
    MyParamDataRecord::WindValues values;
    values.useCorrection = true;
    values.correction = 0x01020304;
    values.refreshPeriod = 9;
    values.useSpeedAlert = true;
    values.speedAlert = 0x0A0B0C0D;
    values.useAngleAlert = true;
    values.angleAlert = 0x11223344;
    const QByteArray record = MyParamDataRecord::encodeWind(values);
    // Values are stored high byte first and without alignment: flag at 4 and correction at 5, flag
    // at 10 and speed at 11, flag at 15 and angle at 16. The angle ends at byte 19, so the 20-byte
    // record is full.
    QCOMPARE(paramRecordHex(record),
             QByteArray("01 00 00 00 01 01 02 03 04 09 01 0a 0b 0c 0d 01 11 22 33 44"));
    MyParamDataRecord::WindValues read;
    QVERIFY(MyParamDataRecord::decodeWind(record, read));
    QVERIFY(read == values);
}

// Key k is one byte at 4 + k: key 0 is byte 4, key 17 is byte 21 and key 31 is byte 35. The last
// key and the last byte of the record coincide, which guards the upper bound of the loop.
void TestMyParamDataRecord::irReceiver()
{
    std::array<bool, MyParamDataRecord::IrReceiverKeys> keys{};
    keys[0] = true;
    keys[17] = true;
    keys[31] = true;
    const QByteArray record = MyParamDataRecord::encodeIrReceiver(keys);
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(36, {{0, "01 02"}, {4, "01"}, {21, "01"}, {35, "01"}})));
    std::array<bool, MyParamDataRecord::IrReceiverKeys> read{};
    QVERIFY(MyParamDataRecord::decodeIrReceiver(record, read));
    QCOMPARE(read, keys);
}

// Gives the DALI fields mostly different values, so that neighbouring one-byte fields cannot be
// exchanged unnoticed, and reads them back one by one.
void TestMyParamDataRecord::daliIo()
{
    MyParamDaliSlave param;
    param.setDaliType(MyZvEnum::DaliType(6));
    param.setDaliVersion(2);
    param.setDaliSubVersion(3);
    param.setResetValue(200);
    // The record keeps six bytes of this number, so the top two bytes are zero here. It is stored
    // low byte first, as f6 e5 d4 c3 b2 a1 at bytes 8 to 13.
    param.setDaliEAN(0x0000A1B2C3D4E5F6ull);
    param.setMinValue(5);
    param.setMaxValue(250);
    param.setDaliSerial(0x11223344);
    param.setDaliFadeRate(7);
    param.setDaliFadeTime(8);
    param.setRememberLastValue(false);
    param.setDaliAddress(63);
    param.setPhysicalMin(4);
    param.setSysFailure(254);
    param.setDaliCurve(MyZvEnum::DaliCurveLinear);
    const QByteArray record = MyParamDataRecord::encodeDaliIo(param);
    // Minimum and maximum sit at bytes 14 and 15, between the EAN and the serial number, and the
    // serial is low byte first at 16. Bytes 20 and 21 stay zero before the fade rate at 22.
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(44, {{0, "01 02"}, {4, "06 02 03 c8 f6 e5 d4 c3 b2 a1 05 fa 44 33 22 11"},
                                                   {22, "07 08 00 3f 04 fe 01"}})));
    MyParamDaliSlave read;
    QVERIFY(MyParamDataRecord::decodeDaliIo(record, read));
    QCOMPARE(read.getDaliType(), param.getDaliType());
    QCOMPARE(read.getDaliEAN(), param.getDaliEAN());
    QCOMPARE(read.getDaliSerial(), param.getDaliSerial());
    QCOMPARE(read.getResetValue(), param.getResetValue());
    QCOMPARE(read.getMinValue(), param.getMinValue());
    QCOMPARE(read.getMaxValue(), param.getMaxValue());
    QCOMPARE(read.getDaliFadeRate(), param.getDaliFadeRate());
    QCOMPARE(read.getDaliFadeTime(), param.getDaliFadeTime());
    QCOMPARE(read.getRememberLastValue(), false);
    QCOMPARE(read.getDaliAddress(), param.getDaliAddress());
    QCOMPARE(read.getPhysicalMin(), param.getPhysicalMin());
    QCOMPARE(read.getSysFailure(), param.getSysFailure());
    QCOMPARE(read.getDaliCurve(), MyZvEnum::DaliCurveLinear);
}

void TestMyParamDataRecord::dimmer()
{
    QParamDimmer param;
    param.setUseMemo(1);
    param.setValMemo(60);
    param.setValMin(10);
    param.setOutMode(QParamDimmer::OutModeNotSingleEdge);
    param.setValMax(95);
    const QByteArray record = MyParamDataRecord::encodeDimmer(param);
    // The dimmer record has no format number: byte 1 is already the memo flag. Minimum 0a at byte
    // 3 and maximum 5f at byte 6 are not neighbours, because byte 4 stays zero and byte 5 holds
    // the output mode.
    QCOMPARE(paramRecordHex(record), QByteArray("01 01 3c 0a 00 01 5f 00"));
    QParamDimmer read;
    QVERIFY(MyParamDataRecord::decodeDimmer(record, read));
    QCOMPARE(read.getUseMemo(), quint8(1));
    QCOMPARE(read.getValMemo(), quint8(60));
    QCOMPARE(read.getValMin(), quint8(10));
    QCOMPARE(read.getOutMode(), QParamDimmer::OutModeNotSingleEdge);
    QCOMPARE(read.getValMax(), quint8(95));
}

// The record has room for eight channels, but the channel count is stored as given. Ten channels
// therefore come back as a count of 10 with a list of 8.
void TestMyParamDataRecord::dmxIo()
{
    MyParamDataRecord::DmxIoValues values;
    values.channelCount = 10;
    values.baseAddress = 0x0123;
    // The three numbers per channel count up from different bases (1, 0x10 and 0x20), so that the
    // golden bytes show which field and which channel each byte came from.
    for (int i = 0; i < 10; ++i)
        values.channels.append({quint8(i + 1), quint8(0x10 + i), quint8(0x20 + i), QStringLiteral("ch%1").arg(i)});
    values.channels[0].name = QStringLiteral("LongName");
    const QByteArray record = MyParamDataRecord::encodeDmxIo(values, paramTestCodec());
    // Channels are stored field by field and not one after the other: eight first values from byte
    // 12, eight second values from 20, eight third values from 28. The base address 0x0123 is low
    // byte first at bytes 2 and 3.
    QByteArray golden = GoldenRecords::record(
        100, {{0, "01 0a 23 01"}, {12, "01 02 03 04 05 06 07 08"}, {20, "10 11 12 13 14 15 16 17"},
              {28, "20 21 22 23 24 25 26 27"}});
    // Each name has 8 bytes starting at 36 + 8 * i. Seven characters are kept, so "LongName" loses
    // its last letter and a zero ends the slot. The last slot ends at 36 + 64 = 100, the record
    // size.
    golden.replace(36, 7, QByteArray("LongNam"));
    for (int i = 1; i < 8; ++i)
        golden.replace(36 + 8 * i, 3, QStringLiteral("ch%1").arg(i).toLatin1());
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));

    MyParamDataRecord::DmxIoValues read;
    QVERIFY(MyParamDataRecord::decodeDmxIo(record, read, paramTestCodec()));
    QCOMPARE(read.channelCount, quint8(10));
    QCOMPARE(read.baseAddress, quint16(0x0123));
    QCOMPARE(read.channels.size(), 8);
    QCOMPARE(read.channels.at(0).name, QStringLiteral("LongNam"));
    // Channel 7 is the last one that fits and must survive complete, its name "ch7" included.
    QVERIFY(read.channels.at(7) == values.channels.at(7));
}

// The unit text is longer than its field and contains accented letters, so this covers both the
// cut and the conversion to one byte per character.
void TestMyParamDataRecord::iodp()
{
    MyParamDataRecord::PulseValues values;
    values.pulseType = 2;
    values.sigma = 1;
    values.pulseReference = 0x0102;
    values.unitReference = 0x0304;
    values.timeReference = 5;
    values.unit = QStringLiteral("kWh \u00e9t\u00e9 0123456789");
    const QByteArray record = MyParamDataRecord::encodeIodp(values, paramTestCodec());
    QByteArray golden = GoldenRecords::record(52, {{0, "01 00"}, {4, "02 01 02 01 04 03 05"}});
    // The text is 15 bytes from byte 36, leaving byte 51 as the terminator. The letter after \xe9
    // must not be a hex digit, otherwise C++ would read it as part of the escape; t and the space
    // are fine.
    golden.replace(36, 15, QByteArray("kWh \xe9t\xe9 0123456"));
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));
    MyParamDataRecord::PulseValues read;
    QVERIFY(MyParamDataRecord::decodeIodp(record, read, paramTestCodec()));
    // The whole struct is compared, so the expected unit is first shortened to what the record
    // could hold.
    values.unit = QStringLiteral("kWh \u00e9t\u00e9 0123456");
    QVERIFY(read == values);
}

// The time reference fills its two bytes, low byte first.
void TestMyParamDataRecord::iodpTimeReference()
{
    MyParamDataRecord::PulseValues values;
    values.timeReference = 0x0605;
    const QByteArray record = MyParamDataRecord::encodeIodp(values, paramTestCodec());
    // The other fields keep their defaults, so beyond the two leading bytes nothing but the time
    // reference may be non-zero.
    QCOMPARE(paramRecordHex(record), paramRecordHex(GoldenRecords::record(52, {{0, "01 00"}, {10, "05 06"}})));
    MyParamDataRecord::PulseValues read;
    QVERIFY(MyParamDataRecord::decodeIodp(record, read, paramTestCodec()));
    QCOMPARE(read.timeReference, quint16(0x0605));
}

void TestMyParamDataRecord::sondeDays()
{
    // Monday..Sunday of the sensor are record days 1..6, 0.
    const int expected[] = {1, 2, 3, 4, 5, 6, 0};
    // The record day is (day + 1) % 7: Monday 0 becomes 1 and Sunday 6 wraps to 0. Both directions
    // are checked, so the two functions must stay exact inverses.
    for (int day = 0; day < 7; ++day) {
        QCOMPARE(MyParamDataRecord::sondeRecordDay(day), expected[day]);
        QCOMPARE(MyParamDataRecord::sondeSensorDay(expected[day]), day);
    }
}

// Checks the largest of the sensor layouts: weekly heating and cooling profiles, the defaults, one
// dependency and the temperature limits. The days are reordered on the way in and back again on
// the way out.
void TestMyParamDataRecord::sonde()
{
    QParamSensor param;
    // Temperatures take two bytes: the whole degrees with 0x80 as the sign bit, then the tenths.
    // -1.5 gives 0x80 | 1 = 0x81 and then 05. This is not two's complement, so both bytes have to
    // be read together.
    param.setCompensation(-1.5);
    param.setHysterese(0.5);
    param.setMinTempHeat(10.0);
    param.setMinTempCool(20.0);
    param.setMaxTempHeat(30.0);
    param.setMaxTempCool(40.0);
    param.setHideModeRegul(QParamSensor::MaskRegulCool | QParamSensor::MaskRegulFan);
    param.setHideModeTemp(QParamSensor::MaskTempFrost);
    param.setSetPointIncrement(0.2);
    param.setReturnToProfileAtMidnight(false);
    param.setSupportedRegulMode({MyZvEnum::ModeOff, MyZvEnum::ModeHeat, MyZvEnum::ModeAutoHvac, MyZvEnum::ModeFan});
    MyParamDataRecord::SondeValues values;
    values.heatingProfiles = {{1, 2, 3, 4, 5, 6, -1}};          // Monday..Sunday; none on Sunday
    // The offset 0x0107 needs both bytes. It moves from the last place in this list to the first
    // place in the record, 07 01 at bytes 32 and 33.
    values.coolingProfiles = {{-1, -1, -1, -1, -1, -1, 0x0107}}; // only Sunday
    values.defaultHeatingProfile = 9;
    values.firstDependency = 0x0203;
    const QByteArray record = MyParamDataRecord::encodeSonde(param, values);
    // A profile reference is split into a table byte, 0f or 00 for none, and a two-byte offset in
    // a separate array. The defaults at 46 follow the same scheme: tables 0f and 00, then offsets
    // 09 00 and 00 00. The dependency uses table 26 at byte 70 and offset 03 02 at byte 72.
    const QByteArray golden = GoldenRecords::record(
        132, {{0, "01 04"},
              {4, "00 0f 0f 0f 0f 0f 0f"},                      // heating table bytes, Sunday first
              {11, "0f 00 00 00 00 00 00"},                     // cooling table bytes
              {18, "00 00 01 00 02 00 03 00 04 00 05 00 06 00"}, // heating offsets
              {32, "07 01"},                                     // cooling Sunday
              {46, "0f 00 09 00 00 00"},
              {53, "81 05"}, {56, "00 05"}, {59, "0a 00"}, {62, "14 00"}, {65, "1e 00"}, {68, "28 00"},
              {70, "26 00 03 02"}, {79, "01 44 08"}, {86, "00 02 01"}, {92, "53 00 00 00"}});
    QCOMPARE(paramRecordHex(record), paramRecordHex(golden));

    QParamSensor read;
    MyParamDataRecord::SondeValues readValues;
    QVERIFY(MyParamDataRecord::decodeSonde(record, read, readValues));
    QVERIFY(readValues == values);
    QCOMPARE(read.getCompensation(), -1.5);
    QCOMPARE(read.getHysterese(), 0.5);
    QCOMPARE(read.getMinTempHeat(), 10.0);
    QCOMPARE(read.getMaxTempCool(), 40.0);
    QCOMPARE(read.getSetPointIncrement(), 0.2);
    QCOMPARE(read.getHideModeRegul(), param.getHideModeRegul());
    QCOMPARE(read.getHideModeTemp(), param.getHideModeTemp());
    QCOMPARE(read.getReturnToProfileAtMidnight(), false);
    QCOMPARE(read.getSupportedRegulMode(), param.getSupportedRegulMode());
}

// Each row spoils one table byte. Valid ones in sonde are 15 for profiles and 38 for dependencies,
// and the last two rows swap exactly these: a table number that is right in one field must still
// be refused in the other. Byte 17 is the last of the seven cooling table bytes.
void TestMyParamDataRecord::sondeBadReferences_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<quint8>("value");
    QTest::newRow("heating table byte 16") << 4 << quint8(16);
    QTest::newRow("cooling table byte 2") << 17 << quint8(2);
    QTest::newRow("default heating table byte 38") << 46 << quint8(38);
    QTest::newRow("dependency table byte 15") << 70 << quint8(15);
}

// Takes a valid default record and changes a single byte, so that this byte alone can cause the
// refusal.
void TestMyParamDataRecord::sondeBadReferences()
{
    QFETCH(int, offset);
    QFETCH(quint8, value);
    QByteArray record = MyParamDataRecord::encodeSonde(QParamSensor(), {});
    record[offset] = char(value);
    QParamSensor param;
    // These values differ from what the record would deliver. If they are still there afterwards,
    // the decoder checked all its references before it wrote anything.
    param.setCompensation(3.0);
    MyParamDataRecord::SondeValues values;
    values.firstDependency = 77;
    QVERIFY(!MyParamDataRecord::decodeSonde(record, param, values));
    QCOMPARE(param.getCompensation(), 3.0);
    QCOMPARE(values.firstDependency, 77);
}

// The encoder still produces a record when a temperature does not fit: it warns and stores 0 for
// that one field. encodeSetOrder and encodeRomRegul behave differently and refuse the whole
// record.
void TestMyParamDataRecord::sondeTemperatureOutOfRange()
{
    QParamSensor param;
    param.setMaxTempCool(200.0);
    QTest::ignoreMessage(QtWarningMsg, "Error Temperatur out of range (-127 to 127 °C) reset to 0");
    const QByteArray record = MyParamDataRecord::encodeSonde(param, {});
    QCOMPARE(record.mid(68, 2), QByteArray(2, '\0'));
    // The neighbouring limit keeps its default of 30.0, stored as 1e 00, so the reset does not
    // spread to other fields.
    QCOMPARE(record.mid(65, 2).toHex(' '), QByteArray("1e 00"));
}

// Valid here means that each offset other than -1 points to a record that exists in its table. The
// decoders cannot know this, since they see just the bytes, so it is a separate step that needs
// the tables.
void TestMyParamDataRecord::references()
{
    qZV2_TableManager tables;
    using namespace MyObxFileTables56;
    // TablePlage is listed twice and so has offsets 0 and 1, while the other tables have offset 0
    // only. Blocks added here are left to the manager and not freed by the test.
    for (ZvTable56 table : {TablePlage, TablePlage, TableDepend, TableStationGroup, TableInputs, TablePictList})
        QVERIFY(tables.AddInTable(table, qZV2_TableManager::allocateTablePtr(table), 0) >= 0);

    MyParamDataRecord::SondeValues sonde;
    QVERIFY(MyParamDataRecord::hasValidReferences(tables, sonde));
    sonde.heatingProfiles[3] = 1;
    sonde.defaultCoolingProfile = 0;
    sonde.firstDependency = 0;
    QVERIFY(MyParamDataRecord::hasValidReferences(tables, sonde));
    // Two profiles exist, so 2 is the first offset past the end. It is placed in the last cooling
    // day to show that the check covers the whole week.
    sonde.coolingProfiles[6] = 2;
    QVERIFY(!MyParamDataRecord::hasValidReferences(tables, sonde));
    // Set back to no reference, so that the next failure can come only from the dependency.
    sonde.coolingProfiles[6] = -1;
    sonde.firstDependency = 1;
    QVERIFY(!MyParamDataRecord::hasValidReferences(tables, sonde));

    MyParamDataRecord::SoundValues sound;
    sound.stationGroupOffsets = {0, -1};
    sound.emitterOffsets = {{-1, 0, -1, -1}};
    QVERIFY(MyParamDataRecord::hasValidReferences(tables, sound));
    sound.emitterOffsets[3] = 1;
    QVERIFY(!MyParamDataRecord::hasValidReferences(tables, sound));
    sound.emitterOffsets[3] = -1;
    // Offsets are 16 bits wide in a record. Cut to 16 bits, 0x10000 would become 0, which does
    // exist, so the range must be checked on the full int.
    sound.stationGroupOffsets.append(0x10000);
    QVERIFY(!MyParamDataRecord::hasValidReferences(tables, sound));

    MyParamDataRecord::VokenOutValues out;
    out.drivenOutputOffset = 0;
    out.firstPictListOffset = 0;
    QVERIFY(MyParamDataRecord::hasValidReferences(tables, out));
    out.firstPictListOffset = 5;
    QVERIFY(!MyParamDataRecord::hasValidReferences(tables, out));
}

// The colour is stored as red, green, blue at bytes 4 to 6. The decoder has to accept byte 0 as 0
// for this layout, although the other records shown start with 01.
void TestMyParamDataRecord::linkColor()
{
    QParamLinkXpolu param;
    param.setSelectedColor(QColor(0x11, 0x22, 0x33));
    const QByteArray record = MyParamDataRecord::encodeLinkColor(param);
    // Byte 0 stays 0: the masters have always received it so.
    QCOMPARE(paramRecordHex(record), QByteArray("00 00 00 00 11 22 33 00 00 00 00 00"));
    QParamLinkXpolu read;
    QVERIFY(MyParamDataRecord::decodeLinkColor(record, read));
    QCOMPARE(read.getSelectedColor(), param.getSelectedColor());
}

void TestMyParamDataRecord::linkCamera()
{
    // The flag chooses the table written to byte 4: 2 for true and 54, or 0x36, for false. The
    // offset follows at byte 6, low byte first.
    QCOMPARE(paramRecordHex(MyParamDataRecord::encodeLinkCamera(true, 0x0102)),
             paramRecordHex(GoldenRecords::record(20, {{0, "01 00"}, {4, "02 00 02 01"}})));
    const QByteArray record = MyParamDataRecord::encodeLinkCamera(false, 5);
    QCOMPARE(paramRecordHex(record), paramRecordHex(GoldenRecords::record(20, {{0, "01 00"}, {4, "36 00 05 00"}})));
    quint8 table = 0;
    quint16 offset = 0;
    // The decoder returns the table number and not the flag, so a caller has to compare it with 2
    // or 54 itself.
    QVERIFY(MyParamDataRecord::decodeLinkCamera(record, table, offset));
    QCOMPARE(table, quint8(54));
    QCOMPARE(offset, quint16(5));
}

// Checks the mask and the channel values, then that surplus data in a record is ignored and does
// not cause a refusal.
void TestMyParamDataRecord::linkDmx()
{
    QParamLinkDmx param;
    param.setDmxMask(0xA5);
    for (int i = 0; i < param.getMaxChannels(); ++i)
        param.setChannelValue(i, quint8(0x10 * (i + 1)));
    const QByteArray record = MyParamDataRecord::encodeLinkDmx(param);
    // The mask is at byte 2 and the values start at byte 4. There are 16 bytes for values, of
    // which the eight channels use the first half.
    QCOMPARE(paramRecordHex(record),
             QByteArray("01 00 a5 00 10 20 30 40 50 60 70 80 00 00 00 00 00 00 00 00"));
    QParamLinkDmx read;
    QVERIFY(MyParamDataRecord::decodeLinkDmx(record, read));
    QVERIFY(read == param);

    // Mask bits above the eighth and values beyond the eighth channel are dropped.
    QByteArray wide = record;
    wide[3] = char(0xFF);
    wide[12] = char(0x99);
    QVERIFY(MyParamDataRecord::decodeLinkDmx(wide, read));
    QCOMPARE(read.getDmxMask(), quint8(0xA5));
    // Encoding the decoded object again must give the clean record, which proves that neither the
    // 0xFF nor the 0x99 was kept anywhere.
    QCOMPARE(MyParamDataRecord::encodeLinkDmx(read), record);
}

// A scene uses the same byte layout as encodeLinkDmx but takes a plain list. A short list such as
// {7, 8} is padded with zeros.
void TestMyParamDataRecord::sceneDmx()
{
    QCOMPARE(paramRecordHex(MyParamDataRecord::encodeSceneDmx(0x03, {7, 8})),
             QByteArray("01 00 03 00 07 08 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
    // Ten values are two more than the eight channels. The surplus is reported and left out, and
    // the record is still written.
    QTest::ignoreMessage(QtDebugMsg, "Dmx data value out of range");
    const QByteArray record = MyParamDataRecord::encodeSceneDmx(0xFF, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    QCOMPARE(paramRecordHex(record),
             QByteArray("01 00 ff 00 01 02 03 04 05 06 07 08 00 00 00 00 00 00 00 00"));
}

// An empty golden value marks a row the encoder must refuse. The limits are -127 and 127, because
// the whole degrees share one byte with the sign bit.
void TestMyParamDataRecord::setOrder_data()
{
    QTest::addColumn<double>("heating");
    QTest::addColumn<double>("cooling");
    QTest::addColumn<QByteArray>("golden");
    // Heating 21.5 is 15 05 at bytes 5 and 6. Cooling -3.2 is 83 02 at bytes 7 and 8, with 0x83 =
    // 0x80 | 3.
    QTest::newRow("21.5 / -3.2") << 21.5 << -3.2 << QByteArray("01 01 00 00 03 15 05 83 02 00 00 00");
    QTest::newRow("limits") << -127.0 << 127.0 << QByteArray("01 01 00 00 03 ff 00 7f 00 00 00 00");
    QTest::newRow("cooling 150") << 21.0 << 150.0 << QByteArray();
    // The whole part, 127, would still fit, but the value lies outside the limit. The check
    // therefore has to look at the full number and not at the truncated one.
    QTest::newRow("heating -127.5") << -127.5 << 20.0 << QByteArray();
    // NaN compares false with everything, so a test of the form "below -127 or above 127" would
    // let it pass. Keep this row when changing the range check.
    QTest::newRow("heating NaN") << qQNaN() << 20.0 << QByteArray();
}

void TestMyParamDataRecord::setOrder()
{
    QFETCH(double, heating);
    QFETCH(double, cooling);
    QFETCH(QByteArray, golden);
    QParamLinkSetOrder param;
    param.setSetPointHeating(heating);
    param.setSetPointCooling(cooling);
    // A recognisable content shows whether a refusal leaves the caller's buffer as it was.
    QByteArray record("untouched");
    const bool written = MyParamDataRecord::encodeSetOrder(param, record);
    QCOMPARE(written, !golden.isEmpty());
    if (!written) {
        QCOMPARE(record, QByteArray("untouched"));
        return;
    }
    QCOMPARE(paramRecordHex(record), golden);
    QParamLinkSetOrder read;
    QVERIFY(MyParamDataRecord::decodeSetOrder(record, read));
    // For double values QCOMPARE allows a tiny relative difference, which covers the rounding when
    // -3.2 is put together again from 3 and 2 tenths.
    QCOMPARE(read.getSetPointHeating(), heating);
    QCOMPARE(read.getSetPointCooling(), cooling);
    QCOMPARE(read.getModeRegulMask(), param.getModeRegulMask());
}

// Analog limits may exceed 127, so this layout gives them two bytes for the whole part and one for
// the tenths.
void TestMyParamDataRecord::linkEnv()
{
    MyParamLinkEnv param;
    param.setAnalogDoubleFrom(300.7);
    param.setAnalogDoubleTo(12.0);
    param.setAnalogUintFrom(0x0102);
    param.setAnalogUintTo(0xA0B0);
    param.setUseWindAngle(true);
    const QByteArray record = MyParamDataRecord::encodeLinkEnv(param);
    // 300.7 is 01 2c 07, since 300 = 0x012C, and 12.0 is 00 0c 00. The two unsigned limits follow
    // as 01 02 and a0 b0, also high byte first, and the wind angle flag comes last at byte 14.
    QCOMPARE(paramRecordHex(record),
             paramRecordHex(GoldenRecords::record(20, {{0, "01 16"}, {4, "01 2c 07 00 0c 00 01 02 a0 b0 01"}})));
    MyParamLinkEnv read;
    QVERIFY(MyParamDataRecord::decodeLinkEnv(record, read));
    QCOMPARE(read.analogDoubleFrom(), 300.7);
    QCOMPARE(read.analogDoubleTo(), 12.0);
    QCOMPARE(read.analogUintFrom(), quint16(0x0102));
    QCOMPARE(read.analogUintTo(), quint16(0xA0B0));
    QCOMPARE(read.getUseWindAngle(), true);
}

// The record has 132 bytes, of which four lead and one holds the length, so 127 remain for the
// identifier. The last two rows sit on either side of that limit.
void TestMyParamDataRecord::accessCard_data()
{
    QTest::addColumn<QByteArray>("uuid");
    QTest::addColumn<bool>("written");
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("4 bytes") << QByteArray::fromHex("0a0b0c0d") << true;
    QTest::newRow("127 bytes") << QByteArray(127, char(0xAB)) << true;
    QTest::newRow("128 bytes") << QByteArray(128, char(0xAB)) << false;
}

// The identifier is stored behind its length at byte 4, so it may have any length up to the limit,
// including 0, and may contain zero bytes.
void TestMyParamDataRecord::accessCard()
{
    QFETCH(QByteArray, uuid);
    QFETCH(bool, written);
    MyParamLinkAccessCtrl param;
    param.setUuid(uuid);
    QByteArray record;
    QCOMPARE(MyParamDataRecord::encodeLinkAccessCard(param, record), written);
    if (!written) {
        QVERIFY(record.isEmpty());
        return;
    }
    QCOMPARE(record.size(), 132);
    // Builds the expected length as two hex digits: 4 gives "04" and 127 gives "7f". Without the
    // padding, lengths below 16 would have one digit and never match.
    QCOMPARE(record.left(5).toHex(' '), QByteArray("01 18 00 00 ") + QByteArray::number(uuid.size(), 16).rightJustified(2, '0'));
    QCOMPARE(record.mid(5, uuid.size()), uuid);
    // The rest of the record must be zero. For 127 bytes nothing is left and both sides are empty.
    QCOMPARE(record.mid(5 + uuid.size()), QByteArray(127 - uuid.size(), '\0'));
    MyParamLinkAccessCtrl read;
    QVERIFY(MyParamDataRecord::decodeLinkAccessCard(record, read));
    QCOMPARE(read.getUuid(), uuid);
}

// A length larger than the space for the identifier would make the decoder read past the record.
// 0x80 is 128, the first length too large.
void TestMyParamDataRecord::accessCardBadLength()
{
    QByteArray record = GoldenRecords::record(132, {{0, "01 18"}, {4, "80"}});
    MyParamLinkAccessCtrl param;
    param.setUuid("keep");
    QVERIFY(!MyParamDataRecord::decodeLinkAccessCard(record, param));
    // 0xFF is 255, but it would be -1 if the byte were read as a signed char. The upper limit must
    // hold for the unsigned value.
    record[4] = char(0xFF);
    QVERIFY(!MyParamDataRecord::decodeLinkAccessCard(record, param));
    QCOMPARE(param.getUuid(), QByteArray("keep"));
}

// An empty golden value again means that encoding must be refused. A single temperature out of
// range is enough, whichever of the two it is.
void TestMyParamDataRecord::romRegul_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QByteArray>("golden");
    // Period 300 is 0x012C, stored low byte first as 2c 01 at byte 9. Maximum 22.5 follows as 16
    // 05 and minimum -5.1 as 85 01.
    QTest::newRow("22.5 / -5.1") << 22.5 << -5.1
                                 << paramRecordHex(GoldenRecords::record(20, {{0, "01 05"}, {9, "2c 01 16 05 85 01"}}));
    // 128 is 0x80, which is the sign bit itself, so it cannot be told from a negative zero and has
    // to be refused.
    QTest::newRow("maximum 128") << 128.0 << 10.0 << QByteArray();
    QTest::newRow("minimum -200") << 20.0 << -200.0 << QByteArray();
}

// The buffer starts empty and must still be empty after a refusal. Otherwise the bytes are
// compared and all three values read back.
void TestMyParamDataRecord::romRegul()
{
    QFETCH(double, maximum);
    QFETCH(double, minimum);
    QFETCH(QByteArray, golden);
    const MyParamDataRecord::RegulValues values{300, maximum, minimum};
    QByteArray record;
    QCOMPARE(MyParamDataRecord::encodeRomRegul(values, record), !golden.isEmpty());
    if (golden.isEmpty()) {
        QVERIFY(record.isEmpty());
        return;
    }
    QCOMPARE(paramRecordHex(record), golden);
    MyParamDataRecord::RegulValues read;
    QVERIFY(MyParamDataRecord::decodeRomRegul(record, read));
    QCOMPARE(read.period, quint16(300));
    QCOMPARE(read.maxTemperature, maximum);
    QCOMPARE(read.minTemperature, minimum);
}

// Uses the same two-byte form as the other temperatures: -2.3 becomes 0x80 | 2 = 0x82 and then 03.
// Rows with no bytes are offsets the encoder must refuse.
void TestMyParamDataRecord::regulationOffset_data()
{
    QTest::addColumn<double>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("1.5") << 1.5 << QByteArray::fromHex("0105");
    QTest::newRow("-2.3") << -2.3 << QByteArray::fromHex("8203");
    QTest::newRow("127") << 127.0 << QByteArray::fromHex("7f00");
    QTest::newRow("130") << 130.0 << QByteArray();
    QTest::newRow("-128") << -128.0 << QByteArray();
}

// This encoder writes into two bytes of an existing link record, so a refusal has to leave both of
// them alone.
void TestMyParamDataRecord::regulationOffset()
{
    QFETCH(double, offset);
    QFETCH(QByteArray, bytes);
    MyObxFileTables56::TLinkTemperatureV3 record{};
    // 0xEE serves as a marker that none of the rows produces. If it is still there, the field was
    // not written.
    record.regulationOffset[0] = 0xEE;
    record.regulationOffset[1] = 0xEE;
    QCOMPARE(MyParamDataRecord::encodeRegulationOffset(offset, record), !bytes.isEmpty());
    // The length is given explicitly because the second byte can be 0, as in 7f 00, and the field
    // is not a terminated string.
    const QByteArray written(reinterpret_cast<const char*>(record.regulationOffset), 2);
    QCOMPARE(written.toHex(), bytes.isEmpty() ? QByteArray("eeee") : bytes.toHex());
}

// Small settings fit into two bytes and need no table record. Each row gives the bytes a helper
// produces and the bytes expected.
void TestMyParamDataRecord::inlineBytes_data()
{
    using MyParamDataRecord::InlineBytes;
    QTest::addColumn<InlineBytes>("bytes");
    QTest::addColumn<InlineBytes>("expected");
    QTest::newRow("movement module") << MyParamDataRecord::inlineMovModule(7) << InlineBytes(7, 0);
    QTest::newRow("mono meter 1") << MyParamDataRecord::inlineMonElecModule(1) << InlineBytes(1, 0);
    // The single-phase meter stores 1 for input 1 but 0 for input 2, so the first byte is not
    // simply the number passed in.
    QTest::newRow("mono meter 2") << MyParamDataRecord::inlineMonElecModule(2) << InlineBytes(0, 0);
    QTest::newRow("tri meter") << MyParamDataRecord::inlineTriElecModule(1, 3) << InlineBytes(1, 3);
    QTest::newRow("tri meter 0") << MyParamDataRecord::inlineTriElecModule(0, 2) << InlineBytes(0, 2);
    QTest::newRow("xkroma") << MyParamDataRecord::inlineXkromaModule(4) << InlineBytes(4, 0);
    QTest::newRow("input inverted") << MyParamDataRecord::inlineInput(true, 30) << InlineBytes(1, 30);
    QTest::newRow("input") << MyParamDataRecord::inlineInput(false, 12) << InlineBytes(0, 12);
    // The two flags are separate bits, 1 for the first and 2 for the second, and the value goes
    // into the second byte. The movement I/O rows below use the same two bits and reach 3 with
    // both set.
    QTest::newRow("0-10 V memo") << MyParamDataRecord::inlineOut10V(true, false, 90) << InlineBytes(1, 90);
    QTest::newRow("1-10 V") << MyParamDataRecord::inlineOut10V(false, true, 80) << InlineBytes(2, 80);
    QTest::newRow("movement I/O") << MyParamDataRecord::inlineMovIo(true, true) << InlineBytes(3, 0);
    QTest::newRow("movement I/O led") << MyParamDataRecord::inlineMovIo(false, true) << InlineBytes(2, 0);
    // Each colour component becomes one bit, set from 128 upwards: red 128 counts as on and green
    // 127 as off. The off colour gives bit 1 for red, the on colour gives bits 5 and 6 for green
    // and blue: 0x02 + 0x20 + 0x40 = 0x62. White for both sets bits 1 to 6, which is 0x7E.
    QTest::newRow("C8 red off, blue+green on")
        << MyParamDataRecord::inlineOutputC8(QColor(128, 127, 0), QColor(0, 200, 255)) << InlineBytes(0x62, 0);
    QTest::newRow("C8 white both")
        << MyParamDataRecord::inlineOutputC8(QColor(255, 255, 255), QColor(255, 255, 255)) << InlineBytes(0x7E, 0);
    QTest::newRow("sound") << MyParamDataRecord::inlineSound(0x80, 70) << InlineBytes(0x80, 70);
    // Times are stored in steps of 2000 ms and rounded down: 60000 / 2000 = 30, while 3999 / 2000
    // gives 1.
    QTest::newRow("shutter") << MyParamDataRecord::inlineNepo(60000, 3999) << InlineBytes(30, 1);
    // 600000 / 2000 would be 300, which does not fit in a byte, so it is limited to 255. That
    // stands for 510 s.
    QTest::newRow("shutter long") << MyParamDataRecord::inlineNepo(600000, 0) << InlineBytes(255, 0);
    QTest::newRow("link output") << MyParamDataRecord::inlineLinkOutput(5, 250) << InlineBytes(5, 250);
    // -1 is stored as 0xFF, the same byte as 255.
    QTest::newRow("link input") << MyParamDataRecord::inlineLinkInput(-1, 3) << InlineBytes(0xFF, 3);
}

// Compares the two bytes separately, so that a failure shows which of them is wrong.
void TestMyParamDataRecord::inlineBytes()
{
    using MyParamDataRecord::InlineBytes;
    QFETCH(InlineBytes, bytes);
    QFETCH(InlineBytes, expected);
    QCOMPARE(int(bytes.first), int(expected.first));
    QCOMPARE(int(bytes.second), int(expected.second));
}

// The way back is lossy. 0x62 was made from red 128, but a bit can only say on or off, so the
// component returns as 255 or 0.
void TestMyParamDataRecord::inlineBack()
{
    QCOMPARE(MyParamDataRecord::outputC8OffColor(0x62), QColor(255, 0, 0));
    QCOMPARE(MyParamDataRecord::outputC8OnColor(0x62), QColor(0, 255, 255));
    // Multiplies by the 2000 ms step: 30 * 2000 = 60000. Times that were rounded down or limited
    // do not return to their first value.
    QCOMPARE(MyParamDataRecord::nepoTimeoutMs(30), quint32(60000));
}

// The number in the second column selects the decoder in decodersRefuse and must match its switch.
// The bad records are mostly valid encoder output with one byte changed, so a refusal can be
// traced to that byte.
void TestMyParamDataRecord::decodersRefuse_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<int>("which");
    const QByteArray rs = MyParamDataRecord::encodeRsParam(QParamRsBus());
    // The record has exactly 20 bytes. One byte less and one byte more are both refused, so the
    // decoder must test for equality and not just for a minimum.
    QTest::newRow("rs short") << rs.left(19) << 0;
    QTest::newRow("rs long") << (rs + '\0') << 0;
    QByteArray otherFormat = rs;
    // Fan records have the same size and go to the same table, so the format number in byte 1 is
    // all that keeps a fan record from being read as serial settings.
    otherFormat[1] = char(3);
    QTest::newRow("rs as fan format") << otherFormat << 0;
    QTest::newRow("empty") << QByteArray() << 0;
    QByteArray badTime = MyParamDataRecord::encodeKlod(QParamBacklight(), false, 0);
    // Byte 4 is the hour at which the night starts. 24 is the first value that is not an hour.
    badTime[4] = char(24);
    QTest::newRow("klod hour 24") << badTime << 1;
    QByteArray badMinute = MyParamDataRecord::encodeKlod(QParamBacklight(), false, 0);
    // Byte 9 is the minute of the night's end, behind its hour at byte 8.
    badMinute[9] = char(60);
    QTest::newRow("klod minute 60") << badMinute << 1;
    QByteArray badSaver = MyParamDataRecord::encodeVoken01(QParamVoken(), {});
    // Codes run from 0 to 4, one less than the types 1 to 5, so 5 is the first without a
    // screensaver.
    badSaver[29] = char(5);
    QTest::newRow("voken screensaver 5") << badSaver << 2;
    QByteArray badCollection = MyParamDataRecord::encodeVoken01(QParamVoken(), {});
    badCollection[39] = char(2);
    QTest::newRow("voken collection 2") << badCollection << 2;
    QByteArray badOut = MyParamDataRecord::encodeVokenOut(QParamVokenOut(), {});
    badOut[14] = char(3);
    QTest::newRow("voken out table 3") << badOut << 3;
    QByteArray badPict = MyParamDataRecord::encodeVokenOut(QParamVokenOut(), {});
    // 43 is the table number that voken01 writes for its screensaver picture. A picture list has
    // to be in table 42, so the neighbouring number must not pass.
    badPict[15] = char(43);
    QTest::newRow("voken out picture table 43") << badPict << 3;
    QByteArray badGroup = MyParamDataRecord::encodeOptSound(QParamSound(), {}, nullptr);
    // The encoder writes 33 for no group and 35 for a real one. 34 lies between them, so a check
    // for a range would wrongly accept it.
    badGroup[9] = char(34);
    QTest::newRow("sound group table 34") << badGroup << 4;
    QByteArray badEmitter = MyParamDataRecord::encodeOptSound(QParamSound(), {}, nullptr);
    badEmitter[117] = char(9);
    QTest::newRow("sound emitter table 9") << badEmitter << 4;
    QByteArray badMode = MyParamDataRecord::encodeDimmer(QParamDimmer());
    badMode[5] = char(7);
    QTest::newRow("dimmer mode 7") << badMode << 5;
    QByteArray badCamera = MyParamDataRecord::encodeLinkCamera(true, 1);
    // Only 2 and 54 are table numbers that encodeLinkCamera writes.
    badCamera[4] = char(3);
    QTest::newRow("camera table 3") << badCamera << 6;
}

// Each case gives the output objects recognisable values, expects false from the decoder and then
// checks that these values are unchanged. A decoder may therefore fill the caller's objects only
// after the whole record has been accepted.
void TestMyParamDataRecord::decodersRefuse()
{
    QFETCH(QByteArray, record);
    QFETCH(int, which);
    switch (which) {
    // The braces are needed: without them a later case label would jump past the initialisation of
    // the objects declared here, which C++ does not allow.
    case 0: {
        QParamRsBus param;
        param.setBaudRate(1234);
        QVERIFY(!MyParamDataRecord::decodeRsParam(record, param));
        QCOMPARE(param.getBaudRate(), quint32(1234));
        break;
    }
    case 1: {
        QParamBacklight param;
        param.setDayOnPercent(3);
        quint8 beep = 9;
        QVERIFY(!MyParamDataRecord::decodeKlod(record, false, param, beep));
        QCOMPARE(param.getDayOnPercent(), quint8(3));
        QCOMPARE(beep, quint8(9));
        break;
    }
    case 2: {
        QParamVoken param;
        param.setHandleFirstPush(true);
        MyParamDataRecord::VokenModuleValues values;
        QVERIFY(!MyParamDataRecord::decodeVoken01(record, param, values));
        QCOMPARE(param.getHandleFirstPush(), true);
        break;
    }
    case 3: {
        QParamVokenOut param;
        param.setShowLabel(false);
        MyParamDataRecord::VokenOutValues values;
        QVERIFY(!MyParamDataRecord::decodeVokenOut(record, param, values));
        QCOMPARE(param.getShowLabel(), false);
        break;
    }
    case 4: {
        QParamSound param;
        param.setAuxName(1, QStringLiteral("keep"));
        MyParamDataRecord::SoundValues values;
        QVERIFY(!MyParamDataRecord::decodeOptSound(record, param, values, nullptr));
        QCOMPARE(param.getAuxName(1), QStringLiteral("keep"));
        // The second output must be untouched as well. A successful decode would have filled this
        // list with four entries.
        QVERIFY(values.stationGroupOffsets.isEmpty());
        break;
    }
    case 5: {
        QParamDimmer param;
        param.setValMax(42);
        QVERIFY(!MyParamDataRecord::decodeDimmer(record, param));
        QCOMPARE(param.getValMax(), quint8(42));
        break;
    }
    case 6: {
        quint8 table = 7;
        quint16 offset = 8;
        QVERIFY(!MyParamDataRecord::decodeLinkCamera(record, table, offset));
        QCOMPARE(table, quint8(7));
        QCOMPARE(offset, quint16(8));
        break;
    }
    default:
        // Makes a new row with an unknown number fail. Without this it would run no check at all
        // and pass.
        QFAIL("unknown decoder");
    }
}

// Dependencies form linked lists inside a table, where each record holds the offset of the next.
// The test covers how such a list is followed when it loops, leaves the table or starts in a bad
// place, and how single references are checked.
void TestMyParamDataRecord::chains()
{
    qZV2_TableManager tables;
    using MyObxFileTables56::SDependV3;
    using MyObxFileTables56::TableDepend;
    // Records 0 (blank), 1 -> 2 -> 3 -> 1 (a loop), 4 -> 9 (beyond the table).
    const quint16 nexts[] = {0, 2, 3, 1, 9};
    for (quint16 next : nexts) {
        // The block comes from the manager's own allocator and is left to it once added, so the
        // test does not free it. Records get offsets 0 to 4 in the order of the loop, which the
        // list of next values relies on.
        auto* record = static_cast<SDependV3*>(qZV2_TableManager::allocateTablePtr(TableDepend));
        record->used = 1;
        // Stored low byte first whatever the host uses. Assigning the plain number would give
        // wrong links on a big-endian machine.
        record->next = qToLittleEndian(next);
        QVERIFY(tables.AddInTable(TableDepend, record, 0) >= 0);
    }
    const int nextField = int(offsetof(SDependV3, next));
    // Record 3 points back to 1, which was already visited. The walk stops there and lists each
    // record once; without that check it would never end.
    QCOMPARE(MyParamDataRecord::followChain(tables, TableDepend, 1, nextField), (QVector<quint16>{1, 2, 3}));
    // Record 4 exists and is kept, but its next offset 9 lies beyond the five records, so the
    // chain ends after it.
    QCOMPARE(MyParamDataRecord::followChain(tables, TableDepend, 4, nextField), (QVector<quint16>{4}));
    // Offset 0 is the blank record and means "no next", so a chain cannot start there. A start of
    // 40, past the end of the table, gives an empty list too.
    QCOMPARE(MyParamDataRecord::followChain(tables, TableDepend, 0, nextField), QVector<quint16>());
    QCOMPARE(MyParamDataRecord::followChain(tables, TableDepend, 40, nextField), QVector<quint16>());
    // Records are 16 bytes long, so a two-byte field at 15 would read one byte past the end. The
    // position is refused before anything is read.
    QCOMPARE(MyParamDataRecord::followChain(tables, TableDepend, 1, 15), QVector<quint16>());
    QCOMPARE(MyParamDataRecord::followChain(tables, 0, 1, nextField), QVector<quint16>());

    // 4 is the last of the five records and 5 the first offset past them.
    QVERIFY(MyParamDataRecord::isValidReference(tables, TableDepend, 4));
    QVERIFY(!MyParamDataRecord::isValidReference(tables, TableDepend, 5));
    QVERIFY(!MyParamDataRecord::isValidReference(tables, 0, 1));
    // Nothing was added to this table, so even offset 0 is invalid there.
    QVERIFY(!MyParamDataRecord::isValidReference(tables, MyObxFileTables56::TablePlage, 0));
    QCOMPARE(MyParamDataRecord::recordAt(tables, TableDepend, 2).size(), 16);
    // Byte 12 is the low byte of the next field. Record 2 links to 3, so the bytes returned come
    // from the right record.
    QCOMPARE(quint8(MyParamDataRecord::recordAt(tables, TableDepend, 2).at(12)), quint8(3));
    QVERIFY(MyParamDataRecord::recordAt(tables, TableDepend, 5).isEmpty());
}

// Covers the last step on the way into a table: the encoded bytes are copied into a block of the
// table's record size, which is added and then read back.
void TestMyParamDataRecord::tableRecord()
{
    qZV2_TableManager tables;
    const QByteArray record = MyParamDataRecord::encodeRgbw({1, 2, true});
    void* block = MyParamDataRecord::toTableRecord(MyObxFileTables56::TableParametre8, record);
    QVERIFY(block);
    // The block is not freed after this call, in contrast to the two blocks below, which are never
    // added to a table.
    const int offset = tables.AddInTable(MyObxFileTables56::TableParametre8, block, 0x42);
    QVERIFY(offset >= 0);
    QCOMPARE(MyParamDataRecord::recordAt(tables, MyObxFileTables56::TableParametre8, quint16(offset)), record);

    // A longer array is cut to the record; a shorter one is zero-padded.
    void* cut = MyParamDataRecord::toTableRecord(MyObxFileTables56::TableParametre8, QByteArray(40, char(0x5A)));
    // The 40 bytes passed in are cut to the 12-byte record size of this table. Copying all of them
    // would write past the block.
    QCOMPARE(QByteArray(static_cast<const char*>(cut), 12), QByteArray(12, char(0x5A)));
    qZV2_TableManager::freeTablePtr(cut);
    void* padded = MyParamDataRecord::toTableRecord(MyObxFileTables56::TableParametre8, QByteArray("\x01\x02", 2));
    // The length is given because QByteArray would otherwise stop at a zero byte. The ten bytes
    // after the two given ones have to be cleared, so that no leftover memory ends up in a table.
    QCOMPARE(QByteArray(static_cast<const char*>(padded), 12), QByteArray("\x01\x02", 2) + QByteArray(10, '\0'));
    qZV2_TableManager::freeTablePtr(padded);
}

AMBERVAULT_TEST_APPLESS(TestMyParamDataRecord)
#include "tst_myparamdatarecord.moc"
