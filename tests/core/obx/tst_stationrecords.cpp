/*
 * Checks how radio stations, station groups, amplifier options and webradios pass between the
 * project model and the table records of a saved project. A typical test fills one MyObxManager,
 * lets a writer turn it into tables or a complete file, and gives the result to a reader bound to
 * a second manager, whose objects are then compared. Offsets link the records: a group points at
 * its first member record, a member at its station and at the next member. Tests that work on bare
 * tables must put the same modules in both managers first, while those that go through a complete
 * file leave that to the reader.
 */
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"

#include "core/foundation/mydatetime.h"
#include "core/io/qfyroio.h"
#include "core/io/qsoundio.h"
#include "core/modules/bus/qamplimodule.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Takes the object's raw memory, padding included, so a byte that a filler forgot to write shows
// up in the comparison.
template <typename Record>
QByteArray stationRecordBytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// The cast is unchecked: Record must be the struct that the given table holds. Offsets are 16 bits
// wide in the tables, hence the narrowing.
template <typename Record>
const Record* stationRecordAt(const qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table, int offset)
{
    return static_cast<const Record*>(tables.getItemInObx(table, quint16(offset)));
}

// An amplifier, an IR emitter module and a relay module at fixed addresses.
void addStationModules(MyObxManager& project)
{
    project.clear();
    // Serials restart here on each call, so type 35 gets 0x300, type 37 gets 0x301 and type 6 gets
    // 0x302. Two managers filled by this function therefore agree on addresses, which lets records
    // of one find the modules of the other.
    quint32 serial = 0x300;
    for (int type : {35, 37, 6})
        project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(2));
}

// Returns the first module of the type, or null when there is none. Most callers use the result
// unchecked, so addStationModules() has to come first.
QBaseModule* stationModule(const MyObxManager& project, int type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (int(module->getModuleType()) == type)
            return module;
    }
    return nullptr;
}

QAmpliModule* stationAmplifier(const MyObxManager& project)
{
    return dynamic_cast<QAmpliModule*>(stationModule(project, 35));
}

// The run-time list, stepped through from its start.
QStringList runTimeFrequencies(QSoundIo* output)
{
    QStringList frequencies;
    // -1 stands before the first entry, so the first step lands on entry 0.
    output->setLastStationSelectedOffset(-1);
    // With no memorized station the loop is not entered and the result is an empty list.
    while (output->hasMemorizedStations()) {
        const double frequency = output->getNextRunTimeFrequency();
        // Stepping wraps around, and a return to entry 0 ends the turn. With two stations the
        // offsets run 0, 1, 0 and the third step is discarded; the isEmpty() test lets the first
        // visit to 0 through.
        if (!frequencies.isEmpty() && output->getLastStationSelectedOffset() == 0)
            break;
        frequencies << QString::number(frequency, 'f', 2);
    }
    return frequencies;
}

} // namespace

class TestStationRecords : public QObject
{
    Q_OBJECT

private slots:
    void stationRecord_data();
    void stationRecord();
    void stationsAndGroups();
    void groupRecordsOnReading();
    void amplifierRecord();
    void amplifierExtraData();
    void amplifierExtraDataRefused();
    void webradiosThroughTheFile();
    void globalObjectsThroughTheFile();
    void runTimeListsAfterOpening();
};

void TestStationRecords::stationRecord_data()
{
    QTest::addColumn<double>("frequency");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("readBack");
    // The whole part takes one byte (0x62 is 98) and the fraction two, low byte first, in
    // ten-thousandths: 0x1194 is 4500, so .45. In the third row 98.456 is rounded to hundredths
    // before it is stored, giving 0x11f8, or 4600, and 98.46 on reading.
    QTest::newRow("98.45") << 98.45 << QByteArray::fromHex("01 62 9411") << 98.45;
    QTest::newRow("104.3") << 104.3 << QByteArray::fromHex("01 68 b80b") << 104.3;
    QTest::newRow("98.456") << 98.456 << QByteArray::fromHex("01 62 f811") << 98.46;
}

