/*
 * Checks how the parameter records of table 41 are changed on save and read on load, using tables
 * that the tests fill by hand instead of a whole file. Most tests share a fixture with one LCD
 * module and one sensor: they build it, add the records, patch single bytes where a case needs it,
 * and then run createExtraDataList() on a writer or addParamExtraData() on a reader. That order
 * matters, because both calls work on records that have to be in the tables already. Room keys and
 * a failing save use small projects of their own.
 */
#include "core/io/qbaseio.h"
#include "core/io/qvokenoutio.h"
#include "core/modules/family/mybasevokenmodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qvarsysobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/qparamvoken.h"
#include "core/params/qparamvokenout.h"
#include "core/project/myobxmanager.h"
#include "core/project/myparamdatarecord.h"
#include "support/testmain.h"
#include "support/testmodules.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

// Qt Test pairs functionCode and screensaverPicture with their _data slots, which supply the rows.
// No slot leaves anything behind for another one, since each builds its own project.
class TestExtraDataRecords : public QObject
{
    Q_OBJECT

private slots:
    void lcdOutputsWritten();
    void lcdOutputsRead();
    void shownObjectOfWrongKind();
    void oldFileColours();
    void functionCode_data();
    void functionCode();
    void screensaverPicture_data();
    void screensaverPicture();
    void roomKeys();
    void wrongTouchScreenClassFailsTheSave();
};

namespace {

using ExtraTables = MyObxFileTables56::ZvTable56;

// An LCD push-button, a touch screen's sensor at I/O-table index 17, and its parameter
// records in table 41 behind a record of another owner at index 0.
struct ExtraDataLcd
{
    // lcd and sensor point to objects obtained from this project; the fixture does not delete
    // them, and they must not be used once the project is gone.
    MyObxManager project;
    MyBaseVokenModule* lcd = nullptr;
    QBaseIo* sensor = nullptr;

    // QVERIFY returns only from the function it stands in, so a failure here ends build() but not
    // the test. Callers therefore check QTest::currentTestFailed() right afterwards; without that
    // they would go on with null pointers.
    void build()
    {
        lcd = dynamic_cast<MyBaseVokenModule*>(
            project.CreateModuleItem(QBaseModuleDefs::XVOKEN01, 0x31, QVersionNumber(2)));
        QVERIFY(lcd);
        QBaseModule* screen = project.CreateModuleItem(QBaseModuleDefs::XOLM02, 0x32, QVersionNumber(2));
        QVERIFY(screen);
        sensor = screen->getIo(QBaseIoDefs::TypeTempIo, 0);
        QVERIFY(sensor);
        // Set by hand because no I/O table is built for the fixture. The written record must show
        // this index, and prepareReader() maps the same number back to the sensor.
        sensor->zv2_setOffset(17);
    }

    // Meant for 0 to 5, the outputs that addRecords() writes a record for. The cast gives null for
    // an I/O of another class.
    QVokenOutIo* output(int index) const { return dynamic_cast<QVokenOutIo*>(lcd->getOutIo(index)); }

    // Adds the filler, then the module's record, then one for each of the six outputs. The
    // function codes go into the module's record only; the output records are encoded from default
    // values, so a test that needs a shown object patches its bytes afterwards.
    void addRecords(qZV2_TableManager& tables, const std::array<quint8, 6>& functions)
    {
        // Keeps the real records off index 0, so a lookup that falls back to 0 cannot hit the
        // right record by chance.
        tables.AddInTable(ExtraTables::TableParametre48,
                          qZV2_TableManager::allocateTablePtr(ExtraTables::TableParametre48), 0);
        MyParamDataRecord::VokenModuleValues values;
        values.outputFunctions = functions;
        addRecord(tables, lcd->getExtendedAddr(), MyParamDataRecord::encodeVoken01(lcd->getParamConst(), values));
        for (int index = 0; index < 6; ++index) {
            MyParamDataRecord::VokenOutValues outValues;
            addRecord(tables, output(index)->getExtendedAddr(),
                      MyParamDataRecord::encodeVokenOut(*output(index)->getOutParamConst(), outValues));
        }
    }

