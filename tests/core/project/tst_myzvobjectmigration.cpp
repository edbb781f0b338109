/*
 * Checks a table that maps 64-bit addresses to offsets and can be searched both ways. Both lookups
 * report success through a flag and return a fixed value when nothing matches, -1 for an offset
 * and all bits set for an address.
 */
#include "core/project/myzvobjectmigration.h"
#include "support/testmain.h"

#include <QtTest>

class TestMyZvObjectMigration : public QObject
{
    Q_OBJECT

private slots:
    void offsetsByAddress();
    void addressByTypeAndOffset();
};

void TestMyZvObjectMigration::offsetsByAddress()
{
    MyZvObjectMigration migration;
    bool ok = true;
    QCOMPARE(migration.getZv2Offset(0x1234ULL, ok), -1);
    QVERIFY(!ok);

    migration.add(0x1234ULL, 7);
    // A second add for the same address replaces the first, so 9 is found and not 7.
    migration.add(0x1234ULL, 9);
    migration.add(0x5678ULL, 0);
    QCOMPARE(migration.getZv2Offset(0x1234ULL, ok), 9);
    QVERIFY(ok);
    // 0 is a real offset, so callers have to use the flag to detect a miss.
    QCOMPARE(migration.getZv2Offset(0x5678ULL, ok), 0);
    QVERIFY(ok);
}

void TestMyZvObjectMigration::addressByTypeAndOffset()
{
    MyZvObjectMigration migration;
    const auto type = QBaseIoDefs::TypeIo(5);
    // Bits 24 to 31 of an address hold the type, here 5 in both; the bits above do not affect the
    // match. The larger address goes in first.
    const unsigned long long high = 0x0102030405000011ULL;
    const unsigned long long low = 0x0000000005000022ULL;
    migration.add(high, 3);
    migration.add(low, 3);
    migration.add(0x0000000006000033ULL, 3); // another type
    migration.add(0x0000000005000044ULL, 4); // another offset

    bool ok = false;
    // The lowest match, whatever the hash's order.
    QCOMPARE(migration.getUsn(type, 3, ok), low);
    QVERIFY(ok);
    QCOMPARE(migration.getUsn(type, 4, ok), 0x0000000005000044ULL);
    QVERIFY(ok);

    QCOMPARE(migration.getUsn(type, 8, ok), ~0ULL);
    QVERIFY(!ok);
    ok = true;
    // The type 0x105 has the low byte 5 but must not match type 5: the whole type value is
    // compared, not just its low byte.
    QCOMPARE(migration.getUsn(QBaseIoDefs::TypeIo(0x105), 3, ok), ~0ULL);
    QVERIFY(!ok);
}

AMBERVAULT_TEST_APPLESS(TestMyZvObjectMigration)
#include "tst_myzvobjectmigration.moc"
