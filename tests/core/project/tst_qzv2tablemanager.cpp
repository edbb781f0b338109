/*
 * Checks qZV2_TableManager, which holds the records of numbered project tables, by driving it with
 * raw record bytes and text lines and comparing what comes back. Most cases follow one path: bytes
 * go in through AddInTable, or a hex line goes in through convertAsciiLineToStruct or a
 * version-specific reader, and the record is then read back by table number and index. Small
 * helpers build module and input records and copy stored ones out, so that the cases can compare
 * whole byte arrays. Each test slot makes its own manager, so the slots share no records and need
 * no order; the log budgets they do share are reset before each one. Expected log messages are
 * announced before the call that writes them, as Qt Test needs.
 */
#include "core/foundation/mylogrepeats.h"
#include "core/io/qdummyio.h"
#include "core/modules/qbasemoduledefs.h"
#include "core/modules/qdummymodule.h"
#include "core/project/qzv2tablemanager.h"
#include "support/testloglines.h"
#include "support/testmain.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

namespace {

using Zv2Table = MyObxFileTables56::ZvTable56;
using Zv2Reader = bool (qZV2_TableManager::*)(QByteArray&, unsigned char);

// The first module type byte the catalogue does not know, over a serial.
quint32 unhandledAdrZv2(quint32 serial)
{
    // The search runs downwards, so it yields the highest unknown type byte. If 255 is unknown,
    // serial 7 becomes 0xFF000007: the type fills the top eight bits and the serial must fit the
    // lower 24.
    for (int raw = 255; raw > 0; --raw) {
        QBaseModuleDefs::ModuleType type;
        if (!QBaseModuleDefs::validateModuleType(quint8(raw), type))
            return (quint32(raw) << 24) | serial;
    }
    // Reached only when the catalogue knows each of the values 1 to 255; the address then has type
    // byte 0.
    return serial;
}

// The cast also takes numbers that belong to no table, which the refusal tests depend on.
Zv2Table zv2T(int table)
{
    return Zv2Table(table);
}

// Returns a full copy of the stored record, text padding included, so it stays valid after
// clearList. The offset is cut to 16 bits: 0x10000 would read record 0.
QByteArray recordBytesZv2(const qZV2_TableManager& manager, int table, int offset)
{
    const void* record = manager.getItemInObx(zv2T(table), quint16(offset));
    // A missing record gives an empty array, so a comparison with expected bytes fails cleanly
    // instead of reading through a null pointer.
    if (!record)
        return QByteArray();
    // The version argument has no influence on the size; catalogue() checks that with several
    // versions.
    return QByteArray(static_cast<const char*>(record), qZV2_TableManager::GetStructSize(zv2T(table), 0));
}

// Adds a copy of bytes (padded with zeros to the record size) to the table.
int addBytesZv2(qZV2_TableManager& manager, int table, const QByteArray& bytes, unsigned long long identity = 0)
{
    // Only for tables with a record size. For a number such as 7 the allocation is null and the
    // size is -1, which the copy below cannot take; itemLookupEveryTable therefore probes the
    // allocation first.
    void* record = qZV2_TableManager::allocateTablePtr(zv2T(table));
    const int size = qZV2_TableManager::GetStructSize(zv2T(table), 0);
    // The smaller length wins: 600 bytes given for table 6 copy 12, one byte given copies one. The
    // padding is whatever the fresh block already holds.
    std::memcpy(record, bytes.constData(), size_t(qMin(size, bytes.size())));
    // Ownership of the block passes to the manager here, even when it refuses the record, so this
    // helper must not free it. The result is the new record's index, or -1 on refusal.
    return manager.AddInTable(zv2T(table), record, identity);
}

// An input record of a module at a local address, with its next-input index.
QByteArray inputZv2(quint16 localAdr, quint16 next, const QByteArray& name, quint8 used = 1)
{
    // The record is built as a local struct and returned as a byte copy, so nothing points at the
    // local once the function returns.
    TIn record;
    std::memset(&record, 0, sizeof(record));
    record.used = used;
    // Records keep their numbers little-endian whatever the host is, so each 16-bit field is
    // converted before it is stored.
    record.localAdr = qToLittleEndian(localAdr);
    // The index refers to a record of table 2; 0xFFFF ends the chain.
    record.nextInOffset = qToLittleEndian(next);
    // A name of 64 bytes or more fills the field with no closing zero, a state that
    // rsInterfaceName uses on purpose.
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 64)));
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// The top byte of absoluteAdr is a type byte of its own, separate from moduleType, so a caller
// that needs both must keep them in step: 0x16000001 goes with type 22, which is 0x16. firstIn is
// the index in table 2 of the module's first input.
QByteArray moduleZv2(quint32 absoluteAdr, quint16 localAdr, quint16 firstIn, const QByteArray& name,
                     quint16 moduleType = 0)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    record.absoluteAdr = qToLittleEndian(absoluteAdr);
    record.localAdr = qToLittleEndian(localAdr);
    record.firstInOffset = qToLittleEndian(firstIn);
    record.moduleType = qToLittleEndian(moduleType);
    std::memcpy(record.name, name.constData(), size_t(qMin(name.size(), 64)));
    return QByteArray(reinterpret_cast<const char*>(&record), int(sizeof(record)));
}

// Every table the manager holds records of, with its text field length.
struct Zv2ListTable
{
    int table;
    // Length of the text at the end of the record in bytes, 0 if there is none; the bytes before
    // it are written as hex digits. Table 54 has 348 bytes and 64 of text, which leaves 284 for
    // the hex part.
    int textLength;
};

// Tables 37 and 128 are left out although the catalogue lists them: AddInTable refuses both. The
// data functions for blank items and round trips walk this list, so a table added to the manager
// needs an entry here to be covered.
const Zv2ListTable zv2ListTables[] = {
    {1, 64},  {2, 64},  {3, 0},   {4, 0},   {5, 64},  {6, 0},   {8, 64},  {9, 64},  {10, 0},  {11, 64},
    {12, 0},  {13, 0},  {14, 0},  {15, 64}, {16, 0},  {19, 0},  {20, 64}, {21, 0},  {22, 64}, {23, 0},
    {24, 127}, {25, 64}, {26, 0}, {28, 0},  {32, 64}, {33, 64}, {34, 0},  {35, 64}, {36, 64}, {38, 0},
    {39, 64}, {40, 0},  {41, 0},  {42, 0},  {43, 64}, {44, 16}, {45, 0},  {46, 0},  {48, 0},  {49, 0},
    {50, 0},  {51, 0},  {53, 0},  {54, 64}, {55, 0},  {241, 0},
};

// Maps reader names, as they stand in the test data, to member functions, called as
// (manager.*reader)(line, version). A name that is not listed gives a null pointer, which must be
// checked before the call.
QHash<QString, Zv2Reader> zv2ReadersByName()
{
    return {
        {"readModule", &qZV2_TableManager::readModule},
        {"readMemo", &qZV2_TableManager::readMemo},
        {"readMemoList", &qZV2_TableManager::readMemoList},
        {"readVariable", &qZV2_TableManager::readVariable},
        {"readVarSys", &qZV2_TableManager::readVarSys},
        {"readHorloge", &qZV2_TableManager::readHorloge},
        {"readAmbianceGroup", &qZV2_TableManager::readAmbianceGroup},
        {"readAmbiance", &qZV2_TableManager::readAmbiance},
        {"readAmbianceList", &qZV2_TableManager::readAmbianceList},
        {"readAmbianceAct", &qZV2_TableManager::readAmbianceAct},
        {"readStrIo", &qZV2_TableManager::readStrIo},
        {"readPicture", &qZV2_TableManager::readPicture},
        {"readPictureList", &qZV2_TableManager::readPictureList},
        {"readHouseList", &qZV2_TableManager::readHouseList},
        {"readPeriodic", &qZV2_TableManager::readPeriodic},
        {"readStation", &qZV2_TableManager::readStation},
        {"readStationList", &qZV2_TableManager::readStationList},
        {"readStationGroup", &qZV2_TableManager::readStationGroup},
        {"readIrCode", &qZV2_TableManager::readIrCode},
        {"readPlage", &qZV2_TableManager::readPlage},
        {"readPlageList", &qZV2_TableManager::readPlageList},
        {"readZone", &qZV2_TableManager::readZone},
        {"readZoneList", &qZV2_TableManager::readZoneList},
        {"readDepend", &qZV2_TableManager::readDepend},
        {"readFunction", &qZV2_TableManager::readFunction},
        {"readCameraList", &qZV2_TableManager::readCameraList},
        {"readParamTOLM", &qZV2_TableManager::readParamTOLM},
        {"readStr", &qZV2_TableManager::readStr},
        {"readIrCodeData", &qZV2_TableManager::readIrCodeData},
        {"readParamGlobal", &qZV2_TableManager::readParamGlobal},
    };
}

// Gives the table each reader fills, so that a test can count and fetch the result. It needs the
// same keys as zv2ReadersByName: a name missing here would silently give table 0.
QHash<QString, int> zv2ReaderTables()
{
    return {{"readModule", 1},       {"readMemo", 9},          {"readMemoList", 10},     {"readVariable", 20},
            {"readVarSys", 22},      {"readHorloge", 5},       {"readAmbianceGroup", 25}, {"readAmbiance", 11},
            {"readAmbianceList", 19}, {"readAmbianceAct", 26}, {"readStrIo", 23},        {"readPicture", 43},
            {"readPictureList", 42}, {"readHouseList", 8},     {"readPeriodic", 32},     {"readStation", 33},
            {"readStationList", 34}, {"readStationGroup", 35}, {"readIrCode", 36},       {"readPlage", 15},
            {"readPlageList", 16},   {"readZone", 39},         {"readZoneList", 40},     {"readDepend", 38},
            {"readFunction", 44},    {"readCameraList", 54},   {"readParamTOLM", 51},    {"readStr", 24},
            {"readIrCodeData", 241}, {"readParamGlobal", 14}};
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot whose name ends in _data
// supplies the rows for the slot of the same name, and init runs before each row.
class TestQZV2TableManager : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void catalogue_data();
    void catalogue();
    void recordLessNumbers_data();
    void recordLessNumbers();
    void qtDataHasNoRecords();
    void validateTableNumber_data();
    void validateTableNumber();
    void bestFitSData_data();
    void bestFitSData();
    void blankItems_data();
    void blankItems();
    void addInTableRefusesAndFrees();
    void itemLookupBounds();
    void itemLookupEveryTable();
    void lineRoundTrip_data();
    void lineRoundTrip();
    void lineDigits();
    void recordLineEveryByte_data();
    void recordLineEveryByte();
    void emptyAndFullText();
    void generic_data();
    void generic();
    void olderVersionLines_data();
    void olderVersionLines();
    void handWrittenOlderLines();
    void refusedVersions_data();
    void refusedVersions();
    void paramTolmAnyLaterVersion();
    void malformedLines_data();
    void malformedLines();
    void refusedLineLeavesNoBytes_data();
    void refusedLineLeavesNoBytes();
    void readAndGivenRecordsTogether();
    void newRecords_data();
    void newRecords();
    void fullTableTakesNewRecordBack();
    void newRecordOfTableWithoutRecords();
    void newRecordFromObject();
    void fullTableRefusesReadLines_data();
    void fullTableRefusesReadLines();
    void cameraPasswordNeverLogged();
    void createFromObject();
    void textField();
    void nextInput();
    void rsInterfaceName();
    void unhandledModules();
    void cyclicInputChain();
    void texts();
    void pictures();
    void identityMaps();
    void ioPlaceLowestIdentity_data();
    void ioPlaceLowestIdentity();
    void ioPlacesByIdentity_data();
    void ioPlacesByIdentity();
    void ioPlacesInterleaved_data();
    void ioPlacesInterleaved();
    void qtDataAndHeader();
    void versionsAndCodecs();
    void clearListKeeps();
};

// Each case expects its own lines, whatever ran just before it.
void TestQZV2TableManager::init()
{
    // Repeated log messages are limited by a budget that outlives a single test. Without the
    // reset, a row expecting a line could fail because earlier rows had used the budget up.
    MyLogRepeats::forgetBudgetsForTest();
}

