#include "core/io/qbaseio.h"
#include "core/links/mycondition.h"
#include "core/links/qlinkioio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qambgroupobj.h"
#include "core/objects/qambscene.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using ConditionTestRecord = MyObxFileTables56::TConditionV2;

// Table 2 offsets of the fixture's I/Os, table 20 offsets of its variables,
// table 9 and 11 offsets of its memo and scene.
constexpr int CondPushOffset = 4;
constexpr int CondRelayOffset = 6;
constexpr int CondBoolVarOffset = 1;
constexpr int CondNumVarOffset = 2;
constexpr int CondMemoOffset = 3;
constexpr int CondSceneOffset = 5;

// A project holding a push-button and a relay module, a boolean and a numeric
// variable, the day/night system variable, a memo and a scene, each at a
// fixed table offset.
struct ConditionFixture
{
    MyObxManager project;
    QBaseIo* push = nullptr;
    QBaseIo* relay = nullptr;
    QVarObj* boolVar = nullptr;
    QVarObj* numVar = nullptr;
    QVarSysObj* dayNight = nullptr;
    QMemoObj* memo = nullptr;
    QAmbScene* scene = nullptr;

    ConditionFixture()
    {
        QBaseModule* keys = project.CreateModuleItem(QBaseModuleDefs::XKEP01, 0x310, QVersionNumber(2));
        QBaseModule* relays = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x311, QVersionNumber(2));
        push = keys->getInIo(0);
        relay = relays->getOutIo(0);
        push->setIoName(QStringLiteral("Door key"));
        relay->setIoName(QStringLiteral("Hall light"));
        push->zv2_setOffset(CondPushOffset);
        relay->zv2_setOffset(CondRelayOffset);
        boolVar = new QVarObj(1u);
        boolVar->setTypeofVariable(QVarObj::VarBoolean);
        boolVar->zv2_setOffset(CondBoolVarOffset);
        numVar = new QVarObj(2u);
        numVar->setTypeofVariable(QVarObj::VarNumeric);
        numVar->zv2_setOffset(CondNumVarOffset);
        project.getVariableList() << boolVar << numVar;
        dayNight = new QVarSysObj(QVarSysObj::VarSysDayNight);
        project.getVariableSysList() << dayNight;
        memo = project.createNewMemo(QMemoObj::MemoMixed);
        memo->zv2_setOffset(CondMemoOffset);
        auto* group = new QAmbGroupObj();
        project.getAmbGroupList().append(group);
        scene = new QAmbScene(group);
        group->appendScene(scene);
        scene->zv2_setOffset(CondSceneOffset);
    }

    // The reader's maps as the object steps leave them.
    void registerIn(MyObxFileReader& reader) const
    {
        registerObject(reader, push, MyObxFileTables56::TableInputs, CondPushOffset);
        registerObject(reader, relay, MyObxFileTables56::TableInputs, CondRelayOffset);
        registerObject(reader, boolVar, MyObxFileTables56::TableVariable, CondBoolVarOffset);
        registerObject(reader, numVar, MyObxFileTables56::TableVariable, CondNumVarOffset);
        registerObject(reader, dayNight, MyObxFileTables56::TableVariableSysteme, dayNight->zv2_getOffset());
    }

    static void registerObject(MyObxFileReader& reader, MyZvObject* object, MyObxFileTables56::ZvTable56 table,
                               int offset)
    {
        reader.getTables().setIoZv2TableOffsetForUsn(static_cast<unsigned long>(object->getExtendedAddr()),
                                                     qMakePair(table, quint16(offset)));
        reader.getObjectMap().insert(object->getExtendedAddr(), object);
    }
};

ConditionTestRecord conditionTestRecord(int table, int offset, int action, int value, int next)
{
    ConditionTestRecord record{};
    record.used = 1;
    record.inTable = quint8(table);
    record.inOffset = qToLittleEndian<quint16>(quint16(offset));
    record.action = quint8(action);
    record.values[1] = quint8(value);
    record.next = qToLittleEndian<quint16>(quint16(next));
    return record;
}

