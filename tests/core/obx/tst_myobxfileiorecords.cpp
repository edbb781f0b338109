/*
 * Checks how I/O records are written to and read from the project file's tables, family by family.
 * Some tests build a project, run the writer and inspect its records or reopen the saved bytes;
 * others place hand-made records in a reader's tables and let it build the objects. On that second
 * path CreateModuleObjects must run before CreateModIoObjects, which fills the I/Os of modules
 * that already exist. Module and I/O records are tied together by a shared local address, a
 * first-record offset and next-record links, and many tests bend one of these.
 */
#include "core/foundation/mydatetime.h"
#include "core/io/qbaseio.h"
#include "core/io/mybvokio.h"
#include "core/io/qdaliio.h"
#include "core/io/qdmxio.h"
#include "core/io/qin10vio.h"
#include "core/io/qinputio.h"
#include "core/io/qnepoio.h"
#include "core/io/qtempio.h"
#include "core/lightbus/mylightbuslists.h"
#include "core/links/qregulationlink.h"
#include "core/modules/bus/myvedalo01module.h"
#include "core/modules/bus/qfanmodule.h"
#include "core/modules/bus/qin10vmodule.h"
#include "core/modules/qbasemodule.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myobxconversioninfo.h"
#include "core/project/myobxmanager.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

class TestMyObxFileIoRecords : public QObject
{
    Q_OBJECT

private slots:
    void shutterTravelTimes();
    void ventilationPlaceholders();
    void daliChains_data();
    void daliChains();
    void dynamicRecords();
    void brokenParameterReferences_data();
    void brokenParameterReferences();
    void inlineInputParameters();
    void in10VTemperatureSensor();
    void fanCoilTemperatureSensor();
    void familyReadersWithoutRecords_data();
    void familyReadersWithoutRecords();
    void dmxRecords();
    void fanCoilRegulatorImages();
    void in10VAnalogModeRecords();
    void everyIoFamilyRoundTrip();
    void lightBusDriversKeepTheirNumbers();
    void ioRecordNames_data();
    void ioRecordNames();
};

namespace {

using namespace MyObxFileTables56;

// The module and I/O helpers both stamp this local address, so their records belong together by
// default. Tests that need a record of another module overwrite it with IoTestLocal + 1.
constexpr quint16 IoTestLocal = 7;

// The codec belongs to Qt and must not be deleted by the caller.
const QTextCodec* ioTestCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

// An empty array stands for failure. Callers either test for it or pass the bytes on to a check
// that an empty file cannot satisfy.
QByteArray ioTestSave(MyObxManager& project)
{
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly))
        return QByteArray();
    if (!MyObxFileWriter(project).saveObxToDisk(buffer, QStringLiteral("Io"), true, true, true))
        return QByteArray();
    return buffer.data();
}

bool ioTestOpen(const QByteArray& file, MyObxManager& project)
{
    QBuffer input;
    // The data must be set before the buffer is opened, since QBuffer refuses setData while it is
    // open.
    input.setData(file);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    MyObxFileReader reader(project);
    return reader.openObx(input, QStringLiteral("io.obx"), false);
}

// Appends a module record of a type to the reader's tables, first I/O record
// at first.
void addIoTestModule(qZV2_TableManager& tables, quint8 type, quint16 first)
{
    auto* record = static_cast<TModule*>(qZV2_TableManager::allocateTablePtr(TableModules));
    record->used = 1;
    record->localAdr = qToLittleEndian(IoTestLocal);
    record->moduleType = qToLittleEndian<quint16>(type);
    // The type fills the top byte and the serial number the rest: type 7 gives 0x07000042. The
    // widening to quint32 comes before the shift because 241 << 24 would overflow an int.
    // ioTestModuleAt composes its search address the same way.
    record->absoluteAdr = qToLittleEndian((quint32(type) << 24) | 0x42);
    record->version = qToLittleEndian<quint16>(2);
    record->firstInOffset = qToLittleEndian(first);
    std::strcpy(record->name, "Test");
    tables.AddInTable(TableModules, record, 0);
}

TIn* addIoTestRecord(qZV2_TableManager& tables, quint16 number, const char* name)
{
    auto* record = static_cast<TIn*>(qZV2_TableManager::allocateTablePtr(TableInputs));
    record->used = 1;
    record->localAdr = qToLittleEndian(IoTestLocal);
    record->ioNum = qToLittleEndian(number);
    // 0xFFFF marks the end of a chain, so a new record stands alone until a test links it.
    record->nextInOffset = qToLittleEndian<quint16>(0xFFFF);
    std::strcpy(record->name, name);
    tables.AddInTable(TableInputs, record, 0);
    // The table keeps this very record, not a copy: tests go on writing through the returned
    // pointer after AddInTable, and the reader sees those changes.
    return record;
}

