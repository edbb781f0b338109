/*
 * Checks how touch-screen layouts pass between a project and the saved tables, without opening a
 * file. Some tests let MyObxFileWriter fill its tables and inspect the raw records; others copy or
 * hand-build records for MyObxFileReader and compare the trees and pages it rebuilds. A house
 * record in TableXolm02Screen names its first entry in TableXolm02ScreenDetail, entries are
 * chained through next until 0, and an entry that names another screen record opens a nested
 * chain. Indices depend on call order: blank records take place 0 first, then
 * createScreenLayouList adds the layouts, and createExtraDataList follows where parameter records
 * are checked.
 */
#include "core/io/myabstractobject.h"
#include "core/io/qbaseio.h"
#include "core/modules/ip/qxolm02module.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/qhorlobj.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/objects/qzoneobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/params/qparamxolm.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

// Each slot builds its own project, writer or reader, so no record or index carries over to the
// next one. The slots ending in _data supply the rows for the slot of the same name.
class TestScreenLayoutRecords : public QObject
{
    Q_OBJECT

private slots:
    void reservedRecordsWithoutDefaultLayout();
    void twoScreensRoundTrip();
    void defaultLayout();
    void houseIndexOneKeepsOwnTree();
    void damagedTree_data();
    void damagedTree();
    void damagedPages();
    void displayNameIsCut();
    void lostRoomEndsTheLayout();
    void tolmParamRecord_data();
    void tolmParamRecord();
    void tolmParamLeavesLayoutToLater();
};