void TestQZV2TableManager::catalogue_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("hex");
    QTest::addColumn<int>("version");
    // The fields stand in the order table, version, size, hex, while the columns above are table,
    // size, hex, version. The loop that adds the rows puts them in column order, so both places
    // must change together.
    struct Row { int table, version, size, hex; };
    // The hex column is the size without the text: table 44 has 220 bytes with 16 of text, hence
    // 204. Table 128 has a version but no record size, hence -1 twice.
    const Row rows[] = {
        {1, 5, 84, 20},    {2, 7, 100, 36},   {3, 4, 36, 36},     {4, 2, 20, 20},   {5, 4, 92, 28},
        {6, 4, 12, 12},    {8, 4, 84, 20},    {9, 5, 84, 20},     {10, 2, 8, 8},    {11, 3, 88, 24},
        {12, 3, 40, 40},   {13, 4, 20, 20},   {14, 10, 198, 198}, {15, 2, 68, 4},   {16, 2, 12, 12},
        {19, 2, 8, 8},     {20, 4, 96, 32},   {21, 4, 36, 36},    {22, 7, 96, 32},  {23, 1, 8, 8},
        {24, 1, 128, 1},   {25, 2, 80, 16},   {26, 2, 20, 20},    {28, 4, 132, 132}, {32, 2, 104, 40},
        {33, 2, 80, 16},   {34, 2, 8, 8},     {35, 2, 68, 4},     {36, 2, 88, 24},  {37, 1, 8, 8},
        {38, 3, 16, 16},   {39, 3, 84, 20},   {40, 2, 8, 8},      {41, 4, 52, 52},  {42, 1, 8, 8},
        {43, 1, 72, 8},    {44, 2, 220, 204}, {45, 1, 100, 100},  {46, 1, 20, 20},  {48, 3, 100, 100},
        {49, 2, 24, 24},   {50, 4, 260, 260}, {51, 3, 204, 204},  {53, 2, 8, 8},    {54, 2, 348, 284},
        {55, 2, 44, 44},   {128, 1, -1, -1},  {241, 1, 516, 516},
    };
    for (const Row& row : rows)
        QTest::addRow("%d", row.table) << row.table << row.size << row.hex << row.version;
}

void TestQZV2TableManager::catalogue()
{
    QFETCH(int, table);
    QFETCH(int, size);
    QFETCH(int, hex);
    QFETCH(int, version);
    TestLog::Lines log;
    // Sizes must not depend on the version passed in, so an old, a middle and an impossibly high
    // one have to give the same answer.
    for (unsigned char anyVersion : {0, 3, 200}) {
        QCOMPARE(qZV2_TableManager::GetStructSize(zv2T(table), anyVersion), size);
        QCOMPARE(qZV2_TableManager::GetStructSize_NoText(zv2T(table), anyVersion), hex);
    }
    QCOMPARE(qZV2_TableManager::getLastTableVersion(zv2T(table)), version);
    qZV2_TableManager manager;
    // A new manager starts with the last known version of each table; setTableVersion can change
    // it later for that manager alone.
    QCOMPARE(manager.getTableVersion(zv2T(table)), version);
    // Listed tables must answer without a log line, and that includes 128 with its size of -1.
    QCOMPARE(log.lines(), QStringList());
}

void TestQZV2TableManager::recordLessNumbers_data()
{
    QTest::addColumn<int>("table");
    // These numbers lie in the gaps between valid tables and beyond them, with both ends of the
    // byte range.
    for (int table : {0, 7, 17, 18, 27, 29, 47, 52, 56, 127, 245, 246, 255})
        QTest::addRow("%d", table) << table;
}

void TestQZV2TableManager::recordLessNumbers()
{
    QFETCH(int, table);
    const QString number = QString::number(table);
    // ignoreMessage also works as an assertion: the row fails if the message does not arrive. Each
    // announcement covers one message, so it is repeated before every call that logs.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("[ERROR] GetStructSize table not found: " + number));
    QCOMPARE(qZV2_TableManager::GetStructSize(zv2T(table), 1), -1);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("[ERROR] GetStructSize table not found: " + number));
    QCOMPARE(qZV2_TableManager::GetStructSize_NoText(zv2T(table), 1), -1);
    // The text is compared exactly, so the double space and the degree sign belong to it.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("[ERROR] getLastTableVersion  version not found table N°" + number));
    QCOMPARE(qZV2_TableManager::getLastTableVersion(zv2T(table)), -1);
    // The message is that of GetStructSize because the allocation asks for the size first and
    // gives up when there is none.
    QTest::ignoreMessage(QtDebugMsg, qPrintable("[ERROR] GetStructSize table not found: " + number));
    QCOMPARE(qZV2_TableManager::allocateTablePtr(zv2T(table)), nullptr);

    qZV2_TableManager manager;
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Table not handled " + number));
    QCOMPARE(manager.GetTableCount(zv2T(table)), 0);
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Table not handled " + number));
    QCOMPARE(manager.getItemInObx(zv2T(table), 0), nullptr);
    // getTextField reports a warning where the neighbouring calls report a debug message; the
    // announced type has to match as well as the text.
    QTest::ignoreMessage(QtWarningMsg, qPrintable("Table not handled " + number));
    QCOMPARE(manager.getTextField(quint8(table), 0), QByteArray());
    QTest::ignoreMessage(QtDebugMsg, qPrintable("Blank item not handled " + number));
    manager.createBlankItem(zv2T(table));
    // The conversion takes the line by non-const reference, so it needs a named variable rather
    // than a temporary.
    QByteArray line("0102");
    QTest::ignoreMessage(QtDebugMsg, qPrintable("[ERROR] GetStructSize table not found: " + number));
    QVERIFY(!manager.convertAsciiLineToStruct(zv2T(table), 0, line));
}

void TestQZV2TableManager::qtDataHasNoRecords()
{
    TestLog::Lines log;
    // For 128 the size queries answer -1 silently, while the allocation below does log. Its
    // entries are QVariant values and not fixed-size records.
    QCOMPARE(qZV2_TableManager::GetStructSize(zv2T(128), 1), -1);
    QCOMPARE(qZV2_TableManager::GetStructSize_NoText(zv2T(128), 1), -1);
    QCOMPARE(log.lines(), QStringList());
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] GetStructSize table not found: 128");
    QCOMPARE(qZV2_TableManager::allocateTablePtr(zv2T(128)), nullptr);
    qZV2_TableManager manager;
    QTest::ignoreMessage(QtDebugMsg, "Table not handled 128");
    QCOMPARE(manager.getItemInObx(zv2T(128), 0), nullptr);
    QTest::ignoreMessage(QtDebugMsg, "Blank item not handled 128");
    manager.createBlankItem(zv2T(128));
    // The failed calls must leave the table empty, and counting it is allowed.
    QCOMPARE(manager.GetTableCount(zv2T(128)), 0);
}

void TestQZV2TableManager::validateTableNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("logged");
    // The set is written out independently of the manager. The numbers missing from it are 0, 7,
    // 17, 18, 27, 29 to 31, 47, 52, 56 to 240 and 242 to 255.
    QSet<int> valid;
    for (int n = 1; n <= 6; ++n)
        valid << n;
    for (int n = 8; n <= 16; ++n)
        valid << n;
    for (int n = 19; n <= 26; ++n)
        valid << n;
    valid << 28;
    for (int n = 32; n <= 46; ++n)
        valid << n;
    for (int n = 48; n <= 51; ++n)
        valid << n;
    for (int n = 53; n <= 55; ++n)
        valid << n;
    valid << 241;
    // Covers every value of the byte. 128 is the one invalid number that is refused without a log
    // line.
    for (int n = 0; n < 256; ++n)
        QTest::addRow("%d", n) << n << valid.contains(n) << (!valid.contains(n) && n != 128);
}

void TestQZV2TableManager::validateTableNumber()
{
    QFETCH(int, number);
    QFETCH(bool, valid);
    QFETCH(bool, logged);
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Table not handled %1").arg(number)));
    TestLog::Lines log;
    // Starts at 0, so that for any other number the check on table shows that the function really
    // wrote it.
    Zv2Table table = zv2T(0);
    QCOMPARE(qZV2_TableManager::validateTableNumber(quint8(number), table), valid);
    // The number is handed out even when the result is false, so a caller has to test the result
    // and not the output.
    QCOMPARE(int(table), number);
    QCOMPARE(log.lines().size(), logged ? 1 : 0);
}

// The rows sit on both sides of each limit. A table takes its record size less four bytes: table 6
// has 12 and takes 8, table 13 has 20 and takes 16, table 21 has 36 and takes 32, table 41 has 52
// and takes 48, table 28 has 132 and takes 128, table 50 has 260 and takes 256.
void TestQZV2TableManager::bestFitSData_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("table");
    QTest::newRow("0") << 0 << 6;
    QTest::newRow("8") << 8 << 6;
    QTest::newRow("9") << 9 << 13;
    QTest::newRow("16") << 16 << 13;
    QTest::newRow("17") << 17 << 21;
    QTest::newRow("32") << 32 << 21;
    QTest::newRow("48") << 48 << 41;
    QTest::newRow("49") << 49 << 28;
    QTest::newRow("128") << 128 << 28;
    QTest::newRow("129") << 129 << 50;
    QTest::newRow("256") << 256 << 50;
    // One byte more than the largest table takes, so there is no fit and the answer is -1.
    QTest::newRow("257") << 257 << -1;
}

void TestQZV2TableManager::bestFitSData()
{
    QFETCH(int, size);
    QFETCH(int, table);
    QCOMPARE(qZV2_TableManager::getBestFitSData(size), table);
}

void TestQZV2TableManager::blankItems_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<bool>("handled");
    // Eleven tables that hold records are not in this set (1, 2, 6, 8, 14, 32, 41, 44, 46, 53 and
    // 55): for them createBlankItem logs and adds nothing.
    const QSet<int> handled{3,  4,  5,  9,  10, 11, 12, 13, 15, 16, 19, 20, 21, 22, 23, 24, 25, 26,
                            28, 33, 34, 35, 36, 38, 39, 40, 42, 43, 45, 48, 49, 50, 51, 54, 241};
    for (const Zv2ListTable& entry : zv2ListTables)
        QTest::addRow("%d", entry.table) << entry.table << handled.contains(entry.table);
}

void TestQZV2TableManager::blankItems()
{
    QFETCH(int, table);
    QFETCH(bool, handled);
    qZV2_TableManager manager;
    // 600 bytes exceed the largest record, 516, so the first record is 0x11 throughout. A blank
    // item made by copying or by reusing dirty memory would then show up as non-zero.
    addBytesZv2(manager, table, QByteArray(600, char(0x11)));
    if (!handled)
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Blank item not handled %1").arg(table)));
    manager.createBlankItem(zv2T(table));
    // The blank item is appended as record 1, after the one added above; a refused table keeps its
    // single record.
    QCOMPARE(manager.GetTableCount(zv2T(table)), handled ? 2 : 1);
    if (handled)
        QCOMPARE(recordBytesZv2(manager, table, 1), QByteArray(qZV2_TableManager::GetStructSize(zv2T(table), 0), 0));
}

void TestQZV2TableManager::addInTableRefusesAndFrees()
{
    qZV2_TableManager manager;
    // The manager owns what it is given: a refused record is freed (the
    // sanitizer run checks that nothing leaks).
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable table not found : 128");
    // The block was allocated for table 1 but is offered as table 128. The refusal goes by the
    // table number, and the block is released by the manager all the same.
    QCOMPARE(manager.AddInTable(zv2T(128), qZV2_TableManager::allocateTablePtr(zv2T(1)), 1), -1);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable table not found : 37");
    // Table 37 has a record size of 8, so the allocation succeeds, but the manager keeps no list
    // for it.
    QCOMPARE(manager.AddInTable(zv2T(37), qZV2_TableManager::allocateTablePtr(zv2T(37)), 0), -1);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable record refused, table 1");
    // A null record for a valid table takes another path and another message than an unknown
    // table.
    QCOMPARE(manager.AddInTable(zv2T(1), nullptr, 0), -1);
    QCOMPARE(manager.GetTableCount(zv2T(1)), 0);
    QCOMPARE(manager.GetTableCount(zv2T(37)), 0);
    TestLog::Lines log;
    // Unlike the numbers in recordLessNumbers, 254 is counted as empty without a log line.
    QCOMPARE(manager.GetTableCount(zv2T(254)), 0);
    QCOMPARE(log.lines(), QStringList());
    // The refusals must not have used up an index, so the first accepted record is number 0.
    QCOMPARE(addBytesZv2(manager, 1, QByteArray(1, 1)), 0);
    QCOMPARE(addBytesZv2(manager, 1, QByteArray(1, 1)), 1);
}

void TestQZV2TableManager::itemLookupBounds()
{
    qZV2_TableManager manager;
    addBytesZv2(manager, 3, QByteArray(1, 1));
    addBytesZv2(manager, 3, QByteArray(1, 2));
    QVERIFY(manager.getItemInObx(zv2T(3), 1) != nullptr);
    // With two records, 2 is the first index past the end.
    QCOMPARE(manager.getItemInObx(zv2T(3), 2), nullptr);
    QCOMPARE(manager.getItemInObx(zv2T(3), 0xFFFF), nullptr);
    // An empty table behaves like an index past the end and gives null.
    QCOMPARE(manager.getItemInObx(zv2T(4), 0), nullptr);
    QCOMPARE(recordBytesZv2(manager, 3, 1).at(0), char(2));
}