QBaseModule* ioTestModuleAt(const MyObxManager& project, int type, quint32 serial = 0x42)
{
    return project.getModuleFromAddress((quint32(type) << 24) | serial);
}

// Uses the serial number that ioTestModuleAt assumes by default, so the module can be found again
// after a save and an opening.
QBaseModule* ioTestModule(MyObxManager& project, int type)
{
    return project.CreateModuleItem(static_cast<QBaseModuleDefs::ModuleType>(type), 0x42, QVersionNumber(2));
}

} // namespace

void TestMyObxFileIoRecords::shutterTravelTimes()
{
    MyObxManager project;
    project.clear();
    QBaseModule* module = ioTestModule(project, 7);
    // Each shutter takes two records, one for up and one for down, so the shutter at index 1 owns
    // records first + 2 and first + 3, with I/O numbers 2 and 3.
    auto* shutter = dynamic_cast<QNepoIo*>(module->getIo(1));
    QVERIFY(shutter);
    shutter->setUpTimeout(QTime(0, 1, 0));
    shutter->setDownTimeout(QTime(0, 0, 30));

    MyObxFileWriter writer(project);
    QVERIFY(writer.createModuleAndIoTable(ioTestCodec()));
    const auto* moduleRecord = static_cast<const TModule*>(writer.getTables().getItemInObx(TableModules, 0));
    const int first = qFromLittleEndian(moduleRecord->firstInOffset);
    const auto* up = static_cast<const TIn*>(writer.getTables().getItemInObx(TableInputs, quint16(first + 2)));
    const auto* down = static_cast<const TIn*>(writer.getTables().getItemInObx(TableInputs, quint16(first + 3)));
    QVERIFY(up && down);
    QCOMPARE(qFromLittleEndian(up->ioNum), quint16(2));
    QCOMPARE(qFromLittleEndian(down->ioNum), quint16(3));
    // Travel times are stored in steps of two seconds: 60 s is written as 30 and 30 s as 15. The
    // reopened project below must give the full times again.
    QCOMPARE(int(up->paramOffset[0]), 30);
    QCOMPARE(int(down->paramOffset[0]), 15);
    // A shutter remembers the place of its up record; the down record is the one after it.
    QCOMPARE(shutter->zv2_getOffset(), first + 2);

    MyObxManager opened;
    QVERIFY(ioTestOpen(ioTestSave(project), opened));
    auto* read = dynamic_cast<QNepoIo*>(ioTestModuleAt(opened, 7)->getIo(1));
    QVERIFY(read);
    QCOMPARE(read->getUpTimeout(), QTime(0, 1, 0));
    QCOMPARE(read->getDownTimeout(), QTime(0, 0, 30));
    QCOMPARE(read->getIoName(), shutter->getIoName());
}