namespace {

using ScreenTables = MyObxFileTables56::ZvTable56;

// The codec stores one byte per character, so a name cut to 63 bytes is also 63 characters long.
// The reader's charset in prepareReader has to name the same encoding, or accented names would not
// survive a round trip.
const QTextCodec* screenLayoutCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// Returns null when the created module is not a QXolm02Module, so callers check the result before
// using it. The serial must differ between screens of one project, hence 0x21 and 0x22 in the
// two-screen fixture.
QXolm02Module* screenLayoutModule(MyObxManager& project, quint32 serial, const QString& name)
{
    auto* screen = dynamic_cast<QXolm02Module*>(
        project.CreateModuleItem(QBaseModuleDefs::XOLM02, serial, QVersionNumber(2)));
    if (screen)
        screen->setModuleName(name);
    return screen;
}

// The index counts within the temperature I/Os only, unlike getIo(index) in the fixture, which
// walks the module's I/Os of all kinds.
QBaseIo* screenLayoutSensor(const QXolm02Module& screen, int index)
{
    return screen.getIo(QBaseIoDefs::TypeTempIo, index);
}

// Table places are 16 bits wide in the records, so the index is narrowed before the lookup.
// screenCollectChain allows for a null result; the tests that dereference it directly do so for
// places they expect to be filled.
const MyObxFileTables56::STOLM_Screen* screenRecordAt(const qZV2_TableManager& tables, int index)
{
    return static_cast<const MyObxFileTables56::STOLM_Screen*>(
        tables.getItemInObx(ScreenTables::TableXolm02Screen, quint16(index)));
}

const MyObxFileTables56::STOLM_ScreenData* screenEntryAt(const qZV2_TableManager& tables, int index)
{
    return static_cast<const MyObxFileTables56::STOLM_ScreenData*>(
        tables.getItemInObx(ScreenTables::TableXolm02ScreenDetail, quint16(index)));
}

// Compares raw bytes, so padding and fields without a check of their own are covered too. The size
// is counted from the start of the record, and only that many bytes are examined.
bool screenRecordIsZero(const void* record, int size)
{
    const auto* bytes = static_cast<const quint8*>(record);
    for (int i = 0; i < size; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

// Copies the records of a table from one store to another through their lines.
void screenCopyTable(const qZV2_TableManager& from, qZV2_TableManager& to, ScreenTables table)
{
    // The text line has to be parsed with the version it was written in; both ends use the latest
    // one here.
    const unsigned char version = static_cast<unsigned char>(qZV2_TableManager::getLastTableVersion(table));
    // Starts at 0 so that the blank record is copied as well. Into an empty table, this keeps each
    // record at its old index, which matters because records refer to one another by index.
    for (int offset = 0; offset < from.GetTableCount(table); ++offset) {
        QByteArray line = from.getRecordLine(table, offset);
        QVERIFY(to.convertAsciiLineToStruct(table, version, line));
    }
}

void screenAddModuleRecord(qZV2_TableManager& tables, const QBaseModule& module, quint16 paramOffset)
{
    // The record comes from the table manager and goes back to it through AddInTable; nothing here
    // frees it.
    auto* record = static_cast<TModule*>(qZV2_TableManager::allocateTablePtr(ScreenTables::TableModules));
    record->used = 1;
    // This address ties the row to a module already in the project, and paramOffset ties the same
    // row to its parameter record. The reader needs both to know which screen a parameter record
    // belongs to.
    record->absoluteAdr = qToLittleEndian(module.getAbsoluteAdr());
    record->moduleType = qToLittleEndian(quint16(module.getModuleType()));
    // The offset is stored as two separate bytes, low byte first: 1 becomes 1, 0 and 0x0102
    // becomes 0x02, 0x01.
    record->paramOffset[0] = quint8(paramOffset & 0xFF);
    record->paramOffset[1] = quint8(paramOffset >> 8);
    QVERIFY(tables.AddInTable(ScreenTables::TableModules, record, 0) >= 0);
}

// Every entry index a chain reaches, the tree's own chains included.
void screenCollectChain(const qZV2_TableManager& tables, int first, QSet<int>& seen)
{
    // Stops at index 0, which ends a chain, or at an index already seen, so a looped chain cannot
    // hang the test. As the set is passed on to nested calls, an entry reached by two paths is
    // counted once.
    for (int index = first; index != 0 && !seen.contains(index);) {
        seen.insert(index);
        const MyObxFileTables56::STOLM_ScreenData* entry = screenEntryAt(tables, index);
        if (!entry)
            return;
        // An entry that names a screen record is a floor or room. Its own children are collected
        // first, then the walk goes on to its sibling through next.
        if (entry->objectTable == ScreenTables::TableXolm02Screen) {
            const MyObxFileTables56::STOLM_Screen* screen = screenRecordAt(tables, qFromLittleEndian(entry->objectOffset));
            if (screen)
                screenCollectChain(tables, qFromLittleEndian(screen->firstDetail), seen);
        }
        index = qFromLittleEndian(entry->next);
    }
}

// The tree as lines: the entry's parent, then what it is.
QStringList screenDescribeTree(const MyHouseLayout& tree)
{
    QStringList lines;
    for (const AbstractItemRoomFloor& item : tree.getAbstractItems()) {
        // Room id 0 has no room object behind it, so an item placed directly under the house gets
        // the label "house".
        const MyRoomObject* parent = tree.getRoomFloor(item.roomId);
        QString line = (parent ? parent->getName() : QStringLiteral("house")) + QLatin1Char('/');
        switch (item.item->getType()) {
        case MyAbstractObject::AbstractRoom:
            // Rooms are rebuilt by the reader as new objects, so they are compared by name and
            // picture and not by address. The cast to 16 bits makes a picture of -1 read as 65535,
            // the same whether it comes back signed or unsigned.
            line += QStringLiteral("entry ") + item.item->getRoomData()->getName() +
                    QStringLiteral(" picture %1").arg(quint16(item.item->getRoomData()->getIdPicture()));
            break;
        default:
            // Other items are objects of the project that outlive the round trip, so the address
            // proves that the reader found the very same object and not just one of the same kind.
            line += QStringLiteral("kind %1 at %2")
                        .arg(int(item.item->getType()))
                        .arg(quintptr(item.item->getData()), 0, 16);
            break;
        }
        lines.append(line);
    }
    return lines;
}

// Keeps the page's order and its repeats, so a reordered page or a dropped duplicate shows up as a
// different list.
QStringList screenDescribePage(const QList<MyAbstractObject*>& page)
{
    QStringList lines;
    for (const MyAbstractObject* handle : page)
        lines.append(QStringLiteral("%1 at %2").arg(int(handle->getType())).arg(quintptr(handle->getData()), 0, 16));
    return lines;
}

// Two touch screens with trees and pages of their own, a zone, a memo, a
// system variable and two clocks, each with its table index set as the other
// writers would have set it.
struct ScreenLayoutProject
{
    MyObxManager project;
    // These pointers stay null until build has run. They refer to objects created through the
    // project, and the fixture never deletes them.
    QXolm02Module* first = nullptr;
    QXolm02Module* second = nullptr;
    QZoneObj* zone = nullptr;
    QMemoObj* memo = nullptr;
    QVarSysObj* varSys = nullptr;
    QList<QHorlObj*> clocks;

    // A failed QVERIFY only leaves this method, so the calling test has to ask
    // QTest::currentTestFailed before it touches the pointers.
    void build()
    {
        first = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
        second = screenLayoutModule(project, 0x22, QStringLiteral("Hall"));
        QVERIFY(first && second);
        // Each screen must be taken off the default layout, or its own tree and pages would not be
        // what is written.
        first->setDefaultScreenLayout(false);
        second->setDefaultScreenLayout(false);
        // One counter runs across both screens, so no two I/Os share a place. An entry holds only
        // a table and an index, and with equal offsets a sensor of one screen could come back as a
        // sensor of the other.
        int offset = 40;
        for (QXolm02Module* screen : {first, second}) {
            for (int index = 0; index < screen->getNumberOfIo(); ++index) {
                if (QBaseIo* io = screen->getIo(index))
                    io->zv2_setOffset(offset++);
            }
        }
        zone = project.createNewZone();
        memo = project.createNewMemo(QMemoObj::MemoMixed);
        memo->zv2_setOffset(3);
        varSys = project.getVariableSysList().value(0);
        QVERIFY(zone && memo && varSys);
        project.createSystemClocks(true);
        clocks = project.getClockList();
        QVERIFY(clocks.size() >= 2);

        // addnewFloor and addnewRoom create the object, while addIteminList places it in the tree
        // under a room id, 0 being the house. Both steps are needed: the entries come from the
        // placed items. This tree has six: Ground, Kitchen, the sensor, the memo, the zone and the
        // system variable.
        MyHouseLayout& a = first->getScreenLayout();
        MyRoomObject* ground = a.addnewFloor(QStringLiteral("Ground"));
        // The value for no positive picture number is tried next to the ordinary 12 of the
        // kitchen, so both have to survive the 16-bit field.
        ground->setIdPicture(-1);
        MyRoomObject* kitchen = a.addnewRoom(QStringLiteral("Kitchen"), ground->getRoomId());
        kitchen->setIdPicture(12);
        a.addIteminList(ground, 0);
        a.addIteminList(kitchen, ground->getRoomId());
        a.addIteminList(screenLayoutSensor(*first, 0), kitchen->getRoomId());
        a.addIteminList(memo, kitchen->getRoomId());
        a.addIteminList(zone, ground->getRoomId());
        a.addIteminList(varSys, 0);
        // The sensor is on the page twice on purpose: the writer stores all three handles, and the
        // reader is expected to keep only the first two.
        first->setTemperatureLayout({new MyAbstractObject(screenLayoutSensor(*first, 0)), new MyAbstractObject(zone),
                                     new MyAbstractObject(screenLayoutSensor(*first, 0))});
        first->setClockLayout({clocks.at(0), clocks.at(1)});

        MyHouseLayout& b = second->getScreenLayout();
        MyRoomObject* upstairs = b.addnewFloor(QStringLiteral("First"));
        MyRoomObject* bed = b.addnewRoom(QStringLiteral("Bed"), upstairs->getRoomId());
        MyRoomObject* bath = b.addnewRoom(QStringLiteral("Bath"), upstairs->getRoomId());
        // The second sensor is used twice as well, once under the house and once in the bath.
        // Unlike on a page, a repeat in the tree must survive reading, so this tree counts five
        // entries.
        b.addIteminList(screenLayoutSensor(*second, 0), 0);
        b.addIteminList(upstairs, 0);
        b.addIteminList(bed, upstairs->getRoomId());
        b.addIteminList(bath, upstairs->getRoomId());
        b.addIteminList(screenLayoutSensor(*second, 0), bath->getRoomId());
        second->setTemperatureLayout({new MyAbstractObject(screenLayoutSensor(*second, 0))});
        second->setClockLayout({clocks.at(1)});
    }

    // What the other writers leave before the layouts: the blank records,
    // the touch screens' parameter records and the zone's place.
    void prepareWriter(MyObxFileWriter& writer)
    {
        // The blank items must come first. They occupy index 0, which the chains use as their end,
        // so no real record may be stored there.
        qZV2_TableManager& tables = writer.getTables();
        for (ScreenTables table : {ScreenTables::TableXolm02Screen, ScreenTables::TableXolm02ScreenDetail,
                                   ScreenTables::TableParamTolm})
            tables.createBlankItem(table);
        // Place 4 is arbitrary, but prepareReader has to register the same one, or the zone's
        // entries could not be resolved.
        tables.setIoZv2TableOffsetForUsn(zone->getExtendedAddr(), qMakePair(ScreenTables::TableZone, quint16(4)));
        for (QXolm02Module* screen : {first, second}) {
            auto* record = static_cast<MyObxFileTables56::STOLM_ParamV3*>(
                qZV2_TableManager::allocateTablePtr(ScreenTables::TableParamTolm));
            // fillTable leaves the layout fields at zero. They can only be filled in later, when
            // the layouts have been given their indices.
            MyObxFileTablesFiller56::fillTable(*record, *screen);
            const int index = tables.AddInTable(ScreenTables::TableParamTolm, record, 0);
            // The index returned by AddInTable is registered so that the record can be found again
            // from the screen. With the blank at 0, the first screen gets 1 and the second 2,
            // which are the offsets prepareReader gives to the module records.
            tables.setParamZv2TableOffsetForUsn(screen->getExtendedAddr(), qMakePair(quint8(51), quint16(index)));
        }
    }

    // The reader's maps as the object builders leave them.
    void prepareReader(MyObxFileReader& reader, MyObxFileWriter& writer)
    {
        qZV2_TableManager& tables = reader.getTables();
        tables.setStructsCharset(QStringLiteral("Windows-1252"));
        for (ScreenTables table : {ScreenTables::TableXolm02Screen, ScreenTables::TableXolm02ScreenDetail,
                                   ScreenTables::TableParamTolm})
            screenCopyTable(writer.getTables(), tables, table);
        // The last argument is the index of the screen's parameter record; swapping 1 and 2 would
        // give each screen the other's layout.
        screenAddModuleRecord(tables, *first, 1);
        screenAddModuleRecord(tables, *second, 2);
        for (QXolm02Module* screen : {first, second}) {
            for (int index = 0; index < screen->getNumberOfIo(); ++index) {
                QBaseIo* io = screen->getIo(index);
                if (!io)
                    continue;
                // Reading an entry back takes two steps: table and place lead to an extended
                // address, and the address leads to the object. Both maps are therefore filled for
                // each I/O, with the places that build handed out.
                reader.getObjectMap().insert(io->getExtendedAddr(), io);
                tables.setIoZv2TableOffsetForUsn(io->getExtendedAddr(),
                                                 qMakePair(ScreenTables::TableInputs, quint16(io->zv2_getOffset())));
            }
        }
        reader.getObjectMap().insert(varSys->getExtendedAddr(), varSys);
        tables.setIoZv2TableOffsetForUsn(varSys->getExtendedAddr(),
                                         qMakePair(ScreenTables::TableVariableSysteme, quint16(varSys->zv2_getOffset())));
        tables.setIoZv2TableOffsetForUsn(zone->getExtendedAddr(), qMakePair(ScreenTables::TableZone, quint16(4)));
        // Clocks get places by list order, starting at 1. These must agree with the places stored
        // in the clock entries for createTolmLayout to return the same clocks.
        int clockOffset = 1;
        for (QHorlObj* clock : clocks)
            clock->zv2_setOffset(clockOffset++);
    }
};

} // namespace

// A screen with its own empty layout still leaves the first places to the default display: screen
// record 1 and entries 1 and 2 exist but stay zero. The counts of 3 are the blank, the reserved
// records and, in the screen table, the house at index 2.
void TestScreenLayoutRecords::reservedRecordsWithoutDefaultLayout()
{
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen);
    screen->setDefaultScreenLayout(false);
    MyObxFileWriter writer(project);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02Screen);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02ScreenDetail);
    writer.createScreenLayouList(screenLayoutCodec());

    const qZV2_TableManager& tables = writer.getTables();
    QCOMPARE(tables.GetTableCount(ScreenTables::TableXolm02Screen), 3);
    QCOMPARE(tables.GetTableCount(ScreenTables::TableXolm02ScreenDetail), 3);
    QVERIFY(screenRecordIsZero(screenRecordAt(tables, 1), 100));
    QVERIFY(screenRecordIsZero(screenEntryAt(tables, 1), 24));
    QVERIFY(screenRecordIsZero(screenEntryAt(tables, 2), 24));
    // The screen's own house record: no top-level item, so no first child.
    const MyObxFileTables56::STOLM_Screen* house = screenRecordAt(tables, 2);
    QCOMPARE(int(house->used), 1);
    QCOMPARE(int(house->detailTable), 49);
    QCOMPARE(int(qFromLittleEndian(house->firstDetail)), 0);
    QCOMPARE(int(qFromLittleEndian(house->detailCount)), 0);
    // The house record takes its name from the module, with "Display " in front.
    QCOMPARE(QByteArray(house->name), QByteArray("Display Lounge"));
    // The writer also notes the house's index in the layout itself. The pages are empty, so their
    // offsets remain 0, the same value that ends a chain.
    QCOMPARE(screen->getScreenLayoutConst().getZv2_houseOffset(), 2);
    QCOMPARE(screen->getZv2_temperatureLayoutOffset(), 0);
    QCOMPARE(screen->getZv2_clockLayoutOffset(), 0);
}

