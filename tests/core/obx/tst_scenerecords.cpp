/*
 * Checks how groups of outputs and their scenes are packed into table records and read back. Most
 * tests build a project in memory, let a writer fill its tables, inspect records by table and
 * offset, then hand the same tables to a reader working on a second project with the same modules.
 * The tests for damaged input change records in the writer's tables between these two steps.
 * Modules must be in the second project before reading, because members refer to outputs by table
 * and offset. Expected log messages are announced just before the call that emits them.
 */
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"

#include "core/io/qbaseio.h"
#include "core/io/qdmxio.h"
#include "core/io/qtextoutputio.h"
#include "core/modules/bus/qdmxmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/myhouselayout.h"
#include "core/objects/myroomobject.h"
#include "core/objects/mysceneitemdata.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

// Takes the record's raw memory, padding included, so a comparison covers bytes that no named
// field shows. The bytes are copied and stay valid after the record is gone.
template <typename Record>
QByteArray sceneRecordBytes(const Record& record)
{
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// The cast is unchecked, so Record must be the type stored in the given table. The pointer leads
// into the tables' own storage and must not outlive them.
template <typename Record>
const Record* sceneRecordAt(const qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table, int offset)
{
    return static_cast<const Record*>(tables.getItemInObx(table, quint16(offset)));
}

// A project holding the modules the scene objects use, at fixed addresses, so
// a second project built the same way has the same I/Os.
void addSceneModules(MyObxManager& project)
{
    project.clear();
    // Serial numbers follow the order of the list: type 22 gets 0x200, type 35 gets 0x201, and so
    // on up to 0x204 for type 52.
    quint32 serial = 0x200;
    // Type 52 has to stay last, because the code below takes the last module of the project as the
    // DMX module.
    for (int type : {22, 35, 37, 6, 52})
        project.CreateModuleItem(QBaseModuleDefs::ModuleType(type), serial++, QVersionNumber(2));
    // A DMX module starts without outputs.
    auto* dmx = dynamic_cast<QDmxModule*>(project.getModuleList().last());
    dmx->appendIo(new QDmxIo(dmx, 0));
}

// Returns the first module of the type, or nullptr if there is none. Callers use the result
// without a check, so they may only ask for types that addSceneModules creates.
QBaseModule* sceneModule(const MyObxManager& project, int type)
{
    for (QBaseModule* module : project.getModuleList()) {
        if (int(module->getModuleType()) == type)
            return module;
    }
    return nullptr;
}

// The record lines of every table, so two builds compare byte for byte.
QStringList sceneTableLines(const qZV2_TableManager& tables)
{
    // Each line starts with table and offset, for example "19/2 " for record 2 of table 19,
    // followed by the record in hex. A failed comparison therefore names the record that differs.
    QStringList lines;
    // Every table a file carries.
    for (MyObxFileTables56::ZvTable56 known : MyObxFileWriter::sectionOrder()) {
        const int table = int(known);
        for (int offset = 0; offset < tables.GetTableCount(known); ++offset)
            lines << QStringLiteral("%1/%2 ").arg(table).arg(offset)
                         + QString::fromLatin1(tables.getRecordLine(known, offset).toHex());
    }
    return lines;
}

// A group of three relay outputs with one scene whose actions are plain.
QAmbGroupObj* addRelayGroup(MyObxManager& project, int sceneCount)
{
    // Outputs 0, 1 and 2 of the relay module become positions 0, 1 and 2 of the group. A scene
    // holds one action per position, so the order of the outputs decides which action drives which
    // relay.
    QBaseModule* relays = sceneModule(project, 6);
    auto* group = new QAmbGroupObj();
    group->setName(QStringLiteral("Hall"));
    project.getAmbGroupList().append(group);
    for (int k = 0; k < 3; ++k)
        group->addIoInList(relays->getOutIo(k));
    for (int s = 0; s < sceneCount; ++s) {
        auto* scene = new QAmbScene(group);
        scene->setName(QStringLiteral("Scene %1").arg(s));
        group->appendScene(scene);
        // Position p gets action p + 1. The three actions differ and none is 0, so a lost or
        // shifted action shows up in the tests.
        for (int p = 0; p < 3; ++p)
            scene->getSceneItemData(p)->setAction(quint8(p + 1));
    }
    return group;
}

} // namespace