void TestMyObxFileIoRecords::ventilationPlaceholders()
{
    MyObxManager project;
    project.clear();
    QBaseModule* module = ioTestModule(project, 23);
    QBaseIo* relay = module->getIo(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(relay);
    relay->setIoName(QStringLiteral("Extractor"));
    MyObxFileWriter writer(project);
    QVERIFY(writer.createModuleAndIoTable(ioTestCodec()));
    const qZV2_TableManager& tables = writer.getTables();
    const int first =
        qFromLittleEndian(static_cast<const TModule*>(tables.getItemInObx(TableModules, 0))->firstInOffset);
    // Two placeholder records sit between the module's first record and the relay's. They carry
    // I/O numbers 1 and 2 and are part of the chain, so the link of each previous record has to
    // lead to them.
    for (int k = 1; k <= 2; ++k) {
        const auto* dummy = static_cast<const TIn*>(tables.getItemInObx(TableInputs, quint16(first + k)));
        QVERIFY(dummy);
        QCOMPARE(QByteArray(dummy->name), QByteArray("Dummy XKOLA output"));
        QCOMPARE(qFromLittleEndian(dummy->ioNum), quint16(k));
        const auto* previous = static_cast<const TIn*>(tables.getItemInObx(TableInputs, quint16(first + k - 1)));
        QCOMPARE(int(qFromLittleEndian(previous->nextInOffset)), first + k);
    }
    // The relay lands at first + 3 because of the placeholders. The reader must skip the same
    // number, or the name "Extractor" would be looked for in the wrong record.
    QCOMPARE(relay->zv2_getOffset(), first + 3);

    MyObxManager opened;
    QVERIFY(ioTestOpen(ioTestSave(project), opened));
    QBaseIo* read = ioTestModuleAt(opened, 23)->getIo(QBaseIoDefs::TypeTorIo, 0);
    QVERIFY(read);
    QCOMPARE(read->getIoName(), QStringLiteral("Extractor"));
    QCOMPARE(read->zv2_getOffset(), first + 3);
}

void TestMyObxFileIoRecords::daliChains_data()
{
    // loopTo is the link put in the last record: -1 ends the chain, 0 returns to the head and 500
    // points past the table.
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("loopTo");
    QTest::addColumn<int>("ballasts");
    QTest::addColumn<QString>("log");
    QTest::newRow("ends at -1") << 3 << -1 << 3 << QString();
    QTest::newRow("self-loop") << 1 << 0 << 1 << QStringLiteral("Dali Io chain loops back to record 0, stopped");
    QTest::newRow("loop back to the head")
        << 4 << 0 << 4 << QStringLiteral("Dali Io chain loops back to record 0, stopped");
    // The reader stops at 64 ballasts however long the chain is, so six of these 70 records give
    // no object.
    QTest::newRow("70 records") << 70 << -1 << 64 << QStringLiteral("Loop reading Dali Io > 64");
    QTest::newRow("next beyond the table")
        << 2 << 500 << 2 << QStringLiteral("Dali Io chain names the missing record 500, stopped");
}

void TestMyObxFileIoRecords::daliChains()
{
    QFETCH(int, records);
    QFETCH(int, loopTo);
    QFETCH(int, ballasts);
    QFETCH(QString, log);
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 63, 0);
    for (int i = 0; i < records; ++i) {
        TIn* record = addIoTestRecord(tables, quint16(i), "Ballast");
        // Links each record to the next one; the last takes loopTo, where -1 turns into 0xFFFF,
        // the end mark.
        record->nextInOffset = qToLittleEndian<quint16>(i + 1 < records ? quint16(i + 1) : quint16(loopTo));
    }
    QVERIFY(reader.CreateModuleObjects());
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    // A broken chain is logged but does not fail the reading: the ballasts met before the break
    // are kept and the call still returns true.
    QVERIFY(reader.CreateModIoObjects());
    QBaseModule* module = ioTestModuleAt(project, 63);
    QVERIFY(module);
    QCOMPARE(module->getDynamicIosCount(QBaseIoDefs::TypeDaliIo), ballasts);
    QCOMPARE(module->getFlattenedDynamicIos().first()->zv2_getOffset(), 0);
}

void TestMyObxFileIoRecords::dynamicRecords()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 241, 0);
    // Both records keep 0xFFFF as their link, yet the second one is found, so this module's
    // records are not reached through the chain.
    TIn* bad = addIoTestRecord(tables, 0, "Bad");
    bad->flags = 1;
    bad->ioType = 22;
    TIn* good = addIoTestRecord(tables, 1, "Good");
    good->flags = 1;
    good->ioType = quint8(QBaseIoDefs::TypeTorIo);
    QVERIFY(reader.CreateModuleObjects());
    QTest::ignoreMessage(QtCriticalMsg, "DynamicIo : bad QBaseIoType !! 22");
    QVERIFY(reader.CreateModIoObjects());
    const QList<QBaseIo*> ios = ioTestModuleAt(project, 241)->getFlattenedDynamicIos();
    // The unknown type 22 costs its own record only. The good one keeps its true table position,
    // 1, and is not renumbered to 0.
    QCOMPARE(ios.size(), 1);
    QCOMPARE(ios.first()->zv2_getOffset(), 1);
    QCOMPARE(ios.first()->getIoName(), QStringLiteral("Good"));
    // A dynamic I/O has to be entered in the reader's object map under its extended address, as
    // that is the key by which it is looked up here.
    QCOMPARE(reader.getObjectMap().value(ios.first()->getExtendedAddr()), static_cast<MyZvObject*>(ios.first()));
}

void TestMyObxFileIoRecords::brokenParameterReferences_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("entryEnd");
    QTest::newRow("unknown table 99") << 99 << QStringLiteral("Unable to convert Data[0] to Table enum  99")
                                      << QStringLiteral("uses an unknown type of parameters (99) ! Abort.");
    QTest::newRow("missing record of table 53") << 53 << QStringLiteral("Invalid offset  0005  for Table enum  53")
                                                << QStringLiteral("The line 5 of table 53 is missing ! Abort.");
}