// Writes two layouts, checks that their chains do not mix, then wipes the screens and rebuilds
// them from the copied tables.
void TestScreenLayoutRecords::twoScreensRoundTrip()
{
    ScreenLayoutProject fixture;
    fixture.build();
    if (QTest::currentTestFailed())
        return;
    MyObxFileWriter writer(fixture.project);
    fixture.prepareWriter(writer);
    // createScreenLayouList goes first because it gives houses and pages their indices; the
    // parameter records checked below need those indices.
    writer.createScreenLayouList(screenLayoutCodec());
    QVERIFY(writer.createExtraDataList(screenLayoutCodec()));

    // Each screen's entries: disjoint, after the reserved ones.
    const qZV2_TableManager& tables = writer.getTables();
    QList<QSet<int>> reached;
    for (QXolm02Module* screen : {fixture.first, fixture.second}) {
        QSet<int> seen;
        // All three chains of a screen go into one set. Its size therefore matches the sum of
        // their lengths only if the tree, the temperature page and the clock page share no entry.
        screenCollectChain(tables, qFromLittleEndian(screenRecordAt(tables, screen->getScreenLayoutConst().getZv2_houseOffset())->firstDetail), seen);
        screenCollectChain(tables, screen->getZv2_temperatureLayoutOffset(), seen);
        screenCollectChain(tables, screen->getZv2_clockLayoutOffset(), seen);
        QVERIFY(!seen.isEmpty());
        for (int index : seen)
            QVERIFY(index > 2);
        reached.append(seen);
    }
    QVERIFY(!reached.at(0).intersects(reached.at(1)));
    // Six tree entries, three on the temperature page and two on the clock page make 11; the
    // second screen has 5, 1 and 1, which makes 7.
    QCOMPARE(reached.at(0).size(), 6 + 3 + 2);
    QCOMPARE(reached.at(1).size(), 5 + 1 + 1);
    // The parameter records name the layouts.
    const auto* param = static_cast<const MyObxFileTables56::STOLM_ParamV3*>(
        tables.getItemInObx(ScreenTables::TableParamTolm, 2));
    QCOMPARE(int(param->screenTable), 48);
    QCOMPARE(int(param->tempPageTable), 49);
    QCOMPARE(int(param->clockPageTable), 49);
    QCOMPARE(int(qFromLittleEndian(param->displayOffset)), fixture.second->getScreenLayoutConst().getZv2_houseOffset());
    QCOMPARE(int(qFromLittleEndian(param->tempPageOffset)), fixture.second->getZv2_temperatureLayoutOffset());

    // The expected descriptions are taken now because the same screens are emptied further down,
    // before the reader fills them again.
    const QStringList trees[] = {screenDescribeTree(fixture.first->getScreenLayoutConst()),
                                 screenDescribeTree(fixture.second->getScreenLayoutConst())};
    const QStringList firstPage = screenDescribePage(fixture.first->getTemperatureLayout());
    const QStringList secondPage = screenDescribePage(fixture.second->getTemperatureLayout());
    const QList<QHorlObj*> firstClocks = fixture.first->getClockLayout();
    const QList<QHorlObj*> secondClocks = fixture.second->getClockLayout();

    MyObxFileReader reader(fixture.project);
    fixture.prepareReader(reader, writer);
    // Emptying the screens and setting the default flag makes the later checks meaningful:
    // whatever is found afterwards was put there by the reader, including the cleared flag.
    for (QXolm02Module* screen : {fixture.first, fixture.second}) {
        screen->getScreenLayout().clearRoomList();
        screen->setTemperatureLayout({});
        screen->setClockLayout({});
        screen->setDefaultScreenLayout(true);
    }
    reader.createTolmLayout();

    QVERIFY(!fixture.first->isDefaultScreenLayout());
    QVERIFY(!fixture.second->isDefaultScreenLayout());
    QCOMPARE(screenDescribeTree(fixture.first->getScreenLayoutConst()), trees[0]);
    QCOMPARE(screenDescribeTree(fixture.second->getScreenLayoutConst()), trees[1]);
    // The sensor listed twice comes back once.
    QCOMPARE(screenDescribePage(fixture.first->getTemperatureLayout()), QStringList(firstPage.mid(0, 2)));
    QCOMPARE(screenDescribePage(fixture.second->getTemperatureLayout()), secondPage);
    QCOMPARE(fixture.first->getClockLayout(), firstClocks);
    QCOMPARE(fixture.second->getClockLayout(), secondClocks);
    // A room placed under its floor is a room of that floor again.
    const MyHouseLayout& tree = fixture.second->getScreenLayoutConst();
    QCOMPARE(tree.getNumberOfFloor(), 1);
    QCOMPARE(tree.getNumberOfRoom(tree.getFloorByOffset(0)->getRoomId()), 2);
}