// Blank record 0, then the given records at offsets 1, 2, ...
void addConditionTestRecords(qZV2_TableManager& tables, const QList<ConditionTestRecord>& records)
{
    tables.createBlankItem(MyObxFileTables56::TableCondition);
    for (const ConditionTestRecord& record : records) {
        void* copy = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableCondition);
        std::memcpy(copy, &record, sizeof(record));
        tables.AddInTable(MyObxFileTables56::TableCondition, copy, 0);
    }
}

MyObxFileTables56::TLinkV4 linkTestRecord(int firstCondition)
{
    MyObxFileTables56::TLinkV4 record{};
    record.used = 1;
    record.firstCondition = qToLittleEndian<quint16>(quint16(firstCondition));
    return record;
}

QStringList conditionReportTexts(const MyObxManager& project)
{
    QStringList texts;
    for (const myObxConversionInfo::ErrorItem& item : project.getConversionInfoConst().getErrors())
        texts << item.description;
    return texts;
}

} // namespace

class TestConditionRecords : public QObject
{
    Q_OBJECT

private slots:
    void fillersCopyActionAndValueBytes();
    void olderFormsConverted_data();
    void olderFormsConverted();
    void deletedMemoInMidChain();
    void chainPastTableEnd();
    void chainLoopingBack();
    void linkChainWithConditionsLoopingBack();
    void noConditionOffset();
    void regulationChainReport();
    void systemVariableGone();
    void unhandledTable();
    void writtenChainReadBack();
    void removedModuleIoLeavesBlankRecord();
    void listRebuiltFromWrittenChain();
};

void TestConditionRecords::fillersCopyActionAndValueBytes()
{
    ConditionFixture fixture;
    MyCondition condition(fixture.push);
    MyCondition::structConditionData& data = condition.getConditionDataRef();
    data.conditionAction = MyCondition::CondActTimeBetween;
    for (int k = 0; k < 12; ++k)
        data.data[k] = quint8(0xA0 + k);

    ConditionTestRecord record;
    std::memset(&record, 0xFF, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, condition, MyObxFileTables56::TableInputs, 0x0102));
    const auto* bytes = reinterpret_cast<const quint8*>(&record);
    const QByteArray expected = QByteArray::fromHex("01 02 0201 11 a0a1a2a3a4a5a6a7a8a9 000000 0000");
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), int(sizeof(record))), expected);

    MyCondition read(fixture.relay);
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, record));
    QCOMPARE(read.getConditionDataConst().conditionAction, MyCondition::CondActTimeBetween);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(read.getConditionDataConst().data), 10),
             QByteArray::fromHex("a0a1a2a3a4a5a6a7a8a9"));
}

void TestConditionRecords::olderFormsConverted_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("regulation");
    QTest::addColumn<int>("expectedAction");
    QTest::addColumn<int>("expectedValue");

    const int varSys = QVarSysObj::VarSysDayNight;
    QTest::newRow("boolean variable equal 1") << 20 << CondBoolVarOffset << 11 << 1 << false << 1 << 0;
    QTest::newRow("boolean variable equal 0") << 20 << CondBoolVarOffset << 11 << 0 << false << 2 << 0;
    QTest::newRow("boolean variable equal 1, regulation") << 20 << CondBoolVarOffset << 11 << 1 << true << 1 << 0;
    QTest::newRow("numeric variable equal 1") << 20 << CondNumVarOffset << 11 << 1 << false << 11 << 1;
    QTest::newRow("boolean system variable equal 1") << 22 << varSys << 11 << 1 << false << 1 << 0;
    QTest::newRow("boolean variable on") << 20 << CondBoolVarOffset << 1 << 0 << false << 1 << 0;
    QTest::newRow("memo equal") << 9 << CondMemoOffset << 16 << 2 << false << 39 << 2;
    QTest::newRow("memo on") << 9 << CondMemoOffset << 1 << 0 << false << 41 << 0;
    QTest::newRow("memo off") << 9 << CondMemoOffset << 2 << 0 << false << 42 << 0;
    QTest::newRow("memo on, regulation") << 9 << CondMemoOffset << 1 << 0 << true << 1 << 0;
    QTest::newRow("scene same") << 11 << CondSceneOffset << 14 << 0 << false << 14 << 0;
    QTest::newRow("I/O on") << 2 << CondRelayOffset << 1 << 0 << false << 1 << 0;
    QTest::newRow("time, any offset") << 5 << 33 << 17 << 0 << false << 17 << 0;
}