// Qt Test runs each private slot as a test of its own, except the one ending in _data, which
// supplies the rows for badTextAction. The tests share no members; each builds the objects it
// needs.
class TestSceneRecords : public QObject
{
    Q_OBJECT

private slots:
    void groupAndActionRecords();
    void groupSceneChain();
    void sceneWithoutActions();
    void scenesShareOneText();
    void textActionWithoutText();
    void deletedStationKeepsPositions();
    void frequencyActionReadAsStation();
    void dmxActionOfTenValues();
    void badTextAction_data();
    void badTextAction();
    void chainsEndAtRevisit();
    void chainLongerThanOutputs();
    void sceneOfMissingGroup();
    void sceneRoom();
    void everySceneObjectRoundTrip();
};

// Calls the fill functions directly, without a project or a writer, to pin the byte layout of the
// four record types. Numbers wider than a byte are expected in little-endian order.
void TestSceneRecords::groupAndActionRecords()
{
    QAmbGroupObj group;
    group.setName(QStringLiteral("S\u00e9jour"));
    group.setGraph(0x81);
    MyObxFileTables56::SAmbianceGroupV2 groupRecord;
    // The fill pattern stands for old memory. A byte the filler leaves unset would show as a5
    // where the expected value has 00.
    std::memset(&groupRecord, 0xA5, sizeof(groupRecord));
    QVERIFY(MyObxFileTablesFiller56::fillTable(groupRecord, group, nullptr));
    // The graph value 0x81 lands in byte 4. The other bytes after the leading 01 must be cleared.
    QCOMPARE(sceneRecordBytes(groupRecord).left(16), QByteArray::fromHex("01 00 0000 81 0000000000000000000000"));
    // The name is read up to its terminating zero, so the filler must write that zero over the
    // pattern. The accented letter takes the single byte e9, as in Latin-1, not the two bytes of
    // UTF-8.
    QCOMPARE(QByteArray(groupRecord.name), QByteArray("S\xe9jour"));

    MyObxFileTables56::SAmbianceListV2 member;
    std::memset(&member, 0xA5, sizeof(member));
    QVERIFY(MyObxFileTablesFiller56::fillTable(member, MyObxFileTables56::TableVariable, 0x0102));
    // 0x14 is the table number and 0x0102 is stored as 02 01. The last four bytes, which include
    // the link to the next member, are zero until a chain is built.
    QCOMPARE(sceneRecordBytes(member), QByteArray::fromHex("01 14 0201 0000 0000"));

    QAmbScene scene(&group);
    scene.setName(QStringLiteral("Evening"));
    scene.setGraph(3);
    // Only the first and last of the four images are set, so the expected bytes also show that the
    // two between them are written as zero.
    scene.setImage(0, 0x0102);
    scene.setImage(3, 0x0304);
    MyObxFileTables56::SAmbianceV3 sceneRecord;
    std::memset(&sceneRecord, 0xA5, sizeof(sceneRecord));
    // 7 and 9 are different on purpose: they appear as 0700 and 0900 in the record, so swapping
    // the two arguments would be noticed.
    QVERIFY(MyObxFileTablesFiller56::fillTable(sceneRecord, scene, 7, 9, nullptr));
    QCOMPARE(sceneRecordBytes(sceneRecord).left(24),
             QByteArray::fromHex("01 19 0700 0000 03 000000 0201 0000 0000 0403 1a 00 0900 0000"));
    QAmbScene readScene(&group);
    QVERIFY(MyObxFileTablesFiller56::fillObject(readScene, sceneRecord, nullptr));
    QCOMPARE(readScene.getName(), QStringLiteral("Evening"));
    QCOMPARE(readScene.getImage(3), quint16(0x0304));

    // Every field gets its own value, so two fields written in each other's place cannot cancel
    // out. Params are 10 to 13 and data bytes 20 to 22 in hex.
    MySceneItemData item;
    item.setAction(42);
    for (int i = 0; i < 4; ++i)
        item.setParam(quint8(0x10 + i), i);
    for (int i = 0; i < 3; ++i)
        item.setData(quint8(0x20 + i), i);
    item.setModeTempo(4);
    item.setTempo(0x0203);
    item.setDelay(0x0405);
    item.setModeDelay(2);
    MyObxFileTables56::SAmbianceActV2 act;
    std::memset(&act, 0xA5, sizeof(act));
    QVERIFY(MyObxFileTablesFiller56::fillTable(act, item));
    // Tempo 0x0203 becomes 03 02 and delay 0x0405 becomes 05 04. The zero word after the delay is
    // the link to the next action, which this call leaves at 0.
    QCOMPARE(sceneRecordBytes(act), QByteArray::fromHex("01 2a 10111213 202122 04 0302 0504 0000 02 000000"));
    MySceneItemData readItem;
    QVERIFY(MyObxFileTablesFiller56::fillObject(readItem, act));
    QCOMPARE(readItem.getParam(3), quint8(0x13));
    QCOMPARE(readItem.getData(2), quint8(0x22));
    QCOMPARE(readItem.getTempo(), quint16(0x0203));
    QCOMPARE(readItem.getDelay(), quint16(0x0405));
    QCOMPARE(readItem.getModeDelay(), quint8(2));
    QCOMPARE(readItem.getModeTempo(), quint8(4));
}