// A screen on the default layout shows the project's own house tree. The writer stores that tree
// once, in the places reserved for it: house record 1, temperature page at entry 1, clock page at
// entry 2.
void TestScreenLayoutRecords::defaultLayout()
{
    MyObxManager project;
    MyRoomObject* floor = project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    project.getHouseLayoutRef().addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen && screen->isDefaultScreenLayout());
    project.createSystemClocks(true);
    // The clocks need their places before writing, since the clock entry stores the place: the
    // first clock's 1 is what entry 2 is checked for below.
    int clockOffset = 1;
    for (QHorlObj* clock : project.getClockList())
        clock->zv2_setOffset(clockOffset++);

    MyObxFileWriter writer(project);
    for (ScreenTables table : {ScreenTables::TableXolm02Screen, ScreenTables::TableXolm02ScreenDetail,
                               ScreenTables::TableParamTolm})
        writer.getTables().createBlankItem(table);
    auto* record = static_cast<MyObxFileTables56::STOLM_ParamV3*>(
        qZV2_TableManager::allocateTablePtr(ScreenTables::TableParamTolm));
    MyObxFileTablesFiller56::fillTable(*record, *screen);
    writer.getTables().AddInTable(ScreenTables::TableParamTolm, record, 0);
    // The record's index is 1, as the blank item has taken 0.
    writer.getTables().setParamZv2TableOffsetForUsn(screen->getExtendedAddr(), qMakePair(quint8(51), quint16(1)));
    writer.createScreenLayouList(screenLayoutCodec());
    QVERIFY(writer.createExtraDataList(screenLayoutCodec()));

    const qZV2_TableManager& tables = writer.getTables();
    const MyObxFileTables56::STOLM_Screen* house = screenRecordAt(tables, 1);
    QCOMPARE(QByteArray(house->name), QByteArray("Default display "));
    QCOMPARE(int(house->used), 1);
    // The floor is the house's only top-level item; the kitchen is under it.
    const int firstChild = qFromLittleEndian(house->firstDetail);
    // The tree's entries come after the two reserved page starts, so the smallest possible index
    // is 3.
    QVERIFY(firstChild > 2);
    QCOMPARE(int(screenEntryAt(tables, firstChild)->objectTable), 48);
    // The default pages start in their reserved places.
    QCOMPARE(int(screenEntryAt(tables, 1)->used), 1);
    QCOMPARE(int(screenEntryAt(tables, 1)->objectTable), 2);
    QCOMPARE(int(screenEntryAt(tables, 2)->objectTable), 5);
    QCOMPARE(int(qFromLittleEndian(screenEntryAt(tables, 2)->objectOffset)), 1);
    // The project's own floors keep their house-table places.
    QCOMPARE(floor->getZv2_offset(), -1);

    const auto* param = static_cast<const MyObxFileTables56::STOLM_ParamV3*>(
        tables.getItemInObx(ScreenTables::TableParamTolm, 1));
    QCOMPARE(int(param->screenTable), 48);
    QCOMPARE(int(param->tempPageTable), 49);
    QCOMPARE(int(param->clockPageTable), 49);
    QCOMPARE(int(qFromLittleEndian(param->displayOffset)), 1);
    QCOMPARE(int(qFromLittleEndian(param->tempPageOffset)), 1);
    QCOMPARE(int(qFromLittleEndian(param->clockPageOffset)), 2);

    // The flag is turned off so that the reader has to turn it on again. Only the parameter table
    // is copied, because house index 1 in the record is enough to decide this.
    screen->setDefaultScreenLayout(false);
    MyObxFileReader reader(project);
    screenCopyTable(tables, reader.getTables(), ScreenTables::TableParamTolm);
    screenAddModuleRecord(reader.getTables(), *screen, 1);
    reader.createTolmLayout();
    QVERIFY(screen->isDefaultScreenLayout());
}

