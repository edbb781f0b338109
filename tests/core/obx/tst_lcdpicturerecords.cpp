/*
 * Checks how LCD push-button settings and their pictures pass between the project model and
 * fixed-layout table records, in both directions. Helpers in the unnamed namespace build modules,
 * fill parameter records, enter them in a qZV2_TableManager and read entries back as short
 * strings. The single-record tests compare raw bytes and then load the record into a module. The
 * table tests create the blank items first, then the records, and only then run the writer or
 * reader pass, because index 0 stands for "no entry". roundTrip joins the steps by writing a
 * project, copying its tables to a reader and comparing the two models.
 */
#include "core/io/qbaseiodefs.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/qparambacklightvoken.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

// LCD push-button parameter records, the picture tables written from the
// outputs' pictures, the conversion of older picture names and the picture
// lists rebuilt on opening.
class TestLcdPictureRecords : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each private slot as a test of its own. The class has no fields, so every test
    // builds its own project and tables, and the tests may run singly or in another order.
    void moduleRecord();
    // A slot whose name ends in _data is not a test: QtTest calls it first to fill the rows, then
    // runs the slot of the same name once for each row.
    void screensaverCode_data();
    void screensaverCode();
    void idleTimeoutClamped();
    void outputRecord_data();
    void outputRecord();
    void pictureRecords();
    void writerSharesPictures();
    void screensaverPicture();
    void missingOutputRecord();
    void pictureNameNotKeptIsReported_data();
    void pictureNameNotKeptIsReported();
    void convertPaths_data();
    void convertPaths();
    void rebuildChain_data();
    void rebuildChain();
    void roundTrip();
};

namespace {

const QTextCodec* lcdTestCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// The cast gives null when the project creates no item or one of another class, so a test with a
// new module type should check the result before using it.
MyBaseVokenModule* addLcdTestModule(MyObxManager& project, int type, quint32 serial)
{
    return dynamic_cast<MyBaseVokenModule*>(
        project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(type), serial, QVersionNumber(2)));
}

// Gives null if the io found is not a QVokenOutIo. addLcdTestParamRecords tests for that; the
// other callers use the pointer at once, so n must be a valid output index there.
QVokenOutIo* lcdTestOutput(const MyBaseVokenModule* module, int n)
{
    return dynamic_cast<QVokenOutIo*>(module->getIo(QBaseIoDefs::TypeVokenOutIo, n));
}

// Sets only the name and the FAT position; the remaining members keep whatever the struct gives
// them by itself.
MyZvEnum::pictureListData lcdTestPicture(const QString& name, quint32 fat = 0)
{
    MyZvEnum::pictureListData picture;
    picture.pictureName = name;
    picture.fatOffset = fat;
    return picture;
}

// Turns each picture into "name@position", for example "a.png@1", so that one list comparison
// covers names, positions and order, and a failure prints readable text.
QStringList lcdTestNames(const QList<MyZvEnum::pictureListData>& pictures)
{
    QStringList names;
    for (const MyZvEnum::pictureListData& picture : pictures)
        names.append(QStringLiteral("%1@%2").arg(picture.pictureName).arg(picture.fatOffset));
    return names;
}

// QByteArray copies the bytes here, so a test may go on changing the record without altering what
// it has already captured.
QByteArray lcdTestBytes(const void* record, int size)
{
    return QByteArray(static_cast<const char*>(record), size);
}

// The module and output records in table 41, their places recorded, as the
// parameter-table step leaves them; the outputs whose records are left out
// get none.
void addLcdTestParamRecords(qZV2_TableManager& tables, const MyBaseVokenModule* module, QList<int> skipped = {})
{
    auto* record = static_cast<MyObxFileTables56::SParamVOKEN01V4*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre48));
    MyObxFileTablesFiller56::fillTable(*record, *module);
    const int index = tables.AddInTable(MyObxFileTables56::TableParametre48, record, 0);
    // The place is filed under the owner's extended address. lcdTestParamRecord looks it up by the
    // same key, and without this call the record would be in the table but could not be found from
    // its module.
    tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(module->getExtendedAddr()),
                                        qMakePair<unsigned char, unsigned short>(MyObxFileTables56::TableParametre48, quint16(index)));
    for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n) {
        const QVokenOutIo* output = lcdTestOutput(module, n);
        // A skipped output gets neither a record nor a place, which is how missingOutputRecord
        // sets up its case.
        if (!output || skipped.contains(n))
            continue;
        auto* outRecord = static_cast<MyObxFileTables56::SParamVOKENOUTV4*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre48));
        MyObxFileTablesFiller56::fillTable(*outRecord, *output);
        const int outIndex = tables.AddInTable(MyObxFileTables56::TableParametre48, outRecord, 0);
        tables.setParamZv2TableOffsetForUsn(static_cast<unsigned long>(output->getExtendedAddr()),
                                            qMakePair<unsigned char, unsigned short>(MyObxFileTables56::TableParametre48, quint16(outIndex)));
    }
}

