/*
 * Checks how the house, its floors and its rooms are stored as records of one table and rebuilt
 * from them. The pair of floor and room number tells the kinds apart: both 0 is the house, room 0
 * is a floor, and two non-zero numbers are a room on that floor. Writing is checked record by
 * record and through a whole file, while the reading tests append records by hand and then call
 * createRoomObjects(). The reader's room map ties the record index of a floor or room to its id in
 * the layout.
 */
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

class TestRoomRecords : public QObject
{
    Q_OBJECT

private slots:
    void writesHouseFloorsAndRooms();
    void roundTripThroughFile();
    void houseName_data();
    void houseName();
    void roomWithoutFloorIsIgnored();
    void damagedRecordsEndThePass();
};

namespace {

// The codec belongs to Qt and must not be deleted. codecForName() gives a null pointer if the name
// is unknown.
const QTextCodec* roomRecordsCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// The pointer leads into the table's own record, so text and numbers are still in file form: code
// page bytes and little-endian fields.
const THouse* roomRecordAt(const qZV2_TableManager& tables, int index)
{
    return static_cast<const THouse*>(tables.getItemInObx(MyObxFileTables56::TableMyHouse, quint16(index)));
}

// Appends a house-table record to the store.
void roomRecordsAppend(qZV2_TableManager& tables, quint16 floor, quint16 room, const QByteArray& name, quint16 picture = 0)
{
    // The fields not set below, and the used flag in damagedRecordsEndThePass, rely on the record
    // starting out as zeros.
    auto* record = static_cast<THouse*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableMyHouse));
    record->used = 1;
    record->floor = qToLittleEndian(floor);
    record->room = qToLittleEndian(room);
    record->layoutPlace = qToLittleEndian<quint16>(3);
    record->picture = qToLittleEndian(picture);
    // Copies at most 63 bytes and no NUL; the name ends at a zero byte already present in the
    // record.
    std::memcpy(record->name, name.constData(), size_t(qMin(name.size(), 63)));
    // QVERIFY needs a function returning void, and on failure it leaves this helper alone: the
    // calling test is marked as failed but runs on.
    QVERIFY(tables.AddInTable(MyObxFileTables56::TableMyHouse, record, 0) >= 0);
}

} // namespace

void TestRoomRecords::writesHouseFloorsAndRooms()
{
    MyObxManager project;
    TestObxProject::addHouseRooms(project);
    // Floor and room offsets count from 0, so this is the third room of the second floor, the last
    // record written.
    MyRoomObject* longRoom = project.getHouseLayoutRef().getRoomByOffset(
        project.getHouseLayoutRef().getFloorByOffset(1)->getRoomId(), 2);
    longRoom->setName(QString(70, QLatin1Char('r')));
    MyObxFileWriter writer(project);
    QVERIFY(writer.createTHouseTable(roomRecordsCodec()));

    const qZV2_TableManager& tables = writer.getTables();
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableMyHouse), 8);
    // House, floor 1 with rooms 1 and 2, floor 2 with rooms 3, 4 and 5.
    const int floors[] = {0, 1, 1, 1, 2, 2, 2, 2};
    // Room numbers run on through the house and do not restart per floor: the first room of floor
    // 2 is number 3.
    const int rooms[] = {0, 0, 1, 2, 0, 3, 4, 5};
    const char* names[] = {"Villa", "Floor 1", "Room 1.1", "Room 1.2", "Floor 2", "Room 2.1", "Room 2.2", nullptr};
    for (int index = 0; index < 8; ++index) {
        const THouse* record = roomRecordAt(tables, index);
        QVERIFY(record);
        QCOMPARE(int(record->used), 1);
        QCOMPARE(int(qFromLittleEndian(record->floor)), floors[index]);
        QCOMPARE(int(qFromLittleEndian(record->room)), rooms[index]);
        // The null entry stands for the long name, which is checked separately below.
        if (names[index])
            QCOMPARE(QByteArray(record->name), QByteArray(names[index]));
    }
    // The loop has verified all eight pointers, so these records are used without another check.
    QCOMPARE(int(qFromLittleEndian(roomRecordAt(tables, 0)->layoutPlace)), 1);
    QCOMPARE(int(qFromLittleEndian(roomRecordAt(tables, 1)->picture)), 0xFFFF);
    QCOMPARE(int(qFromLittleEndian(roomRecordAt(tables, 4)->layoutPlace)), 11);
    // A long name keeps 62 bytes and its NUL.
    QCOMPARE(QByteArray(roomRecordAt(tables, 7)->name), QByteArray(62, 'r'));

    // Each entry knows its record.
    const MyHouseLayout& house = project.getHouseLayoutRef();
    // Saving also notes the record index in the layout: the second floor is at 4, after the house,
    // floor 1 and its two rooms.
    QCOMPARE(house.getFloorByOffset(1)->getZv2_offset(), 4);
    QCOMPARE(int(house.getZv2_roomOffset(longRoom->getRoomId())), 7);
}

