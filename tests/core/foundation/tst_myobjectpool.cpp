/*
 * Checks a per-thread object pool through the bytes it reports as held from the heap and as in use
 * by objects. The test bodies run on new threads and put their readings into locals of the test
 * function, which are compared after the thread has been joined. initTestCase probes whether this
 * build pools at all and skips the tests if not. Whoever frees an object must pass the size it was
 * allocated with, as the helpers and the class operators here do.
 */
#include "core/foundation/myobjectpool.h"
#include "core/links/qlinkioio.h"
#include "support/testmain.h"

#include <QtTest>

#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Each case runs on a thread of its own, whose pool holds nothing else.
void onFreshThreadObjectPool(const std::function<void()>& body)
{
    std::thread thread(body);
    // The join completes the body's writes to captured locals before the caller reads them, so
    // plain variables need no lock.
    thread.join();
}

std::vector<void*> makeObjectsObjectPool(int count, std::size_t size)
{
    std::vector<void*> objects;
    for (int i = 0; i < count; ++i)
        objects.push_back(MyObjectPool::allocate(size));
    return objects;
}

void freeObjectsObjectPool(const std::vector<void*>& objects, std::size_t size)
{
    for (void* object : objects)
        MyObjectPool::deallocate(object, size);
}

std::size_t slotBytesObjectPool(std::size_t size)
{
    // Rounds up to a multiple of 16: 152 gives 167 / 16 * 16 = 160, 16 stays 16 and 17 becomes 32.
    return (size + 15) / 16 * 16;
}

struct PooledBase
{
    // Being virtual, it lets delete through a PooledBase pointer hand operator delete the size of
    // the whole object, which the pool needs to find the right slot size.
    virtual ~PooledBase() = default;
    static void* operator new(std::size_t size) { return MyObjectPool::allocate(size); }
    static void operator delete(void* object, std::size_t size) { MyObjectPool::deallocate(object, size); }
    char base[40] = {};
};

struct PooledDerived : PooledBase
{
    // Puts the class in another slot size than its base. With 8-byte pointers the base has 48
    // bytes and this class 248, so their slots are 48 and 256 bytes.
    char extra[200] = {};
};

} // namespace

class TestMyObjectPool : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void slotsKeepApart_data();
    void slotsKeepApart();
    void freedSlotsAreTakenAgain();
    void memoryGoesBackOnceAllIsFreed();
    void slotsFreedOnAnotherThread();
    void derivedObjectsFreedThroughTheirBase();
    void linksTakeSlots();
};

void TestMyObjectPool::initTestCase()
{
    bool pooled = false;
    onFreshThreadObjectPool([&pooled] {
        void* object = MyObjectPool::allocate(16);
        // One live object is enough: a pooling build must hold memory for it, while a build that
        // goes to the heap reports nothing held.
        pooled = MyObjectPool::bytesHeld() > 0;
        MyObjectPool::deallocate(object, 16);
    });
    if (!pooled)
        QSKIP("This build takes pooled objects from the heap");
}

void TestMyObjectPool::slotsKeepApart_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("pooled");
    QTest::newRow("1 byte") << 1 << true;
    QTest::newRow("8 bytes") << 8 << true;
    QTest::newRow("16 bytes") << 16 << true;
    QTest::newRow("17 bytes") << 17 << true;
    QTest::newRow("a link's size") << 152 << true;
    QTest::newRow("511 bytes") << 511 << true;
    // 512 and 513 bracket the limit. Above it the pool is bypassed, and the test expects both byte
    // counts to stay at zero.
    QTest::newRow("largest pooled") << 512 << true;
    QTest::newRow("one byte more") << 513 << false;
    QTest::newRow("2000 bytes") << 2000 << false;
}