// Every table number at the first places, past the last record and at the
// last offset: the record where a table holds one, else null; only a table
// that can hold no record logs, once per look-up.
void TestQZV2TableManager::itemLookupEveryTable()
{
    qZV2_TableManager manager;
    // Filled from what the manager does rather than from the list above: a table counts only if
    // two additions return the indexes 0 and 1. Table 37 gets past the allocation but fails this.
    QVector<bool> holds(256, false);
    {
        TestLog::Lines quiet(false);
        for (int table = 0; table < 256; ++table) {
            void* probe = qZV2_TableManager::allocateTablePtr(zv2T(table));
            if (!probe)
                continue;
            // The probe was never handed to the manager, so it has to be freed here; addBytesZv2
            // allocates its own blocks.
            qZV2_TableManager::freeTablePtr(probe);
            holds[table] = addBytesZv2(manager, table, QByteArray(1, 1)) == 0
                           && addBytesZv2(manager, table, QByteArray(1, 2)) == 1;
        }
    }
    // Guards the loop below: if no table held records, every look-up would be expected to fail and
    // the test would prove little.
    QVERIFY(holds[3]);
    QVERIFY(!holds[128]);
    for (int table = 0; table < 256; ++table) {
        // Two records exist, so 0 and 1 hit and 2 is the first miss; 0x7FFF and 0xFFFF test
        // offsets at the signed and unsigned 16-bit limits.
        for (const int offset : {0, 1, 2, 3, 0x7FFF, 0xFFFF}) {
            // Every lookup's own line, however many came before.
            MyLogRepeats::forgetBudgetsForTest();
            TestLog::Lines log(false);
            const void* record = manager.getItemInObx(zv2T(table), quint16(offset));
            const QStringList expectedLog =
                holds[table] ? QStringList() : QStringList{QStringLiteral("Table not handled %1").arg(table)};
            QCOMPARE(log.lines(), expectedLog);
            if (holds[table] && offset < 2) {
                QVERIFY(record);
                // The records were filled with 1 and 2 in this order, so the first byte is the
                // offset plus one.
                QCOMPARE(static_cast<const char*>(record)[0], char(offset + 1));
            } else {
                QCOMPARE(record, nullptr);
            }
        }
    }
}

void TestQZV2TableManager::lineRoundTrip_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("textLength");
    for (const Zv2ListTable& entry : zv2ListTables)
        QTest::addRow("%d", entry.table) << entry.table << entry.textLength;
}

void TestQZV2TableManager::lineRoundTrip()
{
    QFETCH(int, table);
    QFETCH(int, textLength);
    const int size = qZV2_TableManager::GetStructSize(zv2T(table), 0);
    // Derived from the list in this test and not from GetStructSize_NoText, so the two sources
    // check each other.
    const int hex = size - textLength;
    // The seed depends only on the table number, so a failing row fails again with the same bytes.
    QRandomGenerator random(quint32(table) * 7919u);
    qZV2_TableManager writer;
    QList<QByteArray> records;
    for (int n = 0; n < 20; ++n) {
        QByteArray bytes(size, '\0');
        for (int i = 0; i < hex; ++i)
            bytes[i] = char(random.bounded(256));
        // A text of any length up to the whole field, without zero bytes.
        const int length = textLength > 0 ? int(random.bounded(textLength + 1)) : 0;
        // Values run from 1 to 255. A zero inside the text would end it early, and the bytes
        // behind it would not survive the round trip.
        for (int i = 0; i < length; ++i)
            bytes[hex + i] = char(1 + random.bounded(255));
        records.append(bytes);
        addBytesZv2(writer, table, bytes);
    }
    qZV2_TableManager reader;
    // The lines are written in the current layout, so they must be read back with the table's
    // current version.
    const auto version = quint8(qZV2_TableManager::getLastTableVersion(zv2T(table)));
    for (int n = 0; n < records.size(); ++n) {
        QByteArray line = writer.getRecordLine(zv2T(table), n);
        // The same line put after what a buffer already holds.
        QByteArray appended("before\r\n");
        // The return value is the number of bytes appended and not the new length of the buffer.
        QCOMPARE(writer.appendRecordLine(zv2T(table), n, appended), line.size());
        QCOMPARE(appended, "before\r\n" + line);
        // Only the hex part is checked for lower case; the text behind it may hold any byte but
        // zero.
        QCOMPARE(line.left(hex * 2), line.left(hex * 2).toLower());
        // The reader may change the line through its reference, so the comparisons that need it
        // come first.
        QVERIFY(reader.convertAsciiLineToStruct(zv2T(table), version, line));
        QCOMPARE(recordBytesZv2(reader, table, n), records.at(n));
    }
    QByteArray untouched("kept");
    // An index equal to the count and a negative one both append nothing and leave the buffer as
    // it was.
    QCOMPARE(writer.appendRecordLine(zv2T(table), records.size(), untouched), 0);
    QCOMPARE(writer.appendRecordLine(zv2T(table), -1, untouched), 0);
    QCOMPARE(untouched, QByteArray("kept"));
}

void TestQZV2TableManager::lineDigits()
{
    qZV2_TableManager manager;
    QByteArray bytes(12, '\0');
    bytes[0] = 0x05;
    bytes[1] = 0x0A;
    bytes[2] = char(0xAB);
    bytes[3] = 0x10;
    addBytesZv2(manager, 6, bytes);
    // A byte takes two characters, and a leading zero digit is written as a space: 0x05 becomes "
    // 5", 0x0A " a", 0xAB "ab" and 0x10 "10". The eight remaining bytes of the 12-byte record give
    // " 0" each.
    QCOMPARE(manager.getRecordLine(zv2T(6), 0), QByteArray(" 5 aab10") + QByteArray(" 0").repeated(8));
    // Reading is more lenient than writing: upper case, lower case, a leading zero and a leading
    // space all count. " 5", "0A", "AB", "10" here and "05", " a", "aB", "10" below give the same
    // four bytes, and the missing eight are zero.
    QByteArray upper(" 50AAB10");
    QByteArray lower("05 aaB10");
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(6), 4, upper));
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(6), 4, lower));
    QCOMPARE(recordBytesZv2(manager, 6, 1), QByteArray::fromHex("050aab10") + QByteArray(8, '\0'));
    QCOMPARE(recordBytesZv2(manager, 6, 2), QByteArray::fromHex("050aab10") + QByteArray(8, '\0'));
}

void TestQZV2TableManager::recordLineEveryByte_data()
{
    QTest::addColumn<int>("table");
    // The hex parts run from 12 to 516 bytes. Only table 1 also has text behind its hex part.
    for (const int table : {6, 3, 1, 28, 50, 241})
        QTest::addRow("table %d", table) << table;
}

// Every byte value in every place of the hex part, against the form written
// a byte at a time; read back, the same bytes.
void TestQZV2TableManager::recordLineEveryByte()
{
    QFETCH(int, table);
    const int size = qZV2_TableManager::GetStructSize(zv2T(table), 0);
    const int hex = qZV2_TableManager::GetStructSize_NoText(zv2T(table), 0);
    static const char digits[] = "0123456789abcdef";
    qZV2_TableManager manager;
    for (int shift = 0; shift < 256; ++shift) {
        QByteArray bytes(size, '\0');
        QByteArray expected;
        for (int i = 0; i < hex; ++i) {
            // For a fixed place i, the 256 shifts run through all byte values. At i = 2 and shift
            // = 200 the sum is 274, cut to 18 or 0x12, which the line shows as "12".
            const int value = (i * 37 + shift) & 0xFF;
            bytes[i] = char(value);
            // This builds the expected form independently of the manager, with a space in place of
            // a leading zero digit.
            expected.append(value < 0x10 ? ' ' : digits[value >> 4]).append(digits[value & 0x0F]);
        }
        if (hex < size) {
            // The text is shorter than its field, so the line has to end right after it, without
            // the padding zeros.
            bytes.replace(hex, 3, "abc");
            expected.append("abc");
        }
        // Each round stores two records, the given one and the one read back, so the given one has
        // the even index 2 * shift.
        QCOMPARE(addBytesZv2(manager, table, bytes), 2 * shift);
        QByteArray line = manager.getRecordLine(zv2T(table), 2 * shift);
        QCOMPARE(line, expected);
        QVERIFY(manager.convertAsciiLineToStruct(zv2T(table), quint8(qZV2_TableManager::getLastTableVersion(zv2T(table))),
                                                 line));
        // Compared as hex so that a failure prints readable bytes.
        QCOMPARE(recordBytesZv2(manager, table, 2 * shift + 1).toHex(), bytes.toHex());
    }
}

void TestQZV2TableManager::emptyAndFullText()
{
    qZV2_TableManager manager;
    // Empty text: the text field is all zero and the line ends after the hex part.
    QByteArray line = QByteArray(" 1") + QByteArray(" 0").repeated(19);
    // The line has 40 characters for the 20 bytes of the hex part and nothing more; a missing text
    // is no error.
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(1), 5, line));
    QCOMPARE(recordBytesZv2(manager, 1, 0).mid(20), QByteArray(64, '\0'));
    // An empty text adds no characters, so the written line equals the one that was read.
    QCOMPARE(manager.getRecordLine(zv2T(1), 0), line);
    // A name of exactly 64 bytes without a zero byte comes back whole.
    const QByteArray name(64, 'N');
    // Reuses the hex part of the first record and appends a name that fills its field to the last
    // byte.
    QByteArray full = manager.getRecordLine(zv2T(1), 0) + name;
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(1), 5, full));
    // With no zero to stop at, the length must be limited by the field size, or bytes behind the
    // record would be returned as well.
    QCOMPARE(manager.getTextField(1, 1), name);
    QCOMPARE(manager.getRecordLine(zv2T(1), 1).mid(40), name);
}

void TestQZV2TableManager::generic_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("added");
    // The generic conversion knows the current layout only. Memo is at version 5, so 6 is refused,
    // while 0 is read as if it were current.
    QTest::newRow("memo 6 above current") << 9 << 6 << false;
    QTest::newRow("memo 5 current") << 9 << 5 << true;
    QTest::newRow("memo 0 read as current") << 9 << 0 << true;
    QTest::newRow("link 4") << 3 << 4 << true;
    QTest::newRow("link 5") << 3 << 5 << false;
    QTest::newRow("ir data 2") << 241 << 2 << false;
}

void TestQZV2TableManager::generic()
{
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(bool, added);
    qZV2_TableManager manager;
    TestLog::Lines log;
    QByteArray line(" 1 2 3");
    // convertAsciiLineToStruct reports a refused version through its result alone, whereas the
    // named readers log it and mostly return true.
    QCOMPARE(manager.convertAsciiLineToStruct(zv2T(table), quint8(version), line), added);
    QCOMPARE(manager.GetTableCount(zv2T(table)), added ? 1 : 0);
    QCOMPARE(log.lines(), QStringList()); // dropped without a log line
    if (added)
        QCOMPARE(recordBytesZv2(manager, table, 0).left(4), QByteArray::fromHex("01020300"));
}

void TestQZV2TableManager::olderVersionLines_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("record");
    // Each row of the data file has four fields separated by spaces: reader name, version, input
    // line and expected record. The last two are hex-encoded, which lets the input line itself
    // contain spaces.
    QFile file(QFINDTESTDATA("data/tablelines.txt"));
    QVERIFY2(file.open(QIODevice::ReadOnly), "data/tablelines.txt, written by tablelines.py");
    int row = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> parts = file.readLine().trimmed().split(' ');
        // Rows without exactly four fields, such as blank ones, are skipped.
        if (parts.size() != 4)
            continue;
        // The running number keeps the row names apart when a reader and version occur more than
        // once.
        QTest::addRow("%d %s %s", ++row, parts.at(0).constData(), parts.at(1).constData())
            << QString::fromLatin1(parts.at(0)) << parts.at(1).toInt() << QByteArray::fromHex(parts.at(2))
            << QByteArray::fromHex(parts.at(3));
    }
    // Catches a truncated or badly parsed file, which would otherwise just produce fewer tests and
    // pass.
    QVERIFY(row >= 80);
}

void TestQZV2TableManager::olderVersionLines()
{
    QFETCH(QString, reader);
    QFETCH(int, version);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, record);
    const Zv2Reader read = zv2ReadersByName().value(reader);
    const int table = zv2ReaderTables().value(reader);
    // A reader name in the data file that the map does not know stops here, before the null
    // pointer is called.
    QVERIFY(read);
    qZV2_TableManager manager;
    TestLog::Lines log;
    // The parentheses are required, because the function call binds tighter than the .* operator.
    QVERIFY((manager.*read)(line, quint8(version)));
    QCOMPARE(manager.GetTableCount(zv2T(table)), 1);
    // The whole record is compared, so the bytes an old layout does not carry are checked too.
    QCOMPARE(recordBytesZv2(manager, table, 0).toHex(), record.toHex());
    QCOMPARE(log.lines(), QStringList());
}