// Follows the links of one group with three outputs and one scene: group to members, scene to
// group, scene to actions. Then it checks that a reader rebuilds the same structure from them.
void TestSceneRecords::groupSceneChain()
{
    MyObxManager project;
    addSceneModules(project);
    addRelayGroup(project, 1);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();

    // One group gives a count of 2 because records in this table start at offset 1. That leaves 0
    // free to mean "no next record" in the links. The member table likewise counts 4 for three
    // members.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableAmbianceGroup), 2);
    const auto* group = sceneRecordAt<MyObxFileTables56::SAmbianceGroupV2>(tables, MyObxFileTables56::TableAmbianceGroup, 1);
    QCOMPARE(group->listTable, quint8(19));
    QCOMPARE(qFromLittleEndian<quint16>(group->firstOutput), quint16(1));
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableAmbianceList), 4);
    const QBaseModule* relays = sceneModule(project, 6);
    for (int k = 1; k <= 3; ++k) {
        const auto* member = sceneRecordAt<MyObxFileTables56::SAmbianceListV2>(tables, MyObxFileTables56::TableAmbianceList, k);
        QCOMPARE(member->outTable, quint8(2));
        // A member stores the offset the writer gave to the relay output, so the module's outputs
        // need their offsets before this can be compared.
        QCOMPARE(int(qFromLittleEndian<quint16>(member->outOffset)), relays->getOutIo(k - 1)->zv2_getOffset());
        // The chain runs 1, 2, 3 and ends with 0.
        QCOMPARE(qFromLittleEndian<quint16>(member->next), quint16(k < 3 ? k + 1 : 0));
    }
    const auto* scene = sceneRecordAt<MyObxFileTables56::SAmbianceV3>(tables, MyObxFileTables56::TableAmbiance, 1);
    QCOMPARE(qFromLittleEndian<quint16>(scene->groupOffset), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(scene->firstAction), quint16(1));
    for (int k = 1; k <= 3; ++k) {
        const auto* act = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, k);
        // Action records are chained in the order of the outputs. Record k belongs to output k - 1
        // and holds action k, as addRelayGroup set it.
        QCOMPARE(act->action, quint8(k));
        QCOMPARE(qFromLittleEndian<quint16>(act->next), quint16(k < 3 ? k + 1 : 0));
    }
    // Writing also changes the source project: its group and scene now carry the offsets of their
    // records.
    QCOMPARE(project.getAmbGroupList().first()->getZv2Offset(), 1);
    QCOMPARE(project.getAmbGroupList().first()->getAmbianceListItem(0)->zv2_getOffset(), 1);

    // The second project needs the same modules, since the reader resolves each member to an
    // output that already exists there.
    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    QCOMPARE(opened.getAmbGroupList().size(), 1);
    const QAmbGroupObj* read = opened.getAmbGroupList().first();
    // A read group keeps no offset until it is written.
    QCOMPARE(read->getZv2Offset(), 0);
    QCOMPARE(read->getNumberOfIo(), 3);
    QCOMPARE(read->getAmbianceOutput(2), sceneModule(opened, 6)->getOutIo(2));
    QCOMPARE(read->getAmbianceCount(), 1);
    // Unlike the group, a scene has its record offset right after reading.
    QCOMPARE(read->getAmbianceListItem(0)->zv2_getOffset(), 1);
    for (int p = 0; p < 3; ++p)
        QCOMPARE(read->getAmbianceListItem(0)->getSceneItemData(p)->getAction(), quint8(p + 1));
}