void TestMyObxFileIoRecords::brokenParameterReferences()
{
    QFETCH(int, table);
    QFETCH(QString, warning);
    QFETCH(QString, entryEnd);
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 9, 0);
    TIn* record = addIoTestRecord(tables, 0, "Spot");
    record->paramTable = quint8(table);
    record->paramOffset[0] = 5;
    QVERIFY(reader.CreateModuleObjects());
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // Unlike a broken DALI chain, a broken parameter reference makes the call return false,
    // although the entry it records has the level of a warning.
    QVERIFY(!reader.CreateModIoObjects());
    const QList<myObxConversionInfo::ErrorItem> errors = project.getConversionInfoConst().getErrors();
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().code, myObxConversionInfo::ErrParameters);
    QCOMPARE(errors.first().level, myObxConversionInfo::LevelWarning);
    QVERIFY2(errors.first().description.endsWith(entryEnd), qPrintable(errors.first().description));
    // The I/O itself exists despite the failure, and the error entry identifies it by name and by
    // extended address.
    QBaseIo* io = ioTestModuleAt(project, 9)->getIo(0);
    QVERIFY(errors.first().description.contains(io->getNameWithAddress(false, true, false)));
    QCOMPARE(errors.first().object, io->getExtendedAddr());
}

void TestMyObxFileIoRecords::inlineInputParameters()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 2, 0);
    TIn* record = addIoTestRecord(tables, 0, "Key");
    // Without a parameter table the offset bytes of an input are the parameters themselves: the
    // first is the inversion, the second the long-push value, here 3.
    record->paramOffset[0] = 1;
    record->paramOffset[1] = 3;
    addIoTestModule(tables, 9, 1);
    TIn* dimmer = addIoTestRecord(tables, 0, "Dimmer");
    // The helper gave the second module the same local address and serial number as the first.
    // Both are changed, in the module record and in its I/O record, or the dimmer would be mixed
    // up with the input's module.
    dimmer->localAdr = qToLittleEndian<quint16>(IoTestLocal + 1);
    static_cast<TModule*>(tables.getItemInObx(TableModules, 1))->localAdr = qToLittleEndian<quint16>(IoTestLocal + 1);
    static_cast<TModule*>(tables.getItemInObx(TableModules, 1))->absoluteAdr =
        qToLittleEndian((quint32(9) << 24) | 0x43);
    dimmer->paramOffset[0] = 1;
    QVERIFY(reader.CreateModuleObjects());
    QVERIFY(reader.CreateModIoObjects());
    auto* input = dynamic_cast<QInputIo*>(ioTestModuleAt(project, 2)->getIo(0));
    QVERIFY(input);
    QVERIFY(input->getInverted());
    QCOMPARE(input->getLongPush(), quint8(3));
    QCOMPARE(input->getIoName(), QStringLiteral("Key"));
    // A dimmer record without parameter table keeps its defaults.
    QBaseIo* dimmerIo = ioTestModuleAt(project, 9, 0x43)->getIo(0);
    QCOMPARE(dimmerIo->getIoName(), QStringLiteral("Dimmer"));
    // A table number of 0 means that no parameter record was noted for the dimmer, so its offset
    // byte 1 was not taken for a reference.
    QCOMPARE(tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(dimmerIo->getExtendedAddr())).first,
             quint8(0));
}

void TestMyObxFileIoRecords::in10VTemperatureSensor()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 31, 0);
    TIn* record = addIoTestRecord(tables, 0, "Probe");
    record->paramTable = TableParametre32;
    record->moduleConfig = 6;
    // The record is filled by byte position. Bytes 4 and 6 hold the configuration and the sensor's
    // own parameter table, 8 and 9 the line in that table, 18 and 19 the upper voltage in
    // hundredths, and the unit starts at 24.
    auto* analog = static_cast<SData32V4*>(qZV2_TableManager::allocateTablePtr(TableParametre32));
    auto* bytes = reinterpret_cast<quint8*>(analog);
    bytes[0] = 1;
    bytes[4] = 6;
    bytes[6] = TableParametre127;
    qToLittleEndian<quint16>(300, bytes + 8);
    qToLittleEndian<quint16>(200, bytes + 18);
    std::strcpy(reinterpret_cast<char*>(bytes + 24), "degC");
    tables.AddInTable(TableParametre32, analog, 0);
    for (int i = 0; i <= 300; ++i)
        tables.createBlankItem(TableParametre127);
    QVERIFY(reader.CreateModuleObjects());
    QVERIFY(reader.CreateModIoObjects());
    auto* module = dynamic_cast<QIn10VModule*>(ioTestModuleAt(project, 31));
    QVERIFY(module);
    QCOMPARE(module->getConfigurationType(), In10VTypes::TypeIn10VSensor);
    QCOMPARE(module->getMeasureUnit(), QStringLiteral("degC"));
    // The stored 200 hundredths are 2.0 V.
    QCOMPARE(module->getBaseHigh(), 2.0f);
    QTempIo* temperature = module->getTemperatureIo();
    QVERIFY(temperature);
    const QPair<unsigned char, unsigned short> place =
        tables.getParamZv2TableOffsetFromUsn(static_cast<unsigned long>(temperature->getExtendedAddr()));
    QCOMPARE(int(place.first), int(TableParametre127));
    QCOMPARE(int(place.second), 300);
}