// Returns the record as plain bytes, so that tests can check fixed offsets. The result is null
// when the place found for the owner is not in the parameter table; callers that index it directly
// rely on the record having been added.
const quint8* lcdTestParamRecord(const qZV2_TableManager& tables, const MyZvObject* owner)
{
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(owner->getExtendedAddr()));
    return place.first == MyObxFileTables56::TableParametre48 ? static_cast<const quint8*>(tables.getItemInObx(MyObxFileTables56::TableParametre48, place.second))
                                           : nullptr;
}

QStringList lcdTestPictureTable(const qZV2_TableManager& tables)
{
    QStringList names;
    // Index 0 is the blank item, so reading starts at 1. The name at position i of the returned
    // list therefore has table index i + 1.
    for (int i = 1; i < tables.GetTableCount(MyObxFileTables56::TablePictures); ++i) {
        QString name;
        MyObxFileTablesFiller56::fillObject(name, *static_cast<const MyObxFileTables56::SPicturesV1*>(tables.getItemInObx(MyObxFileTables56::TablePictures, quint16(i))),
                                            lcdTestCodec());
        names.append(name);
    }
    return names;
}

// Entry i of table 42 as "picture index/FAT position/next".
QString lcdTestEntry(const qZV2_TableManager& tables, int index)
{
    const auto* entry = static_cast<const MyObxFileTables56::SPictListV1*>(tables.getItemInObx(MyObxFileTables56::TablePictList, quint16(index)));
    // An index without an entry gives an empty string, which matches none of the expected texts,
    // so the comparison fails instead of the test crashing.
    if (!entry)
        return QString();
    // The three fields are stored little-endian and must be converted before printing. "1/2/2"
    // means picture 1, FAT position 2, continue at entry 2; a last number of 0 ends the chain.
    return QStringLiteral("%1/%2/%3")
        .arg(qFromLittleEndian(entry->pictureOffset))
        .arg(qFromLittleEndian(entry->position))
        .arg(qFromLittleEndian(entry->next));
}

quint16 lcdTestFirstPictList(const qZV2_TableManager& tables, const QVokenOutIo* output)
{
    const quint8* record = lcdTestParamRecord(tables, output);
    // Bytes 18 and 19 of an output record hold the index of its first picture list entry. 0 means
    // that the output has no pictures, so a missing record is shown by 0xBEEF to keep the two
    // cases apart.
    return record ? qFromLittleEndian<quint16>(record + 18) : 0xBEEF;
}

// Copies from index 0, blank item included, into a table that must still be empty. Records refer
// to each other by index, so a record that landed at another index would break the chains and the
// links from the parameter records.
void copyLcdTestTable(const qZV2_TableManager& from, qZV2_TableManager& to, MyObxFileTables56::ZvTable56 table)
{
    const int size = qZV2_TableManager::GetStructSize(table, 0);
    for (int i = 0; i < from.GetTableCount(table); ++i) {
        void* copy = qZV2_TableManager::allocateTablePtr(table);
        std::memcpy(copy, from.getItemInObx(table, quint16(i)), size_t(size));
        to.AddInTable(table, copy, 0);
    }
}

void addLcdTestPicture(qZV2_TableManager& tables, const QString& name)
{
    auto* record = static_cast<MyObxFileTables56::SPicturesV1*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TablePictures));
    // The filler sets the fields other than the name; the name it writes is replaced just below,
    // so that the table holds exactly the stored text the test asks for.
    MyObxFileTablesFiller56::fillTable(*record, name, nullptr);
    QByteArray latin = name.toLatin1();
    // Clearing the whole field first removes the rest of a longer name and leaves zeros after the
    // new one. At most 63 bytes are copied, the same limit that pictureRecords expects of the
    // filler.
    std::memset(record->name, 0, sizeof(record->name));
    std::memcpy(record->name, latin.constData(), size_t(qMin(latin.size(), 63)));
    tables.AddInTable(MyObxFileTables56::TablePictures, record, 0);
}

// The table number is a parameter so that a test can build an entry that points to the wrong
// table.
void addLcdTestEntry(qZV2_TableManager& tables, quint8 table, quint16 picture, quint16 fat, quint16 next)
{
    auto* entry = static_cast<MyObxFileTables56::SPictListV1*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TablePictList));
    // Mind the order: the filler takes the FAT position before the picture index, the reverse of
    // this helper's parameters. It leaves next at 0, so the link is set by hand below.
    MyObxFileTablesFiller56::fillTable(*entry, fat, picture);
    entry->pictureTable = table;
    entry->next = qToLittleEndian(next);
    tables.AddInTable(MyObxFileTables56::TablePictList, entry, 0);
}

} // namespace