void TestConditionRecords::olderFormsConverted()
{
    QFETCH(int, table);
    QFETCH(int, offset);
    QFETCH(int, action);
    QFETCH(int, value);
    QFETCH(bool, regulation);
    QFETCH(int, expectedAction);
    QFETCH(int, expectedValue);

    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(table, offset, action, value, 0)});

    MyCondition condition;
    if (regulation) {
        QRegulationLink link(&fixture.project, nullptr, fixture.relay);
        MyObxFileTables56::TLinkTemperatureV3 record{};
        record.firstCondition = qToLittleEndian<quint16>(1);
        QVERIFY(reader.addConditionToLink(link, record));
        QCOMPARE(link.getConditionCount(), 1);
        condition = link.getConditionConst(0);
    } else {
        QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
        QVERIFY(reader.addConditionToLink(link, linkTestRecord(1)));
        QCOMPARE(link.getConditionCount(), 1);
        condition = link.getConditionConst(0);
    }
    QCOMPARE(int(condition.getConditionDataConst().conditionAction), expectedAction);
    QCOMPARE(int(condition.getVariableValue()), expectedValue);
    const QHash<int, int> kinds = {{2, MyCondition::InputIo},       {5, MyCondition::InputClock},
                                   {9, MyCondition::InputMemo},     {11, MyCondition::InputScene},
                                   {20, MyCondition::InputVariable}, {22, MyCondition::InputVarSys}};
    QCOMPARE(condition.getConditionInputType(), kinds.value(table));
    QVERIFY(fixture.project.getConversionInfoConst().getErrors().isEmpty());
}

void TestConditionRecords::deletedMemoInMidChain()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(2, CondRelayOffset, 1, 0, 2),
                                                 conditionTestRecord(9, 7, 41, 0, 3),
                                                 conditionTestRecord(20, CondNumVarOffset, 10, 4, 0)});
    QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
    QVERIFY(reader.addConditionToLink(link, linkTestRecord(1)));
    QCOMPARE(link.getConditionCount(), 2);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), fixture.relay);
    QCOMPARE(link.getConditionConst(1).getInputVar(), fixture.numVar);
    QCOMPARE(int(link.getConditionConst(1).getVariableValue()), 4);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture.project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).description, QStringLiteral("A condition has not been extracted from a link on input "
                                                      "'Door key' (9-7)."));
    QCOMPARE(int(errors.at(0).code), int(myObxConversionInfo::ErrLink));
    QCOMPARE(int(errors.at(0).level), int(myObxConversionInfo::LevelWarning));
    QCOMPARE(errors.at(0).object, link.getExtendedAddr());
    QVERIFY(errors.at(0).data.isEmpty());
}

void TestConditionRecords::chainPastTableEnd()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(2, CondRelayOffset, 1, 0, 2),
                                                 conditionTestRecord(11, CondSceneOffset, 14, 0, 99)});
    QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
    QVERIFY(!reader.addConditionToLink(link, linkTestRecord(1)));
    QCOMPARE(link.getConditionCount(), 2);
    QCOMPARE(link.getConditionConst(1).getInputScene(), fixture.scene);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture.project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).description,
             QStringLiteral("A condition can not be extracted from a link on Door key. This condition and all "
                            "following conditions will be removed from this link."));
    QCOMPARE(errors.at(0).object, link.getExtendedAddr());
}