void TestStationRecords::stationRecord()
{
    QFETCH(double, frequency);
    QFETCH(QByteArray, bytes);
    QFETCH(double, readBack);
    MyStationClass station;
    station.setFreq(frequency);
    station.setName(QStringLiteral("Radio %1").arg(frequency));
    MyObxFileTables56::SStationV2 record;
    // A non-zero fill, so that bytes the filler leaves alone can be told from bytes it clears.
    std::memset(&record, 0xA5, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, station, nullptr));
    QCOMPARE(stationRecordBytes(record).left(4), bytes);
    // These twelve bytes held 0xA5 before the call, so zeros here mean that fillTable() wrote
    // them.
    QCOMPARE(stationRecordBytes(record).mid(4, 12), QByteArray(12, '\0'));
    MyStationClass read;
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    // Compared with readBack and not with the input, since the stored fraction is rounded.
    QCOMPARE(read.getFreq(), readBack);
    QCOMPARE(read.getName(), station.getName());
    // A record not marked as used is refused by the return value, whatever its other fields still
    // hold.
    record.used = 0;
    QVERIFY(!MyObxFileTablesFiller56::fillObject(read, record, nullptr));
}

void TestStationRecords::stationsAndGroups()
{
    MyObxManager project;
    addStationModules(project);
    MyGlobalData& global = project.getGlobalData();
    // In the order added, the stations take records 1 to 4: One, Two, Three, Gone. Record 0 is not
    // a station.
    global.addStation(QStringLiteral("One"), 98.45);
    const int two = global.addStation(QStringLiteral("Two"), 104.3);
    const int three = global.addStation(QStringLiteral("Three"), 107.7);
    const int gone = global.addStation(QStringLiteral("Gone"), 88.0);
    const int pair = global.addStationGroup(QStringLiteral("Pair"));
    // The group order Two, Gone, Three differs on purpose from the station order, so the two
    // cannot be confused below.
    global.addStationToStationGroup(pair, two);
    global.addStationToStationGroup(pair, gone);
    global.addStationToStationGroup(pair, three);
    global.addStationGroup(QStringLiteral("Empty"));
    // A deleted station's id in a group is written without it.
    global.getStationGroupPointer(pair)->stationIds.append(999);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();

    // Four stations and record 0.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableStation), 5);
    QCOMPARE(stationRecordAt<MyObxFileTables56::SStationV2>(tables, MyObxFileTables56::TableStation, 2)->freqWhole,
             quint8(104));
    // The writer leaves the record offset on the station in the model, which is why it can be read
    // back from the project here.
    MyStationClass stored;
    QVERIFY(global.getStationById(stored, three));
    QCOMPARE(stored.getZv2Offset(), 3);
    // Three members and record 0: the id 999 takes no record at all, so the chain has no hole.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableStationList), 4);
    // Station offsets in group order: Two is record 2, Gone 4, Three 3.
    const int expectedStations[] = {2, 4, 3};
    for (int k = 1; k <= 3; ++k) {
        const auto* member = stationRecordAt<MyObxFileTables56::SStationListV2>(tables, MyObxFileTables56::TableStationList, k);
        // 0x21 is 33, the number of the station table, after the used byte.
        QCOMPARE(stationRecordBytes(*member).left(2), QByteArray::fromHex("01 21"));
        QCOMPARE(int(qFromLittleEndian<quint16>(member->stationOffset)), expectedStations[k - 1]);
        // The chain runs 1, 2, 3 and a next of 0 ends it. This works because record 0 is never a
        // member.
        QCOMPARE(qFromLittleEndian<quint16>(member->next), quint16(k < 3 ? k + 1 : 0));
    }
    const auto* pairRecord = stationRecordAt<MyObxFileTables56::SStationGroupV2>(tables, MyObxFileTables56::TableStationGroup, 1);
    // The last two bytes are the first member's offset, low byte first: 01 00 is record 1.
    QCOMPARE(stationRecordBytes(*pairRecord).left(4), QByteArray::fromHex("01 22 0100"));
    const auto* emptyRecord = stationRecordAt<MyObxFileTables56::SStationGroupV2>(tables, MyObxFileTables56::TableStationGroup, 2);
    // A group without members carries 0xffff as its first member, not 0.
    QCOMPARE(stationRecordBytes(*emptyRecord).left(4), QByteArray::fromHex("01 22 ffff"));
    MyStationGroupClass storedGroup;
    QVERIFY(global.getStationGroupById(storedGroup, pair));
    QCOMPARE(storedGroup.zv2Offset, 1);

    // Gone was in the middle of the group's chain. Once it is removed, a new writer on the same
    // project must link Two straight to Three, leaving two members and record 0.
    QVERIFY(global.removeStationById(gone));
    MyObxFileWriter again(project);
    TestObxProject::writeSceneTables(project, again);
    QCOMPARE(again.getTables().GetTableCount(MyObxFileTables56::TableStationList), 3);

    MyObxManager opened;
    addStationModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(again.getTables(), reader);
    const MyGlobalData& read = opened.getGlobalData();
    QCOMPARE(read.getStationCount(), 3);
    MyStationGroupClass readPair;
    // The argument is a position in the project's list, counted from 0, while zv2Offset is the
    // record number, counted from 1. The group at position 0 thus comes from record 1.
    QVERIFY(read.getStationGroupByOffset(readPair, 0));
    QCOMPARE(readPair.zv2Offset, 1);
    QCOMPARE(readPair.stationIds.size(), 2);
    MyStationClass readStation;
    // Members are followed by id into the opened project and compared by name, so the test does
    // not rely on ids being the same in both projects.
    QVERIFY(read.getStationById(readStation, readPair.stationIds.at(0)));
    QCOMPARE(readStation.getName(), QStringLiteral("Two"));
    QVERIFY(read.getStationById(readStation, readPair.stationIds.at(1)));
    QCOMPARE(readStation.getName(), QStringLiteral("Three"));
    MyStationGroupClass readEmpty;
    QVERIFY(read.getStationGroupByOffset(readEmpty, 1));
    QCOMPARE(readEmpty.name, QStringLiteral("Empty"));
    QVERIFY(readEmpty.stationIds.isEmpty());
}