// Gives nearly every setting a value of its own, so that two swapped fields show up in the bytes.
// The record is then loaded into a module of a second project, whose values can come only from the
// record.
void TestLcdPictureRecords::moduleRecord()
{
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 41, 0x11);
    QVERIFY(module);
    QParamVoken& param = module->getParamRef();
    param.setDediVar(false);
    param.setHandleFirstPush(true);
    param.setTextColor(QColor(1, 2, 3));
    param.setBorderColor(QColor(4, 5, 6));
    param.setBackColor(QColor(7, 8, 9));
    // This is a copy of the backlight settings; the changes below reach the module only through
    // setParamBl.
    QParamBacklightVoken backlight = param.getParamBl();
    backlight.setIdlePercent(11);
    backlight.setDayOnPercent(12);
    backlight.setNightOnPercent(13);
    backlight.setIdleTimeoutSec(30);
    backlight.setVarSpeed300us(7);
    backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
    backlight.setScreensaverPercent(40);
    backlight.setScreensaverTimeoutSec(600);
    // The record has room for two of these three values: bytes 48 and 49 are 05 and 06, the 7 is
    // dropped, and reading gives {5, 6}.
    backlight.setScreensaverParam({5, 6, 7});
    backlight.setStartNight(QTime(22, 30, 0));
    backlight.setEndNight(QTime(6, 15, 5));
    param.setParamBl(backlight);
    module->setCollection(QJalenCollection::CollectionFlat);
    // The functions are set on the outputs but travel in the module record. The second module is
    // filled from that record alone, and its outputs must still show the same functions.
    lcdTestOutput(module, 0)->setTypeOutput(QVokenOutIo::FunctionButton);
    lcdTestOutput(module, 1)->setTypeOutput(QVokenOutIo::FunctionTemperature);
    lcdTestOutput(module, 2)->setTypeOutput(QVokenOutIo::FunctionClock);
    for (int n = 3; n < MyBaseVokenModule::KeyCount; ++n)
        lcdTestOutput(module, n)->setTypeOutput(QVokenOutIo::FunctionNone);

    // The braces zero the record, so bytes that the filler leaves alone compare as 00.
    MyObxFileTables56::SParamVOKEN01V4 record{};
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *module));
    const QByteArray b = lcdTestBytes(&record, int(sizeof(record)));
    QCOMPARE(b.size(), 52);
    QCOMPARE(b.mid(0, 2).toHex(), QByteArray("0101"));
    QCOMPARE(b.mid(4, 6).toHex(), QByteArray("010205000000"));
    // From byte 11 on these are idle percent 11 (0b), day percent 12 (0c), the idle time-out of 30
    // s (1e) and speed 7. The night percent is not among them; its 13 (0d) stands at byte 38.
    QCOMPARE(b.mid(10, 5).toHex(), QByteArray("050b0c1e07"));
    // Each colour takes four bytes, red, green, blue and a zero, in the order text, border,
    // background.
    QCOMPARE(b.mid(16, 12).toHex(), QByteArray("010203000405060007080900"));
    // Byte 29 is the screensaver code, one less than the model's type number as
    // screensaverCode_data lists them, and byte 30 is 40 percent (28 in hex).
    QCOMPARE(b.mid(28, 3).toHex(), QByteArray("010328"));
    // The screensaver picture is the picture writer's.
    QCOMPARE(b.mid(31, 3).toHex(), QByteArray("000000"));
    // The screensaver time-out has two bytes, low byte first: 0x0258 is 600 s. It can therefore
    // exceed 255, unlike the idle time-out.
    QCOMPARE(b.mid(34, 2).toHex(), QByteArray("5802"));
    QCOMPARE(b.mid(38, 2).toHex(), QByteArray("0d01"));
    // Each time is hour, minute, second and a zero byte: 16 1e 00 is 22:30:00 and 06 0f 05 is
    // 06:15:05.
    QCOMPARE(b.mid(40, 8).toHex(), QByteArray("161e0000060f0500"));
    QCOMPARE(b.mid(48, 3).toHex(), QByteArray("050601"));

    MyObxManager other;
    MyBaseVokenModule* read = addLcdTestModule(other, 41, 0x12);
    QVERIFY(MyObxFileTablesFiller56::fillObject(*read, record));
    const QParamVoken& got = read->getParamConst();
    QVERIFY(!got.getDediVar());
    QVERIFY(got.getHandleFirstPush());
    QCOMPARE(got.getTextColor(), QColor(1, 2, 3));
    QCOMPARE(got.getBorderColor(), QColor(4, 5, 6));
    QCOMPARE(got.getBackColor(), QColor(7, 8, 9));
    QCOMPARE(got.getParamBl().getIdleTimeoutSec(), quint16(30));
    QCOMPARE(got.getParamBl().getScreenSaverType(), QParamBacklightVoken::ScreenSaverPersonalized);
    QCOMPARE(got.getParamBl().getScreensaverTimeoutSec(), quint16(600));
    QCOMPARE(got.getParamBl().getScreensaverParam(), QList<quint8>({5, 6}));
    QCOMPARE(got.getParamBl().getStartNight(), QTime(22, 30, 0));
    QCOMPARE(got.getParamBl().getEndNight(), QTime(6, 15, 5));
    QCOMPARE(read->getCollection(), QJalenCollection::CollectionFlat);
    QCOMPARE(lcdTestOutput(read, 0)->getOutputFunctionType(), int(QVokenOutIo::FunctionButton));
    QCOMPARE(lcdTestOutput(read, 1)->getOutputFunctionType(), int(QVokenOutIo::FunctionTemperature));
    QCOMPARE(lcdTestOutput(read, 2)->getOutputFunctionType(), int(QVokenOutIo::FunctionClock));
    QCOMPARE(lcdTestOutput(read, 3)->getOutputFunctionType(), int(QVokenOutIo::FunctionNone));
}