void TestConditionRecords::chainLoopingBack()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(2, CondRelayOffset, 1, 0, 2),
                                                 conditionTestRecord(5, 0, 17, 0, 1)});
    QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
    QVERIFY(!reader.addConditionToLink(link, linkTestRecord(1)));
    QCOMPARE(link.getConditionCount(), 2);
    QCOMPARE(conditionReportTexts(fixture.project),
             QStringList{QStringLiteral("A condition can not be extracted from a link on Door key. This condition and "
                                        "all following conditions will be removed from this link.")});
}

// Each link's conditions are read in the middle of its chain; the chain still
// knows its own records when its last one names itself.
void TestConditionRecords::linkChainWithConditionsLoopingBack()
{
    using namespace MyObxFileTables56;
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    qZV2_TableManager& tables = reader.getTables();
    addConditionTestRecords(tables, {conditionTestRecord(2, CondRelayOffset, 1, 0, 0),
                                     conditionTestRecord(2, CondRelayOffset, 2, 0, 0)});
    tables.createBlankItem(TableLink);
    for (int i = 1; i <= 2; ++i) {
        TLinkV4 record = linkTestRecord(i);
        record.inTable = TableInputs;
        record.inOffset = qToLittleEndian<quint16>(CondPushOffset);
        record.outTable = TableInputs;
        record.outOffset = qToLittleEndian<quint16>(CondRelayOffset);
        record.command = quint8(QBaseLinkDefs::CMDON);
        record.timerMode = LinkTimerNotInverted;
        record.nextTable = TableLink;
        record.next = qToLittleEndian<quint16>(2);
        void* copy = qZV2_TableManager::allocateTablePtr(TableLink);
        std::memcpy(copy, &record, sizeof(record));
        QCOMPARE(tables.AddInTable(TableLink, copy, 0), i);
    }
    QTest::ignoreMessage(QtWarningMsg, "Link chain of table 2 record 4 ends early at link record 2");
    reader.readLinkChain(TableInputs, CondPushOffset, 1);
    QCOMPARE(fixture.push->getNumberOfLink(), 2);
    QCOMPARE(fixture.push->getLink(0)->getConditionCount(), 1);
    QCOMPARE(fixture.push->getLink(1)->getConditionCount(), 1);
    QCOMPARE(conditionReportTexts(fixture.project),
             QStringList{QStringLiteral("The links of record 4 of table 2 end early: it comes back to record 2; the "
                                        "links after it are lost.")});
}

void TestConditionRecords::noConditionOffset()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(2, CondRelayOffset, 1, 0, 0)});
    QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
    QVERIFY(reader.addConditionToLink(link, linkTestRecord(0)));
    QCOMPARE(link.getConditionCount(), 0);
    QVERIFY(fixture.project.getConversionInfoConst().getErrors().isEmpty());
}

void TestConditionRecords::regulationChainReport()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    // A deleted memo is skipped without an entry; the missing record ends the chain.
    addConditionTestRecords(reader.getTables(), {conditionTestRecord(9, 7, 1, 0, 2),
                                                 conditionTestRecord(2, CondRelayOffset, 1, 0, 40)});
    QRegulationLink link(&fixture.project, nullptr, fixture.relay);
    MyObxFileTables56::TLinkTemperatureV3 record{};
    record.firstCondition = qToLittleEndian<quint16>(1);
    QVERIFY(!reader.addConditionToLink(link, record));
    QCOMPARE(link.getConditionCount(), 1);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture.project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).description,
             QStringLiteral("A condition can not be extracted from a link. This condition and all following "
                            "conditions will be removed from this link."));
    QCOMPARE(errors.at(0).object, quint64(0));
}