// Thousands of objects, more than a chunk holds for the larger sizes: each is
// aligned for any type and none overlaps another.
void TestMyObjectPool::slotsKeepApart()
{
    QFETCH(int, size);
    QFETCH(bool, pooled);
    const int count = 3000;
    bool aligned = true;
    bool intact = true;
    std::size_t inUse = 0;
    // Starts at 1, so the check for zero cannot pass on a value that was never written.
    std::size_t inUseAfter = 1;
    std::size_t heldFirst = 0;
    std::size_t heldAfter = 0;
    onFreshThreadObjectPool([&] {
        std::vector<unsigned char*> objects;
        for (int i = 0; i < count; ++i) {
            auto* object = static_cast<unsigned char*>(MyObjectPool::allocate(std::size_t(size)));
            aligned = aligned && reinterpret_cast<std::uintptr_t>(object) % 16 == 0;
            std::memset(object, i & 0xFF, std::size_t(size));
            objects.push_back(object);
            // Read while a single object exists, as the measure for what may remain held once
            // everything is freed.
            if (i == 0)
                heldFirst = MyObjectPool::bytesHeld();
        }
        // Checked after all objects have been filled, because an overlap shows when a later fill
        // has overwritten an earlier object's bytes.
        for (int i = 0; i < count; ++i) {
            for (int at = 0; at < size; ++at)
                intact = intact && objects[std::size_t(i)][at] == (i & 0xFF);
        }
        inUse = MyObjectPool::bytesInUse();
        // Every other one, then the rest.
        for (int start = 0; start < 2; ++start) {
            // The first pass frees objects 0, 2, 4 and so on while their neighbours are still in
            // use, so slots come back in another order than they were handed out.
            for (int i = start; i < count; i += 2)
                MyObjectPool::deallocate(objects[std::size_t(i)], std::size_t(size));
        }
        inUseAfter = MyObjectPool::bytesInUse();
        heldAfter = MyObjectPool::bytesHeld();
    });
    QVERIFY(aligned);
    QVERIFY(intact);
    // For 17 bytes this is 3000 * 32 = 96000, so whole slots are counted and not the requested
    // bytes.
    QCOMPARE(inUse, pooled ? count * slotBytesObjectPool(std::size_t(size)) : std::size_t(0));
    QCOMPARE(inUseAfter, std::size_t(0));
    QCOMPARE(heldAfter, heldFirst);
    QCOMPARE(heldFirst > 0, pooled);
}

// More objects than a chunk holds, freed and made again: the second round
// takes the first round's slots and no more memory.
void TestMyObjectPool::freedSlotsAreTakenAgain()
{
    std::size_t heldBefore = 0;
    std::size_t heldAfter = 0;
    onFreshThreadObjectPool([&] {
        // Keeps the pool from becoming empty between the two rounds. Without it the chunks would
        // go back to the heap on the last free, and the second round would have to take new ones.
        void* keeper = MyObjectPool::allocate(152);
        freeObjectsObjectPool(makeObjectsObjectPool(10000, 152), 152);
        heldBefore = MyObjectPool::bytesHeld();
        const std::vector<void*> again = makeObjectsObjectPool(10000, 152);
        heldAfter = MyObjectPool::bytesHeld();
        freeObjectsObjectPool(again, 152);
        MyObjectPool::deallocate(keeper, 152);
    });
    QVERIFY(heldBefore > 0);
    QCOMPARE(heldAfter, heldBefore);
}

// A project's links fill several chunks; once the last object of the thread
// goes, all but one go back to the heap.
void TestMyObjectPool::memoryGoesBackOnceAllIsFreed()
{
    std::size_t heldOne = 0;
    std::size_t heldMany = 0;
    std::size_t heldKept = 0;
    std::size_t heldNone = 0;
    onFreshThreadObjectPool([&] {
        // Of another size than the links, which shows that one live object of any kind holds back
        // all chunks. Freeing it is what triggers the return.
        void* keeper = MyObjectPool::allocate(232);
        heldOne = MyObjectPool::bytesHeld();
        const std::vector<void*> links = makeObjectsObjectPool(20000, 152);
        heldMany = MyObjectPool::bytesHeld();
        freeObjectsObjectPool(links, 152);
        heldKept = MyObjectPool::bytesHeld();
        MyObjectPool::deallocate(keeper, 232);
        heldNone = MyObjectPool::bytesHeld();
    });
    // 20000 links need 20000 * 160 = 3200000 bytes of slots, which must take at least three times
    // what the first object made the pool hold.
    QVERIFY(heldMany >= 3 * heldOne);
    QCOMPARE(heldKept, heldMany);
    QCOMPARE(heldNone, heldOne);
}