void TestLcdPictureRecords::screensaverCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("warned");
    // Codes 0 to 4 map to types 1 to 5, so the model's number is the stored code plus one.
    for (int code = 0; code <= 4; ++code)
        QTest::newRow(qPrintable(QStringLiteral("code %1").arg(code))) << code << code + 1 << false;
    // A code outside that range gives type 2, the same as code 1, and a warning.
    QTest::newRow("code 7") << 7 << 2 << true;
}

void TestLcdPictureRecords::screensaverCode()
{
    QFETCH(int, code);
    QFETCH(int, type);
    QFETCH(bool, warned);
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x21);
    MyObxFileTables56::SParamVOKEN01V4 record{};
    // The record is filled from a real module first, so that only the bytes patched below differ
    // from what the filler itself writes.
    MyObxFileTablesFiller56::fillTable(record, *module);
    auto* b = reinterpret_cast<quint8*>(&record);
    // Byte 28 is 1 as in the record of a module with a screensaver, and byte 31 is 0 below, so no
    // picture table is named.
    b[28] = 1;
    b[29] = quint8(code);
    b[31] = 0;
    // The expected message must be announced before the call that logs it. QtTest also fails the
    // test if the message never comes, so this checks the warning as well as hiding it.
    if (warned)
        QTest::ignoreMessage(QtWarningMsg, "Unhandled value from Zv2 structure for Standby_Mode 7. Forced to AnalogClock.");
    QVERIFY(MyObxFileTablesFiller56::fillObject(*module, record));
    QCOMPARE(int(module->getParamConst().getParamBl().getScreenSaverType()), type);
}

void TestLcdPictureRecords::idleTimeoutClamped()
{
    // The record keeps one byte of seconds: 300 s is written as the most it
    // holds, not as its low byte 44.
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x22);
    QParamBacklightVoken backlight = module->getParamConst().getParamBl();
    backlight.setIdleTimeoutSec(300);
    module->getParamRef().setParamBl(backlight);
    MyObxFileTables56::SParamVOKEN01V4 record{};
    QTest::ignoreMessage(QtWarningMsg, "Idle time-out of 300 s does not fit the LCD push-button record. Forced to 255.");
    MyObxFileTablesFiller56::fillTable(record, *module);
    // Byte 13 is the idle time-out, the same place where moduleRecord finds 1e for 30 s.
    QCOMPARE(reinterpret_cast<const quint8*>(&record)[13], quint8(255));
}

void TestLcdPictureRecords::outputRecord_data()
{
    QTest::addColumn<int>("align");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expectedAlign");
    QTest::addColumn<int>("expectedSize");
    // The alignment a new output starts with. The reading module is new, so this value remains
    // when the stored one is refused.
    const int defaultAlign = int(MyVokenFrame::AlignBottom | MyVokenFrame::AlignHCenter);
    // 34 is 32 + 2, 68 is 64 + 4 and 17 is 16 + 1: two bits each, and they are taken. 19 is 16 + 2
    // + 1 and 0 has no bit at all; both are refused.
    QTest::newRow("alignment 34 taken") << 34 << 2 << 34 << 2;
    QTest::newRow("alignment 19 kept") << 19 << 2 << defaultAlign << 2;
    QTest::newRow("alignment 0 kept") << 0 << 3 << defaultAlign << 3;
    QTest::newRow("alignment 68 taken") << 68 << 0 << 68 << 0;
    // The two checks are independent: the text size is refused and stays at FontSmall while the
    // alignment 17 of the same record is taken.
    QTest::newRow("text size 5 kept") << 17 << 5 << 17 << int(MyVokenFrame::FontSmall);
}

void TestLcdPictureRecords::outputRecord()
{
    QFETCH(int, align);
    QFETCH(int, size);
    QFETCH(int, expectedAlign);
    QFETCH(int, expectedSize);
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x23);
    QVokenOutIo* output = lcdTestOutput(module, 1);
    QParamVokenOut* param = output->getOutParamRef();
    param->setShowLabel(false);
    param->setShowValue(true);
    param->setTransparency(false);
    param->setTextSize(MyVokenFrame::FontMedium);
    param->setAlign(QFlags<MyVokenFrame::FrameAlign>(QFlag(36)));
    // Set to a value other than 0 to show that the filler does not write it: bytes 15, 18 and 19
    // stay 0 below, and linking the picture list is left to the picture writer.
    param->setZv2_pictList_Offset(9);

    MyObxFileTables56::SParamVOKENOUTV4 record{};
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *output));
    const QByteArray b = lcdTestBytes(&record, int(sizeof(record)));
    // Byte 4 is the label (off), byte 5 the value (on), byte 10 the text size 2 and byte 11 the
    // alignment 36 (24 in hex). Byte 8 is inverted: transparency off is stored as 1.
    QCOMPARE(b.left(20).toHex(), QByteArray("0102000000010000010002240000000000000000"));

    auto* raw = reinterpret_cast<quint8*>(&record);
    // The patched bytes turn the label on and, with byte 8 at 0, the transparency too, so the
    // values read must come from the record and not from the first output.
    raw[4] = 1;
    raw[8] = 0;
    raw[10] = quint8(size);
    raw[11] = quint8(align);
    // Byte 15 names the table that the index in bytes 18 and 19 belongs to, so the two are set
    // together.
    raw[15] = MyObxFileTables56::TablePictList;
    qToLittleEndian<quint16>(7, raw + 18);
    MyObxManager other;
    QVokenOutIo* read = lcdTestOutput(addLcdTestModule(other, 38, 0x24), 1);
    QVERIFY(MyObxFileTablesFiller56::fillObject(*read, record));
    const QParamVokenOut* got = read->getOutParamConst();
    QVERIFY(got->getShowLabel());
    QVERIFY(got->getShowValue());
    QVERIFY(got->getTransparency());
    QCOMPARE(int(got->getAlign()), expectedAlign);
    QCOMPARE(int(got->getTextSize()), expectedSize);
    QCOMPARE(got->getZv2_pictList_Offset(), quint16(7));
}

