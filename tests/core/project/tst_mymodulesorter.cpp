/*
 * Checks the two orders MyModuleSorter produces: by category, where a fixed ranking of module
 * types decides, and by serial, which is plain ascending address. Inputs are address lists, hashes
 * keyed by address and record lists. The forms differ in what they do with the output: some empty
 * it first, others append to it, and the tests start from a filled output to tell them apart.
 * Addresses come from sorterAdr, which the module and record helpers build on.
 */
#include "core/com/myreplacedcardinfo.h"
#include "core/com/myscannedcardinfo.h"
#include "core/modules/qdummymodule.h"
#include "core/project/masterrecords.h"
#include "core/project/mymodulesorter.h"
#include "support/testmain.h"

#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

class TestMyModuleSorter : public QObject
{
    Q_OBJECT

private slots:
    void categoryOrderOfEveryType();
    void categoryOrder_data();
    void categoryOrder();
    void categoryHashForms();
    void serialOrder();
    void serialListFormsKeepTheLaterRecord();
};

namespace {
quint32 sorterAdr(quint32 type, quint32 serial)
{
    // The type fills the top byte and the serial the lower 24 bits, so type 84 with serial 5 gives
    // 0x54000005. Comparing addresses therefore compares types first, then serials. A serial above
    // 24 bits would spill into the type.
    return (type << 24) | serial;
}

// A module of any type, as the project builds one from its record.
std::unique_ptr<QBaseModule> sorterModule(quint16 type, quint32 serial)
{
    TModule record;
    std::memset(&record, 0, sizeof(record));
    record.used = 1;
    // The record stores its numbers in little-endian order, so they are converted for the host
    // rather than assigned directly.
    record.moduleType = qToLittleEndian(type);
    record.absoluteAdr = qToLittleEndian(sorterAdr(type, serial));
    return std::make_unique<QDummyModule>(&record, nullptr);
}

MyScannedCardInfo sorterScanned(quint32 absAddr, quint16 locAddr)
{
    MyScannedCardInfo info;
    info.setAbsAddr(absAddr);
    info.setLocAddr(locAddr);
    return info;
}

MyReplacedCardInfo sorterReplaced(quint32 absAddr, const QString& name)
{
    MyReplacedCardInfo info;
    info.setAbsAddr(absAddr);
    info.setModuleName(name);
    return info;
}
} // namespace

void TestMyModuleSorter::categoryOrderOfEveryType()
{
    // The category list, rank 0 to 108.
    const QList<quint32> categories = {
        59, 94, 95, 0, 82, 83, 84, 103, 72, 93, 19, 20, 21, 22, 43, 44, 45, 49, 51, 26, 27, 28, 97, 107, 108, 109,
        110, 10, 11, 102, 39, 53, 71, 241, 243, 15, 1, 70, 2, 76, 65, 3, 77, 66, 42, 4, 78, 67, 60, 5, 79, 68, 69,
        100, 24, 88, 101, 38, 41, 13, 6, 8, 40, 14, 7, 34, 30, 23, 25, 9, 36, 52, 74, 92, 63, 81, 90, 35, 54, 37,
        31, 46, 47, 61, 86, 87, 75, 73, 17, 50, 55, 85, 56, 57, 12, 33, 58, 62, 245, 239, 244, 246, 247, 248, 251,
        252, 253, 254, 255};
    QCOMPARE(categories.size(), 109);

    QList<quint32> expected;
    for (quint32 type : categories)
        expected.append(sorterAdr(type, 1));
    // Types without a rank follow the 109 ranked ones, in ascending order of address. That leaves
    // 256 - 109 = 147 types for this loop.
    for (quint32 type = 0; type < 256; ++type) {
        if (!categories.contains(type))
            expected.append(sorterAdr(type, 1));
    }
    QList<quint32> in;
    // The input runs from type 255 down, so merely passing it through could not give the expected
    // order.
    for (int type = 255; type >= 0; --type)
        in.append(sorterAdr(quint32(type), 1));

    QList<quint32> out;
    MyModuleSorter::sortModuleByCategory(out, in);
    QCOMPARE(out, expected);
}