void TestRoomRecords::roundTripThroughFile()
{
    MyObxManager project;
    TestObxProject::addHouseRooms(project);
    MyObxFileWriter writer(project);
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(writer.saveObxToDisk(file, QStringLiteral("Villa"), false, true, true));
    // The buffer has to be closed before it can be opened for reading, which then starts at the
    // first byte.
    file.close();

    MyObxManager loaded;
    MyObxFileReader reader(loaded);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(reader.openObx(file, QStringLiteral("Villa.obx"), false));
    QCOMPARE(TestObxProject::compareHouseRooms(project, loaded), QString());

    // The room map holds both floors and all five rooms by their record index.
    const MyHouseLayout& house = loaded.getHouseLayoutRef();
    // Two floors and five rooms make 7. The house at record 0 has no entry, hence the loop from 1.
    QCOMPARE(reader.getRoomMap().size(), 7);
    for (int index = 1; index <= 7; ++index) {
        const MyRoomObject* entry = house.getRoomFloor(reader.getRoomMap().value(index));
        QVERIFY(entry);
        QCOMPARE(entry->getZv2_offset(), index);
        // The key is the record index below a fixed top byte: record 3 has 0xF4000003.
        QCOMPARE(entry->getParamKey(), 0xF4000000u | quint32(index));
    }
    // The stored 0xFFFF comes back as 65535 and not as -1.
    QCOMPARE(house.getFloorByOffset(0)->getIdPicture(), 65535);
    // This is the floor's number, counted from 1, and not its record index, which is 4.
    QCOMPARE(house.getFloorByOffset(1)->getZv2_FloorOffset(), 2);
}

// Rows expecting "Default" are those where the stored name is unusable: "(null)" anywhere in it,
// or nothing left once blanks are removed. The code page row stores one byte, E2, which
// Windows-1252 reads as the letter that takes two bytes in UTF-8.
void TestRoomRecords::houseName_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    QTest::newRow("(null)") << QByteArray("(null)") << QStringLiteral("Default");
    QTest::newRow("inside a name") << QByteArray("My (null) house") << QStringLiteral("Default");
    QTest::newRow("blanks") << QByteArray("   \t ") << QStringLiteral("Default");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Default");
    QTest::newRow("simplified") << QByteArray("  Big \t house ") << QStringLiteral("Big house");
    QTest::newRow("code page") << QByteArray("Ch\xe2teau") << QString::fromUtf8("Ch\xc3\xa2teau");
}

void TestRoomRecords::houseName()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    MyObxManager project;
    MyObxFileReader reader(project);
    reader.getTables().setStructsCharset(QStringLiteral("Windows-1252"));
    // Set before reading, so that "Default" in the result means that the reader left the project's
    // earlier name in place.
    project.setHouseLayoutName(QStringLiteral("Default"));
    roomRecordsAppend(reader.getTables(), 0, 0, stored);
    reader.createRoomObjects();
    QCOMPARE(project.getHouseLayoutName(), expected);
    // A house record alone creates no floor.
    QCOMPARE(project.getHouseLayoutRef().getNumberOfFloor(), 0);
}

void TestRoomRecords::roomWithoutFloorIsIgnored()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    roomRecordsAppend(tables, 0, 0, "House");
    roomRecordsAppend(tables, 1, 0, "Ground", 0xFFFF);
    roomRecordsAppend(tables, 1, 1, "Kitchen");
    // There is no record for floor 9, so this room has nowhere to go and is dropped.
    roomRecordsAppend(tables, 9, 2, "Lost");
    // A room before its floor's record still finds the floor.
    roomRecordsAppend(tables, 2, 3, "Attic room");
    roomRecordsAppend(tables, 2, 0, "Attic");
    reader.createRoomObjects();

    const MyHouseLayout& house = project.getHouseLayoutRef();
    QCOMPARE(house.getNumberOfFloor(), 2);
    QCOMPARE(house.getNumberOfRoom(house.getFloorByOffset(0)->getRoomId()), 1);
    QCOMPARE(house.getNumberOfRoom(house.getFloorByOffset(1)->getRoomId()), 1);
    QCOMPARE(house.getFloorByOffset(1)->getName(), QStringLiteral("Attic"));
    QCOMPARE(house.getFloorByOffset(0)->getIdPicture(), 65535);
    // Records 1, 2, 4 and 5 are in the map. The house at 0 and the lost room at 3 are not, and the
    // indexes after the gap do not move up.
    QCOMPARE(reader.getRoomMap().size(), 4);
    QVERIFY(!reader.getRoomMap().contains(3));
    QCOMPARE(house.getRoomFloor(reader.getRoomMap().value(4))->getName(), QStringLiteral("Attic room"));
}

void TestRoomRecords::damagedRecordsEndThePass()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    roomRecordsAppend(tables, 1, 0, "Ground");
    // An unused record is skipped, not read.
    auto* unused = static_cast<THouse*>(qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableMyHouse));
    // Floor and name are filled in but used is not, so it is the flag alone that makes the reader
    // skip the record.
    unused->floor = qToLittleEndian<quint16>(1);
    std::strcpy(unused->name, "Unused");
    QVERIFY(tables.AddInTable(MyObxFileTables56::TableMyHouse, unused, 0) >= 0);
    roomRecordsAppend(tables, 1, 1, "Kitchen");
    reader.createRoomObjects();
    const MyHouseLayout& house = project.getHouseLayoutRef();
    QCOMPARE(house.getNumberOfFloor(), 1);
    // Kitchen comes after the unused record and is still read, so skipping does not end the pass.
    QCOMPARE(house.getNumberOfRoom(house.getFloorByOffset(0)->getRoomId()), 1);
    // One entry each for Ground and Kitchen; the unused record adds none.
    QCOMPARE(reader.getRoomMap().keys().size(), 2);
}

AMBERVAULT_TEST_APPLESS(TestRoomRecords)
#include "tst_roomrecords.moc"