void TestConditionRecords::systemVariableGone()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    // Place 22-3 names the numeric variable: not a system variable.
    reader.getTables().setIoZv2TableOffsetForUsn(static_cast<unsigned long>(fixture.numVar->getExtendedAddr()),
                                                 qMakePair(MyObxFileTables56::TableVariableSysteme, quint16(3)));
    std::unique_ptr<MyCondition> condition(reader.createCondition(conditionTestRecord(22, 3, 1, 0, 0)));
    QVERIFY(!condition);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture.project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).description,
             QStringLiteral("A link is using a system variable as condition that does not exists anymore under "
                            "Ambervault ! This condition will be removed."));
    QCOMPARE(errors.at(0).object, quint64(0));

    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 22-5");
    condition.reset(reader.createCondition(conditionTestRecord(22, 5, 1, 0, 0)));
    QVERIFY(!condition);
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 2-77");
    condition.reset(reader.createCondition(conditionTestRecord(2, 77, 1, 0, 0)));
    QVERIFY(!condition);
    QCOMPARE(fixture.project.getConversionInfoConst().getErrors().size(), 1);
}

void TestConditionRecords::unhandledTable()
{
    ConditionFixture fixture;
    MyObxFileReader reader(fixture.project);
    QTest::ignoreMessage(QtWarningMsg, "Table for this condition not handled 32");
    std::unique_ptr<MyCondition> condition(reader.createCondition(conditionTestRecord(32, 1, 1, 0, 0)));
    QVERIFY(!condition);
}

void TestConditionRecords::writtenChainReadBack()
{
    ConditionFixture fixture;
    MyObxFileWriter writer(fixture.project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(MyObxFileTables56::TableCondition);
    // The relay's own record, as the I/O writer leaves it.
    for (int k = 0; k <= CondRelayOffset; ++k)
        tables.AddInTable(MyObxFileTables56::TableInputs, qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableInputs),
                          k == CondRelayOffset ? fixture.relay->getExtendedAddr() : 0);

    QList<MyCondition> conditions;
    MyCondition onRelay(fixture.relay);
    onRelay.getConditionDataRef().conditionAction = MyCondition::CondActOn;
    MyCondition numericOff(fixture.numVar);
    numericOff.getConditionDataRef().conditionAction = MyCondition::CondActOff;
    MyCondition booleanOn(fixture.boolVar);
    booleanOn.getConditionDataRef().conditionAction = MyCondition::CondActOn;
    MyCondition time(QBaseIoDefs::TypeHorlObj);
    MyCondition onMemo(fixture.memo);
    onMemo.getConditionDataRef().conditionAction = MyCondition::CondActMemoAllOn;
    MyCondition onScene(fixture.scene);
    MyCondition onDayNight(fixture.dayNight);
    onDayNight.getConditionDataRef().conditionAction = MyCondition::CondActOff;
    conditions << MyCondition() << onRelay << numericOff << booleanOn << time << onMemo << onScene << onDayNight;

    QCOMPARE(writer.createConditionTable(conditions), 1);
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableCondition), 8);
    const auto* numeric = static_cast<const ConditionTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableCondition, 2));
    QCOMPARE(int(numeric->inTable), 20);
    QCOMPARE(int(numeric->action), 11);
    QCOMPARE(int(numeric->values[1]), 0);
    QCOMPARE(int(numericOff.getConditionDataConst().conditionAction), int(MyCondition::CondActOff));
    const auto* clock = static_cast<const ConditionTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableCondition, 4));
    QCOMPARE(int(clock->inTable), 5);
    QCOMPARE(int(qFromLittleEndian(clock->inOffset)), 0);
    for (int offset = 1; offset < 7; ++offset) {
        const auto* record = static_cast<const ConditionTestRecord*>(
            tables.getItemInObx(MyObxFileTables56::TableCondition, quint16(offset)));
        QCOMPARE(int(qFromLittleEndian(record->next)), offset + 1);
    }

    MyObxFileReader reader(fixture.project);
    fixture.registerIn(reader);
    for (int offset = 0; offset < tables.GetTableCount(MyObxFileTables56::TableCondition); ++offset) {
        void* copy = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableCondition);
        std::memcpy(copy, tables.getItemInObx(MyObxFileTables56::TableCondition, quint16(offset)),
                    sizeof(ConditionTestRecord));
        reader.getTables().AddInTable(MyObxFileTables56::TableCondition, copy, 0);
    }
    QLinkIoIo link(&fixture.project, fixture.push, fixture.relay);
    QVERIFY(reader.addConditionToLink(link, linkTestRecord(1)));
    QCOMPARE(link.getConditionCount(), 7);
    QCOMPARE(link.getConditionConst(0).getQBaseIo(), fixture.relay);
    // A numeric variable keeps the written form.
    QCOMPARE(int(link.getConditionConst(1).getConditionDataConst().conditionAction), 11);
    QCOMPARE(int(link.getConditionConst(1).getVariableValue()), 0);
    QCOMPARE(int(link.getConditionConst(2).getConditionDataConst().conditionAction), 1);
    QCOMPARE(link.getConditionConst(3).getConditionInputType(), qint32(MyCondition::InputClock));
    QCOMPARE(int(link.getConditionConst(4).getConditionDataConst().conditionAction), 41);
    QCOMPARE(link.getConditionConst(5).getInputScene(), fixture.scene);
    QCOMPARE(link.getConditionConst(6).getInputVarSys(), fixture.dayNight);
    QCOMPARE(int(link.getConditionConst(6).getConditionDataConst().conditionAction), 2);
    QVERIFY(fixture.project.getConversionInfoConst().getErrors().isEmpty());
}