void TestLcdPictureRecords::pictureRecords()
{
    MyObxFileTables56::SPictListV1 entry{};
    QVERIFY(MyObxFileTablesFiller56::fillTable(entry, 0xFFFF, 5));
    // After the leading 01 come the table number 43 (2b), picture 5, position ffff and next 0, the
    // last three as little-endian 16-bit values.
    QCOMPARE(lcdTestBytes(&entry, int(sizeof(entry))).toHex(), QByteArray("012b0500ffff0000"));
    int fat = 0;
    int index = 0;
    QVERIFY(MyObxFileTablesFiller56::fillObject(fat, index, entry));
    // The position must come back as 65535; read as a signed 16-bit value it would be -1 and no
    // longer match the mark for a picture without a position.
    QCOMPARE(fat, 65535);
    QCOMPARE(index, 5);

    MyObxFileTables56::SPicturesV1 picture{};
    QVERIFY(MyObxFileTablesFiller56::fillTable(picture, QStringLiteral("caf\u00e9.png"), lcdTestCodec()));
    QCOMPARE(picture.used, quint8(1));
    QCOMPARE(QByteArray(picture.name), QByteArray("caf\xe9.png"));
    QString name;
    QVERIFY(MyObxFileTablesFiller56::fillObject(name, picture, lcdTestCodec()));
    QCOMPARE(name, QStringLiteral("caf\u00e9.png"));

    // Without a codec the name is read as UTF-8; a long name keeps 63 bytes.
    const QString longName = QString(70, QLatin1Char('x'));
    MyObxFileTablesFiller56::fillTable(picture, longName, lcdTestCodec());
    MyObxFileTablesFiller56::fillObject(name, picture, nullptr);
    QCOMPARE(name, longName.left(63));
    // Six bytes are five of text plus the literal's closing zero. Without that zero the x
    // characters left from the long name would follow.
    std::memcpy(picture.name, "\xc3\xa9t\xc3\xa9", 6);
    MyObxFileTablesFiller56::fillObject(name, picture, nullptr);
    QCOMPARE(name, QStringLiteral("\u00e9t\u00e9"));
}

// Covers two modules that share a picture. The table takes names in the order the outputs use them
// and holds bell.png once, while every use has a list entry of its own.
void TestLcdPictureRecords::writerSharesPictures()
{
    MyObxManager project;
    MyBaseVokenModule* first = addLcdTestModule(project, 38, 0x31);
    MyBaseVokenModule* second = addLcdTestModule(project, 41, 0x32);
    // Four outputs are displayed, so output 5, used below, lies beyond them.
    QCOMPARE(first->getNumberOfDisplayedIo(), 4);
    first->setPictureImageList({lcdTestPicture(QStringLiteral("lamp.png")), lcdTestPicture(QStringLiteral("bell.png"))});
    lcdTestOutput(first, 0)->addPictureData(lcdTestPicture(QStringLiteral("bell.png")));
    lcdTestOutput(first, 0)->addPictureData(lcdTestPicture(QStringLiteral("lamp.png")));
    lcdTestOutput(first, 2)->addPictureData(lcdTestPicture(QStringLiteral("shutter.png")));
    // Not displayed: kept in the model, not written.
    lcdTestOutput(first, 5)->addPictureData(lcdTestPicture(QStringLiteral("hidden.png")));
    second->setPictureImageList({lcdTestPicture(QStringLiteral("bell.png"))});
    lcdTestOutput(second, 1)->addPictureData(lcdTestPicture(QStringLiteral("bell.png")));
    lcdTestOutput(second, 1)->addPictureData(lcdTestPicture(QStringLiteral("missing.png")));

    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    // Both blank items must come before the writer runs, so that the first real entry gets index 1
    // and 0 stays free for "no picture" and "end of chain".
    tables.createBlankItem(MyObxFileTables56::TablePictList);
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    // The parameter records must be in place before the pictures are written, because the writer
    // puts the first entry's index into them.
    addLcdTestParamRecords(tables, first);
    addLcdTestParamRecords(tables, second);
    QVERIFY(writer.createPictureAndPictureList(lcdTestCodec()));

    QCOMPARE(lcdTestPictureTable(tables),
             QStringList({"bell.png", "lamp.png", "shutter.png", "missing.png"}));
    // Five picture uses and the blank item make 6.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TablePictList), 6);
    // The position is the picture's place in its own module's image list, counted from 1. bell.png
    // is second in the first module, hence 2 here, but first in the second module, hence 1 in
    // entry 4.
    QCOMPARE(lcdTestEntry(tables, 1), QStringLiteral("1/2/2"));
    QCOMPARE(lcdTestEntry(tables, 2), QStringLiteral("2/1/0"));
    // shutter.png is not in the module's image list, so its position is 65535; the picture is
    // still written and linked.
    QCOMPARE(lcdTestEntry(tables, 3), QStringLiteral("3/65535/0"));
    QCOMPARE(lcdTestEntry(tables, 4), QStringLiteral("1/1/5"));
    QCOMPARE(lcdTestEntry(tables, 5), QStringLiteral("4/65535/0"));
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(first, 0)), quint16(1));
    QCOMPARE(lcdTestParamRecord(tables, lcdTestOutput(first, 0))[15], quint8(MyObxFileTables56::TablePictList));
    // An output without pictures keeps 0 both as its index and as the table number in byte 15.
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(first, 1)), quint16(0));
    QCOMPARE(lcdTestParamRecord(tables, lcdTestOutput(first, 1))[15], quint8(0));
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(first, 2)), quint16(3));
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(first, 5)), quint16(0));
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(second, 1)), quint16(4));
    // The writer stores the index in the model's output as well as in the record.
    QCOMPARE(lcdTestOutput(second, 1)->getOutParamConst()->getZv2_pictList_Offset(), quint16(4));
    QCOMPARE(lcdTestOutput(first, 5)->getPictureDataList().size(), 1);
}