// A group without outputs gives its scene no positions, so both chains are empty. The two kinds of
// empty chain are stored differently.
void TestSceneRecords::sceneWithoutActions()
{
    MyObxManager project;
    addSceneModules(project);
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->appendScene(new QAmbScene(group));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const auto* scene = sceneRecordAt<MyObxFileTables56::SAmbianceV3>(writer.getTables(), MyObxFileTables56::TableAmbiance, 1);
    // A scene without actions stores 65535 as its first action, while a group without outputs
    // stores 0 as its first member.
    QCOMPARE(qFromLittleEndian<quint16>(scene->firstAction), quint16(65535));
    const auto* groupRecord =
        sceneRecordAt<MyObxFileTables56::SAmbianceGroupV2>(writer.getTables(), MyObxFileTables56::TableAmbianceGroup, 1);
    QCOMPARE(qFromLittleEndian<quint16>(groupRecord->firstOutput), quint16(0));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    // The reader looks up 65535 like any other offset and warns that it is invalid. The test also
    // fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "ERROR : invalid structAct at offset 65535");
    TestObxProject::readSceneTables(writer.getTables(), reader);
    // The scene itself survives the warning and simply has no action data.
    QCOMPARE(opened.getAmbGroupList().first()->getAmbianceCount(), 1);
    QCOMPARE(opened.getAmbGroupList().first()->getAmbianceListItem(0)->getAmbianceDataCount(), 0);
}

// Two scenes use the same text item. It must be stored once, and after reading both scenes must
// again share one object.
void TestSceneRecords::scenesShareOneText()
{
    MyObxManager project;
    addSceneModules(project);
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->addIoInList(sceneModule(project, 22)->getIo(QBaseIoDefs::TypeStringOutputIo, 0));
    QExplicitlySharedDataPointer<MyTextItem> text = project.getGlobalData().addText(QStringLiteral("Caf\u00e9 ouvert"));
    for (int s = 0; s < 2; ++s) {
        auto* scene = new QAmbScene(group);
        group->appendScene(scene);
        scene->getSceneItemData(0)->setAction(18);
        scene->getSceneItemData(0)->setText(text);
    }
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // The text table counts from 0, unlike the group table, so a single text gives a count of 1
    // and has offset 0.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableTextes), 1);
    for (int k = 1; k <= 2; ++k) {
        const auto* act = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, k);
        // 0x12 is action 18, 0x18 is table 24 and the last two bytes are text offset 0. Both
        // actions hold the same reference.
        QCOMPARE(sceneRecordBytes(*act).mid(1, 4), QByteArray::fromHex("12 18 0000"));
    }

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    const QAmbGroupObj* read = opened.getAmbGroupList().first();
    const MySceneItemData* first = read->getAmbianceListItem(0)->getSceneItemData(0);
    const MySceneItemData* second = read->getAmbianceListItem(1)->getSceneItemData(0);
    QVERIFY(first->getText());
    QCOMPARE(first->getText()->getCurrentText(), QStringLiteral("Caf\u00e9 ouvert"));
    // Compares the pointers, not the words: two separate items with equal text would fail here.
    QCOMPARE(first->getText().data(), second->getText().data());
    const auto* output = dynamic_cast<const QTextOutputIo*>(read->getAmbianceOutput(0));
    // Two actions on this output use the text, yet it must be listed for the output only once.
    QCOMPARE(output->getListTextItem().size(), 1);
    QCOMPARE(output->getListTextItem().first().data(), first->getText().data());
}

