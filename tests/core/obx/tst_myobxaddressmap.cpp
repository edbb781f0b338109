#include "core/obx/myobxaddressmap.h"
#include "support/testmain.h"

#include <QHash>
#include <QRandomGenerator>
#include <QtTest>

namespace {

MyZvObject* objectMyObxAddressMap(quintptr n)
{
    // Only compared, never used.
    return reinterpret_cast<MyZvObject*>(n * 16 + 8);
}

} // namespace

class TestMyObxAddressMap : public QObject
{
    Q_OBJECT

private slots:
    void answersAsAHash_data();
    void answersAsAHash();
    void clearAndReserve();
};

void TestMyObxAddressMap::answersAsAHash_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<quint64>("spread");
    QTest::addColumn<bool>("reserved");

    QTest::newRow("empty") << 0 << quint64(10) << false;
    QTest::newRow("one") << 1 << quint64(1) << false;
    // Many addresses given again: the later object replaces the earlier.
    QTest::newRow("repeated addresses") << 5000 << quint64(700) << false;
    QTest::newRow("I/O addresses") << 20000 << quint64(0xFFFFFFFFFFull) << false;
    QTest::newRow("I/O addresses, room made first") << 20000 << quint64(0xFFFFFFFFFFull) << true;
    QTest::newRow("whole range, zero included") << 3000 << ~quint64(0) << false;
}

// Inserted and looked up as the reader does, the map answers as the hash it
// replaces: the last object of each address, the default for any other.
void TestMyObxAddressMap::answersAsAHash()
{
    QFETCH(int, count);
    QFETCH(quint64, spread);
    QFETCH(bool, reserved);

    QRandomGenerator random(quint32(count) * 7 + 1);
    MyObxAddressMap map;
    QHash<quint64, MyZvObject*> hash;
    if (reserved)
        map.reserve(count);
    QVector<quint64> addresses;
    for (int i = 0; i < count; ++i) {
        // Extended addresses share their low and high parts: keys that
        // collide in a weak hash.
        quint64 address = random.generate64() % spread;
        if (i % 3 == 0)
            address = (quint64(i % 17) << 32) | (quint64(i % 5) << 24);
        if (i == 1)
            address = 0;
        addresses.append(address);
        map.insert(address, objectMyObxAddressMap(quintptr(i + 1)));
        hash.insert(address, objectMyObxAddressMap(quintptr(i + 1)));
        QCOMPARE(map.size(), hash.size());
    }
    for (const quint64 address : qAsConst(addresses)) {
        // Asking ahead changes no answer.
        map.prefetch(address);
        map.prefetch(~address);
        QCOMPARE(map.value(address), hash.value(address));
        QVERIFY(map.contains(address));
    }
    for (int i = 0; i < 200; ++i) {
        const quint64 other = random.generate64();
        QCOMPARE(map.value(other, objectMyObxAddressMap(1)), hash.value(other, objectMyObxAddressMap(1)));
        QCOMPARE(map.contains(other), hash.contains(other));
    }
    QCOMPARE(map.isEmpty(), hash.isEmpty());
}

void TestMyObxAddressMap::clearAndReserve()
{
    MyObxAddressMap map;
    // Asking ahead in a map without slots reads nothing.
    map.prefetch(0);
    QVERIFY(!map.contains(0));
    QCOMPARE(map.value(5), static_cast<MyZvObject*>(nullptr));
    map.reserve(100);
    QCOMPARE(map.size(), 0);
    map.insert(0, objectMyObxAddressMap(1));
    map.insert(42, objectMyObxAddressMap(2));
    map.insert(0, objectMyObxAddressMap(3));
    QCOMPARE(map.size(), 2);
    QCOMPARE(map.value(0), objectMyObxAddressMap(3));
    // Room made for fewer than are there changes nothing.
    map.reserve(1);
    QCOMPARE(map.value(42), objectMyObxAddressMap(2));
    map.clear();
    QVERIFY(map.isEmpty());
    QVERIFY(!map.contains(42));
    map.insert(42, objectMyObxAddressMap(4));
    QCOMPARE(map.value(42), objectMyObxAddressMap(4));
}

AMBERVAULT_TEST_APPLESS(TestMyObxAddressMap)
#include "tst_myobxaddressmap.moc"