    // Stores one encoded record and notes its index under the owner's address, which is the link
    // recordOf() follows.
    static int addRecord(qZV2_TableManager& tables, quint64 owner, const QByteArray& bytes)
    {
        void* record = qZV2_TableManager::allocateTablePtr(ExtraTables::TableParametre48);
        // Copies 52 bytes at most: 40 encoded bytes would be copied whole, 60 would be cut to 52.
        // With shorter input the rest of the record stays as it was allocated.
        std::memcpy(record, bytes.constData(), size_t(qMin(bytes.size(), 52)));
        const int index = tables.AddInTable(ExtraTables::TableParametre48, record, 0);
        // The pair is the table number followed by the index within that table.
        tables.setParamZv2TableOffsetForUsn(owner, qMakePair(quint8(41), quint16(index)));
        return index;
    }

    // Goes from the owner to its index and from there to the bytes. The pointer leads into the
    // table itself, so a write through it changes what the reader will find. Call it after
    // addRecords(), which registers the owner.
    static quint8* recordOf(const qZV2_TableManager& tables, quint64 owner)
    {
        return static_cast<quint8*>(
            tables.getItemInObx(ExtraTables::TableParametre48, tables.getParamZv2TableOffsetFromUsn(owner).second));
    }

    // The reader's maps as the object builders leave them.
    void prepareReader(MyObxFileReader& reader)
    {
        // Finding an object from a record takes two steps, and each needs its entry: the tables
        // lead from inputs index 17 to the sensor's address, and the object map leads from that
        // address to the object.
        reader.getObjectMap().insert(sensor->getExtendedAddr(), sensor);
        reader.getTables().setIoZv2TableOffsetForUsn(sensor->getExtendedAddr(),
                                                     qMakePair(ExtraTables::TableInputs, quint16(17)));
    }
};

} // namespace

// The module's record starts with six zero function codes, so the codes found at the end were put
// there by createExtraDataList() and not by addRecords().
void TestExtraDataRecords::lcdOutputsWritten()
{
    ExtraDataLcd fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    fixture.output(0)->setTypeOutput(QVokenOutIo::FunctionTemperature);
    fixture.output(0)->setOutput(fixture.sensor);
    fixture.output(1)->setTypeOutput(QVokenOutIo::FunctionPictureOutput7);
    fixture.output(2)->setTypeOutput(QVokenOutIo::FunctionButton);
    // A button shows no object, so this sensor must not reach the record; the loop at the end
    // checks that for output 2.
    fixture.output(2)->setOutput(fixture.sensor);
    for (int index = 3; index < 6; ++index)
        fixture.output(index)->setTypeOutput(QVokenOutIo::FunctionNone);
    MyObxFileWriter writer(fixture.project);
    fixture.addRecords(writer.getTables(), {{0, 0, 0, 0, 0, 0}});
    QVERIFY(writer.createExtraDataList(nullptr));

    const qZV2_TableManager& tables = writer.getTables();
    const quint8* module = ExtraDataLcd::recordOf(tables, fixture.lcd->getExtendedAddr());
    // Bytes 4 to 9 hold one function code for each output: temperature gives 2, picture output 7
    // gives 7, the button gives 1 and the three unused outputs give 0. The explicit length keeps
    // the zero bytes in the comparison.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(module + 4), 6), QByteArray("\x02\x07\x01\x00\x00\x00", 6));
    const quint8* shows = ExtraDataLcd::recordOf(tables, fixture.output(0)->getExtendedAddr());
    // Byte 14 names the table of the shown object and bytes 16 and 17 its index, low byte first.
    // The sensor is entry 17 of table 2.
    QCOMPARE(int(shows[14]), 2);
    QCOMPARE(int(qFromLittleEndian<quint16>(shows + 16)), 17);
    // Function 7 without an I/O, and a function that shows nothing, keep 0.
    for (int index : {1, 2}) {
        const quint8* none = ExtraDataLcd::recordOf(tables, fixture.output(index)->getExtendedAddr());
        QCOMPARE(int(none[14]), 0);
        QCOMPARE(int(qFromLittleEndian<quint16>(none + 16)), 0);
    }
}