// Builds the tables by hand inside the reader, to give it chains that the writer does not produce.
void TestStationRecords::groupRecordsOnReading()
{
    MyObxManager opened;
    addStationModules(opened);
    MyObxFileReader reader(opened);
    qZV2_TableManager& tables = reader.getTables();
    // Record 0 is filled with a blank in each table, so the records added below start at 1 as
    // their links assume.
    for (auto table : {MyObxFileTables56::TableStation, MyObxFileTables56::TableStationList,
                       MyObxFileTables56::TableStationGroup})
        tables.createBlankItem(table);
    MyStationClass station;
    station.setName(QStringLiteral("Only"));
    station.setFreq(98.45);
    auto* stationRecord = static_cast<MyObxFileTables56::SStationV2*>(
        qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableStation));
    MyObxFileTablesFiller56::fillTable(*stationRecord, station, nullptr);
    tables.AddInTable(MyObxFileTables56::TableStation, stationRecord, 0);
    // Members: the station, a missing station, then a loop back to the first.
    const quint16 members[][2] = {{1, 2}, {9, 3}, {1, 1}};
    for (const auto& member : members) {
        auto* record = static_cast<MyObxFileTables56::SStationListV2*>(
            qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableStationList));
        record->used = 1;
        record->stationTable = 33;
        record->stationOffset = qToLittleEndian<quint16>(member[0]);
        record->next = qToLittleEndian<quint16>(member[1]);
        tables.AddInTable(MyObxFileTables56::TableStationList, record, 0);
    }
    MyStationGroupClass group;
    group.name = QStringLiteral("Loop");
    auto* groupRecord = static_cast<MyObxFileTables56::SStationGroupV2*>(
        qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableStationGroup));
    // The third argument is the offset of the first member record, here 1.
    MyObxFileTablesFiller56::fillTable(*groupRecord, group, 1, nullptr);
    tables.AddInTable(MyObxFileTables56::TableStationGroup, groupRecord, 0);
    // Added without being filled in. The count of one group below shows that it produces no
    // object.
    auto* unused = static_cast<MyObxFileTables56::SStationGroupV2*>(
        qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableStationGroup));
    tables.AddInTable(MyObxFileTables56::TableStationGroup, unused, 0);

    // Stations come first: group members name them by record offset, and their ids exist only once
    // the stations have been created.
    QVERIFY(reader.CreateStationObjects());
    QVERIFY(reader.CreateStationGroupObjects());
    const MyGlobalData& read = opened.getGlobalData();
    QCOMPARE(read.getItemCount(MyGlobalData::TableStationGroup), 1);
    MyStationGroupClass readGroup;
    QVERIFY(read.getStationGroupByOffset(readGroup, 0));
    // The missing station is dropped, the revisited record ends the chain.
    QCOMPARE(readGroup.stationIds.size(), 2);
    QCOMPARE(readGroup.stationIds.at(0), read.getStationIdByOffset(0));
    QCOMPARE(readGroup.stationIds.at(1), read.getStationIdByOffset(0));
}