void TestQZV2TableManager::handWrittenOlderLines()
{
    qZV2_TableManager manager;
    // Module 4: used, graph, absolute address, local address, type ...
    QByteArray module("01" "80" "54000007" "0012" "002A" "000C" "FFFF" "0000" "01" "02" "03" "Kitchen");
    // Multi-digit fields are written with the highest digit first and stored little-endian, and
    // not in the order of the line: "0012" is stored as 12 00, and "54000007" as 07 00 00 54.
    QVERIFY(manager.readModule(module, 4));
    const QByteArray m = recordBytesZv2(manager, 1, 0);
    QCOMPARE(m.mid(0, 2), QByteArray::fromHex("0180"));
    QCOMPARE(m.mid(2, 2), QByteArray::fromHex("1200"));     // fourth field at offset 2
    QCOMPARE(m.mid(4, 4), QByteArray::fromHex("07000054")); // third field at offset 4
    QCOMPARE(m.mid(8, 2), QByteArray::fromHex("2a00"));
    QCOMPARE(m.mid(10, 4), QByteArray::fromHex("0c00ffff"));
    QCOMPARE(m.mid(16, 4), QByteArray::fromHex("01020300")); // byte 19 stays 0
    // The name begins after 38 characters in the line but at byte 20 in the record, so the text
    // start comes from the old layout and not from the record size.
    QCOMPARE(manager.getTextField(1, 0), QByteArray("Kitchen"));

    // Variable 3: the ninth field goes to offset 9, the tenth to offset 8.
    QByteArray variable = QByteArray("01010203040506079988") + QByteArray(40, '0') + QByteArray("Var");
    // The first ten bytes end in 99 88 and are stored as 88 99. The 60 digits hold 30 bytes while
    // the record has 32 before its text, so "Var" must still move to the text field.
    QVERIFY(manager.readVariable(variable, 3));
    const QByteArray v = recordBytesZv2(manager, 20, 0);
    QCOMPARE(v.mid(0, 10), QByteArray::fromHex("01010203040506078899"));
    QCOMPARE(manager.getTextField(20, 0), QByteArray("Var"));
}

void TestQZV2TableManager::refusedVersions_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("logLine");
    // What the reader returns after refusing the version. All readers in these rows but
    // readParamGlobal return true, so their result does not tell whether a record was added.
    QTest::addColumn<bool>("result");
    const QString module = QStringLiteral("[ERROR] TABLE MODULE Version not handled");
    // Versions 0 and 3 lie below version 4, the module layout that handWrittenOlderLines and
    // malformedLines read.
    QTest::newRow("module 0") << "readModule" << 0 << module << true;
    QTest::newRow("module 3") << "readModule" << 3 << module << true;
    QTest::newRow("memo 3") << "readMemo" << 3 << "[ERROR] TABLE MEMO Version not handled" << true;
    QTest::newRow("memo list 0") << "readMemoList" << 0 << "[ERROR] TABLE MEMO LIST Version not handled" << true;
    QTest::newRow("variable 2") << "readVariable" << 2 << "[ERROR] TABLE VARIABLE Version not handled" << true;
    QTest::newRow("varsys 5") << "readVarSys" << 5 << "[ERROR] TABLE VARSYS Version not handled" << true;
    QTest::newRow("horloge 2") << "readHorloge" << 2 << "[ERROR] TABLE HORLOGE Version not handled" << true;
    QTest::newRow("house 2") << "readHouseList" << 2 << "[ERROR] TABLE HOUSE Version not handled" << true;
    QTest::newRow("ambiance group 0") << "readAmbianceGroup" << 0 << "[ERROR] Version not handled" << true;
    QTest::newRow("ambiance 1") << "readAmbiance" << 1 << "[ERROR] Version not handled" << true;
    QTest::newRow("ambiance list 0") << "readAmbianceList" << 0 << "[ERROR] Version not handled" << true;
    QTest::newRow("ambiance act 0") << "readAmbianceAct" << 0 << "[ERROR] Version not handled" << true;
    QTest::newRow("periodic 0") << "readPeriodic" << 0 << "[ERROR] TABLE Periodic Version not handled" << true;
    QTest::newRow("station 0") << "readStation" << 0 << "[ERROR] TABLE Station Version not handled" << true;
    QTest::newRow("station list 0") << "readStationList" << 0 << "[ERROR] TABLE Station Version not handled"
                                    << true;
    QTest::newRow("station group 0") << "readStationGroup" << 0 << "[ERROR] TABLE Station Version not handled"
                                     << true;
    QTest::newRow("ir code 0") << "readIrCode" << 0 << "[ERROR] TABLE IRCODE Version not handled" << true;
    QTest::newRow("plage 0") << "readPlage" << 0 << "[ERROR] TABLE Plage Version not handled" << true;
    QTest::newRow("plage list 0") << "readPlageList" << 0 << "[ERROR] TABLE PlageList Version not handled" << true;
    QTest::newRow("zone 1") << "readZone" << 1 << "[ERROR] TABLE Zone Version not handled" << true;
    QTest::newRow("zone list 0") << "readZoneList" << 0 << "[ERROR] TABLE Zone Version not handled" << true;
    QTest::newRow("depend 1") << "readDepend" << 1 << "[ERROR] TABLE Depend Version not handled" << true;
    QTest::newRow("ir data 2") << "readIrCodeData" << 2 << "version of table IRCODEDATA not handled" << true;
    QTest::newRow("ir data 9") << "readIrCodeData" << 9 << "version of table IRCODEDATA not handled" << true;
    // readParamGlobal refuses 0 and 8 here and returns false; paramTolmAnyLaterVersion shows that
    // it accepts 9.
    QTest::newRow("param global 0") << "readParamGlobal" << 0 << "Version of table PARAMGLOBAL not handled" << false;
    QTest::newRow("param global 8") << "readParamGlobal" << 8 << "Version of table PARAMGLOBAL not handled" << false;
}

void TestQZV2TableManager::refusedVersions()
{
    QFETCH(QString, reader);
    QFETCH(int, version);
    QFETCH(QString, logLine);
    QFETCH(bool, result);
    const int table = zv2ReaderTables().value(reader);
    qZV2_TableManager manager;
    // 1200 digits make 600 bytes, more than the largest record of 516, so the line cannot be
    // refused for being short and only the version is at issue.
    QByteArray line = QByteArray(1200, '1');
    QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
    QCOMPARE((manager.*zv2ReadersByName().value(reader))(line, quint8(version)), result);
    // The log line and the empty table are the two signs of a refusal that hold for every reader
    // in the rows.
    QCOMPARE(manager.GetTableCount(zv2T(table)), 0);
}

void TestQZV2TableManager::paramTolmAnyLaterVersion()
{
    qZV2_TableManager manager;
    // One pair and 406 digits make 408 characters, the 204 bytes of a full record.
    QByteArray line = QByteArray(" 1") + QByteArray(406, 'f');
    // Version 7 is above the table's last version, 3, and is still read with the current layout;
    // this reader has no upper limit.
    QVERIFY(manager.readParamTOLM(line, 7));
    QCOMPARE(manager.GetTableCount(zv2T(51)), 1);
    QCOMPARE(recordBytesZv2(manager, 51, 0), QByteArray(1, 1) + QByteArray(203, char(0xFF)));
    // Versions 0-1 carry 200 bytes; the last four stay zero.
    QByteArray old = QByteArray(400, 'e');
    QVERIFY(manager.readParamTOLM(old, 1));
    QCOMPARE(recordBytesZv2(manager, 51, 1), QByteArray(200, char(0xEE)) + QByteArray(4, '\0'));
    // readParamGlobal reads 9 and 10, and reports a line it cannot take.
    QByteArray global(" 1 2");
    QVERIFY(manager.readParamGlobal(global, 9));
    // Table 14 ends at version 10, so 11 is refused. The count below shows that only the line read
    // as version 9 was stored.
    QVERIFY(!manager.readParamGlobal(global, 11));
    QCOMPARE(manager.GetTableCount(zv2T(14)), 1);
}

void TestQZV2TableManager::malformedLines_data()
{
    QTest::addColumn<QString>("reader"); // empty: the generic conversion
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QByteArray>("record"); // prefix of the expected record
    QTest::addColumn<QString>("logLine");
    // Filled with the table number per row. The message names the table but not the contents of
    // the line.
    const QString refused = QStringLiteral("Malformed record line refused, table %1");
    // An empty line is valid and gives an all-zero record.
    QTest::newRow("empty") << QString() << 1 << 5 << QByteArray() << true << QByteArray(84, '\0') << QString();
    QTest::newRow("short hex part") << QString() << 1 << 5 << QByteArray(" 1 2 3") << true
                                    << (QByteArray::fromHex("010203") + QByteArray(81, '\0')) << QString();
    // The pairs " 1" and " 2" count, and the single 7 at the end is dropped without a message.
    QTest::newRow("lone last digit") << QString() << 3 << 4 << QByteArray(" 1 27") << true
                                     << (QByteArray::fromHex("0102") + QByteArray(34, '\0')) << QString();
    // The 40 digits fill the 20 hex bytes with 0x11, and 64 of the 300 text bytes are kept.
    QTest::newRow("overlong text") << QString() << 1 << 5 << (QByteArray(40, '1') + QByteArray(300, 'T')) << true
                                   << (QByteArray(20, 0x11) + QByteArray(64, 'T')) << QString();
    // 500 digits would be 250 bytes; the 36 that fit are kept and the rest is ignored.
    QTest::newRow("overlong without text") << QString() << 3 << 4 << QByteArray(500, '2') << true
                                           << QByteArray(36, 0x22) << QString();
    // 5000 digits would be 2500 bytes, of which the record takes 516.
    QTest::newRow("overlong ir data") << "readIrCodeData" << 241 << 1 << QByteArray(5000, '3') << true
                                      << QByteArray(516, 0x33) << QString();
    QTest::newRow("non-hex") << QString() << 3 << 4 << QByteArray(" 1 2zz") << false << QByteArray()
                             << refused.arg(3);
    // A general number parser would read this as minus one; a sign must not pass for a hex digit.
    QTest::newRow("sign") << QString() << 3 << 4 << QByteArray("-1") << false << QByteArray() << refused.arg(3);
    // A single last character is still checked although it is never stored: " 1 27" is accepted, "
    // 1 2z" is not.
    QTest::newRow("non-hex lone last digit") << QString() << 3 << 4 << QByteArray(" 1 2z") << false << QByteArray()
                                             << refused.arg(3);
    // The explicit length of 4 keeps the two zero bytes in the array; without it they would end
    // the string, leaving a valid line "01".
    QTest::newRow("nul in hex part") << QString() << 1 << 5 << QByteArray("01\0\0", 4) << false << QByteArray()
                                     << refused.arg(1);
    QTest::newRow("non-hex in old field") << "readModule" << 1 << 4 << QByteArray("01G0") << false << QByteArray()
                                          << refused.arg(1);
    QTest::newRow("non-hex in camera bytes") << "readCameraList" << 54 << 0 << QByteArray("01xx") << false
                                             << QByteArray() << refused.arg(54);
    QTest::newRow("short old line") << "readMemo" << 9 << 4 << QByteArray("0102") << true
                                    << (QByteArray::fromHex("0102") + QByteArray(82, '\0')) << QString();
    // The line ends in the middle of its third pair; the whole pairs are stored and the half one
    // is left out.
    QTest::newRow("field cut") << "readMemo" << 9 << 4 << QByteArray("01020") << true
                               << (QByteArray::fromHex("0102") + QByteArray(82, '\0')) << QString();
    // The old text is cut to 63 bytes and the last byte of the field stays zero.
    QTest::newRow("old text cut") << "readPlage" << 15 << 1 << (QByteArray("01000A") + QByteArray(100, 'p')) << true
                                  << (QByteArray::fromHex("01000a00") + QByteArray(63, 'p') + QByteArray(1, '\0'))
                                  << QString();
    // This reader fills all 64 bytes of the field. The 50 digits hold 25 bytes, and the text still
    // lands at byte 28 of the record.
    QTest::newRow("clock text whole field") << "readHorloge" << 5 << 3 << (QByteArray(50, '0') + QByteArray(99, 'c'))
                                            << true << (QByteArray(28, '\0') + QByteArray(64, 'c')) << QString();
    // 127 of the 300 characters fill the text field, which follows the single leading byte.
    QTest::newRow("texts cut") << "readStr" << 24 << 1 << (QByteArray("01") + QByteArray(300, 's')) << true
                               << (QByteArray(1, 1) + QByteArray(127, 's')) << QString();
    // Refused without a log line, as the current version of table 54 is 2.
    QTest::newRow("version above current") << QString() << 54 << 3 << QByteArray(" 1") << false << QByteArray()
                                           << QString();
    QTest::newRow("unknown table") << QString() << 7 << 0 << QByteArray(" 1") << false << QByteArray()
                                   << "[ERROR] GetStructSize table not found: 7";
    QTest::newRow("qtdata") << QString() << 128 << 0 << QByteArray(" 1") << false << QByteArray()
                            << "[ERROR] GetStructSize table not found: 128";
    // Table 37 has a record size, so the line is decoded and only AddInTable refuses it; hence its
    // message in place of the size one.
    QTest::newRow("just list") << QString() << 37 << 1 << QByteArray(" 1") << false << QByteArray()
                               << "[ERROR] AddInTable table not found : 37";
}