// A text action with no text must still give a file that reads back without an error.
void TestSceneRecords::textActionWithoutText()
{
    MyObxManager project;
    addSceneModules(project);
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->addIoInList(sceneModule(project, 22)->getIo(QBaseIoDefs::TypeStringOutputIo, 0));
    auto* scene = new QAmbScene(group);
    group->appendScene(scene);
    scene->getSceneItemData(0)->setAction(18);
    // Stale reference bytes of an earlier save must not survive.
    scene->getSceneItemData(0)->setParam(24, 0);
    // Param 1 is the low byte of the text offset. If this 40 were kept, the record would show 28
    // in place of the first 00.
    scene->getSceneItemData(0)->setParam(40, 1);
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, "Text is empty");
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // The writer stores one empty text record, so the action has a valid record to refer to.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableTextes), 1);
    const auto* text = sceneRecordAt<MyObxFileTables56::SStrV1>(tables, MyObxFileTables56::TableTextes, 0);
    QCOMPARE(text->text[0], '\0');
    const auto* act = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, 1);
    QCOMPARE(sceneRecordBytes(*act).mid(1, 4), QByteArray::fromHex("12 18 0000"));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    QVERIFY(!opened.getConversionInfoConst().hasError());
    const MySceneItemData* read = opened.getAmbGroupList().first()->getAmbianceListItem(0)->getSceneItemData(0);
    QCOMPARE(read->getAction(), quint8(18));
    // The action comes back with a text item that is empty, not with a null pointer.
    QCOMPARE(read->getText()->getCurrentText(), QString());
}

// The reader pairs actions with outputs by their place in the chain, so an action that cannot be
// written must leave an empty record behind. Otherwise the later actions would move to the wrong
// outputs.
void TestSceneRecords::deletedStationKeepsPositions()
{
    MyObxManager project;
    addSceneModules(project);
    const int kept = project.getGlobalData().addStation(QStringLiteral("Kept"), 98.45);
    // The station is added and removed again, so its id is a real one that no longer leads to a
    // station.
    const int deleted = project.getGlobalData().addStation(QStringLiteral("Gone"), 104.3);
    QVERIFY(project.getGlobalData().removeStationById(deleted));
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    QBaseModule* amplifier = sceneModule(project, 35);
    QBaseModule* relays = sceneModule(project, 6);
    group->addIoInList(amplifier->getIo(0));
    group->addIoInList(amplifier->getIo(1));
    group->addIoInList(relays->getOutIo(0));
    auto* scene = new QAmbScene(group);
    group->appendScene(scene);
    scene->getSceneItemData(0)->setAction(37);
    scene->getSceneItemData(0)->setIdStation(deleted);
    scene->getSceneItemData(1)->setAction(37);
    scene->getSceneItemData(1)->setIdStation(kept);
    scene->getSceneItemData(2)->setAction(5);
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtDebugMsg, "Station not found");
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    // Three actions plus the unused offset 0 make 4, which shows that the action with the deleted
    // station was not skipped.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableAmbianceAct), 4);
    const auto* empty = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, 1);
    // The record is blank, with action 0, but its link still holds 2, so the chain goes on to the
    // next output.
    QCOMPARE(sceneRecordBytes(*empty), QByteArray::fromHex("01 00 00000000 000000 00 0000 0000 0200 00 000000"));
    const auto* station = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, 2);
    // 0x25 is action 37, 0x21 is table 33, and the offset is 1 for the station that was kept.
    QCOMPARE(sceneRecordBytes(*station).mid(1, 4), QByteArray::fromHex("25 21 0100"));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    const QAmbScene* read = opened.getAmbGroupList().first()->getAmbianceListItem(0);
    QCOMPARE(read->getSceneItemData(0)->getAction(), quint8(0));
    QCOMPARE(read->getSceneItemData(1)->getAction(), quint8(37));
    MyStationClass readStation;
    // The lookup goes through the id stored in the read action and compares the name, so the test
    // does not depend on both projects numbering stations alike.
    QVERIFY(opened.getGlobalData().getStationById(readStation, read->getSceneItemData(1)->getIdStation()));
    QCOMPARE(readStation.getName(), QStringLiteral("Kept"));
    QCOMPARE(read->getSceneItemData(2)->getAction(), quint8(5));
}