// Compares the complete options record byte by byte, then reads it back with altered enable bytes.
void TestStationRecords::amplifierRecord()
{
    QAmpliModule amplifier(0x23000010, QVersionNumber(2));
    QParamSound& param = amplifier.getParamRef();
    param.setAuxEnable(0, true);
    param.setAuxName(0, QStringLiteral("Twenty characters!!!"));
    // Emptied so that their slots are expected as zeros, whatever names a new amplifier starts
    // with.
    param.setAuxName(1, QString());
    param.setAuxName(2, QString());
    param.setAuxName(3, QStringLiteral("Tape"));
    MyObxFileTables56::SOptSoundV4 record;
    std::memset(&record, 0xA5, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, amplifier, nullptr));
    QByteArray expected(132, '\0');
    expected[0] = 1;
    expected[1] = 6;
    expected[4] = 1;
    // A name slot is 16 bytes, of which 15 hold text, so the 20 characters are cut to "Twenty
    // characte". Slot 3 starts at 20 + 3 * 16 = 68.
    expected.replace(20, 15, QByteArray("Twenty characte"));
    expected.replace(68, 4, QByteArray("Tape"));
    QCOMPARE(stationRecordBytes(record), expected);

    // An enable byte of 2 reads back as off and 1 as on, so the reader does not take any non-zero
    // value as enabled.
    record.auxEnable[1] = 2;
    record.auxEnable[2] = 1;
    QAmpliModule read(0x23000011, QVersionNumber(2));
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record, nullptr));
    QCOMPARE(read.getParamConst().getAuxEnable(0), true);
    QCOMPARE(read.getParamConst().getAuxEnable(1), false);
    QCOMPARE(read.getParamConst().getAuxEnable(2), true);
    QCOMPARE(read.getParamConst().getAuxName(0), QStringLiteral("Twenty characte"));
    QCOMPARE(read.getParamConst().getAuxName(3), QStringLiteral("Tape"));
}