void TestQZV2TableManager::malformedLines()
{
    QFETCH(QString, reader);
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(QByteArray, line);
    QFETCH(bool, added);
    QFETCH(QByteArray, record);
    QFETCH(QString, logLine);
    qZV2_TableManager manager;
    if (!logLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, qPrintable(logLine));
    TestLog::Lines log;
    bool result = false;
    if (reader.isEmpty())
        result = manager.convertAsciiLineToStruct(zv2T(table), quint8(version), line);
    else
        result = (manager.*zv2ReadersByName().value(reader))(line, quint8(version));
    // The generic conversion says whether a record was added. The named readers return true either
    // way, so for them the count below is the only evidence.
    if (reader.isEmpty())
        QCOMPARE(result, added);
    else
        QVERIFY(result); // the readers skip a bad line and go on
    QCOMPARE(log.lines().size(), logLine.isEmpty() ? 0 : 1);
    // These three hold no records, so there is nothing to count, and asking for table 7 would log
    // once more.
    if (table == 128 || table == 37 || table == 7)
        return;
    QCOMPARE(manager.GetTableCount(zv2T(table)), added ? 1 : 0);
    // Only the given prefix is compared, so a row may leave the tail of the record open.
    if (added)
        QCOMPARE(recordBytesZv2(manager, table, 0).left(record.size()).toHex(), record.toHex());
}

void TestQZV2TableManager::refusedLineLeavesNoBytes_data()
{
    QTest::addColumn<QString>("reader"); // empty: the generic conversion
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("refused");
    QTest::addColumn<QByteArray>("good");
    QTest::addColumn<QByteArray>("record"); // the good line's record, zero-padded
    const QByteArray ones = QByteArray::fromHex("01");
    // The 60 digits decode to 30 bytes of 0xFF before the bad pair. If they stayed in the block,
    // the short good line would not overwrite them and they would show in its record.
    QTest::newRow("bad digit late") << QString() << 3 << 4 << (QByteArray(60, 'f') + "zz") << QByteArray(" 1") << ones;
    // 568 digits are exactly the 284 hex bytes of a camera record; here only the version is
    // refused.
    QTest::newRow("version above current") << QString() << 54 << 3 << QByteArray(568, 'e') << QByteArray(" 1") << ones;
    // 19 good bytes, then a bad digit in the twentieth and last pair of the hex part.
    QTest::newRow("bad digit before the text") << QString() << 1 << 5 << (QByteArray(38, 'f') + "z" + QByteArray(60, 'T'))
                                     << QByteArray(" 1") << ones;
    // The fields 01, 02 and ffffffff are good and the fourth is not, so the refusal comes partway
    // through the old layout.
    QTest::newRow("old fields") << "readModule" << 1 << 4 << QByteArray("0102ffffffffG000") << QByteArray("01") << ones;
    QTest::newRow("camera bytes") << "readCameraList" << 54 << 0 << (QByteArray(400, 'c') + "xx")
                                  << QByteArray("01") << ones;
    QTest::newRow("ir data") << "readIrCodeData" << 241 << 1 << (QByteArray(300, '7') + "zz") << QByteArray("01")
                             << ones;
    QTest::newRow("touch-screen bytes") << "readParamTOLM" << 51 << 1 << (QByteArray(300, 'd') + "zz")
                                        << QByteArray("01") << ones;
}

void TestQZV2TableManager::refusedLineLeavesNoBytes()
{
    // Read records share blocks: the bytes a refused line decoded before its
    // fault must not show in the record read next.
    QFETCH(QString, reader);
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(QByteArray, refused);
    QFETCH(QByteArray, good);
    QFETCH(QByteArray, record);
    qZV2_TableManager manager;
    // The line is taken by value because the manager functions take a non-const reference; each
    // round thus starts from the same text.
    const auto read = [&](QByteArray line) {
        TestLog::Lines log(false);
        if (reader.isEmpty())
            return manager.convertAsciiLineToStruct(zv2T(table), quint8(version), line);
        return (manager.*zv2ReadersByName().value(reader))(line, quint8(version));
    };
    // Repeated so that the refused line meets a fresh block first and then one that already holds
    // records.
    for (int round = 0; round < 3; ++round) {
        // The result is ignored since it differs: false from the generic conversion, true from the
        // named readers. The count that follows decides.
        read(refused);
        QCOMPARE(manager.GetTableCount(zv2T(table)), round);
        // In the row with a version above the current one, the good line must not use the row's
        // version or it would be refused as well.
        const int goodVersion = reader.isEmpty() ? qZV2_TableManager::getLastTableVersion(zv2T(table)) : version;
        if (reader.isEmpty()) {
            QByteArray line = good;
            QVERIFY(manager.convertAsciiLineToStruct(zv2T(table), quint8(goodVersion), line));
        } else {
            read(good);
        }
        QCOMPARE(manager.GetTableCount(zv2T(table)), round + 1);
        const int size = qZV2_TableManager::GetStructSize(zv2T(table), 0);
        // The record is compared over its full size, because leftover bytes would sit behind the
        // short good data.
        QCOMPARE(recordBytesZv2(manager, table, round).toHex(), (record + QByteArray(size - record.size(), '\0')).toHex());
    }
}

void TestQZV2TableManager::readAndGivenRecordsTogether()
{
    // Records read from lines and records given to AddInTable share a list;
    // each is kept whole and freed once, over several clears.
    qZV2_TableManager manager;
    const int size = qZV2_TableManager::GetStructSize(zv2T(3), 0);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            // The fill byte wraps at 256, so record 256 looks like record 0; the set of addresses
            // below tells such records apart.
            const QByteArray bytes(size, char(i));
            // Every seventh record is allocated singly and given, and the others are decoded from
            // lines. The returned index i shows that both kinds share one numbering.
            if (i % 7 == 0) {
                QCOMPARE(addBytesZv2(manager, 3, bytes), i);
            } else {
                QByteArray line = bytes.toHex();
                QVERIFY(manager.convertAsciiLineToStruct(zv2T(3), 4, line));
            }
            // The number is padded to 40 digits, the 20 hex bytes of a module, with no text: 42
            // becomes 38 zeros and "42". Reading modules in between makes the two tables grow side
            // by side.
            QByteArray module = QByteArray::number(i).rightJustified(40, '0');
            QVERIFY(manager.readModule(module, 5));
        }
        QCOMPARE(manager.GetTableCount(zv2T(3)), 300);
        QCOMPARE(manager.GetTableCount(zv2T(1)), 300);
        QSet<const void*> places;
        for (int i = 0; i < 300; ++i) {
            QCOMPARE(recordBytesZv2(manager, 3, i), QByteArray(size, char(i)));
            places.insert(manager.getItemInObx(zv2T(3), quint16(i)));
            places.insert(manager.getItemInObx(zv2T(1), quint16(i)));
        }
        // 300 links and 300 modules at 600 different addresses, so no two records share a place.
        QCOMPARE(places.size(), 600);
        manager.clearList();
        QCOMPARE(manager.GetTableCount(zv2T(3)), 0);
    }
    // Some left for the destructor.
    QByteArray line(" 1");
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(3), 4, line));
    QCOMPARE(addBytesZv2(manager, 3, QByteArray(1, 2)), 1);
}

void TestQZV2TableManager::newRecords_data()
{
    QTest::addColumn<int>("table");
    QTest::newRow("module") << 1;
    QTest::newRow("input") << 2;
    QTest::newRow("link") << 3;
    QTest::newRow("condition") << 4;
    QTest::newRow("parameter 127") << 45;
    QTest::newRow("camera") << 54;
}

void TestQZV2TableManager::newRecords()
{
    // Records cut from the manager's blocks: zero-filled, each its own, kept
    // with records read from lines and given ones, over several clears.
    QFETCH(int, table);
    qZV2_TableManager manager;
    const int size = qZV2_TableManager::GetStructSize(zv2T(table), 0);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 5000; ++i) {
            // Every eleventh record comes from its own allocation and the rest from newRecord.
            // They share one list, and clearList has to treat each kind in its own way.
            if (i % 11 == 0) {
                QCOMPARE(addBytesZv2(manager, table, QByteArray(size, char(i))), i);
                continue;
            }
            auto* record = static_cast<char*>(manager.newRecord(zv2T(table)));
            QVERIFY(record);
            // After the first clear the room may have been used before, so each new record is
            // checked for zeros before it is filled.
            if (QByteArray(record, size) != QByteArray(size, '\0'))
                QFAIL(qPrintable(QStringLiteral("record %1 not zero-filled").arg(i)));
            // Filling the whole record to its last byte makes an overlap visible: a neighbour
            // would then fail the check in the second loop.
            std::memset(record, char(i), size_t(size));
            // newRecord only hands out room. The record counts as part of the table once
            // AddInTable has taken it.
            QCOMPARE(manager.AddInTable(zv2T(table), record, 0), i);
        }
        QCOMPARE(manager.GetTableCount(zv2T(table)), 5000);
        QSet<const void*> places;
        for (int i = 0; i < 5000; ++i) {
            // Checked after all the additions, because a later record could have overwritten an
            // earlier one.
            if (recordBytesZv2(manager, table, i) != QByteArray(size, char(i)))
                QFAIL(qPrintable(QStringLiteral("record %1 overwritten").arg(i)));
            places.insert(manager.getItemInObx(zv2T(table), quint16(i)));
        }
        QCOMPARE(places.size(), 5000);
        manager.clearList();
        QCOMPARE(manager.GetTableCount(zv2T(table)), 0);
    }
    // Some left for the destructor.
    QCOMPARE(manager.AddInTable(zv2T(table), manager.newRecord(zv2T(table)), 0), 0);
}

void TestQZV2TableManager::fullTableTakesNewRecordBack()
{
    qZV2_TableManager manager;
    const int size = qZV2_TableManager::GetStructSize(zv2T(4), 0);
    // A table takes 65536 records, as many as a 16-bit offset can address, from 0 to 0xFFFF.
    for (int i = 0; i < 0x10000; ++i) {
        if (manager.AddInTable(zv2T(4), manager.newRecord(zv2T(4)), 0) != i)
            QFAIL("a record of a table not yet full refused");
    }
    // A table filled exactly to the limit is not reported yet; only a refused record puts it on
    // the list.
    QVERIFY(manager.getFullTables().isEmpty());
    auto* refused = static_cast<char*>(manager.newRecord(zv2T(4)));
    QVERIFY(refused);
    // Dirties the room, so that the zero check on the next record proves it was cleared again.
    std::memset(refused, 0x5A, size_t(size));
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable record refused, table 4");
    QCOMPARE(manager.AddInTable(zv2T(4), refused, 0), -1);
    QCOMPARE(manager.getFullTables(), QList<int>{4});
    QCOMPARE(manager.GetTableCount(zv2T(4)), 0x10000);
    // Given back, not freed: the next record is the same room, zero-filled.
    auto* next = static_cast<char*>(manager.newRecord(zv2T(4)));
    // The same address comes back, so a run of refusals at a full table does not use new room each
    // time.
    QCOMPARE(static_cast<void*>(next), static_cast<void*>(refused));
    QCOMPARE(QByteArray(next, size), QByteArray(size, '\0'));
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable record refused, table 4");
    // Handed back through another refusal, since a record from newRecord must not be freed by the
    // caller.
    QCOMPARE(manager.AddInTable(zv2T(4), next, 0), -1);
    // A given record refused is freed as before.
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable record refused, table 4");
    QCOMPARE(manager.AddInTable(zv2T(4), qZV2_TableManager::allocateTablePtr(zv2T(4)), 0), -1);
    manager.clearList();
    // clearList makes the full table usable again, and numbering restarts at 0.
    QCOMPARE(manager.AddInTable(zv2T(4), manager.newRecord(zv2T(4)), 0), 0);
}

void TestQZV2TableManager::newRecordOfTableWithoutRecords()
{
    // As allocateTablePtr: a block AddInTable refuses and frees, or none.
    qZV2_TableManager manager;
    // Table 37 has a size but no list, so a block is returned and AddInTable has to dispose of it.
    void* record = manager.newRecord(zv2T(37));
    QVERIFY(record);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] AddInTable table not found : 37");
    QCOMPARE(manager.AddInTable(zv2T(37), record, 0), -1);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] GetStructSize table not found: 7");
    // With no record size there is nothing to hand out; the caller gets null and must not write to
    // it.
    QCOMPARE(manager.newRecord(zv2T(7)), nullptr);
    QTest::ignoreMessage(QtDebugMsg, "[ERROR] GetStructSize table not found: 128");
    QCOMPARE(manager.newRecord(zv2T(128)), nullptr);
    QCOMPARE(manager.GetTableCount(zv2T(37)), 0);
}

