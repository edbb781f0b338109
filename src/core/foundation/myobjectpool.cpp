#include "core/foundation/myobjectpool.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define MY_OBJECT_POOL_USES_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MY_OBJECT_POOL_USES_HEAP 1
#endif
#endif

#ifndef MY_OBJECT_POOL_USES_HEAP
namespace {

// A slab is aligned to its size, so an object finds its slab's header by
// masking its address. Slabs come sixteen to a chunk, one heap block each.
constexpr std::size_t SlabBytes = 64 * 1024;
constexpr std::size_t SlabsPerChunk = 16;
constexpr std::size_t ChunkBytes = (SlabsPerChunk + 1) * SlabBytes;
constexpr std::size_t Granule = 16;
constexpr std::size_t LargestPooled = 512;
constexpr int ClassCount = int(LargestPooled / Granule);

struct FreeSlot
{
    FreeSlot* next;
};

struct ThreadSlabs;

// The header at the start of each slab; its slots follow.
struct alignas(64) Slab
{
    ThreadSlabs* owner = nullptr;
    FreeSlot* freeSlots = nullptr;
    // Slots from here to the end were never handed out.
    char* untouched = nullptr;
    char* end = nullptr;
    // The next of the owner's slabs of this class with free slots, a list
    // that leaves out the slab being carved.
    Slab* next = nullptr;
    std::uint16_t sizeClass = 0;
    bool listed = false;
};

struct ThreadSlabs
{
    Slab* carving[ClassCount] = {};
    Slab* withRoom[ClassCount] = {};
    std::vector<void*> chunks;
    // The slabs of the newest chunk never used yet.
    char* chunkNext = nullptr;
    char* chunkEnd = nullptr;
    std::size_t bytesInUse = 0;
    // Slots freed by other threads, pushed one at a time, taken in all at once.
    alignas(64) std::atomic<FreeSlot*> handedBack {nullptr};
};

thread_local ThreadSlabs* t_slabs = nullptr;

ThreadSlabs& threadSlabs()
{
    // Never freed: another thread may still hand slots back after this one ends.
    if (!t_slabs)
        t_slabs = new ThreadSlabs;
    return *t_slabs;
}

Slab* slabOf(void* object)
{
    return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(object) & ~std::uintptr_t(SlabBytes - 1));
}

std::size_t slotBytes(int sizeClass)
{
    return std::size_t(sizeClass + 1) * Granule;
}

void useChunk(ThreadSlabs& slabs, void* chunk)
{
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(chunk);
    slabs.chunkNext = reinterpret_cast<char*>((at + SlabBytes - 1) & ~std::uintptr_t(SlabBytes - 1));
    slabs.chunkEnd = slabs.chunkNext + SlabsPerChunk * SlabBytes;
}

// Everything the thread made is gone: all chunks but the first go back to the
// heap (the first stays, so that a thread making and dropping one object at a
// time does not take and give back a chunk each time).
void releaseAll(ThreadSlabs& slabs)
{
    for (std::size_t i = 1; i < slabs.chunks.size(); ++i)
        ::operator delete(slabs.chunks[i]);
    slabs.chunks.resize(1);
    std::fill(std::begin(slabs.carving), std::end(slabs.carving), nullptr);
    std::fill(std::begin(slabs.withRoom), std::end(slabs.withRoom), nullptr);
    useChunk(slabs, slabs.chunks.front());
}

void listSlab(ThreadSlabs& slabs, Slab* slab)
{
    Slab*& head = slabs.withRoom[slab->sizeClass];
    slab->next = head;
    head = slab;
    slab->listed = true;
}

void releaseSlot(ThreadSlabs& slabs, Slab* slab, void* object)
{
    FreeSlot* slot = static_cast<FreeSlot*>(object);
    slot->next = slab->freeSlots;
    slab->freeSlots = slot;
    slabs.bytesInUse -= slotBytes(slab->sizeClass);
    if (slabs.bytesInUse == 0) {
        releaseAll(slabs);
        return;
    }
    // A slab keeps its class until the thread's memory goes back: it is
    // listed among those with room, unless it is the one being carved.
    if (!slab->listed && slab != slabs.carving[slab->sizeClass])
        listSlab(slabs, slab);
}

void takeHandedBack(ThreadSlabs& slabs)
{
    FreeSlot* slot = slabs.handedBack.exchange(nullptr, std::memory_order_acquire);
    while (slot) {
        FreeSlot* next = slot->next;
        releaseSlot(slabs, slabOf(slot), slot);
        slot = next;
    }
}