void TestMyObxFileIoRecords::fanCoilTemperatureSensor()
{
    MyObxManager project;
    project.clear();
    auto* fanCoil = dynamic_cast<QFanModule*>(ioTestModule(project, 39));
    // The two extra modules bring in more temperature sensors, so that there is a choice for the
    // fan coil to be tied to.
    project.CreateModuleItem(QBaseModuleDefs::XRULA01, 0x51, QVersionNumber(2));
    project.CreateModuleItem(QBaseModuleDefs::XRULA01, 0x52, QVersionNumber(2));
    QVERIFY(fanCoil);
    QBaseIo* regulator = fanCoil->getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
    QVERIFY(regulator);
    QList<QTempIo*> sensors;
    for (QBaseModule* module : project.getModuleList()) {
        for (int i = 0; i < module->getNumberOfIo(QBaseIoDefs::TypeTempIo); ++i)
            sensors.append(dynamic_cast<QTempIo*>(module->getIo(QBaseIoDefs::TypeTempIo, i)));
    }
    QVERIFY(!sensors.isEmpty());
    QVERIFY(sensors.size() >= 2);
    // Taking the second sensor makes the link matter: code that simply picked the first sensor of
    // the project would fail.
    QTempIo* sensor = sensors.at(1);
    sensor->addRegulationLink(new QRegulationLink(&project, sensor, regulator));
    // Clears any relation made so far, so the sensor found at the end can only come from
    // initializeXhumoTempIo following the regulation link.
    fanCoil->setRelatedTempIo(nullptr);
    MyObxFileReader reader(project);
    reader.initializeXhumoTempIo();
    QCOMPARE(fanCoil->getRelatedTempIo(), sensor);
}

void TestMyObxFileIoRecords::familyReadersWithoutRecords_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("log");
    QTest::newRow("shutters") << 7 << QStringLiteral("ERROR IO NEPO not found");
    QTest::newRow("single shutter") << 30 << QStringLiteral("ERROR IO NEPO not found");
    QTest::newRow("ventilation") << 23 << QStringLiteral("io Not found or local adr is different");
    QTest::newRow("0-10 V input") << 31 << QStringLiteral("In10V input not found");
    // The message carries the module's first offset, 500, its name and its address; type 52 is
    // 0x34, hence 0x34000042.
    QTest::newRow("DMX") << 52 << QStringLiteral("Dmx input not found 500 Test 0x34000042");
    QTest::newRow("second DMX interface") << 74 << QStringLiteral("Dmx input not found");
    QTest::newRow("DALI") << 63 << QStringLiteral("Dali input not found");
    QTest::newRow("lighting drivers") << 90 << QStringLiteral("XBVOK input not found");
    QTest::newRow("general path") << 1 << QString();
}

void TestMyObxFileIoRecords::familyReadersWithoutRecords()
{
    QFETCH(int, type);
    QFETCH(QString, log);
    MyObxManager project;
    MyObxFileReader reader(project);
    // The module points at record 500 while the table holds a single one, at 0, so the first
    // lookup of a family reader finds nothing.
    addIoTestModule(reader.getTables(), quint8(type), 500);
    addIoTestRecord(reader.getTables(), 0, "Elsewhere");
    QVERIFY(reader.CreateModuleObjects());
    if (!log.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(log));
    // A family reader ends its own module's reading only.
    QVERIFY(reader.CreateModIoObjects());
    QVERIFY(ioTestModuleAt(project, type));
}