void TestMyModuleSorter::categoryOrder_data()
{
    QTest::addColumn<QList<quint32>>("in");
    QTest::addColumn<QList<quint32>>("expected");

    // Type 94 has rank 1, 84 has rank 6 and 2 has rank 38. Type 104 is not in the ranking, so it
    // comes last.
    QTest::newRow("display, master, push button, meter")
        << QList<quint32>{sorterAdr(84, 5), sorterAdr(94, 1), sorterAdr(2, 1), sorterAdr(104, 1)}
        << QList<quint32>{sorterAdr(94, 1), sorterAdr(84, 5), sorterAdr(2, 1), sorterAdr(104, 1)};
    QTest::newRow("serial within a type") << QList<quint32>{sorterAdr(2, 7), sorterAdr(2, 3)}
                                          << QList<quint32>{sorterAdr(2, 3), sorterAdr(2, 7)};
    // 255 holds the last rank, 108, and still precedes 98 and 242, which have none although their
    // numbers are lower.
    QTest::newRow("unknown types last, by address")
        << QList<quint32>{sorterAdr(242, 1), sorterAdr(98, 2), sorterAdr(255, 1), sorterAdr(98, 1)}
        << QList<quint32>{sorterAdr(255, 1), sorterAdr(98, 1), sorterAdr(98, 2), sorterAdr(242, 1)};
    // The category sort of an address list keeps duplicates. The serial sort of a record list does
    // not, see serialListFormsKeepTheLaterRecord.
    QTest::newRow("an address twice comes out twice")
        << QList<quint32>{sorterAdr(2, 1), sorterAdr(84, 1), sorterAdr(2, 1)}
        << QList<quint32>{sorterAdr(84, 1), sorterAdr(2, 1), sorterAdr(2, 1)};
    QTest::newRow("empty") << QList<quint32>{} << QList<quint32>{};
}

void TestMyModuleSorter::categoryOrder()
{
    QFETCH(QList<quint32>, in);
    QFETCH(QList<quint32>, expected);
    // The output is emptied first.
    QList<quint32> out = {12345};
    MyModuleSorter::sortModuleByCategory(out, in);
    QCOMPARE(out, expected);
}

void TestMyModuleSorter::categoryHashForms()
{
    const std::unique_ptr<QBaseModule> master = sorterModule(84, 5);
    const std::unique_ptr<QBaseModule> display = sorterModule(94, 1);
    const std::unique_ptr<QBaseModule> button = sorterModule(2, 1);
    const std::unique_ptr<QBaseModule> earlier = sorterModule(104, 9);
    QHash<quint32, QBaseModule*> modules;
    for (QBaseModule* module : {master.get(), display.get(), button.get()})
        modules.insert(module->getAbsoluteAdr(), module);
    // Type 104 has no rank and would move to the end if the whole list were sorted. It stays in
    // front because the hash form appends its sorted modules and leaves earlier entries alone.
    QList<QBaseModule*> out = {earlier.get()};
    MyModuleSorter::sortModuleByCategory(out, modules);
    QCOMPARE(out, QList<QBaseModule*>({earlier.get(), display.get(), master.get(), button.get()}));

    QHash<quint32, MyScannedCardInfo> scanned;
    scanned.insert(sorterAdr(2, 4), sorterScanned(sorterAdr(2, 4), 3));
    scanned.insert(sorterAdr(103, 1), sorterScanned(sorterAdr(103, 1), 1));
    // The location address 9 marks the entry that was there before. Its type 1 ranks 36, behind
    // type 103 at rank 7, so its place at the front again shows appending.
    QList<MyScannedCardInfo> scannedOut = {sorterScanned(sorterAdr(1, 1), 9)};
    MyModuleSorter::sortModuleByCategory(scannedOut, scanned);
    QCOMPARE(scannedOut.size(), 3);
    QCOMPARE(scannedOut.at(0).getLocAddr(), quint16(9));
    QCOMPARE(scannedOut.at(1).getAbsAddr(), sorterAdr(103, 1));
    QCOMPARE(scannedOut.at(2).getAbsAddr(), sorterAdr(2, 4));

    QHash<quint32, MyReplacedCardInfo> replaced;
    replaced.insert(sorterAdr(104, 1), sorterReplaced(sorterAdr(104, 1), QStringLiteral("meter")));
    replaced.insert(sorterAdr(59, 2), sorterReplaced(sorterAdr(59, 2), QStringLiteral("display")));
    QList<MyReplacedCardInfo> replacedOut;
    MyModuleSorter::sortModuleByCategory(replacedOut, replaced);
    QCOMPARE(replacedOut.size(), 2);
    QCOMPARE(replacedOut.at(0).getModuleName(), QStringLiteral("display"));
    QCOMPARE(replacedOut.at(1).getModuleName(), QStringLiteral("meter"));
}

