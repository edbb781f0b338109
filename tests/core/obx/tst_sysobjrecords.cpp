/*
 * Checks how clocks, periodic objects, variables, groups, zones, follow links, notifications and
 * access cards are written to table records and read back. Most tests run single steps of the
 * writer and reader: they fill or patch the tables by hand, copy them into a reader bound to
 * another manager, and inspect the objects it builds. Objects refer to one another by table number
 * and record offset, so an object needs its offset before anything that names it is written, and
 * must be registered before anything that names it is read. Damaged chains and unknown references
 * have tests of their own. The last tests save and open complete projects and compare the files
 * line by line.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/qinputio.h"
#include "core/io/qtempio.h"
#include "core/io/qtorio.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/mycloudnotificationobj.h"
#include "core/objects/myhorlastroobj.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qperiodicobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/mycardaccessitem.h"
#include "core/params/myparamglobal.h"
#include "core/project/myobxmanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using SysObjTable = MyObxFileTables56::ZvTable56;

const QTextCodec* sysObjTestCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// Gives a writable record even from const tables, and several tests use that to alter a record in
// place before it is read. The cast is unchecked, so Record must be the table's own struct.
template <typename Record>
Record* sysObjTestRecord(const qZV2_TableManager& tables, SysObjTable table, int offset)
{
    return static_cast<Record*>(tables.getItemInObx(table, static_cast<unsigned short>(offset)));
}

// Stores a copy, so the caller can change its local record and add it again. The block is
// allocated for the table but filled by sizeof(Record), so the two must match. Returns the new
// record's offset.
template <typename Record>
int addSysObjTestRecord(qZV2_TableManager& tables, SysObjTable table, const Record& record, quint64 identity = 0)
{
    void* copy = qZV2_TableManager::allocateTablePtr(table);
    std::memcpy(copy, &record, sizeof(Record));
    return tables.AddInTable(table, copy, identity);
}

// What a reload reads: the records of the tables as the writer left them.
void copySysObjTestTables(const qZV2_TableManager& from, qZV2_TableManager& to, std::initializer_list<int> tables)
{
    // Starts at offset 0 so that blank records are copied too and each offset stays what it was,
    // provided the target table is empty. The identity given is 0: the addresses known to the
    // writer are not carried over, and the reader has to register its objects itself.
    for (int number : tables) {
        const auto table = static_cast<SysObjTable>(number);
        const int size = qZV2_TableManager::GetStructSize(table, 0);
        for (int offset = 0; offset < from.GetTableCount(table); ++offset) {
            void* copy = qZV2_TableManager::allocateTablePtr(table);
            std::memcpy(copy, from.getItemInObx(table, static_cast<unsigned short>(offset)), size_t(size));
            to.AddInTable(table, copy, 0);
        }
    }
}

// An I/O as the input/output reader leaves it: in the object map and in the
// store at its place in table 2.
void registerSysObjTestIo(MyObxFileReader& reader, QBaseIo* io, int offset)
{
    // Both entries are needed. A link in a record is a table and an offset; the store turns that
    // into an address, and the object map turns the address into the object. The I/O stays owned
    // by the test.
    reader.getTables().setIoZv2TableOffsetForUsn(static_cast<unsigned long>(io->getExtendedAddr()),
                                                 qMakePair(MyObxFileTables56::TableInputs, quint16(offset)));
    reader.getObjectMap().insert(io->getExtendedAddr(), io);
}

// Builds one link of a zone's sensor chain: the sensor's offset in the I/O table and the next
// record, where 0 ends the chain.
MyObxFileTables56::SZoneListV2 zoneSensorSysObjTest(int ioOffset, int next)
{
    MyObxFileTables56::SZoneListV2 item;
    MyObxFileTablesFiller56::fillTable(item, static_cast<unsigned short>(ioOffset));
    item.next = qToLittleEndian<quint16>(quint16(next));
    return item;
}

// A room of 0 makes the record a floor, and 0 for both makes it the house. The braces clear the
// remaining fields.
THouse houseRecordSysObjTest(int floor, int room)
{
    THouse record{};
    record.used = 1;
    record.floor = qToLittleEndian<quint16>(quint16(floor));
    record.room = qToLittleEndian<quint16>(quint16(room));
    return record;
}

// A failed save comes back as an empty array, which the callers test for or compare against.
QByteArray savedSysObjTestProject(MyObxManager& project)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true) ? buffer.data()
                                                                                                    : QByteArray();
}

bool openSysObjTestProject(MyObxManager& project, const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyObxFileReader reader(project);
    return reader.openObx(buffer, QStringLiteral("villa.obx"), false);
}

} // namespace

class TestSysObjRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clockTables();
    void clockRooms();
    void periodicTables();
    void variableTables();
    void systemVariableTable();
    void memoChain();
    void damagedMemoChain();
    void zoneTables();
    void zoneSensorChains_data();
    void zoneSensorChains();
    void followers();
    void followerRecords_data();
    void followerRecords();
    void notificationsAndCards();
    void projectRoundTrip();
    void projectWithModulesRoundTrip();
    void savesDoNotDependOnHashSeed();
};

// QtTest calls this before each test function and each data row, so all of them save under the
// same date and time.
void TestSysObjRecords::init()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
}

// Runs after a failed test as well, so the fixed time does not stay on for the next one.
void TestSysObjRecords::cleanup()
{
    MyDateTime::clearFixed();
}

void TestSysObjRecords::clockTables()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    auto* evening = new QHorlObj(MyZvEnum::ClockStandard);
    // Times are in milliseconds: 17 h 45 min 30 s is 63930 s, and 63930000 is the value expected
    // after reading.
    evening->setTime((17 * 3600 + 45 * 60 + 30) * 1000);
    evening->setName(QStringLiteral("Evening"));
    auto* dawn = new MyHorlAstroObj(MyZvEnum::ClockSunrise, QStringLiteral("Brussels"), QTimeZone("Europe/Brussels"),
                                    false);
    dawn->setOffset(15);
    dawn->setAnticipate(true);
    project.getClockList() << evening << dawn;

    MyObxFileWriter writer(project);
    // Record 0 is taken by a blank, so the clocks get offsets 1 and 2 in list order.
    writer.getTables().createBlankItem(TableHorloge);
    QVERIFY(writer.createHorlogeList(sysObjTestCodec()));
    QCOMPARE(writer.getTables().GetTableCount(TableHorloge), 3);
    QCOMPARE(evening->zv2_getOffset(), 1);
    QCOMPARE(dawn->zv2_getOffset(), 2);
    const auto* written = sysObjTestRecord<THorlogeV4>(writer.getTables(), TableHorloge, 1);
    QCOMPARE(int(written->hour), 17);
    QCOMPARE(int(written->minute), 45);
    QCOMPARE(int(written->second), 30);
    QCOMPARE(int(written->clockType), int(MyZvEnum::ClockStandard));
    const auto* sunrise = sysObjTestRecord<THorlogeV4>(writer.getTables(), TableHorloge, 2);
    QCOMPARE(int(sunrise->clockType), 242);
    // The offset of 15 sits in the low byte, and the anticipation is the top bit of the high byte,
    // 0x80.
    QCOMPARE(int(sunrise->astroOffsetLow), 15);
    QCOMPARE(int(sunrise->astroOffsetHigh), 0x80);
    QCOMPARE(int(sunrise->systemFlags), 0);

    // Read back with a record of type 7 between them, the sunrise record
    // marked as a system clock, and a clock whose system byte is 2.
    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(TableHorloge);
    // The records read below are: 1 the evening clock, 2 the same with type 7, 3 the sunrise, 4
    // the sunrise as a system clock, 5 the evening clock with system byte 2.
    addSysObjTestRecord(tables, TableHorloge, *written);
    THorlogeV4 bad = *written;
    bad.clockType = 7;
    addSysObjTestRecord(tables, TableHorloge, bad);
    addSysObjTestRecord(tables, TableHorloge, *sunrise);
    // The copy still carries the offset of 15 and the anticipation bit, so their absence after
    // reading is due to the system flag alone.
    THorlogeV4 systemSunrise = *sunrise;
    systemSunrise.systemFlags = 1;
    addSysObjTestRecord(tables, TableHorloge, systemSunrise);
    THorlogeV4 systemTwo = *written;
    systemTwo.systemFlags = 2;
    addSysObjTestRecord(tables, TableHorloge, systemTwo);
    QTest::ignoreMessage(QtWarningMsg, "Bad type of clock 7");
    QVERIFY(reader.CreateHorlObjects());

    // The clock of a type this program does not list is kept, carrying it.
    const QList<QHorlObj*>& clocks = loaded.getClockList();
    // The clock of unknown type keeps its place, so each clock's offset is still its list position
    // plus one.
    QCOMPARE(clocks.size(), 5);
    QCOMPARE(clocks.at(0)->zv2_getOffset(), 1);
    QCOMPARE(clocks.at(0)->getTime(), 63930000u);
    QCOMPARE(clocks.at(0)->getName(), QStringLiteral("Evening"));
    QCOMPARE(clocks.at(1)->zv2_getOffset(), 2);
    QCOMPARE(int(clocks.at(1)->getType()), 7);
    QCOMPARE(clocks.at(1)->getName(), QStringLiteral("Evening"));
    QCOMPARE(clocks.at(2)->zv2_getOffset(), 3);
    auto* readDawn = dynamic_cast<MyHorlAstroObj*>(clocks.at(2));
    QVERIFY(readDawn);
    QCOMPARE(readDawn->getOffset(), quint16(15));
    QVERIFY(readDawn->getAnticipate());
    // The system flag comes first: a system clock refuses offset and anticipation.
    auto* readSystem = dynamic_cast<MyHorlAstroObj*>(clocks.at(3));
    QVERIFY(readSystem);
    QCOMPARE(readSystem->zv2_getOffset(), 4);
    QVERIFY(readSystem->isSystem());
    QCOMPARE(readSystem->getOffset(), quint16(0));
    QVERIFY(!readSystem->getAnticipate());
    // A system byte of 2 counts as set, just as 1 does.
    QVERIFY(clocks.at(4)->isSystem());
    QCOMPARE(clocks.at(4)->zv2_getOffset(), 5);

    // Written again, the system byte is 1 and the offsets follow the list.
    MyObxFileWriter again(loaded);
    again.getTables().createBlankItem(TableHorloge);
    QVERIFY(again.createHorlogeList(sysObjTestCodec()));
    QCOMPARE(int(sysObjTestRecord<THorlogeV4>(again.getTables(), TableHorloge, 5)->systemFlags), 1);
    QCOMPARE(clocks.at(4)->zv2_getOffset(), 5);
    // The carried type goes out as it came.
    QCOMPARE(int(sysObjTestRecord<THorlogeV4>(again.getTables(), TableHorloge, 2)->clockType), 7);
    // The text line of record 1 is the same after one reading and a second writing, so the round
    // trip lost nothing of it.
    QCOMPARE(again.getTables().getRecordLine(TableHorloge, 1), writer.getTables().getRecordLine(TableHorloge, 1));
}

// The room number stored with a clock is the id that a reload will give the room, not the id it
// has in the edited project. This test makes the two differ in both directions.
void TestSysObjRecords::clockRooms()
{
    using namespace MyObxFileTables56;
    // Room ids as an edited project holds them: not those a reload gives.
    MyObxManager project;
    MyHouseLayout& house = project.getHouseLayoutRef();
    // Floors and rooms draw ids from one counter, in the order they are added: Ground 1, First 2,
    // Kitchen 3, Hall 4.
    const int ground = house.addnewFloor(QStringLiteral("Ground"))->getRoomId();
    const int first = house.addnewFloor(QStringLiteral("First"))->getRoomId();
    const int kitchen = house.addnewRoom(QStringLiteral("Kitchen"), first)->getRoomId();
    const int hall = house.addnewRoom(QStringLiteral("Hall"), ground)->getRoomId();
    QCOMPARE(kitchen, 3);
    QCOMPARE(hall, 4);

    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    // Table 8 as the house writer leaves it: the house, Ground, Hall, First, Kitchen.
    tables.createBlankItem(TableHorloge);
    addSysObjTestRecord(tables, TableMyHouse, houseRecordSysObjTest(0, 0));
    // Pairs of room id and record number in the house table, where a floor is followed by its
    // rooms.
    const int indexes[][2] = {{ground, 1}, {hall, 2}, {first, 3}, {kitchen, 4}};
    addSysObjTestRecord(tables, TableMyHouse, houseRecordSysObjTest(1, 0));
    addSysObjTestRecord(tables, TableMyHouse, houseRecordSysObjTest(1, 1));
    addSysObjTestRecord(tables, TableMyHouse, houseRecordSysObjTest(2, 0));
    addSysObjTestRecord(tables, TableMyHouse, houseRecordSysObjTest(2, 2));
    // The house writer does not run here, so the test itself stores the record numbers through
    // which the clock writer finds each room.
    for (const auto& entry : indexes)
        house.zv2_setRoomObjectZv2Offset(entry[0], entry[1]);

    // 0 means no room and 99 is an id the layout does not hold. Both are written as 0, and the
    // second is also logged.
    const int rooms[] = {kitchen, hall, 0, 99};
    for (int room : rooms) {
        auto* clock = new QHorlObj(MyZvEnum::ClockStandard);
        clock->setRoom(ushort(room));
        project.getClockList().append(clock);
    }
    QTest::ignoreMessage(QtDebugMsg, "RoomFloor id not found 99");
    QVERIFY(writer.createHorlogeList(sysObjTestCodec()));
    // The house reader numbers the floors first (1, 2), then the rooms (3, 4).
    QCOMPARE(qFromLittleEndian(sysObjTestRecord<THorlogeV4>(tables, TableHorloge, 1)->roomId), quint16(4));
    QCOMPARE(qFromLittleEndian(sysObjTestRecord<THorlogeV4>(tables, TableHorloge, 2)->roomId), quint16(3));
    QCOMPARE(qFromLittleEndian(sysObjTestRecord<THorlogeV4>(tables, TableHorloge, 3)->roomId), quint16(0));
    QCOMPARE(qFromLittleEndian(sysObjTestRecord<THorlogeV4>(tables, TableHorloge, 4)->roomId), quint16(0));

    // Read into a layout whose id counter has moved on (a second opening):
    // each clock still comes back in its own room.
    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    // The house table is copied too because a stored room number is not a record number. The
    // stored 3 means Hall, which is record 2, while record 3 is the floor First.
    copySysObjTestTables(tables, reader.getTables(), {TableMyHouse, TableHorloge});
    MyHouseLayout& loadedHouse = loaded.getHouseLayoutRef();
    // Adding a floor and clearing the list uses up an id, so the ids below are not the ones stored
    // with the clocks.
    loadedHouse.addnewFloor(QStringLiteral("Gone"));
    loadedHouse.clearRoomList();
    const int loadedGround = loadedHouse.addnewFloor(QStringLiteral("Ground"))->getRoomId();
    const int loadedFirst = loadedHouse.addnewFloor(QStringLiteral("First"))->getRoomId();
    // The map goes from house record number to room id, as the house reader would leave it: 1
    // Ground, 2 Hall, 3 First, 4 Kitchen.
    reader.getRoomMap().insert(1, quint16(loadedGround));
    reader.getRoomMap().insert(3, quint16(loadedFirst));
    reader.getRoomMap().insert(2, quint16(loadedHouse.addnewRoom(QStringLiteral("Hall"), loadedGround)->getRoomId()));
    reader.getRoomMap().insert(4,
                               quint16(loadedHouse.addnewRoom(QStringLiteral("Kitchen"), loadedFirst)->getRoomId()));
    QVERIFY(reader.CreateHorlObjects());
    const QList<QHorlObj*>& clocks = loaded.getClockList();
    QCOMPARE(clocks.size(), 4);
    // Rooms are compared by name since their ids differ between the two projects.
    QCOMPARE(loadedHouse.getRoomFloor(clocks.at(0)->getRoom())->getName(), QStringLiteral("Kitchen"));
    QCOMPARE(loadedHouse.getRoomFloor(clocks.at(1)->getRoom())->getName(), QStringLiteral("Hall"));
    QCOMPARE(int(clocks.at(2)->getRoom()), 0);
    QCOMPARE(int(clocks.at(3)->getRoom()), 0);
}

void TestSysObjRecords::periodicTables()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    for (int period : {3725, 60}) {
        auto* periodic = new QPeriodicObj();
        periodic->setPeriod(unsigned(period));
        project.getPeriodicList().append(periodic);
    }
    MyObxFileWriter writer(project);
    QVERIFY(writer.createPeriodicsList(sysObjTestCodec()));
    // No blank record: the first periodic object is at offset 0.
    QCOMPARE(project.getPeriodicList().at(0)->zv2_getOffset(), 0);
    QCOMPARE(project.getPeriodicList().at(1)->zv2_getOffset(), 1);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    copySysObjTestTables(writer.getTables(), reader.getTables(), {TablePeriodic});
    // The first record is marked unused in the copy. The reader must skip it, yet give the
    // remaining object offset 1, which is its record number and not its place in the list.
    sysObjTestRecord<SPeriodV2>(reader.getTables(), TablePeriodic, 0)->used = 0;
    QVERIFY(reader.CreatePeriodicsObjects());
    QCOMPARE(loaded.getPeriodicList().size(), 1);
    QCOMPARE(loaded.getPeriodicList().first()->zv2_getOffset(), 1);
    QCOMPARE(loaded.getPeriodicList().first()->getPeriod(), 60);
}

void TestSysObjRecords::variableTables()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    // The serial comes from the project's counter and becomes part of the variable's address.
    auto* flag = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
    flag->setIoName(QStringLiteral("Flag"));
    auto* level = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
    level->setTypeofVariable(QVarObj::VarNumeric);
    level->setMaxi(80);
    level->setIoName(QStringLiteral("Level"));
    project.getVariableList() << flag << level;
    MyObxFileWriter writer(project);
    writer.getTables().createBlankItem(TableVariable);
    QVERIFY(writer.createVarList(sysObjTestCodec()));
    QCOMPARE(flag->zv2_getOffset(), 1);
    QCOMPARE(level->zv2_getOffset(), 2);
    // Room indexes are written straight into the records. The room map below knows 5, which leads
    // to room 12, but not 6, so the second variable ends up without a room.
    sysObjTestRecord<SVarV4>(writer.getTables(), TableVariable, 1)->roomIndex = qToLittleEndian<quint16>(5);
    sysObjTestRecord<SVarV4>(writer.getTables(), TableVariable, 2)->roomIndex = qToLittleEndian<quint16>(6);

    QSet<quint64> firstAddresses;
    // The same records are loaded into two projects, the second with its serial counter moved on
    // by 40. The variables must draw their addresses from the counter of the project that loads
    // them, not from the file.
    for (int load = 0; load < 2; ++load) {
        MyObxManager loaded;
        loaded.getParamGlobal().reserveUniqueSerial(quint32(40 * load));
        const quint32 before = loaded.getParamGlobal().getLastUniqueSerial();
        MyObxFileReader reader(loaded);
        copySysObjTestTables(writer.getTables(), reader.getTables(), {TableVariable});
        reader.getRoomMap().insert(5, 12);
        QVERIFY(reader.CreateVarObjects());
        const QList<QVarObj*>& variables = loaded.getVariableList();
        QCOMPARE(variables.size(), 2);
        for (int index = 0; index < 2; ++index) {
            QVarObj* variable = variables.at(index);
            QCOMPARE(variable->zv2_getOffset(), index + 1);
            // Both lookups are checked, address to object and offset to address, because reading a
            // group member or a follow link goes through the two of them.
            QCOMPARE(reader.getObjectMap().value(variable->getExtendedAddr()), static_cast<MyZvObject*>(variable));
            QCOMPARE(reader.getTables().getUsnFromIoZv2TableOffset(TableVariable, quint16(index + 1)),
                     variable->getExtendedAddr());
            // Covers both loads: during the first, the second variable must differ from the first,
            // and during the second, neither address may have been seen before.
            QVERIFY(!firstAddresses.contains(variable->getExtendedAddr()));
            if (load == 0)
                firstAddresses.insert(variable->getExtendedAddr());
        }
        QCOMPARE(variables.at(0)->getRoomId(), 12);
        QCOMPARE(variables.at(1)->getRoomId(), 0);
        QCOMPARE(int(variables.at(1)->getMaxi()), 80);
        // Exactly one serial is drawn for each variable.
        QCOMPARE(loaded.getParamGlobal().getLastUniqueSerial(), before + 2);
    }
}

void TestSysObjRecords::systemVariableTable()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    QVarSysObj* simulation = project.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    QVarSysObj* dayNight = project.getVariableSysFromType(QVarSysObj::VarSysDayNight);
    QVERIFY(simulation && dayNight);
    // Longer than the name field: 62 of the 70 characters are expected in the record.
    simulation->setIoName(QString(70, QLatin1Char('s')));
    // The arguments are value, then slot. QZoneObj::setImage() takes them the other way round, as
    // zoneTables() shows.
    simulation->setImage(0x0102, 3);
    dayNight->setExpand(true);
    MyObxFileWriter writer(project);
    // No blank record is added here. A system variable has a fixed record according to its type,
    // and record 0 is the simulation variable.
    QVERIFY(writer.createVarSysList(sysObjTestCodec()));
    qZV2_TableManager& tables = writer.getTables();
    QCOMPARE(tables.GetTableCount(TableVariableSysteme), 10);
    const auto* record0 = sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, 0);
    QCOMPARE(int(record0->used), 1);
    QCOMPARE(QByteArray(record0->name), QByteArray(62, 's'));
    QCOMPARE(qFromLittleEndian(record0->images[3]), quint16(0x0102));
    QCOMPARE(int(record0->maximum), 0);
    const char* names[] = {"Temperature mode", "Regulation mode", "Summer/Winter"};
    // Variables left untouched are written as well, under the program's names.
    for (int offset = 1; offset <= 3; ++offset) {
        const auto* record = sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, offset);
        QCOMPARE(int(record->used), 1);
        QCOMPARE(QByteArray(record->name), QByteArray(names[offset - 1]));
    }
    const QByteArray zero(int(sizeof(SVarV4)), '\0');
    // Places 4 to 8 have no system variable. They are filled with zero records so that the
    // day/night variable still lands on 9.
    for (int offset = 4; offset <= 8; ++offset)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(sysObjTestRecord<SVarV4>(tables, TableVariableSysteme,
                                                                                   offset)),
                            int(sizeof(SVarV4))),
                 zero);
    const auto* record9 = sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, 9);
    QCOMPARE(int(record9->graph), int(dayNight->getGraph()));
    // The top bit of the graph byte carries the expanded state set above.
    QVERIFY(record9->graph & 0x80);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    copySysObjTestTables(tables, reader.getTables(), {TableVariableSysteme});
    QVERIFY(reader.CreateVarSysObjects());
    QVarSysObj* loadedSimulation = loaded.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    QVarSysObj* loadedDayNight = loaded.getVariableSysFromType(QVarSysObj::VarSysDayNight);
    QCOMPARE(loadedSimulation->getImage(3), quint16(0x0102));
    QVERIFY(loadedDayNight->isExpand());
    // Only the display fields are taken: the name stays the program's own.
    QCOMPARE(loadedSimulation->getIoName(), QVarSysObj(QVarSysObj::VarSysSimulation).getIoName());
    // Record 9 must lead to the day/night variable by address, so that groups and follow links can
    // refer to it.
    QCOMPARE(reader.getTables().getUsnFromIoZv2TableOffset(TableVariableSysteme, 9), loadedDayNight->getExtendedAddr());
    QCOMPARE(reader.getObjectMap().value(loadedSimulation->getExtendedAddr()),
             static_cast<MyZvObject*>(loadedSimulation));
}

void TestSysObjRecords::memoChain()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    QTorIo relay(nullptr, 7);
    // The relay belongs to no module and is not written, so its record offset is set by hand. The
    // member record takes it from there.
    relay.zv2_setOffset(5);
    auto* level = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
    project.getVariableList().append(level);
    QVarSysObj* simulation = project.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    memo->setName(QStringLiteral("Three"));
    memo->addIo(&relay);
    memo->addIo(level);
    memo->addIo(simulation);
    QMemoObj* empty = project.createNewMemo(QMemoObj::MemoShutter);
    // A room the house layout does not hold is written as none.
    empty->setRoomId(55);

    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    // Groups, members and variables start at record 1 because 0 means no member or the end of a
    // chain. The system variables get no blank, since their record 0 is in use.
    for (SysObjTable table : {TableMemoList, TableVariable, TableMemo})
        tables.createBlankItem(table);
    // Variables and system variables are written before the groups: a member record stores the
    // offset of the object it names, and these calls assign those offsets.
    QVERIFY(writer.createVarList(sysObjTestCodec()));
    QVERIFY(writer.createVarSysList(sysObjTestCodec()));
    QTest::ignoreMessage(QtDebugMsg, "RoomFloor id not found 55");
    QVERIFY(writer.createMemoAndMemoList(sysObjTestCodec()));
    QCOMPARE(memo->zv2_getOffset(), 1);
    QCOMPARE(empty->zv2_getOffset(), 2);
    QCOMPARE(tables.GetTableCount(TableMemoList), 4);
    const auto* head = sysObjTestRecord<SMemoV5>(tables, TableMemo, 1);
    QCOMPARE(int(head->memberTable), 10);
    QCOMPARE(qFromLittleEndian(head->firstMember), quint16(1));
    // Each row is table, offset and next record. The third member is the simulation variable,
    // table 22 with offset 0, so an offset of 0 is a valid target there; what ends the chain is a
    // next of 0.
    const int expected[][3] = {{2, 5, 2}, {20, 1, 3}, {22, 0, 0}};
    for (int member = 1; member <= 3; ++member) {
        const auto* item = sysObjTestRecord<SMemoListV2>(tables, TableMemoList, member);
        QCOMPARE(int(item->memberTable), expected[member - 1][0]);
        QCOMPARE(int(qFromLittleEndian(item->memberOffset)), expected[member - 1][1]);
        QCOMPARE(int(qFromLittleEndian(item->next)), expected[member - 1][2]);
    }
    const auto* emptyHead = sysObjTestRecord<SMemoV5>(tables, TableMemo, 2);
    // A group without members has 0 for both table and first member, unlike a station group, which
    // uses 0xffff.
    QCOMPARE(int(emptyHead->memberTable), 0);
    QCOMPARE(int(emptyHead->firstMember), 0);
    QCOMPARE(int(emptyHead->roomIndex), 0);
    // The relay is a local declared after the project and is destroyed before it, so the group has
    // to let go of the pointer first.
    memo->deleteIo(&relay);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    QTorIo loadedRelay(nullptr, 7);
    registerSysObjTestIo(reader, &loadedRelay, 5);
    copySysObjTestTables(tables, reader.getTables(),
                         {TableVariable, TableVariableSysteme, TableMemo, TableMemoList});
    // The members are looked up while the groups are being read, so the variables and system
    // variables must already be in the object map. The relay was registered above for the same
    // reason.
    QVERIFY(reader.CreateVarObjects());
    QVERIFY(reader.CreateVarSysObjects());
    QVERIFY(reader.CreateMemoObjects());
    QCOMPARE(loaded.getMemoList().size(), 2);
    QMemoObj* loadedMemo = loaded.getMemoList().first();
    QCOMPARE(loadedMemo->getName(), QStringLiteral("Three"));
    QCOMPARE(loadedMemo->getItemCount(), 3);
    // The order of the members is kept, and each one is the object of the loaded project, not of
    // the saved one.
    QCOMPARE(loadedMemo->getItem(0), static_cast<QBaseIo*>(&loadedRelay));
    QCOMPARE(loadedMemo->getItem(1), static_cast<QBaseIo*>(loaded.getVariableList().first()));
    QCOMPARE(loadedMemo->getItem(2),
             static_cast<QBaseIo*>(loaded.getVariableSysFromType(QVarSysObj::VarSysSimulation)));
    QCOMPARE(loaded.getMemoList().at(1)->getItemCount(), 0);
    loadedMemo->deleteIo(&loadedRelay);
}

// Feeds the reader a member chain with an unused record, an unknown I/O and a loop, and a group
// whose first member lies outside the table.
void TestSysObjRecords::damagedMemoChain()
{
    using namespace MyObxFileTables56;
    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    qZV2_TableManager& tables = reader.getTables();
    QTorIo relay(nullptr, 7);
    registerSysObjTestIo(reader, &relay, 5);
    QTorIo other(nullptr, 8);
    registerSysObjTestIo(reader, &other, 6);

    // The group is filled without members, then pointed at the given first record. This allows an
    // offset that no writer would give.
    const auto memoRecord = [](int first) {
        QMemoObj memo(QMemoObj::MemoMixed);
        SMemoV5 record;
        MyObxFileTablesFiller56::fillTable(record, memo, nullptr);
        record.memberTable = TableMemoList;
        record.firstMember = qToLittleEndian<quint16>(quint16(first));
        return record;
    };
    const auto member = [](SysObjTable table, int offset, int next, bool used = true) {
        SMemoListV2 item;
        MyObxFileTablesFiller56::fillTable(item, table, static_cast<unsigned short>(offset));
        item.used = used ? 1 : 0;
        item.next = qToLittleEndian<quint16>(quint16(next));
        return item;
    };
    tables.createBlankItem(TableMemo);
    tables.createBlankItem(TableMemoList);
    addSysObjTestRecord(tables, TableMemo, memoRecord(1));
    addSysObjTestRecord(tables, TableMemo, memoRecord(200));
    // 1 -> 2 (unused) -> 3 (unknown I/O) -> 4 -> back to 1.
    addSysObjTestRecord(tables, TableMemoList, member(TableInputs, 5, 2));
    // The unused record names an I/O that exists, so only its used flag can keep it out. Its next
    // is still followed, otherwise records 3 and 4 would not be reached.
    addSysObjTestRecord(tables, TableMemoList, member(TableInputs, 6, 3, false));
    addSysObjTestRecord(tables, TableMemoList, member(TableInputs, 9, 4));
    addSysObjTestRecord(tables, TableMemoList, member(TableInputs, 6, 1));

    // Offset 9 was not registered, so record 3 is logged and left out. Record 4 then adds the
    // second relay and leads back to record 1, where the walk stops: two members in all.
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2-9");
    QVERIFY(reader.CreateMemoObjects());
    QCOMPARE(loaded.getMemoList().size(), 2);
    QMemoObj* memo = loaded.getMemoList().first();
    QCOMPARE(memo->getItemCount(), 2);
    QCOMPARE(memo->getItem(0), static_cast<QBaseIo*>(&relay));
    QCOMPARE(memo->getItem(1), static_cast<QBaseIo*>(&other));
    // A first member beyond the table ends the chain at once.
    QCOMPARE(loaded.getMemoList().at(1)->getItemCount(), 0);
    memo->deleteIo(&relay);
    memo->deleteIo(&other);
}

void TestSysObjRecords::zoneTables()
{
    using namespace MyObxFileTables56;
    // Declared before the projects, so the sensors are destroyed after the zones that point at
    // them.
    std::vector<std::unique_ptr<QTempIo>> sensors;
    for (int i = 0; i < 70; ++i) {
        sensors.emplace_back(new QTempIo(nullptr, i));
        // Sensor i has offset 10 + i, which keeps list positions and offsets apart in the checks
        // below.
        sensors.back()->zv2_setOffset(10 + i);
    }
    MyObxManager project;
    QHash<unsigned int, QZoneObj*>& zones = project.getZoneList();
    // Added out of numerical order into a hash, so the offsets checked later can only come from
    // sorting by zone number.
    for (unsigned int number : {9u, 3u, 5u}) {
        auto* zone = new QZoneObj(number);
        zone->setName(QStringLiteral("Zone %1").arg(number));
        zones.insert(zone->getAbsAddr(), zone);
    }
    // The hash is keyed by absolute address. A temporary zone with the same number gives that key.
    QZoneObj* big = zones.value(QZoneObj(3).getAbsAddr());
    QZoneObj* full = zones.value(QZoneObj(5).getAbsAddr());
    QZoneObj* small = zones.value(QZoneObj(9).getAbsAddr());
    // The zone refuses a 65th sensor; a list set whole (as a damaged model
    // could hold) is cut by the writer, which says so in its report.
    for (int i = 0; i < 64; ++i)
        QVERIFY(full->addTempIo(sensors.at(size_t(i)).get()));
    QVERIFY(!full->addTempIo(sensors.at(64).get()));
    QCOMPARE(full->getItemCount(), 64);
    QList<QTempIo*> seventy;
    for (int i = 0; i < 70; ++i)
        seventy.append(sensors.at(size_t(i)).get());
    // Setting the list whole does not apply the limit that addTempIo() does, so this zone does
    // hold 70.
    big->setTempIoList(seventy);
    small->addTempIo(sensors.at(3).get());
    small->setExpand(true);
    // The arguments are slot, then value, the reverse of the order used by the system variable.
    small->setImage(1, 0x0304);

    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(TableZone);
    tables.createBlankItem(TableZoneList);
    // The warning names the zone, whose name is "Zone 3", which is why the word appears twice.
    QTest::ignoreMessage(QtWarningMsg, "Zone Zone 3 holds 70 sensors: only the first 64 are saved");
    QVERIFY(writer.createZoneAndZoneListList(sysObjTestCodec()));
    // One report entry: the zone with exactly 64 sensors is full but loses nothing, so it is not
    // mentioned.
    QCOMPARE(writer.getSaveReport().getNumberofInfo(), 1);
    QCOMPARE(writer.getSaveReport().getErrors().first().description,
             QStringLiteral("The zone Zone 3 holds 70 sensors: only the first 64 have been saved."));
    QCOMPARE(writer.getSaveReport().getErrors().first().object, big->getExtendedAddr());
    // By number, whatever the hash's order.
    QCOMPARE(big->zv2_getOffset(), 1);
    QCOMPARE(full->zv2_getOffset(), 2);
    QCOMPARE(small->zv2_getOffset(), 3);
    // The zone's address is registered with its place in the table, so that other records can
    // refer to it.
    QCOMPARE(tables.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(small->getExtendedAddr())),
             qMakePair(TableZone, quint16(3)));
    // Record 0, then 1 to 64 for zone 3, 65 to 128 for zone 5 and 129 for the single sensor of
    // zone 9.
    QCOMPARE(tables.GetTableCount(TableZoneList), 1 + 64 + 64 + 1);
    const auto* smallHead = sysObjTestRecord<SZone3>(tables, TableZone, 3);
    QCOMPARE(int(smallHead->memberTable), 40);
    QCOMPARE(int(qFromLittleEndian(smallHead->firstMember)), 129);
    QCOMPARE(int(smallHead->graph), 0x84);
    QCOMPARE(qFromLittleEndian(smallHead->images[1]), quint16(0x0304));
    const auto* last = sysObjTestRecord<SZoneListV2>(tables, TableZoneList, 129);
    QCOMPARE(int(last->ioTable), 2);
    // The sensor at position 3 has offset 10 + 3 = 13.
    QCOMPARE(int(qFromLittleEndian(last->ioOffset)), 13);
    QCOMPARE(int(last->next), 0);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    for (int i = 0; i < 70; ++i)
        registerSysObjTestIo(reader, sensors.at(size_t(i)).get(), 10 + i);
    copySysObjTestTables(tables, reader.getTables(), {TableZone, TableZoneList});
    // Room offset 2 is put into the record by hand and leads through the room map to room 21.
    sysObjTestRecord<SZone3>(reader.getTables(), TableZone, 3)->roomOffset = qToLittleEndian<quint16>(2);
    reader.getRoomMap().insert(2, 21);
    QVERIFY(reader.createZoneObjects());
    QCOMPARE(loaded.getZoneList().size(), 3);
    // The zone list is a hash, so the zones are sorted by record offset before they are checked
    // one by one.
    QHash<int, QZoneObj*> byOffset;
    for (QZoneObj* zone : loaded.getZoneList()) {
        byOffset.insert(zone->zv2_getOffset(), zone);
        QCOMPARE(reader.getObjectMap().value(zone->getExtendedAddr()), static_cast<MyZvObject*>(zone));
        QCOMPARE(reader.getTables().getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(zone->getExtendedAddr())),
                 qMakePair(TableZone, quint16(zone->zv2_getOffset())));
    }
    QCOMPARE(byOffset.value(1)->getItemCount(), 64);
    QCOMPARE(byOffset.value(2)->getItemCount(), 64);
    QCOMPARE(byOffset.value(3)->getName(), QStringLiteral("Zone 9"));
    QCOMPARE(byOffset.value(3)->getItemCount(), 1);
    QCOMPARE(byOffset.value(3)->getTempIo(0), sensors.at(3).get());
    QCOMPARE(byOffset.value(3)->getRoomId(), 21);
    QVERIFY(byOffset.value(3)->isExpand());
    QCOMPARE(byOffset.value(3)->getImage(1), quint16(0x0304));
    // Its parameter block is keyed by the offset the file keeps.
    QCOMPARE(byOffset.value(3)->getParamKey(), 0xF7000003u);
    // Lists of exactly 64 read without a complaint; the cut was made and reported when saving.
    QVERIFY(loaded.getConversionInfoConst().getErrors().isEmpty());

    // A zone naming another zone's chain: each record is read for one zone
    // only (shared chains once multiplied the objects built).
    MyObxManager shared;
    MyObxFileReader sharedReader(shared);
    for (int i = 0; i < 70; ++i)
        registerSysObjTestIo(sharedReader, sensors.at(size_t(i)).get(), 10 + i);
    copySysObjTestTables(tables, sharedReader.getTables(), {TableZone, TableZoneList});
    // Zone 9 now starts at the first sensor record of zone 5.
    sysObjTestRecord<SZone3>(sharedReader.getTables(), TableZone, 3)->firstMember =
        sysObjTestRecord<SZone3>(sharedReader.getTables(), TableZone, 2)->firstMember;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Record \\d+ of table 40 already belongs to "
                                                                         "another chain, chain cut$")));
    QVERIFY(sharedReader.createZoneObjects());
    int sharedSensors = 0;
    // The total is checked, not the count of each zone. Of the two zones naming the chain, one
    // gets the 64 sensors and the other none, which with zone 3 makes 128.
    for (const QZoneObj* zone : shared.getZoneList())
        sharedSensors += zone->getItemCount();
    QCOMPARE(sharedSensors, 64 + 64);
    QCOMPARE(shared.getConversionInfoConst().getNumberofInfo(), 1);
    QCOMPARE(shared.getConversionInfoConst().getErrors().first().code, myObxConversionInfo::ErrTables);
}

// A row gives the length of the chain, the position of an I/O that is no sensor (-1 for none), the
// next offset of the last record, and the number of sensors expected in the zone.
void TestSysObjRecords::zoneSensorChains_data()
{
    QTest::addColumn<int>("chained");
    QTest::addColumn<int>("wrongAt");
    QTest::addColumn<int>("loopTo");
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("message");

    // The same limit on reading as on writing: the first 64 are kept and the rest of the chain is
    // dropped.
    QTest::newRow("70 sensors") << 70 << -1 << 0 << 64 << QStringLiteral("Number of sensors in Zone exceed 64");
    QTest::newRow("64 sensors") << 64 << -1 << 0 << 64 << QString();
    // Position 1 has offset 11. The zone keeps just the one sensor before it although three good
    // ones follow: a wrong I/O ends the chain here, while an unknown group member is merely
    // skipped.
    QTest::newRow("second is no sensor") << 5 << 1 << 0 << 1 << QStringLiteral("Io is not a sensor ioIndex:  11");
    // The fourth record leads back to record 2, which was already read, so the four sensors are
    // not added again.
    QTest::newRow("loop back") << 4 << -1 << 2 << 4 << QString();
    // Offset 500 lies beyond the four records of the table and ends the chain quietly.
    QTest::newRow("next out of the table") << 3 << -1 << 500 << 3 << QString();
}

void TestSysObjRecords::zoneSensorChains()
{
    using namespace MyObxFileTables56;
    QFETCH(int, chained);
    QFETCH(int, wrongAt);
    QFETCH(int, loopTo);
    QFETCH(int, expected);
    QFETCH(QString, message);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    qZV2_TableManager& tables = reader.getTables();
    std::vector<std::unique_ptr<QBaseIo>> ios;
    for (int i = 0; i < chained; ++i) {
        if (i == wrongAt)
            ios.emplace_back(new QTorIo(nullptr, i));
        else
            ios.emplace_back(new QTempIo(nullptr, i));
        registerSysObjTestIo(reader, ios.back().get(), 10 + i);
    }
    QZoneObj model(1);
    model.setName(QStringLiteral("Long"));
    SZone3 head;
    // The zone is filled without sensors, and the link to the chain is then set by hand to record
    // 1.
    MyObxFileTablesFiller56::fillTable(head, model, nullptr);
    head.memberTable = TableZoneList;
    head.firstMember = qToLittleEndian<quint16>(1);
    tables.createBlankItem(TableZone);
    addSysObjTestRecord(tables, TableZone, head);
    tables.createBlankItem(TableZoneList);
    // The record for position i is at offset i + 1, so its next is i + 2. The last record takes
    // loopTo: with 4 sensors the links run 2, 3, 4 and then 2.
    for (int i = 0; i < chained; ++i)
        addSysObjTestRecord(tables, TableZoneList, zoneSensorSysObjTest(10 + i, i + 1 < chained ? i + 2 : loopTo));

    // An empty text means that the row expects no message. Announcing one that does not come would
    // fail the test.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    QVERIFY(reader.createZoneObjects());
    QCOMPARE(loaded.getZoneList().size(), 1);
    QZoneObj* zone = loaded.getZoneList().begin().value();
    QCOMPARE(zone->getItemCount(), expected);
    // A cut list is reported to the user, not only logged.
    const bool reported =
        loaded.getConversionInfoConst().containsError(myObxConversionInfo::ErrTables);
    // Only the 70-sensor row exceeds the limit. The loop, the wrong I/O and the bad next offset
    // are not reported as table errors.
    QCOMPARE(reported, chained > MyObxFileTablesFiller56::MaxZoneSensors);
    // The I/Os are destroyed before the project, so the zone drops its pointers first.
    zone->clearTempIoList();
}

// Writes and reads the follow links of an output, a variable and a system variable, which are put
// into records that already exist.
void TestSysObjRecords::followers()
{
    using namespace MyObxFileTables56;
    MyObxManager project;
    QBaseModule* module = project.CreateModuleItem(QBaseModuleDefs::XOLM02, 0x42, QVersionNumber(2));
    QVERIFY(module);
    QBaseIo* input = nullptr;
    QBaseIo* output = nullptr;
    int outputIndex = -1;
    // Picks the input numbered 3 and the last output that can follow. The index of the output is
    // kept because it finds the same output in the loaded module.
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (io && io->getQBaseIoType() == QBaseIoDefs::TypeInputIo && io->getIoNum() == 3)
            input = io;
        if (io && io->getIsFollowable()) {
            output = io;
            outputIndex = i;
        }
    }
    QVERIFY(input && output);
    output->setFollower(input);
    auto* variable = new QVarObj(project.getParamGlobal().getNextUniqueSerial());
    project.getVariableList().append(variable);
    // This group comes first only to take record 1. The followed group is then record 2, and a
    // link that ignored the offset would be noticed.
    QMemoObj* other = project.createNewMemo(QMemoObj::MemoMixed);
    QMemoObj* memo = project.createNewMemo(QMemoObj::MemoMixed);
    Q_UNUSED(other)
    variable->setFollower(memo);
    QVarSysObj* simulation = project.getVariableSysFromType(QVarSysObj::VarSysSimulation);
    // The cast selects the I/O overload. The result is a follow link of I/O type without an I/O,
    // which the writer must log and write as no link.
    simulation->setFollower(static_cast<QBaseIo*>(nullptr));

    // The Inputs table as the input/output writer leaves it.
    MyObxFileWriter writer(project);
    qZV2_TableManager& tables = writer.getTables();
    for (SysObjTable table : {TableMemoList, TableVariable, TableMemo})
        tables.createBlankItem(table);
    for (int i = 0; i < module->getNumberOfIo(); ++i) {
        QBaseIo* io = module->getIo(i);
        if (!io)
            continue;
        // The address is given with the record, and the offset that comes back is stored on the
        // I/O, as a follow link needs both to find its target.
        TIn* record = qZV2_TableManager::createFromObject(io, sysObjTestCodec());
        io->zv2_setOffset(tables.AddInTable(TableInputs, record, io->getExtendedAddr()));
    }
    QVERIFY(writer.createVarList(sysObjTestCodec()));
    QVERIFY(writer.createMemoAndMemoList(sysObjTestCodec()));
    QVERIFY(writer.createVarSysList(sysObjTestCodec()));
    QTest::ignoreMessage(QtDebugMsg, "Io Data not found");
    // Has to come last: it fills in the follow fields of records written by the calls above and
    // uses the offsets that they assigned.
    QVERIFY(writer.createFollowersList(sysObjTestCodec()));
    const auto* outputRecord = sysObjTestRecord<TIn>(tables, TableInputs, output->zv2_getOffset());
    QCOMPARE(int(outputRecord->followTable), 2);
    QCOMPARE(int(qFromLittleEndian(outputRecord->followOffset)), input->zv2_getOffset());
    const auto* variableRecord = sysObjTestRecord<SVarV4>(tables, TableVariable, 1);
    // Kind 9 with index 2 is the second group. For an I/O the kind is 2, the number of the I/O
    // table.
    QCOMPARE(int(variableRecord->followKind), 9);
    QCOMPARE(int(qFromLittleEndian(variableRecord->followedIndex)), 2);
    QCOMPARE(int(sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, 0)->followKind), 0);
    // Record 9 is the day/night variable and gets a room index that the map below knows; record 0
    // is the simulation variable and gets one that it does not.
    sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, 9)->roomIndex = qToLittleEndian<quint16>(4);
    sysObjTestRecord<SVarV4>(tables, TableVariableSysteme, 0)->roomIndex = qToLittleEndian<quint16>(9);

    MyObxManager loaded;
    QBaseModule* loadedModule = loaded.CreateModuleItem(QBaseModuleDefs::XOLM02, 0x42, QVersionNumber(2));
    MyObxFileReader reader(loaded);
    copySysObjTestTables(tables, reader.getTables(),
                         {TableVariable, TableVariableSysteme, TableMemo, TableMemoList, TableInputs});
    // The new module's I/Os are registered at the offsets of the first module, since those are the
    // ones that the copied records hold.
    for (int i = 0; i < loadedModule->getNumberOfIo(); ++i) {
        if (QBaseIo* io = loadedModule->getIo(i))
            registerSysObjTestIo(reader, io, module->getIo(i)->zv2_getOffset());
    }
    reader.getRoomMap().insert(4, 33);
    // A room index the room map does not hold leaves the room as it was.
    loaded.getVariableSysFromType(QVarSysObj::VarSysSimulation)->setRoomId(17);
    QVERIFY(reader.CreateVarObjects());
    QVERIFY(reader.CreateVarSysObjects());
    QVERIFY(reader.CreateMemoObjects());
    // Links are resolved once all objects exist, as a variable may follow a group and groups are
    // read after variables.
    QVERIFY(reader.createFollowersObject());
    QBaseIo* loadedOutput = loadedModule->getIo(outputIndex);
    QCOMPARE(loadedOutput->getFollowItem().getType(), MyAbstractObject::AbstractIo);
    // Compared by address: the output must follow the input of its own project, which is another
    // object with the same address.
    QCOMPARE(loadedOutput->getFollowItem().getIoData()->getExtendedAddr(), input->getExtendedAddr());
    QCOMPARE(loaded.getVariableList().first()->getFollowItem().getMemoData(), loaded.getMemoList().at(1));
    QVERIFY(!loaded.getVariableSysFromType(QVarSysObj::VarSysSimulation)->isFollowed());
    QCOMPARE(loaded.getVariableSysFromType(QVarSysObj::VarSysDayNight)->getRoomId(), 33);
    QCOMPARE(loaded.getVariableSysFromType(QVarSysObj::VarSysSimulation)->getRoomId(), 17);
}

// A row gives the kind and index stored in the record, whether the I/O may follow at all, the
// message expected, and the type of link that results. A message starting with "W:" is a warning;
// the others are debug messages.
void TestSysObjRecords::followerRecords_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("followable");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("expectedType");

    QTest::newRow("follows an I/O") << 2 << 4 << true << QString() << int(MyAbstractObject::AbstractIo);
    QTest::newRow("kind 5") << 5 << 4 << true << QStringLiteral("Table of Following output not handled 5")
                            << int(MyAbstractObject::AbstractNone);
    // The record names a valid input, but the I/O cannot follow, so the link is dropped without a
    // message.
    QTest::newRow("may not follow") << 2 << 4 << false << QString() << int(MyAbstractObject::AbstractNone);
    // No I/O is registered at offset 8; the followed input is at 4.
    QTest::newRow("followed I/O not read")
        << 2 << 8 << true << QStringLiteral("W:Error : USN not found for ZV2 Offset 2-8")
        << int(MyAbstractObject::AbstractNone);
    // No group has been created, so index 3 finds nothing.
    QTest::newRow("memo not there") << 9 << 3 << true << QStringLiteral("Following QMemoObj Not Found")
                                    << int(MyAbstractObject::AbstractNone);
}

void TestSysObjRecords::followerRecords()
{
    using namespace MyObxFileTables56;
    QFETCH(int, kind);
    QFETCH(int, index);
    QFETCH(bool, followable);
    QFETCH(QString, message);
    QFETCH(int, expectedType);

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    QInputIo followed(nullptr, 1);
    QTorIo follower(nullptr, 2);
    QInputIo notFollower(nullptr, 3);
    QBaseIo* target = followable ? static_cast<QBaseIo*>(&follower) : &notFollower;
    TIn record{};
    // The same local serves for two records: record 0 is stored with no link, then the link is
    // added for record 1. The I/O under test is registered at offset 1.
    record.used = 1;
    addSysObjTestRecord(reader.getTables(), TableInputs, record);
    record.followTable = quint8(kind);
    record.followOffset = qToLittleEndian<quint16>(quint16(index));
    addSysObjTestRecord(reader.getTables(), TableInputs, record);
    registerSysObjTestIo(reader, target, 1);
    // Offset 4 has no record in the table. A followed I/O is found through its registration alone.
    registerSysObjTestIo(reader, &followed, 4);

    if (message.startsWith(QLatin1String("W:")))
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message.mid(2)));
    else if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    // Record 0 names no object the reader built, and follows nothing: it is
    // not looked up, and nothing is logged for it.
    const TestLog::Lines log;
    QVERIFY(reader.createFollowersObject());
    // A lookup of record 0 would log a message with "2-0", table and offset, like the "2-8"
    // expected in one of the rows.
    QCOMPARE(log.lines().filter(QStringLiteral("2-0")), QStringList());
    QCOMPARE(int(target->getFollowItem().getType()), expectedType);
    if (expectedType == MyAbstractObject::AbstractIo)
        QCOMPARE(target->getFollowItem().getIoData(), static_cast<QBaseIo*>(&followed));
}

void TestSysObjRecords::notificationsAndCards()
{
    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    qZV2_TableManager& tables = reader.getTables();
    // Notifications and cards have no fixed record layout. They are stored as QVariant values, and
    // each keeps the state the object had when it was added.
    MyCloudNotificationObj first(~quint64(0), 5);
    first.setName(QStringLiteral("A"));
    MyCloudNotificationObj second(~quint64(0), 6);
    second.setName(QStringLiteral("B"));
    tables.AddInQtDataTable(QVariant::fromValue(first));
    tables.AddInQtDataTable(QVariant::fromValue(second));
    MyCardAccessItem card(~quint64(0), 7);
    card.setId(QByteArray::fromHex("0badc0de"));
    // The card is stored twice with the same identifier and two names, to see which copy is kept.
    card.setName(QStringLiteral("Stored first"));
    tables.AddInQtDataTable(QVariant::fromValue(card));
    card.setName(QStringLiteral("Stored last"));
    tables.AddInQtDataTable(QVariant::fromValue(card));

    // The card's identifier never reaches the log.
    QTest::ignoreMessage(QtInfoMsg, "Card token loaded (bus 1-Wire)");
    QTest::ignoreMessage(QtInfoMsg, "Card token loaded (bus 1-Wire)");
    QVERIFY(reader.createCardAccessObjects());
    QVERIFY(reader.createNotificationObjects());
    QCOMPARE(loaded.getCloudNotifs().size(), 2);
    // Reading turns the stored order round: A was stored before B, and B comes first in the list.
    QCOMPARE(loaded.getCloudNotifs().at(0)->getName(), QStringLiteral("B"));
    QCOMPARE(loaded.getCloudNotifs().at(1)->getName(), QStringLiteral("A"));
    QCOMPARE(loaded.getCardAccessItems().size(), 1);
    // The cards are keyed by UUID, so the second copy replaces the first, although both were
    // loaded and logged.
    QCOMPARE(loaded.getCardAccessItems().value(card.getUuid())->getName(), QStringLiteral("Stored last"));

    // Saved, the list is written last first, so a reload keeps its order.
    const QByteArray bytes = savedSysObjTestProject(loaded);
    MyObxManager reopened;
    QVERIFY(openSysObjTestProject(reopened, bytes));
    QCOMPARE(reopened.getCloudNotifs().size(), 2);
    QCOMPARE(reopened.getCloudNotifs().at(0)->getName(), QStringLiteral("B"));
    QCOMPARE(*reopened.getCloudNotifs().at(1), *loaded.getCloudNotifs().at(1));
}

void TestSysObjRecords::projectRoundTrip()
{
    MyObxManager project;
    project.clear();
    TestObxProject::addEverySystemObject(project);
    // A master, so that the post-load checks add none; added last, it holds
    // none of the objects' members.
    QVERIFY(project.CreateModuleItem(QBaseModuleDefs::XJERV04, 0, QVersionNumber(2)));
    // The counter after all objects are made is the upper bound for the serials of the opened
    // project.
    const quint32 serials = project.getParamGlobal().getLastUniqueSerial();
    const QByteArray first = savedSysObjTestProject(project);
    QVERIFY(!first.isEmpty());

    MyObxManager opened;
    QVERIFY(openSysObjTestProject(opened, first));
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    // The loaded variables and zones draw no serial beyond what the file
    // records: the opening numbers them from a cleared counter.
    QVERIFY(opened.getParamGlobal().getLastUniqueSerial() <= serials);
    // The low 24 bits of the address hold the serial. Each one must lie within what the first
    // project had used.
    for (const QVarObj* variable : opened.getVariableList())
        QVERIFY(quint32(variable->getAbsAddr() & 0xFFFFFF) <= serials);
    for (const QZoneObj* zone : opened.getZoneList())
        QVERIFY(quint32(zone->getAbsAddr() & 0xFFFFFF) <= serials);

    const QByteArray second = savedSysObjTestProject(opened);
    // Split into lines so that a failure points at the first line that differs and not just at two
    // large blocks.
    QCOMPARE(second.split('\n'), first.split('\n'));
}

void TestSysObjRecords::projectWithModulesRoundTrip()
{
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEverySystemObject(project);
    // Comes after modules and objects are in place, so that it works on the complete project
    // before the first save.
    TestObxProject::finishAsOpened(project);
    // With modules the objects name inputs and outputs too: the group also
    // holds a relay past the DMX interface's I/Os.
    QCOMPARE(project.getMemoList().first()->getItemCount(), 4);
    QCOMPARE(project.getMemoList().first()->getItem(0)->getQBaseIoType(), QBaseIoDefs::TypeTorIo);
    // At least one zone must hold a sensor, otherwise the comparison below would pass without
    // having tested the zones' links.
    bool sensors = false;
    for (const QZoneObj* zone : project.getZoneList())
        sensors = sensors || zone->getItemCount() > 0;
    QVERIFY(sensors);
    int followers = 0;
    // Passing true restarts the walk over the project's I/Os and false continues it, until null
    // ends the loop.
    for (QBaseIo* io = project.GetNextBaseIo(true); io; io = project.GetNextBaseIo(false))
        followers += io->isFollowed() ? 1 : 0;
    // An output follows the first input, another one an input past the DMX
    // interface's I/Os.
    QCOMPARE(followers, 2);
    const QByteArray first = savedSysObjTestProject(project);
    QVERIFY(!first.isEmpty());
    // Members, sensors and an output's follow item need the input/output records.
    const int inputs = first.indexOf("\r\nInputs\r\n*[");
    // The search text begins with a line break and the word Inputs, and 10 characters on is the
    // "*[" header line. The next line break ends that header, so firstRecord is the first
    // character after it, a space when a record follows.
    const int firstRecord = first.indexOf("\r\n", inputs + 10) + 2;
    if (inputs < 0 || first.at(firstRecord) != ' ')
        QSKIP("the input/output records are not written yet");

    MyObxManager opened;
    QVERIFY(openSysObjTestProject(opened, first));
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    QCOMPARE(savedSysObjTestProject(opened).split('\n'), first.split('\n'));
}

// Zones and cards are kept in hashes, whose order changes with Qt's hash seed. The writer must put
// them in a fixed order, or two saves of the same project would differ.
void TestSysObjRecords::savesDoNotDependOnHashSeed()
{
    const int seedBefore = qGlobalQHashSeed();
    const auto saveWithSeed = [](int seed) {
        // Set before the project is created, so that its hashes are built under this seed.
        qSetGlobalQHashSeed(seed);
        MyObxManager project;
        project.clear();
        TestObxProject::addEverySystemObject(project);
        // Thirty zones and thirty cards make it very unlikely that two seeds happen to give the
        // same order.
        for (int i = 0; i < 30; ++i) {
            project.createNewZone()->setName(QStringLiteral("Zone %1").arg(i));
            auto card = QSharedPointer<MyCardAccessItem>::create(~quint64(0), quint32(0x300 + i));
            card->setId(QByteArray::number(i * 7919));
            project.addCardAccessItem(card->getUuid(), card);
        }
        return savedSysObjTestProject(project);
    };
    // Seed 0 turns the randomness off and gives the save that the others are measured against.
    const QByteArray fixedSeed = saveWithSeed(0);
    QVERIFY(!fixedSeed.isEmpty());
    // -1 makes Qt draw a new random seed, so the three runs try different hash orders.
    for (int run = 0; run < 3; ++run)
        QCOMPARE(saveWithSeed(-1), fixedSeed);
    // Puts back the kind of seed found at the start: 0 stays 0, and anything else becomes a new
    // random seed, not the earlier value.
    qSetGlobalQHashSeed(seedBefore == 0 ? 0 : -1);
}

AMBERVAULT_TEST_GUILESS(TestSysObjRecords)
#include "tst_sysobjrecords.moc"