void TestMyObxFileIoRecords::dmxRecords()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    // The first interface has no first record and must end up without I/Os, even though records
    // with its local address are in the table for the second one.
    addIoTestModule(tables, 52, 0xFFFF);
    addIoTestModule(tables, 74, 0);
    auto* second = static_cast<TModule*>(tables.getItemInObx(TableModules, 1));
    second->absoluteAdr = qToLittleEndian((quint32(74) << 24) | 0x43);
    // Of the three records just the middle one becomes an I/O: this one names no parameter table,
    // and the last belongs to another local address although its table is right.
    addIoTestRecord(tables, 0, "Nothing");
    TIn* output = addIoTestRecord(tables, 1, "Wash light");
    output->paramTable = TableParamDmxIo;
    output->paramOffset[0] = 0;
    TIn* other = addIoTestRecord(tables, 2, "Other module");
    other->localAdr = qToLittleEndian<quint16>(IoTestLocal + 1);
    other->paramTable = TableParamDmxIo;
    auto* channels = static_cast<SParamDMXIOV1*>(qZV2_TableManager::allocateTablePtr(TableParamDmxIo));
    channels->used = 1;
    channels->channelCount = 2;
    channels->baseAddress = qToLittleEndian<quint16>(33);
    channels->type[0] = 1;
    // Type 9 is not a known channel type. The channel is kept and becomes an intensity channel, so
    // the count stays 2.
    channels->type[1] = 9;
    std::strcpy(channels->name[0], "Red");
    tables.AddInTable(TableParamDmxIo, channels, 0);
    QVERIFY(reader.CreateModuleObjects());
    QTest::ignoreMessage(QtDebugMsg, "Error Bad channel type 9 -> reset to DMX_CH_INTENSITY");
    QVERIFY(reader.CreateModIoObjects());
    QCOMPARE(ioTestModuleAt(project, 52)->getNumberOfIo(), 0);
    QBaseModule* luxa = ioTestModuleAt(project, 74, 0x43);
    QCOMPARE(luxa->getNumberOfIo(), 1);
    auto* dmx = dynamic_cast<QDmxIo*>(luxa->getIo(0));
    QVERIFY(dmx);
    QCOMPARE(dmx->zv2_getOffset(), 1);
    QCOMPARE(dmx->getBaseAdress(), quint16(33));
    QCOMPARE(dmx->getNumberOfChannel(), 2);
    QCOMPARE(dmx->getChannelName(0), QStringLiteral("Red"));
    QCOMPARE(dmx->getChannelType(1), QDmxIo::DMX_CH_INTENSITY);
}

void TestMyObxFileIoRecords::fanCoilRegulatorImages()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 39, 0);
    // A second project builds the same module type merely to learn the regulator's I/O number; the
    // I/O taken from it is not part of the project being read.
    MyObxManager scratch;
    QBaseIo* model = ioTestModule(scratch, 39)->getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
    QVERIFY(model);
    TIn* record = addIoTestRecord(tables, model->getIoNum(), "Fan");
    // Only slot 2 is given an image. The reader must keep this 5 and fill slots 0, 1 and 3 with
    // the regulator's defaults, 107, 106 and 222.
    record->image[2] = qToLittleEndian<quint16>(5);
    QVERIFY(reader.CreateModuleObjects());
    QVERIFY(reader.CreateModIoObjects());
    QBaseIo* regulator = ioTestModuleAt(project, 39)->getIo(QBaseIoDefs::TypeXhumoComboIo, 0);
    QCOMPARE(regulator->getIoName(), QStringLiteral("Fan"));
    QCOMPARE(regulator->getImage(0), quint16(107));
    QCOMPARE(regulator->getImage(1), quint16(106));
    QCOMPARE(regulator->getImage(2), quint16(5));
    QCOMPARE(regulator->getImage(3), quint16(222));
}