void TestQZV2TableManager::newRecordFromObject()
{
    // The same bytes as createFromObject, cut from the manager's blocks.
    TModule source;
    std::memset(&source, 0, sizeof(source));
    source.used = 1;
    source.localAdr = qToLittleEndian<quint16>(0x0123);
    source.absoluteAdr = qToLittleEndian<quint32>(0x01000042);
    source.moduleType = qToLittleEndian<quint16>(1);
    source.version = qToLittleEndian<quint16>(37);
    std::strcpy(source.name, "Living");
    QDummyModule module(&source, nullptr);
    QDummyIo io(&module, 0x105);
    io.setImage(0x1234, 0);
    io.setIsDynamicIo(true);
    io.setIoName(QStringLiteral("Lamp"));

    qZV2_TableManager manager;
    TModule* given = qZV2_TableManager::createFromObject(&module, nullptr);
    TModule* cut = manager.newRecordFromObject(&module, nullptr);
    QVERIFY(given && cut);
    // 84 bytes is the full size of a module record, so text and padding are compared too.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(cut), 84).toHex(),
             QByteArray(reinterpret_cast<const char*>(given), 84).toHex());
    // The two results have different owners: this one belongs to the caller and must be freed,
    // while the other was cut from the manager's blocks and goes back through AddInTable.
    qZV2_TableManager::freeTablePtr(given);
    QCOMPARE(manager.AddInTable(zv2T(1), cut, 0), 0);

    TIn* givenIo = qZV2_TableManager::createFromObject(&io, nullptr);
    TIn* cutIo = manager.newRecordFromObject(&io, nullptr);
    QVERIFY(givenIo && cutIo);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(cutIo), 100).toHex(),
             QByteArray(reinterpret_cast<const char*>(givenIo), 100).toHex());
    qZV2_TableManager::freeTablePtr(givenIo);
    // The I/O's own extended address serves as identity, which is what the manager registers for
    // table 2.
    QCOMPARE(manager.AddInTable(zv2T(2), cutIo, io.getExtendedAddr()), 0);

    // The cast selects the overload, since a plain nullptr would fit both. A null object gives a
    // null record.
    QCOMPARE(manager.newRecordFromObject(static_cast<QBaseIo*>(nullptr), nullptr), nullptr);
    QCOMPARE(manager.newRecordFromObject(static_cast<QBaseModule*>(nullptr), nullptr), nullptr);
}

void TestQZV2TableManager::fullTableRefusesReadLines_data()
{
    QTest::addColumn<QString>("reader"); // empty: the generic conversion
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("generic") << QString() << 4 << 2 << QByteArray(" 1");
    QTest::newRow("old fields") << "readModule" << 1 << 4 << QByteArray("01");
}

void TestQZV2TableManager::fullTableRefusesReadLines()
{
    QFETCH(QString, reader);
    QFETCH(int, table);
    QFETCH(int, version);
    QFETCH(QByteArray, line);
    qZV2_TableManager manager;
    const auto read = [&]() {
        // Copied on every call, because the manager may change the line it is given and this
        // lambda runs more than 65536 times.
        QByteArray copy = line;
        if (reader.isEmpty())
            return manager.convertAsciiLineToStruct(zv2T(table), quint8(version), copy);
        return (manager.*zv2ReadersByName().value(reader))(copy, quint8(version));
    };
    for (int i = 0; i < 0x10000; ++i) {
        if (!read())
            QFAIL("a line of a table not yet full refused");
    }
    QCOMPARE(manager.GetTableCount(zv2T(table)), 0x10000);
    QVERIFY(manager.getFullTables().isEmpty());
    // Refusing twice shows that each refusal logs but the table is listed as full only once.
    for (int extra = 0; extra < 2; ++extra) {
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("[ERROR] AddInTable record refused, table %1").arg(table)));
        // The generic conversion reports the refusal with false; the named reader returns true and
        // goes on, as with a malformed line.
        QCOMPARE(read(), !reader.isEmpty());
    }
    QCOMPARE(manager.GetTableCount(zv2T(table)), 0x10000);
    QCOMPARE(manager.getFullTables(), QList<int>{table});
    // The last accepted record must be intact after the refused lines.
    QCOMPARE(recordBytesZv2(manager, table, 0xFFFF).left(1), QByteArray(1, 1));
    manager.clearList();
    // The list of full tables belongs to the loaded records and is dropped with them.
    QVERIFY(manager.getFullTables().isEmpty());
    QVERIFY(read());
    QCOMPARE(manager.GetTableCount(zv2T(table)), 1);
}

void TestQZV2TableManager::cameraPasswordNeverLogged()
{
    // The password sits at bytes 220-251, inside the hex part of a camera line.
    QByteArray record(348, '\0');
    record[0] = 1;
    // Replaces six bytes with six, so the record keeps its 348 bytes.
    record.replace(220, 6, "s3cret");
    // 284 bytes give 568 digits, the hex part of a current camera line; the name follows as plain
    // text.
    const QByteArray hexPart = record.left(284).toHex();
    qZV2_TableManager manager;
    TestLog::Lines log;
    QByteArray damaged = hexPart + "Cam";
    // Character 2 belongs to the second byte, so the line is refused long before the password,
    // which is nevertheless part of the text at hand.
    damaged[2] = 'x';
    QVERIFY(!manager.convertAsciiLineToStruct(zv2T(54), 2, damaged));
    QByteArray old = record.toHex();
    // Character 500 belongs to byte 250, inside the password range, so the refusal happens right
    // at the password digits.
    old[500] = 'x';
    QVERIFY(manager.readCameraList(old, 1));
    QByteArray newer = hexPart + "Cam";
    // A version above the current one is dropped silently, which is why only two log lines are
    // expected in all.
    QVERIFY(!manager.convertAsciiLineToStruct(zv2T(54), 3, newer));
    QCOMPARE(manager.GetTableCount(zv2T(54)), 0);
    QCOMPARE(log.lines().size(), 2);
    for (const QString& line : log.lines()) {
        QVERIFY(!line.contains(QLatin1String("s3cret")));
        // The password must not show as hex digits either, since that is how it stands in the
        // line.
        QVERIFY(!line.contains(QLatin1String(QByteArray("s3cret").toHex())));
    }
}

void TestQZV2TableManager::createFromObject()
{
    TModule source;
    std::memset(&source, 0, sizeof(source));
    source.used = 1;
    source.graph = 0x80;
    source.localAdr = qToLittleEndian<quint16>(0x0123);
    source.absoluteAdr = qToLittleEndian<quint32>(0x01000042);
    source.moduleType = qToLittleEndian<quint16>(1);
    source.version = qToLittleEndian<quint16>(37);
    source.lastIoSerial = 9;
    std::strcpy(source.name, "Living");
    QDummyModule module(&source, nullptr);
    // Longer than the 64-byte name field, to show where the name is cut.
    module.setModuleName(QString(80, QLatin1Char('m')));

    TModule* moduleRecord = qZV2_TableManager::createFromObject(&module, nullptr);
    QVERIFY(moduleRecord);
    const QByteArray m(reinterpret_cast<const char*>(moduleRecord), 84);
    // Numbers are little-endian: local address 0x0123 as 23 01, absolute address 0x01000042 as 42
    // 00 00 01, type 1 as 01 00 and version 37 as 25 00. The last byte is the lastIoSerial of 9.
    QCOMPARE(m.left(20).toHex(), QByteArray("0180230142000001010025000000000000000009"));
    QCOMPARE(m.mid(20, 63), QByteArray(62, 'm') + QByteArray(1, '\0')); // two bytes short of the field
    qZV2_TableManager::freeTablePtr(moduleRecord);

    QDummyIo io(&module, 0x105);
    io.setGraph(0x84); // expanded, hidden on screens
    // The first argument is the value and the second the slot: 0x1234 goes into slot 0 and 7 into
    // slot 3.
    io.setImage(0x1234, 0);
    io.setImage(7, 3);
    io.setConso(500);
    io.setIsDynamicIo(true);
    io.setIoName(QStringLiteral("Lamp"));
    TIn* ioRecord = qZV2_TableManager::createFromObject(&io, nullptr);
    QVERIFY(ioRecord);
    const QByteArray r(reinterpret_cast<const char*>(ioRecord), 100);
    // Slot n of the images sits at byte 12 + 2n, so slot 0 shows as 34 12 at byte 12 and slot 3 as
    // 07 00 at byte 18. The 500 given to setConso is 0x01F4 and stands as f4 01 at byte 30.
    QCOMPARE(r.left(36).toHex(), QByteArray("018423010500000000000000341200000000070000000000000000000001f40100000b00"));
    QCOMPARE(r.mid(36), QByteArray("Lamp") + QByteArray(60, '\0'));
    qZV2_TableManager::freeTablePtr(ioRecord);

    QCOMPARE(qZV2_TableManager::createFromObject(static_cast<QBaseIo*>(nullptr), nullptr), nullptr);
    QCOMPARE(qZV2_TableManager::createFromObject(static_cast<QBaseModule*>(nullptr), nullptr), nullptr);
}

void TestQZV2TableManager::textField()
{
    qZV2_TableManager manager;
    QByteArray texts("01");
    texts += QByteArray(127, 'x');
    QVERIFY(manager.readStr(texts, 1));
    // All 127 bytes are used and no closing zero is left, so the field length alone limits the
    // result.
    QCOMPARE(manager.getTextField(24, 0), QByteArray(127, 'x'));
    // 408 digits fill the 204 hex bytes of table 44. The explicit length of 10 keeps the embedded
    // zero and the bytes behind it.
    QByteArray function = QByteArray(408, '0') + QByteArray("Curve\0junk", 10);
    QVERIFY(manager.convertAsciiLineToStruct(zv2T(44), 2, function));
    // The text ends at the first zero, and what follows it in the field is not returned.
    QCOMPARE(manager.getTextField(44, 0), QByteArray("Curve"));
    // An index past the end and a negative one give an empty text without a message, unlike a
    // table without a text field.
    QCOMPARE(manager.getTextField(44, 1), QByteArray());
    QCOMPARE(manager.getTextField(44, -1), QByteArray());
    QTest::ignoreMessage(QtWarningMsg, "Table not handled 3");
    QCOMPARE(manager.getTextField(3, 0), QByteArray());
}

void TestQZV2TableManager::nextInput()
{
    qZV2_TableManager manager;
    addBytesZv2(manager, 2, inputZv2(10, 0, "a"));      // 0
    addBytesZv2(manager, 2, inputZv2(10, 3, "b"));      // 1
    addBytesZv2(manager, 2, inputZv2(11, 0xFFFF, "c")); // 2
    addBytesZv2(manager, 2, inputZv2(10, 0xFFFF, "d")); // 3
    addBytesZv2(manager, 2, inputZv2(10, 900, "e"));    // 4, index beyond the table

    int offset = 0;
    // With 0 as second argument the neighbouring record is taken if it has the same local address.
    // Record 1 has 10 like record 0, so it is returned and the offset becomes 1.
    TIn* next = manager.getNextTIn(&offset, 0);
    QCOMPARE(next, static_cast<TIn*>(manager.getItemInObx(zv2T(2), 1)));
    QCOMPARE(offset, 1);
    QCOMPARE(manager.getNextTIn(&offset, 0), nullptr); // record 2 belongs to another module
    QCOMPARE(offset, 1);
    // With '?' the next-input index is followed: record 1 points to record 3.
    next = manager.getNextTIn(&offset, '?');
    QCOMPARE(next, static_cast<TIn*>(manager.getItemInObx(zv2T(2), 3)));
    // The offset now says 2 although record 3 was returned, so it does not identify the returned
    // record in this mode.
    QCOMPARE(offset, 2); // advanced by one, also when following the index
    offset = 4;
    QCOMPARE(manager.getNextTIn(&offset, '?'), nullptr); // last record
    offset = 3;
    QCOMPARE(manager.getNextTIn(&offset, '?'), nullptr); // 0xFFFF
    offset = 3;
    // Record 3 ends its chain, yet the neighbour mode ignores the index and finds record 4 with
    // the same local address.
    QCOMPARE(manager.getNextTIn(&offset, 0), static_cast<TIn*>(manager.getItemInObx(zv2T(2), 4)));
    offset = -5;
    // A negative offset and a null offset pointer are both answered with null.
    QCOMPARE(manager.getNextTIn(&offset, 0), nullptr);
    QCOMPARE(manager.getNextTIn(nullptr, 0), nullptr);
    // The next-input index is checked against the count.
    qZV2_TableManager chained;
    addBytesZv2(chained, 2, inputZv2(10, 900, "a"));
    addBytesZv2(chained, 2, inputZv2(10, 0, "b"));
    offset = 0;
    // Index 900 is followed from record 0 of two. Record 0 is not the last one, so it is the range
    // check that gives null here.
    QCOMPARE(chained.getNextTIn(&offset, '?'), nullptr);
}

void TestQZV2TableManager::rsInterfaceName()
{
    qZV2_TableManager manager;
    // firstIn 1 leads to the second input, which has the same local address 5; that input's name
    // should replace "Old name".
    addBytesZv2(manager, 1, moduleZv2(0x16000001, 5, 1, "Old name", 22));
    addBytesZv2(manager, 1, moduleZv2(0x1C000001, 6, 0, "Keep", 28));
    addBytesZv2(manager, 1, moduleZv2(0x17000001, 7, 0, "Other", 23));
    addBytesZv2(manager, 1, moduleZv2(0x16000002, 8, 9, "Beyond", 22));
    addBytesZv2(manager, 2, inputZv2(6, 0xFFFF, "Serial B"));
    addBytesZv2(manager, 2, inputZv2(5, 0xFFFF, QByteArray(64, 'S')));
    // Types 22 and 28 take over the name of their first input. Type 23 keeps its own, and so does
    // the last module, whose index 9 lies beyond the two inputs.
    manager.copyRsIoNameToModuleName();
    // The new name fills all 64 bytes, so nothing of the old one and no closing zero is left.
    QCOMPARE(recordBytesZv2(manager, 1, 0).mid(20), QByteArray(64, 'S'));
    QCOMPARE(manager.getTextField(1, 1), QByteArray("Serial B"));
    QCOMPARE(manager.getTextField(1, 2), QByteArray("Other"));
    QCOMPARE(manager.getTextField(1, 3), QByteArray("Beyond"));
}