void TestExtraDataRecords::lcdOutputsRead()
{
    ExtraDataLcd fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    MyObxFileReader reader(fixture.project);
    fixture.addRecords(reader.getTables(), {{2, 7, 8, 0, 1, 5}});
    fixture.prepareReader(reader);
    // Patches the record to what the save test expects for a shown sensor: table 2, index 17.
    quint8* shows = ExtraDataLcd::recordOf(reader.getTables(), fixture.output(0)->getExtendedAddr());
    shows[14] = 2;
    qToLittleEndian<quint16>(17, shows + 16);
    // Output 2 names the sensor for function 8 (any I/O).
    quint8* any = ExtraDataLcd::recordOf(reader.getTables(), fixture.output(2)->getExtendedAddr());
    any[14] = 2;
    qToLittleEndian<quint16>(17, any + 16);

    // A record that names no object holds table 0 and index 0. Looking that up gives this warning,
    // yet the read must still succeed. ignoreMessage() covers one such message and fails the test
    // if it does not appear.
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 0-0");
    QVERIFY(reader.addParamExtraData());
    QCOMPARE(fixture.output(0)->getOutputFunctionType(), 2);
    QCOMPARE(fixture.output(0)->getOutput(), fixture.sensor);
    QCOMPARE(fixture.output(1)->getOutputFunctionType(), 7);
    QVERIFY(!fixture.output(1)->getOutput());
    QCOMPARE(fixture.output(2)->getOutputFunctionType(), 8);
    QCOMPARE(fixture.output(2)->getOutput(), fixture.sensor);
    QCOMPARE(fixture.output(4)->getOutputFunctionType(), 1);
    QCOMPARE(fixture.output(5)->getOutputFunctionType(), 5);
}

// The shown object is the LCD's own first I/O, fully mapped under index 18, so the lookup succeeds
// and only the check of its kind can turn it down.
void TestExtraDataRecords::shownObjectOfWrongKind()
{
    ExtraDataLcd fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    QBaseIo* key = fixture.lcd->getIo(0);
    // Guards the premise: with a temperature I/O here the reader would have nothing to refuse.
    QVERIFY(key && key->getZvIoObjType() != QBaseIoDefs::TypeTempIo);
    MyObxFileReader reader(fixture.project);
    fixture.addRecords(reader.getTables(), {{2, 0, 0, 0, 0, 0}});
    reader.getObjectMap().insert(key->getExtendedAddr(), key);
    reader.getTables().setIoZv2TableOffsetForUsn(key->getExtendedAddr(), qMakePair(ExtraTables::TableInputs, quint16(18)));
    quint8* shows = ExtraDataLcd::recordOf(reader.getTables(), fixture.output(0)->getExtendedAddr());
    shows[14] = 2;
    qToLittleEndian<quint16>(18, shows + 16);
    QTest::ignoreMessage(QtDebugMsg, " QBaseIo is not a sensor Io 18");
    QVERIFY(reader.addParamExtraData());
    // The function stays; the output shows nothing.
    QCOMPARE(fixture.output(0)->getOutputFunctionType(), 2);
    QVERIFY(!fixture.output(0)->getOutput());
}

// A file of version 35 takes the module's colours from the record of its first output, while
// version 36 leaves the module's colours alone. Bytes 20 to 22 are the red, green and blue of the
// text, bytes 28 to 30 those of the background.
void TestExtraDataRecords::oldFileColours()
{
    for (unsigned int version : {35u, 36u}) {
        ExtraDataLcd fixture;
        fixture.build();
        if (QTest::currentTestFailed())
            return;
        // These colours differ from those in the record, so kept colours can be told from read
        // ones.
        fixture.lcd->getParamRef().setTextColor(QColor(1, 2, 3));
        fixture.lcd->getParamRef().setBackColor(QColor(4, 5, 6));
        MyObxFileReader reader(fixture.project);
        reader.getTables().setObxFileVersion(version);
        fixture.addRecords(reader.getTables(), {{0, 0, 0, 0, 0, 0}});
        quint8* first = ExtraDataLcd::recordOf(reader.getTables(), fixture.output(0)->getExtendedAddr());
        // 255, 0, 0 makes the text red; 0, 0, 255 further down makes the background blue.
        first[20] = 255;
        first[21] = 0;
        first[22] = 0;
        first[28] = 0;
        first[29] = 0;
        first[30] = 255;
        QVERIFY(reader.addParamExtraData());
        const bool old = version == 35;
        QCOMPARE(fixture.lcd->getParamConst().getTextColor(), old ? QColor(Qt::red) : QColor(1, 2, 3));
        QCOMPARE(fixture.lcd->getParamConst().getBackColor(), old ? QColor(Qt::blue) : QColor(4, 5, 6));
    }
}

