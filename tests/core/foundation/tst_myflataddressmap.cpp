/*
 * Checks that removing an address from MyFlatAddressMap leaves the other entries findable. One
 * test applies the same random steps to the map and to a std::map and compares size, presence and
 * values; the other removes absent keys in a small, fixed sequence.
 */
#include "core/foundation/myflataddressmap.h"
#include "support/testmain.h"

#include <QtTest>

#include <map>
#include <random>

class TestMyFlatAddressMap : public QObject
{
    Q_OBJECT

private slots:
    void removeKeepsOthersFound_data();
    void removeKeepsOthersFound();
    void removeAbsentChangesNothing();
};

void TestMyFlatAddressMap::removeKeepsOthersFound_data()
{
    QTest::addColumn<int>("keys");
    QTest::addColumn<quint64>("stride");
    QTest::addColumn<int>("steps");
    // Few keys in a small block: long runs that wrap around its end.
    QTest::newRow("few keys, dense") << 12 << quint64(1) << 4000;
    QTest::newRow("few keys, module addresses") << 12 << quint64(0x01000000) << 4000;
    QTest::newRow("many keys, dense") << 3000 << quint64(1) << 40000;
    QTest::newRow("many keys, module addresses") << 3000 << quint64(0x00010001) << 40000;
}

// Random inserts and removes against an ordered map: after each step every
// key of the set is found with its value, or not found once removed.
void TestMyFlatAddressMap::removeKeepsOthersFound()
{
    QFETCH(int, keys);
    QFETCH(quint64, stride);
    QFETCH(int, steps);
    MyFlatAddressMap<int> map;
    std::map<quint64, int> expected;
    // The constant seed repeats the same steps on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> pick(0, keys - 1);
    for (int step = 0; step < steps; ++step) {
        // Key 2 with stride 0x01000000 becomes 0x02000005; the probe below must use the same
        // formula.
        const quint64 address = quint64(pick(random)) * stride + 5;
        if (random() % 3 == 0) {
            map.remove(address);
            expected.erase(address);
        } else {
            // The key may already be present, in which case the new step must replace the old
            // value without adding to the size.
            map.insert(address, step);
            expected[address] = step;
        }
        // With many keys the full comparison runs only at multiples of 997, 41 times in 40000
        // steps, as each one probes 3000 keys.
        if (keys > 100 && step % 997 != 0)
            continue;
        QCOMPARE(map.size(), int(expected.size()));
        for (int key = 0; key < keys; ++key) {
            const quint64 probe = quint64(key) * stride + 5;
            const int* found = map.find(probe);
            const auto it = expected.find(probe);
            QCOMPARE(found != nullptr, it != expected.end());
            if (found)
                QCOMPARE(*found, it->second);
        }
    }
}

void TestMyFlatAddressMap::removeAbsentChangesNothing()
{
    MyFlatAddressMap<int> map;
    map.remove(1);
    QCOMPARE(map.size(), 0);
    map.insert(1, 10);
    // 1, 17 and 33 lie 16 apart and so share their low four bits.
    map.insert(17, 20);
    map.remove(33);
    QCOMPARE(map.size(), 2);
    QCOMPARE(*map.find(1), 10);
    QCOMPARE(*map.find(17), 20);
    map.remove(1);
    // The second removal finds the key already gone and must not lower the size again.
    map.remove(1);
    QCOMPARE(map.size(), 1);
    QVERIFY(!map.find(1));
    QCOMPARE(*map.find(17), 20);
}

AMBERVAULT_TEST_APPLESS(TestMyFlatAddressMap)
#include "tst_myflataddressmap.moc"
