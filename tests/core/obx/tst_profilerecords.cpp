/*
 * Checks how temperature profiles are turned into table records and back. A profile record names
 * its first slot record, and each slot record names the next by table index, with 0 as the end.
 * The first tests convert single records with MyObxFileTablesFiller56, later ones let the writer
 * build the chains or a reader walk hand-made ones, and one saves, opens and saves a whole
 * project. Hand-made tables begin with a blank item, since index 0 cannot name a real record.
 */
#include "core/foundation/mydatetime.h"
#include "core/obx/myobxfilereader.h"
#include "core/obx/myobxfiletablesfiller56.h"
#include "core/obx/myobxfilewriter.h"
#include "core/project/myglobaldata.h"
#include "core/project/myobxmanager.h"
#include "core/tempprofiles/mytempprofileitem.h"
#include "support/testmain.h"
#include "support/testobxproject.h"

#include <QBuffer>
#include <QTextCodec>
#include <QtEndian>
#include <QtTest>

#include <cstring>

using MyObxFileTables56::SPlageListV2;
using MyObxFileTables56::SPlageV2;

// Temperature profiles in tables 15 and 16: the record fillers, the writer's
// chains and the reader's walk of them.
class TestProfileRecords : public QObject
{
    Q_OBJECT

private slots:
    // The _data slots hold the rows for the test of the same name; the other tests run once.
    void temperaturePairs_data();
    void temperaturePairs();
    void slotRecordFields();
    void slotRecordRefused_data();
    void slotRecordRefused();
    void profileName_data();
    void profileName();
    void writerChainsAroundRefusedSlot();
    void thirtySlotsReadBackWhole();
    void damagedChains_data();
    void damagedChains();
    void profileNotInUseSkipped();
};

namespace {

// The text must match the logged warning exactly, or ignoreMessage is not met and the test fails.
const char* const ProfileOutOfRangeWarning = "Error Temperatur out of range (-127 to 127 °C) reset to 0";

// Adds a record of a table to a reader's store, returning its index.
template <typename Record>
int addProfileTestRecord(qZV2_TableManager& tables, MyObxFileTables56::ZvTable56 table, const Record& record)
{
    // The block is sized for the table, while sizeof(Record) bytes are copied, so the record type
    // must be the one that table holds.
    void* block = qZV2_TableManager::allocateTablePtr(table);
    std::memcpy(block, &record, sizeof(Record));
    return tables.AddInTable(table, block, 0);
}

// Minutes, seconds and tenths stay zero, so hour 6 and 19 degrees mean 06:00 and 19.0. A next of 0
// ends the chain.
SPlageListV2 plageListTestRecord(quint8 used, quint8 hour, quint8 degrees, quint16 next)
{
    SPlageListV2 record{};
    record.used = used;
    record.hour = hour;
    record.setPoint[0] = degrees;
    record.next = qToLittleEndian(next);
    return record;
}

SPlageV2 plageTestRecord(quint8 used, quint16 firstSlot, const char* name)
{
    SPlageV2 record{};
    record.used = used;
    record.firstSlot = qToLittleEndian(firstSlot);
    // One byte less than the field is copied into a zeroed record, so the name always ends in a
    // zero.
    std::strncpy(record.name, name, sizeof(record.name) - 1);
    return record;
}

const QTextCodec* profileRecordsCodec()
{
    return QTextCodec::codecForName("Windows-1252");
}

} // namespace

void TestProfileRecords::temperaturePairs_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("tenths");
    QTest::addColumn<double>("readBack");
    // The top bit of the first byte is the sign and the low seven bits are the degrees. That
    // allows a negative zero: -0.5 is stored as 0x80 and 5, and -127 as 0x80 + 127 = 0xFF.
    QTest::newRow("-0.5") << -0.5 << true << 0x80 << 5 << -0.5;
    // Rounding to tenths carries into the degrees: 21.96 becomes 22.0, not 21 and 10 tenths.
    QTest::newRow("21.96 rounds up") << 21.96 << true << 22 << 0 << 22.0;
    QTest::newRow("127.0") << 127.0 << true << 127 << 0 << 127.0;
    QTest::newRow("-127.0") << -127.0 << true << 0xFF << 0 << -127.0;
    QTest::newRow("19.3") << 19.3 << true << 19 << 3 << 19.3;
    QTest::newRow("150 refused") << 150.0 << false << 0 << 0 << 0.0;
    // The limit applies to the whole value, not only to the degrees, so -127.5 is refused although
    // 127 would fit in seven bits.
    QTest::newRow("-127.5 refused") << -127.5 << false << 0 << 0 << 0.0;
}