Slab* newSlab(ThreadSlabs& slabs, int sizeClass)
{
    if (slabs.chunkNext == slabs.chunkEnd) {
        slabs.chunks.reserve(slabs.chunks.size() + 1);
        void* chunk = ::operator new(ChunkBytes);
        slabs.chunks.push_back(chunk);
        useChunk(slabs, chunk);
    }
    void* memory = slabs.chunkNext;
    slabs.chunkNext += SlabBytes;
    Slab* slab = new (memory) Slab;
    slab->owner = &slabs;
    slab->sizeClass = std::uint16_t(sizeClass);
    slab->untouched = static_cast<char*>(memory) + sizeof(Slab);
    slab->end = static_cast<char*>(memory) + SlabBytes;
    return slab;
}

inline void* takeSlot(Slab& slab, std::size_t bytes)
{
    if (FreeSlot* slot = slab.freeSlots) {
        slab.freeSlots = slot->next;
        return slot;
    }
    if (std::size_t(slab.end - slab.untouched) < bytes)
        return nullptr;
    void* slot = slab.untouched;
    slab.untouched += bytes;
    return slot;
}

// The thread's first object, slots handed back, or the slab carved so far full.
__attribute__((noinline)) void* allocateSlowly(int sizeClass)
{
    ThreadSlabs& slabs = threadSlabs();
    if (slabs.handedBack.load(std::memory_order_relaxed))
        takeHandedBack(slabs);
    const std::size_t bytes = slotBytes(sizeClass);
    Slab*& carving = slabs.carving[sizeClass];
    void* slot = carving ? takeSlot(*carving, bytes) : nullptr;
    if (!slot) {
        // A full slab is listed again when one of its slots is freed: carve
        // one with free slots, or a new one.
        Slab* next = slabs.withRoom[sizeClass];
        if (next) {
            slabs.withRoom[sizeClass] = next->next;
            next->listed = false;
        } else {
            next = newSlab(slabs, sizeClass);
        }
        carving = next;
        slot = takeSlot(*next, bytes);
    }
    slabs.bytesInUse += bytes;
    return slot;
}

} // namespace
#endif

void* MyObjectPool::allocate(std::size_t size)
{
#ifdef MY_OBJECT_POOL_USES_HEAP
    return ::operator new(size);
#else
    // Size 0 wraps around and goes to the heap too.
    if (size - 1 >= LargestPooled)
        return ::operator new(size);
    const int sizeClass = int((size - 1) / Granule);
    ThreadSlabs* slabs = t_slabs;
    if (slabs && !slabs->handedBack.load(std::memory_order_relaxed)) {
        if (Slab* carving = slabs->carving[sizeClass]) {
            if (void* slot = takeSlot(*carving, slotBytes(sizeClass))) {
                slabs->bytesInUse += slotBytes(sizeClass);
                return slot;
            }
        }
    }
    return allocateSlowly(sizeClass);
#endif
}

void MyObjectPool::deallocate(void* object, std::size_t size)
{
#ifdef MY_OBJECT_POOL_USES_HEAP
    (void)size;
    ::operator delete(object);
#else
    if (!object)
        return;
    if (size == 0 || size > LargestPooled) {
        ::operator delete(object);
        return;
    }
    Slab* slab = slabOf(object);
    if (slab->owner == t_slabs) {
        releaseSlot(*t_slabs, slab, object);
        return;
    }
    FreeSlot* slot = static_cast<FreeSlot*>(object);
    std::atomic<FreeSlot*>& handedBack = slab->owner->handedBack;
    FreeSlot* head = handedBack.load(std::memory_order_relaxed);
    do {
        slot->next = head;
    } while (!handedBack.compare_exchange_weak(head, slot, std::memory_order_release, std::memory_order_relaxed));
#endif
}

#ifndef MY_OBJECT_POOL_USES_HEAP
namespace {

// The calling thread's slabs once it has taken in the slots handed back to
// it; null before its first object.
const ThreadSlabs* settledSlabs()
{
    if (t_slabs)
        takeHandedBack(*t_slabs);
    return t_slabs;
}

} // namespace
#endif

std::size_t MyObjectPool::bytesHeld()
{
#ifdef MY_OBJECT_POOL_USES_HEAP
    return 0;
#else
    const ThreadSlabs* slabs = settledSlabs();
    return slabs ? slabs->chunks.size() * ChunkBytes : 0;
#endif
}

std::size_t MyObjectPool::bytesInUse()
{
#ifdef MY_OBJECT_POOL_USES_HEAP
    return 0;
#else
    const ThreadSlabs* slabs = settledSlabs();
    return slabs ? slabs->bytesInUse : 0;
#endif
}