// Both modules ask for the same screensaver picture, but only the first has a parameter record to
// receive the link.
void TestLcdPictureRecords::screensaverPicture()
{
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 41, 0x41);
    MyBaseVokenModule* without = addLcdTestModule(project, 38, 0x42);
    for (MyBaseVokenModule* m : {module, without}) {
        QParamBacklightVoken backlight = m->getParamConst().getParamBl();
        backlight.setScreenSaverType(QParamBacklightVoken::ScreenSaverPersonalized);
        m->getParamRef().setParamBl(backlight);
        m->setScreenSaverPicture(QStringLiteral("bell.png"));
    }
    lcdTestOutput(module, 0)->addPictureData(lcdTestPicture(QStringLiteral("bell.png")));

    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(MyObxFileTables56::TablePictList);
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    addLcdTestParamRecords(tables, module);
    // Comes from the module without a record. The writer reports it, carries on and still returns
    // true.
    QTest::ignoreMessage(QtDebugMsg, "ERROR : SParamVOKEN01 not found");
    QVERIFY(writer.createPictureAndPictureList(lcdTestCodec()));

    // A record of its own even though the name is there already.
    QCOMPARE(lcdTestPictureTable(tables), QStringList({"bell.png", "bell.png", "bell.png"}));
    const quint8* record = lcdTestParamRecord(tables, module);
    QCOMPARE(record[31], quint8(MyObxFileTables56::TablePictures));
    QCOMPARE(qFromLittleEndian<quint16>(record + 32), quint16(2));
    // The module has no image list here, so the position is 65535.
    QCOMPARE(lcdTestEntry(tables, 1), QStringLiteral("1/65535/0"));
}

// Output 1 has no pictures itself, but its missing record ends the work on the outputs after it:
// c.png is not written and output 2 keeps index 0, although its own record exists. a.png, handled
// earlier, stays.
void TestLcdPictureRecords::missingOutputRecord()
{
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x51);
    lcdTestOutput(module, 0)->addPictureData(lcdTestPicture(QStringLiteral("a.png")));
    lcdTestOutput(module, 2)->addPictureData(lcdTestPicture(QStringLiteral("c.png")));
    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(MyObxFileTables56::TablePictList);
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    addLcdTestParamRecords(tables, module, {1});
    QTest::ignoreMessage(QtDebugMsg, "parameters for voken not found");
    QVERIFY(writer.createPictureAndPictureList(lcdTestCodec()));
    QCOMPARE(lcdTestPictureTable(tables), QStringList({"a.png"}));
    QCOMPARE(lcdTestFirstPictList(tables, lcdTestOutput(module, 2)), quint16(0));
}

void TestLcdPictureRecords::pictureNameNotKeptIsReported_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reported");
    QTest::newRow("fits") << "bell.png" << false;
    // 74 characters, more than the 63 bytes the name field keeps.
    QTest::newRow("longer than the field") << QString(70, QLatin1Char('n')) + ".png" << true;
    // These characters have no place in Windows-1252, so the name cannot be stored even though it
    // is short.
    QTest::newRow("outside the code page") << QStringLiteral("\u65e5\u672c.png") << true;
}

// A user image whose name the picture table cannot hold goes into the save
// report, which the user sees, not only into the log.
void TestLcdPictureRecords::pictureNameNotKeptIsReported()
{
    QFETCH(QString, name);
    QFETCH(bool, reported);
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x61);
    module->setModuleName(QStringLiteral("Hall"));
    lcdTestOutput(module, 0)->addPictureData(lcdTestPicture(name));
    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(MyObxFileTables56::TablePictList);
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    addLcdTestParamRecords(tables, module);
    // A name that does not fit is no failure: the call returns true and the loss shows only in the
    // report checked below.
    QVERIFY(writer.createPictureAndPictureList(lcdTestCodec()));
    const QList<myObxConversionInfo::ErrorItem> report = writer.getSaveReport().getErrors();
    QCOMPARE(report.size(), reported ? 1 : 0);
    if (reported) {
        QCOMPARE(report.first().level, myObxConversionInfo::LevelWarning);
        // Only the start of the text is compared, so more may follow it. Passing both values to
        // one arg call keeps a percent sign in the name from being taken for a placeholder.
        QVERIFY(report.first().description.startsWith(
            QStringLiteral("The picture name \"%1\" of %2 does not fit the project file").arg(
                name, module->getModuleNameWithAdr(false, false))));
    }
}