void TestProfileRecords::temperaturePairs()
{
    QFETCH(double, value);
    QFETCH(bool, written);
    QFETCH(int, degrees);
    QFETCH(int, tenths);
    QFETCH(double, readBack);

    MyTempPlageItem plage;
    // A valid begin time is set so that the temperature alone decides whether the record is
    // written.
    plage.setTimeBegin(QTime(6, 0));
    plage.setTemperature(value);
    SPlageListV2 record;
    if (!written)
        QTest::ignoreMessage(QtWarningMsg, ProfileOutOfRangeWarning);
    QCOMPARE(MyObxFileTablesFiller56::fillTable(record, plage), written);
    if (!written)
        return;
    QCOMPARE(int(record.setPoint[0]), degrees);
    QCOMPARE(int(record.setPoint[1]), tenths);

    MyTempPlageItem back;
    QVERIFY(MyObxFileTablesFiller56::fillObject(back, record));
    // The tolerance is far below float precision: 19.3 read back as a float would be off by about
    // 8e-7 and fail.
    QVERIFY(qAbs(back.getTemperature() - readBack) < 1e-9);
}

void TestProfileRecords::slotRecordFields()
{
    MyTempPlageItem plage;
    plage.setTimeBegin(QTime(7, 30, 15));
    plage.setTemperature(20.5);
    SPlageListV2 record;
    // The record is filled with a pattern first, so a byte the filler leaves unset shows up as aa
    // in the comparison.
    std::memset(&record, 0xAA, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, plage));
    const QByteArray bytes(reinterpret_cast<const char*>(&record), int(sizeof(record)));
    // In hex, 14 05 is 20 degrees and 5 tenths, and 07 1e 0f is 07:30:15. The link to the next
    // slot is left at zero; the writer sets it when it builds the chain.
    QCOMPARE(bytes.toHex(' '), QByteArray("01 14 05 00 07 1e 0f 00 00 00 00 00"));

    MyTempPlageItem back;
    QVERIFY(MyObxFileTablesFiller56::fillObject(back, record));
    QCOMPARE(back.getTimeBegin(), QTime(7, 30, 15));
    QCOMPARE(back.getTemperature(), 20.5);
}

void TestProfileRecords::slotRecordRefused_data()
{
    QTest::addColumn<int>("used");
    QTest::addColumn<int>("hour");
    QTest::newRow("not in use") << 0 << 6;
    // Only 1 marks a record as used; any other value, not just 0, is refused.
    QTest::newRow("used byte 2") << 2 << 6;
    QTest::newRow("hour 24") << 1 << 24;
}

void TestProfileRecords::slotRecordRefused()
{
    QFETCH(int, used);
    QFETCH(int, hour);
    const SPlageListV2 record = plageListTestRecord(quint8(used), quint8(hour), 20, 0);
    MyTempPlageItem plage;
    // The preset 3.0 must survive: a refused record leaves the temperature alone although it holds
    // 20 degrees.
    plage.setTemperature(3.0);
    QVERIFY(!MyObxFileTablesFiller56::fillObject(plage, record));
    QCOMPARE(plage.getTemperature(), 3.0);
}

void TestProfileRecords::profileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withCodec");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("readBack");
    // With the codec the accented letter takes one byte; without one the name is stored as UTF-8
    // and takes two.
    QTest::newRow("code page") << QStringLiteral("S\u00e9jour") << true << QByteArray("S\xe9jour") << QStringLiteral("S\u00e9jour");
    QTest::newRow("UTF-8 without codec") << QStringLiteral("S\u00e9jour") << false << QByteArray("S\xc3\xa9jour")
                                         << QStringLiteral("S\u00e9jour");
    // 70 letters are cut to 63 so that a terminating zero still follows the name.
    QTest::newRow("cut at 63 bytes") << QString(70, QLatin1Char('n')) << true << QByteArray(63, 'n')
                                     << QString(63, QLatin1Char('n'));
}

void TestProfileRecords::profileName()
{
    QFETCH(QString, name);
    QFETCH(bool, withCodec);
    QFETCH(QByteArray, stored);
    QFETCH(QString, readBack);
    const QTextCodec* codec = withCodec ? profileRecordsCodec() : nullptr;

    const auto profile = TestObxProject::newProfile(name, {{QTime(6, 0), 20.0}});
    SPlageV2 record;
    std::memset(&record, 0xAA, sizeof(record));
    QVERIFY(MyObxFileTablesFiller56::fillTable(record, *profile, codec));
    QCOMPARE(int(record.used), 1);
    // The filler does not link slots even though this profile has one; 0 stands until the writer
    // stores the first index.
    QCOMPARE(qFromLittleEndian(record.firstSlot), quint16(0));
    // This reads up to the first zero. After the pattern fill above, it matches only if the filler
    // wrote the terminator itself.
    QCOMPARE(QByteArray(record.name), stored);

    MyTempProfileItem back;
    QVERIFY(MyObxFileTablesFiller56::fillObject(back, record, codec));
    QCOMPARE(back.getName(), readBack);
    // The same record without its used flag is refused, so it was the flag that let it through
    // before.
    record.used = 0;
    QVERIFY(!MyObxFileTablesFiller56::fillObject(back, record, codec));
}