// Action 36 refers to a station record in the same way as action 37, and the reader turns that
// reference back into a station id.
void TestSceneRecords::frequencyActionReadAsStation()
{
    MyObxManager project;
    addSceneModules(project);
    project.getGlobalData().addStation(QStringLiteral("First"), 98.45);
    const int second = project.getGlobalData().addStation(QStringLiteral("Second"), 104.3);
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->addIoInList(sceneModule(project, 35)->getIo(0));
    auto* scene = new QAmbScene(group);
    group->appendScene(scene);
    MySceneItemData* item = scene->getSceneItemData(0);
    item->setAction(36);
    // These bytes name table 33, offset 9, a reference that does not fit the station id set below.
    // The expected offset is 2, the second station.
    item->setParam(33, 0);
    item->setParam(9, 1);
    item->setIdStation(second);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // The reference is written from the station id, not the stale bytes.
    const auto* act =
        sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(writer.getTables(), MyObxFileTables56::TableAmbianceAct, 1);
    QCOMPARE(sceneRecordBytes(*act).mid(1, 4), QByteArray::fromHex("24 21 0200"));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(writer.getTables(), reader);
    MyStationClass station;
    const MySceneItemData* read = opened.getAmbGroupList().first()->getAmbianceListItem(0)->getSceneItemData(0);
    QVERIFY(opened.getGlobalData().getStationById(station, read->getIdStation()));
    QCOMPARE(station.getName(), QStringLiteral("Second"));
}

// A DMX action keeps its mask and values in a separate table. Ten values are given but only eight
// are written, so the last two are lost in the round trip.
void TestSceneRecords::dmxActionOfTenValues()
{
    MyObxManager project;
    addSceneModules(project);
    auto* group = new QAmbGroupObj();
    project.getAmbGroupList().append(group);
    group->addIoInList(sceneModule(project, 52)->getOutIo(0));
    auto* scene = new QAmbScene(group);
    group->appendScene(scene);
    MySceneItemData* item = scene->getSceneItemData(0);
    item->setAction(71);
    item->setDmxMask(0x83);
    item->setDmxValue(QByteArray::fromHex("0102030405060708090a"));
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtDebugMsg, "Dmx data value out of range");
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableParamLinkDmx), 1);
    // The mask 0x83 is followed by the eight values 01 to 08. The values 09 and 0a are dropped and
    // do not spill into the eight bytes behind, which stay zero.
    QCOMPARE(QByteArray(static_cast<const char*>(tables.getItemInObx(MyObxFileTables56::TableParamLinkDmx, 0)), 20),
             QByteArray::fromHex("01 00 8300 0102030405060708 0000000000000000"));
    const auto* act = sceneRecordAt<MyObxFileTables56::SAmbianceActV2>(tables, MyObxFileTables56::TableAmbianceAct, 1);
    // 0x47 is action 71. The link to the DMX record sits in the data bytes, not in the params as
    // it does for texts and stations, so the params are zero.
    QCOMPARE(sceneRecordBytes(*act).mid(1, 8), QByteArray::fromHex("47 00000000 2e0000"));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    const MySceneItemData* read = opened.getAmbGroupList().first()->getAmbianceListItem(0)->getSceneItemData(0);
    QCOMPARE(read->getDmxMask(), quint8(0x83));
    QCOMPARE(read->getDmxValue(), QByteArray::fromHex("0102030405060708"));
}

void TestSceneRecords::badTextAction_data()
{
    // The column types must match the QFETCH types exactly, which is why the numbers in the rows
    // are cast.
    QTest::addColumn<quint8>("table");
    QTest::addColumn<quint16>("textOffset");
    QTest::addColumn<QString>("log");
    // The first row names a table other than the text table. The second names the right table, 24,
    // but an offset with no text.
    QTest::newRow("another table") << quint8(25) << quint16(0) << QStringLiteral("Ambiance Act param[0] != TEXTLIST 25");
    QTest::newRow("missing text") << quint8(24) << quint16(7) << QStringLiteral("text not found");
}