void TestLcdPictureRecords::convertPaths_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // A library picture loses its folder and its lcd- prefix and gets the extension png:
    // lcd-B1-R-bell.BMP becomes bell.png. The next row shows that upper case and backslashes make
    // no difference.
    QTest::newRow("library path") << "flat/lcd-B1-R-bell.BMP" << "bell.png";
    QTest::newRow("library path, backslash") << "FLAT\\lcd-Prg-fan.Bmp" << "fan.png";
    QTest::newRow("button folder") << "B2x/lamp.png" << "lamp.png";
    QTest::newRow("program folder") << "prg\\door.png" << "door.png";
    QTest::newRow("plain name") << "bell.png" << "bell.png";
    // For other paths just the last part remains, so a stored name cannot lead out of the picture
    // folder.
    QTest::newRow("parent folders") << "../../etc/passwd" << "passwd";
    QTest::newRow("absolute path") << "/home/user/pic.png" << "pic.png";
    QTest::newRow("drive path") << "C:\\pictures\\a.png" << "a.png";
    // When nothing usable is left after the last separator, or only "..", the name becomes empty
    // and not a path.
    QTest::newRow("parent only") << ".." << "";
    QTest::newRow("button folder to parent") << "B1/.." << "";
    QTest::newRow("folder only") << "B3/" << "";
}

void TestLcdPictureRecords::convertPaths()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    // The blank item takes index 0, so the picture lands at index 1, the offset named in the
    // warning.
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    addLcdTestPicture(tables, stored);
    if (expected.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, "Picture name at offset 1 is no file name: no picture");
    QVERIFY(reader.convertSPicturesPath());
    const auto* record = static_cast<const MyObxFileTables56::SPicturesV1*>(tables.getItemInObx(MyObxFileTables56::TablePictures, 1));
    QCOMPARE(QString::fromLatin1(record->name), expected);
    // The record stays in use even when its name was emptied, so the indexes of the pictures after
    // it do not move.
    QCOMPARE(record->used, quint8(1));
    // Converting a bare name again must change nothing, the empty name included.
    QCOMPARE(MyObxFileReader::barePictureName(expected), expected);
}

// Entries 1 and 2 are sound in every row; the row sets the third entry and where the second one
// leads. Whatever breaks the chain, the pictures read before that point are kept.
void TestLcdPictureRecords::rebuildChain_data()
{
    QTest::addColumn<int>("thirdTable");
    QTest::addColumn<int>("thirdPicture");
    QTest::addColumn<int>("secondNext");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("firstOutput");
    const QStringList two = {"a.png@1", "b.png@65535"};
    const QStringList three = {"a.png@1", "b.png@65535", "c.png@3"};
    QTest::newRow("whole chain") << 43 << 3 << 3 << QString() << three;
    QTest::newRow("entry of table 41")
        << 41 << 3 << 3 << "Bad table used to refer to IO picturess. PICTURES (43) expected, got 41" << two;
    // Following this link without a check would never end. The reader stops when it meets entry 1
    // again and does not add a.png twice.
    QTest::newRow("chain back to its start") << 43 << 3 << 1 << "Picture list chain loops back to offset 1" << two;
    // The table has entries 0 to 4, so 9 does not exist.
    QTest::newRow("next out of range") << 43 << 3 << 9 << "No SPicLst entry not found at offset 9" << two;
    // The entry itself is found, but it asks for picture 7 and the table ends at 4.
    QTest::newRow("missing picture") << 43 << 7 << 3 << "No SPicture entry not found at offset 7" << two;
}

