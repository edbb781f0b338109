#pragma once

#include <cstddef>

// Memory for small objects that a project makes and drops by the ten
// thousand, such as its links. Each thread carves them in order from 64 KiB
// slabs, one size class per 16 bytes up to 512; it takes the rest of the slab
// it carves, then freed slots of its other slabs of the class, and only then
// a new slab. Through the heap, each object costs a search of its free lists
// and lands wherever that search finds room.
//
// Once every object a thread made is gone (its project closed), the thread's
// memory goes back to the heap but for one chunk of 1 MiB. An object may be
// freed on another thread than the one that made it: its slot is handed back
// to that thread, which takes it in at its next allocation (the slots of a
// thread that has ended stay where they are). Larger sizes, and builds
// checked by the address sanitizer, use the heap.
namespace MyObjectPool {

void* allocate(std::size_t size);
void deallocate(void* object, std::size_t size);

// The calling thread's figures, once it has taken in the slots that other
// threads handed back: the bytes it holds from the heap, and the bytes of
// the slots its objects take (size classes rounded up).
std::size_t bytesHeld();
std::size_t bytesInUse();

} // namespace MyObjectPool