void TestMyModuleSorter::serialOrder()
{
    const std::unique_ptr<QBaseModule> network = sorterModule(93, 1);
    const std::unique_ptr<QBaseModule> button = sorterModule(2, 900);
    const std::unique_ptr<QBaseModule> button3 = sorterModule(2, 3);
    QHash<quint32, QBaseModule*> modules;
    for (QBaseModule* module : {network.get(), button.get(), button3.get()})
        modules.insert(module->getAbsoluteAdr(), module);
    // Appended to what the list held.
    QList<QBaseModule*> out = {network.get()};
    MyModuleSorter::sortModuleBySerial(out, modules);
    // The network module appears twice, once from the earlier content and once from the hash. The
    // new part runs 0x02000003, 0x02000384, 0x5D000001: serial 3 before 900, and the higher type
    // last.
    QCOMPARE(out, QList<QBaseModule*>({network.get(), button3.get(), button.get(), network.get()}));

    // The record forms empty the output first.
    QHash<quint32, MyScannedCardInfo> scanned;
    scanned.insert(sorterAdr(93, 1), sorterScanned(sorterAdr(93, 1), 1));
    scanned.insert(sorterAdr(2, 900), sorterScanned(sorterAdr(2, 900), 2));
    QList<MyScannedCardInfo> scannedOut = {sorterScanned(sorterAdr(1, 1), 9)};
    MyModuleSorter::sortModuleBySerial(scannedOut, scanned);
    QCOMPARE(scannedOut.size(), 2);
    QCOMPARE(scannedOut.at(0).getAbsAddr(), sorterAdr(2, 900));
    QCOMPARE(scannedOut.at(1).getAbsAddr(), sorterAdr(93, 1));

    QHash<quint32, MyReplacedCardInfo> replaced;
    // Type 200 sets the top bit of the address. A signed comparison would see a negative number
    // and put it before type 2, so the order expected here needs an unsigned one.
    replaced.insert(sorterAdr(200, 1), sorterReplaced(sorterAdr(200, 1), QStringLiteral("high")));
    replaced.insert(sorterAdr(2, 7), sorterReplaced(sorterAdr(2, 7), QStringLiteral("low")));
    QList<MyReplacedCardInfo> replacedOut = {sorterReplaced(1, QStringLiteral("old"))};
    MyModuleSorter::sortModuleBySerial(replacedOut, replaced);
    QCOMPARE(replacedOut.size(), 2);
    QCOMPARE(replacedOut.at(0).getModuleName(), QStringLiteral("low"));
    QCOMPARE(replacedOut.at(1).getModuleName(), QStringLiteral("high"));
}

void TestMyModuleSorter::serialListFormsKeepTheLaterRecord()
{
    // Serial 2 occurs twice, with location addresses 1 and 3. The later record replaces the
    // earlier, so the result is serial 1 with location 2, then serial 2 with location 3.
    const QList<MyScannedCardInfo> scanned = {sorterScanned(sorterAdr(5, 2), 1), sorterScanned(sorterAdr(5, 1), 2),
                                              sorterScanned(sorterAdr(5, 2), 3)};
    // This entry must disappear, as the result has exactly the two distinct addresses.
    QList<MyScannedCardInfo> scannedOut = {sorterScanned(0, 0)};
    MyModuleSorter::sortModuleBySerial(scannedOut, scanned);
    QCOMPARE(scannedOut.size(), 2);
    QCOMPARE(scannedOut.at(0).getLocAddr(), quint16(2));
    QCOMPARE(scannedOut.at(1).getLocAddr(), quint16(3));

    // Both records have one address, so the names alone show which was kept.
    const QList<MyReplacedCardInfo> replaced = {sorterReplaced(sorterAdr(5, 2), QStringLiteral("first")),
                                                sorterReplaced(sorterAdr(5, 2), QStringLiteral("second"))};
    QList<MyReplacedCardInfo> replacedOut;
    MyModuleSorter::sortModuleBySerial(replacedOut, replaced);
    QCOMPARE(replacedOut.size(), 1);
    QCOMPARE(replacedOut.at(0).getModuleName(), QStringLiteral("second"));
}

AMBERVAULT_TEST_APPLESS(TestMyModuleSorter)
#include "tst_mymodulesorter.moc"