void TestLcdPictureRecords::rebuildChain()
{
    QFETCH(int, thirdTable);
    QFETCH(int, thirdPicture);
    QFETCH(int, secondNext);
    QFETCH(QString, warning);
    QFETCH(QStringList, firstOutput);
    MyObxManager project;
    MyBaseVokenModule* module = addLcdTestModule(project, 38, 0x61);
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(MyObxFileTables56::TablePictures);
    tables.createBlankItem(MyObxFileTables56::TablePictList);
    // After the blank item these names get the indexes 1 to 4, which the entries below refer to.
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"})
        addLcdTestPicture(tables, QLatin1String(name));
    addLcdTestEntry(tables, MyObxFileTables56::TablePictures, 1, 1, 2);
    addLcdTestEntry(tables, MyObxFileTables56::TablePictures, 2, 0xFFFF, quint16(secondNext));
    addLcdTestEntry(tables, quint8(thirdTable), quint16(thirdPicture), 3, 0);
    // Entry 4 is a chain of its own for output 3. It shows that a broken chain on output 0 does
    // not keep later outputs from being read.
    addLcdTestEntry(tables, MyObxFileTables56::TablePictures, 4, 2, 0);
    // The reader starts from these indexes in the model, which fillObject normally sets from the
    // output record.
    lcdTestOutput(module, 0)->getOutParamRef()->setZv2_pictList_Offset(1);
    lcdTestOutput(module, 3)->getOutParamRef()->setZv2_pictList_Offset(4);

    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    reader.rebuildVokenPictureLists();
    QCOMPARE(lcdTestNames(lcdTestOutput(module, 0)->getPictureDataList()), firstOutput);
    QCOMPARE(lcdTestNames(lcdTestOutput(module, 3)->getPictureDataList()), QStringList({"d.png@2"}));
    // The module's image list is put together from its outputs in turn: d.png comes last although
    // its position is 2.
    QCOMPARE(lcdTestNames(module->getPictureImageList()), firstOutput + QStringList({"d.png@2"}));
    // Held by value, so it stays valid whether or not the getter returns a temporary list.
    const MyZvEnum::pictureListData first = module->getPictureImageList().first();
    QCOMPARE(first.pictureId, quint32(0xFFFFFFFF));
    QVERIFY(!first.systemFlag);
}

// Takes the fixture project through the writer's and the reader's picture steps without a file in
// between.
void TestLcdPictureRecords::roundTrip()
{
    MyObxManager project;
    TestObxProject::addLcdPictures(project);
    MyObxFileWriter writer(project);
    qZV2_TableManager& written = writer.getTables();
    written.createBlankItem(MyObxFileTables56::TablePictList);
    written.createBlankItem(MyObxFileTables56::TablePictures);
    // The helper uses the module without a null check, so the fixture may contain only modules of
    // this class.
    for (QBaseModule* module : project.getModuleList())
        addLcdTestParamRecords(written, dynamic_cast<MyBaseVokenModule*>(module));
    QVERIFY(writer.createPictureAndPictureList(lcdTestCodec()));

    // The same modules opened from those tables.
    MyObxManager opened;
    MyObxFileReader reader(opened);
    qZV2_TableManager& tables = reader.getTables();
    // Only the records are copied, not the places filed by address. That is why the loop below
    // looks up parameter records in the written tables; their picture indexes hold in both.
    for (MyObxFileTables56::ZvTable56 table : {MyObxFileTables56::TableParametre48, MyObxFileTables56::TablePictList, MyObxFileTables56::TablePictures})
        copyLcdTestTable(written, tables, table);
    for (QBaseModule* source : project.getModuleList()) {
        // The low 24 bits of the address are passed as the serial number, so each opened module
        // can be matched with its source.
        MyBaseVokenModule* module =
            addLcdTestModule(opened, source->getModuleType(), source->getAbsoluteAdr() & 0xFFFFFF);
        QVERIFY(module);
        module->setModuleName(source->getModuleName());
        const quint8* record = lcdTestParamRecord(written, source);
        MyObxFileTables56::SParamVOKEN01V4 moduleRecord{};
        // The lookup gives plain bytes; copying them into a typed record avoids reading through a
        // cast pointer.
        std::memcpy(&moduleRecord, record, sizeof(moduleRecord));
        QVERIFY(MyObxFileTablesFiller56::fillObject(*module, moduleRecord));
        for (int n = 0; n < MyBaseVokenModule::KeyCount; ++n) {
            MyObxFileTables56::SParamVOKENOUTV4 outRecord{};
            std::memcpy(&outRecord, lcdTestParamRecord(written, lcdTestOutput(static_cast<MyBaseVokenModule*>(source), n)),
                        sizeof(outRecord));
            // This also restores the index of the first picture entry, which
            // rebuildVokenPictureLists needs later.
            QVERIFY(MyObxFileTablesFiller56::fillObject(*lcdTestOutput(module, n), outRecord));
        }
        // The screensaver picture as the extra-data pass finds it.
        if (record[31] == MyObxFileTables56::TablePictures) {
            // The module record holds just the index of the picture, so the name is fetched from
            // the picture table and set separately.
            QString name;
            MyObxFileTablesFiller56::fillObject(
                name, *static_cast<const MyObxFileTables56::SPicturesV1*>(tables.getItemInObx(MyObxFileTables56::TablePictures, qFromLittleEndian<quint16>(record + 32))),
                lcdTestCodec());
            module->setScreenSaverPicture(name);
        }
    }
    // Names are converted before the lists are rebuilt, because rebuilding takes the names from
    // the table as they are at that moment.
    QVERIFY(reader.convertSPicturesPath());
    reader.rebuildVokenPictureLists();
    // An empty string means that no difference was found; otherwise the text appears in the
    // failure message.
    QCOMPARE(TestObxProject::compareLcdPicturesAndStations(project, opened), QString());
    // bell.png stands here twice because the outputs share one record and the screensaver gets its
    // own.
    QCOMPARE(lcdTestPictureTable(written),
             QStringList({"bell.png", "lamp.png", "shutter 38.png", "shutter 41.png", "bell.png"}));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below, after the class.
AMBERVAULT_TEST_APPLESS(TestLcdPictureRecords)
#include "tst_lcdpicturerecords.moc"