void TestQZV2TableManager::unhandledModules()
{
    qZV2_TableManager manager;
    const QByteArray cafe = QTextCodec::codecForName("Windows-1252")->fromUnicode(QStringLiteral("Café"));
    addBytesZv2(manager, 1, moduleZv2(0x01000005, 20, 0, "Known"));
    // The top byte is a type the catalogue does not know, the serial is 7, and the inputs start at
    // record 1.
    addBytesZv2(manager, 1, moduleZv2(unhandledAdrZv2(7), 30, 1, cafe));
    addBytesZv2(manager, 1, moduleZv2(unhandledAdrZv2(8), 40, 50, "Far"));
    QByteArray unused = moduleZv2(unhandledAdrZv2(9), 40, 0, "Unused");
    // An unused record is skipped whatever its type, so the list below has two entries and not
    // three.
    unused[0] = 0;
    addBytesZv2(manager, 1, unused);
    addBytesZv2(manager, 2, inputZv2(20, 0xFFFF, "k"));
    addBytesZv2(manager, 2, inputZv2(30, 0, "x1"));
    addBytesZv2(manager, 2, inputZv2(30, 0xFFFF, "x2"));
    addBytesZv2(manager, 2, inputZv2(31, 0xFFFF, "y"));

    QCOMPARE(manager.createUnhandledModuleList(), 2);
    // The name is decoded from the table's codec, and only the serial without its type byte stands
    // in brackets. No line break follows the last entry.
    QCOMPARE(manager.getUnhandleModuleListinString(),
             QStringLiteral("Module not supported in this version:\nCafé [7]\nFar [8]"));
    QTest::ignoreMessage(QtDebugMsg, "remove x1");
    QTest::ignoreMessage(QtDebugMsg, "remove x2");
    QTest::ignoreMessage(QtDebugMsg, "index out of range for Io");
    QTest::ignoreMessage(QtDebugMsg, "index out of range for Io");
    // From record 1 both x1 and x2 go, though x1 carries the next index 0: that zero does not lead
    // to input 0, which stays used. Input y has local address 31 and stays too.
    manager.removeUnhandledModuleFromzv2Table();
    // Removal clears the used byte and leaves the records in place, so the indexes that other
    // records hold remain valid.
    QCOMPARE(manager.GetTableCount(zv2T(1)), 4);
    QCOMPARE(manager.GetTableCount(zv2T(2)), 4);
    QCOMPARE(recordBytesZv2(manager, 1, 0).at(0), char(1));
    QCOMPARE(recordBytesZv2(manager, 1, 1).at(0), char(0));
    QCOMPARE(recordBytesZv2(manager, 1, 2).at(0), char(0));
    QCOMPARE(recordBytesZv2(manager, 2, 0).at(0), char(1));
    QCOMPARE(recordBytesZv2(manager, 2, 1).at(0), char(0));
    QCOMPARE(recordBytesZv2(manager, 2, 2).at(0), char(0));
    QCOMPARE(recordBytesZv2(manager, 2, 3).at(0), char(1));
    // The removed modules are now unused, so a second search finds nothing.
    QCOMPARE(manager.createUnhandledModuleList(), 0);

    // Entries found before clearList never reach the records loaded after it.
    qZV2_TableManager reused;
    addBytesZv2(reused, 1, moduleZv2(unhandledAdrZv2(3), 30, 0, "Gone"));
    QCOMPARE(reused.createUnhandledModuleList(), 1);
    reused.clearList();
    // This module takes index 0, the place "Gone" had. A leftover entry from before the clear
    // would mark it unused.
    addBytesZv2(reused, 1, moduleZv2(0x01000005, 20, 0xFFFF, "Known"));
    reused.removeUnhandledModuleFromzv2Table();
    QCOMPARE(recordBytesZv2(reused, 1, 0).at(0), char(1));
    QCOMPARE(reused.getUnhandleModuleListinString(), QStringLiteral("Module not supported in this version:"));
}

void TestQZV2TableManager::cyclicInputChain()
{
    qZV2_TableManager manager;
    addBytesZv2(manager, 1, moduleZv2(unhandledAdrZv2(1), 30, 0, "Loop"));
    addBytesZv2(manager, 2, inputZv2(30, 1, "a"));
    addBytesZv2(manager, 2, inputZv2(30, 2, "b"));
    // The chain is 0, 1, 2 and then 1 again, so following it without a check would never end.
    addBytesZv2(manager, 2, inputZv2(30, 1, "c")); // back to b
    QCOMPARE(manager.createUnhandledModuleList(), 1);
    QTest::ignoreMessage(QtDebugMsg, "remove a");
    QTest::ignoreMessage(QtDebugMsg, "remove b");
    QTest::ignoreMessage(QtDebugMsg, "remove c");
    // Each input is removed once. The stop comes when the chain reaches record 1 a second time.
    QTest::ignoreMessage(QtDebugMsg, "input chain loops back to record 1, stopped");
    manager.removeUnhandledModuleFromzv2Table();
    for (int i = 0; i < 3; ++i)
        QCOMPARE(recordBytesZv2(manager, 2, i).at(0), char(0));
}

void TestQZV2TableManager::texts()
{
    qZV2_TableManager manager;
    // The blank item takes index 0, so the first text added gets index 1.
    manager.createBlankItem(zv2T(24));
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Hello")), 1);
    // Adding a text that is already stored returns its index and adds nothing; the comparison is
    // case-sensitive, as the next call shows.
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Hello")), 1);
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("hello")), 2);
    // Stored in the main codec and found again, not added twice.
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Crème brûlée")), 3);
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Crème brûlée")), 3);
    // The stored form has one byte per accented letter. The literal is split after \xe9 because
    // the following e would otherwise be read as another hex digit.
    QCOMPARE(manager.getTextField(24, 3), QByteArray("Cr\xe8me br\xfbl\xe9""e"));
    // A text longer than the field is stored cut and found again.
    const QString longText(200, QLatin1Char('L'));
    QCOMPARE(manager.zv2_addSstrItem(longText), 4);
    // The comparison must use the cut form: the full 200 characters would never equal the 126
    // stored ones, and each call would add a record.
    QCOMPARE(manager.zv2_addSstrItem(longText), 4);
    QCOMPARE(manager.getTextField(24, 4), QByteArray(126, 'L'));
    // An unused record is not a match.
    static_cast<MyObxFileTables56::SStrV1*>(manager.getItemInObx(zv2T(24), 1))->used = 0;
    // Record 1 is neither matched nor reused once it is unused, so the text is appended at index
    // 5.
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Hello")), 5);
    QCOMPARE(manager.GetTableCount(zv2T(24)), 6);
    manager.setStructsCharset(QStringLiteral("UTF-8"));
    // In UTF-8 the same text has other bytes than record 3, so it is not recognised and gets a new
    // record.
    QCOMPARE(manager.zv2_addSstrItem(QStringLiteral("Crème brûlée")), 6);
    QCOMPARE(manager.getTextField(24, 6), QStringLiteral("Crème brûlée").toUtf8());
}

void TestQZV2TableManager::pictures()
{
    qZV2_TableManager manager;
    QTextCodec* codec = manager.getMainCodec();
    // The 16 digits are the 8 hex bytes of a picture record, and the name behind them is in the
    // manager's own codec.
    QByteArray first = QByteArray(" 1") + QByteArray(14, '0') + codec->fromUnicode(QStringLiteral("Été"));
    QByteArray second = QByteArray(" 1") + QByteArray(14, '0') + QByteArray("Pic");
    QByteArray again = QByteArray(" 1") + QByteArray(14, '0') + QByteArray("Pic");
    QVERIFY(manager.readPicture(first, 1));
    QVERIFY(manager.readPicture(second, 1));
    // A second "Pic" becomes record 2; the look-up below must still return the first match, 1.
    QVERIFY(manager.readPicture(again, 0));
    QCOMPARE(manager.zv2_getIndexOfPicture(QStringLiteral("Été")), 0);
    QCOMPARE(manager.zv2_getIndexOfPicture(QStringLiteral("Pic")), 1);
    QCOMPARE(manager.zv2_getIndexOfPicture(QStringLiteral("pic")), -1);
    QCOMPARE(manager.zv2_getIndexOfPicture(QStringLiteral("Missing")), -1);
}

void TestQZV2TableManager::identityMaps()
{
    qZV2_TableManager manager;
    // A module address stands in the upper 32 bits and a number in the lower ones, so unsigned
    // long has to be 64 bits wide.
    const unsigned long a = 0x0100000100000005ul;
    const unsigned long b = 0x0100000100000003ul;
    // Parameters: one entry per identity, the later replacing the earlier.
    manager.setParamZv2TableOffsetForUsn(a, qMakePair<unsigned char, unsigned short>(13, 4));
    manager.setParamZv2TableOffsetForUsn(a, qMakePair<unsigned char, unsigned short>(21, 7));
    QCOMPARE(manager.getParamZv2TableOffsetFromUsn(a), (qMakePair<unsigned char, unsigned short>(21, 7)));
    // Moving the identity to (21, 7) also removes the way back from the old place (13, 4).
    QCOMPARE(manager.getUsnFromParamZv2TableOffset(13, 4), 0ull);
    QCOMPARE(manager.getUsnFromParamZv2TableOffset(21, 7), 0x0100000100000005ull);
    manager.setParamZv2TableOffsetForUsn(b, qMakePair<unsigned char, unsigned short>(21, 7));
    // Two identities now share the place (21, 7), ending in 5 and 3; the smaller one is returned
    // whatever the order.
    QCOMPARE(manager.getUsnFromParamZv2TableOffset(21, 7), 0x0100000100000003ull); // lowest identity
    // An unknown parameter identity gives (0, 0), while an unknown I/O identity further down gives
    // table 255.
    QCOMPARE(manager.getParamZv2TableOffsetFromUsn(99), (qMakePair<unsigned char, unsigned short>(0, 0)));

    // I/O: several entries per identity, the lookup gives the last added.
    manager.setIoZv2TableOffsetForUsn(a, qMakePair(zv2T(2), static_cast<unsigned short>(4)));
    manager.setIoZv2TableOffsetForUsn(a, qMakePair(zv2T(39), static_cast<unsigned short>(2)));
    QCOMPARE(manager.getIoZv2TableOffsetFromUsn(a), qMakePair(zv2T(39), static_cast<unsigned short>(2)));
    // In contrast to parameters, the earlier place still leads back to the identity after it was
    // registered again elsewhere.
    QCOMPARE(manager.getUsnFromIoZv2TableOffset(zv2T(2), 4), 0x0100000100000005ull);
    QCOMPARE(manager.getIoZv2TableOffsetFromUsn(99), qMakePair(zv2T(255), static_cast<unsigned short>(0)));
    QCOMPARE(manager.getUsnFromIoZv2TableOffset(zv2T(2), 5), 0ull);

    // AddInTable enters inputs and zones with a non-zero identity only.
    qZV2_TableManager tables;
    // Identity 0 stores the record but registers no place for it.
    QCOMPARE(addBytesZv2(tables, 2, QByteArray(1, 1), 0), 0);
    QCOMPARE(tables.getUsnFromIoZv2TableOffset(zv2T(2), 0), 0ull);
    QCOMPARE(addBytesZv2(tables, 2, QByteArray(1, 1), 0x4242ull), 1);
    QCOMPARE(tables.getUsnFromIoZv2TableOffset(zv2T(2), 1), 0x4242ull);
    QCOMPARE(addBytesZv2(tables, 39, QByteArray(1, 1), 0x77ull), 0);
    QCOMPARE(tables.getIoZv2TableOffsetFromUsn(0x77ul), qMakePair(zv2T(39), static_cast<unsigned short>(0)));
    // Table 9 holds neither inputs nor zones, so its non-zero identity is not registered.
    QCOMPARE(addBytesZv2(tables, 9, QByteArray(1, 1), 0x88ull), 0);
    QCOMPARE(tables.getIoZv2TableOffsetFromUsn(0x88ul), qMakePair(zv2T(255), static_cast<unsigned short>(0)));
}