void TestSceneRecords::badTextAction()
{
    QFETCH(quint8, table);
    QFETCH(quint16, textOffset);
    QFETCH(QString, log);
    MyObxManager project;
    addSceneModules(project);
    addRelayGroup(project, 1);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // Record 2 is the action of the second relay, so there is a good action on each side of it.
    // The change is made in the writer's storage, which the reader then reads.
    auto* act = static_cast<MyObxFileTables56::SAmbianceActV2*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableAmbianceAct, 2));
    act->action = 18;
    act->params[0] = table;
    // The offset is split by hand into low and high byte: 7 becomes 07 00.
    act->params[1] = quint8(textOffset & 0xFF);
    act->params[2] = quint8(textOffset >> 8);

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    // The message type has to match as well as the text: a missing text is logged as debug, a
    // wrong table as a warning.
    QTest::ignoreMessage(table == 24 ? QtDebugMsg : QtWarningMsg, log.toUtf8().constData());
    TestObxProject::readSceneTables(writer.getTables(), reader);
    // The bad action is left out alone; the actions around it keep their places.
    const QAmbScene* read = opened.getAmbGroupList().first()->getAmbianceListItem(0);
    QCOMPARE(read->getSceneItemData(0)->getAction(), quint8(1));
    QCOMPARE(read->getSceneItemData(1)->getAction(), quint8(0));
    QCOMPARE(read->getSceneItemData(2)->getAction(), quint8(3));
    const QList<myObxConversionInfo::ErrorItem> errors = opened.getConversionInfoConst().getErrors();
    // Whichever check fails, the project records a single warning, and its data names the action
    // record, offset 2.
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrAmbiance);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelWarning);
    QCOMPARE(errors.first().data, QByteArray("Text action error at offset: 2"));
}

// Links that lead back to an earlier record would keep a reader going round for ever. It must stop
// at the first record it has already visited and keep what it has read.
void TestSceneRecords::chainsEndAtRevisit()
{
    MyObxManager project;
    addSceneModules(project);
    addRelayGroup(project, 1);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    qZV2_TableManager& tables = writer.getTables();
    // The member chain becomes 1, 2, 1, so the third output can no longer be reached. The action
    // chain is bent the same way.
    static_cast<MyObxFileTables56::SAmbianceListV2*>(tables.getItemInObx(MyObxFileTables56::TableAmbianceList, 2))->next =
        qToLittleEndian<quint16>(1);
    static_cast<MyObxFileTables56::SAmbianceActV2*>(tables.getItemInObx(MyObxFileTables56::TableAmbianceAct, 2))->next =
        qToLittleEndian<quint16>(1);

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(tables, reader);
    const QAmbGroupObj* read = opened.getAmbGroupList().first();
    // Each member is taken once: two outputs, not a repeated list.
    QCOMPARE(read->getNumberOfIo(), 2);
    QCOMPARE(read->getAmbianceListItem(0)->getSceneItemData(1)->getAction(), quint8(2));
}

// Covers a scene with more actions than its group has outputs. The surplus action has no position
// to go to and is reported as a warning.
void TestSceneRecords::chainLongerThanOutputs()
{
    MyObxManager project;
    addSceneModules(project);
    QAmbGroupObj* group = addRelayGroup(project, 1);
    group->setName(QStringLiteral("Hall"));
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    qZV2_TableManager& tables = writer.getTables();
    // The group keeps two outputs; the scene still chains three actions.
    static_cast<MyObxFileTables56::SAmbianceListV2*>(tables.getItemInObx(MyObxFileTables56::TableAmbianceList, 2))->next = 0;

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    // Record 3 is the first action past the two remaining outputs. The same number appears in the
    // error data below.
    QTest::ignoreMessage(QtDebugMsg, "ERROR at offset of actIndex : 3");
    TestObxProject::readSceneTables(tables, reader);
    const QList<myObxConversionInfo::ErrorItem> errors = opened.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrAmbiance);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelWarning);
    // The description contains the group's name with a space in front of it, and the comparison is
    // exact.
    QCOMPARE(errors.first().description,
             QStringLiteral("Warning atmosphere: \" Hall\" Errors with data! Please verify this atmosphere."));
    QCOMPARE(errors.first().data, QByteArray("Actindex error at offset: 3"));
}