// House index 1 stands for the default display. The reader must then only set the flag and leave
// the tree the screen already has, so that the floor "Own" is still there afterwards.
void TestScreenLayoutRecords::houseIndexOneKeepsOwnTree()
{
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen);
    screen->setDefaultScreenLayout(false);
    screen->getScreenLayout().addnewFloor(QStringLiteral("Own"));
    screen->setClockLayout({});

    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(ScreenTables::TableParamTolm);
    auto* record = static_cast<MyObxFileTables56::STOLM_ParamV3*>(
        qZV2_TableManager::allocateTablePtr(ScreenTables::TableParamTolm));
    MyObxFileTablesFiller56::fillTable(*record, *screen);
    // Set by hand, as fillTable leaves the layout fields at zero. The temperature page points to
    // entry 7 although this test creates no detail table, so the default case has to cope with an
    // offset that leads nowhere.
    record->displayOffset = qToLittleEndian<quint16>(1);
    record->tempPageOffset = qToLittleEndian<quint16>(7);
    tables.AddInTable(ScreenTables::TableParamTolm, record, 0);
    screenAddModuleRecord(tables, *screen, 1);
    reader.createTolmLayout();
    QVERIFY(screen->isDefaultScreenLayout());
    QCOMPARE(screen->getScreenLayoutConst().getNumberOfFloor(), 1);
    QCOMPARE(screen->getScreenLayoutConst().getFloorByOffset(0)->getName(), QStringLiteral("Own"));
}

