/*
 * Keeps objects by 64-bit address in one open-addressed array whose length is a power of two, so a
 * mask can wrap the probe. Insert and find walk from the same start slot until they meet the
 * address or an unused slot. Entries are not removed singly, so an unused slot proves the address
 * absent. As at least half the slots stay unused, both loops end.
 */
#include "core/obx/myobxaddressmap.h"

namespace {

// Slots stay at most half used: probes stay short.
constexpr size_t MinimumSlotsMyObxAddressMap = 16;

size_t slotsForMyObxAddressMap(size_t count)
{
    size_t slotCount = MinimumSlotsMyObxAddressMap;
    while (slotCount < 2 * count)
        slotCount *= 2;
    return slotCount;
}

} // namespace

void MyObxAddressMap::insert(quint64 address, MyZvObject* object)
{
    // With 8 entries in 16 slots, 9 * 2 exceeds 16 and the table doubles to 32 before the probe.
    if (size_t(m_size + 1) * 2 > m_slots.size())
        grow(slotsForMyObxAddressMap(size_t(m_size) + 1));
    const size_t mask = m_slots.size() - 1;
    for (size_t i = slotOf(address);; i = (i + 1) & mask) {
        Slot& slot = m_slots[i];
        if (!slot.used) {
            slot.address = address;
            slot.object = object;
            slot.used = true;
            ++m_size;
            return;
        }
        if (slot.address == address) {
            slot.object = object;
            return;
        }
    }
}

MyZvObject* MyObxAddressMap::value(quint64 address, MyZvObject* absent) const
{
    const Slot* slot = find(address);
    return slot ? slot->object : absent;
}

const MyObxAddressMap::Slot* MyObxAddressMap::find(quint64 address) const
{
    if (m_slots.empty())
        return nullptr;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = slotOf(address);; i = (i + 1) & mask) {
        const Slot& slot = m_slots[i];
        if (!slot.used)
            return nullptr;
        if (slot.address == address)
            return &slot;
    }
}

void MyObxAddressMap::reserve(int count)
{
    const size_t slotCount = slotsForMyObxAddressMap(size_t(qMax(count, m_size)));
    if (slotCount > m_slots.size())
        grow(slotCount);
}

void MyObxAddressMap::clear()
{
    std::vector<Slot>().swap(m_slots);
    m_size = 0;
    m_shift = 64;
}

void MyObxAddressMap::grow(size_t slotCount)
{
    std::vector<Slot> old;
    old.swap(m_slots);
    m_slots.assign(slotCount, Slot());
    int bits = 0;
    while ((size_t(1) << bits) < slotCount)
        ++bits;
    m_shift = 64 - bits;
    // Insert counts the entries again; the new length already has room for them, so it does not
    // grow in turn.
    m_size = 0;
    for (const Slot& slot : old) {
        if (slot.used)
            insert(slot.address, slot.object);
    }
}
