/*
 * Checks how the regulation links of a temperature sensor are stored in a project file and read
 * back. Some tests build a RegulationFixture, save it to memory, open the bytes in a second
 * MyObxManager and compare names and values. Others compare filled records byte by byte, or hand
 * the reader chains of records built here, with deleted targets, loops and inputs that are no
 * sensor. The link records form a chain: the sensor's input record names the first one, and each
 * names the next by record index until a 0 ends it.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/io/qtempio.h"
#include "core/links/mycondition.h"
#include "core/links/qlinkioio.h"
#include "core/links/qregulationlink.h"
#include "core/modules/qbasemodule.h"
#include "core/objects/qmemoobj.h"
#include "core/objects/qvarobj.h"
#include "core/objects/qvarsysobj.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

using RegulTestRecord = MyObxFileTables56::TLinkTemperatureV3;

// Walks the project's module list in order, then the I/Os of a module by index, and stops at the
// first one of the wanted type. With several sensors in a project the result therefore depends on
// the order of that list. Gives nullptr when no I/O has the type.
QBaseIo* firstRegulTestIo(const MyObxManager& project, QBaseIoDefs::TypeIo type)
{
    for (QBaseModule* module : project.getModuleList()) {
        for (int index = 0; index < module->getNumberOfIo(); ++index) {
            QBaseIo* io = module->getIo(index);
            // A null entry is passed over and does not end the search in its module.
            if (io && io->getQBaseIoType() == type)
                return io;
        }
    }
    return nullptr;
}

// A sensor module, a relay module and a text module, a variable and a memo.
struct RegulationFixture
{
    // The pointers below lead to objects reached through or added to this project, so treat them
    // as usable just as long as the fixture lives.
    MyObxManager project;
    QTempIo* sensor = nullptr;
    QBaseIo* relay = nullptr;
    QBaseIo* textOutput = nullptr;
    QVarObj* variable = nullptr;
    QVarSysObj* dayNight = nullptr;
    QMemoObj* memo = nullptr;

    RegulationFixture()
    {
        project.CreateModuleItem(QBaseModuleDefs::XRULA01, 0x320, QVersionNumber(2));
        QBaseModule* relays = project.CreateModuleItem(QBaseModuleDefs::XMIRE01, 0x321, QVersionNumber(2));
        project.CreateModuleItem(QBaseModuleDefs::XLINO01, 0x322, QVersionNumber(2));
        // The sensor and the relay are used at once, so the modules created above have to provide
        // them. The text output and the day/night variable are merely looked up; the test that
        // links to them verifies both pointers first.
        sensor = dynamic_cast<QTempIo*>(firstRegulTestIo(project, QBaseIoDefs::TypeTempIo));
        sensor->setIoName(QStringLiteral("Living sensor"));
        relay = relays->getOutIo(0);
        relay->setIoName(QStringLiteral("Boiler"));
        textOutput = firstRegulTestIo(project, QBaseIoDefs::TypeStringOutputIo);
        variable = new QVarObj(4u);
        variable->setIoName(QStringLiteral("Heat demand"));
        project.getVariableList() << variable;
        dayNight = project.getVariableSysFromType(QVarSysObj::VarSysDayNight);
        memo = project.createNewMemo(QMemoObj::MemoMixed);
        memo->setName(QStringLiteral("Radiators"));
    }
};

// The file a second save writes (the first gives the modules their local
// addresses).
QByteArray savedRegulTestProject(MyObxManager& project)
{
    // Saves twice through one writer and returns the bytes of the second pass. An empty array
    // means that either pass failed. The project itself is changed by this, as its modules keep
    // the addresses from the first pass.
    QBuffer first;
    first.open(QIODevice::WriteOnly);
    MyObxFileWriter writer(project);
    // A first save gives the modules their local addresses.
    if (!writer.saveObxToDisk(first, QStringLiteral("Villa"), true, true, true))
        return QByteArray();
    // A second buffer, so that the result holds one file and not the output of both passes.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return writer.saveObxToDisk(buffer, QStringLiteral("Villa"), true, true, true) ? buffer.data() : QByteArray();
}

// Opens the file.
bool openRegulTestProject(MyObxManager& project, const QByteArray& bytes)
{
    QBuffer buffer;
    // The data has to be set before the buffer is opened: QBuffer ignores setData() on an open
    // buffer.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    MyObxFileReader reader(project);
    return reader.openObx(buffer, QStringLiteral("villa.obx"), false);
}

// Uses the same scan as the fixture, so for a project saved from it this is the counterpart of the
// fixture's sensor. Gives nullptr if the project holds no temperature sensor.
QTempIo* loadedRegulTestSensor(const MyObxManager& project)
{
    return dynamic_cast<QTempIo*>(firstRegulTestIo(project, QBaseIoDefs::TypeTempIo));
}

// Builds a link record for chains written by hand; the fields without a parameter stay zero. That
// includes nextTable, even where next is set, and handWrittenChain shows that the reader follows
// next all the same. The 16-bit fields are little-endian as in the file: next 40 is stored as the
// bytes 28 00.
RegulTestRecord regulTestRecord(int inOffset, int outTable, int outOffset, int command, int next)
{
    RegulTestRecord record{};
    record.used = 1;
    // 2 is the number of the input table, so inOffset is the sensor's record index in TableInputs.
    // A test for another kind of input overwrites this field afterwards.
    record.inTable = 2;
    record.inOffset = qToLittleEndian<quint16>(quint16(inOffset));
    record.outTable = quint8(outTable);
    record.outOffset = qToLittleEndian<quint16>(quint16(outOffset));
    record.command = quint8(command);
    record.next = qToLittleEndian<quint16>(quint16(next));
    return record;
}

} // namespace

// Qt Test runs the private slots as tests, except init() and cleanup(), which run around each test
// and each data row, and the slot ending in _data, which supplies rows to the test of the same
// name. The class has Q_OBJECT in a .cpp file, hence the .moc include at the end.
class TestRegulationLinkRecords : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void limitsWrittenAndReadBack();
    void temperatureOutOfRangeWritesNoLimits();
    void threeLinksInOrder();
    void systemVariableAndTextOutputsReadBack();
    void handWrittenChain();
    void damagedChainReported_data();
    void damagedChainReported();
    void sensorWithOrdinaryLinksReported();
    void everyOutputKindThroughProjectFile();
    void fillerEdges();
};

void TestRegulationLinkRecords::init()
{
    // Pins the clock behind MyDateTime, so that nothing derived from it can differ between two
    // saves that are compared byte by byte.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
}

void TestRegulationLinkRecords::cleanup()
{
    // Runs after a failed test too, so the fixed time does not outlive the test that needed it.
    MyDateTime::clearFixed();
}

// Follows one link with all its settings through both stages: first the two records the filler
// produces from it, then a whole file saved and opened again.
void TestRegulationLinkRecords::limitsWrittenAndReadBack()
{
    RegulationFixture fixture;
    auto* link = new QRegulationLink(&fixture.project, fixture.sensor, fixture.relay);
    link->setAction(QBaseLinkDefs::CMDPROPOINVERSE);
    // The values exercise the encoding: tenths of a degree use the second byte of a temperature, a
    // period above 255 needs both of its bytes, and the negative offset needs the sign bit.
    link->setMaxRegulationTemp(30.5f);
    link->setMinRegulationTemp(5.0f);
    link->setRegulationPeriod(300);
    link->setRegulationOffset(-1.5f);
    link->setInvertOutput(true);
    fixture.sensor->addRegulationLink(link);

    // The two records, byte by byte.
    RegulTestRecord record;
    // Filled with a non-zero pattern first, so a byte the filler failed to set would show up as EE
    // in the comparison.
    std::memset(&record, 0xEE, sizeof(record));
    // The last four arguments are input table, input offset, output table and output offset. The
    // two bytes of each offset differ, so a wrong byte order could not pass unnoticed.
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *link, 2, 0x0104, 2, 0x0203));
    // The output offset (03 02) comes before the output table (02) in the record. 33 is the
    // command, 51 in decimal. The regulation offset -1.5 is stored as 81 05: whole degrees with
    // the top bit as the sign, then tenths.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record))),
             QByteArray::fromHex("01 02 0401 0302 02 00 33 000000 8105 00000000 0000 000000000000 01 00 0000 000000 "
                                 "00 00000000 0000"));
    MyObxFileTables56::SRomRegulV4 limits;
    QVERIFY(MyObxFileTablesFiller56::fillTable(limits, *link));
    // Starts with used 1 and format 5. After seven zero bytes come the period 300 = 0x012C as 2c
    // 01, the maximum 30.5 as 1e 05 and the minimum 5.0 as 05 00.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&limits), int(sizeof(limits))),
             QByteArray::fromHex("01 05 00000000000000 2c01 1e05 0500 0000000000"));

    MyObxManager loaded;
    // The second manager starts empty, so whatever is found in it must have come from the saved
    // bytes.
    QVERIFY(openRegulTestProject(loaded, savedRegulTestProject(fixture.project)));
    QTempIo* sensor = loadedRegulTestSensor(loaded);
    QVERIFY(sensor);
    QCOMPARE(sensor->getRegulationLinkCount(), 1);
    const QRegulationLink* read = sensor->getRegulationLink(0);
    QCOMPARE(read->getAction(), QBaseLinkDefs::CMDPROPOINVERSE);
    QCOMPARE(read->getMaxRegulationTemp(), 30.5f);
    QCOMPARE(read->getMinRegulationTemp(), 5.0f);
    QCOMPARE(read->getRegulationPeriod(), quint16(300));
    QCOMPARE(read->getRegulationOffset(), -1.5f);
    QVERIFY(read->getInvertOutput());
    // The output is recognised by its name, since the loaded relay is a different object from the
    // fixture's.
    QCOMPARE(read->getOutputIo()->getIoName(), QStringLiteral("Boiler"));
    QCOMPARE(read->getInput(), sensor);
}

// One limit that cannot be stored costs the link its whole limit record: the valid minimum and
// period are lost with it. The link itself is still written and read back.
void TestRegulationLinkRecords::temperatureOutOfRangeWritesNoLimits()
{
    RegulationFixture fixture;
    // The limit records of the same project without the regulation link.
    int limitRecords = -1;
    {
        // Has to run before the link is added, because this count is the baseline for the
        // comparison below. Limit records from elsewhere in the project can be in the same table,
        // so the test compares counts and does not expect zero.
        MyObxFileWriter bare(fixture.project);
        QVERIFY(bare.createZv2Tables(nullptr));
        limitRecords = bare.getTables().GetTableCount(MyObxFileTables56::TableParametre16);
    }
    auto* link = new QRegulationLink(&fixture.project, fixture.sensor, fixture.memo);
    link->setAction(QBaseLinkDefs::CMDDIRECTE);
    // The byte for whole degrees gives its top bit to the sign, which leaves 0 to 127, so 130 does
    // not fit.
    link->setMaxRegulationTemp(130.0f);
    link->setMinRegulationTemp(2.0f);
    link->setRegulationPeriod(120);
    fixture.sensor->addRegulationLink(link);

    MyObxFileWriter writer(fixture.project);
    QVERIFY(writer.createZv2Tables(nullptr));
    QCOMPARE(writer.getTables().GetTableCount(MyObxFileTables56::TableParametre16), limitRecords);
    // The first link is at index 1, as record 0 of this table is a blank one.
    const auto* record = static_cast<const RegulTestRecord*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableLinkTemperature, 1));
    QVERIFY(record);
    // Without a limit record the link must not point to one, so its reference stays 0.
    QCOMPARE(int(record->paramTable), 0);
    QCOMPARE(int(record->marker7), 0);
    QCOMPARE(int(record->outTable), 9);

    MyObxManager loaded;
    QVERIFY(openRegulTestProject(loaded, savedRegulTestProject(fixture.project)));
    QTempIo* sensor = loadedRegulTestSensor(loaded);
    QCOMPARE(sensor->getRegulationLinkCount(), 1);
    const QRegulationLink* read = sensor->getRegulationLink(0);
    QCOMPARE(read->getOutputMemo()->getName(), QStringLiteral("Radiators"));
    // These are the values of a newly created link and not the 130, 2 and 120 set above: with no
    // limit record the reader has nothing to replace them with.
    QCOMPARE(read->getMaxRegulationTemp(), 0.5f);
    QCOMPARE(read->getMinRegulationTemp(), 1.0f);
    QCOMPARE(read->getRegulationPeriod(), quint16(300));
}

// Checks the chain for three links of one sensor: where it starts, how it continues, where it
// ends, and that the loaded links keep the order in which they were added.
void TestRegulationLinkRecords::threeLinksInOrder()
{
    RegulationFixture fixture;
    auto* toRelay = new QRegulationLink(&fixture.project, fixture.sensor, fixture.relay);
    auto* toVariable = new QRegulationLink(&fixture.project, fixture.sensor, fixture.variable);
    toVariable->setAction(QBaseLinkDefs::CMDREGULFAN);
    auto* toMemo = new QRegulationLink(&fixture.project, fixture.sensor, fixture.memo);
    toMemo->setAction(QBaseLinkDefs::CMDPROPOMIX);
    // Two conditions of different kinds, one on a variable and one on the clock, show on loading
    // that both their order and their type survive.
    MyCondition onVariable(fixture.variable);
    onVariable.getConditionDataRef().conditionAction = MyCondition::CondActOn;
    toRelay->addToCondition(onVariable);
    toRelay->addToCondition(MyCondition(QBaseIoDefs::TypeHorlObj));
    // The condition records of the same project without regulation links:
    // the regulation links' conditions follow them.
    int conditionsBefore = -1;
    {
        // Counted while the sensor has no regulation links yet. A table with n records gives the
        // next one index n, so this count is also the index expected for the first condition of
        // the relay link.
        MyObxFileWriter bare(fixture.project);
        QVERIFY(bare.createZv2Tables(nullptr));
        conditionsBefore = bare.getTables().GetTableCount(MyObxFileTables56::TableCondition);
    }
    fixture.sensor->addRegulationLink(toRelay);
    fixture.sensor->addRegulationLink(toVariable);
    fixture.sensor->addRegulationLink(toMemo);

    MyObxFileWriter writer(fixture.project);
    QVERIFY(writer.createZv2Tables(nullptr));
    const qZV2_TableManager& tables = writer.getTables();
    // The blank record 0 plus one record for each of the three links.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableLinkTemperature), 4);
    const auto* sensorRecord = static_cast<const TIn*>(
        tables.getItemInObx(MyObxFileTables56::TableInputs, quint16(fixture.sensor->zv2_getOffset())));
    // 12 is the number of the regulation link table. The sensor's own record holds this table and
    // the index of the first link, which is how the chain is found on loading.
    QCOMPARE(int(sensorRecord->linkTable), 12);
    QCOMPARE(int(qFromLittleEndian(sensorRecord->firstLinkOffset)), 1);
    const auto* first = static_cast<const RegulTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableLinkTemperature, 1));
    QCOMPARE(int(first->nextTable), 12);
    QCOMPARE(int(qFromLittleEndian(first->next)), 2);
    QCOMPARE(int(qFromLittleEndian(first->firstCondition)), conditionsBefore);
    const auto* last = static_cast<const RegulTestRecord*>(tables.getItemInObx(MyObxFileTables56::TableLinkTemperature, 3));
    // The end of the chain is marked by zeros in both fields. Index 0 can serve for that because
    // it is the blank record and never a link.
    QCOMPARE(int(last->nextTable), 0);
    QCOMPARE(int(qFromLittleEndian(last->next)), 0);
    QCOMPARE(int(last->outTable), 9);

    MyObxManager loaded;
    QVERIFY(openRegulTestProject(loaded, savedRegulTestProject(fixture.project)));
    QTempIo* sensor = loadedRegulTestSensor(loaded);
    QCOMPARE(sensor->getRegulationLinkCount(), 3);
    QCOMPARE(sensor->getRegulationLink(0)->getOutputIo()->getIoName(), QStringLiteral("Boiler"));
    QCOMPARE(sensor->getRegulationLink(0)->getConditionCount(), 2);
    QCOMPARE(sensor->getRegulationLink(0)->getConditionConst(0).getInputVar()->getIoName(),
             QStringLiteral("Heat demand"));
    QCOMPARE(sensor->getRegulationLink(0)->getConditionConst(1).getConditionInputType(),
             qint32(MyCondition::InputClock));
    QCOMPARE(sensor->getRegulationLink(1)->getOutputVariable()->getIoName(), QStringLiteral("Heat demand"));
    QCOMPARE(sensor->getRegulationLink(1)->getAction(), QBaseLinkDefs::CMDREGULFAN);
    QCOMPARE(sensor->getRegulationLink(2)->getOutputMemo()->getName(), QStringLiteral("Radiators"));
    QCOMPARE(sensor->getRegulationLink(2)->getAction(), QBaseLinkDefs::CMDPROPOMIX);
    QVERIFY(!loaded.getConversionInfoConst().containsError(myObxConversionInfo::ErrLink));
}

// Covers two outputs that have output tables of their own: 22 for system variables and 23 for text
// outputs, although a text output is a QBaseIo just as the relay is.
void TestRegulationLinkRecords::systemVariableAndTextOutputsReadBack()
{
    RegulationFixture fixture;
    QVERIFY(fixture.dayNight);
    QVERIFY(fixture.textOutput);
    fixture.textOutput->setIoName(QStringLiteral("Display"));
    fixture.sensor->addRegulationLink(new QRegulationLink(&fixture.project, fixture.sensor, fixture.dayNight));
    fixture.sensor->addRegulationLink(new QRegulationLink(&fixture.project, fixture.sensor, fixture.textOutput));

    MyObxFileWriter writer(fixture.project);
    QVERIFY(writer.createZv2Tables(nullptr));
    const auto* toVarSys = static_cast<const RegulTestRecord*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableLinkTemperature, 1));
    QCOMPARE(int(toVarSys->outTable), 22);
    // For a system variable the offset is its type number and not an index assigned during the
    // save.
    QCOMPARE(int(qFromLittleEndian(toVarSys->outOffset)), int(QVarSysObj::VarSysDayNight));
    const auto* toText = static_cast<const RegulTestRecord*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableLinkTemperature, 2));
    QCOMPARE(int(toText->outTable), 23);
    // The text output's offset is asked for after createZv2Tables(), the call that builds the
    // tables such offsets refer to.
    QCOMPARE(int(qFromLittleEndian(toText->outOffset)), fixture.textOutput->zv2_getOffset());

    MyObxManager loaded;
    QVERIFY(openRegulTestProject(loaded, savedRegulTestProject(fixture.project)));
    QTempIo* sensor = loadedRegulTestSensor(loaded);
    QCOMPARE(sensor->getRegulationLinkCount(), 2);
    QVERIFY(sensor->getRegulationLink(0)->getOutputVarSys());
    QCOMPARE(sensor->getRegulationLink(0)->getOutputVarSys()->getVarSysType(), QVarSysObj::VarSysDayNight);
    QCOMPARE(sensor->getRegulationLink(1)->getOutputIo()->getQBaseIoType(), QBaseIoDefs::TypeStringOutputIo);
    QCOMPARE(sensor->getRegulationLink(1)->getOutputIo()->getIoName(), QStringLiteral("Display"));
}

// Feeds the reader a chain in which some records lead nowhere, and then single records it has to
// refuse. No file is involved: the tables and lookup maps are filled by hand.
void TestRegulationLinkRecords::handWrittenChain()
{
    RegulationFixture fixture;
    MyObxFileReader reader(fixture.project);
    // The reader needs two steps to reach an object: table and offset lead to its address, and the
    // address leads to the object. Both maps have to be filled, or a record naming that place
    // resolves to nothing.
    auto registerAt = [&reader](MyZvObject* object, MyObxFileTables56::ZvTable56 table, int offset) {
        reader.getTables().setIoZv2TableOffsetForUsn(static_cast<unsigned long>(object->getExtendedAddr()),
                                                     qMakePair(table, quint16(offset)));
        reader.getObjectMap().insert(object->getExtendedAddr(), object);
    };
    registerAt(fixture.sensor, MyObxFileTables56::TableInputs, 3);
    registerAt(fixture.relay, MyObxFileTables56::TableInputs, 5);
    registerAt(fixture.variable, MyObxFileTables56::TableVariable, 1);
    // The memo is not registered like the others; giving it offset 2 is enough for an output of
    // table 9 to find it.
    fixture.memo->zv2_setOffset(2);
    qZV2_TableManager& tables = reader.getTables();
    // Takes index 0, so that the records added below get the indexes 1 to 7 which their next
    // fields count on.
    tables.createBlankItem(MyObxFileTables56::TableLinkTemperature);
    // Records 1, 4 and 7 become links 0, 1 and 2, to the relay, the memo and the variable. Record
    // 3 names variable 9 and record 5 names memo 6, neither of which exists here.
    const QList<RegulTestRecord> records = {
        regulTestRecord(3, 2, 5, 8, 2),  regulTestRecord(3, 2, 5, 53, 3), regulTestRecord(3, 20, 9, 9, 4),
        regulTestRecord(3, 9, 2, 50, 5), regulTestRecord(3, 9, 6, 51, 6), regulTestRecord(3, 21, 1, 52, 7),
        regulTestRecord(3, 20, 1, 85, 0)};
    for (const RegulTestRecord& record : records) {
        // Every record is copied into memory from the table manager's own allocator; AddInTable()
        // is not given a pointer into this local list.
        void* copy = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableLinkTemperature);
        std::memcpy(copy, &record, sizeof(record));
        tables.AddInTable(MyObxFileTables56::TableLinkTemperature, copy, 0);
    }
    // Announced before the call, since a message can be matched only once it is expected. The test
    // also fails if one of them does not appear, so these lines check the reader's reports as
    // well.
    QTest::ignoreMessage(QtWarningMsg, "Error : USN not found for ZV2 Offset 20-9");
    QTest::ignoreMessage(QtDebugMsg, "Memo output not found");
    QTest::ignoreMessage(QtDebugMsg, "Type of output not Handled 21");
    // Reads the chain of input record 3, starting at link record 1.
    reader.CreateTemperatureLinkChain(3, 1);
    // Command 53 passed over, a deleted variable, a deleted memo and table
    // 21 yield nothing; the chain goes on after each.
    QCOMPARE(fixture.sensor->getRegulationLinkCount(), 3);
    QCOMPARE(fixture.sensor->getRegulationLink(0)->getAction(), QBaseLinkDefs::CMDDIRECTE);
    QCOMPARE(fixture.sensor->getRegulationLink(0)->getOutputIo(), fixture.relay);
    QCOMPARE(fixture.sensor->getRegulationLink(1)->getOutputMemo(), fixture.memo);
    QCOMPARE(fixture.sensor->getRegulationLink(2)->getOutputVariable(), fixture.variable);
    QCOMPARE(fixture.sensor->getRegulationLink(2)->getAction(), QBaseLinkDefs::CMDDIRECTMIX);
    QVERIFY(fixture.project.getConversionInfoConst().getErrors().isEmpty());

    // A variable output that is not a variable, and an input that is no sensor.
    QTest::ignoreMessage(QtDebugMsg, "Variable output not found");
    // Puts the relay at place 8 of the variable table too, so the lookup succeeds and finds an
    // object of the wrong kind. That is a different case from variable 9 above, where the lookup
    // itself fails.
    registerAt(fixture.relay, MyObxFileTables56::TableVariable, 8);
    RegulTestRecord notVariable = regulTestRecord(3, 20, 8, 8, 0);
    QVERIFY(!reader.CreateTemperatureLinkItemFromTLink(&notVariable));
    QTest::ignoreMessage(QtDebugMsg, "Error input is not a temperature sensor");
    RegulTestRecord fromRelay = regulTestRecord(5, 2, 5, 8, 0);
    QVERIFY(!reader.CreateTemperatureLinkItemFromTLink(&fromRelay));
    QTest::ignoreMessage(QtDebugMsg, "Error input is not a MODIO");
    RegulTestRecord fromClock = regulTestRecord(3, 2, 5, 8, 0);
    // The helper always writes table 2, so the input table is changed afterwards. The offset 3
    // stays that of the real sensor, which leaves the table number as the reason for the refusal.
    fromClock.inTable = 5;
    QVERIFY(!reader.CreateTemperatureLinkItemFromTLink(&fromClock));
    // The same contents as a valid record with used set to 0. No message is expected here: such a
    // record is skipped silently.
    RegulTestRecord unused = regulTestRecord(3, 2, 5, 8, 0);
    unused.used = 0;
    QVERIFY(!reader.CreateTemperatureLinkItemFromTLink(&unused));
    // None of the four refused records has added a link.
    QCOMPARE(fixture.sensor->getRegulationLinkCount(), 3);
}

// With the blank record and two links the table ends at index 2. So 40 names a record that does
// not exist, while 1 leads back to the start of the chain.
void TestRegulationLinkRecords::damagedChainReported_data()
{
    QTest::addColumn<int>("secondNext");
    QTest::addColumn<QString>("line");
    QTest::newRow("past the end") << 40 << QStringLiteral("Regulation chain of I/O record 3 names a missing record 40 , stopped");
    QTest::newRow("loop") << 1 << QStringLiteral("Regulation chain of I/O record 3 loops back to record 1 , stopped");
}

void TestRegulationLinkRecords::damagedChainReported()
{
    QFETCH(int, secondNext);
    QFETCH(QString, line);
    RegulationFixture fixture;
    MyObxFileReader reader(fixture.project);
    // The cast gives both pairs the same type, which the braced list needs for its element type to
    // be deduced.
    for (auto place : {qMakePair(static_cast<QBaseIo*>(fixture.sensor), 3), qMakePair(fixture.relay, 5)}) {
        reader.getTables().setIoZv2TableOffsetForUsn(static_cast<unsigned long>(place.first->getExtendedAddr()),
                                                     qMakePair(MyObxFileTables56::TableInputs, quint16(place.second)));
        reader.getObjectMap().insert(place.first->getExtendedAddr(), place.first);
    }
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(MyObxFileTables56::TableLinkTemperature);
    // The first record is sound and leads to the second, whose next field carries the damage of
    // the data row.
    for (const RegulTestRecord& record : {regulTestRecord(3, 2, 5, 8, 2), regulTestRecord(3, 2, 5, 9, secondNext)}) {
        void* copy = qZV2_TableManager::allocateTablePtr(MyObxFileTables56::TableLinkTemperature);
        std::memcpy(copy, &record, sizeof(record));
        tables.AddInTable(MyObxFileTables56::TableLinkTemperature, copy, 0);
    }
    QTest::ignoreMessage(QtWarningMsg, line.toUtf8().constData());
    reader.CreateTemperatureLinkChain(3, 1);
    // Both links read before the damage are kept; what is given up is the rest of the chain.
    QCOMPARE(fixture.sensor->getRegulationLinkCount(), 2);
    const QList<myObxConversionInfo::ErrorItem>& errors = fixture.project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    // The message names the index the chain tried to go to (40 or 1) and not the record holding
    // it, which is 2 in both rows.
    QCOMPARE(errors.at(0).description,
             QStringLiteral("The regulation links of input 'Living sensor' could not all be read: the chain is "
                            "damaged at record %1. The following regulation links have been removed.")
                 .arg(secondNext));
    QCOMPARE(errors.at(0).object, fixture.sensor->getExtendedAddr());
}

// A sensor's record has room for one chain, a table and a first index, so ordinary and regulation
// links cannot both be saved. The regulation links win, and the loss is reported.
void TestRegulationLinkRecords::sensorWithOrdinaryLinksReported()
{
    RegulationFixture fixture;
    fixture.sensor->addRegulationLink(new QRegulationLink(&fixture.project, fixture.sensor, fixture.relay));
    auto* ordinary = new QLinkIoIo(&fixture.project, fixture.sensor, fixture.relay);
    QVERIFY(fixture.sensor->addLink(ordinary));
    // The name is built by the same call whose form the messages are expected to contain, so the
    // test does not depend on how addresses are written.
    const QString name = fixture.sensor->getNameWithAddress(false, true, false);
    QTest::ignoreMessage(QtWarningMsg,
                         QStringLiteral("Link not saved, the sensor's record holds its regulation links: %1 -> %2")
                             .arg(name, ordinary->getOutputLinkText(true, false, true))
                             .toUtf8()
                             .constData());
    QTest::ignoreMessage(QtWarningMsg, QStringLiteral("Sensor %1 has ordinary and regulation links: only its "
                                                      "regulation links are saved")
                                           .arg(name)
                                           .toUtf8()
                                           .constData());
    MyObxFileWriter writer(fixture.project);
    QVERIFY(writer.createZv2Tables(nullptr));
    const auto* sensorRecord = static_cast<const TIn*>(
        writer.getTables().getItemInObx(MyObxFileTables56::TableInputs, quint16(fixture.sensor->zv2_getOffset())));
    // The chain is that of the regulation links, table 12 from record 1, although an ordinary link
    // was added after them.
    QCOMPARE(int(sensorRecord->linkTable), 12);
    QCOMPARE(int(qFromLittleEndian(sensorRecord->firstLinkOffset)), 1);
    // Problems met while saving belong to the writer's save report. The project's conversion info
    // has to stay empty.
    QVERIFY(fixture.project.getConversionInfoConst().getErrors().isEmpty());
    const QList<myObxConversionInfo::ErrorItem>& errors = writer.getSaveReport().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.at(0).description,
             QStringLiteral("The temperature sensor %1 has ordinary links and regulation links, and the file keeps "
                            "only one kind per sensor. Its 1 ordinary links have not been saved.")
                 .arg(name));
}

// Sends a project with many kinds of objects through save, open and save again. The last
// comparison is the strictest: the reopened project has to yield the same bytes, so a detail lost
// or reordered in reading shows up even if no getter is checked for it.
void TestRegulationLinkRecords::everyOutputKindThroughProjectFile()
{
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEveryIoFamily(project);
    TestObxProject::addEverySystemObject(project);
    TestObxProject::addEverySceneObject(project);
    TestObxProject::addEveryRegulationLink(project);
    TestObxProject::finishAsOpened(project);

    // An empty result means a failed save. It is checked here so that the failure is not mistaken
    // for one in opening the file.
    const QByteArray first = savedRegulTestProject(project);
    QVERIFY(!first.isEmpty());
    MyObxManager opened;
    QVERIFY(openRegulTestProject(opened, first));
    // A lower bound guards against a comparison that would succeed because few or no links were
    // there to compare.
    QVERIFY(loadedRegulTestSensor(opened)->getRegulationLinkCount() >= 5);
    // An empty string is the result for no difference; otherwise a failing check prints the
    // returned text.
    QCOMPARE(TestObxProject::compareRegulationLinks(project, opened), QString());
    QVERIFY(!opened.getConversionInfoConst().containsError(myObxConversionInfo::ErrLink));
    QCOMPARE(savedRegulTestProject(opened), first);
}

// Calls the filler directly with values at the edges. The two directions differ: an unusable
// regulation offset is replaced by zero, while an unusable limit prevents the whole limit record.
void TestRegulationLinkRecords::fillerEdges()
{
    RegulationFixture fixture;
    QRegulationLink link(&fixture.project, fixture.sensor, fixture.relay);
    link.setRegulationOffset(200.0f);
    link.setMinRegulationTemp(-130.0f);
    RegulTestRecord record;
    // 200 is beyond what the seven bits beside the sign can hold. The filler reports it, stores 0
    // 0 and still returns true, so the link is kept without its offset.
    QTest::ignoreMessage(QtDebugMsg, " bad regulation offset in temperature link 200");
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, link, 2, 1, 9, 2));
    QCOMPARE(int(record.regulationOffset[0]), 0);
    QCOMPARE(int(record.regulationOffset[1]), 0);
    QCOMPARE(int(record.outTable), 9);

    // A low limit out of range: no limit record, the bytes untouched.
    MyObxFileTables56::SRomRegulV4 limits;
    std::memset(&limits, 0xAB, sizeof(limits));
    // The minimum of -130 is refused like a value too high. As used still holds the AB pattern,
    // the refusal comes before anything is written.
    QVERIFY(!MyObxFileTablesFiller56::fillTable(limits, link));
    QCOMPARE(int(limits.used), 0xAB);

    // A table 13 record of another format leaves the defaults.
    QRegulationLink read(&fixture.project, fixture.sensor, fixture.relay);
    std::memset(&limits, 0, sizeof(limits));
    limits.used = 1;
    limits.format = 22;
    // If this format were read as format 5, the period would be 0x002C = 44. The 300 checked below
    // shows that the data was left alone, although fillObject() returns true.
    limits.data[7] = 0x2C;
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, limits));
    QCOMPARE(read.getRegulationPeriod(), quint16(300));
    QCOMPARE(read.getMaxRegulationTemp(), 0.5f);
    limits.format = 5;
    // Together with data[7] this makes 0x012C = 300, low byte first. That equals the default
    // period, so it is the temperature below that shows the data being read.
    limits.data[8] = 0x01;
    limits.data[9] = 0x83;
    limits.data[10] = 0x02;
    QVERIFY(MyObxFileTablesFiller56::fillObject(read, limits));
    QCOMPARE(read.getRegulationPeriod(), quint16(300));
    // 0x83 is the sign bit and 3, and the next byte adds 2 tenths: -(3 + 0.2) = -3.2. QCOMPARE
    // compares floats with a tolerance, so rounding in that sum does no harm.
    QCOMPARE(read.getMaxRegulationTemp(), -3.2f);
}

AMBERVAULT_TEST_APPLESS(TestRegulationLinkRecords)
#include "tst_regulationlinkrecords.moc"