void TestScreenLayoutRecords::damagedTree_data()
{
    // Entries: item table, item index, next. Entry 1 is the first child.
    QTest::addColumn<QList<QList<int>>>("entries");
    QTest::addColumn<int>("firstChild");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("message");
    // Names screen record 1, the floor, and ends the chain with next 0.
    const QList<int> floorEntry = {48, 1, 0};
    QTest::newRow("item table 7 is skipped")
        << QList<QList<int>>{{7, 5, 2}, floorEntry} << 1 << QStringList{QStringLiteral("house/entry Floor picture 3")}
        << QStringLiteral("Item type not handled in screen display configuration 7");
    // The start index 2 equals the house's own index, and it also lies past the detail table,
    // which holds only the blank and one entry. The layout must stay empty and no message is
    // expected.
    QTest::newRow("its own index") << QList<QList<int>>{floorEntry} << 2 << QStringList() << QString();
    QTest::newRow("out of range") << QList<QList<int>>{floorEntry} << 9 << QStringList() << QString();
    // Entry 1 names itself as next. The floor is taken once, and the second visit ends the walk
    // with a message.
    QTest::newRow("chain loops back")
        << QList<QList<int>>{{48, 1, 1}} << 1 << QStringList{QStringLiteral("house/entry Floor picture 3")}
        << QStringLiteral("Screen detail chain loops back to entry 1 , stopped");
    // Screen record 40 does not exist, as the table ends at 2. The entry is dropped, but its next
    // is still followed, so the floor in entry 2 is kept.
    QTest::newRow("missing screen record, sibling kept")
        << QList<QList<int>>{{48, 40, 2}, floorEntry} << 1 << QStringList{QStringLiteral("house/entry Floor picture 3")}
        << QStringLiteral("Error STOLM_Screen data not found");
}

// Builds a small tree by hand from the row's entries and reads it from house record 2. Damage must
// cost only the affected entries and never stop the walk from ending.
void TestScreenLayoutRecords::damagedTree()
{
    QFETCH(QList<QList<int>>, entries);
    QFETCH(int, firstChild);
    QFETCH(QStringList, expected);
    QFETCH(QString, message);
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(ScreenTables::TableXolm02Screen);
    tables.createBlankItem(ScreenTables::TableXolm02ScreenDetail);
    // 48[1] is a floor, 48[2] the house.
    auto* floor = static_cast<MyObxFileTables56::STOLM_Screen*>(
        qZV2_TableManager::allocateTablePtr(ScreenTables::TableXolm02Screen));
    floor->used = 1;
    floor->picture = qToLittleEndian<quint16>(3);
    std::strcpy(floor->name, "Floor");
    tables.AddInTable(ScreenTables::TableXolm02Screen, floor, 0);
    auto* house = static_cast<MyObxFileTables56::STOLM_Screen*>(
        qZV2_TableManager::allocateTablePtr(ScreenTables::TableXolm02Screen));
    house->used = 1;
    // Entries are added after the blank item, so the first one in the row is at index 1 and the
    // second at index 2.
    house->firstDetail = qToLittleEndian(quint16(firstChild));
    tables.AddInTable(ScreenTables::TableXolm02Screen, house, 0);
    for (const QList<int>& values : entries) {
        auto* entry = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
            qZV2_TableManager::allocateTablePtr(ScreenTables::TableXolm02ScreenDetail));
        entry->used = 1;
        entry->objectTable = quint8(values.at(0));
        entry->objectOffset = qToLittleEndian(quint16(values.at(1)));
        entry->next = qToLittleEndian(quint16(values.at(2)));
        tables.AddInTable(ScreenTables::TableXolm02ScreenDetail, entry, 0);
    }
    // QTest fails the test if an ignored message never arrives, so this line also checks that the
    // reader reports the damage.
    if (!message.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(message));
    MyHouseLayout layout;
    reader.createHouseLayout(&layout, 2);
    QCOMPARE(screenDescribeTree(layout), expected);
}