// A scene that points to a group that does not exist is left out, and the other scene of the file
// is still read.
void TestSceneRecords::sceneOfMissingGroup()
{
    MyObxManager project;
    addSceneModules(project);
    addRelayGroup(project, 2);
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    // The only group has offset 1, so 7 leads nowhere.
    static_cast<MyObxFileTables56::SAmbianceV3*>(writer.getTables().getItemInObx(MyObxFileTables56::TableAmbiance, 2))
        ->groupOffset = qToLittleEndian<quint16>(7);

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    TestObxProject::readSceneTables(writer.getTables(), reader);
    QCOMPARE(opened.getAmbGroupList().first()->getAmbianceCount(), 1);
}

// A scene record stores the room's index in the house table, not the room id. The writer and the
// reader each translate between the two.
void TestSceneRecords::sceneRoom()
{
    MyObxManager project;
    addSceneModules(project);
    QAmbGroupObj* group = addRelayGroup(project, 2);
    MyRoomObject* floor = project.getHouseLayoutRef().addnewFloor(QStringLiteral("Ground"));
    MyRoomObject* room = project.getHouseLayoutRef().addnewRoom(QStringLiteral("Kitchen"), floor->getRoomId());
    // The house writer gives each room its house-table index.
    room->setZv2_offset(6);
    group->getAmbianceListItem(0)->setRoomId(room->getRoomId());
    MyObxFileWriter writer(project);
    TestObxProject::writeSceneTables(project, writer);
    const qZV2_TableManager& tables = writer.getTables();
    QCOMPARE(qFromLittleEndian<quint16>(
                 sceneRecordAt<MyObxFileTables56::SAmbianceV3>(tables, MyObxFileTables56::TableAmbiance, 1)->roomOffset),
             quint16(6));
    // The second scene has no room and stores 0, which comes back as room id 0.
    QCOMPARE(qFromLittleEndian<quint16>(
                 sceneRecordAt<MyObxFileTables56::SAmbianceV3>(tables, MyObxFileTables56::TableAmbiance, 2)->roomOffset),
             quint16(0));

    MyObxManager opened;
    addSceneModules(opened);
    MyObxFileReader reader(opened);
    // The room reader maps house-table indexes to the rooms it built.
    reader.getRoomMap().insert(6, 31);
    TestObxProject::readSceneTables(tables, reader);
    QCOMPARE(opened.getAmbGroupList().first()->getAmbianceListItem(0)->getRoomId(), 31);
    QCOMPARE(opened.getAmbGroupList().first()->getAmbianceListItem(1)->getRoomId(), 0);
}

// Writes, reads and writes again a project filled by addEverySceneObject. The bytes must be the
// same after the round trip and must not depend on the order in which a QHash is walked.
void TestSceneRecords::everySceneObjectRoundTrip()
{
    QStringList firstLines;
    // Seed 0 gives QHash a fixed order and -1 a random seed. If the writer walked a hash while
    // giving out offsets, the two passes could number records differently.
    for (int seed : {0, -1}) {
        qSetGlobalQHashSeed(seed);
        MyObxManager project;
        addSceneModules(project);
        TestObxProject::addEverySceneObject(project);
        MyObxFileWriter writer(project);
        TestObxProject::writeSceneTables(project, writer);
        const QStringList lines = sceneTableLines(writer.getTables());
        // The first pass only sets the reference; the real comparison between seeds happens in the
        // second.
        if (firstLines.isEmpty())
            firstLines = lines;
        QCOMPARE(lines, firstLines);

        MyObxManager opened;
        addSceneModules(opened);
        {
            // The reader is destroyed before the comparison, so the opened project has to hold
            // together without it.
            MyObxFileReader reader(opened);
            TestObxProject::readSceneTables(writer.getTables(), reader);
        }
        // An empty string means that no difference was found.
        QCOMPARE(TestObxProject::compareSceneObjects(project, opened), QString());
        MyObxFileWriter second(opened);
        TestObxProject::writeSceneTables(opened, second);
        // Writing the opened project again also catches data that the object comparison does not
        // look at.
        QCOMPARE(sceneTableLines(second.getTables()), lines);
    }
    // The seed is shared by the whole process, so it is left random again for whatever runs
    // afterwards.
    qSetGlobalQHashSeed(-1);
}

// The class is declared in this source file, so the code moc generates for it is included at the
// end, where the class is complete.
AMBERVAULT_TEST_APPLESS(TestSceneRecords)
#include "tst_scenerecords.moc"