// Follows the links that lead out of the options record, to station groups and to I/Os, which need
// the other tables to be written and read as well.
void TestStationRecords::amplifierExtraData()
{
    MyObxManager project;
    addStationModules(project);
    MyGlobalData& global = project.getGlobalData();
    const int one = global.addStation(QStringLiteral("One"), 98.45);
    global.addStation(QStringLiteral("Two"), 104.3);
    const int three = global.addStation(QStringLiteral("Three"), 107.7);
    const int group = global.addStationGroup(QStringLiteral("Pick"));
    // Three before One, so the run-time list can show that it follows the group's order and not
    // the station table's.
    global.addStationToStationGroup(group, three);
    global.addStationToStationGroup(group, one);
    QAmpliModule* amplifier = stationAmplifier(project);
    auto* emitter = dynamic_cast<QFyroIo*>(stationModule(project, 37)->getIo(QBaseIoDefs::TypeFyroIo, 2));
    amplifier->getParamRef().setEmitter(1, emitter);
    dynamic_cast<QSoundIo*>(amplifier->getIo(0))->setStationGroupId(quint16(group));
    dynamic_cast<QSoundIo*>(amplifier->getIo(2))->setStationGroupId(quint16(group));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // The options record is found through the module's address, which the writer has registered
    // with the record's place.
    const QPair<unsigned char, unsigned short> place =
        writer.getTables().getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(amplifier->getExtendedAddr()));
    auto* record = static_cast<MyObxFileTables56::SOptSoundV4*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableParametre127, place.second));
    // Outputs 0 and 2 have a group: table 0x23 (35) and offset 1. Outputs 1 and 3 have none and
    // point at the station table, 0x21 (33), with offset 0.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(record->stationGroupTable), 4), QByteArray::fromHex("23212321"));
    QCOMPARE(qFromLittleEndian<quint16>(record->stationGroupOffset[0]), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(record->stationGroupOffset[1]), quint16(0));
    // Source 1 alone has an emitter, so it alone names table 2, with the emitter's own record
    // offset.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(record->emitterTable), 4), QByteArray::fromHex("00020000"));
    QCOMPARE(int(qFromLittleEndian<quint16>(record->emitterOffset[1])), emitter->zv2_getOffset());

    // Output 3 names a group no record holds; source 2 a relay output.
    record->stationGroupTable[3] = 35;
    record->stationGroupOffset[3] = qToLittleEndian<quint16>(9);
    record->emitterTable[2] = 2;
    // The offset leads to an existing I/O, but of the wrong kind, so the reader has to check the
    // type and not just find the object.
    record->emitterOffset[2] = qToLittleEndian<quint16>(quint16(stationModule(project, 6)->getOutIo(0)->zv2_getOffset()));

    MyObxManager opened;
    addStationModules(opened);
    MyObxFileReader reader(opened);
    // Expected messages must be announced before the call that logs them, and the test fails if
    // one does not come.
    QTest::ignoreMessage(QtDebugMsg, "io is not a fyro io");
    QTest::ignoreMessage(QtDebugMsg, " Error id of station group not found in globaldata");
    TestObxProject::readSceneTables(writer.getTables(), reader);
    QAmpliModule* read = stationAmplifier(opened);
    // The emitter must be the opened project's own object, not the one of the saved project.
    QCOMPARE(read->getParamConst().getEmitter(1),
             dynamic_cast<QFyroIo*>(stationModule(opened, 37)->getIo(QBaseIoDefs::TypeFyroIo, 2)));
    QCOMPARE(read->getParamConst().getEmitter(2), nullptr);
    auto* output0 = dynamic_cast<QSoundIo*>(read->getIo(0));
    auto* output1 = dynamic_cast<QSoundIo*>(read->getIo(1));
    auto* output3 = dynamic_cast<QSoundIo*>(read->getIo(3));
    MyStationGroupClass readGroup;
    QVERIFY(opened.getGlobalData().getStationGroupById(readGroup, output0->getStationGroupId()));
    QCOMPARE(readGroup.name, QStringLiteral("Pick"));
    // The two outputs differ although both lack a usable group: a record without one reads as 0,
    // an unknown group as 65535. Both then offer the full station list.
    QCOMPARE(output1->getStationGroupId(), quint16(0));
    QCOMPARE(output3->getStationGroupId(), quint16(65535));
    QCOMPARE(runTimeFrequencies(output0), QStringList({QStringLiteral("107.70"), QStringLiteral("98.45")}));
    const QStringList every = {QStringLiteral("98.45"), QStringLiteral("104.30"), QStringLiteral("107.70")};
    QCOMPARE(runTimeFrequencies(output1), every);
    QCOMPARE(runTimeFrequencies(output3), every);
}

void TestStationRecords::amplifierExtraDataRefused()
{
    MyObxManager project;
    addStationModules(project);
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtDebugMsg, " Error in XSONA01 parameter ");
    // No table has been written yet, so the amplifier has no options record to complete and the
    // call must fail.
    QVERIFY(!writer.createXsonaExtraParam(stationAmplifier(project)));

    // A module of another type whose place holds an options record.
    QBaseModule* relays = stationModule(project, 6);
    auto* record = static_cast<MyObxFileTables56::SOptSoundV4*>(
        qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableParametre127));
    // The record itself is well formed, so the refusal below can come only from the type of the
    // module it is attached to.
    MyObxFileTablesFiller56::fillTable(*record, *stationAmplifier(project), nullptr);
    const int offset = writer.getTables().AddInTable(MyObxFileTables56::TableParametre127, record, 0);
    writer.getTables().setParamZv2TableOffsetForUsn(static_cast<unsigned long>(relays->getExtendedAddr()),
                                                   qMakePair(quint8(28), quint16(offset)));
    QTest::ignoreMessage(QtWarningMsg, "Unable to convert QBaseModule to QAmpliModule");
    QVERIFY(!writer.createXsonaExtraParam(relays));

    // This reader's tables are empty, which gives the reading side the same missing record.
    MyObxFileReader reader(project);
    QTest::ignoreMessage(QtDebugMsg, " Error in XSONA01 parameter ");
    QVERIFY(!reader.addXsonaExtraParam(stationAmplifier(project)));
}