// The columns are the code byte in the module's record, the function expected on the output after
// reading, and the debug message that has to appear. Codes 4 and 11 are unknown and end as 0,
// while 3 is kept although the reader logs a message for it.
void TestExtraDataRecords::functionCode_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("function");
    QTest::addColumn<QString>("message");
    QTest::newRow("4") << 4 << 0 << QStringLiteral("Type function not handled in enum");
    QTest::newRow("11") << 11 << 0 << QStringLiteral("Type function not handled in enum");
    QTest::newRow("3") << 3 << 3 << QStringLiteral(" To do add QBaseIo to obj ");
    QTest::newRow("0") << 0 << 0 << QString();
}

void TestExtraDataRecords::functionCode()
{
    QFETCH(int, stored);
    QFETCH(int, function);
    QFETCH(QString, message);
    ExtraDataLcd fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    // Button is function 1, which no row expects, so a reader that left the output untouched would
    // fail every row.
    fixture.output(0)->setTypeOutput(QVokenOutIo::FunctionButton);
    MyObxFileReader reader(fixture.project);
    fixture.addRecords(reader.getTables(), {{quint8(stored), 0, 0, 0, 0, 0}});
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    // Code 3 also makes the reader look up a shown object, and the unpatched record names table 0,
    // index 0.
    if (stored == 3)
        QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 0-0");
    QVERIFY(reader.addParamExtraData());
    QCOMPARE(fixture.output(0)->getOutputFunctionType(), function);
}

void TestExtraDataRecords::screensaverPicture_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("present") << true;
    QTest::newRow("missing") << false;
}

void TestExtraDataRecords::screensaverPicture()
{
    QFETCH(bool, present);
    ExtraDataLcd fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    MyObxFileReader reader(fixture.project);
    qZV2_TableManager& tables = reader.getTables();
    // The blank item takes index 0, so the picture added next gets index 1, the one the module's
    // record names.
    tables.createBlankItem(ExtraTables::TablePictures);
    if (present) {
        auto* picture =
            static_cast<MyObxFileTables56::SPicturesV1*>(qZV2_TableManager::allocateTablePtr(ExtraTables::TablePictures));
        picture->used = 1;
        // The stored name includes folders, but the module is expected to receive only the part
        // after the last slash.
        std::strcpy(picture->name, "pics/night/sunset.png");
        tables.AddInTable(ExtraTables::TablePictures, picture, 0);
    }
    fixture.addRecords(tables, {{9, 0, 0, 0, 0, 0}});
    quint8* module = ExtraDataLcd::recordOf(tables, fixture.lcd->getExtendedAddr());
    // Bytes 31 to 33 name the screensaver picture by table and index. In the "missing" row index 1
    // does not exist, and the read must succeed all the same.
    module[31] = 43;
    qToLittleEndian<quint16>(1, module + 32);
    fixture.prepareReader(reader);
    quint8* shows = ExtraDataLcd::recordOf(tables, fixture.output(0)->getExtendedAddr());
    // Names a sensor that can be found, to show that function 9 ignores it: the output must end up
    // without an object.
    shows[14] = 2;
    qToLittleEndian<quint16>(17, shows + 16);
    QVERIFY(reader.addParamExtraData());
    QCOMPARE(fixture.lcd->getScreenSaverPicture(), present ? QStringLiteral("sunset.png") : QString());
    // Without its picture only the screensaver is left out.
    QCOMPARE(fixture.output(0)->getOutputFunctionType(), 9);
    QVERIFY(!fixture.output(0)->getOutput());
}