void TestMyObxFileIoRecords::in10VAnalogModeRecords()
{
    MyObxManager project;
    project.clear();
    auto* module = dynamic_cast<QIn10VModule*>(ioTestModule(project, 31));
    QVERIFY(module);
    QVERIFY(module->setConfigurationType(In10VTypes::TypeIn10VIo));
    // The writer turns image 165 into 163, and does so in the object as well as in the record,
    // which is why the module is asked again further down.
    module->getAnalogIo()->setImage(165, 0);
    module->setHysteresysMinTimeout(40);
    module->setMeasureUnit(QStringLiteral("mbar"));
    // 0.29 V is 28.99... hundredths as a float: written rounded, it stays.
    module->setBaseLow(29 / 100.0f);
    // Physical limits are stored in signed tenths, so -12.3 becomes -123 and has to be read as
    // qint16. Voltage limits use hundredths.
    module->setPhysicLow(-12.3f);
    MyObxFileWriter writer(project);
    QVERIFY(writer.createModuleAndIoTable(ioTestCodec()));
    const qZV2_TableManager& tables = writer.getTables();
    const int first =
        qFromLittleEndian(static_cast<const TModule*>(tables.getItemInObx(TableModules, 0))->firstInOffset);
    const auto* record = static_cast<const TIn*>(tables.getItemInObx(TableInputs, quint16(first)));
    QVERIFY(record);
    QCOMPARE(int(record->moduleConfig), 1);
    QCOMPARE(int(record->paramTable), int(TableParametre32));
    QCOMPARE(qFromLittleEndian(record->nextInOffset), quint16(0xFFFF));
    QCOMPARE(qFromLittleEndian(record->image[0]), quint16(163));
    QCOMPARE(qFromLittleEndian(record->image[1]), quint16(135));
    QCOMPARE(module->getAnalogIo()->getImage(0), quint16(163));
    // The line in the parameter table is put together from two bytes, low byte first.
    const auto* analog = static_cast<const quint8*>(
        tables.getItemInObx(TableParametre32, quint16(record->paramOffset[0] | (record->paramOffset[1] << 8))));
    QVERIFY(analog);
    QCOMPARE(int(analog[4]), 1);
    QCOMPARE(qFromLittleEndian<quint16>(analog + 12), quint16(40));
    QCOMPARE(qFromLittleEndian<quint16>(analog + 16), quint16(29));
    QCOMPARE(qFromLittleEndian<qint16>(analog + 20), qint16(-123));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(analog + 24)), QByteArray("mbar"));

    MyObxManager opened;
    QVERIFY(ioTestOpen(ioTestSave(project), opened));
    auto* read = dynamic_cast<QIn10VModule*>(ioTestModuleAt(opened, 31));
    QVERIFY(read);
    QCOMPARE(read->getHysteresysMinTimeout(), quint16(40));
    QCOMPARE(read->getMeasureUnit(), QStringLiteral("mbar"));
    QCOMPARE(read->getConfigurationType(), In10VTypes::TypeIn10VIo);
}

void TestMyObxFileIoRecords::everyIoFamilyRoundTrip()
{
    // The clock is held at one instant because the two saves are compared byte for byte.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEveryIoFamily(project);
    // Opening adds the installation's sunset and sunrise clocks.
    QVERIFY(project.createSystemClocks(true));
    const QByteArray first = ioTestSave(project);
    QVERIFY(!first.isEmpty());

    MyObxManager opened;
    QVERIFY(ioTestOpen(first, opened));
    // An empty text means that no difference was found between the projects.
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    // Saving the opened project must give the same bytes again, which also covers anything the
    // object comparison does not look at.
    QCOMPARE(ioTestSave(opened), first);
    MyDateTime::clearFixed();
}

// A driver the bus no longer has is dropped below a kept one, a new one is
// found: after OK, a save and an opening, each driver has its own number
// and name, and a new one never takes a number in use.
void TestMyObxFileIoRecords::lightBusDriversKeepTheirNumbers()
{
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEveryIoFamily(project);
    QVERIFY(project.createSystemClocks(true));
    auto* vedalo = dynamic_cast<MyVedalo01Module*>(project.getModuleListByModType(QBaseModuleDefs::XVEDALO01).value(0));
    QVERIFY(vedalo);
    QCOMPARE(vedalo->getIoList().size(), 2);
    // The driver at index 1 is the one that stays. It gets a name and an address of its own so
    // that it can be recognised after the list has shifted.
    vedalo->getIoList().at(1)->setIoName(QStringLiteral("Driver 1"));
    vedalo->getIoList().at(1)->setAddress(0x51000011);

    MyLightBusLists lists(vedalo, &project);
    lists.loadFromModule();
    // Drops the first driver, so the kept one moves to index 0 while its number stays 1. List
    // position and I/O number differ from here on.
    QVERIFY(lists.deleteItemPresent(0));
    lists.newList.clear();
    XbvokScannedItem found(0x51000022, 3);
    found.setName(QStringLiteral("Found"));
    lists.presentList.append(found);
    lists.apply();
    QCOMPARE(vedalo->getIoList().size(), 2);
    // The new driver gets 2, the number after the highest one in use, and not the 0 that its list
    // position might suggest is free.
    QCOMPARE(int(vedalo->getIoList().at(0)->getIoNum()), 1);
    QCOMPARE(int(vedalo->getIoList().at(1)->getIoNum()), 2);

    const QByteArray saved = ioTestSave(project);
    QVERIFY(!saved.isEmpty());
    MyObxManager opened;
    QVERIFY(ioTestOpen(saved, opened));
    auto* read = dynamic_cast<MyVedalo01Module*>(opened.getModuleListByModType(QBaseModuleDefs::XVEDALO01).value(0));
    QVERIFY(read);
    QStringList drivers;
    for (const MyBvokIo* driver : read->getIoList())
        drivers << QStringLiteral("%1 %2 %3").arg(driver->getIoNum()).arg(driver->getIoName()).arg(driver->getAddress(), 0, 16);
    // Number, name and hexadecimal address are joined in one text, so a name or address that
    // slipped to the other driver is seen at once.
    QCOMPARE(drivers, QStringList({"1 Driver 1 51000011", "2 Found 51000022"}));
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    QCOMPARE(ioTestSave(opened), saved);
    MyDateTime::clearFixed();
}