void TestStationRecords::webradiosThroughTheFile()
{
    // Saves are compared byte for byte at the end, so the clock is held still between them.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    const QStringList names = {QStringLiteral("Alpha"), QStringLiteral("Bravo"), QStringLiteral("Charlie")};
    for (const QString& name : names) {
        QExplicitlySharedDataPointer<MyWebradioItem> radio(new MyWebradioItem());
        radio->setName(name);
        radio->setUrl(QUrl(QStringLiteral("https://radio.example/") + name));
        radio->setPngArtCover(name.toUtf8(), false);
        project.getGlobalData().addWebradio(radio);
    }
    // Saved, opened (the opening adds its master), saved and opened again:
    // the second and third saves are equal.
    QList<QByteArray> saves;
    MyObxManager* source = &project;
    // Declared outside the loop because source points into it during the next round: round 0 saves
    // project, round 1 opened[0], round 2 opened[1].
    MyObxManager opened[2];
    for (int round = 0; round < 3; ++round) {
        QBuffer output;
        QVERIFY(output.open(QIODevice::WriteOnly));
        QVERIFY(MyObxFileWriter(*source).saveObxToDisk(output, QStringLiteral("Radio"), true, true, true));
        saves << output.data();
        // The last round only saves; there are two managers to open into, not three.
        if (round == 2)
            break;
        QBuffer input;
        // QBuffer takes new data only while it is closed, so setData() comes before open().
        input.setData(output.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened[round]);
        QVERIFY(reader.openObx(input, QStringLiteral("radio.obx"), false));
        source = &opened[round];
        // The saved order is kept.
        const QList<QExplicitlySharedDataPointer<MyWebradioItem>> read = source->getGlobalData().getWebradios();
        QCOMPARE(read.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(read.at(i)->getName(), names.at(i));
            // The pointers are dereferenced, so the radios' contents are compared and not their
            // addresses.
            QVERIFY(*read.at(i) == *project.getGlobalData().getWebradios().at(i));
        }
    }
    // The first save is left out because it lacks the master that the opening adds.
    QCOMPARE(saves.at(2), saves.at(1));
    MyDateTime::clearFixed();
}

void TestStationRecords::globalObjectsThroughTheFile()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    // Without modules: the objects that name no I/O go through the whole file.
    MyObxManager project;
    project.clear();
    TestObxProject::addEverySceneObject(project);
    QBuffer first;
    QVERIFY(first.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(first, QStringLiteral("Villa"), true, true, true));
    QVERIFY(first.data().contains("Radio A\r\n"));

    MyObxManager opened;
    {
        // Buffer and reader end with this block, so the comparisons below see what the project
        // keeps once the reader is gone.
        QBuffer input;
        input.setData(first.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        // The two scenes of a group without outputs have no actions.
        QTest::ignoreMessage(QtWarningMsg, "ERROR : invalid structAct at offset 65535");
        QTest::ignoreMessage(QtWarningMsg, "ERROR : invalid structAct at offset 65535");
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    // An empty string means that no difference was found. The counts that follow make sure the
    // lists compared were not simply empty.
    QCOMPARE(TestObxProject::compareSceneObjects(project, opened), QString());
    QCOMPARE(opened.getGlobalData().getStationCount(), 3);
    QCOMPARE(opened.getCameraList().size(), 2);
    QCOMPARE(opened.getGlobalData().getWebradios().size(), 2);
    MyDateTime::clearFixed();
}

void TestStationRecords::runTimeListsAfterOpening()
{
    MyObxManager project;
    addStationModules(project);
    project.getGlobalData().addStation(QStringLiteral("One"), 98.45);
    project.getGlobalData().addStation(QStringLiteral("Two"), 104.3);
    QBuffer file;
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(file, QStringLiteral("Villa"), true, true, true));

    // Left without modules: here the reader has to build them from the file before the outputs can
    // have a station list.
    MyObxManager opened;
    QBuffer input;
    input.setData(file.data());
    QVERIFY(input.open(QIODevice::ReadOnly));
    MyObxFileReader reader(opened);
    QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    // Every output without a station group offers every station.
    QAmpliModule* amplifier = stationAmplifier(opened);
    QVERIFY(amplifier);
    for (int o = 0; o < QAmpliModule::OutputCount; ++o)
        QCOMPARE(runTimeFrequencies(dynamic_cast<QSoundIo*>(amplifier->getIo(o))),
                 QStringList({QStringLiteral("98.45"), QStringLiteral("104.30")}));
}

AMBERVAULT_TEST_APPLESS(TestStationRecords)
#include "tst_stationrecords.moc"