void TestConditionRecords::removedModuleIoLeavesBlankRecord()
{
    ConditionFixture fixture;
    // A module no longer in the project: its I/O has no record in this save.
    std::unique_ptr<MyObxManager> other(new MyObxManager);
    QBaseModule* removed = other->CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x399, QVersionNumber(2));
    QBaseIo* orphan = removed->getOutIo(1);
    orphan->zv2_setOffset(CondRelayOffset);

    MyObxFileWriter writer(fixture.project);
    qZV2_TableManager& tables = writer.getTables();
    tables.createBlankItem(MyObxFileTables56::TableCondition);
    tables.AddInTable(MyObxFileTables56::TableInputs, qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableInputs),
                      fixture.push->getExtendedAddr());
    MyCondition first(fixture.push);
    MyCondition gone(orphan);
    MyCondition last(fixture.numVar);
    last.getConditionDataRef().conditionAction = MyCondition::CondActVarHigher;
    QCOMPARE(writer.createConditionTable({first, gone, last}), 1);
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableCondition), 4);
    const auto* blank = static_cast<const ConditionTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableCondition, 2));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(blank), int(sizeof(*blank))),
             QByteArray(int(sizeof(*blank)), '\0'));
    const auto* head = static_cast<const ConditionTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableCondition, 1));
    QCOMPARE(int(qFromLittleEndian(head->next)), 3);
    QCOMPARE(int(qFromLittleEndian(head->inOffset)), 0);
}

void TestConditionRecords::listRebuiltFromWrittenChain()
{
    ConditionFixture fixture;
    MyObxFileWriter writer(fixture.project);
    addConditionTestRecords(writer.getTables(), {conditionTestRecord(2, CondRelayOffset, 1, 0, 2),
                                                 conditionTestRecord(9, 7, 41, 0, 3),
                                                 conditionTestRecord(20, CondBoolVarOffset, 11, 1, 4),
                                                 conditionTestRecord(9, CondMemoOffset, 16, 2, 30)});
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] Link not Found");
    const QList<MyCondition> conditions = writer.zv2_getListOfConditionFromLink(1);
    QCOMPARE(conditions.size(), 3);
    QCOMPARE(conditions.at(0).getQBaseIo(), fixture.relay);
    QCOMPARE(conditions.at(1).getInputVar(), fixture.boolVar);
    QCOMPARE(int(conditions.at(1).getConditionDataConst().conditionAction), 1);
    // Only the boolean-variable form is converted here.
    QCOMPARE(conditions.at(2).getInputMemo(), fixture.memo);
    QCOMPARE(int(conditions.at(2).getConditionDataConst().conditionAction), 16);
    QVERIFY(writer.zv2_getListOfConditionFromLink(0).isEmpty());
}

AMBERVAULT_TEST_APPLESS(TestConditionRecords)
#include "tst_conditionrecords.moc"