void TestMyObxFileIoRecords::ioRecordNames_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("asBuilt");

    QTest::newRow("the built name") << QByteArray("Input QUMA4 2") << QStringLiteral("Input QUMA4 2") << true;
    QTest::newRow("another I/O's built name") << QByteArray("Input QUMA4 1") << QStringLiteral("Input QUMA4 1")
                                              << false;
    QTest::newRow("renamed") << QByteArray("Hall switch") << QStringLiteral("Hall switch") << false;
    // This name begins with the built one, so a comparison that stopped at the built name's length
    // would wrongly reuse that text.
    QTest::newRow("built name and more") << QByteArray("Input QUMA4 20") << QStringLiteral("Input QUMA4 20")
                                         << false;
    // The final e is written as \x65 because a plain e is a hex digit and would be read as part of
    // the escape before it.
    QTest::newRow("accented") << QByteArray("Entr\xe9\x65") << QString::fromUtf8("Entr\xc3\xa9\x65") << false;
    QTest::newRow("empty") << QByteArray() << QString() << false;
    // I/O names may use all 64 bytes of the field, so the reader must stop at its end when no zero
    // is found.
    QTest::newRow("whole field without its zero") << QByteArray(64, 'n') << QString(64, QLatin1Char('n')) << false;
}

// The second input of a QUMA04 read from its record: the record's name,
// images and consumption whatever the name; a name equal to the one the
// module was built with is that very text.
void TestMyObxFileIoRecords::ioRecordNames()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, expected);
    QFETCH(bool, asBuilt);

    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    addIoTestModule(tables, 15, 0);
    TIn* first = addIoTestRecord(tables, 0, "Door");
    first->nextInOffset = qToLittleEndian<quint16>(1);
    TIn* record = addIoTestRecord(tables, 1, "");
    // Copies without a terminator, as the 64-byte name fills the field completely and a closing
    // zero would land in whatever follows it.
    std::memcpy(record->name, name.constData(), size_t(name.size()));
    record->conso = qToLittleEndian<quint16>(0x1234);
    for (int slot = 0; slot < 4; ++slot)
        record->image[slot] = qToLittleEndian<quint16>(quint16(300 + slot));
    QVERIFY(reader.CreateModuleObjects());
    QBaseModule* module = ioTestModuleAt(project, 15);
    QVERIFY(module);
    // Taken after the modules are built and before their records are read; later the name may
    // already have been replaced. Holding this copy keeps the built text alive for the sharing
    // check.
    const QString built = module->getIo(1)->getIoName();
    QCOMPARE(built, QStringLiteral("Input QUMA4 2"));
    QVERIFY(reader.CreateModIoObjects());

    QCOMPARE(module->getIo(0)->getIoName(), QStringLiteral("Door"));
    QBaseIo* io = module->getIo(1);
    QCOMPARE(io->getIoName(), expected);
    // QCOMPARE treats a null and an empty string as equal, so the null state is compared
    // separately; an empty field must give a null name.
    QCOMPARE(io->getIoName().isNull(), expected.isNull());
    // Equal text is not enough here: the name must share its storage with the built one in the
    // first row and must not in the others.
    QCOMPARE(io->getIoName().isSharedWith(built), asBuilt);
    QCOMPARE(io->getConso(), quint16(0x1234));
    for (int slot = 0; slot < 4; ++slot)
        QCOMPARE(io->getImage(slot), quint16(300 + slot));
    // The chain ends at the second record, so the third input has none and keeps its built name.
    QCOMPARE(module->getIo(2)->getIoName(), QStringLiteral("Input QUMA4 3"));
}

AMBERVAULT_TEST_GUILESS(TestMyObxFileIoRecords)
#include "tst_myobxfileiorecords.moc"