// Rooms are stored as their index in the house table, here 1 for the floor and 2 for the kitchen.
// An I/O without a room keeps whatever its record held.
void TestExtraDataRecords::roomKeys()
{
    MyObxManager project;
    MyHouseLayout& house = project.getHouseLayoutRef();
    MyRoomObject* floor = house.addnewFloor(QStringLiteral("Ground"));
    MyRoomObject* kitchen = house.addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XQUMA08, 0x31, QVersionNumber(2));
    QVERIFY(module && module->getNumberOfIo() >= 3);
    QBaseIo* inKitchen = module->getIo(0);
    QBaseIo* onFloor = module->getIo(1);
    QBaseIo* nowhere = module->getIo(2);
    inKitchen->setRoomId(kitchen->getRoomId());
    onFloor->setRoomId(floor->getRoomId());
    QVarSysObj* varSys = project.getVariableSysList().value(1);
    QVERIFY(varSys);
    varSys->setRoomId(kitchen->getRoomId());

    MyObxFileWriter writer(project);
    // Has to run before createExtraDataList(), which writes the rooms' places in this table into
    // the other records.
    QVERIFY(writer.createTHouseTable(nullptr));
    qZV2_TableManager& tables = writer.getTables();
    // Gives I/O 0 to 2 the records of the same index. The 9 is a marker that matches no room here,
    // so an untouched field can be told from a written one.
    for (int index = 0; index < 3; ++index) {
        module->getIo(index)->zv2_setOffset(index);
        auto* record = static_cast<TIn*>(qZV2_TableManager::allocateTablePtr(ExtraTables::TableInputs));
        record->used = 1;
        record->roomOffset = qToLittleEndian<quint16>(9);
        tables.AddInTable(ExtraTables::TableInputs, record, 0);
    }
    // The variable already has an offset, so records are added up to and including that index;
    // otherwise there would be none to fill or to look up.
    for (int index = 0; index <= varSys->zv2_getOffset(); ++index) {
        auto* record = static_cast<MyObxFileTables56::SVarV4*>(
            qZV2_TableManager::allocateTablePtr(ExtraTables::TableVariableSysteme));
        record->roomIndex = qToLittleEndian<quint16>(9);
        tables.AddInTable(ExtraTables::TableVariableSysteme, record, 0);
    }
    QVERIFY(writer.createExtraDataList(nullptr));

    auto roomOf = [&tables](QBaseIo* io) {
        return int(qFromLittleEndian(
            static_cast<TIn*>(tables.getItemInObx(ExtraTables::TableInputs, quint16(io->zv2_getOffset())))->roomOffset));
    };
    QCOMPARE(roomOf(inKitchen), 2);
    QCOMPARE(roomOf(onFloor), 1);
    QCOMPARE(roomOf(nowhere), 9);
    const auto* variable = static_cast<MyObxFileTables56::SVarV4*>(
        tables.getItemInObx(ExtraTables::TableVariableSysteme, quint16(varSys->zv2_getOffset())));
    QCOMPARE(int(qFromLittleEndian(variable->roomIndex)), 2);
}

// The dummy module has the type XOLM02 without being a QXolm02Module, so the cast during the save
// fails. The step must report this, and createZv2Tables(), which runs the step, must fail too.
void TestExtraDataRecords::wrongTouchScreenClassFailsTheSave()
{
    MyObxManager project;
    project.addModule(TestModules::dummyModule(QBaseModuleDefs::XOLM02, 0x41).release());
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QXolm02Module");
    QVERIFY(!writer.createExtraDataList(nullptr));

    // Each ignoreMessage() call covers a single message, and the one above is used up, so the cast
    // warning has to be announced again.
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QXolm02Module");
    QTest::ignoreMessage(QtWarningMsg, "Table builder createExtraDataList failed");
    QVERIFY(!writer.createZv2Tables(nullptr));
}

AMBERVAULT_TEST_APPLESS(TestExtraDataRecords)
#include "tst_extradatarecords.moc"