void TestScreenLayoutRecords::damagedPages()
{
    MyObxManager project;
    project.createSystemClocks(true);
    const QList<QHorlObj*> clocks = project.getClockList();
    QVERIFY(clocks.size() >= 2);
    clocks.at(0)->zv2_setOffset(1);
    clocks.at(1)->zv2_setOffset(2);
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(ScreenTables::TableXolm02ScreenDetail);
    // Clock 1, a clock that is gone, an I/O entry, clock 2, clock 1 again, then unused.
    const int rows[][3] = {{5, 1, 2}, {5, 9, 3}, {2, 4, 4}, {5, 2, 5}, {5, 1, 6}, {5, 2, 0}};
    for (int row = 0; row < 6; ++row) {
        auto* entry = static_cast<MyObxFileTables56::STOLM_ScreenData*>(
            qZV2_TableManager::allocateTablePtr(ScreenTables::TableXolm02ScreenDetail));
        // The last entry is marked unused although the chain still leads to it.
        entry->used = row == 5 ? 0 : 1;
        entry->objectTable = quint8(rows[row][0]);
        entry->objectOffset = qToLittleEndian(quint16(rows[row][1]));
        entry->next = qToLittleEndian(quint16(rows[row][2]));
        tables.AddInTable(ScreenTables::TableXolm02ScreenDetail, entry, 0);
    }
    QTest::ignoreMessage(QtDebugMsg, "clock data not Found. Maybe an unhandled module or obx corruption 9");
    QTest::ignoreMessage(QtDebugMsg, "Item type not handled in clock layout 2");
    // From entry 1: clock 1 is taken, place 9 has no clock, the I/O entry is refused, clock 2 is
    // taken and the second clock 1 is dropped. A bad entry is passed over and does not cut the
    // chain. Index 0 means that there is no page.
    QCOMPARE(reader.createClockLayout(1), (QList<QHorlObj*>{clocks.at(0), clocks.at(1)}));
    QVERIFY(reader.createClockLayout(0).isEmpty());

    // A temperature page entry whose I/O no file record names.
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2-4");
    // Entry 3 is the I/O entry with place 4, which is not registered in this reader. The chain
    // then runs on into clock entries, and none of them may end up on a temperature page.
    const QList<MyAbstractObject*> page = reader.createSensorLayout(3);
    QVERIFY(page.isEmpty());
}

// "Display " and 70 letters make 78 characters, of which 63 are kept. Reading the field back as a
// C string also shows that a terminating zero follows the text. The floor's 70 letters are cut to
// the same length.
void TestScreenLayoutRecords::displayNameIsCut()
{
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QString(70, QLatin1Char('n')));
    QVERIFY(screen);
    screen->setDefaultScreenLayout(false);
    MyRoomObject* floor = screen->getScreenLayout().addnewFloor(QString(70, QLatin1Char('f')));
    screen->getScreenLayout().addIteminList(floor, 0);
    MyObxFileWriter writer(project);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02Screen);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02ScreenDetail);
    writer.createScreenLayouList(screenLayoutCodec());
    const QByteArray name(screenRecordAt(writer.getTables(), 2)->name);
    QCOMPARE(name.size(), 63);
    QVERIFY(name.startsWith("Display nnn"));
    QCOMPARE(QByteArray(screenRecordAt(writer.getTables(), 3)->name), QByteArray(63, 'f'));
    // The floor, at index 3, points back to its house at 2, and the house counts it as its one
    // child.
    QCOMPARE(int(qFromLittleEndian(screenRecordAt(writer.getTables(), 3)->parent)), 2);
    QCOMPARE(int(qFromLittleEndian(screenRecordAt(writer.getTables(), 2)->detailCount)), 1);
}

void TestScreenLayoutRecords::lostRoomEndsTheLayout()
{
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen);
    screen->setDefaultScreenLayout(false);
    MyRoomObject* floor = screen->getScreenLayout().addnewFloor(QStringLiteral("Ground"));
    screen->getScreenLayout().addIteminList(floor, 0);
    // A null room stands for an item whose room is gone. It comes after the floor, which shows
    // that what was written before it is kept.
    screen->getScreenLayout().addIteminList(static_cast<MyRoomObject*>(nullptr), 0);
    screen->setTemperatureLayout({new MyAbstractObject(screenLayoutSensor(*screen, 0))});
    // 77 is a marker the writer would overwrite if it got as far as the temperature page; finding
    // it unchanged shows that the layout was given up before that.
    screen->setZv2_temperatureLayoutOffset(77);
    MyObxFileWriter writer(project);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02Screen);
    writer.getTables().createBlankItem(ScreenTables::TableXolm02ScreenDetail);
    QTest::ignoreMessage(QtDebugMsg, "Error room not found");
    writer.createScreenLayouList(screenLayoutCodec());
    // The floor's entry is written and linked; the pages are not.
    const qZV2_TableManager& tables = writer.getTables();
    // The blank, two reserved entries and the floor make four, so the lost room left no entry
    // behind and the floor is at index 3.
    QCOMPARE(tables.GetTableCount(ScreenTables::TableXolm02ScreenDetail), 4);
    QCOMPARE(int(qFromLittleEndian(screenRecordAt(tables, 2)->firstDetail)), 3);
    QCOMPARE(screen->getZv2_temperatureLayoutOffset(), 77);
}