void TestQZV2TableManager::ioPlaceLowestIdentity_data()
{
    // Registrations and queries as (table, offset, identity) triples.
    QTest::addColumn<QVector<quint64>>("registered");
    QTest::addColumn<QVector<quint64>>("expected");
    QTest::newRow("nothing") << QVector<quint64>() << QVector<quint64>{2, 0, 0, 39, 0xFFFF, 0};
    // Of 0x50, 0x30 and 0x40 at one place the middle registration wins; the neighbouring offsets 6
    // and 8 answer 0, the value for an empty place.
    QTest::newRow("lowest wins whatever the order")
        << QVector<quint64>{2, 7, 0x50, 2, 7, 0x30, 2, 7, 0x40} << QVector<quint64>{2, 7, 0x30, 2, 6, 0, 2, 8, 0};
    // Zero is a registered identity like any other here and the lowest possible, so 0x10 does not
    // replace it.
    QTest::newRow("zero registered stays") << QVector<quint64>{2, 3, 0, 2, 3, 0x10} << QVector<quint64>{2, 3, 0};
    // The same offset 1 in three tables gives three places; table 3, where nothing is registered,
    // answers 0.
    QTest::newRow("tables apart") << QVector<quint64>{2, 1, 0x21, 39, 1, 0x22, 255, 1, 0x23}
                                  << QVector<quint64>{2, 1, 0x21, 39, 1, 0x22, 255, 1, 0x23, 3, 1, 0};
    QTest::newRow("far offsets") << QVector<quint64>{2, 0xFFFF, 0x99, 2, 40000, 0x98, 2, 0, 0x97}
                                 << QVector<quint64>{2, 0xFFFF, 0x99, 2, 40000, 0x98, 2, 0, 0x97, 2, 40001, 0};
    QTest::newRow("moved identity keeps the old place")
        << QVector<quint64>{2, 4, 0x61, 39, 2, 0x61} << QVector<quint64>{2, 4, 0x61, 39, 2, 0x61};
}

void TestQZV2TableManager::ioPlaceLowestIdentity()
{
    QFETCH(QVector<quint64>, registered);
    QFETCH(QVector<quint64>, expected);
    qZV2_TableManager manager;
    for (int i = 0; i + 2 < registered.size(); i += 3)
        manager.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(registered.at(i + 2)),
                                          qMakePair(zv2T(int(registered.at(i))), quint16(registered.at(i + 1))));
    // Kept over a clear of the records.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i + 2 < expected.size(); i += 3) {
            QCOMPARE(manager.getUsnFromIoZv2TableOffset(zv2T(int(expected.at(i))), quint16(expected.at(i + 1))),
                     static_cast<unsigned long long>(expected.at(i + 2)));
        }
        // Clearing the records must not touch the registered places, so the second round expects
        // the same answers.
        manager.clearList();
    }
}

void TestQZV2TableManager::ioPlacesByIdentity_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("none") << 0 << false;
    QTest::newRow("one") << 1 << false;
    QTest::newRow("a hundred") << 100 << false;
    QTest::newRow("a hundred reserved") << 100 << true;
    QTest::newRow("twenty thousand") << 20000 << false;
    QTest::newRow("twenty thousand reserved") << 20000 << true;
}

void TestQZV2TableManager::ioPlacesByIdentity()
{
    // Identities as I/Os have them (module address high, number low) and
    // zero; each registered twice, the later place found; others not found.
    QFETCH(int, count);
    QFETCH(bool, reserved);
    qZV2_TableManager manager;
    if (reserved)
        manager.reserveIoPlaces(count);
    const auto identity = [](int i) -> unsigned long {
        // Sixteen numbers per module: i = 17 gives module 0x01000001 and number 1. Entry 0 is the
        // plain identity 0.
        const auto module = 0x01000000ul + static_cast<unsigned long>(i / 16);
        return i == 0 ? 0ul : module << 32 | static_cast<unsigned long>(i % 16);
    };
    const auto place = [](int i, int round) {
        // Round 0 puts everything in table 2 and round 1 moves the odd entries to table 39, one
        // offset higher: i = 3 goes from (2, 21) to (39, 22).
        return qMakePair(zv2T(round == 0 ? 2 : (i % 2 ? 39 : 2)), quint16((i * 7 + round) & 0xFFFF));
    };
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i)
            manager.setIoZv2TableOffsetForUsn(identity(i), place(i, round));
    }
    for (int i = 0; i < count; ++i) {
        if (manager.getIoZv2TableOffsetFromUsn(identity(i)) != place(i, 1))
            QFAIL(qPrintable(QStringLiteral("identity %1 at the wrong place").arg(i)));
    }
    const QPair<Zv2Table, unsigned short> none(zv2T(255), 0);
    // The first identity not registered. For a count of 0 this is identity 0 itself.
    QCOMPARE(manager.getIoZv2TableOffsetFromUsn(identity(count)), none);
    // Module 0x02000000 lies beyond the 1250 modules that 20000 identities use.
    QCOMPARE(manager.getIoZv2TableOffsetFromUsn(0x02000000ul << 32), none);
    if (count == 0)
        QCOMPARE(manager.getIoZv2TableOffsetFromUsn(0), none);
    // Kept over a clear of the records.
    manager.clearList();
    if (count > 0)
        QCOMPARE(manager.getIoZv2TableOffsetFromUsn(identity(count - 1)), place(count - 1, 1));
}

void TestQZV2TableManager::ioPlacesInterleaved_data()
{
    // Steps as (identity, table, offset) triples; identity 0xFFFF asks every
    // identity registered so far (and one never registered) for its place.
    QTest::addColumn<QVector<quint64>>("steps");
    // Works as a marker only because no registered identity in the rows has this value.
    const quint64 ask = 0xFFFF;
    const quint64 a = Q_UINT64_C(0x0100000100000001);
    const quint64 b = Q_UINT64_C(0x0100000100000002);
    const quint64 c = Q_UINT64_C(0xFE00000000000010);
    QTest::newRow("asked before anything") << QVector<quint64>{ask, 0, 0, a, 2, 1, ask, 0, 0};
    QTest::newRow("moved after being asked") << QVector<quint64>{a, 2, 1, ask, 0, 0, a, 39, 4, ask, 0, 0};
    // Identity a gets three places before the first question, and only the last one, (2, 9), may
    // be answered.
    QTest::newRow("moved twice between asks")
        << QVector<quint64>{a, 2, 1, b, 2, 2, a, 39, 4, a, 2, 9, ask, 0, 0, b, 39, 0, ask, 0, 0};
    QTest::newRow("asked between every step")
        << QVector<quint64>{a, 2, 1, ask, 0, 0, b, 2, 1, ask, 0, 0, c, 49, 7, ask, 0, 0, a, 2, 1, ask, 0, 0};
    QTest::newRow("zero identity") << QVector<quint64>{0, 2, 5, ask, 0, 0, 0, 2, 6, ask, 0, 0};
}

void TestQZV2TableManager::ioPlacesInterleaved()
{
    // Places asked between registrations answer the latest registration,
    // as a plain hash of the registrations would.
    QFETCH(QVector<quint64>, steps);
    qZV2_TableManager manager;
    QHash<quint64, QPair<Zv2Table, unsigned short>> expected;
    const QPair<Zv2Table, unsigned short> none(zv2T(255), 0);
    // A registration updates the manager and the plain hash alike; a question compares the two
    // over all identities so far.
    for (int i = 0; i + 2 < steps.size(); i += 3) {
        if (steps.at(i) != 0xFFFF) {
            const auto place = qMakePair(zv2T(int(steps.at(i + 1))), quint16(steps.at(i + 2)));
            manager.setIoZv2TableOffsetForUsn(static_cast<unsigned long>(steps.at(i)), place);
            // Inserting an existing key replaces its value, which is the rule the manager must
            // follow too.
            expected.insert(steps.at(i), place);
            continue;
        }
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(manager.getIoZv2TableOffsetFromUsn(static_cast<unsigned long>(it.key())), it.value());
        // An identity that no row registers must stay unknown however often it is asked for.
        QCOMPARE(manager.getIoZv2TableOffsetFromUsn(0x7700000000000001ul), none);
    }
}

void TestQZV2TableManager::qtDataAndHeader()
{
    qZV2_TableManager manager;
    manager.AddInQtDataTable(QVariant(QStringLiteral("first")));
    manager.AddInQtDataTable(QVariant(5));
    manager.AddInQtDataTable(QVariant(QStringLiteral("second")));
    QCOMPARE(manager.GetTableCount(zv2T(128)), 3);
    // Items are selected by their type name and returned with the latest first.
    QCOMPARE(manager.getQtDataItems(QStringLiteral("QString")),
             (QList<QVariant>{QStringLiteral("second"), QStringLiteral("first")}));
    QCOMPARE(manager.getQtDataItems(QStringLiteral("int")), (QList<QVariant>{5}));
    QCOMPARE(manager.getQtDataItems(QStringLiteral("QDate")), QList<QVariant>());

    manager.insertAppInfoLine(QStringLiteral("one"));
    // An empty line is dropped and leaves no gap between "one" and "two".
    manager.insertAppInfoLine(QString());
    manager.insertAppInfoLine(QStringLiteral("two"));
    QCOMPARE(manager.getAppInfo(), (QStringList{"one", "two"}));
    manager.clearAppInfo();
    QCOMPARE(manager.getAppInfo(), QStringList());
}

void TestQZV2TableManager::versionsAndCodecs()
{
    qZV2_TableManager manager;
    // A new manager has no file version yet and says 0, unlike the table versions, which start at
    // their last known value.
    QCOMPARE(manager.getObxFileVersion(), 0u);
    QCOMPARE(qZV2_TableManager::getLastObxFileVersion(), 59u);
    manager.setObxFileVersion(57);
    QCOMPARE(manager.getObxFileVersion(), 57u);
    QVERIFY(manager.getOsVersionInObx().isNull());
    manager.setOsVersionInFile(QStringLiteral("6.2.14"));
    // The string form is parsed into numbers; the other overload takes a version number directly.
    QCOMPARE(manager.getOsVersionInObx(), QVersionNumber(6, 2, 14));
    manager.setOsVersionInFile(QVersionNumber(7));
    QCOMPARE(manager.getOsVersionInObx(), QVersionNumber(7));

    QCOMPARE(manager.getTableVersion(zv2T(22)), 7);
    manager.setTableVersion(zv2T(22), 6);
    QCOMPARE(manager.getTableVersion(zv2T(22)), 6);

    QCOMPARE(manager.getMainCodec()->name(), QByteArray("windows-1252"));
    QCOMPARE(manager.getSDataCodec()->name(), QByteArray("windows-1252"));
    // Sets both codecs at once. setSDataCharset further down changes only the second one, so it
    // has to be called afterwards to have an effect.
    manager.setTableCharset(QStringLiteral("ISO-8859-15"));
    QCOMPARE(manager.getMainCodec()->name(), QByteArray("ISO-8859-15"));
    QCOMPARE(manager.getSDataCodec()->name(), QByteArray("ISO-8859-15"));
    manager.setSDataCharset(QStringLiteral("UTF-8"));
    QCOMPARE(manager.getSDataCodec()->name(), QByteArray("UTF-8"));
    QCOMPARE(manager.getMainCodec()->name(), QByteArray("ISO-8859-15"));
    // An unknown name does not keep the previous codec but puts both back to windows-1252.
    manager.setTableCharset(QStringLiteral("no such charset"));
    QCOMPARE(manager.getMainCodec()->name(), QByteArray("windows-1252"));
    QCOMPARE(manager.getSDataCodec()->name(), QByteArray("windows-1252"));
}

void TestQZV2TableManager::clearListKeeps()
{
    qZV2_TableManager manager;
    addBytesZv2(manager, 2, QByteArray(1, 1), 0x55ull);
    addBytesZv2(manager, 24, QByteArray(1, 1));
    manager.setParamZv2TableOffsetForUsn(0x66ul, qMakePair<unsigned char, unsigned short>(13, 1));
    manager.AddInQtDataTable(QVariant(1));
    manager.insertAppInfoLine(QStringLiteral("line"));
    manager.setTableVersion(zv2T(1), 4);
    manager.setObxFileVersion(58);
    manager.setOsVersionInFile(QStringLiteral("1.2"));
    manager.setStructsCharset(QStringLiteral("UTF-8"));
    // Everything set above is either content, which goes, or a setting, which stays; the checks
    // below draw that line.
    manager.clearList();
    QCOMPARE(manager.GetTableCount(zv2T(2)), 0);
    QCOMPARE(manager.GetTableCount(zv2T(24)), 0);
    QCOMPARE(manager.GetTableCount(zv2T(128)), 0);
    QCOMPARE(manager.getAppInfo(), QStringList());
    // Parameter places are dropped in both directions, from identity to place and back.
    QCOMPARE(manager.getParamZv2TableOffsetFromUsn(0x66ul), (qMakePair<unsigned char, unsigned short>(0, 0)));
    QCOMPARE(manager.getUsnFromParamZv2TableOffset(13, 1), 0ull);
    // The I/O place survives although record 0 of table 2 is gone, so a look-up can name a record
    // that does not exist until the table is filled again.
    QCOMPARE(manager.getIoZv2TableOffsetFromUsn(0x55ul), qMakePair(zv2T(2), static_cast<unsigned short>(0)));
    // The versions, including the table version changed by hand, and the codec outlive the clear;
    // a caller that reuses a manager has to set them anew if they differ.
    QCOMPARE(manager.getTableVersion(zv2T(1)), 4);
    QCOMPARE(manager.getObxFileVersion(), 58u);
    QCOMPARE(manager.getOsVersionInObx(), QVersionNumber(1, 2));
    QCOMPARE(manager.getMainCodec()->name(), QByteArray("UTF-8"));
}

// The test class is declared in this source file, so moc's output has to be included after it;
// without that the class would lack its meta-object code at link time.
AMBERVAULT_TEST_APPLESS(TestQZV2TableManager)
#include "tst_qzv2tablemanager.moc"