// Objects made on one thread and freed on another go back to the thread that
// made them, which takes their slots again.
void TestMyObjectPool::slotsFreedOnAnotherThread()
{
    // The two promises order the threads: the first passes the pointers to the freeing thread, the
    // second tells the maker that all of them are freed.
    std::promise<std::vector<void*>> made;
    std::promise<void> freedElsewhere;
    std::size_t inUseAfterHandBack = 1;
    std::size_t heldBefore = 0;
    std::size_t heldAfter = 0;
    std::size_t heldAtEnd = 0;
    std::size_t heldOne = 0;
    std::thread maker([&] {
        void* keeper = MyObjectPool::allocate(152);
        heldOne = MyObjectPool::bytesHeld();
        made.set_value(makeObjectsObjectPool(5000, 152));
        heldBefore = MyObjectPool::bytesHeld();
        freedElsewhere.get_future().wait();
        // Asked on the maker's thread, before it allocates again: the objects freed elsewhere must
        // already be off its count, leaving the keeper's 160 bytes.
        inUseAfterHandBack = MyObjectPool::bytesInUse();
        const std::vector<void*> again = makeObjectsObjectPool(5000, 152);
        heldAfter = MyObjectPool::bytesHeld();
        freeObjectsObjectPool(again, 152);
        MyObjectPool::deallocate(keeper, 152);
        heldAtEnd = MyObjectPool::bytesHeld();
    });
    // Runs on the test's thread, which made none of these objects, while the maker stays alive
    // waiting for the signal.
    freeObjectsObjectPool(made.get_future().get(), 152);
    freedElsewhere.set_value();
    maker.join();
    QCOMPARE(inUseAfterHandBack, slotBytesObjectPool(152));
    QCOMPARE(heldAfter, heldBefore);
    QCOMPARE(heldAtEnd, heldOne);
}

// Deleted through a base pointer, an object gives back the slot of its own
// class's size.
void TestMyObjectPool::derivedObjectsFreedThroughTheirBase()
{
    std::size_t inUse = 0;
    std::size_t inUseAfter = 1;
    onFreshThreadObjectPool([&] {
        std::vector<std::unique_ptr<PooledBase>> objects;
        for (int i = 0; i < 100; ++i) {
            objects.emplace_back(new PooledBase);
            objects.emplace_back(new PooledDerived);
        }
        inUse = MyObjectPool::bytesInUse();
        objects.clear();
        inUseAfter = MyObjectPool::bytesInUse();
    });
    // With 8-byte pointers this is 100 * (48 + 256) = 30400.
    QCOMPARE(inUse, 100 * (slotBytesObjectPool(sizeof(PooledBase)) + slotBytesObjectPool(sizeof(PooledDerived))));
    QCOMPARE(inUseAfter, std::size_t(0));
}

void TestMyObjectPool::linksTakeSlots()
{
    std::size_t inUse = 0;
    std::size_t inUseAfter = 1;
    onFreshThreadObjectPool([&] {
        // Null arguments will do, as just the link's own size matters. The comparison is exact, so
        // a further pooled object made by the constructor would fail it.
        std::unique_ptr<QBaseLink> link(new QLinkIoIo(nullptr, nullptr, nullptr));
        inUse = MyObjectPool::bytesInUse();
        link.reset();
        inUseAfter = MyObjectPool::bytesInUse();
    });
    QCOMPARE(inUse, slotBytesObjectPool(sizeof(QLinkIoIo)));
    QCOMPARE(inUseAfter, std::size_t(0));
}

AMBERVAULT_TEST_APPLESS(TestMyObjectPool)
#include "tst_myobjectpool.moc"