void TestProfileRecords::writerChainsAroundRefusedSlot()
{
    MyObxManager project;
    // The middle slot at 150 degrees cannot be stored. The chain must then join the slots on
    // either side of it, 06:00 and 17:00.
    project.getGlobalData().addProfile(TestObxProject::newProfile(
        QStringLiteral("Office"), {{QTime(6, 0), 19.0}, {QTime(8, 0), 150.0}, {QTime(17, 0), 21.5}}));
    project.getGlobalData().addProfile(TestObxProject::newProfile(QStringLiteral("Empty"), {}));
    MyObxFileWriter writer(project);
    QTest::ignoreMessage(QtWarningMsg, ProfileOutOfRangeWarning);
    QTest::ignoreMessage(QtWarningMsg, "Unable to fill SPlageList table 1 of profile Office");
    QVERIFY(writer.createZv2Tables(profileRecordsCodec()));

    const qZV2_TableManager& tables = writer.getTables();
    // Two profiles and two stored slots, each table with its blank item in front, give 3 and 3.
    // The refused slot leaves no gap.
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TablePlage), 3);
    QCOMPARE(tables.GetTableCount(MyObxFileTables56::TableListePlage), 3);
    const auto* office = static_cast<const SPlageV2*>(tables.getItemInObx(MyObxFileTables56::TablePlage, 1));
    const auto* empty = static_cast<const SPlageV2*>(tables.getItemInObx(MyObxFileTables56::TablePlage, 2));
    QCOMPARE(QByteArray(office->name), QByteArray("Office"));
    QCOMPARE(qFromLittleEndian(office->firstSlot), quint16(1));
    // A profile without slots names record 0, which means no chain.
    QCOMPARE(qFromLittleEndian(empty->firstSlot), quint16(0));
    const auto* first = static_cast<const SPlageListV2*>(tables.getItemInObx(MyObxFileTables56::TableListePlage, 1));
    const auto* last = static_cast<const SPlageListV2*>(tables.getItemInObx(MyObxFileTables56::TableListePlage, 2));
    QCOMPARE(int(first->hour), 6);
    // The 06:00 slot in record 1 points to record 2, which holds 17:00, and that one ends the
    // chain with 0.
    QCOMPARE(qFromLittleEndian(first->next), quint16(2));
    QCOMPARE(int(last->hour), 17);
    QCOMPARE(qFromLittleEndian(last->next), quint16(0));
    // Building the tables also gives each profile its table index, which counts from 1 because of
    // the blank item.
    QCOMPARE(project.getGlobalData().getProfiles().at(0)->zv2_getOffset(), 1);
    QCOMPARE(project.getGlobalData().getProfiles().at(1)->zv2_getOffset(), 2);
}

void TestProfileRecords::thirtySlotsReadBackWhole()
{
    // The time is held still so that both saves give the same bytes whatever the clock does
    // between them.
    MyDateTime::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 0)));
    MyObxManager project;
    project.clear();
    TestObxProject::addEveryModule(project);
    TestObxProject::addEveryProfile(project);
    QVERIFY(project.createSystemClocks(true));
    QBuffer first;
    QVERIFY(first.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(project).saveObxToDisk(first, QStringLiteral("Villa"), true, true, true));

    MyObxManager opened;
    {
        QBuffer input;
        // The data is set before the buffer is opened, because QBuffer ignores setData while open.
        input.setData(first.data());
        QVERIFY(input.open(QIODevice::ReadOnly));
        MyObxFileReader reader(opened);
        QVERIFY(reader.openObx(input, QStringLiteral("villa.obx"), false));
    }
    // The comparison returns a description of the first difference, so an empty text means the
    // projects agree.
    QCOMPARE(TestObxProject::compareProjects(project, opened), QString());
    QExplicitlySharedDataPointer<MyTempProfileItem> night;
    QVERIFY(opened.getGlobalData().getProfileByOffset(night, 1));
    // Counting the slots and checking the last begin time shows that the long chain was followed
    // to its end.
    QCOMPARE(night->getPlageCount(), 30);
    QCOMPARE(night->getPlages().last().getTimeBegin(), QTime(21, 45));

    QBuffer second;
    QVERIFY(second.open(QIODevice::WriteOnly));
    QVERIFY(MyObxFileWriter(opened).saveObxToDisk(second, QStringLiteral("Villa"), true, true, true));
    // Comparing the files byte for byte also covers the order of the records and their indexes.
    QCOMPARE(second.data(), first.data());
    MyDateTime::clearFixed();
}