// House index 0 or 1 means the default layout, and the larger indices 2 and 5 mean the screen's
// own. The address is the number with its first octet on top: 0xC0A8010A is 192, 168, 1, 10.
void TestScreenLayoutRecords::tolmParamRecord_data()
{
    QTest::addColumn<QByteArray>("accessCode");
    QTest::addColumn<int>("dhcp");
    QTest::addColumn<quint32>("ipv4");
    QTest::addColumn<int>("houseIndex");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("defaultLayout");
    QTest::newRow("one digit") << QByteArray("0007") << 0 << quint32(0xC0A8010A) << 0 << 7
                               << QStringLiteral("192.168.1.10") << true;
    QTest::newRow("four digits, own layout") << QByteArray("1234") << 0 << quint32(0x0A000001) << 5 << 1234
                                             << QStringLiteral("10.0.0.1") << false;
    // A code with letters in it gives 0 as a whole; its leading digits "12" are not used.
    QTest::newRow("not a number") << QByteArray("12ab") << 0 << quint32(0x0A000001) << 1 << 0
                                  << QStringLiteral("10.0.0.1") << true;
    QTest::newRow("dhcp drops the address") << QByteArray("0042") << 1 << quint32(0x0A000001) << 2 << 42 << QString()
                                            << false;
}

void TestScreenLayoutRecords::tolmParamRecord()
{
    QFETCH(QByteArray, accessCode);
    QFETCH(int, dhcp);
    QFETCH(quint32, ipv4);
    QFETCH(int, houseIndex);
    QFETCH(int, code);
    QFETCH(QString, host);
    QFETCH(bool, defaultLayout);
    MyObxFileTables56::STOLM_ParamV3 record{};
    record.used = 1;
    record.dhcp = quint8(dhcp);
    record.ipv4 = qToLittleEndian(ipv4);
    record.displayOffset = qToLittleEndian(quint16(houseIndex));
    record.speakerVolume = 33;
    // Copies the four characters without a terminator; the rest of the record is zero from its
    // initialiser.
    std::memcpy(record.accessCode, accessCode.constData(), 4);
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen);
    // Starts from the opposite of the expected flag, so the check fails if fillObject leaves it
    // alone.
    screen->setDefaultScreenLayout(!defaultLayout);
    QVERIFY(MyObxFileTablesFiller56::fillObject(*screen, record));
    QCOMPARE(int(screen->getParamConst().getAccessCode()), code);
    QCOMPARE(screen->getParamConst().getUseDhcp(), dhcp != 0);
    // A null address is mapped to an empty string here, so one column can cover both cases.
    QCOMPARE(screen->getParamConst().getHostAdress().isNull() ? QString() : screen->getParamConst().getHostAdress().toString(),
             host);
    QCOMPARE(int(screen->getParamConst().getSpeakerVolume()), 33);
    QCOMPARE(screen->isDefaultScreenLayout(), defaultLayout);
}

// Checks the writing direction of the parameter record: the settings are stored, while the layout
// fields are cleared for the later step that knows the indices.
void TestScreenLayoutRecords::tolmParamLeavesLayoutToLater()
{
    MyObxManager project;
    QXolm02Module* screen = screenLayoutModule(project, 0x21, QStringLiteral("Lounge"));
    QVERIFY(screen);
    screen->getParamRef().setUseDhcp(false);
    screen->getParamRef().setHostAdress(QHostAddress(QStringLiteral("192.168.1.10")));
    screen->getParamRef().setAccesCode(7);
    screen->getParamRef().setSpeakerVolume(12);
    MyObxFileTables56::STOLM_ParamV3 record;
    // Filling the record with 0xAA exposes a field that fillTable forgets: it would read as 0xAA
    // and not as zero.
    std::memset(&record, 0xAA, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *screen));
    QCOMPARE(int(record.used), 1);
    QCOMPARE(QByteArray(record.accessCode), QByteArray("0007"));
    QCOMPARE(int(record.dhcp), 0);
    const auto* bytes = reinterpret_cast<const quint8*>(&record);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes + 24), 4), QByteArray("\x0a\x01\xa8\xc0", 4));
    QCOMPARE(int(record.speakerVolume), 12);
    QCOMPARE(int(record.marker201), 0x2A);
    // The fields are unsigned, so a sum of zero means that each of them is zero. Byte order does
    // not matter for that value.
    QCOMPARE(int(record.screenTable) + int(record.tempPageTable) + int(record.clockPageTable), 0);
    QCOMPARE(int(record.displayOffset) + int(record.tempPageOffset) + int(record.clockPageOffset), 0);
}

AMBERVAULT_TEST_APPLESS(TestScreenLayoutRecords)
#include "tst_screenlayoutrecords.moc"