void TestProfileRecords::damagedChains_data()
{
    // The first slot always points to record 2; the rows change only what that second record says.
    QTest::addColumn<quint16>("secondNext");
    QTest::addColumn<int>("secondUsed");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<int>("slotsRead");
    // The walk goes 1, 2 and back to 1, where it stops. Both slots are kept, each once.
    QTest::newRow("loop back to the first slot") << quint16(1) << 1
                                                 << QStringLiteral("Chain of table 16 loops back to record 1 - cut") << 2;
    QTest::newRow("loop on itself") << quint16(2) << 1
                                    << QStringLiteral("Chain of table 16 loops back to record 2 - cut") << 2;
    // The table has 3 records with the blank one, so 900 names nothing; the slots read before it
    // are kept.
    QTest::newRow("index past the table") << quint16(900) << 1
                                          << QStringLiteral("Chain of table 16 names missing record 900 - cut") << 2;
    // A record not in use ends the chain without a warning, and only the first slot is read.
    QTest::newRow("slot not in use ends silently") << quint16(0) << 0 << QString() << 1;
}

void TestProfileRecords::damagedChains()
{
    QFETCH(quint16, secondNext);
    QFETCH(int, secondUsed);
    QFETCH(QString, warning);
    QFETCH(int, slotsRead);

    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    // The blank items make the records added below start at index 1, the index their links use.
    tables.createBlankItem(MyObxFileTables56::TablePlage);
    tables.createBlankItem(MyObxFileTables56::TableListePlage);
    addProfileTestRecord(tables, MyObxFileTables56::TablePlage, plageTestRecord(1, 1, "Loop"));
    addProfileTestRecord(tables, MyObxFileTables56::TableListePlage, plageListTestRecord(1, 6, 19, 2));
    addProfileTestRecord(tables, MyObxFileTables56::TableListePlage, plageListTestRecord(quint8(secondUsed), 9, 21, secondNext));
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // A damaged chain does not make the reading fail; the profile is created with the slots
    // reached.
    QVERIFY(reader.createProfileObjects());

    QCOMPARE(project.getGlobalData().getProfiles().size(), 1);
    const auto profile = project.getGlobalData().getProfiles().first();
    QCOMPARE(profile->getName(), QStringLiteral("Loop"));
    QCOMPARE(profile->zv2_getOffset(), 1);
    QCOMPARE(profile->getPlageCount(), slotsRead);
}

void TestProfileRecords::profileNotInUseSkipped()
{
    MyObxManager project;
    MyObxFileReader reader(project);
    qZV2_TableManager& tables = reader.getTables();
    tables.createBlankItem(MyObxFileTables56::TablePlage);
    tables.createBlankItem(MyObxFileTables56::TableListePlage);
    // The record with used byte 2 is passed over although its slot chain is the same as the next
    // one's.
    addProfileTestRecord(tables, MyObxFileTables56::TablePlage, plageTestRecord(2, 1, "Odd"));
    addProfileTestRecord(tables, MyObxFileTables56::TablePlage, plageTestRecord(1, 1, "Kept"));
    // Hour 25 is no valid time, but the record is in use, so only this slot is dropped and the
    // walk goes on to record 2. A slot not in use would end the chain here.
    addProfileTestRecord(tables, MyObxFileTables56::TableListePlage, plageListTestRecord(1, 25, 19, 2));
    addProfileTestRecord(tables, MyObxFileTables56::TableListePlage, plageListTestRecord(1, 9, 21, 0));
    QTest::ignoreMessage(QtWarningMsg, "Plage 1 of profile Kept has no valid begin time, skipped");
    QVERIFY(reader.createProfileObjects());

    QCOMPARE(project.getGlobalData().getProfiles().size(), 1);
    const auto profile = project.getGlobalData().getProfiles().first();
    QCOMPARE(profile->getName(), QStringLiteral("Kept"));
    // The profile keeps its table index 2 although it is the first in the list, so references
    // stored by index still find it.
    QCOMPARE(profile->zv2_getOffset(), 2);
    QCOMPARE(profile->getPlageCount(), 1);
    QCOMPARE(profile->getPlages().first().getTimeBegin(), QTime(9, 0));
}

// As the class is declared in this source file, its moc output is included below.
AMBERVAULT_TEST_APPLESS(TestProfileRecords)
#include "tst_profilerecords.moc"
